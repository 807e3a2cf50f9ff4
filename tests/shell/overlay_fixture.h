#pragma once
// A started game for the overlay tests: scripted pointer presses through the engine's input,
// a step counter and a look at what the audio is playing.
#include <string>

#include "platform/engine.h"
#include "platform/instance.h"
#include "shell/game_fixture.h"
#include "shell/overlays.h"
#include "shell/pointer.h"
#include "shell/texts.h"

namespace testing_shell {

// A screen that guards its input while a confirmation window is open.
class TestScreen : public platform::Instance, public shell::ConfirmParent {
  GAME_OBJECT(TestScreen, platform::Instance)
 public:
  void onStep() override {
    ++steps_seen;
    presses += shell::pointerLeftPressed();
  }
  int steps_seen = 0;
  int presses = 0;
};

class OverlayTest : public GameTest {
 protected:
  OverlayTest() { shell::init_langs_list("ENG"); }

  void steps(int n) {
    for (int i = 0; i < n; ++i) engine().step();
  }
  // A left press at (x, y) read by the next step; the button goes up before the step after.
  void press(double x, double y) {
    auto& in = engine().input();
    in.mouseMove(x, y);
    in.mouseButton(platform::mb::left, true);
    engine().step();
    in.mouseButton(platform::mb::left, false);
  }
  bool playing(const std::string& sound) {
    for (const auto& p : engine().audio().playing())
      if (p.name == sound) return true;
    return false;
  }
  template <class T>
  int live() {
    return engine().world().count<T>();
  }
};

}  // namespace testing_shell
