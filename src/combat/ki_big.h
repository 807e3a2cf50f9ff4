#pragma once
// The big ki ball and its spawners. Moves release balls as the caster: a finishing ball that
// returns its caster to neutral when it ends, volley balls that outlive the move, parked balls a
// later moment launches, ballistic and static balls. A listed ball freezes with its caster and
// ends when the caster empties its list.
#include <cstdint>

#include "combat/energy_base.h"

namespace combat {

class PlayerBase;

// `KiBigType`.
namespace KiBigType {
inline constexpr int STRAIGHT = 0, BALLISTIC = 1, STATIC = 2;
}
// `KiImpact`: the reaction of a straight or ballistic hit. Any other value acts as HEAVY.
namespace KiImpact {
inline constexpr int LIGHT = 1, HEAVY = 2, SWORD = 11;
}

class KiBig : public EnergyBase {
  GAME_OBJECT(KiBig, EnergyBase)
 public:
  static constexpr int kDepth = -5;
  static constexpr int kAlarmLife = 0, kAlarmRearm = 1;
  static constexpr double kHomingTurn = 1;  // degrees a frame, whatever rate setHomingKi was given

  int usuario = platform::noone;
  int objetivo = platform::noone;
  int type = KiBigType::STRAIGHT;
  double damage = 50;
  int powerImpact = KiImpact::HEAVY;
  uint32_t custom_color = 0xFFFFFF;
  int state_to_apply = 0;
  bool destroy_on_impact = true;
  bool on_destroy_back_normal = true;
  int total_hits = 5;
  int cadency = -1;  // unset until setStaticKi
  double minRadius = 1, maxRadius = 1, expandSpeed = 1;
  bool expanding = false;
  bool rotation_animation = false;
  double rotation_speed = 1;
  bool homing_ki = false;
  double rotate_speed = 0;
  int spawnScaleFrames = 10, spawnScaleTimer = 0;
  bool spawnScaleActive = true;
  double _buffer_speed = 0;
  bool paused = false;  // stopped by `pause` and not yet resumed
  double original_direction = 0;  // the way to the target when it was fired

  // Motion and shape.
  void expandPower(double start, double maximum, double growth);
  void moveToEnemy(double speed);
  // Sends the ball at `fighter`'s enemy (waking it when paused); with enter_state the fighter
  // enters SPECIAL_LAUNCHING_BIG_KI.
  void irAEnemigo(PlayerBase& fighter, double speed = 15, bool enter_state = true);
  void setProyectileType(double speed = 0, double direction = 0, double gravity = 0.3);
  void rotate(double degrees_per_frame = 1);
  void setStaticKi(int life = 50, int hits = 8, int frames_between_hits = 4);
  KiBig& setDamage(double value = 50);
  KiBig& setColor(uint32_t colour);
  KiBig& setHomingKi(double rate = 1);
  void addCondition(int condition) { state_to_apply = condition; }
  // Image angle and motion direction both (the engine's setDirection moves only the motion).
  void setDirection(double angle);
  void setScale(double scale);

  // The energy interface.
  void pause() override;
  void despause() override;
  void stop() override { pause(); }
  int duplicate() override;
  void addAdvantage(double amount) override;
  void onImpact() override {}

  virtual bool shouldDoDamage() const { return true; }
  // The reaction, sound and effect of a straight or ballistic hit on the target.
  void effectOnImpact(PlayerBase& target);

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onOutsideRoom() override { destroy(); }
  void onDestroy() override;
  void onDraw() override;

  PlayerBase* target() const;
  PlayerBase* caster() const;

 protected:
  // The parts of a ball's frame, in order; a trigger ball keeps only the grow-in and its contact.
  void stepSpawnGrowIn();
  void stepExpansion();
  // True when the ball hit (its frame ends then for a straight or ballistic ball).
  bool stepHitTest();
  void stepSpriteAngle();
  // True when a ballistic ball met the floor and ended.
  bool stepFloorTest();
  void stepHoming();

 private:
  void impactStraight(PlayerBase& target);
  void impactStatic(PlayerBase& target);
};

// A ball that its hits do not destroy and that deals damage while it has hits left.
class KiBigMultiHits : public KiBig {
  GAME_OBJECT(KiBigMultiHits, KiBig)
 public:
  void init(int hits = 5, double damage = 50);
  bool shouldDoDamage() const override { return total_hits > 0; }
  void onAlarm(int index) override;
};

// A holder of a repeated energy that no code creates.
class MultipleEnergyManager : public platform::Instance {
  GAME_OBJECT(MultipleEnergyManager, platform::Instance)
 public:
  int delegate = platform::noone;
  int sprite_repeat = -1;
  int ki_model = -1;
  void initMultipleEnergy() {}
};

// Spawners, run as the caster. Each returns the ball (valid for this frame; keep its id).
// The finishing ball (defaults) or a volley ball (back_to_normal and enter_state false).
KiBig* dispararKiSpecial(PlayerBase& caster, int sprite, double speed, bool back_to_normal = true,
                         int power_impact = KiImpact::HEAVY, bool enter_state = true, double offset = 16);
// A ball that grows from `start` to `maximum`; launched at once or parked for a later irAEnemigo.
KiBig* crearKiGrande(PlayerBase& caster, int sprite, double start = 1, double maximum = 1, bool launch = true,
                     double x_offset = 16, double y_offset = 0);
// A parked ball at the point, listed; shown at `scale` at once.
KiBig* createStaticKi(PlayerBase& caster, int sprite, double x, double y, double image_speed = 0.1,
                      double scale = 1, bool back_to_normal = true);
// A parked ball at the point, not listed.
KiBig* createInactiveBigKi(PlayerBase& caster, int sprite, double x, double y, double image_speed = 0.1,
                           double scale = 1, int power_impact = 7);
KiBigMultiHits* createBigKiMultiHits(PlayerBase& caster, int sprite, double x, double y, int hits, double damage,
                                     double speed = 0, double direction = 0);
// A placeholder that does nothing.
inline void crearKiEstatico(double = 0.3, double = 0, double = 0, double = 0, double = 0) {}

}  // namespace combat
