/*
 * Checks a message bar's life step by step: it slides up into view, holds, fades and destroys
 * itself, and a new bar removes the old one. The tests advance the engine in steps and read the
 * bar's fields, so the step counts are exact.
 */
#include <gtest/gtest.h>

#include "platform/draw.h"
#include "shell/overlay_fixture.h"

namespace testing_shell {
namespace {

using shell::SnackbarView;

using SnackbarTest = OverlayTest;

TEST_F(SnackbarTest, SlidesInHoldsTwoSecondsAndSlidesOut) {
  auto* bar = shell::showSnackbar("Código incorrecto");
  const int id = bar->id();
  EXPECT_EQ(bar->depth, -200);
  EXPECT_DOUBLE_EQ(bar->left(), 530);
  EXPECT_DOUBLE_EQ(bar->top, 1158);
  EXPECT_DOUBLE_EQ(bar->back_opacity, 0);

  // 206 pixels at 9 a step: 23 steps, the opacities capped on the way.
  steps(22);
  // After 22 steps the bar has moved 198 pixels, 8 short; the 23rd stops at 952 instead of
  // overshooting.
  EXPECT_EQ(bar->state, 0);
  steps(1);
  EXPECT_EQ(bar->state, 1);
  EXPECT_DOUBLE_EQ(bar->top, 952);
  EXPECT_DOUBLE_EQ(bar->back_opacity, 0.88);
  EXPECT_DOUBLE_EQ(bar->text_opacity, 1);

  // The hold lasts 120 steps, so the state must not change at 119.
  steps(119);
  EXPECT_EQ(bar->state, 1);
  steps(1);
  EXPECT_EQ(bar->state, 2);

  auto rec = std::make_unique<platform::RecordingRenderer>();
  auto* recorder = rec.get();
  engine().setRenderer(std::move(rec));
  steps(1);
  bool message = false, mark = false;
  for (const auto& c : recorder->commands()) {
    message |= c.kind == platform::DrawKind::Text && c.text == "Código incorrecto" && c.x == 960;
    mark |= c.kind == platform::DrawKind::Text && c.text == "!";
  }
  EXPECT_TRUE(message);
  EXPECT_TRUE(mark);

  // With the step drawn above this makes 22 of fading; the 23rd destroys the bar.
  steps(21);
  EXPECT_DOUBLE_EQ(bar->back_opacity, 0);
  EXPECT_DOUBLE_EQ(bar->text_opacity, 0);
  steps(1);
  EXPECT_FALSE(engine().world().exists(id));
}

TEST_F(SnackbarTest, ASecondSnackbarReplacesTheFirstAtOnce) {
  const int first = shell::showSnackbar("uno")->id();
  // Thirty steps put the first bar past its 23-step slide and into its hold.
  steps(30);
  auto* second = shell::showSnackbar("dos");
  EXPECT_FALSE(engine().world().exists(first));
  EXPECT_EQ(live<SnackbarView>(), 1);
  EXPECT_EQ(second->text, "dos");
  EXPECT_DOUBLE_EQ(second->top, 1158);
  EXPECT_EQ(second->state, 0);
}

}  // namespace
}  // namespace testing_shell
