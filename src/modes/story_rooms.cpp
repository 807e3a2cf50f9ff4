/*
 * Registers the story mode's object types, cinematic timelines, rooms and state sections with the
 * engine in one call, and draws the chapter marker. Rooms name their starting instance by string,
 * so each string has to match a type added to the object registry.
 */
#include "modes/story_rooms.h"

#include "modes/chapter_point.h"
#include "modes/cinematics_controller.h"
#include "modes/history_selection_view.h"
#include "modes/kroval_map_view.h"
#include "modes/saga_json.h"
#include "modes/story_cinematics.h"
#include "platform/draw.h"
#include "platform/engine.h"

namespace modes {

// The smaller black disc goes over the red one and leaves a red ring 5 pixels wide (20 - 15).
// Swapping the two would hide the black disc. The draw colour is left black.
void ChapterPoint::onDraw() {
  platform::drawSetColour(platform::c_red);
  platform::drawCircle(x, y, 20, false);
  platform::drawSetColour(platform::c_black);
  platform::drawCircle(x, y, 15, false);
}

void setupStoryRooms(platform::Engine& engine) {
  auto& objects = engine.objects();
  objects.add<HistorySelectionView>();
  objects.add<KrovalMapView>();
  objects.add<ChapterPoint>();
  objects.add<CinematicsController>();
  objects.add<CinematicCharacter>();
  defineStoryCinematics(engine.timelines());
  engine.rooms().add({.name = rooms::kMenuHistory, .instances = {{"HistorySelectionView", 0, 0, 0}}});
  engine.rooms().add({.name = rooms::kSagaMap, .instances = {{"KrovalMapView", 0, 0, 0}}});
  // Twice the GUI each way: the camera's resting zoom shows its centre at one room pixel a GUI pixel.
  engine.rooms().add({.name = rooms::kCinematic,
                      .width = 3840,
                      .height = 2160,
                      .instances = {{"CinematicsController", 0, 0, 0}}});

  engine.addStateSection("story", [] { return storyStateJson(); });
  engine.addStateSection("cinematic", [] { return cinematicStateJson(); });
}

}  // namespace modes
