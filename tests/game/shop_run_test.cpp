// A scripted headless run of build/game through the shop: a purchase made from the main menu
// reaches the save file and the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "collection/capsules.h"
#include "game/description.h"
#include "game/game_run.h"
#include "modes/saga_data.h"
#include "platform/engine.h"
#include "platform/ini.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/save_data.h"

namespace {

TEST(ShopRun, APurchaseFromTheMainMenuIsSavedAtOnce) {
  const auto dir = std::filesystem::temp_directory_path() / ("ki_run_" + std::to_string(::getpid()) + "_shop");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    // The starting save is made in this process. The engine and the globals scope last only to the
    // end of this block, so both are gone before the game starts as its own process on the same
    // folder.
    platform::Engine engine(game::engineConfig(platform::EngineConfig{.headless = true, .data_dir = dir.string()}));
    engine.log().setEcho(false);
    shell::GlobalsScope scope;
    shell::__init_global();
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    scope.get().capsules = shell::createCapsuleData();
    ASSERT_TRUE(shell::createNewSaveData());
    // The gold goes in after the new save data is made and before saveData writes it, so the game
    // starts with 4321.
    scope.get().gameData->gold = 4321;
    ASSERT_TRUE(shell::saveData());
    platform::IniFile ini;
    ini.writeString("Config", "LANG", "ESP");
    ASSERT_TRUE(ini.save((dir / "config.ini").string()));
  }

  const testing_game::GameRun run = testing_game::runHeadless(dir, "shop_buy.script", 90);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.state["room"], "sala_menu_principal");
  // 4321 - 200 = 4121, so a purchase charged twice, or not at all, fails here.
  EXPECT_EQ(run.state["gameData"]["gold"], 4121) << "capsule 81 costs 200";
  // The whole list is compared: a second entry or another id fails too.
  EXPECT_EQ(run.state["gameData"]["buyedCapsules"], nlohmann::json::array({81}));

  // The next start loads the purchase.
  const testing_game::GameRun next = testing_game::runHeadless(dir, "second_run_continue.script", 20);
  ASSERT_EQ(next.status, 0) << next.output;
  // This start is given no new save, only the folder the first run left, so the gold and the
  // capsule have to come from disk.
  EXPECT_EQ(next.state["gameData"]["gold"], 4121);
  EXPECT_EQ(next.state["gameData"]["buyedCapsules"], nlohmann::json::array({81}));
  std::filesystem::remove_all(dir);
}

}  // namespace
