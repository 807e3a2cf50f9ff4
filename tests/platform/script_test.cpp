#include <gtest/gtest.h>

#include "platform/script.h"

using namespace platform;

namespace {

Script parseOk(const std::string& text) {
  auto r = Script::parse(text, "t.script");
  if (auto* e = std::get_if<std::string>(&r)) ADD_FAILURE() << *e;
  return std::get<Script>(r);
}

std::string parseError(const std::string& text) {
  auto r = Script::parse(text, "t.script");
  auto* e = std::get_if<std::string>(&r);
  return e ? *e : "";
}

TEST(Script, BadLinesAreRejectedWithFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"0 key press 13\nx key down 13\n", "t.script:2: bad frame number 'x'"},
      {"# comment\n\n3 jump\n", "t.script:3: unknown event 'jump'"},
      {"1 key hold 13\n", "t.script:1: expected: key down|up|press <code>"},
      {"1 key down 999\n", "t.script:1: bad key code '999'"},
      {"1 mouse click 10\n", "t.script:1: expected: mouse down|up|click <x> <y>"},
      {"1 pad down 5\n", "t.script:1: bad pad code '5'"},
      {"1 axis 32785\n", "t.script:1: expected: axis <code> <value> [<slot>]"},
      {"-1 quit\n", "t.script:1: bad frame number '-1'"},
      {"1 touch down 99 0 0\n", "t.script:1: bad touch id '99'"},
      // Frames the run could not count up to (its last frame is one past the last event).
      {"9223372036854775807 quit\n", "t.script:1: bad frame number '9223372036854775807'"},
      {"99999999999999999999 quit\n", "t.script:1: bad frame number '99999999999999999999'"},
      {"1000000001 quit\n", "t.script:1: bad frame number '1000000001'"},
      // Numbers that are no place or deflection.
      {"1 mouse click nan 10\n", "t.script:1: bad coordinates"},
      {"1 move 10 inf\n", "t.script:1: expected: move <x> <y>"},
      {"1 touch down 0 1e999 0\n", "t.script:1: bad coordinates"},
      {"1 axis 32785 -nan\n", "t.script:1: expected: axis <code> <value> [<slot>]"},
      {"1 key down 1e2\n", "t.script:1: bad key code '1e2'"},
  };
  for (const auto& c : cases) EXPECT_EQ(parseError(c.text), c.error) << c.text;
  EXPECT_EQ(parseError("1000000000 quit\n"), "") << "a billion frames is the longest run";
  auto missing = Script::load("/nonexistent/file.script");
  EXPECT_EQ(std::get<std::string>(missing), "/nonexistent/file.script: cannot read the script");
}

TEST(Script, DrivesTheInputStateStepByStep) {
  Script s = parseOk(
      "0 key press 13   # Enter\n"
      "1 mouse click 100 200\n"
      "2 key down 90\n"
      "4 key up 90\n"
      "2 pad down 32769\n"
      "3 text hola # typed\n"
      "3 screenshot shot.png\n"
      "5 quit\n");
  Input in;
  auto step = [&](long frame) {
    auto fx = s.feed(frame, in);
    in.beginStep();
    return fx;
  };
  step(0);
  EXPECT_TRUE(in.keyPressed(13));
  EXPECT_TRUE(in.keyHeld(13));
  step(1);
  EXPECT_TRUE(in.keyReleased(13));
  EXPECT_FALSE(in.keyHeld(13));
  EXPECT_TRUE(in.mousePressed(mb::left));
  EXPECT_EQ(in.mouseX(), 100);
  EXPECT_EQ(in.mouseY(), 200);
  step(2);
  EXPECT_TRUE(in.mouseReleased(mb::left));
  EXPECT_EQ(in.taps().size(), 1u);
  EXPECT_TRUE(in.keyPressed(90));
  EXPECT_TRUE(in.padConnected(0));
  EXPECT_TRUE(in.padPressed(0, 32769));
  auto fx = step(3);
  EXPECT_TRUE(in.keyHeld(90));
  EXPECT_FALSE(in.keyPressed(90));
  EXPECT_TRUE(in.padHeld(0, 32769));
  EXPECT_EQ(in.keyboard_string, "hola");
  EXPECT_EQ(fx.screenshots, std::vector<std::string>{"shot.png"});
  step(4);
  EXPECT_TRUE(in.keyReleased(90));
  EXPECT_TRUE(step(5).quit);
}

}  // namespace
