/*
 * Turns input letters into blows. `add_combo_to_list` appends a letter to `combo_list`, offers the
 * string to the character's override, and otherwise lets `throwFor` choose the blow. For an
 * ordinary punch `darGolpe` sets the sprite and arms the alarms, and `impact` creates the hit mask
 * some frames later from the sprite and `punch_power` left by `darGolpe`. The string lives until
 * `kAlarmList` clears it, so the alarm lengths decide which inputs still join a combo. The
 * computer's manager feeds the same path after drawing its blow at random.
 */
#include "combat/combo_manager.h"

#include <cmath>

#include "combat/effect_objects.h"
#include "combat/hit_masks.h"
#include "combat/player_base.h"
#include "combat/stats_manager.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound.h"
#include "roster/sound_manager.h"
#include "shell/globals.h"

namespace combat {
namespace S = FighterState;
namespace {

constexpr int kAfterPunch = 7;       // the frames after D in which the next input continues a combo
constexpr int kNoMatchReset = 2;     // a string no entry names is dropped this soon
constexpr int kKiReset = 10;
constexpr int kChargedReset = 15;    // the charged punch's own length
constexpr int kFinisherLock = 20;
constexpr double kLungeReach = 20, kLungeSpeed = 7;

bool isFree(const PlayerBase& f) { return f.state == S::LIBRE || f.state == S::VOLANDO; }

void playStrong(PlayerBase& f) {
  if (auto* voices = f.world().get<roster::SoundManager>(f.sound_manager)) voices->playHitStrong();
}

}  // namespace

PlayerBase* ComboManager::fighter() const { return world().get<PlayerBase>(delegate); }

int ComboManager::punchDuration() const {
  const PlayerBase* f = fighter();
  if (!f) return 8;
  if (const auto* stats = world().get<StatsManager>(f->stats_manager))
    return static_cast<int>(stats->getAttackSpeedValue(f->attack_speed));
  // Without a stats manager the raw attack speed serves, held to at least 1 because `darGolpe`
  // divides by the duration.
  return std::max(1, f->attack_speed);
}

void ComboManager::add_combo_to_list(const std::string& letter) {
  PlayerBase* f = fighter();
  if (!f) return;
  const PlayerBase* enemy = f->enemy();
  // Against a vulnerable enemy these two letters never reach `combo_list`; "K" and the charged
  // punch still do.
  if ((letter == "P" || letter == "J") && enemy && enemy->vulnerable_to_pingpong) {
    startPingPongHit();
    return;
  }
  combo_list += letter;
  // The override sees the string with the new letter already in it, and its true answer keeps
  // `throwFor` from throwing a second blow.
  if (script_combo_character && script_combo_character(*this)) return;
  throwFor(combo_list);
}

// Eight calls take the counter from 0 to 8 and pick `kPingPongInit`; the ninth picks
// `kPingPongEnd` and starts over at 0. The counter moves even when the timeline is not found. The
// timeline runs on this manager, not on the fighter.
void ComboManager::startPingPongHit() {
  int number = kPingPongInit;
  if (actual_pingpong_combo < 8) {
    ++actual_pingpong_combo;
  } else {
    actual_pingpong_combo = 0;
    number = kPingPongEnd;
  }
  if (!platform::engine().timelines().get(number)) return;
  timeline_index = number;
  timeline_position = 0;
  timeline_running = true;
}

// Needs a living fighter: the pointer is dereferenced unchecked, and `add_combo_to_list` has
// tested it. Entries match the whole string, so "K" after "P" makes "PK", which names nothing and
// is dropped after `kNoMatchReset` frames.
void ComboManager::throwFor(const std::string& list) {
  PlayerBase& f = *fighter();
  const int sprites[] = {f.sprite_punch_1, f.sprite_punch_2, f.sprite_punch_3, f.sprite_punch_4};
  if (list.find_first_not_of('P') == std::string::npos && list.size() <= 8) {
    const size_t n = list.size();
    fisicaAlGolpear();
    if (n == 8)
      darGolpe(f.sprite_punch_4, 4, kFinisherLock);
    else
      darGolpe(sprites[(n - 1) % 4], 1);
    return;
  }
  if (list == kChargedPunch) {
    darGolpe(f.sprite_punch_4, 10);
    playStrong(f);
    // The blow ends in 15 frames; without this reset the next punch would join a dead string.
    alarm[kAlarmList] = kChargedReset;
    return;
  }
  if (list == "K" || list == "KK") {
    if (f.ki >= f.ki_small_cost) {
      f.ki -= f.ki_small_cost;
      f.dispararKiPequeno();
      // Ten frames are left to turn "K" into "KK"; a third makes "KKK", which falls through to the
      // short reset.
      alarm[kAlarmList] = alarm[kAlarmHits] = kKiReset;
    }
    return;
  }
  if (list == "J") {
    golpeEnAire();
    return;
  }
  alarm[kAlarmList] = alarm[kAlarmHits] = kNoMatchReset;
}

// Call this before `darGolpe`, as the callers here do: it sets `image_speed` to 0.1, which would
// otherwise overwrite the speed fitted to the punch. Within 20 px of the enemy the fighter gets no
// lunge.
void ComboManager::fisicaAlGolpear() {
  PlayerBase* f = fighter();
  if (!f) return;
  f->changeState(S::PUNCH);
  f->image_speed = 0.1;
  if (const PlayerBase* e = f->enemy(); e && platform::point_distance(f->x, f->y, e->x, e->y) > kLungeReach) {
    f->setDirection(f->directionForHit());
    f->setSpeed(kLungeSpeed);
  }
  f->image_angle = f->directionForImageAngle();
  f->friction = 0.3;
}

void ComboManager::darGolpe(int sprite, int power, std::optional<int> lock_frames) {
  PlayerBase* f = fighter();
  if (!f) return;
  // The charged punch ends here: sprite, `punch_power`, alarms and `lock_frames` are all left
  // untouched, so callers must set any list reset themselves.
  if (power == 10) {
    f->changeState(S::HIPER_PUNCH);
    playStrong(*f);
    return;
  }
  f->stopNormalStepAlarm();
  f->sprite_index = sprite;
  const int d = punchDuration();
  addAndResetPunchCount(d);
  f->image_index = 0;
  // Spreads the sprite over the punch exactly once: 4 images over 8 frames advance 0.5 a frame.
  f->image_speed = platform::spriteFrames(sprite) / static_cast<double>(d);
  f->changeStateToNormalRetarded(d);
  // `impact` reads this only when its alarm fires. A second `darGolpe` before then replaces both
  // the power and the alarm, so the earlier blow spawns no mask.
  punch_power = power;
  // The fist meets the target four fifths into the punch, never before the first frame.
  alarm[kAlarmImpact] = std::max(1, static_cast<int>(std::lround(0.8 * d)));
  // With a duration of 8 the string and the hit counter last 15 frames, well past the impact at
  // frame 6.
  alarm[kAlarmList] = alarm[kAlarmHits] = d + kAfterPunch;
  if (lock_frames) f->disablePunchAndEnableIn(*lock_frames);
}

void ComboManager::impact() {
  PlayerBase* f = fighter();
  if (!f) return;
  // Signed: a negative `image_xscale` makes the width negative and puts the mask on the fighter's
  // other side.
  const double w = platform::spriteWidth(f->sprite_index) * f->image_xscale;
  const double a = f->image_angle * M_PI / 180;
  // Room y grows downward, hence the minus. A 40 px sprite at scale 1 and angle 0 puts the mask 24
  // px ahead of the fighter.
  const double mx = f->x + 0.6 * w * std::cos(a), my = f->y - 0.6 * w * std::sin(a);
  const bool heavy = punch_power == 2 || punch_power == 3;
  obj_mask_hit_1* mask = heavy ? world().createDepth<obj_mask_hit_2>(mx, my, obj_mask_hit_1::kDepth)
                               : world().createDepth<obj_mask_hit_1>(mx, my, obj_mask_hit_1::kDepth);
  mask->objetivo = f->enemigo;
  mask->setReachFrom(f->x, f->y);
  mask->tally_owner = id();
  if (const PlayerBase* e = f->enemy()) mask->thrown_from = platform::point_distance(f->x, f->y, e->x, e->y);
  // Counted when the mask appears, not when the key is pressed; `golpeEnAire` makes its own mask
  // and adds nothing here.
  ++punch_tally.thrown;
  const double toward = f->directionForHit();
  switch (punch_power) {
    case 4:
      mask->setDirectionAndSpeed(toward, 8);
      mask->setRadiusHit(*f);
      break;
    case 2:
      mask->setDirectionAndSpeed(toward, 25);
      mask->setRadiusHit(*f);
      activarDelay(8);
      break;
    case 3:
      // Flies straight up whatever the enemy's position, unlike the other powers, which aim with
      // `directionForHit`.
      mask->setDirectionAndSpeed(90, 8);
      break;
    default:
      mask->setDirectionAndSpeed(toward, 4);
      mask->setRadiusHit(*f);
      if (auto* voices = world().get<roster::SoundManager>(f->sound_manager)) voices->playHitSound();
      break;
  }
  if (const auto* stats = world().get<StatsManager>(f->stats_manager)) mask->damage = stats->getPunchDamage();
}

// Spawns its mask at once instead of waiting for `kAlarmImpact`, and takes the damage from the
// base attack stat, not from the stats manager. With no enemy the fighter drifts right.
void ComboManager::golpeEnAire() {
  PlayerBase* f = fighter();
  if (!f) return;
  f->changeStateToNormalRetarded(8);
  f->changeState(S::PUNCH);
  f->image_speed = 0.1;
  const PlayerBase* e = f->enemy();
  f->setHspeed(e && e->x < f->x ? -5 : 5);
  f->friction = 0.2;
  f->sprite_index = f->sprite_punch_air;
  auto* mask = world().createDepth<obj_mask_hit_1>(f->x + 16 * f->image_xscale, f->y, obj_mask_hit_1::kDepth);
  mask->damage = f->stats.attack;
  mask->objetivo = f->enemigo;
  roster::sound_play("snd_missHit");
  f->disablePunchAndEnableIn(20);
  f->image_index = 0;
  f->image_speed = 0.1 * platform::spriteFrames(f->sprite_index);
  alarm[kAlarmList] = 20;
}

void ComboManager::addAndResetPunchCount(int frames) {
  ++hits_thrown;
  alarm[kAlarmThrown] = frames;
}

// Feeds two counters with separate alarms. `darGolpe` also restarts `kAlarmHits`, so a new punch
// can keep this count alive, while the streak is prolonged only by another success.
void ComboManager::addHitCounter(double damage) {
  ++successful_hits_counter;
  addGenericSuccess(damage);
  alarm[kAlarmHits] = kCounterFrames;
}

void ComboManager::addGenericSuccess(double damage) {
  alarm[kAlarmStreak] = kCounterFrames;
  ++total_hits_success;
  total_damage_dealt += damage;
}

void ComboManager::activarDelay(int frames) {
  delay = true;
  alarm[kAlarmDelay] = frames;
}

void ComboManager::comboConAnimacion(int timeline) {
  PlayerBase* f = fighter();
  if (!f) return;
  f->changeState(S::ANIM_PUNCH);
  f->alarm[PlayerBase::kAlarmFlight] = -1;
  f->timeline_index = timeline;
  f->timeline_position = 0;
  f->timeline_running = true;
  addAndResetPunchCount(punchDuration());
}

void ComboManager::onStep() { readKeys(); }

void ComboManager::onAlarm(int index) {
  switch (index) {
    case kAlarmThrown:
      hits_thrown = 0;
      break;
    case kAlarmHits:
      successful_hits_counter = 0;
      break;
    case kAlarmList:
      combo_list.clear();
      break;
    case kAlarmDelay:
      delay = false;
      break;
    case kAlarmImpact:
      impact();
      break;
    case kAlarmStreak:
      total_hits_success = 0;
      total_damage_dealt = 0;
      break;
    default:
      break;
  }
}

// Call once per `despause`: a second call would save the -1 values over the kept times. The streak
// alarm and the computer's blow lie outside the five kept and go on counting.
void ComboManager::pause() {
  for (size_t i = 0; i < kept_alarms_.size(); ++i) {
    kept_alarms_[i] = alarm[i];
    alarm[i] = -1;
  }
}

void ComboManager::despause() {
  for (size_t i = 0; i < kept_alarms_.size(); ++i) alarm[i] = kept_alarms_[i];
}

// The computer.

void combo_manager_cpu::executePunch() {
  PlayerBase* f = fighter();
  if (!f) return;
  platform::Random& rng = platform::engine().random();
  const bool hard = shell::global().battle_data.dificult == 2;
  const int roll = rng.integer(0, 100);
  // The teleport needs a combo under way as well as the low roll, under 5 or, at difficulty 2,
  // under 7.
  if (roll < (hard ? 7 : 5) && !combo_list.empty() && f->canContinueCombo() && isFree(*f)) {
    f->teleportALadoOpuesto();
    return;
  }
  // The blow is chosen one frame later, so `chooseBlow` tests again that the fighter is free.
  alarm[kAlarmCpuBlow] = 1;
}

void combo_manager_cpu::chooseBlow() {
  PlayerBase* f = fighter();
  if (!f || !isFree(*f)) return;
  platform::Random& rng = platform::engine().random();
  const int level = shell::global().battle_data.dificult;
  const size_t n = combo_list.size();
  const double heavy_below = level <= 0 ? 10 : level == 1 ? 15 : 20;
  // Needs at least three letters in the string. The blow goes straight to `darGolpe`, so
  // `combo_list` does not grow.
  if (rng.real(1, 100) < heavy_below && n > 2) {
    darGolpe(f->sprite_punch_4, 10);
    playStrong(*f);
    return;
  }
  const double go_on_below = level >= 2 ? 90 : 85;
  // With at most one letter the punch is certain, so a string is not given up before its second.
  // After that a draw of 85 or more, 90 at the hardest level, ends it and sends the fighter back
  // to normal.
  if (n <= 1 || rng.real(0, 100) < go_on_below)
    add_combo_to_list("P");
  else
    f->changeStateToNormalRetarded(8);
}

void combo_manager_cpu::onAlarm(int index) {
  if (index == kAlarmCpuBlow)
    chooseBlow();
  else
    ComboManager::onAlarm(index);
}

// The overrides: each throws on "PPPD", a string no input forms.

namespace {
bool overrideOn(ComboManager& combo, const char* sprite) {
  if (combo.combo_list != "PPPD") return false;
  combo.fisicaAlGolpear();
  combo.darGolpe(platform::spriteIndex(sprite), 3);
  return true;
}
}  // namespace

bool comboManager_brukka(ComboManager& combo) { return overrideOn(combo, "spr_brukka_combo_1"); }
bool comboManager_helzurblue(ComboManager& combo) { return overrideOn(combo, "spr_helzurblue_pdown"); }

ComboOverride createComboManagerForId(int indice) {
  if (indice == 13) return comboManager_brukka;
  // Becomes an empty function, which `add_combo_to_list` tests for before calling.
  return nullptr;
}

}  // namespace combat
