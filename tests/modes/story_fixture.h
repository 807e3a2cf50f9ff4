#pragma once
// The story screens in the whole game: a new game, the main menu's story entry, and helpers to
// set chapter states and read what the carousel and the map did.
#include <string>

#include "modes/history_selection_view.h"
#include "modes/kroval_map_view.h"
#include "modes/story_rooms.h"
#include "shell/screens_fixture.h"
#include "shell/story_progress.h"

namespace testing_modes {

class StoryTest : public testing_shell::ScreensTest {
 protected:
  // From the main menu (a new game) into the carousel by the story entry.
  void toCarousel() {
    toMainMenu();
    key(13);
    steps(1);
    ASSERT_EQ(room(), modes::rooms::kMenuHistory);
  }
  // Straight into the map of `saga` on `chapter`, as coming back from a battle.
  void toMap(int saga, int chapter = 0) {
    toMainMenu();
    enterMap(saga, chapter);
  }
  void enterMap(int saga, int chapter = 0) {
    g().history_data_selection = {.id = saga, .chapter = chapter};
    engine().gotoRoom(modes::rooms::kSagaMap);
    steps(2);  // in, and the map's first frame
    ASSERT_EQ(room(), modes::rooms::kSagaMap);
  }
  modes::HistorySelectionView* carousel() { return engine().world().first<modes::HistorySelectionView>(); }
  modes::KrovalMapView* map() { return engine().world().first<modes::KrovalMapView>(); }

  shell::HistoryChapters& chapters() { return g().gameData->history_chapters; }
  // Chapters 0 to count - 1 of the saga won with `stars`, and the next one open.
  void winChapters(int saga, int count, int stars = 2) {
    for (int i = 0; i < count; ++i) chapters()[saga][i] = stars;
    chapters()[saga][count] = shell::ChapterState::UNLOCKED;
  }

  // The node's centre on screen now.
  double nodeX(int chapter) { return map()->worldToScreen(map()->mission_world_x[chapter]); }
  void pointerDown(double x, double y) {
    engine().input().mouseMove(x, y);
    engine().input().mouseButton(platform::mb::left, true);
    steps(1);
  }
  void pointerUp(double x, double y) {
    engine().input().mouseMove(x, y);
    engine().input().mouseButton(platform::mb::left, false);
    steps(1);
  }
  void tapAt(double x, double y) {
    pointerDown(x, y);
    pointerUp(x, y);
  }
  void padPress(int code) {
    engine().input().padButton(0, code, true);
    steps(1);
    engine().input().padButton(0, code, false);
  }
  // Steps until the avatar stands on a node (at most `limit`); returns the steps taken.
  int walk(int limit = 600) {
    int n = 0;
    while (map()->on_mission_index < 0 && n < limit) {
      steps(1);
      ++n;
    }
    return n;
  }
  // Whether the last frame drew a TTF text containing `text`.
  bool ttfTextDrawn(const std::string& text) {
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Text && c.text.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace testing_modes
