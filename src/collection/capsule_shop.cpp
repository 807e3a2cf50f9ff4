/*
 * Runs a shop screen as a three-state machine: browsing, a yes/no question, and a message that
 * closes by itself. onStep advances the text first, hands input to the handler of the current
 * state, then counts the message down and eases the gold counter. Choosing an entry leads to
 * openItemDialog, which picks between the question and a refusal. A yes leads to executePurchase,
 * which takes the gold, marks the capsule, saves and rebuilds the list. The base class handles the
 * list and reaches this class through the overridden hooks.
 */
#include "collection/capsule_shop.h"

#include <cmath>
#include <string>

#include "collection/capsules.h"
#include "collection/shop_art.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/overlay_common.h"
#include "shell/pointer.h"
#include "shell/save_data.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"
#include "shell/utf8.h"

namespace collection {
namespace {

constexpr double kBoxTop = 812;
constexpr double kTextX = 290, kTextY = 850, kLineSeparation = 40, kTextWrap = 1500;
constexpr double kPortraitX = 40, kPortraitY = 830, kPortraitScale = 1.4;
constexpr double kButtonLabelScale = 2;
constexpr double kTimerBarWidth = 300, kTimerBarHeight = 8, kTimerBarBottom = 24;
constexpr double kPriceSpacing = 19, kPriceScale = 2;  // 38 px a digit
constexpr double kValueRight = 1550;
constexpr double kBoughtScale = 2;
constexpr double kCoinX = 1560, kCoinY = 70, kCoinScale = 3, kGoldX = 1610, kGoldY = 34;
constexpr double kGoldSpacing = 20, kGoldScale = 2;

// Reads 0 when there is no game data, so callers need no check of their own and any capsule with a
// positive price counts as too dear.
int64_t currentGold() {
  const auto& data = shell::global().gameData;
  return data ? data->gold : 0;
}

bool confirmKey(const platform::Input& in) {
  return in.keyPressed(platform::vk::enter) || in.keyPressed(platform::vk::space);
}

}  // namespace

void CapsuleShop::onCreate() {
  text_question = shell::get_text(57);
  text_no_money = shell::get_text(58);
  text_owned = shell::get_text(59);
  text_bought = shell::get_text(60);
  text_yes = shell::get_text(30);
  text_no = shell::get_text(31);
  // Both start at the same amount, so the counter stands still on opening instead of running up
  // from 0.
  shown_gold = target_gold = static_cast<double>(currentGold());
  buildCapsuleList();
}

void CapsuleShop::buildCapsuleList() {
  auto& capsules = shell::global().capsules;
  capsule_list.clear();
  for (int i = 0; i < static_cast<int>(capsules.size()); ++i) {
    shell::CapsuleRecord& c = capsules[i];
    // Set for every record, listed or not. It is the position in the table, not the capsule's id,
    // and it is what buyCapsule expects.
    c.id_shop = i;
    // An unlocked capsule is listed whether owned or not; a locked one needs stock in the shop and
    // no owned copy. The list stores table positions, so a row number must go through it to reach
    // a record.
    if (!c.locked || (c.quantity_in_shop > 0 && c.quantity == 0)) capsule_list.push_back(i);
  }
}

void CapsuleShop::_startTypewriter() {
  typewriter_progress = 0;
  typewriter_running = true;
}

void CapsuleShop::_skipTypewriter() {
  // Progress counts characters, not bytes, so the end is the UTF-8 length; message.size() would
  // overshoot on accented text.
  typewriter_progress = static_cast<double>(shell::utf8Length(message));
  typewriter_running = false;
}

void CapsuleShop::_openMessage(const std::string& text) {
  message = text;
  shop_state = kMessage;
  // Reloaded for each message. onStep leaves it alone until the text is complete, so a long text
  // does not eat into its reading time.
  msg_timer = msg_timer_max;
  _startTypewriter();
}

void CapsuleShop::openItemDialog(int index) {
  const shell::CapsuleRecord* capsule = entry(index);
  if (!capsule) return;
  selected_index = index;
  // Ownership is tested before gold, so an owned capsule reports that it is owned even when the
  // player could not afford it.
  if (capsule->quantity > 0) return _openMessage(text_owned);
  if (currentGold() < capsule->price) return _openMessage(text_no_money);
  message = text_question;
  // Yes is preselected, so confirming without moving the choice buys.
  confirm_choice = kYes;
  shop_state = kConfirm;
  _startTypewriter();
}

void CapsuleShop::executePurchase() {
  const shell::CapsuleRecord* capsule = entry(selected_index);
  auto& data = shell::global().gameData;
  if (!capsule || !data) return closeDialog();
  // The gold was tested when the question opened; should it have dropped since, refuse rather
  // than save a negative amount.
  if (data->gold < capsule->price) return _openMessage(text_no_money);
  // The gold, the record and the save lists all change before saveData, so one save holds the
  // payment together with the capsule.
  data->gold -= capsule->price;
  target_gold = static_cast<double>(data->gold);
  // id_shop is optional; if it is unset, the row's own entry in capsule_list gives the same table
  // position.
  buyCapsule(capsule->id_shop.value_or(capsule_list[selected_index]));
  shell::saveData();
  roster::sound_play("snd_hud_acept");
  shop_state = kBrowsing;
  buildCapsuleList();
  // The rebuilt list may differ in length, so the selection is pulled back to the last row, or to
  // 0 when the list is empty.
  if (selected_index >= listLength()) selected_index = listLength() > 0 ? listLength() - 1 : 0;
}

std::string CapsuleShop::shownMessage() const {
  // Rounds down, so a character appears only once fully reached: a progress of 3.6 shows 3
  // characters.
  return shell::utf8Prefix(message, static_cast<size_t>(std::floor(typewriter_progress)));
}

void CapsuleShop::closeDialog() {
  shop_state = kBrowsing;
  roster::sound_play("snd_hud_close");
}

void CapsuleShop::onStep() {
  if (typewriter_running) {
    // At 1.2 characters a step, a text of 10 stands at 9.6 after 8 steps; the ninth gives 10.8,
    // which is cut to 10 and ends the typing.
    typewriter_progress += typewriter_speed;
    const auto length = static_cast<double>(shell::utf8Length(message));
    if (typewriter_progress >= length) {
      typewriter_progress = length;
      typewriter_running = false;
    }
  }
  switch (shop_state) {
    case kBrowsing: stepBrowsing(); break;
    case kConfirm: stepConfirm(); break;
    case kMessage: stepMessage(); break;
    // An unknown state value falls back to browsing, so the screen cannot stay stuck in a state
    // without a handler.
    default: shop_state = kBrowsing; break;
  }
  // Counted from the step the text becomes complete.
  if (shop_state == kMessage && !typewriter_running && --msg_timer <= 0) shop_state = kBrowsing;

  // Each step covers 12% of the remaining gap: going from 1000 to 700, the first step shows 964.
  // The pace therefore slows towards the end.
  shown_gold += (target_gold - shown_gold) * kGoldEase;
  // Easing alone would only creep closer, so the last fraction below 1 is snapped to the exact
  // amount.
  if (std::fabs(target_gold - shown_gold) < 1) shown_gold = target_gold;
}

bool CapsuleShop::confirmSelected() {
  if (!confirmKey(platform::engine().input())) return false;
  // With no record behind the selection the state stays at browsing, and the result is false.
  openItemDialog(selected_index);
  // The question is about this entry: nothing may move the selection under it now.
  return shop_state != kBrowsing;
}

void CapsuleShop::stepConfirm() {
  const platform::Input& in = platform::engine().input();
  const bool pressed = shell::pointerLeftPressed();
  // The press that completes the text is used up here, so it cannot also answer a question the
  // player has not finished reading.
  if (typewriter_running && (in.anyKeyPressed() || pressed)) return _skipTypewriter();
  if (in.keyPressed(platform::vk::left) || in.keyPressed(platform::vk::right)) {
    confirm_choice = confirm_choice == kYes ? kNo : kYes;
    roster::sound_play("snd_hud_move");
  }
  // Comes after the arrow keys, so if both arrive in one step the choice flips first and the new
  // choice is the one confirmed.
  if (confirmKey(in)) return confirm_choice == kYes ? executePurchase() : closeDialog();
  if (in.keyPressed(platform::vk::escape)) return closeDialog();
  if (!pressed) return;
  // A click on the button not chosen only moves the choice there; a click on the chosen one
  // carries it out. As Yes starts chosen, one click on it buys, while No takes two.
  if (inZone(kYesButton)) {
    if (confirm_choice == kYes) return executePurchase();
    confirm_choice = kYes;
    roster::sound_play("snd_hud_move");
  } else if (inZone(kNoButton)) {
    if (confirm_choice == kNo) return closeDialog();
    confirm_choice = kNo;
    roster::sound_play("snd_hud_move");
  }
}

void CapsuleShop::stepMessage() {
  const platform::Input& in = platform::engine().input();
  // The first press completes the text and a second one closes the box. Escape, tested separately
  // below, closes it at once even while the text is still typing.
  if (in.anyKeyPressed() || shell::pointerLeftPressed()) {
    if (typewriter_running) {
      _skipTypewriter();
    } else {
      shop_state = kBrowsing;
    }
  }
  if (in.keyPressed(platform::vk::escape)) shop_state = kBrowsing;
}

// Owned capsules stay listed, because buying clears their lock; the faded icon sets them apart
// from those still for sale.
double CapsuleShop::iconAlpha(const shell::CapsuleRecord& capsule) const { return capsule.quantity > 0 ? 0.55 : 1; }

void CapsuleShop::drawSlotValue(const shell::CapsuleRecord& capsule, const Rect& slot) const {
  const double cy = (slot.top + slot.bottom) / 2;
  if (capsule.quantity > 0) {
    platform::drawSetFont(platform::fontIndex("fnt_default"));
    platform::drawSetColour(platform::c_lime);
    platform::drawSetAlpha(1);
    platform::drawSetHalign(platform::HAlign::Right);
    platform::drawSetValign(platform::VAlign::Middle);
    platform::drawTextTransformed(kValueRight, cy, text_bought, kBoughtScale, kBoughtScale, 0);
    shell::overlay::resetDrawState();
    return;
  }
  const std::string price = std::to_string(capsule.price);
  // Compares with the real gold, not the easing counter, so prices turn red right after a purchase
  // while the counter is still running.
  const uint32_t colour = currentGold() >= capsule.price ? platform::c_white : platform::c_red;
  // The price is drawn from its left edge, so right alignment is worked out by hand: "250" takes 3
  // * 19 * 2 = 114 px and starts at 1550 - 114 = 1436.
  const double x = kValueRight - static_cast<double>(price.size()) * kPriceSpacing * kPriceScale;
  shell::dibujarTextoNeutroTinted(price, x, cy - shell::menu_art::kNeutralGlyphHeight * kPriceScale / 2,
                                  kPriceSpacing, kPriceScale, colour);
}

void CapsuleShop::drawGold() const {
  platform::drawSpriteExt(platform::spriteIndex("spr_item_gold"), 0, kCoinX, kCoinY, kCoinScale, kCoinScale, 0,
                          platform::c_white, 1);
  // Rounded down because the easing passes through fractions.
  shell::dibujarTextoNeutro(std::to_string(static_cast<long long>(std::floor(shown_gold))), kGoldX, kGoldY,
                            kGoldSpacing, kGoldScale);
}

void CapsuleShop::drawDialog() const {
  const double w = platform::guiWidth(), h = platform::guiHeight();
  shell::overlay::dimScreen(0.92);
  platform::drawSpriteStretched(platform::spriteIndex("spr_hud_text_box"), 0, 0, kBoxTop, w, h - kBoxTop);
  drawShopkeeper(kPortraitX, kPortraitY, kPortraitScale, false);
  shell::overlay::resetDrawState();
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawTextExt(kTextX, kTextY, shownMessage(), kLineSeparation, kTextWrap);
  if (shop_state == kConfirm) {
    shell::menu_art::drawButton(kYesButton.left, kYesButton.top, kYesButton.right, kYesButton.bottom,
                                confirm_choice == kYes, text_yes, kButtonLabelScale);
    shell::menu_art::drawButton(kNoButton.left, kNoButton.top, kNoButton.right, kNoButton.bottom,
                                confirm_choice == kNo, text_no, kButtonLabelScale);
  } else {
    // Outside the question the box shows a message, with a centred bar in place of the buttons.
    const double left = (w - kTimerBarWidth) / 2, top = h - kTimerBarBottom - kTimerBarHeight;
    // The bar is full while the text types, then shrinks: 45 of 90 steps left fill 150 of the 300
    // px. fmax keeps a negative timer from giving a negative width.
    const double filled = kTimerBarWidth * std::fmax(0, msg_timer) / msg_timer_max;
    platform::drawRectangleColour(left, top, left + kTimerBarWidth, top + kTimerBarHeight, platform::c_dkgray, 1,
                                  false);
    platform::drawRectangleColour(left, top, left + filled, top + kTimerBarHeight, platform::c_white, 1, false);
  }
}

void CapsuleShop::onDrawGui() {
  drawShopFrame(shell::get_text(47));
  drawGold();
  drawList();
  // Drawn last, so the dimming covers the list and the gold as well.
  if (shop_state != kBrowsing) drawDialog();
}

}  // namespace collection
