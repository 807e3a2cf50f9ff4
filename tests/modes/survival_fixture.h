#pragma once
// Survival driven through the whole game: the list entered from the main menu, and the end of a
// wave battle written as the battle controller writes it.
#include <algorithm>

#include "modes/select_fixture.h"
#include "modes/survival_challenges.h"
#include "modes/survival_hub_view.h"
#include "modes/survival_run.h"
#include "modes/survival_view.h"
#include "modes/survival_wave_view.h"

namespace testing_modes {

// What the survival hooks read and write of the battle's fighter.
struct RingFighter {
  double hp = 0;
  double max_hp = 0;
};

// One wave battle as the controller holds it: a slot per member of side 0, the fighter in the ring.
struct WaveBattle {
  battle::PlayersInBattle slots{};
  battle::ActiveSlots actual_index{0, 0};
  RingFighter player1;
};

class SurvivalTest : public SelectTest {
 protected:
  using List = modes::SurvivalView;
  using Hub = modes::SurvivalHubView;
  using Wave = modes::SurvivalWaveView;

  void enterList() {
    engine().gotoRoom(shell::rooms::kSurvival);
    steps(2);
    ASSERT_EQ(room(), shell::rooms::kSurvival);
  }
  List* list() { return engine().world().first<List>(); }
  Hub* hub() { return engine().world().first<Hub>(); }
  Wave* wave() { return engine().world().first<Wave>(); }

  template <class R>
  void clickCentre(const R& r) {
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void clickCard(int i) { clickCentre(list()->cardRect(i)); }
  void clickHubButton() { clickCentre(hub()->buttonRect()); }
  void clickWaveButton() { clickCentre(wave()->buttonRect()); }

  int recordHp(int fighter) { return g().character[fighter].stats.hp; }

  // Picks challenge `index` with `team` as the selection would store it, and stands on the
  // pre-battle wave screen.
  void startRun(int index, const std::vector<int>& team) {
    enterList();
    clickCard(index);
    ASSERT_NE(hub(), nullptr);
    clickHubButton();
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kSelectCharacter);
    g().survival_data->players = team;
    g().survival_pending_wave_view = true;
    enterList();
    ASSERT_NE(wave(), nullptr);
  }

  // The wave battle room0 would set up from `team`: slots as the controller fills them, then the
  // survival hook.
  WaveBattle beginBattle() {
    WaveBattle b;
    const auto& side = g().team[0];
    for (size_t i = 0; i < side.size() && i < b.slots[0].size(); ++i) {
      const int hp = recordHp(side[i]);
      b.slots[0][i] = {.index = side[i], .max_hp = hp, .hp_actual = static_cast<double>(hp), .out_of_battle = false};
    }
    b.player1 = {static_cast<double>(recordHp(side.front())), static_cast<double>(recordHp(side.front()))};
    modes::survivalRestoreTeamHp(b.slots, b.actual_index, &b.player1);
    return b;
  }
  // The battle's end, then the survival room as the controller leaves it.
  void endBattle(WaveBattle& b, bool won) {
    modes::survivalBattleEnded(won, b.slots, b.actual_index, &b.player1);
    steps(2);
    ASSERT_EQ(room(), shell::rooms::kSurvival);
  }
  // From a wave screen: "CONTINUAR" into the battle room.
  WaveBattle continueToBattle() {
    clickWaveButton();
    steps(1);
    EXPECT_EQ(room(), shell::rooms::kBattle);
    return beginBattle();
  }
};

}  // namespace testing_modes
