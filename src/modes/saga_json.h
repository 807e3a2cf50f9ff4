#pragma once
// The saga table as JSON text, for `--dump-table sagas`.
#include <string>
#include <vector>

#include "modes/saga_data.h"

namespace modes {

// The sagas in id order, each with its fields and its `missions` from loadMissionData;
// a mission shows only the keys its record has.
std::string sagaTableJson(const std::vector<shell::SagaRecord>& sagas);

// sagaTableJson of a freshly built table, without touching the running game's globals.
std::string dumpSagaTable();

// What a chapter start hands to the battle, for --dump-state: `history_data_selection`,
// `battle_type`, `team`, `background_selected` and `battle_data`.
std::string storyStateJson();

// The running cinematic for --dump-state: its timeline, the sequence and the dialogue box; null
// outside sala_cinematic.
std::string cinematicStateJson();

}  // namespace modes
