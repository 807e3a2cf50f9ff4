#include "modes/story_rooms.h"

#include "modes/chapter_point.h"
#include "modes/history_selection_view.h"
#include "modes/kroval_map_view.h"
#include "modes/saga_json.h"
#include "platform/draw.h"
#include "platform/engine.h"

namespace modes {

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
  engine.rooms().add({.name = rooms::kMenuHistory, .instances = {{"HistorySelectionView", 0, 0, 0}}});
  engine.rooms().add({.name = rooms::kSagaMap, .instances = {{"KrovalMapView", 0, 0, 0}}});

  engine.addStateSection("story", [] { return storyStateJson(); });
}

}  // namespace modes
