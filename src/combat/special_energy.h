#pragma once
// The beam of special moves, `obj_special_energy`: a band anchored where it was fired that grows
// 15 px a frame toward its target, hits by its `BeamType`, and fades out over its last 12 frames.
// Around it: its clash collider riding beyond its tip, the marker left where it was fired, the
// sweeping child, the fake beam of cinematic moves and the bloom finisher.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "combat/energy_base.h"
#include "platform/instance.h"

namespace combat {

class PlayerBase;

// `BeamType`: what a contact does. Any value other than 0 and 1 is a single explosion.
namespace BeamType {
inline constexpr int SINGLE_FLASH = 0, CONTINUOUS = 1, SINGLE_EXPLOSION = 2;
}

class obj_special_energy : public EnergyBase {
  GAME_OBJECT(obj_special_energy, EnergyBase)
 public:
  // Alarms: 0 the life, 1 re-arm, 2 the frame groups.
  static constexpr int kAlarmLife = 0, kAlarmRearm = 1, kAlarmFrames = 2;
  static constexpr double kGrowth = 15;    // px a frame
  static constexpr double kQuad = 32;      // px of body a quad
  static constexpr double kMirrorStart = 35;  // a mirrored beam starts this far ahead, always
  static constexpr int kRearm = 7, kFrameEvery = 2, kSingleLifeCap = 30;

  int energy_state = 0;  // 0 intro, 1 active, 2 outro
  double draw_scale = 0;
  int intro_frames = 12, outro_frames = 12;
  double kiSpeed = 0;  // the current length
  int usuario = platform::noone;
  int objetivo = platform::noone;
  double offsetPlayer = 0;
  bool haceDano = false;  // armed: the next contact hits (`active` is the energy's own)
  int type = BeamType::CONTINUOUS;
  double damage = 7;
  double xInicio = 0, yInicio = 0, xFin = 0, yFin = 0;
  int colisioner = platform::noone;
  int clash_collisioner = platform::noone;
  bool bloom_efect = false;
  int sound_effect = -4;  // sound index, -4 none
  int actual_sprite_start = 0, actual_sprite_mid = 1, actual_sprite_end = 2;
  int max_sprite_start = 0, max_sprite_mid = 0, max_sprite_end = 0;
  double sprite_size_scalar = 5;
  bool paused = false;
  std::array<int, 3> _alarm_buffer{-1, -1, -1};
  bool _active_buffer = true;
  std::function<void()> on_destruction_block;

  void setLifeTime(int frames) { alarm[kAlarmLife] = frames; }
  obj_special_energy* setDamage(double n) {
    damage = n;
    return this;
  }
  obj_special_energy* setBloomEffect() {
    bloom_efect = true;
    return this;
  }
  void setSound(int sound);
  void setSound(const std::string& sound);
  virtual void setSpecialLong() { kiSpeed += kGrowth; }
  void onClashPower();

  // The energy operations.
  void onImpact() override;
  void stop() override;
  int duplicate() override;
  void addAdvantage(double amount) override { kiSpeed += amount; }
  void pause() override;
  void despause() override;

  // The band's ends from the anchor, the facing, the angle and the length, as the step sees them.
  void computeEnds();
  // Signed sprite width: the hit band's full width, and the collider's lead over the tip.
  double spriteWidthSigned() const;
  PlayerBase* user() const;
  PlayerBase* target() const;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override;
  void onDestroy() override;

 protected:
  // Life end: the firer back to neutral and the beam gone; the fake beam only goes.
  virtual void onLifeEnd();
  void hitByType(PlayerBase& target);

 private:
  void nextFrameGroups();
  int& lifeAlarm();
  void cutLife(int frames);
};

// The clash collider: a small circle just beyond its beam's tip. The first frame it overlaps
// another beam's collider it asks its beam to start the clash, then never again.
class ObjCollisionerEnergy : public platform::Instance {
  GAME_OBJECT(ObjCollisionerEnergy, platform::Instance)
 public:
  static constexpr int kDepth = -100;
  static constexpr double kRadius = 24;

  int delegate = platform::noone;
  bool active = true;

  void onStep() override;
  void onDraw() override {}
};

// The marker left where the beam was fired; it goes with the beam.
class ObjCollisioner : public platform::Instance {
  GAME_OBJECT(ObjCollisioner, platform::Instance)
 public:
  static constexpr int kDepth = -100;
};

// A beam of fixed length sweeping 40 degrees times the curve about its base angle, every 30 frames.
class SpecialEnergyRotable : public obj_special_energy {
  GAME_OBJECT(SpecialEnergyRotable, obj_special_energy)
 public:
  static constexpr double kSweep = 40;
  static constexpr int kCycle = 30;

  double large_energy = 100;
  double original_image_angle = 0;
  double percent = 0;
  double position = 0;

  void setSpecialLong() override { kiSpeed = large_energy; }
  void onStep() override;
};

// The beam of cinematic moves: a hit of 15 every 5 frames as its user's scripted hit, and an end
// that leaves its user's state alone. Never in an energy list.
class FakeSpecialEnergy : public obj_special_energy {
  GAME_OBJECT(FakeSpecialEnergy, obj_special_energy)
 public:
  static constexpr int kFakeRearm = 5;
  FakeSpecialEnergy() { damage = 15; }
  void onImpact() override;

 protected:
  void onLifeEnd() override { destroy(); }
};

// The bloom beam's finisher: the target held 40 frames under a black screen, then the damage.
class SpecialEnergyBloomEffectManager : public platform::Instance {
  GAME_OBJECT(SpecialEnergyBloomEffectManager, platform::Instance)
 public:
  static constexpr int kPhase = 20;

  int caster = platform::noone;
  int target = platform::noone;
  double damage = 0;
  bool black_screen = false;

  void init(PlayerBase& caster, PlayerBase& target, double damage);
  void onAlarm(int index) override;
  void onDraw() override;
};

// The spawners, run as the caster from its moves; the caster's opponent is the target.
obj_special_energy* dispararEnergiaEspecial(PlayerBase& caster, int sprite, double offset, int type = 1,
                                            bool enter_and_save = true, std::optional<double> angle = std::nullopt);
SpecialEnergyRotable* dispararEnergiaEspecialRotable(PlayerBase& caster, int sprite, double offset, double length,
                                                     int type = 1);
void dispararFakeEnergy(PlayerBase& caster, int sprite, double offset, double angle = 0, int life = 85, int type = 1,
                        std::function<void()> end_script = {});
FakeSpecialEnergy* dispararFakeEnergyFromPoint(PlayerBase& caster, int sprite, double px, double py, double angle = 0,
                                               int life = 85, int type = 1, std::function<void()> end_script = {},
                                               double xscale = 1);
void createBloomScpeialEffect(PlayerBase& caster, PlayerBase& target, double damage);

// Every beam in the room, fake beams included (a win clears them).
void destroyAllBeams(platform::World& world);
// Makes the beams known to the computer's threat scan.
void registerBeamThreat();

}  // namespace combat
