#pragma once
// The unlocking capsules drive; the table stands beside its record (shell/capsule_record.h).
// Nothing here saves; callers save after.
#include <string>
#include <vector>

#include "shell/capsule_record.h"

namespace collection {

inline constexpr int kCapsuleCount = 169;

// Buys the record at `position` of the table (`id_shop`): owned and available, its id added to
// `buyedCapsules` and `unlockedCapsules` when absent; an avatar also unlocks its frame.
// Takes no gold. A position outside the table does nothing.
void buyCapsule(int position);
// Offers the capsule in the shop: available, its id added to `unlockedCapsules` when absent.
void unlockCapsule(shell::CapsuleRecord& capsule);
// unlockCapsule for each id in order; ids without a record are skipped.
void unlockReward(const std::vector<int>& capsule_ids);
// In either save list, or a record with this id that is owned, offered or not locked.
bool hasCapsule(int id);

// Ids, ascending, of the unlocked roster records, every record but the last one looked at.
std::vector<int> getUnlockedFighters();
void unlockAllCharacters();
void unlockFighter(int fighter_id);

// The table as a JSON array in table order, for `--dump-table capsules`.
std::string capsuleTableJson(const std::vector<shell::CapsuleRecord>& capsules);

}  // namespace collection
