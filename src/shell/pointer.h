#pragma once
// Pointer device 0 in GUI space (the mouse, or the first finger on a touch screen) and the
// strict rectangle test every screen uses for its buttons.
#include <string>

namespace shell {

double getXMouse();
double getYMouse();

// True when the pointer lies strictly inside: left < x < right and top < y < bottom. Neither reads
// a button; callers test the press themselves (pointerLeftPressed).
bool verifyMouseClick(double left, double top, double right, double bottom);
bool verifyMouseTap(double left, double top, double right, double bottom);

// A left press: the left mouse button, or a touch, going down in this step.
bool pointerLeftPressed();

// The pointer's GUI position as "x - y"; a coordinate with a fraction (a scaled window) shows
// two decimals.
std::string pointerPositionText();

// Debug overlay: "x - y var variableDebugg" in the neutral font at (15, 15).
void drawMousePositionGUI();

}  // namespace shell
