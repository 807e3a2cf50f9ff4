/*
 * Fits the GUI frame centred into a window and maps window points back through the same box.
 */
#include "platform/letterbox.h"

#include <algorithm>

namespace platform {

Letterbox letterboxFor(int window_width, int window_height, int gui_width, int gui_height) {
  // At least 1, so windowToGui() never divides by a zero-size frame from an empty window.
  double ww = std::max(1, window_width), wh = std::max(1, window_height);
  // A 1920 x 1200 window gives min(1, 1.11) = 1 and bars of 60.
  double scale = std::min(ww / gui_width, wh / gui_height);
  Letterbox box;
  box.width = gui_width * scale;
  box.height = gui_height * scale;
  box.x = (ww - box.width) / 2;
  box.y = (wh - box.height) / 2;
  return box;
}

void windowToGui(const Letterbox& box, double wx, double wy, double& gx, double& gy, int gui_width,
                 int gui_height) {
  gx = (wx - box.x) * gui_width / box.width;
  gy = (wy - box.y) * gui_height / box.height;
}

}  // namespace platform
