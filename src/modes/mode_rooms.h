#pragma once
// Names of the rooms the mode sub-menus lead to.

namespace modes::rooms {

inline constexpr const char* kSelectCharacter = "sala_select_character";  // the fighter selection
inline constexpr const char* kChallengeSelvu = "sala_challenge_selvu";    // tower options
inline constexpr const char* kChallengeMision1000 = "sala_challenge_mision1000";
inline constexpr const char* kSurvival = "sala_survival";
inline constexpr const char* kTournamentOption = "sala_tournament_option";  // martial-arts tournament options
inline constexpr const char* kNexolTournamentOption = "sala_nexol_tournament_option";

}  // namespace modes::rooms
