#pragma once
// The two generic move timelines of the roster: the intro most records play (179) and the
// transformation most transforming records play (180).
namespace platform {
class TimelineRegistry;
}

namespace moves {

inline constexpr int kGenericIntro = 179, kGenericTransform = 180;

void defineSpecialTimelines(platform::TimelineRegistry& timelines);

}  // namespace moves
