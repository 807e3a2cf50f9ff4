/*
 * Turns SDL keyboard, text, mouse, wheel, touch and game-controller events into calls on the
 * game's Input. An event enters through translate, which handles keys and mouse itself and passes
 * fingers to fingerEvent and what is left to padEvent; positions go through the caller's
 * window-to-GUI mapping. The object remembers what single events don't carry: which slot an open
 * pad holds, which pointer a finger holds and which sided modifiers are down. startSdlDevices and
 * translateSdlEvent work on the same shared object, and start comes first, because controller
 * events need the subsystem it starts.
 */
#include "platform/sdl_events.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"

namespace platform {

namespace {

// The range is lopsided: 32767 gives exactly 1, while -32768 gives about -1.00003, which the clamp
// brings back to -1.
double axisValue(Sint16 v) { return std::clamp(v / 32767.0, -1.0, 1.0); }

// The kind of a touch device SDL knows. Asked about any other id, SDL resets its touch state
// (through the video subsystem, which may not be running), so the id is looked up first.
SDL_TouchDeviceType touchTypeOf(SDL_TouchID id) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return SDL_TOUCH_DEVICE_INVALID;
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
    if (SDL_GetTouchDevice(i) == id) return SDL_GetTouchDeviceType(id);
  return SDL_TOUCH_DEVICE_INVALID;
}

// Triggers come from SDL as axes but are passed on under the codes gp::triggerl and gp::triggerr.
// padEvent drops an axis that gives 0.
int padAxisCode(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return gp::axis_lh;
    case SDL_CONTROLLER_AXIS_LEFTY: return gp::axis_lv;
    case SDL_CONTROLLER_AXIS_RIGHTX: return gp::axis_rh;
    case SDL_CONTROLLER_AXIS_RIGHTY: return gp::axis_rv;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return gp::triggerl;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return gp::triggerr;
    default: return 0;
  }
}
}  // namespace

int virtualKeyFromSdl(SDL_Keycode key) {
  // SDL's letter keycodes are the lower-case characters, so SDLK_c gives 'A' + 2 = 67, the code of
  // 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return vk::f1 + (key - SDLK_F1);
  // SDL numbers keypad 0 after keypad 9, so it falls outside this range and has its own case
  // below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return vk::numpad1 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0: return vk::numpad0;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_BACKSPACE: return vk::backspace;
    case SDLK_TAB: return vk::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk::enter;
    case SDLK_LSHIFT: return vk::lshift;
    case SDLK_RSHIFT: return vk::rshift;
    case SDLK_LCTRL: return vk::lcontrol;
    case SDLK_RCTRL: return vk::rcontrol;
    case SDLK_LALT: return vk::lalt;
    case SDLK_RALT: return vk::ralt;
    case SDLK_PAUSE: return vk::pause;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return vk::escape;
    case SDLK_SPACE: return vk::space;
    case SDLK_LEFT: return vk::left;
    case SDLK_UP: return vk::up;
    case SDLK_RIGHT: return vk::right;
    case SDLK_DOWN: return vk::down;
    case SDLK_DELETE: return vk::del;
    case SDLK_PAGEUP: return vk::pageup;
    case SDLK_PAGEDOWN: return vk::pagedown;
    case SDLK_END: return vk::end;
    case SDLK_HOME: return vk::home;
    case SDLK_INSERT: return vk::insert;
    case SDLK_PRINTSCREEN: return 44;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: return 0;
  }
}

int padCodeFromSdl(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return gp::face1;
    case SDL_CONTROLLER_BUTTON_B: return gp::face2;
    case SDL_CONTROLLER_BUTTON_X: return gp::face3;
    case SDL_CONTROLLER_BUTTON_Y: return gp::face4;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return gp::shoulderl;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return gp::shoulderr;
    case SDL_CONTROLLER_BUTTON_BACK: return gp::select;
    case SDL_CONTROLLER_BUTTON_START: return gp::start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return gp::stickl;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return gp::stickr;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return gp::padu;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return gp::padd;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return gp::padl;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return gp::padr;
    default: return 0;  // guide, paddles, touchpad: the game has no code for them
  }
}

SdlDevices::~SdlDevices() { closeAll(); }

SdlDevices& SdlDevices::shared() {
  // Built at the first call and destroyed at program exit, which can come after SDL_Quit; closeAll
  // checks for that.
  static SdlDevices devices;
  return devices;
}

// The handles are closed before the subsystem they belong to is quit, and that is quit only if
// start() got it going, which keeps init and quit paired. With the map and the flag cleared, a
// second call does nothing.
void SdlDevices::closeAll() {
  // After SDL_Quit the controllers are gone already.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.second);
  pads_.clear();
  if (controllers_started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllers_started_ = false;
}

// A failed controller start is only logged: touch and text input are still set up, and the flag
// stays false, so another call tries again. Once it has succeeded, further calls don't raise SDL's
// count of subsystem starts.
void SdlDevices::start(Input& input) {
  if (!controllers_started_) {
    controllers_started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllers_started_) debugLog(std::string("no gamepads: ") + SDL_GetError());
  }
  // A touch screen on the machine shows the touch controls from the start, before any finger.
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
    if (touchTypeOf(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) input.reportTouchScreen();
  input.setTextKeyboardHook([](bool open) {
    if (open)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  });
}

// Gives -1 for a controller that is not open here, such as one turned away because the slots were
// full.
int SdlDevices::slotOf(SDL_JoystickID id) const {
  auto it = pads_.find(id);
  return it == pads_.end() ? -1 : it->second.first;
}

// Keeps pads_ in step with the attached controllers and passes their input on by slot. It returns
// true for a controller event even when nothing is done with it; false means the event is of
// another kind.
bool SdlDevices::padEvent(const SDL_Event& e, Input& in) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);  // a device index here
      if (!gc) {
        debugLog(std::string("cannot open gamepad: ") + SDL_GetError());
        return true;
      }
      SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
      if (pads_.count(id)) {  // already open: SDL hands out the same controller again
        // Opening it again raised SDL's reference count; this close takes back only that, and the
        // first handle stays valid.
        SDL_GameControllerClose(gc);
        return true;
      }
      int slot = 0;
      // Finds the lowest slot no open pad holds. With pads in 0 and 1, removing the first frees 0,
      // and the next pad attached gets 0 while the other keeps 1.
      while (slot < Input::kPads && std::any_of(pads_.begin(), pads_.end(), [slot](const auto& p) {
               return p.second.first == slot;
             }))
        ++slot;
      // With all slots taken the pad is closed and not recorded, so its later events find no slot
      // and are dropped.
      if (slot >= Input::kPads) {
        SDL_GameControllerClose(gc);
        return true;
      }
      pads_[id] = {slot, gc};
      const char* name = SDL_GameControllerName(gc);
      in.padConnection(slot, true, name ? name : "Gamepad");
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);  // an instance id here
      if (it == pads_.end()) return true;
      // The slot and the handle are read from the entry, so it is erased last.
      in.padConnection(it->second.first, false);
      SDL_GameControllerClose(it->second.second);
      pads_.erase(it);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      int slot = slotOf(e.cbutton.which);
      int code = padCodeFromSdl(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (slot >= 0 && code) in.padButton(slot, code, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      int slot = slotOf(e.caxis.which);
      int code = padAxisCode(e.caxis.axis);
      if (slot >= 0 && code) in.padAxis(slot, code, axisValue(e.caxis.value));
      return true;
    }
    default:
      return false;
  }
}

// Gives each finger a pointer number from touch to release, because SDL's finger ids can be any
// value while Input counts pointers from 0.
bool SdlDevices::fingerEvent(const SDL_Event& e, Input& in, const WindowToGui& toGui) {
  const SDL_TouchFingerEvent& f = e.tfinger;
  // A trackpad's fingers lie on the pad, not on the screen: they reach the game as the mouse.
  const SDL_TouchDeviceType type = touchTypeOf(f.touchId);
  if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return true;
  // Finger coordinates are 0 to 1 across the window; through the window's size they become
  // window coordinates, which the window maps to GUI space like the mouse's.
  const GameDescription defaults;
  const GameDescription& game = Engine::current() ? Engine::current()->game() : defaults;
  // A fallback for an event without a known window: the touch is spread over the whole GUI, so 0.5
  // across a width of 1920 gives 960. With a window 1280 wide, the same touch becomes window x 640
  // and toGui replaces the result.
  double gx = f.x * game.gui_width, gy = f.y * game.gui_height;
  if (SDL_Window* w = f.windowID ? SDL_GetWindowFromID(f.windowID) : nullptr) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    toGui(static_cast<int>(f.x * ww), static_cast<int>(f.y * wh), gx, gy);
  }
  int slot = -1;
  for (int i = 0; i < Input::kTouches; ++i)
    if (finger_used_[i] && fingers_[i] == f.fingerId) slot = i;
  if (e.type == SDL_FINGERDOWN) {
    // A second down for a finger already held keeps its pointer instead of taking another.
    if (slot < 0) {
      for (int i = 0; i < Input::kTouches && slot < 0; ++i)
        if (!finger_used_[i]) slot = i;
      if (slot < 0) return true;  // more fingers than pointers
      finger_used_[slot] = true;
      fingers_[slot] = f.fingerId;
    }
    in.touchEvent(slot, true, gx, gy);
  } else if (slot >= 0 && e.type == SDL_FINGERMOTION) {
    in.touchMove(slot, gx, gy);
  } else if (slot >= 0) {
    // Only a release gets here. The pointer is free for the next finger once Input has been told.
    in.touchEvent(slot, false, gx, gy);
    finger_used_[slot] = false;
  }
  return true;
}

// True means the event was of an input kind, even if it was ignored, as an unmapped key is; false
// comes only from padEvent.
bool SdlDevices::translate(const SDL_Event& e, Input& in, const WindowToGui& toGui) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      int code = virtualKeyFromSdl(e.key.keysym.sym);
      // Other repeats are dropped, so a held key counts as one press.
      if (e.key.repeat) {
        if (code == vk::backspace) in.keyEvent(code, true);  // a held Backspace keeps erasing
        return true;
      }
      if (!code) return true;
      in.keyEvent(code, down);
      // Either side's modifier also holds the shared code, until both are up.
      switch (code) {
        case vk::lshift: lshift_ = down; break;
        case vk::rshift: rshift_ = down; break;
        case vk::lcontrol: lctrl_ = down; break;
        case vk::rcontrol: rctrl_ = down; break;
        case vk::lalt: lalt_ = down; break;
        case vk::ralt: ralt_ = down; break;
        default: return true;
      }
      // With both Shifts down, releasing the left leaves rshift_ true and vk::shift stays down;
      // releasing the right then lets it up.
      if (code == vk::lshift || code == vk::rshift) in.keyEvent(vk::shift, lshift_ || rshift_);
      if (code == vk::lcontrol || code == vk::rcontrol) in.keyEvent(vk::control, lctrl_ || rctrl_);
      if (code == vk::lalt || code == vk::ralt) in.keyEvent(vk::alt, lalt_ || ralt_);
      return true;
    }
    case SDL_TEXTINPUT:
      in.textInput(e.text.text);
      return true;
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // touches arrive as fingers
      double gx, gy;
      toGui(e.motion.x, e.motion.y, gx, gy);
      in.mouseMove(gx, gy);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      double gx, gy;
      toGui(e.button.x, e.button.y, gx, gy);
      // The position goes first, so the click lands where the button changed even if no motion
      // event came before it.
      in.mouseMove(gx, gy);
      // Any button other than left and right, side buttons included, counts as the middle one.
      int button = e.button.button == SDL_BUTTON_LEFT    ? mb::left
                   : e.button.button == SDL_BUTTON_RIGHT ? mb::right
                                                         : mb::middle;
      in.mouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
      return true;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // Only the direction is kept: a y of 3 is reported as 1, and a purely sideways scroll not at
      // all.
      if (e.wheel.y != 0) in.mouseWheel(e.wheel.y > 0 ? 1 : -1);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return fingerEvent(e, in, toGui);
    default:
      return padEvent(e, in);
  }
}

bool translateSdlEvent(const SDL_Event& e, Input& input, const WindowToGui& toGui) {
  return SdlDevices::shared().translate(e, input, toGui);
}

void startSdlDevices(Input& input) { SdlDevices::shared().start(input); }

}  // namespace platform
