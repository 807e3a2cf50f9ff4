// What an engine's sequences read is that engine's own: a fresh engine starts with no asset
// source, no stand-in asset and no sequence function of an engine before it.
#include "platform/sequence.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

using namespace platform;

namespace {

TEST(SequenceSetup, AFreshEngineKeepsNothingOfTheEngineBeforeIt) {
  SequenceAsset source_asset{.name = "seq_from_source", .length = 5};
  {
    Engine first;
    setSequenceAssetSource(first, [&](int number) { return number == 1 ? &source_asset : nullptr; });
    registerSequenceFunction("seq_fixture_function", [](int) {});
    ScopedSequenceAsset stand_in(2, SequenceAsset{.name = "seq_stand_in"});
    ASSERT_EQ(sequenceAsset(1), &source_asset);
    ASSERT_TRUE(sequenceFunctionExists("seq_fixture_function"));
  }
  Engine second;
  second.rooms().add({.name = "room"});
  second.start("room");
  layerCreate(0, "layer");
  EXPECT_EQ(sequenceAsset(1), nullptr);
  EXPECT_FALSE(sequenceFunctionExists("seq_fixture_function"));
  EXPECT_EQ(layerSequenceCreate("layer", 0, 0, 2), noone) << "the stand-in was the first engine's";
}

TEST(SequenceSetup, AStandInBelongsToTheEngineItWasMadeIn) {
  Engine outer;
  ScopedSequenceAsset stand_in(3, SequenceAsset{.name = "seq_outer"});
  {
    Engine inner;  // current while it lives
    inner.rooms().add({.name = "room"});
    inner.start("room");
    layerCreate(0, "layer");
    EXPECT_EQ(layerSequenceCreate("layer", 0, 0, 3), noone);
  }
  outer.rooms().add({.name = "room"});
  outer.start("room");
  layerCreate(0, "layer");
  EXPECT_NE(layerSequenceCreate("layer", 0, 0, 3), noone);
}

}  // namespace
