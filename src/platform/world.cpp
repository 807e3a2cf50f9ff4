/*
 * Creates, finds, queries, runs and frees instances. Both ways of creating end in adopt, which
 * registers the instance and then runs its create event. A dead instance stays in instances_ with
 * alive_ false, so queries and loops test that flag, until collect frees it. The iterating_ count,
 * raised by eachOf and runDrawPhase, holds collect back while a loop is under way.
 */
#include "platform/world.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {

const ObjectFactory* ObjectRegistry::find(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

World::World() = default;

// Ends the instances while the world's members still exist, so that clean-up code can still reach
// them.
World::~World() { destroyAll(); }

Instance* World::createByName(const std::string& object, double x, double y, int depth) {
  const ObjectFactory* factory = objects_.find(object);
  if (!factory) return nullptr;
  std::unique_ptr<Instance> inst = (*factory)();
  Instance* raw = inst.get();
  adopt(std::move(inst), x, y, depth);
  return raw;
}

void World::adopt(std::unique_ptr<Instance> inst, double x, double y, int depth) {
  Instance* raw = inst.get();
  raw->world_ = this;
  raw->id_ = next_id_++;
  raw->order_ = next_order_++;
  raw->x = raw->xstart = raw->xprevious = x;
  raw->y = raw->ystart = raw->yprevious = y;
  raw->depth = depth;
  by_id_[raw->id_] = raw;
  instances_.push_back(std::move(inst));
  draw_order_stale_ = true;
  // Comes last, so the create event already sees its id, position and depth and can be found by
  // id. It may create more instances: instances_ may then reallocate, but raw stays valid because
  // the vector moves only the owning pointers.
  raw->onCreate();
}

Instance* World::find(int id) const {
  auto it = by_id_.find(id);
  // A dead instance keeps its entry here until collect, so being in the map is not enough.
  if (it == by_id_.end() || !it->second->alive_) return nullptr;
  return it->second;
}

Instance* World::firstOf(const ObjectKind& kind) const {
  for (const auto& inst : instances_)
    if (inst->alive_ && inst->isA(kind)) return inst.get();
  return nullptr;
}

int World::countOf(const ObjectKind& kind) const {
  int n = 0;
  for (const auto& inst : instances_)
    if (inst->alive_ && inst->isA(kind)) ++n;
  return n;
}

Instance* World::nearestOf(const ObjectKind& kind, double x, double y) const {
  Instance* best = nullptr;
  double bestDist = 0;
  for (const auto& inst : instances_) {
    if (!inst->alive_ || !inst->isA(kind)) continue;
    double d = std::hypot(inst->x - x, inst->y - y);
    // Measures to the instance's own x and y, not to its box. The strict comparison leaves a tie
    // with the instance created first.
    if (!best || d < bestDist) {
      best = inst.get();
      bestDist = d;
    }
  }
  return best;
}

void World::eachOf(const ObjectKind& kind, const std::function<void(Instance&)>& f) {
  ++iterating_;
  const size_t n = instances_.size();  // instances made inside f are not visited
  // Goes by index because f may create instances and make the vector reallocate, which would break
  // an iterator. Nothing is erased meanwhile, since collect returns early while iterating_ is
  // above zero.
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = instances_[i].get();
    if (inst->alive_ && inst->isA(kind)) f(*inst);
  }
  --iterating_;
}

bool World::overlaps(const Instance& a, const Instance& b) const {
  BBox p = a.bbox(), q = b.bbox();
  if (p.empty() || q.empty()) return false;
  // Boxes that only touch do not overlap: with one right edge at 10 and the other's left edge at
  // 10, 10 < 10 fails.
  return p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
}

Instance* World::firstOverlapping(const Instance& self, const ObjectKind& kind) const {
  for (const auto& inst : instances_)
    if (inst.get() != &self && inst->alive_ && inst->isA(kind) && overlaps(self, *inst)) return inst.get();
  return nullptr;
}

Instance* World::collisionCircle(double x, double y, double r, const ObjectKind& kind,
                                 const Instance* except) const {
  for (const auto& inst : instances_) {
    if (inst.get() == except || !inst->alive_ || !inst->isA(kind)) continue;
    BBox b = inst->bbox();
    if (b.empty()) continue;
    // Clamping the centre into the box gives the box's nearest point. For a box from 10 to 20
    // across and 0 to 10 down, centre (5, 5) gives (10, 5); the squared distance 25 meets a radius
    // of 5, and touching counts as a hit.
    double cx = std::clamp(x, b.left, b.right), cy = std::clamp(y, b.top, b.bottom);
    if ((cx - x) * (cx - x) + (cy - y) * (cy - y) <= r * r) return inst.get();
  }
  return nullptr;
}

Instance* World::collisionRectangle(double x1, double y1, double x2, double y2, const ObjectKind& kind,
                                    const Instance* except) const {
  // Accepts the corners in any order; the test below needs x1 <= x2 and y1 <= y2.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (const auto& inst : instances_) {
    if (inst.get() == except || !inst->alive_ || !inst->isA(kind)) continue;
    BBox b = inst->bbox();
    if (b.empty()) continue;
    if (b.left <= x2 && x1 <= b.right && b.top <= y2 && y1 <= b.bottom) return inst.get();
  }
  return nullptr;
}

void World::broadcast(const std::string& message) {
  eachInstance([&](Instance& inst) { inst.onBroadcast(message); });
}

std::vector<Instance*> World::instances() const {
  std::vector<Instance*> out;
  for (const auto& inst : instances_)
    if (inst->alive_) out.push_back(inst.get());
  return out;
}

int World::liveCount() const {
  int n = 0;
  for (const auto& inst : instances_)
    if (inst->alive_) ++n;
  return n;
}

void World::collect() {
  if (iterating_ > 0 || dead_ == 0) return;
  // The ids go first, while the instances they are read from still exist. The draw list also holds
  // raw pointers, so it is marked stale and rebuilt before its next use.
  for (const auto& inst : instances_)
    if (!inst->alive_) by_id_.erase(inst->id_);
  std::erase_if(instances_, [](const std::unique_ptr<Instance>& inst) { return !inst->alive_; });
  dead_ = 0;
  draw_order_stale_ = true;
}

void World::endNonPersistent() {
  eachInstance([](Instance& inst) {
    if (!inst.persistent) inst.destroy();
  });
  collect();
}

void World::destroyAll() {
  eachInstance([](Instance& inst) { inst.destroy(); });
  collect();
}

void World::runPhase(const std::function<void(Instance&)>& event) {
  eachInstance(event);
  collect();
}

void World::sortDrawOrder() {
  auto before = [](const Instance* a, const Instance* b) {
    // Greater depth sorts first and so is drawn underneath: depth 10 comes before depth 0.
    if (a->depth != b->depth) return a->depth > b->depth;
    return a->order_ < b->order_;
  };
  if (draw_order_stale_) {
    draw_order_.clear();
    draw_order_.reserve(instances_.size());
    for (const auto& inst : instances_) draw_order_.push_back(inst.get());
    draw_order_stale_ = false;
  }
  // Depths change freely in game code; the order is checked every frame and re-sorted only
  // when it broke. Creation order breaks every tie, so a plain sort is stable enough and, unlike
  // std::stable_sort, needs no buffer from the heap.
  if (!std::is_sorted(draw_order_.begin(), draw_order_.end(), before))
    std::sort(draw_order_.begin(), draw_order_.end(), before);
}

void World::runDrawPhase(const std::function<void(Instance&)>& event) {
  sortDrawOrder();
  ++iterating_;
  // An instance created by the event only marks the list stale, so it is first drawn in a later
  // draw phase. One destroyed earlier in this loop is still listed, hence the alive_ test.
  for (size_t i = 0, n = draw_order_.size(); i < n; ++i) {
    Instance* inst = draw_order_[i];
    if (inst->alive_) event(*inst);
  }
  --iterating_;
  collect();
}

}  // namespace platform
