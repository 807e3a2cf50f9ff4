#pragma once
// Scripted input: one event per line, "<frame> <event> <args>", '#' starts a comment.
//   key down|up|press <code>           mouse down|up|click <x> <y>     move <x> <y>
//   wheel up|down                      touch down|up|move <id> <x> <y> text <characters>
//   pad down|up <code> [<slot>]        pad connect|disconnect [<slot>]
//   axis <code> <value> [<slot>]       screenshot <file>               quit
// Frame 0 is the first step, and a billion the last a script may name; numbers are finite. "press" and "click" go down on their frame and up on the next.
// Touch 0 is also the mouse's left button (pointer 0). Pads default to slot 0; axis codes are
// the sticks (32785 to 32788) and the triggers (32775, 32776).
#include <string>
#include <variant>
#include <vector>

#include "platform/input.h"

namespace platform {

class Script {
 public:
  struct Event {
    long frame = 0;
    std::string verb;  // key, mouse, move, wheel, touch, pad, axis, text, screenshot, quit
    std::string action;
    int code = 0;
    int slot = 0;
    double x = 0, y = 0, value = 0;
    std::string text;
    int line = 0;
  };
  struct Effects {
    std::vector<std::string> screenshots;
    bool quit = false;
  };

  // A script, or "file:line: reason".
  static std::variant<Script, std::string> parse(const std::string& text, const std::string& file);
  static std::variant<Script, std::string> load(const std::string& path);

  // Queues the input of `frame` (before that step runs) and reports its other effects.
  Effects feed(long frame, Input& input);
  long lastFrame() const { return events_.empty() ? -1 : events_.back().frame + 1; }
  const std::vector<Event>& events() const { return events_; }

 private:
  std::vector<Event> events_;  // sorted by frame, stable
  size_t next_ = 0;
  std::vector<std::pair<long, Event>> releases_;  // the up half of press and click
};

}  // namespace platform
