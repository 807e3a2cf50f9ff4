/*
 * Decides when a blow meets its target and carries out what follows. Each step looks the target up
 * by id and tests its box against the mask; on contact a light or heavy mask ends itself and
 * applies its outcome once, while a trigger punch stays one more frame so that its alarm can hand
 * control back to the attacker. Light and heavy masks also report to the punch tally of the combo
 * manager that owns them, if there is one. Target, attacker and tally can each be absent, and the
 * code tests for that before using them.
 */
#include "combat/hit_masks.h"

#include <algorithm>

#include "combat/camera_helpers.h"
#include "combat/combo_manager.h"
#include "combat/condition_player_manager.h"
#include "combat/damage.h"
#include "combat/effects.h"
#include "combat/player_base.h"
#include "combat/reach.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "platform/world.h"
#include "roster/sound.h"

namespace combat {
namespace S = FighterState;
namespace {

constexpr int kHitLightSoundPriority = 10;
constexpr int kStrongHitPriority = 60;
constexpr int kLightShake = 5, kHeavyShake = 15;
constexpr double kPointBlank = 12;  // px between centres: the range a punch once missed from

// Looked up afresh at each use, since only the manager's id is stored. Null means that nobody is
// counting this blow, and callers then skip the tally.
PunchTally* tallyOf(const obj_mask_hit_1& mask) {
  auto* combo = mask.world().get<ComboManager>(mask.tally_owner);
  return combo ? &combo->punch_tally : nullptr;
}

// The attacker's own strong-hit sound, when its record has one.
void playStrongHit(const PlayerBase& attacker) {
  const std::string& sound = attacker.sound_config.on_strong_hit;
  if (!sound.empty()) platform::engine().audio().play(sound, kStrongHitPriority, false, roster::kVoiceGain);
}

}  // namespace

// The light mask.

void obj_mask_hit_1::onCreate() {
  alarm[0] = kLife;
  // Played as the mask appears, before contact is known, so a blow that lands has this sound too.
  roster::sound_play("snd_missHit");
}

void obj_mask_hit_1::onAlarm(int /*index*/) {
  // Its life is over and it met nothing.
  if (PunchTally* tally = tallyOf(*this)) {
    ++tally->missed;
    // From point blank, at a target that is still there and could be hit (not one that got away).
    const PlayerBase* t = target();
    // Both distances must be under kPointBlank: the one when the punch was thrown and this one,
    // from the fist's starting point to where the target is now. Thrown from 8 px with the target
    // now 30 px away counts as missed, but not as missed from point blank.
    const bool still_there =
        t && t->vulnerable && platform::point_distance(reach_from_x, reach_from_y, t->x, t->y) < kPointBlank;
    if (thrown_from < kPointBlank && still_there) ++tally->missed_point_blank;
  }
  destroy();
}

void obj_mask_hit_1::setRadiusHit(const PlayerBase& user) { radius_punch = user.size == 0 ? 4 : 55; }

PlayerBase* obj_mask_hit_1::target() const { return world().get<PlayerBase>(objetivo); }

bool obj_mask_hit_1::touches(const PlayerBase& target, double radius) const {
  const platform::BBox b = target.bbox();
  if (b.empty()) return false;
  if (reach_from_set) {
    // A target wholly behind the puncher is not on the fist's way, however wide the fist; one
    // overlapping the puncher's centre is at point blank, on whichever side its own centre is.
    const double fx = x - reach_from_x, fy = y - reach_from_y;
    // Projects the four corners of the box on the fist's way and keeps the furthest forward. With
    // the puncher at x 100 and the mask at 125 on the same height, a box from 60 to 90 gives at
    // best -10 * 25 = -250 and is rejected, while one from 80 to 105 gives 125 and goes on to the
    // distance test.
    double ahead = -1e300;
    for (double cx : {b.left, b.right})
      for (double cy : {b.top, b.bottom}) ahead = std::max(ahead, (cx - reach_from_x) * fx + (cy - reach_from_y) * fy);
    if (ahead < 0) return false;
    return segmentBoxDistance(reach_from_x, reach_from_y, x, y, b) <= radius;
  }
  // Clamping the centre to the box gives the box's nearest point. Squares are compared, so no root
  // is needed: offsets of 3 and 4 just touch a radius of 5.
  const double cx = std::clamp(x, b.left, b.right), cy = std::clamp(y, b.top, b.bottom);
  return (cx - x) * (cx - x) + (cy - y) * (cy - y) <= radius * radius;
}

void obj_mask_hit_1::onStep() {
  PlayerBase* t = target();
  if (!t || !t->vulnerable || !touches(*t, radius_punch)) return;
  destroy();  // it acts once
  hit(*t);
}

// Counted as reached before the target's state is looked at, so a blocked, traded or countered
// punch counts as reached but adds no damage. The cases that return skip ki, hit count and hp
// loss.
void obj_mask_hit_1::hit(PlayerBase& t) {
  PlayerBase* attacker = t.enemy();
  PunchTally* tally = tallyOf(*this);
  if (tally) ++tally->reached;
  switch (t.state) {
    case S::COUNTER_SPECIAL_WAITING:
      createGFXImpact(*this, t, ImpactKind::LIGHT);
      if (attacker) continueSpecialPhysicCounter(*attacker, t);
      return;
    case S::HIPER_BLOCK:
      t.stopNormalStepAlarm();
      if (attacker) attacker->changeState(S::SPECIAL_DEFENDING);
      t.changeState(S::SPECIAL);
      t.executeTimeline(240);  // tml_hiperblock
      return;
    case S::PUNCH:  // the punches trade
      createGFXImpact(*this, t, ImpactKind::LIGHT);
      return;
    case S::BLOCK:
      createTemporalAnimation(t.x, t.y, "spr_wind_xplosion", 0.3, 0, 0.3);
      combat::temblarCamara(kLightShake);
      roster::sound_play("sfx_block_hit");
      return;
    default:
      break;
  }
  createGFXImpact(*this, t, ImpactKind::LIGHT);
  gainKiFromHit(t);
  if (attacker) {
    attacker->combo_meter += 5;
    aumentarHitCounter(*attacker, damage);
    // A bigger target takes the damage without flinching.
    if (t.size <= attacker->size) t.heridaLeve(_speed_direction, target_direction, attacker->attack_speed + 4);
    gainKiFromHit(*attacker);
  } else {
    t.heridaLeve(_speed_direction, target_direction);
  }
  const double before = t.hp;
  // The tally takes the hp that really came off, not the nominal damage.
  quitarHp(t, damage);
  if (tally) tally->damage += before - t.hp;
  combat::temblarCamara(kLightShake);
}

// The heavy mask.

void obj_mask_hit_2::setRadiusHit(const PlayerBase& user) { radius_punch = user.size == 0 ? 15 : 25; }

// Needs its own step although it resembles the light one: hit is not virtual, so the inherited
// step would run the light outcome.
void obj_mask_hit_2::onStep() {
  PlayerBase* t = target();
  if (!t || !t->vulnerable || !touches(*t, kContactRadius)) return;
  destroy();
  hit(*t);
}

void obj_mask_hit_2::hit(PlayerBase& t) {
  PunchTally* tally = tallyOf(*this);
  if (tally) ++tally->reached;
  combat::temblarCamara(kHeavyShake);
  if (ping_pong_punch) t.activatePingPongTime();
  switch (power_impact) {
    case HitPower::HEAVY:
      t.heridaGrave(_speed_direction, target_direction, time_to_normal);
      createGFXImpact(*this, t, ImpactKind::HEAVY);
      createTemporalAnimation(t.x, t.y, "spr_gfx_wind_hit", 0.3, t.image_angle, t.image_xscale);
      break;
    case HitPower::LIGHT:
      t.heridaLeve(_speed_direction, target_direction, time_to_normal);
      createGFXImpact(*this, t, ImpactKind::LIGHT);
      break;
    case HitPower::KO:
      t.heridaLeve(0, 0, time_to_normal);
      createGFXImpact(*this, t, ImpactKind::KO);
      break;
    default:
      break;
  }
  if (PlayerBase* attacker = t.enemy()) aumentarHitCounter(*attacker, damage);
  if (state_to_apply != 0)
    if (auto* conditions = world().get<ConditionPlayerManager>(t.condition_manager))
      conditions->startCondition(state_to_apply);
  // Read after the condition has started, so that the tally holds only what quitarHp takes.
  const double before = t.hp;
  quitarHp(t, damage);
  if (tally) tally->damage += before - t.hp;
}

// The trigger punch.

void SpecialHitTriggerCollisioner::onStep() {
  // Contact is tested where the mask stood, and only then does it move to keep ahead of the
  // attacker. The mask outlives its contact, so connected_ keeps it from connecting twice.
  PlayerBase* attacker = world().get<PlayerBase>(delegate);
  PlayerBase* t = target();
  if (!connected_ && t && touches(*t, kContactRadius)) connect(*t, attacker);
  if (attacker) x = attacker->x + kAhead * attacker->image_xscale;
}

void SpecialHitTriggerCollisioner::connect(PlayerBase& t, PlayerBase* attacker) {
  connected_ = true;
  alarm[0] = 1;  // ends on the next frame
  createTemporalAnimation(t.x, t.y, "spr_hit_light", 0.4);
  auto& e = platform::engine();
  const char* sound = e.random().choose({"snd_punch_hit", "snd_punch_hit2", "snd_puch_hit3"});
  e.audio().play(sound, kHitLightSoundPriority, false, roster::kSoundGain);

  // A block stops here, before the attacker is moved to TRIGGER_PUNCH_SUCCESS; the alarm set above
  // still makes it resolve the move.
  if (t.state == S::BLOCK) {
    if (t.canCounterBlock()) t.teleportALadoOpuesto();
    return;
  }
  t.changeState(S::DEFENDING_CINEMATIC);
  t.changeState(S::ATTACKING_CINEMATIC);
  if (attacker) {
    attacker->changeState(S::TRIGGER_PUNCH_SUCCESS);
    attacker->combo_meter += 5;
    // Counts the hit with 0 damage, as no hp is taken here.
    aumentarHitCounter(*attacker, 0);
  }
  combat::temblarCamara(kLightShake);
  switch (punch_type) {
    case TriggerPunchType::DIAGONAL:
      // Tilts the launch from straight up toward the side the attacker faces: 45 for an
      // image_xscale of 1, 135 for -1.
      t.heridaGrave(15, 90 - 45 * (attacker ? attacker->image_xscale : 1));
      if (attacker) playStrongHit(*attacker);
      break;
    case TriggerPunchType::UPWARD:
      t.heridaGrave(15, 90);
      break;
    case TriggerPunchType::KNOCK: {
      const double side = t.x > x ? 1 : (t.x < x ? -1 : 0);
      t.heridaGrave(hspeedDefecto * side, vspeedDefecto);
      if (attacker) playStrongHit(*attacker);
      break;
    }
    default:  // NONE: the move's timeline deals the blow
      break;
  }
}

// Replaces the light mask's alarm, so a trigger punch that misses enters no tally.
void SpecialHitTriggerCollisioner::onAlarm(int /*index*/) {
  if (auto* attacker = world().get<PlayerBase>(delegate)) attacker->resolverTriggerPunch();
  destroy();
}

}  // namespace combat
