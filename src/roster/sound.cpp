/*
 * Plays effects and voices at their fixed levels and stops sounds by name. The name overloads
 * resolve the name to a sound number, then call the number overload.
 */
#include "roster/sound.h"

#include "platform/engine.h"

namespace roster {

int sound_play(int sound) { return platform::engine().audio().play(sound, kSoundPriority, false, kSoundGain); }

int sound_play(const std::string& name) { return sound_play(platform::engine().audio().sound(name)); }

// Voices get gain 2 against 0.5 for effects, four times as much.
int sound_play_voice(int sound) { return platform::engine().audio().play(sound, kVoicePriority, false, kVoiceGain); }

int sound_play_voice(const std::string& name) { return sound_play_voice(platform::engine().audio().sound(name)); }

void sound_stop(const std::string& name) {
  auto& audio = platform::engine().audio();
  const int sound = audio.library().find(name);  // a name never played has nothing to stop
  if (sound >= 0) audio.stop(sound);
}

}  // namespace roster
