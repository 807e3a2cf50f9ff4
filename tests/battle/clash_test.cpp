// The punch clash minigame: the balance and who it favours, the strike, the computer's pushes by
// difficulty, the inputs that count and the bar.
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "battle/clash_minigames.h"
#include "combat/beam_zone_fixture.h"
#include "platform/draw.h"
#include "platform/mathutil.h"
#include "platform/render.h"

namespace {

using battle::ClashManagerBase;
using battle::PowerClashManager;
namespace S = combat::FighterState;

class PunchClashTest : public testing_combat::BeamZoneTest {
 protected:
  // The human starts the clash; one step plays the timeline's first moment, which makes the manager.
  PowerClashManager* start() {
    // Enough health for the final blow, which takes 50, to leave the human standing.
    human->hp = human->max_hp = 1000;
    human->activarChoqueGolpes();
    steps(1);
    return engine.world().first<PowerClashManager>();
  }
  // The manager's presence in the room is what counts as a clash in progress.
  bool running() { return engine.world().any<PowerClashManager>(); }
};

TEST_F(PunchClashTest, HoldsBothFightersForItsWholeLength) {
  g().battle_data.dificult = 1;
  PowerClashManager* clash = start();
  ASSERT_NE(clash, nullptr);
  EXPECT_EQ(clash->leftPlayer, human->id());
  EXPECT_EQ(clash->rightPlayer, cpu->id());
  EXPECT_DOUBLE_EQ(clash->balance_power_actual, 50);
  EXPECT_EQ(clash->depth, PowerClashManager::kDepth);
  // The step inside start() is not part of the length: with 150 frames, the manager still stands
  // after 149 more steps and is gone after the next.
  steps(PowerClashManager::kLength - 1);
  EXPECT_TRUE(running());
  EXPECT_EQ(human->state, S::CHOQUE_FISICO);
  EXPECT_EQ(cpu->state, S::CHOQUE_FISICO);
  steps(1);
  EXPECT_FALSE(running()) << "ended by its own alarm after 150 frames";
  EXPECT_FALSE(human->timeline_running) << "the looping clash timeline ends with it";
}

// Who strikes whom at the end, by the balance; a balance of exactly half is the player's.
TEST_F(PunchClashTest, TheSideHoldingTheBalanceStrikesTheOther) {
  struct Case {
    double balance;
    bool player_wins;
  };
  // 49, 50 and 51 pin the border between the two outcomes, while -20 and 130 show that a balance
  // beyond 0 to 100 still picks a winner.
  for (const Case c : {Case{50, true}, Case{49, false}, Case{51, true}, Case{-20, false}, Case{130, true}}) {
    SCOPED_TRACE(c.balance);
    // The previous case leaves one fighter struck and the other flying, so the pair has to be put
    // back before a new clash.
    resetPair();
    PowerClashManager* clash = start();
    ASSERT_NE(clash, nullptr);
    clash->alarm[ClashManagerBase::kAlarmPush] = -1;  // no pushes: the balance stays as set
    clash->balance_power_actual = c.balance;
    // Read after start(), because start() itself sets the human's hp.
    const double human_hp = human->hp, cpu_hp = cpu->hp;
    // Stops on the very frame of the strike, so the loser's alarm of 25 and speed of 18 are read
    // before later frames can change them.
    steps(PowerClashManager::kLength);
    ASSERT_FALSE(running());
    combat::PlayerBase& winner = c.player_wins ? *human : *cpu;
    combat::PlayerBase& loser = c.player_wins ? *cpu : *human;
    // With a balance of 49 the computer wins: the human drops from 1000 to 950 and the computer's
    // hp stays as it was.
    EXPECT_DOUBLE_EQ(loser.hp, (c.player_wins ? cpu_hp : human_hp) - 50);
    EXPECT_DOUBLE_EQ(winner.hp, c.player_wins ? human_hp : cpu_hp);
    EXPECT_EQ(loser.state, S::HIPERDAMAGED_SPECIAL);
    EXPECT_EQ(winner.state, S::VOLANDO);
    EXPECT_EQ(loser.alarm[combat::PlayerBase::kAlarmNormal], 25) << "back to neutral 25 frames later";
    // Knocked away from the striker at 18.
    const double away = platform::point_direction(winner.x, winner.y, loser.x, loser.y);
    EXPECT_NEAR(loser.speed(), 18, 1e-9);
    // Compared through the angle difference because directions wrap: 359 and 1 degrees are 2
    // apart, not 358.
    EXPECT_NEAR(std::abs(platform::angle_difference(loser.direction(), away)), 0, 1e-6);
  }
}

TEST_F(PunchClashTest, TheComputerPushesByDifficulty) {
  struct Case {
    int dificult, lo, hi;
  };
  for (const Case c : {Case{0, 7, 15}, Case{1, 5, 13}, Case{2, 2, 4}}) {
    SCOPED_TRACE(c.dificult);
    std::set<int> seen;
    // The delay is random, so it is drawn 400 times, plenty to meet each of the nine values in the
    // widest range, 7 to 15.
    for (int i = 0; i < 400; ++i) seen.insert(PowerClashManager::pushDelay(c.dificult));
    // The set is sorted and holds no repeats, so its ends are the extremes, and a size of hi - lo
    // + 1 (15 - 7 + 1 = 9) proves there are no gaps.
    EXPECT_EQ(*seen.begin(), c.lo);
    EXPECT_EQ(*seen.rbegin(), c.hi);
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << "every whole number between";
  }
  // Outside 0 to 2 the delay is -1, the same value these tests write to an alarm to switch it off.
  EXPECT_EQ(PowerClashManager::pushDelay(3), -1);
  EXPECT_EQ(PowerClashManager::pushDelay(-1), -1);
}

TEST_F(PunchClashTest, OnHardTheBalanceFallsEveryTwoToFourFrames) {
  g().battle_data.dificult = 2;
  PowerClashManager* clash = start();
  ASSERT_NE(clash, nullptr);
  std::vector<int> gaps;
  // Stays negative until the first push, which has no earlier push to measure a gap from.
  int last = -1;
  double balance = clash->balance_power_actual;
  // One step short of the full length, so the manager still exists whenever the loop reads through
  // the pointer.
  for (int frame = 0; frame < PowerClashManager::kLength - 1; ++frame) {
    steps(1);
    if (clash->balance_power_actual != balance) {
      EXPECT_DOUBLE_EQ(clash->balance_power_actual, balance - 1) << "one push a time";
      balance = clash->balance_power_actual;
      if (last >= 0) gaps.push_back(frame - last);
      last = frame;
    }
  }
  // Even at the slowest pace of one push in 4 frames, 149 frames give about 36 gaps, so this holds
  // whatever delays are drawn.
  ASSERT_GT(gaps.size(), 30u);
  EXPECT_EQ(*std::min_element(gaps.begin(), gaps.end()), 2);
  EXPECT_EQ(*std::max_element(gaps.begin(), gaps.end()), 4);
}

TEST_F(PunchClashTest, AnUnknownDifficultyPushesOnceAndNoMore) {
  g().battle_data.dificult = 7;
  PowerClashManager* clash = start();
  ASSERT_NE(clash, nullptr);
  steps(100);
  // The first push still comes and takes 50 to 49; no further one follows in the 100 frames.
  EXPECT_DOUBLE_EQ(clash->balance_power_actual, 49);
}

TEST_F(PunchClashTest, PointerKeyAndPadPressesEachCount) {
  PowerClashManager* clash = start();
  ASSERT_NE(clash, nullptr);
  // With the computer's pushes off, only the presses below can move the balance.
  clash->alarm[ClashManagerBase::kAlarmPush] = -1;
  platform::Input& in = engine.input();
  // A pointer press and a Z press in one frame count twice.
  in.mouseButton(platform::mb::left, true);
  key(PowerClashManager::kKeyZ, true);
  steps(1);
  EXPECT_DOUBLE_EQ(clash->balance_power_actual, 52);
  // Held, neither counts again.
  steps(1);
  EXPECT_DOUBLE_EQ(clash->balance_power_actual, 52);
  // Both are released, with a step to take that in, so the next change can come only from the pad.
  in.mouseButton(platform::mb::left, false);
  key(PowerClashManager::kKeyZ, false);
  steps(1);
  // The pad's X button counts as the key does.
  in.padButton(0, platform::gp::face3, true);
  steps(1);
  EXPECT_DOUBLE_EQ(clash->balance_power_actual, 53);
  in.padButton(0, platform::gp::face3, false);
  steps(1);
  EXPECT_DOUBLE_EQ(clash->balance_power_actual, 53);
}

TEST_F(PunchClashTest, VoicesAlternateLeftFirstEveryTenFrames) {
  PowerClashManager* clash = start();
  ASSERT_NE(clash, nullptr);
  std::vector<bool> turns;
  for (int i = 0; i < 31; ++i) {
    // The flag as it was before the flip tells whose turn was just played: true is the left side.
    const bool before = clash->sound_index_play;
    steps(1);
    if (clash->sound_index_play != before) turns.push_back(before);
  }
  ASSERT_EQ(turns.size(), 4u) << "frames 1, 11, 21 and 31";
  EXPECT_EQ(turns, (std::vector<bool>{true, false, true, false}));
}

TEST_F(PunchClashTest, TheBarSplitsAtTheBalanceEvenPastItsEnds) {
  auto recorder = std::make_unique<platform::RecordingRenderer>();
  // The engine takes ownership of the renderer, so this plain pointer is kept to read the commands
  // and is good only while the engine holds it.
  platform::RecordingRenderer* rec = recorder.get();
  engine.setRenderer(std::move(recorder));
  PowerClashManager* clash = start();
  ASSERT_NE(clash, nullptr);
  clash->alarm[ClashManagerBase::kAlarmPush] = -1;
  const int marker = engine.sprites().index("spr_buffer_stat");
  for (double balance : {50.0, 0.0, 100.0, -10.0, 112.0}) {
    SCOPED_TRACE(balance);
    clash->balance_power_actual = balance;
    steps(1);
    // The bar spans 850 pixels from x = 600: a balance of 50 splits it at 1025, -10 at 515 and 112
    // at 1552. These all come out whole, so the exact comparisons below are sound.
    const double m = 600 + balance * 850 / 100;
    bool green = false, red = false, mark = false;
    // Each flag is assigned and not accumulated, so the last matching command decides it.
    for (const auto& c : rec->commands()) {
      if (c.layer != platform::Layer::Gui) continue;
      if (c.kind == platform::DrawKind::Rectangle && c.colour == 32768)
        green = c.x == 600 && c.y == 980 && c.x2 == 1450 && c.y2 == 1030;
      if (c.kind == platform::DrawKind::Rectangle && c.colour == 255) red = c.x == 600 && c.x2 == m && c.y2 == 1030;
      if (c.sprite == marker) mark = c.x == m - 44 && c.y == 945 && c.xscale == 5 && c.frame == 0;
    }
    EXPECT_TRUE(green);
    EXPECT_TRUE(red);
    EXPECT_TRUE(mark);
  }
}

}  // namespace
