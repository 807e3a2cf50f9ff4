// The computer's AI state machine: the state change and its entry actions, the hooks into the
// fighter's state machine, the frame's order of work, and the routines that evade, dodge,
// interrupt, block, retreat, chase and fly to a point.
#include "combat/control_cpu.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "combat/solid.h"
#include "platform/mathutil.h"
#include "shell/battle_data.h"
#include "shell/globals.h"

namespace combat {
namespace S = FighterState;
namespace A = AiState;
namespace {
constexpr int kMoveGraceFrames = 30;
}  // namespace

const char* aiStateName(int code) {
  static constexpr const char* kNames[] = {"NONE",     "FREE",     "SPECIAL_ATTACK",    "MOVING_TO_PLAYER", "MOVING_TO_POINT",
                                           "CHASING_PLAYER", "AWAY_FROM_PLAYER", "JUMPING", "CHARGING", "PUNCHING",
                                           "SHOOTING_SMALL_KI", "BLOCK", "EVADING", "INTERRUPTING"};
  return code >= 0 && code < static_cast<int>(std::size(kNames)) ? kNames[code] : "UNKNOWN";
}

void obj_control_cpu::onCreate() {
  PlayerBase::onCreate();
  const shell::Globals& g = shell::global();
  dificult = std::clamp(g.battle_data.dificult, 0, 2);
  ENABLED_CPU = g.battle_type != shell::BattleType::TRAINING;
  ia_move_target_x = x;
  ia_move_target_y = y;
}

combo_manager_cpu* obj_control_cpu::cpuCombo() const {
  return dynamic_cast<combo_manager_cpu*>(comboManager());
}

void obj_control_cpu::change_state_ia(int code) {
  if (code == state_ia) return;
  platform::engine().log().write(std::string("[IA] ") + aiStateName(state_ia) + " → " + aiStateName(code));
  end_state_ia(state_ia);
  state_ia = code;
  ia_retreat_started = false;
  if (state == S::VOLANDO && !is_paused) start_state_ia(code);
}

void obj_control_cpu::start_state_ia(int code) {
  switch (code) {
    case A::FREE:
      state_free_ia();
      break;
    case A::CHARGING:
      setSpeed(0);
      gravity = 0;
      changeState(S::CARGA);
      break;
    case A::SHOOTING_SMALL_KI:
      if (ki >= ki_small_cost) {
        ki -= ki_small_cost;
        dispararKiPequeno();
      } else {
        state_free_ia();
      }
      break;
    case A::MOVING_TO_PLAYER:
      goToPlayer();
      break;
    default:
      break;
  }
}

// The punch string the combo manager still has to throw.
static bool comboListEmpty(const ComboManager* combo) { return !combo || combo->combo_list.empty(); }

// Hurt, held or knocked out: whatever the AI was doing is over (a block would otherwise come back
// on the next frame and stop the knock-back).
static bool isHurtOrHeld(int code) {
  switch (code) {
    case S::HURT: case S::HIPERDAMAGED: case S::HIPERDAMAGED_SPECIAL: case S::HURT_SPECIAL:
    case S::SPECIAL_DEFENDING: case S::RECEIVING_PING_PONG: case S::DEFENDING_CINEMATIC:
    case S::COUNTER_SPECIAL_DEFENDING: case S::DEFEAT: case S::CHANGING_PLAYER: case S::PAUSE:
      return true;
    default:
      return false;
  }
}

void obj_control_cpu::end_state_base(int code) {
  if (code != S::VOLANDO) return;
  alarm[kAlarmCpu] = -1;
  state_ia = A::NONE;
}

void obj_control_cpu::start_state_base(int code) {
  if (code == S::CARGA) {
    state_ia = A::CHARGING;
  } else if (code == S::SPECIAL_LAUNCHING_ENERGY) {
    state_ia = A::SPECIAL_ATTACK;
  } else if (code == S::BLOCK) {
    change_state_ia(A::BLOCK);
    changeStateToNormalRetarded(10);
  } else if (isHurtOrHeld(code)) {
    state_ia = A::NONE;
    ia_block_chain_frames = 0;
  }
}

void obj_control_cpu::processNewState() {
  sprite_index = sprite_idle;
  setHspeed(0);
  processNextDecision(1);
}

void obj_control_cpu::onAlarm(int index_alarm) {
  PlayerBase::onAlarm(index_alarm);
  if (index_alarm != kAlarmCpu) return;
  if (!ENABLED_CPU || state != S::VOLANDO || is_paused) return;
  change_state_ia(A::NONE);
  change_state_ia(A::FREE);
}

// Every computer fighter plays its special 1 at once: a debug key, heard whatever the AI does.
void obj_control_cpu::onKeyPressed(int vk) {
  PlayerBase::onKeyPressed(vk);
  if (vk == kKeyCtrl) activarSpecial(special_1.time_line, special_1.name);
}

void obj_control_cpu::onStep() {
  PlayerBase::onStep();
  aiStep();
}

void obj_control_cpu::aiStep() {
  if (is_paused || !ENABLED_CPU) return;
  if (state == S::DEFEAT || state == S::SPECIAL_DEFENDING || state == S::HIPERDAMAGED_SPECIAL ||
      state == S::RECEIVING_PING_PONG)
    return;
  if (!enemy()) return;
  if (ia_charge_cooldown > 0) --ia_charge_cooldown;
  if (state == S::PINGPONG_RUSH) {
    if (distanceToEnemy() <= state_pingpong_rush_data.follow_distance) performPingPongRushHit();
    return;
  }
  if (state == S::VOLANDO && runReactionChecks()) return;
  runAiStateHandling();
}

void obj_control_cpu::runAiStateHandling() {
  PlayerBase* other = enemy();
  switch (state_ia) {
    case A::SPECIAL_ATTACK:
    case A::SHOOTING_SMALL_KI:
      // The move took the fighter out of flight and its return decides again; a move that never
      // started (no timeline, a blast that did not fire) leaves it flying with nothing due.
      if (state == S::VOLANDO && alarm[kAlarmCpu] < 0) processNextDecision(nexDesicionTime());
      break;
    case A::EVADING:
      if (ia_evade_cooldown <= 0) {
        ia_evading = false;
        change_state_ia(A::FREE);
      }
      break;
    case A::INTERRUPTING:
      if (!isEnemyCharging() || distanceToEnemy() <= 30) change_state_ia(A::FREE);
      break;
    case A::CHARGING: {
      if (state != S::CARGA) {
        change_state_ia(A::FREE);
        break;
      }
      const bool dash_threat = isEnemyDashingToMe() && checkProbability(tuning().counter_dash_chance);
      const bool attack_threat = !dash_threat && isEnemyInDangerousAttackState() && isInsideEnemyVision() &&
                                 checkProbability(tuning().evade_chance * 100);
      if (dash_threat || attack_threat) {
        dejarDeCargar();
        dodgeEnemyDash();
        break;
      }
      if (ki >= 100 || (tech_level < 1 && ki > 80) || distanceToEnemy() < 120) {
        dejarDeCargar();
        change_state_ia(A::FREE);
      }
      break;
    }
    case A::JUMPING:
      state_jumping_ia();
      break;
    case A::CHASING_PLAYER:
      if (state == S::CHASING_DASH && gapToEnemy() < 10) {
        if (ComboManager* combo = comboManager()) combo->add_combo_to_list("P");
      }
      break;
    case A::MOVING_TO_PLAYER:
      if (state != S::VOLANDO) break;
      if (distanceToEnemy() <= 50) {
        setSpeed(0);
        change_state_ia(A::FREE);
      } else if (checkProbability(5) && distanceToEnemy() > 60) {
        state_chasing();
      } else {
        moveToward(other->x, other->y);
        maybeBoost();
      }
      break;
    case A::MOVING_TO_POINT:
      if (!ia_has_move_target) {
        change_state_ia(A::FREE);
        break;
      }
      if (state != S::VOLANDO) break;
      // Reached, or given up: a point the fighter cannot come within 15 px of (held back by the
      // arena, or by a box that changed with its sprite) must not hold it for good.
      if (platform::point_distance(x, y, ia_move_target_x, ia_move_target_y) <= 15 || --ia_move_frames_left < 0) {
        ia_has_move_target = false;
        setSpeed(0);
        change_state_ia(A::FREE);
      } else {
        moveToward(ia_move_target_x, ia_move_target_y);
        maybeBoost();
      }
      break;
    case A::BLOCK:
      state_block_ia();
      break;
    case A::AWAY_FROM_PLAYER:
      state_away_from_player_ia();
      break;
    case A::PUNCHING: {
      if (comboListEmpty(comboManager()) && (state == S::LIBRE || state == S::VOLANDO)) change_state_ia(A::FREE);
      break;
    }
    default:
      break;
  }
}

double obj_control_cpu::movementSpeed() const {
  return HORIZONTAL_MOVE_SPEED + state_movement_data.speed_bonus + getBoostMovement();
}

void obj_control_cpu::moveToward(double tx, double ty) {
  setSpeed(movementSpeed());
  setDirection(platform::point_direction(x, y, tx, ty));
}

void obj_control_cpu::maybeBoost() {
  if (checkProbability(5) && ki > 2 && boost_movement_time <= 0) setBoostMovement();
}

void obj_control_cpu::updateEvadeCooldown() {
  if (ia_evade_cooldown > 0) --ia_evade_cooldown;
  if (!ia_evading) return;
  const platform::BBox box = bbox();
  const bool on_floor = world().collisionRectangle(box.left, box.bottom, box.right, box.bottom + 2,
                                                   obj_solid::staticKind(), this) != nullptr;
  if (on_floor || state == S::LIBRE) {
    ia_evading = false;
    if (state_ia == A::EVADING) change_state_ia(A::FREE);
  }
}

void obj_control_cpu::evadeAttack() {
  platform::Random& rng = platform::engine().random();
  ia_evading = true;
  ia_evade_cooldown = 25 + rng.integer(0, 20);
  const PlayerBase* other = enemy();
  const double a = other ? platform::point_direction(other->x, other->y, x, y) : 0;
  const double dir = rng.choose(2) == 0 ? a + 90 : a - 90;
  setHspeed(14 * std::cos(platform::degtorad(dir)));
  setVspeed(-14 * std::sin(platform::degtorad(dir)) - 4);
  change_state_ia(A::EVADING);
  processNextDecision(ia_evade_cooldown);
}

void obj_control_cpu::dodgeEnemyDash() {
  if (ia_evade_cooldown > 0) return;
  platform::Random& rng = platform::engine().random();
  ia_evading = true;
  ia_evade_cooldown = 20 + rng.integer(0, 15);
  const PlayerBase* other = enemy();
  const double a = other ? platform::point_direction(other->x, other->y, x, y) : 0;
  const double dir = rng.choose(2) == 0 ? a + 80 : a - 80;
  setSpeed(16);
  setDirection(dir);
  change_state_ia(A::EVADING);
  processNextDecision(ia_evade_cooldown);
}

void obj_control_cpu::interruptEnemyCharge() {
  const auto chase = [this] {
    startChasingDash();
    change_state_ia(A::CHASING_PLAYER);
  };
  if (dificult == shell::Difficulty::HARD) {
    if (ki >= ki_small_cost) {
      ki -= ki_small_cost;
      dispararKiPequeno();
    }
    chase();
  } else if (distanceToEnemy() > 80) {
    chase();
  } else {
    faceToEnemy();
    change_state_ia(A::PUNCHING);
    if (combo_manager_cpu* combo = cpuCombo()) combo->executePunch();
  }
}

void obj_control_cpu::state_block_ia() {
  // The hyper block's counter plays as a special: blocking again would cut it short and leave
  // the puncher held in its victim state for good. The block is over.
  if (state == S::SPECIAL) {
    ia_block_chain_frames = 0;
    change_state_ia(A::NONE);
    return;
  }
  if (state != S::BLOCK && state != S::HIPER_BLOCK) {
    changeState(S::BLOCK);
    changeStateToNormalRetarded(20);
  }
  const PlayerBase* other = enemy();
  if (other && other->state == S::PUNCH && distanceToEnemy() <= 70) {
    if (++ia_block_chain_frames >= ia_block_chain_threshold) {
      ia_block_chain_frames = 0;
      changeState(S::HIPER_BLOCK);
    }
    return;
  }
  ia_block_chain_frames = 0;
  change_state_ia(A::FREE);
}

void obj_control_cpu::state_away_from_player_ia() {
  const PlayerBase* other = enemy();
  // Backed into a wall or a corner, the fighter can never get 250 px away: once a frame of the
  // retreat leaves it where it was, it decides again instead of pressing into the wall for good.
  const bool cornered = ia_retreat_started && state == S::VOLANDO && std::abs(x - ia_retreat_x) < 0.5 &&
                        std::abs(y - ia_retreat_y) < 0.5;
  ia_retreat_started = true;
  ia_retreat_x = x;
  ia_retreat_y = y;
  if (state == S::VOLANDO) {
    setSpeed(10);
    setDirection(platform::point_direction(other->x, other->y, x, y));
  }
  if (distanceToEnemy() > 250 || cornered) {
    change_state_ia(A::FREE);
    processNextDecision(nexDesicionTime());
  }
}

void obj_control_cpu::state_chasing() {
  startChasingDash();
  change_state_ia(A::CHASING_PLAYER);
}

void obj_control_cpu::moveToPoint(double tx, double ty) {
  // A point under the floor, above the ceiling or past a wall (an opponent's centre for a taller
  // fighter, a side-step into the floor) is never reached: aim where the whole box can stand.
  standablePoint(tx, ty);
  ia_move_target_x = tx;
  ia_move_target_y = ty;
  ia_has_move_target = true;
  // Twice the frames the flight takes at the movement speed, and half a second more.
  const double frames = platform::point_distance(x, y, tx, ty) / std::max(1.0, movementSpeed());
  ia_move_frames_left = static_cast<int>(std::ceil(2 * frames)) + kMoveGraceFrames;
  change_state_ia(A::MOVING_TO_POINT);
}

void obj_control_cpu::moveToPointAtRightAngle(double d) {
  const double angle = platform::engine().random().choose(2) == 0 ? image_angle - 90 : image_angle + 90;
  platform::Engine& e = platform::engine();
  const double tx = std::clamp(x + d * std::cos(platform::degtorad(angle)), 0.0, static_cast<double>(e.roomWidth()));
  const double ty = std::clamp(y - d * std::sin(platform::degtorad(angle)), 0.0,
                               std::max(0.0, static_cast<double>(e.roomHeight()) - 150));
  moveToPoint(tx, ty);
}

void obj_control_cpu::state_jumping_ia() {
  const PlayerBase* other = enemy();
  const platform::BBox box = bbox();
  const bool on_floor = world().collisionRectangle(box.left, box.bottom, box.right, box.bottom + 2,
                                                   obj_solid::staticKind(), this) != nullptr;
  if ((other && other->state == S::VOLANDO) || (vspeed() == 0 && !on_floor && checkProbability(15))) {
    activarVuelo();
    change_state_ia(A::FREE);
  } else if (vspeed() > 0 && on_floor) {
    change_state_ia(A::FREE);
  }
}

void obj_control_cpu::state_shooting_small_ki() {
  if (ki >= ki_small_cost && checkProbability(50)) {
    ki -= ki_small_cost;
    dispararKiPequeno();
  } else {
    change_state_ia(A::FREE);
  }
}

bool obj_control_cpu::startSpecialMove(const roster::SpecialMove& move) {
  faceToEnemy();
  const bool started = activarSpecial(move.time_line, move.name);
  change_state_ia(A::SPECIAL_ATTACK);
  return started;
}

}  // namespace combat
