#pragma once
// The battle's head-up display, drawn in the GUI layer: per side the portrait, the layered
// hit-point bar with its damage trail and pips, the ki bar and tech level, the combo counters,
// the reserve card (whose tap is the player's tag change), the move names, the clock and the
// letterbox bars. hud.cpp holds the state and its rules, hud_draw.cpp the drawing.
#include <array>
#include <string>

#include "platform/instance.h"

namespace combat {
class PlayerBase;
}

namespace battle {

// How a hit-point value shows: `full` whole hundreds (at most 16) and a top layer `top` of 0 to
// 100 hit points. A fighter that is down shows no layer at all.
struct HpLayers {
  int full = 0;
  double top = 0;
};
HpLayers hpLayers(double hp);
// Pips of the back row for a fighter of these hit points: the hundreds below the top one.
int backRowCount(double hp);
// Pixels of the 450-pixel bar that a value's top layer covers.
double topLayerWidth(double hp);

class obj_hud : public platform::Instance {
  GAME_OBJECT(obj_hud, platform::Instance)
 public:
  // Hands the battle's answers down to the engine (battle/battle_link.h).
  obj_hud();
  // Alarms: 0 and 4 end the left and right move names, 1 steps the rage sprite, 3 and 2 drain
  // the left and right damage trails.
  static constexpr int kAlarmNameLeft = 0, kAlarmRage = 1, kAlarmTrailRight = 2, kAlarmTrailLeft = 3,
                       kAlarmNameRight = 4;
  static constexpr double kBarWidth = 450;
  static constexpr int kMaxLayers = 16;
  // The reserve card's tap area, and the readiness a tag asks for.
  static constexpr double kCardLeft = 57, kCardTop = 275, kCardRight = 310, kCardBottom = 355;
  static constexpr double kTagReady = 100;
  // What the panels (bars, cards, clock) and the dialogue line under the fight leave of the
  // screen: x 60 to 1860, y 262 to 980. The fight at rest is framed inside it.
  static constexpr double kFreeLeft = 60, kFreeTop = 262, kFreeRight = 1860, kFreeBottom = 980;

  int player1 = platform::noone;
  int player2 = platform::noone;
  bool visibility = true;
  bool switched_off = false;  // hideHUD: nothing more is drawn, letterbox bars included
  double life_bar_red_1 = 0, life_bar_red_2 = 0;      // the trails' hit points
  double life_bar_width_1 = 0, life_bar_width_2 = 0;  // the trails' width, 0 to 450
  int cantBarras_1 = 0, cantBarras_2 = 0;             // pips of the back rows
  // Bar frame for 0 to 16 full hundreds.
  std::array<int, kMaxLayers + 1> life_bar_colors{0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 8, 8, 9, 9, 10, 10, 11};
  bool show_changes_left = false, show_changes_right = false;
  int left_team_replacement_index = -1, right_team_replacement_index = -1;
  std::string nameAttack, nameAttack2;
  bool showAtaque1 = false, showAtaque2 = false;
  int _image_index = 0;  // frame of the rage sprite

  void loadPlayerStats();
  // After a replacement or a tag: the fighter becomes its side's shown fighter.
  void updatePlayerStat(int fighter);
  void showNamePower(const std::string& name, int frames = 20, int side = 0);
  void hideHUD() { switched_off = true; }
  int getNextReplacementIndex(int side, int current, int from = -1) const;
  void setLeftReplacementIndex(int from = -1);
  void setRightReplacementIndex(int from = -1);
  int getCardFromReplacement(int id) const;  // sprite index
  // Whether the left card stands on screen, so that a tap on it can mean a tag.
  bool leftCardShown() const;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  combat::PlayerBase* shown(int side) const;
  void drainTrail(int side);
  void loadSide(int side);
  void requestTag();
  // Drawing (hud_draw.cpp), in the order the layers stack.
  void drawKiBars() const;
  void drawHpBars() const;
  void drawPips() const;
  void drawComboCounters() const;
  void drawTechLevels() const;
  void drawReserveCards() const;
  void drawMoveNames() const;
  void drawPortraits() const;
  void drawRageAndClock() const;

  // The HUD's sprites, resolved once at creation: a frame draws without a name look-up.
  struct Sprites {
    int battle_bar = -1, ki_bar = -1, hp = -1, life_bar_back = -1, bar_life = -1, hit_counter = -1, hits_text = -1,
        tech_level = -1, change_char = -1, thunder = -1, time = -1, character_empty = -1;
  } sprites_;
};

// The running battle's HUD, or nullptr.
obj_hud* battleHud();
// Starts the HUD's damage trail of the fighter's side draining towards its hit points; the
// damage routine calls it on every loss. The player's side is alarm 3, the other alarm 2.
void restartDamageTrail(const combat::PlayerBase& fighter);

}  // namespace battle
