// A move's sequence: the starters, the track objects, the messages and the end, on made-up assets.
#include "moves/sequence_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../combat/fighter_fixture.h"
#include "battle/multi_track_camera.h"
#include "combat/effect_objects.h"
#include "moves/move_ops.h"
#include "moves/sequence_tracks.h"
#include "platform/draw.h"
#include "platform/sequence.h"

namespace {

using testing_combat::FighterTest;
using namespace moves;
using platform::SequenceAsset;
using platform::SequenceKey;
namespace S = combat::FighterState;

constexpr int kFirst = 5, kSecond = 6;
// The manager logs this text when a sequence ends, so counting it tells one end from none or
// several.
constexpr const char* kEnd = "¡La secuencia terminó!";

// A still track of the object over the frames, at (x, 0) from the element's origin.
platform::SequenceInstanceTrack track(const char* object, int from, int to, double x = 0, double angle = 0) {
  // The two keys differ in their frame alone, so the object holds one position and angle from the
  // first to the last.
  return {object, {SequenceKey{.frame = from, .x = x, .angle = angle}, SequenceKey{.frame = to, .x = x, .angle = angle}}};
}

// The three track objects over the whole sequence, and the messages.
SequenceAsset staged(int length, std::vector<platform::SequenceMessage> messages = {}) {
  // The keys run from frame 0 to length - 1, so a length of 40 ends at 39. The caster's track lies
  // 100 to the left of the element and the opponent's 100 to the right, turned 45 degrees; an
  // element at x 1000 therefore puts them at 900 and 1100.
  SequenceAsset a{"seq_staged", length, false, {}};
  a.instances = {track("SequencePlayerReset", 0, length - 1, -100), track("SequenceTarget", 0, length - 1, 100, 45),
                 track("SequenceTrackCamera", 0, length - 1)};
  a.messages = std::move(messages);
  return a;
}

class SequenceManagerTest : public FighterTest {
 protected:
  // The camera starts out tracking both fighters. The tests of the end compare what it follows
  // with that resting list, so it must be set up before a sequence starts.
  void SetUp() override {
    spawnPair();
    camera = engine.world().create<battle::MultiTrackCamera>(1000, 1000);
    camera->init({human->id(), cpu->id()});
  }
  // Each comparison yields 0 or 1, and their sum is the number of instances with that object name.
  int named(const std::string& object) {
    int n = 0;
    for (const platform::Instance* i : engine.world().instances()) n += object == i->objectName();
    return n;
  }
  // The layer has to go along with the managers and elements: a layer that survives keeps its
  // first depth, and the next case would then read the wrong one. The caster is shown again by
  // hand, since these sequences are removed before they reach their end.
  void clearSequences() {
    engine.world().each<platform::Instance>([](platform::Instance& i) {
      if (i.is<SequenceManager>() || i.is<platform::SequenceElement>() || i.is<platform::RoomLayer>()) i.destroy();
    });
    steps(1);
    human->visible = true;
  }
  // The element is looked up by its id at each call, so no pointer to it has to be kept across
  // steps.
  platform::SequenceElement* element(const SequenceManager& m) {
    return engine.world().get<platform::SequenceElement>(m.sequence_id);
  }

  battle::MultiTrackCamera* camera = nullptr;
};

TEST_F(SequenceManagerTest, StartersHideTheCasterAndSetTheirDepths) {
  platform::ScopedSequenceAsset asset(kFirst, staged(40));
  struct Case {
    const char* name;
    std::function<SequenceManager*(combat::PlayerBase&)> start;
    int manager_depth, layer_depth;
    double angle, xscale;  // of the element
  };
  // The caster at depth 20, turned 15 degrees, facing left.
  const std::vector<Case> cases = {
      {"start_sequence", [](auto& f) { return start_sequence(f, kFirst, 300, 400); }, 30, 0, 0, 1},
      {"start_sequence_depth", [](auto& f) { return start_sequence_depth(f, kFirst, 300, 400, 7); }, 7, 7, 0, 1},
      {"start_sequence_ext", [](auto& f) { return start_sequence_ext(f, kFirst, 300, 400, {}); }, 30, 0, 0, 1},
      {"start_sequence_special (plays mirrored)", [](auto& f) { return start_sequence_special(f, kFirst, 300, 400); },
       30, 19, 15, -1},
      {"start_sequence_special at a layer depth",
       [](auto& f) { return start_sequence_special(f, kFirst, 300, 400, 4); }, 30, 4, 15, -1},
  };
  for (const Case& c : cases) {
    // The values are chosen so that each rule shows. A manager sits at the caster's depth plus 10,
    // 20 + 10 = 30, unless start_sequence_depth gives it 7. The special starter puts its layer one
    // below the caster, 20 - 1 = 19, unless told otherwise, and it alone takes over the caster's
    // angle and facing.
    human->depth = 20;
    human->image_angle = 15;
    human->image_xscale = -1;
    SequenceManager* m = c.start(*human);
    ASSERT_NE(m, nullptr) << c.name;
    EXPECT_FALSE(human->visible) << c.name;
    EXPECT_EQ(m->depth, c.manager_depth) << c.name;
    // The fighters are held by id: the delegate is the one who started the sequence, and the enemy
    // is that fighter's opponent.
    EXPECT_EQ(m->delegate, human->id()) << c.name;
    EXPECT_EQ(m->enemy, cpu->id()) << c.name;
    EXPECT_EQ(m->sequence_asset, kFirst) << c.name;
    EXPECT_EQ(liveSequenceManager(human->id()), m) << c.name;
    const platform::SequenceElement* e = element(*m);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(e->layer, "Sequence_layer") << c.name;
    EXPECT_EQ(e->depth, c.layer_depth) << c.name;
    EXPECT_DOUBLE_EQ(e->x, 300) << c.name;
    EXPECT_DOUBLE_EQ(e->y, 400) << c.name;
    EXPECT_DOUBLE_EQ(e->angle, c.angle) << c.name;
    EXPECT_DOUBLE_EQ(e->xscale, c.xscale) << c.name;
    EXPECT_TRUE(e->playing) << c.name;
    clearSequences();
  }
}

TEST_F(SequenceManagerTest, ASecondSequenceKeepsTheLayersFirstDepth) {
  platform::ScopedSequenceAsset asset(kFirst, staged(40));
  SequenceManager* first = start_sequence_depth(*human, kFirst, 0, 0, 7);
  // This starter asks for a layer depth of 19, but the shared layer already exists at 7, so both
  // elements stay at 7.
  SequenceManager* second = start_sequence_special(*cpu, kFirst, 0, 0, 19);
  EXPECT_EQ(element(*first)->depth, 7);
  EXPECT_EQ(element(*second)->depth, 7);
}

TEST_F(SequenceManagerTest, TheTrackObjectsCarryTheFightersAndTakeTheCamera) {
  platform::ScopedSequenceAsset asset(kFirst, staged(40));
  // The zoom is stored before the sequence starts, because the track camera applies the stored
  // value to the battle camera when it appears.
  combat::setSequenceZoom(1.5);
  SequenceManager* m = start_sequence(*human, kFirst, 1000, 900);
  steps(3);
  // Positions are the element's origin plus the track's offset: 1000 - 100 = 900 for the caster
  // and 1000 + 100 = 1100 for the opponent.
  EXPECT_DOUBLE_EQ(human->x, 900);
  EXPECT_DOUBLE_EQ(human->y, 900);
  EXPECT_DOUBLE_EQ(cpu->x, 1100);
  EXPECT_DOUBLE_EQ(cpu->image_angle, 45);
  const platform::Instance* cam = m->ownTrack("SequenceTrackCamera");
  ASSERT_NE(cam, nullptr);
  // The fighters are no longer followed directly: the track camera must be the sole entry in the
  // list.
  EXPECT_EQ(camera->to_track, std::vector<int>{cam->id()});
  EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 1.5);
  EXPECT_DOUBLE_EQ(camera->ZOOM_SMOOTHING, 0.2) << "eased, as the zoom was stored";
  // The opponent is not carried once it has gone.
  cpu->destroy();
  // The sequence still has frames left, so its target track goes on running here with no opponent
  // to move. Getting through the step without a crash is the whole check.
  steps(1);
}

TEST_F(SequenceManagerTest, MessagesActOnTheBattle) {
  platform::ScopedSequenceAsset asset(kFirst, staged(60));
  SequenceManager* m = start_sequence(*human, kFirst, 1000, 900);
  // The track objects have to exist before a message that acts on one of them is sent.
  steps(2);
  const platform::Instance* target = m->ownTrack("SequenceTarget");
  ASSERT_NE(target, nullptr);
  cpu->x = 1500;
  // The message must take effect within the broadcast: the element moves from 1000 to the
  // opponent's 1500 with no step between.
  engine.world().broadcast("targetEnemy");
  EXPECT_DOUBLE_EQ(element(*m)->x, 1500);
  // Other effects of the same type may already be present, so the test counts how many the hit
  // adds.
  const int sparks = engine.world().count<combat::obj_eff_endWithAnim>();
  engine.world().broadcast("heavyHurt");
  EXPECT_EQ(engine.world().count<combat::obj_eff_endWithAnim>(), sparks + 1);
  engine.world().broadcast("zoom_0.8");
  EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 0.8);
  engine.world().broadcast("temblar_3");
  // The sprite is set on the track object, so the check reads the target track and not the
  // opponent itself.
  EXPECT_EQ(target->sprite_index, platform::spriteIndex("spr_osgrim_defeat_air"));
  for (const char* message : {"targetEnemy", "heavyHurt", "zoom_0.8", "temblar_3"})
    EXPECT_EQ(loggedCount(message), 1) << message;
}

// "end_30_90" knocks the opponent away at speed 30 toward 90 with a 50-step stun; without its
// numbers a "zoom" or "end" is only logged, and an unknown command does nothing.
TEST_F(SequenceManagerTest, EndAndZoomNeedTheirNumbers) {
  platform::ScopedSequenceAsset asset(kFirst, staged(400));
  start_sequence(*human, kFirst, 1000, 900);
  steps(1);
  // What the stun of 50 makes of this opponent's hit-stun factor.
  cpu->heridaGrave(30, 90, 50);
  const int stun = cpu->alarm[combat::PlayerBase::kAlarmNormal];
  struct Case {
    const char* message;
    bool knocks;
    double zoom;  // the camera's zoom after it
  };
  // A number must be readable as a whole: "end_30_9x" is refused for its trailing letter and
  // "zoom_" for having no digits. "end_30" lacks its direction, and half a command must not knock
  // the opponent with a made-up one.
  const Case cases[] = {{"end_30_90", true, 0.5},  {"end_30", false, 0.5},   {"end_a_b", false, 0.5},
                        {"end", false, 0.5},       {"end_30_9x", false, 0.5}, {"zoom", false, 0.5},
                        {"zoom_x", false, 0.5},    {"zoom_", false, 0.5},    {"zoom_0.8", false, 0.8},
                        {"dance_1", false, 0.5},   {"", false, 0.5}};
  for (const Case& c : cases) {
    // Every case starts from neutral, at rest and with a zoom of 0.5. An ignored message must
    // leave that 0.5 in place, while "zoom_0.8" visibly changes it.
    cpu->changeState(S::VOLANDO);
    cpu->setSpeed(0);
    camera->setZoom(0.5);
    const int before = loggedCount(c.message);
    engine.world().broadcast(c.message);
    EXPECT_EQ(cpu->state == S::HIPERDAMAGED, c.knocks) << c.message;
    if (c.knocks) {
      EXPECT_DOUBLE_EQ(cpu->speed(), 30);
      EXPECT_DOUBLE_EQ(cpu->direction(), 90);
      EXPECT_EQ(cpu->alarm[combat::PlayerBase::kAlarmNormal], stun);
    }
    EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, c.zoom) << c.message;
    if (*c.message) {
      EXPECT_GT(loggedCount(c.message), before) << "logged as it came: " << c.message;
    }
  }
}

TEST_F(SequenceManagerTest, TheEndRunsOnceShowsTheCasterAndReleasesTheCamera) {
  platform::ScopedSequenceAsset asset(kFirst, staged(20));
  struct Case {
    const char* name;
    bool with_callback;
    bool caster_gone;
  };
  // The case that destroys the caster has to stay last, because the fighter is not created again
  // and the other cases need it to start a sequence.
  const Case cases[] = {{"with on_finish", true, false}, {"without", false, false}, {"caster gone", true, true}};
  for (const Case& c : cases) {
    int finishes = 0;
    const int ends = loggedCount(kEnd);
    combat::setSequenceZoom(1.5);
    // In the case without a callback an empty function is passed, so the end has to cope with
    // having nothing to call.
    SequenceManager* m = start_sequence_ext(*human, kFirst, 1000, 900,
                                            c.with_callback ? std::function<void()>([&] { ++finishes; }) : nullptr);
    // The ids are copied now because the manager is destroyed during the steps below, after which
    // m must not be used.
    const int id = m->id(), element_id = m->sequence_id;
    const combat::PlayerBase* caster = human;
    if (c.caster_gone) human->destroy();
    // Forty steps are twice the sequence's 20 frames, which leaves room for a second end to show
    // up in the counts if the manager did not stop after the first.
    steps(40);
    EXPECT_EQ(loggedCount(kEnd) - ends, 1) << c.name;
    EXPECT_EQ(finishes, c.with_callback ? 1 : 0) << c.name;
    EXPECT_FALSE(engine.world().exists(id)) << c.name;
    EXPECT_FALSE(engine.world().exists(element_id)) << c.name;
    if (!c.caster_gone) {
      EXPECT_TRUE(caster->visible) << c.name;
    }
    for (const char* object : {"SequencePlayerReset", "SequenceTarget", "SequenceTrackCamera"})
      EXPECT_EQ(named(object), 0) << c.name << " " << object;
    EXPECT_EQ(camera->focus_type, 0);
    EXPECT_EQ(camera->to_track, camera->tracked_players) << c.name << ": back at rest";
    // The end must also replace the 1.5 stored above. With 0.2 and the forced flag left behind,
    // the next sequence starts from the resting zoom and not from this one's.
    EXPECT_DOUBLE_EQ(camera->sequence_zoom, 0.2);
    EXPECT_TRUE(camera->sequence_zoom_forced);
  }
}

// After an end, the next sequence's camera (before any setSequenceZoom) fixes at 0.2 at once.
TEST_F(SequenceManagerTest, TheNextTrackCameraFixesAtTheRestingZoomAtOnce) {
  platform::ScopedSequenceAsset asset(kFirst, staged(10));
  // This zoom belongs to the first sequence alone. It differs from 0.2, so the checks at the
  // bottom fail if the end leaves it stored.
  combat::setSequenceZoom(1.5);
  start_sequence(*human, kFirst, 1000, 900);
  steps(20);
  ASSERT_EQ(engine.world().count<SequenceManager>(), 0);
  start_sequence(*human, kFirst, 1000, 900);
  steps(1);
  EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 0.2);
  // A factor of 1 covers the whole distance in one step, which is why the zoom is already 0.2
  // after a single step. A zoom stored with setSequenceZoom is eased with 0.2 instead.
  EXPECT_DOUBLE_EQ(camera->SMOOTHING_FACTOR, 1);
  EXPECT_DOUBLE_EQ(camera->ZOOM_SMOOTHING, 1);
}

// The second intro starts while the first's sequence plays: each end removes only its own tracks,
// releases the camera only from its own track camera, and each manager hears only its own messages.
TEST_F(SequenceManagerTest, OverlappingSequencesKeepToTheirOwnTracks) {
  // The first sequence has 30 frames and sends its message at frame 20, when the second, started
  // after 5 steps, is already playing. The check after 36 steps falls between the two ends, and 40
  // more steps take the second past its 60 frames.
  platform::ScopedSequenceAsset first(kFirst, staged(30, {{20, "end_30_90"}}));
  platform::ScopedSequenceAsset second(kSecond, staged(60));
  SequenceManager* a = start_sequence(*human, kFirst, 1000, 900);
  steps(5);
  // The casters are each other's opponents. If this manager also acted on the first's message, it
  // would knock the human, which the checks below rule out.
  SequenceManager* b = start_sequence(*cpu, kSecond, 2000, 900);
  const int b_id = b->id();
  steps(1);
  // The ids are taken while the element is live, so the same three objects can be checked after
  // the first end and again after the second.
  const std::vector<int> b_tracks = platform::layerSequenceInstances(b->sequence_id);
  ASSERT_EQ(b_tracks.size(), 3u);
  EXPECT_FALSE(a->ownsTrack(b_tracks[0]));
  EXPECT_EQ(sequenceManagerOwning(b_tracks[0]), b);
  const platform::Instance* b_camera = b->ownTrack("SequenceTrackCamera");
  ASSERT_NE(b_camera, nullptr);
  steps(30);  // the first has ended
  ASSERT_EQ(engine.world().count<SequenceManager>(), 1);
  EXPECT_TRUE(engine.world().exists(b_id));
  for (int id : b_tracks) EXPECT_TRUE(engine.world().exists(id)) << "the second's tracks stay";
  EXPECT_EQ(engine.world().count<SequenceTarget>(), 1);
  // The second's track camera need only be among the followed objects. An end that released the
  // camera regardless of whose track camera held it would have put the resting list back.
  EXPECT_NE(std::find(camera->to_track.begin(), camera->to_track.end(), b_camera->id()), camera->to_track.end())
      << "the second's camera keeps the camera";
  EXPECT_EQ(cpu->state, S::HIPERDAMAGED) << "the first's end message knocks its own opponent";
  EXPECT_NE(human->state, S::HIPERDAMAGED) << "and not the second's";
  EXPECT_TRUE(human->visible) << "the first shows its caster";
  EXPECT_FALSE(cpu->visible) << "the second still hides its own";
  steps(40);
  EXPECT_EQ(engine.world().count<SequenceManager>(), 0);
  for (int id : b_tracks) EXPECT_FALSE(engine.world().exists(id));
  EXPECT_EQ(camera->to_track, camera->tracked_players);
  EXPECT_EQ(loggedCount(kEnd), 2);
}

// The ops of move data: a starter at the fighter its `at` names, and the adjusters on the manager
// this caster's starter made.
TEST_F(SequenceManagerTest, TheOpsStartAtTheirFighterAndAdjustTheLiveManager) {
  platform::ScopedSequenceAsset asset(kFirst, staged(200));
  // The run belongs to the human throughout. Ops that start at the enemy still make the human the
  // caster, which is why the manager is looked up by the human's id.
  MoveRun run{*human};
  // An op is found by name and run directly, without going through a move's text. An unknown name
  // fails the ASSERT, which leaves this lambda and not the test.
  auto op = [&](const char* name, std::vector<Arg> args) {
    const OpSpec* spec = findOp(name);
    ASSERT_NE(spec, nullptr) << name;
    OpCall call(*spec, run, human, nullptr, args);
    spec->run(call);
  };
  auto num = [](double v) { return Arg{.kind = Arg::Kind::Number, .number = v}; };
  auto word = [](const char* w) { return Arg{.kind = Arg::Kind::Word, .word = w}; };
  human->x = 400;
  cpu->x = 900;
  cpu->depth = 3;
  human->image_xscale = -1;
  // The depth is an offset from the fighter named: the opponent's 3 + 100 = 103. The element also
  // starts at that fighter's x, 900, and not at the caster's 400.
  op("start_sequence_depth", {num(kFirst), word("enemy"), num(100)});
  SequenceManager* m = liveSequenceManager(human->id());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(run.last, m->id());
  EXPECT_EQ(m->depth, 103) << "counted from the fighter it starts at";
  EXPECT_DOUBLE_EQ(element(*m)->x, 900);
  // With no arguments, the element takes the caster's facing, set to -1 above.
  op("updateImageXscale", {});
  EXPECT_DOUBLE_EQ(element(*m)->xscale, -1);
  op("updateImageAngle", {num(30)});
  EXPECT_DOUBLE_EQ(element(*m)->angle, 30);
  op("updateXandY", {word("room_center"), num(0), num(-50)});
  EXPECT_DOUBLE_EQ(element(*m)->x, engine.roomWidth() / 2.0);
  EXPECT_DOUBLE_EQ(element(*m)->y, engine.roomHeight() / 2.0 - 50);
  op("centerSequenceView", {});
  EXPECT_DOUBLE_EQ(element(*m)->y, 1540 - 50) << "50 px above the floor";
  // The first manager is still alive, so this checks which one the lookup prefers when a caster
  // has several.
  op("start_sequence_special", {num(kFirst), word("self")});
  SequenceManager* newer = liveSequenceManager(human->id());
  EXPECT_NE(newer, m) << "the adjusters move on to the newest";
  EXPECT_DOUBLE_EQ(element(*newer)->x, 400);
  op("start_sequence", {num(kFirst), word("self")});
  op("start_sequence_ext", {num(kFirst), word("enemy")});
  // The four starters each added a manager and replaced none. No step has run since the first, so
  // none of the sequences can have ended.
  EXPECT_EQ(engine.world().count<SequenceManager>(), 4);
  // Without a live manager the adjusters do nothing.
  clearSequences();
  // Nothing is asserted after these calls: the test passes if they return normally with no manager
  // to adjust.
  op("centerSequenceView", {});
  op("updateImageXscale", {});
}

}  // namespace
