/*
 * Starts a sequence for a caster, follows it while it plays and cleans up afterwards. The starters
 * share startAt, which hides the caster, creates a manager and calls its init; from then on onStep
 * polls for the end of playback and onBroadcast turns messages into movement, zoom, impact effects
 * and the closing hit. Managers hold fighters by instance id and look them up at each use, so one
 * that is gone is skipped. The finished flag makes end run once and takes the manager out of the
 * searches for a live one.
 */
#include "moves/sequence_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/multi_track_camera.h"
#include "combat/camera_helpers.h"
#include "combat/effects.h"
#include "combat/player_base.h"
#include "combat/solid.h"
#include "moves/sequence_tracks.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sequence.h"

namespace moves {
namespace {

constexpr int kEndStun = 50;
constexpr double kRestingSequenceZoom = 0.2;
constexpr double kAboveFloor = 50;

// Splits at each underscore and keeps empty fields, so there is at least one entry: "end_12_90"
// gives "end", "12" and "90", and an empty message gives one empty field.
std::vector<std::string> fields(const std::string& message) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t cut = message.find('_', start);
    out.push_back(message.substr(start, cut - start));
    if (cut == std::string::npos) return out;
    start = cut + 1;
  }
}

// A whole field read as a decimal number; false for an empty, partly numeric or endless one.
bool number(const std::string& field, double& out) {
  // Without this test an empty field would pass below, since strtod stops where it began, which is
  // also the string's end.
  if (field.empty()) return false;
  char* end = nullptr;
  out = std::strtod(field.c_str(), &end);
  return end == field.c_str() + field.size() && std::isfinite(out);
}

combat::PlayerBase* fighter(int id) { return platform::engine().world().get<combat::PlayerBase>(id); }

// The depth the manager and the layer get, and what the starter does after init.
SequenceManager* startAt(combat::PlayerBase& caster, int sequence, double x, double y, int depth, int layer_depth,
                         std::function<void()> on_finish) {
  caster.visible = false;
  auto* manager = caster.world().createDepth<SequenceManager>(x, y, depth);
  manager->init(sequence, x, y, caster.id(), caster.enemigo, std::move(on_finish), layer_depth);
  return manager;
}

void nothing() {}

}  // namespace

void SequenceManager::init(int sequence, double px, double py, int caster, int opponent,
                           std::function<void()> finish, int layer_depth) {
  // Tests and the move sweep run without the battle's rooms, which register these.
  if (!world().objects().find(SequenceTarget::staticKind().name)) registerSequenceObjects(world().objects());
  sequence_asset = sequence;
  delegate = caster;
  enemy = opponent;
  on_finish = std::move(finish);
  // end destroys the sequence but leaves the layer, so later sequences find it here.
  if (!platform::layerExists(sequence_layer)) platform::layerCreate(layer_depth, sequence_layer);
  sequence_id = platform::layerSequenceCreate(sequence_layer, px, py, sequence);
  platform::layerSequencePlay(sequence_id);
  platform::layerSequenceSpeedscale(sequence_id, sequence_speed);
}

void SequenceManager::updateXandY(double px, double py) {
  platform::layerSequenceX(sequence_id, px);
  platform::layerSequenceY(sequence_id, py);
}

void SequenceManager::centerSequenceView() {
  platform::Engine& e = platform::engine();
  const combat::obj_solid* floor = world().first<combat::obj_solid>();
  // With the floor at y = 500 in a room 1280 wide this gives (640, 450). Without a floor object
  // the room's bottom edge stands in for it.
  updateXandY(e.roomWidth() / 2.0, (floor ? floor->y : e.roomHeight()) - kAboveFloor);
}

void SequenceManager::setImageAngle() {
  if (const combat::PlayerBase* caster = fighter(delegate)) updateImageAngle(caster->image_angle);
}

void SequenceManager::updateImageAngle(double angle) { platform::layerSequenceAngle(sequence_id, angle); }

// Takes only the sign of the caster's scale: -1.5 mirrors the art without enlarging it, and zero
// counts as positive.
void SequenceManager::updateImageXscale() {
  if (const combat::PlayerBase* caster = fighter(delegate))
    platform::layerSequenceXscale(sequence_id, caster->image_xscale < 0 ? -1 : 1);
}

bool SequenceManager::ownsTrack(int instance) const { return platform::layerSequenceMadeInstance(sequence_id, instance); }

// Returns the first listed id that the world still finds, skipping those whose instance is gone.
platform::Instance* SequenceManager::ownTrack(const std::string& object) const {
  for (int id : platform::layerSequenceInstances(sequence_id, object))
    if (platform::Instance* inst = world().find(id)) return inst;
  return nullptr;
}

void SequenceManager::onStep() {
  if (!finished && platform::layerSequenceIsFinished(sequence_id)) end();
}

void SequenceManager::end() {
  // Set before the callback, so that a search for the live manager made inside on_finish passes
  // over this one.
  finished = true;
  if (on_finish) on_finish();
  platform::debugLog("¡La secuencia terminó!");
  // Both lists are taken while the sequence still exists, because the lookup goes through
  // sequence_id.
  const std::vector<int> tracks = platform::layerSequenceInstances(sequence_id);
  const std::vector<int> cameras = platform::layerSequenceInstances(sequence_id, SequenceTrackCamera::staticKind().name);
  platform::layerSequenceDestroy(sequence_id);
  destroy();
  if (combat::PlayerBase* caster = fighter(delegate)) caster->visible = true;
  // Another sequence may hold the camera now: give it back only from this one's own track camera.
  if (battle::MultiTrackCamera* camera = battle::battleCamera()) {
    // True only while the camera is in focus type 0 and tracks at least one of this sequence's own
    // camera objects.
    const bool holds = camera->focus_type == 0 && std::any_of(cameras.begin(), cameras.end(), [&](int id) {
      return std::find(camera->to_track.begin(), camera->to_track.end(), id) != camera->to_track.end();
    });
    bool others = false;
    world().each<SequenceManager>([&](SequenceManager& m) { others = others || (&m != this && !m.finished); });
    if (holds) camera->stopFijacion();
    // If a second sequence has already taken the camera, holds is false and others is true, so its
    // focus and zoom stay untouched. If no other manager is playing, the zoom returns to rest even
    // when this sequence had no track camera.
    if (holds || !others) {
      camera->sequence_zoom = kRestingSequenceZoom;
      camera->sequence_zoom_forced = true;
    }
  }
  for (int id : tracks)
    if (platform::Instance* inst = world().find(id)) inst->destroy();
}

void SequenceManager::onBroadcast(const std::string& message) {
  const int source = platform::sequenceMessageSource();
  // A message without a source reaches every unfinished manager; one with a source is handled only
  // by the manager playing that sequence.
  if (finished || (source != platform::noone && source != sequence_id)) return;  // another sequence's
  platform::debugLog(message);
  const std::vector<std::string> f = fields(message);
  const std::string& command = f[0];
  if (command == "targetEnemy") {
    // Places the sequence on the opponent once; it does not follow later movement.
    if (const combat::PlayerBase* opponent = fighter(enemy)) updateXandY(opponent->x, opponent->y);
  } else if (command == "heavyHurt") {
    if (platform::Instance* target = ownTrack(SequenceTarget::staticKind().name))
      combat::createGFXImpact(*this, *target, combat::ImpactKind::HEAVY);
  } else if (command == "zoom") {
    double zoom = 0;
    // "zoom_0.5" sets 0.5, while a missing or malformed value leaves the zoom alone.
    if (f.size() >= 2 && number(f[1], zoom)) combat::setZoom(zoom);
  } else if (command == "end") {
    // "end_8_45" hits the opponent with speed 8 and direction 45. It does not finish the manager,
    // which goes on until onStep sees playback over.
    double speed = 0, direction = 0;
    if (f.size() >= 3 && number(f[1], speed) && number(f[2], direction))
      if (combat::PlayerBase* opponent = fighter(enemy)) opponent->heridaGrave(speed, direction, kEndStun);
  }
}

SequenceManager* start_sequence(combat::PlayerBase& caster, int sequence, double x, double y) {
  return startAt(caster, sequence, x, y, caster.depth + 10, 0, nothing);
}

SequenceManager* start_sequence_depth(combat::PlayerBase& caster, int sequence, double x, double y, int depth) {
  return startAt(caster, sequence, x, y, depth, depth, nothing);
}

SequenceManager* start_sequence_ext(combat::PlayerBase& caster, int sequence, double x, double y,
                                    std::function<void()> on_finish) {
  return startAt(caster, sequence, x, y, caster.depth + 10, 0, std::move(on_finish));
}

SequenceManager* start_sequence_special(combat::PlayerBase& caster, int sequence, double x, double y,
                                        std::optional<int> layer_depth) {
  // For a caster at depth 20 the manager goes to 30 and a newly made layer to 19.
  SequenceManager* manager =
      startAt(caster, sequence, x, y, caster.depth + 10, layer_depth.value_or(caster.depth - 1), nothing);
  // Angle and facing are copied once, so later turns of the caster do not reach the art unless
  // these are called again.
  manager->setImageAngle();
  manager->updateImageXscale();
  return manager;
}

SequenceManager* liveSequenceManager(int caster) {
  SequenceManager* newest = nullptr;
  platform::engine().world().each<SequenceManager>([&](SequenceManager& m) {
    // Each match replaces the one before, so the result is the newest only as long as the world
    // visits managers in creation order.
    if (!m.finished && m.delegate == caster) newest = &m;
  });
  return newest;
}

SequenceManager* sequenceManagerOwning(int track) {
  SequenceManager* owner = nullptr;
  platform::engine().world().each<SequenceManager>([&](SequenceManager& m) {
    if (!owner && !m.finished && m.ownsTrack(track)) owner = &m;
  });
  return owner;
}

// init takes a registered SequenceTarget as the sign that this whole set is present, so the kinds
// must be added together.
void registerSequenceObjects(platform::ObjectRegistry& objects) {
  objects.add<SequenceManager>();
  objects.add<SequencePlayerReset>();
  objects.add<SequenceTarget>();
  objects.add<SequenceTrackCamera>();
  objects.add<obj_seq_manager>();
  // Called from one of seq_osgrim_ult's own moments; it does nothing.
  platform::registerSequenceFunction("seq_osgrim_ult_Moment", [](int) {});
}

}  // namespace moves
