// Continuing a damaged save through the title screen, as a player would: the game reaches the
// main menu with what the file holds soundly, and the damaged file is kept beside the save.
#include <gtest/gtest.h>

#include "collection/achievements.h"
#include "platform/files.h"
#include "save_bytes.h"
#include "shell/screens_fixture.h"

namespace {

using namespace testing_shell;
using S = SaveParts;

class DamagedSaveRun : public ScreensTest {
 protected:
  // A played game: gold under every gold achievement, a named profile, two rated missions, a
  // won survival challenge and a camera border of its own.
  DamagedSaveRun() : parts(S::newGame(14, shell::profileAvatarFrameCount())) {
    parts.part[S::Gold] = u32(640);
    parts.part[S::Name] = text("Ana");
    parts.part[S::Counters] = u32s({2, 0, 3, 0, 1});  // no win: no achievement is due
    Bytes missions = S::missions(1000, 2);
    missions[4 + 1] = 4;
    parts.part[S::Missions] = missions;
    parts.part[S::Survival] = list({6, 0xFFFFFFFF, 0xFFFFFFFF});
    parts.part[S::Preferences] = text(R"({"camera_border": 85})");
  }
  void continueFrom(const Bytes& bytes) {
    std::ofstream(dataPath(shell::kSaveFileName), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    toTitleMenu();
    key(40);  // "Continuar partida"
    key(13);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kMainMenu);
  }
  std::string damagedCopy() { return readFile(shell::kDamagedSaveFileName); }
  static std::string asText(const Bytes& b) { return {b.begin(), b.end()}; }

  S parts;
};

TEST_F(DamagedSaveRun, AFirstCountOfAllOnesMakesNoOfferNorAchievementAndKeepsTheRest) {
  S file = parts;
  file.part[S::Unlocked] = u32(0xFFFFFFFF);  // the empty list's count, damaged
  continueFrom(file.all());

  EXPECT_TRUE(g().gameData->unlockedCapsules.empty());
  for (const auto& capsule : g().capsules) ASSERT_EQ(capsule.quantity_in_shop, 0) << "capsule " << capsule.id;
  collection::checkAndUnlockAchievements();
  for (const auto& a : g().achievements) EXPECT_FALSE(a.unlocked) << a.title;
  EXPECT_EQ(g().gameData->gold, 640);
  EXPECT_EQ(g().profile.name, "Ana");
  EXPECT_EQ(g().profile.level, 3);
  EXPECT_EQ(g().missions100[0].rating, 4);
  EXPECT_TRUE(g().missions100[1].unlocked);
  EXPECT_EQ(g().survival_best_waves, (std::vector<int>{6, -1, -1}));
  EXPECT_EQ(g().preferences.camera_border, 85);
  EXPECT_EQ(damagedCopy(), asText(file.all()));
}

TEST_F(DamagedSaveRun, AFileCutInsideTheStoryHasANewGamesRowsWhereItHadNone) {
  Bytes cut = cat({parts.upTo(S::History), u32(14), list(std::vector<uint32_t>(50, 2))});
  continueFrom(cut);

  const auto& rows = g().gameData->history_chapters;
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0], std::vector<int>(50, 2)) << "the row the file holds";
  EXPECT_EQ(rows[2][0], 0) << "saga 2 opens its first chapter, as in a new game";
  EXPECT_EQ(rows[1], std::vector<int>(50, 99));
  EXPECT_EQ(g().gameData->gold, 640);
  EXPECT_EQ(damagedCopy(), asText(cut));
}

TEST_F(DamagedSaveRun, ASoundSaveLeavesNoCopy) {
  continueFrom(parts.all());
  EXPECT_EQ(g().profile.name, "Ana");
  EXPECT_FALSE(platform::fileExists(dataPath(shell::kDamagedSaveFileName).string()));
}

}  // namespace
