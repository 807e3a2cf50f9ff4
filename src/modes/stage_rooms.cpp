/*
 * Adds the stage selection's object type to the engine, and a room holding one instance of it.
 */
#include "modes/stage_rooms.h"

#include "modes/background_selector_view.h"

namespace modes {

void setupStageRooms(platform::Engine& engine) {
  engine.objects().add<BackgroundSelectorView>();
  engine.rooms().add({.name = rooms::kBackgroundSelector, .instances = {{"BackgroundSelectorView", 0, 0, 0}}});
}

}  // namespace modes
