/*
 * Registers the options, credits and tutorial screens as objects and gives each a room holding a
 * single instance of it.
 */
#include "collection/extras_rooms.h"

#include "collection/credits_view.h"
#include "collection/options_view.h"
#include "collection/tutorial_view.h"
#include "platform/engine.h"
#include "shell/rooms.h"

namespace collection {

void setupExtrasRooms(platform::Engine& engine) {
  engine.objects().add<OptionsView>();
  engine.objects().add<CreditsView>();
  engine.objects().add<TutorialView>();
  // Rooms name their instance by string, not by type, so renaming a class means changing it here
  // too.
  engine.rooms().add({.name = shell::rooms::kOptions, .instances = {{"OptionsView", 0, 0, 0}}});
  engine.rooms().add({.name = shell::rooms::kCredits, .instances = {{"CreditsView", 0, 0, 0}}});
  engine.rooms().add({.name = shell::rooms::kTutorial, .instances = {{"TutorialView", 0, 0, 0}}});
}

}  // namespace collection
