#pragma once
// Where the GUI frame sits in a window of any size (aspect kept, bars on the long side),
// and the way back from window pixels to GUI space. Pure arithmetic: no SDL here.

namespace platform {

struct Letterbox {
  double x = 0, y = 0;                 // top-left of the frame in window pixels
  double width = 1920, height = 1080;  // size of the frame in window pixels
};

Letterbox letterboxFor(int window_width, int window_height, int gui_width, int gui_height);

// A window pixel in GUI coordinates; points on the bars map outside 0..gui size, as they should
// (a click on a bar hits no button).
void windowToGui(const Letterbox& box, double wx, double wy, double& gx, double& gy, int gui_width, int gui_height);

}  // namespace platform
