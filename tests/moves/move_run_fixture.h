#pragma once
// Two fighters flying at one height, the human's fighter 200 px left of the computer's, both
// turned to each other, with the move data defined: the stage for playing one catalogue move.
#include "../combat/fighter_fixture.h"
#include "moves/move_interpreter.h"

namespace testing_moves {

class MoveRunTest : public testing_combat::FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    human->y = cpu->y = 800;
    cpu->x = human->x + 200;
    cpu->changeState(combat::FighterState::VOLANDO);
    human->faceToEnemy();
    cpu->faceToEnemy();
    moves::defineDataMoves(engine.timelines());
  }
};

}  // namespace testing_moves
