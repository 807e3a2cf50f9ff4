// The HUD's state: what each side shows, the damage trails, the reserve cards and the tap that
// asks for a tag.
#include "battle/hud.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_control.h"
#include "battle/battle_link.h"
#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "shell/globals.h"
#include "shell/pointer.h"

namespace battle {

obj_hud::obj_hud() {
  if (platform::Engine* engine = platform::Engine::current()) installBattleLink(*engine);
}
namespace {

// A side "has a team" when it holds more than one roster id; the modes pad theirs with -4.
bool moreThanOneMember(const shell::TeamSide& side) {
  const int roster = static_cast<int>(shell::global().character.size());
  return std::count_if(side.begin(), side.end(), [&](int id) { return id >= 0 && id < roster; }) > 1;
}

}  // namespace

HpLayers hpLayers(double hp) {
  // Down is down: no full top layer and no pips for 0 or less.
  if (!(hp > 0)) return {};
  // Clamped as doubles first: a huge hp would overflow the int.
  const double layers = std::min(std::floor(hp / 100), static_cast<double>(obj_hud::kMaxLayers));
  const double rest = std::isfinite(hp) ? std::fmod(hp, 100.0) : 100.0;
  return {.full = static_cast<int>(layers), .top = rest == 0 ? 100.0 : rest};
}

int backRowCount(double hp) {
  if (!(hp > 0)) return 0;
  return static_cast<int>(std::clamp(std::floor((hp - 1) / 100), 0.0, static_cast<double>(obj_hud::kMaxLayers)));
}

double topLayerWidth(double hp) { return hpLayers(hp).top * obj_hud::kBarWidth / 100; }

obj_hud* battleHud() {
  platform::Engine* e = platform::Engine::current();
  return e ? e->world().first<obj_hud>() : nullptr;
}

void obj_hud::onCreate() {
  // A battle left during a letterboxed move must not hand its bars to the next one.
  shell::global().cinematic_mode = false;
  shell::global().cinematic_bar_height = 0;
  alarm[kAlarmRage] = 1;
  sprites_ = {.battle_bar = platform::spriteIndex("spr_hud_battle_bar"),
              .ki_bar = platform::spriteIndex("spr_ki_bar_hud"),
              .hp = platform::spriteIndex("spr_hud_hp"),
              .life_bar_back = platform::spriteIndex("spr_hud_life_bar_back"),
              .bar_life = platform::spriteIndex("spr_hud_bar_life"),
              .hit_counter = platform::spriteIndex("spr_hud_hitCounter"),
              .hits_text = platform::spriteIndex("spr_hud_hitsText"),
              .tech_level = platform::spriteIndex("spr_gui_tech_level"),
              .change_char = platform::spriteIndex("spr_hud_change_char"),
              .thunder = platform::spriteIndex("spr_hud_thunder_max_power"),
              .time = platform::spriteIndex("spr_hud_time"),
              .character_empty = platform::spriteIndex("spr_hud_characterEmpty")};
  // The move names' letters: looked up now so that the room's start makes them, not a special's.
  platform::spriteIndex("spr_minimal_font");
}

combat::PlayerBase* obj_hud::shown(int side) const {
  return world().get<combat::PlayerBase>(side == 0 ? player1 : player2);
}

void obj_hud::loadSide(int side) {
  const combat::PlayerBase* f = shown(side);
  const double hp = f ? std::max(0.0, f->hp) : 0;
  (side == 0 ? life_bar_red_1 : life_bar_red_2) = hp;
  (side == 0 ? life_bar_width_1 : life_bar_width_2) = topLayerWidth(hp);
  (side == 0 ? cantBarras_1 : cantBarras_2) = backRowCount(hp);
}

void obj_hud::loadPlayerStats() {
  loadSide(0);
  loadSide(1);
  const auto& team = shell::global().team;
  show_changes_left = moreThanOneMember(team[0]);
  show_changes_right = moreThanOneMember(team[1]);
  setLeftReplacementIndex();
  setRightReplacementIndex();
}

void obj_hud::updatePlayerStat(int id) {
  const combat::PlayerBase* f = world().get<combat::PlayerBase>(id);
  if (!f) return;
  const int side = f->index_team == 0 ? 0 : 1;
  // A team battle's next opponent is another instance: the HUD follows it.
  (side == 0 ? player1 : player2) = id;
  loadSide(side);
  const obj_battle_control* control = battleControl();
  if (control && control->getPlayersAliveCount(side) > 1) {
    side == 0 ? setLeftReplacementIndex() : setRightReplacementIndex();
    return;
  }
  // The last one standing has nobody to call in.
  (side == 0 ? show_changes_left : show_changes_right) = false;
  (side == 0 ? left_team_replacement_index : right_team_replacement_index) = -1;
}

void obj_hud::showNamePower(const std::string& name, int frames, int side) {
  nameAttack = nameAttack2 = name;
  if (side == 0) {
    showAtaque1 = true;
    alarm[kAlarmNameLeft] = frames;
  } else {
    showAtaque2 = true;
    alarm[kAlarmNameRight] = frames;
  }
}

int obj_hud::getNextReplacementIndex(int side, int current, int from) const {
  const obj_battle_control* control = battleControl();
  if (!control || side < 0 || side > 1) return -1;
  const auto& slots = control->_players_in_battle[side];
  const int n = static_cast<int>(slots.size());
  if (n <= 1) return -1;
  if (from < 0 || from >= n) from = current;
  if (from < 0 || from >= n) from = -1;
  for (int k = 1; k <= n; ++k) {
    const int slot = (from + k) % n;
    if (slot == current || slots[slot].empty() || slots[slot].out_of_battle) continue;
    return slot;
  }
  return -1;
}

void obj_hud::setLeftReplacementIndex(int from) {
  const obj_battle_control* control = battleControl();
  left_team_replacement_index = control ? getNextReplacementIndex(0, control->actual_index[0], from) : -1;
}

void obj_hud::setRightReplacementIndex(int from) {
  const obj_battle_control* control = battleControl();
  right_team_replacement_index = control ? getNextReplacementIndex(1, control->actual_index[1], from) : -1;
}

int obj_hud::getCardFromReplacement(int id) const {
  const auto& roster = shell::global().character;
  if (id < 0 || id >= static_cast<int>(roster.size()) || roster[id].marco.empty())
    return sprites_.character_empty;
  return platform::spriteIndex(roster[id].marco);
}

bool obj_hud::leftCardShown() const {
  return !switched_off && visibility && show_changes_left && left_team_replacement_index != -1;
}

void obj_hud::drainTrail(int side) {
  const combat::PlayerBase* f = shown(side);
  if (!f) return;
  double& trail = side == 0 ? life_bar_red_1 : life_bar_red_2;
  double& width = side == 0 ? life_bar_width_1 : life_bar_width_2;
  const double hp = std::max(0.0, f->hp);
  if (trail < hp) trail = hp;
  else if (trail > hp) trail = std::max(hp, trail - 1);
  // While the trail is still in a higher hundred the whole bar behind the top layer is lost.
  width = std::floor(trail / 100) > std::floor(hp / 100) ? kBarWidth : topLayerWidth(trail);
  if (trail > hp) alarm[side == 0 ? kAlarmTrailLeft : kAlarmTrailRight] = 1;
}

void obj_hud::requestTag() {
  if (!shell::pointerLeftPressed() || !shell::verifyMouseTap(kCardLeft, kCardTop, kCardRight, kCardBottom)) return;
  // Only a card on screen can be tapped, and only a free fighter in flight tags out.
  if (!leftCardShown()) return;
  const combat::PlayerBase* p1 = shown(0);
  if (!p1 || p1->state != combat::FighterState::VOLANDO || p1->is_paused) return;
  obj_battle_control* control = battleControl();
  if (!control) return;
  if (control->_players_in_battle[0][left_team_replacement_index].waiting_time != kTagReady) return;
  control->changePlayer(left_team_replacement_index);
}

void obj_hud::onStep() {
  requestTag();
  if (platform::engine().input().keyHeld(platform::vk::del))
    platform::engine().log().write("HUD " + std::to_string(cantBarras_1) + " trail " +
                                   std::to_string(static_cast<long>(life_bar_red_1)) + " width " +
                                   std::to_string(static_cast<long>(life_bar_width_1)) + " back " +
                                   std::to_string(cantBarras_1));
}

void obj_hud::onAlarm(int index) {
  switch (index) {
    case kAlarmNameLeft:
      showAtaque1 = false;
      break;
    case kAlarmNameRight:
      showAtaque2 = false;
      break;
    case kAlarmRage:
      ++_image_index;
      alarm[kAlarmRage] = 5;
      break;
    case kAlarmTrailLeft:
      drainTrail(0);
      break;
    case kAlarmTrailRight:
      drainTrail(1);
      break;
    default:
      break;
  }
}


void restartDamageTrail(const combat::PlayerBase& fighter) {
  if (obj_hud* hud = battleHud())
    hud->alarm[fighter.index_team == 0 ? obj_hud::kAlarmTrailLeft : obj_hud::kAlarmTrailRight] = 1;
}

}  // namespace battle
