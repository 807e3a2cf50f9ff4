#pragma once
// The sequences the moves play (their numbers are named by the move data).
#include <memory>

#include "platform/sequence.h"

namespace platform {

// The asset of a number a move plays; nullptr for any other number.
std::unique_ptr<SequenceAsset> moveSequenceAsset(int number);

}  // namespace platform
