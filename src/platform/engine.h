#pragma once
// The engine: the world and every service game code reaches, and the frame loop. One engine is
// current at a time (a run, or a test); game code finds it through Engine::current().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/art.h"
#include "platform/audio.h"
#include "platform/curves.h"
#include "platform/fonts.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/room.h"
#include "platform/services.h"
#include "platform/sprites.h"
#include "platform/timeline.h"
#include "platform/world.h"

namespace platform {

class Engine;
class SoundCatalogue;

// What a game hands each engine it makes: what only the game knows, and the content the engine
// draws and plays. An engine made without one knows no game: it reads sprite files alone, makes
// no sound and has no sequence assets.
struct GameDescription {
  std::string title;        // the window's
  std::string data_folder;  // the user's data directory's name
  std::string credits_link;  // the one web address the game opens
  int gui_width = 1920, gui_height = 1080;  // the space GUI drawing and pointers are laid out in
  // Run as each engine starts, before anything else: adds the art sources (the sprite files under
  // `sprite_dir` first, then the game's own art), the fonts, the sequence assets and functions.
  std::function<void(Engine& engine, const std::string& sprite_dir)> install;
  const SoundCatalogue* sounds = nullptr;  // what every sound library of the engine reads
  std::vector<AddedOption> options;         // the game's own command-line options
};

struct EngineConfig {
  bool headless = true;  // time derives from the frame count; no devices
  std::string data_dir;  // empty: the user's data directory
  uint64_t seed = 0;
  std::shared_ptr<const GameDescription> game;  // none: a bare engine
};

class Engine {
 public:
  static constexpr int room_speed = 60;  // logic steps a second

  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();

  World& world() { return world_; }
  ObjectRegistry& objects() { return world_.objects(); }
  RoomRegistry& rooms() { return rooms_; }
  TimelineRegistry& timelines() { return timelines_; }
  SpriteRegistry& sprites() { return sprites_; }
  ArtLibrary& art() { return art_; }
  // Wall time the last room start spent making the art its instances looked up.
  double artPrepareMs() const { return art_prepare_ms_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  Renderer& renderer() { return *renderer_; }
  Fonts& fonts() { return fonts_; }
  // The camera the room layer is drawn through.
  View& view() { return view_; }
  // The display (window) size in pixels; the GUI size in headless runs.
  std::pair<int, int> displaySize() const { return display_size_; }
  void setDisplaySize(int w, int h) { display_size_ = {w, h}; }
  // The draw state of game code: colour, alpha, font, alignment, blend mode and the layer drawn.
  struct DrawState {
    uint32_t colour = 0xFFFFFF;
    double alpha = 1;
    int font = -1;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    BlendMode blend = BlendMode::Normal;
    Layer layer = Layer::Gui;  // outside the draw phases, draws count as GUI drawing
  };
  DrawState& drawState() { return draw_state_; }
  Audio& audio() { return *audio_; }
  void setRenderer(std::unique_ptr<Renderer> r);
  void setAudio(std::unique_ptr<Audio> a);
  // What higher layers hand down to lower ones (platform/services.h).
  Services& services() { return services_; }
  const EngineConfig& config() const { return config_; }
  // The game this engine runs (an empty description for a bare engine).
  const GameDescription& game() const { return *game_; }
  // The animation curves the game defined.
  CurveRegistry& curves() { return curves_; }
  const std::string& dataDir() const { return data_dir_; }
  std::string dataPath(const std::string& file) const;

  // Rooms. A change requested during a frame happens at its end.
  void start(const std::string& room = "");  // enters the first room; the game-start event follows
  void gotoRoom(const std::string& name);
  void restartRoom();
  const std::string& roomName() const { return room_name_; }
  int roomWidth() const { return room_width_; }
  int roomHeight() const { return room_height_; }

  // One frame: begin step, key events, step, motion and collisions, end step, alarms,
  // timelines, animation, draw, GUI draw; then a pending room change.
  void step();
  long frame() const { return frame_; }

  // Milliseconds since start, and microseconds since the previous step. Headless runs derive
  // both from the frame count, so a run repeats exactly.
  double currentTimeMs() const;
  double deltaTimeUs() const;
  void setRealClock(std::function<double()> ms_since_start) { real_clock_ = std::move(ms_since_start); }

  void endGame() { ended_ = true; }
  bool ended() const { return ended_; }

  // Extra sections of --dump-state, each a JSON value as text, added by the game.
  void addStateSection(const std::string& name, std::function<std::string()> dump);
  const std::map<std::string, std::function<std::string()>>& stateSections() const { return state_sections_; }

 private:
  void enterRoom(const std::string& name);
  void prepareArt();
  void applyMotion();
  void runCollisions();
  void runAlarms();
  void runTimelines();
  void runAnimation();

  EngineConfig config_;
  std::shared_ptr<const GameDescription> game_;
  std::string data_dir_;
  Log log_;
  Random random_;
  Input input_;
  RoomRegistry rooms_;
  TimelineRegistry timelines_;
  ArtLibrary art_;
  double art_prepare_ms_ = 0;
  int prepared_sprites_ = 0;  // sprites whose textures a room's start has asked for
  SpriteRegistry sprites_;
  Fonts fonts_;
  CurveRegistry curves_;
  View view_;
  std::pair<int, int> display_size_;  // the GUI size until a window tells its own
  DrawState draw_state_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Audio> audio_;
  Services services_;
  World world_;  // last: instances may use the services above while they end

  std::string room_name_;
  std::string pending_room_;
  bool restart_pending_ = false;
  bool started_ = false;
  int room_width_ = 0, room_height_ = 0;  // the GUI size before the first room
  long frame_ = 0;
  bool ended_ = false;
  double last_step_ms_ = 0, step_ms_ = 0;
  std::function<double()> real_clock_;
  std::map<std::string, std::function<std::string()>> state_sections_;
  Engine* previous_ = nullptr;
};

inline Engine& engine() { return *Engine::current(); }

}  // namespace platform
