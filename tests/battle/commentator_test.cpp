// The martial tournament's announcer: the chance to show, the life of a line, the slide and what
// it draws, on an engine with nothing else in its room.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "battle/commentator.h"
#include "game/description.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "shell/globals.h"

namespace {

using battle::obj_commentator_base;
using battle::obj_commentator_martial;

// Runs the announcer through whole engine steps in an otherwise empty room, so what the recorder
// holds can only come from it.
class CommentatorTest : public ::testing::Test {
 protected:
  CommentatorTest() {
    engine.log().setEcho(false);
    auto rec = std::make_unique<platform::RecordingRenderer>();
    recorder = rec.get();
    engine.setRenderer(std::move(rec));
    engine.rooms().add({.name = "arena"});
    engine.start("arena");
    // The chance to show and the choice of remark are random; the seed makes them repeat.
    engine.random().seed(7);
  }
  template <class T>
  T* make() {
    return engine.world().createDepth<T>(0, 0, -10);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  // Keeps only the interface layer, where positions are in screen units and the announcer draws.
  std::vector<platform::DrawCommand> guiCommands() const {
    std::vector<platform::DrawCommand> out;
    for (const auto& c : recorder->commands())
      if (c.layer == platform::Layer::Gui) out.push_back(c);
    return out;
  }

  // Declared before the engine so that the globals are set up first and, as members are destroyed
  // in reverse order, outlive it.
  shell::GlobalsScope scope;
  platform::Engine engine{game::engineConfig()};
  platform::RecordingRenderer* recorder = nullptr;
};

TEST_F(CommentatorTest, StartsHiddenJustOffTheRightEdge) {
  auto* c = make<obj_commentator_martial>();
  EXPECT_FALSE(c->visible);
  EXPECT_EQ(c->sprite_x, platform::guiWidth());
  EXPECT_EQ(c->message_duration, 180);
  EXPECT_EQ(c->appear_probability, 0.5);
  EXPECT_EQ(c->announcer_sprite, platform::spriteIndex("spr_gui_announcer_martial"));
}

TEST_F(CommentatorTest, AboutHalfOfTheCallsShowUnderAFixedSeed) {
  auto* c = make<obj_commentator_base>();
  int shown = 0;
  constexpr int kCalls = 2000;
  for (int i = 0; i < kCalls; ++i) {
    // Put back by hand so that each call is judged alone and a show from an earlier one cannot be
    // counted again.
    c->visible = false;
    c->message.clear();
    c->showMessage("Que increible");
    shown += c->visible;
    EXPECT_EQ(c->message, c->visible ? "Que increible" : "") << "a call that draws no show changes nothing";
  }
  // The bounds are 900 and 1100 of 2000. At even odds the count spreads by about 22, so they lie
  // over four deviations out.
  EXPECT_GT(shown, kCalls * 45 / 100);
  EXPECT_LT(shown, kCalls * 55 / 100);
}

TEST_F(CommentatorTest, ALineLivesItsFramesThenHidesAndGoesBackOffTheEdge) {
  auto* c = make<obj_commentator_martial>();
  // A probability of 1 takes chance out, so each showMessage call below is sure to show.
  c->appear_probability = 1;
  c->showMessage("Que increible");
  EXPECT_TRUE(c->visible);
  EXPECT_EQ(c->message_timer, 180);
  steps(179);
  EXPECT_TRUE(c->visible);
  EXPECT_LT(c->sprite_x, platform::guiWidth());
  steps(1);
  EXPECT_FALSE(c->visible) << "hidden after 180 frames";
  EXPECT_EQ(c->sprite_x, platform::guiWidth());

  c->showMessage("Otra", 10);
  // The second argument replaces the default length of 180 frames and is kept in message_duration.
  EXPECT_EQ(c->message_duration, 10);
  steps(10);
  EXPECT_FALSE(c->visible);
}

TEST_F(CommentatorTest, SlidesInAFifthOfTheWayEachFrameAndSettlesAgainstTheEdge) {
  auto* c = make<obj_commentator_martial>();
  c->appear_probability = 1;
  c->showMessage("Que increible");
  // The sprite is drawn at five times its size, so at rest its right side touches the screen's
  // edge.
  const double rest = platform::guiWidth() - 5.0 * platform::spriteWidth(c->announcer_sprite);
  steps(1);
  // Each step covers a fifth of the distance left, so 80% remains after one step and 64% after
  // two.
  EXPECT_DOUBLE_EQ(c->sprite_x, platform::guiWidth() + (rest - platform::guiWidth()) / 5);
  steps(100);
  // After 101 steps 0.8^101 of the way is left, far below a hundredth of a pixel, though the
  // position need not equal the rest exactly.
  EXPECT_NEAR(c->sprite_x, rest, 0.01);
}

TEST_F(CommentatorTest, ANewLineReplacesOneStillShowingAndStartsTheSlideAgain) {
  auto* c = make<obj_commentator_martial>();
  c->appear_probability = 1;
  c->showMessage("Primera");
  steps(50);
  c->showMessage("Segunda", 60);
  EXPECT_EQ(c->message, "Segunda");
  EXPECT_EQ(c->message_timer, 60);
  // Set back to the edge at once, before another step runs, although 50 frames had already brought
  // the sprite in.
  EXPECT_EQ(c->sprite_x, platform::guiWidth());
}

TEST_F(CommentatorTest, TheBaseAloneNeverDraws) {
  auto* c = make<obj_commentator_base>();
  c->appear_probability = 1;
  c->showMessage("Que increible");
  steps(3);
  // The base keeps the message, the timer and the visible flag; drawing comes with the derived
  // announcer.
  EXPECT_TRUE(c->visible);
  EXPECT_TRUE(recorder->commands().empty());
}

TEST_F(CommentatorTest, DrawsTheAnnouncerAndCentresTheLineByCharactersNotBytes) {
  auto* c = make<obj_commentator_martial>();
  c->appear_probability = 1;
  const std::string line = "¡Pero qué increible!";  // 20 characters, 23 bytes
  c->showMessage(line);
  steps(1);
  const auto gui = guiCommands();
  ASSERT_FALSE(gui.empty());
  const int sprite = c->announcer_sprite;
  const double top = platform::guiHeight() - 5.0 * platform::spriteHeight(sprite);
  EXPECT_EQ(gui[0].sprite, sprite);
  EXPECT_DOUBLE_EQ(gui[0].x, c->sprite_x);
  EXPECT_DOUBLE_EQ(gui[0].y, top);
  EXPECT_EQ(gui[0].xscale, 5);

  // Twenty cells of 40 make 800. Counting bytes would widen the text and push it to the left.
  const double left = (platform::guiWidth() - 20 * 40.0) / 2;
  const int font = platform::spriteIndex("spr_minimal_font");
  std::vector<platform::DrawCommand> glyphs;
  for (const auto& cmd : gui)
    if (cmd.sprite == font) glyphs.push_back(cmd);
  // "¡", the spaces, "é" and "!" leave their places empty: P e r o q u i n c r e i b l e.
  ASSERT_EQ(glyphs.size(), 15u);
  // "¡" has no glyph but still takes the first cell, which is why the first drawn letter is one
  // cell in.
  EXPECT_DOUBLE_EQ(glyphs.front().x, left + 40) << "the P stands in the second place";
  EXPECT_DOUBLE_EQ(glyphs.front().y, top + 5.0 * platform::spriteHeight(sprite) / 2);
  // Counting cells from 0, the final "e" is number 18 and "!" is number 19.
  EXPECT_DOUBLE_EQ(glyphs.back().x, left + 18 * 40) << "the final e stands before the !";
  EXPECT_EQ(glyphs.front().xscale, 4);
}

TEST_F(CommentatorTest, TheSpecialRemarkIsOneOfItsTwentyLines) {
  auto* c = make<obj_commentator_martial>();
  c->appear_probability = 1;
  const std::set<std::string> known(obj_commentator_martial::special_messages.begin(),
                                    obj_commentator_martial::special_messages.end());
  // Built as a set, so a size of 20 also shows that no remark is listed twice.
  EXPECT_EQ(known.size(), 20u);
  std::set<std::string> said;
  // With 20 lines to choose from, an even pick leaves a given one out of 400 draws about once in a
  // billion.
  for (int i = 0; i < 400; ++i) {
    c->showRandomSpecialMessage();
    EXPECT_TRUE(known.count(c->message)) << c->message;
    EXPECT_EQ(c->message_duration, 180);
    said.insert(c->message);
  }
  EXPECT_EQ(said.size(), 20u) << "every line comes up";
  // The entries are C strings, so their text is compared and not their addresses.
  EXPECT_STREQ(obj_commentator_martial::special_messages.front(), "¡Wow, que gran poder!");
  EXPECT_STREQ(obj_commentator_martial::special_messages.back(), "¡Un golpe devastador!");
}

}  // namespace
