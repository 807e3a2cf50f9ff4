#pragma once
// The hit and short-lived effects that attacks show (one-shot animations, timed effects and the
// impact of each kind), run as the caller.
#include <cstdint>

#include "platform/instance.h"

namespace combat {

// `ImpactKind`.
namespace ImpactKind {
inline constexpr int LIGHT = 1, HEAVY = 2, KO = 6, ENERGY = 7, SWORD = 8, FLASH = 9;
}

// A hit effect and its sound at the target; no damage.
void createGFXImpact(platform::Instance& caller, platform::Instance& target, int kind = ImpactKind::LIGHT);
// A one-shot animation, destroyed at the end of its animation; the effect, or nullptr.
platform::Instance* createTemporalAnimation(double x, double y, const char* sprite, double image_speed = 0.3,
                                            double angle = 0, double scale = 1, int depth = -10);
// A timed effect (`EffectGFXIndeterminateTime`) destroyed after `life` frames; the effect, or nullptr.
platform::Instance* createTemporalGFX(double x, double y, int life, const char* sprite, double xscale, double angle,
                                      double image_speed, int depth = 0, uint32_t blend = 0xFFFFFF);
// The particle system's rocks at a point (a knocked-away fighter's floor bounce).
void createRocks(double x, double y);

}  // namespace combat
