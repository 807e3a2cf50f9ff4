#include "platform/pointer.h"

#include <cmath>

#include "platform/engine.h"

namespace platform {

namespace {
// The GUI size of the current engine's game (the engine's default with no engine).
std::pair<double, double> guiSize() {
  if (const Engine* e = Engine::current()) return {e->game().gui_width, e->game().gui_height};
  const GameDescription none;
  return {none.gui_width, none.gui_height};
}
}  // namespace

RoomPoint guiToRoom(const View& view, double gx, double gy) {
  // The view is a room rectangle turned counter-clockwise by its angle about its centre and
  // stretched over the whole GUI: undo the stretch, then the turn.
  double w = view.width != 0 ? view.width : 1, h = view.height != 0 ? view.height : 1;
  const auto [gui_w, gui_h] = guiSize();
  double u = (gx - gui_w / 2) * w / gui_w;
  double v = (gy - gui_h / 2) * h / gui_h;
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
