// The two-player table: the deal and its closing steps, the chairs and per-chair lists the server sends trusted
// nowhere, the local seat's touches, bar and ting mode, the pass-win choice, flowers and the mission, and the end of a
// hand with its result panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/mahjong/rules/mj_operate.h"
#include "games/national_2p/view/look.h"
#include "support/find_node.h"
#include "table_fixture.h"
#include "ui/voice_chat_bubble.h"

namespace GB2PMJ {
namespace {

using testing::Bytes;
using testing::kHand13;
using testing::Op;
using testing::Ting;

// Counts the root and everything below it. The cast also accepts classes derived from T. Counting
// in the tree finds a node that was replaced but never removed, which a pointer to the newest one
// cannot show.
template <class T>
int CountOf(engine::Node* root) {
  int count = dynamic_cast<T*>(root) != nullptr ? 1 : 0;
  for (const auto& child : root->Children()) {
    count += CountOf<T>(child.get());
  }
  return count;
}

// Finds nodes by the picture they draw, for parts that are recognised by their image and not by a
// type of their own.
int CountPicture(engine::Node* root, std::string_view picture) {
  int count = root->PictureName() == picture ? 1 : 0;
  for (const auto& child : root->Children()) {
    count += CountPicture(child.get(), picture);
  }
  return count;
}

constexpr const char* kWallDigits = "game/common/mahjong/MJCard/remainCardNum.png";

class TwoPlayerTableTest : public ::testing::Test, public testing::TableFixture {};

// The steps are timed to fall between the deal's events, so changing the deal's pace means
// changing these figures too.
TEST_F(TwoPlayerTableTest, TheDealGivesFourAtATimeAndAResetStopsItsClosingSteps) {
  Start(kHand13);
  // Long enough for the first round alone: each seat has four tiles.
  host_.StepSeconds(0.32f);
  EXPECT_EQ(Seat(0).handCards().size(), 4u);
  EXPECT_EQ(Seat(1).handCards().size(), 4u);
  host_.StepSeconds(1.0f);
  EXPECT_EQ(Seat(0).handCards().size(), 13u);
  EXPECT_EQ(Seat(1).handCards().size(), 13u);
  // Thirteen tiles go out as 4, 4, 4 and 1, which makes four rounds. The sound plays once a round,
  // not once a seat.
  EXPECT_EQ(
      std::count(sounds_->played.begin(), sounds_->played.end(), std::string("GameSound/Mahjong/effect/sendCard.mp3")),
      4);
  EXPECT_EQ(CountPicture(table_.get(), kWallDigits), 0) << "the wall shows after the closing steps";
  host_.StepSeconds(1.2f);
  EXPECT_FALSE(table_->dealing());
  EXPECT_EQ(CountPicture(table_.get(), kWallDigits), 1);
  // The banker's chair 1 is the local seat, so it is reported as view 0.
  EXPECT_EQ(table_->bankerView(), 0);
  ASSERT_NE(table_->missionPanel(), nullptr);

  // The framework's reset in the middle of the closing steps: they must not put the old wall count back.
  Start(kHand13);
  // This moment lies after the last tiles and before the wall appears. The two assertions below
  // hold the timing in place; without them the test could pass while missing the gap it is about.
  host_.StepSeconds(1.65f);
  ASSERT_EQ(Seat(0).handCards().size(), 13u);
  ASSERT_TRUE(table_->dealing()) << "between the last deal tick and the wall";
  table_->OnEventResetGame();
  // Time enough for any closing step still pending to run and put the wall or the mission back.
  host_.StepSeconds(2);
  EXPECT_EQ(CountPicture(table_.get(), kWallDigits), 0);
  EXPECT_EQ(table_->missionPanel(), nullptr);
}

TEST_F(TwoPlayerTableTest, ChairsAndListsFromTheServerAreTrustedNowhere) {
  StartAndDeal(kHand13);
  // -1 is refused like any other number outside the seats, so a caller has to be ready for null.
  EXPECT_EQ(table_->GetPlayerByChairId(-1), nullptr) << "-1 names nobody, not an empty seat";
  EXPECT_EQ(table_->GetPlayerByChairId(5), nullptr);
  // Messages naming a chair nobody holds change nothing.
  Draw(0, 0x21, {Op(MJ::MJ_OP_FLAG_DISCARD, 0)});
  plovex::MSG_GB2PMJ_PICKCARD stray;
  stray.chair = 5;
  stray.tile = 0x22;
  table_->OnPickCardMsg(stray);
  plovex::MSG_GB2PMJ_GUOHU guohu;
  guohu.chair = -1;
  table_->OnGuoHuMsg(guohu);
  plovex::MSG_GB2PMJ_BUHUA_ANIMATION flowers;
  flowers.chair = 9;
  flowers.flowers = Bytes({0x51});
  table_->OnBuHuaAnimationMsg(flowers);
  Notify(0, 7, MJ::MJ_OP_PENG, 0x11);
  // Thirteen dealt and one drawn; a stray draw that reached the local seat would make it fifteen.
  EXPECT_EQ(Seat(0).handCards().size(), 14u);
  EXPECT_FALSE(table_->fanPanel(0)->IsVisible());
  EXPECT_FALSE(table_->fanPanel(1)->IsVisible());

  // A reconnect that lists one chair only, an automatic-play list shorter still, and a turn chair of -1.
  table_->OnEventResetGame();
  plovex::MSG_TABLE_WELCOME_NOTIFY none;
  plovex::MSG_GB2PMJ_RECONNECT restore;
  restore.bankerChair = 0;
  restore.wallCount = 20;
  plovex::MSG_GB2PMJ_RECONNECT_USERCARD cards;
  // Zero bytes tell only how many tiles there are. This single entry is for chair 0, so the local
  // chair 1 has none and the restore must manage without it.
  cards.hand = Bytes({0, 0, 0, 0});
  cards.flowers = 2;
  restore.cardsByChair.push_back(cards);
  restore.turnChair = -1;
  restore.missionDoneBy = -1;
  restore.mission->type = 32;
  table_->OnReconnectMsg(restore);
  EXPECT_EQ(table_->missionPanel(), nullptr) << "a type outside the four gives no panel";

  // A result whose gold list leaves out the local chair shows no change rather than reading past it.
  plovex::MSG_GB2PMJ_GAMEEND end;
  end.endKind = plovex::kGb2pmjEndSelfDrawn;
  end.winnerChair = kOtherChair;
  end.winningTile = 0x15;
  // One entry covers chair 0 only; reading the local player's gold at index 1 would run past the
  // end.
  end.goldByChair.push_back(trivem::VariantIntT<int>(300));
  table_->OnGameEndMsg(end);
  host_.StepSeconds(2.1f);
  ASSERT_NE(table_->endPanel(), nullptr);
  // A change of zero is drawn with the plus sign.
  EXPECT_NE(host_.FindByPicture("game/gb2pmj/result/+.png"), nullptr);
}

// Requests are only recorded here and no server discard answers them, so the turn stays open and
// the same draw serves both the taps and the drags.
TEST_F(TwoPlayerTableTest, TapLiftsThenDiscardsAndADragAboveTheLineDiscards) {
  StartAndDeal(kHand13);
  Draw(0, 0x21, {Op(MJ::MJ_OP_FLAG_DISCARD, 0)});
  ASSERT_TRUE(Local().canDiscard());
  MJ::NationalTile* tile = Local().handCards()[3].get();
  const engine::Vec2 at = CardCentre(*tile);
  host_.Tap(at);
  EXPECT_TRUE(tile->m_bSelected);
  EXPECT_EQ(discarded_, -1);
  // The centre is worked out again because the selected tile has been lifted from where it was
  // first tapped.
  host_.Tap(CardCentre(*tile));
  EXPECT_EQ(discarded_, tile->m_cbCard);
  EXPECT_FALSE(declared_);

  discarded_ = -1;
  MJ::NationalTile* other = Local().handCards()[6].get();
  const engine::Vec2 from = CardCentre(*other);
  host_.TouchDown(from);
  // Sixty above the tile's centre is still not past the line, so letting go there sends nothing;
  // the drag to a height of 320 below does.
  host_.TouchMove(from + engine::Vec2{0, 60});
  host_.TouchUp(from + engine::Vec2{0, 60});
  EXPECT_EQ(discarded_, -1) << "a copy left at or below the line stays";
  host_.TouchDown(from);
  host_.TouchMove({from.x, 320});
  host_.TouchUp({from.x, 320});
  EXPECT_EQ(discarded_, other->m_cbCard);
  // The copy that followed the finger is gone once the touch ends.
  EXPECT_EQ(Local().dragCard(), nullptr);
}

// The hand is laid again between touch down and touch up. The seat must drop its pointers to the
// selected tile and the dragged copy, or the rest of the touch would work on tiles that no longer
// exist.
TEST_F(TwoPlayerTableTest, ClearingTheHandForgetsTheTileUnderTheFinger) {
  StartAndDeal(kHand13);
  Draw(0, 0x21, {Op(MJ::MJ_OP_FLAG_DISCARD, 0)});
  const engine::Vec2 at = CardCentre(*Local().handCards()[2]);
  host_.TouchDown(at);
  ASSERT_NE(Local().selectedCard(), nullptr);
  // The flowers are replaced while the finger is down: the whole hand is laid again.
  plovex::MSG_GB2PMJ_BUHUA_DELIVER deliver;
  deliver.chair = kLocalChair;
  deliver.hand = kHand13 + Bytes({0x22});
  deliver.flowers = 1;
  table_->OnBuHuaDeliverMsg(deliver);
  EXPECT_EQ(Local().selectedCard(), nullptr);
  EXPECT_EQ(Local().dragCard(), nullptr);
  // A height of 400 is above the 320 that discards in the drag test, so nothing being sent here is
  // due to the forgotten tile and not to a drag that was too short.
  host_.TouchMove({at.x, 400});
  host_.TouchUp({at.x, 400});
  EXPECT_EQ(discarded_, -1) << "a tile that is gone is not discarded";
  EXPECT_EQ(Seat(0).flowerCount(), 1);
}

TEST_F(TwoPlayerTableTest, TingModeLetsOnlyListedTilesGoAndTheServersDiscardEndsIt) {
  StartAndDeal(kHand13);
  // Both listed tiles, the drawn 0x21 and the dealt 0x45, occur once in the hand, which is why
  // exactly two arrows are expected.
  Draw(0, 0x21, {Op(MJ::MJ_OP_FLAG_DISCARD, 0), Op(MJ::MJ_OP_TING, 0)}, {Ting(0x21, {0x45}), Ting(0x45, {0x21})});
  ASSERT_NE(Local().bar(), nullptr);
  const std::size_t arrows = static_cast<std::size_t>(std::count_if(
      Local().handCards().begin(), Local().handCards().end(), [](const auto& card) { return card->m_pTingArrow; }));
  EXPECT_EQ(arrows, 2u) << "a VIP sees an arrow over each tile that leaves a ready hand";
  Local().OnOperBtnClicked({MJ::MJ_OP_TING, 0});
  EXPECT_TRUE(Local().tingProcessing());
  // Only the listed tiles keep full opacity and can be selected; every other tile is dimmed and
  // locked for as long as the mode lasts.
  for (const auto& card : Local().handCards()) {
    const bool listed = card->m_cbCard == 0x21 || card->m_cbCard == 0x45;
    EXPECT_EQ(card->m_bCanSelect, listed) << int(card->m_cbCard);
    EXPECT_EQ(card->Opacity(), listed ? 255 : MJ::NationalLocalSeat::kDimmed);
  }
  // Cancel brings the offers back.
  Local().bar()->OnPassClick();
  EXPECT_FALSE(Local().tingProcessing());
  ASSERT_NE(Local().bar(), nullptr);
  EXPECT_NE(host_.FindByPicture("game/common/mahjong/MJBtn/Light/btn_5.png"), nullptr);
  // Again, and a discard of a listed tile declares.
  Local().OnOperBtnClicked({MJ::MJ_OP_TING, 0});
  // The first tile is 0x11, which is not listed.
  MJ::NationalTile* dimmed = Local().handCards()[0].get();
  host_.Tap(CardCentre(*dimmed));
  EXPECT_FALSE(dimmed->m_bSelected) << "a dimmed tile cannot be picked";
  // The drawn tile stands at the end of the hand and is not sorted in: 0x21 comes after 0x45 here.
  // The assertion guards this before the tile is tapped.
  MJ::NationalTile* listed = Local().handCards().back().get();
  ASSERT_EQ(listed->m_cbCard, 0x21);
  host_.Tap(CardCentre(*listed));
  // The first tap lifts the tile and the second discards it, just as outside ting mode; the
  // request then carries the ready flag.
  host_.Tap(CardCentre(*listed));
  EXPECT_EQ(discarded_, 0x21);
  EXPECT_TRUE(declared_);

  // The server discards for the player while ting mode is on: the next ordinary discard must not declare.
  Draw(0, 0x22, {Op(MJ::MJ_OP_FLAG_DISCARD, 0), Op(MJ::MJ_OP_TING, 0)}, {Ting(0x22, {0x45})});
  Local().OnOperBtnClicked({MJ::MJ_OP_TING, 0});
  // This comes from the server and not from a tap, so the mode has to end on the server's message
  // as well as on the player's own choice.
  Discard(0, 0x22);
  EXPECT_FALSE(Local().tingProcessing());
  Draw(0, 0x23, {Op(MJ::MJ_OP_FLAG_DISCARD, 0)});
  MJ::NationalTile* next = Local().handCards()[0].get();
  host_.Tap(CardCentre(*next));
  host_.Tap(CardCentre(*next));
  EXPECT_EQ(discarded_, next->m_cbCard);
  // The flag was still true from the discard above, so false shows that the new request itself
  // said no.
  EXPECT_FALSE(declared_);
}

// Offers follow each other here without the first being answered, and the seat or table must
// remove the old bar or panel before it shows the new one.
TEST_F(TwoPlayerTableTest, ANewBarOrPassWinPanelTakesThePlaceOfOneStillShown) {
  StartAndDeal(kHand13);
  Offer(0, {Op(MJ::MJ_OP_PENG, 0x11)});
  Offer(0, {Op(MJ::MJ_OP_GANG_EXPOSED, 0x11)});
  EXPECT_EQ(CountOf<MJ::NationalBar>(table_.get()), 1);
  // Pass, the bar's right end, stands clear of the chat button beside it.
  host_.Step(1);
  const engine::Node* pass = host_.FindByPicture("game/common/mahjong/MJBtn/Light/btn_0.png");
  const engine::Node* chat = host_.FindByPicture("game/common/TableButton/Wood/Chat.png");
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(chat, nullptr);
  // The whole boxes are compared, so even a partial overlap from left to right fails.
  EXPECT_LT(support::WorldBox(*pass).MaxX(), support::WorldBox(*chat).MinX());
  Offer(0, {Op(MJ::MJ_OP_HU, 0x45)}, 3);
  Offer(0, {Op(MJ::MJ_OP_HU, 0x45)}, 4);
  EXPECT_EQ(CountOf<GuoHuPanel>(table_.get()), 1);
  // Pass on the chosen bar: the player can still discard in an own turn.
  table_->ClearGuoHuPanel();
  Draw(0, 0x11, {Op(MJ::MJ_OP_FLAG_DISCARD, 0), Op(MJ::MJ_OP_GANG_CONCEALED, 0x11)});
  Local().bar()->OnPassClick();
  // Passing tells the server 0, 0 and closes the bar, but the right to discard came with the draw
  // and is not given up.
  EXPECT_EQ(chosen_, (MJ::MJ_OPERATE{0, 0}));
  EXPECT_TRUE(Local().canDiscard());
  EXPECT_EQ(Local().bar(), nullptr);
}

// The three cases are doubling with only a win on offer, taking that win, and doubling with a kong
// also on offer. In the last, sent keeps its -1, -1, meaning that no request goes out yet.
TEST_F(TwoPlayerTableTest, TheDoubleChoiceSendsAPassOnlyWhenNothingElseIsOffered) {
  StartAndDeal(kHand13);
  struct Case {
    std::vector<plovex::GB2PMJ_OPERATE> offers;
    bool hu;
    MJ::MJ_OPERATE sent;
    bool bar;
  };
  const std::vector<Case> cases = {
      {{Op(MJ::MJ_OP_HU, 0x45)}, false, {0, 0}, false},
      {{Op(MJ::MJ_OP_HU, 0x45)}, true, {MJ::MJ_OP_HU, 0x45}, false},
      {{Op(MJ::MJ_OP_HU, 0x45), Op(MJ::MJ_OP_GANG_EXPOSED, 0x41)}, false, {-1, -1}, true},
  };
  for (const Case& c : cases) {
    // Reset for each case, so that an answer left from the one before cannot pass for this one.
    chosen_ = {-1, -1};
    Offer(0, c.offers, 6);
    ASSERT_NE(table_->guoHuPanel(), nullptr);
    EXPECT_NE(table_->guoHuPanel()->winButton(), nullptr);
    // The callback is called directly, so the choice is tested apart from the buttons. The panel
    // is gone afterwards, and the pointer must be fetched again.
    table_->guoHuPanel()->m_fnCallback(c.hu ? GuoHuPanel::kWin : GuoHuPanel::kDouble);
    EXPECT_EQ(chosen_, c.sent);
    EXPECT_EQ(table_->guoHuPanel(), nullptr);
    // When a kong remains, the bar opens for it and the player's answer there is what the server
    // gets.
    EXPECT_EQ(Local().bar() != nullptr, c.bar);
    Local().ClearOperBtn();
  }
  // The opponent's pass shows the gold alone, and its doubling the badge.
  Offer(1, {Op(MJ::MJ_OP_HU, 0x45)}, 8);
  ASSERT_NE(table_->guoHuPanel(), nullptr);
  // The local player has no say in the opponent's choice, so the panel comes without a win button.
  EXPECT_EQ(table_->guoHuPanel()->winButton(), nullptr);
  plovex::MSG_GB2PMJ_GUOHU guohu;
  guohu.chair = kOtherChair;
  guohu.fan = 16;
  table_->OnGuoHuMsg(guohu);
  EXPECT_TRUE(table_->fanPanel(1)->IsVisible());
  EXPECT_EQ(table_->fanPanel(1)->number()->String(), "16");
}

TEST_F(TwoPlayerTableTest, MeldsFlowersAndTheMissionAsTheServerTellsThem) {
  StartAndDeal(kHand13);
  Discard(1, 0x11);
  // The pong takes two tiles from the hand of 13, which leaves 11, and the third from the
  // opponent's discards.
  Notify(kOtherChair, kLocalChair, MJ::MJ_OP_PENG, 0x11);
  ASSERT_EQ(Seat(0).operCards().size(), 1u);
  EXPECT_TRUE(Seat(1).pushCards().empty()) << "the taken tile leaves the provider's discards";
  EXPECT_EQ(Seat(0).handCards().size(), 11u);
  // An added kong changes the existing pong in place: there is still one meld, now with the new
  // code.
  Notify(kLocalChair, kLocalChair, MJ::MJ_OP_GANG_ADDED, 0x11);
  ASSERT_EQ(Seat(0).operCards().size(), 1u);
  EXPECT_EQ(Seat(0).operCards()[0]->m_nCode, MJ::MJ_OP_GANG_ADDED);
  // The opponent declares a ready hand: its icon shows; a meld record of an unknown code is skipped.
  Notify(kOtherChair, kOtherChair, MJ::MJ_OP_TING, 0);
  EXPECT_NE(Seat(1).tingIcon(), nullptr);
  Seat(1).AddOperCard({MJ::MJ_OP_HU, 0x12});
  EXPECT_TRUE(Seat(1).operCards().empty());

  plovex::MSG_GB2PMJ_BUHUA_ANIMATION flowers;
  flowers.chair = kOtherChair;
  flowers.flowers = Bytes({0x51, 0x52});
  table_->OnBuHuaAnimationMsg(flowers);
  // The flowers are counted one after another as the animation runs: one after about two seconds,
  // the second within the next.
  host_.StepSeconds(2.05f);
  EXPECT_EQ(Seat(1).flowerCount(), 1);
  host_.StepSeconds(1.0f);
  EXPECT_EQ(Seat(1).flowerCount(), 2);
  EXPECT_EQ(Seat(1).flowerLabel()->String(), "2");

  plovex::MSG_GB2PMJ_MISSIONCOMPLETE done;
  done.chair = kLocalChair;
  table_->OnMissionComplete(done);
  ASSERT_NE(table_->missionPanel()->finish(), nullptr);
  // The arrow tells who finished the mission: down for the local player, up for the opponent, as
  // the reconnect test shows.
  EXPECT_EQ(table_->missionPanel()->arrow()->PictureName(), "game/gb2pmj/mission/ArrowDown.png");
}

// Everything is checked straight after the message with no time passing, so a restore has to set
// the final state at once and not play its way there.
TEST_F(TwoPlayerTableTest, AReconnectRestoresFlowersReadyHandsAndTheFinishedMission) {
  plovex::MSG_GB2PMJ_RECONNECT restore;
  restore.bankerChair = kLocalChair;
  restore.wallCount = 22;
  for (int chair = 0; chair < 2; ++chair) {
    plovex::MSG_GB2PMJ_RECONNECT_USERCARD cards;
    cards.discards = Bytes({0x19, 0x42});
    cards.melds.push_back(Op(MJ::MJ_OP_PENG, 0x13));
    // 0x4000 is no known meld code; the record is skipped, and of the two listed melds one is
    // laid.
    cards.melds.push_back(Op(0x4000, 0x13));
    // Eleven tiles and a meld of three make 14, so the local player is the one to discard. The
    // opponent has ten unknown tiles and a meld, which makes 13.
    cards.hand = chair == kLocalChair ? Bytes({0x11, 0x12, 0x14, 0x15, 0x16, 0x17, 0x18, 0x41, 0x41, 0x45, 0x21})
                                      : std::string(10, '\0');
    cards.flowers = chair == kLocalChair ? 3 : 1;
    cards.ready = chair == kOtherChair;
    restore.cardsByChair.push_back(cards);
    restore.autoPlayByChair.push_back(trivem::VariantIntT<bool>(chair == kLocalChair));
  }
  restore.turnChair = kLocalChair;
  restore.mustDiscard = true;
  restore.offers.push_back(Op(MJ::MJ_OP_FLAG_DISCARD, 0));
  restore.mission->type = plovex::kGb2pmjMissionReady;
  restore.mission->multiple = 4;
  restore.missionDoneBy = kOtherChair;
  table_->OnReconnectMsg(restore);
  EXPECT_EQ(Seat(0).flowerCount(), 3);
  EXPECT_EQ(Seat(1).flowerCount(), 1);
  EXPECT_EQ(Seat(0).operCards().size(), 1u);
  EXPECT_NE(Seat(1).tingIcon(), nullptr);
  EXPECT_TRUE(Local().canDiscard());
  EXPECT_NE(Local().autoCover(), nullptr);
  ASSERT_NE(table_->missionPanel(), nullptr);
  ASSERT_NE(table_->missionPanel()->finish(), nullptr);
  // Full scale before any step shows that the stamping animation is left out on a restore.
  EXPECT_FLOAT_EQ(table_->missionPanel()->finish()->ScaleX(), 1) << "a finished mission is stamped at once";
  EXPECT_EQ(table_->missionPanel()->arrow()->PictureName(), "game/gb2pmj/mission/ArrowUp.png");
}

// The hands are only partly dealt and nobody has the turn. Both ways of saying so are tried: -1,
// and 2, which is one past the last chair.
TEST_F(TwoPlayerTableTest, AReconnectInTheDealsPauseLightsNeitherSeatAndRunsNoClock) {
  plovex::MSG_GB2PMJ_RECONNECT pause;
  pause.bankerChair = kOtherChair;
  pause.wallCount = 83;
  for (int chair = 0; chair < 2; ++chair) {
    plovex::MSG_GB2PMJ_RECONNECT_USERCARD cards;
    cards.hand = chair == kLocalChair ? Bytes({0x11, 0x12, 0x14}) : std::string(3, '\0');
    pause.cardsByChair.push_back(cards);
    pause.autoPlayByChair.push_back(trivem::VariantIntT<bool>(false));
  }
  for (const int turn : {-1, 2}) {
    pause.turnChair = turn;
    // The mark is set again before each restore, so that each has one to remove.
    Seat(1).SetIsReady(true);
    table_->OnReconnectMsg(pause);
    EXPECT_EQ(Seat(1).readyMark(), nullptr) << "a hand under way shows no ready mark";
    // No reset runs between the two rounds; a restore that added to the hand would show six tiles
    // the second time.
    EXPECT_EQ(Seat(0).handCards().size(), 3u) << "a second restore replaces the first";
    EXPECT_EQ(Seat(1).handCards().size(), 3u);
    EXPECT_FALSE(table_->background()->m_pLights[0]->IsVisible()) << turn;
    EXPECT_FALSE(table_->background()->m_pLights[1]->IsVisible()) << turn;
    // Over a second passes, so a clock that had been started would no longer read 00.
    host_.StepSeconds(1.5f);
    EXPECT_EQ(table_->background()->m_pTimer->String(), "00") << turn;
  }
}

TEST_F(TwoPlayerTableTest, TheResultPanelShowsAfterTwoSecondsUnlessAResetTookItOrItIsAKnockout) {
  StartAndDeal(kHand13);
  plovex::MSG_GB2PMJ_GAMEEND end;
  end.endKind = plovex::kGb2pmjEndOnDiscard;
  end.winnerChair = kLocalChair;
  end.winnerMelds.push_back(Op(MJ::MJ_OP_PENG, 0x11));
  end.winnerMelds.push_back(Op(0x999, 0x11));
  // Ten tiles and the winning one give the 11 expected below; with the one known meld that is 14.
  end.winnerHand = Bytes({0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x41, 0x41});
  end.winningTile = 0x45;
  end.goldByChair.push_back(trivem::VariantIntT<int>(-1200));
  end.goldByChair.push_back(trivem::VariantIntT<int>(1200));
  end.winFan = 8;
  end.totalFan = 8;
  table_->OnGameEndMsg(end);
  EXPECT_EQ(Seat(0).operCards().size(), 1u) << "the unknown meld record is skipped";
  EXPECT_EQ(Seat(0).handCards().size(), 11u);
  ASSERT_NE(table_->endPanel(), nullptr);
  // The panel exists from the moment the hand ends but stays hidden until two seconds have passed,
  // so a null check alone does not tell whether it is showing.
  EXPECT_FALSE(table_->endPanel()->IsVisible());
  host_.StepSeconds(2.1f);
  EXPECT_TRUE(table_->endPanel()->IsVisible());
  EXPECT_NE(host_.FindByPicture("game/gb2pmj/result/BGWin.png"), nullptr);
  table_->endPanel()->OnContinueClick();
  EXPECT_EQ(table_->endPanel(), nullptr);
  // Continuing also clears the table for the next hand.
  EXPECT_TRUE(Seat(0).handCards().empty());

  // A reset between the end and the panel's showing: nothing shows, nothing breaks.
  table_->OnGameEndMsg(end);
  table_->OnResetGame();
  host_.StepSeconds(2.1f);
  EXPECT_EQ(table_->endPanel(), nullptr);
  // The pointer could be null while a panel remained in the tree, so the tree is counted too.
  EXPECT_EQ(CountOf<MJ::NationalResultPanel>(table_.get()), 0);

  // Two knockout hands in a row leave no panel and nothing of the first.
  IUser::shareLocalUser()->setSceneCategory(9);
  // Makes sure that category 9 really selects the knockout type; otherwise the loop below would
  // test an ordinary table. The fixture's destructor puts the category back.
  ASSERT_EQ(CTableBase::GetGameType(), 1);
  for (int hand = 0; hand < 2; ++hand) {
    StartAndDeal(kHand13);
    // Leaves a tile on the table, so that the next start has something of the old hand to clear.
    Discard(0, 0x11);
    table_->OnGameEndMsg(end);
    host_.StepSeconds(2.1f);
    EXPECT_EQ(CountOf<MJ::NationalResultPanel>(table_.get()), 0);
  }
  StartAndDeal(kHand13);
  EXPECT_TRUE(Seat(0).pushCards().empty());
  EXPECT_EQ(Seat(0).handCards().size(), 13u);
}

// Six rows are the most that fit without an arrow, and the seventh is the first to need it, so
// both sides of the limit are tested.
TEST_F(TwoPlayerTableTest, SevenPatternRowsScrollBehindTheArrowAndTheGoldFigureSitsByItsDigits) {
  for (const std::size_t rows : {6u, 7u}) {
    MJ::NationalResult result;
    result.won = true;
    result.winningTile = 0x15;
    for (std::size_t i = 0; i < rows; ++i) {
      result.rows.emplace_back("自摸", "3番");
    }
    result.summary = {"胡番：   8番", "合计：   8番"};
    result.gold = -1200;
    auto panel = MJ::NationalResultPanel::create(kResultLook, result, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->arrow() != nullptr, rows == 7) << rows;
    EXPECT_FLOAT_EQ(panel->patterns()->ScrollContentSize().height, rows == 7 ? 259 : 225);
    // The content of 259 is 34 higher than the 225 of six rows. An offset of -34 therefore shows
    // the top of the list and 0 its end, where the arrow takes it.
    EXPECT_FLOAT_EQ(panel->patterns()->ContentOffset().y, rows == 7 ? -34 : 0) << "the list starts at its top";
    // Scrolling takes time, and the panel has to be in the running scene for the host's steps to
    // move it.
    if (rows == 7) {
      scene_->AddChild(panel.get());
      panel->OnArrowClick();
      host_.StepSeconds(0.5f);
      EXPECT_FLOAT_EQ(panel->patterns()->ContentOffset().y, 0) << "the arrow shows the rest";
    }
    engine::Node* word = nullptr;
    engine::Node* digits = nullptr;
    for (const auto& child : panel->card()->Children()) {
      if (child->PictureName() == "game/gb2pmj/result/Gold.png") {
        word = child.get();
      }
      if (child->PictureName() == "game/gb2pmj/result/GoldNumber.png") {
        digits = child.get();
      }
    }
    ASSERT_NE(word, nullptr);
    ASSERT_NE(digits, nullptr);
    EXPECT_FLOAT_EQ(digits->PositionX(), 505);
    EXPECT_FLOAT_EQ(word->PositionX(), 577);
    panel->RemoveFromParent();
  }
}

// Leaving must remove what belongs to the player, the ready mark and the flower label, and the
// seat must still take a reset while it is empty.
TEST_F(TwoPlayerTableTest, AnEmptySeatShowsNoReadyMarkAndAShortVoiceMakesNoBubble) {
  Seat(1).SetIsReady(true);
  ASSERT_NE(Seat(1).readyMark(), nullptr);
  table_->OnEventUserLeave(1, 0);
  EXPECT_EQ(Seat(1).readyMark(), nullptr);
  EXPECT_EQ(Seat(1).flowerLabel(), nullptr);
  table_->OnResetGame();
  EXPECT_EQ(Seat(1).flowerCount(), 0);

  CTablePlayer* local = table_->GetTablePlayerByViewId(0);
  ASSERT_NE(local, nullptr);
  table_->OnEventAudioChat(local, 600);
  // The limit for a bubble lies between 600 and 2400; a clip that is too short adds nothing to the
  // table.
  EXPECT_EQ(CountOf<ui::CVoiceChatBubble>(table_.get()), 0);
  table_->OnEventAudioChat(local, 2400);
  EXPECT_EQ(CountOf<ui::CVoiceChatBubble>(table_.get()), 1);
  table_->OnEventPhraseChat(local, 3, "你的牌打的太好了！");
  // The fixture seats the local player with sex 2, which leads to the male folder; phrase number 3
  // names the file.
  EXPECT_EQ(sounds_->played.back(), "GameSound/Phrase/common/male/3.mp3");
}

TEST_F(TwoPlayerTableTest, TheBackgroundLightsTwoSeatsAndARestoreLeavesOneWall) {
  TableBackground& bk = *table_->background();
  bk.UpdateRemainCard(50);
  // The count is ignored until a hand starts, so a late update cannot bring up a wall on an idle
  // table.
  EXPECT_EQ(CountPicture(&bk, kWallDigits), 0) << "no wall before a hand";
  // The order matters: 2 follows 1, so a view without a light must also put out the one lit before
  // it.
  for (const int view : {0, 1, 2, -1}) {
    bk.SetCurPlayer(view);
    EXPECT_EQ(bk.m_pLights[0]->IsVisible(), view == 0) << view;
    EXPECT_EQ(bk.m_pLights[1]->IsVisible(), view == 1) << view;
  }
  // The arrays have four places, but this table fills only the first two lights and none of the
  // chairs, so code that walks them has to check for null.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bk.m_pChairs[i], nullptr) << "a two-seat table has no chairs";
  }
  EXPECT_EQ(bk.m_pLights[2], nullptr);
  EXPECT_EQ(bk.m_pLights[3], nullptr);
  const engine::Size w = games::Win();
  EXPECT_EQ(bk.m_pBaseGold->Position(), (engine::Vec2{w.width / 2 + 11, w.height / 2 - 60}));

  bk.OnStartGame(45, 0);
  // Started again with no end between, as a restore in the middle of a hand does; the first wall
  // must leave the tree and its count give way to 44.
  bk.OnStartGame(44, 0);
  EXPECT_EQ(CountPicture(&bk, kWallDigits), 1) << "a second start replaces the first wall";
  EXPECT_EQ(bk.m_pRemainLabel->String(), "44");
  ASSERT_NE(bk.m_pRemainCard, nullptr);
  EXPECT_EQ(bk.m_pRemainCard->Parent(), &bk);
  bk.OnGameEnd();
  EXPECT_EQ(CountPicture(&bk, kWallDigits), 0);
  // The pointer is cleared together with the node, so a later update does not touch a wall that is
  // gone.
  EXPECT_EQ(bk.m_pRemainCard, nullptr);
  EXPECT_TRUE(host_.MissingResources().empty()) << ::testing::PrintToString(host_.MissingResources());
}

}  // namespace
}  // namespace GB2PMJ
