/*
 * Checks which soundtrack a battle gets from the battle type, the chosen story chapter and the
 * player's music selection. The tests write those values into the globals, and chosen() asks for
 * the soundtrack and turns the returned index into a name. A selected track comes first, then the
 * story chapter's own, then the default. The chapter used has a track different from the default,
 * since otherwise the last two could not be told apart.
 */
#include "shell/battle_music.h"

#include <gtest/gtest.h>

#include "modes/saga_data.h"
#include "platform/engine.h"
#include "shell/game_fixture.h"

namespace {

class BattleMusicTest : public testing_shell::GameTest {
 protected:
  std::string chosen() {
    const auto* asset = engine().audio().library().asset(shell::getBattleSoundtrack());
    return asset ? asset->name : "none";
  }
  int sound(const std::string& name) { return engine().audio().sound(name); }
  // The first chapter of saga 0 with a soundtrack of its own (not the default), and one without.
  int chapterWithTrack(std::string& track) {
    const auto missions = modes::loadMissionData(0);
    for (size_t i = 0; i < missions.size(); ++i)
      if (missions[i].soundtrack && *missions[i].soundtrack != shell::music::DEFAULT_BATTLE) {
        track = *missions[i].soundtrack;
        return static_cast<int>(i);
      }
    // No such chapter; the order test asserts on this before it uses the index.
    return -1;
  }
};

TEST_F(BattleMusicTest, OrderOfChoice) {
  std::string track;
  const int chapter = chapterWithTrack(track);
  ASSERT_GE(chapter, 0);
  // Chapters count from 0, so the number of missions is the first index past the end.
  const int missions = static_cast<int>(modes::loadMissionData(0).size());
  const std::string fallback = shell::music::DEFAULT_BATTLE;
  const std::string picked = "sndtrck_gatebreaker";

  struct Case {
    const char* what;
    int battle_type, saga, chapter;
    std::optional<std::string> selected;  // "auto" for -4
    std::string expected;
  };
  // Battle type 4 is the story case. The other types ignore the chapter, even though these rows
  // point at one with its own track.
  const Case cases[] = {
      {"outside story, nothing selected", 0, 0, chapter, std::nullopt, fallback},
      {"outside story, automatic", 6, 0, chapter, "auto", fallback},
      {"outside story, a selection", 0, 0, chapter, picked, picked},
      {"story chapter with a soundtrack", 4, 0, chapter, std::nullopt, track},
      {"story, automatic", 4, 0, chapter, "auto", track},
      {"story, a selection wins", 4, 0, chapter, picked, picked},
      {"story chapter before the list", 4, 0, -1, std::nullopt, fallback},
      {"story chapter past the list", 4, 0, missions, std::nullopt, fallback},
      {"story saga without chapters", 4, 13, 0, std::nullopt, fallback},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g().battle_type = c.battle_type;
    g().history_data_selection = {c.saga, c.chapter};
    // An empty selection and kAutomaticMusic are different stored values, but both must lead to
    // the same automatic choice.
    if (!c.selected) g().battle_data.selected_music.reset();
    else g().battle_data.selected_music = *c.selected == "auto" ? shell::kAutomaticMusic : sound(*c.selected);
    EXPECT_EQ(chosen(), c.expected);
  }
}

TEST_F(BattleMusicTest, ASelectionStaysUntilBattleDataIsReplaced) {
  std::string track;
  const int chapter = chapterWithTrack(track);
  g().battle_type = 4;
  g().history_data_selection = {0, chapter};
  g().battle_data.selected_music = sound("sndtrck_gatebreaker");
  EXPECT_EQ(chosen(), "sndtrck_gatebreaker");
  // Asked twice because reading the choice must not use it up; the selection goes away when
  // battle_data is replaced below.
  EXPECT_EQ(chosen(), "sndtrck_gatebreaker");
  g().battle_data = {};
  EXPECT_EQ(chosen(), track);
}

}  // namespace
