#pragma once
// The geometry every beam shares: the width divisor of each beam sprite and the band hit test.
#include <string>

namespace platform {
class Instance;
}

namespace combat {

// The drawn half-width of a beam is its sprite's width divided by this; 5 for a sprite not listed.
double sizeForSprite(const std::string& sprite);
double sizeForSprite(int sprite);

// Whether (px, py) lies in the band of that full width laid along the segment (x1, y1)-(x2, y2),
// the band taken as two triangles through its four corners; a point on an edge is inside. A
// negative width is its absolute value.
bool pointInBand(double x1, double y1, double x2, double y2, double width, double px, double py);
// The same for the instance's origin (its mask does not count).
bool collision_line_width(double x1, double y1, double x2, double y2, double width, const platform::Instance& instance);

// Whether (px, py) lies in the triangle (a, b, c) or on its edges.
bool pointInTriangle(double px, double py, double ax, double ay, double bx, double by, double cx, double cy);

}  // namespace combat
