// The table's small widgets: card pictures and selection, the top bar, the call and play bars, the background.
#include <string>
#include <vector>

#include "cards_text.h"
#include "engine/widget/label.h"
#include "games/doudizhu/view/lord_bk.h"
#include "games/doudizhu/view/lord_call_btn.h"
#include "games/doudizhu/view/lord_card.h"
#include "games/doudizhu/view/lord_push_btn.h"
#include "games/doudizhu/view/lord_top.h"
#include "view_fixture.h"

namespace DDZ {
namespace {

using testing::ViewTest;

// Card bytes are mapped to picture names without the fixture, since GetResId is static and needs
// neither a host nor the pack.
TEST(LordCardPicture, EveryCardOfThePackHasItsFaceAndZeroTheBack) {
  struct Case {
    std::uint8_t card;
    const char* picture;
  };
  // The picture number is the low nibble followed by two digits for the rank, which runs two ahead
  // of the high nibble: 0x31 gives 1 and 05, 0xB3 gives 3 and 13. At 0xC0 the rank starts over, so
  // 0xC2 ends in 01 and 0xD0 in 02, while the 0xE0 bytes end in 14.
  const Case cases[] = {
      {0x00, "game/Lord/background.png"}, {0x10, "poker/PokerCard_003.png"}, {0x31, "poker/PokerCard_105.png"},
      {0xB3, "poker/PokerCard_313.png"},  {0xC2, "poker/PokerCard_201.png"}, {0xD0, "poker/PokerCard_002.png"},
      {0xE0, "poker/PokerCard_014.png"},  {0xE1, "poker/PokerCard_114.png"},
  };
  for (const Case& c : cases) {
    // The cast makes a failure print the byte as a number; a std::uint8_t would be streamed as a
    // character.
    EXPECT_EQ(CLordCard::GetResId(c.card), c.picture) << int(c.card);
  }
}

class LordCardTest : public ViewTest {};

TEST_F(LordCardTest, AllFiftyFourCardsLoadAndAByteWithoutAPictureGivesNone) {
  // Thirteen values in four suits give 52 cards, and the two jokers below complete the 54.
  for (int value = 1; value <= 13; ++value) {
    for (int suit = 0; suit < 4; ++suit) {
      EXPECT_TRUE(CLordCard::CreateCard(MakeCard(value, suit))) << value << " " << suit;
    }
  }
  EXPECT_TRUE(CLordCard::CreateCard(kSmallJoker));
  EXPECT_TRUE(CLordCard::CreateCard(kBigJoker));
  EXPECT_TRUE(CLordCard::CreateCard(kFaceDown));
  // 0xF0 lies above the jokers' high nibble, and 0x14 has a low nibble one past the suits 0 to 3.
  // Both must give an empty result.
  EXPECT_FALSE(CLordCard::CreateCard(0xF0));
  EXPECT_FALSE(CLordCard::CreateCard(0x14));
  // An upper limit, not an exact count: no more names may be missing than the two bytes refused
  // above.
  EXPECT_TRUE(host_.MissingResources().size() <= 2);
}

// The lift is 15% of the height, 150 * 0.15 = 22.5, and it shrinks with the card: at scale 0.8 it
// is 18, so y goes from 75 to 93 and back.
TEST_F(LordCardTest, SelectionLiftsOnceByItsShareOfTheCardHeight) {
  auto card = CLordCard::CreateCard(0x31);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->ContentSize(), engine::Size(110, 150));
  card->SetScale(0.8f);
  card->SetPosition(100, 75);
  card->SetIsSelect(true);
  EXPECT_FLOAT_EQ(card->PositionY(), 75 + 22.5f * 0.8f);
  card->SetIsSelect(true);
  EXPECT_FLOAT_EQ(card->PositionY(), 75 + 22.5f * 0.8f) << "selecting a selected card moves it no further";
  card->SetIsSelect(false);
  EXPECT_FLOAT_EQ(card->PositionY(), 75);
  // The touch area follows the scale. The card is 110 * 0.8 = 88 wide, so a point 45 to the right
  // of its centre is 1 past the edge, though it would be inside an unscaled card.
  EXPECT_TRUE(card->IsTouchInside({100, 75}));
  EXPECT_FALSE(card->IsTouchInside({100 + 45, 75}));
  EXPECT_FALSE(card->isShadowShown());
  card->showShadow();
  EXPECT_TRUE(card->isShadowShown());
}

// The base constructor runs first, so the search path and scene_ are ready when the bar is created
// here. top_ is also released before the base's host_.
class LordTopTest : public ViewTest {
 protected:
  LordTopTest() {
    top_ = CLordTop::create();
    scene_->AddChild(top_);
  }
  engine::Ref<CLordTop> top_;
};

TEST_F(LordTopTest, BottomCardsShowWithTheirBadgeOnlyForTypesOneToSeven) {
  EXPECT_EQ(top_->bottomCard(0)->card(), kFaceDown);
  EXPECT_EQ(top_->baseScoreLabel()->String(), "0");
  EXPECT_EQ(top_->multipleLabel()->String(), "0倍");
  // 0 and 8 are the nearest values outside the badge range. They suppress only the badge; the
  // three cards are still replaced.
  for (const int type : {0, 8, -1}) {
    top_->SetDeepCard(Parse("3 5 b"), type);
    EXPECT_EQ(top_->badge(), nullptr) << type;
    EXPECT_EQ(top_->bottomCard(2)->card(), kBigJoker);
  }
  top_->SetDeepCard(Parse("3 5 b"), 7);
  ASSERT_NE(top_->badge(), nullptr);
  EXPECT_EQ(top_->badge()->PictureName(), "game/Lord/top/lord_deepcard_7.png");
  // The same three cards have been set four times by now, so a call that merely added cards would
  // show this picture four times.
  EXPECT_EQ(Shown(top_, "poker/PokerCard_003.png").size(), 1u) << "the old cards went";

  // A short list from the server leaves the missing cards face down; a card without a picture is left out.
  top_->SetDeepCard({0x31}, 1);
  EXPECT_EQ(top_->bottomCard(0)->card(), 0x31);
  EXPECT_EQ(top_->bottomCard(1)->card(), kFaceDown);
  EXPECT_EQ(top_->bottomCard(2)->card(), kFaceDown);
  top_->SetDeepCard({0x31, 0xF5, 0x32}, 2);
  // The refused byte leaves a null in its own place, and the card after it keeps index 2 instead
  // of moving up.
  EXPECT_EQ(top_->bottomCard(1), nullptr);
  EXPECT_EQ(top_->bottomCard(2)->card(), 0x32);

  top_->SetBaseScore(50);
  top_->SetMultiple(6);
  EXPECT_EQ(top_->multipleLabel()->String(), "6倍");
  top_->reset();
  EXPECT_EQ(top_->badge(), nullptr);
  // All three places are face down again, including the middle one that held no card before the
  // reset.
  EXPECT_EQ(Shown(top_, "game/Lord/background.png").size(), 3u);
  EXPECT_EQ(top_->baseScoreLabel()->String(), "0");
  // A reset bar differs from a new one: the multiple reads 1 here, but 0 right after create().
  EXPECT_EQ(top_->multipleLabel()->String(), "1倍");
}

class ButtonBarTest : public ViewTest {};

TEST_F(ButtonBarTest, TheCallBarOffersCallingOrGrabbingAndReportsEachButton) {
  struct Case {
    int kind;
    const char* accept;
    const char* decline;
  };
  // Kind 1 shows the calling pictures and kind 16 the grabbing ones; the positions and the
  // callbacks are the same for both.
  for (const Case c : {Case{1, "game/Lord/btn/call_lord.png", "game/Lord/btn/call_pass.png"},
                       Case{16, "game/Lord/btn/grab_lord.png", "game/Lord/btn/grab_pass.png"}}) {
    auto bar = CLordCallBtn::Create(c.kind);
    scene_->AddChild(bar);
    std::vector<int> clicks;
    bar->SetCallBack(CLordCallBtn::kAccept, [&](CLordCallBtn*) { clicks.push_back(0); });
    bar->SetCallBack(CLordCallBtn::kDecline, [&](CLordCallBtn*) { clicks.push_back(1); });
    // No button has index 5, so registering it must do no harm and 5 must not turn up in clicks.
    bar->SetCallBack(5, [&](CLordCallBtn*) { clicks.push_back(5); });
    EXPECT_EQ(bar->isCall(), c.kind == 1);
    ASSERT_EQ(Shown(bar, c.accept).size(), 1u);
    ASSERT_EQ(Shown(bar, c.decline).size(), 1u);
    // The centres are world positions, which is what Tap is given. The bar has to be in the scene
    // by now, and 512 is half of the default window width.
    const engine::Vec2 accept = Centre(*bar->button(CLordCallBtn::kAccept));
    const engine::Vec2 decline = Centre(*bar->button(CLordCallBtn::kDecline));
    EXPECT_FLOAT_EQ(accept.x, 512 + 150);
    EXPECT_FLOAT_EQ(decline.x, 512 - 150);
    EXPECT_FLOAT_EQ(accept.y, 230);
    host_.Tap(accept);
    host_.Tap(decline);
    EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
    // The next bar puts its buttons in the same places, so this one must be gone before they are
    // tapped. Its callbacks also refer to clicks, which ends with this round.
    bar->RemoveFromParent();
  }
}

TEST_F(ButtonBarTest, ThePlayBarReportsItsButtonsAndDisablesThemByType) {
  auto bar = CLordPushBtn::Create();
  ASSERT_TRUE(bar);
  scene_->AddChild(bar);
  std::vector<int> clicks;
  for (int type = 0; type < 3; ++type) {
    // type is captured by value because the loop variable is gone when the buttons are tapped.
    bar->SetCallBack(type, [&clicks, type](CLordPushBtn*) { clicks.push_back(type); });
  }
  for (int type = 0; type < 3; ++type) {
    // The buttons stand 200 apart around the middle of the window: 312, 512 and 712.
    EXPECT_FLOAT_EQ(Centre(*bar->button(type)).x, 512 + 200 * (type - 1));
  }
  // 3 and -1 lie just outside the button types 0 to 2 and must leave the three buttons as they
  // are.
  bar->SetBtnEnabled(3, false);
  bar->SetBtnEnabled(-1, false);
  bar->SetBtnEnabled(CLordPushBtn::kHint, false);
  EXPECT_TRUE(bar->button(CLordPushBtn::kPass)->isEnabled());
  EXPECT_FALSE(bar->button(CLordPushBtn::kHint)->isEnabled());
  EXPECT_TRUE(bar->button(CLordPushBtn::kPlay)->isEnabled());
  for (int type = 0; type < 3; ++type) {
    host_.Tap(Centre(*bar->button(type)));
  }
  EXPECT_EQ(clicks, (std::vector<int>{0, 2})) << "a disabled button reports nothing";
}

// A single felt node covers the window, and the top edge is as wide as the window but only 32
// high. The left picture is shown by two nodes.
TEST_F(ButtonBarTest, TheBackgroundTilesTheFeltOverTheWholeWindow) {
  auto background = CLordBK::create();
  scene_->AddChild(background);
  const std::vector<engine::Node*> felt = Shown(background, "game/Lord/bk/tableBK.png");
  ASSERT_EQ(felt.size(), 1u);
  EXPECT_EQ(felt[0]->ContentSize(), engine::Size(1024, 768));
  EXPECT_EQ(Shown(background, "game/Lord/bk/table_left.png").size(), 2u);
  const std::vector<engine::Node*> edge = Shown(background, "game/Lord/bk/table_top.png");
  ASSERT_EQ(edge.size(), 1u);
  EXPECT_EQ(edge[0]->ContentSize(), engine::Size(1024, 32));
  EXPECT_TRUE(host_.MissingResources().empty());
}

}  // namespace
}  // namespace DDZ
