#pragma once
// The literal fighter table, split by id range; each adds its records in id order.
// Where nothing reads a value it was picked to stay consistent: sprite stems come
// from name and subtitle (15 and 98 are one form and share theirs), fighters from
// id 101 on draw their own dash streak and those from 117 on have no intro pose,
// `ki_defense` is ten times `defense` (150 for 55 and 116), and `tech_data_2` is
// "Confianza" for fighters whose own technique is another one or who transform
// without one ("Palo Stun" for 83, 112 and 113).
#include <vector>

#include "roster/character_record.h"

namespace roster {

void addRecords000To025(std::vector<CharacterRecord>& out);
void addRecords026To051(std::vector<CharacterRecord>& out);
void addRecords052To077(std::vector<CharacterRecord>& out);
void addRecords078To103(std::vector<CharacterRecord>& out);
void addRecords104To129(std::vector<CharacterRecord>& out);

}  // namespace roster
