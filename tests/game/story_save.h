#pragma once
// Prepared saved games for the scripted story runs: some chapters of a saga won, the next one
// open, the saga's capsule owned when it is a locked saga, and the language stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "collection/capsules.h"
#include "game/description.h"
#include "modes/saga_data.h"
#include "platform/engine.h"
#include "platform/ini.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/save_data.h"

namespace testing_game {

struct StoryProgress {
  int saga = 0;
  int open_chapter = 4;         // the chapters before it are won, it is open
  std::vector<int> capsules{};  // owned capsule ids (a saga's own opens it)
};

inline void writeStoryProgress(const std::filesystem::path& dir, const StoryProgress& progress) {
  platform::Engine engine(game::engineConfig(platform::EngineConfig{.headless = true, .data_dir = dir.string()}));
  engine.log().setEcho(false);
  shell::GlobalsScope scope;
  shell::__init_global();
  shell::cargarDatosDeLuchadores();
  modes::createSagaData();
  scope.get().capsules = shell::createCapsuleData();
  ASSERT_TRUE(shell::createNewSaveData());
  scope.get().gameData->buyedCapsules = progress.capsules;
  auto& row = scope.get().gameData->history_chapters[progress.saga];
  for (int i = 0; i < progress.open_chapter; ++i) row[i] = 1 + i % 3;
  row[progress.open_chapter] = 0;
  ASSERT_TRUE(shell::saveData());
  platform::IniFile ini;
  ini.writeString("Config", "LANG", "ESP");
  ASSERT_TRUE(ini.save((dir / "config.ini").string()));
}

}  // namespace testing_game
