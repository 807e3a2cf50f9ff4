// The battle camera in real battles: the punch clash framing the locked pair, a move's fixation
// let go however the move ends, and seeded computer fights on several stages sampled every frame
// (the view never leaves the room; at rest both fighters are on screen, and with the fighters
// close the view is 960 room pixels across, half the 1920 px port).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "battle/battle_setup.h"
#include "battle/multi_track_camera.h"
#include "battle_fixture.h"
#include "combat/control.h"
#include "cpu_soak.h"
#include "moves/sequence_manager.h"
#include "platform/input.h"
#include "shell/rooms.h"

namespace {

namespace S = combat::FighterState;
using battle::MultiTrackCamera;

// Made after the camera, it ends each frame right after the camera's update, and notes whether
// that update framed the resting set at the resting zoom (a move may fix and release the camera
// between two updates, out of sight of the test's own look after the frame).
struct RestProbe : platform::Instance {
  GAME_OBJECT(RestProbe, platform::Instance)
  bool rest = false;
  void onEndStep() override {
    const auto* c = battle::battleCamera();
    if (!c) return;
    const std::set<int> tracked(c->tracked_players.begin(), c->tracked_players.end());
    const std::set<int> framed(c->to_track.begin(), c->to_track.end());
    rest = c->focus_type == 0 && tracked == framed && c->DEFAULT_ZOOM == 0.5 && c->camera_zoom_factor >= 0.5 - 1e-3;
  }
};

class CameraBattleTest : public testing_battle::BattleTest {
 protected:
  MultiTrackCamera& camera() { return *engine().world().get<MultiTrackCamera>(control()->camera_system); }
  // The fight has begun and neither fighter is doing anything; the computer is switched off.
  void startStill(std::vector<int> side0, std::vector<int> side1) {
    startBattle(std::move(side0), std::move(side1));
    if (auto* cpu = dynamic_cast<combat::obj_control_cpu*>(player2())) cpu->ENABLED_CPU = false;
    for (int i = 0; i < 400 && !(player1()->state == S::VOLANDO && player2()->state == S::VOLANDO); ++i) steps(1);
    ASSERT_EQ(control()->battle_state, battle::BattleState::FIGHT);
  }
  bool atRest() {
    const MultiTrackCamera& c = camera();
    const std::set<int> tracked(c.tracked_players.begin(), c.tracked_players.end());
    const std::set<int> framed(c.to_track.begin(), c.to_track.end());
    return c.focus_type == 0 && tracked == framed && c.DEFAULT_ZOOM == 0.5;
  }
  // Where a box is drawn on the 1920 x 1080 screen, and whether that lies in the band the HUD and
  // the dialogue line leave free: x 60 to 1860, y 262 to 980.
  static platform::BBox onScreen(const platform::BBox& b, const combat::CameraRect& v) {
    const double s = 1920 / v.width;
    return {(b.left - v.left) * s, (b.top - v.top) * s, (b.right - v.left) * s, (b.bottom - v.top) * s};
  }
  static bool inBand(const platform::BBox& b) {
    constexpr double e = 1e-6;
    return b.left >= 60 - e && b.right <= 1860 + e && b.top >= 262 - e && b.bottom <= 980 + e;
  }
  static std::string describe(const platform::BBox& b) {
    return '(' + std::to_string(int(b.left)) + ", " + std::to_string(int(b.top)) + ")-(" +
           std::to_string(int(b.right)) + ", " + std::to_string(int(b.bottom)) + ")";
  }
  static bool inView(const platform::BBox& b, const combat::CameraRect& v) {
    constexpr double e = 1e-6;
    return b.left >= v.left - e && b.right <= v.left + v.width + e && b.top >= v.top - e &&
           b.bottom <= v.top + v.height + e;
  }
};

TEST_F(CameraBattleTest, ThePunchClashFramesTheTwoLockedFighters) {
  startStill({0}, {60});
  combat::PlayerBase* a = player1();
  combat::PlayerBase* b = player2();
  a->x = 1500, a->y = 1200;
  b->x = 1600, b->y = 1200;
  a->activarChoqueGolpes();
  steps(60);
  ASSERT_EQ(a->state, S::CHOQUE_FISICO);
  const MultiTrackCamera& c = camera();
  // The midpoint of the pair 35 px apart, at zoom 0.3: 576 x 324 room pixels.
  EXPECT_EQ(c.focus_type, 1);
  // The clash shakes the camera all along, by up to 5 px an update.
  EXPECT_NEAR(c.x, (a->x + b->x) / 2, 30);
  EXPECT_NEAR(c.y, (a->y + b->y) / 2, 30);
  EXPECT_NEAR(c.view_width, 576, 1);
  EXPECT_NEAR(c.view_height, 324, 1);
  EXPECT_TRUE(inView(a->bbox(), c.rect()));
  EXPECT_TRUE(inView(b->bbox(), c.rect()));
  steps(150);
  EXPECT_TRUE(atRest()) << "the clash's end lets the camera go";
}

// A transformation hit during its show (a hazard's ray can do it) never reaches its hand-over,
// which would have let the camera go.
TEST_F(CameraBattleTest, AMovesFixationIsLetGoWhenTheMoveIsCutShort) {
  g().character[20].locked = false;
  startStill({17}, {60});
  combat::PlayerBase* a = player1();
  a->tech_level = 2;
  a->transform();
  ASSERT_EQ(a->state, S::TRANSFORM);
  steps(20);
  EXPECT_FALSE(atRest()) << "the show frames the fighter";
  a->heridaGrave(20, 0, 40);
  steps(1);
  EXPECT_TRUE(atRest());
  EXPECT_FALSE(player2()->is_paused);
}

// Lanzik's ultimate closes in on the caster, dashes, plays its sequence and knocks the opponent
// away: once both are free again, the camera is back at rest.
TEST_F(CameraBattleTest, AMovesFixationIsLetGoWhenTheMoveEnds) {
  startStill({31}, {60});
  combat::PlayerBase* a = player1();
  player2()->x = a->x + 150;
  a->faceToEnemy();
  ASSERT_TRUE(a->activarSpecial(63));
  auto free = [](const combat::PlayerBase& f) {
    return f.state == S::VOLANDO && !f.is_paused && f.alarm[combat::PlayerBase::kAlarmNormal] < 0;
  };
  bool fixed = false;
  int settled = 0, frames = 0;
  for (; frames < 1500 && settled < 3; ++frames) {
    steps(1);
    fixed |= !atRest();
    const bool playing = engine().world().count<moves::SequenceManager>() > 0;
    settled = free(*player1()) && free(*player2()) && !playing ? settled + 1 : 0;
  }
  ASSERT_EQ(settled, 3) << "the move never ended";
  EXPECT_TRUE(fixed) << "the move framed its own shot";
  EXPECT_TRUE(atRest());
}

// Training, the player holding Up from frame 130 to 330 and the dummy below: the player rose
// under the clock (drawn at y 59) and the dummy sank under the dialogue line (y 1018). At rest
// both are drawn whole inside the band, on every frame from the climb's start.
TEST_F(CameraBattleTest, ATrainingClimbStaysClearOfTheHudAndTheDialogueLine) {
  auto setup = battle::parseBattleSetup(
      R"({"battle_type":3,"background_selected":6,"team":[[13],[9]],"intro_enabled":false,"control":["player","cpu"]})");
  ASSERT_TRUE(std::holds_alternative<battle::BattleSetup>(setup));
  battle::applyBattleSetup(std::get<battle::BattleSetup>(setup));
  engine().start(shell::rooms::kBattle);
  std::vector<std::string> faults;
  for (int frame = 1; frame <= 330; ++frame) {
    if (frame == 130) engine().input().keyEvent(platform::vk::up, true);
    steps(1);
    if (frame < 130 || !camera().atRest()) continue;
    for (combat::PlayerBase* f : {player1(), player2()}) {
      const platform::BBox b = onScreen(f->bbox(), camera().rect());
      if (!inBand(b) && faults.size() < 4)
        faults.push_back("frame " + std::to_string(frame) + ": " + f->name + " drawn at " + describe(b));
    }
  }
  engine().input().keyEvent(platform::vk::up, false);
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_LT(player1()->y, player2()->y - 500) << "the climb took the player well above the dummy";
}

// The arena's walls hold a fighter where the view, held in the room, shows it inside the band:
// pushed past each wall and corner with its opponent still, it is framed there whole.
TEST_F(CameraBattleTest, AFighterPushedAtEachWallIsFramedInsideTheBand) {
  struct Case {
    const char* wall;
    double x, y;  // where the player is put, past the room
  };
  const Case cases[] = {{"ceiling", 1920, -500},
                        {"top left", -500, -500},
                        {"top right", 5000, -500},
                        {"floor left", -500, 3000},
                        {"floor right", 5000, 3000}};
  startStill({0}, {1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    player1()->x = c.x, player1()->y = c.y;
    steps(120);
    ASSERT_TRUE(camera().atRest());
    for (combat::PlayerBase* f : {player1(), player2()}) {
      const platform::BBox b = onScreen(f->bbox(), camera().rect());
      EXPECT_TRUE(inBand(b)) << f->name << " drawn at " << describe(b);
    }
  }
}

// Seeded computer fights on six stages, every frame checked. At rest (the resting set framed at
// the resting zoom, nothing easing out of a close-up) the camera catches both fighters within a
// second of a move letting it go, keeps them on screen and their centres inside the band from
// then on, and with the fighters close settles on a view 960 room pixels across.
TEST_F(CameraBattleTest, SeededComputerFightsKeepTheViewInTheRoomAndTheFightersOnScreen) {
  struct Fight {
    int stage;
    uint64_t seed;
    int fighter0, fighter1, difficulty;
  };
  const Fight fights[] = {{3, 1, 0, 60, 2},   {7, 2, 61, 1, 1},  {12, 3, 2, 62, 0},
                          {24, 4, 3, 0, 2},   {8, 5, 42, 64, 1}, {22, 6, 97, 69, 2}};
  constexpr int kCatchUp = 60, kSettle = 30;
  bool first = true;
  for (const Fight& f : fights) {
    SCOPED_TRACE("stage " + std::to_string(f.stage) + ", seed " + std::to_string(f.seed));
    g().background_selected = f.stage;
    testing_battle::SoakFight soak{f.seed, f.fighter0, f.fighter1, f.difficulty};
    // The soak's own start, stopped after one frame; the fight is sampled from there.
    testing_battle::runSoakFight(engine(), g(), soak, first, 1);
    first = false;
    const RestProbe* probe = engine().world().create<RestProbe>(0, 0);
    const double room_w = engine().roomWidth(), room_h = engine().roomHeight();
    int frames = 0, rest_for = 0, caught = 0, close_for = 0, close = 0, off_for = 0, out_for = 0, banded_frames = 0;
    bool framed = false, banded = false;
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) {
      if (faults.size() < 5) faults.push_back("frame " + std::to_string(frames) + ": " + what);
    };
    for (; frames < 8000; ++frames) {
      steps(1);
      if (!control() || control()->battle_decided) break;
      combat::PlayerBase* a = player1();
      combat::PlayerBase* b = player2();
      if (!a || !b) continue;
      const MultiTrackCamera& c = camera();
      const combat::CameraRect v = c.rect();
      constexpr double e = 1e-6;
      if (v.left < -e || v.top < -e || v.left + v.width > room_w + e || v.top + v.height > room_h + e)
        fault("the view leaves the room");
      if (!probe->rest) {
        rest_for = close_for = off_for = out_for = 0;
        framed = banded = false;
        continue;
      }
      ++rest_for;
      // A box reaching past the room cannot be shown past it: its part in the room is framed.
      const platform::BBox ba = a->bbox(), bb = b->bbox();
      const platform::BBox both{std::max(0.0, std::min(ba.left, bb.left)), std::max(0.0, std::min(ba.top, bb.top)),
                                std::min(room_w, std::max(ba.right, bb.right)),
                                std::min(room_h, std::max(ba.bottom, bb.bottom))};
      const bool shown = inView(both, v);
      // A timeline moment or an alarm may move a fighter after the camera's update (a ping-pong
      // hit puts the attacker 45 px from its opponent at any angle): the next update shows it.
      off_for = framed && !shown ? off_for + 1 : 0;
      if (off_for == 2) fault("a fighter off the screen for two frames at rest");
      caught += !framed && shown;
      framed = framed || shown;
      if (!framed && rest_for == kCatchUp) fault("the fighters off screen a second after the release");
      // Each fighter's centre is drawn inside the band the HUD and the dialogue line leave.
      auto centreInBand = [&](const platform::BBox& box) {
        const platform::BBox d = onScreen(box, v);
        const double mx = (d.left + d.right) / 2, my = (d.top + d.bottom) / 2;
        return mx >= 60 && mx <= 1860 && my >= 262 && my <= 980;
      };
      const bool in_band = centreInBand(ba) && centreInBand(bb);
      out_for = banded && !in_band ? out_for + 1 : 0;
      if (out_for == 2)
        fault("a fighter's centre out of the band for two frames at rest: " + describe(onScreen(ba, v)) + " and " +
              describe(onScreen(bb, v)));
      banded = banded || in_band;
      banded_frames += banded && in_band;
      if (!banded && rest_for == kCatchUp) fault("a fighter's centre out of the band a second after the release");
      close_for = both.right - both.left < 400 && both.bottom - both.top < 200 ? close_for + 1 : 0;
      if (close_for >= kSettle) {
        ++close;
        if (std::abs(v.width - 960) > 10) fault("close at rest, " + std::to_string(v.width) + " px across");
      }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GT(caught, 0);
    EXPECT_GT(close, 100) << "the fighters are often close";
    EXPECT_GT(banded_frames, 1000) << "at rest, in the band";
  }
}

}  // namespace
