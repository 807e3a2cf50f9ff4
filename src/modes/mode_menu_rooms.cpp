/*
 * Adds three menu view objects to the engine, then gives each a room of its own that holds one
 * instance of it. Rooms point to their object by name, so the class, the string and the room
 * constant have to be kept together when a menu is added.
 */
#include "modes/mode_menu_rooms.h"

#include "modes/challenge_view.h"
#include "modes/menu_duelo_view.h"
#include "modes/tournament_selection_view.h"
#include "shell/rooms.h"

namespace modes {

void setupModeMenuRooms(platform::Engine& engine) {
  auto& objects = engine.objects();
  objects.add<ChallengeView>();
  objects.add<MenuDueloView>();
  objects.add<TournamentSelectionView>();
  // Captures by reference, which holds because the lambda is called only before this function
  // returns. The object goes in as a string rather than a type, so the compiler cannot catch a
  // misspelt name.
  auto screen = [&](const char* room, const char* object) {
    engine.rooms().add({.name = room, .instances = {{object, 0, 0, 0}}});
  };
  screen(shell::rooms::kChallenge, "ChallengeView");
  screen(shell::rooms::kMenuDuelo, "MenuDueloView");
  screen(shell::rooms::kTournamentView, "TournamentSelectionView");
}

}  // namespace modes
