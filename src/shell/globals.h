#pragma once
// The game's global state, one object per run (and per test).
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "roster/character_record.h"
#include "shell/achievement_record.h"
#include "shell/battle_action.h"
#include "shell/battle_data.h"
#include "shell/battle_result.h"
#include "shell/capsule_record.h"
#include "shell/card_record.h"
#include "shell/challenge_data.h"
#include "shell/game_data.h"
#include "shell/history_selection.h"
#include "shell/nexol_tournament_data.h"
#include "shell/profile.h"
#include "shell/saga_record.h"
#include "shell/settings.h"
#include "shell/survival_data.h"
#include "shell/tournament_data.h"

namespace shell {

struct Globals {
  std::vector<roster::CharacterRecord> character;  // fighter table, by fighter id
  std::vector<shell::SagaRecord> sagas_data;
  std::optional<std::string> LANG;                    // language code; unset until read or saved
  std::optional<std::map<int, std::string>> map_text;  // current text table; unset until loaded
  std::vector<shell::CapsuleRecord> capsules;  // in table order, not id order

  // Made by the global initialisation; saved inside the save file.
  MobileDeviceConfig mobile_device_config;
  Preferences preferences;

  // Set by the start-up controller.
  Profile profile;
  bool DEBUG_MODE = false;
  bool show_battle_dialogues = false;
  int variableDebugg = 0;  // debug counter (mouse wheel, numpad 7 and 8)
  int principal_menu_index = 0;
  int battle_type = 0;  // shell::BattleType
  std::vector<int> ostrivan_balls;  // also the saved game's list; 1 = collected
  shell::BattleData battle_data;
  shell::HistorySelection history_data_selection;
  shell::TeamSlots team;
  int background_selected = 0;  // StageId of the next battle
  std::optional<shell::TournamentData> tournament_data;  // made by the main menu's tournament entry
  std::optional<shell::NexolTournamentData> nexol_tournament_data;
  std::optional<shell::BattleResult> battle_result;  // the last battle's end, written by the battle
  std::optional<shell::SurvivalData> survival_data;
  bool survival_pending_wave_view = false;  // the survival screen opens on its wave view
  std::optional<int> last_challenge_index;  // the challenge menu's entry accepted last
  std::optional<int> current_missions100_index;       // the thousand-missions entry being fought
  std::optional<int> cinematic_music_id;  // the play of the story cinematic's music, once one started it
  // Who drives each side of the next battle: the computer (true) or the player. A battle started
  // with --battle may give both sides to the computer.
  std::array<bool, 2> battle_control_cpu{false, true};
  // A --battle set-up's scripted actions, until the battle controller they belong to takes them.
  std::vector<shell::BattleAction> battle_actions;
  std::vector<std::string> battle_loaded_texgroups;  // the texture groups the running battle loaded
  // The letterbox of a move's cinematic: the HUD draws the bars, the dialogue keeps quiet.
  bool cinematic_mode = false;
  double cinematic_bar_height = 0;  // GUI pixels; 0 while off

  // A change to the saved game (a battle's end) whose save waits for the next screen (save_data.h).
  bool save_owed = false;

  // The saved game: none of these exist before a new game or a load (empty lists stand for
  // a missing table).
  std::optional<GameData> gameData;
  std::optional<std::vector<int>> profile_avatar_unlocks;  // one 0/1 flag per avatar frame
  std::vector<shell::Missions100Entry> missions100;
  std::vector<shell::AchievementRecord> achievements;
  std::vector<int> survival_best_waves;  // by survival challenge id; -1 no result yet

  // Built by the screen that first needs it, then kept for the run.
  std::optional<std::vector<shell::CardRecord>> cards;  // by card id
  std::optional<std::vector<shell::SurvivalChallenge>> survival_challenges;  // by challenge id
};

// The globals of the running game; a GlobalsScope must be alive.
Globals& global();

// The last step of the global initialisation, before any room: the draw colour and the two
// settings records.
void __init_global();

// Owns a fresh set of globals and makes it current for its lifetime.
class GlobalsScope {
 public:
  GlobalsScope();
  ~GlobalsScope();
  GlobalsScope(const GlobalsScope&) = delete;
  GlobalsScope& operator=(const GlobalsScope&) = delete;
  Globals& get() { return *globals_; }

 private:
  Globals* globals_;
  Globals* previous_;
};

}  // namespace shell
