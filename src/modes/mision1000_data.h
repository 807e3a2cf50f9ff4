#pragma once
// The defined entries of the thousand missions: the list screen shows these, in index order.
#include <string>
#include <vector>

#include "shell/challenge_data.h"

namespace modes {

// Fresh records at every call; an entry's position is its index in `missions100`.
std::vector<shell::Mission1000Record> mision1000Data();

// The computer's `Difficulty` for an entry's grade label: "Media" plays normal, the harder
// grades hard; an unknown label plays normal.
int missionDifficulty(const std::string& dificultad);

}  // namespace modes
