// The strict pointer test, the left press, the pointer overlay, and the battle's shadow and circle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/draw.h"
#include "platform/instance.h"
#include "shell/battle_helpers.h"
#include "shell/pointer.h"
#include "shell_fixture.h"

using namespace shell;

namespace {

// Every pointer test drives the engine's real input and then asks the shell helpers what they see,
// so both layers are covered together.
class Pointer : public ShellTest {
 protected:
  // Sets the position first and begins the step after it, the order that the tests feeding buttons
  // and fingers by hand keep too.
  void moveMouse(double x, double y) {
    eng().input().mouseMove(x, y);
    eng().input().beginStep();
  }
};

// The comparison is strict on all four sides. The point (200, 150) also shows that the last two
// arguments are the far corner: as a width, 200 would stretch the rectangle to x 300 and hold that
// point.
TEST_F(Pointer, TheEdgesLieOutside) {
  struct Case {
    double x, y;
    bool inside;
  };
  const Case cases[] = {
      {100, 150, false}, {101, 150, true},      {150, 200, false}, {150, 199.5, true}, {200, 150, false},
      {199.9, 150, true}, {150, 100, false},    {150, 100.1, true}, {99, 150, false},   {150, 250, false},
  };
  for (const auto& c : cases) {
    moveMouse(c.x, c.y);
    EXPECT_EQ(verifyMouseClick(100, 100, 200, 200), c.inside) << c.x << ", " << c.y;
    EXPECT_EQ(verifyMouseTap(100, 100, 200, 200), c.inside) << c.x << ", " << c.y;
  }
}

// The corners are not sorted. With left 200 and right 100, x 150 would have to be above 200 and
// below 100 at once, and with both at 150 no x fits between them.
TEST_F(Pointer, ReversedOrEmptyRectanglesHoldNoPoint) {
  moveMouse(150, 150);
  EXPECT_FALSE(verifyMouseClick(200, 100, 100, 200));
  EXPECT_FALSE(verifyMouseClick(100, 200, 200, 100));
  EXPECT_FALSE(verifyMouseClick(150, 100, 150, 200));
}

TEST_F(Pointer, ALeftPressLastsOneStep) {
  auto& in = eng().input();
  in.mouseMove(150, 150);
  in.mouseButton(platform::mb::left, true);
  in.beginStep();
  EXPECT_TRUE(pointerLeftPressed());
  // No event arrives between the two steps, so the button is still down here and only the press
  // itself has passed.
  in.beginStep();
  EXPECT_FALSE(pointerLeftPressed()) << "held is not pressed";
  in.mouseButton(platform::mb::left, false);
  in.mouseButton(platform::mb::right, true);
  in.beginStep();
  EXPECT_FALSE(pointerLeftPressed());
}

TEST_F(Pointer, AFingerMovesPointerZero) {
  auto& in = eng().input();
  // The mouse starts elsewhere, so a reading of 150 can only come from the finger.
  in.mouseMove(10, 10);
  in.touchEvent(0, true, 150, 150);
  in.beginStep();
  EXPECT_TRUE(pointerLeftPressed());
  EXPECT_EQ(getXMouse(), 150);
  EXPECT_EQ(getYMouse(), 150);
  EXPECT_TRUE(verifyMouseTap(100, 100, 200, 200));
  in.touchMove(0, 200, 150);
  in.beginStep();
  EXPECT_FALSE(pointerLeftPressed());
  EXPECT_FALSE(verifyMouseTap(100, 100, 200, 200)) << "on the edge";
  in.touchEvent(0, false, 200, 150);
  in.beginStep();
  // The second step reads the position once the step that handled the release is over.
  in.beginStep();
  EXPECT_EQ(getXMouse(), 200) << "the pointer stays where the finger lifted";
}

TEST_F(Pointer, PositionOverlayShowsBothNumbersAndTheDebugCounter) {
  auto* r = &recordDrawing();
  defineSprite("spr_font", 95);
  // Turns the recorded glyphs back into text and empties the recorder, so each call returns only
  // what was drawn since the last one.
  auto shown = [&] {
    std::string text;
    double x = 15;
    for (const auto& c : r->commands()) {
      EXPECT_EQ(c.y, 15);
      while (x < c.x) text += ' ', x += 24;  // empty slots are spaces here
      text += static_cast<char>(c.frame + 32);
      x += 24;
    }
    r->clear();
    return text;
  };
  globals().variableDebugg = -3;
  moveMouse(123, 45);
  drawMousePositionGUI();
  EXPECT_EQ(shown(), "123 - 45 var -3");
  globals().variableDebugg = 0;
  // A fraction is written with two decimals, a whole number with none.
  moveMouse(10.5, 1080);
  drawMousePositionGUI();
  EXPECT_EQ(shown(), "10.50 - 1080 var 0");
}

class Caster : public platform::Instance {
  GAME_OBJECT(Caster, platform::Instance)
};

// Adds nothing of its own: the fields the flash test sets and reads come from the two bases.
class Backdrop : public platform::Instance, public BackdropCircle {
  GAME_OBJECT(Backdrop, platform::Instance)
};

TEST_F(Pointer, ShadowLiesOnTheFloorLineMirroredLikeItsCaster) {
  auto* r = &recordDrawing();
  defineSprite("spr_caster", 6);
  auto* caster = eng().world().create<Caster>(500, 700);
  caster->sprite_index = platform::spriteIndex("spr_caster");
  caster->image_index = 3;
  // The negative scale must reach the shadow unchanged, while its height is a fixed 0.3 whatever
  // the caster's own scale.
  caster->image_xscale = -1.5;
  dibujarShadow(*caster, 30);
  caster->y = 200;  // higher above the ground: the shadow stays put
  dibujarShadow(*caster);
  ASSERT_EQ(r->commands().size(), 2u);
  for (const auto& c : r->commands()) {
    EXPECT_EQ(c.sprite, caster->sprite_index);
    EXPECT_EQ(c.frame, 3);
    EXPECT_EQ(c.x, 502);
    EXPECT_EQ(c.y, 1530);
    EXPECT_EQ(c.xscale, -1.5);
    EXPECT_EQ(c.yscale, 0.3);
    EXPECT_EQ(c.colour, platform::c_black);
    EXPECT_EQ(c.alpha, 0.6);
  }
  EXPECT_EQ(r->commands()[0].angle, 30);
  EXPECT_EQ(r->commands()[1].angle, 0);
}

TEST_F(Pointer, CircleFlashStartsOnTheBackdrop) {
  dibujarCirculo(0, 0);  // no backdrop: nothing to do
  auto* backdrop = eng().world().create<Backdrop>(0, 0);
  // A value other than 150, so the check below proves that the call sets the radius anew.
  backdrop->radioColor = 20;
  dibujarCirculo(40, -5);
  EXPECT_EQ(backdrop->radioColor, 150);
  EXPECT_EQ(backdrop->x_circle, 40);
  EXPECT_EQ(backdrop->y_circle, -5);
  EXPECT_TRUE(backdrop->drawCircle);
  EXPECT_EQ(backdrop->alarm[2], 1);
}

}  // namespace
