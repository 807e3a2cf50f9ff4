// The frame players in a battle: the view's art stepped by a move and mirrored by its caster's
// facing, the shared frame loop on all three players and on the fighter's own frames, the
// drawer's end that leaves its loop stepping, and the scripts without a battle.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "../battle/battle_fixture.h"
#include "../combat/fighter_fixture.h"
#include "combat/camera_helpers.h"
#include "moves/frame_player_scripts.h"
#include "moves/move_interpreter.h"
#include "moves/move_loader.h"
#include "moves/move_timeline.h"
#include "platform/draw.h"

namespace {

namespace S = combat::FighterState;
using platform::DrawCommand;
using platform::DrawKind;

// Tests that play a move write it as text, load it into the engine's timelines, start it on the
// first fighter and step the battle. They then read back either the draw commands of the last
// frame or a player's image_index. The fixture begins with a battle already 130 steps in and takes
// its two fighter pointers after that. special() must follow load(), since it starts a timeline by
// its number. A second fixture without a battle covers the scripts when there is no player to
// find.
class FramePlayersTest : public testing_battle::BattleTest {
 protected:
  void SetUp() override {
    startBattle({0}, {60});
    steps(130);  // past the release
    p1 = player1();
    p2 = player2();
    ASSERT_TRUE(p1 && p2);
  }
  // A failed ASSERT_TRUE leaves only this helper, so the test goes on with the failure recorded.
  // The errors list is read only when the load fails, as gtest evaluates the streamed message just
  // then.
  void load(const std::string& text) {
    moves::MoveSet set;
    ASSERT_TRUE(moves::loadMoveText("test.txt", text, set)) << set.errors.at(0).message();
    moves::defineMoveData(engine().timelines(), set);
  }
  // The opponent is held off first. image_speed is zeroed after the state change, so a speed set
  // by that change would not survive.
  void special(int number) {
    p2->pause();
    p1->changeState(S::SPECIAL);
    p1->image_speed = 0;
    ASSERT_TRUE(moves::startMoveTimeline(*p1, number));
  }
  // The last frame's draws of a sprite in one layer.
  std::vector<DrawCommand> drawn(int sprite, platform::Layer layer) {
    std::vector<DrawCommand> out;
    for (const auto& c : recorder->commands())
      if (c.sprite == sprite && c.layer == layer) out.push_back(c);
    return out;
  }
  // The player is looked up on each call by the id the battle controller holds and dereferenced at
  // once, so a battle must be running.
  combat::SpecialCinematicController& viewPlayer() {
    return *engine().world().get<combat::SpecialCinematicController>(control()->special_cinematic_controller);
  }
  combat::CinematicController& guiPlayer() {
    return *engine().world().get<combat::CinematicController>(control()->cinematic_controller);
  }
  combat::CinematicDrawer& drawer() { return *combat::cinematicDrawer(*p1); }

  combat::PlayerBase* p1 = nullptr;
  combat::PlayerBase* p2 = nullptr;
};

TEST_F(FramePlayersTest, TheBattleMakesItsPlayersAndEachFighterItsDrawerAllHiddenAtDepth100) {
  auto* drawer2 = combat::cinematicDrawer(*p2);
  ASSERT_TRUE(drawer2);
  // The players have different types, so each is cast to the base that holds depth and visible.
  for (const platform::Instance* p : {static_cast<platform::Instance*>(&viewPlayer()),
                                      static_cast<platform::Instance*>(&guiPlayer()),
                                      static_cast<platform::Instance*>(&drawer()),
                                      static_cast<platform::Instance*>(drawer2)}) {
    EXPECT_EQ(p->depth, -100);
    EXPECT_FALSE(p->visible);
  }
  EXPECT_EQ(drawer().delegate, p1->id());
  EXPECT_EQ(drawer2->delegate, p2->id());
}

TEST_F(FramePlayersTest, AMoveSteps24ViewFramesMirroredByItsCasterAndShowsItAgainAtTheStop) {
  // Moment k stands at position k and the first step runs position 0, so pass k of the loop below
  // must show frame k: m0 shows 0 and the 24 next calls lead to 24.
  std::string text = "move 8 tml_test_view\nm0 @0: startSpecialCinematic spr_kestrum_ult_cin\n";
  for (int k = 1; k <= 24; ++k) text += 'm' + std::to_string(k) + " @" + std::to_string(k) + ": nextSpecialCinematicFrame\n";
  text += "m25 @25: stopSpecialCinematic\nm26 @26: toNormalstate\n";
  load(text);
  const int art = platform::spriteIndex("spr_kestrum_ult_cin");
  for (const double facing : {1.0, -1.0}) {
    SCOPED_TRACE(facing > 0 ? "facing right" : "facing left");
    // A pass ends after 26 steps, before m26 has run, so the fighter is put back to neutral by
    // hand and the opponent unpaused for the next facing.
    p1->toNormalstate(true);
    p2->despause();
    special(8);
    p1->image_xscale = facing;
    std::vector<int> frames;
    for (int k = 0; k <= 24; ++k) {
      steps(1);
      const auto art_drawn = drawn(art, platform::Layer::Room);
      ASSERT_EQ(art_drawn.size(), 1u) << "step " << k;
      const DrawCommand& c = art_drawn[0];
      ASSERT_EQ(c.kind, DrawKind::SpriteCorners);
      frames.push_back(c.frame);
      const combat::CameraRect v = combat::cameraRect();
      // The corners go along the top edge and back along the bottom, and facing left swaps the two
      // x edges. For a view at 100 that is 1920 wide, the first corner is at 100 and the second at
      // 2020 facing right, and the reverse facing left.
      const double left = facing > 0 ? v.left : v.left + v.width, right = facing > 0 ? v.left + v.width : v.left;
      EXPECT_DOUBLE_EQ(c.x, left);
      EXPECT_DOUBLE_EQ(c.y, v.top);
      EXPECT_DOUBLE_EQ(c.x2, right);
      EXPECT_DOUBLE_EQ(c.x3, right);
      EXPECT_DOUBLE_EQ(c.y3, v.top + v.height);
      EXPECT_DOUBLE_EQ(c.x4, left);
      EXPECT_FALSE(p1->visible) << "the caster is hidden behind its art";
    }
    std::vector<int> expected(25);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(frames, expected);
    // This 26th step runs m25. The return to neutral in m26 is still a step away, so it is the
    // stop that makes the caster visible.
    steps(1);
    EXPECT_TRUE(drawn(art, platform::Layer::Room).empty());
    EXPECT_TRUE(p1->visible) << "the stop shows the caster again";
    EXPECT_FALSE(viewPlayer().visible);
  }
}

// The loop every player shares, and the fighter's own: the position starts at the list's first
// value, so a list that starts low starts further in.
TEST_F(FramePlayersTest, EveryPlayerAndTheFighterLoopByTheSameRule) {
  using Start = std::function<void(const std::vector<int>&, int)>;
  using Frame = std::function<int()>;
  // Pairs a way to start a loop with a way to read the current frame, so one table of cases serves
  // the players and the fighter alike.
  struct Player {
    const char* name;
    Start start;
    Frame frame;
  };
  const std::vector<Player> players = {
      {"view", [&](const auto& f, int n) { moves::repeatSpecialCinematicFrames(f, n); },
       [&] { return static_cast<int>(viewPlayer().image_index); }},
      {"drawer", [&](const auto& f, int n) { drawer().repeatCinematicAnimations(f, n); },
       [&] { return static_cast<int>(drawer().image_index); }},
      {"gui", [&](const auto& f, int n) { moves::repeatCinematicFrames(f, n); },
       [&] { return static_cast<int>(guiPlayer().image_index); }},
      {"fighter", [&](const auto& f, int n) { p1->repeatAnimations(f, n); },
       [&] { return static_cast<int>(p1->image_index); }},
  };
  std::vector<int> all47(47);
  std::iota(all47.begin(), all47.end(), 0);
  struct Case {
    std::vector<int> frames;
    int steps;
    std::vector<int> shown;  // the frame after each step
  };
  // The first step already advances, and a position past the end wraps to 0. For {1, 2, 3} the
  // position starts at 1, so the first step goes to 2 and shows 3. For {5, 6} it starts at 5, out
  // of range, so the loop begins with 5. For the 47 frames it goes from 0 to 1, so frame 0 is not
  // seen until the loop comes round.
  const std::vector<Case> cases = {
      {all47, 2, {1, 1, 2, 2, 3}},
      {{1, 2, 3}, 1, {3, 1, 2, 3, 1}},
      {{5, 6}, 1, {5, 6, 5, 6}},
      {{12, 13, 14}, 3, {12, 12, 12, 13, 13, 13, 14}},
  };
  // The fighter holds still with no step of its own; the opponent is held off.
  p2->pause();
  p1->changeState(S::IN_TECH);
  p1->image_speed = 0;
  for (const Player& p : players) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(p.name) + " loop of " + std::to_string(c.frames.size()) + " every " +
                   std::to_string(c.steps));
      // No stop is called between cases, so a start has to replace the loop before it, position
      // and step count included.
      p.start(c.frames, c.steps);
      std::vector<int> shown;
      for (size_t i = 0; i < c.shown.size(); ++i) {
        steps(1);
        shown.push_back(p.frame());
      }
      EXPECT_EQ(shown, c.shown);
    }
  }
  // The long loop comes round: 46 after 91 steps in, then 0 and 1.
  drawer().repeatCinematicAnimations(all47, 2);
  // After n steps at two steps a frame the position is 1 + (n - 1) / 2 in whole numbers: 91 steps
  // give 46, and two more wrap to 0.
  steps(91);
  EXPECT_EQ(drawer().image_index, 46);
  steps(2);
  EXPECT_EQ(drawer().image_index, 0);
  steps(2);
  EXPECT_EQ(drawer().image_index, 1);
}

TEST_F(FramePlayersTest, TheDrawerCoversTheGuiAndItsEndLeavesTheLoopSteppingUnseen) {
  load("move 8 tml_test_drawer\n"
       "m0 @0: draw_cinematic spr_stharvakvrl_cinematic_ultimate; setIndex 4\n"
       "m1 @2: repeatCinematicAnimations [0,1,2,3,4,5,6,7,8,9] 2\n"
       "m2 @10: endAnimation\n"
       "m3 @30: stopRepeatCinematicAnimations; toNormalstate\n");
  const int art = platform::spriteIndex("spr_stharvakvrl_cinematic_ultimate");
  special(8);
  steps(1);
  auto gui = drawn(art, platform::Layer::Gui);
  ASSERT_EQ(gui.size(), 1u);
  EXPECT_EQ(gui[0].kind, DrawKind::SpriteStretched);
  EXPECT_EQ(gui[0].frame, 4);
  EXPECT_DOUBLE_EQ(gui[0].x, 0);
  EXPECT_DOUBLE_EQ(gui[0].y, 0);
  EXPECT_DOUBLE_EQ(gui[0].x2, 1920);
  EXPECT_DOUBLE_EQ(gui[0].y2, 1080);
  EXPECT_FALSE(p1->visible);
  // Eleven steps in all reach position 10, where m2 ends the animation.
  steps(10);  // past the end
  EXPECT_TRUE(drawn(art, platform::Layer::Gui).empty());
  EXPECT_TRUE(p1->visible);
  const double before = drawer().image_index;
  // Four steps are two advances in a list of ten, so a running loop cannot be back on the same
  // frame.
  steps(4);
  EXPECT_NE(drawer().image_index, before) << "the loop goes on after the end";
  EXPECT_TRUE(drawn(art, platform::Layer::Gui).empty()) << "but nothing shows";
  // That makes 35 steps, and m3 runs on the 31st. The six steps that follow would be three
  // advances if the loop still ran.
  steps(20);  // past the loop's stop
  const double stopped = drawer().image_index;
  steps(6);
  EXPECT_EQ(drawer().image_index, stopped);
}

TEST_F(FramePlayersTest, TheGuiPlayerHidesTheBattleControllerUntilItsStop) {
  const int art = platform::spriteIndex("spr_kestrum_ult_cin");
  moves::startCinematic(art);
  // The advance comes before any step, so the first frame drawn is 1 and not 0.
  moves::nextCinematicFrame();
  steps(1);
  auto gui = drawn(art, platform::Layer::Gui);
  ASSERT_EQ(gui.size(), 1u);
  EXPECT_EQ(gui[0].frame, 1);
  EXPECT_FALSE(control()->visible);
  moves::stopCinematic();
  // The recorder is read for the last frame, so a step is needed to get one drawn after the stop.
  steps(1);
  EXPECT_TRUE(drawn(art, platform::Layer::Gui).empty());
  EXPECT_TRUE(control()->visible);
}

class FramePlayerScriptsTest : public testing_combat::FighterTest {};

// Without a battle the scripts find no player and do nothing.
TEST_F(FramePlayerScriptsTest, DoNothingWithoutABattleAndADrawerEndsWithItsFighter) {
  const int art = platform::spriteIndex("spr_kestrum_ult_cin");
  // No pair is spawned and no battle started yet, so these calls pass simply by returning.
  moves::startSpecialCinematic(platform::noone, art);
  moves::nextSpecialCinematicFrame();
  moves::prevSpecialCinematicFrame();
  moves::repeatSpecialCinematicFrames({0, 1}, 2);
  moves::stopSpecialCinematic();
  moves::startCinematic(art);
  moves::nextCinematicFrame();
  moves::repeatCinematicFrames({0, 1}, 2);
  moves::stopCinematic();
  spawnPair();
  auto* drawer = combat::cinematicDrawer(*human);
  ASSERT_TRUE(drawer);
  // The id is copied first, because the drawer pointer must not be used once its fighter is
  // destroyed.
  const int id = drawer->id();
  human->destroy();
  steps(2);
  EXPECT_FALSE(engine.world().exists(id)) << "a fighter's drawer ends with its fighter";
}

}  // namespace
