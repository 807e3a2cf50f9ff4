#pragma once
// The world owns every live instance. Instances are reached by id; a dead id finds nothing, so a
// stored id never dangles. Destroyed instances are freed only at safe points between phases.
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/instance.h"

namespace platform {

using ObjectFactory = std::function<std::unique_ptr<Instance>()>;

// Object kinds by name, so rooms and scripts can place instances by their object name.
class ObjectRegistry {
 public:
  template <class T>
  void add() {
    factories_[T::staticKind().name] = [] { return std::make_unique<T>(); };
  }
  const ObjectFactory* find(const std::string& name) const;

 private:
  std::map<std::string, ObjectFactory> factories_;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Creation runs the create event at once. Instances created while a phase runs join from the
  // next phase on.
  template <class T>
  T* create(double x, double y) {
    return createDepth<T>(x, y, 0);
  }
  template <class T>
  T* createDepth(double x, double y, int depth) {
    auto inst = std::make_unique<T>();
    T* raw = inst.get();
    adopt(std::move(inst), x, y, depth);
    return raw;
  }
  Instance* createByName(const std::string& object, double x, double y, int depth);
  ObjectRegistry& objects() { return objects_; }

  Instance* find(int id) const;  // nullptr when dead or unknown
  template <class T>
  T* get(int id) const {
    Instance* inst = find(id);
    return inst && inst->is<T>() ? static_cast<T*>(inst) : nullptr;
  }
  bool exists(int id) const { return find(id) != nullptr; }

  // Queries over an object kind and its children.
  template <class T>
  T* first() const {
    return static_cast<T*>(firstOf(T::staticKind()));
  }
  template <class T>
  bool any() const {
    return firstOf(T::staticKind()) != nullptr;
  }
  template <class T>
  int count() const {
    return countOf(T::staticKind());
  }
  template <class T>
  T* nearest(double x, double y) const {
    return static_cast<T*>(nearestOf(T::staticKind(), x, y));
  }
  // Runs f on each live instance of T; safe when f creates or destroys instances.
  template <class T, class F>
  void each(F&& f) {
    eachOf(T::staticKind(), [&](Instance& inst) { f(static_cast<T&>(inst)); });
  }
  Instance* firstOf(const ObjectKind& kind) const;
  int countOf(const ObjectKind& kind) const;
  Instance* nearestOf(const ObjectKind& kind, double x, double y) const;
  void eachOf(const ObjectKind& kind, const std::function<void(Instance&)>& f);
  void eachInstance(const std::function<void(Instance&)>& f) { eachOf(Instance::staticKind(), f); }

  // Collision queries on bounding boxes.
  bool overlaps(const Instance& a, const Instance& b) const;
  Instance* firstOverlapping(const Instance& self, const ObjectKind& kind) const;
  Instance* collisionCircle(double x, double y, double r, const ObjectKind& kind,
                            const Instance* except = nullptr) const;
  Instance* collisionRectangle(double x1, double y1, double x2, double y2, const ObjectKind& kind,
                               const Instance* except = nullptr) const;

  // Sends a broadcast message to every live instance.
  void broadcast(const std::string& message);

  // Every live instance, in creation order.
  std::vector<Instance*> instances() const;
  int liveCount() const;

  // Frees destroyed instances unless a phase is iterating; the engine calls it between phases.
  void collect();
  // Ends every instance that is not persistent (destroy and clean-up run), as a room change does.
  void endNonPersistent();
  void destroyAll();

  // One phase of the frame over every live instance, in creation order (or draw order).
  void runPhase(const std::function<void(Instance&)>& event);
  void runDrawPhase(const std::function<void(Instance&)>& event);  // higher depth first

 private:
  friend class Instance;
  void adopt(std::unique_ptr<Instance> inst, double x, double y, int depth);
  void noteDestroyed() { ++dead_; }
  void sortDrawOrder();

  ObjectRegistry objects_;
  std::vector<std::unique_ptr<Instance>> instances_;
  std::unordered_map<int, Instance*> by_id_;
  std::vector<Instance*> draw_order_;
  bool draw_order_stale_ = true;
  int next_id_ = 100000;
  uint64_t next_order_ = 0;
  int dead_ = 0;
  int iterating_ = 0;
};

}  // namespace platform
