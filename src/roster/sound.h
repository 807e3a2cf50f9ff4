#pragma once
// The two fixed levels every sound of the game plays at: interface and effect sounds, and voice
// lines. Both play once, not looped, and return the play's handle (kNoSound when nothing plays).
#include <string>

namespace roster {

inline constexpr int kSoundPriority = 1;
inline constexpr double kSoundGain = 0.5;
inline constexpr int kVoicePriority = 0;
inline constexpr double kVoiceGain = 2;
inline constexpr int kMusicPriority = 10;

// Menus, shop, selection, moves, hits and blasts.
int sound_play(int sound);
int sound_play(const std::string& name);
// Voice lines: the sound manager, the small-blast voice and the move timelines.
int sound_play_voice(int sound);
int sound_play_voice(const std::string& name);
// Stops every play of the named sound; nothing for a name without a sound.
void sound_stop(const std::string& name);

}  // namespace roster
