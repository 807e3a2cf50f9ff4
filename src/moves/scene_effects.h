#pragma once
// The letterbox and the attack-name banner moves switch around their art. The letterbox flags
// are global (the HUD draws the bars, the dialogue keeps quiet while they show); the HUD's own
// parts change only when a HUD exists.
namespace moves {

inline constexpr double kCinematicBarHeight = 120;  // GUI pixels
inline constexpr int kAttackNameFrames = 80;

void enableCinematicMode(double bar_height = kCinematicBarHeight);
void disableCinematicMode();
// The left banner with the name the HUD holds, for 80 steps.
void mostrarNombreAtaque();

}  // namespace moves
