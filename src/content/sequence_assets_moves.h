#pragma once
// The sequences the moves play (their numbers are named by the move data). Their art is drawn
// here; their timing is the move data's, which the game hands down at set-up.
#include <memory>
#include <vector>

#include "platform/sequence.h"

namespace content {

// A hit of the move while its sequence plays.
struct MoveSequenceHit {
  int frame;  // sequence frames after the start: the step of the hit less the starter's
  int type;   // the move's hurt type (a direct knock-back counts as heavy, 2)
  bool operator==(const MoveSequenceHit&) const = default;
};

// What a move does around a sequence it starts.
struct MoveSequenceUse {
  int sequence = -1;
  bool at_enemy = false;  // started at the opponent's position
  int rest = 0;           // steps from the starter to the move's end
  std::vector<MoveSequenceHit> hits;
  bool caster_knocked = false;  // the move ends by knocking its caster back
  bool operator==(const MoveSequenceUse&) const = default;
};

// The moves' uses of their sequences, for the current engine; the first use of a number times its
// asset. Until they are set a move's number holds a slate. Elements made after other uses are set
// play assets made for them; those playing already keep theirs.
void setMoveSequenceUses(const std::vector<MoveSequenceUse>& uses);

// The asset a use's number draws, timed by the use; nullptr for a number no move sequence has.
std::unique_ptr<platform::SequenceAsset> moveSequenceAsset(const MoveSequenceUse& use);

}  // namespace content
