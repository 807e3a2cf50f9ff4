/*
 * Turns a sprite name into art in two steps: the name is resolved to an ArtSpec, and the spec
 * yields both the sprite's measurements and its drawn frames. describe() and make() both resolve
 * through spec(), so they accept the same names and report the same info. The fighter looks held
 * by the generator decide which pose names resolve and how those figures are drawn, so the game
 * has to register a look before its poses can be found. The free functions at the end place a
 * generator in an art library and hand back a reference for that registration.
 */
#include "content/art_generator.h"

#include <algorithm>
#include <cctype>

#include "content/art_gen.h"
#include "platform/art_files.h"
#include "platform/engine.h"

namespace content {

using namespace platform;

namespace {

using paint::Rgba;

std::string lower(std::string s) {
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// --- shared painter helpers ------------------------------------------------

Rgba colourFromName(const std::string& name, Rgba fallback) {
  struct Word {
    const char* word;
    Rgba colour;
  };
  // Longer and more telling words first: "violet_death" is violet, "red_dark" is red.
  static const Word words[] = {
      {"helzurblue", {80, 140, 255, 255}}, {"godki", {255, 90, 140, 255}}, {"colorfull", {255, 120, 220, 255}},
      {"greendark", {40, 150, 70, 255}},   {"violet", {150, 90, 255, 255}}, {"purple", {170, 70, 235, 255}},
      {"yellow", {255, 224, 60, 255}},     {"yello", {255, 224, 60, 255}},  {"orange", {255, 150, 40, 255}},
      {"green", {70, 225, 90, 255}},       {"lime", {170, 255, 70, 255}},   {"acid", {190, 255, 50, 255}},
      {"cyan", {60, 235, 255, 255}},       {"sky", {130, 205, 255, 255}},   {"blue", {70, 130, 255, 255}},
      {"pink", {255, 110, 200, 255}},      {"rose", {255, 90, 150, 255}},   {"red", {255, 60, 45, 255}},
      {"flame", {255, 130, 30, 255}},      {"solar", {255, 220, 110, 255}}, {"electric", {150, 220, 255, 255}},
      {"black", {120, 40, 160, 255}},      {"dark", {130, 40, 170, 255}},   {"death", {130, 30, 170, 255}},
      {"white", {235, 240, 255, 255}},     {"gold", {255, 206, 70, 255}},   {"tarquo", {255, 236, 120, 255}},
  };
  std::string n = lower(name);
  // Table order decides, not position in the name: "darkblue" gives blue because "blue" is listed
  // before "dark". Matches are plain substrings, so "fired" counts as red.
  for (const Word& w : words)
    if (n.find(w.word) != std::string::npos) return w.colour;
  return fallback;
}

std::vector<Image> blankFrames(const ArtSpec& spec) {
  // Clamped before the cast, since a negative count would turn into a huge size_t.
  return std::vector<Image>(static_cast<size_t>(std::max(1, spec.frames)), Image(spec.width, spec.height));
}

// --- the generator ---------------------------------------------------------

GeneratedArt::GeneratedArt() : glyphs_(std::make_unique<GlyphSource>()) {}
GeneratedArt::~GeneratedArt() = default;

std::optional<ArtSpec> GeneratedArt::spec(const std::string& name) const {
  // A listed row takes precedence over the fighter rule, so a listed name shaped like a pose
  // resolves without a registered look.
  std::optional<ArtSpec> s = findArtSpec(name);
  if (!s) return std::nullopt;
  // A pose named by the fighter rule alone belongs to a fighter only once the game registered it;
  // before that the name is as unknown as any other.
  if (!isListedArt(name) && !looks_.knows(s->subject)) return std::nullopt;
  return s;
}

SpriteInfo GeneratedArt::infoFor(const ArtSpec& spec) {
  SpriteInfo info;
  info.name = spec.name;
  info.frames = std::max(1, spec.frames);
  info.width = spec.width;
  info.height = spec.height;
  info.xorigin = spec.xorigin;
  info.yorigin = spec.yorigin;
  // Box edges are inclusive pixel indices, hence the - 1.
  info.bbox_right = spec.width - 1;
  info.bbox_bottom = spec.height - 1;
  if (spec.kind == ArtKind::Fighter) {
    // The body, not the empty frame around it: the standing pose is the collision mask. It is as
    // wide as the standing figure, 32 px, centred on the origin whichever way the fighter faces.
    double k = spec.height / 96.0;
    // For the 80x96 pose with origin (40, 48), k is 1 and the box runs from 24 to 55 across and 16
    // to 82 down. The 53 px punch frame with origin x 20 gives 4 to 35, the same 32 px width. The
    // clamps keep the box inside smaller frames.
    info.bbox_left = std::max(0, static_cast<int>(spec.xorigin - 16 * k));
    info.bbox_right = std::min(spec.width - 1, static_cast<int>(spec.xorigin + 16 * k) - 1);
    info.bbox_top = std::max(0, static_cast<int>(spec.yorigin - 32 * k));
    info.bbox_bottom = std::min(spec.height - 1, static_cast<int>(spec.yorigin + 34 * k));
  }
  return info;
}

std::optional<SpriteInfo> GeneratedArt::describe(const std::string& name) {
  std::optional<ArtSpec> s = spec(name);
  if (!s) return std::nullopt;
  return infoFor(*s);
}

// Takes the spec as given, without the registration check that spec() makes.
std::vector<Image> GeneratedArt::draw(const ArtSpec& s) {
  switch (s.kind) {
    case ArtKind::Font: return drawFontFrames(s, *glyphs_);
    case ArtKind::Fighter:
      return drawFighterFrames(looks_.look(s.subject), s.style, std::max(1, s.frames), s.width, s.height, s.xorigin, s.yorigin);
    case ArtKind::Card: return {drawFighterCard(looks_.look(s.subject), s.width, s.height)};
    case ArtKind::KiSmall:
    case ArtKind::KiBall:
    case ArtKind::KiArea:
    case ArtKind::Beam: return drawEnergyFrames(s);
    case ArtKind::Effect:
    case ArtKind::Cinematic: return drawEffectFrames(s, looks_);
    case ArtKind::Hud: return drawHudFrames(s, *glyphs_);
    case ArtKind::Menu:
    case ArtKind::Portrait:
    case ArtKind::SagaCard: return drawMenuFrames(s, *glyphs_, looks_);
    case ArtKind::Stage: return drawStageFrames(s);
  }
  // Every ArtKind returns above, so only a value outside the enum gets here. Leaving out a default
  // case lets compilers warn when a new kind is not handled.
  return blankFrames(s);
}

std::optional<SpriteArt> GeneratedArt::make(const std::string& name) {
  std::optional<ArtSpec> s = spec(name);
  if (!s) return std::nullopt;
  SpriteArt art;
  art.info = infoFor(*s);
  art.frames = draw(*s);
  // Makes the frame count agree with info.frames whatever the painter returned: extra frames are
  // dropped and missing ones are blank. A card painter returns one frame, so a card row of three
  // would get two blanks.
  art.frames.resize(art.info.frames, Image(s->width, s->height));
  return art;
}

GeneratedArt& installArtSources(ArtLibrary& library, const std::string& sprite_dir) {
  // The layout lookup uses findArtSpec directly, so a sprite file for a fighter pose gets its
  // layout even before that fighter's look is registered.
  library.addSource(std::make_unique<FileArtSource>(sprite_dir, [](const std::string& name) -> std::optional<ArtLayout> {
    std::optional<ArtSpec> listed = findArtSpec(name);
    if (!listed) return std::nullopt;
    return ArtLayout{listed->frames, listed->width, listed->height, listed->xorigin, listed->yorigin};
  }));
  auto generator = std::make_unique<GeneratedArt>();
  // Taken before the move, which empties the pointer but leaves the object where it is. The
  // reference is good for as long as the library keeps the source.
  GeneratedArt& ref = *generator;
  library.addSource(std::move(generator));
  return ref;
}

GeneratedArt& artGenerator(Engine& engine) {
  // Reuses a generator already in the library, so looks registered through earlier calls are kept.
  // When there is none, only a generator is added, with no file source.
  if (GeneratedArt* generator = engine.art().source<GeneratedArt>()) return *generator;
  auto generator = std::make_unique<GeneratedArt>();
  GeneratedArt& ref = *generator;
  engine.art().addSource(std::move(generator));
  return ref;
}

}  // namespace content
