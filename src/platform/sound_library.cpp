/*
 * Turns sound names into indices and hands out the samples behind them. A look-up tries the names
 * already resolved, then the files of the sound directory, then the catalogue's recipes. What it
 * finds is appended to a list that never shrinks, so an index stays valid for the library's life.
 * Generated samples are made only on request, and can be released and made again under the same
 * index.
 */
#include "platform/sound_library.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/audio_file.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform {
SoundLibrary::SoundLibrary(const SoundCatalogue* catalogue)
    : catalogue_(catalogue), sound_dir_(joinPath(assetDir(), "sounds")) {
  if (catalogue_)
    for (auto& [name, sounds] : catalogue_->groups()) groups_[name] = std::move(sounds);
}

void SoundLibrary::setSoundDir(std::string dir) {
  sound_dir_ = std::move(dir);
  // Only the file map is rebuilt; names already resolved keep their index and their old file.
  scanned_ = false;
  files_.clear();
}

void SoundLibrary::scanSoundDir() {
  // Set before the directory is checked, so a missing one is not looked for again at each new
  // name.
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

// assets_ and samples_ grow together, so one index serves both. Growth can move the assets: don't
// keep a pointer from asset() across a look-up that may add one.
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
  SoundCatalogue::Lookup known = catalogue_ ? catalogue_->lookup(name) : SoundCatalogue::Lookup{};

  // A file beats the catalogue's answer, even Absent; an unreadable one falls through to the
  // switch.
  if (auto file = files_.find(name); file != files_.end()) {
    if (auto seconds = soundFileSeconds(file->second)) return add({name, known.recipe, file->second, *seconds});
    debugLog("sound file unreadable, generating instead: " + file->second);
  }
  switch (known.answer) {
    case SoundCatalogue::Answer::Made: return add({name, known.recipe, "", catalogue_->seconds(known.recipe, name)});
    case SoundCatalogue::Answer::Absent: absent_.insert(name); return kNoSound;
    case SoundCatalogue::Answer::Unknown: return kNoSound;
  }
  return kNoSound;
}

int SoundLibrary::index(const std::string& name) {
  int found = find(name);
  if (found != kNoSound || absent_.count(name)) return found;
  debugLog("sound not found, a neutral sound stands in: " + name);
  const int recipe = catalogue_ ? catalogue_->standInRecipe() : 0;
  SoundAsset a{name, recipe, "", catalogue_ ? catalogue_->seconds(recipe, name) : 0};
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
  // The Pcm has its own heap block, so the returned pointer survives growth of samples_ until
  // releaseSamples.
  if (!slot) slot = std::make_unique<Pcm>(catalogue_ ? catalogue_->make(a->recipe, a->name) : Pcm{});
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
