/*
 * Turns script text into a list of input events and plays them into an Input step by step. load
 * checks the path and reads the file for parse, which refuses the whole script at its first bad
 * line, so feed applies events without checking them again. feed walks the sorted events with a
 * cursor that only moves forward and holds back the up half of a press or click until a later
 * frame. It therefore needs rising frame numbers, and a Script object plays through once.
 */
#include "platform/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/excerpt.h"
#include "platform/files.h"

namespace platform {
namespace {

// The last frame a script may name; the run counts one past it, and a frame past what a long
// holds would wrap.
constexpr long kLastFrame = 1'000'000'000;

// Takes the whole word or nothing: "12x" leaves end at the x and fails. errno is cleared first
// because strtol sets it on overflow but never resets it.
bool toLong(const std::string& s, long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE) return false;
  out = v;
  return true;
}

// The whole word as a number, "nan" and "inf" included.
bool readNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == '\0';
}

// A finite number: "nan" and "inf" are no coordinates.
bool toDouble(const std::string& s, double& out) { return readNumber(s, out) && std::isfinite(out); }

// The word as a reason quotes it.
std::string quoted(const std::string& word) { return '\'' + excerpt(word) + "'"; }

bool toSlot(const std::string& s, int& out) {
  long v = 0;
  if (!toLong(s, v) || v < 0 || v >= Input::kPads) return false;
  out = static_cast<int>(v);
  return true;
}

// Cuts at the first '#', even inside a word: a screenshot named shot#1.png would be read as shot.
std::string stripComment(const std::string& line) {
  size_t hash = line.find('#');
  return hash == std::string::npos ? line : line.substr(0, hash);
}

}  // namespace

std::variant<Script, std::string> Script::load(const std::string& path) {
  // A directory would read as an empty script, and a named pipe would wait for a writer.
  const PathKind kind = pathKind(path);
  if (kind == PathKind::Directory || kind == PathKind::Other) return excerpt(path) + ": not a regular file";
  auto text = readFile(path);
  if (!text) return excerpt(path) + ": cannot read the script";
  return parse(*text, path);
}

std::variant<Script, std::string> Script::parse(const std::string& text, const std::string& file) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    auto fail = [&](const std::string& why) { return excerpt(file) + ":" + std::to_string(lineNo) + ": " + why; };
    std::string line = raw;
    // The text verb takes the rest of the line as it stands, so a CRLF file would otherwise add a
    // carriage return to what is typed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // "text" keeps everything after the verb but a trailing " #" comment.
    std::istringstream words(line);
    std::string frameWord, verb;
    words >> frameWord;
    if (frameWord.empty() || frameWord[0] == '#') continue;
    Event e;
    e.line = lineNo;
    if (!toLong(frameWord, e.frame) || e.frame < 0 || e.frame > kLastFrame)
      return fail("bad frame number " + quoted(frameWord));
    words >> verb;
    e.verb = verb;
    if (verb == "text") {
      std::string rest;
      std::getline(words, rest);
      // Only the one separating space goes; further spaces are typed. In "5 text #1" this leaves
      // "#1", which the search for " #" below no longer matches, so it is typed too.
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      if (size_t c = rest.find(" #"); c != std::string::npos) rest.erase(c);  // a trailing comment
      if (rest.empty()) return fail("text needs characters");
      e.text = rest;
      script.events_.push_back(e);
      // Skips the word splitting below, which would cut at a bare '#' and lose the spacing.
      continue;
    }
    std::vector<std::string> args;
    std::istringstream rest(stripComment(line));
    std::string w;
    rest >> w >> w;  // frame and verb again
    while (rest >> w) args.push_back(w);
    auto need = [&](size_t n) { return args.size() == n; };
    auto isUpDown = [&](const std::string& a) { return a == "down" || a == "up"; };

    if (verb == "key") {
      long code = 0;
      if (!need(2) || !(isUpDown(args[0]) || args[0] == "press")) return fail("expected: key down|up|press <code>");
      if (!toLong(args[1], code) || code < 0 || code >= Input::kKeys) return fail("bad key code " + quoted(args[1]));
      e.action = args[0];
      e.code = static_cast<int>(code);
    } else if (verb == "mouse") {
      if (!need(3) || !(isUpDown(args[0]) || args[0] == "click")) return fail("expected: mouse down|up|click <x> <y>");
      if (!toDouble(args[1], e.x) || !toDouble(args[2], e.y)) return fail("bad coordinates");
      e.action = args[0];
    } else if (verb == "move") {
      if (!need(2) || !toDouble(args[0], e.x) || !toDouble(args[1], e.y)) return fail("expected: move <x> <y>");
    } else if (verb == "wheel") {
      if (!need(1) || (args[0] != "up" && args[0] != "down")) return fail("expected: wheel up|down");
      e.action = args[0];
    } else if (verb == "touch") {
      long id = 0;
      if (!need(4) || !(isUpDown(args[0]) || args[0] == "move")) return fail("expected: touch down|up|move <id> <x> <y>");
      if (!toLong(args[1], id) || id < 0 || id >= Input::kTouches) return fail("bad touch id " + quoted(args[1]));
      if (!toDouble(args[2], e.x) || !toDouble(args[3], e.y)) return fail("bad coordinates");
      e.action = args[0];
      e.code = static_cast<int>(id);
    } else if (verb == "pad") {
      long code = 0;
      // A connection event names no button, so its optional slot is the second word; for a button
      // event it is the third.
      bool connect = !args.empty() && (args[0] == "connect" || args[0] == "disconnect");
      if (connect) {
        if (args.size() > 2) return fail("expected: pad connect|disconnect [<slot>]");
        if (args.size() == 2 && !toSlot(args[1], e.slot)) return fail("bad pad slot " + quoted(args[1]));
      } else {
        if ((!need(2) && !need(3)) || !isUpDown(args[0])) return fail("expected: pad down|up <code> [<slot>]");
        if (!toLong(args[1], code) || code < gp::first || code > gp::last) return fail("bad pad code " + quoted(args[1]));
        if (args.size() == 3 && !toSlot(args[2], e.slot)) return fail("bad pad slot " + quoted(args[2]));
      }
      e.action = args[0];
      e.code = static_cast<int>(code);
    } else if (verb == "axis") {
      long code = 0;
      if ((!need(2) && !need(3)) || !toLong(args[0], code) || !readNumber(args[1], e.value))
        return fail("expected: axis <code> <value> [<slot>]");
      // NaN fails both comparisons, so it is tested as "not inside" rather than "outside".
      if (!(e.value >= -1 && e.value <= 1)) return fail("bad axis value " + quoted(args[1]) + " (-1 to 1)");
      // The stick codes run without a gap from 32785 to 32788. The triggers lie apart and are
      // compared one by one, so 32780, between the two groups, is refused.
      bool stick = code >= gp::axis_lh && code <= gp::axis_rv;
      if (!stick && code != gp::triggerl && code != gp::triggerr) return fail("bad axis code " + quoted(args[0]));
      if (args.size() == 3 && !toSlot(args[2], e.slot)) return fail("bad pad slot " + quoted(args[2]));
      e.code = static_cast<int>(code);
    } else if (verb == "screenshot") {
      if (!need(1)) return fail("expected: screenshot <file>");
      // Found out now, not as a picture missing at the end of a long run.
      if (pathKind(folderOf(args[0])) != PathKind::Directory)
        return fail("screenshot: the directory " + excerpt(folderOf(args[0])) + " does not exist");
      if (pathKind(args[0]) == PathKind::Directory || !writablePath(args[0]))
        return fail("screenshot: " + excerpt(args[0]) + " is not a regular file");
      e.text = args[0];
    } else if (verb == "quit") {
      if (!need(0)) return fail("quit takes no arguments");
    } else {
      return fail(verb.empty() ? "missing event" : "unknown event " + quoted(verb));
    }
    script.events_.push_back(e);
  }
  // Lines may stand in any frame order, but feed stops at the first event past its frame and
  // lastFrame reads the last element, so both need sorted events. Stable, so that a down and an up
  // on the same frame keep their order in the file.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return script;
}

// Applies what is due up to and including the frame: an event whose own frame was passed over
// still takes effect, late, at the next call.
Script::Effects Script::feed(long frame, Input& input) {
  Effects fx;
  // Releases first: a press on frame F is up again on frame F + 1, before that frame's events.
  for (auto it = releases_.begin(); it != releases_.end();) {
    // With a key pressed on frames 5 and 6, the release from 5 lifts it here at 6 and the new
    // press then puts it down again; the other way round, the second press would be lifted at
    // once.
    if (it->first <= frame) {
      const Event& e = it->second;
      if (e.verb == "key") input.keyEvent(e.code, false);
      if (e.verb == "mouse") input.mouseButton(mb::left, false);
      it = releases_.erase(it);
    } else {
      ++it;
    }
  }
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    if (e.verb == "key") {
      input.keyEvent(e.code, e.action != "up");
      // Counted from the frame being fed, not from the event's own, so a press applied late is
      // still held until a later frame is fed.
      if (e.action == "press") releases_.push_back({frame + 1, e});
    } else if (e.verb == "mouse") {
      // The pointer moves first, so the button changes at the event's position.
      input.mouseMove(e.x, e.y);
      input.mouseButton(mb::left, e.action != "up");
      if (e.action == "click") releases_.push_back({frame + 1, e});
    } else if (e.verb == "move") {
      input.mouseMove(e.x, e.y);
    } else if (e.verb == "wheel") {
      input.mouseWheel(e.action == "up" ? 1 : -1);
    } else if (e.verb == "touch") {
      if (e.action == "move")
        input.touchMove(e.code, e.x, e.y);
      else
        input.touchEvent(e.code, e.action == "down", e.x, e.y);
    } else if (e.verb == "pad") {
      if (e.action == "connect" || e.action == "disconnect")
        input.padConnection(e.slot, e.action == "connect", "Scripted pad");
      else
        input.padButton(e.slot, e.code, e.action == "down");
    } else if (e.verb == "axis") {
      input.padAxis(e.slot, e.code, e.value);
    } else if (e.verb == "text") {
      input.textInput(e.text);
    } else if (e.verb == "screenshot") {
      fx.screenshots.push_back(e.text);
    } else if (e.verb == "quit") {
      // The loop goes on: events left on this frame are still applied and reported.
      fx.quit = true;
    }
  }
  return fx;
}

}  // namespace platform
