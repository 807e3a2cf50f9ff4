// The file a new game writes, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "game_fixture.h"
#include "save_bytes.h"
#include "shell/save_data.h"

namespace {

using namespace testing_shell;

// Reads the new game's file back as raw bytes and walks through it with `pos`. Every expectNext()
// or nextJson() starts where the last one ended, so the order of the calls in a test is the order
// of the sections in the file.
class NewGameFile : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shell::createNewSaveData());
    std::ifstream in(savePath(), std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The next n bytes of the file, checked against `expected`.
  void expectNext(const Bytes& expected, const std::string& what) {
    // A failed ASSERT leaves only this helper, not the test, so after "file too short" `pos` stays
    // put and the later checks still run.
    ASSERT_LE(pos + expected.size(), file.size()) << what << ": file too short";
    Bytes got(file.begin() + long(pos), file.begin() + long(pos + expected.size()));
    EXPECT_EQ(got, expected) << what << " at byte " << pos;
    // The position advances even when the bytes differ, so one wrong value is reported once and
    // does not shift every check after it.
    pos += expected.size();
  }
  Bytes repeat(const Bytes& unit, int times) {
    Bytes out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), unit.begin(), unit.end());
    return out;
  }
  nlohmann::json nextJson(const std::string& what) {
    auto zero = std::find(file.begin() + long(pos), file.end(), 0);
    EXPECT_NE(zero, file.end()) << what << " has no terminating zero";
    std::string text(file.begin() + long(pos), zero);
    // Steps over the zero as well, leaving `pos` at the first byte of the next section.
    pos = size_t(zero - file.begin()) + 1;
    return nlohmann::json::parse(text);
  }

  Bytes file;
  size_t pos = 0;
};

TEST_F(NewGameFile, SectionsOneToElevenHoldTheNewGameBytes) {
  // Numbers are stored as four bytes, lowest first: 99 is 0x63, 0, 0, 0, and the 1000 missions
  // further down are 0xE8, 0x03, 0, 0.
  const Bytes u32_0 = {0, 0, 0, 0}, u32_1 = {1, 0, 0, 0}, u32_99 = {0x63, 0, 0, 0};
  expectNext(Bytes(12, 0), "gold and the two empty capsule lists");
  expectNext({0x0E, 0, 0, 0}, "saga count");
  for (int saga = 0; saga < 14; ++saga) {
    const std::string what = "row of saga " + std::to_string(saga);
    expectNext({0x32, 0, 0, 0}, what + " length");
    // In a new game only sagas 0 and 2 have their first chapter open, marked 0; every other
    // chapter is 99.
    bool open = saga == 0 || saga == 2;
    expectNext(open ? u32_0 : u32_99, what + " chapter 0");
    expectNext(repeat(u32_99, 49), what + " chapters 1 to 49");
  }
  expectNext({0x55, 0x73, 0x65, 0x72, 0x00}, "the name \"User\"");
  expectNext(cat({u32_0, u32_0, u32_1, u32_0, u32_0}), "avatar, ranking, level, wins, losses");
  expectNext(u32_0, "exp");
  expectNext(u32_0, "no recent fighters");
  expectNext(cat({{7, 0, 0, 0}, repeat(u32_0, 7)}), "seven balls");
  const int frames = shell::profileAvatarFrameCount();
  // The frame count comes from the table so that frames can be added, but it may not shrink below
  // 47, because frame 46 has to exist.
  EXPECT_GE(frames, 47);
  expectNext(cat({u32(uint32_t(frames)), repeat(u32_1, 5), repeat(u32_0, frames - 5)}), "avatar flags");
  expectNext({0xE8, 0x03, 0, 0}, "1000 missions");
  expectNext({0x01, 0x00}, "mission 0 unlocked, not rated");
  expectNext(Bytes(999 * 2, 0), "missions 1 to 999");
  expectNext(cat({{8, 0, 0, 0}, Bytes(8, 0)}), "eight locked achievements");
  expectNext(u32_0, "no survival records yet");
  expectNext(cat({{3, 0, 0, 0}, u32_0, u32_1, {2, 0, 0, 0}}), "cards 0, 1, 2");
}

TEST_F(NewGameFile, EndsWithTheDefaultLayoutAndPreferencesAsJsonObjects) {
  // Skips the first eleven sections by the length of the same sections built by SaveParts. With 47
  // avatar frames that is 5165 bytes.
  pos = SaveParts::newGame(14, shell::profileAvatarFrameCount()).upTo(SaveParts::Layout).size();
  nlohmann::json layout = nextJson("section 12");
  nlohmann::json prefs = nextJson("section 13");
  EXPECT_EQ(pos, file.size()) << "the file ends after section 13";

  ASSERT_TRUE(layout.is_object());
  EXPECT_EQ(layout["alpha"], 0.5);
  // JSON numbers compare by value here, so it does not matter whether the file says 4 or 4.0.
  EXPECT_EQ(layout["pause_button"], (nlohmann::json{{"x", 1051}, {"y", 120}, {"scale", 4}}));
  const nlohmann::json buttons = {{"punch", {{"x", 1480}, {"y", 712}, {"scale", 8}}},
                                  {"ki_attack", {{"x", 1179}, {"y", 816}, {"scale", 5}}},
                                  {"block", {{"x", 1291}, {"y", 589}, {"scale", 5}}},
                                  {"dash", {{"x", 1531}, {"y", 472}, {"scale", 7}}},
                                  {"transform", {{"x", 1530}, {"y", 252}, {"scale", 7}}},
                                  {"charge", {{"x", 64}, {"y", 453}, {"scale", 5}}}};
  EXPECT_EQ(layout["buttons"], buttons);
  // Together with the three checks above, this rules out extra keys in the layout.
  EXPECT_EQ(layout.size(), 3u);
  EXPECT_EQ(prefs, (nlohmann::json{{"camera_border", 60}}));
}

TEST_F(NewGameFile, SetsTheNewGameStateAndLogsTheSave) {
  EXPECT_EQ(g().profile.name, "User");
  EXPECT_EQ(g().ostrivan_balls, std::vector<int>(7, 0));
  EXPECT_EQ(g().gameData->unlocked_cards, (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(g().missions100.size(), 1000u);
  EXPECT_TRUE(g().missions100[0].unlocked);
  EXPECT_FALSE(g().missions100[1].unlocked);
  ASSERT_EQ(g().achievements.size(), 8u);
  for (const auto& a : g().achievements) EXPECT_FALSE(a.unlocked);
  // The list is empty in memory too. The three records of -1 appear only when the file is loaded.
  EXPECT_TRUE(g().survival_best_waves.empty()) << "no survival record exists before the first run";
  EXPECT_EQ(loggedCount("Saving data: {"), 1);
}

}  // namespace
