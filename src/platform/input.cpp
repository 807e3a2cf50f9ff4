/*
 * Turns device events into one snapshot per step. The device calls only append to queue_;
 * beginStep() drops the last step's edges, replays the queue in arrival order through apply(), and
 * derives the taps from the resulting edges. Queries read that snapshot and change nothing. Game
 * code may also change keys mid-step: held_ follows at once, while the edge waits for the next
 * beginStep(), which compares held_ with held_after_begin_. Nothing here locks, so both sides must
 * run on one thread.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double kTapSlop = 24;                        // GUI pixels a tap may drift
constexpr double kTriggerDown = 0.5, kTriggerUp = 0.3;  // a trigger read as a button, with hysteresis

// Cuts a UTF-8 string to at most `bytes` bytes without splitting a character.
void cutUtf8(std::string& s, size_t bytes) {
  if (s.size() <= bytes) return;
  // s[n] is the first byte to go; if it is a continuation byte, the cut would split a character,
  // so n backs up to its lead byte. With bytes = 4 and "abc" plus a two-byte character, s[4] is a
  // continuation, n becomes 3 and "abc" stays.
  size_t n = bytes;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  s.erase(n);
}
}  // namespace

void Input::push(Event::Kind kind, int a, int b, bool down, double x, double y) {
  Event e;
  e.kind = kind;
  e.a = a;
  e.b = b;
  e.down = down;
  e.x = x;
  e.y = y;
  queue_.push_back(std::move(e));
}

void Input::keyEvent(int vk, bool down) { push(Event::Key, vk, 0, down); }
void Input::mouseMove(double gx, double gy) { push(Event::MouseMove, 0, 0, false, gx, gy); }
void Input::mouseButton(int button, bool down) { push(Event::MouseButton, button, 0, down); }
void Input::mouseWheel(int direction) { push(Event::Wheel, direction); }
void Input::touchEvent(int id, bool down, double gx, double gy) {
  push(down ? Event::TouchDown : Event::TouchUp, id, 0, down, gx, gy);
}
void Input::touchMove(int id, double gx, double gy) { push(Event::TouchMove, id, 0, false, gx, gy); }
void Input::padButton(int slot, int code, bool down) { push(Event::PadButton, slot, code, down); }
void Input::padAxis(int slot, int code, double value) { push(Event::PadAxis, slot, code, false, value); }
void Input::padConnection(int slot, bool connected, const std::string& name) {
  push(Event::PadConnect, slot, 0, connected);
  // push() takes no text, so it is attached to the event just queued.
  queue_.back().text = name;
}
void Input::textInput(const std::string& utf8) {
  push(Event::Text);
  queue_.back().text = utf8;
}

void Input::beginStep() {
  // What game code changed during the last step shows as this step's edges.
  pressed_ = held_ & ~held_after_begin_;
  // Plain assignment also wipes the old edges; the replay below then adds its own.
  released_ = ~held_ & held_after_begin_;
  // From here refreshKey() records edges itself.
  in_begin_step_ = true;
  // Only one-step flags are cleared; held states, positions and axes carry over.
  mouse_pressed_.fill(false);
  mouse_released_.fill(false);
  wheel_up_ = wheel_down_ = false;
  for (auto& p : pointers_) p.pressed = p.released = false;
  for (auto& p : pads_) {
    p.pressed.reset();
    p.released.reset();
  }
  taps_.clear();
  std::vector<Event> events;
  events.swap(queue_);
  for (const Event& e : events) {
    apply(e);
    // Virtual keys follow every pointer event, so a touch that comes and goes between two steps
    // still presses and releases its key.
    bool pointer = e.kind == Event::MouseMove || e.kind == Event::MouseButton || e.kind == Event::TouchDown ||
                   e.kind == Event::TouchUp || e.kind == Event::TouchMove;
    if (pointer && !virtual_keys_.empty()) updateVirtualKeys();
  }
  if (!virtual_keys_.empty() || virtual_.any()) updateVirtualKeys();  // keys added since the last step
  // Must follow the last updateVirtualKeys(): with the flag off no edge would be recorded, and the
  // next line would then absorb the change, losing it for good.
  in_begin_step_ = false;
  held_after_begin_ = held_;
  // Down and up in one queue gives pressed 1, released 1, held 0, so tapped 1 and keyHeld() is
  // true for this step. A key released and pressed again is still held and needs no help.
  tapped_ = pressed_ & released_ & ~held_;
  for (auto& p : pads_) p.tapped = p.pressed & p.released & ~p.held;
}

// Edges belong to the combined state, not to one source: pressing the physical key while a virtual
// key already holds it makes no second press. The index is unchecked, so callers pass only codes
// within 0 to kKeys - 1.
void Input::refreshKey(int vk) {
  bool now = physical_[vk] || simulated_[vk] || virtual_[vk];
  if (in_begin_step_) {
    if (now && !held_[vk]) pressed_[vk] = true;
    if (!now && held_[vk]) released_[vk] = true;
  }
  held_[vk] = now;
}

void Input::setTextKeyboard(bool open) {
  // Stored before the hook runs, so a hook that asks textKeyboardOpen() gets the new state.
  text_keyboard_ = open;
  if (text_keyboard_hook_) text_keyboard_hook_(open);
}

void Input::simulateKeyPress(int vk) {
  if (!valid(vk)) return;
  simulated_[vk] = true;
  refreshKey(vk);
}

void Input::clearKey(int vk) {
  if (!valid(vk)) return;
  simulated_[vk] = false;
  refreshKey(vk);
}

void Input::clearAllKeys() {
  simulated_.reset();
  // Dropping a source can only release keys, so those not held need no refresh.
  for (int k = 0; k < kKeys; ++k)
    if (held_[k]) refreshKey(k);
}

// Rebuilds the set from scratch. Rectangles with the same vk share one bit, so a finger sliding
// between two of them within one move keeps the key held without an edge.
void Input::updateVirtualKeys() {
  std::bitset<kKeys> now;
  for (const VirtualKey& v : virtual_keys_) {
    for (const Pointer& p : pointers_) {
      if (p.held && p.x >= v.x && p.x < v.x + v.width && p.y >= v.y && p.y < v.y + v.height) {
        now[v.vk] = true;
        break;
      }
    }
  }
  std::bitset<kKeys> changed = now ^ virtual_;
  // Stored before the loop because refreshKey() reads virtual_.
  virtual_ = now;
  if (changed.none()) return;
  for (int k = 0; k < kKeys; ++k)
    if (changed[k]) refreshKey(k);
}

int Input::addVirtualKey(double x, double y, double width, double height, int vk) {
  if (!valid(vk)) return -1;
  int handle = next_virtual_key_++;
  // No key changes yet: the rectangle is first tested by the next updateVirtualKeys(), at the
  // latest in the next beginStep().
  virtual_keys_.push_back({handle, x, y, width, height, vk});
  return handle;
}

void Input::removeVirtualKey(int handle) {
  std::erase_if(virtual_keys_, [handle](const VirtualKey& v) { return v.handle == handle; });
  updateVirtualKeys();  // a key held only through it is released now
}

void Input::clearVirtualKeys() {
  virtual_keys_.clear();
  updateVirtualKeys();
}

void Input::pointerDown(int device, double x, double y) {
  Pointer& p = pointers_[device];
  p.x = x;
  p.y = y;
  // The mouse and touch 0 share a pointer, so a second down may arrive while it is held; it moves
  // the pointer but makes no new press and keeps the tap's start.
  if (p.held) return;
  p.held = p.pressed = true;
  p.start_x = x;
  p.start_y = y;
}

void Input::pointerUp(int device, double x, double y) {
  Pointer& p = pointers_[device];
  p.x = x;
  p.y = y;
  if (!p.held) return;
  p.held = false;
  p.released = true;
  // Measures start to end in a straight line, whatever the path or time between: 12 across and 16
  // down is 20, a tap; 18 and 24 is 30, not one.
  if (std::hypot(x - p.start_x, y - p.start_y) <= kTapSlop) taps_.push_back({x, y});
}

void Input::setPadButton(Pad& p, int code, bool down) {
  // Bits count from gp::first, so triggerl is 32775 - 32769 = 6. The caller must have checked the
  // code's range.
  size_t bit = static_cast<size_t>(code - gp::first);
  if (down && !p.held[bit]) p.pressed[bit] = true;
  if (!down && p.held[bit]) p.released[bit] = true;
  p.held[bit] = down;
}

void Input::apply(const Event& e) {
  switch (e.kind) {
    case Event::Key:
      if (!valid(e.a)) return;
      // Done before any look at the held state, so repeated down events of a held Backspace each
      // delete a character, though they make no new pressed edge.
      if (e.down && e.a == vk::backspace && !keyboard_string.empty()) {
        // Drop the last UTF-8 character, not just its last byte.
        size_t n = keyboard_string.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(keyboard_string[n]) & 0xC0) == 0x80) --n;
        keyboard_string.erase(n);
      }
      physical_[e.a] = e.down;
      refreshKey(e.a);
      return;
    case Event::MouseMove:
      pointers_[0].x = e.x;
      pointers_[0].y = e.y;
      return;
    case Event::MouseButton:
      if (e.a == mb::left) {
        // Button events carry no position; the click lands where the moves queued before it left
        // pointer 0.
        if (e.down)
          pointerDown(0, pointers_[0].x, pointers_[0].y);
        else
          pointerUp(0, pointers_[0].x, pointers_[0].y);
        return;
      }
      // Left lives in pointer 0; this check also keeps the array index in range.
      if (e.a != mb::right && e.a != mb::middle) return;
      if (e.down && !mouse_held_[e.a]) mouse_pressed_[e.a] = true;
      if (!e.down && mouse_held_[e.a]) mouse_released_[e.a] = true;
      mouse_held_[e.a] = e.down;
      return;
    case Event::Wheel:
      (e.a > 0 ? wheel_up_ : wheel_down_) = true;
      return;
    case Event::TouchDown:
    case Event::TouchUp:
    case Event::TouchMove:
      // The id indexes pointers_, so touches past the tenth are ignored.
      if (e.a < 0 || e.a >= kTouches) return;
      if (e.kind == Event::TouchDown) {
        touch_seen_ = true;
        pointerDown(e.a, e.x, e.y);
      } else if (e.kind == Event::TouchUp) {
        pointerUp(e.a, e.x, e.y);
      } else {
        pointers_[e.a].x = e.x;
        pointers_[e.a].y = e.y;
      }
      return;
    case Event::PadButton:
      if (!slotOk(e.a) || !codeOk(e.b)) return;
      // Any accepted input marks the slot connected, even without a PadConnect event before it.
      pads_[e.a].connected = true;
      setPadButton(pads_[e.a], e.b, e.down);
      return;
    case Event::PadAxis: {
      if (!slotOk(e.a)) return;
      Pad& p = pads_[e.a];
      p.connected = true;
      double v = std::clamp(e.x, -1.0, 1.0);
      if (e.b >= gp::axis_lh && e.b <= gp::axis_rv) {
        p.sticks[static_cast<size_t>(e.b - gp::axis_lh)] = v;
      } else if (e.b == gp::triggerl || e.b == gp::triggerr) {
        v = std::max(v, 0.0);
        p.triggers[e.b == gp::triggerl ? 0 : 1] = v;
        // Between the two thresholds the button keeps its state: 0.55 presses it, a drop to 0.4
        // changes nothing, 0.2 releases it.
        bool held = p.held[static_cast<size_t>(e.b - gp::first)];
        if (!held && v > kTriggerDown) setPadButton(p, e.b, true);
        if (held && v < kTriggerUp) setPadButton(p, e.b, false);
      }
      return;
    }
    case Event::PadConnect:
      if (!slotOk(e.a)) return;
      if (!e.down) {
        // Buttons, edges, sticks and name go together, so held buttons end without a released
        // edge.
        pads_[e.a] = Pad{};
      } else {
        pads_[e.a].connected = true;
        if (!e.text.empty()) pads_[e.a].name = e.text;
      }
      return;
    case Event::Text:
      keyboard_string += e.text;
      // The newest text is what gets cut: at 1023 bytes, a two-byte character no longer fits and
      // is dropped whole.
      cutUtf8(keyboard_string, kMaxTyped);
      return;
  }
}

bool Input::mouseHeld(int button) const {
  if (button == mb::left) return pointers_[0].held;
  // The button test comes first because it guards the index. Unlike padHeld(), this ignores clicks
  // that began and ended between steps; mousePressed() reports those.
  return (button == mb::right || button == mb::middle) && mouse_held_[button];
}
bool Input::mousePressed(int button) const {
  if (button == mb::left) return pointers_[0].pressed;
  return (button == mb::right || button == mb::middle) && mouse_pressed_[button];
}
bool Input::mouseReleased(int button) const {
  if (button == mb::left) return pointers_[0].released;
  return (button == mb::right || button == mb::middle) && mouse_released_[button];
}

// An unknown device yields a shared resting touch. A returned reference to a real pointer changes
// with later steps.
const Input::Touch& Input::touch(int device) const {
  static const Touch none{};
  return device >= 0 && device < kTouches ? pointers_[device] : none;
}

bool Input::leftPressed() const {
  return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.pressed; });
}

const std::string& Input::padName(int slot) const {
  static const std::string none;
  return slotOk(slot) ? pads_[slot].name : none;
}

int Input::padCount() const {
  return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.connected; }));
}

bool Input::padHeld(int slot, int code) const {
  if (!slotOk(slot) || !codeOk(code)) return false;
  const size_t bit = static_cast<size_t>(code - gp::first);
  // tapped makes a press shorter than a step visible to code that only polls held.
  return pads_[slot].held[bit] || pads_[slot].tapped[bit];
}
bool Input::padPressed(int slot, int code) const {
  return slotOk(slot) && codeOk(code) && pads_[slot].pressed[static_cast<size_t>(code - gp::first)];
}
bool Input::padReleased(int slot, int code) const {
  return slotOk(slot) && codeOk(code) && pads_[slot].released[static_cast<size_t>(code - gp::first)];
}
double Input::padAxis(int slot, int code) const {
  // Bad slots and unknown codes read as a centred axis.
  if (!slotOk(slot)) return 0;
  const Pad& p = pads_[slot];
  if (code >= gp::axis_lh && code <= gp::axis_rv) return p.sticks[static_cast<size_t>(code - gp::axis_lh)];
  if (code == gp::triggerl) return p.triggers[0];
  if (code == gp::triggerr) return p.triggers[1];
  return 0;
}

}  // namespace platform
