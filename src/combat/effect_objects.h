#pragma once
// The short-lived effect objects: the one-shot animation, the timed sprite effect (ghosts, dash
// images), the stepwise scale animation of another instance, and the effects a fighter owns (its
// charge dust and its sparks) or that follow an instance (ThunderGFX).
#include <cstdint>

#include "platform/instance.h"

namespace combat {

class PlayerBase;

// Shows its sprite once through and ends at its last frame.
class obj_eff_endWithAnim : public platform::Instance {
  GAME_OBJECT(obj_eff_endWithAnim, platform::Instance)
 public:
  // The depth the LIGHT and HEAVY impacts leave it at: in front of the fighters, behind particles.
  static constexpr int kDefaultDepth = -10;
  void onAnimationEnd() override { destroy(); }
};

// A sprite shown for a number of frames (alarm 0), optionally growing away from zero on both axes
// and fading.
class EffectGFXIndeterminateTime : public platform::Instance {
  GAME_OBJECT(EffectGFXIndeterminateTime, platform::Instance)
 public:
  bool expandable_scale = false;
  double expandable_speed = 0;
  bool dissapear = false;

  void init(int life, int sprite, double xscale, double angle, double image_speed, uint32_t blend = 0xFFFFFF);
  void setExpandable(double speed);

  void onStep() override;
  void onAlarm(int index) override;
};

// Grows `delegate`'s scale by 0.1 a step, every `speed_target` frames, until its magnitude
// reaches `target`.
class AnimationController : public platform::Instance {
  GAME_OBJECT(AnimationController, platform::Instance)
 public:
  int delegate = platform::noone;
  double target = 0;
  int speed_target = 1;

  void add_sale(double target_scale, int frames_per_step);

  void onAlarm(int index) override;
  void onDraw() override {}
};

// The charge dust under a fighter's feet, shown while it charges ki.
class obj_efffect_carga : public platform::Instance {
  GAME_OBJECT(obj_efffect_carga, platform::Instance)
 public:
  int delegate = platform::noone;
  int pulse_sprite = -1;  // the pulse drawn over the dust, resolved at creation

  void onCreate() override;
  void onEndStep() override;
  void onDraw() override;
};

// The spark effect that follows a fighter; it blinks out one frame after its creation and stays
// hidden (its blink timer hides it in both arms).
class obj_gfx_sparks : public platform::Instance {
  GAME_OBJECT(obj_gfx_sparks, platform::Instance)
 public:
  static constexpr int kDepth = -10;
  int objetivo = platform::noone;

  void onCreate() override;
  void onEndStep() override;
  void onAlarm(int index) override;
};

// Sparks that follow an instance once `delegate` is set (0: none). Nothing in the game makes one.
class ThunderGFX : public platform::Instance {
  GAME_OBJECT(ThunderGFX, platform::Instance)
 public:
  int delegate = 0;

  void onCreate() override;
  void onEndStep() override;
};

// The fighter's own spark and charge dust, made with it (`spark`, `effect_dust`).
void createChargeAndSparkEffects(PlayerBase& fighter);

}  // namespace combat
