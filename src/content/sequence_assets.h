#pragma once
// The game's sequence assets by number, made at first use (sequence_assets.cpp).
#include "platform/engine.h"
#include "platform/sequence.h"

namespace content {

// Sequence asset numbers run from 0 to kSequenceAssetCount - 1.
inline constexpr int kSequenceAssetCount = 88;
// The current engine's asset of a number; nullptr for a number that names none.
const platform::SequenceAsset* gameSequenceAsset(int number);
// Hands the engine its source of the game's assets, made for that engine alone.
void installSequenceAssets(platform::Engine& engine);

}  // namespace content
