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

// The battle now running ended as a fight would end it: every member of the losing side knocked
// out in turn by the fighter facing it, then the 80 frames to the routing.
inline void endLiveBattle(platform::Engine& engine, bool player_wins) {
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) engine.step();
  };
  battle::obj_battle_control* control = battle::battleControl();
  ASSERT_NE(control, nullptr);
  for (int i = 0; i < 3000 && control->battle_state != battle::BattleState::FIGHT; ++i) steps(1);  // the intros
  ASSERT_EQ(control->battle_state, battle::BattleState::FIGHT);
  steps(130);  // past the go signal
  auto* world = &engine.world();
  for (int guard = 0; guard < 10 && !control->battle_decided; ++guard) {
    auto* p1 = world->get<combat::PlayerBase>(control->player1);
    auto* p2 = world->get<combat::PlayerBase>(control->player2);
    ASSERT_TRUE(p1 && p2);
    combat::PlayerBase& loser = player_wins ? *p2 : *p1;
    loser.hp = 0;
    control->decideNextPlayerIfNeeded(player_wins ? *p1 : *p2, loser);
    if (!control->battle_decided) steps(41);  // the next member comes in
  }
  ASSERT_TRUE(control->battle_decided);
  steps(80);
}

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
  void endBattle(bool player_wins) { endLiveBattle(engine(), player_wins); }

  std::vector<shell::NotificationItem> stripItems() {
    std::vector<shell::NotificationItem> items;
    engine().world().each<shell::NotificationSubView>(
        [&](shell::NotificationSubView& s) { items.insert(items.end(), s.items.begin(), s.items.end()); });
    return items;
  }
  std::string saveBytes() const { return readFile(shell::kSaveFileName); }
  static std::string bytesOf(const platform::Buffer& buffer) {
    return {buffer.bytes().begin(), buffer.bytes().end()};
  }
};

}  // namespace testing_battle
