// The fighter's state machine: the one transition routine with its entry and exit actions, the
// return to neutral, and the freeze used by specials and clashes.
#include <string>

#include "combat/battle_link.h"
#include "combat/camera_helpers.h"
#include "combat/combo_manager.h"
#include "combat/condition_player_manager.h"
#include "combat/effects.h"
#include "combat/frame_loop.h"
#include "combat/hability_base.h"
#include "combat/ki_small.h"
#include "combat/mobile_device_drawer.h"
#include "combat/move_starter.h"
#include "combat/player_base.h"
#include "combat/repeat_energy.h"
#include "combat/special_energy.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "roster/sound.h"
#include "roster/sound_manager.h"

namespace combat {
namespace S = FighterState;

namespace {

// The states a move or a clash holds the fighter in: no return to neutral, no motion, no fall,
// no animation, until what holds it lets go.
void holdStill(PlayerBase& f) {
  // The pending return to neutral is switched off first, since it would otherwise end the hold by
  // itself. Friction and the timeline are left alone, so a state that needs them cleared does so
  // after this call.
  f.alarm[PlayerBase::kAlarmNormal] = -1;
  f.setSpeed(0);
  f.gravity = 0;
  f.image_speed = 0;
}

}  // namespace

// The exit of the old state runs in full before the entry of the new one, and paired flags depend
// on that order. Going from SPECIAL to CLASH_ENERGY, the exit sets vulnerable to true and the
// entry then sets it to false; the other way round the clash would leave the fighter open to hits.
void PlayerBase::changeState(int code) {
  platform::engine().log().write(std::string(controlable ? "El jugador " : "La maquina ") + "cambia estado de " +
                                 getState(state) + " a " + getState(code));
  // A request for the state already held is logged and then dropped, so neither its exit nor its
  // entry runs again: a second CHASING_DASH does not reset chase_frames.
  if (code == state) return;
  const int old = state;
  end_state(old);
  start_state(code);
  if (auto* ability = world().get<HabilityBase>(hability)) ability->onChange(old, code);
  // This comes last, when the new state is in place and the exit of SPECIAL has already resumed
  // whoever the move had paused.
  if (old == S::SPECIAL) handOverDeferredKnockOut();
}

// A knock-out dealt during this fighter's special waits for the victim's next return to neutral;
// a victim the move leaves held (paused, frozen by a cinematic, hurt with no return) may have
// none, so the end of the special hands it over too.
void PlayerBase::handOverDeferredKnockOut() {
  // A fighter that is itself down hands nobody over. The isKnockedOut test on the victim below
  // keeps one already dealt with from being handed over twice.
  if (isKnockedOut() || hp <= 0) return;
  PlayerBase* victim = enemy();
  if (victim && victim->hp <= 0 && !victim->isKnockedOut()) decideNextPlayerIfNeeded(*this, *victim);
}

void PlayerBase::start_state(int code) {
  start_state_base(code);
  // Set after the base entry and before the switch: start_state_base still sees the old state,
  // while the helpers called from the cases below see the new one.
  state = code;
  auto& audio = platform::engine().audio();
  switch (code) {
    case S::DISPARANDO_KI:
      setSpeed(0);
      gravity = 0;
      break;
    case S::VOLANDO:
      setSpeed(0);
      break;
    case S::HURT:
      gravity = 0;
      if (auto* voices = world().get<roster::SoundManager>(sound_manager)) voices->playHurt();
      break;
    case S::HIPERDAMAGED:
    case S::HIPERDAMAGED_SPECIAL: {
      state_hiper_defeat_data.hit_floor = 0;
      state_hiper_defeat_data.in_floor = false;
      sprite_index = sprite_hiper_damaged;
      roster::sound_play("sfx_blou_out");
      // A heavy knock-back breaks the exchange on both sides: this fighter's count of chained hits
      // and the opponent's rush chain both go back to zero.
      can_respond_ping_pong = false;
      alarm[kAlarmHuman] = -1;
      if (auto* combo = world().get<ComboManager>(_combo_manager)) combo->actual_pingpong_combo = 0;
      if (PlayerBase* other = enemy()) {
        other->vulnerable_to_pingpong = false;
        other->resetPingPongRushChain();
      }
      break;
    }
    case S::RECOVERY_BURST:
      setSpeed(0);
      friction = 0;
      gravity = 0;  // it stops: the knock-back's fall ends with it
      sprite_index = sprite_idle;
      faceToEnemy();
      roster::sound_play("sfx_hitpulse");
      changeStateToNormalRetarded(10);
      createTemporalAnimation(x, y, "spr_gfx_full_charge", 0.3, 0, 1, depth + 1);
      break;
    case S::SPECIAL_KI_WITH_TML:
      destroyEnergy();
      break;
    case S::SPECIAL:
      vulnerable = false;
      image_speed = 0;
      friction = 0;
      break;
    case S::DEFEAT:
      n_rebotes = 3;
      // If the opponent is held by the exchange and not paused, this sends it through its own
      // toNormalstate, which pauses it again when it finds this fighter at zero hp.
      endExchangeOnKnockOut();
      break;
    case S::WINNER:
      image_speed = 0;
      // No alarm may survive into the winner's pose, neither a delayed return nor the frame loop,
      // which would go on changing the sprite.
      alarm.fill(-1);
      setHspeed(0);
      setVspeed(0);
      gravity = 0;
      destroyAllBeams(world());
      // The winner is frozen before it wins, so the exit of the state it fired from never runs:
      // its listed energies and volleys would stay paused for good.
      destroyEnergy();
      destroyRepeatEnergyManagers(*this);
      // Shown in its winner's pose whatever the last exchange left it in (knocked away, hurt):
      // upright, facing the fallen. A winner frozen at the knock-out stays so when resumed.
      timeline_running = false;
      sprite_index = sprite_idle;
      image_index = 0;
      faceToEnemy();
      image_angle = 0;
      // despause copies every buffer over the live fields, so the winner's values must be written
      // there as well; otherwise resuming would bring back the state, alarms and speed of the
      // moment of the freeze.
      if (is_paused) {
        _buffer_state = S::WINNER;
        _buffer_alarms.fill(-1);
        _buffer_speed = _buffer_gravity = _buffer_image_speed = 0;
        _buffer_time_line_running = false;
      }
      break;
    case S::BLOCK:
      faceToEnemy();
      sprite_index = sprite_block;
      roster::sound_play("snd_block");
      setSpeed(0);
      break;
    case S::CHASING_DASH:
      // estadoChasingDash counts this up to its limit, so each dash has to start from zero.
      chase_frames = 0;
      createTemporalAnimation(x, y, "spr_gfx_wind_hit", 0.3, image_angle, image_xscale);
      audio.play(dash_dound, roster::kSoundPriority, false, roster::kSoundGain);
      break;
    case S::PREPARING_DASH:
      sprite_index = sprite_delante;
      createTemporalAnimation(x, y, "spr_gfx_white_spark", 0.3, 0, image_xscale);
      break;
    case S::CARGA:
      if (auto* voices = world().get<roster::SoundManager>(sound_manager)) voices->playChargeSound();
      if (controlable) switchToChargeMode(world());
      setSpeed(0);
      // This only sets the target; updateChargeAuraFade, called from estadoCarga, moves the alpha
      // towards it step by step. The exit drops both to zero at once.
      showChargeAura();
      break;
    case S::DEFENDING_CINEMATIC:
      holdStill(*this);
      timeline_running = false;
      break;
    case S::PAUSE:
    case S::RECEIVING_PING_PONG:
      holdStill(*this);
      friction = 0;
      break;
    case S::COUNTER_SPECIAL_DEFENDING:
    case S::SPECIAL_DEFENDING:
      holdStill(*this);
      break;
    case S::COUNTER_SPECIAL_ATTACKING:
      // A return left pending from the previous state would cut the counter off in mid-timeline.
      alarm[kAlarmNormal] = -1;
      timeline_running = true;
      break;
    case S::DASH_IMPACT:
      // The data must be filled in before the change of state. Without it this entry sets neither
      // a speed nor a return to neutral. A missing direction keeps the current heading.
      if (state_dash_impact_data) {
        if (state_dash_impact_data->direction) setDirection(*state_dash_impact_data->direction);
        setSpeed(state_dash_impact_data->_speed);
        changeStateToNormalRetarded(state_dash_impact_data->life);
      }
      break;
    case S::TRIGGER_DASH_TML:
      image_angle = directionForImageAngle();
      friction = 0;
      // The move waits at its present timeline position. stateTriggerDashTml sets it running again
      // if the fighter's position enters the opponent's box; otherwise the alarm set below ends
      // the dash. The aim is taken once, here, and does not follow an opponent that moves.
      timeline_running = false;
      if (PlayerBase* other = enemy())
        motionSet(platform::point_direction(x, y, other->x, other->y), state_trigger_dash_tml.speed);
      changeStateToNormalRetarded(state_trigger_dash_tml.life_time);
      break;
    case S::TRANSFORM:
      image_speed = 0;
      break;
    case S::BLOOM_HIT:
      alarm[kAlarmNormal] = -1;
      gravity = 0;
      setSpeed(0);
      sprite_index = sprite_hiper_damaged;
      break;
    case S::HIPER_BLOCK:
      changeStateToNormalRetarded(10);
      // estadoHiperBlock adds 6 per call, so ten calls take the hue from 0 to 60, and every block
      // starts its glow from the same colour.
      state_hiper_block_data.hue = 0;
      break;
    case S::HIPER_PUNCH:
      startHiperPunchLunge();
      break;
    case S::PINGPONG_RUSH:
      sprite_index = sprite_delante;
      gravity = 0;
      friction = 0;
      setSpeed(0);
      image_angle = directionForImageAngle();
      createTemporalAnimation(x, y, "spr_gfx_wind_hit", 0.3, image_angle, image_xscale, depth + 1);
      audio.play(dash_dound, roster::kSoundPriority, false, roster::kSoundGain);
      break;
    case S::CHANGING_PLAYER:
      vulnerable = false;
      break;
    case S::CLASH_ENERGY:
      // Held until the clash is decided: nothing knocks it out of the clash meanwhile.
      vulnerable = false;
      alarm[kAlarmNormal] = -1;
      setSpeed(0);
      break;
    default:
      break;
  }
}

void PlayerBase::end_state(int code) {
  end_state_base(code);
  switch (code) {
    case S::HIPERDAMAGED:
    case S::HIPERDAMAGED_SPECIAL:
      clearPingPongVulnerability();
      state_hiper_defeat_data.should_rotate_on_hit = false;
      state_hiper_defeat_data.rotate_on_hit_value = 0;
      roster::sound_stop("sfx_blou_out");
      break;
    case S::ACTIVATING_VOLMUN:
      combat::desfijarCamara();
      break;
    case S::CLASH_ENERGY:
      vulnerable = true;
      break;
    case S::SPECIAL_KI_WITH_TML:
      timeline_running = false;
      destroyEnergy();
      break;
    case S::EXPANDABLE_KI:
      destroyEnergy();
      break;
    case S::SPECIAL: {
      // The position is kept, so a move that leaves SPECIAL for a probe can go on from the same
      // moment: resolveTrigger and stateTriggerDashTml set the timeline running again after their
      // change back to SPECIAL.
      timeline_running = false;
      vulnerable = true;
      stopRepeatAnimations();
      // Mirrors activarSpecial, which pauses all the others in mode 1 and just the opponent
      // otherwise. The is_paused test matters because despause restores its buffers without
      // checking, and would put old values over a fighter that is not frozen.
      if (battlePlayMode() == 1) {
        despauseOthers(*this);
      } else if (PlayerBase* other = enemy(); other && other->is_paused) {
        other->despause();
      }
      combat::desfijarCamara();
      break;
    }
    case S::INTRO:
      image_speed = ANIMATION_SPEED_IDLE;
      break;
    case S::TRANSFORM:
      // endTransformation clears the flag before it returns the fighter to neutral, so a completed
      // change does not come through here. An early exit refunds the price: with 5 points and a
      // cost of 3, transform leaves 2 and this brings back 5.
      if (transform_pending) abandonTransformation();
      break;
    case S::CHASING_DASH:
    case S::PINGPONG_RUSH:
      roster::sound_stop(dash_dound);
      break;
    case S::CARGA:
      if (controlable) disableChargeMode(world());
      roster::sound_stop(charge_sound_id);
      image_speed = ANIMATION_SPEED_IDLE;
      if (platform::Instance* dust = world().find(effect_dust)) dust->visible = false;
      hideChargeAura();
      break;
    case S::COUNTER_SPECIAL_ATTACKING:
      combat::desfijarCamara();
      break;
    case S::TRIGGER_DASH_TML: {
      // The ids are moved to a local list first, so nothing that a destroy does to ki_list can
      // disturb the loop. Blasts already gone are skipped by the lookup.
      const std::vector<int> kis = std::move(state_special_ki.ki_list);
      state_special_ki.ki_list.clear();
      for (int ki_id : kis)
        if (platform::Instance* inst = world().find(ki_id)) inst->destroy();
      break;
    }
    case S::IN_CONDITION:
      if (auto* manager = world().get<ConditionPlayerManager>(condition_manager)) manager->resetState();
      break;
    case S::SPECIAL_LAUNCHING_ENERGY:
      stopRepeatAnimations();
      destroyEnergy();
      break;
    case S::SPECIAL_LAUNCHING_BIG_KI:
      destroyEnergy();
      break;
    case S::HIPER_BLOCK:
      state_hiper_block_data.hue = 0;
      break;
    case S::HIPER_PUNCH:
      // Cleared on exit and not on entry, because performPingPongRushHit sets it just before
      // changing to HIPER_PUNCH. Left set, it would make the next ordinary charged punch count as
      // a rush hit.
      state_hiper_punch_data.is_pingpong_rush = false;
      break;
    case S::SPECIAL_KI_SQUARE:
      if (platform::Instance* zone = world().find(state_special_energy.energy)) zone->destroy();
      break;
    case S::REPEAT_ENERGY:
      destroyRepeatEnergyManagers(*this);
      break;
    case S::CHANGING_PLAYER:
      vulnerable = true;
      break;
    default:
      break;
  }
}

void PlayerBase::toNormalstate(bool force) {
  PlayerBase* other = enemy();
  // The arguments are the winner, then the fallen. This runs before the DEFEAT test below, so a
  // fighter that the call puts in DEFEAT stays there instead of flying again.
  if (hp <= 0 && !isKnockedOut() && other) decideNextPlayerIfNeeded(*other, *this);
  const bool enemy_down = other && other->hp <= 0;
  stopRepeatAnimations();
  image_speed = 0.15;
  faceToEnemy();
  // Even a refused return has by now stopped the frame loop, reset the animation speed and turned
  // the fighter to its opponent.
  if (!force && (state == S::DEFEAT || state == S::WINNER)) return;
  timeline_running = false;
  changeState(S::VOLANDO);
  processNewState();
  // Must follow the change of state, so that the freeze saves VOLANDO as the state to resume.
  if (enemy_down) pause();
}

// Replaces any return already pending. A negative count switches it off: -5 is stored as -1, the
// value that stateSpecial and holdWhilePaused read as not set.
void PlayerBase::changeStateToNormalRetarded(int frames) { alarm[kAlarmNormal] = frames < 0 ? -1 : frames; }

void PlayerBase::pause() {
  // A second pause would save STOPPED and the zeroed values over the real ones, and the fighter
  // could not be resumed.
  if (is_paused) return;
  is_paused = true;
  _buffer_state = state;
  // Assigned directly, not through changeState, so no exit or entry actions run: a fighter frozen
  // in SPECIAL keeps its move and does not release those it holds.
  state = S::STOPPED;
  _buffer_image_speed = image_speed;
  _buffer_gravity = gravity;
  _buffer_speed = speed();
  _buffer_time_line_running = timeline_running;
  image_speed = 0;
  gravity = 0;
  setSpeed(0);
  timeline_running = false;
  pauseAllEnergy();
  _buffer_alarms = alarm;
  alarm.fill(-1);
  if (auto* combo = world().get<ComboManager>(_combo_manager)) combo->pause();
  pauseAllSmallKi(world());
}

// Moves what was set on an already frozen fighter into the buffers, to take effect on waking.
// Alarms move only where set: a live 30 replaces a saved 12, while a live -1 leaves the 12. Speed
// and animation speed are taken over even when zero, so call this after code that has just set
// them.
void PlayerBase::holdWhilePaused() {
  if (!is_paused) return;
  for (size_t i = 0; i < alarm.size(); ++i)
    if (alarm[i] >= 0) {
      _buffer_alarms[i] = alarm[i];
      alarm[i] = -1;
    }
  _buffer_speed = speed();
  setSpeed(0);
  _buffer_image_speed = image_speed;
  image_speed = 0;
}

// Overwrites the live fields with no check of is_paused, so callers must make sure the fighter is
// frozen. Anything meant to outlast the freeze has to be in the buffers, which is why
// endExchangeOnKnockOut writes to _buffer_alarms for a paused winner.
void PlayerBase::despause() {
  is_paused = false;
  state = _buffer_state;
  image_speed = _buffer_image_speed;
  gravity = _buffer_gravity;
  setSpeed(_buffer_speed);
  timeline_running = _buffer_time_line_running;
  despauseAllEnergy();
  alarm = _buffer_alarms;
  if (auto* combo = world().get<ComboManager>(_combo_manager)) combo->despause();
  despauseAllSmallKi(world());
}

// The result is dropped, so a caller that must react to a move that cannot start calls
// startMoveTimeline itself, as applyTech does to give the points back.
void PlayerBase::executeTimeline(int timeline) { startMoveTimeline(*this, timeline); }

void PlayerBase::repeatAnimations(const std::vector<int>& frames, int frames_per_entry) {
  combat::startFrameLoop(list_animations, repeat_speed, repeat_index, alarm[kAlarmFrameLoop], frames, frames_per_entry);
}

// Only the alarm that drives the loop is switched off; the sprite stays on the last frame shown
// and the list keeps its contents.
void PlayerBase::stopRepeatAnimations() { alarm[kAlarmFrameLoop] = -1; }

}  // namespace combat
