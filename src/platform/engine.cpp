/*
 * Builds the engine with its services, then drives it from room to room and frame by frame.
 * start() enters a room at once; after that step() runs one frame as a fixed series of passes over
 * the world's instances, each pass finishing before the next begins. Room requests made meanwhile
 * are only noted in pending_room_ and restart_pending_, and step() acts on them once the frame is
 * drawn. enterRoom() swaps the instances and then has prepareArt() make the art they looked up.
 * The current engine is a file-level pointer that each engine saves when made and puts back when
 * it ends, so nested engines must end in reverse order.
 */
#include "platform/engine.h"

#include <array>
#include <chrono>
#include <cmath>

#include "platform/art_files.h"
#include "platform/files.h"
#include "platform/mathutil.h"

namespace platform {
namespace {
Engine* current_engine = nullptr;

// Keeps game_ from ever being null, so the rest of the engine reads it unchecked. A bare
// description has no install function, which sends the constructor to the sprite files alone.
std::shared_ptr<const GameDescription> describedOrBare(const std::shared_ptr<const GameDescription>& game) {
  return game ? game : std::make_shared<const GameDescription>();
}
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      game_(describedOrBare(config_.game)),
      random_(config_.seed),
      renderer_(std::make_unique<NullRenderer>()),
      audio_(std::make_unique<Audio>(game_->sounds)),
      previous_(current_engine) {
  data_dir_ = config_.data_dir.empty() ? defaultDataDir(game_->data_folder) : config_.data_dir;
  display_size_ = {game_->gui_width, game_->gui_height};
  room_width_ = game_->gui_width;
  room_height_ = game_->gui_height;
  view_.width = game_->gui_width;
  view_.height = game_->gui_height;
  // The callback holds `this`, which stays valid because an engine can be neither copied nor
  // moved.
  sprites_.setDescriber([this](const std::string& name) { return art_.describe(name); });
  // Current before the game installs its content, which may reach the engine through engine().
  current_engine = this;
  // Sprite files first, then the game's own art; art added in memory goes before both.
  const std::string sprite_dir = joinPath(assetDir(), "sprites");
  if (game_->install) game_->install(*this, sprite_dir);
  else art_.addSource(std::make_unique<FileArtSource>(sprite_dir));
}

Engine::~Engine() {
  // Instances end while every service is still alive.
  world_.destroyAll();
  // Cleared while current_engine still points here, so anything released by this can still call
  // engine().
  services_.clear();
  current_engine = previous_;
}

Engine* Engine::current() { return current_engine; }

void Engine::setRenderer(std::unique_ptr<Renderer> r) {
  // Null means a NullRenderer, so renderer_ can be used without a check.
  renderer_ = r ? std::move(r) : std::make_unique<NullRenderer>();
  // What is made already is drawn on this renderer from now on: its textures now, not mid-frame.
  for (int i = 0; i < sprites_.size(); ++i) {
    const SpriteInfo* info = sprites_.info(i);
    if (info && !info->placeholder && art_.made(info->name)) renderer_->prepareSprite(i);
  }
}
void Engine::setAudio(std::unique_ptr<Audio> a) { audio_ = a ? std::move(a) : std::make_unique<Audio>(game_->sounds); }

std::string Engine::dataPath(const std::string& file) const { return joinPath(data_dir_, file); }

void Engine::start(const std::string& room) {
  makeDirectories(data_dir_);
  std::string first = room.empty() ? rooms_.firstRoom() : room;
  enterRoom(first);
}

// Only records the wish. The last known name asked for in a frame wins, and an unknown one leaves
// an earlier request standing.
void Engine::gotoRoom(const std::string& name) {
  if (!rooms_.find(name)) {
    log_.write("room not found: " + name);
    return;
  }
  pending_room_ = name;
}

void Engine::restartRoom() { restart_pending_ = true; }

void Engine::enterRoom(const std::string& name) {
  const RoomDef* room = rooms_.find(name);
  if (!room) {
    log_.write("room not found: " + name);
    return;
  }
  if (started_) {
    // Room end goes out while the room's name and size are still the old ones.
    world_.eachInstance([](Instance& inst) { inst.onRoomEnd(); });
    world_.endNonPersistent();
  }
  room_name_ = room->name;
  room_width_ = room->width;
  room_height_ = room->height;
  for (const RoomPlacement& p : room->instances) {
    if (!world_.createByName(p.object, p.x, p.y, p.depth))
      log_.write("room " + room->name + ": unknown object " + p.object);
  }
  // Runs after the placements, so the creation code can find the room's instances, and before any
  // start event.
  if (room->creation_code) room->creation_code();
  if (!started_) {
    started_ = true;
    // Sent once in the engine's life, and before the first room start.
    world_.eachInstance([](Instance& inst) { inst.onGameStart(); });
  }
  world_.eachInstance([](Instance& inst) { inst.onRoomStart(); });
  world_.collect();
  prepareArt();
}

void Engine::prepareArt() {
  // The sprites the room's instances looked up are made now, not in the middle of a frame.
  auto started = std::chrono::steady_clock::now();
  std::vector<std::string> names;
  for (int i = 0; i < sprites_.size(); ++i) {
    const SpriteInfo* info = sprites_.info(i);
    // Placeholders have no art to make, and art made for an earlier room is kept.
    if (info && !info->placeholder && !art_.made(info->name)) names.push_back(info->name);
  }
  platform::prepareArt(art_, names);
  // And their textures: those of the sprites looked up since the last room's start.
  for (int i = prepared_sprites_; i < sprites_.size(); ++i) {
    const SpriteInfo* info = sprites_.info(i);
    if (info && !info->placeholder && art_.made(info->name)) renderer_->prepareSprite(i);
  }
  // The next room start resumes here: with 40 sprites now and 55 then, it asks for the textures of
  // 40 to 54 only. setRenderer() goes through all of them again for a new renderer.
  prepared_sprites_ = sprites_.size();
  art_prepare_ms_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void Engine::step() {
  double now = currentTimeMs();
  // The first frame has no earlier step to measure from, so it counts as one nominal step, 1000 /
  // 60 = 16.67 ms.
  step_ms_ = frame_ == 0 ? 1000.0 / room_speed : now - last_step_ms_;
  last_step_ms_ = now;

  input_.beginStep();
  world_.runPhase([](Instance& inst) {
    // Saved before any begin-step code can move the instance, so the difference covers the whole
    // frame.
    inst.xprevious = inst.x;
    inst.yprevious = inst.y;
    inst.onBeginStep();
  });

  // Key and tap events.
  if (input_.anyKeyHeld() || input_.anyKeyPressed() || !input_.taps().empty()) {
    for (int vk = 0; vk < Input::kKeys; ++vk) {
      bool held = input_.keyHeld(vk), pressed = input_.keyPressed(vk);
      if (!held && !pressed) continue;
      // A key that went down this frame and is still held gives both events, pressed first.
      if (pressed) world_.runPhase([vk](Instance& inst) { inst.onKeyPressed(vk); });
      if (held) world_.runPhase([vk](Instance& inst) { inst.onKeyDown(vk); });
    }
    for (const auto& tap : input_.taps())
      world_.runPhase([&tap](Instance& inst) { inst.onTap(tap.x, tap.y); });
  }
  // Outside the test above, because on the frame the last key is let go there may be no key held
  // or pressed.
  for (int vk = 0; vk < Input::kKeys; ++vk)
    if (input_.keyReleased(vk)) world_.runPhase([vk](Instance& inst) { inst.onKeyReleased(vk); });

  world_.runPhase([](Instance& inst) { inst.onStep(); });
  applyMotion();
  runCollisions();
  world_.runPhase([](Instance& inst) { inst.onEndStep(); });
  runAlarms();
  runTimelines();
  runAnimation();
  audio_->update(frame_);
  world_.runPhase([](Instance& inst) { inst.onPreDraw(); });

  renderer_->beginFrame(view_);
  draw_state_.layer = Layer::Room;
  world_.runDrawPhase([](Instance& inst) {
    if (inst.visible) inst.onDraw();
  });
  renderer_->beginGui();
  // Left at Gui after the frame, so drawing outside the draw phases counts as GUI drawing.
  draw_state_.layer = Layer::Gui;
  world_.runDrawPhase([](Instance& inst) {
    if (inst.visible) inst.onDrawGui();
  });
  renderer_->endFrame();

  ++frame_;
  // A restart is a change to the same room, and an explicit gotoRoom() in the same frame wins over
  // it.
  if (restart_pending_ && pending_room_.empty()) pending_room_ = room_name_;
  restart_pending_ = false;
  if (!pending_room_.empty()) {
    std::string next;
    // Emptied before entering, so a gotoRoom() made by the new room's own start events survives
    // until the end of the next frame.
    next.swap(pending_room_);
    enterRoom(next);
  }
}

void Engine::applyMotion() {
  world_.runPhase([this](Instance& inst) {
    if (inst.friction != 0 && inst.speed() != 0) {
      double s = inst.speed();
      // Friction stops at zero instead of reversing the motion: with friction 2, speed 5 goes to
      // 3, 1, then 0.
      double reduced = std::abs(s) <= inst.friction ? 0.0 : s - sign(s) * inst.friction;
      inst.setSpeed(reduced);
    }
    if (inst.gravity != 0) inst.motionAdd(inst.gravity_direction, inst.gravity);
    if (inst.hspeed() != 0 || inst.vspeed() != 0) {
      inst.x += inst.hspeed();
      inst.y += inst.vspeed();
    }
    // Outside-room fires once, when the box leaves the room entirely.
    BBox b = inst.bbox();
    // A box that still touches the edge is inside: right == 0 does not count as having left.
    bool outside = b.right < 0 || b.left > room_width_ || b.bottom < 0 || b.top > room_height_;
    if (outside && !inst.outside_) {
      inst.outside_ = true;
      inst.onOutsideRoom();
    } else if (!outside) {
      inst.outside_ = false;
    }
  });
}

void Engine::runCollisions() {
  world_.runPhase([this](Instance& self) {
    const auto& kinds = self.collisionKinds();
    if (kinds.empty()) return;
    for (const ObjectKind* kind : kinds) {
      world_.eachOf(*kind, [&](Instance& other) {
        // Tested afresh for each pair, since an earlier collision event may have ended or moved
        // self. The other instance gets its event on its own turn, and only if its kinds list this
        // one.
        if (&other != &self && self.alive() && world_.overlaps(self, other)) self.onCollision(other);
      });
    }
  });
}

void Engine::runAlarms() {
  world_.runPhase([](Instance& inst) {
    // An alarm armed by an alarm event counts from the next frame, whichever its number.
    std::array<bool, 12> armed_now{};
    for (int i = 0; i < 12 && inst.alive(); ++i) {
      if (armed_now[i] || inst.alarm[i] <= 0) continue;
      if (--inst.alarm[i] == 0) {
        inst.alarm[i] = -1;  // before the event, so it can re-arm itself
        const std::array<int, 12> before = inst.alarm;
        inst.onAlarm(i);
        // Higher numbers are still to come in this loop. If alarm 2 sets alarm 5 to 3, alarm 5 is
        // skipped now and stays 3; otherwise it would drop to 2 in the same frame. Lower numbers
        // have already had their turn.
        for (int j = i + 1; j < 12; ++j) armed_now[j] = armed_now[j] || (inst.alarm[j] != before[j] && inst.alarm[j] > 0);
      }
    }
  });
}

void Engine::runTimelines() {
  world_.runPhase([this](Instance& inst) { advanceTimeline(inst, timelines_); });
}

void Engine::runAnimation() {
  world_.runPhase([](Instance& inst) {
    if (inst.sprite_index < 0 || inst.image_speed == 0) return;
    int frames = inst.image_number();
    if (frames <= 0) return;
    inst.image_index += inst.image_speed;
    if (inst.image_index >= frames) {
      // Takes off whole cycles and keeps the fraction: with 4 frames, 4.5 becomes 0.5, and a speed
      // above the frame count still lands in range.
      inst.image_index -= frames * std::floor(inst.image_index / frames);
      inst.onAnimationEnd();
    } else if (inst.image_index < 0) {
      // Playing backwards, -0.25 of 4 frames becomes 3.75.
      inst.image_index += frames * std::ceil(-inst.image_index / frames);
      // A tiny negative index can round up to exactly `frames`, which is one past the last.
      if (inst.image_index >= frames) inst.image_index = 0;
      inst.onAnimationEnd();
    }
  });
}

double Engine::currentTimeMs() const {
  // Constant within a frame, as frame_ moves on only after drawing. A windowed run without a clock
  // falls back to this too.
  if (config_.headless || !real_clock_) return frame_ * 1000.0 / room_speed;
  return real_clock_();
}

double Engine::deltaTimeUs() const { return step_ms_ * 1000.0; }

void Engine::addStateSection(const std::string& name, std::function<std::string()> dump) {
  // A second section of the same name replaces the first.
  state_sections_[name] = std::move(dump);
}

}  // namespace platform
