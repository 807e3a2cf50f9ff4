/*
 * Resolves a fighter's voice lines to sound numbers once, in initWithData, and plays them on
 * request. Hit, hurt and charge voices each have a flag that closes after a play and an alarm that
 * reopens it through onAlarm. Strong-hit and defeat voices have no such wait.
 */
#include "roster/sound_manager.h"

#include "platform/engine.h"
#include "roster/sound.h"

namespace roster {
namespace {

int voiceSound(const std::string& key, const std::string& suffix) {
  // find, not index: a voice the bank lacks is none, never a stand-in.
  return platform::engine().audio().library().find("sfx_" + key + "_" + suffix);
}

int firstOf(const std::string& key, const char* suffix, const char* fallback) {
  const int sound = voiceSound(key, suffix);
  return sound != platform::kNoSound ? sound : voiceSound(key, fallback);
}

}  // namespace

int SoundManager::get_sound(const std::string& key, const std::string& suffix) const { return voiceSound(key, suffix); }

std::vector<int> SoundManager::get_sound_variants(const std::string& key, const std::string& suffix, int n) const {
  std::vector<int> sounds;
  for (int i = 0; i <= n; ++i) {
    // Index 0 is the bare suffix, so n = 5 tries six names: "hit", then "hit_1" to "hit_5". A gap
    // does not end the search.
    const int sound = get_sound(key, i == 0 ? suffix : suffix + "_" + std::to_string(i));
    if (sound != platform::kNoSound) sounds.push_back(sound);
  }
  return sounds;
}

void SoundManager::initWithData(const CharacterRecord& record) {
  data = record;
  const std::string& key = record.sound_config_key;
  hit_sounds = get_sound_variants(key, "hit", kVariants);
  hurt_sounds = get_sound_variants(key, "hurt", kVariants);
  strong_hit_sound = firstOf(key, "strong_hit", "strong_hit_2");
  // The bank has no defeat suffix: a knock-out says the hurt line.
  defeat_sound = firstOf(key, "hurt", "hurt_2");
  charge_sound = firstOf(key, "charge", "carga");
}

int SoundManager::pick(const std::vector<int>& sounds) const {
  // Needs a non-empty list; both callers check that first.
  return sounds[static_cast<size_t>(platform::engine().random().choose(static_cast<int>(sounds.size())))];
}

void SoundManager::playHurt() {
  if (!hurt_active || hurt_sounds.empty()) return;
  sound_play_voice(pick(hurt_sounds));
  hurt_active = false;
  // The wait is the fixed delay plus a random part: 50 + 15 gives 65 steps.
  alarm[kHurtAlarm] = hurt_delay + platform::engine().random().integer(15, 20);
}

void SoundManager::playHitSound() {
  if (!hit_active || hit_sounds.empty()) return;
  sound_play_voice(pick(hit_sounds));
  alarm[kHitAlarm] = platform::engine().random().choose({15, 18, 25});
  hit_active = false;
}

void SoundManager::playChargeSound() {
  // This flag works the other way round from the hit and hurt flags: true means blocked, so
  // onAlarm clears it.
  if (charge_active || charge_sound == platform::kNoSound) return;
  sound_play_voice(charge_sound);
  charge_active = true;
  alarm[kChargeAlarm] = platform::engine().random().choose({120, 280});
}

void SoundManager::playHitStrong() {
  if (strong_hit_sound != platform::kNoSound) sound_play_voice(strong_hit_sound);
}

void SoundManager::playDefeatSound() {
  if (defeat_sound != platform::kNoSound) sound_play_voice(defeat_sound);
}

void SoundManager::onAlarm(int index) {
  if (index == kHurtAlarm) hurt_active = true;
  if (index == kHitAlarm) hit_active = true;
  if (index == kChargeAlarm) charge_active = false;
}

SoundConfigRecord createSoundConfig(const std::string& key) {
  return {voiceSound(key, "strong_hit"), voiceSound(key, "hurt"), voiceSound(key, "defeat"), voiceSound(key, "hit")};
}

}  // namespace roster
