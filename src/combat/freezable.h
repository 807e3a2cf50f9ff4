#pragma once
// The freeze every attack object offers: what is paused keeps its state, motion and timers and
// gets them back unchanged on resume. A fighter's pause reaches its energies through this.
namespace platform {
class Instance;
class World;
}  // namespace platform

namespace combat {

class Freezable {
 public:
  virtual ~Freezable() = default;
  virtual void pause() = 0;
  virtual void despause() = 0;
};

// pause() or despause() of the live instance `id` when it is Freezable; nothing otherwise.
void pauseEnergy(platform::World& world, int id);
void despauseEnergy(platform::World& world, int id);

}  // namespace combat
