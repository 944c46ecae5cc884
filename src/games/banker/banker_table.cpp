/*
 * Turns the steps of a hand into delayed actions of the table. DealThenTurnLocal gives each card a
 * later start and works out from the number dealt when the local cards turn. SettleHand chains two
 * coin rounds, each returning the start time of the next, and ends in OnGameEndStart, which takes
 * the seats out of the hand and puts up the end buttons. The start and change-table buttons clear
 * the table before they send their request. The layers must exist before InstallSeats passes them
 * to the seats, and the seats before a deal or a player event.
 */
#include "games/banker/banker_table.h"

#include <algorithm>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature.h"
#include "engine/layout/armature_data.h"
#include "engine/widget/sprite.h"
#include "games/common/chat_bubbles.h"
#include "games/common/coin_flight.h"
#include "games/common/poker_card.h"
#include "games/common/screen.h"
#include "games/common/seat_lookup.h"
#include "games/common/table_edge.h"
#include "match/screenshot_share.h"
#include "table/table_environment.h"
#include "ui/phrase_chat_dlg.h"

namespace games {

namespace {

// Shared by ShowRisingScore and the settlement's scores, so both rise for the same time.
constexpr float kScoreRiseSeconds = 1;
// Times s, for ShowRisingScore; the settlement's scores rise by the style's scoreRise instead.
constexpr float kGreatRise = 100;
constexpr int kTrumpetZ = 20000;
// The window corners of the corner pictures, as shares of its size, and their anchors.
constexpr std::array<engine::Vec2, 4> kCornerAt = {{{0, 1}, {0, 0}, {1, 1}, {1, 0}}};
constexpr float kEndButtonsBelow = 100;
constexpr int kEndButtonsZ = 1;
constexpr float kEndAnimationAbove = 30;

}  // namespace

engine::Ref<engine::Layer> BankerScoreText(int value, const ScoreTextLook& look, float digitsX) {
  if (value != 0) {
    return CreateScoreText(value, look, digitsX);
  }
  // Zero is built like any other figure and then loses its sign.
  auto text = CreateScoreText(0, look, 0);
  std::vector<engine::Node*> signs;
  for (const auto& child : text->Children()) {
    if (child->PictureName() == look.minusSign) {
      signs.push_back(child.get());
    }
  }
  // The signs are gathered first and removed here because removing a child inside the loop over
  // Children() would change the list being walked.
  for (engine::Node* sign : signs) {
    sign->RemoveFromParent();
  }
  // The box is measured again without the sign, so that an anchor set by the caller refers to the
  // digit alone. The widest child gives the width, and with no child left it is 0, which
  // DoGameEndGoldText checks before it divides.
  float width = 0;
  for (const auto& child : text->Children()) {
    width = std::max(width, child->ContentSize().width);
  }
  text->SetContentSize({width, kScoreGlyphHeight});
  return text;
}

// The seats keep only weak references to the two layers, so the table's own references must hold
// them for as long as the seats deal.
void CBankerTable::InstallSeats(const std::function<engine::Ref<CBankerSeat>(int view)>& make, engine::Node& parent,
                                int z) {
  for (int view = 0; view < kBankerViews; ++view) {
    seats_[view] = make(view);
    seats_[view]->SetLayers(dealLayer_.get(), cardLayer_.get());
    seats_[view]->SetClickHeadCallback([this](int clicked) { PumpUserInfo(clicked, {0, 0}, true); });
    parent.AddChild(seats_[view], z);
  }
}

// Each corner uses the same pair as its share of the window and as its anchor, which keeps the
// picture flush inside the window: {1, 1} puts the picture's top right on the window's top right.
// A picture that can't be made leaves its corner empty and the others unaffected.
void CBankerTable::AddCorners(const BankerChrome& chrome) {
  const engine::Size w = Win();
  for (std::size_t i = 0; i < chrome.corners.size(); ++i) {
    if (auto corner = engine::Sprite::Create(chrome.corners[i])) {
      corner->SetScale(chrome.cornerScale * S());
      corner->SetAnchorPoint(kCornerAt[i]);
      corner->SetPosition(kCornerAt[i].x * w.width, kCornerAt[i].y * w.height);
      AddChild(corner);
    }
  }
}

void CBankerTable::AddChrome(const BankerChrome& chrome, std::string rules) {
  const float s = S();
  const engine::Size w = Win();
  // In a window 720 high, a taskIcon.y of 100 gives 620 from the top, 100 from the bottom and 260
  // below the middle. The last overrides taskFromTop, and none of them is scaled by s.
  float taskY = chrome.taskFromTop ? w.height - chrome.taskIcon.y : chrome.taskIcon.y;
  if (chrome.taskBelowMiddle) {
    taskY = w.height / 2 - chrome.taskIcon.y;
  }
  AddTableEdge(*this, {
                          .back = chrome.back,
                          .help = chrome.help,
                          .rulesTitle = chrome.title,
                          .rules = std::move(rules),
                          .chat = chrome.chat,
                          .voice = chrome.voice[0],
                          .voicePressed = chrome.voice[1],
                          .voiceAt = {w.width - 50 * s, w.height / 2 - chrome.voiceBelowMiddle},
                          .matchName = chrome.matchName,
                          .matchCorner = {107 * s, w.height - 40 * s},
                          .knockoutPanel = false,
                          .trumpet = {.at = {w.width / 2, w.height - 30}, .z = kTrumpetZ},
                          .taskIcon = {.at = {chrome.taskIcon.x, taskY}},
                      });
}

void CBankerTable::PumpChatDlg() {
  if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(style_.phrases))) {
    AddChild(dialog, kPopupZOrder);
  }
}

// OnExit walks the same list, so each file added here is removed once when the table leaves the
// stage.
void CBankerTable::OnEnter() {
  CTableBase::OnEnter();
  for (const char* file : style_.animationFiles) {
    engine::ArmatureLibrary::instance().AddFile(file);
  }
}

void CBankerTable::OnExit() {
  CTableBase::OnExit();
  for (const char* file : style_.animationFiles) {
    engine::ArmatureLibrary::instance().RemoveFile(file);
  }
}

int CBankerTable::DealFaceDown(int cards, float firstDelay, float step) {
  int players = 0;
  for (const auto& seat : seats_) {
    if (seat->IsUserExist()) {
      // The seat must be in the hand before DealPasses runs, as that skips seats that are not
      // gaming.
      seat->SetIsReady(false);
      seat->Reset();
      seat->OnGameStart();
      ++players;
    }
  }
  // Five z steps per player keep the cards above z 0 for up to five passes: 3 players with 5 cards
  // start at z 15 and the last card gets 1.
  return DealPasses(cards, firstDelay, step, 5 * players);
}

// Delay and z run on from one pass to the next: with three seats, a first delay of 1 and a step of
// 0.1, the second pass starts at 1.3 s. A skipped seat uses up neither a delay nor a z.
int CBankerTable::DealPasses(int cards, float firstDelay, float step, int z) {
  float delay = firstDelay;
  int dealt = 0;
  for (int pass = 0; pass < cards; ++pass) {
    for (const auto& seat : seats_) {
      if (!seat->IsUserExist() || !seat->IsGaming()) {
        continue;
      }
      seat->SendHandCard(kFaceDown, delay, z);
      delay += step;
      --z;
      ++dealt;
    }
  }
  return dealt;
}

void CBankerTable::DealThenTurnLocal(int cards, std::function<void()> turnLocal) {
  const int dealt = DealFaceDown(cards, kFirstCardDelay, kCardStep);
  // With 3 players and 5 cards, 15 cards fly: the last leaves at 2.4 s and the local cards turn at
  // 1 + 0.15 + 1.5 = 2.65 s. If no card was dealt, the step still runs, after 1.15 s.
  After(kFirstCardDelay + kShowMyCardAfter + kCardStep * static_cast<float>(dealt), std::move(turnLocal));
}

void CBankerTable::AddBaseScore(const BaseScoreLook& look) {
  const float s = S();
  const engine::Size w = Win();
  // Only the pointer is kept, so the prefix must outlive the table, as a literal does. It is set
  // before BaseScoreText() below reads it.
  baseScorePrefix_ = look.prefix;
  baseScore_ = engine::Label::Create("", "arial", look.fontSize * s);
  baseScore_->SetColor(look.colour);
  baseScore_->SetAnchorPoint(look.anchor);
  baseScore_->SetPosition(w.width / 2 + look.fromMiddle.x * s, w.height / 2 + look.fromMiddle.y * s);
  AddChild(baseScore_);
  baseScore_->SetString(BaseScoreText());
}

std::string CBankerTable::BaseScoreText() const {
  return baseScorePrefix_ + std::to_string(TableBaseGold());
}

void CBankerTable::OnEventUpdateTableBaseGold() {
  if (baseScore_) {
    baseScore_->SetString(BaseScoreText());
  }
}

void CBankerTable::startBKMusic(float) {
  if (style_.music != nullptr) {
    TableEnvironment().PlayBackgroundMusic(style_.music);
  }
}

// The loop doesn't stop at the banker, because the seats after it need their reset too.
CBankerSeat* CBankerTable::ResetSeatsForBanker(int bankerChair) {
  CBankerSeat* banker = nullptr;
  for (const auto& seat : seats_) {
    seat->Reset();
    if (seat->IsUserExist() && seat->GetChairId() == bankerChair) {
      banker = seat.get();
    }
  }
  return banker;
}

// The range check lets callers pass a view straight from an event or CalcViewId and test only for
// null.
CBankerSeat* CBankerTable::BankerSeat(int view) const {
  return view < 0 || view >= kBankerViews ? nullptr : seats_[view].get();
}

CBankerSeat* CBankerTable::BankerSeatById(int userId) const {
  return SeatWithUser(seats_, userId);
}

CBankerSeat* CBankerTable::BankerSeatByChair(int chair) const {
  return SeatWithChair(seats_, chair);
}

// This maps the chair and doesn't look at who sits there, so the seat may be empty; callers that
// need a player also ask IsUserExist(). BankerSeatByChair goes by the seated players instead.
CBankerSeat* CBankerTable::BankerSeatOfChair(int chair) const {
  if (chair < 0 || chair >= kChairs) {
    return nullptr;
  }
  return BankerSeat(CalcViewId(chair));
}

void CBankerTable::ShowRisingScore(int value, engine::Vec2 at, engine::Node& parent, int z) {
  const float s = S();
  auto text = BankerScoreText(value, style_.scoreLook, kScoreGlyphWidth * s);
  text->SetScale(s);
  text->SetPosition(at);
  parent.AddChild(text, z);
  // The text removes itself after the rise, unlike the settlement's scores, which stay until the
  // layers are cleared.
  text->RunAction(engine::Sequence::Create(
      {engine::MoveBy::Create(kScoreRiseSeconds, {0, kGreatRise * s}), engine::RemoveNode::Create()}));
}

// Nothing here removes the animation; it stays in the effect layer until ClearLayers.
void CBankerTable::PlayEndAnimation(const char* name) {
  auto animation = engine::Armature::Create(name);
  const float s = S();
  const engine::Size w = Win();
  animation->SetPosition(w.width / 2, w.height / 2 + kEndAnimationAbove * s);
  animation->SetScale(s);
  effectLayer_->AddChild(animation);
  animation->Play("playAnimation", 0);
}

// All the parts are queued at once and differ only in their delays. From a start of 1 s with both
// losers and winners, the losers' coins fly at 1, the winners' at 1.8 and the buttons come at 2.6.
// A round without coins takes no time, so if the banker only pays, the winners' coins fly at 1 and
// the buttons come at 1.8.
void CBankerTable::SettleHand(float startTime, const std::vector<int>& deltas, int bankerChair) {
  const float winners = DoLoseGold(startTime, deltas, bankerChair);
  const float buttons = DoWinGold(winners, deltas, bankerChair);
  DoGameEndGoldText(deltas);
  After(buttons, [this] { OnGameEndStart(); });
}

void CBankerTable::After(float seconds, std::function<void()> step) {
  RunAction(engine::Sequence::Create({engine::Delay::Create(seconds), engine::Call::Create(std::move(step))}));
}

// For changes {-20, 50, 0, -30, 0} with the banker at chair 1, the losers' round flies from chairs
// 0 and 3 to the banker and returns the start plus 0.8. The winners' round skips the banker's own
// 50, flies nothing and returns its start unchanged. A change of 0 flies in neither round, and
// without a banker seat nothing flies.
float CBankerTable::FlyRound(float startTime, const std::vector<int>& deltas, int bankerChair, bool losers) {
  const CBankerSeat* banker = BankerSeatOfChair(bankerChair);
  bool flew = false;
  for (int chair = 0; banker != nullptr && chair < static_cast<int>(deltas.size()); ++chair) {
    const CBankerSeat* other = BankerSeatOfChair(chair);
    const int delta = deltas[static_cast<std::size_t>(chair)];
    if (chair == bankerChair || other == nullptr || (losers ? delta >= 0 : delta <= 0)) {
      continue;
    }
    const engine::Vec2 from = losers ? other->GetWinLoseGoldPos() : banker->GetWinLoseGoldPos();
    const engine::Vec2 to = losers ? banker->GetWinLoseGoldPos() : other->GetWinLoseGoldPos();
    FlyCoins(*effectLayer_, style_.coinPicture, from, to, losers ? kLoseCoins : kWinCoins, startTime);
    flew = true;
  }
  if (!flew) {
    return startTime;
  }
  // One sound serves the whole round, however many seats the coins fly from or to.
  After(startTime, [this] { PlayGoldSnd(); });
  return startTime + kCoinRoundSeconds;
}

float CBankerTable::DoLoseGold(float startTime, const std::vector<int>& deltas, int bankerChair) {
  return FlyRound(startTime, deltas, bankerChair, true);
}

float CBankerTable::DoWinGold(float startTime, const std::vector<int>& deltas, int bankerChair) {
  return FlyRound(startTime, deltas, bankerChair, false);
}

// Must run before OnGameEndStart, whose OnGameEnd calls take the seats out of the hand; after that
// the IsGaming() test would leave out the scores.
void CBankerTable::DoGameEndGoldText(const std::vector<int>& deltas) {
  const float s = S();
  for (int chair = 0; chair < static_cast<int>(deltas.size()); ++chair) {
    const CBankerSeat* at = BankerSeatOfChair(chair);
    if (at == nullptr || !at->IsUserExist() || !at->IsGaming()) {
      continue;
    }
    auto text = BankerScoreText(deltas[static_cast<std::size_t>(chair)], style_.scoreLook);
    // The text stays at the head point; only its anchor moves, off its own box by the view's gap.
    const ScoreStand& stand = style_.scoreStands[static_cast<std::size_t>(at->GetViewId())];
    const engine::Size box = text->ContentSize();
    // An anchor is a share of the box, so the gap in points is divided by the box's size, and the
    // scale below then makes it times s. A box 100 wide with anchor x 0 and gap x 20 gets anchor x
    // -0.2, which puts its left edge 20 s right of the point. An empty box keeps its default
    // anchor, as the division needs a size.
    if (box.width > 0 && box.height > 0) {
      text->SetAnchorPoint({stand.anchor.x - stand.gap.x / box.width, stand.anchor.y - stand.gap.y / box.height});
    }
    text->SetScale(s);
    text->SetPosition(at->GetWinLoseGoldPos());
    effectLayer_->AddChild(text);
    text->RunAction(engine::MoveBy::Create(kScoreRiseSeconds, {0, style_.scoreRise * s}));
  }
}

void CBankerTable::PlayGoldSnd() {
  TableEnvironment().PlaySndEffect(style_.coinSound);
}

void CBankerTable::OnGameEndStart() {
  // Old buttons go first, so a second call replaces them and doesn't stack a second set.
  RemoveEndButtons();
  endButtons_ = CEndButtons::create(
      style_.endButtonLook, {[this] { OnStartClick(); }, [this] { OnChangeTableClick(); }, [this] { OnShareClick(); }},
      style_.endButtonsY);
  const float s = S();
  const engine::Size w = Win();
  endButtons_->SetPosition(w.width / 2, w.height / 2 - kEndButtonsBelow * s);
  AddChild(endButtons_, kEndButtonsZ);
  // From here on DealPasses passes over these seats, and gold updates are ignored where the style
  // shows them only in the hand, until OnGameStart puts a seat back in.
  for (const auto& seat : seats_) {
    seat->OnGameEnd();
  }
}

void CBankerTable::RemoveEndButtons() {
  if (endButtons_) {
    endButtons_->RemoveFromParent();
    endButtons_ = nullptr;
  }
}

// Only the children go; the layers themselves stay, since the seats refer to them for the next
// deal.
void CBankerTable::ClearLayers() {
  effectLayer_->RemoveAllChildren();
  cardLayer_->RemoveAllChildren();
  dealLayer_->RemoveAllChildren();
}

// Emptying the layers alone would not do, because the seats hold references to their cards as
// well. The players keep their seats, unlike in OnEventResetGame.
void CBankerTable::ClearForNextHand() {
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  RemoveEndButtons();
  ClearLayers();
  ClearGameWidgets();
}

void CBankerTable::OnStartClick() {
  ClearForNextHand();
  // A local player who no longer has a table can't be ready at one, so a table is requested
  // instead.
  if (IsLocalPlayerOnTable()) {
    SendReadyRequest();
  } else {
    SendPeizhuoRequest();
  }
}

void CBankerTable::OnChangeTableClick() {
  ClearForNextHand();
  SendChangeTableRequest();
}

void CBankerTable::OnShareClick() {
  match::ShareScreenshot(style_.shareText);
}

void CBankerTable::OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool, bool local) {
  CBankerSeat* at = BankerSeat(player->GetViewId());
  // A player whose view is outside the five seats is ignored, and no ready request goes out for
  // them either.
  if (at == nullptr) {
    return;
  }
  at->OnUserEnter(player);
  at->SetIsReady(ready);
  // The local player is made ready without a click, but not when joining a hand that is already
  // running.
  if (local && !playing) {
    SendReadyRequest();
  }
}

void CBankerTable::OnEventUserLeave(int viewSeat, int) {
  if (CBankerSeat* at = BankerSeat(viewSeat)) {
    at->OnUserLeave();
  }
}

void CBankerTable::OnEventUserReady(ITablePlayer* player) {
  if (CBankerSeat* at = BankerSeatById(player->GetUserId())) {
    at->SetIsReady(true);
  }
}

void CBankerTable::OnEventUserGoldUpdate(ITablePlayer* player) {
  CBankerSeat* at = BankerSeat(player->GetViewId());
  // An update that is held back here is dropped, not stored for later.
  if (at != nullptr && (!style_.goldOnlyInHand || at->IsGaming())) {
    at->UpdateGold(player->GetGold());
  }
}

void CBankerTable::OnEventResetGame() {
  // Comes first so that no waiting step, such as the local cards' turn, a coin sound or the end
  // buttons, runs on the cleared table.
  StopAllActions();
  for (const auto& seat : seats_) {
    seat->OnUserLeave();
    seat->Reset();
    // The timer that would have ended the hand is gone with the actions.
    seat->OnGameEnd();
  }
  RemoveEndButtons();
  ClearLayers();
  ClearGameWidgets();
  if (!IsLocalPlayerOnTable()) {
    SendPeizhuoRequest();
  }
}

// The view indexes both arrays directly, so the chat events check its range before they call this.
// At s = 1, a head at (600, 300) with fromHead {-70, 65} puts the bubble at (530, 365).
BubbleSpot CBankerTable::BubbleOf(int view) const {
  const BankerBubbleLook& look = style_.bubbles[static_cast<std::size_t>(view)];
  const engine::Vec2 head = seats_[static_cast<std::size_t>(view)]->GetWinLoseGoldPos();
  const float s = S();
  return {{head.x + look.fromHead.x * s, head.y + look.fromHead.y * s}, look.anchor, look.placement, look.voiceSide, s};
}

void CBankerTable::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  const int view = player->GetViewId();
  if (view < 0 || view >= kBankerViews) {
    return;
  }
  const std::string voice = PhraseVoice(player->IsMale(), phraseId);
  // A phrase without a voice still shows its bubble.
  if (!voice.empty()) {
    TableEnvironment().PlaySndEffect(voice.c_str());
  }
  ShowPhraseBubble(*this, BubbleOf(view), text);
}

void CBankerTable::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  const int view = player->GetViewId();
  if (view < 0 || view >= kBankerViews) {
    return;
  }
  ShowVoiceBubble(*this, BubbleOf(view), durationMs);
}

}  // namespace games
