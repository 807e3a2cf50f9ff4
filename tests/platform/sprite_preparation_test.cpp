// The renderer makes a sprite's texture before its first draw: for the art a room's start makes,
// and for all art made already when a renderer takes over.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/draw.h"
#include "platform/engine.h"

namespace {

using namespace platform;

// The engine takes ownership of the renderer, so the sprite numbers go to a vector the test keeps
// and can read afterwards.
class PreparingRenderer : public RecordingRenderer {
 public:
  explicit PreparingRenderer(std::vector<int>& prepared) : prepared_(prepared) {}
  void prepareSprite(int sprite) override { prepared_.push_back(sprite); }

 private:
  std::vector<int>& prepared_;
};

SpriteArt art(const char* name) {
  SpriteArt a;
  a.info = {.name = name, .width = 4, .height = 4};
  a.frames.push_back(Image(4, 4));
  return a;
}

TEST(SpritePreparation, TheArtARoomStartMakesIsPreparedAndArtMadeBeforeGoesToANewRenderer) {
  Engine engine;
  engine.log().setEcho(false);
  engine.art().add(art("spr_prep_one"));
  engine.art().add(art("spr_prep_two"));
  int one = -1, two = -1;
  // add only registers the art. The spriteIndex call in the creation code is what makes it, so
  // each room makes one sprite.
  engine.rooms().add({.name = "first", .creation_code = [&] { one = spriteIndex("spr_prep_one"); }});
  engine.rooms().add({.name = "second", .creation_code = [&] { two = spriteIndex("spr_prep_two"); }});
  std::vector<int> prepared;
  engine.setRenderer(std::make_unique<PreparingRenderer>(prepared));
  EXPECT_TRUE(prepared.empty()) << "nothing made yet";

  engine.start("first");
  EXPECT_EQ(prepared, std::vector<int>{one});
  // The room changes during the next step, so the second sprite is prepared only once step has
  // run.
  engine.gotoRoom("second");
  engine.step();
  EXPECT_EQ(prepared, (std::vector<int>{one, two})) << "only what the second room made";

  std::vector<int> taken_over;
  // The new renderer gets both sprites at once, in the order they were made, with no room start in
  // between.
  engine.setRenderer(std::make_unique<PreparingRenderer>(taken_over));
  EXPECT_EQ(taken_over, (std::vector<int>{one, two}));
}

}  // namespace
