// The input state as game code reads it, driven from scripts the way a headless run drives it.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/pointer.h"
#include "platform/script.h"

using namespace platform;

namespace {

// A script fed step by step into an input state.
struct ScriptedInput {
  Script script;
  Input in;
  long frame = 0;
  explicit ScriptedInput(const std::string& text) {
    auto parsed = Script::parse(text, "t.script");
    if (auto* e = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *e;
    else script = std::move(std::get<Script>(parsed));
  }
  void step() {
    script.feed(frame++, in);
    in.beginStep();
  }
};

TEST(Input, KeyMouseTouchAndPadEdgesFallOnTheirSteps) {
  ScriptedInput r(
      "0 key down 37\n"
      "0 mouse down 10 20\n"
      "0 touch down 1 500 600\n"
      "0 pad down 32781\n"
      "2 key up 37\n"
      "2 mouse up 10 20\n"
      "2 touch up 1 505 600\n"
      "2 pad up 32781\n");
  struct Expect {
    bool pressed, held, released;
  };
  const Expect steps[] = {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
  for (int s = 0; s < 4; ++s) {
    r.step();
    const Expect& e = steps[s];
    SCOPED_TRACE("step " + std::to_string(s));
    EXPECT_EQ(r.in.keyPressed(vk::left), e.pressed);
    EXPECT_EQ(r.in.keyHeld(vk::left), e.held);
    EXPECT_EQ(r.in.keyReleased(vk::left), e.released);
    EXPECT_EQ(r.in.mousePressed(mb::left), e.pressed);
    EXPECT_EQ(r.in.mouseHeld(mb::left), e.held);
    EXPECT_EQ(r.in.mouseReleased(mb::left), e.released);
    EXPECT_EQ(r.in.touch(1).pressed, e.pressed);
    EXPECT_EQ(r.in.touch(1).held, e.held);
    EXPECT_EQ(r.in.touch(1).released, e.released);
    EXPECT_EQ(r.in.padPressed(0, gp::padu), e.pressed);
    EXPECT_EQ(r.in.padHeld(0, gp::padu), e.held);
    EXPECT_EQ(r.in.padReleased(0, gp::padu), e.released);
    EXPECT_EQ(r.in.anyKeyPressed(), e.pressed);
    EXPECT_EQ(r.in.anyKeyHeld(), e.held);
    EXPECT_EQ(r.in.keyHeld(vk::anykey), e.held);
    EXPECT_EQ(r.in.keyHeld(vk::nokey), !e.held);
    EXPECT_EQ(r.in.keyReleased(vk::anykey), e.released);
    // A left press is the mouse or any touch going down.
    EXPECT_EQ(r.in.leftPressed(), e.pressed);
  }
}

// A key or button that went down and up between two steps (a quick tap, or any tap at a low
// frame rate) reads as pressed, held and released in that one step, and as nothing after it, so
// screens that read it as held see it too.
TEST(Input, ATapBetweenTwoStepsReadsAsPressedHeldAndReleasedForThatStep) {
  Input in;
  in.keyEvent(vk::enter, true);
  in.keyEvent(vk::enter, false);
  in.padButton(0, gp::face2, true);
  in.padButton(0, gp::face2, false);
  in.beginStep();
  EXPECT_TRUE(in.keyPressed(vk::enter));
  EXPECT_TRUE(in.keyReleased(vk::enter));
  EXPECT_TRUE(in.keyHeld(vk::enter));
  EXPECT_TRUE(in.anyKeyHeld());
  EXPECT_TRUE(in.keyHeld(vk::anykey));
  EXPECT_FALSE(in.keyHeld(vk::nokey));
  EXPECT_TRUE(in.padPressed(0, gp::face2));
  EXPECT_TRUE(in.padHeld(0, gp::face2));
  EXPECT_TRUE(in.padReleased(0, gp::face2));
  EXPECT_FALSE(in.keyHeld(vk::escape)) << "only the key that came and went";

  in.beginStep();
  EXPECT_FALSE(in.keyPressed(vk::enter));
  EXPECT_FALSE(in.keyHeld(vk::enter));
  EXPECT_FALSE(in.keyReleased(vk::enter)) << "its release was in the step before";
  EXPECT_TRUE(in.keyHeld(vk::nokey));
  EXPECT_FALSE(in.padHeld(0, gp::face2));
  EXPECT_FALSE(in.padReleased(0, gp::face2));
}

// What a step reads of a key after the events that came between it and the step before.
TEST(Input, EdgesAndHoldAfterTheEventsBetweenTwoSteps) {
  struct Case {
    const char* name;
    bool down_before;              // held in the step before
    std::vector<bool> events;      // down or up, in order
    bool pressed, held, released;  // in the step after them
  };
  const Case cases[] = {
      {"down and up", false, {true, false}, true, true, true},
      {"down, up, down: still down", false, {true, false, true}, true, true, true},
      {"let go", true, {false}, false, false, true},
      {"let go and pressed again", true, {false, true}, true, true, true},
      {"up, down, up again", true, {false, true, false}, true, true, true},
      {"held on", true, {}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input in;
    if (c.down_before) in.keyEvent('Z', true);
    in.beginStep();
    for (bool down : c.events) in.keyEvent('Z', down);
    in.beginStep();
    EXPECT_EQ(in.keyPressed('Z'), c.pressed);
    EXPECT_EQ(in.keyHeld('Z'), c.held);
    EXPECT_EQ(in.keyReleased('Z'), c.released);
  }
}

TEST(Input, ATapOnATouchButtonHoldsItsKeyForTheStep) {
  Input in;
  in.addVirtualKey(100, 100, 50, 50, 'Z');
  in.touchEvent(1, true, 120, 120);
  in.touchEvent(1, false, 120, 120);
  in.beginStep();
  EXPECT_TRUE(in.keyPressed('Z'));
  EXPECT_TRUE(in.keyHeld('Z'));
  in.beginStep();
  EXPECT_FALSE(in.keyHeld('Z'));
}

TEST(Input, SimulatedPressIsHeldUntilClearedAndEdgesShowInTheNextStep) {
  Input in;
  in.beginStep();
  in.simulateKeyPress(vk::right);
  EXPECT_TRUE(in.keyHeld(vk::right));
  EXPECT_FALSE(in.keyPressed(vk::right));  // game code changed it mid-step
  in.beginStep();
  EXPECT_TRUE(in.keyPressed(vk::right));
  for (int i = 0; i < 3; ++i) {
    in.beginStep();
    EXPECT_TRUE(in.keyHeld(vk::right));
    EXPECT_FALSE(in.keyPressed(vk::right));
  }
  // Steering clears the arrows and presses one again in the same step: no edges at all.
  in.clearKey(vk::right);
  in.simulateKeyPress(vk::right);
  in.beginStep();
  EXPECT_TRUE(in.keyHeld(vk::right));
  EXPECT_FALSE(in.keyPressed(vk::right));
  EXPECT_FALSE(in.keyReleased(vk::right));
  in.clearKey(vk::right);
  EXPECT_FALSE(in.keyHeld(vk::right));
  in.beginStep();
  EXPECT_TRUE(in.keyReleased(vk::right));
}

TEST(Input, ClearingASimulatedKeyLeavesAHeldPhysicalKeyHeld) {
  Input in;
  in.keyEvent(vk::left, true);
  in.beginStep();
  in.simulateKeyPress(vk::left);
  in.clearKey(vk::left);  // what the touch joystick does every step the screen is not touched
  EXPECT_TRUE(in.keyHeld(vk::left));
  in.clearAllKeys();
  in.beginStep();
  EXPECT_TRUE(in.keyHeld(vk::left));
  EXPECT_FALSE(in.keyReleased(vk::left));
  in.keyEvent(vk::left, false);
  in.beginStep();
  EXPECT_TRUE(in.keyReleased(vk::left));
  EXPECT_FALSE(in.keyHeld(vk::left));
}

TEST(Input, VirtualKeyIsHeldWhileATouchLiesInsideItsRectangle) {
  Input in;
  int punch = in.addVirtualKey(100, 100, 50, 50, 'Z');
  ScriptedInput r(
      "0 touch down 2 120 120\n"   // inside
      "2 touch move 2 149 149\n"   // still inside
      "3 touch move 2 150 120\n"   // right edge: outside
      "4 touch move 2 125 125\n"   // back in
      "5 touch up 2 125 125\n"
      "6 mouse down 100 100\n"     // the mouse counts as pointer 0; the top-left corner is inside
      "7 mouse up 100 100\n");
  r.in.addVirtualKey(100, 100, 50, 50, 'Z');
  struct Expect {
    bool held, pressed, released;
  };
  const Expect steps[] = {{true, true, false},  {true, false, false}, {true, false, false}, {false, false, true},
                          {true, true, false},  {false, false, true}, {true, true, false},  {false, false, true}};
  for (int s = 0; s < 8; ++s) {
    r.step();
    SCOPED_TRACE("step " + std::to_string(s));
    EXPECT_EQ(r.in.keyHeld('Z'), steps[s].held);
    EXPECT_EQ(r.in.keyPressed('Z'), steps[s].pressed);
    EXPECT_EQ(r.in.keyReleased('Z'), steps[s].released);
  }
  // A removed key lets go at once of what only it held.
  in.touchEvent(0, true, 110, 110);
  in.beginStep();
  EXPECT_TRUE(in.keyHeld('Z'));
  in.removeVirtualKey(punch);
  EXPECT_FALSE(in.keyHeld('Z'));
  EXPECT_EQ(in.virtualKeyCount(), 0);
}

TEST(Input, TypedTextKeepsCharactersAndBackspaceRemovesWholeOnes) {
  ScriptedInput r(
      "0 text Pimbo\n"
      "1 key press 8\n"
      "2 text ñ\n"
      "3 key press 8\n"
      "4 key press 8\n");
  r.step();
  EXPECT_EQ(r.in.keyboard_string, "Pimbo");
  r.step();
  EXPECT_EQ(r.in.keyboard_string, "Pimb");
  r.step();
  EXPECT_EQ(r.in.keyboard_string, "Pimbñ");
  r.step();
  EXPECT_EQ(r.in.keyboard_string, "Pimb");  // both bytes of the ñ
  r.in.keyboard_string.clear();
  r.step();
  EXPECT_EQ(r.in.keyboard_string, "");  // Backspace on nothing stays nothing
}

TEST(Input, TextKeyboardRequestsReachTheMachine) {
  Input in;
  std::vector<bool> calls;
  in.setTextKeyboardHook([&](bool open) { calls.push_back(open); });
  in.openTextKeyboard();
  EXPECT_TRUE(in.textKeyboardOpen());
  in.closeTextKeyboard();
  EXPECT_FALSE(in.textKeyboardOpen());
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST(Input, FirstTouchDrivesTheMouseAndAShortTouchIsATap) {
  ScriptedInput r(
      "0 touch down 0 300 400\n"
      "1 touch up 0 310 405\n"
      "2 touch down 0 300 400\n"
      "3 touch move 0 600 400\n"
      "4 touch up 0 600 400\n");
  r.step();
  EXPECT_TRUE(r.in.mousePressed(mb::left));
  EXPECT_EQ(r.in.mouseX(), 300);
  EXPECT_EQ(r.in.mouseY(), 400);
  r.step();
  ASSERT_EQ(r.in.taps().size(), 1u);
  EXPECT_EQ(r.in.taps()[0].x, 310);
  r.step();
  r.step();
  EXPECT_EQ(r.in.mouseX(), 600);
  r.step();
  EXPECT_TRUE(r.in.taps().empty());  // a drag is no tap
  EXPECT_TRUE(r.in.mouseReleased(mb::left));
}

// The touch controls wait for this: a finger (any pointer's touch, scripted ones too), never the
// mouse, or a touch screen the machine reported.
TEST(Input, ATouchIsSeenFromTheFirstFingerAndNeverFromTheMouse) {
  ScriptedInput r(
      "0 mouse click 300 400\n"
      "1 move 500 500\n"
      "3 touch down 4 10 10\n"
      "4 touch up 4 10 10\n");
  for (int i = 0; i < 3; ++i) {
    r.step();
    EXPECT_FALSE(r.in.touchSeen()) << "step " << i;
  }
  r.step();
  EXPECT_TRUE(r.in.touchSeen());
  r.step();
  r.step();
  EXPECT_TRUE(r.in.touchSeen()) << "for the rest of the run";
  Input reported;
  reported.reportTouchScreen();
  EXPECT_TRUE(reported.touchSeen());
}

TEST(Input, PadsBySlotWithAxesConnectionAndTriggers) {
  ScriptedInput r(
      "0 pad connect 1\n"
      "1 axis 32785 -0.5 1\n"
      "2 axis 32776 0.8\n"     // a trigger pulled past half reads as its button
      "3 axis 32776 0.1\n"
      "4 pad disconnect 1\n");
  r.step();
  EXPECT_TRUE(r.in.padConnected(1));
  EXPECT_FALSE(r.in.padConnected(0));
  EXPECT_EQ(r.in.padName(1), "Scripted pad");
  r.in.padAxis(0, gp::axis_lv, -2);  // slot 0, clamped (a script refuses such a value)
  r.step();
  EXPECT_DOUBLE_EQ(r.in.padAxis(1, gp::axis_lh), -0.5);
  EXPECT_DOUBLE_EQ(r.in.padAxis(0, gp::axis_lv), -1);
  EXPECT_TRUE(r.in.padConnected(0));  // a pad counts as connected from its first event
  EXPECT_EQ(r.in.padCount(), 2);
  r.step();
  EXPECT_TRUE(r.in.padPressed(0, gp::triggerr));
  r.step();
  EXPECT_TRUE(r.in.padReleased(0, gp::triggerr));
  r.step();
  EXPECT_FALSE(r.in.padConnected(1));
  EXPECT_DOUBLE_EQ(r.in.padAxis(1, gp::axis_lh), 0);
  EXPECT_FALSE(r.in.padHeld(9, gp::face1));  // no such slot
}

TEST(Input, PointerInRoomSpaceFollowsTheView) {
  Engine engine;
  engine.view() = View{100, 50, 960, 540, 0};  // zoomed in twice
  RoomPoint p = guiToRoom(engine.view(), 1920, 1080);
  EXPECT_DOUBLE_EQ(p.x, 1060);
  EXPECT_DOUBLE_EQ(p.y, 590);
  engine.input().mouseMove(960, 540);
  engine.input().beginStep();
  EXPECT_DOUBLE_EQ(mouseRoomX(), 580);
  EXPECT_DOUBLE_EQ(mouseRoomY(), 320);
}

}  // namespace
