/*
 * Turns a named pose and a frame number into a painted fighter, in two stages. poseFor picks a
 * role's function from a table, and that function fills a PoseFrame, plain numbers for joint
 * angles and effect strengths, often by blending key poses. The drawing half turns those numbers
 * into joint positions around the hip, in figure units with y pointing down, and a Painter maps
 * them to pixels. The figure is painted from the far side to the near side on a layer of its own,
 * then laid over its aura and speed streaks, with ki, hit flashes and the shield on top. The pose
 * table is the one piece of state kept between calls, and it is only read once built.
 */
#include "content/art_fighter_pose.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

#include "content/art_fighter.h"
#include "platform/mathutil.h"

namespace content {

using namespace platform;

namespace {


double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Blends number by number: t = 0 gives a, t = 1 gives b. Angles take no short way round the
// circle. Between the raised back arm at -160 and the thrust one at 84 the midpoint is -38, so the
// arm swings down behind the hip on its way forward.
PoseFrame mixPose(const PoseFrame& a, const PoseFrame& b, double t) {
  PoseFrame p;
  auto m = [&](double PoseFrame::*f) { p.*f = lerp(a.*f, b.*f, t); };
  // A field missing from this list keeps PoseFrame's default in a blended frame, whatever the keys
  // say. A new double field must be added here to work in the roles that use keyed.
  for (auto f : {&PoseFrame::dx, &PoseFrame::dy, &PoseFrame::lean, &PoseFrame::body_rot, &PoseFrame::head_tilt,
                 &PoseFrame::front_upper, &PoseFrame::front_lower, &PoseFrame::back_upper, &PoseFrame::back_lower,
                 &PoseFrame::front_thigh, &PoseFrame::front_shin, &PoseFrame::back_thigh, &PoseFrame::back_shin,
                 &PoseFrame::aura, &PoseFrame::ki_front, &PoseFrame::ki_back, &PoseFrame::ki_above,
                 &PoseFrame::impact_front, &PoseFrame::impact_back, &PoseFrame::impact_foot, &PoseFrame::speed_lines,
                 &PoseFrame::shield, &PoseFrame::ki_phase})
    m(f);
  // The face is a code, not an amount, so it switches at the halfway point instead of blending.
  p.face = t < 0.5 ? a.face : b.face;
  return p;
}

// Frame f of n spread over the keys: the first frame shows the first key, the last the last.
PoseFrame keyed(const std::vector<PoseFrame>& keys, int f, int n) {
  // The list must hold at least one key. Returning early for a single key also keeps the unsigned
  // size() - 2 below from wrapping round, and the test on n avoids a division by zero.
  if (keys.size() == 1 || n <= 1) return keys.front();
  // With four keys and six frames, a frame advances 3/5 of a key: frame 1 lands at 0.6, which is
  // 60 % of the way from the first key to the second, and frame 3 at 1.8, which is 80 % from the
  // second to the third.
  double t = static_cast<double>(f) / (n - 1) * (keys.size() - 1);
  // On the last of those six frames t is 3. The cap holds i at 2, so the blend runs from key 2 to
  // key 3 with a weight of 1 and does not read past the end.
  size_t i = std::min(static_cast<size_t>(t), keys.size() - 2);
  return mixPose(keys[i], keys[i + 1], t - i);
}

// The fighting guard every other pose starts from: fists up, knees bent, floating.
PoseFrame guard() {
  PoseFrame p;
  p.lean = 4;
  // Limb angles start at straight down (0) and go through forward (90) to straight up (180);
  // negative ones point behind. A forearm's angle is its own and not relative to the upper arm: 35
  // then 150 puts the elbow forward and low, and brings the fist back up to shoulder height.
  p.front_upper = 35, p.front_lower = 150;
  p.back_upper = 15, p.back_lower = 140;
  p.front_thigh = 22, p.front_shin = 4;
  p.back_thigh = -8, p.back_shin = -16;
  return p;
}

// The wind-up for the front hand: elbow behind the shoulder, trunk tipped slightly back, so that
// the blend into the blow travels forward. Some roles overwrite the arm angles for a deeper swing.
PoseFrame chamberFront() {
  PoseFrame p = guard();
  p.lean = -2, p.dx = -1;
  p.front_upper = -10, p.front_lower = 110;
  return p;
}

// The blows reach about a body's width ahead of the hip (the fist's centre 20 units out) and keep
// behind it no more than the guard does, so that the largest figures fit the close frames of the
// punch poses too.
PoseFrame jab(double impact) {
  PoseFrame p = guard();
  p.lean = 6, p.dx = -1.5;
  // Reach of the fist ahead of the hip: 17 sin 6 + 1.5 for the shoulder, 10 sin 80 for the upper
  // arm and 9.5 sin 66 for the forearm make 21.8; dx takes back 1.5, leaving about 20.3 units.
  p.front_upper = 80, p.front_lower = 66;
  p.impact_front = impact;
  return p;
}

PoseFrame cross(double impact) {
  PoseFrame p = guard();
  // The rear shoulder sits 3 units behind the front one, so this blow leans further than the jab
  // and gives up less in dx to land at the same distance, about 20.2 units.
  p.lean = 10, p.dx = -0.5;
  p.back_upper = 84, p.back_lower = 80;
  p.front_upper = 10, p.front_lower = 140;
  p.back_thigh = -14, p.back_shin = -22;
  p.impact_back = impact;
  return p;
}

PoseFrame kick(double impact) {
  PoseFrame p = guard();
  // The leg is longer than the arm, so the hip moves back more: 1.2 + 13 sin 55 + 13 sin 65 is
  // 23.6, less 3 gives about 20.6 units.
  p.lean = 0, p.dx = -3;
  p.front_thigh = 55, p.front_shin = 65;
  p.back_thigh = -6, p.back_shin = -12;
  p.front_upper = 40, p.front_lower = 140;
  p.back_upper = -30, p.back_lower = 20;
  p.impact_foot = impact;
  return p;
}

// The rising finisher: the fist comes up under the chin.
PoseFrame lunge(double impact) {
  PoseFrame p = guard();
  p.lean = 12, p.dx = -1;
  p.front_upper = 95, p.front_lower = 140;
  p.back_upper = -20, p.back_lower = 0;
  p.front_thigh = 14, p.front_shin = -10;
  p.back_thigh = -2, p.back_shin = -20;
  p.impact_front = impact;
  return p;
}

// Starts from a blank pose instead of the guard: arms held down and away, legs spread evenly. Face
// 2 opens the mouth, and the negative head_tilt lifts the head. An aura above 1 is allowed; the
// drawing then widens the flames instead of making them more opaque.
PoseFrame powerUp(double aura) {
  PoseFrame p;
  p.lean = -3, p.head_tilt = -1.5, p.face = 2;
  p.front_upper = 28, p.front_lower = 14;
  p.back_upper = -28, p.back_lower = -14;
  p.front_thigh = 22, p.front_shin = 8;
  p.back_thigh = -22, p.back_shin = -8;
  p.aura = aura;
  return p;
}

PoseFrame handsAtHip(double ki) {
  PoseFrame p = guard();
  p.lean = -8, p.dx = -2;
  p.front_upper = -35, p.front_lower = 45;
  p.back_upper = -42, p.back_lower = 38;
  // thrust uses the same ki field, so a blend between the two poses carries one ball from the hip
  // to the outstretched hand.
  p.ki_front = ki;
  p.face = 2;
  return p;
}

PoseFrame thrust(double ki) {
  PoseFrame p = guard();
  p.lean = 12, p.dx = 2;
  p.front_upper = 88, p.front_lower = 90;
  p.back_upper = 84, p.back_lower = 88;
  p.front_thigh = 30, p.front_shin = 10;
  p.back_thigh = -25, p.back_shin = -20;
  p.ki_front = ki;
  p.face = 2;
  return p;
}

PoseFrame armsRaised(double ki) {
  // Keeps the open mouth, the spread legs and an aura of 0.6, and replaces only the arms. The ball
  // goes into ki_above, which is drawn over the head and not in a hand.
  PoseFrame p = powerUp(0.6);
  p.front_upper = 165, p.front_lower = 172;
  p.back_upper = -160, p.back_lower = -172;
  p.ki_above = ki;
  return p;
}

PoseFrame dashPose() {
  PoseFrame p;
  p.lean = 50, p.dx = 2;
  p.front_upper = 82, p.front_lower = 86;
  p.back_upper = -70, p.back_lower = -55;
  p.front_thigh = -45, p.front_shin = -75;
  p.back_thigh = -62, p.back_shin = -88;
  p.speed_lines = 1;
  return p;
}

using PoseFn = std::function<PoseFrame(int f, int n)>;

// One full sine over n frames: with n = 4 it gives 0, 1, 0, -1. Frame n would equal frame 0, so a
// looping sprite closes without a jump.
double wave(int f, int n) { return std::sin(2 * kPi * f / std::max(1, n)); }

const std::unordered_map<std::string, PoseFn>& poseTable() {
  // Built on the first call and shared by later ones. The "stand" entry has to stay, because
  // poseFor falls back on it without a further check.
  static const std::unordered_map<std::string, PoseFn> table = {
      {"stand",
       [](int f, int n) {
         PoseFrame p = guard();
         // Image y grows downward, so the minus sign makes the figure rise in the first half of
         // the loop and sink in the second.
         p.dy = -1.2 * wave(f, n);
         p.front_lower += 4 * wave(f, n);
         return p;
       }},
      {"bust", [](int, int) { return guard(); }},
      {"front",
       [](int f, int n) {
         PoseFrame p;
         p.lean = 28;
         p.front_upper = 60, p.front_lower = 110;
         p.back_upper = -40, p.back_lower = -20;
         p.front_thigh = -18, p.front_shin = -55;
         p.back_thigh = -34, p.back_shin = -70;
         p.speed_lines = 0.5 + 0.2 * wave(f, n);
         p.dy = -0.8 * wave(f, n);
         return p;
       }},
      {"back",
       [](int f, int n) {
         PoseFrame p;
         p.lean = -18;
         p.front_upper = 70, p.front_lower = 125;
         p.back_upper = 50, p.back_lower = 110;
         p.front_thigh = 42, p.front_shin = 12;
         p.back_thigh = 22, p.back_shin = -4;
         p.dy = -0.8 * wave(f, n);
         return p;
       }},
      {"jump",
       [](int f, int n) {
         PoseFrame p;
         p.lean = 6;
         p.front_upper = 165, p.front_lower = 172;
         p.back_upper = -30, p.back_lower = -18;
         p.front_thigh = 12, p.front_shin = -12;
         p.back_thigh = -10, p.back_shin = -26;
         p.dy = -wave(f, n);
         return p;
       }},
      {"fall",
       [](int f, int n) {
         PoseFrame p;
         p.lean = -6;
         p.front_upper = 135, p.front_lower = 160;
         p.back_upper = -135, p.back_lower = -160;
         p.front_thigh = 32, p.front_shin = -8;
         p.back_thigh = -6, p.back_shin = -30;
         p.dy = wave(f, n);
         return p;
       }},
      {"pre_carga",
       [](int f, int n) {
         PoseFrame p = handsAtHip(0);
         p.face = 0;
         p.dy = 2;
         p.front_thigh = 30, p.front_shin = -6;
         p.back_thigh = -22, p.back_shin = 4;
         p.aura = 0.25 + 0.1 * wave(f, n);
         return p;
       }},
      {"carga",
       [](int f, int n) {
         PoseFrame p = powerUp(0.85 + 0.15 * wave(f, n));
         // Divides by n and not n - 1, so the phase stops one step short of a full turn and the
         // flames run on smoothly into frame 0.
         p.ki_phase = static_cast<double>(f) / std::max(1, n);
         p.dy = 0.6 * wave(f, n);
         return p;
       }},
      {"transform",
       [](int f, int n) {
         // This role plays once instead of looping, so t reaches 1 on the last frame and the aura
         // climbs from 0.3 to 1.3. A single frame shows the finished state.
         double t = n > 1 ? static_cast<double>(f) / (n - 1) : 1;
         PoseFrame p = powerUp(0.3 + 1.0 * t);
         p.ki_phase = t;
         // The tremble has a fixed period of four frames, however long the transformation lasts.
         p.dy = 0.8 * wave(f, 4);
         return p;
       }},
      {"ki_blast",
       [](int f, int n) {
         PoseFrame wind = chamberFront();
         wind.front_upper = -45, wind.front_lower = 10;
         PoseFrame push = jab(0);
         push.front_lower = 92;
         push.ki_front = 4.5;
         PoseFrame follow = push;
         follow.ki_front = 2;
         follow.lean = 8;
         // Naming a key twice holds it. With seven frames, frames 2 to 4 all fall between the two
         // equal push keys, and the ball then shrinks from 4.5 to 2 over the last two.
         return keyed({wind, push, push, follow}, f, n);
       }},
      {"hurt",
       [](int f, int) {
         // Struck in front: head and chest snap back, the loose arms and legs trail forward.
         PoseFrame p;
         // The lean steps through -26, -30, -34 and the front arm alternates between two angles, a
         // jerky shudder that repeats after six frames. Face 1 shuts the eyes.
         p.lean = -26 - 4 * (f % 3), p.dx = -3, p.head_tilt = -2, p.face = 1;
         p.front_upper = 62 + 8 * (f % 2), p.front_lower = 95;
         p.back_upper = 38, p.back_lower = 75;
         p.front_thigh = 38, p.front_shin = 20;
         p.back_thigh = 16, p.back_shin = 4;
         return p;
       }},
      {"p1", [](int f, int n) { return keyed({chamberFront(), jab(0.5), jab(1), guard()}, f, n); }},
      {"p2",
       [](int f, int n) {
         PoseFrame wind = guard();
         wind.back_upper = -30, wind.back_lower = 60, wind.lean = -4;
         return keyed({wind, cross(0.5), cross(1), guard()}, f, n);
       }},
      {"p3",
       [](int f, int n) {
         PoseFrame chamber = kick(0);
         chamber.front_thigh = 70, chamber.front_shin = 10;
         return keyed({chamber, kick(0.6), kick(1), chamber}, f, n);
       }},
      {"p4",
       [](int f, int n) {
         PoseFrame wind = chamberFront();
         wind.lean = -6, wind.dx = -2;
         wind.front_upper = -50, wind.front_lower = 40;
         PoseFrame hit = lunge(1.4);
         // The strength runs from 0 through 0.3 to 1.4, stays there between the two hit keys, then
         // falls to 0 in the guard, so the blend alone makes the flash swell and fade.
         return keyed({wind, lunge(0.3), hit, hit, guard()}, f, n);
       }},
      {"pair",
       [](int f, int n) {
         PoseFrame chamber = guard();
         chamber.front_upper = 140, chamber.front_lower = 170, chamber.lean = -5;
         PoseFrame hit = guard();
         hit.lean = 26, hit.dx = 2;
         hit.front_upper = 58, hit.front_lower = 52;
         hit.front_thigh = -20, hit.front_shin = -50, hit.back_thigh = -40, hit.back_shin = -70;
         hit.impact_front = 1;
         return keyed({chamber, hit, hit, guard()}, f, n);
       }},
      {"defeat_air",
       [](int f, int n) {
         PoseFrame p;
         p.body_rot = 60 + 8 * wave(f, n);
         p.face = 1;
         p.front_upper = 120, p.front_lower = 145;
         p.back_upper = 150, p.back_lower = 175;
         p.front_thigh = 45, p.front_shin = 70;
         p.back_thigh = 25, p.back_shin = 50;
         p.speed_lines = 0.6;
         return p;
       }},
      {"defeat",
       [](int f, int) {
         PoseFrame p;
         // A turn of 90 lays the figure on its back with the head to the rear. The offset is
         // applied after the turn, so dy = 20 still means down the image and drops the hip to
         // about floor level.
         p.body_rot = 90, p.dy = 20, p.dx = -4, p.face = 1;
         p.front_upper = 150 + 6 * f, p.front_lower = 175;
         p.back_upper = -10, p.back_lower = -5;
         p.front_thigh = 8, p.front_shin = 30;
         p.back_thigh = -4, p.back_shin = -4;
         return p;
       }},
      {"block",
       [](int f, int n) {
         PoseFrame p = guard();
         p.lean = -6, p.head_tilt = 1;
         p.front_upper = 62, p.front_lower = 178;
         p.back_upper = 48, p.back_lower = 168;
         p.front_thigh = 26, p.front_shin = 10;
         p.shield = 0.7 + 0.2 * wave(f, n);
         return p;
       }},
      {"intro",
       [](int f, int n) {
         PoseFrame crossed = guard();
         crossed.front_upper = 30, crossed.front_lower = 100, crossed.back_upper = 25, crossed.back_lower = 95;
         crossed.lean = -2;
         return keyed({crossed, crossed, powerUp(0.5), powerUp(1), guard()}, f, n);
       }},
      {"win",
       [](int f, int n) {
         PoseFrame p;
         p.front_upper = 172, p.front_lower = 178;
         p.back_upper = -25, p.back_lower = 70;
         p.front_thigh = 8, p.back_thigh = -8, p.front_shin = 0, p.back_shin = -4;
         p.face = 2;
         // Doubling n uses only half a sine, so the figure makes one hop per loop: with four
         // frames dy is 0, -1.06, -1.5, -1.06. The absolute value keeps the movement upward.
         p.dy = -1.5 * std::abs(wave(f, 2 * n));
         return p;
       }},
      {"dash",
       [](int f, int n) {
         PoseFrame p = dashPose();
         p.dy = 0.5 * wave(f, n);
         return p;
       }},
      {"rush",
       [](int f, int n) {
         PoseFrame a = dashPose();
         PoseFrame b = lunge(1.2);
         // Matches the streaks of dashPose, so they keep full strength while the pose blends from
         // the dash into the blow.
         b.speed_lines = 1;
         return keyed({a, a, b, b}, f, n);
       }},
      {"combo",
       [](int f, int) {
         // Cuts straight from blow to blow at full contact, with no blending between them, and
         // starts over after four frames.
         switch (f % 4) {
           case 0: return jab(1);
           case 1: return cross(1);
           case 2: return kick(1);
           default: return lunge(1.2);
         }
       }},
      {"spc",
       [](int f, int n) {
         return keyed({handsAtHip(1.5), handsAtHip(4), thrust(6), thrust(7.5), thrust(6)}, f, n);
       }},
      {"ult",
       [](int f, int n) {
         PoseFrame throwing = thrust(9);
         throwing.aura = 0.8;
         // Between the raised and the throwing key ki_above falls from 10 to 0 while ki_front
         // grows from 0 to 9, so the ball overhead shrinks as the one in the hand swells.
         return keyed({powerUp(0.8), armsRaised(5), armsRaised(10), throwing, throwing}, f, n);
       }},
      {"tech",
       [](int f, int n) {
         PoseFrame p = guard();
         p.front_upper = 28, p.front_lower = 168;
         p.back_upper = -10, p.back_lower = 5;
         p.head_tilt = 0.5;
         PoseFrame glow = p;
         glow.aura = 0.4, glow.ki_front = 2.5;
         return keyed({p, glow, glow, p}, f, n);
       }},
      {"map_stand", [](int f, int n) { PoseFrame p = guard(); p.dy = -0.8 * wave(f, n); return p; }},
      {"map_walk",
       [](int f, int n) {
         PoseFrame p;
         double s = wave(f, n);
         // The legs swing in opposition and the arms oppose the leg on their own side. At the top
         // of the wave the front thigh is at 25 and the front arm at -20. The shins stay 10
         // degrees behind their thighs, so the knees do not bend the wrong way.
         p.front_thigh = 25 * s, p.back_thigh = -25 * s;
         p.front_shin = 25 * s - 10, p.back_shin = -25 * s - 10;
         p.front_upper = -20 * s, p.back_upper = 20 * s;
         p.front_lower = p.front_upper + 20, p.back_lower = p.back_upper + 20;
         return p;
       }},
  };
  return table;
}

// --- painting -------------------------------------------------------------

using paint::Pt;
using paint::Rgba;

// 0 is straight down, 90 forward (+x) and 180 straight up, because the sine goes to x and the
// cosine to the downward y.
Pt dir(double deg) { return {std::sin(deg * kPi / 180), std::cos(deg * kPi / 180)}; }
Pt add(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt mul(Pt a, double k) { return {a.x * k, a.y * k}; }

// Where the skeleton's joints fall, in figure units with the hip at the origin.
struct Skeleton {
  Pt hip, shoulder_f, shoulder_b, neck, head, elbow_f, hand_f, elbow_b, hand_b, hip_f, hip_b, knee_f, foot_f, knee_b,
      foot_b;
};

constexpr double kTorso = 17, kNeck = 3, kHeadR = 6.5, kUpperArm = 10, kForearm = 9.5, kThigh = 13, kShin = 13;

// Chains the joints outward from the hip, each one starting where the last ended. The lean moves
// the trunk, head and arms but not the legs, which hang from the fixed hip. The pose's offset and
// body turn are left to Painter::map.
Skeleton skeleton(const PoseFrame& p, double head_scale) {
  Skeleton s;
  s.hip = {0, 0};
  Pt up{std::sin(p.lean * kPi / 180), -std::cos(p.lean * kPi / 180)};
  Pt chest = mul(up, kTorso);
  s.shoulder_f = add(chest, {1.5, 0.5});
  s.shoulder_b = add(chest, {-1.5, 0});
  s.neck = mul(up, kTorso + kNeck);
  // The head's centre lies along the spine at 17 + 3 + 6.5 - 1 = 25.5 units for a normal head; the
  // 1 sinks it into the neck. A larger head moves up by its extra radius. Despite its name,
  // head_tilt slides the head down or up and does not turn it.
  s.head = add(mul(up, kTorso + kNeck + kHeadR * head_scale - 1), {0, p.head_tilt});
  s.elbow_f = add(s.shoulder_f, mul(dir(p.front_upper), kUpperArm));
  s.hand_f = add(s.elbow_f, mul(dir(p.front_lower), kForearm));
  s.elbow_b = add(s.shoulder_b, mul(dir(p.back_upper), kUpperArm));
  s.hand_b = add(s.elbow_b, mul(dir(p.back_lower), kForearm));
  s.hip_f = {1.2, 0};
  s.hip_b = {-1.2, 0};
  s.knee_f = add(s.hip_f, mul(dir(p.front_thigh), kThigh));
  s.foot_f = add(s.knee_f, mul(dir(p.front_shin), kShin));
  s.knee_b = add(s.hip_b, mul(dir(p.back_thigh), kThigh));
  s.foot_b = add(s.knee_b, mul(dir(p.back_shin), kShin));
  return s;
}

// Lets the drawing code work in figure units. Points go through map and radii are multiplied by
// zoom, so one set of measurements serves frames of different sizes.
struct Painter {
  Image& img;
  double hx, hy, zoom, rot;  // hip on the image, pixels a unit, body turn (degrees, top goes back)
  double ox = 0, oy = 0;     // pose offset in units

  Pt map(Pt p) const {
    double a = rot * kPi / 180, c = std::cos(a), s = std::sin(a);
    // Turns first and offsets second, so ox and oy follow the image's axes even for a figure lying
    // down. With rot at 90 a head at (0, -25.5) goes to (-25.5, 0), straight behind the hip.
    Pt r{p.x * c + p.y * s, -p.x * s + p.y * c};
    return {hx + (r.x + ox) * zoom, hy + (r.y + oy) * zoom};
  }
  void limb(Pt a, Pt b, double ra, double rb, Rgba c) {
    Pt pa = map(a), pb = map(b);
    paint::capsule(img, pa.x, pa.y, pb.x, pb.y, ra * zoom, rb * zoom, c);
  }
  void circle(Pt c, double r, Rgba col) {
    Pt p = map(c);
    paint::fillCircle(img, p.x, p.y, r * zoom, col);
  }
  void ellipse(Pt c, double rx, double ry, Rgba col, double angle) {
    Pt p = map(c);
    // map turns the +x axis by minus rot in image coordinates, so the ellipse's own angle loses
    // the same amount to stay aligned with the points around it.
    paint::fillEllipse(img, p.x, p.y, rx * zoom, ry * zoom, col, angle - rot);
  }
  void poly(const std::vector<Pt>& pts, Rgba c) {
    std::vector<Pt> m;
    m.reserve(pts.size());
    for (const Pt& p : pts) m.push_back(map(p));
    paint::polygon(img, m, c);
  }
  void glow(Pt c, double r, Rgba col, double e = 2) {
    Pt p = map(c);
    paint::glow(img, p.x, p.y, r * zoom, col, e);
  }
};

struct Palette {
  Rgba skin, skin_back, top, top_back, under, pants, pants_back, sleeve, glove, boot, belt, hair;
  bool sleeves_full, gloves;
};

// Starts from bare arms and trousers in the main colour, then lets the outfit override parts. The
// clash checks come after the switch because they need the outfit's final colours.
Palette paletteFor(const FighterLook& L) {
  Palette p;
  p.skin = L.skin;
  p.skin_back = paint::scaled(L.skin, 0.78);
  p.hair = L.hair;
  p.top = L.primary;
  p.under = L.secondary;
  p.belt = L.secondary;
  p.pants = L.primary;
  p.boot = L.secondary;
  p.glove = L.skin;
  p.sleeve = L.skin;
  p.sleeves_full = false;
  p.gloves = false;
  switch (L.outfit) {
    case Outfit::Gi: p.boot = paint::scaled(L.secondary, 0.8); break;
    case Outfit::Armor:
      p.top = L.trim, p.under = L.secondary, p.pants = L.secondary, p.sleeve = L.secondary;
      p.glove = L.trim, p.boot = L.trim, p.belt = L.primary, p.sleeves_full = true, p.gloves = true;
      break;
    case Outfit::Suit:
      p.sleeve = L.primary, p.glove = L.trim, p.boot = L.trim, p.belt = L.trim;
      p.sleeves_full = true, p.gloves = true;
      break;
    case Outfit::Cape: p.pants = L.secondary, p.boot = {50, 45, 55, 255}; break;
    case Outfit::Robe: p.belt = L.trim, p.sleeve = L.primary, p.boot = {60, 50, 40, 255}; break;
  }
  // Clothes that would melt into the skin get a darker shade.
  auto near = [](Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 150; };
  // For example, a top of 240, 240, 235 on skin of 255, 214, 170 differs by 15 + 26 + 65 = 106,
  // under the limit of 150, so it is darkened and tinted with the second colour.
  if (near(p.top, p.skin)) p.top = paint::mix(paint::scaled(p.top, 0.55), L.secondary, 0.3);
  if (near(p.pants, p.skin)) p.pants = paint::scaled(p.pants, 0.55);
  // Without the sleeves_full test a bare arm would count as a clash, since its sleeve colour is
  // the skin itself.
  if (p.sleeves_full && near(p.sleeve, p.skin)) p.sleeve = paint::scaled(p.sleeve, 0.55);
  // The far side's shades are taken last, so they follow any darkening done above.
  p.top_back = paint::scaled(p.top, 0.75);
  p.pants_back = paint::scaled(p.pants, 0.72);
  return p;
}

// Paints from the shoulder outward, so that a later piece covers the end of the one before: the
// sleeve lies over the upper arm, the band over the forearm and the fist over the band. The far
// arm gets darker colours for depth.
void drawArm(Painter& P, const FighterLook& L, const Palette& pal, Pt sh, Pt el, Pt hand, bool back) {
  double b = L.bulk;
  auto dim = [&](Rgba c) { return back ? paint::scaled(c, 0.75) : c; };
  Rgba upper = pal.sleeves_full ? dim(pal.sleeve) : dim(pal.skin);
  P.limb(sh, el, 3.2 * b, 2.9 * b, upper);
  if (!pal.sleeves_full) {
    // A short sleeve of the top over the shoulder.
    Pt mid = add(sh, mul(add(el, mul(sh, -1)), 0.4));
    P.limb(sh, mid, 3.6 * b, 3.3 * b, back ? pal.top_back : pal.top);
  }
  P.limb(el, hand, 2.9 * b, 2.6 * b, pal.sleeves_full ? dim(pal.sleeve) : dim(pal.skin));
  // Wristband or glove, then the fist.
  Pt wrist = add(el, mul(add(hand, mul(el, -1)), 0.72));
  // The band takes the last 28 % of the forearm. It is in the second colour on a bare hand and in
  // the glove's colour on a gloved one.
  P.limb(wrist, hand, 2.9 * b, 2.9 * b, dim(pal.gloves ? pal.glove : L.secondary));
  P.circle(hand, 3.5 * b, dim(pal.gloves ? pal.glove : pal.skin));
}

void drawLeg(Painter& P, const FighterLook& L, const Palette& pal, Pt hip, Pt knee, Pt foot, bool back) {
  double b = L.bulk;
  Rgba pants = back ? pal.pants_back : pal.pants;
  P.limb(hip, knee, 4.4 * b, 3.8 * b, pants);
  // Trousers run down 60 % of the shin; the boot covers the rest.
  Pt ankle = add(knee, mul(add(foot, mul(knee, -1)), 0.6));
  P.limb(knee, ankle, 3.8 * b, 3.4 * b, pants);
  Rgba boot = back ? paint::scaled(pal.boot, 0.75) : pal.boot;
  P.limb(ankle, foot, 3.2 * b, 3.0 * b, boot);
  // The foot points forward of the shin.
  Pt d = add(foot, mul(ankle, -1));
  // The lower bound avoids dividing by zero if ankle and foot coincide.
  double len = std::max(0.01, std::hypot(d.x, d.y));
  // A quarter turn of the shin's direction: a shin pointing straight down (0, 1) puts the toe at
  // (3.2, 0), forward, and one trailing straight back (-1, 0) puts it at (0, 3.2), below the heel.
  Pt toe = add(foot, {d.y / len * 3.2, -d.x / len * 3.2});
  P.limb(foot, toe, 2.8 * b, 2.4 * b, boot);
}

void drawTorso(Painter& P, const FighterLook& L, const Palette& pal, const Skeleton& s, const PoseFrame& pose) {
  double b = L.bulk;
  Pt chest = add(mul(add(s.shoulder_f, s.shoulder_b), 0.5), {0, 1.5});
  Pt waist = add(s.hip, {0, -1});
  if (L.outfit == Outfit::Robe) {
    // The robe's skirt hangs over the thighs.
    Pt kf = add(s.hip_f, mul(add(s.knee_f, mul(s.hip_f, -1)), 0.9));
    Pt kb = add(s.hip_b, mul(add(s.knee_b, mul(s.hip_b, -1)), 0.9));
    P.poly({add(waist, {-4.5 * b, 0}), add(waist, {4.5 * b, 0}), add(kf, {3 * b, 0}), add(kb, {-3 * b, 0})},
           paint::scaled(pal.top, 0.85));
  }
  // A chest broader than the waist.
  Pt up = add(chest, mul(waist, -1));
  double len = std::max(0.01, std::hypot(up.x, up.y));
  // Unit vector across the trunk. For an upright figure up is (0, -14.25), which makes side (1,
  // 0), so positive multiples lie on the front and the outline follows the lean.
  Pt side{-up.y / len, up.x / len};
  Pt top = add(chest, mul(up, 0.12));
  // Goes round from the front of the waist over the shoulders to the back. The half width grows
  // from 4.4 at the waist to 6.4 at the chest and narrows to 4 at the shoulders; the limb below
  // rounds off the corners.
  P.poly({add(waist, mul(side, 4.4 * b)), add(top, mul(side, 6.4 * b)), add(add(top, mul(up, 0.12)), mul(side, 4.0 * b)),
          add(add(top, mul(up, 0.12)), mul(side, -4.0 * b)), add(top, mul(side, -6.0 * b)), add(waist, mul(side, -4.2 * b))},
         pal.top);
  P.limb(waist, chest, 4.3 * b, 4.6 * b, pal.top);
  // Highlight down the front of the chest.
  P.limb(add(waist, mul(side, -2.0 * b)), add(chest, mul(side, -3.0 * b)), 1.2 * b, 1.6 * b,
         paint::mix(pal.top, {255, 255, 255, 255}, 0.22));
  switch (L.outfit) {
    case Outfit::Gi: {
      // Undershirt showing in the collar's V.
      P.poly({add(s.neck, {-2.2 * b, 0.5}), add(s.neck, {2.6 * b, 0.5}), add(chest, {0.8, 5})}, pal.under);
      break;
    }
    case Outfit::Armor: {
      P.limb(add(chest, {-0.5, 0.5}), add(chest, {0.5, 4}), 4.6 * b, 3.8 * b, paint::mix(L.trim, {255, 255, 255, 255}, 0.2));
      P.circle(s.shoulder_f, 3.8 * b, paint::scaled(L.primary, 0.95));
      break;
    }
    case Outfit::Suit: {
      P.limb(add(waist, {2.5 * b, -1}), add(chest, {3.3 * b, -1}), 0.9, 0.9, L.trim);
      break;
    }
    case Outfit::Cape:
    case Outfit::Robe: break;
  }
  (void)pose;
}

// Over the front leg's top, so it reads across the whole waist.
void drawBelt(Painter& P, const FighterLook& L, const Palette& pal, const Skeleton& s) {
  double b = L.bulk;
  Pt waist = add(s.hip, {0, -1});
  P.limb(add(waist, {-4.3 * b, 0.6}), add(waist, {4.6 * b, 0.6}), 1.7 * b, 1.7 * b, pal.belt);
  P.limb(add(waist, {1.5 * b, 1.5}), add(waist, {0.5 * b, 5}), 0.9 * b, 0.7 * b, pal.belt);
}

// The hem shifts back by 5 units, plus 0.15 per degree of lean and 10 at full speed lines. The
// guard, with a lean of 4, gives -5.6; the dash, with a lean of 50, gives -22.5.
void drawCape(Painter& P, const FighterLook& L, const Skeleton& s, const PoseFrame& pose) {
  // It hangs from the shoulders to the knees and streams back when the fighter moves.
  double sway = -5 - pose.lean * 0.15 - pose.speed_lines * 10;
  Pt top_b = add(s.shoulder_b, {-2.5, -1});
  Pt top_f = add(s.shoulder_f, {1, -1});
  Pt low = add(s.hip, {sway, 15});
  P.poly({top_f, top_b, add(low, {-7, -2}), add(low, {3, 2}), add(s.hip, {1, 6})}, paint::scaled(L.secondary, 0.95));
  P.poly({top_b, add(low, {-7, -2}), add(low, {-4, -1})}, paint::scaled(L.secondary, 0.7));
}

// Sizes are multiples of the head radius R, so hair grows with the head. Where speed streaks are
// drawn, back_sweep pulls the spiky, long and tied styles to the rear.
void drawHair(Painter& P, const FighterLook& L, Pt h, double R, const PoseFrame& pose) {
  Rgba hair = L.hair;
  Rgba dark = paint::scaled(hair, 0.75);
  double back_sweep = pose.speed_lines * 2;
  auto at = [&](double deg, double r) {  // 0 = straight up, positive towards the back
    double a = deg * kPi / 180;
    return add(h, {-std::sin(a) * r, -std::cos(a) * r});
  };
  switch (L.hair_style) {
    case HairStyle::Spiky: {
      const double spikes[][2] = {{-25, 1.55}, {5, 1.85}, {35, 1.8}, {65, 1.7}, {95, 1.55}, {125, 1.35}};
      for (const auto& sp : spikes) {
        // At full speed lines the sweep is 2, so the spikes turn back by 8 degrees.
        double a = sp[0] + back_sweep * 4;
        P.poly({at(a - 22, R * 0.8), at(a + 2, R * sp[1]), at(a + 22, R * 0.8)}, sp[0] > 60 ? dark : hair);
      }
      // Comes after the spikes to hide their roots, and sits back from the centre so that the face
      // stays clear.
      P.ellipse(add(h, {-R * 0.25, -R * 0.5}), R * 0.95, R * 0.58, hair, 0);
      break;
    }
    case HairStyle::Flat:
      P.ellipse(add(h, {-R * 0.25, -R * 0.5}), R * 0.98, R * 0.6, hair, 0);
      P.ellipse(add(h, {-R * 0.75, -R * 0.05}), R * 0.35, R * 0.55, hair, 0);
      P.poly({at(-40, R * 0.9), at(-60, R * 1.0), at(-20, R * 1.15)}, hair);
      break;
    case HairStyle::Long:
      P.poly({at(-10, R * 1.05), at(100, R * 1.05), add(h, {-R * 1.3 - back_sweep, R * 2.4}), add(h, {-R * 0.2, R * 1.6})},
             dark);
      P.ellipse(add(h, {-R * 0.25, -R * 0.5}), R * 0.98, R * 0.6, hair, 0);
      break;
    case HairStyle::Bald: {
      Pt shine = add(h, {R * 0.1, -R * 0.6});
      P.circle(shine, R * 0.22, paint::mix(L.skin, {255, 255, 255, 255}, 0.5));
      break;
    }
    case HairStyle::Mohawk:
      for (int i = 0; i < 5; ++i) {
        double a = -20 + i * 30;
        P.poly({at(a - 12, R * 0.8), at(a, R * 1.75), at(a + 12, R * 0.8)}, i % 2 ? dark : hair);
      }
      break;
    case HairStyle::Ponytail:
      P.ellipse(add(h, {-R * 0.25, -R * 0.5}), R * 0.97, R * 0.6, hair, 0);
      P.limb(at(80, R * 0.9), add(at(105, R * 1.3), {-back_sweep - 3, R * 1.3}), R * 0.35, R * 0.2, dark);
      break;
    case HairStyle::Crest: {
      // A crest is part of the body, so it mixes skin and clothes and ignores the hair colour.
      Rgba crest = paint::mix(L.skin, L.primary, 0.35);
      P.poly({at(-10, R * 0.85), at(60, R * 1.9), at(110, R * 0.85)}, paint::scaled(crest, 0.85));
      P.circle(at(30, R * 0.55), R * 0.16, paint::scaled(crest, 0.6));
      break;
    }
    case HairStyle::Horns: {
      P.ellipse(add(h, {-R * 0.25, -R * 0.55}), R * 0.95, R * 0.55, hair, 0);
      Rgba horn = {235, 225, 200, 255};
      P.poly({at(-30, R * 0.7), at(-20, R * 1.8), at(0, R * 0.8)}, horn);
      P.poly({at(40, R * 0.7), at(60, R * 1.7), at(75, R * 0.75)}, paint::scaled(horn, 0.8));
      break;
    }
  }
}

void drawHead(Painter& P, const FighterLook& L, const Skeleton& s, const PoseFrame& pose) {
  // Must use the same factor that skeleton got as head_scale; otherwise the head would no longer
  // meet the neck.
  double R = kHeadR * L.head;
  P.limb(s.neck, add(s.head, {0, R * 0.5}), 2.4 * L.bulk, 2.4 * L.bulk, paint::scaled(L.skin, 0.9));
  if (L.hair_style == HairStyle::Long) drawHair(P, L, s.head, R, pose);  // the long hair falls behind the head
  P.circle(s.head, R, L.skin);
  // Jaw towards the facing side.
  P.ellipse(add(s.head, {R * 0.35, R * 0.35}), R * 0.62, R * 0.5, L.skin, 0);
  if (L.hair_style != HairStyle::Long) drawHair(P, L, s.head, R, pose);
  // Ear, then the face over the hair's fringe.
  P.circle(add(s.head, {-R * 0.15, R * 0.1}), R * 0.24, paint::scaled(L.skin, 0.8));
  Pt eye = add(s.head, {R * 0.5, 0});
  // Shut eyes have no white, pupil or glow, so a knocked-out fighter loses the glow too.
  if (pose.face == 1) {
    // Shut tight: a chevron.
    Pt a = add(eye, {-0.25 * R, -0.2 * R}), b = add(eye, {0.1 * R, 0}), c = add(eye, {-0.25 * R, 0.2 * R});
    P.limb(a, b, 0.5, 0.5, {30, 20, 25, 255});
    P.limb(b, c, 0.5, 0.5, {30, 20, 25, 255});
  } else {
    P.ellipse(eye, R * 0.22, R * 0.29, {250, 250, 250, 255}, 0);
    P.circle(add(eye, {R * 0.08, R * 0.02}), R * 0.15, L.eyes);
    if (L.glowing_eyes) P.glow(eye, R * 0.6, paint::withAlpha(L.eyes, 0.7));
  }
  // Brow, angled down to the nose: a fighter's frown.
  P.limb(add(eye, {-R * 0.3, -R * 0.42}), add(eye, {R * 0.3, -R * 0.26}), 0.6, 0.6, paint::scaled(L.hair, 0.6));
  Pt mouth = add(s.head, {R * 0.62, R * 0.5});
  if (pose.face == 2)
    P.ellipse(mouth, R * 0.17, R * 0.2, {90, 20, 30, 255}, 0);
  else
    P.limb(add(mouth, {-R * 0.15, 0}), add(mouth, {R * 0.1, 0}), 0.35, 0.35, {90, 40, 40, 255});
}

}  // namespace

// An unknown role gets the standing pose instead of failing. The frame count is raised to at least
// 1 for the pose functions; frame is passed on as it is and should lie between 0 and frames - 1.
PoseFrame poseFor(const std::string& role, int frame, int frames) {
  const auto& t = poseTable();
  auto it = t.find(role);
  if (it == t.end()) it = t.find("stand");
  return it->second(frame, std::max(1, frames));
}

void drawPoseFrame(Image& img, const FighterLook& look, const PoseFrame& pose, int xorigin, int yorigin) {
  // The figure's size follows the frame's height only: a pose cut narrower keeps the same figure.
  double zoom = 1.15 * img.height / 96.0 * look.height;
  // The given origin lies 6 units above the hip, at the belly. A frame 96 pixels high with a
  // height factor of 1 has 1.15 pixels a unit, so the hip goes 6.9 pixels below yorigin.
  drawPoseFrameZoomed(img, look, pose, xorigin, yorigin + 6 * zoom, zoom);
}

void drawPoseFrameZoomed(Image& img, const FighterLook& look, const PoseFrame& pose, double hip_x, double hip_y,
                         double zoom) {
  Skeleton s = skeleton(pose, look.head);
  Palette pal = paletteFor(look);
  Rgba aura = look.aura;

  // The figure gets its own layer so that the outline follows its silhouette alone and not the
  // backdrop, aura or streaks. The layer has the size of img, so both painters share the same
  // coordinates.
  Image body(img.width, img.height);
  Painter P{body, hip_x, hip_y, zoom, pose.body_rot, pose.dx, pose.dy};
  // The order from here to the front arm is the depth order, far to near. Moving a call changes
  // what covers what.
  if (look.outfit == Outfit::Cape) drawCape(P, look, s, pose);
  if (look.tail) P.limb(add(s.hip, {-2, 1}), add(s.hip, {-11, 7}), 1.6, 1.0, paint::scaled(look.hair, 0.9));
  drawArm(P, look, pal, s.shoulder_b, s.elbow_b, s.hand_b, true);
  drawLeg(P, look, pal, s.hip_b, s.knee_b, s.foot_b, true);
  drawTorso(P, look, pal, s, pose);
  drawLeg(P, look, pal, s.hip_f, s.knee_f, s.foot_f, false);
  drawBelt(P, look, pal, s);
  drawHead(P, look, s, pose);
  drawArm(P, look, pal, s.shoulder_f, s.elbow_f, s.hand_f, false);
  paint::outline(body, {18, 14, 24, 255});

  // Behind the figure: the aura's flames and the speed streaks.
  Painter B{img, hip_x, hip_y, zoom, pose.body_rot, pose.dx, pose.dy};
  if (pose.aura > 0) {
    // Opacity stops at an aura of 1, and anything beyond that becomes size: the transformation's
    // final 1.3 gives a grow of 1.075.
    double a = std::min(1.0, pose.aura);
    double grow = 1 + 0.25 * std::max(0.0, pose.aura - 1);
    Pt centre = mul(add(s.head, s.hip), 0.5);
    B.glow(centre, 30 * grow, paint::withAlpha(aura, 0.55 * a), 1.4);
    for (int k = 0; k < 7; ++k) {
      // The phase is multiplied by about two pi, so a ki_phase going from 0 to 1 takes the flames
      // through one full cycle. The k terms put neighbouring flames out of step.
      double x = -12 + k * 4 + 2 * std::sin(k * 1.7 + pose.ki_phase * 6.28);
      double h = (14 + 8 * std::abs(std::sin(k * 2.3 + pose.ki_phase * 6.28))) * grow;
      Pt base = add(centre, {x * grow, 12});
      B.poly({add(base, {-4, 0}), add(base, {x * 0.2, -18 - h}), add(base, {4, 0})},
             paint::withAlpha(paint::mix(aura, {255, 255, 255, 255}, 0.25), 0.45 * a));
    }
  }
  if (pose.speed_lines > 0) {
    Rgba streak = paint::withAlpha({255, 255, 255, 255}, 0.55 * std::min(1.0, pose.speed_lines));
    for (int k = 0; k < 5; ++k) {
      double y = -22 + k * 9 + (k % 2) * 2;
      Pt a = {-8.0 - (k % 3) * 3, y}, b = {-30.0 - (k % 2) * 6, y};
      Pt pa = B.map(a), pb = B.map(b);
      paint::line(img, pa.x, pa.y, pb.x, pb.y, 1.2 * zoom, streak);
    }
  }
  // Laid on after the aura and streaks, so the figure covers them; what follows is painted
  // straight onto img, over the figure.
  paint::blit(img, body, 0, 0);

  // In front: ki in the hands, hit flashes, the guard. A ball or a flash shrinks to stay inside
  // the frame, so a pose cut close round its blow shows it whole.
  auto room = [&](Pt at) {
    // Distance in pixels from the point to the nearest edge, given back in figure units: 20 pixels
    // at a zoom of 1.15 leave 17.4 units. A point outside the frame gets 0.
    Pt p = B.map(at);
    double px = std::min({p.x, img.width - 1 - p.x, p.y, img.height - 1 - p.y});
    return std::max(0.0, px) / zoom;
  };
  auto kiBall = [&](Pt at, double r) {
    if (r <= 0) return;
    const double fit = room(at);
    r = std::min(r, fit);
    // The glow is limited apart from the ball. With 17.4 units of room a ball of 7.5 keeps its
    // size, while its glow is cut from 18 to 17.4.
    B.glow(at, std::min(r * 2.4, fit), paint::withAlpha(aura, 0.85), 1.3);
    B.circle(at, r, paint::mix(aura, {255, 255, 255, 255}, 0.55));
    B.circle(at, r * 0.55, {255, 255, 255, 255});
  };
  Pt palm_f = add(s.hand_f, mul(dir(pose.front_lower), 2.5));
  kiBall(palm_f, pose.ki_front);
  kiBall(s.hand_b, pose.ki_back);
  // Raising the centre by the ball's own radius keeps its lower edge 4 units above a normal head,
  // so a growing ball expands upward and not into the face.
  kiBall(add(s.head, {0, -kHeadR - 4 - pose.ki_above}), pose.ki_above);

  auto impact = [&](Pt at, Pt from, double k) {
    if (k <= 0) return;
    // The radius follows the strength up to 1.6: 3.5 units at 0.5, 7 at 1 and 9.8 at the
    // finisher's 1.4.
    double r = 7 * std::min(1.6, k);
    // Motion lines back along the blow, then the starburst at the point of contact.
    Pt d = add(at, mul(from, -1));
    double len = std::max(0.01, std::hypot(d.x, d.y));
    // u runs along the forearm or shin, from the joint to the striking end, and n across it, so
    // the flash lines up with the blow.
    Pt u = mul(d, 1 / len), n{-u.y, u.x};
    for (int i = -1; i <= 1; ++i) {
      Pt a = add(add(at, mul(u, -4)), mul(n, i * 2.6)), b = add(add(at, mul(u, -4 - 9 * k)), mul(n, i * 2.6));
      Pt pa = B.map(a), pb = B.map(b);
      paint::line(img, pa.x, pa.y, pb.x, pb.y, 0.9 * zoom, paint::withAlpha({255, 255, 255, 255}, 0.8));
    }
    Pt c = add(at, mul(u, 1.5));
    const double fit = room(c);
    r = std::min(r, fit);
    std::vector<Pt> star;
    for (int i = 0; i < 16; ++i) {
      // Sixteen corners alternate between the full radius and 0.42 of it, which makes an
      // eight-pointed star; the 0.2 turns it slightly off the axes.
      double a = i * kPi / 8 + 0.2, rr = (i % 2 ? 0.42 : 1.0) * r;
      star.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    B.glow(c, std::min(r * 1.6, fit), paint::withAlpha({255, 240, 170, 255}, 0.8 * std::min(1.0, k)), 1.5);
    B.poly(star, {255, 236, 120, 255});
    B.circle(c, r * 0.35, {255, 255, 255, 255});
  };
  impact(s.hand_f, s.elbow_f, pose.impact_front);
  impact(s.hand_b, s.elbow_b, pose.impact_back);
  impact(s.foot_f, s.knee_f, pose.impact_foot);

  if (pose.shield > 0) {
    // A glassy guard in front of the crossed arms, its front rim bright.
    Pt c = add(s.shoulder_f, {8, 5});
    B.ellipse(c, 6, 17, paint::withAlpha({170, 220, 255, 255}, 0.3 * pose.shield), 0);
    Pt prev{};
    for (int i = 0; i <= 12; ++i) {
      // Walks from the top of the ellipse to the bottom through its front in twelve steps of 15
      // degrees, with the same radii as the fill, so the bright rim lies on its edge. The first
      // point only sets prev.
      double a = -kPi / 2 + i * kPi / 12;
      Pt p = add(c, {std::cos(a) * 6, std::sin(a) * 17});
      if (i) B.limb(prev, p, 0.7, 0.7, paint::withAlpha({220, 245, 255, 255}, 0.9 * pose.shield));
      prev = p;
    }
  }
}

}  // namespace content
