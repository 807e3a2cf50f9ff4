#include "modes/stage_rooms.h"

#include "modes/background_selector_view.h"
#include "shell/pending_room_view.h"

namespace modes {

void setupStageRooms(platform::Engine& engine) {
  engine.objects().add<BackgroundSelectorView>();
  engine.rooms().add({.name = rooms::kBackgroundSelector, .instances = {{"BackgroundSelectorView", 0, 0, 0}}});
  // Screens still to come: the battle itself, and the fighter selection that leads here.
  for (const char* room : {rooms::kBattle, rooms::kSelectCharacter})
    if (!engine.rooms().find(room)) engine.rooms().add({.name = room, .instances = {{"PendingRoomView", 0, 0, 0}}});
}

}  // namespace modes
