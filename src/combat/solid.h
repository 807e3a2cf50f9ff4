#pragma once
// The arena floor: fighters stand and bounce on it.
#include "platform/instance.h"
#include "platform/world.h"

namespace combat {

class obj_solid : public platform::Instance {
  GAME_OBJECT(obj_solid, platform::Instance)
 public:
  void onDraw() override {}
};

// A floor from (0, top) over width by height.
obj_solid* createFloor(platform::World& world, double top, double width, double height);

class PlayerBase;
// Puts the fighter so that the bottom of its idle sprite rests on the first floor's top.
void moveToFloor(PlayerBase& fighter);
// Puts the fighter so that the bottom of its current sprite, as drawn, rests on the floor's top.
void movePlayerToGround(PlayerBase& fighter);

}  // namespace combat
