#pragma once
// What stands between the engine and the machine: a window with its devices, or nothing.
#include <memory>

namespace platform {

class Engine;

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Moves device events into the engine's input; false when the player closed the game.
  virtual bool pumpEvents(Engine& engine) = 0;
  // Logic steps to run before the next picture: 1 headless; in a window, what the clock says.
  virtual int stepsDue() = 0;
  virtual void present(Engine& engine) = 0;
};

// No window, no devices, as fast as it can.
class HeadlessFrontend : public Frontend {
 public:
  bool pumpEvents(Engine&) override { return true; }
  int stepsDue() override { return 1; }
  void present(Engine&) override {}
};

// An SDL window (nullptr, and one log line, when no window can be opened).
std::unique_ptr<Frontend> makeWindowFrontend(Engine& engine);

// What an engine's window front end has presented (the window benchmark counts them), held in
// the engine's services: every present, and the pictures among them that followed a step, so were
// new.
struct WindowCounts {
  long presents = 0;
  long pictures_shown = 0;
};

// The machine's devices for a run in a window: the sound device (without one the game plays
// silent, with the same bookkeeping), the gamepads and the on-screen text keyboard.
void openMachineDevices(Engine& engine);

}  // namespace platform
