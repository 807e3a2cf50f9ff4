#pragma once
// The music of the battle about to start: the stage selection's choice, else the story chapter's
// soundtrack, else the default track. The battle controller plays it looped at priority 10.
namespace shell {

inline constexpr int kAutomaticMusic = -4;  // `selected_music` asking for the automatic choice

// The music sound to play (a sound index of the audio library).
int getBattleSoundtrack();

}  // namespace shell
