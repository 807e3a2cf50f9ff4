#pragma once
// The effect scripts every attack, hit and move calls, run in the caller's context: hit effects
// with their sounds, one-shot and timed sprite effects, ghosts of a fighter, single particle
// emissions, the speed-lines overlay and a stepwise scale animation. None of them deals damage or
// changes a fighter's state; once made, an effect stays where it was put.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/instance.h"

namespace combat {

class PlayerBase;
class obj_eff_endWithAnim;
class EffectGFXIndeterminateTime;
class BackgroundEffect;

// `ImpactKind`.
namespace ImpactKind {
inline constexpr int LIGHT = 1, HEAVY = 2, KO = 6, ENERGY = 7, SWORD = 8, FLASH = 9;
}

// The hit effect and sound of the kind at the target; any other kind does nothing. KO shows at
// the caller's opponent and ENERGY turns to the target's opponent, so both need those fighters.
void createGFXImpact(platform::Instance& caller, platform::Instance& target, int kind = ImpactKind::LIGHT);

// A one-shot animation at the point, both scales set to `scale` (sign included).
obj_eff_endWithAnim* createTemporalAnimation(double x, double y, int sprite, double image_speed = 0.3,
                                             double angle = 0, double scale = 1, int depth = -10);
obj_eff_endWithAnim* createTemporalAnimation(double x, double y, std::string_view sprite, double image_speed = 0.3,
                                             double angle = 0, double scale = 1, int depth = -10);

// A timed sprite effect at the point on that depth; its y scale is the x scale's magnitude.
EffectGFXIndeterminateTime* createTemporalGFX(double x, double y, int life, int sprite, double xscale, double angle,
                                              double image_speed, int depth = 0, uint32_t blend = 0xFFFFFF);
// A growing, half-transparent ghost of the caller (or of `source`) for 10 frames, just behind it.
EffectGFXIndeterminateTime* createExpandablePlayer(platform::Instance& caller);
EffectGFXIndeterminateTime* createExpandableForPlayer(platform::Instance& source);

// White ki explosion particles at the point and `snd_explosion`.
void createExplosion(double x, double y);
// One burst-ring particle `dx` toward the caller's opponent and `dy` along its drawing angle.
void createBurstEffect(PlayerBase& caller, double dx, double dy, uint32_t colour = 16711680, int life = 200,
                       double size = 7, double alpha_start = 0.5, double alpha_end = 2);
// One particle of the sprite, shrinking from `size`, at alpha 0.3 for `life` frames.
void createCharacterBoost(double x, double y, int sprite, int life = 200, double unused = 1, double size = 2);
// One wind-ring particle turned to the angle.
void createRingParticle(double x, double y, double angle, int life);

// A timed overlay over the camera's view at the caller's position.
BackgroundEffect* createBackgroundEffect(platform::Instance& caller, int depth, int sprite, int life = 10,
                                                 double image_speed = 0.3);
// The speed lines, just in front of the caller.
void createAnimeLines(platform::Instance& caller, int life = 10);

// Grows `instance`'s scale by 0.1 every `frames_per_step` frames until its magnitude reaches
// `target_scale`.
void addScale(platform::Instance& caller, int instance, double target_scale, int frames_per_step);

// The sparks of a fighter id on the list of such fighters, which is empty: always nullptr.
platform::Instance* createThunderIfNeeded(platform::Instance& caller, int fighter_id);
// A timed effect of a sprite named, as above.
EffectGFXIndeterminateTime* createTemporalGFX(double x, double y, int life, const std::string& sprite, double xscale,
                                              double angle, double image_speed, int depth = 0,
                                              uint32_t blend = 0xFFFFFF);
// The particle system's rocks at a point (a knocked-away fighter's floor bounce).
void createRocks(double x, double y);

}  // namespace combat
