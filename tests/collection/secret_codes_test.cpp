// The secret codes: what each one pays or unlocks, and how typed text is compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collection/achievements.h"
#include "collection/capsules.h"
#include "collection/secret_codes.h"
#include "shell/game_fixture.h"
#include "shell/overlays.h"
#include "shell/save_data.h"

namespace {

using namespace testing_shell;
using namespace collection;

// Starts each test from a newly created save, which is why the tests can expect absolute amounts
// of gold and complete lists of achievements.
class SecretCodes : public GameTest {
 protected:
  SecretCodes() { EXPECT_TRUE(shell::createNewSaveData()); }

  // Ids come out in the order of the achievement table, so the expected lists below check that
  // nothing else was unlocked, not just that one id is present.
  std::vector<int> unlockedAchievements() {
    std::vector<int> ids;
    for (const auto& a : g().achievements)
      if (a.unlocked) ids.push_back(a.id);
    return ids;
  }
  int snackbars() { return engine().world().count<shell::SnackbarView>(); }
  // Gives an empty text when no snackbar is up, so a missing one fails the comparison instead of
  // crashing the test.
  std::string snackbarText() {
    const auto* s = engine().world().first<shell::SnackbarView>();
    return s ? s->text : "";
  }
  std::vector<int> idsOfType(int type) {
    std::vector<int> ids;
    for (const auto& c : g().capsules)
      if (c.type == type) ids.push_back(c.id);
    return ids;
  }
  // Counts copies instead of testing for presence, to catch a capsule entered twice in the bought
  // list.
  static int occurrences(const std::vector<int>& list, int id) {
    return static_cast<int>(std::count(list.begin(), list.end(), id));
  }
};

TEST(SecretCodeText, TrimmedAndUpperCasedBeforeTheComparison) {
  struct Case {
    const char* typed;
    const char* normalized;
  };
  // Whitespace goes from the two ends only, tabs and newlines included, while the space inside
  // "tidal moss" stays. Upper-casing touches ASCII letters alone: "ñandú" keeps its ñ and ú.
  const Case cases[] = {
      {"  tidalmoss  ", "TIDALMOSS"}, {"\tLiraBe417\n", "LIRABE417"}, {"tidal moss", "TIDAL MOSS"},
      {"   ", ""},                    {"", ""},                       {"ñandú", "ñANDú"},
  };
  for (const Case& c : cases) EXPECT_EQ(normalizeSecretCode(c.typed), c.normalized) << c.typed;
}

struct GoldCase {
  const char* code;
  int gold;
};

TEST_F(SecretCodes, EachGoldCodePaysItsAmountEveryTimeAndUnlocksTheCodeAchievement) {
  const GoldCase cases[] = {{"TIDALMOSS", 500}, {"LIRABE417", 1000}, {"SILTHORN", 250}, {"BONTIV382", 2000}};
  for (const GoldCase& c : cases) {
    SCOPED_TRACE(c.code);
    // Starting from 10 tells adding from overwriting: TIDALMOSS must give 510, then 1010 on its
    // second use.
    g().gameData->gold = 10;
    EXPECT_TRUE(validateSecretCode(c.code));
    EXPECT_EQ(g().gameData->gold, 10 + c.gold);
    EXPECT_TRUE(validateSecretCode(c.code)) << "nothing remembers a code";
    EXPECT_EQ(g().gameData->gold, 10 + 2 * c.gold);
    EXPECT_TRUE(isAchievementUnlocked(shell::AchievementId::CODIGO_MAESTRO));
  }
  // Accepted codes raise no snackbar here; the refusal test below expects one.
  EXPECT_EQ(snackbars(), 0);
}

TEST_F(SecretCodes, ASmallGoldCodeOnANewGameUnlocksOnlyTheCodeAchievement) {
  // Cleared so that saves made while the fixture set up the game are not counted.
  engine().log().clear();
  EXPECT_TRUE(validateSecretCode("silthorn"));
  EXPECT_EQ(g().gameData->gold, 250);
  EXPECT_EQ(unlockedAchievements(), (std::vector<int>{3}));
  EXPECT_EQ(loggedCount("Saving data: "), 2) << "the code's save, then the first unlock's";
}

// The check looks at the gold held, not at the number of uses: 2000 brings achievement 5, 4000
// nothing further, and 6000 brings 7.
TEST_F(SecretCodes, GoldAchievementsFollowTheGoldHeldAfterEachUse) {
  EXPECT_TRUE(validateSecretCode("BONTIV382"));
  EXPECT_EQ(unlockedAchievements(), (std::vector<int>{3, 5}));
  EXPECT_TRUE(validateSecretCode("BONTIV382"));
  EXPECT_EQ(unlockedAchievements(), (std::vector<int>{3, 5})) << "4000 held";
  EXPECT_TRUE(validateSecretCode("BONTIV382"));
  EXPECT_EQ(unlockedAchievements(), (std::vector<int>{3, 5, 7})) << "6000 held";
}

TEST_F(SecretCodes, TheCheckAfterAGoldCodeSeesProgressMadeElsewhere) {
  g().gameData->history_chapters[0][0] = 0;  // open, not won
  EXPECT_TRUE(validateSecretCode("TIDALMOSS"));
  EXPECT_FALSE(isAchievementUnlocked(shell::AchievementId::EL_COMIENZO));
  // The progress is written straight into the data, with nothing announcing it. The next code has
  // to find it by running the whole check again, and 500 + 250 leaves 750 gold.
  g().gameData->history_chapters[0][0] = 2;
  g().profile.wins = 1;
  EXPECT_TRUE(validateSecretCode("SILTHORN"));
  EXPECT_EQ(unlockedAchievements(), (std::vector<int>{0, 3, 4})) << "750 gold held";
}

TEST_F(SecretCodes, TheAchievementCodeGivesNoGoldAndSavesEvenWhenAlreadyUnlocked) {
  EXPECT_TRUE(validateSecretCode("MOONFIELDRY"));
  EXPECT_EQ(g().gameData->gold, 0);
  EXPECT_EQ(unlockedAchievements(), (std::vector<int>{3}));
  // With the achievement already unlocked, the one save counted below can only come from using the
  // code again.
  engine().log().clear();
  EXPECT_TRUE(validateSecretCode("moonfieldry"));
  EXPECT_EQ(loggedCount("Saving data: "), 1);
}

TEST_F(SecretCodes, RefusedTextsShowTheSnackbarAndChangeNothing) {
  // The length 7 covers "TIDAL" and the two invalid bytes. The zero byte is added as a separate
  // string because a plain literal would be cut off there, and the text has to carry on past it.
  const std::string bad_utf8 = std::string("TIDAL\xff\xfe", 7) + std::string(1, '\0') + "MOSS";
  const std::string texts[] = {"TIDAL MOSS", "   ", "TIDALMOSSS", "X", bad_utf8, std::string(5000, 'A'),
                               "TIDALMOSS\xc3"};
  // The texts run in one game without clearing the snackbar between them, so a count of 1 after
  // each shows that refusals do not pile up. The list covers an inner space, blanks, a code with
  // one letter too many, broken UTF-8, a very long text and a valid code followed by a stray byte.
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 20));
    EXPECT_FALSE(validateSecretCode(text));
    EXPECT_EQ(snackbars(), 1) << "one snackbar at a time";
    EXPECT_EQ(snackbarText(), "Código incorrecto");
  }
  EXPECT_EQ(g().gameData->gold, 0);
  EXPECT_TRUE(unlockedAchievements().empty());
}

TEST_F(SecretCodes, GoldStopsAtWhatTheSaveFileCanHold) {
  // 4294967295 is the largest unsigned 32-bit value. Adding 500 to a sum 100 below it would pass
  // the limit by 400, so the gold must stop exactly there and come back unchanged from the file.
  g().gameData->gold = 4294967295LL - 100;
  EXPECT_TRUE(validateSecretCode("TIDALMOSS"));
  EXPECT_EQ(g().gameData->gold, 4294967295LL);
  EXPECT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  EXPECT_EQ(g().gameData->gold, 4294967295LL);
}

TEST_F(SecretCodes, AllSagasOpensEveryFirstChapterAndOwnsEverySagaCapsuleOnce) {
  auto& chapters = g().gameData->history_chapters;
  // A won chapter must keep its 3: the code opens chapters that are closed but must not reset
  // progress.
  chapters[0][0] = 3;  // won
  chapters[4][0] = 0;  // open
  for (auto& saga : g().sagas_data) saga.locked = true;
  buyCapsule(71);  // table position 71 holds capsule 71, bought before the code
  EXPECT_TRUE(validateSecretCode("plumdew"));
  // The second use must add nothing, which the count of one per capsule below verifies.
  EXPECT_TRUE(validateSecretCode("PLUMDEW"));
  EXPECT_EQ(chapters[0][0], 3);
  for (size_t saga = 1; saga < chapters.size(); ++saga) EXPECT_EQ(chapters[saga][0], 0) << saga;
  for (const auto& saga : g().sagas_data) EXPECT_FALSE(saga.locked);
  const auto& bought = g().gameData->buyedCapsules;
  for (int id : idsOfType(shell::CapsuleType::SAGA)) {
    EXPECT_EQ(occurrences(bought, id), 1) << id;
    EXPECT_EQ(shell::getCapsuleById(id)->quantity, 1);
    EXPECT_FALSE(shell::getCapsuleById(id)->locked);
  }
  EXPECT_EQ(bought.size(), 14u);
  // The 71 comes from buyCapsule above; the code itself writes to the bought list and leaves this
  // one alone.
  EXPECT_EQ(g().gameData->unlockedCapsules, (std::vector<int>{71})) << "only the bought list grows";
  EXPECT_FALSE(isAchievementUnlocked(shell::AchievementId::CODIGO_MAESTRO));
  EXPECT_EQ(g().gameData->gold, 0);
}

TEST_F(SecretCodes, AllFightersOpensTheWholeRosterAndOwnsEveryFighterCapsule) {
  EXPECT_TRUE(validateSecretCode("GraniteCub"));
  for (const auto& fighter : g().character) EXPECT_FALSE(fighter.locked);
  // 129 fighters are open against 98 capsules owned, so the roster is not simply one capsule per
  // fighter.
  EXPECT_EQ(getUnlockedFighters().size(), 129u);
  for (int id : idsOfType(shell::CapsuleType::FIGHTER)) {
    EXPECT_TRUE(hasCapsule(id));
    EXPECT_EQ(shell::getCapsuleById(id)->quantity, 1) << id;
  }
  EXPECT_EQ(g().gameData->buyedCapsules.size(), 98u);
  EXPECT_TRUE(unlockedAchievements().empty());

  // What the code owned comes back with the save after the roster is built again.
  shell::cargarDatosDeLuchadores();
  EXPECT_EQ(shell::loadData(), shell::LoadOutcome::Loaded);
  EXPECT_EQ(getUnlockedFighters().size(), 129u);
}

TEST_F(SecretCodes, AllStagesOpensEveryStageCapsuleAndKeepsTheOnesAlreadyOwned) {
  shell::CapsuleRecord* owned = shell::getCapsuleById(134);
  owned->quantity = 1;
  owned->locked = true;  // owned, yet somehow still locked: the code opens it all the same
  // The list is filled by hand instead of through buyCapsule, which allows the odd mix of owned
  // and locked. Capsule 134 must then stay first and not be entered a second time.
  g().gameData->buyedCapsules = {134};
  EXPECT_TRUE(validateSecretCode(" MARBLEFOX "));
  const auto& bought = g().gameData->buyedCapsules;
  for (int id : idsOfType(shell::CapsuleType::STAGE)) {
    EXPECT_EQ(occurrences(bought, id), 1) << id;
    EXPECT_FALSE(shell::getCapsuleById(id)->locked);
    EXPECT_EQ(shell::getCapsuleById(id)->quantity, 1);
  }
  EXPECT_EQ(bought.front(), 134);
  EXPECT_EQ(bought.size(), 16u);
  EXPECT_TRUE(shell::getCapsuleById(2)->locked) << "a fighter capsule is not touched";
}

TEST_F(SecretCodes, CodesStillWorkBeforeAnyGameExists) {
  // With no game data and an empty achievement table, the codes must still be accepted and must
  // not reach through the null pointer.
  g().gameData.reset();
  g().achievements.clear();
  for (const auto& code : kSecretCodes) EXPECT_TRUE(validateSecretCode(code.code)) << code.code;
  for (const auto& fighter : g().character) EXPECT_FALSE(fighter.locked);
}

}  // namespace
