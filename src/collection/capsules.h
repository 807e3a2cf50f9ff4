#pragma once
// The capsule table and the unlocking it drives. Nothing here saves; callers save after.
#include <string>
#include <vector>

#include "shell/capsule_record.h"

namespace collection {

inline constexpr int kCapsuleCount = 169;

// A new table of the 169 records in table order (ids 0-80, 147-168, then 81-146), flags as shipped.
std::vector<CapsuleRecord> createCapsuleData();

// The first record of the global `capsules` with this id, in table order; nullptr when none.
CapsuleRecord* getCapsuleById(int id);

// Buys the record at `position` of the table (`id_shop`): owned and available, its id added to
// `buyedCapsules` and `unlockedCapsules` when absent; an avatar also unlocks its frame.
// Takes no gold. A position outside the table does nothing.
void buyCapsule(int position);
// Offers the capsule in the shop: available, its id added to `unlockedCapsules` when absent.
void unlockCapsule(CapsuleRecord& capsule);
// unlockCapsule for each id in order; ids without a record are skipped.
void unlockReward(const std::vector<int>& capsule_ids);
// In either save list, or a record with this id that is owned, offered or not locked.
bool hasCapsule(int id);

// Applies the bought fighter and saga capsules to the roster and the saga table; runs at the
// end of every save and every load, and may run any number of times.
void unlockLoadedFighters();

// Ids, ascending, of the unlocked roster records, every record but the last one looked at.
std::vector<int> getUnlockedFighters();
void unlockAllCharacters();
void unlockFighter(int fighter_id);

// The table as a JSON array in table order, for `--dump-table capsules`.
std::string capsuleTableJson(const std::vector<CapsuleRecord>& capsules);

}  // namespace collection
