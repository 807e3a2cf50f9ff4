// A scripted headless run of build/game into the laboratory and its secret-code overlay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/game_run.h"

namespace {

TEST(LaboratoryRun, AGoldCodeTypedInTheOverlayPaysAndIsSaved) {
  const auto dir = std::filesystem::temp_directory_path() / ("ki_run_" + std::to_string(::getpid()) + "_lab");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The language is stored before the game starts; the achievement lines searched for in the log
  // below are in Spanish.
  std::ofstream(dir / "config.ini") << "[Config]\nLANG=\"ESP\"\n";
  const testing_game::GameRun r = testing_game::runHeadless(dir, "laboratory_code.script", 90);
  // A failed ASSERT leaves the test at once, before the last line, so the folder with its log and
  // save stays on disk.
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.state["room"], "sala_menu_principal");
  EXPECT_EQ(r.state["gameData"]["gold"], 2000);
  const std::string log = testing_game::fileBytes(dir / "run.log");
  EXPECT_NE(log.find("Logro desbloqueado: Código Maestro"), std::string::npos);
  EXPECT_NE(log.find("Logro desbloqueado: Poder del Oro"), std::string::npos);
  const std::string saved = testing_game::fileBytes(dir / "version3.sav");
  ASSERT_GE(saved.size(), 4u);
  // Low byte first: 0xd0 is 208 and 0x07 is 7 * 256 = 1792, together 2000. The explicit length 4
  // keeps the two zero bytes, where a plain C string would end.
  EXPECT_EQ(saved.substr(0, 4), std::string("\xd0\x07\0\0", 4)) << "2000, the file's first value";
  std::filesystem::remove_all(dir);
}

}  // namespace
