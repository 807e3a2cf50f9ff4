/*
 * Answers, for a sound name, whether the game has it and which recipe makes it. A lookup tries the
 * sound table first, then splits the name as a voice-bank entry and checks the fighter's own
 * suffixes. The recipe it returns is a SoundKind held as an int, which the caller hands back with
 * the same name to get a length or samples.
 */
#include "content/sound_catalogue.h"

#include <cctype>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/sound_gen.h"
#include "content/sound_table.h"

namespace content {
namespace {

std::vector<std::string> words(const char* text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The table and the banks, indexed once for the whole run: they never change.
struct Tables {
  std::unordered_map<std::string, SoundKind> kinds;
  std::unordered_map<std::string, std::unordered_set<std::string>> banks;  // key -> suffixes
  // emplace keeps the first kind when a name is listed twice, while voice banks that share a key
  // merge their suffixes.
  Tables() {
    for (const KnownSound& s : knownSounds()) kinds.emplace(s.name, s.kind);
    for (const VoiceBank& b : voiceBanks()) {
      auto& suffixes = banks[b.key];
      for (auto& w : words(b.suffixes)) suffixes.insert(w);
    }
  }
};
const Tables& tables() {
  static const Tables t;
  return t;
}

// Splits a voice-bank name into its key and suffix; false for any other name.
bool splitVoiceName(std::string_view name, std::string_view& key, std::string_view& suffix) {
  // On success key and suffix are views into the caller's name, so they must not outlive it.
  if (name.substr(0, 4) != "sfx_") return false;
  std::string_view rest = name.substr(4);
  // A trailing "_<digits>" belongs to the suffix.
  std::string_view base = rest;
  size_t digits = 0;
  while (digits < base.size() && std::isdigit(static_cast<unsigned char>(base[base.size() - 1 - digits]))) ++digits;
  // Digits with no underscore before them stay in the base, so "hit2" matches no suffix below.
  if (digits > 0 && digits < base.size() && base[base.size() - 1 - digits] == '_')
    base = base.substr(0, base.size() - 1 - digits);
  // strong_hit must be tried before hit, or "sfx_lanzik_strong_hit" would split into the key
  // "lanzik_strong" and the suffix "hit".
  for (std::string_view s : {"strong_hit", "hit", "hurt", "defeat", "charge", "carga"}) {
    if (base.size() > s.size() + 1 && base.substr(base.size() - s.size()) == s && base[base.size() - s.size() - 1] == '_') {
      // Cutting from rest and not base keeps the number: "lanzik_hit_2" gives "lanzik" and
      // "hit_2".
      key = rest.substr(0, base.size() - s.size() - 1);
      suffix = rest.substr(key.size() + 1);
      return !key.empty();
    }
  }
  return false;
}

class GameSounds : public platform::SoundCatalogue {
 public:
  Lookup lookup(const std::string& name) const override {
    const Tables& t = tables();
    if (auto kind = t.kinds.find(name); kind != t.kinds.end()) return {Answer::Made, static_cast<int>(kind->second)};
    std::string_view key, suffix;
    if (!splitVoiceName(name, key, suffix)) return {};
    auto bank = t.banks.find(std::string(key));
    if (bank != t.banks.end() && bank->second.count(std::string(suffix)))
      return {Answer::Made, static_cast<int>(SoundKind::Voice)};
    // The name has the form of a voice, but this fighter's bank lacks it: that is answered as
    // Absent, unlike a name of no known form, which gets the default Lookup above.
    return {Answer::Absent, 0};
  }
  int standInRecipe() const override { return static_cast<int>(SoundKind::Neutral); }
  double seconds(int recipe, const std::string& name) const override {
    return generatedSeconds(static_cast<SoundKind>(recipe), name);
  }
  platform::Pcm make(int recipe, const std::string& name) const override {
    return generateSound(static_cast<SoundKind>(recipe), name);
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> groups() const override {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const AudioGroupDef& g : audioGroups()) out.emplace_back(g.name, words(g.sounds));
    return out;
  }
};

}  // namespace

bool isVoiceBankName(const std::string& name) {
  std::string_view key, suffix;
  return splitVoiceName(name, key, suffix);
}

const platform::SoundCatalogue& gameSounds() {
  static const GameSounds sounds;
  return sounds;
}

}  // namespace content
