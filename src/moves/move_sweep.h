#pragma once
// Plays any move number on a fighter against a standing opponent, with the starter of the slot a
// roster record plays it in, and reports what happened: the moments fired, the damage, the end
// states and what was left live. Three variants: the waits connect (the opponent within reach),
// they miss (the opponent far away), or the opponent is at 1 hp.
#include <memory>
#include <string>
#include <vector>

#include "moves/move_start.h"

namespace moves {

enum class SweepVariant { Connect, Miss, LowHp };
const char* sweepVariantName(SweepVariant v);

// Where a fighter stood and what it showed when a moment fired (for the contact prints).
struct FighterShot {
  std::string sprite;
  int frame = 0;
  double x = 0, y = 0, xscale = 1, angle = 0;
  bool visible = true;
  std::string state;
  double hp = 0;
};
// Anything else the move made that was on show then: a ball, a beam's head, a decoration.
struct PropShot {
  std::string object, sprite;
  int frame = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0, alpha = 1;
  bool over_view = false;  // drawn stretched over the camera view (a backdrop decoration)
};
struct MomentShot {
  int moment = -1;
  int frame = 0;  // frames after the start
  FighterShot caster, enemy;
  std::vector<PropShot> props;
};

struct SweepResult {
  int number = -1;
  SweepVariant variant = SweepVariant::Connect;
  MoveSlot slot = MoveSlot::Special;
  int fighter = 0;         // the roster id that played it
  int moment_count = 0;    // moments in its data (0 for a number without data)
  int moments_fired = 0;
  int last_moment = -1;
  double damage = 0;       // hit points the opponent lost
  double caster_damage = 0;  // hit points the caster lost (a self-destruct)
  int frames = 0;          // until both were free, or the limit
  bool ended = false;      // both fighters free before the limit
  std::string caster_state, enemy_state;
  bool caster_running = false;  // the caster's timeline flag at the end
  std::vector<std::string> live;  // objects the move made that still live at the end
  std::vector<MomentShot> shots;  // one a moment fired
};

struct SweepOptions {
  int frame_limit = 900;
  int linger = 0;              // frames stepped after the end before listing what still lives
  double distance = 200;       // between the two at the start (Connect, LowHp)
  double miss_distance = 2400;
  double caster_hp = -1;       // the caster's hit points at the start, when not negative
  int enemy = -1;              // the opponent's roster id, when not negative (else 0, or 1 against 0)
};

class MoveSweep {
 public:
  MoveSweep();
  ~MoveSweep();
  SweepResult run(int number, SweepVariant variant, const SweepOptions& options = {});
  // Frames stepped over every run so far.
  long framesStepped() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

std::string sweepResultJson(const std::vector<SweepResult>& results);

}  // namespace moves
