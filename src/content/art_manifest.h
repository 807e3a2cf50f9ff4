#pragma once
// The art the game names: for every sprite, its kind of art, frame count, size and origin.
// Listed names are data (art_manifest_*.cpp); fighter sprites formed at run time,
// "spr_" + stem + "_" + suffix, are matched by rule.
#include <optional>
#include <string>
#include <vector>

namespace content {

enum class ArtKind {
  Font,       // sprite font, one glyph a frame
  Fighter,    // a pose of a fighter; subject = the look's stem
  Card,       // a fighter's portrait card; subject = stem
  Portrait,   // a non-fighter bust (shopkeeper, announcer)
  KiSmall,    // small ki projectile
  KiBall,     // big ki ball and its shaped kin (disks, spears, waves)
  KiArea,     // expanding ki area or band zone
  Beam,       // beam pieces: frames in groups of start cap, body, end cap
  Effect,     // hits, explosions, dust, auras, streaks, overlays
  Hud,        // battle HUD and interface pieces
  Menu,       // banners, logo, headers, avatars and other screen art
  SagaCard,   // a saga's card on the carousel
  Stage,      // a stage layer; subject = the stage's theme
  Cinematic,  // full-screen move art
};

struct ArtEntry {
  const char* name;
  ArtKind kind;
  const char* style;    // what to draw within the kind
  const char* subject;  // whose art: a fighter stem, a stage theme, or ""
  int frames, width, height, xorigin, yorigin;
};

// A resolved entry (a listed row, or one made by the fighter rule).
struct ArtSpec {
  std::string name;
  ArtKind kind = ArtKind::Effect;
  std::string style, subject;
  int frames = 1, width = 1, height = 1, xorigin = 0, yorigin = 0;
};

const std::vector<ArtEntry>& artManifestMoves();
const std::vector<ArtEntry>& artManifestEffects();
const std::vector<ArtEntry>& artManifestScreens();

// Every listed name, in table order.
std::vector<std::string> artManifestNames();
bool isListedArt(const std::string& name);
// The art row of a name: a listed row, else the fighter rule; nullopt for names of no known kind.
std::optional<ArtSpec> findArtSpec(const std::string& name);
// The fighter rule alone: "spr_" + stem + "_" + a pose suffix (fall, jump, stand, ... card).
std::optional<ArtSpec> fighterRuleSpec(const std::string& name);
// Pose suffixes of the fighter rule, in record field order.
const std::vector<std::string>& fighterPoseSuffixes();

}  // namespace content
