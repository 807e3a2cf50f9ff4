#pragma once

namespace shell {

// The global `history_data_selection`: the saga and chapter chosen in story mode. Not saved.
struct HistorySelection {
  int id = 0;       // saga id
  int chapter = 0;  // index into that saga's mission table
};

}  // namespace shell
