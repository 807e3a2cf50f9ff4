// The fighter's side of its moves: starting a special, a technique and the transformation, the
// small ki blast, the trigger and dash resolutions, and the step methods of the states a move
// holds the fighter in.
#include <cmath>

#include "combat/battle_link.h"
#include "combat/camera_helpers.h"
#include "combat/effect_objects.h"
#include "combat/effects.h"
#include "combat/ki_small.h"
#include "combat/move_starter.h"
#include "combat/player_base.h"
#include "combat/solid.h"
#include "combat/stats_manager.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "platform/timeline.h"
#include "roster/sound.h"
#include "roster/sound_manager.h"

namespace combat {
namespace S = FighterState;
namespace {

constexpr int kKiPoseFrames = 8;
constexpr double kSmallKiSpeed = 30;
// A special whose timeline has run past its last moment with nothing left to end it.
constexpr int kSpecialOverrun = 120;

void playVoice(const std::string& name) {
  platform::engine().audio().play(name, roster::kVoicePriority, false, roster::kVoiceGain);
}

}  // namespace

bool PlayerBase::canStartMove() const {
  return !is_paused && state != S::DEFEAT && state != S::WINNER && state != S::CHANGING_PLAYER &&
         state != S::TRANSFORM;
}

bool PlayerBase::activarSpecial(int timeline, const std::string& move_name) {
  if (!canStartMove()) return false;
  faceToEnemy();
  if (battlePlayMode() == 1) {
    pauseOthers(*this);
  } else if (PlayerBase* other = enemy()) {
    other->pause();
  }
  roster::sound_play("snd_active_hability");
  changeState(S::SPECIAL);
  // A move not built yet has already returned the fighter (and freed the opponent).
  if (!startMoveTimeline(*this, timeline)) return false;
  gravity = 0;
  image_speed = 0;
  image_index = 0;
  setSpeed(0);
  createTemporalAnimation(x, y, "spr_gfx_full_charge", 0.3, 0, 1, depth + 1);
  combat::fijarCamara(id(), -1, 0.3, true);
  if (!move_name.empty()) showMoveName(move_name, index_team);
  commentOnSpecial();
  return true;
}

void PlayerBase::applyTech(const roster::TechData& tech) {
  if (!canStartMove() || tech_level < tech.cost) return;
  tech_level -= tech.cost;
  changeState(S::IN_TECH);
  if (!startMoveTimeline(*this, tech.timeline_tech)) {
    tech_level += tech.cost;  // a technique that cannot play costs nothing
    return;
  }
  image_speed = 0;
  showMoveName(tech.name, index_team);
  roster::sound_play("snd_tech_activate");
}

void PlayerBase::transform() {
  if (!canStartMove() || !can_transform || !transformation_data || tech_level < transformation_data->cost) return;
  if (!player_data || !hasAvailableTransformation(*player_data)) return;
  tech_level -= transformation_data->cost;
  pauseOthers(*this);
  changeState(S::TRANSFORM);
  transform_pending = true;
  transform_paid = transformation_data->cost;
  const int serial = ++transformations;
  const int timeline = transformation_data->timeline_transform;
  const platform::Timeline* shown = platform::engine().timelines().get(timeline);
  if (!shown) {
    // No show to play: the form changes at once.
    platform::engine().log().write("transformation timeline " + std::to_string(timeline) +
                                   " is not built: the form changes at once");
    endTransformation();
    return;
  }
  timeline_index = timeline;
  timeline_position = 0;
  timeline_running = true;
  // The hand-over belongs to this run of this fighter only, never to the shared timeline.
  addTimelineMoment(timeline, shown->lastMoment() + 2, [serial](platform::Instance& self) {
    auto& f = static_cast<PlayerBase&>(self);
    if (f.transformations == serial && f.state == S::TRANSFORM) f.endTransformation();
  });
  combat::fijarCamara(id(), -1, 0.7, false);
}

void PlayerBase::endTransformation() {
  transform_pending = false;
  combat::desfijarCamara();
  if (transformation_data) updatePlayer(*this, transformation_data->index_to_transform);
  toNormalstate();
  despauseOthers(*this);
}

void PlayerBase::dispararKiPequeno() {
  changeState(S::DISPARANDO_KI);
  if (auto* voices = world().get<roster::SoundManager>(sound_manager)) voices->playHitSound();
  playVoice("snd_kiShot");
  image_angle = directionForImageAngle();
  sprite_index = sprite_ki_small;
  if (ki_blast_mode == 0) {
    image_index = 0;
    image_speed = std::max(1, image_number()) / static_cast<double>(kKiPoseFrames);
  } else {
    image_index = platform::engine().random().integer(0, 1);
    image_speed = 0;
    changeStateToNormalRetarded(kKiPoseFrames);
    create_energy();
  }
  setHspeed(0);
}

void PlayerBase::create_energy() {
  const double dir = directionForHit();
  const double half = platform::spriteWidth(sprite_index) / 2.0;
  auto* blast = world().create<obj_ki_small>(x + platform::lengthdir_x(half, dir), y + platform::lengthdir_y(half, dir));
  rafagaKi = blast->id();
  blast->setHspeed(kSmallKiSpeed * image_xscale);
  blast->sprite_index = sprite_ki;
  blast->image_xscale = image_xscale;
  blast->delegate = id();
  blast->objetivo = enemigo;
  if (auto* manager = world().get<StatsManager>(stats_manager)) blast->damage = manager->getKiDamage();
  blast->setLifeType(ki_config.ki_life_tpye);

  const platform::BBox box = bbox();
  const double rear = image_xscale > 0 ? box.left : box.right;
  if (obj_eff_endWithAnim* dust = createTemporalAnimation(rear, box.bottom, "spr_mini_dust", 0.3, 0, 1, depth + 1)) {
    dust->image_xscale = image_xscale / 2;
    dust->image_yscale = 0.5;
  }

  blast->motionSet(dir, blast->speed());
  blast->image_angle = directionForImageAngle();
  image_angle = directionForImageAngle();
}

// The transformation left before its hand-over (a hit knocked the fighter out of it): the show
// ends, the others are free again and the points come back, since the form never changed.
void PlayerBase::abandonTransformation() {
  transform_pending = false;
  tech_level += transform_paid;
  timeline_running = false;
  combat::desfijarCamara();
  despauseOthers(*this);
  platform::engine().log().write("transformation of " + name + " cut short: nothing spent");
}

// A probe's end: from its success state the move goes on in SPECIAL where it stopped, from any
// other the move ends.
void PlayerBase::resolveTrigger(int success_state, int wait_state) {
  if (state == success_state) {
    changeState(S::SPECIAL);
    image_speed = 0;
    timeline_running = true;
    return;
  }
  // A fighter hit out of its wait meanwhile has lost the move already; sending it to neutral
  // would cut its hurt short (or a move it started since).
  const bool waiting = state == wait_state || (is_paused && _buffer_state == wait_state);
  if (!waiting) return;
  timeline_running = false;
  toNormalstate();
}

void PlayerBase::resolverTriggerKi() { resolveTrigger(S::TRIGGER_KI_SUCCESS, S::TRIGGER_KI_WAIT); }
void PlayerBase::resolverTriggerPunch() { resolveTrigger(S::TRIGGER_PUNCH_SUCCESS, S::TRIGGER_PUNCH_WAIT); }

void PlayerBase::stateSpecial() {
  if (impactToFloor) {
    const platform::BBox box = bbox();
    if (world().collisionRectangle(box.left, box.bottom, box.right, box.bottom + 1, obj_solid::staticKind(), this)) {
      impactToFloor = false;
      setSpeed(0);
    }
  }
  // A move ends only by an explicit end; one that has none (or nothing left playing) must not
  // hold both fighters for ever.
  if (alarm[kAlarmNormal] >= 0) return;
  const platform::Timeline* tl = platform::engine().timelines().get(timeline_index);
  const bool overrun = timeline_running && tl && timeline_position > tl->lastMoment() + kSpecialOverrun;
  if (timeline_running && !overrun) return;
  platform::engine().log().write("special of " + name + " has nothing left to end it: back to neutral");
  toNormalstate();
}

void PlayerBase::stateTriggerDashTml() {
  PlayerBase* other = enemy();
  if (!other) return;
  const platform::BBox box = other->bbox();
  if (x < box.left || x > box.right || y < box.top || y > box.bottom) return;
  stopNormalStepAlarm();
  setSpeed(0);
  changeState(S::SPECIAL);
  other->changeState(S::SPECIAL_DEFENDING);
  timeline_running = true;
}

void PlayerBase::state_repeat_energy() { image_angle = directionForImageAngle(); }

}  // namespace combat
