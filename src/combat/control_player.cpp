/*
 * Turns one frame of keyboard and gamepad input into the fighter's moves, after the base class has
 * run its own step. onStep builds a Reading that lives for that call and shares it through the
 * pointer current, so the private read functions work only while it is set. Directions are read
 * first, then the free-state chords, then the rules of the current state, and last the ping-pong
 * answer. An earlier rule may change the state, and later ones then act on the new state with the
 * presses that are left. estadoBlock and moveToDirection go to the engine's input directly
 * instead.
 */
#include "combat/control_player.h"

#include <cmath>
#include <set>

#include "combat/combo_manager.h"
#include "combat/effects.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"

namespace combat {
namespace S = FighterState;
namespace gp = platform::gp;
namespace vk = platform::vk;
namespace {

// A binding: a keyboard key and a button of gamepad 0 (0: none).
struct Binding {
  int key;
  int button;
};
// Gamepad face1 serves boost, cancel and ground boost, and key 86 serves both kBoost and
// kRushCharging, so rules sharing an input depend on take() and on the order they run in.
constexpr Binding kPunch{90, gp::face3}, kKi{88, gp::face4}, kBlock{67, gp::face2}, kCharge{vk::space, gp::triggerl},
    kBoost{86, gp::face1}, kRushCharging{86, gp::triggerr}, kCancel{vk::shift, gp::face1}, kTransform{84, gp::start},
    kTechnique{vk::numpad1, gp::shoulderr}, kGroundBoost{vk::f7, gp::face1}, kTakeOff{vk::up, gp::padu};

constexpr double kFlightSpeed = 5, kGroundSpeed = 8;
constexpr int kBoostFrames = 15;
constexpr double kBoostCost = 2;

// One frame's reading. A press that one rule used is not seen again by a later rule in the
// frame (gamepad face button 1 is both boost and cancel).
class Reading {
 public:
  explicit Reading(const platform::Input& in) : in_(in), pad_(in.padConnected(0)) {}
  bool held(Binding b) const { return in_.keyHeld(b.key) || (pad_ && in_.padHeld(0, b.button)); }
  bool pressed(Binding b) const {
    return (in_.keyPressed(b.key) && !used_keys_.count(b.key)) ||
           (pad_ && in_.padPressed(0, b.button) && !used_buttons_.count(b.button));
  }
  // The press, if there is one, is used up.
  bool take(Binding b) {
    if (!pressed(b)) return false;
    // Both the key and the button are marked, whichever was pressed, so a later binding that
    // shares either one does not fire on it this frame.
    used_keys_.insert(b.key);
    used_buttons_.insert(b.button);
    return true;
  }
  bool pad() const { return pad_; }
  const platform::Input& in() const { return in_; }

 private:
  const platform::Input& in_;
  bool pad_;
  std::set<int> used_keys_, used_buttons_;
};

Reading* current = nullptr;  // the reading of the step in progress

}  // namespace

void obj_control_player::onStep() {
  PlayerBase::onStep();
  if (is_paused) return;
  Reading reading(platform::engine().input());
  current = &reading;
  readDirections();
  if (state == S::LIBRE || state == S::VOLANDO) readFree();
  if (readByState()) answerPingPong();
  current = nullptr;
}

void obj_control_player::readDirections() {
  const platform::Input& in = current->in();
  const bool pad = current->pad();
  // Without a pad the axes count as 0 and only the keys matter. Up is the negative vertical
  // direction: a stick at -0.5 sets arriba, while exactly -0.2 sets nothing.
  const double h = pad ? in.padAxis(0, gp::axis_lh) : 0, v = pad ? in.padAxis(0, gp::axis_lv) : 0;
  derecha = in.keyHeld(vk::right) || (pad && (in.padHeld(0, gp::padr) || h > kDeadZone));
  izquierda = in.keyHeld(vk::left) || (pad && (in.padHeld(0, gp::padl) || h < -kDeadZone));
  arriba = in.keyHeld(vk::up) || (pad && (in.padHeld(0, gp::padu) || v < -kDeadZone));
  abajo = in.keyHeld(vk::down) || (pad && (in.padHeld(0, gp::padd) || v > kDeadZone));
}

void obj_control_player::readFree() {
  Reading& r = *current;
  if (r.held(kCharge)) {
    // The rush is tried first and the dash is the fallback. As the press is used up here, face
    // button 1 cannot also cancel a dash that has just begun when readByState runs.
    if (r.take(kBoost) && !startPingPongRush()) startChasingDash();
    readChord();
  } else if (r.held(kBlock)) {
    changeState(S::BLOCK);
  }
  // The ki key's "K" is the combo manager's to read (combo_keys.cpp), so one press is one blast.
  if (r.held(kTransform)) transform();
}

// Special 1, special 2 or the ultimate with the charge key held; a cost not met does nothing.
void obj_control_player::readChord() {
  Reading& r = *current;
  // Tested with pressed() so that a press the fighter cannot pay for stays unused. The cost is
  // deducted before activarSpecial runs and returned if that gives false: with 50 ki and a cost of
  // 30, the call runs at 20 and a refusal restores 50.
  if (r.pressed(kKi) && ki >= special_1.cost_ki) {
    r.take(kKi);
    ki -= special_1.cost_ki;
    if (!activarSpecial(special_1.time_line, special_1.name)) ki += special_1.cost_ki;
  } else if (r.pressed(kBlock) && ki >= special_2.cost_ki) {
    r.take(kBlock);
    ki -= special_2.cost_ki;
    if (!activarSpecial(special_2.time_line, special_2.name)) ki += special_2.cost_ki;
  } else if (volmunMode && r.take(kPunch)) {
    const double paid = ki;
    ki = 0;
    volmunMode = false;
    if (!activarSpecial(ultimate.time_line, ultimate.name)) {
      ki = paid;  // an ultimate that cannot play keeps the rage
      volmunMode = true;
    }
  }
}

// False when the reading of this frame ends here.
bool obj_control_player::readByState() {
  Reading& r = *current;
  switch (state) {
    case S::VOLANDO: {
      if (r.pressed(kTechnique) && tech_data_1) {
        r.take(kTechnique);
        applyTech(*tech_data_1);
        return false;
      }
      // Strictly more than the cost is needed, so exactly 2 ki is not enough. A motionless fighter
      // cannot boost, and a boost still running blocks another.
      if (r.pressed(kBoost) && ki > kBoostCost && boost_movement_time == 0 && speed() != 0) {
        r.take(kBoost);
        boost_movement_time = kBoostFrames;
        ki -= kBoostCost;
        roster::sound_play("snd_mini_dash");
        createTemporalAnimation(x, y, "spr_gfx_wind_hit", 0.3, direction(), 1);
      }
      if (enCarga || scripted_flight) break;
      const double f = kFlightSpeed + state_movement_data.speed_bonus, b = getBoostMovement();
      setHspeed(derecha ? f + b : izquierda ? -f - b : 0);
      setVspeed(arriba ? -f - b : (abajo && !enPiso) ? f + b : 0);
      break;
    }
    case S::LIBRE: {
      if (r.pressed(kTechnique) && tech_data_1) {
        r.take(kTechnique);
        applyTech(*tech_data_1);
        return false;
      }
      if (!enCarga) {
        const double g = kGroundSpeed + state_movement_data.speed_bonus, b = getBoostMovement();
        // Ground speed builds by 0.5 a frame up to g: with no bonus, 7.8 becomes 8, not 8.3. The
        // boost is added after the cap, so the next frame's cap strips it again and boosts do not
        // pile up.
        if (derecha)
          setHspeed(std::min(hspeed() + 0.5, g) + b);
        else if (izquierda)
          setHspeed(std::max(hspeed() - 0.5, -g) - b);
        else
          setHspeed(0);
      }
      if (r.pressed(kGroundBoost) && ki > kBoostCost && boost_movement_time == 0) {
        r.take(kGroundBoost);
        setBoostMovement();
      }
      if (!enPiso && vspeed() != 0 && r.take(kTakeOff)) activarVuelo();
      break;
    }
    case S::CHASING_DASH:
      if (r.take(kCancel)) {
        createTemporalAnimation(x, y, "spr_gfx_white_spark", 0.3, 0, 1, depth + 1);
        toNormalstate();
      } else if (r.take(kPunch)) {
        if (ComboManager* combo = comboManager()) combo->add_combo_to_list("P");
      }
      break;
    case S::PINGPONG_RUSH:
      if (r.take(kCancel))
        stopPingPongRush(false);
      else if (r.take(kPunch))
        performPingPongRushHit();
      break;
    case S::CARGA:
      if (r.held(kCharge)) {
        if (r.take(kRushCharging) && !startPingPongRush()) startChasingDash();
        readChord();
      }
      break;
    case S::HIPERDAMAGED:
      if (tech_level >= 1 && r.take(kBlock)) {
        tech_level -= 1;
        changeState(S::RECOVERY_BURST);
      }
      break;
    case S::BLOCK:
      if (r.held(kCharge)) changeState(S::HIPER_BLOCK);
      break;
    default:
      break;
  }
  return true;
}

void obj_control_player::answerPingPong() {
  // The press is taken last, so a punch outside the answer window or the receiving state is not
  // used up here.
  if (!can_respond_ping_pong || state != S::RECEIVING_PING_PONG || !current->take(kPunch)) return;
  can_respond_ping_pong = false;
  alarm[kAlarmHuman] = -1;
  changeState(S::RESPOND_PING_PONG);
  if (PlayerBase* other = enemy()) {
    other->stopNormalStepAlarm();
    other->activatePingPongTime();
  }
  if (ComboManager* combo = comboManager()) combo->add_combo_to_list("P");
}

void obj_control_player::estadoBlock() {
  setHspeed(0);
  // Released, or not held at all (a press and release between two frames): the block ends.
  if (!platform::engine().input().keyHeld(kBlock.key) &&
      !(platform::engine().input().padConnected(0) && platform::engine().input().padHeld(0, kBlock.button))) {
    toNormalstate();
    return;
  }
  if (counter_block > 0) --counter_block;
}

// Opens the answer window, which the kAlarmHuman alarm closes again. Another call restarts the
// count, and a given answer cancels the alarm.
void obj_control_player::canRespondPingPong() {
  can_respond_ping_pong = true;
  alarm[kAlarmHuman] = kAnswerWindow;
}

void obj_control_player::onAlarm(int index) {
  if (index == kAlarmHuman)
    can_respond_ping_pong = false;
  else
    PlayerBase::onAlarm(index);
}

void obj_control_player::moveToDirection(double angle) {
  platform::Input& in = platform::engine().input();
  // The double fmod brings negative angles into range: -90 becomes 270.
  angle = std::fmod(std::fmod(angle, 360) + 360, 360);
  auto set = [&in](int key, bool on) { on ? in.simulateKeyPress(key) : in.clearKey(key); };
  if (state == S::VOLANDO) {
    // An arrow needs more than 0.3 of the unit vector, so 45 degrees presses right and up (0.71
    // each), while 10 degrees presses right alone (0.17 vertical). Arrows not wanted are cleared,
    // so the previous direction does not linger.
    const double dx = std::cos(angle * M_PI / 180), dy = -std::sin(angle * M_PI / 180);
    set(vk::right, dx > 0.3);
    set(vk::left, dx < -0.3);
    set(vk::up, dy < -0.3);
    set(vk::down, dy > 0.3);
  } else if (state == S::LIBRE) {
    // Near straight up, a grounded fighter gets an up press alone; one in the air returns with its
    // arrow keys left as they were.
    if (angle > 60 && angle < 120) {
      if (!enPiso) return;
      set(vk::up, true);
      set(vk::left, false);
      set(vk::right, false);
    } else {
      const bool right = angle < 90 || angle > 270;
      set(vk::right, right);
      set(vk::left, !right);
      set(vk::up, false);
    }
  }
}

void obj_control_player::stopMovement() {
  if (state == S::LIBRE || state == S::VOLANDO) setSpeed(0);
}

}  // namespace combat
