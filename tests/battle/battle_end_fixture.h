#pragma once
// A battle fought after a new game, with the start-up controller and the saved game in place, so
// its end can reach every mode's records; and the end played the only way a battle ends yet: the
// last member of one side knocked out through the controller.
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "shell/overlays.h"
#include "shell/save_data.h"

namespace testing_battle {

class BattleEndTest : public BattleTest {
 protected:
  void SetUp() override { toMainMenu(); }

  // Into room0 as a mode enters it: the globals as the test left them, these teams.
  void enterBattle(std::vector<int> side0, std::vector<int> side1, const char* room = shell::rooms::kBattle) {
    g().team[0] = std::move(side0);
    g().team[1] = std::move(side1);
    g().battle_data.intro_enabled = false;
    engine().gotoRoom(room);
    steps(1);
    ASSERT_EQ(this->room(), room);
    ASSERT_NE(control(), nullptr);
  }
  // Every member of the losing side knocked out in turn; the routing runs 80 frames after the last.
  void endBattle(bool player_wins) {
    steps(130);  // past the go signal
    for (int guard = 0; guard < 10 && control() && !control()->battle_decided; ++guard) {
      combat::PlayerBase* p1 = player1();
      combat::PlayerBase* p2 = player2();
      ASSERT_TRUE(p1 && p2);
      if (player_wins) knockOut(*p2, *p1);
      else knockOut(*p1, *p2);
      if (!control()->battle_decided) steps(41);  // the next member comes in
    }
    ASSERT_TRUE(control()->battle_decided);
    steps(80);
  }

  std::vector<shell::NotificationItem> stripItems() {
    std::vector<shell::NotificationItem> items;
    engine().world().each<shell::NotificationSubView>(
        [&](shell::NotificationSubView& s) { items.insert(items.end(), s.items.begin(), s.items.end()); });
    return items;
  }
  std::string saveBytes() const { return readFile(shell::kSaveFileName); }
};

}  // namespace testing_battle
