#include "battle/battle_shells.h"

#include "platform/draw.h"
#include "platform/engine.h"

namespace battle {

// A plain sky over the floor until the stages come.
void obj_background::onDraw() {
  const double w = platform::engine().roomWidth(), h = platform::engine().roomHeight();
  const double floor = h - 190;
  platform::drawRectangleColour(0, 0, w, floor, platform::makeColourRgb(70, 110, 170), 1, false);
  platform::drawRectangleColour(0, floor, w, h, platform::makeColourRgb(92, 78, 60), 1, false);
  platform::drawRectangleColour(0, floor, w, floor + 8, platform::makeColourRgb(60, 50, 40), 1, false);
}

}  // namespace battle
