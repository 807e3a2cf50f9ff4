/*
 * Tests derive from GameTest, which builds the engine first, then the scope holding the globals,
 * and then fills those globals in its constructor. A test reaches them through g() and engine(),
 * and reads the log through the two helpers. The folder is deleted when the fixture ends, so
 * nothing saved carries over to another test.
 */
#pragma once
// A started game for shell and collection tests: an engine whose data directory is a fresh
// temporary folder, a fresh set of globals, and the tables start-up builds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "collection/capsules.h"
#include "game/description.h"
#include "modes/saga_data.h"
#include "platform/engine.h"
#include "shell/character_table.h"
#include "shell/globals.h"

namespace testing_shell {

// Must be called while a test is running, as the folder name uses the current test's names. With
// the process id added, tests run in parallel processes do not share a folder.
inline std::filesystem::path freshTempDir(const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto dir = std::filesystem::temp_directory_path() /
             ("ki_" + tag + "_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

struct EngineInTempDir {
  // Declared before the engine because members are initialized in this order and the engine's
  // configuration reads the path.
  std::filesystem::path dir;
  platform::Engine engine{game::engineConfig()};
  explicit EngineInTempDir(const std::string& tag)
      : dir(freshTempDir(tag)), engine(game::engineConfig({.headless = true, .data_dir = dir.string()})) {
    engine.log().setEcho(false);
  }
  ~EngineInTempDir() { std::filesystem::remove_all(dir); }
};

class GameTest : public ::testing::Test {
 protected:
  GameTest() : run("game") {
    shell::__init_global();
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    g().capsules = shell::createCapsuleData();
  }
  shell::Globals& g() { return scope.get(); }
  platform::Engine& engine() { return run.engine; }
  std::string savePath() const { return (run.dir / "version3.sav").string(); }
  bool logged(const std::string& fragment) { return run.engine.log().contains(fragment); }
  int loggedCount(const std::string& fragment) {
    int n = 0;
    // Adds one for each line that contains the fragment, however often it occurs within that line.
    for (const auto& line : run.engine.log().lines()) n += line.find(fragment) != std::string::npos;
    return n;
  }

  // Declared before the scope, so the engine exists before the globals are made and outlives them.
  EngineInTempDir run;
  shell::GlobalsScope scope;
};

}  // namespace testing_shell
