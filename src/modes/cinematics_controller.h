#pragma once
// The story cinematic (room sala_cinematic): the chapter's cinematic timeline runs on the
// controller, which plays the sequence it names on a layer, opens the dialogue boxes it asks for
// (holding the sequence and the timeline until the player has read them) and, when the sequence
// has played out, goes on to the chapter's battle in room0.
#include <map>
#include <string>
#include <vector>

#include "platform/instance.h"

namespace modes {

// An actor a cinematic may place: a sprite and a timeline of its own.
class CinematicCharacter : public platform::Instance {
  GAME_OBJECT(CinematicCharacter, platform::Instance)

 public:
  void onCreate() override;
  // Shows the sprite from frame 0 at that image speed.
  void changeSprite(int sprite, double speed = 1);
  void runTimeline(int timeline);
};

class CinematicsController : public platform::Instance {
  GAME_OBJECT(CinematicsController, platform::Instance)

 public:
  static constexpr int dialog_speed_max = 3;
  static constexpr int dialog_speed_delay = 5;
  static constexpr int kRowCharacters = 86;  // what fits across the box at the text's size

  std::map<std::string, int> characters;  // actor ids by key
  std::string sequence_layer = "Compatibility_Instances_Depth_-4";
  int sequence_id = platform::noone;
  bool sequence_paused = false;

  bool dialog_visible = false;
  std::vector<std::string> dialog_lines;
  std::string dialog_name;
  int dialog_portrait = -1;
  int dialog_line = 0;
  int dialog_char_index = 0;
  int dialog_speed = 1;
  int dialog_speed_timer = 0;

  int camera_system = platform::noone;

  void playSequence(int sequence);
  void pauseSequence();
  void resumeSequence();
  void showDialog(const std::string& text, const std::string& name = "", int portrait = -1);
  void showDialog(const std::vector<std::string>& lines, const std::string& name = "", int portrait = -1);
  void hideDialog();
  void runTimeline(int timeline);
  int addCharacter(const std::string& key, double x, double y, int sprite);
  int getCharacter(const std::string& key) const;
  void changeCharacterSprite(const std::string& key, int sprite, double speed = 1);
  void runCharacterTimeline(const std::string& key, int timeline);

  // The rows the line is drawn in: each its text and the character of the line it starts at.
  struct Row {
    std::string text;
    int start = 0;
  };
  static std::vector<Row> wrapLine(const std::string& line, int width = kRowCharacters);

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  bool sequence_started_ = false;
  bool ended_ = false;
  void stepDialog();
  void nextLine();
  void stepEnd();
};

// Stops the cinematic music playing, if any, and plays `music` looped at priority 10 in its
// place; the play is kept in the global cinematic_music_id.
void playCinematicMusic(const std::string& music);

}  // namespace modes
