// The achievements' table.
#include "shell/achievement_record.h"

#include <gtest/gtest.h>

namespace {

// Checks that a record's position equals its id and that every achievement starts locked.
TEST(AchievementTable, EightRecordsInIdOrder) {
  const auto table = shell::buildAchievementTable();
  ASSERT_EQ(table.size(), 8u);
  const char* titles[] = {"Primera Victoria", "Guerrero Kroval", "Coleccionista", "Código Maestro",
                          "El Comienzo",      "Poder del Oro",   "Veterano",      "Millonario WQ"};
  // The icon frames start again after six: ids 6 and 7 take frames 0 and 1, so sprite_index is not
  // simply the id.
  const int frames[] = {0, 1, 2, 3, 4, 5, 0, 1};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(table[size_t(i)].id, i);
    EXPECT_EQ(table[size_t(i)].title, titles[i]);
    EXPECT_EQ(table[size_t(i)].sprite, "spr_icon_menu");
    EXPECT_EQ(table[size_t(i)].sprite_index, frames[i]);
    EXPECT_FALSE(table[size_t(i)].unlocked);
  }
  EXPECT_EQ(table[2].description, "Desbloquea al menos 5 cápsulas.");
}

}  // namespace
