/*
 * Holds the built-in mission table and translates a record's grade label into the computer
 * difficulty that is written into the battle rules when a mission starts.
 */
#include "modes/mision1000_data.h"

#include "shell/battle_data.h"

namespace modes {

std::vector<shell::Mission1000Record> mision1000Data() {
  // titulo, enemigos, max_puntos, max_jugadores, dificultad
  return {
      {"Resistencia Kroval", {12, 12}, 100, 0, "Media"},
      {"Invasion de Zorrith", {52}, 0, 3, "Alta"},
      {"Defensa de Veshar", {52}, 1500, 0, "Muy Alta"},
      {"Asalto Android", {52}, 0, 4, "Extrema"},
  };
}

int missionDifficulty(const std::string& dificultad) {
  namespace d = shell::Difficulty;
  struct Grade {
    const char* label;
    int dificult;
  };
  static constexpr Grade kGrades[] = {
      {"Media", d::NORMAL},
      {"Alta", d::HARD},
      {"Muy Alta", d::HARD},
      {"Extrema", d::HARD},
  };
  // Labels are compared whole and case-sensitively, so "media" finds no grade and falls through to
  // NORMAL.
  for (const Grade& g : kGrades)
    if (dificultad == g.label) return g.dificult;
  return d::NORMAL;
}

}  // namespace modes
