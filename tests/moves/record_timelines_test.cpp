// Every timeline a roster record names, in any slot the fighter reads (the intro, the three
// specials, the technique wherever the record keeps it, the second technique, the
// transformation), is one the game builds: a move of the data, or one of code's (the generic
// intro and transformation, and the combo 101 that three records play as a special).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moves/move_numbers.h"
#include "moves/special_timelines.h"
#include "roster/roster.h"

namespace {

TEST(RecordTimelines, EverySlotNamesAMoveTheDataDefines) {
  const std::vector<roster::CharacterRecord> records = roster::buildCharacterTable();
  ASSERT_EQ(records.size(), 130u);
  int techniques = 0;
  for (size_t id = 0; id < records.size(); ++id) {
    const roster::CharacterRecord& r = records[id];
    struct Slot {
      const char* name;
      int number;
    };
    std::vector<Slot> slots = {{"intro", r.timeline_intro},
                               {"special_1", r.special_1.time_line},
                               {"special_2", r.special_2.time_line},
                               {"ultimate", r.ultimate.time_line}};
    if (const auto tech = r.technique()) {
      slots.push_back({"technique", tech->timeline_tech});
      ++techniques;
    }
    if (r.tech_data_2) slots.push_back({"tech_data_2", r.tech_data_2->timeline_tech});
    if (r.transformation_data) slots.push_back({"transformation", r.transformation_data->timeline_transform});
    for (const Slot& s : slots) {
      const moves::NumberUse use = moves::numberUse(s.number);
      EXPECT_TRUE(use == moves::NumberUse::Move || use == moves::NumberUse::Code)
          << "record " << id << " " << s.name << ": " << s.number << " is " << moves::numberUseName(use);
    }
    EXPECT_EQ(moves::numberUse(r.timeline_intro) == moves::NumberUse::Code, r.timeline_intro == moves::kGenericIntro)
        << "record " << id << ": the only intro of code's is the generic one";
  }
  // 40 records name theirs as tech_data_1, and 56 as tech_1.
  EXPECT_EQ(techniques, 41);
}

}  // namespace
