#include "moves/move_numbers.h"

#include <algorithm>
#include <iterator>

namespace moves {
namespace {

constexpr int kCode[] = {91, 95, 99, 100, 101, 102, 103, 179, 180, 240};
constexpr int kStory[] = {27, 28, 57, 58, 59, 60, 96, 151, 241, 352};
// 33, 136 and 420, which records name, are authored in the data (420 plays 419's moments).
// 1 to 3 hold the three unnamed orviksuper moves; the rest of 1 to 7 stay empty.
constexpr int kOpen[] = {4, 5, 6, 7, 207, 328, 402, 427, 432, 433, 434, 440};

template <size_t N>
bool in(const int (&list)[N], int n) {
  return std::find(std::begin(list), std::end(list), n) != std::end(list);
}

}  // namespace

NumberUse numberUse(int number) {
  if (number < 0 || number >= kTimelineNumberCount) return NumberUse::Outside;
  if (in(kCode, number)) return NumberUse::Code;
  if (in(kStory, number)) return NumberUse::Story;
  if (in(kOpen, number)) return NumberUse::Open;
  return NumberUse::Move;
}

const char* numberUseName(NumberUse use) {
  switch (use) {
    case NumberUse::Move: return "move";
    case NumberUse::Code: return "code";
    case NumberUse::Story: return "story";
    case NumberUse::Named: return "named, empty";
    case NumberUse::Open: return "open";
    case NumberUse::Outside: return "outside";
  }
  return "outside";
}

}  // namespace moves
