/*
 * Lists the capsules whose quantity is above zero, or shows a one-line banner when there are none.
 * The list is built once, at creation, so a capsule gained or used up later does not enter or
 * leave it until getMyCapsules runs again. Stepping and drawing the list go through the base
 * class; this class supplies the slot's number, the icon's opacity and what a pick does.
 */
#include "collection/my_capsule.h"

#include <string>

#include "collection/shop_art.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/overlay_common.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace collection {
namespace {
constexpr double kQuantityRight = 1550, kQuantitySpacing = 20, kQuantityScale = 2;
constexpr double kEmptyPanelHalfWidth = 520, kEmptyPanelHalfHeight = 70;
}  // namespace

void MyCapsule::getMyCapsules() {
  const auto& capsules = shell::global().capsules;
  capsule_list.clear();
  // Positions in the shared table are stored, not records, so they hold only while that table
  // keeps its order.
  for (int i = 0; i < static_cast<int>(capsules.size()); ++i)
    if (capsules[i].quantity > 0) capsule_list.push_back(i);
}

std::string MyCapsule::emptyText() {
  const std::string text = shell::get_text(kEmptyTextKey);
  if (text != shell::kTextNotFound) return text;
  // An unset language counts as Spanish, and so does any code other than ENG and PRT.
  const std::string lang = shell::global().LANG.value_or("ESP");
  if (lang == "ENG") return "You have no capsules yet";
  if (lang == "PRT") return "Voce ainda nao tem capsulas";
  return "Aun no tienes capsulas";
}

void MyCapsule::onCreate() { getMyCapsules(); }

void MyCapsule::onStep() { stepBrowsing(); }

// Only shows: picking an entry sounds and changes nothing.
void MyCapsule::pick(int) { roster::sound_play("snd_hud_acept"); }

void MyCapsule::drawSlotValue(const shell::CapsuleRecord& capsule, const Rect& slot) const {
  const std::string text = 'x' + std::to_string(capsule.quantity);
  // The left edge is the right edge less the text's width, so "x5" and "x120" both end at 1550.
  // The width must be measured with the spacing and scale used to draw.
  shell::dibujarTextoNeutro(text, kQuantityRight - shell::menu_art::textWidth(text, kQuantitySpacing, kQuantityScale),
                            (slot.top + slot.bottom) / 2 - shell::menu_art::kNeutralGlyphHeight * kQuantityScale / 2,
                            kQuantitySpacing, kQuantityScale);
}

void MyCapsule::onDrawGui() {
  drawShopFrame(shell::get_text(49));
  if (listLength() > 0) return drawList();
  // A plain band keeps the grey line readable over the banner.
  const double cx = platform::guiWidth() / 2.0, cy = platform::guiHeight() / 2.0;
  shell::menu_art::drawPanel(cx - kEmptyPanelHalfWidth, cy - kEmptyPanelHalfHeight, cx + kEmptyPanelHalfWidth,
                             cy + kEmptyPanelHalfHeight, 0.75);
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetColour(platform::c_gray);
  platform::drawSetHalign(platform::HAlign::Center);
  platform::drawSetValign(platform::VAlign::Middle);
  platform::drawText(cx, cy, emptyText());
  shell::overlay::resetDrawState();
}

}  // namespace collection
