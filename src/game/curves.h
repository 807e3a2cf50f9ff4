#pragma once

namespace game {
// Defines the game's animation curves once (curve 0 holds channel "curva1").
void defineCurves();
}  // namespace game
