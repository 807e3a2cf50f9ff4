/*
 * Turns the command line into either a table dump or a run of the game. Bad options, an unknown
 * table or an unreadable battle set-up end the program with status 2 before any engine starts.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "battle/battle_setup.h"
#include "game/battle_harness.h"
#include "game/description.h"
#include "game/game.h"
#include "game/tables.h"
#include "platform/app.h"
#include "platform/excerpt.h"
#include "shell/globals.h"

namespace {

// Writes the table to stdout and complaints to stderr, so redirected output holds only the table.
int dumpTable(const platform::TableRegistry& tables, const std::string& name) {
  const platform::TableDumper* dumper = tables.find(name);
  if (!dumper) {
    std::string known;
    for (const auto& n : tables.names()) known += (known.empty() ? "" : ", ") + n;
    std::fprintf(stderr, "unknown table: %s (known tables: %s)\n", platform::excerpt(name).c_str(), known.c_str());
    return 2;
  }
  std::string text = (*dumper)();
  // Written by length, so neither a percent sign nor a zero byte in the text can upset it.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::shared_ptr<const platform::GameDescription> described = game::description();
  auto parsed = platform::parseOptions(argc, argv, described->options);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s\n%s", error->c_str(), platform::usage(described->options).c_str());
    return 2;
  }
  const platform::Options& options = std::get<platform::Options>(parsed);

  if (!options.dump_table.empty()) return dumpTable(game::gameTables(), options.dump_table);

  std::optional<battle::BattleSetup> battle_setup;
  const auto battle_file = options.added.find("--battle");
  if (battle_file != options.added.end()) {
    auto loaded = battle::loadBattleSetup(battle_file->second);
    if (auto* error = std::get_if<std::string>(&loaded)) {
      std::fprintf(stderr, "%s\n%s", error->c_str(), platform::usage(described->options).c_str());
      return 2;
    }
    battle_setup = std::get<battle::BattleSetup>(loaded);
  }

  // Declared before the run so that the globals outlive everything runGame does with them.
  shell::GlobalsScope globals;
  return platform::runGame(options, described, [&](platform::Engine& engine) {
    game::setup(engine);
    // Must follow setup: it relies on the registered controller and battle room, and its first
    // room replaces the language room.
    if (battle_setup) game::setupBattleHarness(engine, *battle_setup);
  });
}
