#pragma once
// What the move data says of the sequences moves play, handed down to the sequence assets: each
// asset lasts as long as the rest of its move and marks the move's hits at their frames.
#include <vector>

#include "content/sequence_assets_moves.h"
#include "moves/move_loader.h"

namespace moves {

// Every start of a sequence in the compiled moves, in move order (one use a move: its first
// starter). Read once.
const std::vector<content::MoveSequenceUse>& sequenceUses();

// The same read from any set of moves.
std::vector<content::MoveSequenceUse> sequenceUsesOf(const MoveSet& set);

}  // namespace moves
