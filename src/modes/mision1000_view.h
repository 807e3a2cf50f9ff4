#pragma once
// The thousand missions (room sala_challenge_mision1000): the numbered list of the defined
// entries with their saved state and rating letter, ten rows a page, and the details panel of an
// open entry, whose start writes the battle's rules and goes to the fighter selection.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/instance.h"
#include "shell/challenge_data.h"

namespace modes {

class Mision1000View : public platform::Instance {
  GAME_OBJECT(Mision1000View, platform::Instance)

 public:
  static constexpr int kRowsPerPage = 10;
  static constexpr int kSlots = 5;  // team slots drawn per side
  static constexpr int kMissionStage = 4;  // WORLD_TOURNAMENT: every mission is fought there
  static constexpr int kMissionClock = 200;

  struct Rect {
    double left, top, right, bottom;
    bool containsInclusive(double x, double y) const { return left <= x && x <= right && top <= y && y <= bottom; }
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect row(int k) { return {35, 155.0 + 90 * k, 1885, 243.0 + 90 * k}; }
  static constexpr Rect kPreviousPage{760, 1035, 820, 1075};
  static constexpr Rect kNextPage{1100, 1035, 1160, 1075};
  static constexpr Rect kPanel{120, 95, 1800, 735};
  static constexpr Rect kTitleBar{120, 741, 1800, 819};
  static constexpr Rect kInfoStrip{120, 825, 1800, 885};
  static constexpr Rect kBackButton{120, 897, 340, 953};
  static constexpr Rect kStartButton{1580, 897, 1800, 953};

  // The defined entries, read once at Create; the running challenge shares the started one.
  std::vector<std::shared_ptr<shell::Mission1000Record>> missions;
  int selected_index = 0;
  bool show_details = false;

  int shownCount() const { return static_cast<int>(missions.size()); }
  int currentPage() const { return selected_index / kRowsPerPage; }
  int pageCount() const;
  bool hasPreviousPage() const { return currentPage() > 0; }
  bool hasNextPage() const { return currentPage() + 1 < pageCount(); }
  // The saved state of entry i; locked and unrated when the saved list lacks it.
  bool isUnlocked(int i) const;
  int ratingOf(int i) const;
  int countCompletedMissions() const;
  // The portrait card of a fighter, or the empty frame for no fighter or one without a card.
  int getEnemyCardSprite(std::optional<int> id) const;
  // Player slots that read "Libre" in the details: 5 by points, else the team size, 1 to 5.
  static int activePlayerSlots(const shell::Mission1000Record& entry);
  void startMission100(int i);

  // Letter-sprite text tinted with `colour`; characters without a frame keep their place.
  void drawTextColor(const std::string& text, double x, double y, double spacing, double scale,
                     uint32_t colour) const;
  void drawTextColorCentred(const std::string& text, double cx, double cy, double spacing, double scale,
                            uint32_t colour) const;

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void stepList();
  void stepDetails();
  void select(int index);
  void openSelected();
  void closeDetails();
  void leave();
  void drawList() const;
  void drawRow(int k, int index) const;
  void drawSlotCard(std::optional<int> fighter, double x, double y, double size) const;
  void drawDetails() const;
  void drawDetailsColumns(const shell::Mission1000Record& entry) const;
};

// The texts the screen builds.
std::string missionNumberText(int index);              // "0001" for entry 0
std::string missionPageText(int page, int count);      // "  1 /   1"
std::string missionRulesText(const shell::Mission1000Record& entry);
std::string missionMaxScoreText(const shell::Mission1000Record& entry);
uint32_t missionRatingColour(int rating);

}  // namespace modes
