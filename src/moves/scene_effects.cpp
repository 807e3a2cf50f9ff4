/*
 * Switches the letterbox flags in the shared globals, hiding the HUD while they are on, and starts
 * the HUD's attack-name banner by setting a flag and an alarm.
 */
#include "moves/scene_effects.h"

#include "battle/hud.h"
#include "shell/globals.h"

namespace moves {

void enableCinematicMode(double bar_height) {
  shell::global().cinematic_mode = true;
  shell::global().cinematic_bar_height = bar_height;
  if (battle::obj_hud* hud = battle::battleHud()) hud->visibility = false;
}

void disableCinematicMode() {
  shell::global().cinematic_mode = false;
  shell::global().cinematic_bar_height = 0;
  if (battle::obj_hud* hud = battle::battleHud()) hud->visibility = true;
}

void mostrarNombreAtaque() {
  battle::obj_hud* hud = battle::battleHud();
  if (!hud) return;
  hud->showAtaque1 = true;
  // A repeated call sets the alarm back to the full 80.
  hud->alarm[battle::obj_hud::kAlarmNameLeft] = kAttackNameFrames;
}

}  // namespace moves
