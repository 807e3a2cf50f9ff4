/*
 * Finds which slot a move number belongs to in the roster records and starts it on a fighter
 * through that slot's own starter. A start first checks that the fighter is free, fills its
 * technique points and calls the starter, then looks at the fighter to see whether the number took
 * hold. If it did not, the slot's state is set directly and the timeline is started without the
 * starter.
 */
#include "moves/move_start.h"

#include <optional>
#include <vector>

#include "combat/player_base.h"
#include "moves/move_release.h"
#include "moves/move_timeline.h"
#include "platform/engine.h"
#include "platform/timeline.h"
#include "roster/roster.h"
#include "shell/globals.h"

namespace moves {
namespace {

namespace S = combat::FighterState;

bool plays(const roster::CharacterRecord& r, int number, MoveSlot slot) {
  switch (slot) {
    case MoveSlot::Special:
      return r.special_1.time_line == number || r.special_2.time_line == number || r.ultimate.time_line == number;
    case MoveSlot::Tech: {
      const std::optional<roster::TechData> tech = r.technique();
      return (tech && tech->timeline_tech == number) || (r.tech_data_2 && r.tech_data_2->timeline_tech == number);
    }
    case MoveSlot::Transform:
      return r.transformation_data && r.transformation_data->timeline_transform == number;
    case MoveSlot::Intro:
      return r.timeline_intro == number;
  }
  return false;
}

// Search order: a number that one record uses as both a special and an intro resolves to Special.
constexpr MoveSlot kSlots[] = {MoveSlot::Special, MoveSlot::Tech, MoveSlot::Transform, MoveSlot::Intro};

// A transformation plays only toward an open form. Only the offer is refreshed: a reload would
// reset the fighter and restart its ability.
void openTransformation(combat::PlayerBase& f) {
  if (!f.player_data || !f.player_data->transformation_data) return;
  std::vector<roster::CharacterRecord>& records = shell::global().character;
  // A negative index wraps to a huge value here, so the bounds test below rejects it too.
  const size_t target = static_cast<size_t>(f.player_data->transformation_data->index_to_transform);
  if (target >= records.size() || !records[target].locked) return;
  records[target].locked = false;
  f.refreshTransformation(*f.player_data);
}

}  // namespace

const char* moveSlotName(MoveSlot slot) {
  switch (slot) {
    case MoveSlot::Special: return "special";
    case MoveSlot::Tech: return "tech";
    case MoveSlot::Transform: return "transform";
    case MoveSlot::Intro: return "intro";
  }
  return "special";
}

MoveSlot slotForNumber(int number, int& fighter) {
  static const std::vector<roster::CharacterRecord> records = roster::buildCharacterTable();
  // The lowest id wins before the slot order counts: an intro of record 2 is found ahead of a
  // special of record 5.
  for (size_t id = 0; id < records.size(); ++id)
    for (MoveSlot slot : kSlots)
      if (plays(records[id], number, slot)) {
        fighter = static_cast<int>(id);
        return slot;
      }
  fighter = 0;
  return MoveSlot::Special;
}

MoveSlot slotOfFighter(const combat::PlayerBase& fighter, int number, MoveSlot fallback) {
  if (!fighter.player_data) return fallback;
  for (MoveSlot slot : kSlots)
    if (plays(*fighter.player_data, number, slot)) return slot;
  return fallback;
}

bool startMoveInSlot(combat::PlayerBase& f, int number, MoveSlot slot) {
  // Nothing would end a move started on a frozen or knocked-out fighter, or on the winner.
  if (!f.canStartMove()) {
    platform::engine().log().write("move " + std::to_string(number) + " not started: " + f.name + " is " +
                                   (f.is_paused ? "frozen" : f.getState()));
    return false;
  }
  if (slot == MoveSlot::Transform) openTransformation(f);
  f.tech_level = f.max_tech_level;
  // Cleared so that the first moment of this start shows as a change, even if the last move
  // stopped on the same moment.
  f.move_moment = -1;
  const bool built = platform::engine().timelines().get(number) != nullptr;
  switch (slot) {
    case MoveSlot::Special: f.activarSpecial(number, ""); break;
    case MoveSlot::Tech: f.applyTech({number, 0, ""}); break;
    case MoveSlot::Transform: f.transform(); break;
    case MoveSlot::Intro: break;
  }
  // A starter given a number without data has logged it and returned the fighter already.
  if (!built && slot != MoveSlot::Intro) return true;
  // The starter took the number: its timeline is running, or it has stopped but left the fighter
  // out of neutral.
  if (f.timeline_index == number && (f.timeline_running || f.state != S::VOLANDO)) return true;
  const int state = slot == MoveSlot::Tech ? S::IN_TECH
                    : slot == MoveSlot::Transform ? S::TRANSFORM
                    : slot == MoveSlot::Intro ? S::INTRO
                                              : S::SPECIAL;
  // Set before the timeline starts, so the release watch created there sees a caster already out
  // of neutral.
  f.changeState(state);
  f.image_speed = 0;
  // An intro's moments fix the camera on the fighter; here no intro step will release it.
  if (startMoveTimeline(f, number) && slot == MoveSlot::Intro) releaseCameraAtMoveEnd(f);
  // True means the fighter could take a move; a timeline that failed to start is not reported
  // here.
  return true;
}

}  // namespace moves
