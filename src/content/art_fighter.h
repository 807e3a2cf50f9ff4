#pragma once
// Generated fighters: a figure drawn from a look (colours, build, hair, outfit) in one pose per
// sprite role. Looks come from plain data the game registers per sprite stem; an unknown stem
// gets a look hashed from its name, so every fighter sprite still has a figure.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/art.h"
#include "platform/art_paint.h"

namespace content {

// What the game tells the art about one fighter form (one sprite stem).
struct FighterLookSpec {
  std::string family;           // forms of one character share it and look related
  uint32_t aura_colour = 0xFFFFFF;  // game colour (blue in the high byte)
  double scale = 1;             // the fighter's drawing scale
  int size = 0;                 // 1: a large fighter
  // The family's place in the roster (0, 1, 2 ...), or -1: families given in order get hues,
  // clothes and hair spread apart, so neighbours in the roster never look alike.
  int variant = -1;
};

enum class HairStyle { Spiky, Flat, Long, Bald, Mohawk, Ponytail, Crest, Horns };
enum class Outfit { Gi, Armor, Cape, Robe, Suit };

struct FighterLook {
  platform::paint::Rgba skin, hair, primary, secondary, trim, eyes, aura;
  HairStyle hair_style = HairStyle::Spiky;
  Outfit outfit = Outfit::Gi;
  double bulk = 1;     // limb and torso thickness factor
  double height = 1;   // figure size factor within the frame
  double head = 1;     // head size factor (children have larger heads)
  bool tail = false;
  bool glowing_eyes = false;
};

// A look from the registered spec (or none) and the stem; deterministic.
FighterLook makeFighterLook(const std::string& stem, const FighterLookSpec* spec);

// Draws every frame of one fighter sprite: `role` is the pose (stand, front, p1, spc, ult ...).
std::vector<platform::Image> drawFighterFrames(const FighterLook& look, const std::string& role, int frames, int width,
                                     int height, int xorigin, int yorigin);
// The portrait card (bust on a tinted panel).
platform::Image drawFighterCard(const FighterLook& look, int width, int height);
// A bust on a plain backdrop: avatars and non-fighter portraits.
platform::Image drawBust(const FighterLook& look, int width, int height, platform::paint::Rgba backdrop);

// Looks registered per stem; lookups also match a move sprite's stem to the registered stem it
// most resembles ("tarquobase" finds "tarquo_base"), so a fighter's move art wears its colours.
class FighterLooks {
 public:
  void set(const std::string& stem, FighterLookSpec spec);
  // Another name for a registered stem: the move art of a fighter named after an older stem.
  void alias(const std::string& name, const std::string& stem);
  void clear() { specs_.clear(), aliases_.clear(); }
  // Whether the stem was registered (or aliased), exactly.
  bool knows(const std::string& stem) const;
  const FighterLookSpec* find(const std::string& stem) const;
  // The look of a stem: its alias's, a registered one's, or one hashed from the name.
  FighterLook look(const std::string& stem) const;
  size_t size() const { return specs_.size(); }

 private:
  std::unordered_map<std::string, FighterLookSpec> specs_;
  std::unordered_map<std::string, std::string> aliases_;  // normalised name -> normalised stem
};

}  // namespace content
