#pragma once
// The tower challenge entered from the main menu, with the battle's end written as the battle
// writes it.
#include <algorithm>
#include <string>
#include <vector>

#include "modes/select_fixture.h"
#include "modes/selvu_tower.h"
#include "modes/selvu_tower_option_view.h"
#include "modes/selvu_tower_view.h"
#include "shell/challenge_holder.h"
#include "shell/overlays.h"

namespace testing_modes {

class TowerTest : public SelectTest {
 protected:
  using Options = modes::SelvuTowerOptionView;
  using Tower = modes::SelvuTowerView;

  void enterOptions() {
    g().battle_type = shell::BattleType::CHALLENGE;  // what the challenge menu sets
    engine().gotoRoom(shell::rooms::kChallengeSelvu);
    steps(2);
    ASSERT_EQ(room(), shell::rooms::kChallengeSelvu);
  }
  // A run with these options and a team of the first `player_in_team` unlocked fighters,
  // as the options and the fighter selection leave it.
  void startRun(int mode, int difficulty) {
    enterOptions();
    for (int i = 0; i < mode; ++i) clickCentre(Options::kModeRow);
    for (int i = 0; i < difficulty; ++i) clickCentre(Options::kDifficultyRow);
    clickCentre(Options::kOk);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kSelectCharacter);
    run()->players = std::vector<int>{0, 1, 2};
    run()->players.resize(run()->player_in_team);
    enterTower();
  }
  void enterTower() {
    clearStrips();
    engine().gotoRoom(shell::rooms::kChallengeSelvuMenu);
    steps(2);
    ASSERT_EQ(room(), shell::rooms::kChallengeSelvuMenu);
  }
  // What the battle does as it ends: its result record, then the tower's end handling.
  void endBattle(bool won) {
    clearStrips();
    g().battle_result = shell::BattleResult{.time_left = 100, .result_battle = won ? 0 : 1};
    modes::selvuTowerBattleEnded(g().battle_result->result_battle);
    steps(2);
  }
  // Runs the climb through to the versus panel.
  void climb() {
    for (int i = 0; i < 200 && tower() && tower()->step == Tower::CLIMB; ++i) steps(1);
  }

  shell::SelvuChallengeData* run() { return modes::runningTower(); }
  Options* options() { return engine().world().first<Options>(); }
  Tower* tower() { return engine().world().first<Tower>(); }

  void clickCentre(const Options::Rect& r) { click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  void clickCentre(const Tower::Rect& r) { click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

  // The items of the notification strips alive now.
  std::vector<shell::NotificationItem> stripItems() {
    std::vector<shell::NotificationItem> items;
    engine().world().each<shell::NotificationSubView>(
        [&](shell::NotificationSubView& s) { items.insert(items.end(), s.items.begin(), s.items.end()); });
    return items;
  }
  void clearStrips() {
    engine().world().each<shell::NotificationSubView>([](shell::NotificationSubView& s) { s.destroy(); });
  }
  bool shopOffers(int capsule) {
    const auto& list = g().gameData->unlockedCapsules;
    return std::find(list.begin(), list.end(), capsule) != list.end();
  }
};

}  // namespace testing_modes
