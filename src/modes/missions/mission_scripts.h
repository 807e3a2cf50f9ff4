#pragma once
// The eleven mission scripts; only loadMissionData calls them.
#include <vector>

#include "modes/saga_data.h"

namespace modes {

using Ids = std::vector<int>;

std::vector<MissionRecord> krovalMission();
std::vector<MissionRecord> zorrithMission();
std::vector<MissionRecord> ostrivanBallMission();
std::vector<MissionRecord> androidMission();
std::vector<MissionRecord> quarroxMision();
std::vector<MissionRecord> kestrumMission();
std::vector<MissionRecord> hexmirMission();
std::vector<MissionRecord> createTharvak1Missions();
std::vector<MissionRecord> metalQuarroxMission();
std::vector<MissionRecord> anotherFutureMission();
std::vector<MissionRecord> wobbinMission();

}  // namespace modes
