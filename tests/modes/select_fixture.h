#pragma once
// The fighter selection entered from the main menu with a mode's rules, as its callers leave them.
#include "modes/select_character_view.h"
#include "modes/team_select_sub_view.h"
#include "shell/screens_fixture.h"

namespace testing_modes {

class SelectTest : public testing_shell::ScreensTest {
 protected:
  using View = modes::ViewSelectPlayers;
  using Window = modes::TeamSelectSubView;

  // Start-up resets the rules, so every test starts from the main menu and sets its own.
  void SetUp() override { toMainMenu(); }

  // The screen entered with `battle_type` and the rules as the test left them.
  void enter(int battle_type) {
    g().battle_type = battle_type;
    engine().gotoRoom(shell::rooms::kSelectCharacter);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kSelectCharacter);
    steps(1);  // the room changed after that step's drawing: one frame of the screen
  }
  // What the duel menu writes.
  void duelRules(int max_players = 5) {
    g().battle_data.max_player_to_select = max_players;
    g().battle_data.selection_mode = 0;
    g().battle_data.max_points = 0;
    g().battle_data.env_item = -1;
  }

  View* view() { return engine().world().first<View>(); }
  Window* window() { return engine().world().first<Window>(); }

  void clickCentre(const View::Rect& r) { click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  void clickCard(int column) { clickCentre(View::cardSlot(column)); }
  void clickWindowOk() { click(window()->button_pos_x, window()->button_pos_y); }
  void clickWindowDel() { click(window()->remove_pos_x, window()->remove_pos_y); }
  void clickWindowFinish() { click(window()->finish_pos_x, window()->finish_pos_y); }
  // Highlights column `column` of the shown row and picks it with Enter.
  void pick(int column) {
    clickCard(column);
    key(13);
  }
};

}  // namespace testing_modes
