#pragma once
// The fighter selection (room sala_select_character): the roster as rows of seven cards with a
// preview, stat bars and the ability of the highlighted fighter. The player builds a team within
// the mode's size limit (and, by points, its budget); the team goes where the mode reads it and
// the screen moves on by `battle_type`. In the duels it then builds the opponents' team too.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/instance.h"

namespace roster {
struct CharacterRecord;
}

namespace modes {

// `SelectionMode`: BattleData.selection_mode; any value but BY_POINTS counts as NORMAL.
namespace SelectionMode {
inline constexpr int NORMAL = 0;
inline constexpr int BY_POINTS = 2;
}  // namespace SelectionMode

class ViewSelectPlayers : public platform::Instance {
  GAME_OBJECT(ViewSelectPlayers, platform::Instance)

 public:
  static constexpr int kColumns = 7, kRows = 19, kGridSize = 128;
  static constexpr int kMaxTeam = 5;  // a side of `team` holds five fighters at most
  static constexpr int kDefaultBudget = 25;
  static constexpr int kPreviewFrameSteps = 8;
  static constexpr double kStatEase = 0.15, kStatSnap = 0.002;
  static constexpr const char* kMusic = "sndtrck_gatebreaker";
  static constexpr const char* kSelectSound = "snd_sfx_change_column_caracter";

  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kDifficultyButton{1190, 30, 1510, 120};
  static constexpr Rect kViewTeamButton{800, 30, 1120, 120};
  static constexpr Rect kPickButton{1620, 820, 1850, 1020};
  static constexpr Rect kUpArrow{1600, 25, 1850, 230};
  static constexpr Rect kDownArrow{1600, 564, 1850, 782};
  static constexpr Rect kBack{0, 0, 150, 150};
  // The card slot of column j along the bottom.
  static constexpr Rect cardSlot(int j) { return {249.0 + 180 * j, 830, 369.0 + 180 * j, 1050}; }

  // The grid order: every roster id but 99 and 113, seven a row; the last row holds two.
  static const std::array<int, kGridSize> kGridOrder;

  std::array<int, kGridSize> fighters = kGridOrder;
  int fila_actual = 0;     // the row shown
  int columna_actual = 0;  // the highlighted column of that row
  std::array<int, kColumns> sprite_slot{};
  int actual_image_index = 0;
  int max_image_index = 1;
  double alpha_for_character = 1;
  int actual_team_select = 0;  // the side being built: 0 the player's, 1 the opponents'
  std::array<std::vector<int>, 2> player_selected_list;
  std::array<int, 2> points_used_by_team{0, 0};
  int actual_points = 0;
  int max_player_select = 1;
  int actual_selection_mode = SelectionMode::NORMAL;
  int max_points = 0;
  bool show_second_team = false;
  bool show_difficulty_selector = false;
  std::array<std::string, 3> difficulty_labels;
  int difficulty_index = 1;
  std::array<double, 5> stat_bar_display{};  // hp, attack, defense, speed, valoration_point
  bool step_disabled = false;  // the picks window is open

  bool pointsMode() const { return actual_selection_mode == SelectionMode::BY_POINTS; }
  // The grid position of the highlight, and its fighter id (-1 when it is no grid entry).
  int highlightedPosition() const { return columna_actual + kColumns * fila_actual; }
  int highlightedFighter() const;
  int fightersInRow(int row) const;
  // The roster record of a fighter id; nullptr outside the table.
  static const roster::CharacterRecord* record(int fighter);
  int fighterCost(int fighter) const;

  int getSprite(int position) const;
  int getSpriteForIndex(int fighter) const;
  void refreshMaxImageIndex();
  void downPage();
  void upPage();
  void goToColumn(int column);
  void tapIndex(int column);
  void reloadImages();
  bool isValidFighterIndex(int position) const { return position >= 0 && position < kGridSize; }
  void ensureValidSelection();
  void updateActualPoints();
  int getRemainingPoints() const;
  void addPlayer();
  void removeLastSelected();
  void gotoNextView(const std::string& room);
  void finalizeTeamSelection();
  void decideNextView();
  void onTeamSubViewClosed();
  void onTeamSubViewFinished();
  void openCurrentTeamView();
  bool isMouseOverViewTeamButton(double x, double y) const;
  bool isMouseOverDifficultyButton(double x, double y) const;
  void cycleDifficultySetting();
  std::string getDifficultyLabel() const;
  bool verifyMouseTap(double x1, double y1, double x2, double y2) const;
  // The glide of the five bars toward the highlighted fighter's values; runs every step.
  void updateStatBars();
  void drawStatBar(const roster::CharacterRecord& record, int stat, double maximum, uint32_t colour, int label_key,
                   double y) const;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDestroy() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void stepInput();
  void goBack();
  void drawCards() const;
  void drawPicks() const;
  void drawPreview() const;
  void drawDetails() const;
  void drawAbility(const roster::CharacterRecord& record) const;
  void drawButtons() const;
};

// Opens the picks window over the screen on side `side`'s list.
void showTeamSelectView(ViewSelectPlayers& screen, int side, int limit);

}  // namespace modes
