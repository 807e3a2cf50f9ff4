#pragma once
// The timeline numbers of the whole game, 0 to 456: which hold a move written as data, which
// belong to timelines that code or the story builds, and which hold nothing.
#include <string>

namespace moves {

inline constexpr int kTimelineNumberCount = 457;

enum class NumberUse {
  Move,     // a move written in src/moves/data/
  Code,     // a generic timeline that code starts (knock-out exit, punch clash, combos ...)
  Story,    // a story cinematic
  Named,    // no timeline, but a roster record names it: plays as empty (none left today)
  Open,     // no timeline and nothing names it
  Outside,  // not a timeline number
};

NumberUse numberUse(int number);
const char* numberUseName(NumberUse use);

}  // namespace moves
