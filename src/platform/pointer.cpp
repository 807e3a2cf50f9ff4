#include "platform/pointer.h"

#include <cmath>

#include "platform/engine.h"

namespace platform {

namespace {
constexpr double kGuiWidth = 1920, kGuiHeight = 1080;
}

RoomPoint guiToRoom(const View& view, double gx, double gy) {
  // The view is a room rectangle turned counter-clockwise by its angle about its centre and
  // stretched over the whole GUI: undo the stretch, then the turn.
  double w = view.width != 0 ? view.width : 1, h = view.height != 0 ? view.height : 1;
  double u = (gx - kGuiWidth / 2) * w / kGuiWidth;
  double v = (gy - kGuiHeight / 2) * h / kGuiHeight;
  double r = view.angle * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
  return {view.x + w / 2 + cs * u + sn * v, view.y + h / 2 - sn * u + cs * v};
}

RoomPoint pointerInRoom(int device) {
  Engine& e = engine();
  const Input::Touch& t = e.input().touch(device);
  return guiToRoom(e.view(), t.x, t.y);
}

double mouseRoomX() { return pointerInRoom(0).x; }
double mouseRoomY() { return pointerInRoom(0).y; }

}  // namespace platform
