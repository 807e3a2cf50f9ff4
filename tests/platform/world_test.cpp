/*
 * Checks how a world takes its instances through frames, drawing, destruction, lookup, motion and
 * room changes. Recorder's event handlers append lines to one shared trace, so the order of events
 * can be compared as a list of strings. The fixture empties the trace, starts room r1 and offers
 * make, which creates an instance and then tags it. Tests that compare events clear the trace
 * again once their instances exist, which leaves just the events of the step or phase under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

using namespace platform;

namespace {

std::vector<std::string> trace;

class Recorder : public Instance {
  GAME_OBJECT(Recorder, Instance)
  std::string tag = "?";
  // Carries no tag, because it runs during creation, before make can assign one.
  void onCreate() override { trace.push_back("create"); }
  void onBeginStep() override { trace.push_back(tag + ":begin"); }
  void onStep() override { trace.push_back(tag + ":step"); }
  void onEndStep() override { trace.push_back(tag + ":end"); }
  void onAlarm(int i) override { trace.push_back(tag + ":alarm" + std::to_string(i)); }
  void onPreDraw() override { trace.push_back(tag + ":predraw"); }
  void onDraw() override { trace.push_back(tag + ":draw"); }
  void onDrawGui() override { trace.push_back(tag + ":gui"); }
  void onDestroy() override { trace.push_back(tag + ":destroy"); }
  void onCleanUp() override { trace.push_back(tag + ":cleanup"); }
  void onRoomStart() override { trace.push_back(tag + ":roomstart"); }
  void onGameStart() override { trace.push_back(tag + ":gamestart"); }
};

// Puts a line before and after the parent's step, so the trace shows that Super::onStep ran and at
// what point.
class ChildRecorder : public Recorder {
  GAME_OBJECT(ChildRecorder, Recorder)
  void onStep() override {
    trace.push_back(tag + ":child-before");
    Super::onStep();
    trace.push_back(tag + ":child-after");
  }
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trace.clear();
    engine.objects().add<Recorder>();
    engine.rooms().add({.name = "r1"});
    engine.rooms().add({.name = "r2"});
    engine.start("r1");
  }
  Recorder* make(const std::string& tag, int depth = 0) {
    auto* r = engine.world().createDepth<Recorder>(0, 0, depth);
    r->tag = tag;
    return r;
  }
  Engine engine;
};

TEST_F(WorldTest, FramePhasesRunInOrderAcrossInstances) {
  Recorder* a = make("a");
  Recorder* b = make("b");
  // An alarm of 1 runs out in the very next step, so one step shows both the alarm and the
  // timeline moment, after the end steps and before any drawing.
  a->alarm[0] = 1;
  engine.timelines().define(0, "tl").at(0, [](Instance& self) {
    trace.push_back(static_cast<Recorder&>(self).tag + ":moment0");
  });
  b->timeline_index = 0;
  b->timeline_running = true;
  trace.clear();
  engine.step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a:begin", "b:begin", "a:step", "b:step", "a:end", "b:end",
                                             "a:alarm0", "b:moment0", "a:predraw", "b:predraw", "a:draw", "b:draw",
                                             "a:gui", "b:gui"}));
}

TEST_F(WorldTest, ChildCallsParentHandlerAndKindQueriesSeeChildren) {
  engine.world().create<Recorder>(0, 0)->tag = "p";
  auto* c = engine.world().create<ChildRecorder>(0, 0);
  c->tag = "c";
  trace.clear();
  // Runs one handler over the instances without a whole engine step, so the trace holds step lines
  // alone.
  engine.world().runPhase([](Instance& i) { i.onStep(); });
  EXPECT_EQ(trace, (std::vector<std::string>{"p:step", "c:child-before", "c:step", "c:child-after"}));
  EXPECT_EQ(engine.world().count<Recorder>(), 2);
  EXPECT_EQ(engine.world().count<ChildRecorder>(), 1);
  EXPECT_EQ(engine.world().first<ChildRecorder>(), c);
  EXPECT_TRUE(c->is<Recorder>());
  EXPECT_STREQ(c->objectName(), "ChildRecorder");
}

TEST_F(WorldTest, AlarmsFireOnTheirFrameAndCanReArmThemselves) {
  struct Ticker : Instance {
    GAME_OBJECT(Ticker, Instance)
    std::vector<long> fired;
    void onAlarm(int) override {
      fired.push_back(Engine::current()->frame());
      if (fired.size() < 3) alarm[3] = 2;
    }
  };
  auto* t = engine.world().create<Ticker>(0, 0);
  t->alarm[3] = 3;
  for (int i = 0; i < 10; ++i) engine.step();
  // Set to 3 before frame 0: fires in the third step (frame 2), then every second step.
  EXPECT_EQ(t->fired, (std::vector<long>{2, 4, 6}));
  // The third firing does not set the alarm again, and -1 is the value of an alarm that is not
  // running.
  EXPECT_EQ(t->alarm[3], -1);
}

TEST_F(WorldTest, InstanceDestroyedDuringAnothersStepIsNeverTouchedAgain) {
  struct Killer : Instance {
    GAME_OBJECT(Killer, Instance)
    int victim = noone;
    void onStep() override {
      // The victim is looked up by id in each step. In the second one it is gone, so find returns
      // null and destroy is skipped.
      if (Instance* v = world().find(victim)) v->destroy();
      // The victim's memory lives until the phase ends, but lookups already miss it.
      EXPECT_EQ(world().find(victim), nullptr);
    }
  };
  Recorder* victim = make("v");
  auto* killer = engine.world().create<Killer>(0, 0);
  killer->victim = victim->id();
  Recorder* later = make("w");
  (void)later;
  // Create order: v, killer, w. The victim runs its step first, then dies in the killer's step.
  trace.clear();
  engine.step();
  engine.step();
  int stepsOfV = 0;
  // Counts v's lines apart from destroy and cleanup. rfind from position 0 matches only at the
  // start of the string, and each true adds 1.
  for (const auto& t : trace) stepsOfV += t.rfind("v:", 0) == 0 && t != "v:destroy" && t != "v:cleanup";
  EXPECT_EQ(stepsOfV, 2);  // begin and step of frame 0 only
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "v:destroy"), 1);
  // Only w is left, as Killer is not a Recorder.
  EXPECT_EQ(engine.world().count<Recorder>(), 1);
}

TEST_F(WorldTest, SelfDestroyInsideOwnEventAndCreationDuringIteration) {
  struct Spawner : Instance {
    GAME_OBJECT(Spawner, Instance)
    void onStep() override {
      // The new instance exists at once, so it can be tagged here, before it takes part in a
      // phase.
      auto* r = world().create<Recorder>(x, y);
      r->tag = "spawned";
      destroy();
      destroy();  // twice is harmless
      x = 5;      // still safe to touch until the phase ends
    }
  };
  engine.world().create<Spawner>(0, 0);
  trace.clear();
  engine.step();
  // The spawned instance joins after the step phase: it runs end step but not this step.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "spawned:step"), 0);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "spawned:end"), 1);
  EXPECT_EQ(engine.world().count<Spawner>(), 0);
}

TEST_F(WorldTest, RoomChangeKeepsPersistentAndEndsOthersAtFrameEnd) {
  Recorder* keep = make("keep");
  keep->persistent = true;
  make("gone");
  engine.gotoRoom("r2");
  EXPECT_EQ(engine.roomName(), "r1");  // not before the frame ends
  trace.clear();
  engine.step();
  EXPECT_EQ(engine.roomName(), "r2");
  EXPECT_EQ(engine.world().count<Recorder>(), 1);
  EXPECT_EQ(engine.world().first<Recorder>(), keep);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "gone:destroy"), trace.end());
  EXPECT_NE(std::find(trace.begin(), trace.end(), "gone:cleanup"), trace.end());
  EXPECT_EQ(std::find(trace.begin(), trace.end(), "keep:destroy"), trace.end());
  // Surviving is not enough: the kept instance must also be told that a new room has started.
  EXPECT_NE(std::find(trace.begin(), trace.end(), "keep:roomstart"), trace.end());
  engine.gotoRoom("no_such_room");  // logged and ignored
  engine.step();
  EXPECT_EQ(engine.roomName(), "r2");
  EXPECT_TRUE(engine.log().contains("room not found: no_such_room"));
}

TEST(RoomStart, GameStartRunsOnceAfterTheFirstRoomsCreateEvents) {
  // There is no fixture here, so the test empties the shared trace itself before the engine
  // starts.
  trace.clear();
  Engine engine;
  engine.objects().add<Recorder>();
  // A room names its objects by string, which is why Recorder is registered first. The unknown
  // name is logged and passed over, and the start goes on with one instance.
  engine.rooms().add({.name = "first", .instances = {{"Recorder", 1, 2}, {"NoSuchObject"}}});
  engine.start();
  // The tag is still the default "?", since the instance comes from the room's list and not from
  // make.
  EXPECT_EQ(trace, (std::vector<std::string>{"create", "?:gamestart", "?:roomstart"}));
  EXPECT_TRUE(engine.log().contains("unknown object NoSuchObject"));
  // The restart is carried out in the next step. It creates the room's instance afresh, so create
  // runs again while game start does not.
  engine.restartRoom();
  trace.clear();
  engine.step();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "?:gamestart"), 0);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "create"), 1);
}

TEST_F(WorldTest, DrawOrderFollowsDepthAndStaysStableForEqualDepths) {
  make("back", 10);
  Recorder* mid1 = make("mid1", 0);
  make("mid2", 0);
  make("front", -100);
  trace.clear();
  // Larger depths draw first and end up behind; mid1 and mid2 share depth 0 and keep their
  // creation order.
  engine.world().runDrawPhase([](Instance& i) { i.onDraw(); });
  EXPECT_EQ(trace, (std::vector<std::string>{"back:draw", "mid1:draw", "mid2:draw", "front:draw"}));
  // The next draw must pick up the new depth: -200 is below front's -100, so mid1 now draws last.
  mid1->depth = -200;
  trace.clear();
  engine.world().runDrawPhase([](Instance& i) { i.onDraw(); });
  EXPECT_EQ(trace.back(), "mid1:draw");
}

TEST_F(WorldTest, IdsAreStableAndDeadIdsFindNothing) {
  Recorder* a = make("a");
  int id = a->id();
  EXPECT_EQ(engine.world().get<Recorder>(id), a);
  a->destroy();
  // Clears out the destroyed instance without running a step. Its id must then find nothing, and
  // the next instance must not receive it.
  engine.world().collect();
  EXPECT_FALSE(engine.world().exists(id));
  EXPECT_EQ(engine.world().find(noone), nullptr);
  EXPECT_NE(make("b")->id(), id);
  Recorder* near = make("near");
  near->x = 10;
  Recorder* far = make("far");
  far->x = 500;
  // b is at x 0, near at 10 and far at 500. From 0, b is closest; from 400, far is 100 away and
  // near is 390.
  EXPECT_EQ(engine.world().nearest<Recorder>(0, 0)->tag, "b");
  EXPECT_EQ(engine.world().nearest<Recorder>(400, 0), far);
}

TEST_F(WorldTest, EachIsSafeWhenTheSetChanges) {
  for (int i = 0; i < 5; ++i) make('n' + std::to_string(i));
  int visited = 0;
  engine.world().each<Recorder>([&](Recorder& r) {
    ++visited;
    make("extra");  // not visited in this pass
    // Ids run on by one here, so n0 destroys n1 and n2 destroys n3. For n4 the next id is the
    // first extra, made while n0 was visited.
    if (Recorder* next = engine.world().get<Recorder>(r.id() + 1)) next->destroy();
  });
  EXPECT_EQ(visited, 3);  // n0, n2, n4: each destroyed its successor
}

TEST_F(WorldTest, MotionGravityAndFriction) {
  Recorder* r = make("m");
  r->motionSet(0, 4);
  r->friction = 1;
  // Friction comes off before the move: the speed drops from 4 to 3, so x ends at 3.
  engine.step();
  EXPECT_DOUBLE_EQ(r->x, 3);
  EXPECT_DOUBLE_EQ(r->xprevious, 0);
  r->setSpeed(0);
  r->friction = 0;
  r->gravity = 0.5;  // gravity_direction 270 is down, +y on screen
  // Gravity is also added before the move: the speed is 0.5 and then 1.0, so y ends at 0.5 + 1.0 =
  // 1.5.
  engine.step();
  engine.step();
  EXPECT_NEAR(r->vspeed(), 1.0, 1e-9);
  EXPECT_NEAR(r->y, 1.5, 1e-9);
  EXPECT_NEAR(r->direction(), 270, 1e-9);
}

}  // namespace
