#include "content/art_fighter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "content/art_fighter_pose.h"

namespace content {

using namespace platform;

namespace {

using paint::Rgba;

bool contains(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

std::string normalised(const std::string& stem) {
  std::string out;
  for (char c : stem)
    if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Letters before the first digit or form word: "zorrith100" and "zorrith_2_forma" share "zorrith".
std::string familyOf(const std::string& stem) {
  std::string n = normalised(stem);
  size_t cut = n.size();
  for (size_t i = 0; i < n.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(n[i]))) {
      cut = i;
      break;
    }
  n = n.substr(0, cut);
  return n.size() > 8 ? n.substr(0, 8) : n;
}

const Rgba kSkins[] = {{255, 214, 170, 255}, {233, 180, 130, 255}, {196, 134, 88, 255}, {140, 90, 60, 255},
                       {246, 224, 200, 255}, {120, 186, 110, 255}, {170, 130, 200, 255}, {150, 170, 190, 255},
                       {236, 236, 240, 255}, {214, 96, 80, 255}};
const Rgba kHairs[] = {{30, 28, 34, 255},   {80, 50, 30, 255},   {190, 60, 30, 255}, {245, 215, 90, 255},
                       {235, 235, 240, 255}, {60, 90, 200, 255}, {60, 160, 80, 255}, {130, 60, 170, 255}};

}  // namespace

FighterLook makeFighterLook(const std::string& stem, const FighterLookSpec* spec) {
  std::string fam = spec && !spec->family.empty() ? normalised(spec->family) : familyOf(stem);
  uint64_t hf = paint::hashName(fam), hs = paint::hashName(normalised(stem));
  std::string n = normalised(stem);
  FighterLook L;
  // Mostly human skin; about one family in four gets an alien tone.
  bool alien = paint::unit(hf, 1) >= 0.75;
  L.skin = alien ? kSkins[5 + static_cast<int>(paint::unit(hf, 3) * 5)] : kSkins[static_cast<int>(paint::unit(hf, 2) * 5)];
  L.hair = kHairs[static_cast<int>(paint::unit(hf, 4) * 8)];
  L.hair_style = static_cast<HairStyle>(static_cast<int>(paint::unit(hf, 5) * 8));
  L.outfit = static_cast<Outfit>(static_cast<int>(paint::unit(hf, 6) * 5));
  // The family sets the outfit's hue; each form turns it a little and changes its shade.
  double hue = paint::unit(hf, 7) * 360;
  if (spec && spec->variant >= 0) {
    int v = spec->variant;
    hue = std::fmod(v * 137.508, 360.0);  // the golden angle: consecutive families far apart
    L.outfit = static_cast<Outfit>(v % 5);
    L.hair_style = static_cast<HairStyle>((v * 3 + v / 5) % 8);
    L.hair = kHairs[(v * 5 + 1) % 8];
    alien = v % 4 == 3;
    L.skin = alien ? kSkins[5 + (v / 4) % 5] : kSkins[(v * 2) % 5];
  }
  hue += (paint::unit(hs, 8) - 0.5) * 50;
  double sat = 0.65 + 0.3 * paint::unit(hf, 9);
  double val = 0.7 + 0.25 * paint::unit(hs, 10);
  L.primary = paint::hsv(hue, sat, val);
  if (alien || paint::luminance(L.skin) > 0.8) {
    // Keep the clothes visibly apart from the skin.
    double d = std::abs(paint::luminance(L.primary) - paint::luminance(L.skin));
    if (d < 0.25) L.primary = paint::hsv(hue, sat, paint::luminance(L.skin) > 0.5 ? 0.45 : 0.95);
  }
  // Belt, boots, bands: a dark complement, or near black.
  L.secondary = paint::unit(hf, 11) < 0.35 ? paint::hsv(hue + 200, 0.5, 0.22)
                                          : paint::hsv(hue + 160 + 40 * paint::unit(hf, 12), 0.75, 0.42 + 0.2 * paint::unit(hs, 13));
  L.trim = paint::unit(hs, 14) < 0.5 ? Rgba{240, 240, 235, 255} : paint::hsv(hue + 40, 0.35, 0.98);
  L.eyes = {25, 25, 35, 255};
  L.bulk = 0.9 + 0.25 * paint::unit(hf, 15);
  L.height = 0.95 + 0.1 * paint::unit(hf, 16);
  L.tail = paint::unit(hf, 17) < 0.12;
  uint32_t aura = spec ? spec->aura_colour : 0xFFFFFF;
  L.aura = paint::fromGameColour(aura);
  if (aura == 0xFFFFFF) L.aura = {200, 230, 255, 255};
  if (aura == 0) L.aura = {90, 30, 120, 255};
  // A coloured aura shows on the clothes too; a golden one marks a powered-up form: golden hair.
  if (aura != 0xFFFFFF) L.trim = paint::mix(L.aura, {255, 255, 255, 255}, 0.25);
  if (aura == 65535 && L.hair_style != HairStyle::Bald && L.hair_style != HairStyle::Crest) L.hair = {255, 222, 60, 255};
  if (spec && (spec->size > 0 || spec->scale > 1)) L.bulk *= 1.25, L.height *= 1.05;
  if (contains(n, "kid") || contains(n, "nino") || contains(n, "joven") || contains(n, "young") || contains(n, "teen"))
    L.height *= 0.82, L.head = 1.2, L.bulk *= 0.9;
  if (contains(n, "gordo")) L.bulk *= 1.45;
  if (contains(n, "abuelo") || contains(n, "old")) L.hair = {235, 235, 240, 255}, L.height *= 0.92;
  if (contains(n, "capa") || contains(n, "cape")) L.outfit = Outfit::Cape;
  if (contains(n, "armadura") || contains(n, "armor") || contains(n, "soldado") || contains(n, "soldier")) L.outfit = Outfit::Armor;
  if (contains(n, "robot") || contains(n, "mecha") || contains(n, "metal") || contains(n, "android")) {
    L.skin = {170, 176, 186, 255};
    L.outfit = Outfit::Armor;
    L.hair_style = HairStyle::Crest;
    L.glowing_eyes = true;
  }
  if (contains(n, "devil") || contains(n, "demon") || contains(n, "dhulvar") || contains(n, "dark")) {
    L.hair_style = HairStyle::Horns;
    L.glowing_eyes = true;
  }
  if (L.glowing_eyes) L.eyes = {255, 60, 60, 255};
  return L;
}

void FighterLooks::set(const std::string& stem, FighterLookSpec spec) { specs_[normalised(stem)] = std::move(spec); }

void FighterLooks::alias(const std::string& name, const std::string& stem) {
  aliases_[normalised(name)] = normalised(stem);
}

bool FighterLooks::knows(const std::string& stem) const {
  std::string n = normalised(stem);
  return specs_.count(n) > 0 || aliases_.count(n) > 0;
}

const FighterLookSpec* FighterLooks::find(const std::string& stem) const {
  std::string n = normalised(stem);
  if (auto a = aliases_.find(n); a != aliases_.end()) n = a->second;
  if (auto it = specs_.find(n); it != specs_.end()) return &it->second;
  // A move sprite's stem ("tarquomed") against the registered ones ("tarquomedio"): the longest
  // shared start of at least five letters, ties to the shorter registered stem.
  const FighterLookSpec* best = nullptr;
  size_t best_len = 4, best_size = 0;
  for (const auto& [key, spec] : specs_) {
    size_t k = 0;
    while (k < key.size() && k < n.size() && key[k] == n[k]) ++k;
    if (k > best_len || (k == best_len && best && key.size() < best_size)) {
      best = &spec;
      best_len = k;
      best_size = key.size();
    }
  }
  return best;
}

FighterLook FighterLooks::look(const std::string& stem) const {
  // An alias draws as its stem, so a fighter's move art wears the same face and clothes.
  std::string n = normalised(stem);
  auto a = aliases_.find(n);
  return makeFighterLook(a != aliases_.end() ? a->second : stem, find(stem));
}

std::vector<Image> drawFighterFrames(const FighterLook& look, const std::string& role, int frames, int width,
                                     int height, int xorigin, int yorigin) {
  std::vector<Image> out;
  out.reserve(frames);
  for (int f = 0; f < frames; ++f) {
    Image img(width, height);
    PoseFrame pf = poseFor(role, f, frames);
    drawPoseFrame(img, look, pf, xorigin, yorigin);
    out.push_back(std::move(img));
  }
  return out;
}

Image drawBust(const FighterLook& look, int width, int height, Rgba backdrop) {
  Image img(width, height);
  paint::verticalGradient(img, 0, 0, width, height, paint::scaled(backdrop, 1.2), paint::scaled(backdrop, 0.45));
  PoseFrame pf = poseFor("bust", 0, 1);
  // Head and shoulders: the head's radius a fifth of the width, its centre at 42 % of the height.
  double zoom = width * 0.2 / (6.5 * look.head);
  drawPoseFrameZoomed(img, look, pf, width * 0.45, height * 0.42 + 25.5 * zoom, zoom);
  return img;
}

Image drawFighterCard(const FighterLook& look, int width, int height) {
  Rgba back = paint::mix(look.aura, look.primary, 0.5);
  Image img = drawBust(look, width, height, paint::scaled(back, 0.8));
  // Frame of the card in the fighter's second colour, dark rim outside.
  paint::Rgba rim = paint::scaled(look.secondary, 1.1);
  paint::fillRect(img, 0, 0, width, 2, rim);
  paint::fillRect(img, 0, height - 2, width, height, rim);
  paint::fillRect(img, 0, 0, 2, height, rim);
  paint::fillRect(img, width - 2, 0, width, height, rim);
  paint::fillRect(img, 0, 0, width, 0.7, {20, 20, 30, 255});
  paint::fillRect(img, 0, height - 0.7, width, height, {20, 20, 30, 255});
  return img;
}

}  // namespace content
