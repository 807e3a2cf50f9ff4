/*
 * Checks the text scripts that drive input frame by frame, from parsing to playback. Parsing gives
 * either a script or one error string, and the two helpers below each unwrap one side of that
 * result. The rejection tests compare or measure the error text, so rewording a message in the
 * parser breaks them. The playback test feeds a parsed script into an input state one frame at a
 * time and reads the state after each step.
 */
#include <gtest/gtest.h>

#include "platform/script.h"

using namespace platform;

namespace {

// On a parse error this records the reason first, then std::get throws because no script is held,
// which ends the test.
Script parseOk(const std::string& text) {
  auto r = Script::parse(text, "t.script");
  if (auto* e = std::get_if<std::string>(&r)) ADD_FAILURE() << *e;
  return std::get<Script>(r);
}

// Text that parses gives an empty string, so comparing with "" asserts acceptance.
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
      // Axes take numbers from -1 to 1 only.
      {"1 axis 32785 5\n", "t.script:1: bad axis value '5' (-1 to 1)"},
      {"1 axis 32786 -1.01\n", "t.script:1: bad axis value '-1.01' (-1 to 1)"},
      {"1 axis 32775 nan\n", "t.script:1: bad axis value 'nan' (-1 to 1)"},
      {"1 axis 32785 inf\n", "t.script:1: bad axis value 'inf' (-1 to 1)"},
      {"1 axis 32785 0.5x\n", "t.script:1: expected: axis <code> <value> [<slot>]"},
      {"1 mouse click nan 10\n", "t.script:1: bad coordinates"},
      {"1 move 10 -inf\n", "t.script:1: expected: move <x> <y>"},
      {"99999999999999999999 quit\n", "t.script:1: bad frame number '99999999999999999999'"},
      {"1 screenshot /no/such/dir/shot.png\n", "t.script:1: screenshot: the directory /no/such/dir does not exist"},
      {"1 screenshot /dev/null\n", "t.script:1: screenshot: /dev/null is not a regular file"},
      {"1 screenshot /tmp\n", "t.script:1: screenshot: /tmp is not a regular file"},
      // Frames the run could not count up to (its last frame is one past the last event).
      {"9223372036854775807 quit\n", "t.script:1: bad frame number '9223372036854775807'"},
      {"1000000001 quit\n", "t.script:1: bad frame number '1000000001'"},
      // Numbers that are no place or deflection.
      {"1 mouse click nan 10\n", "t.script:1: bad coordinates"},
      {"1 move 10 inf\n", "t.script:1: expected: move <x> <y>"},
      {"1 touch down 0 1e999 0\n", "t.script:1: bad coordinates"},
      {"1 axis 32785 -nan\n", "t.script:1: bad axis value '-nan' (-1 to 1)"},
      {"1 key down 1e2\n", "t.script:1: bad key code '1e2'"},
  };
  for (const auto& c : cases) EXPECT_EQ(parseError(c.text), c.error) << c.text;
  EXPECT_EQ(parseError("1000000000 quit\n"), "") << "a billion frames is the longest run";
  // A file that can't be read has no line to blame, so the message carries the path alone.
  auto missing = Script::load("/nonexistent/file.script");
  EXPECT_EQ(std::get<std::string>(missing), "/nonexistent/file.script: cannot read the script");
  // A directory would read as an empty script, and a named pipe would wait for a writer.
  EXPECT_EQ(std::get<std::string>(Script::load("/tmp")), "/tmp: not a regular file");
}

// Both ends of the range count as valid, and an axis value may use an exponent, though a key code
// such as 1e2 is refused.
TEST(Script, TheEdgesOfTheAxesAreTaken) {
  Script s = parseOk("0 axis 32785 -1\n0 axis 32786 1\n0 axis 32776 0\n0 axis 32787 1e-3\n");
  EXPECT_EQ(s.events().size(), 4u);
}

TEST(Script, AReasonQuotesAtMostEightyCharactersOfTheBadLine) {
  const std::string huge(1 << 20, 'q');
  // Each text puts the megabyte word in a different field, since each field has its own error
  // path. The limit of 200 leaves room for the file, line and wording around 80 quoted characters.
  for (const std::string& text : {"1 " + huge + "\n", huge + " quit\n", "1 key down " + huge + "\n",
                                  "1 axis 32785 " + huge + "5\n", "1 pad down 32769 " + huge + "\n"}) {
    const std::string e = parseError(text);
    EXPECT_FALSE(e.empty());
    // Only the first 300 characters are printed, so a failure does not flood the log.
    EXPECT_LT(e.size(), 200u) << e.substr(0, 300);
  }
  EXPECT_EQ(parseError("1 tap\x1b[2J\n"), "t.script:1: unknown event 'tap\\x1B[2J'") << "one line, nothing the terminal obeys";
}

// Script lines need not be in frame order: the key up for frame 4 stands before events of frames 2
// and 3.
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
  // The frame's events must be fed before beginStep, which turns them into the pressed, held and
  // released state checked afterwards.
  auto step = [&](long frame) {
    auto fx = s.feed(frame, in);
    in.beginStep();
    return fx;
  };
  step(0);
  EXPECT_TRUE(in.keyPressed(13));
  EXPECT_TRUE(in.keyHeld(13));
  // A press lasts one frame: down at 0, up at 1. The click at 1 likewise ends at 2, where it
  // counts as a tap.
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
  // Screenshots and quitting are not input, so feed returns them for the caller to act on.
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
