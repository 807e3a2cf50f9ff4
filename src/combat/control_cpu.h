#pragma once
// The computer's control of a fighter: an AI that decides while its fighter flies in VOLANDO and
// steers what it started in the states after. control_cpu.cpp holds the AI state machine, its
// hooks into the fighter's and its movement routines; cpu_perception.cpp what it sees (the enemy's
// states, the projectiles coming at it); cpu_rules.cpp the decision rules and the reactions.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/combo_manager.h"
#include "combat/player_base.h"

namespace combat {

namespace AiState {
inline constexpr int NONE = 0, FREE = 1, SPECIAL_ATTACK = 2, MOVING_TO_PLAYER = 3, MOVING_TO_POINT = 4,
                     CHASING_PLAYER = 5, AWAY_FROM_PLAYER = 6, JUMPING = 7, CHARGING = 8, PUNCHING = 9,
                     SHOOTING_SMALL_KI = 10, BLOCK = 11, EVADING = 12, INTERRUPTING = 13;
}  // namespace AiState

// "UNKNOWN" for a code outside the table.
const char* aiStateName(int code);

// The per-difficulty tuning (0 easy, 1 normal, 2 hard).
struct CpuTuning {
  int reaction_time;           // frames
  int evade_time_buffer;       // frames
  double evade_chance;         // fraction
  double proj_block_chance;    // %
  double block_chance;         // fraction
  double error_chance;         // fraction
  double interrupt_charge_chance;  // %
  double counter_dash_chance;  // %
  double special_chance;       // %
  int decision_delay;          // frames
  double pingpong_chance;      // %
  double rush_preference;      // %
  double pingpong_answer_chance;  // %
};
const CpuTuning& cpuTuning(int dificult);

struct ProjectileThreat {
  bool found = false;
  int projectile = -4;
  double distance = 100000;
  double time_to_impact = 100000;
  std::string type;
};

// What the threat scan reads of one projectile in the arena.
struct ProjectileView {
  int id = platform::noone;
  int objetivo = platform::noone;  // the fighter it targets
  bool active = false;
  bool haceDano = true;            // a beam deals damage now
  double x = 0, y = 0;             // a beam's tip
  double speed = 0, direction = 0;
  double kiSpeed = 0;              // a beam's current length
};
// A kind of projectile the threat scan looks at: the instance of that kind nearest to a point.
// Small ki blasts ("small_ki") and beams ("special") register themselves with the current engine
// when their objects are; until then the scan finds nothing.
using NearestProjectile = std::function<std::optional<ProjectileView>(platform::World&, double x, double y)>;
struct ProjectileKinds {
  NearestProjectile small_ki;
  NearestProjectile beam;
};
void registerSmallKiKind(NearestProjectile nearest);
void registerBeamKind(NearestProjectile nearest);

class obj_control_cpu : public PlayerBase {
  GAME_OBJECT(obj_control_cpu, PlayerBase)
 public:
  static constexpr int kKeyCtrl = 17;

  int dificult = 1;
  bool ENABLED_CPU = true;
  int state_ia = AiState::NONE;
  int ia_evade_cooldown = 0;
  bool ia_evading = false;
  int ia_pp_cooldown = 0;
  int ia_charge_cooldown = 0;
  int ia_block_chain_frames = 0;
  double ia_move_target_x = 0, ia_move_target_y = 0;
  bool ia_has_move_target = false;
  // Frames the flight to the point has left before it is given up and the AI decides again.
  int ia_move_frames_left = 0;
  int ia_block_chain_threshold = 30;
  double ia_side_step_distance = 130;
  double ia_projectile_detection_range = 300;
  double ia_enemy_vision_half_angle = 25;
  int ia_decisions = 0;  // decisions made, for the soak's stall watch
  // Where the retreat's last frame left the fighter; a retreat that no longer moves is cornered.
  double ia_retreat_x = 0, ia_retreat_y = 0;
  bool ia_retreat_started = false;

  const CpuTuning& tuning() const { return cpuTuning(dificult); }

  // Chances and timing (cpu_rules.cpp).
  bool checkProbability(double percent) const;
  void processNextDecision(int frames = 1) { alarm[kAlarmCpu] = frames; }
  int nexDesicionTime() const { return tuning().decision_delay; }
  double getAggressiveness() const;

  // Perception (cpu_perception.cpp).
  bool isEnemyCharging() const;
  bool isEnemyDashingToMe() const;
  bool isEnemyInDangerousAttackState() const;
  bool isInsideEnemyVision() const;
  bool projectileIsHeadingToMe(const std::optional<ProjectileView>& p) const;
  ProjectileThreat getIncomingProjectileThreat() const;
  bool shouldEvadeAttack() const;
  double distanceToEnemy() const;
  double gapToEnemy() const;  // between the bounding boxes

  // Decisions and reactions (cpu_rules.cpp).
  void state_free_ia();
  bool reactToIncomingProjectile();
  bool runReactionChecks();
  void canRespondPingPong() override;

  // The AI state machine and its routines (control_cpu.cpp).
  void change_state_ia(int code);
  std::string get_state_ia(int code = -1) const { return aiStateName(code < 0 ? state_ia : code); }
  void updateEvadeCooldown();
  void evadeAttack();
  void dodgeEnemyDash();
  void interruptEnemyCharge();
  void state_block_ia();
  void state_away_from_player_ia();
  void state_chasing();
  void moveToPoint(double tx, double ty);
  void moveToPointAtRightAngle(double d);
  double movementSpeed() const;
  void state_jumping_ia();
  void state_shooting_small_ki();
  void goToPlayer() {}
  void activateAnySpecial() {}

  void processNewState() override;
  void start_state_base(int code) override;
  void end_state_base(int code) override;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onKeyPressed(int vk) override;

 private:
  // The engine's projectile kinds, kept once registered: the scan runs every frame.
  mutable const ProjectileKinds* projectile_kinds_ = nullptr;

  void start_state_ia(int code);
  void end_state_ia(int /*code*/) {}
  void aiStep();
  void runAiStateHandling();
  void moveToward(double tx, double ty);
  void maybeBoost();
  bool startSpecialMove(const roster::SpecialMove& move);
  combo_manager_cpu* cpuCombo() const;
};

}  // namespace combat
