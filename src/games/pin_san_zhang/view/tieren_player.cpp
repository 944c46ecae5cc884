/*
 * Draws one seat of the table and plays what happens at it: the head, cards, bets, turn ring,
 * marks and the frame tapped to choose an opponent. OnUserEnter builds the widgets around a player
 * and OnUserLeave takes them down; in between, OnGameStart, the bets, SetUserLose and Reset carry
 * the seat through a hand. The gold on display is goldBase_ less paid_: bets add to paid_, while a
 * new total or a settlement sets it back to zero. The ante has to come before the other bets,
 * because it records the unit_ they are drawn by.
 */
#include "games/pin_san_zhang/view/tieren_player.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature.h"
#include "engine/widget/label.h"
#include "games/common/gold_text.h"
#include "games/common/screen.h"
#include "games/pin_san_zhang/messages.h"
#include "games/pin_san_zhang/view/random_share.h"
#include "games/pin_san_zhang/view/requests.h"
#include "games/pin_san_zhang/view/seat_layout.h"
#include "games/pin_san_zhang/view/texts.h"
#include "games/pin_san_zhang/view/tieren_player0.h"
#include "table/table_environment.h"

namespace PSANZHANG {

namespace {

constexpr games::BankerMarkLook kBankerBadge{"game/zhajinhua/banker.png", {65, -85}, 1000, false};
const games::BankerSeatStyle kSeatStyle{nullptr, 1, 0.4f, 180, kSendCardSound, 1.0f, true, kBankerBadge};
constexpr games::BankerHeadLook kHeadLook{
    "game/zhajinhua/player/head_bk.png",
    "game/zhajinhua/head_vip.png",
    0.8f,
    {-25, 39},
    0.8f,
    ui::CHeadGold::kAlignCenter,
    {0, -70},
    {0, 70},
    {0.5f, 0.5f},
    {255, 255, 255},
    1.1f,
    true,
};
constexpr char kOwnPlate[] = "game/zhajinhua/player/head_bk_me.png";
constexpr char kShadowPicture[] = "game/zhajinhua/player/head_shadow.png";
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRingGreen{0, 255, 0};
constexpr engine::Color3B kRingYellow{255, 255, 0};
constexpr engine::Color3B kRingRed{255, 0, 0};
constexpr float kPlateScale = 1.1f;
constexpr float kMarkScale = 1.2f;
// Added to the first card's x without the window scale; the looked and fold marks both use it, so
// they share one place.
constexpr float kMarkFromCard = 60;
constexpr float kChipStartScale = 0.5f;
constexpr float kChipScale = 0.8f;
constexpr float kChipSeconds = 0.5f;
constexpr float kChipTurn = 340;
constexpr float kSpeakerSeconds = 2;
constexpr float kHandTypeScale = 0.8f;
constexpr float kHandTypeGap = 4;
constexpr int kCompareHeadZ = 100;
constexpr int kCompareShadowTag = 256;
constexpr std::uint8_t kCardShadowAlpha = 100;

// The chips' pictures by kind.
const char* ChipPicture(Chip chip) {
  // No default case, so the ante and any value outside the enum leave the switch and get the
  // picture below; the result is never null.
  switch (chip) {
    case Chip::kFive:
      return "game/zhajinhua/btn/chip5.png";
    case Chip::kTen:
      return "game/zhajinhua/btn/chip10.png";
    case Chip::kFifteen:
      return "game/zhajinhua/btn/chip15.png";
    case Chip::kTwenty:
      return "game/zhajinhua/btn/chip20.png";
    case Chip::kAnte:
      break;
  }
  return "game/zhajinhua/btn/diChip.png";
}

// The hand-type movements by the server's code; none for 0 and unknown codes.
const char* HandTypeMovement(int type) {
  // Indexed directly by the type code, so the order is part of the protocol. Codes 6 and 7 play
  // the same movement; 0 is a null entry, which callers must test for just like an out-of-range
  // code.
  constexpr std::array<const char*, 8> kMovements = {nullptr,  "baozi", "tonghuashun", "jinhua",
                                                     "shunzi", "duizi", "sanpai",      "sanpai"};
  if (type < 0 || type >= static_cast<int>(kMovements.size())) {
    return nullptr;
  }
  return kMovements[static_cast<std::size_t>(type)];
}

// The view is used as an index without a range check, so it must be a valid position in
// kSeatLooks.
const SeatLook& Look(int view) {
  return kSeatLooks[static_cast<std::size_t>(view)];
}

float Random() {
  return static_cast<float>(RandomShare());
}

// A point in the pot: most chips land above the middle, a few just below it.
engine::Vec2 PotPoint() {
  // Each test draws anew, so 75 is a share of the half that failed the first test. With even draws
  // 50% land above and right of the middle, 37.5% above and left, and 12.5% at or below it, nearly
  // all of those on the right. The casts at the end drop the fractions.
  const engine::Size w = games::Win();
  float x = 0;
  float y = 0;
  if (Random() * 100 < 50) {
    x = w.width / 2 + Random() * 100;
    y = w.height / 2 + Random() * 120;
  } else if (Random() * 100 < 75) {
    x = w.width / 2 - Random() * 100;
    y = w.height / 2 + Random() * 120;
  } else {
    x = Random() * 100 < 90 ? w.width / 2 + Random() * 100 : w.width / 2 - Random() * 100;
    y = w.height / 2 - Random() * 30;
  }
  return {static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y))};
}

// Accepts an empty reference, because the shadow, marks and frame don't exist until a player has
// entered and may be missing if a picture did not load.
template <class T>
void Show(const engine::Ref<T>& node, bool shown) {
  if (node) {
    node->SetVisible(shown);
  }
}

engine::Ref<engine::Label> GoldLabel(int amount, float size) {
  auto label = engine::Label::Create(games::GetGoldText(amount), "arial", size);
  label->SetColor(kWhite);
  return label;
}

}  // namespace

engine::Ref<CTieRenCard> CTieRenCard::CreateCard(std::uint8_t card, bool flag) {
  auto sprite = engine::MakeRef<CTieRenCard>();
  if (!sprite->Init(card, flag)) {
    return nullptr;
  }
  return sprite;
}

// The base Init runs first because the shadow takes its size from the card's ContentSize. The
// three shadow methods use shadow_ unchecked, so they may be called only after this has returned
// true.
bool CTieRenCard::Init(std::uint8_t card, bool flag) {
  if (!games::CBankerCard::Init(card, flag)) {
    return false;
  }
  SetLiftsWhenPicked(false);
  const engine::Size size = ContentSize();
  shadow_ = engine::ColorLayer::Create({0, 0, 0, kCardShadowAlpha}, size.width, size.height);
  shadow_->SetVisible(false);
  AddChild(shadow_, 1);
  return true;
}

void CTieRenCard::showShadow() {
  shadow_->SetVisible(true);
}

void CTieRenCard::hideShadow() {
  shadow_->SetVisible(false);
}

bool CTieRenCard::shadowShown() const {
  return shadow_->IsVisible();
}

engine::Ref<CTieRenPlayer> CTieRenPlayer::create(int view) {
  return games::CreateBankerSeat<CTieRenPlayer, CTieRenPlayer0>(view);
}

CTieRenPlayer::CTieRenPlayer(int view) : games::CBankerSeat(view, kSeatStyle) {}

// Cards made here are CTieRenCard, the type SetUserLose looks for when it dims the hand.
engine::Ref<games::CBankerCard> CTieRenPlayer::NewCard(std::uint8_t card) const {
  return CTieRenCard::CreateCard(card, false);
}

engine::Vec2 CTieRenPlayer::GetHeadBKPos() const {
  return Look(view_).headBk.At(games::Win(), games::S(), games::SW());
}

engine::Vec2 CTieRenPlayer::GetHeadPos() const {
  return Look(view_).head.At(games::Win(), games::S(), games::SW());
}

float CTieRenPlayer::GetHandCardScale() const {
  return Look(view_).cardScale;
}

// The place depends on how many cards hand_ holds now. An empty hand gives the first card's place;
// with three cards it is three steps further, just past the last one, which is where ShowCardType
// puts the word.
engine::Vec2 CTieRenPlayer::GetInitNextHandCardPos() const {
  const float s = games::S();
  const engine::Vec2 bk = GetHeadBKPos();
  const SeatLook& look = Look(view_);
  return {bk.x + look.firstCardFromBk * s + look.cardStep * s * static_cast<float>(hand_.size()), bk.y};
}

// Widgets of an earlier player are dropped before anything new is built. A null player still goes
// through ShowHead and clears paid_, but gets no shadow, ring, frame or marks.
void CTieRenPlayer::OnUserEnter(ITablePlayer* player) {
  const float s = games::S();
  const engine::Vec2 bk = GetHeadBKPos();
  const engine::Vec2 head = GetHeadPos();
  Drop(shadow_);
  Drop(ring_);
  Drop(selBtn_);
  Drop(compareHead_);
  games::BankerHeadLook look = kHeadLook;
  if (view_ == 0) {
    look.plate = kOwnPlate;
  }
  ShowHead(player, look, bk, bk);
  paid_ = 0;
  if (player == nullptr) {
    return;
  }
  // The gold before this hand's bets. Bets are counted in paid_ and leave this value alone.
  goldBase_ = player->GetGold();
  shadow_ = engine::Sprite::Create(kShadowPicture);
  if (shadow_) {
    shadow_->SetPosition(bk);
    AddChild(shadow_, 1);
  }
  if (auto ring = engine::Sprite::Create("game/zhajinhua/player/head_timer.png")) {
    ring_ = engine::ProgressTimer::Create(ring.get());
    ring_->SetType(engine::ProgressTimer::Type::kRadial);
    ring_->SetReverseDirection(true);
    ring_->SetPercentage(100);
    ring_->SetPosition(bk);
    ring_->SetScale(kPlateScale);
    ring_->SetVisible(false);
    AddChild(ring_, 2);
  }
  selBtn_ = ui::CButton::create("game/zhajinhua/compFrame.png");
  if (selBtn_) {
    const engine::Vec2 offset = Look(view_).frameFromHead;
    selBtn_->SetPosition(head.x + offset.x, head.y + offset.y);
    selBtn_->m_nPressStyle = 0;
    selBtn_->SetVisible(false);
    // The handler lives in a button that the seat itself holds, so it keeps only a weak reference:
    // a strong one would tie the two in a cycle. If the seat is gone, the tap does nothing.
    engine::WeakRef<CTieRenPlayer> self(this);
    selBtn_->setButtonEvent(ui::CButton::kClicked, [self](ui::CButton::BtEvent) {
      if (CTieRenPlayer* seat = self.get()) {
        seat->OnSelectUser();
      }
    });
    AddChild(selBtn_, 3);
  }
  // A seated player who does not take part is dimmed until the hand starts.
  Show(shadow_, true);
  lookedMark_ = engine::Sprite::Create("game/zhajinhua/player/yikan.png");
  foldMark_ = engine::Sprite::Create("game/zhajinhua/player/qipai.png");
  for (const auto& mark : {lookedMark_, foldMark_}) {
    if (mark) {
      mark->SetScale(kMarkScale * s);
      mark->SetVisible(false);
      AddChild(mark, 2);
    }
  }
  // Needs the seat to be in its layer and the layer in the table by now; otherwise the seat has no
  // comparison head and ShowCompareShadow does nothing.
  InitCompareHeadLayer();
  // Drives Update, which recolours the ring as it runs down; OnUserLeave stops it.
  ScheduleUpdate();
}

// Builds a second copy of the head, hidden, as a child of the table two levels up. Since it is not
// the seat's own child, it has to be dropped by name when the player leaves or another enters.
void CTieRenPlayer::InitCompareHeadLayer() {
  engine::Node* table = Parent() == nullptr ? nullptr : Parent()->Parent();
  if (table == nullptr || player_ == nullptr) {
    return;
  }
  const float s = games::S();
  compareHead_ = engine::Node::Create();
  compareHead_->SetVisible(false);
  table->AddChild(compareHead_, kCompareHeadZ);
  games::BankerHeadLook look = kHeadLook;
  if (view_ == 0) {
    look.plate = kOwnPlate;
  }
  // Drawn around the node's origin, so moving compareHead_ moves the plate, the head and the grey
  // cover together.
  games::DrawHead(*compareHead_, *player_, look, {0, 0}, {0, 0});
  if (auto grey = engine::Sprite::Create(kShadowPicture)) {
    grey->SetScale(kPlateScale * s);
    grey->SetVisible(false);
    compareHead_->AddChild(grey, 1, kCompareShadowTag);
  }
}

void CTieRenPlayer::ShowCompareShadow(bool show) {
  if (!compareHead_) {
    return;
  }
  if (engine::Node* grey = compareHead_->ChildByTag(kCompareShadowTag)) {
    grey->SetVisible(show);
  }
}

void CTieRenPlayer::OnUserLeave() {
  UnscheduleUpdate();
  games::CBankerSeat::OnUserLeave();
  Show(shadow_, false);
  // The leaver takes no part in the next deal, and the frame can no longer be tapped for a chair that is gone.
  gaming_ = false;
  inHand_ = false;
  // Only hidden here; the next OnUserEnter drops the button.
  Show(selBtn_, false);
  Drop(ring_);
  Drop(foldMark_);
  Drop(lookedMark_);
  Drop(compareHead_);
  banker_ = false;
}

// Sets two flags with different lives: SetUserLose clears inHand_ alone, so a player who folded or
// lost still counts as gaming_.
void CTieRenPlayer::OnGameStart() {
  gaming_ = true;
  inHand_ = true;
  Show(shadow_, false);
}

void CTieRenPlayer::ShowShadow(bool show) {
  Show(shadow_, show);
}

// Dims the seat and its cards but leaves them on the table. hand_ stays filled, so the marks can
// still be placed by the first card.
void CTieRenPlayer::SetUserLose() {
  Show(shadow_, true);
  for (const auto& card : hand_) {
    if (auto* own = dynamic_cast<CTieRenCard*>(card.get())) {
      own->showShadow();
    }
  }
  inHand_ = false;
}

void CTieRenPlayer::ClearHandFlags() {
  looked_ = false;
  autoCall_ = false;
  shown_ = false;
}

// Clears the seat for the next hand but leaves gaming_, inHand_ and the gold as they are. The
// hand-type word is a child of the card layer, so it goes with the cards.
void CTieRenPlayer::Reset() {
  SetBanker(false);
  TintHead(kWhite);
  Show(lookedMark_, false);
  Show(foldMark_, false);
  ClearHandFlags();
  if (engine::Node* cards = CardLayer()) {
    cards->RemoveAllChildren();
  }
  if (engine::Node* chips = chipLayer_.get()) {
    chips->RemoveAllChildren();
  }
  // Must empty together with the layer: card places are counted from hand_.size(), so leftovers
  // would shift the next deal along the row.
  hand_.clear();
}

// Keeps at most the first three bytes: five cards give three, two give two, and an empty list
// clears bytes_.
void CTieRenPlayer::SetMyHandCard(const Cards& cards) {
  bytes_.assign(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(cards.size(), 3)));
}

// Deals in the order SortThree gives for the hand's type. ShowHandCard sorts the same way, so
// faces shown later follow the same order.
void CTieRenPlayer::SendHandCard(const Cards& cards, int count) {
  games::CBankerSeat::SendHandCard(SortThree(cards, GetMaxJHType(cards)), count);
}

// Turns up cards the seat already holds and adds none. The loop stops at the shortest of the
// sorted cards, hand_ and kHandSize, so calling it before the deal changes nothing.
void CTieRenPlayer::ShowHandCard(const Cards& cards) {
  const Cards shown = SortThree(cards, GetMaxJHType(cards));
  for (std::size_t i = 0; i < shown.size() && i < hand_.size() && i < kHandSize; ++i) {
    if (hand_[i]) {
      hand_[i]->ShowCard(shown[i]);
    }
  }
}

void CTieRenPlayer::ShowSeeSign(bool show) {
  // A mark asked away goes whether or not the seat holds cards to place it by.
  if (!show) {
    Show(lookedMark_, false);
  }
  if (!lookedMark_ || hand_.empty() || !hand_.front()) {
    return;
  }
  const engine::Vec2 first = hand_.front()->Position();
  lookedMark_->SetPosition(first.x + kMarkFromCard, first.y);
  lookedMark_->SetVisible(show);
}

// Hides the looked mark whatever is asked, since both marks stand on the same spot beside the
// first card.
void CTieRenPlayer::ShowFoldSign(bool show) {
  Show(lookedMark_, false);
  if (!show) {
    Show(foldMark_, false);
  }
  if (!foldMark_ || hand_.empty() || !hand_.front()) {
    return;
  }
  const engine::Vec2 first = hand_.front()->Position();
  foldMark_->SetPosition(first.x + kMarkFromCard, first.y);
  foldMark_->SetVisible(show);
}

void CTieRenPlayer::ShowSelectMsg(int action, int amount, bool looked) {
  auto bubble = engine::Sprite::Create("game/zhajinhua/player/speaker.png");
  if (!bubble) {
    return;
  }
  const engine::Vec2 head = GetHeadPos();
  const SeatLook& look = Look(view_);
  bubble->SetPosition(head.x + look.speakerFromHead.x, head.y + look.speakerFromHead.y);
  bubble->SetFlippedX(look.speakerFlipped);
  // A second action within the two seconds replaces the bubble instead of covering it.
  if (speaker_) {
    speaker_->RemoveFromParent();
  }
  speaker_ = bubble;
  AddChild(bubble, 4);
  // Has to come before the fold branch: ShowFoldSign hides the looked mark again, so a player who
  // looked and then folded shows only the fold mark.
  ShowSeeSign(looked);
  std::string text;
  constexpr std::array<const char*, 4> kHeads = {"弃牌", "加注:", "比牌:", "跟注:"};
  if (action == kActFold) {
    text = kHeads[0];
    ShowFoldSign(true);
    // The action code picks its text directly, so the codes from kActRaise to kActCall must match
    // the order of kHeads. Any other code leaves the bubble empty and moves no chip.
    SetUserLose();
  } else if (action >= kActRaise && action <= kActCall) {
    text = std::string(kHeads[static_cast<std::size_t>(action)]) + games::GetGoldText(amount);
    // A bet's amount is drawn against the unit_ stored when the seat paid its ante.
    PutChipMove(amount, unit_, false);
  }
  auto label = engine::Label::Create(text, "arial", 22);
  label->SetColor(kWhite);
  label->SetPosition(87, 26);
  bubble->AddChild(label);
  bubble->RunAction(engine::Sequence::Create({engine::Delay::Create(kSpeakerSeconds), engine::RemoveNode::Create()}));
}

// Returns null without a layer or picture. The layer holds the chip, so the returned pointer is
// good only while the chip stays there. The label is a child of the chip and grows or shrinks with
// it.
engine::Sprite* CTieRenPlayer::AddChip(Chip chip, int worth, engine::Vec2 at, float scale) {
  engine::Node* layer = chipLayer_.get();
  auto sprite = engine::Sprite::Create(ChipPicture(chip));
  if (layer == nullptr || !sprite) {
    return nullptr;
  }
  sprite->SetPosition(at);
  sprite->SetScale(scale);
  auto label = GoldLabel(worth, 18);
  label->SetPosition(34, 34);
  sprite->AddChild(label);
  layer->AddChild(sprite);
  return sprite.get();
}

// Clamped because the difference is kept wider than the int the gold display takes.
int CTieRenPlayer::ShownGold() const {
  return static_cast<int>(
      std::clamp<long long>(goldBase_ - paid_, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A new total replaces the base and forgets the bets, so they are not subtracted a second time.
void CTieRenPlayer::UpdateGold(int gold) {
  goldBase_ = gold;
  paid_ = 0;
  games::CBankerSeat::UpdateGold(gold);
}

// Moves only paid_, never the base. From a base of 5000, bets of 100 and 200 show 4900 and then
// 4700. An empty seat and amounts of zero or less are ignored.
void CTieRenPlayer::TakeFromGold(int amount) {
  if (player_ != nullptr && amount > 0) {
    paid_ += amount;
    games::CBankerSeat::UpdateGold(ShownGold());
  }
}

// The delta counts from the gold before the hand, which is why paid_ is cleared and not
// subtracted. With a base of 5000 and 300 bet, the seat shows 4700; a delta of -300 leaves 4700,
// and one of 700 shows 5700.
void CTieRenPlayer::ShowSettledGold(int delta) {
  goldBase_ += delta;
  paid_ = 0;
  games::CBankerSeat::UpdateGold(ShownGold());
}

void CTieRenPlayer::PutChipMove(int amount, int unit, bool isAnte) {
  if (isAnte) {
    unit_ = unit;
  }
  // The bet leaves the seat's gold as its chip goes in.
  TakeFromGold(amount);
  // The gold has already been taken, so a chip that can't be drawn costs only the animation.
  engine::Sprite* chip = AddChip(ChipOfBet(amount, unit, isAnte), amount, GetHeadPos(), kChipStartScale);
  if (chip == nullptr) {
    return;
  }
  const engine::Vec2 to = PotPoint();
  // Slides, turns and grows from half size to 0.8 at the same time, reaching the pot after half a
  // second.
  chip->RunAction(engine::Parallel::Create({engine::MoveTo::Create(kChipSeconds, to),
                                            engine::RotateBy::Create(kChipSeconds, Random() * kChipTurn),
                                            engine::ScaleTo::Create(kChipSeconds, kChipScale)}));
}

void CTieRenPlayer::ReconnectCreatChips(int total, int unit) {
  // The seat's part of the restored pot is out of its gold, as each bet was.
  if (player_ != nullptr) {
    // Set, not added to, so restoring the same hand again does not take the gold twice. A negative
    // total counts as nothing paid.
    paid_ = total > 0 ? total : 0;
    games::CBankerSeat::UpdateGold(ShownGold());
  }
  for (const RestoredChip& chip : RestoredChips(total, unit)) {
    // Restored chips appear at once in the pot at their final size, without the flight from the
    // head.
    AddChip(chip.chip, chip.worth, PotPoint(), kChipScale);
  }
}

// Collects every chip in the layer, whichever seat's bet it was, so only the winning seat should
// call it. The chips shrink to nothing but remain children of the layer until it is cleared. An
// empty pot also means no sound.
void CTieRenPlayer::GetWinChips() {
  engine::Node* layer = chipLayer_.get();
  if (layer == nullptr || layer->Children().empty()) {
    return;
  }
  const engine::Vec2 head = GetHeadPos();
  float landed = 0;
  for (const auto& chip : layer->Children()) {
    const float wait = Random();
    // Tracks the latest arrival. Waits of 0.2 and 0.7 seconds land at 0.7 and 1.2, so the sound
    // plays after 1.2 seconds.
    landed = std::max(landed, wait + kChipSeconds);
    chip->RunAction(engine::Sequence::Create(
        {engine::Delay::Create(wait),
         engine::Parallel::Create({engine::MoveTo::Create(kChipSeconds, head),
                                   engine::RotateBy::Create(kChipSeconds, Random() * kChipTurn),
                                   engine::ScaleTo::Create(kChipSeconds, 0)})}));
  }
  // The coins ring when the last chip has reached the winner.
  RunAction(engine::Sequence::Create(
      {engine::Delay::Create(landed), engine::Call::Create([] { TableEnvironment().PlaySndEffect(kWinGoldSound); })}));
}

// Call it once the whole hand is held: the word's place is the one the next card would take, so a
// shorter hand would put it on a later card's place. Codes without a movement show nothing.
void CTieRenPlayer::ShowCardType(int type) {
  const char* movement = HandTypeMovement(type);
  engine::Node* layer = CardLayer();
  if (movement == nullptr || layer == nullptr) {
    return;
  }
  auto animation = engine::Armature::Create("pinsanzhang");
  const engine::Vec2 at = GetInitNextHandCardPos();
  animation->SetPosition(at.x + Look(view_).cardTypeShift, at.y);
  animation->SetScale(kHandTypeScale * games::S());
  layer->AddChild(animation, 1);
  animation->Play(movement, 0);
  // Comes last because it reads the position, scale and parent set above; without a parent it
  // would return at once.
  FitSideCardType(*animation);
}

// In a narrow window a side seat's word, centred on its place, reaches past the table's middle into the facing seat's
// cards and word. There the word shrinks to the room between its place and its own cards and stands on its cards'
// side of the place; the left seats' words rest above the row's line and the right seats' below it, so the two words
// of a row keep clear of each other.
void CTieRenPlayer::FitSideCardType(engine::Armature& word) const {
  const engine::Sprite* picture = word.Bone("word");
  const engine::Node* layer = word.Parent();
  if (view_ == 0 || picture == nullptr || layer == nullptr || hand_.empty() || !hand_.front()) {
    return;
  }
  // The cards' span where they come to rest, whatever their deal or turn is doing now.
  const float s = games::S();
  const SeatLook& look = Look(view_);
  const float firstCard = GetHeadBKPos().x + look.firstCardFromBk * s;
  const float lastCard = firstCard + look.cardStep * s * static_cast<float>(hand_.size() - 1);
  const float halfCard = hand_.front()->ContentSize().width * GetHandCardScale() / 2;
  // Taking the smaller and larger end works whether cardStep runs the row to the right or to the
  // left.
  const float cardsMin = std::min(firstCard, lastCard) - halfCard;
  const float cardsMax = std::max(firstCard, lastCard) + halfCard;
  const engine::Size size = picture->ContentSize();
  const float scale = word.ScaleX();
  const float x = word.PositionX();
  // The window's middle is converted into the card layer's space, where the word's x is measured.
  const float middle = layer->ConvertToNodeSpace({games::Win().width / 2, 0}).x;
  const bool leftSeat = (cardsMin + cardsMax) / 2 < middle;
  const float half = size.width * scale / 2;
  // A word that stays on its own side of the middle keeps its normal size and centring.
  if (size.width <= 0 || (leftSeat ? x + half <= middle : x - half >= middle)) {
    return;
  }
  // Say a left seat's cards end at 300, its place is 380, the middle 400, and the word is 120 wide
  // at scale 0.8. It would reach 428, so the room is 380 - 300 - 4 = 76 and the scale becomes 76 /
  // 120, about 0.63. The word then runs from 304 to 380.
  const float room = (leftSeat ? x - cardsMax : cardsMin - x) - kHandTypeGap;
  if (room <= 0) {
    return;
  }
  const float fitted = std::min(scale, room / size.width);
  word.SetScale(fitted);
  // The armature draws its word centred on its origin, so an anchor half a size off the middle puts an edge of the
  // word on its place; half the gap more keeps the row's two words apart.
  const float apart = 0.5f + kHandTypeGap / 2 / (size.height * fitted);
  word.SetContentSize(size);
  word.SetAnchorPoint(leftSeat ? engine::Vec2{0.5f, -apart} : engine::Vec2{-0.5f, apart});
}

void CTieRenPlayer::StartTimer() {
  StartTimer(static_cast<int>(kTurnSeconds));
}

// Also serves a turn already under way: the ring starts at the share TimerPercent gives for the
// seconds left. It needs no StopTimer first.
void CTieRenPlayer::StartTimer(int seconds) {
  if (!ring_) {
    return;
  }
  const int percent = TimerPercent(seconds);
  // An earlier countdown still running would go on changing the percentage against the new one.
  ring_->StopAllActions();
  ring_->SetPercentage(static_cast<float>(percent));
  ring_->SetVisible(true);
  // What is left runs out in the seconds left, not in a whole turn's time.
  const float left = seconds < 0 ? 0 : static_cast<float>(seconds);
  ring_->RunAction(engine::ProgressFromTo::Create(left, static_cast<float>(percent), 0));
  // Colours the ring at once; otherwise it could show the last turn's red until the next frame.
  Update(0);
}

void CTieRenPlayer::StopTimer() {
  if (ring_) {
    ring_->StopAllActions();
    ring_->SetVisible(false);
  }
}

void CTieRenPlayer::Update(float) {
  if (!ring_) {
    return;
  }
  const float p = ring_->Percentage();
  // Exactly 50 is already yellow and exactly 25 already red.
  ring_->SetColor(p > 50 ? kRingGreen : (p > 25 ? kRingYellow : kRingRed));
}

void CTieRenPlayer::ShowSelUserBtn(bool show) {
  // A seat whose player left offers no chair.
  Show(selBtn_, show && player_ != nullptr);
}

// The tapped seat reads its own list and value in OnSelectUser, so every seat offered needs this
// call, not just the one whose turn it is. Seats are kept weakly, and one that has gone is skipped
// later.
void CTieRenPlayer::SetSelArr(const std::vector<CTieRenPlayer*>& list, int value) {
  candidates_.clear();
  for (CTieRenPlayer* seat : list) {
    candidates_.emplace_back(seat);
  }
  compareValue_ = value;
}

// Hides the frames of all the seats in this list but empties only this seat's copy; the other
// seats keep theirs until their next SetSelArr.
void CTieRenPlayer::CleanSelectUser() {
  for (const auto& weak : candidates_) {
    if (CTieRenPlayer* seat = weak.get()) {
      seat->ShowSelUserBtn(false);
    }
  }
  candidates_.clear();
}

// Runs on the seat that was tapped, so GetChairId names the chosen opponent, not the player
// asking.
void CTieRenPlayer::OnSelectUser() {
  if (player_ == nullptr) {
    return;
  }
  const int chair = GetChairId();
  const int value = compareValue_;
  // All frames go before the request is sent, so one choice can't be followed by a tap on another
  // seat.
  CleanSelectUser();
  MSG_PSANZHANG_COMPAER_REQUEST request;
  request.compareValue = value;
  request.chair = chair;
  SendRequest(request);
}

}  // namespace PSANZHANG
