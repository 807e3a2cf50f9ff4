// The transformation's hand-over in a battle: the old form's ability leaves with what it gave,
// and only the new form's ability (if it has one) acts from then on.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "combat/buffs.h"
#include "combat/hability_catalogue.h"
#include "combat/stats_manager.h"
#include "moves/move_start.h"

namespace {

namespace S = combat::FighterState;

class TransformHandoverTest : public testing_battle::BattleTest {
 protected:
  double total(int stat) {
    const auto* stats = engine().world().get<combat::StatsManager>(player1()->stats_manager);
    return stats ? stats->getStatTotal(stat) : 0;
  }
  // Plays the transformation to its end; false when the form did not change in time.
  bool transformInto(int id, bool by_move) {
    if (by_move) {
      moves::startMoveInSlot(*player1(), 180, moves::MoveSlot::Transform);
    } else {
      player1()->tech_level = 4;
      player1()->transform();
    }
    for (int i = 0; i < 300 && player1()->index != id; ++i) steps(1);
    steps(5);
    return player1()->index == id && player1()->state == S::VOLANDO;
  }
};

TEST_F(TransformHandoverTest, TheOldFormsAbilityLeavesWithItsBuffs) {
  struct Case {
    const char* what;
    int from, to;
    bool by_move;  // a --battle `moves` entry, which opens the form first; else the fighter's own
    double atk, def;  // after the hand-over
    int cazadores, lazos;  // live abilities of each kind after it
  };
  // 62 and 63 hunt androids (ATK +2, DEF +2 against 57); 108 has Lazo Kroval (ATK +2 with the
  // Tarquo of slot 2) and 122 has no ability.
  const Case cases[] = {
      {"62 into 63 by a move", 62, 63, true, 2, 2, 1, 0},
      {"62 into 63 by its own input", 62, 63, false, 2, 2, 1, 0},
      {"108 into 122 by a move", 108, 122, true, 0, 0, 0, 0},
      {"108 into 122 by its own input", 108, 122, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shell::cargarDatosDeLuchadores();
    if (!c.by_move) g().character[c.to].locked = false;
    g().battle_type = shell::BattleType::TRAINING;  // the computer stays still
    startBattle({c.from, 0}, {57});
    steps(179);
    ASSERT_EQ(total(combat::BuffStat::ATK), 2) << "the first form's buff";
    ASSERT_TRUE(transformInto(c.to, c.by_move));
    EXPECT_EQ(total(combat::BuffStat::ATK), c.atk);
    EXPECT_EQ(total(combat::BuffStat::DEF), c.def);
    EXPECT_EQ(engine().world().count<combat::CazadorDeAndroidesHability>(), c.cazadores);
    EXPECT_EQ(engine().world().count<combat::LazoKrovalHability>(), c.lazos);
  }
}

}  // namespace
