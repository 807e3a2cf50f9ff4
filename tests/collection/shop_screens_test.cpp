/*
 * Drives the shop's three screens as a player would: the hub with its two entries, the capsule
 * shop with its paged list, messages and purchase question, and the list of owned capsules. The
 * fixture starts at the main menu, and a test usually prepares gold and capsules before entering a
 * room, since the lists are read from that shared game data. Presses and keys go through the
 * engine; results are read from the view's state, the recorded drawing, the sounds started and,
 * for purchases, the save file. A room change asked for by a press or key is followed by a step
 * before the room is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "collection/capsule_shop.h"
#include "collection/capsules.h"
#include "collection/my_capsule.h"
#include "collection/shop_rooms.h"
#include "collection/shop_view.h"
#include "shell/overlays.h"
#include "shell/profile.h"
#include "shell/save_data.h"
#include "shell/screens_fixture.h"

namespace {

using collection::CapsuleShop;
using collection::MyCapsule;
using collection::ShopView;
using testing_shell::ScreensTest;
namespace vk = platform::vk;

constexpr int kEnter = 13, kEscape = 27, kSpace = 32, kLeft = 37, kUp = 38, kDown = 40;

class ShopScreensTest : public ScreensTest {
 protected:
  ShopScreensTest() { toMainMenu(); }

  // Enters a room and discards the sounds made on the way. An assertion that fails here ends only
  // this helper, not the test that called it.
  void enter(const char* room) {
    engine().gotoRoom(room);
    steps(1);
    ASSERT_EQ(this->room(), room);
    newSounds();  // what the way here played does not count
  }
  // The views are looked up at each use, so no test holds a pointer across a room change.
  ShopView* hub() { return engine().world().first<ShopView>(); }
  CapsuleShop* shop() { return engine().world().first<CapsuleShop>(); }
  MyCapsule* owned() { return engine().world().first<MyCapsule>(); }

  // Sounds started since the last call, by name, in the order they started.
  std::vector<std::string> newSounds() {
    std::vector<std::string> names;
    // The new high mark is kept apart from last_handle_ until the loop ends; raising last_handle_
    // inside it would drop a sound listed after one with a higher handle.
    int newest = last_handle_;
    for (const auto& p : engine().audio().playing()) {
      if (p.handle <= last_handle_) continue;
      names.push_back(p.name);
      newest = std::max(newest, p.handle);
    }
    last_handle_ = newest;
    return names;
  }
  using Sounds = std::vector<std::string>;

  // Takes a place on the visible page, not an index into the whole list.
  void clickSlot(int slot) {
    const auto& r = CapsuleShop::kSlots[slot];
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // Turns a capsule id into its place in the table, which is what buyCapsule expects. The two
  // differ for many capsules, as ids 147 to 168 stand before 81. The id must exist, because the
  // result is a difference of pointers.
  int position(int capsule_id) {
    return static_cast<int>(shell::getCapsuleById(capsule_id) - g().capsules.data());
  }
  void setGold(int64_t gold) { g().gameData->gold = gold; }
  // Looks up an id among the listed entries and gives -1 when the shop does not list it.
  int listIndexOf(int capsule_id) {
    for (int i = 0; i < shop()->listLength(); ++i)
      if (shop()->entry(i)->id == capsule_id) return i;
    return -1;
  }
  // The digits of the prices drawn in `colour` in the last frame.
  int priceDigits(uint32_t colour) {
    // Digits are drawn as separate sprites, so a price of 200 counts as three.
    int n = 0;
    for (const auto& c : spritesOf("spr_font")) n += c.colour == colour && c.xscale == 2 && c.x > 1300 && c.x < 1590;  // in the slots
    return n;
  }
  bool textDrawn(const std::string& text, uint32_t colour) {
    for (const auto& c : recorder->commands())
      if (c.text == text && c.colour == colour) return true;
    return false;
  }

  // The highest handle already reported by newSounds(); starting at 0 makes the first call return
  // whatever is playing.
  int last_handle_ = 0;
};

// The hub.

TEST_F(ShopScreensTest, TheMainMenuShopEntryOpensTheHubOnItsFirstEntry) {
  // The main menu's highlight is placed on the shop before the room is entered, so Enter alone
  // opens it.
  g().principal_menu_index = 3;
  engine().gotoRoom(shell::rooms::kMainMenu);
  steps(1);
  key(kEnter);
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kShop);
  EXPECT_EQ(hub()->actual_option, 0);
}

TEST_F(ShopScreensTest, OneTapOnBuyingEntersTheShopAndViewingTakesTwo) {
  enter(shell::rooms::kShop);
  // Buying is highlighted on arrival, and a tap on the highlighted entry opens it. Viewing must
  // first be highlighted, which costs one more tap.
  click(700, 420);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_move"});
  steps(1);
  EXPECT_EQ(room(), collection::rooms::kCapsuleShop);

  enter(shell::rooms::kShop);
  click(700, 620);
  EXPECT_EQ(hub()->actual_option, 1);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_move"});
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kShop);
  click(700, 620);
  steps(1);
  EXPECT_EQ(room(), collection::rooms::kMyCapsules);

  enter(shell::rooms::kShop);
  // Once the key has moved the highlight to viewing, a single tap is enough there too.
  key(kDown);
  EXPECT_EQ(hub()->actual_option, 1);
  EXPECT_TRUE(newSounds().empty()) << "Up and Down are silent";
  click(700, 620);
  steps(1);
  EXPECT_EQ(room(), collection::rooms::kMyCapsules);
}

TEST_F(ShopScreensTest, HubZonesCountOnlyStrictlyInside) {
  struct Case {
    double x, y;
    const char* room;  // where the press leads
  };
  // The cases come in pairs around an edge: x 206 misses the first entry and 207 hits it, 1426
  // hits and 1427 misses, y 502 hits and 503 misses. The back zone likewise leaves out its own
  // corner at 0, 0.
  const Case cases[] = {
      {206, 420, shell::rooms::kShop},        {207, 345, collection::rooms::kCapsuleShop},
      {1427, 420, shell::rooms::kShop},       {1426, 502, collection::rooms::kCapsuleShop},
      {700, 503, shell::rooms::kShop},        {0, 0, shell::rooms::kShop},
      {1, 1, shell::rooms::kMainMenu},        {101, 116, shell::rooms::kMainMenu},
      {102, 50, shell::rooms::kShop},         {50, 117, shell::rooms::kShop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // The room is entered anew for each case because a hit leaves it.
    enter(shell::rooms::kShop);
    click(c.x, c.y);
    steps(1);
    EXPECT_EQ(room(), c.room);
  }
}

TEST_F(ShopScreensTest, HubKeysMoveTheHighlightEscapeLeavesAndEnterOpens) {
  enter(shell::rooms::kShop);
  key(kDown);
  // A second Down stays on the last entry: the hub does not wrap, unlike the capsule lists.
  key(kDown);
  EXPECT_EQ(hub()->actual_option, 1);
  key(kUp);
  EXPECT_EQ(hub()->actual_option, 0);
  key(kEscape);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_close"});
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);

  for (int k : {kEnter, kSpace}) {
    enter(shell::rooms::kShop);
    key(kDown);
    key(k);
    steps(1);
    EXPECT_EQ(room(), collection::rooms::kMyCapsules);
  }
}

TEST_F(ShopScreensTest, HubDrawsItsTitleAndEntriesInTheCurrentLanguage) {
  enter(shell::rooms::kShop);
  steps(1);
  const auto bars = spritesOf("hud_big_selection_bar");
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].frame, 0) << "the highlighted entry";
  EXPECT_EQ(bars[1].frame, 1);
  EXPECT_EQ(spritesOf("spr_gui_morgessa").size(), 1u);
  EXPECT_LT(spritesOf("spr_gui_morgessa")[0].xscale, 0) << "mirrored";
  // "Tienda" in the menu font: six letters.
  EXPECT_EQ(spritesOf("spr_font_menu_2").size(), 6u);
}

// The capsule shop.

TEST_F(ShopScreensTest, ANewGameListsTheFortyOneAvatarsOnElevenPages) {
  enter(collection::rooms::kCapsuleShop);
  steps(1);
  EXPECT_EQ(shop()->listLength(), 41);
  // Four entries to a page: 41 entries fill ten pages and leave one for the eleventh.
  EXPECT_EQ(shop()->totalPages(), 11);
  EXPECT_EQ(shop()->entry(0)->id, 81);
  EXPECT_EQ(shop()->entry(40)->id, 121);
  EXPECT_TRUE(neutralTextDrawn("1/11"));
  EXPECT_EQ(spritesOf("spr_hud_arrow").size(), 1u) << "no previous arrow on the first page";
  EXPECT_EQ(spritesOf("spr_hud_capsule").size(), 4u);
  // Checked for the whole table, including capsules that are not listed.
  for (const auto& capsule : g().capsules) EXPECT_EQ(capsule.id_shop, &capsule - g().capsules.data());

  // Up from the first entry wraps to the last, index 40. Its page is 40 / 4 = 10 counted from 0,
  // drawn as 11.
  key(kUp);
  EXPECT_EQ(shop()->selected_index, 40);
  EXPECT_EQ(shop()->currentPage(), 10);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_move"});
  steps(1);
  EXPECT_TRUE(neutralTextDrawn("11/11"));
  EXPECT_EQ(spritesOf("spr_hud_capsule").size(), 1u) << "the last page holds one entry";
  EXPECT_EQ(spritesOf("spr_hud_arrow").size(), 1u) << "no next arrow on the last page";
  key(kDown);
  EXPECT_EQ(shop()->selected_index, 0);
}

TEST_F(ShopScreensTest, TheListHoldsAvailableAndOfferedCapsulesInTableOrder) {
  // The reward order 140, 2, 150 is deliberately not the table's, so a list built in order of
  // unlocking would fail.
  collection::unlockReward({140, 2, 150});  // a stage, then two fighters
  shell::getCapsuleById(16)->quantity_in_shop = 1;  // offered, still locked
  enter(collection::rooms::kCapsuleShop);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(shop()->entry(i)->id);
  EXPECT_EQ(first, (std::vector<int>{2, 16, 150, 81, 82})) << "ids 147 to 168 stand before 81";
  // The 41 avatars plus the three rewards and capsule 16 make 45, with the stage capsule last at
  // index 44.
  EXPECT_EQ(shop()->listLength(), 45);
  EXPECT_EQ(shop()->entry(44)->id, 140);
}

TEST_F(ShopScreensTest, ATapSelectsAnEntryAndASecondTapOpensIt) {
  enter(collection::rooms::kCapsuleShop);
  clickSlot(2);
  EXPECT_EQ(shop()->selected_index, 2);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_move"});
  // The first tap only moved the selection; this one, on the selected slot, tries to buy and is
  // refused with no gold held.
  clickSlot(2);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kMessage) << "no gold: the refusal";
  EXPECT_EQ(shop()->message, "No tienes suficiente dinero");
}

TEST_F(ShopScreensTest, ListZonesCountTheirEdges) {
  struct Case {
    double x, y;
    int selected;  // after the press; -1: left for the hub
    int state;
  };
  // Unlike the hub's zones, these include their edges, so 0, 0 leaves the room here. The arrows
  // move the selection by one entry, not by a page: from entry 0 the previous arrow leads to 40
  // and the next one to 1.
  const Case cases[] = {
      {163, 425, 1, CapsuleShop::kBrowsing},  // slot 1's top-left corner
      {1590, 604, 1, CapsuleShop::kBrowsing},
      {800, 422, 0, CapsuleShop::kBrowsing},  // between slots 0 and 1
      {163, 241, 0, CapsuleShop::kMessage},   // the selected slot opens
      {1590, 950, 3, CapsuleShop::kBrowsing},
      {1650, 270, 40, CapsuleShop::kBrowsing},  // the previous arrow, though not drawn, wraps
      {1820, 940, 1, CapsuleShop::kBrowsing},
      {1645, 600, 0, CapsuleShop::kBrowsing},
      {0, 0, -1, 0},
      {101, 116, -1, 0},
      {102, 50, 0, CapsuleShop::kBrowsing},
      {50, 117, 0, CapsuleShop::kBrowsing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    enter(collection::rooms::kCapsuleShop);
    click(c.x, c.y);
    // Leaving plays its sound at the press, while the room changes with the following step. The
    // state given in these cases is not compared.
    if (c.selected < 0) {
      EXPECT_EQ(newSounds(), Sounds{"snd_hud_close"});
      steps(1);
      EXPECT_EQ(room(), shell::rooms::kShop);
      continue;
    }
    EXPECT_EQ(shop()->selected_index, c.selected);
    EXPECT_EQ(shop()->shop_state, c.state);
  }
}

TEST_F(ShopScreensTest, PricesShowRedWhenTheGoldFallsShortAndFreeCapsulesAreAlwaysAffordable) {
  setGold(100);
  collection::unlockReward({7});  // "Saga QZ", 0 gold
  enter(collection::rooms::kCapsuleShop);
  steps(1);
  EXPECT_EQ(shop()->entry(0)->id, 7);
  EXPECT_EQ(priceDigits(platform::c_white), 1) << "0";
  // Three avatars at 200 share the first page with the free capsule, so 3 x 3 = 9 red digits
  // against the single white "0".
  EXPECT_EQ(priceDigits(platform::c_red), 9) << "three entries of 200";
  key(kDown);
  key(kEnter);
  EXPECT_EQ(shop()->message, "No tienes suficiente dinero");
  key(kEscape);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);

  // With no gold at all, a price of 0 is still covered, so the question appears instead of the
  // refusal.
  setGold(0);
  key(kUp);
  key(kEnter);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kConfirm);
  EXPECT_EQ(shop()->message, "Quieres comprar?");
}

TEST_F(ShopScreensTest, AMessageTypesOutThenClosesNinetyStepsLater) {
  enter(collection::rooms::kCapsuleShop);
  key(kEnter);
  ASSERT_EQ(shop()->shop_state, CapsuleShop::kMessage);
  // The text grows by 1.2 characters a step: 22 steps give 26.4, shown as 26, and the 23rd passes
  // the full 27.
  steps(22);
  EXPECT_TRUE(shop()->typewriter_running);
  EXPECT_EQ(shop()->shownMessage(), "No tienes suficiente diner");  // 26.4 characters
  EXPECT_EQ(shop()->msg_timer, 90) << "full while the text types";
  steps(1);
  EXPECT_FALSE(shop()->typewriter_running) << "27 characters after 23 steps";
  EXPECT_EQ(shop()->shownMessage(), "No tienes suficiente dinero");
  EXPECT_EQ(shop()->msg_timer, 89) << "counting from the step the text is complete";
  // The timer stands at 89, so 88 steps leave it at 1 with the message still up, and one more
  // closes it.
  steps(88);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kMessage);
  steps(1);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);
}

TEST_F(ShopScreensTest, AKeyOrPressCompletesAMessageThenClosesItAndEscapeClosesAtOnce) {
  enter(collection::rooms::kCapsuleShop);
  key(kEnter);
  // This press lands on the list behind the message, yet it must be used up by completing the text
  // and not reach the slot.
  click(960, 300);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kMessage);
  EXPECT_FALSE(shop()->typewriter_running);
  EXPECT_EQ(shop()->selected_index, 0) << "the press only completed the text";
  key('Z');
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);

  key(kEnter);
  steps(2);
  ASSERT_TRUE(shop()->typewriter_running);
  // Escape skips the completing stage and closes a message that is still typing. It must stop
  // there: the step below confirms that the same key did not also leave the shop.
  key(kEscape);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);
  steps(1);
  EXPECT_EQ(room(), collection::rooms::kCapsuleShop);
}

TEST_F(ShopScreensTest, AnOwnedCapsuleIsRefusedWithItsMessage) {
  // Plenty of gold, so the refusal can only come from the capsule being owned already.
  setGold(5000);
  collection::buyCapsule(position(82));
  enter(collection::rooms::kCapsuleShop);
  key(kDown);
  key(kSpace);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kMessage);
  EXPECT_EQ(shop()->message, "Ya tienes esta capsula");
  EXPECT_EQ(g().gameData->gold, 5000);
}

TEST_F(ShopScreensTest, BuyingTakesThePriceSavesAndMarksTheEntryOwned) {
  setGold(1000);
  enter(collection::rooms::kCapsuleShop);
  const int index = listIndexOf(105);  // 450 gold
  // The avatars are listed from id 81 upwards, so 105 stands at 105 - 81 = 24.
  ASSERT_EQ(index, 24);
  clickSlot(0);  // opens the selected first entry: a question
  // A question differs from a plain message: while its text types, Escape only completes it, and a
  // second Escape is needed to cancel. The one closing sound below shows that opening and
  // completing made none.
  key(kEscape);  // completes the question
  key(kEscape);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_close"});

  while (shop()->selected_index != index) key(kDown);
  key(kEnter);
  ASSERT_EQ(shop()->shop_state, CapsuleShop::kConfirm);
  EXPECT_EQ(shop()->confirm_choice, CapsuleShop::kYes);
  key(kEnter);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kConfirm) << "the first press completes the question";
  EXPECT_FALSE(shop()->typewriter_running);
  // Drops the sounds of moving down the list, leaving only the purchase to be compared.
  newSounds();
  key(kEnter);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_acept"});
  EXPECT_EQ(g().gameData->gold, 550);
  EXPECT_DOUBLE_EQ(shop()->target_gold, 550);
  // The gold is charged at once, but the counter follows: when key() returns it has covered 12% of
  // the 450, showing 946.
  EXPECT_DOUBLE_EQ(shop()->shown_gold, 1000 - 0.12 * 450) << "the counter runs down";
  EXPECT_EQ(shop()->selected_index, index);
  EXPECT_EQ(shop()->listLength(), 41) << "an owned capsule stays listed";
  EXPECT_EQ(g().profile_avatar_unlocks->at(30), 1) << "frame 30 is the avatar bought";

  steps(60);
  EXPECT_DOUBLE_EQ(shop()->shown_gold, 550);
  EXPECT_TRUE(neutralTextDrawn("550"));
  EXPECT_TRUE(textDrawn("Comprado", platform::c_lime));
  const auto icons = spritesOf("spr_hud_capsule");
  // The fainter icon marks an owned capsule, and only the one just bought on this page should have
  // it.
  EXPECT_EQ(std::count_if(icons.begin(), icons.end(), [](const auto& c) { return c.alpha == 0.55; }), 1);

  // The purchase reached the save file at once.
  g().gameData->buyedCapsules.clear();
  g().gameData->gold = 0;
  ASSERT_NE(shell::loadData(), shell::LoadOutcome::Missing);
  EXPECT_EQ(g().gameData->buyedCapsules, std::vector<int>{105});
  EXPECT_EQ(g().gameData->unlockedCapsules, std::vector<int>{105});
  EXPECT_EQ(g().gameData->gold, 550);

  // After the reload the entry is still selected and still counts as owned, so Enter is refused.
  key(kEnter);
  EXPECT_EQ(shop()->message, "Ya tienes esta capsula");
}

TEST_F(ShopScreensTest, APurchaseWhoseSaveFailsTellsThePlayer) {
  setGold(1000);
  enter(collection::rooms::kCapsuleShop);
  // A folder under the name of the save's temporary file keeps that file from being written, which
  // makes the save fail.
  std::filesystem::create_directories(dataPath(std::string(shell::kSaveFileName) + ".tmp"));
  key(kEnter);
  key(kEnter);  // completes the question
  key(kEnter);  // buys
  // The question closes as after a normal purchase; the snackbar alone tells the player of the
  // failure.
  ASSERT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);
  steps(1);
  const auto* bar = engine().world().first<shell::SnackbarView>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->text, "Error al guardar los datos!");
}

TEST_F(ShopScreensTest, ABoughtFighterOrSagaIsOpenAtOnce) {
  setGold(5000);
  // The reward only puts these capsules on sale. The assertions that follow make sure the fighter
  // and the saga are still closed, so the purchase must be what opens them.
  collection::unlockReward({2, 73});  // Ulgrend (fighter 12), Saga Kestrum (saga 5)
  ASSERT_TRUE(g().character[12].locked);
  ASSERT_EQ(g().gameData->history_chapters[5][0], 99);
  enter(collection::rooms::kCapsuleShop);
  // The search wraps round the list and ends only when the capsule is found, so both must be
  // listed. The three Enters open the question, complete its text and buy.
  for (int capsule : {2, 73}) {
    while (shop()->entry(shop()->selected_index)->id != capsule) key(kDown);
    key(kEnter);
    key(kEnter);
    key(kEnter);
  }
  EXPECT_EQ(g().gameData->gold, 5000 - 650 - 550);
  EXPECT_FALSE(g().character[12].locked);
  EXPECT_FALSE(g().sagas_data[5].locked);
  EXPECT_EQ(g().gameData->history_chapters[5][0], 0);
}

TEST_F(ShopScreensTest, TheQuestionAnswersKeysAndPressesOnItsButtons) {
  setGold(1000);
  enter(collection::rooms::kCapsuleShop);
  key(kEnter);
  key(kEnter);  // complete
  newSounds();
  // Left moves the choice from the default yes to no, and Space then confirms whatever is lit,
  // here closing without a purchase.
  key(kLeft);
  EXPECT_EQ(shop()->confirm_choice, CapsuleShop::kNo);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_move"});
  key(kSpace);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_close"});

  key(kEnter);
  key(kEnter);
  // A press on the unlit button only lights it; the later press at 1821, 970 on the now lit button
  // answers no.
  click(1464, 852);  // "NO"'s corner: lights it
  EXPECT_EQ(shop()->confirm_choice, CapsuleShop::kNo);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kConfirm);
  click(1400, 900);  // between the buttons
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kConfirm);
  click(1821, 970);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);

  key(kEnter);
  key(kEnter);
  // A reopened question starts on yes again, despite the earlier no, so a single press buys: 1000
  // - 200 = 800.
  click(1341, 970);  // "SI", lit: buys
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);
  EXPECT_EQ(g().gameData->gold, 800);
  EXPECT_EQ(shop()->entry(0)->quantity, 1);
  // Other sounds may have started since the last drain, so the accepting one is searched for
  // instead of comparing the whole list.
  const Sounds sounds = newSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "snd_hud_acept"), sounds.end());
}

TEST_F(ShopScreensTest, TheDialogDrawsOverTheDimmedList) {
  setGold(1000);
  enter(collection::rooms::kCapsuleShop);
  key(kEnter);
  key(kEnter);
  steps(1);
  EXPECT_EQ(spritesOf("spr_hud_text_box").size(), 1u);
  const auto buttons = spritesOf("spr_gui_button");
  ASSERT_EQ(buttons.size(), 2u);
  // Frame 1 is the lit button, the reverse of the selection bars, where frame 0 is the highlighted
  // one.
  EXPECT_EQ(buttons[0].frame, 1) << "SI lit";
  EXPECT_EQ(buttons[1].frame, 0);
  EXPECT_TRUE(neutralTextDrawn("SI"));
  EXPECT_TRUE(textDrawn("Quieres comprar?", platform::c_white));
  EXPECT_EQ(spritesOf("hud_big_selection_bar").size(), 4u) << "the list stays drawn";
}

TEST_F(ShopScreensTest, AnEmptyListTakesNoEntryWhateverTheKeys) {
  // Locking the whole table leaves nothing to list. The page count must still be 1, and moving or
  // wrapping in a list of length 0 must leave the selection at 0.
  for (auto& capsule : g().capsules) capsule.locked = true;
  enter(collection::rooms::kCapsuleShop);
  EXPECT_EQ(shop()->listLength(), 0);
  EXPECT_EQ(shop()->totalPages(), 1);
  for (int k : {kDown, kUp, kEnter}) key(k);
  clickSlot(0);
  EXPECT_EQ(shop()->selected_index, 0);
  EXPECT_EQ(shop()->shop_state, CapsuleShop::kBrowsing);
  steps(1);
  EXPECT_TRUE(spritesOf("spr_hud_capsule").empty());
}

// The owned list.

TEST_F(ShopScreensTest, TheOwnedListIsEmptyOnANewGameAndSaysSo) {
  enter(collection::rooms::kMyCapsules);
  steps(1);
  EXPECT_EQ(owned()->listLength(), 0);
  EXPECT_TRUE(textDrawn("Aun no tienes capsulas", platform::c_gray));
  EXPECT_TRUE(spritesOf("hud_big_selection_bar").empty());
  EXPECT_TRUE(spritesOf("spr_hud_arrow").empty());
  // Wrapping must also cope with a length of 0 here, keeping the index at 0.
  for (int k : {kDown, kUp}) key(k);
  clickSlot(0);
  EXPECT_EQ(owned()->selected_index, 0);
  key(kEscape);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kShop);
}

TEST_F(ShopScreensTest, TheEmptyMessageHasAWordingInEachLanguage) {
  struct Case {
    const char* lang;
    const char* text;
  };
  for (const Case& c : {Case{"ESP", "Aun no tienes capsulas"}, Case{"ENG", "You have no capsules yet"},
                        Case{"PRT", "Voce ainda nao tem capsulas"}}) {
    // The list of texts and LANG are switched together before the wording is asked for.
    shell::init_langs_list(c.lang);
    g().LANG = c.lang;
    EXPECT_EQ(MyCapsule::emptyText(), c.text);
  }
}

TEST_F(ShopScreensTest, TheOwnedListShowsBoughtCapsulesOnlyInTableOrder) {
  // Bought in an order that is neither by id nor by table place, so the expected 3, 150, 90, 139
  // can only come from walking the table.
  for (int id : {90, 150, 3, 139}) {
    collection::buyCapsule(position(id));
  }
  collection::unlockReward({2});  // offered, not owned
  enter(collection::rooms::kMyCapsules);
  std::vector<int> ids;
  for (int i = 0; i < owned()->listLength(); ++i) ids.push_back(owned()->entry(i)->id);
  EXPECT_EQ(ids, (std::vector<int>{3, 150, 90, 139}));
  EXPECT_EQ(owned()->totalPages(), 1);
  steps(1);
  EXPECT_TRUE(neutralTextDrawn("x1"));
  for (const auto& icon : spritesOf("spr_hud_capsule")) EXPECT_EQ(icon.alpha, 1);
  EXPECT_FALSE(neutralTextDrawn("1/1")) << "one page: no page text";

  clickSlot(2);
  EXPECT_EQ(owned()->selected_index, 2);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_move"});
  // A second tap plays the accepting sound but changes nothing: this list has no action on its
  // entries.
  clickSlot(2);
  EXPECT_EQ(newSounds(), Sounds{"snd_hud_acept"});
  EXPECT_EQ(owned()->selected_index, 2);
  key(kEnter);
  EXPECT_EQ(room(), collection::rooms::kMyCapsules) << "no confirm key";
  // Three Ups from index 2 pass 1 and 0 and wrap to the last of the four entries, index 3.
  key(kUp);
  key(kUp);
  key(kUp);
  EXPECT_EQ(owned()->selected_index, 3) << "wraps";
  click(101, 116);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kShop);
}

}  // namespace
