#pragma once
// Starting a move by number with the starter of the slot it is played in: a special
// (activarSpecial), a technique (applyTech), the transformation (transform) or an intro.
namespace combat {
class PlayerBase;
}

namespace moves {

enum class MoveSlot { Special, Tech, Transform, Intro };
const char* moveSlotName(MoveSlot slot);

// The slot and roster id of the first record that plays the number (a special of record 0 when
// none does).
MoveSlot slotForNumber(int number, int& fighter);
// The slot the fighter's own record plays the number in, else `fallback`.
MoveSlot slotOfFighter(const combat::PlayerBase& fighter, int number, MoveSlot fallback = MoveSlot::Special);

// Starts the number on the fighter with the slot's starter, its technique points filled so a
// technique or transformation can pay. When the starter does not play the number (the move has
// no data, or the record cannot transform), the fighter takes the slot's state and the timeline
// starts bare, so a number without data still returns it to neutral at once. A fighter that can
// start no move (frozen, knocked out, the winner, transforming) is left alone with a log line:
// false.
bool startMoveInSlot(combat::PlayerBase& fighter, int number, MoveSlot slot);

}  // namespace moves
