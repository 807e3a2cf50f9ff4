// The battle controller's steps (intros, the go signal, the fight), its clock and readiness, the
// knock-outs with their replacements, the tag changes and the freezes of the ring.
#include <algorithm>
#include <string>

#include "battle/battle_control.h"
#include "battle/hud.h"
#include "battle/multi_track_camera.h"
#include "combat/addons.h"
#include "combat/camera_helpers.h"
#include "combat/control.h"
#include "combat/hability_base.h"
#include "combat/mobile_device_drawer.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/timeline.h"
#include "roster/sound.h"
#include "shell/battle_music.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace battle {
namespace S = combat::FighterState;
namespace {

constexpr int kChangeDeadAnimation = 91;  // tml_change_dead_animation

void playOnce(const char* sound) { platform::engine().audio().play(sound, roster::kMusicPriority, false, 1); }

}  // namespace

std::vector<combat::PlayerBase*> obj_battle_control::ringFighters() const {
  std::vector<combat::PlayerBase*> ring;
  auto add = [&](int id) {
    combat::PlayerBase* f = fighter(id);
    if (f && std::find(ring.begin(), ring.end(), f) == ring.end()) ring.push_back(f);
  };
  add(player1);
  for (int id : enemy_players) add(id);
  for (int id : ally_players) add(id);
  add(player2);
  return ring;
}

void obj_battle_control::startIntro(int id) {
  combat::PlayerBase* f = fighter(id);
  if (!f) return nextStep();
  // A fighter already taken into the fight (a move, a hit, a freeze) has no intro left to play.
  if (f->state != S::INTRO || f->is_paused) {
    platform::engine().log().write("battle: " + f->name + " is no longer waiting for its intro");
    return nextStep();
  }
  combat::fijarCamara(f->id(), -1, 0.5, true);
  f->image_speed = 0;
  player_in_intro = f->id();
  intro_timeline = f->timeline_intro;
  if (!platform::engine().timelines().get(f->timeline_intro)) {
    // No intro to play: the step goes on by itself.
    platform::engine().log().write("battle: no intro timeline " + std::to_string(f->timeline_intro) + " for " +
                                   f->name);
    return nextStep();
  }
  f->executeTimeline(f->timeline_intro);
}

// Whether the fighter's timeline still has moments to fire: running (or kept running by a
// freeze) and not past its last moment.
bool obj_battle_control::introPlaying(const combat::PlayerBase& f) const {
  const bool running = f.is_paused ? f._buffer_time_line_running : f.timeline_running;
  const platform::Timeline* tl = platform::engine().timelines().get(f.timeline_index);
  return running && tl && f.timeline_position <= tl->lastMoment();
}

// An intro may be cut short (a move or a charge replaces or stops its timeline) or end without
// its call: the intro step then goes on by itself. After the go, a fighter still in INTRO with
// nothing left to play (frozen at the go, or given an intro move later) takes flight.
void obj_battle_control::watchIntros() {
  if (battle_decided || end_battle) return;
  if (battle_state == BattleState::INTRO_PLAYER1 || battle_state == BattleState::INTRO_PLAYER2) {
    combat::PlayerBase* f = fighter(player_in_intro);
    if (f && f->timeline_index == intro_timeline && introPlaying(*f)) return;
    platform::engine().log().write("battle: the intro of " + (f ? f->name : std::string("a fighter gone")) +
                                   " ended without its step: the battle goes on");
    nextStep();
    return;
  }
  if (!fighters_released) return;
  // Every frame of the fight: by id, with no list made.
  auto release = [&](int id) {
    combat::PlayerBase* f = fighter(id);
    if (f && f->state == S::INTRO && !f->is_paused && !introPlaying(*f)) releaseFighter(*f);
  };
  release(player1);
  release(player2);
  for (int id : enemy_players) release(id);
  for (int id : ally_players) release(id);
}

void obj_battle_control::introEnded(combat::PlayerBase& f) {
  const bool intro_step = battle_state == BattleState::INTRO_PLAYER1 || battle_state == BattleState::INTRO_PLAYER2;
  if (intro_step && f.id() == player_in_intro && !battle_decided) nextStep();
}

void obj_battle_control::executeNextStep() {
  switch (battle_state) {
    case BattleState::INTRO_PLAYER1:
      if (!should_show_intro) return nextStep();
      startIntro(player1);
      break;
    case BattleState::INTRO_PLAYER2:
      if (!should_show_intro) return nextStep();
      if (combat::PlayerBase* p2 = fighter(player2)) p2->sprite_index = p2->sprite_idle;
      startIntro(player2);
      break;
    case BattleState::FIGHT: {
      auto& audio = platform::engine().audio();
      const int music = shell::getBattleSoundtrack();
      if (music >= 0) audio.play(music, roster::kMusicPriority, true, 1);
      showReady = true;
      playOnce("snd_ann_listos");
      changeReadySprite();
      setReadyPlayers();
      if (auto* hud = world().get<obj_hud>(HUD)) hud->visibility = true;
      if (auto* touch = world().get<combat::MobileDeviceDrawer>(mobile_device)) touch->showMobileDevice();
      initBattleBase();
      waiting_time_active = true;
      break;
    }
    default:
      break;
  }
}

void obj_battle_control::nextStep() {
  auto endIntro = [&] {
    if (MultiTrackCamera* camera = world().get<MultiTrackCamera>(camera_system)) camera->stopFijacion();
    if (combat::PlayerBase* f = fighter(player_in_intro); f && should_show_intro) {
      f->sprite_index = f->sprite_idle;
      f->image_speed = 0.1;
    }
  };
  // The last knock-out ends the battle from whatever step it came in, and only once.
  if (end_battle) return;
  if (battle_decided && battle_state != BattleState::END_MENU) {
    processEndBattle(_winner);
    return;
  }
  switch (battle_state) {
    case BattleState::INTRO_PLAYER1:
      endIntro();
      battle_state = BattleState::INTRO_PLAYER2;
      executeNextStep();
      break;
    case BattleState::INTRO_PLAYER2:
      endIntro();
      battle_state = BattleState::FIGHT;
      executeNextStep();
      break;
    case BattleState::FIGHT:
      // Only the last knock-out ends the fight; a stray call before it has no winner to end on.
      platform::engine().log().write("battle: the fight goes on (no winner yet)");
      break;
    default:
      break;
  }
}

void obj_battle_control::releaseFighters() {
  fighters_released = true;
  if (battle_decided) return;
  const bool team = shell::global().battle_data.play_mode == PlayMode::TEAM_VS_TEAM;
  std::vector<combat::PlayerBase*> released{fighter(player1), fighter(player2)};
  if (team)
    for (combat::PlayerBase* f : ringFighters()) released.push_back(f);
  std::vector<combat::PlayerBase*> done;
  for (combat::PlayerBase* f : released) {
    if (!f || std::find(done.begin(), done.end(), f) != done.end()) continue;
    done.push_back(f);
    // Only a fighter waiting for the go: one already in the fight keeps what it does, and a
    // frozen one takes flight once it is free (watchIntros).
    if (f->state == S::INTRO && !f->is_paused) releaseFighter(*f);
  }
  playOnce("snd_ann_inicioBatalla");
  startTime();
}

void obj_battle_control::releaseFighter(combat::PlayerBase& f) {
  f.changeState(S::VOLANDO);
  if (!f.controlable) f.alarm[combat::PlayerBase::kAlarmCpu] = 1;
}

void obj_battle_control::startTime() {
  if (time >= 0) alarm[kAlarmClock] = 1;
}

// Counted in whole frames: adding 0.1 a frame would miss exactly 100, the value a tag asks for.
void obj_battle_control::updateWaitingTimes(double amount) {
  for (auto& side : _players_in_battle)
    for (auto& slot : side)
      if (!slot.empty()) {
        ++slot.waiting_frames;
        slot.waiting_time = std::min(100.0, slot.waiting_frames * amount);
      }
}

void obj_battle_control::onStep() {
  ++frames;
  watchIntros();
  if (waiting_time_active && !end_battle) updateWaitingTimes(waiting_time_rate);
  if (script) {
    const int ring[2] = {player1, player2};
    script->step(world(), ring, frames);
  }
  if (battle_state == BattleState::END_MENU) stepEndMenu();
}

void obj_battle_control::onAlarm(int index) {
  switch (index) {
    case kAlarmRelease:
      releaseFighters();
      break;
    case kAlarmReadySprite:
      ++indexHud;
      if (indexHud == 1) alarm[kAlarmReadySprite] = 15;
      if (indexHud >= 2) showReady = false;
      break;
    case kAlarmReplacement: {
      if (shell::global().battle_data.play_mode != PlayMode::TEAM_VS_TEAM) {
        if (combat::PlayerBase* loser = fighter(_loser)) {
          replacePlayer(*loser);
          if (auto* hud = world().get<obj_hud>(HUD)) hud->updatePlayerStat(loser->id());
        }
      }
      if (combat::PlayerBase* winner = fighter(_winner); winner && winner->is_paused) winner->despause();
      platform::engine().audio().play("snd_teletransport", roster::kSoundPriority, false, roster::kSoundGain);
      combat::desfijarCamara();
      break;
    }
    case kAlarmNextStep:
      nextStep();
      break;
    case kAlarmClock:
      if (time > 0) {
        --time;
        alarm[kAlarmClock] = 40;
      }
      break;
    default:
      break;
  }
}

void obj_battle_control::onDrawGui() {
  const double w = platform::guiWidth(), h = platform::guiHeight();
  if (battle_state == BattleState::INTRO_PLAYER1 || battle_state == BattleState::INTRO_PLAYER2) {
    platform::drawRectangleColour(0, 0, w, h * 0.1, platform::c_black, 1, false);
    platform::drawRectangleColour(0, h * 0.9, w, h, platform::c_black, 1, false);
  }
  if (battle_state == BattleState::FIGHT && showReady)
    platform::drawSpriteExt(platform::spriteIndex("spr_hud_ready"), indexHud, w / 2, h / 2, 3, 3, 0,
                            platform::c_white, 1);
  if (battle_state == BattleState::END_MENU) drawEndMenu();
}

void obj_battle_control::decideNextPlayerIfNeeded(combat::PlayerBase& winner, combat::PlayerBase& loser) {
  // A knock-out is handled once: not again while the fallen fighter is carried out, and none
  // after the battle is decided (fighters report again on leaving a special).
  if (battle_decided || loser.state == S::DEFEAT || loser.state == S::CHANGING_PLAYER) return;
  handleFighterDefeated(winner, loser);
}

void obj_battle_control::handleFighterDefeated(combat::PlayerBase& winner, combat::PlayerBase& loser) {
  loser.changeState(S::DEFEAT);
  loser.stopNormalStepAlarm();
  winner.pause();
  loser.setVspeed(-4);
  _winner = winner.id();
  _loser = loser.id();
  const int side = loser.index_team == 0 ? 0 : 1;
  const bool team = shell::global().battle_data.play_mode == PlayMode::TEAM_VS_TEAM;
  // A fallen ally of the player's team is out of its own slot, not the active one.
  const bool fallen_ally = team && side == 0 && loser.id() != player1;
  _players_in_battle[side][fallen_ally ? loser.battle_index : actual_index[side]].out_of_battle = true;
  MultiTrackCamera* camera = world().get<MultiTrackCamera>(camera_system);
  if (team && camera) camera->removePlayer(loser.id());

  // In a team battle the player's fallen fighter stays down and its allies fight on.
  if (fallen_ally) {
    if (winner.is_paused) winner.despause();
    return;
  }
  const int next = team && side == 0 ? -1 : findNextPlayer(side);
  if (next < 0) {
    battle_decided = true;
    alarm[kAlarmReplacement] = -1;  // nobody comes in any more
    if (auto* hud = world().get<obj_hud>(HUD)) hud->hideHUD();
    if (auto* touch = world().get<combat::MobileDeviceDrawer>(mobile_device)) touch->hideMobileDevice();
    nextStepIn(80);
    combat::fijarCamara(winner.id(), -1, 0.4, false);
    winner.esGanador();
    platform::engine().audio().stopAll();
    stopTimer();
    getBattleResult();
    return;
  }
  if (!team) {
    loser.changeState(S::CHANGING_PLAYER);
    combat::fijarCamara(loser.id(), -1, 0.5, false);
    loser.executeTimeline(kChangeDeadAnimation);
  } else {
    for (int id : enemy_players) {
      combat::PlayerBase* enemy = fighter(id);
      if (!enemy || enemy->battle_index != actual_index[1] || enemy->hp <= 0) continue;
      player2 = enemy->id();
      if (combat::PlayerBase* p1 = fighter(player1)) p1->enemigo = player2;
      for (int ally : ally_players)
        if (combat::PlayerBase* a = fighter(ally)) a->enemigo = player2;
      if (auto* hud = world().get<obj_hud>(HUD)) hud->updatePlayerStat(player2);
      break;
    }
  }
  alarm[kAlarmReplacement] = 40;
}

void obj_battle_control::replacePlayer(combat::PlayerBase& f) {
  const int side = f.index_team == 0 ? 0 : 1;
  const PlayerInBattleData& record = _players_in_battle[side][actual_index[side]];
  onFighterLeavesRing(f);
  combat::eliminateAddons(f);
  combat::eliminateHability(f);
  f.loadSprites(record.index);
  f.battle_index = actual_index[side];
  f.resetPlayerStats();
  if (record.hp_actual > 0) f.hp = std::min(record.hp_actual, f.max_hp);
  f.sprite_index = f.mask_index = f.sprite_idle;
  f.toNormalstate(true);
  platform::engine().audio().play("snd_teletransport", roster::kSoundPriority, false, roster::kSoundGain);
  if (side == 1) onEnemyCreated(f, actual_index[1]);
  onFighterEntersRing(f);
}

void obj_battle_control::changePlayer(std::optional<int> slot) {
  if (!slot || *slot < 0 || *slot >= kTeamSlots) return;
  auto& side = _players_in_battle[0];
  if (side[*slot].empty() || side[*slot].out_of_battle) return;
  combat::PlayerBase* p1 = fighter(player1);
  if (!p1) return;
  PlayerInBattleData& current = side[actual_index[0]];
  if (!current.empty() && !current.out_of_battle) current.hp_actual = p1->hp;
  actual_index[0] = *slot;
  replacePlayer(*p1);
  if (auto* hud = world().get<obj_hud>(HUD)) hud->updatePlayerStat(p1->id());
  for (auto& member : side)
    if (!member.empty()) member.waiting_time = member.waiting_frames = 0;
}

void obj_battle_control::updatePlayer(combat::PlayerBase& f, int id) {
  const int side = f.index_team == 0 ? 0 : 1;
  _players_in_battle[side][actual_index[side]].index = id;
  onFighterLeavesRing(f);
  combat::eliminateHability(f);
  combat::eliminateAddons(f);
  f.loadSprites(id);
  f.sprite_index = f.mask_index = f.sprite_idle;
  onFighterEntersRing(f);
}

void obj_battle_control::onFighterEntersRing(combat::PlayerBase& f) {
  if (auto* ability = world().get<combat::HabilityBase>(f.hability)) ability->onEnterBattle(f);
}

void obj_battle_control::onFighterLeavesRing(combat::PlayerBase& f) {
  if (auto* ability = world().get<combat::HabilityBase>(f.hability)) ability->onLeaveBattle();
}

void obj_battle_control::pauseOthers(combat::PlayerBase& f) {
  for (combat::PlayerBase* other : ringFighters())
    if (other != &f) other->pause();
}

void obj_battle_control::despauseOthers(combat::PlayerBase& f) {
  for (combat::PlayerBase* other : ringFighters())
    if (other != &f && other->is_paused) other->despause();
}

int obj_battle_control::findNextPlayer(int side, int /*id*/) {
  for (int slot = 0; slot < kTeamSlots; ++slot) {
    const PlayerInBattleData& member = _players_in_battle[side][slot];
    if (member.empty() || member.out_of_battle) continue;
    actual_index[side] = slot;
    return member.index;
  }
  return -1;
}

int obj_battle_control::getPlayersAliveCount(int side) const {
  int alive = 0;
  for (const auto& member : _players_in_battle[side]) alive += !member.empty() && !member.out_of_battle;
  return alive;
}

void obj_battle_control::getBattleResult() {
  combat::PlayerBase* winner = fighter(_winner);
  shell::global().battle_result = shell::BattleResult{
      .time_left = time,
      .result_battle = winner && winner->index_team == 0 ? shell::BattleOutcome::WON : shell::BattleOutcome::LOST};
}

}  // namespace battle
