#pragma once
// A fighter's voice bank: its voice lines found by asset name from the record's voice key
// ("sfx_" + key + "_" + suffix), and the short windows after a hit, hurt or charge voice in
// which the next one stays quiet. The fighter's loader makes a new one at every load.
#include <optional>
#include <string>
#include <vector>

#include "platform/instance.h"
#include "roster/character_record.h"

namespace roster {

class SoundManager : public platform::Instance {
  GAME_OBJECT(SoundManager, platform::Instance)
 public:
  static constexpr int kHurtAlarm = 0, kHitAlarm = 1, kChargeAlarm = 2;
  static constexpr int kVariants = 5;  // "hit_1" to "hit_5", "hurt_1" to "hurt_5"

  // Stores the record and builds the bank from its sound_config_key; absent voices are left out.
  void initWithData(const CharacterRecord& record);

  void playHurt();
  void playHitSound();
  void playChargeSound();
  void playHitStrong();
  void playDefeatSound();

  // The sound "sfx_" + key + "_" + suffix, or kNoSound when there is none.
  int get_sound(const std::string& key, const std::string& suffix) const;
  // get_sound of the suffix, then of suffix + "_" + i for i from 1 to n, leaving out the absent.
  std::vector<int> get_sound_variants(const std::string& key, const std::string& suffix, int n) const;

  void onAlarm(int index) override;
  void onDraw() override {}

  int delegate = platform::noone;  // the fighter that owns it
  std::optional<CharacterRecord> data;
  std::vector<int> hit_sounds;
  std::vector<int> hurt_sounds;
  int strong_hit_sound = -4;  // kNoSound: none
  int defeat_sound = -4;
  int charge_sound = -4;
  int hurt_delay = 50;  // steps
  bool hurt_active = true;
  bool hit_active = true;
  bool charge_active = false;  // true: the charge voice has played and is blocked

 private:
  int pick(const std::vector<int>& sounds) const;
};

// Sounds "sfx_" + key + "_" + "strong_hit", "_hurt", "_defeat" and "_hit"; nothing uses it.
struct SoundConfigRecord {
  int strong_hit = -4;
  int hurt = -4;
  int defeat = -4;
  int hit = -4;
};
SoundConfigRecord createSoundConfig(const std::string& key);

}  // namespace roster
