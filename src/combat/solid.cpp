#include "combat/solid.h"

#include <cmath>

#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/world.h"

namespace combat {

obj_solid* createFloor(platform::World& world, double top, double width, double height) {
  auto* floor = world.create<obj_solid>(0, top);
  // Any plain sprite gives the floor its box: spr_empty is 40 px square with its origin at the corner.
  floor->sprite_index = platform::spriteIndex("spr_empty");
  floor->image_xscale = width / 40.0;
  floor->image_yscale = height / 40.0;
  floor->visible = false;
  return floor;
}

void moveToFloor(PlayerBase& fighter) {
  const auto* floor = fighter.world().first<obj_solid>();
  if (!floor || fighter.sprite_idle < 0) return;
  const double height = platform::spriteHeight(fighter.sprite_idle) * std::abs(fighter.image_yscale);
  const double origin = platform::spriteYOffset(fighter.sprite_idle) * std::abs(fighter.image_yscale);
  fighter.y = floor->y - (height - origin);
}

void movePlayerToGround(PlayerBase& fighter) {
  const auto* floor = fighter.world().first<obj_solid>();
  if (!floor || fighter.sprite_index < 0) return;
  // The origin is scaled with the height, so a fighter drawn at 1.5 rests on the floor too.
  const double scale = std::abs(fighter.image_yscale);
  fighter.y = floor->bbox().top - platform::spriteHeight(fighter.sprite_index) * scale +
              std::abs(platform::spriteYOffset(fighter.sprite_index)) * scale;
}

}  // namespace combat
