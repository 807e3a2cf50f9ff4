#pragma once
// The story mode's static data: the saga table and the chapters (missions) of each.
#include <vector>

#include "shell/saga_record.h"

namespace modes {

// Fills `sagas_data` of the current globals with the 14 sagas, replacing what was there.
void createSagaData();

// The saga's chapters as a new table; empty for sagas without chapters and for unknown ids.
std::vector<shell::MissionRecord> loadMissionData(int saga_id);

// The reward of `chapter` in `missions` (the chapter named by `history_data_selection`);
// empty when the record has none or the chapter is not in the table.
std::vector<int> getMissionReward(const std::vector<shell::MissionRecord>& missions, int chapter);

// Placeholder that yields one empty record; the saga table is read through `sagas_data`.
std::vector<shell::SagaRecord> getSagas();

}  // namespace modes
