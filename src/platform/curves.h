#pragma once
// Animation curves: named curves made of named channels, each a function on [0, 1]
// given by points. Screens and effects sample them by phase.
#include <string>
#include <vector>

namespace platform {

struct CurvePoint {
  double pos = 0;
  double value = 0;
};

enum class CurveInterpolation { Linear, Smooth };

struct CurveChannel {
  std::string name;
  CurveInterpolation interpolation = CurveInterpolation::Smooth;
  std::vector<CurvePoint> points;  // sorted by pos

  // Value at `pos`; positions outside [0, 1] are clamped. An empty channel is 0.
  double evaluate(double pos) const;
};

struct AnimationCurve {
  std::string name;
  std::vector<CurveChannel> channels;

  const CurveChannel* channel(const std::string& channel_name) const;
  const CurveChannel* channel(int index) const;
};

class CurveRegistry {
 public:
  // Adds a curve and returns its index (the order curves were defined in).
  int define(AnimationCurve curve);
  const AnimationCurve* get(int index) const;
  const AnimationCurve* find(const std::string& name) const;
  int size() const { return static_cast<int>(curves_.size()); }

  // Channel `channel_name` of curve `index` at `pos`; 0 when either is missing.
  double sample(int index, const std::string& channel_name, double pos) const;

 private:
  std::vector<AnimationCurve> curves_;
};

// The current engine's curves (Engine::curves).
CurveRegistry& curves();

}  // namespace platform
