/*
 * Checks the yes/no window that is laid over a screen: where it accepts presses, what an answer
 * does to the screen below, and what it draws. The fixture opens one window over a test screen,
 * and its callback counts the YES answers. An answer closes the window and clears the parent's
 * confirm_open flag, and YES also plays a sound and runs the callback. Tests follow the window by
 * its id, because it may be gone after a press.
 */
#include <gtest/gtest.h>

#include "platform/draw.h"
#include "shell/overlay_fixture.h"

namespace testing_shell {
namespace {

using shell::ConfirmSubView;

class ConfirmViewTest : public OverlayTest {
 protected:
  ConfirmViewTest() {
    screen = engine().world().create<TestScreen>(0, 0);
    screen->confirm_open = true;
    view = shell::showConfirmView(*screen, [this] { ++yes; });
    // The id is kept beside the pointer: once the window has been answered, open() can still ask
    // the world about the id, while the pointer must no longer be used.
    view_id = view->id();
  }
  bool open() { return engine().world().exists(view_id); }

  TestScreen* screen;
  ConfirmSubView* view;
  int view_id;
  int yes = 0;
};

TEST_F(ConfirmViewTest, InitPlacesTheWindowAndTakesKey45AsItsQuestion) {
  EXPECT_EQ(view->depth, -100);
  EXPECT_EQ(view->message, "Are you sure?");
  EXPECT_EQ(view->parent_view, screen->id());
  // The button positions are centres. YES at 760, 640 reaches 200 to each side and 70 up and down,
  // which gives the rectangle used by the press test below.
  EXPECT_DOUBLE_EQ(view->yes_x, 760);
  EXPECT_DOUBLE_EQ(view->no_x, 1160);
  EXPECT_DOUBLE_EQ(view->yes_y, 640);
}

struct PressCase {
  double x, y;
  int outcome;  // 0 nothing, 1 YES, 2 NO
};

TEST_F(ConfirmViewTest, PressesOnAndNextToTheButtonEdges) {
  // YES is (560, 570)-(960, 710) and NO (960, 570)-(1360, 710), both open rectangles.
  const PressCase cases[] = {
      {560, 640, 0},   {560.5, 640, 1}, {959.5, 640, 1}, {960, 640, 0},   {960.5, 640, 2},
      {1359.5, 640, 2}, {1360, 640, 0}, {760, 570, 0},   {760, 570.5, 1}, {760, 709.5, 1},
      {760, 710, 0},   {1160, 570, 0},  {1160, 709.5, 2}, {1160, 710, 0}, {960, 540, 0},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "press at " << c.x << ", " << c.y);
    // Cases that answer nothing leave their window open, so it is removed, and a step is run,
    // before the next one is made. Otherwise one press could reach two windows.
    engine().world().each<ConfirmSubView>([](ConfirmSubView& v) { v.destroy(); });
    steps(1);
    // Silences the accept sound of an earlier YES, so the check below hears this case alone.
    engine().audio().stopAll();
    yes = 0;
    // An earlier answer cleared the flag; it must be true again for the check to show that this
    // press cleared it.
    screen->confirm_open = true;
    view_id = shell::showConfirmView(*screen, [this] { ++yes; })->id();
    press(c.x, c.y);
    EXPECT_EQ(yes, c.outcome == 1 ? 1 : 0);
    EXPECT_EQ(open(), c.outcome == 0);
    EXPECT_EQ(screen->confirm_open, c.outcome == 0);
    EXPECT_EQ(playing("snd_hud_acept"), c.outcome == 1);
    // A second press where the button was finds no window: the callback ran once at most.
    press(c.x, c.y);
    EXPECT_EQ(yes, c.outcome == 1 ? 1 : 0);
  }
}

TEST_F(ConfirmViewTest, KeysAndAHeldButtonDoNothing) {
  // Enter and escape go down and two steps pass without an answer; yes is still 1 after the mouse
  // press, so the keys added nothing.
  auto& in = engine().input();
  in.keyEvent(platform::vk::enter, true);
  in.keyEvent(platform::vk::escape, true);
  steps(2);
  in.mouseMove(760, 640);
  in.mouseButton(platform::mb::left, true);
  steps(1);
  ASSERT_FALSE(open());  // the press itself answers
  EXPECT_EQ(yes, 1);

  // A button already down when the window opens is no press.
  yes = 0;
  // The left button was pressed above and never released, so it is still down over YES while this
  // window opens.
  view_id = shell::showConfirmView(*screen, [this] { ++yes; })->id();
  steps(5);
  EXPECT_TRUE(open());
  EXPECT_EQ(yes, 0);
}

TEST_F(ConfirmViewTest, AWindowWithoutParentLeavesOtherViewsAlone) {
  view->destroy();
  auto* direct = engine().world().create<ConfirmSubView>(0, 0);
  direct->init([this] { ++yes; }, shell::get_text(44));
  EXPECT_EQ(direct->message, "Exit the battle?");
  EXPECT_EQ(direct->parent_view, platform::noone);
  // Set by hand as a probe: a window without a parent must close on NO and leave this flag alone.
  screen->confirm_open = true;
  press(1160, 640);
  EXPECT_EQ(live<ConfirmSubView>(), 0);
  EXPECT_TRUE(screen->confirm_open);
  EXPECT_EQ(yes, 0);
}

TEST_F(ConfirmViewTest, ACallbackThatEndsItsScreenStillLetsTheWindowEnd) {
  view->destroy();
  view_id = shell::showConfirmView(*screen, [this] {
              ++yes;
              // Destroys the window's own parent during the callback, so the window has to finish
              // closing without counting on the screen still being there.
              screen->destroy();
            })->id();
  press(760, 640);
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(open());
}

TEST_F(ConfirmViewTest, EveryOverlayLeavesTheScreenBelowRunning) {
  shell::showSaveProfileView(nullptr, 1);
  shell::createNotificationView({{shell::NotificationType::GOLD, 5}});
  shell::showSnackbar("x");
  steps(3);
  press(100, 100);  // outside every button
  // Three steps from the call above and one from the press make four, so no overlay held the
  // screen back for even one step.
  EXPECT_EQ(screen->steps_seen, 4);
  EXPECT_EQ(screen->presses, 1);
  EXPECT_TRUE(open());
}

TEST_F(ConfirmViewTest, DrawsDimmedScreenWindowQuestionAndButtons) {
  // Two button frames, whatever art is on the machine.
  platform::SpriteArt art;
  art.info.name = "spr_gui_button";
  art.info.frames = 2;
  art.info.width = 100;
  art.info.height = 36;
  // Blank images of the right size are enough, as the recorder notes sprite, frame and position
  // and not the pixels.
  art.frames.assign(2, platform::Image(100, 36));
  engine().art().add(std::move(art));
  engine().sprites().define(engine().art().describe("spr_gui_button").value());

  auto rec = std::make_unique<platform::RecordingRenderer>();
  // The engine takes ownership of the renderer below, so this plain pointer is the test's way to
  // the recorded commands and is valid while the engine keeps that renderer.
  auto* recorder = rec.get();
  engine().setRenderer(std::move(rec));
  steps(1);
  const auto& cmds = recorder->commands();
  // Each flag is set when a matching command is found anywhere in the list, so the test does not
  // fix the drawing order.
  bool dim = false, window = false, yes_button = false, no_button = false, question = false;
  for (const auto& c : cmds) {
    if (c.kind == platform::DrawKind::Rectangle && c.colour == platform::c_black && c.x == 0 && c.x2 == 1920 &&
        std::abs(c.alpha - 0.9) < 1e-9)
      dim = true;
    if (c.kind == platform::DrawKind::Sprite && c.sprite == platform::spriteIndex("spr_gui_window") && c.x == 960 &&
        c.y == 540)
      window = true;
    if (c.kind == platform::DrawKind::Sprite && c.sprite == platform::spriteIndex("spr_gui_button")) {
      // YES uses frame 1 of the button sprite and NO uses frame 0.
      yes_button |= c.frame == 1 && c.x == 760 && c.y == 640;
      no_button |= c.frame == 0 && c.x == 1160 && c.y == 640;
    }
    if (c.kind == platform::DrawKind::Text && c.text == "Are you sure?" && c.colour == platform::c_white &&
        c.font == platform::fontIndex("font_map_detail"))
      question = true;
    // Applies to every recorded command, including those the flags do not look for.
    EXPECT_EQ(c.layer, platform::Layer::Gui);
  }
  EXPECT_TRUE(dim);
  EXPECT_TRUE(window);
  EXPECT_TRUE(yes_button);
  EXPECT_TRUE(no_button);
  EXPECT_TRUE(question);
}

}  // namespace
}  // namespace testing_shell
