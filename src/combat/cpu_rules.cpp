// How the computer decides: the difficulty table, the ordered decision rules, the reactions that
// run every frame in flight, and its answer to a ping-pong hit.
#include <algorithm>

#include "combat/control_cpu.h"
#include "platform/engine.h"
#include "platform/mathutil.h"
#include "shell/battle_data.h"

namespace combat {
namespace S = FighterState;
namespace A = AiState;

// The index is clamped, so a difficulty of 5 reads the last row and -1 the first. The table is
// static, so the returned reference stays valid. The evade, block and error columns are fractions
// of 1, while the % columns run from 0 to 100: a fraction must be multiplied by 100 before it goes
// to checkProbability, or 0.3 would mean 0.3%.
const CpuTuning& cpuTuning(int dificult) {
  static constexpr CpuTuning kTable[3] = {
      // reaction, buffer, evade, proj block %, block, error, interrupt %, counter dash %, special %,
      // delay, ping-pong %, rush %, answer %
      {35, 10, 0.05, 20, 0.0, 0.3, 0, 5, 8, 20, 15, 10, 20},
      {18, 14, 0.2, 55, 0.25, 0.12, 25, 30, 15, 13, 40, 35, 40},
      {7, 18, 0.45, 85, 0.6, 0.02, 65, 60, 20, 4, 70, 65, 80},
  };
  return kTable[std::clamp(dificult, 0, 2)];
}

// Takes a percentage, not a fraction; 0 never succeeds. Each call draws from the engine's
// generator, so reordering the checks in a condition changes the random sequence as well as the
// odds.
bool obj_control_cpu::checkProbability(double percent) const {
  return platform::engine().random().real(0.0, 100.0) < percent;
}

// Exactly 0.7 falls in the middle tier and exactly 0.4 in the lowest. state_free_ia compares the
// result with 0.5 and 0.35, so the upper two tiers may chase and only 0.25 may retreat under rule
// 15.
double obj_control_cpu::getAggressiveness() const {
  const double f = hpFraction();
  if (f > 0.7) return 1;
  if (f > 0.4) return 0.65;
  return 0.25;
}

// Makes one decision: the rules are tried in order and the first that applies returns, so each
// rule's chance counts only when those above it have passed. Moving a rule changes the odds of all
// the rules below it. The speed is cleared first, so a rule that starts no movement leaves the
// fighter standing.
void obj_control_cpu::state_free_ia() {
  PlayerBase* other = enemy();
  if (state == S::DEFEAT || !other) return;
  ++ia_decisions;
  const CpuTuning& t = tuning();
  platform::Random& rng = platform::engine().random();
  const double dist = distanceToEnemy();
  const bool low_hp = hp <= 0.3 * max_hp;
  const double aggro = getAggressiveness();
  setHspeed(0);
  setVspeed(0);
  ComboManager* combo = comboManager();
  // Shared by rules 8 and 13, which both demand an expired cooldown. The 180 to 240 set here keeps
  // either of them from charging again straight away.
  const auto startCharge = [&] {
    ia_charge_cooldown = 180 + rng.integer(0, 60);
    change_state_ia(A::CHARGING);
  };

  // On the middle row, with a rush available, this gives 0.4 * 0.35 = 14% for a rush and 26% for
  // the punch. The decision is spent even when there is neither a rush nor a combo manager.
  if (other->vulnerable_to_pingpong && checkProbability(t.pingpong_chance)) {  // 1
    if (hasPingPongRushAvailable() && checkProbability(t.rush_preference)) {
      startPingPongRush();
    } else if (combo) {
      combo->add_combo_to_list("P");
    }
    return;
  }
  // No dice here: within 30 a fighter above 30% health punches whenever rule 1 has not taken the
  // decision. A weak one falls through to the defensive rules.
  if (!low_hp && dist <= 30) {  // 2
    change_state_ia(A::PUNCHING);
    setHspeed(0);
    if (combo_manager_cpu* cpu_combo = cpuCombo()) cpu_combo->executePunch();
    return;
  }
  if (isEnemyCharging() && checkProbability(t.interrupt_charge_chance)) {  // 3
    interruptEnemyCharge();
    return;
  }
  if (isEnemyDashingToMe() && ia_evade_cooldown <= 0 && checkProbability(t.counter_dash_chance)) {  // 4
    dodgeEnemyDash();
    return;
  }
  if (isEnemyInDangerousAttackState() && isInsideEnemyVision()) {  // 5
    moveToPointAtRightAngle(ia_side_step_distance);
    return;
  }
  if (reactToIncomingProjectile()) return;  // 6
  // A deliberate lapse, 30% on the easiest row and 2% on the hardest. It stands after the
  // projectile reaction, so it can cancel only the rules below it.
  if (checkProbability(t.error_chance * 100)) {  // 7
    processNextDecision(nexDesicionTime());
    return;
  }
  if (ki < 60 && !volmunMode && ki_config.can_charge && ia_charge_cooldown <= 0 && dist > 120 &&
      checkProbability(30)) {  // 8
    startCharge();
    return;
  }
  if (volmunMode && checkProbability(50)) {  // 9
    // Rage and ki are cleared before the start, so nothing the ultimate sets is overwritten
    // afterwards. A failed start restores both but still uses up this decision.
    const double paid = ki;
    volmunMode = false;
    ki = 0;
    if (!startSpecialMove(ultimate)) {
      ki = paid;  // an ultimate that cannot play keeps the rage
      volmunMode = true;
    }
    return;
  }
  if (ki >= ki_small_cost && checkProbability(dist > 40 ? 28 : 10)) {  // 10
    change_state_ia(A::SHOOTING_SMALL_KI);
    return;
  }
  // Each move gets its own roll, made before its cost is checked. With 20% and enough ki for both,
  // the first is chosen 20% of the time and the second 0.8 * 0.2 = 16%. If the chosen move fails
  // to start, the ki is returned and the other is not tried.
  for (const roster::SpecialMove* move : {&special_1, &special_2}) {  // 11, 12
    if (checkProbability(t.special_chance) && ki >= move->cost_ki) {
      ki -= move->cost_ki;
      if (!startSpecialMove(*move)) ki += move->cost_ki;  // a move that cannot play costs nothing
      return;
    }
  }
  // Retreat takes 40%; charging gets 30% of the rest, so 18% when it is allowed. Otherwise the
  // weak fighter goes on to the rules below.
  if (low_hp) {  // 13
    if (checkProbability(40)) {
      change_state_ia(A::AWAY_FROM_PLAYER);
      return;
    }
    if (checkProbability(30) && ki_config.can_charge && ia_charge_cooldown <= 0) {
      startCharge();
      return;
    }
  }
  if (aggro > 0.5 && checkProbability(20) && dist > 40) {  // 14
    state_chasing();
    return;
  }
  if (aggro < 0.35 && checkProbability(35)) {  // 15
    change_state_ia(A::AWAY_FROM_PLAYER);
    return;
  }
  if ((other->state == S::PUNCH || isEnemyInDangerousAttackState()) && dist < 60 && checkProbability(70)) {  // 16
    change_state_ia(A::BLOCK);
    return;
  }
  // Too far for a punch (30) and too near for a chase (40), with nothing to spend: two computer
  // fighters would hover a few pixels apart for ever, so it closes in.
  if (dist > 30 && dist <= 40) {
    double tx = other->x, ty = other->y;
    standablePoint(tx, ty);
    // Already as close as the arena lets it come (a taller fighter over one on the floor): the
    // fist reaches from here, so it punches rather than fly to where it stands for ever.
    if (!low_hp && platform::point_distance(x, y, tx, ty) <= 15) {
      change_state_ia(A::PUNCHING);
      if (combo_manager_cpu* cpu_combo = cpuCombo()) cpu_combo->executePunch();
    } else {
      moveToPoint(other->x, other->y);
    }
    return;
  }
  processNextDecision(nexDesicionTime());  // 17
}

// Returns true only if it acted, which ends the caller's own checks. Both rule 6 and the reaction
// checks call it, so one projectile can be rolled against many times as it approaches.
bool obj_control_cpu::reactToIncomingProjectile() {
  if (state == S::BLOCK || state == S::HIPER_BLOCK || state == S::DEFEAT) return false;
  const ProjectileThreat threat = getIncomingProjectileThreat();
  if (!threat.found) return false;
  const CpuTuning& t = tuning();
  const bool can_evade = state == S::VOLANDO && ia_evade_cooldown <= 0;
  // The threshold hardly differs between rows: 10 + 0.3 * 35 = 20.5, 14 + 5.4 = 19.4 and 18 + 2.1
  // = 20.1.
  const bool time_enough = threat.time_to_impact > t.evade_time_buffer + 0.3 * t.reaction_time;
  // A failed dodge still leaves the block roll. On the hardest row that is 45% to evade, then 0.55
  // * 85% = 46.75% to block, about 92% together for each check.
  if (can_evade && time_enough && checkProbability(t.evade_chance * 100)) {
    evadeAttack();
    return true;
  }
  if (checkProbability(t.proj_block_chance)) {
    change_state_ia(A::BLOCK);
    state_block_ia();
    return true;
  }
  return false;
}

// Allows at most one reaction a call, in the order projectile, dash, charge, punch, ping-pong, and
// returns true when one was taken. The evade cooldown is updated before any return, so it advances
// on every call. The state_ia tests keep a reaction already under way from being started again.
bool obj_control_cpu::runReactionChecks() {
  const CpuTuning& t = tuning();
  PlayerBase* other = enemy();
  updateEvadeCooldown();
  if (state_ia != A::BLOCK && state_ia != A::EVADING && state_ia != A::SPECIAL_ATTACK &&
      reactToIncomingProjectile())
    return true;
  if (state_ia != A::EVADING && ia_evade_cooldown <= 0 && isEnemyDashingToMe() &&
      checkProbability(t.counter_dash_chance)) {
    dodgeEnemyDash();
    return true;
  }
  if (state_ia != A::INTERRUPTING && state_ia != A::CHASING_PLAYER && state_ia != A::SPECIAL_ATTACK &&
      isEnemyCharging() && checkProbability(t.interrupt_charge_chance)) {
    interruptEnemyCharge();
    return true;
  }
  // block_chance is a fraction, hence the draw up to 1.0 rather than checkProbability. At 0.0, the
  // easiest row, this never blocks.
  if (state_ia != A::EVADING && other->state == S::PUNCH && distanceToEnemy() <= 65 &&
      platform::engine().random().real(1.0) < t.block_chance) {
    change_state_ia(A::BLOCK);
    return true;
  }
  // Reached only when no earlier reaction fired, so the cooldown pauses on those calls. After a
  // reaction sets 12, twelve calls count it down and the thirteenth may roll again.
  if (ia_pp_cooldown > 0) {
    --ia_pp_cooldown;
  } else if (other->vulnerable_to_pingpong && state_ia != A::PUNCHING && state_ia != A::SPECIAL_ATTACK &&
             checkProbability(t.pingpong_chance)) {
    ia_pp_cooldown = 12;
    if (hasPingPongRushAvailable() && checkProbability(t.rush_preference)) {
      startPingPongRush();
    } else if (ComboManager* combo = comboManager()) {
      combo->add_combo_to_list("P");
    }
    return true;
  }
  return false;
}

// One roll decides whether to answer at all and a second picks the rush. The middle row answers
// 40% of the time: 14% by rush, if available, and 26% by punch.
void obj_control_cpu::canRespondPingPong() {
  if (!ENABLED_CPU || state != S::RECEIVING_PING_PONG) return;
  const CpuTuning& t = tuning();
  if (!checkProbability(t.pingpong_answer_chance)) return;
  PlayerBase* other = enemy();
  const bool rush = hasPingPongRushAvailable() && checkProbability(t.rush_preference);
  // Without an opponent this does nothing and the answer still goes ahead.
  const auto exposeAttacker = [other] {
    if (!other) return;
    other->activatePingPongTime();
    other->stopNormalStepAlarm();
  };
  if (rush) {
    exposeAttacker();
    startPingPongRush();
    return;
  }
  changeState(S::RESPOND_PING_PONG);
  exposeAttacker();
  if (ComboManager* combo = comboManager()) combo->add_combo_to_list("P");
}

}  // namespace combat
