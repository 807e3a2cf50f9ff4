/*
 * Draws the ground shadow at once, but only arms the circle flash, whose drawing and shrinking are
 * left to the backdrop itself.
 */
#include "shell/battle_helpers.h"

#include "platform/draw.h"
#include "platform/engine.h"

namespace shell {
namespace {
constexpr double kShadowY = 1530;  // the floor line of the battle room, the same for every caster
constexpr double kCircleRadius = 150;
}  // namespace

void dibujarShadow(const platform::Instance& self, double angle) {
  platform::drawSpriteExt(self.sprite_index, self.image_index, self.x + 2, kShadowY, self.image_xscale, 0.3, angle,
                          platform::c_black, 0.6);
}

void dibujarCirculo(double x, double y) {
  platform::engine().world().eachInstance([&](platform::Instance& inst) {
    // BackdropCircle is not an Instance, so this casts across to the object's other base and skips
    // instances without it.
    auto* backdrop = dynamic_cast<BackdropCircle*>(&inst);
    if (!backdrop) return;
    backdrop->radioColor = kCircleRadius;
    backdrop->x_circle = x;
    backdrop->y_circle = y;
    backdrop->drawCircle = true;
    // A repeated call starts the flash over at full radius.
    inst.alarm[2] = 1;
  });
}

}  // namespace shell
