// The technique key plays each fighter's technique from wherever its record keeps it: 40 records
// name it as `tech_data_1`, and record 56 still carries its teleport under the older `tech_1`.
#include <gtest/gtest.h>

#include <map>

#include "move_run_fixture.h"

namespace testing_moves {
namespace {

namespace S = combat::FighterState;

// The roster's techniques by fighter id: the timeline each plays (its table, and 56's `tech_1`).
const std::map<int, int> kTechniques = {
    {1, 323},   {13, 302},  {14, 136},  {36, 164},  {37, 164},  {41, 323},  {42, 414},  {43, 136},  {44, 260},
    {45, 260},  {46, 260},  {47, 136},  {48, 260},  {49, 136},  {50, 136},  {51, 260},  {52, 260},  {53, 260},
    {54, 414},  {56, 178},  {57, 260},  {58, 136},  {59, 260},  {61, 260},  {62, 136},  {63, 136},  {64, 260},
    {65, 260},  {66, 260},  {67, 260},  {68, 260},  {69, 260},  {70, 260},  {72, 260},  {73, 124},  {77, 260},
    {78, 124},  {83, 136},  {109, 136}, {112, 136}, {113, 136},
};

constexpr int kTechniqueKey = platform::vk::numpad1;

class TechniqueKeyTest : public MoveRunTest {
 protected:
  // The human's fighter replaced by a fresh one of that record, flying, with tech points to pay.
  void fly(int id) {
    const double x = human->x, y = human->y;
    human->destroy();
    steps(1);
    human = spawn<combat::obj_control_player>(id, x, 0);
    human->y = y;
    human->enemigo = cpu->id();
    cpu->enemigo = human->id();
    human->changeState(S::VOLANDO);
    human->tech_level = 3;
  }
  void pressTechnique() {
    engine.input().keyEvent(kTechniqueKey, true);
    steps(1);
    engine.input().keyEvent(kTechniqueKey, false);
  }
};

TEST_F(TechniqueKeyTest, EveryRecordsTechniqueStartsFromTheKey) {
  ASSERT_EQ(kTechniques.size(), 41u);
  const int roster = static_cast<int>(g().character.size());
  ASSERT_EQ(roster, 130);
  for (int id = 0; id < roster; ++id) {
    fly(id);
    pressTechnique();
    const auto it = kTechniques.find(id);
    if (it == kTechniques.end()) {
      EXPECT_FALSE(human->tech_data_1.has_value()) << id;
      EXPECT_EQ(human->state, S::VOLANDO) << id << ": no technique, nothing starts";
      EXPECT_GE(human->tech_level, 3) << id << ": nothing paid";
      continue;
    }
    EXPECT_EQ(human->state, S::IN_TECH) << id;
    EXPECT_EQ(human->timeline_index, it->second) << id;
  }
}

// Record 56's teleport: two points paid, its name for the banner, and the fighter on the far side
// of its opponent when the move is over.
TEST_F(TechniqueKeyTest, FighterFiftySixTeleportsBehindItsOpponent) {
  fly(56);
  const double enemy_x = cpu->x;
  ASSERT_LT(human->x, enemy_x);
  pressTechnique();
  ASSERT_EQ(human->state, S::IN_TECH);
  EXPECT_NEAR(human->tech_level, 1, 0.01) << "the teleport costs 2 (the points grow a little a frame)";
  ASSERT_TRUE(human->tech_data_1.has_value());
  EXPECT_EQ(human->tech_data_1->name, "Teletransportacion");
  int frames = 0;
  while (human->state != S::VOLANDO && frames < 120) {
    steps(1);
    ++frames;
  }
  EXPECT_EQ(human->state, S::VOLANDO) << "the move ends";
  EXPECT_GT(human->x, cpu->x) << "beyond its opponent";
}

}  // namespace
}  // namespace testing_moves
