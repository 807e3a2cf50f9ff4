#pragma once
// The art generator's painters, one per kind of art; shared by art_generator.cpp only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/art_manifest.h"
#include "platform/art.h"
#include "platform/art_paint.h"
#include "platform/glyphs.h"
#include "platform/mathutil.h"

namespace content {

namespace paint = platform::paint;
using platform::GlyphSource;
using platform::Image;
using platform::kPi;

class FighterLooks;

// The colour a name suggests ("blue", "red_dark", "acid" ...), else the fallback.
paint::Rgba colourFromName(const std::string& name, paint::Rgba fallback);
// An empty frame set of the row's size.
std::vector<Image> blankFrames(const ArtSpec& spec);

// The character frame `frame` of a sprite font shows (0 for a blank frame).
char32_t spriteFontCode(const std::string& style, int frame);

std::vector<Image> drawFontFrames(const ArtSpec& spec, GlyphSource& glyphs);
std::vector<Image> drawEnergyFrames(const ArtSpec& spec);  // KiSmall, KiBall, KiArea, Beam
std::vector<Image> drawEffectFrames(const ArtSpec& spec, const FighterLooks& looks);  // Effect, Cinematic
// One particle shape (styles "pt_ring" ...), white, into a frame of its row's size.
void drawParticleShape(Image& img, const ArtSpec& spec);
std::vector<Image> drawHudFrames(const ArtSpec& spec, GlyphSource& glyphs);
std::vector<Image> drawMenuFrames(const ArtSpec& spec, GlyphSource& glyphs, const FighterLooks& looks);  // Menu, Portrait, SagaCard
std::vector<Image> drawStageFrames(const ArtSpec& spec);

}  // namespace content
