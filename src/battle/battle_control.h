#pragma once
// The battle controller: the one object that owns a battle. It builds the slot records, creates
// every instance of the battle, runs its steps (intros, go signal, fight), the knock-outs, the
// replacements and tag changes, and ends the battle. battle_control.cpp holds the set-up,
// battle_control_steps.cpp the steps and the ring.
#include <optional>
#include <vector>

#include "battle/battle_script.h"
#include "battle/battle_slots.h"
#include "platform/instance.h"
#include "roster/stat_multipliers.h"

namespace combat {
class PlayerBase;
}

namespace battle {

// `BattleState`.
namespace BattleState {
inline constexpr int INTRO_PLAYER1 = 0, INTRO_PLAYER2 = 1, FIGHT = 2, END_MENU = 5;
}

// `PlayMode`.
namespace PlayMode {
inline constexpr int ONE_VS_ONE = 0, TEAM_VS_TEAM = 1;
}

// `EnvItem`.
namespace EnvItem {
inline constexpr int NONE = -1, QUARROX_CORE_BOSS = 0;
}

PlayerInBattleData createPlayerInBattleData(int id);

// Loads the battle's texture groups for its life and owns the slot record constructor and the
// hooks a child may fill.
class BattleControlBase : public platform::Instance {
  GAME_OBJECT(BattleControlBase, platform::Instance)
 public:
  void onCreate() override;
  void onDestroy() override { cleanResources(); }
  void onDraw() override {}
  void cleanResources();
  virtual int spawnExtraPlayers() { return platform::noone; }
  virtual void initBattleBase() {}
};

class obj_battle_control : public BattleControlBase {
  GAME_OBJECT(obj_battle_control, BattleControlBase)
 public:
  // Hands the battle's answers down to the engine (battle/battle_link.h).
  obj_battle_control();
  static constexpr int kRoomWidth = 3840, kRoomHeight = 1720;
  static constexpr double kFloorTop = 1530;
  // Alarms.
  static constexpr int kAlarmRelease = 2, kAlarmReadySprite = 3, kAlarmReplacement = 5, kAlarmNextStep = 6,
                       kAlarmClock = 7;

  int player1 = platform::noone;
  int player2 = platform::noone;
  std::vector<int> enemy_players;
  std::vector<int> ally_players;
  PlayersInBattle _players_in_battle{};
  ActiveSlots actual_index{0, 0};
  int time = -1;
  bool should_show_intro = true;
  bool waiting_time_active = false;
  double waiting_time_rate = 0.1;
  bool showReady = false;
  int indexHud = 0;
  int battle_state = BattleState::INTRO_PLAYER1;
  int player_in_intro = platform::noone;
  int intro_timeline = -1;         // the timeline player_in_intro plays as its intro
  bool fighters_released = false;  // the go has come
  int _winner = platform::noone;
  int _loser = platform::noone;
  bool end_battle = false;
  bool battle_decided = false;  // the last knock-out came; later reports change nothing
  int HUD = platform::noone;
  int commentator = platform::noone;
  int camera_system = platform::noone;
  int part_syst = platform::noone;
  int cinematic_controller = platform::noone;
  int special_cinematic_controller = platform::noone;
  int combat_dialogue = platform::noone;
  int background = platform::noone;
  int mobile_device = platform::noone;
  int env_item = platform::noone;
  int frames = 0;                     // steps of the battle room so far
  std::optional<BattleScript> script;  // a --battle set-up's scripted actions, for test runs

  // Set-up.
  combat::PlayerBase* createPlayer(int id);
  combat::PlayerBase* createCPUFighter(int id, int slot, int side = 1);
  combat::PlayerBase* createEnemy(int id, int slot);
  combat::PlayerBase* createAlly(int id, int slot);
  void spawnEnemies();
  void spawnAllies();
  int spawnExtraPlayers() override;
  virtual void onEnemyCreated(combat::PlayerBase& enemy, int slot);
  void _applyLevelScaling(combat::PlayerBase& fighter, int level);
  void _applyStatMultipliers(combat::PlayerBase& fighter, const roster::StatMultipliers& multipliers);

  // Steps.
  void executeNextStep();
  void nextStep();
  // The end of an intro move on `fighter` (its last moment): the intro step goes on when the
  // fighter is the one that step plays; an intro played at any other time only ends.
  void introEnded(combat::PlayerBase& fighter);
  void nextStepIn(int frames) { alarm[kAlarmNextStep] = frames; }
  void setReadyPlayers() { alarm[kAlarmRelease] = 120; }
  void changeReadySprite() { alarm[kAlarmReadySprite] = 110; }
  void startTime();
  void stopTimer() { alarm[kAlarmClock] = -1; }
  void updateWaitingTimes(double amount);

  // The ring.
  void decideNextPlayerIfNeeded(combat::PlayerBase& winner, combat::PlayerBase& loser);
  void handleFighterDefeated(combat::PlayerBase& winner, combat::PlayerBase& loser);
  void replacePlayer(combat::PlayerBase& fighter);
  void changePlayer(std::optional<int> slot);
  void updatePlayer(combat::PlayerBase& fighter, int id);
  void onFighterEntersRing(combat::PlayerBase& fighter);
  void onFighterLeavesRing(combat::PlayerBase& fighter);
  void pauseOthers(combat::PlayerBase& fighter);
  void despauseOthers(combat::PlayerBase& fighter);
  int findNextPlayer(int side, int id = -1);
  int getPlayersAliveCount(int side) const;
  void getBattleResult();
  void processEndBattle(int winner);
  void onBattleEnd(bool won);

  // The end menu of the duels and training (battle_state END_MENU). A press acts on the first
  // area that holds the pointer, strictly inside; the last two overlap on y 800 to 812.
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kRetryArea{0, 586, 645, 694}, kSelectArea{0, 716, 645, 812}, kExitArea{0, 800, 645, 900};
  void openEndMenu();
  void stepEndMenu();
  void drawEndMenu() const;
  // The fighters in the ring: player1, the enemies, the allies (no repeats).
  std::vector<combat::PlayerBase*> ringFighters() const;

  void onCreate() override;
  void onDestroy() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDrawGui() override;

 private:
  void releaseFighters();
  void releaseFighter(combat::PlayerBase& fighter);
  void watchIntros();
  bool introPlaying(const combat::PlayerBase& fighter) const;
  void placeFighters();
  void startIntro(int fighter);
  combat::PlayerBase* fighter(int id) const;
};

// The live controller, or nullptr.
obj_battle_control* battleControl();

// Rebuilds the fighter table when created; nothing creates it.
class BattleWrapper : public platform::Instance {
  GAME_OBJECT(BattleWrapper, platform::Instance)
 public:
  void onCreate() override;
  void onDraw() override {}
};

}  // namespace battle
