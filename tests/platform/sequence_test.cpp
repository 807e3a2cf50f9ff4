#include "platform/sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/art_manifest.h"
#include "platform/draw.h"
#include "platform/engine.h"

using namespace platform;

namespace {

constexpr int kPunchPage = 76;  // a looping tutorial sequence
constexpr int kSlate = 6;       // a placeholder that plays once

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setEcho(false);
    auto rec = std::make_unique<RecordingRenderer>();
    recorder = rec.get();
    engine.setRenderer(std::move(rec));
    engine.rooms().add({.name = "r1"});
    engine.rooms().add({.name = "r2"});
    engine.start("r1");
    layerCreate(-10, "Sequence");
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  SequenceElement* element(int id) { return engine.world().get<SequenceElement>(id); }
  int playing(int sequence, double speed = 1) {
    const int id = layerSequenceCreate("Sequence", 960, 540, sequence);
    layerSequencePlay(id);
    layerSequenceSpeedscale(id, speed);
    return id;
  }

  Engine engine;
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
  steps(4);
  EXPECT_DOUBLE_EQ(element(id)->head, 6);
}

TEST_F(SequenceTest, ALoopingSequenceStartsAgainAndAOneShotHoldsItsLastFrame) {
  const int loop = playing(kPunchPage, 3);
  const int once = playing(kSlate, 3);
  const int loop_length = sequenceAsset(kPunchPage)->length, once_length = sequenceAsset(kSlate)->length;
  ASSERT_TRUE(sequenceAsset(kPunchPage)->loop);
  ASSERT_FALSE(sequenceAsset(kSlate)->loop);
  steps(loop_length / 3 + 1);
  EXPECT_DOUBLE_EQ(element(loop)->head, 3) << "one frame past the start, at three a step";
  EXPECT_FALSE(element(loop)->finished);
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
  steps((length - 1 - 10) / 2);  // head 118, one step short of the last frame
  EXPECT_FALSE(layerSequenceIsFinished(id));
  steps(1);
  EXPECT_TRUE(layerSequenceIsFinished(id));
  // Neither a missing element nor a second pause throws anything off.
  layerSequenceDestroy(id);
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
  EXPECT_DOUBLE_EQ(drawn->y, 540 - 100 - 32 * 8.4);
}

TEST_F(SequenceTest, LayersAndElementsEndWithTheRoom) {
  playing(kPunchPage);
  engine.gotoRoom("r2");
  steps(1);
  EXPECT_FALSE(layerExists("Sequence"));
  EXPECT_EQ(engine.world().count<SequenceElement>(), 0);
}

TEST(SequenceAssets, EveryNumberHasANamedAssetWhoseSpritesAreKnownArt) {
  std::set<std::string> names;
  for (int n = 0; n < kSequenceAssetCount; ++n) {
    const SequenceAsset* a = sequenceAsset(n);
    ASSERT_NE(a, nullptr) << n;
    EXPECT_TRUE(names.insert(a->name).second) << "each number its own asset: " << a->name;
    EXPECT_GT(a->length, 1) << a->name;
    for (const auto& track : a->tracks) {
      EXPECT_TRUE(findArtSpec(track.sprite).has_value()) << a->name << ": " << track.sprite;
      ASSERT_FALSE(track.keys.empty()) << a->name << ": " << track.sprite;
      for (size_t k = 1; k < track.keys.size(); ++k)
        EXPECT_LE(track.keys[k - 1].frame, track.keys[k].frame) << a->name << ": " << track.sprite;
      EXPECT_LE(track.keys.back().frame, a->length) << a->name << ": " << track.sprite;
    }
  }
  for (int tutorial = 72; tutorial <= 78; ++tutorial) EXPECT_TRUE(sequenceAsset(tutorial)->loop) << tutorial;
}

}  // namespace
