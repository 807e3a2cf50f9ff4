// The sound library knows no sound of its own: it asks the catalogue it is handed which names
// exist and how each is made, and a sound file of the name comes first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sound_library.h"

using namespace platform;

namespace {

// A catalogue of two sounds, "beep" (recipe 7, a quarter second of samples valued 7) and "boop"
// (recipe 9); names starting "gone_" are formed at run time and absent; the stand-in is recipe 1.
class TwoSounds : public SoundCatalogue {
 public:
  Lookup lookup(const std::string& name) const override {
    if (name == "beep") return {Answer::Made, 7};
    if (name == "boop") return {Answer::Made, 9};
    if (name.rfind("gone_", 0) == 0) return {Answer::Absent, 0};
    return {};
  }
  int standInRecipe() const override { return 1; }
  double seconds(int recipe, const std::string&) const override { return recipe / 28.0; }
  Pcm make(int recipe, const std::string&) const override {
    Pcm p;
    p.samples.assign(static_cast<size_t>(kSampleRate * recipe / 28), static_cast<int16_t>(recipe));
    return p;
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> groups() const override {
    return {{"both", {"beep", "boop"}}};
  }
};

TEST(SoundLibraryTest, NamesResolveThroughTheCatalogueItIsHanded) {
  TwoSounds catalogue;
  SoundLibrary library(&catalogue);
  library.setSoundDir("/nonexistent");

  const int beep = library.find("beep");
  ASSERT_NE(beep, kNoSound);
  EXPECT_EQ(library.find("beep"), beep) << "one index a name";
  EXPECT_DOUBLE_EQ(library.asset(beep)->seconds, 0.25);
  ASSERT_NE(library.samples(beep), nullptr);
  EXPECT_EQ(library.samples(beep)->samples.size(), static_cast<size_t>(kSampleRate / 4));
  EXPECT_EQ(library.samples(beep)->samples.front(), 7);

  // An absent name is none, with no stand-in; an unknown one gets the catalogue's stand-in.
  EXPECT_EQ(library.index("gone_voice"), kNoSound);
  const int odd = library.index("odd");
  ASSERT_NE(odd, kNoSound);
  EXPECT_TRUE(library.asset(odd)->neutral_stand_in);
  EXPECT_DOUBLE_EQ(library.asset(odd)->seconds, 1 / 28.0);
  EXPECT_EQ(library.find("never_asked"), kNoSound) << "find never makes a stand-in";

  ASSERT_NE(library.group("both"), nullptr);
  EXPECT_EQ(*library.group("both"), (std::vector<std::string>{"beep", "boop"}));
}

TEST(SoundLibraryTest, WithoutACatalogueOnlyFilesExistAndTheStandInIsSilent) {
  const auto dir = std::filesystem::temp_directory_path() / "sound_library_test";
  std::filesystem::create_directories(dir);
  {
    // A mono 16-bit WAV of 4410 samples: a tenth of a second.
    std::ofstream out(dir / "file_only.wav", std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + 8820), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
    u32(44100), u32(88200), u16(2), u16(16), out.write("data", 4), u32(8820);
    out.write(std::string(8820, '\0').data(), 8820);
  }
  SoundLibrary library(nullptr);
  library.setSoundDir(dir.string());
  const int file = library.find("file_only");
  ASSERT_NE(file, kNoSound);
  EXPECT_NEAR(library.asset(file)->seconds, 0.1, 1e-9);
  EXPECT_EQ(library.samples(file), nullptr) << "the device plays a file itself";

  EXPECT_EQ(library.find("snd_punch_hit"), kNoSound);
  const int odd = library.index("snd_punch_hit");
  ASSERT_NE(odd, kNoSound);
  EXPECT_EQ(library.asset(odd)->seconds, 0);
  ASSERT_NE(library.samples(odd), nullptr);
  EXPECT_TRUE(library.samples(odd)->samples.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
