#pragma once
// Plays move data: each move becomes an engine timeline with one action a moment, which runs the
// moment's statements in order as the fighter (so a statement that stops the timeline does not
// cut the rest of its moment short).
#include "moves/move_loader.h"

namespace platform {
class TimelineRegistry;
}

namespace moves {

// Defines every move of the set. (A transformation's end is its starter's: `transform` adds it to
// each run, 2 steps after the last moment.)
void defineMoveData(platform::TimelineRegistry& timelines, const MoveSet& set);
// The moves compiled into the game; their load errors are logged, one line each. The sequence
// assets get the timing of the moves that play them.
void defineDataMoves(platform::TimelineRegistry& timelines);

// Runs one statement as `run.self`; a subject that does not exist skips it.
void runStatement(const Statement& st, MoveRun& run);

// Steps after a move's caster returns to neutral before a held opponent is let go.
inline constexpr int kHeldReleaseSteps = 40;

}  // namespace moves
