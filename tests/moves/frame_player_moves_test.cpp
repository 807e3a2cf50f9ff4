// Every catalogue move that shows full-screen art, the letterbox, the attack's name or a cinematic
// beam, played in a battle, hit and missed: it ends with both fighters free, no player drawing,
// the letterbox off and both fighters shown.
#include <gtest/gtest.h>

#include "../battle/battle_fixture.h"
#include "battle/hud.h"
#include "combat/control.h"
#include "combat/special_energy_cinematic.h"
#include "moves/frame_player_scripts.h"
#include "moves/move_start.h"
#include "moves/sequence_manager.h"

namespace {

namespace S = combat::FighterState;

bool free(const combat::PlayerBase& f) {
  if (f.isKnockedOut() || f.state == S::WINNER) return true;
  return f.state == S::VOLANDO && !f.is_paused && f.alarm[combat::PlayerBase::kAlarmNormal] < 0;
}

class FramePlayerMovesTest : public testing_battle::BattleTest {};

TEST_F(FramePlayerMovesTest, EndWithNothingShowingAndBothFightersFree) {
  const int numbers[] = {37, 41, 54, 56, 90, 125, 160, 194, 208, 238, 239, 262, 265, 272, 275, 281, 298, 392};
  for (const int number : numbers) {
    bool shown_once = false;
    // 200 px apart as the battle places them, within a grab's reach, and out of reach.
    for (const double gap : {200.0, 30.0, 2400.0}) {
      SCOPED_TRACE("move " + std::to_string(number) + " at " + std::to_string(static_cast<int>(gap)) + " px");
      int id = 0;
      const moves::MoveSlot slot = moves::slotForNumber(number, id);
      startBattle({id}, {id == 0 ? 1 : 0});
      combat::PlayerBase* caster = player1();
      combat::PlayerBase* enemy = player2();
      ASSERT_TRUE(caster && enemy);
      if (auto* cpu = dynamic_cast<combat::obj_control_cpu*>(enemy)) cpu->ENABLED_CPU = false;
      steps(130);
      ASSERT_EQ(caster->state, S::VOLANDO);
      enemy->x = caster->x + gap;
      caster->faceToEnemy();
      moves::startMoveInSlot(*caster, number, slot);
      const auto* view = engine().world().get<combat::SpecialCinematicController>(control()->special_cinematic_controller);
      ASSERT_TRUE(view);
      const auto* drawer = combat::cinematicDrawer(*caster);
      bool showed = false;  // the art, the letterbox, the name or the beam, at some point
      int settled = 0, frames = 0;
      for (; frames < 1200 && settled < 3; ++frames) {
        steps(1);
        showed = showed || view->draw_active || drawer->draw || g().cinematic_mode ||
                 (battle::battleHud() && battle::battleHud()->showAtaque1) ||
                 engine().world().count<combat::SpecialEnergyCinematic>() > 0;
        // A sequence still playing keeps its caster hidden until it ends.
        const bool playing = engine().world().count<moves::SequenceManager>() > 0;
        settled = free(*caster) && free(*enemy) && !playing ? settled + 1 : 0;
      }
      shown_once = shown_once || showed;
      EXPECT_EQ(settled, 3) << "both free within 1200 frames; caster " << caster->getState() << ", enemy "
                            << enemy->getState();
      EXPECT_FALSE(view->draw_active);
      for (combat::PlayerBase* f : {caster, enemy}) {
        EXPECT_FALSE(combat::cinematicDrawer(*f)->draw);
        EXPECT_TRUE(f->visible) << f->name << " hidden";
      }
      EXPECT_FALSE(g().cinematic_mode);
    }
    EXPECT_TRUE(shown_once) << "move " << number << " played what it shows in none of the three";
  }
}

}  // namespace
