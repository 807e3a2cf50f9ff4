/*
 * Drives sequence playback through a running engine and checks what comes out: element state,
 * recorded draw commands, log lines, broadcasts and created instances. A layer has to exist before
 * an element can be put on it, and an element stays at frame 0 until it is played; each engine
 * step then moves its head by the speed scale. The first group of tests plays the game's own
 * assets. The second installs a made-up asset under a borrowed number, so the frames of its keys,
 * messages and moments are known exactly. A last test walks the whole asset table for consistency.
 */
#include "platform/sequence.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/art_manifest.h"
#include "content/content.h"
#include "content/sequence_assets.h"
#include "platform/draw.h"
#include "platform/engine.h"

using namespace platform;
using namespace content;

namespace {

constexpr int kPunchPage = 76;  // a looping tutorial sequence
constexpr int kSlate = 6;       // a placeholder that plays once

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setEcho(false);
    // The engine takes ownership of the renderer, so the raw pointer is taken before the move;
    // afterwards rec is empty.
    auto rec = std::make_unique<RecordingRenderer>();
    recorder = rec.get();
    engine.setRenderer(std::move(rec));
    engine.rooms().add({.name = "r1"});
    engine.rooms().add({.name = "r2"});
    engine.start("r1");
    // Layers end with their room, so this one is made only after the start has entered r1.
    layerCreate(-10, "Sequence");
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  SequenceElement* element(int id) { return engine.world().get<SequenceElement>(id); }
  // Puts an element at (960, 540), the point the expected positions below are measured from, and
  // starts it, since elements are created stopped. The result is not checked here: the layer
  // "Sequence" and the asset must exist.
  int playing(int sequence, double speed = 1) {
    const int id = layerSequenceCreate("Sequence", 960, 540, sequence);
    layerSequencePlay(id);
    layerSequenceSpeedscale(id, speed);
    return id;
  }

  Engine engine{content::contentConfig()};
  // Not owned; valid only while the engine keeps this renderer.
  RecordingRenderer* recorder = nullptr;
};

TEST_F(SequenceTest, ALayerIsMadeOnceAndKeepsItsFirstDepth) {
  EXPECT_TRUE(layerExists("Sequence"));
  EXPECT_FALSE(layerExists("Sequence_layer"));
  layerCreate(5, "Sequence");
  EXPECT_EQ(engine.world().count<RoomLayer>(), 1);
  const int id = layerSequenceCreate("Sequence", 0, 0, kPunchPage);
  ASSERT_NE(id, noone);
  EXPECT_EQ(element(id)->depth, -10) << "elements take the layer's depth";
}

TEST_F(SequenceTest, NothingIsCreatedOnAMissingLayerOrForAMissingAsset) {
  // The two bad numbers sit just outside the valid range, which runs from 0 to kSequenceAssetCount
  // - 1.
  for (auto [layer, sequence] : {std::pair<const char*, int>{"Nowhere", kPunchPage}, {"Sequence", -1},
                                 {"Sequence", kSequenceAssetCount}}) {
    EXPECT_EQ(layerSequenceCreate(layer, 0, 0, sequence), noone) << layer << " " << sequence;
  }
  EXPECT_EQ(engine.world().count<SequenceElement>(), 0);
  EXPECT_TRUE(engine.log().contains("no such layer"));
  EXPECT_TRUE(engine.log().contains("no such sequence"));
  // The calls on an element that does not exist do nothing.
  layerSequencePlay(noone);
  layerSequenceXscale(12345, 2);
  layerSequenceDestroy(noone);
  EXPECT_FALSE(layerSequenceExists("Sequence", noone));
}

TEST_F(SequenceTest, AnElementWaitsForPlayThenAdvancesByItsSpeedScale) {
  const int id = layerSequenceCreate("Sequence", 960, 540, kPunchPage);
  steps(3);
  EXPECT_EQ(element(id)->head, 0) << "created stopped";
  layerSequencePlay(id);
  steps(4);
  EXPECT_DOUBLE_EQ(element(id)->head, 4);
  layerSequenceSpeedscale(id, 0.5);
  // The new speed applies from the current head: 4 + 4 * 0.5 = 6.
  steps(4);
  EXPECT_DOUBLE_EQ(element(id)->head, 6);
}

TEST_F(SequenceTest, ALoopingSequenceStartsAgainAndAOneShotHoldsItsLastFrame) {
  const int loop = playing(kPunchPage, 3);
  const int once = playing(kSlate, 3);
  const int loop_length = sequenceAsset(kPunchPage)->length, once_length = sequenceAsset(kSlate)->length;
  ASSERT_TRUE(sequenceAsset(kPunchPage)->loop);
  ASSERT_FALSE(sequenceAsset(kSlate)->loop);
  // For a length L divisible by three this moves the head L + 3 frames, which wraps to 3. Another
  // length would leave a different remainder, and the next check would fail.
  steps(loop_length / 3 + 1);
  EXPECT_DOUBLE_EQ(element(loop)->head, 3) << "one frame past the start, at three a step";
  EXPECT_FALSE(element(loop)->finished);
  // Three frames a step for once_length steps goes far past the end, so the head must be clamped
  // to the last frame, length - 1.
  steps(once_length);
  EXPECT_DOUBLE_EQ(element(once)->head, once_length - 1);
  EXPECT_TRUE(element(once)->finished);
}

TEST_F(SequenceTest, APausedSequenceHoldsItsFrameAndNeverFinishesUntilPlayedOn) {
  const int id = playing(kSlate, 2);
  const int length = sequenceAsset(kSlate)->length;
  steps(5);
  layerSequencePause(id);
  steps(length);
  EXPECT_DOUBLE_EQ(element(id)->head, 10);
  EXPECT_FALSE(layerSequenceIsFinished(id));
  layerSequencePlay(id);
  // The division rounds down: a length of 120 gives 109 / 2 = 54 steps and a head of 10 + 108 =
  // 118. One more step would reach 120 and is held at 119, which finishes it.
  steps((length - 1 - 10) / 2);  // head 118, one step short of the last frame
  EXPECT_FALSE(layerSequenceIsFinished(id));
  steps(1);
  EXPECT_TRUE(layerSequenceIsFinished(id));
  // Neither a missing element nor a second pause throws anything off.
  layerSequenceDestroy(id);
  // An element that is gone counts as finished, so code waiting for the end does not wait for
  // ever.
  EXPECT_TRUE(layerSequenceIsFinished(id));
  layerSequencePause(id);
  EXPECT_TRUE(layerSequenceIsFinished(noone));
}

TEST_F(SequenceTest, DestroyEndsTheElementAndExistsNamesItsLayer) {
  layerCreate(0, "Other");
  const int id = playing(kPunchPage);
  EXPECT_TRUE(layerSequenceExists("Sequence", id));
  EXPECT_FALSE(layerSequenceExists("Other", id));
  layerSequenceDestroy(id);
  EXPECT_FALSE(layerSequenceExists("Sequence", id));
  layerSequenceDestroy(id);  // twice is harmless
  steps(1);
}

TEST_F(SequenceTest, TracksDrawInTheRoomAroundTheElementAtItsScale) {
  const int id = playing(kPunchPage);
  layerSequenceXscale(id, 2);
  layerSequenceYscale(id, 2);
  steps(1);
  const int board = spriteIndex("spr_board_hud");
  const DrawCommand* drawn = nullptr;
  for (const auto& c : recorder->commands())
    if (c.sprite == board) drawn = &c;
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->layer, Layer::Room);
  // The board is centred 50 asset pixels above the origin, 14 x 4.2 times its 64 pixels.
  EXPECT_DOUBLE_EQ(drawn->xscale, 28);
  EXPECT_DOUBLE_EQ(drawn->yscale, 8.4);
  EXPECT_DOUBLE_EQ(drawn->x, 960 - 32 * 28);
  // The 50 asset pixels double to 100 and half the sprite's height is 32 * 8.4 = 268.8, so the top
  // edge lies at 540 - 100 - 268.8 = 171.2.
  EXPECT_DOUBLE_EQ(drawn->y, 540 - 100 - 32 * 8.4);
}

TEST_F(SequenceTest, LayersAndElementsEndWithTheRoom) {
  playing(kPunchPage);
  engine.gotoRoom("r2");
  steps(1);
  EXPECT_FALSE(layerExists("Sequence"));
  EXPECT_EQ(engine.world().count<SequenceElement>(), 0);
}

// What the playback of instance tracks, messages and moments is tried on: a made-up asset.
class SeqProbe : public Instance {
  GAME_OBJECT(SeqProbe, Instance)
 public:
  // Drawing nothing keeps the probe out of the recorded commands.
  void onDraw() override {}
};

// Hears every broadcast, with the element it came from.
class SeqListener : public Instance {
  GAME_OBJECT(SeqListener, Instance)
 public:
  std::vector<std::pair<std::string, int>> heard;
  // The source has to be read inside the handler, because it goes back to noone once the broadcast
  // is over.
  void onBroadcast(const std::string& message) override { heard.push_back({message, sequenceMessageSource()}); }
  void onDraw() override {}
};

constexpr int kFixture = 3;

// Twenty frames, 0 to 19, with messages on the first and the last, and on three neighbours that a
// fast head jumps over in one step. The probe moves from x 10 at frame 5 to x 30 at frame 9.
SequenceAsset fixture(bool loop) {
  SequenceAsset a{"seq_fixture", 20, loop, {}};
  a.instances.push_back({"SeqProbe", {SequenceKey{.frame = 5, .x = 10, .angle = 30}, SequenceKey{.frame = 9, .x = 30, .angle = 30}}});
  a.messages = {{0, "m0"}, {5, "m5"}, {6, "m6"}, {7, "m7"}, {19, "m19"}};
  // Only the first name gets a function in SetUp; the second leads to the log line checked after
  // the speed cases.
  a.moments = {{6, "seq_fixture_moment"}, {8, "seq_fixture_missing"}};
  return a;
}

class SequencePlaybackTest : public SequenceTest {
 protected:
  void SetUp() override {
    // Comes first: the listener below has to be created in the room this starts.
    SequenceTest::SetUp();
    engine.objects().add<SeqProbe>();
    registerSequenceFunction("seq_fixture_moment", [this](int element) { moments.push_back(element); });
    listener = engine.world().create<SeqListener>(0, 0);
  }
  // The registered function captures this fixture, so it is replaced before the fixture is
  // destroyed; a later call would otherwise reach a dead object.
  void TearDown() override { registerSequenceFunction("seq_fixture_moment", nullptr); }
  // A message that was not heard has no entry at all, so comparing whole maps catches missing and
  // unexpected messages alike.
  std::map<std::string, int> heardCounts() const {
    std::map<std::string, int> n;
    for (const auto& [m, source] : listener->heard) ++n[m];
    return n;
  }
  SeqListener* listener = nullptr;
  std::vector<int> moments;
};

TEST_F(SequencePlaybackTest, MessagesAndMomentsPassOnceAtAnySpeed) {
  struct Case {
    double speed;
    bool loop;
    int steps;
    std::map<std::string, int> heard;
    int moment_calls;
  };
  // The one-shot cases run well past frame 19, so they also show that holding the last frame
  // repeats nothing. At speed 7 the first step goes from 0 to 7 and must deliver m5, m6 and m7
  // together. Backward, 57 frames reach frame 19 after 1, 21 and 41 frames, hence three times
  // rather than two.
  const std::vector<Case> cases = {
      {1, false, 30, {{"m0", 1}, {"m5", 1}, {"m6", 1}, {"m7", 1}, {"m19", 1}}, 1},
      {2, false, 30, {{"m0", 1}, {"m5", 1}, {"m6", 1}, {"m7", 1}, {"m19", 1}}, 1},
      {0.5, false, 60, {{"m0", 1}, {"m5", 1}, {"m6", 1}, {"m7", 1}, {"m19", 1}}, 1},
      {7, false, 30, {{"m0", 1}, {"m5", 1}, {"m6", 1}, {"m7", 1}, {"m19", 1}}, 1},
      // 57 frames of a 20-frame loop: frames 0, 5, 6 and 7 pass three times, 19 twice.
      {3, true, 19, {{"m0", 3}, {"m5", 3}, {"m6", 3}, {"m7", 3}, {"m19", 2}}, 3},
      // The same loop played backward from frame 0: every frame passes three times.
      {-3, true, 19, {{"m0", 3}, {"m5", 3}, {"m6", 3}, {"m7", 3}, {"m19", 3}}, 3},
  };
  for (const Case& c : cases) {
    ScopedSequenceAsset asset(kFixture, fixture(c.loop));
    // The listener and the moments list are shared by all cases and must start empty for each.
    listener->heard.clear();
    moments.clear();
    const int id = playing(kFixture, c.speed);
    steps(c.steps);
    EXPECT_EQ(heardCounts(), c.heard) << "speed " << c.speed;
    EXPECT_EQ(static_cast<int>(moments.size()), c.moment_calls) << "speed " << c.speed;
    for (const auto& [m, source] : listener->heard) EXPECT_EQ(source, id) << m;
    for (int element : moments) EXPECT_EQ(element, id);
    EXPECT_EQ(sequenceMessageSource(), noone) << "only while a message is out";
    // Destroyed while this case's asset is still in scope, so no old element plays on when the
    // next case installs its own.
    layerSequenceDestroy(id);
    steps(1);
  }
  EXPECT_TRUE(engine.log().contains("no function seq_fixture_missing"));
}

TEST_F(SequencePlaybackTest, InstanceTracksLiveFromTheirFirstKeyThroughTheirLast) {
  ScopedSequenceAsset asset(kFixture, fixture(false));
  const int id = playing(kFixture);
  steps(4);  // head 4
  EXPECT_EQ(engine.world().count<SeqProbe>(), 0);
  steps(1);  // head 5: the first key
  ASSERT_EQ(engine.world().count<SeqProbe>(), 1);
  const std::vector<int> made = layerSequenceInstances(id, "SeqProbe");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(layerSequenceInstances(id), made);
  EXPECT_TRUE(layerSequenceInstances(id, "SeqListener").empty());
  const Instance* probe = engine.world().find(made[0]);
  EXPECT_DOUBLE_EQ(probe->x, 960 + 10);
  steps(2);  // head 7: half way to the last key
  // Positions are interpolated between keys: 10 + 20 * (7 - 5) / (9 - 5) = 20.
  EXPECT_DOUBLE_EQ(probe->x, 960 + 20);
  steps(2);  // head 9: the last key
  EXPECT_TRUE(engine.world().exists(made[0]));
  steps(1);
  // Asked by id, because the probe pointer must not be used once the instance is gone.
  EXPECT_FALSE(engine.world().exists(made[0])) << "gone after its last key";
  EXPECT_EQ(layerSequenceInstances(id, "SeqProbe"), made) << "still known to its element";
  // The one-shot now holds frame 19, and that must not bring the probe back.
  steps(20);
  EXPECT_EQ(engine.world().count<SeqProbe>(), 0) << "made once a pass";
}

TEST_F(SequencePlaybackTest, AnInstanceTrackEndsWithItsElement) {
  ScopedSequenceAsset asset(kFixture, fixture(false));
  const int id = playing(kFixture);
  steps(6);
  ASSERT_EQ(engine.world().count<SeqProbe>(), 1);
  layerSequenceDestroy(id);
  // No step lies between the destroy and this count: the instance goes at once, and the element's
  // list goes with it.
  EXPECT_EQ(engine.world().count<SeqProbe>(), 0);
  EXPECT_TRUE(layerSequenceInstances(id).empty());
}

// The key (10, 0) at angle 30, seen through the element's scale, mirroring and angle about its
// origin at (960, 540).
TEST_F(SequencePlaybackTest, TracksFollowTheElementsScaleMirroringAndAngle) {
  struct Case {
    double xscale, yscale, angle;
    double x, y, key_angle;
  };
  // Scale and mirroring come before the turn, and y grows downward. At angle 90 the offset (10, 0)
  // becomes (0, -10), giving (960, 530) and 30 + 90 = 120. Mirrored in x it is first (-10, 0) at
  // -30, then (0, 10) at 60, giving (960, 550). Mirroring in y leaves the place alone, as the
  // key's y is 0, but still flips the angle.
  const Case cases[] = {
      {1, 1, 0, 970, 540, 30},    {2, 1, 0, 980, 540, 30},     {-1, 1, 0, 950, 540, -30},
      {1, 1, 90, 960, 530, 120},  {-1, 1, 90, 960, 550, 60},   {1, -1, 0, 970, 540, -30},
  };
  SequenceAsset a = fixture(false);
  a.tracks.push_back({"spr_board_hud", {SequenceKey{.frame = 0, .x = 10, .angle = 30}, SequenceKey{.frame = 19, .x = 10, .angle = 30}}});
  // With both keys at x 10 the expected place does not depend on how far the head is between them.
  a.instances[0].keys[1].x = 10;
  ScopedSequenceAsset asset(kFixture, a);
  const int board = spriteIndex("spr_board_hud");
  for (const Case& c : cases) {
    const int id = playing(kFixture);
    layerSequenceXscale(id, c.xscale);
    layerSequenceYscale(id, c.yscale);
    layerSequenceAngle(id, c.angle);
    // Five steps bring the head to the probe's first key; earlier, the list indexed below would be
    // empty.
    steps(5);
    const Instance* probe = engine.world().find(layerSequenceInstances(id)[0]);
    EXPECT_NEAR(probe->x, c.x, 1e-9) << c.xscale << " " << c.yscale << " " << c.angle;
    EXPECT_NEAR(probe->y, c.y, 1e-9) << c.xscale << " " << c.yscale << " " << c.angle;
    EXPECT_NEAR(probe->image_angle, c.key_angle, 1e-9) << c.xscale << " " << c.yscale << " " << c.angle;
    const DrawCommand* drawn = nullptr;
    for (const auto& d : recorder->commands())
      if (d.sprite == board) drawn = &d;
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->x, c.x, 1e-9);
    EXPECT_NEAR(drawn->y, c.y, 1e-9);
    EXPECT_NEAR(drawn->angle, c.key_angle, 1e-9);
    // Mirroring reaches the renderer as a negative scale.
    EXPECT_DOUBLE_EQ(drawn->xscale, c.xscale);
    layerSequenceDestroy(id);
    steps(1);
  }
}

TEST_F(SequencePlaybackTest, AnElementMovesAndTurnsAfterItIsMade) {
  const int id = playing(kSlate);
  layerSequenceX(id, 100);
  layerSequenceY(id, 200);
  layerSequenceAngle(id, 45);
  EXPECT_DOUBLE_EQ(element(id)->x, 100);
  EXPECT_DOUBLE_EQ(element(id)->y, 200);
  EXPECT_DOUBLE_EQ(element(id)->angle, 45);
  // NaN resets the angle to 0 instead of keeping the 45 set before.
  layerSequenceAngle(id, NAN);
  EXPECT_DOUBLE_EQ(element(id)->angle, 0) << "no number, no turn";
  layerSequenceX(noone, 1);  // nothing to move
  layerSequenceAngle(noone, 1);
}

TEST(SequenceAssets, EveryNumberHasANamedAssetWhoseSpritesAreKnownArt) {
  // The engine is built first because its configuration supplies the assets looked up below.
  Engine engine{content::contentConfig()};
  std::set<std::string> names;
  for (int n = 0; n < kSequenceAssetCount; ++n) {
    const SequenceAsset* a = sequenceAsset(n);
    ASSERT_NE(a, nullptr) << n;
    EXPECT_TRUE(names.insert(a->name).second) << "each number its own asset: " << a->name;
    EXPECT_GT(a->length, 1) << a->name;
    for (const auto& track : a->tracks) {
      EXPECT_TRUE(findArtSpec(track.sprite).has_value()) << a->name << ": " << track.sprite;
      // Stops here on an empty track, since back() below needs at least one key.
      ASSERT_FALSE(track.keys.empty()) << a->name << ": " << track.sprite;
      for (size_t k = 1; k < track.keys.size(); ++k)
        EXPECT_LE(track.keys[k - 1].frame, track.keys[k].frame) << a->name << ": " << track.sprite;
      // A last key may lie at the length itself, one past the last frame the head can hold.
      EXPECT_LE(track.keys.back().frame, a->length) << a->name << ": " << track.sprite;
    }
  }
  for (int tutorial = 72; tutorial <= 78; ++tutorial) EXPECT_TRUE(sequenceAsset(tutorial)->loop) << tutorial;
}

}  // namespace
