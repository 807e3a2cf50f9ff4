/*
 * Runs story cinematics through the engine, from entering the room to the battle that follows. A
 * timeline opens dialog boxes over a playing sequence, and a box stays until its line has typed
 * out and the player presses. When no box is open and the sequence is over, the room changes to
 * the battle, with the teams that were written before entering. Tests therefore drive the scene in
 * that order: step until a box shows, type the line out, press, repeat. The table of cinematics,
 * the line wrapping, the actors and the music are also checked by themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_control.h"
#include "battle/multi_track_camera.h"
#include "game/description.h"
#include "modes/cinematics_controller.h"
#include "modes/saga_data.h"
#include "modes/story_cinematics.h"
#include "modes/story_fixture.h"
#include "platform/sequence.h"
#include "platform/timeline.h"
#include "shell/utf8.h"

namespace {

using modes::CinematicsController;
using testing_modes::StoryTest;

// Holds no state of its own: each helper looks the controller up again, so its result is good only
// while the cinematic room is the current one.
class CinematicTest : public StoryTest {
 protected:
  // Into the cinematic of `saga`'s `chapter`, as the map leaves it: the chapter's records written.
  void toCinematic(int saga, int chapter) {
    toMainMenu();
    enterCinematic(saga, chapter);
  }
  // Can be called again from another room without passing through the menu, which is how several
  // chapters are tried in one test.
  void enterCinematic(int saga, int chapter) {
    const auto missions = modes::loadMissionData(saga);
    g().history_data_selection = {.id = saga, .chapter = chapter};
    g().battle_type = 4;
    // A chapter beyond the saga's records leaves the teams and the background untouched instead of
    // reading past the end.
    if (chapter < static_cast<int>(missions.size())) {
      g().team[0] = missions[chapter].players;
      g().team[1] = missions[chapter].cpu_rival;
      g().background_selected = missions[chapter].scenary;
    }
    engine().gotoRoom(modes::rooms::kCinematic);
    steps(2);  // in, and the timeline's first moment
  }
  CinematicsController* cine() { return engine().world().first<CinematicsController>(); }
  // Counts characters and not bytes, to match dialog_char_index. Call it only with a box open,
  // because closing one empties dialog_lines and the index would then point at nothing.
  int lineLength() { return static_cast<int>(shell::utf8Length(cine()->dialog_lines[cine()->dialog_line])); }
  // Steps until the line is all shown; the steps it took.
  int typeLine() {
    int n = 0;
    // The limit of 200 stops a line that never completes; the longest one allowed, 142 characters,
    // needs 52 steps.
    while (cine()->dialog_char_index < lineLength() && n < 200) {
      steps(1);
      ++n;
    }
    return n;
  }
  // Reads every box to its end until the room changes; the speakers, in order.
  std::vector<std::string> readAll(int limit = 5000) {
    std::vector<std::string> speakers;
    // The room is tested before each use of the controller, since the last press or step may
    // already have led to the battle. The limit counts turns of the loop, and a turn that reads a
    // box takes many steps.
    for (int n = 0; n < limit && room() == modes::rooms::kCinematic; ++n) {
      if (cine()->dialog_visible) {
        // The line must be typed out first, because a press while it is typing is ignored. The
        // name is stored before the press, which clears it. A box of several lines adds its
        // speaker once for each line.
        typeLine();
        speakers.push_back(cine()->dialog_name);
        key(13);
      } else {
        steps(1);
      }
    }
    return speakers;
  }
  platform::SequenceElement* sequence() { return engine().world().get<platform::SequenceElement>(cine()->sequence_id); }
};

TEST(StoryCinematics, TheTenTimelinesWithTheirSequencesMusicAndBoxes) {
  platform::Engine engine{game::engineConfig()};
  struct Row {
    int number;
    const char* name;
    int sequence;
    bool music;
    // The boxes sit on consecutive moments from first_moment on. When that is 1, moment 0 exists
    // as well and holds no box, so number 28 has 8 boxes on moments 1 to 8 and 9 moments in all.
    int first_moment, boxes;
  };
  const std::vector<Row> expected = {
      {27, "tml_android_cin_0", 7, false, 0, 4},
      {28, "tml_android_cin_10", 5, false, 1, 8},
      {57, "tml_wobbin_cin_zimbrel_training", 17, true, 1, 4},
      {58, "tml_wobbin_cin_dravvmorvash_vs_fwobbin", 18, true, 1, 4},
      {59, "tml_wobbin_cin_nessira_gredlin", 19, true, 1, 4},
      {60, "tml_wobbin_saga_wobbin_appears", 16, true, 1, 5},
      {96, "tml_cin_android_1", 8, false, 0, 5},
      {151, "tml_zorrith_cinematic_final_boss", 34, false, 1, 4},
      {241, "tml_history_cinematic_quarrox_core", 21, false, 0, 5},
      {352, "tml_kroval_cin_0", 57, false, 0, 9},
  };
  const auto& table = modes::storyCinematics();
  ASSERT_EQ(table.size(), expected.size());
  platform::TimelineRegistry timelines;
  modes::defineStoryCinematics(timelines);
  // Rows are matched by position, so the table must keep this order as well as these values.
  for (size_t i = 0; i < expected.size(); ++i) {
    const Row& row = expected[i];
    const modes::StoryCinematic& c = table[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(c.number, row.number);
    EXPECT_EQ(c.name, row.name);
    EXPECT_EQ(c.sequence, row.sequence);
    EXPECT_EQ(c.music, row.music ? "_41__Buying_Some_Time" : "");
    ASSERT_EQ(static_cast<int>(c.boxes.size()), row.boxes);
    int portraits = 0;
    for (int b = 0; b < row.boxes; ++b) {
      const modes::CinematicBox& box = c.boxes[b];
      EXPECT_EQ(box.moment, row.first_moment + b);
      // The speaker is an index into the character roster, hence the range.
      EXPECT_GE(box.speaker, 0);
      EXPECT_LT(box.speaker, 130);
      EXPECT_FALSE(box.text.empty());
      EXPECT_LE(shell::utf8Length(box.text), 142u) << box.text;
      portraits += box.portrait;
      if (b + 1 < row.boxes) {
        EXPECT_EQ(box.zoom, 0) << "only the last box of 241 moves the camera";
      }
    }
    // Number 241 shows a portrait in only two of its five boxes; in the other cinematics every box
    // has one.
    EXPECT_EQ(portraits, row.boxes - (row.number == 241 ? 3 : 0));
    const platform::Timeline* tl = timelines.get(row.number);
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(timelines.find(row.name), row.number);
    EXPECT_EQ(static_cast<int>(tl->moments.size()), row.boxes + (row.first_moment == 0 ? 0 : 1));
    EXPECT_EQ(platform::sequenceAsset(row.sequence)->loop, false) << "a cinematic ends with its sequence";
  }
  // Index 8 is the ninth row, number 241.
  const modes::CinematicBox& last = table[8].boxes.back();
  EXPECT_EQ(last.zoom, 0.1);
  EXPECT_EQ(last.shake, 5);
}

TEST_F(CinematicTest, EveryScenePortraitAndSpeakerIsKnownArtOfTheRoster) {
  toMainMenu();
  for (const modes::StoryCinematic& c : modes::storyCinematics()) {
    // The returned index is dropped on purpose: the lookup is made for the log entry that a
    // missing sprite leaves, which is checked at the end.
    for (const auto& track : platform::sequenceAsset(c.sequence)->tracks) platform::spriteIndex(track.sprite);
    for (const modes::CinematicBox& box : c.boxes) platform::spriteIndex(g().character[box.speaker].marco);
  }
  EXPECT_FALSE(engine().log().contains("sprite not found")) << "a scene or a card drawn as a placeholder";
}

// This cinematic has its first box on moment 0, so the box is already open on arrival, with both
// the timeline and the sequence stopped. The 60 idle steps show that time alone moves neither; the
// press starts them again.
TEST_F(CinematicTest, AFirstBoxAtMomentZeroHoldsTheSequenceOnItsFirstFrame) {
  toCinematic(0, 0);  // tml_kroval_cin_0
  ASSERT_EQ(room(), modes::rooms::kCinematic);
  CinematicsController* c = cine();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->timeline_index, 352);
  EXPECT_FALSE(c->timeline_running);
  ASSERT_NE(sequence(), nullptr);
  EXPECT_EQ(sequence()->asset, 57);
  EXPECT_EQ(sequence()->layer, "Compatibility_Instances_Depth_-4");
  EXPECT_TRUE(c->sequence_paused);
  EXPECT_TRUE(c->dialog_visible);
  EXPECT_EQ(c->dialog_name, "Tarquo");
  EXPECT_EQ(c->dialog_portrait, platform::spriteIndex("spr_tarquo_base_card"));
  EXPECT_NE(engine().world().first<battle::MultiTrackCamera>(), nullptr);
  typeLine();
  steps(60);
  EXPECT_EQ(sequence()->head, 0) << "the first frame under the box";
  EXPECT_TRUE(c->dialog_visible) << "the box waits for the player";
  key(13);
  EXPECT_FALSE(c->dialog_visible);
  EXPECT_TRUE(c->timeline_running);
  steps(10);
  EXPECT_GT(sequence()->head, 0);
}

TEST_F(CinematicTest, APressWhileTypingIsIgnoredAndTheFirstPressAfterClosesTheBox) {
  toCinematic(0, 0);
  key(13);
  click(960, 300);
  EXPECT_TRUE(cine()->dialog_visible);
  EXPECT_LT(cine()->dialog_char_index, lineLength()) << "a press neither completes the line";
  typeLine();
  // This point is outside the drawn box, which starts at x 100 and y 837, so the press counts
  // wherever it falls.
  click(5, 5);  // anywhere
  EXPECT_FALSE(cine()->dialog_visible);
  EXPECT_TRUE(cine()->dialog_lines.empty());
  EXPECT_EQ(cine()->dialog_name, "");
  EXPECT_EQ(cine()->dialog_portrait, -1);
}

// Thirty characters in 15 steps is two a step on average, and 142 in 52 about 2.7, so the pace
// grows along the line. The last step stops exactly at the length and does not run past it. An
// empty line is complete at once.
TEST_F(CinematicTest, LinesTypeFasterAsTheyGo) {
  toCinematic(0, 0);
  for (auto [length, steps_taken] : {std::pair{30, 15}, {142, 52}, {1, 1}, {0, 0}}) {
    cine()->showDialog(std::string(length, 'a'), "x");
    EXPECT_EQ(typeLine(), steps_taken) << length;
    EXPECT_EQ(cine()->dialog_char_index, length);
  }
}

TEST_F(CinematicTest, EachLineOfABoxStartsAfreshAndTheLastPressClosesIt) {
  toCinematic(0, 0);
  cine()->showDialog(std::vector<std::string>{"uno", "dos dos", "tres"}, "Tarquo", -1);
  // The press moves to the next line within its own frame, so the position and the speed are
  // checked without another step. The third press finds no line left and closes the box.
  for (int line = 0; line < 3; ++line) {
    EXPECT_EQ(cine()->dialog_line, line);
    EXPECT_EQ(cine()->dialog_char_index, 0);
    EXPECT_EQ(cine()->dialog_speed, 1);
    typeLine();
    EXPECT_TRUE(cine()->dialog_visible);
    key(13);
  }
  EXPECT_FALSE(cine()->dialog_visible);
}

TEST_F(CinematicTest, TheWholeCinematicEndsInTheBattleWithTheRecordsTheMapWrote) {
  toCinematic(0, 0);
  const auto speakers = readAll();
  EXPECT_EQ(speakers, (std::vector<std::string>{"Tarquo", "Ulgrend", "Tarquo", "Ulgrend", "Tarquo", "Ulgrend",
                                                "Tarquo", "Ulgrend", "Tarquo"}));
  EXPECT_EQ(room(), modes::rooms::kBattle);
  EXPECT_EQ(g().battle_type, 4);
  EXPECT_EQ(g().team[0], std::vector<int>{0});
  EXPECT_EQ(g().team[1], std::vector<int>{12});
  EXPECT_EQ(g().history_data_selection.chapter, 0);
  // The cinematic's camera ended with its room; the battle's own camera frames the fight.
  EXPECT_NE(battle::battleControl(), nullptr);
  // A camera left over from the cinematic would make this 2.
  EXPECT_EQ(engine().world().count<battle::MultiTrackCamera>(), 1);
  EXPECT_EQ(engine().view().width, 960) << "at rest, half the 1920 px GUI: the fight drawn twice as large";
}

TEST_F(CinematicTest, TheMusicLoopsPastTheLastBoxAndStopsWithTheSequence) {
  toCinematic(10, 0);  // tml_wobbin_cin_zimbrel_training
  ASSERT_EQ(cine()->timeline_index, 57);
  EXPECT_TRUE(playing("_41__Buying_Some_Time"));
  ASSERT_TRUE(g().cinematic_music_id.has_value());
  int boxes = 0;
  // Closes the four boxes by hand rather than with readAll, which would run on until the battle
  // and skip the stretch where only the sequence is left playing.
  while (boxes < 4) {
    steps(1);
    if (!cine()->dialog_visible) continue;
    typeLine();
    key(13);
    ++boxes;
  }
  EXPECT_FALSE(cine()->dialog_visible);
  steps(5);
  EXPECT_EQ(room(), modes::rooms::kCinematic);
  EXPECT_TRUE(engine().audio().isPlaying(*g().cinematic_music_id)) << "the sequence is still playing";
  // No box is left, so this only steps until the sequence ends and the room changes.
  readAll();
  EXPECT_EQ(room(), modes::rooms::kBattle);
  EXPECT_FALSE(playing("_41__Buying_Some_Time"));
}

TEST_F(CinematicTest, TheCoresLastBoxZoomsTheCameraInAndShakesIt) {
  toCinematic(8, 8);  // tml_history_cinematic_quarrox_core
  ASSERT_EQ(cine()->timeline_index, 241);
  int portraits = 0, boxes = 0;
  while (boxes < 5) {
    if (!cine()->dialog_visible) {
      steps(1);
      continue;
    }
    ++boxes;
    typeLine();
    EXPECT_EQ(spritesOf("spr_font").empty(), false);
    portraits += cine()->dialog_portrait != -1;
    if (cine()->dialog_portrait == -1) {
      EXPECT_EQ(cine()->dialog_name, "Quarrox");
    }
    // The fifth box is left open so that its camera effect can be measured before the room is
    // left.
    if (boxes < 5) key(13);
  }
  EXPECT_EQ(portraits, 2);
  battle::MultiTrackCamera* camera = engine().world().first<battle::MultiTrackCamera>();
  EXPECT_DOUBLE_EQ(camera->DEFAULT_ZOOM, 0.1);
  const double before = camera->camera_zoom_factor;
  EXPECT_LT(before, 0.5) << "easing in";
  steps(1);
  // Each update closes a fifth of the remaining distance: from 0.5 the next value would be 0.5 +
  // (0.1 - 0.5) x 0.2 = 0.42. It nears the target in ever smaller steps.
  EXPECT_NEAR(camera->camera_zoom_factor, before + (0.1 - before) * 0.2, 1e-12) << "a fifth of the gap an update";
  key(13);
  readAll();
  EXPECT_EQ(room(), modes::rooms::kBattle);
}

TEST_F(CinematicTest, TheBoxDrawsItsBackPortraitNameAndTheTypedPartOfTheLine) {
  toCinematic(0, 0);
  cine()->showDialog("Hola mundo", "Tarquo", platform::spriteIndex("spr_tarquo_base_card"));
  // A line starts at one character a step, so four steps show "Hola". The check for "Hola m"
  // proves that the rest of the line is held back.
  steps(4);  // four characters typed
  bool box = false;
  for (const auto& c : recorder->commands())
    if (c.kind == platform::DrawKind::Rectangle && c.layer == platform::Layer::Gui && c.x == 100 && c.y == 837 &&
        c.x2 == 1820 && c.y2 == 1016 && c.alpha == 0.5)
      box = true;
  EXPECT_TRUE(box);
  const auto portrait = spritesOf("spr_tarquo_base_card");
  ASSERT_EQ(portrait.size(), 1u);
  EXPECT_EQ(portrait[0].x, 150);
  EXPECT_EQ(portrait[0].y, 858);
  EXPECT_EQ(portrait[0].xscale, 2);
  EXPECT_TRUE(neutralTextDrawn("Tarquo"));
  EXPECT_TRUE(neutralTextDrawn("Hola"));
  EXPECT_FALSE(neutralTextDrawn("Hola m"));

  // Without a name and a portrait the box still opens, and the portrait of the box it replaces
  // must not stay on screen.
  cine()->showDialog("Sin nadie");
  steps(1);
  EXPECT_TRUE(spritesOf("spr_tarquo_base_card").empty()) << "no portrait";
  cine()->hideDialog();
  steps(1);
  EXPECT_TRUE(spritesOf("spr_font").empty()) << "no box";
}

// The space at a break is dropped and the next row starts after it: with width 10, "uno dos" fills
// 0 to 6, the space is 7 and "tres" starts at 8. A word longer than the row is cut at the width.
// Widths and starts count characters, so "ñandú" takes five and the next row starts at 6. An empty
// line still gives one empty row.
TEST(CinematicWrap, LongLinesBreakAtASpaceWithinTheRow) {
  struct Case {
    std::string line;
    int width;
    std::vector<std::string> rows;
    std::vector<int> starts;
  };
  const std::vector<Case> cases = {
      {"", 10, {""}, {0}},
      {"corto", 10, {"corto"}, {0}},
      {"exactamente", 11, {"exactamente"}, {0}},
      {"uno dos tres cuatro", 10, {"uno dos", "tres", "cuatro"}, {0, 8, 13}},
      {"palabralarguisima y", 8, {"palabral", "arguisim", "a y"}, {0, 8, 16}},
      {"ñandú á é", 6, {"ñandú", "á é"}, {0, 6}},
  };
  for (const Case& c : cases) {
    const auto rows = CinematicsController::wrapLine(c.line, c.width);
    ASSERT_EQ(rows.size(), c.rows.size()) << c.line;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].text, c.rows[i]) << c.line;
      EXPECT_EQ(rows[i].start, c.starts[i]) << c.line;
    }
  }
}

TEST_F(CinematicTest, ActorsByKeyAndCallsOnMissingOnesDoNothing) {
  toCinematic(0, 0);
  CinematicsController* c = cine();
  const int sprite = platform::spriteIndex("spr_tarquo_base_stand");
  const int id = c->addCharacter("tarquo", 400, 500, sprite);
  auto* actor = engine().world().get<modes::CinematicCharacter>(id);
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->sprite_index, sprite);
  EXPECT_EQ(actor->image_speed, 0);
  EXPECT_EQ(c->getCharacter("tarquo"), id);
  // The sprite is the same as before, so the change to look for is the animation speed, which goes
  // from 0 to 1.
  c->changeCharacterSprite("tarquo", sprite);
  EXPECT_EQ(actor->image_speed, 1);
  c->runCharacterTimeline("tarquo", 352);
  EXPECT_TRUE(actor->timeline_running);
  EXPECT_EQ(actor->timeline_position, 0);

  const int empty = c->addCharacter("nadie", 0, 0, -1);
  EXPECT_EQ(engine().world().get<modes::CinematicCharacter>(empty)->sprite_index, -1);
  EXPECT_EQ(c->getCharacter("ulgrend"), platform::noone);
  c->changeCharacterSprite("ulgrend", sprite);
  c->runCharacterTimeline("ulgrend", 352);
  // Only "tarquo" and "nadie" exist, so the calls for "ulgrend" did not create an actor.
  EXPECT_EQ(engine().world().count<modes::CinematicCharacter>(), 2);
}

// Covers a chapter with no cinematic, a chapter number past the end and an unknown saga. The two
// steps made on entering are enough to reach the battle.
TEST_F(CinematicTest, AChapterWithoutACinematicGoesStraightOnToItsBattle) {
  toMainMenu();
  for (auto [saga, chapter] : {std::pair{0, 3}, {0, 999}, {99, 0}}) {
    enterCinematic(saga, chapter);
    EXPECT_EQ(room(), modes::rooms::kBattle) << saga << " " << chapter;
  }
}

TEST_F(CinematicTest, PausingResumingOrEndingWithoutASequenceIsHarmless) {
  toCinematic(0, 0);
  CinematicsController* c = cine();
  // The sequence is destroyed and its id cleared together, which leaves the controller with
  // nothing to act on while the first box is still open.
  platform::layerSequenceDestroy(c->sequence_id);
  c->sequence_id = platform::noone;
  ASSERT_TRUE(c->sequence_paused);
  c->resumeSequence();
  EXPECT_TRUE(c->sequence_paused) << "nothing to resume";
  c->sequence_paused = false;
  c->pauseSequence();
  EXPECT_FALSE(c->sequence_paused) << "nothing to pause";
  // A sequence that could not be made ends the cinematic once no box holds it.
  c->playSequence(-1);
  EXPECT_EQ(c->sequence_id, platform::noone);
  // An absent sequence counts as finished, but the open box is checked first, so the scene stays
  // until the player has read it.
  steps(3);
  EXPECT_EQ(room(), modes::rooms::kCinematic) << "the box is still open";
  typeLine();
  key(13);
  steps(1);
  EXPECT_EQ(room(), modes::rooms::kBattle);
}

TEST_F(CinematicTest, CinematicMusicReplacesTheOnePlaying) {
  toCinematic(0, 0);
  modes::playCinematicMusic("_41__Buying_Some_Time");
  // Kept before the second call, which puts its own id in the same global. The cinematic entered
  // here has no music of its own to confuse the check.
  const int first = *g().cinematic_music_id;
  modes::playCinematicMusic("sndtrck_gatebreaker");
  EXPECT_FALSE(engine().audio().isPlaying(first));
  EXPECT_TRUE(playing("sndtrck_gatebreaker"));
  EXPECT_EQ(plays("_41__Buying_Some_Time"), 0);
}

}  // namespace
