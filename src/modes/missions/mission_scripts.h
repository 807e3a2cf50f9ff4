/*
 * Declares one builder per saga, each returning its chapters by value, and the Ids shorthand the
 * scripts use for reward lists. The builders take no arguments; the scripts that state a saga
 * number are declared in that order, with Kestrum sixth for saga 5.
 */
#pragma once
// The eleven mission scripts; only loadMissionData calls them.
#include <vector>

#include "modes/saga_data.h"

namespace modes {

using Ids = std::vector<int>;

std::vector<shell::MissionRecord> krovalMission();
std::vector<shell::MissionRecord> zorrithMission();
std::vector<shell::MissionRecord> ostrivanBallMission();
std::vector<shell::MissionRecord> androidMission();
std::vector<shell::MissionRecord> quarroxMision();
std::vector<shell::MissionRecord> kestrumMission();
std::vector<shell::MissionRecord> hexmirMission();
std::vector<shell::MissionRecord> createTharvak1Missions();
std::vector<shell::MissionRecord> metalQuarroxMission();
std::vector<shell::MissionRecord> anotherFutureMission();
std::vector<shell::MissionRecord> wobbinMission();

}  // namespace modes
