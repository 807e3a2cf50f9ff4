/*
 * Reads the pointer from the engine's input on every call, so nothing is cached here. The
 * rectangle tests and the debug text both build on getXMouse and getYMouse.
 */
#include "shell/pointer.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/engine.h"
#include "shell/globals.h"
#include "shell/sprite_text.h"

namespace shell {
namespace {

std::string number(double v) {
  // 12 prints as "12" and 12.5 as "12.50". The finite and 1e15 checks come before the cast because
  // long long cannot hold every double.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

}  // namespace

// Pointer 0 is the mouse and the first finger at once.
double getXMouse() { return platform::engine().input().mouseX(); }

double getYMouse() { return platform::engine().input().mouseY(); }

bool verifyMouseClick(double left, double top, double right, double bottom) {
  const double px = getXMouse(), py = getYMouse();
  // Edges are excluded, so a pointer exactly on the border shared by two buttons hits neither.
  return left < px && px < right && top < py && py < bottom;
}

bool verifyMouseTap(double left, double top, double right, double bottom) {
  return verifyMouseClick(left, top, right, bottom);
}

bool pointerLeftPressed() {
  return platform::engine().input().leftPressed();
}

std::string pointerPositionText() { return number(getXMouse()) + " - " + number(getYMouse()); }

void drawMousePositionGUI() {
  dibujarTextoNeutro(pointerPositionText() + " var " + std::to_string(global().variableDebugg), 15, 15, 24, 1);
}

}  // namespace shell
