/*
 * Draws a darkened backdrop with the current room's name on a panel, and on Escape plays a sound
 * and changes to the main menu room. It keeps no state of its own.
 */
#include "shell/pending_room_view.h"

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/menu_art.h"
#include "shell/rooms.h"

namespace shell {

void PendingRoomView::onStep() {
  if (!platform::engine().input().keyPressed(platform::vk::escape)) return;
  roster::sound_play("snd_hud_close");
  platform::engine().gotoRoom(rooms::kMainMenu);
}

void PendingRoomView::onDrawGui() {
  const double cx = platform::guiWidth() / 2.0, cy = platform::guiHeight() / 2.0;
  menu_art::drawBackdrop(0.7);
  // The panel goes between backdrop and text because later draws cover earlier ones.
  menu_art::drawPanel(cx - 700, cy - 160, cx + 700, cy + 160, 0.6);
  menu_art::drawNeutralCentred(platform::engine().roomName(), cx, cy - 50, 20, 2.5);
  menu_art::drawNeutralCentred("Esc - Menu Principal", cx, cy + 70, 20, 1.5, platform::c_ltgray);
}

}  // namespace shell
