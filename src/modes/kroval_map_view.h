#pragma once
// The saga map (room sala_saga_map): the chapters of the saga in `history_data_selection` as
// numbered nodes on a path that the player's avatar walks along, a panel for the chapter under
// the avatar, the chapter screen before a battle, and the fade into the chapter.
#include <string>
#include <vector>

#include "modes/saga_data.h"
#include "platform/instance.h"

namespace modes {

class KrovalMapView : public platform::Instance {
  GAME_OBJECT(KrovalMapView, platform::Instance)

 public:
  static constexpr const char* kMusic = "sndtrck_gatebreaker";
  static constexpr double map_start_x = 500, mission_spacing = 650;
  static constexpr double player_y = 710;
  static constexpr double player_walk_spd = 20, player_anim_spd = 0.18, snap_threshold = 50;
  static constexpr double zoom_frames = 55;
  static constexpr double kCameraEase = 0.12;
  static constexpr double kDragThreshold = 22, kNodeRadius = 50, kNodeHitRadius = 65;
  static constexpr double kTickerSpeed = 2.5;
  static constexpr int kStoryMaxTime = 300;
  enum State { BROWSING = 0, CHAPTER_SCREEN = 1, FADING = 2 };

  int map_state = BROWSING;
  std::vector<shell::MissionRecord> mission_data;
  int last_mission_index = -1;
  int mission_index = 0;
  std::vector<double> mission_world_x;
  double player_world_x = 0;
  int player_facing = 1;
  double player_frame = 0;
  int on_mission_index = -1;
  double camera_x = 0;
  double fade_alpha = 0;
  bool drag_started = false;
  double drag_start_x = 0;
  double drag_world_start = 0;
  bool is_dragging = false;
  double desc_scroll = 0;
  double desc_scroll_max = 9999;
  int desc_mission_idx = -1;
  int saga_id = 0;

  double worldToScreen(double x) const { return x - camera_x; }
  bool isMissionUnLockedAt(int i) const;
  int getStartForMission() const;
  std::string getDificultTitle() const;
  void startZoom();
  void goToBattle(const shell::MissionRecord& mission);

  // The scroll's right limit and where it rests for the avatar.
  double cameraMax() const;
  double cameraTarget() const;
  // Whether the avatar stands on an open chapter (the one a start would begin).
  bool standsOnOpenChapter() const;

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  bool left_room_ = false;  // set once the screen has asked for another room
  void stepBrowsing();
  bool stepPointer();
  void stepChapterScreen();
  void stepFade();
  void tap(double x, double y);
  void walkTo(int chapter);
  void openChapterScreen();
  void leaveToCarousel();
  void stepWalk();
  void stepTicker();
  void stepScroll();

  void drawPath() const;
  void drawNodes() const;
  void drawAvatar() const;
  void drawPanel() const;
  void drawTicker();
  void drawChapterScreen() const;
  void drawHeader() const;
};

}  // namespace modes
