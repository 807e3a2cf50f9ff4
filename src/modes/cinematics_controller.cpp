/*
 * Plays the cinematic of the selected chapter and then enters its battle. Creation starts the
 * chapter's timeline, and the other calls let a scene add actors, play a sequence and open
 * dialogue boxes. An open box halts both the timeline and the sequence, and closing its last line
 * sets both going again. Once a sequence has been started and has finished with no box open, the
 * step cleans up and moves on. Actors are kept by key as instance ids and looked up on each use,
 * so one that has gone is skipped.
 */
#include "modes/cinematics_controller.h"

#include <algorithm>
#include <optional>

#include "battle/multi_track_camera.h"
#include "modes/saga_data.h"
#include "modes/story_rooms.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/sequence.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/pointer.h"
#include "shell/sprite_text.h"
#include "shell/utf8.h"

namespace modes {
namespace {

platform::Engine& eng() { return platform::engine(); }

// Restarts from position 0 even when the same timeline is already running. The controller and its
// actors both start theirs through here.
void startTimeline(platform::Instance& on, int timeline) {
  on.timeline_index = timeline;
  on.timeline_position = 0;
  on.timeline_running = true;
}

// The box and its contents, in GUI pixels.
constexpr double kBoxMargin = 100, kBoxTop = 837, kBoxBottom = 1016;
constexpr double kPortraitX = 150, kPortraitY = 858, kPortraitScale = 2;
constexpr double kNameX = 300, kNameY = 850, kNameSpacing = 27;
// Unlike the other positions, kTextRise is measured up from the bottom of the GUI: at a height of
// 1080 the first row sits at 910 and the second at 946.
constexpr double kTextX = 300, kTextRise = 170, kTextSpacing = 25, kTextScale = 0.7;
constexpr double kRowHeight = 36;  // a second row sits under the first

}  // namespace

// An actor starts with no sprite and its timeline stopped, until changeSprite and runTimeline are
// called.
void CinematicCharacter::onCreate() {
  sprite_index = -1;
  image_speed = 0;
  timeline_running = false;
}

void CinematicCharacter::changeSprite(int sprite, double speed) {
  sprite_index = sprite;
  image_index = 0;
  image_speed = speed;
}

void CinematicCharacter::runTimeline(int timeline) { startTimeline(*this, timeline); }

void playCinematicMusic(const std::string& music) {
  platform::Audio& audio = eng().audio();
  // A reference, so the assignment below updates the global, where stepEnd finds the track to
  // stop. The old track is stopped first so that two never overlap.
  std::optional<int>& playing = shell::global().cinematic_music_id;
  if (playing && audio.isPlaying(*playing)) audio.stop(*playing);
  playing = audio.play(music, roster::kMusicPriority, true);
}

void CinematicsController::onCreate() {
  characters.clear();
  sequence_id = platform::noone;
  dialog_visible = false;
  const shell::Globals& g = shell::global();
  const std::vector<shell::MissionRecord> missions = loadMissionData(g.history_data_selection.id);
  const int chapter = g.history_data_selection.chapter;
  std::optional<int> cinematic;
  // A chapter outside the table leaves this empty, which leads to the battle below.
  if (chapter >= 0 && chapter < static_cast<int>(missions.size())) cinematic = missions[chapter].cinematic;

  battle::MultiTrackCamera* camera =
      eng().world().create<battle::MultiTrackCamera>(eng().roomWidth() / 2.0, eng().roomHeight() / 2.0);
  camera_system = camera->id();

  // A chapter with no cinematic to play here still has its battle to fight.
  if (!cinematic || !eng().timelines().get(*cinematic)) {
    platform::debugLog("No cinematic for saga " + std::to_string(g.history_data_selection.id) + " chapter " +
                       std::to_string(chapter) + ": on to the battle");
    // Keeps onStep idle until the room changes.
    ended_ = true;
    eng().gotoRoom(rooms::kBattle);
    return;
  }
  runTimeline(*cinematic);
}

void CinematicsController::runTimeline(int timeline) { startTimeline(*this, timeline); }

void CinematicsController::playSequence(int sequence) {
  // One sequence is held at a time: the previous one goes before its id is overwritten.
  if (sequence_id != platform::noone) platform::layerSequenceDestroy(sequence_id);
  if (!platform::layerExists(sequence_layer)) platform::layerCreate(0, sequence_layer);
  sequence_id =
      platform::layerSequenceCreate(sequence_layer, eng().roomWidth() / 2.0, eng().roomHeight() / 2.0, sequence);
  platform::layerSequencePlay(sequence_id);
  sequence_paused = false;
  // stepEnd does nothing until this is set, so a scene still running its timeline before its first
  // sequence is not taken as over.
  sequence_started_ = true;
}

void CinematicsController::pauseSequence() {
  // Lets a box open before any sequence exists; resumeSequence has the same guard for when it
  // closes.
  if (sequence_id == platform::noone) return;
  platform::layerSequencePause(sequence_id);
  sequence_paused = true;
}

void CinematicsController::resumeSequence() {
  if (sequence_id == platform::noone) return;
  platform::layerSequencePlay(sequence_id);
  sequence_paused = false;
}

void CinematicsController::showDialog(const std::string& text, const std::string& name, int portrait) {
  showDialog(std::vector<std::string>{text}, name, portrait);
}

// Opening a box halts the scene and starts typing the first line from nothing at the slowest
// speed. Calling it with a box already open replaces that box's contents.
void CinematicsController::showDialog(const std::vector<std::string>& lines, const std::string& name,
                                      int portrait) {
  pauseSequence();
  dialog_visible = true;
  dialog_lines = lines;
  dialog_name = name;
  dialog_portrait = portrait;
  dialog_line = 0;
  dialog_char_index = 0;
  dialog_speed = 1;
  dialog_speed_timer = 0;
  timeline_running = false;
}

void CinematicsController::hideDialog() {
  dialog_visible = false;
  dialog_lines.clear();
  dialog_name.clear();
  dialog_portrait = -1;
  dialog_line = 0;
  dialog_char_index = 0;
  // The position was left alone while the box was open, so the timeline goes on from where
  // showDialog stopped it.
  timeline_running = true;
  resumeSequence();
}

// A sprite of -1 leaves the actor without one for now. Using a key again makes it refer to the
// newer actor.
int CinematicsController::addCharacter(const std::string& key, double x, double y, int sprite) {
  CinematicCharacter* actor = eng().world().create<CinematicCharacter>(x, y);
  if (sprite != -1) actor->changeSprite(sprite, 0);
  characters[key] = actor->id();
  return actor->id();
}

// Gives noone both for an unknown key and for an actor that no longer exists, so the two calls
// below then do nothing.
int CinematicsController::getCharacter(const std::string& key) const {
  auto it = characters.find(key);
  if (it == characters.end() || !eng().world().get<CinematicCharacter>(it->second)) return platform::noone;
  return it->second;
}

void CinematicsController::changeCharacterSprite(const std::string& key, int sprite, double speed) {
  if (auto* actor = eng().world().get<CinematicCharacter>(getCharacter(key))) actor->changeSprite(sprite, speed);
}

void CinematicsController::runCharacterTimeline(const std::string& key, int timeline) {
  if (auto* actor = eng().world().get<CinematicCharacter>(getCharacter(key))) actor->runTimeline(timeline);
}

void CinematicsController::onStep() {
  if (ended_) return;
  // The box goes first, so closing it lets stepEnd check the sequence in the same frame.
  if (dialog_visible) stepDialog();
  stepEnd();
}

void CinematicsController::stepDialog() {
  // Typing speeds up the longer a line lasts: every dialog_speed_delay frames, one more character
  // is added per frame, up to dialog_speed_max.
  if (++dialog_speed_timer >= dialog_speed_delay) {
    dialog_speed = std::min(dialog_speed + 1, dialog_speed_max);
    dialog_speed_timer = 0;
  }
  // A box opened with no lines has length 0 and counts as fully typed, so a press closes it.
  const bool has_line = dialog_line >= 0 && dialog_line < static_cast<int>(dialog_lines.size());
  // Counted in code points, not bytes, so an accented letter stored as one code point is typed as
  // a single step.
  const int length = has_line ? static_cast<int>(shell::utf8Length(dialog_lines[dialog_line])) : 0;
  if (dialog_char_index < length) dialog_char_index = std::min(dialog_char_index + dialog_speed, length);
  if (dialog_char_index < length) return;  // still typing: presses do nothing

  const platform::Input& in = eng().input();
  if (in.keyPressed(platform::vk::enter) || shell::pointerLeftPressed()) nextLine();
}

void CinematicsController::nextLine() {
  // With three lines, a press on index 2 finds 3 >= 3 and closes the box.
  if (dialog_line + 1 >= static_cast<int>(dialog_lines.size())) return hideDialog();
  ++dialog_line;
  dialog_char_index = 0;
  dialog_speed = 1;
  dialog_speed_timer = 0;
}

void CinematicsController::stepEnd() {
  // A box holds the sequence, and a sequence that could not be made ends with no box open.
  if (!sequence_started_ || dialog_visible || !platform::layerSequenceIsFinished(sequence_id)) return;
  platform::layerSequenceDestroy(sequence_id);
  sequence_id = platform::noone;
  platform::Audio& audio = eng().audio();
  const std::optional<int>& music = shell::global().cinematic_music_id;
  if (music && audio.isPlaying(*music)) audio.stop(*music);
  ended_ = true;
  eng().gotoRoom(rooms::kBattle);
}

// Splits a line into rows of at most width code points, each with the index where it starts in the
// line. "hola mundo" at width 6 breaks at the space at index 4, giving "hola" from 0 and "mundo"
// from 5; the space itself is dropped.
std::vector<CinematicsController::Row> CinematicsController::wrapLine(const std::string& line, int width) {
  const std::u32string codes = shell::utf8CodePoints(line);
  const int n = static_cast<int>(codes.size());
  std::vector<Row> rows;
  int start = 0;
  // The second condition gives an empty line one empty row instead of none.
  while (start < n || rows.empty()) {
    int end = n;
    int next = n;
    if (n - start > width) {
      // Break at the last space that keeps the row within the width; a word longer than a row is cut.
      end = start + width;
      next = end;
      // The search starts one past the last character that fits, so a word that ends exactly at
      // the width stays whole. It stops before start, because a break there would give an empty
      // row.
      for (int i = start + width; i > start; --i) {
        if (codes[i] == U' ') {
          end = i;
          next = i + 1;
          break;
        }
      }
    }
    // The indices count code points but substr counts bytes, so the byte length of the prefix up
    // to start serves as the offset.
    const std::string upto_end = shell::utf8Prefix(line, end);
    rows.push_back({upto_end.substr(shell::utf8Prefix(line, start).size()), start});
    start = next;
    if (start >= n) break;
  }
  return rows;
}

void CinematicsController::onDrawGui() {
  if (!dialog_visible) return;
  const double w = platform::guiWidth(), h = platform::guiHeight();
  platform::drawRectangleColour(kBoxMargin, kBoxTop, w - kBoxMargin, kBoxBottom, platform::c_black, 0.5, false);
  if (dialog_portrait != -1)
    platform::drawSpriteExt(dialog_portrait, 0, kPortraitX, kPortraitY, kPortraitScale, kPortraitScale, 0,
                            platform::c_white, 1);
  if (!dialog_name.empty()) shell::dibujarTextoNeutro(dialog_name, kNameX, kNameY, kNameSpacing, 1);
  if (dialog_line < 0 || dialog_line >= static_cast<int>(dialog_lines.size())) return;
  const std::vector<Row> rows = wrapLine(dialog_lines[dialog_line]);
  for (size_t r = 0; r < rows.size(); ++r) {
    // The typed count covers the whole line, so each row subtracts its own start. With rows
    // starting at 0 and 5 and 7 characters typed, the second row shows 2; a row not reached yet
    // ends the loop.
    const int shown = dialog_char_index - rows[r].start;
    if (shown <= 0) break;
    shell::dibujarTextoNeutro(shell::utf8Prefix(rows[r].text, shown), kTextX, h - kTextRise + r * kRowHeight,
                              kTextSpacing, kTextScale);
  }
}

}  // namespace modes
