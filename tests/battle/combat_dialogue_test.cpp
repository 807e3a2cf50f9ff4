// The combat dialogue controller on its own: fighters loaded from their records and held in the
// states a case needs, the controller's step run by hand so nothing else moves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/combat_dialogue.h"
#include "combat/fighter_fixture.h"
#include "combat/fighter_state.h"
#include "platform/draw.h"
#include "platform/render.h"
#include "shell/utf8.h"

namespace {

namespace S = combat::FighterState;
using battle::CombatDialogueController;
using battle::PhraseList;

// The controller is made on first use, so a case can place its fighters and set the switches
// beforehand. `dialogue` stays null until controller() or tick() has run, so a case must call one
// of them before reading the pointer directly.
class CombatDialogueTest : public testing_combat::FighterTest {
 protected:
  CombatDialogueTest() {
    g().show_battle_dialogues = true;
    // A fixed seed makes the picked lines and the drawn pauses the same on each run.
    engine.random().seed(11);
    // Cases count log lines and read the last one, so whatever the setup logged is dropped here.
    engine.log().clear();
  }
  // A fighter of this record, held in `state` (its own step never runs here).
  combat::PlayerBase* standing(int id, int state = S::VOLANDO, double x = 400) {
    auto* f = spawn(id, x, 1);
    // Written straight into the field, so no transition runs and the state stays as set until the
    // case changes it.
    f->state = state;
    return f;
  }
  CombatDialogueController* controller() {
    // Created once and then reused. A case that empties the world has to null the pointer itself,
    // or this would hand back a destroyed controller.
    if (!dialogue) dialogue = engine.world().createDepth<CombatDialogueController>(0, 0, -1000);
    return dialogue;
  }
  void tick(int n = 1) {
    // Calls the step directly instead of stepping the engine, so one tick is exactly one frame for
    // the timers and the fighters do not move on.
    for (int i = 0; i < n; ++i) controller()->onStep();
  }
  // Gives an empty string for an empty log, since back() on an empty vector is undefined.
  std::string lastLine() { return engine.log().lines().empty() ? "" : engine.log().lines().back(); }
  static bool holds(const PhraseList& list, const std::string& line) {
    for (const auto& l : list)
      if (l == line) return true;
    return false;
  }

  // Not owned: the world holds the controller, and this pointer goes stale once the world is
  // cleared.
  CombatDialogueController* dialogue = nullptr;
};

TEST_F(CombatDialogueTest, CreationLogsAndBuildsBothTables) {
  controller();
  EXPECT_EQ(lastLine(), "[CombatDialogue][INIT] controller_created");
  // The timers count frames at 60 a second: 300 is 5 s, a line lasts 180 (3 s) with its last 60
  // fading, and the pause is drawn from 420 to 720, that is 7 to 12 s.
  EXPECT_EQ(dialogue->cooldown_timer, 300) << "first request 5 s after creation";
  EXPECT_EQ(dialogue->message_duration, 180);
  EXPECT_EQ(dialogue->fade_duration, 60);
  EXPECT_EQ(dialogue->cooldown_min, 420);
  EXPECT_EQ(dialogue->cooldown_max, 720);
  EXPECT_EQ(dialogue->phrases.size(), 4u);
  // One entry for each fighter id, not for each group: the 37 groups of kGroups hold 55 ids
  // between them.
  EXPECT_EQ(dialogue->character_phrases.size(), 55u);
}

TEST_F(CombatDialogueTest, TheStateTableHasFourKeysOfTenLines) {
  const battle::PhraseTable table = battle::createCombatDialoguePhrases();
  ASSERT_EQ(table.size(), 4u);
  for (int key : {S::LIBRE, S::CARGA, S::HIPER_PUNCH, S::PINGPONG_RUSH}) {
    // Asserted rather than expected, because at() on the next line throws for a missing key.
    ASSERT_TRUE(table.count(key)) << key;
    EXPECT_EQ(table.at(key)->size(), 10u) << key;
  }
}

// Fighter ids that share one list of lines, with the length that list must have. The name serves
// only the failure messages.
struct Group {
  const char* name;
  std::vector<int> ids;
  size_t lines;
};

// The totals checked below follow from these rows: 33 groups of 8 lines make 264, and the four
// longer ones add 10 + 12 + 10 + 10 = 42, which gives 306. Adding a group or a line means changing
// those totals too.
const std::vector<Group> kGroups = {
    {"tarquo", {0, 9, 17, 18}, 8},  {"wobbin_gordo", {125}, 10},     {"dr_vankro", {111}, 12},
    {"kid_calvex", {127, 128}, 10}, {"zimbrel", {109, 110}, 10},     {"nessira", {114}, 8},
    {"vintrel_1", {123}, 8},        {"vintrel_2", {129}, 8},         {"ilvaran", {119}, 8},
    {"gredlin", {116}, 8},          {"hobrin", {115}, 8},            {"yirrel", {117}, 8},
    {"sulfenk", {124}, 8},          {"zorrith", {34, 35, 36, 37, 38, 39}, 8},
    {"nexol", {57, 58, 59, 60, 61}, 8}, {"brask", {51}, 8},          {"tiveno_vennith", {52, 53}, 8},
    {"osgrim_velkor", {54, 55}, 8}, {"super_morvash", {50}, 8},      {"calvex_fut", {46, 47}, 8},
    {"brukka", {13}, 8},            {"morvash_explorador", {14}, 8}, {"krottlin", {11}, 8},
    {"hexmir", {97}, 8},            {"ulgrend", {12}, 8},            {"bortho", {8}, 8},
    {"fendrik", {5, 70}, 8},        {"pimbo", {4}, 8},               {"grivvin", {74}, 8},
    {"orvik", {3}, 8},              {"jusko", {2}, 8},               {"mr_lunko", {16}, 8},
    {"quessa", {32}, 8},            {"lanzik", {31}, 8},             {"ommet", {29}, 8},
    {"mabrog", {30}, 8},            {"tessik", {33}, 8},
};

TEST_F(CombatDialogueTest, TheCharacterTableHasItsGroupsNoIdInTwoAndNoneEmpty) {
  const battle::PhraseTable table = battle::createCombatDialoguePhrasesByCharacter();
  ASSERT_EQ(kGroups.size(), 37u);
  std::set<int> ids;
  std::set<const PhraseList*> lists;
  size_t lines = 0;
  for (const Group& group : kGroups) {
    ASSERT_TRUE(table.count(group.ids.front())) << group.name;
    // The address is kept as well as the contents, because the ids of a group must point at the
    // same list object and not at equal copies.
    const PhraseList* shared = table.at(group.ids.front()).get();
    EXPECT_EQ(shared->size(), group.lines) << group.name;
    // insert() reports false when the address is already in the set, which is how a list used by
    // two groups shows up.
    EXPECT_TRUE(lists.insert(shared).second) << group.name << " shares its list with another group";
    for (int id : group.ids) {
      EXPECT_TRUE(ids.insert(id).second) << "id " << id << " in two groups";
      ASSERT_TRUE(table.count(id)) << group.name << " " << id;
      EXPECT_EQ(table.at(id).get(), shared) << "every id of " << group.name << " says the same lines";
    }
    // Added once for each group, so a list shared by six ids still counts its lines once.
    lines += shared->size();
  }
  EXPECT_EQ(ids.size(), 55u);
  // Each of the 55 distinct ids was found in the table above, so an equal size leaves no room for
  // an entry that kGroups does not name.
  EXPECT_EQ(table.size(), 55u) << "no id outside the groups";
  EXPECT_EQ(lines, 306u);
}

TEST_F(CombatDialogueTest, EveryLineIsTenToEightyCharactersAndNoneRepeatsInItsList) {
  std::vector<const PhraseList*> lists;
  const battle::PhraseTable states = battle::createCombatDialoguePhrases();
  const battle::PhraseTable characters = battle::createCombatDialoguePhrasesByCharacter();
  // Raw pointers into the two tables, which therefore have to stay alive as locals until the loop
  // ends. A list shared by several ids is checked once for each of them, which does no harm.
  for (const auto& [key, list] : states) lists.push_back(list.get());
  for (const auto& [key, list] : characters) lists.push_back(list.get());
  for (const PhraseList* list : lists) {
    std::set<std::string> seen;
    for (const std::string& line : *list) {
      // Counted in code points, since accented letters and the opening "¡" take two bytes each in
      // UTF-8 and would make a line look longer than it reads.
      const size_t n = shell::utf8CodePoints(line).size();
      EXPECT_GE(n, 10u) << line;
      EXPECT_LE(n, 80u) << line;
      EXPECT_TRUE(seen.insert(line).second) << "repeated: " << line;
    }
  }
}

TEST_F(CombatDialogueTest, TheElevenSpecialStates) {
  std::set<int> special;
  // Walks the whole range of states instead of asking about the eleven alone, so a state wrongly
  // counted as special fails as surely as a missing one.
  for (int s = 0; s < S::kCount; ++s)
    if (CombatDialogueController::isSpecialState(s)) special.insert(s);
  EXPECT_EQ(special, (std::set<int>{13, 15, 36, 37, 38, 49, 50, 51, 52, 58, 62}));
}

// One refusal a case: the situation, then the fighter asked and the key, and the reason logged.
struct Refusal {
  const char* situation;
  // Runs once the fighters and the controller stand and the pause is zeroed, so it only has to add
  // what makes this case refuse.
  std::function<void(CombatDialogueController&, combat::PlayerBase& speaker)> arrange;
  int key;
  const char* reason;
  // The speaker is destroyed after its id has been read, so tryShow gets an id that no longer
  // leads to a fighter.
  bool dead_speaker = false;
};

// Cases where two conditions hold at once pin the order of the checks: the switch comes before the
// intros, the intros before a missing speaker, a line showing before the pause, the pause before
// the letterbox, and the letterbox before a special. Moving a check in tryShow changes which
// reason is logged.
TEST_F(CombatDialogueTest, RefusalsComeInTheirOrderWithTheirReasons) {
  const std::vector<Refusal> cases = {
      {"switch off", [this](auto&, auto&) { g().show_battle_dialogues = false; }, 1, "disabled"},
      {"switch off during an intro",
       [this](auto&, auto& f) {
         g().show_battle_dialogues = false;
         f.state = S::INTRO;
       },
       1, "disabled"},
      {"a fighter in its intro", [](auto&, auto& f) { f.state = S::INTRO; }, 1, "combat_not_active"},
      {"the other in its intro, the speaker gone",
       [this](auto&, auto&) { engine.world().first<combat::obj_control_player>()->state = S::INTRO; }, 1,
       "combat_not_active", true},
      {"the speaker is gone", [](auto&, auto&) {}, 1, "invalid_fighter", true},
      {"a line up", [](auto& c, auto&) { c.message_timer = 30; }, 1, "message_active"},
      {"a line up in the pause",
       [](auto& c, auto&) {
         // Both timers are running, and the reason must be the line still up, not cooldown_200.
         c.message_timer = 30;
         c.cooldown_timer = 200;
       },
       1, "message_active"},
      {"the pause", [](auto& c, auto&) { c.cooldown_timer = 42; }, 1, "cooldown_42"},
      {"the pause under the letterbox",
       [this](auto& c, auto&) {
         // One frame is the shortest pause that still refuses. The reason carries the frames left,
         // so it reads cooldown_1 here.
         c.cooldown_timer = 1;
         g().cinematic_mode = true;
       },
       1, "cooldown_1"},
      {"the letterbox", [this](auto&, auto&) { g().cinematic_mode = true; }, 1, "cinematic_active"},
      {"the letterbox during a special",
       [this](auto&, auto& f) {
         g().cinematic_mode = true;
         f.state = S::SPECIAL;
       },
       1, "cinematic_active"},
      {"the speaker's special", [](auto&, auto& f) { f.state = S::SPECIAL; }, 1, "special_active"},
      {"the other's counter special",
       [this](auto&, auto&) { engine.world().first<combat::obj_control_player>()->state = 37; }, 1,
       "special_active"},
      {"a key without lines", [](auto&, auto&) {}, S::HIPERDAMAGED, "no_phrases"},
      {"an emptied key", [](auto& c, auto&) { c.phrases[1] = std::make_shared<PhraseList>(); }, 1,
       "no_phrases"},
  };
  for (const Refusal& r : cases) {
    SCOPED_TRACE(r.situation);
    engine.world().destroyAll();
    engine.world().collect();
    // The old controller went with the world, so the pointer is cleared to make controller() build
    // a new one with fresh phrase tables.
    dialogue = nullptr;
    g().show_battle_dialogues = true;
    g().cinematic_mode = false;
    // The other fighter, which some arrangements look up by this type to put it in an intro or a
    // special.
    spawn<combat::obj_control_player>(1, 300, 0)->state = S::VOLANDO;
    // Fighter 2 has a group of its own in kGroups, yet the last two cases still expect no_phrases:
    // a key absent or empty in the state table is refused even for a grouped fighter.
    combat::PlayerBase* speaker = standing(2);
    // Copied while the fighter is alive, because the expected log line is built after it may have
    // been destroyed.
    const std::string name = speaker->name;
    CombatDialogueController& c = *controller();
    // A new controller starts with a pause of 300, which would hide the reasons that are checked
    // after it.
    c.cooldown_timer = 0;
    r.arrange(c, *speaker);
    int asked = speaker->id();
    if (r.dead_speaker) speaker->destroy();
    // Read after the arrangement, so only what tryShow itself changes could make a difference.
    const int cooldown = c.cooldown_timer, timer = c.message_timer;
    EXPECT_FALSE(c.tryShow(asked, r.key));
    EXPECT_EQ(lastLine(), "[CombatDialogue][REJECTED] fighter=" + (r.dead_speaker ? "invalid_instance" : name) +
                              " state=" + std::to_string(r.key) + " reason=" + r.reason);
    EXPECT_EQ(c.cooldown_timer, cooldown) << "a refusal changes nothing";
    EXPECT_EQ(c.message_timer, timer);
    if (timer == 0) {
      EXPECT_EQ(c.message, "");
    }
  }
}

TEST_F(CombatDialogueTest, NoFighterNoRequestAndATryEverySecond) {
  // One frame left: the tick brings the pause to 0 and makes its try in the same step. With nobody
  // to speak, the pause becomes 60, so the next try comes a second later.
  controller()->cooldown_timer = 1;
  engine.log().clear();
  tick();
  EXPECT_FALSE(dialogue->showRandomDialogue());
  EXPECT_EQ(dialogue->cooldown_timer, 60);
  EXPECT_EQ(engine.log().lines().size(), 0u) << "no request line without a fighter";
}

TEST_F(CombatDialogueTest, DuringTheIntrosEveryRequestIsRefusedOncePerSecondFromFiveSeconds) {
  standing(0, S::INTRO, 300);
  standing(60, S::INTRO, 600);
  // Created ahead of the loop so that its creation line is not taken for a request or a refusal.
  controller();
  std::vector<int> request_frames;
  // Long enough for six requests, at 300 and then each 60 frames up to 600; a seventh would come
  // at 660.
  for (int frame = 1; frame <= 620; ++frame) {
    // Lines from this index on were logged by the coming tick, which ties each one to its frame.
    const size_t before = engine.log().lines().size();
    tick();
    const auto& lines = engine.log().lines();
    for (size_t i = before; i < lines.size(); ++i) {
      // rfind with position 0 can only match at the start of the line, so this is a prefix test.
      if (lines[i].rfind("[CombatDialogue][REQUEST] ", 0) == 0) request_frames.push_back(frame);
      else EXPECT_NE(lines[i].find(" reason=combat_not_active"), std::string::npos) << lines[i];
    }
  }
  EXPECT_EQ(request_frames, (std::vector<int>{300, 360, 420, 480, 540, 600}));
  EXPECT_EQ(loggedCount("[CombatDialogue][REJECTED]"), 6);
  EXPECT_EQ(dialogue->message, "");
}

TEST_F(CombatDialogueTest, AGroupedFighterSpeaksOnlyItsGroupInAnyState) {
  combat::PlayerBase* tarquo = standing(0);
  const battle::PhraseTable characters = battle::createCombatDialoguePhrasesByCharacter();
  const PhraseList& own = *characters.at(0);
  // Three of these states have lists of their own in the state table and two do not. The group's
  // lines must win in both cases.
  for (int state : {S::VOLANDO, S::CARGA, S::HIPER_PUNCH, S::PINGPONG_RUSH, S::HURT}) {
    SCOPED_TRACE(state);
    tarquo->state = state;
    // The pick is random, so it is repeated: 100 lines in all give a stray list many chances to
    // show.
    for (int i = 0; i < 20; ++i) {
      // Without clearing the line and the pause, the second request would be refused as
      // message_active or for its cooldown.
      controller()->clearMessage();
      dialogue->cooldown_timer = 0;
      ASSERT_TRUE(dialogue->showRandomDialogue());
      EXPECT_EQ(dialogue->speaker_name, "Tarquo");
      EXPECT_TRUE(holds(own, dialogue->message)) << dialogue->message;
      EXPECT_EQ(lastLine(), "Tarquo : " + dialogue->message);
    }
  }
}

TEST_F(CombatDialogueTest, AnUngroupedFighterSpeaksItsStateOrTheGeneralLinesAndAnUnlistedStateLogsOne) {
  combat::PlayerBase* brennalt = standing(1);  // no group of its own
  const battle::PhraseTable states = battle::createCombatDialoguePhrases();
  struct Case {
    int state, key;
  };
  // The first four states are keys of the state table and keep their own number. The others have
  // no list there and fall back to key 1, the general lines.
  for (const Case& c : std::vector<Case>{{S::CARGA, 25}, {S::HIPER_PUNCH, 59}, {S::PINGPONG_RUSH, 61},
                                         {S::LIBRE, 1}, {S::VOLANDO, 1}, {S::HURT, 1}, {S::BLOCK, 1}}) {
    SCOPED_TRACE(c.state);
    brennalt->state = c.state;
    // Comes before the log is cleared, because the first call also creates the controller and logs
    // that.
    controller()->clearMessage();
    dialogue->cooldown_timer = 0;
    engine.log().clear();
    ASSERT_TRUE(dialogue->showRandomDialogue());
    // One line for the request and one for what was said. The request names the key looked up, not
    // the fighter's state, so a hurt fighter logs state=1.
    ASSERT_EQ(engine.log().lines().size(), 2u);
    EXPECT_EQ(engine.log().lines()[0], "[CombatDialogue][REQUEST] fighter=Brennalt state=" + std::to_string(c.key));
    EXPECT_TRUE(holds(*states.at(c.key), dialogue->message)) << dialogue->message;
  }
}

TEST_F(CombatDialogueTest, AGroupEmptiedFallsBackToTheStateLines) {
  combat::PlayerBase* tarquo = standing(0, S::CARGA);
  // Replaces the pointer of this id alone; the list that ids 9, 17 and 18 share is left as it was.
  controller()->character_phrases[0] = std::make_shared<PhraseList>();
  dialogue->cooldown_timer = 0;
  ASSERT_TRUE(dialogue->tryShow(tarquo->id(), S::CARGA));
  EXPECT_TRUE(holds(*dialogue->phrases.at(S::CARGA), dialogue->message));
}

TEST_F(CombatDialogueTest, StartsAreSevenToTwelveSecondsApartOpaqueTwoSecondsThenFading) {
  standing(0, S::VOLANDO, 300);
  standing(60, S::VOLANDO, 600);
  controller();
  std::vector<int> starts;
  // Frames since the latest line began, or -1 while none has been shown yet.
  int since_start = -1;
  // Ninety seconds. Even with the longest pauses the seventh line starts at 300 + 6 × 720 = 4620,
  // well within these 5400 frames.
  for (int frame = 1; frame <= 60 * 90; ++frame) {
    const int before = dialogue->message_timer;
    tick();
    // The timer holds its full value only on the frame a line starts, as it counts down from the
    // next one.
    if (dialogue->message_timer == dialogue->message_duration) {
      EXPECT_EQ(before, 0) << "two lines never overlap";
      starts.push_back(frame);
      since_start = 0;
    } else if (since_start >= 0) {
      ++since_start;
    }
    if (since_start < 0) continue;
    // 120 frames after the start the timer stands at 60, the length of the fade, and the line is
    // still opaque. It thins out from frame 121 and is gone at 180.
    if (since_start <= 120) EXPECT_EQ(dialogue->message_alpha, 1) << since_start;
    else if (since_start < 180) {
      EXPECT_LT(dialogue->message_alpha, 1) << since_start;
      EXPECT_GT(dialogue->message_alpha, 0) << since_start;
      EXPECT_NE(dialogue->message, "");
    } else if (since_start == 180) {
      EXPECT_EQ(dialogue->message, "") << "gone after three seconds";
      EXPECT_EQ(dialogue->message_timer, 0);
    }
  }
  ASSERT_GE(starts.size(), 7u);
  EXPECT_EQ(starts.front(), 300);
  for (size_t i = 1; i < starts.size(); ++i) {
    // The pause runs from the start of a line, not from its end. Its least value of 420 outlasts
    // the 180 frames of a line, which is why two never meet.
    EXPECT_GE(starts[i] - starts[i - 1], 420);
    EXPECT_LE(starts[i] - starts[i - 1], 720);
  }
}

TEST_F(CombatDialogueTest, TheSwitchOffClearsTheLineAndFreezesTheTimers) {
  standing(0);
  controller()->cooldown_timer = 0;
  tick();
  ASSERT_NE(dialogue->message, "");
  const int cooldown = dialogue->cooldown_timer;
  g().show_battle_dialogues = false;
  // More frames than a line lasts and more than the shortest pause, so a timer that went on
  // running would show.
  tick(500);
  EXPECT_EQ(dialogue->message, "");
  EXPECT_EQ(dialogue->message_timer, 0);
  EXPECT_EQ(dialogue->cooldown_timer, cooldown) << "the pause stands still";
  g().show_battle_dialogues = true;
  // Leaves one frame of the pause. The next tick takes it to 0 and speaks at once.
  tick(cooldown - 1);
  EXPECT_EQ(dialogue->message, "") << "the rest of the pause runs out first";
  tick();
  EXPECT_NE(dialogue->message, "");
}

TEST_F(CombatDialogueTest, ASpecialClearsTheLineAtOnceAndThePauseRunsOn) {
  combat::PlayerBase* f = standing(0);
  controller()->cooldown_timer = 0;
  // The first tick starts the line and nine more leave it opaque, so only the special can account
  // for its going.
  tick(10);
  ASSERT_NE(dialogue->message, "");
  const int cooldown = dialogue->cooldown_timer;
  f->state = S::SPECIAL;
  tick();
  EXPECT_EQ(dialogue->message, "");
  EXPECT_EQ(dialogue->message_alpha, 0);
  EXPECT_EQ(dialogue->cooldown_timer, cooldown - 1);

  f->state = S::VOLANDO;
  tick();
  g().cinematic_mode = true;
  // Put in by hand, because the pause from the first line has hundreds of frames left and no new
  // one would come up.
  dialogue->message = "x";
  dialogue->message_timer = 100;
  tick();
  EXPECT_EQ(dialogue->message, "") << "the letterbox clears it too";
}

TEST_F(CombatDialogueTest, DrawsNameAndLineCentredByCharactersAtTheLinesOpacity) {
  auto rec = std::make_unique<platform::RecordingRenderer>();
  // The engine takes ownership of the renderer below, so a plain pointer is kept for reading what
  // was drawn.
  platform::RecordingRenderer* recorder = rec.get();
  engine.setRenderer(std::move(rec));
  controller()->speaker_name = "Tarquo";
  dialogue->message = "¡Prepárate para mi Zoltaro!";
  dialogue->message_timer = 30;
  dialogue->message_alpha = 0.5;
  recorder->clear();
  dialogue->onDrawGui();
  const std::string text = "Tarquo : ¡Prepárate para mi Zoltaro!";
  const auto codes = shell::utf8CodePoints(text);
  ASSERT_EQ(codes.size(), 36u);
  const int font = platform::spriteIndex("spr_font");
  std::vector<platform::DrawCommand> glyphs;
  for (const auto& c : recorder->commands())
    if (c.sprite == font) glyphs.push_back(c);
  ASSERT_EQ(glyphs.size(), 36u) << "every character, spaces too, has its frame";
  // Each character has a cell 23 wide, so the text spans 23 × 36 = 828 and starts at half of what
  // the screen has left over.
  const double left = (platform::guiWidth() - 23.0 * 36) / 2;
  EXPECT_DOUBLE_EQ(glyphs.front().x, left);
  // The font's frames begin at the space, code 32, so 'T' (84) is frame 52.
  EXPECT_EQ(glyphs.front().frame, 'T' - 32);
  EXPECT_DOUBLE_EQ(glyphs.back().x, left + 23.0 * 35);
  for (const auto& g : glyphs) {
    EXPECT_DOUBLE_EQ(g.y, platform::guiHeight() - 105);
    EXPECT_DOUBLE_EQ(g.alpha, 0.5);
    EXPECT_EQ(g.xscale, 1);
  }
  // The draw opacity is shared state: left at 0.5, it would make whatever is drawn next
  // translucent too.
  EXPECT_EQ(platform::drawGetAlpha(), 1);

  recorder->clear();
  dialogue->clearMessage();
  dialogue->onDrawGui();
  EXPECT_TRUE(recorder->commands().empty());
}

}  // namespace
