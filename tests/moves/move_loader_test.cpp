// Reading move data: every fault stops the file with its line and reason; defaults come from the
// op table; the data compiled into the game loads clean.
#include "moves/move_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "moves/move_json.h"
#include "moves/move_numbers.h"
#include "moves/move_ops.h"

namespace {

using moves::MoveSet;

struct BadCase {
  const char* what;
  const char* text;
  int line;
  const char* reason;  // a fragment of the reason
};

// The file is refused whole, with one error at the case's line giving its reason.
void expectRefused(const BadCase& c) {
  // The set starts empty, so the single error and the missing moves checked below can come only
  // from this text.
  MoveSet set;
  EXPECT_FALSE(moves::loadMoveText("t.txt", c.text, set)) << c.what;
  // A failed ASSERT leaves only this helper, so the loops that call it still go on to their other
  // cases. It must come before the reads of errors[0].
  ASSERT_EQ(set.errors.size(), 1u) << c.what;
  EXPECT_TRUE(set.moves.empty()) << c.what << ": a faulty file keeps none of its moves";
  EXPECT_EQ(set.errors[0].file, "t.txt") << c.what;
  EXPECT_EQ(set.errors[0].line, c.line) << c.what;
  EXPECT_NE(set.errors[0].reason.find(c.reason), std::string::npos) << c.what << ": " << set.errors[0].message();
}

TEST(MoveLoader, EachFaultStopsTheFileWithItsLineAndReason) {
  const BadCase cases[] = {
      {"unknown op", "move 8 a\nm0 @0: fly 3\n", 2, "unknown op \"fly\""},
      {"unknown field", "move 8 a\nm0 @0: wings = 2\n", 2, "unknown field \"wings\""},
      {"unknown prefix", "move 8 a\nm0 @0: ball.setDamage 5\n", 2, "unknown prefix"},
      {"number not a number", "move 8 a\nm0 @0: hurtInCinematic ten\n", 2, "damage: \"ten\" is not a number"},
      {"too many arguments", "move 8 a\nm0 @0: toNormalstate 1\n", 2, "at most 0 arguments"},
      {"missing argument", "move 8 a\nm0 @0: changeStateToNormalRetarded\n", 2, "missing steps"},
      {"unknown parameter", "move 8 a\nm0 @0: hurtInCinematic power=3\n", 2, "no parameter \"power\""},
      {"bare after named", "move 8 a\nm0 @0: hurtInCinematic speed=3 4\n", 2, "a bare argument after a named one"},
      {"bad frame list", "move 8 a\nm0 @0: repeatAnimations [0,x] 2\n", 2, "is not a frame list"},
      {"unknown sprite", "move 8 a\nm0 @0: sprite spr_no_such_art\n", 2, "unknown sprite \"spr_no_such_art\""},
      {"unknown named sprite", "move 8 a\nm0 @0: createKiSquareZone 70 15 sprite=spr_no_band\n", 2,
       "createKiSquareZone sprite: unknown sprite \"spr_no_band\""},
      {"unknown sound", "move 8 a\nm0 @0: sound_play snd_no_such_sound\n", 2, "unknown sound"},
      {"unknown state", "move 8 a\nm0 @0: enemy.changeState FLYING_HIGH\n", 2, "is not a fighter state"},
      {"unknown sequence", "move 8 a\nm0 @0: start_sequence_special 88\n", 2, "unknown sequence 88"},
      {"bad anchor", "move 8 a\nm0 @0: place moon\n", 2, "is not an anchor"},
      {"instance op on a fighter", "move 8 a\nm0 @0: setDamage 5\n", 2, "acts on an instance"},
      {"fighter op on an instance", "move 8 a\nm0 @0: last.toNormalstate\n", 2, "acts on a fighter"},
      {"scene op with a prefix", "move 8 a\nm0 @0: enemy.setZoom 1\n", 2, "takes no prefix"},
      {"fighter field on an instance", "move 8 a\nm0 @0: last.sfx = last\n", 2, "is a fighter's field"},
      {"kept field value", "move 8 a\nm0 @0: sfx = 3\n", 2, "keeps last or noone"},
      {"+= on a sprite", "move 8 a\nm0 @0: sprite_index += spr_kollup_stand\n", 2, "only a number field"},
      {"skipped moment", "move 8 a\nm0 @0:\nm2 @4:\n", 3, "m2 out of order: m1 comes next"},
      {"repeated moment", "move 8 a\nm0 @0:\nm0 @4:\n", 3, "m0 out of order: m1 comes next"},
      {"step not increasing", "move 8 a\nm0 @5:\nm1 @5:\n", 3, "does not come after step 5"},
      {"moment before a move", "# nothing yet\nm0 @0: toNormalstate\n", 2, "a moment before any move"},
      {"bad moment head", "move 8 a\nm0 0: toNormalstate\n", 2, "a moment starts mK @STEP:"},
      {"stray line", "move 8 a\nhello\n", 2, "expected \"move NUMBER NAME\""},
      {"number outside", "move 457 a\n", 1, "unknown timeline number 457"},
      {"code number", "move 95 a\n", 1, "not a move number (code)"},
      {"story number", "move 241 a\n", 1, "not a move number (story)"},
      {"open number", "move 328 a\n", 1, "not a move number (open)"},
      {"repeated number", "move 8 a\nm0 @0:\n\nmove 8 b\n", 4, "timeline 8 is already defined at t.txt:1"},
      {"bad mark", "move 8 a sideways\n", 1, "the only mark after a name is transform"},
  };
  for (const BadCase& c : cases) expectRefused(c);
}

// Numbers past what a whole number holds are refused like any other, never cast.
TEST(MoveLoader, NumbersPastAWholeNumberAreRefused) {
  // Converting a double that an int cannot hold is undefined in C++, so the size has to be checked
  // first. The wording shows which check answered: -3e9 as a colour is called "not a whole
  // number", where a small negative such as -1 gets as far as the colour's own range and is called
  // "outside".
  const BadCase cases[] = {
      {"whole argument", "move 8 a\nm0 @0: dispararKiSpecial spr_bigKi_1 17 impact=1e20\n", 2,
       "\"1e20\" is not a whole number"},
      {"negative whole argument", "move 8 a\nm0 @0: last.setColor -3e9\n", 2, "\"-3e9\" is not a whole number"},
      {"timeline number", "move 1e20 a\n", 1, "\"1e20\" is not a timeline number"},
      {"state code", "move 8 a\nm0 @0: enemy.changeState 3e9\n", 2, "is not a fighter state"},
      {"frame list", "move 8 a\nm0 @0: repeatAnimations [0,1e20] 2\n", 2, "is not a frame list"},
      {"sequence number", "move 8 a\nm0 @0: start_sequence_special 1e20\n", 2, "\"1e20\" is not a sequence number"},
  };
  for (const BadCase& c : cases) expectRefused(c);
}

TEST(MoveLoader, ANumberDefinedInAnEarlierFileIsARepeat) {
  MoveSet set;
  ASSERT_TRUE(moves::loadMoveText("a.txt", "move 8 one\nm0 @0:\n", set));
  EXPECT_FALSE(moves::loadMoveText("b.txt", "move 9 two\nmove 8 again\n", set));
  ASSERT_EQ(set.errors.size(), 1u);
  EXPECT_EQ(set.errors[0].message(), "b.txt:2: timeline 8 is already defined at a.txt:1");
  ASSERT_EQ(set.moves.size(), 1u) << "the faulty file's 9 is not kept either";
}

// The args of a statement follow the table's order and include the defaults, so an index is the
// parameter's place and not the place it was written in. "hurtInCinematic 10 aim" fills 0 and 1
// and takes 0, 2 and -1 for the rest. "changeToDashTml spr_kollup_front speed=20" skips life,
// which becomes 25, and puts 20 at index 3.
TEST(MoveLoader, ArgumentsTakeTheTableDefaultsPositionallyOrByName) {
  MoveSet set;
  ASSERT_TRUE(moves::loadMoveText("t.txt",
                                  "move 8 a transform\n"
                                  "m0 @0: hurtInCinematic 10 aim; changeToDashTml spr_kollup_front speed=20\n"
                                  "m1 @4:   # an empty moment holds its place\n"
                                  "m2 @9: enemy.image_angle = -facing; sfx = last; x += 5\n",
                                  set))
      << set.errors[0].message();
  const moves::MoveDef& m = set.moves.at(0);
  EXPECT_TRUE(m.transform);
  ASSERT_EQ(m.moments.size(), 3u);
  // The empty m1 keeps its own step and its place in the list, so m2 is still found at index 2.
  EXPECT_EQ(m.moments[1].step, 4);
  EXPECT_TRUE(m.moments[1].statements.empty());
  const moves::Statement& hit = m.moments[0].statements[0];
  ASSERT_EQ(hit.args.size(), 5u);
  EXPECT_EQ(hit.args[0].number, 10);
  EXPECT_EQ(hit.args[1].kind, moves::Arg::Kind::Aim);
  EXPECT_EQ(hit.args[2].number, 0) << "speed 0";
  EXPECT_EQ(hit.args[3].number, 2) << "HEAVY";
  EXPECT_EQ(hit.args[4].number, -1) << "no timed return";
  const moves::Statement& dash = m.moments[0].statements[1];
  EXPECT_EQ(dash.args[2].number, 25) << "life";
  EXPECT_EQ(dash.args[3].number, 20) << "speed, by name";
  const moves::Statement& angle = m.moments[2].statements[0];
  EXPECT_EQ(angle.subject, moves::SubjectRef::Enemy);
  // The minus before facing is kept as a flag on the argument, because the direction is known only
  // when the move plays.
  EXPECT_TRUE(angle.args[0].negated);
  EXPECT_TRUE(m.moments[2].statements[2].add);
}

// The text as editors leave it: CRLF ends, tabs, empty statements, spaced frame lists, number
// forms strtod reads, no final newline; a fault after such lines still gives its own line.
TEST(MoveLoader, LineEndsSpacingAndNumberFormsReadAsWritten) {
  MoveSet set;
  // The doubled semicolon and the one before the line end make empty statements, which are
  // dropped, so m0 keeps two. The last line ends without a newline and must still be read whole.
  ASSERT_TRUE(moves::loadMoveText("t.txt",
                                  "move 8 a\r\n"
                                  "m0 @0:\tx = 1e1 ;; y = .5 ;\r\n"
                                  "m1 @3: repeatAnimations [0, 1 ,2] 2; image_angle = 180-1*aim; image_speed = +2",
                                  set))
      << set.errors.at(0).message();
  const moves::MoveDef& m = set.moves.at(0);
  ASSERT_EQ(m.moments.size(), 2u);
  ASSERT_EQ(m.moments[0].statements.size(), 2u);
  // The kept text is trimmed of the tab before it and the space after it.
  EXPECT_EQ(m.moments[0].statements[0].text, "x = 1e1");
  EXPECT_DOUBLE_EQ(m.moments[0].statements[0].args[0].number, 10);
  EXPECT_DOUBLE_EQ(m.moments[0].statements[1].args[0].number, 0.5);
  const auto& later = m.moments[1].statements;
  ASSERT_EQ(later.size(), 3u);
  // The spaces inside the brackets do not split the list: it stays one argument, and the 2 after
  // it is the next.
  EXPECT_EQ(later[0].args[0].frames, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(later[0].line, 3);
  EXPECT_EQ(later[1].args[0].kind, moves::Arg::Kind::Aim);
  // An aimed angle is held as a scale and an offset: 180-1*aim gives scale -1 and offset 180, so
  // an aim of 30 stands for 150.
  EXPECT_DOUBLE_EQ(later[1].args[0].scale, -1);
  EXPECT_DOUBLE_EQ(later[1].args[0].offset, 180);
  EXPECT_DOUBLE_EQ(later[2].args[0].number, 2);

  MoveSet bad;
  EXPECT_FALSE(moves::loadMoveText("t.txt", "move 8 a\r\n\r\nm0 @0: x = 0x\r\n", bad));
  ASSERT_EQ(bad.errors.size(), 1u);
  EXPECT_EQ(bad.errors[0].message(), "t.txt:3: x: \"0x\" is not a number, aim or facing");
}

TEST(MoveLoader, EveryDefaultInTheOpTableReadsAsItsOwnType) {
  // A default that does not read would fail every line that leaves it out.
  for (const moves::OpSpec& op : moves::opTable()) {
    // An instance operation is refused on a fighter, so it gets the "last." prefix; the others are
    // written bare.
    std::string line = std::string("move 8 a\nm0 @0: ") +
                       (op.subject == moves::Subject::Instance ? "last." : "") + op.name;
    // Only parameters with no default are given a value, which makes the loader read each default
    // there is. The values are bare and so go by position: a parameter without a default must
    // stand before those that have one, or its value would land in the wrong place.
    for (const moves::ParamSpec& p : op.params)
      if (!p.fallback) {
        // Each sample must be one the loader accepts for its type, such as a sprite and a sound
        // that exist. A whole number with the range 0 to 2 is sent as 2, because 3 is clamped to
        // its upper end.
        switch (p.type) {
          case moves::ArgType::Sprite: line += " spr_kollup_stand"; break;
          case moves::ArgType::Sound: case moves::ArgType::SoundRef: line += " snd_dash"; break;
          case moves::ArgType::Frames: line += " [0,1]"; break;
          case moves::ArgType::Who: line += " enemy"; break;
          case moves::ArgType::Anchor: line += " enemy"; break;
          case moves::ArgType::State: line += " VOLANDO"; break;
          case moves::ArgType::Bool: line += " true"; break;
          case moves::ArgType::Word: line += " KI"; break;
          // 3, or the nearest whole number its range takes.
          case moves::ArgType::Int: line += ' ' + std::to_string(std::clamp(3, p.min, p.max)); break;
          // A type with no case of its own ends up here and is sent 3, so a new type that does not
          // read numbers needs a case above.
          default: line += " 3"; break;
        }
      }
    MoveSet set;
    // The message is built only when the check fails, so errors.at(0) does not throw for a set
    // that loaded without errors.
    EXPECT_TRUE(moves::loadMoveText("t.txt", line + "\n", set)) << op.name << ": " << set.errors.at(0).message();
  }
}

TEST(MoveLoader, TheBuiltInDataLoadsCleanOnMoveNumbersOnly) {
  const MoveSet& set = moves::builtInMoves();
  // Every fault is reported without stopping, so one run shows them all.
  for (const moves::LoadError& e : set.errors) ADD_FAILURE() << e.message();
  // The same count as the Move numbers in TheTableHoldsTheMovesAndItsGaps. As repeated numbers are
  // refused and each move is checked to have a Move number, the two tests together show that no
  // move number lacks its data. A new move changes both counts.
  EXPECT_EQ(set.moves.size(), 425u) << "one a \"move\" line of src/moves/data";
  for (const moves::MoveDef& m : set.moves) EXPECT_EQ(moves::numberUse(m.number), moves::NumberUse::Move) << m.number;
}

// The dump lists every op of the table, and the preset area's op among them.
TEST(MoveOps, TheTableDumpListsEveryOp) {
  const nlohmann::json table = nlohmann::json::parse(moves::movesTableJson());
  // Only the number of rows is compared here; the one name looked for is createExpandableKi.
  ASSERT_EQ(table["ops"].size(), moves::opTable().size());
  bool preset = false;
  for (const auto& row : table["ops"]) preset = preset || row["op"] == "createExpandableKi";
  EXPECT_TRUE(preset);
}

TEST(MoveNumbers, TheTableHoldsTheMovesAndItsGaps) {
  // One slot for each use, indexed by its enum value, so those values must stay below 6.
  int counts[6] = {};
  for (int n = 0; n < moves::kTimelineNumberCount; ++n) ++counts[static_cast<int>(moves::numberUse(n))];
  // The 422 moves of the catalogue, 420 among them, and 33 and 136, authored for the records that
  // name them: no named number is left empty.
  EXPECT_EQ(counts[static_cast<int>(moves::NumberUse::Move)], 425);
  // The uses add up to the whole table: 425 moves, 20 code or story numbers, none named and 12
  // open make 457, the numbers 0 to 456.
  EXPECT_EQ(counts[static_cast<int>(moves::NumberUse::Code)] + counts[static_cast<int>(moves::NumberUse::Story)], 20);
  EXPECT_EQ(counts[static_cast<int>(moves::NumberUse::Named)], 0);
  EXPECT_EQ(counts[static_cast<int>(moves::NumberUse::Open)], 12);
  // Numbers on either side of the table get an answer of their own, so a caller may ask about any
  // number without checking its range first.
  EXPECT_EQ(moves::numberUse(-1), moves::NumberUse::Outside);
  EXPECT_EQ(moves::numberUse(457), moves::NumberUse::Outside);
  for (int n : {1, 2, 3, 8, 33, 136, 329, 420, 426, 428, 456}) EXPECT_EQ(moves::numberUse(n), moves::NumberUse::Move) << n;
}

}  // namespace
