#include "games/mahjong/view/hunan_seat.h"

#include <algorithm>
#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/layout/armature_data.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/hunan_table.h"
#include "games/mahjong/view/table_parts.h"
#include "ui/head_gold.h"
#include "util/short_name.h"

namespace MJ {

namespace {

constexpr const char* kVipPicture = "common/head_vip.png";
constexpr const char* kDiscardSignPicture = "game/common/mahjong/MJCard/pushcardBg.png";
constexpr engine::Color3B kNameColour{255, 240, 190};
constexpr engine::Color3B kVipNameColour{232, 0, 0};
constexpr float kNameFontSize = 20;
constexpr float kHeadScale = 0.5f;
constexpr int kOperationZ = 1;
constexpr int kDiscardSignZ = 200;
constexpr int kOpeningZ = 100;
constexpr engine::Vec2 kSignTile{53, 68};
constexpr engine::Vec2 kTagFlight{-53, 70};
constexpr float kTagFlightSeconds = 0.4f;
constexpr char kSignTimer[] = "hunan.sign";
constexpr char kHangTimer[] = "hunan.hang";

bool SortKeyBefore(const engine::Ref<HunanTile>& a, const engine::Ref<HunanTile>& b) {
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

HunanSeat::HunanSeat(const HunanSeatLook& look, int view) : look_(look), view_(view) {}

bool HunanSeat::init(HunanTable* table) {
  table_ = table;
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

int HunanSeat::GetUserId() const {
  return player_ != nullptr ? static_cast<int>(player_->GetUserId()) : 0;
}

std::string HunanSeat::GetNickName() const {
  return player_ != nullptr ? player_->GetNickName() : std::string();
}

int HunanSeat::GetChairId() const {
  return player_ != nullptr ? player_->GetChairId() : -1;
}

bool HunanSeat::IsMale() const {
  return player_ == nullptr || player_->IsMale();
}

bool HunanSeat::IsVIP() const {
  return player_ != nullptr ? player_->IsVip() : look_.emptySeatIsVip;
}

void HunanSeat::Reset() {
  CleanHandCard();
  CleanPushCard();
  CleanOperCard();
  CleanPushCardSign();
  SetIsBanker(false);
  SetIsBirdker(false);
  SetIsAuto(false);
  if (look_.resetClearsMarks) {
    SetIsReady(false);
    SetIsOffline(false);
  }
  // A laid-open hand and opening-hand animations still under way belong to the hand that is reset.
  Unschedule(kHangTimer);
  for (const auto& child : std::vector<engine::Ref<engine::Node>>(Children().begin(), Children().end())) {
    if (dynamic_cast<engine::Armature*>(child.get()) != nullptr) {
      child->RemoveFromParent(true);
    }
  }
  Drop(firstTag_);
  openingTypes_.clear();
}

void HunanSeat::OnUserEnter(ITablePlayer* player) {
  if (player_ != nullptr) {
    OnUserLeave();
  }
  player_ = player;
  if (player_ == nullptr) {
    return;
  }
  const float s = games::S();
  const SeatLayout& layout = Layout();
  const engine::Vec2 p = GetHeadBKPos();
  headBk_ = AddPicture(this, view_ == 0 ? look_.headBkLocal : look_.headBkOther, p + layout.head * s, s);
  head_ = ui::CAsynUserHead::create(player_->GetHead(),
                                    player_->GetLocalHead().empty() ? nullptr : player_->GetLocalHead().c_str());
  if (head_) {
    head_->SetScale(kHeadScale * s);
    head_->SetPosition(p + layout.head * s);
    AddChild(head_);
  }
  vip_ = AddPicture(this, kVipPicture, p + layout.vip * s, s);
  if (vip_) {
    vip_->SetVisible(player_->IsVip());
  }
  gold_ = ui::CGameHeadGold::create();
  if (gold_) {
    gold_->SetAnchorPoint({0, 0});
    gold_->SetScale(s);
    gold_->SetPosition(p + layout.gold * s);
    if (BadgeShowsScore(*player_)) {
      gold_->SetShowCoinType(1);
    }
    if (view_ == 0) {
      gold_->SetAlign(ui::CHeadGold::kAlignLeft);
    }
    gold_->SetNum(ShownGold(), true);
    AddChild(gold_);
  }
  name_ = engine::Label::Create(NameToShortName(player_->GetNickName().c_str()), "arial", kNameFontSize * s);
  if (name_) {
    name_->SetColor(player_->IsVip() ? kVipNameColour : kNameColour);
    if (view_ == 0) {
      name_->SetAnchorPoint({0, 0.5f});
    }
    name_->SetPosition(p + layout.name * s);
    AddChild(name_);
  }
  if (table_ != nullptr) {
    operation_ = CPGAnimation::create();
    if (operation_) {
      operation_->SetPosition(layout.operation.At());
      table_->AddChild(operation_.get(), kOperationZ);
    }
  }
}

void HunanSeat::OnUserLeave() {
  player_ = nullptr;
  Drop(headBk_);
  Drop(head_);
  Drop(vip_);
  Drop(gold_);
  Drop(name_);
  Drop(ready_);
  Drop(operation_);
}

int HunanSeat::ShownGold() const {
  return player_ == nullptr ? 0 : BadgeFigure(*player_);
}

void HunanSeat::UpdateGold() {
  if (player_ != nullptr && gold_) {
    gold_->SetNum(ShownGold());
  }
}

void HunanSeat::ShowMark(engine::Ref<engine::Sprite>& mark, bool on, const char* picture, engine::Vec2 at) {
  if (!on) {
    Drop(mark);
    return;
  }
  if (!mark) {
    mark = AddPicture(this, picture, at, games::S());
  }
}

void HunanSeat::SetIsReady(bool on) {
  ShowMark(ready_, on, look_.ready, GetReadyPos());
  if (ready_) {
    ready_->SetVisible(!readyCovered_);
  }
}

void HunanSeat::SetReadyCovered(bool covered) {
  readyCovered_ = covered;
  if (ready_) {
    ready_->SetVisible(!covered);
  }
}

void HunanSeat::OnGameStart() {
  SetIsReady(false);
}

void HunanSeat::SetIsBanker(bool on) {
  ShowMark(banker_, on, look_.banker, GetHeadBKPos() + Layout().banker * games::S());
}

void HunanSeat::SetIsOffline(bool on) {
  if (look_.offline == nullptr) {
    return;
  }
  ShowMark(offline_, on, look_.offline, GetHeadBKPos() + Layout().offline * games::S());
}

void HunanSeat::SetIsBirdker(bool on) {
  if (look_.birder == nullptr) {
    return;
  }
  ShowMark(birder_, on, look_.birder, GetHeadBKPos() + Layout().birder * games::S());
}

void HunanSeat::SetIsAuto(bool on) {
  const bool created = !auto_;
  ShowMark(auto_, on, look_.autoMark, GetHeadBKPos() + Layout().banker * games::S());
  if (on && created && auto_ && banker_) {
    auto_->SetVisible(false);
  }
}

bool HunanSeat::HitTestHead(engine::Vec2 point) const {
  if (player_ == nullptr || !headBk_) {
    return false;
  }
  return headBk_->BoundingBox().ContainsPoint(point);
}

bool HunanSeat::touchBegan(const engine::Touch& touch) {
  headTouched_ = HitTestHead(ConvertToNodeSpace(touch.Location()));
  return headTouched_;
}

void HunanSeat::touchEnded(const engine::Touch& touch) {
  const bool inside = headTouched_ && HitTestHead(ConvertToNodeSpace(touch.Location()));
  headTouched_ = false;
  if (inside && clickHead_) {
    clickHead_(view_);
  }
}

engine::Ref<HunanTile> HunanSeat::MakeTile(std::uint8_t tile, BaseMJCard::CardType type) {
  auto card = HunanTile::create(tile, view_, type);
  if (card) {
    card->SetScale(games::S());
    AddChild(card);
  }
  return card;
}

void HunanSeat::FirstSetHandCard(const Tiles& tiles) {
  for (const std::uint8_t tile : tiles) {
    if (auto card = MakeTile(tile, BaseMJCard::kHand)) {
      hand_.push_back(card);
    }
  }
  ResetHandCardPos(false);
}

void HunanSeat::SetHandCard(const Tiles& tiles, std::uint8_t wild, bool open) {
  for (const std::uint8_t tile : tiles) {
    auto card = MakeTile(tile, open ? BaseMJCard::kOper : BaseMJCard::kHand);
    if (!card) {
      continue;
    }
    if (look_.wildTiles && wild != 0 && tile == wild) {
      card->SetIsLaiZi(true);
      card->m_nSortKey = 0;
      card->m_bCanSelect = false;
    }
    hand_.push_back(card);
  }
  ResetHandCardPos(true);
}

void HunanSeat::AddHandCard(std::uint8_t tile, std::uint8_t wild, bool open) {
  SetHandCard({tile}, wild, open);
}

bool HunanSeat::RemoveOneHandCard(std::uint8_t tile) {
  const std::uint8_t wanted = view_ == 0 ? tile : kTileBack;
  const auto found = std::find_if(hand_.begin(), hand_.end(),
                                  [wanted](const engine::Ref<HunanTile>& card) { return card->m_cbCard == wanted; });
  if (found == hand_.end()) {
    return false;
  }
  (*found)->RemoveFromParent(true);
  hand_.erase(found);
  return true;
}

void HunanSeat::OnPushCard(std::uint8_t tile) {
  RemoveOneHandCard(tile);
  ResetHandCardPos(true);
  for (const auto& discard : discards_) {
    Drop(discard->m_pLastSign);
  }
  if (auto card = MakeTile(tile, BaseMJCard::kPush)) {
    card->SetLastSign();
    discards_.push_back(card);
  }
  ResetPushCardPos();
  CleanPushCardSign();
  discardSign_ = AddPicture(this, kDiscardSignPicture, GetPushCardSignPos(), games::S(), {0.5f, 0.5f}, kDiscardSignZ);
  if (discardSign_) {
    if (auto shown = HunanTile::create(tile, 0, BaseMJCard::kHand)) {
      shown->SetPosition(kSignTile);
      discardSign_->AddChild(shown);
    }
  }
  ScheduleOnce(
      kSignTimer, [this](float) { CleanPushCardSign(); }, kDiscardSignSeconds);
}

void HunanSeat::SetPushCard(const Tiles& tiles) {
  for (const std::uint8_t tile : tiles) {
    if (auto card = MakeTile(tile, BaseMJCard::kPush)) {
      discards_.push_back(card);
    }
  }
  ResetPushCardPos();
}

void HunanSeat::OnOtherOper(std::uint8_t, bool isGiver) {
  if (isGiver && !discards_.empty()) {
    discards_.back()->RemoveFromParent(true);
    discards_.pop_back();
  }
  for (const auto& discard : discards_) {
    Drop(discard->m_pLastSign);
  }
  CleanPushCardSign();
}

void HunanSeat::OnOperate(int code, std::uint8_t tile) {
  if (code == MJ_OP_PASS) {
    return;
  }
  for (const std::uint8_t taken : TilesTaken(code, tile, look_.family->replacementKongs)) {
    RemoveOneHandCard(taken);
  }
  if (code == MJ_OP_HU || code == MJ_OP_HAIDI) {
    return;
  }
  if (code == MJ_OP_GANG_ADDED || code == MJ_OP_BU_ADDED) {
    const auto pung = std::find_if(melds_.begin(), melds_.end(), [tile](const engine::Ref<HunanMeld>& meld) {
      return meld->m_nCode == MJ_OP_PENG && meld->m_cbCard == tile;
    });
    if (pung != melds_.end()) {
      if (auto kong = look_.family->makeMeld(view_, tile, code)) {
        kong->SetScale(games::S());
        AddChild(kong);
        (*pung)->RemoveFromParent(true);
        *pung = kong;
      }
    }
  } else if (!MeldsFull()) {
    if (auto meld = look_.family->makeMeld(view_, tile, code)) {
      AddMeld(meld);
    }
  }
  ResetHandCardPos(true);
}

bool HunanSeat::MeldsFull() const {
  return melds_.size() >= kMostMelds;
}

void HunanSeat::AddMeld(const engine::Ref<HunanMeld>& meld) {
  meld->SetScale(games::S());
  AddChild(meld);
  melds_.push_back(meld);
}

void HunanSeat::SetOperCard(const MJ_OPERATE& op) {
  if (MeldsFull()) {
    return;
  }
  // A record with a code that lays no tiles gives no meld.
  if (auto meld = look_.family->makeMeld(view_, static_cast<std::uint8_t>(op.tile), op.code)) {
    AddMeld(meld);
  }
  ResetHandCardPos(true);
}

void HunanSeat::SetOperCard(const Tiles& tiles) {
  if (MeldsFull()) {
    return;
  }
  if (auto meld = HunanMeld::Create(*look_.family, view_, tiles)) {
    AddMeld(meld);
  }
  ResetHandCardPos(true);
}

void HunanSeat::SortHand(bool keepDrawn) {
  const bool drawn = keepDrawn && HoldsDrawnTile(static_cast<int>(hand_.size()));
  std::stable_sort(hand_.begin(), drawn ? hand_.end() - 1 : hand_.end(), SortKeyBefore);
}

void HunanSeat::ResetHandCardPos(bool gap) {
  SortHand(true);
  engine::Vec2 at = GetHandCardPos();
  const int melds = static_cast<int>(melds_.size());
  for (int i = 0; i < melds; ++i) {
    melds_[i]->SetPosition(at);
    melds_[i]->SetLocalZOrder(GetCardDepth(i));
    at = at + GetOPCardDis();
  }
  const int count = static_cast<int>(hand_.size());
  const bool drawn = gap && HoldsDrawnTile(count);
  bool apart = false;
  for (int j = 0; j < count; ++j) {
    HunanTile& card = *hand_[j];
    card.SetPosition(at.x, at.y + (card.m_bSelected ? card.Lift() : 0));
    card.SetLocalZOrder(GetCardDepth(melds + j));
    if (drawn && j == count - 2) {
      apart = true;
    }
    at = at + GetHandCardDis(apart);
  }
}

void HunanSeat::ResetPushCardPos() {
  for (int i = 0; i < static_cast<int>(discards_.size()); ++i) {
    discards_[i]->SetPosition(GetPushCardPos(i));
    discards_[i]->SetLocalZOrder(GetCardDepth(i));
  }
}

void HunanSeat::CleanHandCard() {
  RemoveAll(hand_);
}

void HunanSeat::CleanPushCard() {
  RemoveAll(discards_);
}

void HunanSeat::CleanOperCard() {
  RemoveAll(melds_);
}

void HunanSeat::CleanPushCardSign() {
  Unschedule(kSignTimer);
  Drop(discardSign_);
}

void HunanSeat::showHangCard(const Tiles& tiles) {
  for (const std::uint8_t tile : tiles) {
    if (auto card = MakeTile(tile, BaseMJCard::kOper)) {
      hand_.push_back(card);
    }
  }
  ResetHandCardPos(true);
  ScheduleOnce(
      kHangTimer, [this](float) { hideHangCard(); }, kLaidOpenSeconds);
}

void HunanSeat::hideHangCard() {
  Unschedule(kHangTimer);
  Tiles tiles(hand_.size(), kTileBack);
  if (view_ == 0) {
    for (std::size_t i = 0; i < hand_.size(); ++i) {
      tiles[i] = hand_[i]->m_cbCard;
    }
  }
  CleanHandCard();
  SetHandCard(tiles, 0, false);
}

void HunanSeat::SetIsQishouhuTag(const std::vector<int>& types) {
  openingTypes_.clear();
  const HunanOpeningLook* opening = look_.opening;
  if (opening == nullptr) {
    return;
  }
  const int first = opening->firstType;
  for (const int type : types) {
    if (type >= first && type < first + kOpeningTypes && static_cast<int>(openingTypes_.size()) < kOpeningTypes) {
      openingTypes_.push_back(type);
    }
  }
  const int n = static_cast<int>(openingTypes_.size());
  if (n == 0) {
    return;
  }
  const float s = games::S();
  const SeatLayout& layout = Layout();
  const engine::Vec2 base = GetHandCardPos() + GetHandCardDis(false) * 7;
  engine::ArmatureLibrary::instance().AddFile(opening->file);
  for (int i = 0; i < n; ++i) {
    auto armature = engine::Armature::Create(opening->armature);
    if (!armature) {
      continue;
    }
    armature->Play(opening->movements[openingTypes_[i] - first]);
    armature->SetPosition(base +
                          engine::Vec2{layout.openingOffset.x + layout.openingShift[n - 1][i], layout.openingOffset.y});
    armature->SetScale(s * layout.openingScale[n - 1]);
    armature->SetMovementListener([this](engine::Armature* sender, engine::MovementEvent event,
                                         const std::string& movement) { animationEvent(sender, event, movement); });
    AddChild(armature, kOpeningZ);
  }
}

void HunanSeat::animationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string&) {
  if (event != engine::MovementEvent::kLoopComplete || armature == nullptr) {
    return;
  }
  armature->Stop();
  armature->SetMovementListener(nullptr);
  armature->RunAction(
      engine::Sequence::Create({
                                   engine::Parallel::Create({
                                       engine::ScaleTo::Create(kTagFlightSeconds, 0.01f),
                                       engine::MoveTo::Create(kTagFlightSeconds, GetHeadBKPos() + kTagFlight),
                                   }),
                                   engine::Call::Create([this](engine::Node* node) { showQishouhuTag(node); }),
                                   engine::RemoveNode::Create(),
                               })
          .get());
}

void HunanSeat::showQishouhuTag(engine::Node* armature) {
  if (armature != nullptr) {
    armature->SetVisible(false);
  }
  if (firstTag_ || look_.opening == nullptr) {
    return;
  }
  const float s = games::S();
  const SeatLayout& layout = Layout();
  for (std::size_t i = 0; i < openingTypes_.size(); ++i) {
    const char* picture = look_.opening->tags[openingTypes_[i] - look_.opening->firstType];
    if (i == 0) {
      firstTag_ = AddPicture(this, picture, GetHeadBKPos() + layout.firstTag, s);
      if (!firstTag_) {
        return;
      }
    } else {
      AddPicture(firstTag_.get(), picture, layout.moreTags[i - 1], 1);
    }
  }
}

engine::Vec2 HunanSeat::GetReadyPos() const {
  return Layout().ready.At();
}

engine::Vec2 HunanSeat::GetHeadBKPos() const {
  return Layout().headBk.At();
}

engine::Vec2 HunanSeat::GetHandCardPos() const {
  return Layout().hand.At();
}

engine::Vec2 HunanSeat::GetOPCardDis() const {
  return Layout().meldStep * games::S();
}

engine::Vec2 HunanSeat::GetHandCardDis(bool gap) const {
  const SeatLayout& layout = Layout();
  engine::Vec2 step = layout.handStep * games::S();
  if (gap) {
    step = step + layout.gapStep * games::S() + layout.gapStepFixed;
  }
  return step;
}

int HunanSeat::GetCardDepth(int) const {
  return 0;
}

engine::Vec2 HunanSeat::GetPushCardPos(int i) const {
  const SeatLayout& layout = Layout();
  int col = 0;
  const int row = DiscardRow(i, col);
  const float s = games::S();
  return layout.discard.At() + layout.discardPerRow * (s * static_cast<float>(row)) +
         layout.discardPerRowCol * (s * static_cast<float>(row + col));
}

engine::Vec2 HunanSeat::GetPushCardSignPos() const {
  return Layout().discardSign.At();
}

}  // namespace MJ
