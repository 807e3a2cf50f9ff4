/*
 * Drives the saga map as a state machine: BROWSING walks the avatar and scrolls, CHAPTER_SCREEN
 * waits for a start or a close, and FADING darkens the screen, then copies the mission into the
 * globals and changes room. mission_index is the chapter the avatar heads for and on_mission_index
 * the one it stands on, -1 on the way; stepWalk brings them together. The saga and starting
 * chapter arrive in history_data_selection. Once left_room_ is set, onStep does nothing more.
 */
#include "modes/kroval_map_view.h"

#include <algorithm>
#include <cmath>

#include "modes/story_rooms.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/story_progress.h"

namespace modes {
namespace {

constexpr int kKeyZ = 90;
constexpr double kScreenCentreX = 960;
constexpr double kLastNodeMargin = 300;  // the scroll stops with the last node this far in from the right

platform::Input& input() { return platform::engine().input(); }
platform::Audio& audio() { return platform::engine().audio(); }

// Enter, Z or the first pad's first face button; Escape or its second face button.
bool confirmPressed() {
  return input().keyPressed(platform::vk::enter) || input().keyPressed(kKeyZ) ||
         input().padPressed(0, platform::gp::face1);
}
bool backPressed() {
  return input().keyPressed(platform::vk::escape) || input().padPressed(0, platform::gp::face2);
}

// The map's zones, edges excluded.
bool inBackZone(double x, double y) { return x < 125 && y < 135; }
bool inStartZone(double x, double y) { return x > 1450 && 852 < y && y < 1000; }
bool inCloseZone(double x, double y) { return 1729 < x && x < 1870 && y < 125; }

}  // namespace

// False for an index out of range or when there is no game data, so a true answer also tells the
// caller that gameData may be dereferenced; getStartForMission and drawNodes rely on that.
bool KrovalMapView::isMissionUnLockedAt(int i) const {
  const auto& data = shell::global().gameData;
  return data && i >= 0 && i <= last_mission_index && shell::isChapterUnlocked(data->history_chapters, saga_id, i);
}

int KrovalMapView::getStartForMission() const {
  if (!isMissionUnLockedAt(mission_index)) return -1;
  return shell::getChapterState(shell::global().gameData->history_chapters, saga_id, mission_index);
}

// Describes mission_index, the destination. With no such chapter or an unlisted difficulty the
// title is empty.
std::string KrovalMapView::getDificultTitle() const {
  if (mission_index < 0 || mission_index > last_mission_index) return "";
  switch (mission_data[mission_index].dificult) {
    case 0: return "Facil";
    case 1: return "Normal";
    case 2: return "Dificil";
    default: return "";
  }
}

void KrovalMapView::startZoom() {
  // A second call during the fade would set fade_alpha back to 0 and start it over.
  if (map_state == FADING) return;
  map_state = FADING;
  fade_alpha = 0;
  audio().stop(audio().sound(kMusic));
  roster::sound_play("snd_hud_acept");
}

// Fills in the rest of battle_data; stepFade has already set the teams, background and difficulty.
// The room change is requested last, once the data is complete.
void KrovalMapView::goToBattle(const shell::MissionRecord& mission) {
  shell::BattleData& bd = shell::global().battle_data;
  bd.initial_position = mission.initialPosition();
  bd.intro_enabled = mission.introEnabled();
  bd.env_item = mission.envItem();
  bd.enemy_stats = mission.enemy_stats;
  bd.enemy_levels = mission.enemy_levels;
  bd.victory_conditions = mission.victoryCondition();
  bd.max_time = kStoryMaxTime;
  platform::engine().gotoRoom(mission.hasCinematic() ? rooms::kCinematic : rooms::kBattleScenaryHistory);
}

// Kept at 0 or more so that a short saga does not scroll: a last node at 600 gives 600 + 300 - 960
// = -60, hence 0. The clamps that use this as their upper bound depend on it.
double KrovalMapView::cameraMax() const {
  if (last_mission_index < 0) return 0;
  return std::max(0.0, mission_world_x[last_mission_index] + kLastNodeMargin - kScreenCentreX);
}

double KrovalMapView::cameraTarget() const {
  return std::clamp(player_world_x - kScreenCentreX, 0.0, cameraMax());
}

bool KrovalMapView::standsOnOpenChapter() const {
  return on_mission_index >= 0 && isMissionUnLockedAt(on_mission_index);
}

void KrovalMapView::onCreate() {
  const shell::Globals& g = shell::global();
  saga_id = g.history_data_selection.id;
  mission_data = loadMissionData(saga_id);
  // The cast comes before the subtraction, so an empty list gives -1, which the other methods read
  // as having no chapters.
  last_mission_index = static_cast<int>(mission_data.size()) - 1;
  for (int i = 0; i <= last_mission_index; ++i) mission_world_x.push_back(map_start_x + i * mission_spacing);
  // A selection that names no chapter of this saga starts on the nearest one.
  mission_index = std::clamp(g.history_data_selection.chapter, 0, std::max(0, last_mission_index));
  player_world_x = last_mission_index >= 0 ? mission_world_x[mission_index] : map_start_x;
  // Starts at the target, so the map opens without a scroll. It needs the node positions and
  // player_world_x set above.
  camera_x = cameraTarget();
  roster::sound_play(kMusic);
}

void KrovalMapView::onStep() {
  if (left_room_) return;
  // Each step acts in the state it began in, so one press never counts in two states.
  switch (map_state) {
    case BROWSING: return stepBrowsing();
    case CHAPTER_SCREEN: return stepChapterScreen();
    case FADING: return stepFade();
    default: return;
  }
}

void KrovalMapView::leaveToCarousel() {
  left_room_ = true;
  roster::sound_play("snd_hud_close");
  audio().stop(audio().sound(kMusic));
  platform::engine().gotoRoom(rooms::kMenuHistory);
}

void KrovalMapView::openChapterScreen() {
  map_state = CHAPTER_SCREEN;
  // A press still held from the map must not come back as a tap after the screen closes.
  drag_started = false;
  is_dragging = false;
}

void KrovalMapView::walkTo(int chapter) {
  mission_index = chapter;
  // Cleared at once so that standsOnOpenChapter turns false: a confirm in the same step cannot
  // open the chapter being left.
  on_mission_index = -1;
  roster::sound_play("snd_hud_acept");
}

void KrovalMapView::tap(double x, double y) {
  if (inBackZone(x, y)) return leaveToCarousel();
  // The start zone swallows its taps even when nothing can be opened, so a node scrolled beneath
  // it does not react.
  if (inStartZone(x, y)) {
    if (standsOnOpenChapter()) {
      roster::sound_play("snd_hud_acept");
      openChapterScreen();
    }
    return;
  }
  for (int i = 0; i <= last_mission_index; ++i) {
    // Hits are tested as a circle round the node, its edge excluded, and the first node that
    // matches takes the tap.
    if (std::hypot(worldToScreen(mission_world_x[i]) - x, player_y - y) >= kNodeHitRadius) continue;
    if (!isMissionUnLockedAt(i)) return;  // a locked node takes the tap and does nothing
    if (on_mission_index == i) {
      roster::sound_play("snd_hud_acept");
      openChapterScreen();
    } else {
      walkTo(i);
    }
    return;
  }
}

// A press may start a drag; a release that never became one is a tap. Returns whether the
// screen is leaving its room.
bool KrovalMapView::stepPointer() {
  const platform::Input::Touch& p = input().touch(0);
  if (p.pressed) {
    drag_started = true;
    drag_start_x = p.x;
    drag_world_start = camera_x;
    is_dragging = false;
  }
  if (drag_started && p.held) {
    // Stays true until the release, so a finger that wanders back to where it started still does
    // not count as a tap.
    if (std::fabs(p.x - drag_start_x) > kDragThreshold) is_dragging = true;
    // The map follows the finger, measured from the start of the press: from a camera at 500,
    // moving 200 px left gives 700, within the scroll limits.
    if (is_dragging) camera_x = std::clamp(drag_world_start - (p.x - drag_start_x), 0.0, cameraMax());
  }
  if (p.released) {
    // drag_started is false for a press that began outside browsing or was cleared by
    // openChapterScreen, so its release is ignored.
    if (drag_started && !is_dragging) tap(p.x, p.y);
    drag_started = false;
    is_dragging = false;
  }
  return left_room_;
}

void KrovalMapView::stepBrowsing() {
  if (last_mission_index < 0) {
    // A saga without chapters has nothing to walk to: only the way back works.
    const auto& p = input().touch(0);
    if (backPressed() || (p.released && inBackZone(p.x, p.y))) leaveToCarousel();
    return;
  }
  if (stepPointer()) return;
  const bool right = input().keyPressed(platform::vk::right) || input().padPressed(0, platform::gp::padr);
  const bool left = input().keyPressed(platform::vk::left) || input().padPressed(0, platform::gp::padl);
  // Counts from the destination, not from the avatar's position, so repeated presses can send it
  // several chapters on while it is still walking.
  if (right) {
    if (mission_index < last_mission_index && isMissionUnLockedAt(mission_index + 1)) walkTo(mission_index + 1);
  } else if (left) {
    // Chapters open in order, so the one before an open chapter is open too.
    if (mission_index > 0) walkTo(mission_index - 1);
  }
  if (confirmPressed() && standsOnOpenChapter()) openChapterScreen();
  if (backPressed()) return leaveToCarousel();
  // The walk goes first because the ticker reads the on_mission_index it sets and the scroll
  // follows the new player_world_x.
  stepWalk();
  stepTicker();
  stepScroll();
}

void KrovalMapView::stepWalk() {
  const double d = mission_world_x[mission_index] - player_world_x;
  if (std::fabs(d) > snap_threshold / 2) {
    player_facing = d > 0 ? 1 : -1;
    // The last stride is cut to the distance left, so the avatar cannot overshoot and turn back.
    player_world_x += player_facing * std::min(player_walk_spd, std::fabs(d));
    const int frames = std::max(1, platform::spriteFrames(platform::spriteIndex("spr_player_map_walk")));
    player_frame = std::fmod(player_frame + player_anim_spd, frames);
    on_mission_index = -1;
  } else {
    player_world_x = mission_world_x[mission_index];
    on_mission_index = mission_index;
    player_frame = 0;
  }
}

// Arriving on another chapter restarts its text from the right. It then scrolls once and stops at
// the limit drawTicker measured.
void KrovalMapView::stepTicker() {
  if (on_mission_index < 0) {
    desc_scroll = 0;
    desc_mission_idx = -1;
  } else if (on_mission_index != desc_mission_idx) {
    desc_mission_idx = on_mission_index;
    desc_scroll = 0;
  } else {
    desc_scroll = std::min(desc_scroll + kTickerSpeed, desc_scroll_max);
  }
}

void KrovalMapView::stepScroll() {
  // A drag holds the camera; after the release it eases back to the avatar.
  if (!is_dragging) camera_x += (cameraTarget() - camera_x) * kCameraEase;
}

// Acts on the press, unlike the map, which waits for the release. The release that follows a close
// does nothing there, because drag_started is still false.
void KrovalMapView::stepChapterScreen() {
  const platform::Input::Touch& p = input().touch(0);
  if (p.pressed && inCloseZone(p.x, p.y)) {
    roster::sound_play("snd_hud_close");
    map_state = BROWSING;
  } else if (p.pressed && inStartZone(p.x, p.y)) {
    startZoom();
  } else if (confirmPressed()) {
    startZoom();
  } else if (backPressed()) {
    roster::sound_play("snd_hud_close");
    map_state = BROWSING;
  }
}

void KrovalMapView::stepFade() {
  // The fade lasts about zoom_frames / 1.8 steps: with 90 frames it would gain 0.02 a step and
  // take about 50.
  fade_alpha = std::min(1.0, fade_alpha + 1.8 / zoom_frames);
  if (fade_alpha < 1) return;
  left_room_ = true;
  shell::Globals& g = shell::global();
  const shell::MissionRecord& mission = mission_data[mission_index];
  g.team[0] = mission.players;
  g.team[1] = mission.cpu_rival;
  g.background_selected = mission.scenary;
  // onCreate reads this same field to choose the node the avatar starts on.
  g.history_data_selection.chapter = mission_index;
  g.battle_data.dificult = mission.dificult;
  goToBattle(mission);
}

}  // namespace modes
