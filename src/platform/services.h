#pragma once
// What the layers above the engine hand down to the layers below: one object of each type, owned
// by the engine that the game (or a test) made. A fresh engine holds none, so nothing lives longer
// than the engine it serves, and two engines never share one.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace platform {

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The service of type T, or nullptr when none was handed down.
  template <class T>
  T* find() const {
    auto it = held_.find(typeid(T));
    return it == held_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // The service of type T, made with its default constructor on first use.
  template <class T>
  T& get() {
    if (T* held = find<T>()) return *held;
    return set(std::make_unique<T>());
  }
  // Hands down `service` (of type T or derived), replacing any earlier one.
  template <class T>
  T& set(std::unique_ptr<T> service) {
    T& ref = *service;
    held_[typeid(T)] = std::shared_ptr<void>(std::move(service));
    return ref;
  }
  template <class T>
  void remove() {
    held_.erase(typeid(T));
  }
  void clear() { held_.clear(); }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> held_;
};

}  // namespace platform
