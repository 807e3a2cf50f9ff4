// The details panel of an open entry and what starting it writes for the fighter selection.
#include <gtest/gtest.h>

#include <variant>

#include "modes/mission_fixture.h"
#include "shell/challenge_holder.h"

namespace {

using testing_modes::MissionTest;

int occurrences(const std::string& text, const std::string& word) {
  int n = 0;
  // The search resumes one character after each match, so overlapping matches are counted too.
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Opens up the first four missions, so that each can be shown and started without winning the one
// before it. The base set-up runs first because the records changed here belong to the game it
// prepares.
class MissionDetailsTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    for (int i = 0; i < 4; ++i) g().missions100[static_cast<size_t>(i)].unlocked = true;
  }
  int freeSlots() {
    int n = 0;
    // Words are counted rather than lines, since texts drawn on the same row in one colour are
    // read back as a single line.
    for (const Line& l : lines()) n += occurrences(l.text, "Libre");
    return n;
  }
};

// Entries 0 and 2 are fought by points: they show their limit as the score and have five free
// slots. Entries 1 and 3 are team fights: they show "--" and have as many slots as fighters.
TEST_F(MissionDetailsTest, RulesAndScoreOfEachEntry) {
  struct Case {
    int index;
    const char* rules;
    const char* score;
    int free_slots;
    const char* grade;
  };
  const Case cases[] = {
      {0, "Por puntos  max 100 pts", "100", 5, "Media"},
      {1, "Equipo  3 luchadores", "--", 3, "Alta"},
      {2, "Por puntos  max 1500 pts", "1500", 5, "Muy Alta"},
      {3, "Equipo  4 luchadores", "--", 4, "Extrema"},
  };
  for (const Case& c : cases) {
    enterList();
    openDetails(c.index);
    steps(1);
    EXPECT_TRUE(drawn(c.rules)) << c.index;
    EXPECT_TRUE(drawn("Puntuacion maxima")) << c.index;
    // The strip's two values share a line and a colour: the best time, then the score.
    EXPECT_EQ(colourOf(std::string("--:--") + c.score), platform::c_white) << c.index;
    EXPECT_TRUE(drawn(c.grade)) << c.index;
    EXPECT_EQ(freeSlots(), c.free_slots) << c.index;
    for (const char* fixed : {"Jugador", "contra", "CPU", "Escenario", "Torneo", "Limite de tiempo", "Sin limite",
                              "Reglas de combate", "Dificultad", "Mejor tiempo", "--:--", "Atras", "Iniciar"})
      EXPECT_TRUE(drawn(fixed)) << c.index << " " << fixed;
    EXPECT_TRUE(drawn(modes::missionNumberText(c.index))) << c.index;
  }
}

// The slots are held between 1 and 5, but the text is only raised to 1: a size of 9 gives five
// slots and still reads 9 luchadores.
TEST_F(MissionDetailsTest, TeamSizesClampToOneToFive) {
  shell::Mission1000Record entry;
  for (auto [jugadores, slots] : {std::pair{0, 1}, {-3, 1}, {1, 1}, {5, 5}, {9, 5}}) {
    entry.max_jugadores = jugadores;
    EXPECT_EQ(List::activePlayerSlots(entry), slots) << jugadores;
    EXPECT_EQ(modes::missionRulesText(entry), "Equipo  " + std::to_string(std::max(1, jugadores)) + " luchadores");
  }
  // A points limit makes the entry a fight by points, which has five slots.
  entry.max_puntos = 7;
  EXPECT_EQ(List::activePlayerSlots(entry), 5);
}

TEST_F(MissionDetailsTest, ClosedByEscapeBackspaceOrAtras) {
  enterList();
  for (int how = 0; how < 3; ++how) {
    openDetails(0);
    steps(30);
    // Codes 27 and 8 are Escape and Backspace.
    if (how == 0) key(27);
    if (how == 1) key(8);
    if (how == 2) clickAt(List::kBackButton);
    EXPECT_FALSE(list()->show_details) << how;
    EXPECT_TRUE(playing("snd_hud_close")) << how;
    EXPECT_EQ(room(), shell::rooms::kChallengeMision1000) << how;
  }
}

TEST_F(MissionDetailsTest, TheListTakesNoInputWhileOpen) {
  enterList();
  openDetails(1);
  // Codes 40 and 33 are the down arrow and Page Up, which must not reach the list behind the
  // panel.
  key(40);
  key(33);
  clickAt(List::row(0));  // behind the panel
  EXPECT_EQ(list()->selected_index, 1);
  EXPECT_TRUE(list()->show_details);
}

// A fight by points gives selection mode 2 with its limit; a team fight gives mode 0, a limit of 0
// and the team's size as the most fighters to select.
TEST_F(MissionDetailsTest, StartWritesTheTeamRulesAndTheRunningMission) {
  struct Case {
    int index;
    int selection_mode, max_points, max_player_to_select;
    std::vector<int> enemies;
  };
  const Case cases[] = {
      {0, 2, 100, 5, {12, 12}},
      {1, 0, 0, 3, {52}},
      {2, 2, 1500, 5, {52}},
      {3, 0, 0, 4, {52}},
  };
  for (const Case& c : cases) {
    // What a story chapter can leave behind.
    g().battle_data.max_time = 300;
    g().battle_data.env_item = 0;
    g().battle_data.initial_position = 1;
    g().battle_type = shell::BattleType::STORY;
    enterList();
    openDetails(c.index);
    // Taken before starting, because the list goes away with its room and the record is compared
    // by identity further down.
    auto shown = list()->missions[static_cast<size_t>(c.index)];
    // Odd entries start with Enter and even ones with the button, so both ways are tried on two
    // missions.
    if (c.index % 2) {
      key(13);
    } else {
      clickAt(List::kStartButton);
    }
    EXPECT_TRUE(playing("snd_hud_acept")) << c.index;
    steps(1);
    EXPECT_EQ(room(), shell::rooms::kSelectCharacter) << c.index;
    const shell::BattleData& b = g().battle_data;
    EXPECT_EQ(b.selection_mode, c.selection_mode) << c.index;
    EXPECT_EQ(b.max_points, c.max_points) << c.index;
    EXPECT_EQ(b.max_player_to_select, c.max_player_to_select) << c.index;
    EXPECT_EQ(g().team[1], c.enemies) << c.index;
    EXPECT_EQ(g().battle_type, shell::BattleType::CHALLENGE);
    EXPECT_EQ(g().background_selected, 4);
    EXPECT_EQ(g().current_missions100_index, c.index);
    // The mission fixes its clock, stage floor and hazard; its grade sets the computer's play.
    EXPECT_EQ(b.max_time, 200);
    EXPECT_EQ(b.env_item, -1);
    EXPECT_EQ(b.initial_position, 0);
    // Only the grade "Media" of entry 0 plays as normal; the three higher grades all play as hard.
    EXPECT_EQ(b.dificult, c.index == 0 ? shell::Difficulty::NORMAL : shell::Difficulty::HARD);

    const shell::ChallengeHolder* control = shell::controlGame();
    // The mode is asserted first, since std::get throws if the data holds another kind of record.
    ASSERT_EQ(control->challenge_mode, 1);
    const auto& running = std::get<std::shared_ptr<shell::Mission1000Record>>(*control->challenge_data);
    EXPECT_EQ(running, shown) << "the screen's own record, not a copy";
    EXPECT_EQ(running->selected_stage, 4);
  }
}

TEST_F(MissionDetailsTest, StartsOnlyAShownEntry) {
  enterList();
  // Cleared so that a value found later could only have been written by a refused start.
  g().current_missions100_index.reset();
  // The list shows entries 0 to 3, so 4 is the first index past its end.
  for (int i : {-1, 4, 1000}) {
    list()->startMission100(i);
    steps(1);
    EXPECT_EQ(room(), shell::rooms::kChallengeMision1000) << i;
    EXPECT_FALSE(g().current_missions100_index.has_value()) << i;
  }
}

TEST_F(MissionDetailsTest, AnEntryLockedWhileOpenCannotStart) {
  enterList();
  openDetails(2);
  // The lock is changed behind the open panel. The start button is still drawn, but starting reads
  // the lock again, so neither Enter nor the click leaves the room.
  g().missions100[2].unlocked = false;
  steps(1);
  EXPECT_TRUE(drawn("Iniciar"));
  key(13);
  clickAt(List::kStartButton);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kChallengeMision1000);
  EXPECT_FALSE(g().current_missions100_index.has_value());
}

}  // namespace
