/*
 * Drives the stage selection screen in the running game: a carousel of stages, a music box, an
 * intro switch and an OK button that starts the battle. Two table tests check stage names and
 * order without the screen. The others share a fixture that enters the screen with two teams set,
 * presses keys or clicks, and then reads the view's fields, the globals and the last recorded
 * frame. What is accepted goes to the globals (`background_selected`, `battle_data`, the recent
 * fighters), and re-entering the room reads music and intro back from there. Text is seen only
 * once a frame has been drawn after the change, hence the extra `steps(1)` before many drawing
 * checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "collection/capsules.h"
#include "combat/player_base.h"
#include "content/art_manifest.h"
#include "modes/background_selector_view.h"
#include "modes/stage_data.h"
#include "modes/stage_rooms.h"
#include "platform/sprites.h"
#include "shell/battle_music.h"
#include "shell/screens_fixture.h"
#include "shell/texts.h"

namespace {

using modes::BackgroundSelectorView;
namespace StageId = modes::StageId;
using Rect = BackgroundSelectorView::Rect;

// Side 0 fields fighters 3 and 7 and side 1 fields 12, set before the room is entered. Tests that
// look at the recent fighters or at the team in the state dump rely on these ids.
class StageSelectionTest : public testing_shell::ScreensTest {
 protected:
  StageSelectionTest() {
    toMainMenu();
    g().team = {shell::TeamSide{3, 7}, shell::TeamSide{12}};
    enter();
  }
  void enter() {
    engine().gotoRoom(modes::rooms::kBackgroundSelector);
    steps(1);
    engine().audio().stopAll();  // the menus' sounds, so each test counts only its own
  }
  // Looked up again on each call, so a test that leaves the room and comes back does not hold on
  // to the view of an earlier visit.
  BackgroundSelectorView* view() { return engine().world().first<BackgroundSelectorView>(); }
  int shownId() { return view()->current().id; }
  void clickAt(const Rect& r) { click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  // Turns the carousel to the stage without a sound, and draws a frame of it.
  void showStage(int id) {
    // At most one full turn, so an id that is not in the carousel ends the loop and fails the
    // check below instead of spinning forever. Calling `rightIndex` directly bypasses the input
    // handling, which is what plays the move sound.
    for (size_t i = 0; i < view()->scenary_list.size() && shownId() != id; ++i) view()->rightIndex();
    ASSERT_EQ(shownId(), id);
    steps(1);
  }
  // Makes the capsule available without buying it: its quantity stays 0, which is the case the
  // reward test checks.
  void unlockByReward(int capsule_id) { collection::unlockReward({capsule_id}); }
  int sound(const std::string& name) { return engine().audio().sound(name); }

  // The minimal-font text of the last frame (letters and digits; gaps read as spaces) and the
  // left edge of its first glyph.
  std::string minimalText(double* left = nullptr) {
    // Keyed by x, so the glyphs come out from left to right whatever order they were drawn in, and
    // two glyphs at the same x count once. This suits a single line of text.
    std::map<double, int> glyphs;
    for (const auto& c : spritesOf("spr_minimal_font")) glyphs[c.x] = c.frame;
    std::string text;
    double previous = 0;
    for (const auto& [x, frame] : glyphs) {
      // Neighbouring glyphs stand 70 apart, and adding 0.5 before the cast rounds the distance to
      // whole places. A step of 70 gives 1 - 1 = 0 spaces, a step of 140 gives 2 - 1 = 1 space.
      if (!text.empty()) text.append(static_cast<size_t>((x - previous) / 70 + 0.5) - 1, ' ');
      // Frames 0 to 25 are capitals and 26 to 51 small letters. The digits 1 to 9 follow at 53 to
      // 61, with zero after them at 62, so it needs its own case: frame 53 reads as '1', frame 61
      // as '9'.
      text += frame < 26   ? char('A' + frame)
              : frame < 52 ? char('a' + frame - 26)
              : frame == 62 ? '0'
                            : char('0' + frame - 52);
      previous = x;
    }
    // -1 marks a frame without any of this text, since there is no first glyph to measure.
    if (left) *left = glyphs.empty() ? -1 : glyphs.begin()->first;
    return text;
  }
};

// Runs without the screen, so it needs its own engine, globals and language table; the names are
// looked up in the language loaded last. Ids outside the table, such as -1, must give "Unknown"
// just like the stages that have no name.
TEST(StageTable, NamesComeFromTheTextTableAndUnnamedStagesAreUnknown) {
  testing_shell::EngineInTempDir run("stages");
  shell::GlobalsScope scope;
  shell::init_langs_list("ENG");
  const std::map<int, std::string> cases = {
      {StageId::TULLO_HOUSE, "Tullo House"},       {StageId::TRABBO_TOURNAMENT, "Trabbo Tournament"},
      {StageId::DHULVARS_LAIR, "Dhulvar's Lair"},  {StageId::NEO_PLANET_MORVASH, "Neo Planet Morvash"},
      {StageId::OCEAN, "Unknown"},                 {StageId::VESHAR_NIGHT, "Unknown"},
      {StageId::WEST_CITY, "Unknown"},             {StageId::DARK_FOREST, "Dark Forest"},
      {StageId::RUINED_CITY, "Ruined City"},       {StageId::ICE_WORLD, "Ice World"},
      {-1, "Unknown"},                             {25, "Unknown"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(modes::get_background_name(id), name) << id;
  shell::init_langs_list("ESP");
  EXPECT_EQ(modes::get_background_name(StageId::VOLCANO), "Volcan");
}

TEST(StageTable, TheCarouselListsTwentyTwoStagesInIdOrderWithoutTheUnnamedOnes) {
  const std::vector<int> listed = modes::listedStages();
  ASSERT_EQ(listed.size(), 22u);
  std::vector<int> expected;
  // The unnamed stages form one closed run of ids from OCEAN to WEST_CITY, so leaving out that
  // range gives the expected list.
  for (int id = 0; id < StageId::kCount; ++id)
    if (id < StageId::OCEAN || id > StageId::WEST_CITY) expected.push_back(id);
  EXPECT_EQ(listed, expected);
  // The table is indexed by stage id, so a row inserted or moved without renumbering breaks this.
  for (int id = 0; id < StageId::kCount; ++id) EXPECT_EQ(modes::stageTable()[id].id, id);
}

TEST_F(StageSelectionTest, ANewGameOffersTheFiveFreeStagesAndIceWorldOnly) {
  ASSERT_EQ(room(), modes::rooms::kBackgroundSelector);
  // Positions 0 to 4 and 21 are free. The 22 turns also make one full round, which is why the
  // index is back at 0 after the loop.
  for (int i = 0; i < 22; ++i) {
    const int id = view()->current().id;
    const bool free = i < 5 || i == 21;
    EXPECT_EQ(modes::isStageUnlocked(id), free) << "position " << i;
    EXPECT_EQ(view()->getCurrentLocked(), !free) << "position " << i;
    // Being free and having a capsule exclude each other: a listed stage with neither could never
    // be opened, and this check would catch it.
    ASSERT_EQ(modes::stageCapsule(id) != nullptr, !free) << "every other listed stage has a capsule";
    view()->rightIndex();
  }
  EXPECT_EQ(view()->actual_index, 0);
  // These stages are not in the carousel, so their state has to be asked for by id.
  for (int id : {StageId::OCEAN, StageId::VESHAR_NIGHT, StageId::WEST_CITY}) EXPECT_FALSE(modes::isStageUnlocked(id));
}

TEST_F(StageSelectionTest, AStageCapsuleOfferedAsARewardOpensItsStageBeforeItIsBought) {
  ASSERT_FALSE(modes::isStageUnlocked(StageId::VESHAR_DESTROYED));
  unlockByReward(4);
  EXPECT_TRUE(modes::isStageUnlocked(StageId::VESHAR_DESTROYED));
  EXPECT_EQ(shell::getCapsuleById(4)->quantity, 0) << "not bought";
  EXPECT_FALSE(modes::isStageUnlocked(StageId::QUARROX_CORE)) << "only its own stage";
  // A capsule of another type naming the same number opens nothing.
  collection::unlockCapsule(*shell::getCapsuleById(11));  // fighter capsule, resource 11
  EXPECT_FALSE(modes::isStageUnlocked(StageId::QUARROX_CORE));
}

TEST_F(StageSelectionTest, ALockedStageShowsTheLockTextAndPriceButNoNameAndNoOk) {
  showStage(StageId::TRABBO_TOURNAMENT);
  EXPECT_EQ(spritesOf("spr_gui_lock").size(), 1u);
  EXPECT_TRUE(neutralTextDrawn("Bloqueado"));
  EXPECT_TRUE(neutralTextDrawn("400 G"));
  EXPECT_TRUE(neutralTextDrawn("(C\xE1psula Shop)"));  // the frames read back as Latin-1
  EXPECT_EQ(minimalText(), "");
  EXPECT_TRUE(spritesOf("spr_gui_button").empty());

  // Offered as a reward, it keeps its price in the shop but plays here at once.
  unlockByReward(132);
  // The checks read the last recorded frame, which was drawn while the stage was still locked, so
  // a new one is needed.
  steps(1);
  EXPECT_TRUE(spritesOf("spr_gui_lock").empty());
  EXPECT_FALSE(neutralTextDrawn("Bloqueado"));
  EXPECT_EQ(minimalText(), "Torneo de Trabbo");
  EXPECT_EQ(spritesOf("spr_gui_button").size(), 1u);
  EXPECT_TRUE(neutralTextDrawn("OK"));
}

TEST_F(StageSelectionTest, AStageWithoutACapsuleShowsNoPrice) {
  // The lock does not depend on finding the capsule: with the table empty the stage stays locked,
  // and just the price and the shop hint drop out.
  g().capsules.clear();  // a table that lost its stage capsules
  showStage(StageId::VESHAR);
  EXPECT_TRUE(view()->getCurrentLocked());
  EXPECT_TRUE(neutralTextDrawn("Bloqueado"));
  EXPECT_FALSE(neutralTextDrawn(" G"));
  EXPECT_FALSE(neutralTextDrawn("Shop"));
}

// With letters 70 apart, a name of n characters, spaces included, starts at 960 - (n - 1) * 35.
// "Isla" has 4, so 960 - 3 * 35 = 855; "Mundo de Hielo" has 14, so 960 - 13 * 35 = 505.
TEST_F(StageSelectionTest, TheNameStartsHalfItsWidthLeftOfTheCentre) {
  unlockByReward(140);
  showStage(StageId::ISLAND);
  double left = 0;
  EXPECT_EQ(minimalText(&left), "Isla");
  EXPECT_DOUBLE_EQ(left, 855);
  EXPECT_DOUBLE_EQ(view()->stage_name_x, 855);
  showStage(StageId::ICE_WORLD);
  EXPECT_EQ(minimalText(&left), "Mundo de Hielo");
  EXPECT_DOUBLE_EQ(left, 960 - 13 * 35);
}

TEST_F(StageSelectionTest, TheCarouselWrapsAtBothEndsByKeyAndByPointer) {
  // Left from position 0 lands on position 21, the last stage, and Right from there returns to the
  // first. The clicks then make the same two moves through the side zones.
  key(37);
  EXPECT_EQ(shownId(), StageId::ICE_WORLD);
  EXPECT_EQ(plays("snd_hud_move"), 1);
  key(39);
  EXPECT_EQ(shownId(), StageId::TULLO_HOUSE);
  click(200, 500);
  EXPECT_EQ(shownId(), StageId::ICE_WORLD);
  click(1600, 500);
  EXPECT_EQ(shownId(), StageId::TULLO_HOUSE);
  click(1600, 500);
  EXPECT_EQ(shownId(), StageId::GRASSLANDS);
  EXPECT_DOUBLE_EQ(view()->stage_name_x, 960 - 14 * 35) << "Campo de Hierba";
}

TEST_F(StageSelectionTest, ZoneEdgesDoNotCount) {
  struct Case {
    double x, y;
    int index;  // the carousel position after the press
  };
  // The limits themselves lie outside the zones: x 399 turns left but 400 does not, 1301 turns
  // right but 1300 does not, and y counts from 267 up to 739. Index 21 is the wrap from 0 to the
  // left.
  const Case cases[] = {
      {400, 500, 0}, {399, 500, 21}, {1, 266, 0}, {1, 267, 21},   {200, 740, 0},
      {1300, 500, 0}, {1301, 500, 1}, {1919, 739, 1}, {1700, 740, 0},
  };
  for (const Case& c : cases) {
    // Set back by hand so that each press is judged from position 0, whatever the case before it
    // did.
    view()->actual_index = 0;
    click(c.x, c.y);
    EXPECT_EQ(view()->actual_index, c.index) << c.x << ", " << c.y;
  }
}

TEST_F(StageSelectionTest, TheMusicBoxStartsOnTheStoredChoice) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;  // "auto" for -4
    int index;
  };
  const Case cases[] = {
      {"no choice yet", std::nullopt, 0},
      {"automatic", "auto", 0},
      {"a listed track", "sndtrck_android_vs_nexol", 3},
      {"the last track", "sndtrck_helzur_tharvak", 8},
      {"a track not in the list", "sndtrck_gatebreaker", 0},
  };
  for (const Case& c : cases) {
    // The stored value has three forms: no value at all, the automatic marker, or a sound id. The
    // first two, and an id the list does not hold, all show entry 0.
    if (!c.stored) g().battle_data.selected_music.reset();
    else g().battle_data.selected_music = *c.stored == "auto" ? shell::kAutomaticMusic : sound(*c.stored);
    // The view picks its starting entry when the room is entered, so a stored choice takes effect
    // only on a new visit.
    enter();
    EXPECT_EQ(view()->music_index, c.index) << c.what;
    steps(1);
    EXPECT_TRUE(neutralTextDrawn(view()->music_list[c.index].name)) << c.what;
  }
  EXPECT_EQ(view()->music_list[3].name, "Nexol");
}

TEST_F(StageSelectionTest, MusicArrowsWrapAndTheIntroSwitchFlips) {
  ASSERT_EQ(view()->music_index, 0);
  // The list has nine entries, 0 to 8, so one step back from 0 gives 8 and one step on from 8
  // gives 0.
  clickAt(BackgroundSelectorView::kPrevMusic);
  EXPECT_EQ(view()->music_index, 8);
  EXPECT_EQ(plays("snd_hud_move"), 1);
  clickAt(BackgroundSelectorView::kNextMusic);
  EXPECT_EQ(view()->music_index, 0);
  clickAt(BackgroundSelectorView::kNextMusic);
  EXPECT_EQ(view()->music_index, 1);

  EXPECT_TRUE(view()->intro_enabled_local);
  EXPECT_TRUE(neutralTextDrawn("ON"));
  clickAt(BackgroundSelectorView::kIntro);
  EXPECT_FALSE(view()->intro_enabled_local);
  EXPECT_EQ(plays("snd_hud_acept"), 1);
  steps(1);
  EXPECT_TRUE(neutralTextDrawn("OFF"));
  EXPECT_TRUE(neutralTextDrawn("M\xDASICA"));
}

TEST_F(StageSelectionTest, AcceptingWritesTheChoicesRemembersTheTeamAndEntersTheBattle) {
  // An earlier fighter is put in first to show that accepting appends side 0 to the list instead
  // of replacing it: {1} becomes {1, 3, 7}.
  g().profile.last_selected_fighters = {1};
  view()->rightIndex();
  view()->rightIndex();
  clickAt(BackgroundSelectorView::kIntro);
  clickAt(BackgroundSelectorView::kNextMusic);
  clickAt(BackgroundSelectorView::kNextMusic);  // "Zorrith"
  clickAt(BackgroundSelectorView::kOk);
  EXPECT_EQ(room(), modes::rooms::kBattle);
  EXPECT_EQ(engine().world().count<combat::PlayerBase>(), 2) << "the battle stands its two fighters";
  EXPECT_EQ(g().background_selected, StageId::MORGESSAS_PALACE);
  EXPECT_EQ(g().battle_data.selected_music, sound("sndtrck_Fight_to_the_Death__vs_Zorrith"));
  EXPECT_FALSE(g().battle_data.intro_enabled);
  EXPECT_EQ(g().profile.last_selected_fighters, (std::vector<int>{1, 3, 7}));
  EXPECT_EQ(plays("snd_hud_acept"), 2) << "the switch and the acceptance";
  EXPECT_EQ(g().team[1], shell::TeamSide{12}) << "the opponents are left alone";

  // The next visit offers the same music and intro again, from the first stage.
  enter();
  EXPECT_EQ(view()->actual_index, 0);
  EXPECT_EQ(view()->music_index, 2);
  EXPECT_FALSE(view()->intro_enabled_local);
}

TEST_F(StageSelectionTest, AutoIsStoredAsMinusFourAndEnterOrZAccept) {
  for (int code : {13, 90}) {
    // Each round begins with a real track stored, so finding the automatic marker afterwards
    // proves that accepting wrote it. The track is entry 3; one press gives 4 and five more give
    // 5, 6, 7, 8 and 0.
    g().battle_data.selected_music = sound("sndtrck_android_vs_nexol");
    enter();
    clickAt(BackgroundSelectorView::kNextMusic);
    EXPECT_EQ(view()->music_index, 4);
    for (int i = 0; i < 5; ++i) clickAt(BackgroundSelectorView::kNextMusic);  // past the last, to "Auto"
    ASSERT_EQ(view()->music_index, 0);
    key(code);
    EXPECT_EQ(room(), modes::rooms::kBattle) << code;
    EXPECT_EQ(g().battle_data.selected_music, shell::kAutomaticMusic);
    EXPECT_EQ(g().background_selected, StageId::TULLO_HOUSE);
  }
}

TEST_F(StageSelectionTest, ALockedStageCannotBeAcceptedAndPlaysNothing) {
  // A value that differs from the shown stage, so any write by a refused acceptance would show up.
  // The music must likewise stay without a value.
  g().background_selected = 4;
  showStage(StageId::PLAINS);
  key(13);
  key(90);
  clickAt(BackgroundSelectorView::kOk);
  EXPECT_EQ(room(), modes::rooms::kBackgroundSelector);
  EXPECT_EQ(g().background_selected, 4);
  EXPECT_FALSE(g().battle_data.selected_music.has_value());
  EXPECT_TRUE(soundsPlaying().empty());
}

TEST_F(StageSelectionTest, EmptySlotsOfSideZeroAreNotRememberedAsFighters) {
  g().team = shell::TeamSlots{};
  // Five empty slots, of which slot 1 gets fighter 5 and slot 3 gets 999. Both `kNoFighter` and
  // 999 must be left out, so only 5 is remembered.
  g().team[0] = shell::TeamSide(5, shell::kNoFighter);
  g().team[0][1] = 5;
  g().team[0][3] = 999;
  key(13);
  EXPECT_EQ(room(), modes::rooms::kBattle);
  EXPECT_EQ(g().profile.last_selected_fighters, (std::vector<int>{5}));
}

TEST_F(StageSelectionTest, TheRecentFightersKeepTheLastFifty) {
  // 49 old entries plus fighters 3 and 7 make 51, one too many, so the oldest drops out. The
  // newest stand at the end: 3 at index 48 and 7 at 49.
  g().profile.last_selected_fighters.assign(49, 0);
  key(13);
  const auto& recent = g().profile.last_selected_fighters;
  ASSERT_EQ(recent.size(), 50u);
  EXPECT_EQ(recent.front(), 0);
  EXPECT_EQ(recent.back(), 7);
  EXPECT_EQ(recent[48], 3);
}

TEST_F(StageSelectionTest, BackAndEscapeReturnToTheFighterSelection) {
  click(50, 50);
  EXPECT_EQ(room(), modes::rooms::kSelectCharacter);
  EXPECT_EQ(plays("snd_hud_close"), 1);
  enter();
  key(27);
  EXPECT_EQ(room(), modes::rooms::kSelectCharacter);
  enter();
  click(102, 50);  // the zone's right edge
  EXPECT_EQ(room(), modes::rooms::kBackgroundSelector);
}

// Pointer zones are handled before the keys, and a hit ends the frame's input. The key goes down
// before the click, whose step processes both, and is released afterwards so that it does not act
// in later frames. Had both acted on the first press, the index would be 2 instead of 1.
TEST_F(StageSelectionTest, APressOnAZoneEndsTheFramesInputAndAPressElsewhereLeavesTheKeys) {
  auto& in = engine().input();
  in.keyEvent(39, true);  // Right held down with a press on the next-stage zone: one step only
  click(1600, 500);
  in.keyEvent(39, false);
  EXPECT_EQ(view()->actual_index, 1);

  in.keyEvent(39, true);  // and with a press on empty screen the key acts
  click(960, 60);
  in.keyEvent(39, false);
  EXPECT_EQ(view()->actual_index, 2);

  // Accepting ends the frame too: Escape pressed with Enter does not turn the battle back.
  in.keyEvent(27, true);
  key(13);
  in.keyEvent(27, false);
  EXPECT_EQ(room(), modes::rooms::kBattle);
}

TEST_F(StageSelectionTest, EveryStagePreviewAndPieceOfTheScreenIsListedArt) {
  // These 16 capsules and the 6 free stages make up the 22 in the carousel, so no preview is seen
  // in its locked form.
  for (int capsule : {4, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146})
    unlockByReward(capsule);
  std::set<int> drawn;
  for (size_t i = 0; i < view()->scenary_list.size(); ++i) {
    steps(1);
    EXPECT_FALSE(view()->getCurrentLocked());
    for (const auto& c : recorder->commands())
      if (c.sprite >= 0) drawn.insert(c.sprite);
    view()->rightIndex();
  }
  // Guards the loop below, which would pass without checking anything if no sprites had been
  // recorded.
  EXPECT_GE(drawn.size(), 40u) << "a back layer and a floor for most stages";
  for (int sprite : drawn) {
    const platform::SpriteInfo* info = engine().sprites().info(sprite);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->placeholder) << info->name;
    EXPECT_TRUE(content::isListedArt(info->name)) << info->name;
  }
}

TEST_F(StageSelectionTest, TheBattleSectionOfTheStateDumpShowsWhatTheBattleWillRead) {
  view()->rightIndex();
  clickAt(BackgroundSelectorView::kPrevMusic);
  key(13);
  // The section is a function that returns JSON text, called here after the battle has been
  // entered. One step back from music entry 0 wraps to the last track, which is the name expected
  // below; `max_time` is not set by this test.
  const auto j = nlohmann::json::parse(engine().stateSections().at("battle")());
  EXPECT_EQ(j["background_selected"], StageId::GRASSLANDS);
  EXPECT_EQ(j["team"][0], (std::vector<int>{3, 7}));
  EXPECT_EQ(j["battle_data"]["intro_enabled"], true);
  EXPECT_EQ(j["battle_data"]["selected_music_name"], "sndtrck_helzur_tharvak");
  EXPECT_EQ(j["battle_data"]["max_time"], 200);
}

}  // namespace
