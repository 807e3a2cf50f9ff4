#pragma once
// Names of the rooms the shell's screens lead to.

namespace shell::rooms {

inline constexpr const char* kLanguage = "sala_language";  // the first room
inline constexpr const char* kTitle = "sala_pantalla_inicio";
inline constexpr const char* kMainMenu = "sala_menu_principal";
inline constexpr const char* kCreateProfile = "sala_create_profile";
inline constexpr const char* kProfile = "sala_profile";

// The main menu's mode and extra rooms.
inline constexpr const char* kMenuHistory = "sala_menu_history";
inline constexpr const char* kChallenge = "sala_challenge";
inline constexpr const char* kMenuDuelo = "sala_menu_duelo";
inline constexpr const char* kShop = "sala_shop";
inline constexpr const char* kTournamentView = "room_tournament_view";
inline constexpr const char* kLaboratory = "sala_laboratory";
inline constexpr const char* kCardCollection = "sala_card_collection";
inline constexpr const char* kOptions = "sala_options";
inline constexpr const char* kTutorial = "sala_tutorial";
inline constexpr const char* kCredits = "sala_credits";

// Rooms no menu leads to yet.
inline constexpr const char* kSeasonPass = "sala_season_pass";

}  // namespace shell::rooms
