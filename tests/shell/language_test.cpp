// The language stored in "config.ini": reading it at start, writing the player's choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ini.h"
#include "shell/texts.h"
#include "shell_fixture.h"

using shell::checkLangInIni;
using shell::get_text;
using shell::saveLanguage;

namespace {

// Works on the real file in the test's data directory. restart() gives fresh globals and an empty
// log but keeps the file, which is how a test imitates the next start of the game.
class Language : public ShellTest {
 protected:
  void writeConfig(const std::string& text) {
    // Binary mode writes the bytes as given, and the stream closes on return, so the file is
    // complete before the game reads it.
    std::ofstream out(configPath(), std::ios::binary);
    out << text;
  }
  const std::deque<std::string>& log() { return eng().log().lines(); }
  bool logHasLine(const std::string& line) {
    return std::find(log().begin(), log().end(), line) != log().end();
  }
};

TEST_F(Language, NoFileMeansNoLanguage) {
  EXPECT_FALSE(checkLangInIni());
  // The value read is logged, and the marker is what a read without a stored language yields. The
  // exact comparison also proves that no damage line was added.
  EXPECT_EQ(log(), (std::deque<std::string>{"__NOT_FOUND__"}));
  EXPECT_FALSE(globals().LANG.has_value());
  EXPECT_FALSE(globals().map_text.has_value());
}

TEST_F(Language, ASavedLanguageIsLoadedOnTheNextStart) {
  saveLanguage("PRT");
  EXPECT_EQ(globals().LANG, "PRT");
  EXPECT_FALSE(globals().map_text.has_value()) << "saving loads no table";
  // No temporary file may remain beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "config.ini.tmp"));

  restart();
  EXPECT_FALSE(globals().LANG.has_value());
  EXPECT_TRUE(checkLangInIni());
  EXPECT_EQ(globals().LANG, "PRT");
  EXPECT_TRUE(logHasLine("PRT"));
  EXPECT_EQ(get_text(0), "TOQUE NA TELA");
}

TEST_F(Language, SavingAgainReplacesTheStoredCode) {
  saveLanguage("ESP");
  saveLanguage("ENG");
  // Reads the file directly instead of through the game, so this checks what was stored and not
  // what is still in memory.
  auto ini = platform::IniFile::load(configPath().string());
  ASSERT_TRUE(ini);
  EXPECT_EQ(ini->readString("Config", "LANG", ""), "ENG");
  restart();
  ASSERT_TRUE(checkLangInIni());
  EXPECT_EQ(get_text(30), "YES");
}

TEST_F(Language, SavingCreatesAMissingDataDirectory) {
  std::filesystem::remove_all(dir_);
  saveLanguage("ESP");
  restart();
  EXPECT_TRUE(checkLangInIni());
  EXPECT_EQ(get_text(30), "SI");
}

// A file the game cannot use reads as no language, so the selector asks again; one line says why.
TEST_F(Language, DamagedFilesAndUnknownCodesReadAsNoLanguage) {
  const std::vector<std::string> contents = {
      std::string("\x7f\x45\x4c\x46\x02\x01\x01\x00\x00", 9),  // binary junk
      "[Config\nLANG=ESP\n",                                  // broken header
      "LANG=ESP\n",                                           // no section
      "[Config]\nLANG=ESP\nthis line is not ini\n",           // a valid code beside damage
      "[Config]\nLANG=\"es\"\n",
      "[Config]\nLANG=\"eng\"\n",
      "[Config]\nLANG=\"\"\n",
  };
  for (const auto& text : contents) {
    SCOPED_TRACE(text);
    // Done for every case so that the log holds the lines of this file alone, which the count of
    // two below depends on.
    restart();
    writeConfig(text);
    EXPECT_FALSE(checkLangInIni());
    EXPECT_FALSE(globals().LANG.has_value());
    EXPECT_FALSE(globals().map_text.has_value());
    EXPECT_EQ(log().size(), 2u) << "the value read, then one line on what is wrong";
    EXPECT_TRUE(std::any_of(log().begin(), log().end(),
                            [](const std::string& l) { return l.find("config.ini") != std::string::npos; }));
  }
  // The player's next choice repairs the file.
  saveLanguage("ENG");
  restart();
  EXPECT_TRUE(checkLangInIni());
  EXPECT_EQ(get_text(0), "TOUCH THE SCREEN");
}

TEST_F(Language, AFileWithoutTheKeyOrWithTheMarkerValueIsMissingNotDamaged) {
  // These differ from damage in the log: the marker alone, with no second line. A file that stores
  // the marker as its value cannot be told from one without the key.
  for (const std::string text : {"[Other]\nLANG=ESP\n", "[Config]\nOTHER=1\n", "[Config]\nLANG=__NOT_FOUND__\n", ""}) {
    SCOPED_TRACE(text);
    restart();
    writeConfig(text);
    EXPECT_FALSE(checkLangInIni());
    EXPECT_EQ(log(), (std::deque<std::string>{"__NOT_FOUND__"}));
  }
}

TEST_F(Language, AConfigPathThatIsNotAFileDoesNotStopTheGame) {
  // A directory in the file's place makes both reading and writing fail.
  std::filesystem::create_directories(configPath());
  EXPECT_FALSE(checkLangInIni());
  saveLanguage("ESP");  // cannot be written: logged, and the choice holds for this run
  EXPECT_EQ(globals().LANG, "ESP");
  EXPECT_TRUE(std::any_of(log().begin(), log().end(), [](const std::string& l) {
    return l.find("config.ini could not be written") != std::string::npos;
  }));
}

TEST_F(Language, LoadLanguageReadsTheCodeOrFallsBackToEs) {
  // With no file yet, the fallback "es" is put into LANG as it stands, although checkLangInIni
  // turns down that same code when a file holds it.
  shell::loadLanguage();
  EXPECT_EQ(globals().LANG, "es");
  saveLanguage("PRT");
  // Cleared so that the value below can come only from the file.
  globals().LANG.reset();
  shell::loadLanguage();
  EXPECT_EQ(globals().LANG, "PRT");
  EXPECT_FALSE(globals().map_text.has_value());
}

}  // namespace
