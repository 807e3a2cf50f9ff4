#pragma once
// The run contract of a move timeline: a numbered list of moments run on the fighter who plays
// it. Each moment is one engine timeline action that runs all its calls in order, even when one
// of them stops the timeline (the rest of the moment still runs; later moments fire only when
// something sets the timeline running again). A move ends only by an explicit end (a return to
// neutral, the end of what it fired, a failed wait); reaching the last moment ends nothing.
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class TimelineRegistry;
}

namespace combat {
class PlayerBase;
}

namespace moves {

// One call of a moment, run as the fighter playing the timeline.
using MoveCall = std::function<void(combat::PlayerBase&)>;

struct MoveMoment {
  int step = 0;  // steps after the start; strictly increasing within a timeline
  std::vector<MoveCall> calls;
};

// Defines timeline `number` from its moments (k-th moment at its step). False, and nothing
// defined, when the steps do not increase.
bool defineMoveTimeline(platform::TimelineRegistry& timelines, int number, const std::string& name,
                        std::vector<MoveMoment> moments);

// Starts timeline `number` on the fighter as combat::startBareTimeline does, and watches a
// move's release. True when the timeline started.
bool startMoveTimeline(combat::PlayerBase& fighter, int number);
// Hands this starter down to the engine (combat/move_starter.h) unless it holds it already; each
// timeline the moves define does it, so the fighters start moves as the moves do.
void installMoveStarter(platform::Engine& engine);

// The generic combat timelines that code names by number (the knock-out exit, 91).
void defineCombatTimelines(platform::TimelineRegistry& timelines);
// The melee timelines: the punch clash (95), 99 to 103 and the hyper-block counter (240).
void defineMeleeTimelines(platform::TimelineRegistry& timelines);

}  // namespace moves
