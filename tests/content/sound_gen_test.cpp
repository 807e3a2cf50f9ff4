// The generated sounds: every name the game uses makes a sound of the length the bookkeeping
// counts, the same sound every time, and the music loops without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "content/sound_catalogue.h"
#include "content/sound_gen.h"
#include "content/sound_table.h"
#include "platform/sound_library.h"
#include "roster/roster.h"

using namespace platform;
using namespace content;

namespace {

int peak(const Pcm& p) {
  int top = 0;
  for (int16_t s : p.samples) top = std::max(top, std::abs(static_cast<int>(s)));
  return top;
}

std::vector<std::string> voiceBankNames() {
  std::vector<std::string> out;
  for (const VoiceBank& b : voiceBanks()) {
    std::istringstream in(b.suffixes);
    for (std::string suffix; in >> suffix;) out.push_back(std::string("sfx_") + b.key + "_" + suffix);
  }
  return out;
}

TEST(SoundGen, EveryEffectAndVoiceIsAudibleAndAsLongAsTheBookkeepingSays) {
  std::vector<std::pair<std::string, SoundKind>> all;
  for (const KnownSound& s : knownSounds())
    if (s.kind != SoundKind::Music) all.emplace_back(s.name, s.kind);
  for (const auto& name : voiceBankNames()) all.emplace_back(name, SoundKind::Voice);
  all.emplace_back("snd_unknown", SoundKind::Neutral);
  for (const auto& [name, kind] : all) {
    Pcm p = generateSound(kind, name);
    SCOPED_TRACE(name);
    EXPECT_EQ(p.channels, 1);
    EXPECT_NEAR(p.seconds(), generatedSeconds(kind, name), 1e-9);
    EXPECT_GT(p.seconds(), 0.05);
    EXPECT_LT(p.seconds(), kind == SoundKind::Beam ? 2.0 : 1.6);
    EXPECT_GT(peak(p), 8000);  // normalised: every one is heard
  }
}

TEST(SoundGen, TheSameNameAlwaysMakesTheSameSoundAndNamesDiffer) {
  EXPECT_EQ(generateSound(SoundKind::Hit, "snd_punch_hit").samples,
            generateSound(SoundKind::Hit, "snd_punch_hit").samples);
  EXPECT_NE(generateSound(SoundKind::Hit, "snd_punch_hit").samples,
            generateSound(SoundKind::Hit, "snd_punch_hit2").samples);
}

// The voice's own pitch: the rate of upward zero crossings of the low-passed line.
double pitchOf(const Pcm& p) {
  double z = 0, prev = 0;
  int crossings = 0;
  for (int16_t s : p.samples) {
    z += 0.05 * (s - z);
    if (prev < 0 && z >= 0) ++crossings;
    prev = z;
  }
  return crossings / p.seconds();
}

TEST(SoundGen, EachFighterHasAVoiceOfItsOwn) {
  std::set<int> pitches;
  const char* keys[] = {"lanzik", "brukka", "pimbo", "ulgrend", "nessira", "zorrith2"};
  for (const char* key : keys) {
    std::string name = std::string("sfx_") + key + "_hurt";
    pitches.insert(static_cast<int>(pitchOf(generateSound(SoundKind::Voice, name)) / 10));
  }
  EXPECT_GE(pitches.size(), 4u);  // buckets of 10 Hz: most of six fighters apart
}

TEST(SoundGen, MusicTracksAreDistinctStereoLoopsWithoutASeam) {
  std::set<std::vector<int16_t>> seen;
  for (const KnownSound& s : knownSounds()) {
    if (s.kind != SoundKind::Music) continue;
    Pcm p = generateMusic(s.name);
    SCOPED_TRACE(s.name);
    EXPECT_EQ(p.channels, 2);
    EXPECT_NEAR(p.seconds(), musicSeconds(s.name), 1e-9);
    EXPECT_GT(p.seconds(), 10);  // long enough not to nag when it loops for minutes
    EXPECT_GT(peak(p), 15000);
    // Wrapping from the end to the start jumps no more than neighbouring samples do inside.
    size_t n = p.samples.size() / 2;
    for (size_t c = 0; c < 2; ++c) {
      int biggest = 0;
      for (size_t i = 1; i < n; ++i)
        biggest = std::max(biggest, std::abs(p.samples[2 * i + c] - p.samples[2 * (i - 1) + c]));
      EXPECT_LE(std::abs(p.samples[c] - p.samples[2 * (n - 1) + c]), biggest);
    }
    EXPECT_TRUE(seen.insert(p.samples).second);
  }
}

TEST(SoundTable, EveryRosterVoiceKeyHasABankAndEveryRosterSoundIsKnown) {
  std::set<std::string> banks, known;
  for (const VoiceBank& b : voiceBanks()) EXPECT_TRUE(banks.insert(b.key).second) << "twice: " << b.key;
  for (const KnownSound& s : knownSounds()) EXPECT_TRUE(known.insert(s.name).second) << "twice: " << s.name;
  std::set<std::string> keys;
  for (const auto& record : roster::buildCharacterTable()) {
    keys.insert(record.sound_config_key);
    if (record.sound_config) {
      EXPECT_TRUE(known.count(record.sound_config->on_strong_hit));
    }
  }
  EXPECT_EQ(keys, banks);
  // The bank names are shaped as the voice look-up forms them, and a table name never is
  // mistaken for a missing bank entry.
  for (const auto& name : voiceBankNames()) EXPECT_TRUE(isVoiceBankName(name)) << name;
  SoundLibrary library(&gameSounds());
  for (const KnownSound& s : knownSounds()) EXPECT_NE(library.find(s.name), kNoSound) << s.name;
  for (const AudioGroupDef& g : audioGroups()) {
    std::istringstream in(g.sounds);
    for (std::string name; in >> name;) EXPECT_TRUE(known.count(name)) << g.name << ": " << name;
  }
}

}  // namespace
