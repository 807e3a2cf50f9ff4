// The engine names none of the game's sprites, sounds or sequence assets: it draws and plays
// what the game's content hands it. Its own names (the fonts fnt_default and fnt_debug, the
// particle shapes pt_shape_*) are its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "content/art_manifest.h"
#include "content/content.h"
#include "content/sequence_assets.h"
#include "content/sound_table.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> gameAssetNames() {
  std::set<std::string> names;
  for (const std::string& n : content::artManifestNames())
    if (n.rfind("pt_shape_", 0) != 0) names.insert(n);
  for (const content::KnownSound& s : content::knownSounds()) names.insert(s.name);
  for (int i = 0; i < content::kSequenceAssetCount; ++i)
    if (const platform::SequenceAsset* a = content::gameSequenceAsset(i)) names.insert(a->name);
  names.insert("font_map_detail");
  return names;
}

TEST(EngineNamesTest, NoEngineSourceNamesOneOfTheGamesAssets) {
  platform::Engine engine{content::contentConfig()};  // whose sequence assets are the game's
  const std::set<std::string> game = gameAssetNames();
  ASSERT_GT(game.size(), 1000u);
  ASSERT_TRUE(game.count("snd_punch_hit"));
  static const std::regex kLiteral(R"re("([A-Za-z0-9_]+)")re");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "src" / "platform")) {
    std::ifstream in(entry.path());
    ++files;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
      for (std::sregex_iterator m(text.begin(), text.end(), kLiteral), end; m != end; ++m)
        EXPECT_FALSE(game.count((*m)[1])) << entry.path().filename().string() << ":" << line << " names \"" << (*m)[1]
                                          << "\", one of the game's own";
  }
  EXPECT_GT(files, 50);
}

}  // namespace
