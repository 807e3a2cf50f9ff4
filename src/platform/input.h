#pragma once
// The input state the game reads, one snapshot per step. Devices (SDL events or a script) queue
// events at any time; beginStep() applies them, so "pressed" and "released" hold for exactly the
// step after the event. A key or pad button that went down and up between two steps (a quick
// tap, or any tap at a low frame rate) reads as pressed, held and released in that one step, so
// that code reading it as held sees the tap too.
//
// A key reads as held while any of three sources holds it: the physical key, a simulated press
// of the game (held until cleared), or a virtual key (a GUI rectangle with a pointer inside it).
// Clearing ends the simulated press only, so a physical key still held keeps reading as held.
//
// Pointer 0 is the mouse and the first touch at once: a touch on device 0 moves the mouse and
// holds its left button, as the menus expect of "a left press".
#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <vector>

namespace platform {

namespace vk {
inline constexpr int nokey = 0, anykey = 1;  // read as "no key is held" and "some key is"
inline constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18;
inline constexpr int pause = 19, escape = 27, space = 32, pageup = 33, pagedown = 34, end = 35, home = 36;
inline constexpr int left = 37, up = 38, right = 39, down = 40, insert = 45, del = 46;
inline constexpr int numpad0 = 96, numpad1 = 97;
inline constexpr int f1 = 112, f3 = 114, f7 = 118, f11 = 122, f12 = 123;
inline constexpr int lshift = 160, rshift = 161, lcontrol = 162, rcontrol = 163, lalt = 164, ralt = 165;
}  // namespace vk

namespace mb {
inline constexpr int left = 1, right = 2, middle = 3;
}

namespace gp {
inline constexpr int face1 = 32769, face2 = 32770, face3 = 32771, face4 = 32772;  // A, B, X, Y
inline constexpr int shoulderl = 32773, shoulderr = 32774;
inline constexpr int triggerl = 32775, triggerr = 32776;  // also read as axes, 0 to 1
inline constexpr int select = 32777, start = 32778, stickl = 32779, stickr = 32780;
inline constexpr int padu = 32781, padd = 32782, padl = 32783, padr = 32784;
inline constexpr int axis_lh = 32785, axis_lv = 32786;  // -1 to 1, up negative
inline constexpr int axis_rh = 32787, axis_rv = 32788;
inline constexpr int first = 32769, last = 32786;  // the button codes (the two left-stick axes end the range)
}  // namespace gp

class Input {
 public:
  static constexpr int kKeys = 256;
  static constexpr int kTouches = 10;
  static constexpr int kPads = 8;
  static constexpr size_t kMaxTyped = 1024;  // bytes the typed-text buffer keeps

  // Device side.
  void keyEvent(int vk, bool down);
  void mouseMove(double gui_x, double gui_y);
  void mouseButton(int button, bool down);
  void mouseWheel(int direction);  // +1 up, -1 down
  void touchEvent(int id, bool down, double gui_x, double gui_y);
  void touchMove(int id, double gui_x, double gui_y);
  void padButton(int slot, int code, bool down);
  void padAxis(int slot, int code, double value);
  void padConnection(int slot, bool connected, const std::string& name = "");
  void textInput(const std::string& utf8);

  void beginStep();

  // Keyboard by virtual-key code.
  bool keyHeld(int vk) const { return vk == vk::nokey ? !anyKeyHeld() : pick(vk, held_) || pick(vk, tapped_); }
  bool keyPressed(int vk) const { return pick(vk, pressed_); }
  bool keyReleased(int vk) const { return pick(vk, released_); }
  bool anyKeyHeld() const { return held_.any() || tapped_.any(); }
  bool anyKeyPressed() const { return pressed_.any(); }
  bool anyKeyReleased() const { return released_.any(); }
  // A simulated press: the key reads as held at once and stays held until cleared. Game code
  // changes keys in the middle of a step, so the edges of such changes show in the next step
  // (pressed when it was not held at the start of this one); clearing and pressing again in
  // one step, as steering does every step, shows no edge at all.
  void simulateKeyPress(int vk);
  // Ends the simulated press of a key; a physical or virtual key that holds it keeps it held.
  void clearKey(int vk);
  void clearAllKeys();

  // Characters typed since the buffer was last set; Backspace removes the last one.
  std::string keyboard_string;
  // The on-screen text keyboard (text input on the machine), opened and closed on request.
  void openTextKeyboard() { setTextKeyboard(true); }
  void closeTextKeyboard() { setTextKeyboard(false); }
  bool textKeyboardOpen() const { return text_keyboard_; }
  // What the machine does when the game opens or closes it (nothing in a headless run).
  void setTextKeyboardHook(std::function<void(bool open)> hook) { text_keyboard_hook_ = std::move(hook); }

  // Mouse, in GUI space (1920 x 1080); its left button is pointer 0.
  double mouseX() const { return pointers_[0].x; }
  double mouseY() const { return pointers_[0].y; }
  bool mouseHeld(int button) const;
  bool mousePressed(int button) const;
  bool mouseReleased(int button) const;
  bool wheelUp() const { return wheel_up_; }
  bool wheelDown() const { return wheel_down_; }

  // Pointers by device number, in GUI space: 0 the mouse's left button or the first touch,
  // 1 to 9 further touches.
  struct Touch {
    bool held = false, pressed = false, released = false;
    double x = 0, y = 0;
  };
  const Touch& touch(int device) const;
  // A left press: the left mouse button, or any touch, went down in this step.
  bool leftPressed() const;
  // Whether a finger has touched the screen in this run (a touch event; the mouse never counts),
  // or the machine reported a touch screen at start. Touch-only controls show from then on.
  bool touchSeen() const { return touch_seen_; }
  void reportTouchScreen() { touch_seen_ = true; }

  // Virtual keys: while a held pointer lies inside the rectangle (GUI space, left/top edges
  // inside, right/bottom outside) the key reads as held. Returns a handle.
  int addVirtualKey(double x, double y, double width, double height, int vk);
  void removeVirtualKey(int handle);
  void clearVirtualKeys();
  int virtualKeyCount() const { return static_cast<int>(virtual_keys_.size()); }

  // Gamepads by slot; button codes 32769 to 32786, axes 32785 to 32788 and the triggers.
  bool padConnected(int slot) const { return slotOk(slot) && pads_[slot].connected; }
  const std::string& padName(int slot) const;
  int padCount() const;
  bool padHeld(int slot, int code) const;
  bool padPressed(int slot, int code) const;
  bool padReleased(int slot, int code) const;
  double padAxis(int slot, int code) const;

  // Taps recognised this step (a pointer that went down and up without moving far).
  struct Tap {
    double x, y;
  };
  const std::vector<Tap>& taps() const { return taps_; }

 private:
  struct Event {
    enum Kind { Key, MouseMove, MouseButton, Wheel, TouchDown, TouchUp, TouchMove, PadButton, PadAxis, PadConnect, Text };
    Kind kind = Key;
    int a = 0, b = 0;
    bool down = false;
    double x = 0, y = 0;
    std::string text;
  };
  struct Pointer : Touch {
    double start_x = 0, start_y = 0;
  };
  struct Pad {
    bool connected = false;
    std::string name;
    std::bitset<gp::last - gp::first + 1> held, pressed, released;
    std::bitset<gp::last - gp::first + 1> tapped;  // down and up again since the last step
    std::array<double, 4> sticks{};    // lh, lv, rh, rv
    std::array<double, 2> triggers{};  // left, right
  };
  struct VirtualKey {
    int handle;
    double x, y, width, height;
    int vk;
  };
  static bool valid(int vk) { return vk > vk::anykey && vk < kKeys; }
  static bool pick(int vk, const std::bitset<kKeys>& bits) {
    if (vk == vk::anykey) return bits.any();
    if (vk == vk::nokey) return bits.none();
    return valid(vk) && bits[static_cast<size_t>(vk)];
  }
  static bool slotOk(int slot) { return slot >= 0 && slot < kPads; }
  static bool codeOk(int code) { return code >= gp::first && code <= gp::last; }
  void apply(const Event& e);
  void push(Event::Kind kind, int a = 0, int b = 0, bool down = false, double x = 0, double y = 0);
  void refreshKey(int vk);
  void setTextKeyboard(bool open);
  void updateVirtualKeys();
  void pointerDown(int device, double x, double y);
  void pointerUp(int device, double x, double y);
  void setPadButton(Pad& p, int code, bool down);

  std::vector<Event> queue_;
  std::bitset<kKeys> physical_, simulated_, virtual_;  // the three sources of a held key
  std::bitset<kKeys> held_, pressed_, released_;
  std::bitset<kKeys> tapped_;            // went down and up again before this step: held for it
  std::bitset<kKeys> held_after_begin_;  // held_ as the last beginStep left it
  bool in_begin_step_ = false;           // device events make edges at once; game code's next step
  std::array<bool, 4> mouse_held_{}, mouse_pressed_{}, mouse_released_{};  // right and middle
  bool wheel_up_ = false, wheel_down_ = false;
  std::array<Pointer, kTouches> pointers_{};
  std::array<Pad, kPads> pads_{};
  std::vector<VirtualKey> virtual_keys_;
  int next_virtual_key_ = 0;
  std::vector<Tap> taps_;
  bool text_keyboard_ = false;
  bool touch_seen_ = false;
  std::function<void(bool)> text_keyboard_hook_;
};

}  // namespace platform
