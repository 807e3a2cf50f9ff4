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
inline constexpr const char* kTournamentOption = "sala_tournament_option";  // the tournament menu's first entry
inline constexpr const char* kLaboratory = "sala_laboratory";
inline constexpr const char* kCardCollection = "sala_card_collection";
inline constexpr const char* kOptions = "sala_options";
inline constexpr const char* kTutorial = "sala_tutorial";
inline constexpr const char* kCredits = "sala_credits";

// Rooms no menu leads to yet.
inline constexpr const char* kSeasonPass = "sala_season_pass";

}  // namespace shell::rooms

namespace shell::rooms {

// The fighter selection and the rooms it leads to.
inline constexpr const char* kSelectCharacter = "sala_select_character";
inline constexpr const char* kBackgroundSelector = "sala_background_selector";
inline constexpr const char* kTournamentGeneralView = "sala_tournament_general_view";
inline constexpr const char* kNexolTournamentView = "sala_nexol_tournament_view";
inline constexpr const char* kChallengeSelvuMenu = "sala_challenge_selvu_menu";
inline constexpr const char* kChallengeSelvu = "sala_challenge_selvu";  // the tower's options
inline constexpr const char* kSurvival = "sala_survival";
inline constexpr const char* kBattle = "room0";

// The mode sub-menus' destinations.
inline constexpr const char* kChallengeMision1000 = "sala_challenge_mision1000";
inline constexpr const char* kNexolTournamentOption = "sala_nexol_tournament_option";

// The story's road: saga map, a chapter's cinematic, its battle and the result screen.
inline constexpr const char* kSagaMap = "sala_saga_map";
inline constexpr const char* kCinematic = "sala_cinematic";
inline constexpr const char* kBattleScenaryHistory = "battle_scenary_history";
inline constexpr const char* kBattleSummary = "sala_battle_summary";

}  // namespace shell::rooms
