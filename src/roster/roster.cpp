/*
 * Builds the fighter table and derives sprite stems. A record's position is its fighter id, so the
 * five range calls must stay in ascending order.
 */
#include "roster/roster.h"

#include "roster/roster_data.h"

namespace roster {

std::vector<CharacterRecord> buildCharacterTable() {
  std::vector<CharacterRecord> records;
  records.reserve(kCharacterCount);
  addRecords000To025(records);
  addRecords026To051(records);
  addRecords052To077(records);
  addRecords078To103(records);
  addRecords104To129(records);
  return records;
}

std::string spriteStem(const CharacterRecord& r) {
  const std::string& idle = r.sprite_idle;
  const std::string prefix = "spr_", suffix = "_stand";
  // The size test requires a non-empty stem and keeps the suffix subtraction from wrapping:
  // "spr_abc_stand" gives "abc", "spr__stand" gives "".
  if (idle.size() <= prefix.size() + suffix.size() || idle.rfind(prefix, 0) != 0 ||
      idle.compare(idle.size() - suffix.size(), suffix.size(), suffix) != 0)
    return "";
  return idle.substr(prefix.size(), idle.size() - prefix.size() - suffix.size());
}

}  // namespace roster
