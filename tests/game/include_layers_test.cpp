// The folders of src/ stand in layers, and a file includes only its own layer and those below:
// platform, content, roster, shell, combat and collection (side by side), battle, moves, modes,
// front, game. What a lower layer needs of a higher one is handed down on the engine instead
// (docs/architecture.md); the build's layer checks hold the same rule at the link.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kLayer = {
    {"platform", 0}, {"content", 1}, {"roster", 2}, {"shell", 3}, {"combat", 4}, {"collection", 4},
    {"battle", 5},   {"moves", 6},   {"modes", 7},  {"front", 8}, {"game", 9},
};

std::string folderOf(const std::string& path) { return path.substr(0, path.find('/')); }

// Whether `file` (a path under src/) including `header` (as written) reaches a higher layer.
bool upward(const std::string& file, const std::string& header) {
  auto from = kLayer.find(folderOf(file));
  auto to = kLayer.find(folderOf(header));
  return from != kLayer.end() && to != kLayer.end() && to->second > from->second;
}

struct Include {
  std::string file;  // under src/
  int line = 0;
  std::string header;
};

std::vector<Include> includesUnderSrc() {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  const fs::path src = fs::path(GAME_SOURCE_DIR) / "src";
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string text;
    int line = 0;
    std::smatch m;
    while (std::getline(in, text)) {
      ++line;
      if (std::regex_search(text, m, kInclude)) out.push_back({file, line, m[1]});
    }
  }
  return out;
}

TEST(IncludeLayersTest, TheRuleReadsTheLayersFromTheGroundUp) {
  struct Case {
    const char* file;
    const char* header;
    bool upward;
  };
  const Case cases[] = {
      {"platform/draw.cpp", "roster/roster.h", true},
      {"platform/engine.cpp", "content/art_generator.h", true},
      {"content/art_generator.cpp", "platform/engine.h", false},
      {"content/sound_table.cpp", "roster/roster.h", true},
      {"roster/roster.cpp", "platform/engine.h", false},
      {"roster/roster.cpp", "shell/globals.h", true},
      {"combat/damage.cpp", "collection/capsules.h", false},  // side by side
      {"collection/capsules.cpp", "combat/control.h", false},
      {"combat/damage.cpp", "battle/hud.h", true},
      {"battle/hud.cpp", "moves/move_timeline.h", true},
      {"moves/move_ops.cpp", "battle/hud.h", false},
      {"moves/move_ops.cpp", "modes/saga_data.h", true},
      {"modes/missions/a.cpp", "game/game.h", true},
      {"game/game.cpp", "modes/saga_data.h", false},
      {"game/game.cpp", "game/tables.h", false},
      {"modes/mode_menu_view.cpp", "front/control_game.h", true},
      {"front/control_game.cpp", "modes/saga_data.h", false},
      {"game/game.cpp", "front/title_main_view.h", false},
      {"shell/texts.cpp", "moves/move_data_files.h", true},
  };
  for (const Case& c : cases) EXPECT_EQ(upward(c.file, c.header), c.upward) << c.file << " includes " << c.header;
}

TEST(IncludeLayersTest, EveryFolderOfSrcHasALayer) {
  for (const auto& entry : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "src")) {
    if (entry.is_directory()) {
      EXPECT_TRUE(kLayer.count(entry.path().filename().string())) << entry.path();
    }
  }
}

TEST(IncludeLayersTest, NoFileIncludesAFolderAboveItsOwn) {
  for (const Include& inc : includesUnderSrc()) {
    EXPECT_FALSE(upward(inc.file, inc.header))
        << "src/" << inc.file << ":" << inc.line << " includes " << inc.header << ", a layer above its own";
  }
}

}  // namespace
