#include "games/mahjong/view/national_seat.h"

#include <algorithm>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/national_table.h"
#include "games/mahjong/view/table_parts.h"
#include "util/short_name.h"

namespace MJ {

namespace {

constexpr const char* kVipPicture = "common/head_vip.png";
constexpr const char* kDiscardSignPicture = "game/common/mahjong/MJCard/pushcardBg.png";
constexpr const char* kTingIconPicture = "game/common/mahjong/MJHuPanel/TingIcon.png";
constexpr engine::Color3B kVipNameColour{255, 32, 32};
constexpr engine::Color3B kNameColour{255, 255, 255};
constexpr float kNameFontSize = 20;
constexpr float kHeadScale = 0.5f;
constexpr int kOperationZ = 1;
constexpr int kSignZ = 1;
constexpr int kReadyZ = 100;
constexpr engine::Vec2 kSignTile{53, 68};
constexpr float kFlowerStart = 100;
constexpr float kFlowerScale = 0.5f;
constexpr float kFlowerFlight = 1;
constexpr float kTingJump = 5;
constexpr float kTingJumpSeconds = 2;
constexpr char kSignTimer[] = "national.sign";
constexpr char kDoublingTimer[] = "national.doubling";

bool SortKeyBefore(const engine::Ref<NationalTile>& a, const engine::Ref<NationalTile>& b) {
  return SortKeyLess(a->m_nSortKey, b->m_nSortKey);
}

template <class List>
void RemoveAll(List& list) {
  for (auto& node : list) {
    if (node) {
      node->RemoveFromParent(true);
    }
  }
  list.clear();
}

}  // namespace

engine::Vec2 NationalPoint::At() const {
  const engine::Size w = games::Win();
  const auto resolve = [](const NationalMeasure& m, float window) {
    return m.window * window + m.s * games::S() + m.sw * games::SW() + m.fixed;
  };
  return {resolve(x, w.width), resolve(y, w.height)};
}

engine::Vec2 ScaledStep::At() const {
  return s * games::S() + fixed;
}

NationalSeat::NationalSeat(const NationalTableLook& look, int view) : look_(look), view_(view) {}

bool NationalSeat::init(NationalTable* table) {
  table_ = table;
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

int NationalSeat::GetUserId() const {
  return player_ != nullptr ? static_cast<int>(player_->GetUserId()) : 0;
}

int NationalSeat::GetChairId() const {
  return player_ != nullptr ? player_->GetChairId() : -1;
}

bool NationalSeat::IsMale() const {
  return player_ == nullptr || player_->IsMale();
}

bool NationalSeat::IsVIP() const {
  return player_ != nullptr && player_->IsVip();
}

engine::Vec2 NationalSeat::HeadCorner() const {
  const engine::Vec2 p = GetHeadBKPos();
  if (!headBk_) {
    return p;
  }
  const engine::Size size = headBk_->ContentSize();
  return p + engine::Vec2{-size.width / 2, size.height / 2};
}

void NationalSeat::OnUserEnter(ITablePlayer* player) {
  if (player_ != nullptr) {
    OnUserLeave();
  }
  player_ = player;
  if (player_ == nullptr) {
    return;
  }
  const float s = games::S();
  const engine::Vec2 p = GetHeadBKPos();
  headBk_ = AddPicture(this, look_.seat.headBk, p, s);
  const engine::Vec2 headAt = p + engine::Vec2{0, 30 * s};
  head_ = ui::CAsynUserHead::create(player_->GetHead(),
                                    player_->GetLocalHead().empty() ? nullptr : player_->GetLocalHead().c_str());
  if (head_) {
    head_->SetScale(kHeadScale);
    head_->SetPosition(headAt);
    AddChild(head_);
  }
  vip_ = AddPicture(this, kVipPicture, headAt + engine::Vec2{-37, 37}, s);
  if (vip_) {
    vip_->SetVisible(player_->IsVip());
  }
  gold_ = ui::CGameHeadGold::create();
  if (gold_) {
    gold_->SetScale(s);
    gold_->SetPosition(p + engine::Vec2{0, -54 * s});
    if (BadgeShowsScore(*player_)) {
      gold_->SetShowCoinType(1);
    }
    gold_->SetNum(BadgeFigure(*player_), true);
    AddChild(gold_);
  }
  name_ = engine::Label::Create(NameToShortName(player_->GetNickName().c_str()), "arial", kNameFontSize * s);
  if (name_) {
    name_->SetColor(player_->IsVip() ? kVipNameColour : kNameColour);
    name_->SetPosition(p + engine::Vec2{0, -28 * s});
    AddChild(name_);
  }
  const NationalSeatGeometry& geometry = Geometry();
  const engine::Vec2 corner = HeadCorner();
  flowerIcon_ = AddPicture(this, look_.seat.flowerIcon, corner + geometry.flowerIcon, 1, {0, 1});
  flowerTimes_ = AddPicture(this, look_.seat.flowerTimes, corner + geometry.flowerTimes, 1, {0, 1});
  const float timesWidth = flowerTimes_ ? flowerTimes_->ContentSize().width : 0;
  flowerLabel_ =
      AddDigits(this, look_.seat.flowerDigits, look_.seat.flowerDigitWidth, look_.seat.flowerDigitHeight,
                std::to_string(flowers_), corner + geometry.flowerTimes + engine::Vec2{timesWidth, 0}, 1, {0, 1});
  if (table_ != nullptr) {
    operation_ = CPGAnimation::create();
    if (operation_) {
      operation_->SetPosition(geometry.operation.At());
      table_->AddChild(operation_.get(), kOperationZ);
    }
  }
}

void NationalSeat::OnUserLeave() {
  player_ = nullptr;
  Drop(headBk_);
  Drop(head_);
  Drop(vip_);
  Drop(gold_);
  Drop(name_);
  Drop(flowerIcon_);
  Drop(flowerTimes_);
  Drop(flowerLabel_);
  Drop(operation_);
  // An empty seat shows no "ready".
  Drop(ready_);
}

void NationalSeat::UpdateGold() {
  if (player_ != nullptr && gold_) {
    gold_->SetNum(BadgeFigure(*player_));
  }
}

void NationalSeat::SetIsReady(bool ready) {
  if (!ready) {
    Drop(ready_);
  } else if (!ready_) {
    ready_ = AddPicture(this, look_.seat.ready, GetReadyPos(), games::S(), {0.5f, 0.5f}, kReadyZ);
  }
}

void NationalSeat::SetIsBanker(bool banker) {
  if (!banker) {
    Drop(banker_);
  } else if (!banker_) {
    const float s = games::S();
    banker_ = AddPicture(this, look_.seat.banker, GetHeadBKPos() + engine::Vec2{30 * s, 10 * s}, s);
  }
}

bool NationalSeat::HitTestHead(engine::Vec2 point) const {
  if (player_ == nullptr || !headBk_) {
    return false;
  }
  return headBk_->BoundingBox().ContainsPoint(point);
}

bool NationalSeat::touchBegan(const engine::Touch& touch) {
  headTouched_ = HitTestHead(ConvertToNodeSpace(touch.Location()));
  return headTouched_;
}

void NationalSeat::touchEnded(const engine::Touch& touch) {
  const bool inside = headTouched_ && HitTestHead(ConvertToNodeSpace(touch.Location()));
  headTouched_ = false;
  if (inside && clickHead_) {
    clickHead_(view_);
  }
}

engine::Ref<NationalTile> NationalSeat::MakeTile(std::uint8_t tile, BaseMJCard::CardType type) {
  auto card = NationalTile::create(tile, Geometry().lookView, type, look_.tileStyle);
  if (card) {
    card->SetScale(games::S());
    AddChild(card);
  }
  return card;
}

void NationalSeat::FirstSetHandCard(const NationalTiles& tiles) {
  for (const std::uint8_t tile : tiles) {
    if (hand_.size() >= kMostTiles) {
      break;
    }
    if (auto card = MakeTile(tile, BaseMJCard::kHand)) {
      hand_.push_back(card);
    }
  }
  NationalSeat::ResetHandCardPos(false);
}

void NationalSeat::SetHandCard(const NationalTiles& tiles, bool shown) {
  for (const std::uint8_t tile : tiles) {
    if (hand_.size() >= kMostTiles) {
      break;
    }
    if (auto card = MakeTile(tile, shown ? BaseMJCard::kOper : BaseMJCard::kHand)) {
      hand_.push_back(card);
    }
  }
  ResetHandCardPos(true);
}

void NationalSeat::AddHandCard(std::uint8_t tile, bool shown) {
  SetHandCard({tile}, shown);
}

void NationalSeat::AddHuaCard() {
  ++flowers_;
  if (flowerLabel_) {
    flowerLabel_->SetString(std::to_string(flowers_));
  }
}

void NationalSeat::AddHuaCard(const NationalTiles& flowers) {
  const engine::Vec2 target = HeadCorner() + Geometry().flowerIcon;
  const engine::Vec2 start = target + engine::Vec2{kFlowerStart, 0};
  std::vector<engine::Ref<NationalTile>> made;
  for (std::size_t i = 0; i < flowers.size() && i < kMostTiles; ++i) {
    auto card = NationalTile::create(flowers[i], 0, BaseMJCard::kHand, look_.tileStyle);
    if (!card) {
      continue;
    }
    card->SetPosition(start);
    card->SetScale(kFlowerScale);
    const auto delay = static_cast<float>(i) + 1;
    card->RunAction(engine::Sequence::Create({
                                                 engine::Delay::Create(delay),
                                                 engine::Parallel::Create({
                                                     engine::MoveTo::Create(kFlowerFlight, target),
                                                     engine::ScaleTo::Create(kFlowerFlight, 0),
                                                 }),
                                                 engine::Call::Create([this] { AddHuaCard(); }),
                                             })
                        .get());
    made.push_back(card);
  }
  for (auto it = made.rbegin(); it != made.rend(); ++it) {
    AddChild(it->get());
    flowerTiles_.push_back(*it);
  }
}

bool NationalSeat::RemoveOneHandCard(std::uint8_t tile) {
  // At a table that deals the others face down, their tiles are all backs.
  if (view_ != 0 && look_.othersFaceDown) {
    tile = kTileBack;
  }
  auto found = std::find_if(hand_.begin(), hand_.end(),
                            [tile](const engine::Ref<NationalTile>& card) { return card->m_cbCard == tile; });
  if (found == hand_.end() && view_ != 0) {
    found = std::find_if(hand_.begin(), hand_.end(),
                         [](const engine::Ref<NationalTile>& card) { return card->m_cbCard == kTileBack; });
  }
  if (found == hand_.end()) {
    return false;
  }
  (*found)->RemoveFromParent(true);
  hand_.erase(found);
  return true;
}

void NationalSeat::SetPushCard(const NationalTiles& tiles) {
  for (const std::uint8_t tile : tiles) {
    if (discards_.size() >= kMostTiles) {
      break;
    }
    if (auto card = MakeTile(tile, BaseMJCard::kPush)) {
      discards_.push_back(card);
    }
  }
  ResetPushCardPos();
}

void NationalSeat::OnPushCard(std::uint8_t tile) {
  RemoveOneHandCard(tile);
  ResetHandCardPos(true);
  if (discards_.size() < kMostTiles) {
    if (auto card = MakeTile(tile, BaseMJCard::kPush)) {
      card->SetLastSign();
      discards_.push_back(card);
    }
  }
  ResetPushCardPos();
  CleanPushCardPanel();
  if (table_ == nullptr) {
    return;
  }
  discardSign_ = AddPicture(table_, kDiscardSignPicture, GetPushCardSignPos(), games::S(), {0.5f, 0.5f}, kSignZ);
  if (discardSign_) {
    if (auto shown = NationalTile::create(tile, 0, BaseMJCard::kHand, look_.tileStyle)) {
      shown->SetPosition(kSignTile);
      discardSign_->AddChild(shown);
    }
  }
  ScheduleOnce(
      kSignTimer, [this](float) { CleanPushCardPanel(); }, kDiscardSignSeconds);
}

void NationalSeat::OnOtherOper(std::uint8_t, bool provider) {
  if (provider && !discards_.empty()) {
    discards_.back()->RemoveFromParent(true);
    discards_.pop_back();
  }
  for (const auto& discard : discards_) {
    Drop(discard->m_pLastSign);
  }
  CleanPushCardPanel();
}

void NationalSeat::AddOperCard(const MJ_OPERATE& meld) {
  if (melds_.size() >= kMostMelds) {
    return;
  }
  // A record whose code lays no tiles makes no meld, and nothing is added for it.
  auto made =
      NationalMeld::create(Geometry().lookView, static_cast<std::uint8_t>(meld.tile), meld.code, look_.tileStyle);
  if (!made) {
    return;
  }
  made->SetScale(games::S());
  AddChild(made);
  melds_.push_back(made);
  ResetHandCardPos(true);
}

void NationalSeat::OnOperate(int code, std::uint8_t tile) {
  if (code == MJ_OP_PASS || code == MJ_OP_HU) {
    return;
  }
  if (code == MJ_OP_TING) {
    if (!look_.tingMode) {
      return;
    }
    ting_ = true;
    if (view_ == 0) {
      if (table_ != nullptr) {
        table_->ChangeTingButtonIcon();
      }
    } else {
      ShowTingIcon();
    }
    return;
  }
  const NationalTiles taken = TilesTaken(code, tile);
  if (taken.empty()) {
    return;
  }
  for (const std::uint8_t t : taken) {
    RemoveOneHandCard(t);
  }
  if (code == MJ_OP_GANG_ADDED) {
    const auto pung = std::find_if(melds_.begin(), melds_.end(), [tile](const engine::Ref<NationalMeld>& meld) {
      return meld->m_nCode == MJ_OP_PENG && meld->m_cbCard == tile;
    });
    if (pung != melds_.end()) {
      if (auto kong = NationalMeld::create(Geometry().lookView, tile, code, look_.tileStyle)) {
        kong->SetScale(games::S());
        AddChild(kong);
        (*pung)->RemoveFromParent(true);
        *pung = kong;
      }
    }
  } else if (melds_.size() < kMostMelds) {
    if (auto meld = NationalMeld::create(Geometry().lookView, tile, code, look_.tileStyle)) {
      meld->SetScale(games::S());
      AddChild(meld);
      melds_.push_back(meld);
    }
  }
  ResetHandCardPos(false);
}

void NationalSeat::SortHand(bool keepDrawn) {
  const bool drawn = keepDrawn && HoldsDrawnTile(static_cast<int>(hand_.size()));
  std::stable_sort(hand_.begin(), drawn ? hand_.end() - 1 : hand_.end(), SortKeyBefore);
}

void NationalSeat::ResetHandCardPos(bool apart) {
  SortHand(true);
  engine::Vec2 at = GetHandCardPos();
  const int melds = static_cast<int>(melds_.size());
  for (int i = 0; i < melds; ++i) {
    melds_[i]->SetPosition(at);
    melds_[i]->SetLocalZOrder(GetCardDepth(i));
    at = at + GetOPCardDis();
  }
  const int count = static_cast<int>(hand_.size());
  const bool drawn = apart && HoldsDrawnTile(count);
  for (int j = 0; j < count; ++j) {
    NationalTile& card = *hand_[j];
    card.SetPosition(at.x, at.y + (card.m_bSelected ? card.Lift() : 0));
    card.SetLocalZOrder(GetCardDepth(melds + j));
    at = at + GetHandCardDis(drawn && j == count - 2);
  }
}

void NationalSeat::ResetPushCardPos() {
  for (int i = 0; i < static_cast<int>(discards_.size()); ++i) {
    discards_[i]->SetPosition(GetPushCardPos(i));
    discards_[i]->SetLocalZOrder(GetCardDepth(i));
  }
}

void NationalSeat::ClearHandCard() {
  RemoveAll(hand_);
  RemoveAll(flowerTiles_);
}

void NationalSeat::ClearPushCard() {
  RemoveAll(discards_);
}

void NationalSeat::ClearOperCard() {
  RemoveAll(melds_);
}

void NationalSeat::CleanPushCardPanel() {
  Unschedule(kSignTimer);
  Drop(discardSign_);
}

void NationalSeat::ShowTingIcon() {
  if (tingIcon_ || table_ == nullptr) {
    return;
  }
  tingIcon_ = AddPicture(table_, kTingIconPicture, Geometry().tingIcon.At(), 1, Geometry().tingAnchor);
  if (tingIcon_) {
    tingIcon_->RunAction(
        engine::RepeatForever::Create(engine::JumpBy::Create(kTingJumpSeconds, {0, 0}, kTingJump, 1).get()).get());
  }
}

void NationalSeat::ShowGuoHuAnimation() {
  Unschedule(kDoublingTimer);
  Drop(doubling_);
  if (look_.seat.doublingArmature == nullptr) {
    return;
  }
  doubling_ = engine::Armature::Create(look_.seat.doublingArmature);
  if (!doubling_) {
    return;
  }
  doubling_->Play(look_.seat.doublingMovement);
  doubling_->SetPosition(Geometry().doubling.At());
  AddChild(doubling_);
  ScheduleOnce(
      kDoublingTimer, [this](float) { Drop(doubling_); }, kDoublingSeconds);
}

void NationalSeat::Reset() {
  ClearPushCard();
  ClearOperCard();
  ClearHandCard();
  flowers_ = 0;
  // An empty seat has no label.
  if (flowerLabel_) {
    flowerLabel_->SetString("0");
  }
  ting_ = false;
  CleanPushCardPanel();
  SetIsBanker(false);
  Drop(tingIcon_);
  Unschedule(kDoublingTimer);
  Drop(doubling_);
}

engine::Vec2 NationalSeat::GetHeadBKPos() const {
  return Geometry().headBk.At();
}

engine::Vec2 NationalSeat::GetReadyPos() const {
  return Geometry().ready.At();
}

engine::Vec2 NationalSeat::GetHandCardPos() const {
  return Geometry().hand.At();
}

engine::Vec2 NationalSeat::GetOPCardDis() const {
  return Geometry().meldStep.At();
}

engine::Vec2 NationalSeat::GetHandCardDis(bool apart) const {
  return apart ? Geometry().gapStep.At() : Geometry().handStep.At();
}

int NationalSeat::GetCardDepth(int i) const {
  const NationalSeatGeometry& geometry = Geometry();
  if (geometry.depthFromFront > 0) {
    return geometry.depthFromFront - i;
  }
  if (geometry.depthBase == 0 && geometry.depthRowStep == 0) {
    return 0;
  }
  int col = 0;
  const int row = DiscardRow(i, col);
  return geometry.depthBase + col - geometry.depthRowStep * row;
}

engine::Vec2 NationalSeat::GetPushCardPos(int i) const {
  const NationalSeatGeometry& geometry = Geometry();
  int col = 0;
  const int row = DiscardRow(i, col);
  const float s = games::S();
  return geometry.discard.At() + geometry.discardPerRow * (s * static_cast<float>(row)) +
         geometry.discardPerRowCol * (s * static_cast<float>(row + col));
}

engine::Vec2 NationalSeat::GetPushCardSignPos() const {
  return Geometry().discardSign.At();
}

}  // namespace MJ
