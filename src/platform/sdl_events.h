#pragma once
// SDL events to the game's input state. Only the platform's SDL front end includes this.
#include <SDL.h>

#include <array>
#include <functional>
#include <map>

namespace platform {

class Input;

// The game's virtual-key code of an SDL key (0 when the game has no code for it). Left and
// right modifiers give their own codes (160 to 165); SdlDevices also holds the shared ones.
int virtualKeyFromSdl(SDL_Keycode key);
// The game's button code of a controller button (0 for none).
int padCodeFromSdl(SDL_GameControllerButton button);

// Maps window coordinates to GUI space (1920 x 1080).
using WindowToGui = std::function<void(int wx, int wy, double& gx, double& gy)>;

// What translating SDL events needs to remember: open game controllers by slot, fingers by
// pointer number, sided modifier keys.
class SdlDevices {
 public:
  SdlDevices() = default;
  ~SdlDevices();
  SdlDevices(const SdlDevices&) = delete;
  SdlDevices& operator=(const SdlDevices&) = delete;

  // The devices of the game's window.
  static SdlDevices& shared();

  // Starts the game-controller subsystem (SDL's controller database, so common pads work with
  // no set-up; pads already attached then arrive as device-added events), tells the input state
  // whether the machine has a touch screen, and lets the game open and close SDL text input
  // through it.
  void start(Input& input);
  // Feeds one SDL event to the input state; false when the event is not an input event.
  bool translate(const SDL_Event& e, Input& input, const WindowToGui& toGui);
  int slotOf(SDL_JoystickID id) const;

 private:
  bool padEvent(const SDL_Event& e, Input& input);
  bool fingerEvent(const SDL_Event& e, Input& input, const WindowToGui& toGui);
  void closeAll();

  bool controllers_started_ = false;
  std::map<SDL_JoystickID, std::pair<int, SDL_GameController*>> pads_;  // instance id -> slot, handle
  std::array<SDL_FingerID, 10> fingers_{};
  std::array<bool, 10> finger_used_{};
  bool lshift_ = false, rshift_ = false, lctrl_ = false, rctrl_ = false, lalt_ = false, ralt_ = false;
};

// The shared devices' translate: what the window front end calls for every event.
bool translateSdlEvent(const SDL_Event& e, Input& input, const WindowToGui& toGui);
// The shared devices' start: once, when a window opens.
void startSdlDevices(Input& input);

}  // namespace platform
