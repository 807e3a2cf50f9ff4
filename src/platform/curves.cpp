/*
 * Stores named curves and samples them by interpolating between the two points around a position.
 * Defining a curve sorts the points of its channels, which the binary search in evaluation relies
 * on. Sampling by index goes from registry to curve to channel, and a missing one gives 0.
 */
#include "platform/curves.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace platform {

double CurveChannel::evaluate(double pos) const {
  if (points.empty()) return 0;
  if (!(pos > points.front().pos)) return points.front().value;  // NaN lands here too
  if (pos >= points.back().pos) return points.back().value;
  auto after = std::upper_bound(points.begin(), points.end(), pos,
                                [](double p, const CurvePoint& point) { return p < point.pos; });
  // The two end checks above leave pos strictly between the first and last points, so both
  // neighbours exist.
  const CurvePoint& b = *after;
  const CurvePoint& a = *(after - 1);
  double span = b.pos - a.pos;
  double t = span > 0 ? (pos - a.pos) / span : 1.0;
  // Eases in and out, flat at both ends: 0.25 becomes 0.15625, while 0.5 stays 0.5.
  if (interpolation == CurveInterpolation::Smooth) t = t * t * (3 - 2 * t);
  return a.value + (b.value - a.value) * t;
}

const CurveChannel* AnimationCurve::channel(const std::string& channel_name) const {
  for (const CurveChannel& c : channels)
    if (c.name == channel_name) return &c;
  return nullptr;
}

const CurveChannel* AnimationCurve::channel(int index) const {
  if (index < 0 || index >= static_cast<int>(channels.size())) return nullptr;
  return &channels[index];
}

int CurveRegistry::define(AnimationCurve curve) {
  for (CurveChannel& c : curve.channels)
    std::sort(c.points.begin(), c.points.end(),
              [](const CurvePoint& a, const CurvePoint& b) { return a.pos < b.pos; });
  // Growing the vector can move the curves, so pointers from get or find must not be kept across a
  // define.
  curves_.push_back(std::move(curve));
  return static_cast<int>(curves_.size()) - 1;
}

const AnimationCurve* CurveRegistry::get(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  return &curves_[index];
}

const AnimationCurve* CurveRegistry::find(const std::string& name) const {
  for (const AnimationCurve& c : curves_)
    if (c.name == name) return &c;
  return nullptr;
}

double CurveRegistry::sample(int index, const std::string& channel_name, double pos) const {
  const AnimationCurve* curve = get(index);
  if (!curve) return 0;
  const CurveChannel* channel = curve->channel(channel_name);
  return channel ? channel->evaluate(pos) : 0;
}

CurveRegistry& curves() { return engine().curves(); }

}  // namespace platform
