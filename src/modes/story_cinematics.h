#pragma once
// The ten story cinematic timelines as data: the sequence each plays, the music it starts and
// the dialogue box of each moment.
#include <string>
#include <vector>

namespace platform {
class TimelineRegistry;
}

namespace modes {

struct CinematicBox {
  int moment = 0;    // index of the timeline moment that opens the box
  int speaker = -1;  // FighterId: the name and the card shown; -1 nobody
  std::string text;
  bool portrait = true;  // false: the speaker is heard, not seen
  double zoom = 0;       // above 0: the camera zooms to it once the box is open
  int shake = 0;         // steps the camera shakes once the box is open
};

struct StoryCinematic {
  int number = 0;  // timeline number
  std::string name;
  int sequence = 0;   // sequence asset number
  std::string music;  // "" for none
  std::vector<CinematicBox> boxes;  // in moment order
};

// Steps between one moment and the next.
inline constexpr int kCinematicMomentSteps = 30;

const std::vector<StoryCinematic>& storyCinematics();

// Defines each cinematic as a timeline: moment 0 plays the sequence (and the music), and every
// box opens at its moment's step; a box at moment 0 opens right after the sequence starts.
void defineStoryCinematics(platform::TimelineRegistry& timelines);

}  // namespace modes
