#include "platform/sound_library.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <cctype>
#include <string_view>

#include "platform/audio_file.h"
#include "platform/log.h"
#include "platform/sound_table.h"

#ifndef GAME_ASSET_DIR
#define GAME_ASSET_DIR "assets"
#endif

namespace platform {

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
  if (name.substr(0, 4) != "sfx_") return false;
  std::string_view rest = name.substr(4);
  // A trailing "_<digits>" belongs to the suffix.
  std::string_view base = rest;
  size_t digits = 0;
  while (digits < base.size() && std::isdigit(static_cast<unsigned char>(base[base.size() - 1 - digits]))) ++digits;
  if (digits > 0 && digits < base.size() && base[base.size() - 1 - digits] == '_')
    base = base.substr(0, base.size() - 1 - digits);
  for (std::string_view s : {"strong_hit", "hit", "hurt", "defeat", "charge", "carga"}) {
    if (base.size() > s.size() + 1 && base.substr(base.size() - s.size()) == s && base[base.size() - s.size() - 1] == '_') {
      key = rest.substr(0, base.size() - s.size() - 1);
      suffix = rest.substr(key.size() + 1);
      return !key.empty();
    }
  }
  return false;
}

}  // namespace

SoundLibrary::SoundLibrary() : sound_dir_(std::string(GAME_ASSET_DIR) + "/sounds") {
  for (const AudioGroupDef& g : audioGroups()) groups_[g.name] = words(g.sounds);
}

void SoundLibrary::setSoundDir(std::string dir) {
  sound_dir_ = std::move(dir);
  scanned_ = false;
  files_.clear();
}

void SoundLibrary::scanSoundDir() {
  scanned_ = true;
  std::error_code ec;
  if (!std::filesystem::is_directory(sound_dir_, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(sound_dir_, ec)) {
    const auto& path = entry.path();
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext != ".wav" && ext != ".ogg") continue;
    // With both, the WAV wins: it needs no decoding.
    auto [it, added] = files_.emplace(path.stem().string(), path.string());
    if (!added && ext == ".wav") it->second = path.string();
  }
}

bool SoundLibrary::isVoiceBankName(const std::string& name) {
  std::string_view key, suffix;
  return splitVoiceName(name, key, suffix);
}

int SoundLibrary::add(SoundAsset asset) {
  int index = static_cast<int>(assets_.size());
  by_name_[asset.name] = index;
  assets_.push_back(std::move(asset));
  samples_.emplace_back();
  return index;
}

int SoundLibrary::find(const std::string& name) {
  if (auto it = by_name_.find(name); it != by_name_.end()) return it->second;
  if (absent_.count(name)) return kNoSound;
  if (!scanned_) scanSoundDir();
  const Tables& t = tables();
  auto kind = t.kinds.find(name);

  if (auto file = files_.find(name); file != files_.end()) {
    if (auto seconds = soundFileSeconds(file->second)) {
      SoundAsset a{name, kind != t.kinds.end() ? kind->second : SoundKind::Neutral, file->second, *seconds};
      return add(std::move(a));
    }
    debugLog("sound file unreadable, generating instead: " + file->second);
  }
  if (kind != t.kinds.end()) return add({name, kind->second, "", generatedSeconds(kind->second, name)});

  std::string_view key, suffix;
  if (splitVoiceName(name, key, suffix)) {
    auto bank = t.banks.find(std::string(key));
    if (bank != t.banks.end() && bank->second.count(std::string(suffix)))
      return add({name, SoundKind::Voice, "", generatedSeconds(SoundKind::Voice, name)});
    absent_.insert(name);
  }
  return kNoSound;
}

int SoundLibrary::index(const std::string& name) {
  int found = find(name);
  if (found != kNoSound || isVoiceBankName(name)) return found;
  debugLog("sound not found, a neutral sound stands in: " + name);
  SoundAsset a{name, SoundKind::Neutral, "", generatedSeconds(SoundKind::Neutral, name)};
  a.neutral_stand_in = true;
  return add(std::move(a));
}

const SoundAsset* SoundLibrary::asset(int sound) const {
  return sound >= 0 && sound < size() ? &assets_[static_cast<size_t>(sound)] : nullptr;
}

const Pcm* SoundLibrary::samples(int sound) {
  const SoundAsset* a = asset(sound);
  if (!a || !a->file.empty()) return nullptr;
  auto& slot = samples_[static_cast<size_t>(sound)];
  if (!slot) slot = std::make_unique<Pcm>(generateSound(a->kind, a->name));
  return slot.get();
}

void SoundLibrary::releaseSamples(int sound) {
  if (asset(sound)) samples_[static_cast<size_t>(sound)].reset();
}

bool SoundLibrary::hasSamples(int sound) const { return asset(sound) && samples_[static_cast<size_t>(sound)]; }

const std::vector<std::string>* SoundLibrary::group(const std::string& name) const {
  auto it = groups_.find(name);
  return it == groups_.end() ? nullptr : &it->second;
}

}  // namespace platform
