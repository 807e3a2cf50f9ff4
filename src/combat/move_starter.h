#pragma once
// Starting a numbered move on a fighter. The moves hand their starter down to the engine
// (platform::Services) as they define their timelines: it also watches a move's release and
// picks the slot a script's move is played in. Without one a timeline starts bare.
namespace combat {

class PlayerBase;

class MoveStarter {
 public:
  virtual ~MoveStarter() = default;
  virtual bool startTimeline(PlayerBase& fighter, int number);
  // The number with the starter of the slot the fighter's record plays it in; bare here.
  virtual bool startInItsSlot(PlayerBase& fighter, int number) { return startTimeline(fighter, number); }
};

// Starts timeline `number` on the fighter from position 0, running. A number with no timeline
// yet logs one line and returns the fighter to neutral (and an opponent the move was holding),
// so nothing waits on a move that cannot play. True when the timeline started.
bool startBareTimeline(PlayerBase& fighter, int number);

// Each asks the current engine's starter (the bare one without).
bool startMoveTimeline(PlayerBase& fighter, int number);
bool startMoveInItsSlot(PlayerBase& fighter, int number);

}  // namespace combat
