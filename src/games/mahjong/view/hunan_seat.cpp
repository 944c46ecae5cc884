/*
 * Shows one player's place at the table: head, marks, hand, melds, discards and opening-hand
 * animations. Positions come from the view's SeatLayout. Methods that add tiles append to hand_,
 * melds_ or discards_ and then lay the row out again, while the Clean methods only empty them.
 * Opening hands run in a chain: SetIsQishouhuTag starts the animations, animationEvent flies each
 * to the head, and showQishouhuTag puts up the tags, with openingTypes_ and firstTag_ shared
 * between them. init must come before OnUserEnter, which passes table_ on to the head.
 */
#include "games/mahjong/view/hunan_seat.h"

#include <algorithm>
#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature_data.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/hunan_table.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

constexpr engine::Color3B kNameColour{255, 240, 190};
constexpr engine::Color3B kVipNameColour{232, 0, 0};
constexpr float kHeadScale = 0.5f;
constexpr int kDiscardSignZ = 200;
constexpr int kOpeningZ = 100;
// Where an opening animation's flight ends, measured from the head's backdrop and not scaled with
// the window.
constexpr engine::Vec2 kTagFlight{-53, 70};
constexpr float kTagFlightSeconds = 0.4f;
constexpr char kHangTimer[] = "hunan.hang";

}  // namespace

HunanSeat::HunanSeat(const HunanSeatLook& look, int view) : TileSeat(view, look.emptySeatIsVip), look_(look) {}

bool HunanSeat::init(HunanTable* table) {
  table_ = table;
  TakeTouches();
  return true;
}

void HunanSeat::Reset() {
  CleanHandCard();
  CleanPushCard();
  CleanOperCard();
  CleanPushCardSign();
  SetIsBanker(false);
  SetIsBirdker(false);
  SetIsAuto(false);
  // Without this setting, the ready and offline marks outlive the reset.
  if (look_.resetClearsMarks) {
    SetIsReady(false);
    SetIsOffline(false);
  }
  // A laid-open hand and opening-hand animations still under way belong to the hand that is reset.
  Unschedule(kHangTimer);
  // Walks a copy of the child list, because removing a child changes the list itself; the
  // references keep each node alive meanwhile.
  for (const auto& child : std::vector<engine::Ref<engine::Node>>(Children().begin(), Children().end())) {
    if (dynamic_cast<engine::Armature*>(child.get()) != nullptr) {
      child->RemoveFromParent(true);
    }
  }
  // The further tags are children of the first and go with it. While firstTag_ is set,
  // showQishouhuTag adds nothing, so it must be cleared for the next hand's tags to appear.
  Drop(firstTag_);
  openingTypes_.clear();
}

void HunanSeat::OnUserEnter(ITablePlayer* player) {
  // A player still seated leaves first, so the old head and marks do not stay under the new ones.
  // Passing null just empties the seat.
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
  ShowHead(
      {
          .frame = view_ == 0 ? look_.headBkLocal : look_.headBkOther,
          .frameAt = p + layout.head * s,
          .headAt = p + layout.head * s,
          .headScale = kHeadScale * s,
          .vipAt = p + layout.vip * s,
          .goldAt = p + layout.gold * s,
          .goldFromCorner = true,
          .leftAligned = view_ == 0,
          .nameAt = p + layout.name * s,
          .nameColour = kNameColour,
          .vipNameColour = kVipNameColour,
          .operationAt = layout.operation.At(),
      },
      table_);
}

void HunanSeat::OnUserLeave() {
  SeatView::OnUserLeave();
  Drop(offline_);
  Drop(auto_);
}

void HunanSeat::SetIsReady(bool on) {
  ShowMark(ready_, on, look_.ready, GetReadyPos());
  // ShowMark may have just made the mark, so the cover is applied again here; a player who gets
  // ready while covered has a hidden mark until SetReadyCovered(false).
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

void HunanSeat::SetIsBanker(bool on) {
  ShowMark(banker_, on, look_.banker, GetHeadBKPos() + Layout().banker * games::S());
}

void HunanSeat::SetIsOffline(bool on) {
  // A null picture means the look has no such mark; the birder mark follows the same rule.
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
  // Read before ShowMark fills auto_. The auto mark lies on the banker's spot, so one made while
  // the banker mark is up starts hidden.
  const bool created = !auto_;
  ShowMark(auto_, on, look_.autoMark, GetHeadBKPos() + Layout().banker * games::S());
  if (on && created && auto_ && banker_) {
    auto_->SetVisible(false);
  }
}

engine::Ref<HunanTile> HunanSeat::MakeTile(std::uint8_t tile, BaseMJCard::CardType type) {
  return Place(HunanTile::create(tile, view_, type));
}

void HunanSeat::FirstSetHandCard(const Tiles& tiles) {
  for (const std::uint8_t tile : tiles) {
    if (auto card = MakeTile(tile, BaseMJCard::kHand)) {
      hand_.push_back(card);
    }
  }
  ResetHandCardPos(false);
}

// Appends to the hand and does not clear it, which AddHandCard relies on to add one tile. A caller
// that wants to replace the hand calls CleanHandCard first, as hideHangCard does.
void HunanSeat::SetHandCard(const Tiles& tiles, std::uint8_t wild, bool open) {
  for (const std::uint8_t tile : tiles) {
    auto card = MakeTile(tile, open ? BaseMJCard::kOper : BaseMJCard::kHand);
    if (!card) {
      continue;
    }
    // A wild value of 0 means none, so no tile is marked.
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

// In the other views the tile is looked up as a back, whatever its real value. The remaining tiles
// are not moved, so callers follow with ResetHandCardPos.
bool HunanSeat::RemoveOneHandCard(std::uint8_t tile) {
  return RemoveFromHand(view_ == 0 ? tile : kTileBack);
}

void HunanSeat::OnPushCard(std::uint8_t tile) {
  RemoveOneHandCard(tile);
  ResetHandCardPos(true);
  // Old signs go before the new tile gets its own, so that only the newest discard carries one.
  DropLastSigns();
  if (auto card = MakeTile(tile, BaseMJCard::kPush)) {
    card->SetLastSign();
    discards_.push_back(card);
  }
  ResetPushCardPos();
  // The sign's tile is made for view 0 whichever seat discarded.
  ShowDiscardSign(this, kDiscardSignZ, HunanTile::create(tile, 0, BaseMJCard::kHand), GetPushCardSignPos());
}

// Appends discards without taking tiles from the hand, marking a last tile or showing the discard
// sign, unlike OnPushCard.
void HunanSeat::SetPushCard(const Tiles& tiles) {
  for (const std::uint8_t tile : tiles) {
    if (auto card = MakeTile(tile, BaseMJCard::kPush)) {
      discards_.push_back(card);
    }
  }
  ResetPushCardPos();
}

void HunanSeat::OnOperate(int code, std::uint8_t tile) {
  if (code == MJ_OP_PASS) {
    return;
  }
  for (const std::uint8_t taken : TilesTaken(code, tile, look_.family->replacementKongs)) {
    RemoveOneHandCard(taken);
  }
  // These two lay no meld, so the work ends once the taken tiles have left the hand.
  if (code == MJ_OP_HU || code == MJ_OP_HAIDI) {
    return;
  }
  LayMeld(tile, code == MJ_OP_GANG_ADDED || code == MJ_OP_BU_ADDED,
          [&] { return look_.family->makeMeld(view_, tile, code); });
  ResetHandCardPos(true);
}

// Adds a meld on its own: unlike OnOperate, it takes no tiles out of the hand.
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
  DropDiscardSign();
}

// Adds the open tiles to whatever hand_ still holds, then lets a timer call hideHangCard, which
// turns the entire hand back.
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
  // A direct call may come before the timer fires; cancelling it keeps the hand from being rebuilt
  // twice.
  Unschedule(kHangTimer);
  Tiles tiles(hand_.size(), kTileBack);
  // The values must be copied before CleanHandCard empties hand_. The local hand keeps its faces;
  // in another view, 13 open tiles become 13 backs.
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
    // Keeps type - first and n - 1 below kOpeningTypes, as the lookups below need. If first were
    // 10 and kOpeningTypes 4, types 10 to 13 would stay, 14 would be dropped, and 12 would use
    // entry 2.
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
  // Seven hand steps along from the hand's starting point; the layout's offsets are added to this.
  const engine::Vec2 base = GetHandCardPos() + GetHandCardDis(false) * 7;
  engine::ArmatureLibrary::instance().AddFile(opening->file);
  for (int i = 0; i < n; ++i) {
    auto armature = engine::Armature::Create(opening->armature);
    if (!armature) {
      continue;
    }
    armature->Play(opening->movements[openingTypes_[i] - first]);
    // The number of animations picks the arrangement: with three, row 2 of the shifts spreads them
    // and entry 2 of the scales sizes them.
    armature->SetPosition(base +
                          engine::Vec2{layout.openingOffset.x + layout.openingShift[n - 1][i], layout.openingOffset.y});
    armature->SetScale(s * layout.openingScale[n - 1]);
    armature->SetMovementListener([this](engine::Armature* sender, engine::MovementEvent event,
                                         const std::string& movement) { animationEvent(sender, event, movement); });
    AddChild(armature, kOpeningZ);
  }
}

void HunanSeat::animationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string&) {
  // Other movement events are ignored, so an animation plays one full round before it flies.
  if (event != engine::MovementEvent::kLoopComplete || armature == nullptr) {
    return;
  }
  armature->Stop();
  // With the listener gone, no later event can start a second flight for the same animation.
  armature->SetMovementListener(nullptr);
  // Shrinking and moving run together; then the tags are put up, and the node is removed last
  // because the call before it still uses it.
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
  // Each animation ends here, but the first to arrive puts up the tags for all types; the later
  // ones are only hidden.
  if (firstTag_ || look_.opening == nullptr) {
    return;
  }
  const float s = games::S();
  const SeatLayout& layout = Layout();
  for (std::size_t i = 0; i < openingTypes_.size(); ++i) {
    const char* picture = look_.opening->tags[openingTypes_[i] - look_.opening->firstType];
    // The first tag hangs on the seat with scale s. The others are its children, so they use scale
    // 1 and places relative to it, the third type taking moreTags[1]. Without the first there is
    // nothing to hang them on.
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
    // gapStepFixed is added unscaled: with s 0.5, a hand step of 60, a gap step of 10 and a fixed
    // part of 5 give 30 + 5 + 5 = 40.
    step = step + layout.gapStep * games::S() + layout.gapStepFixed;
  }
  return step;
}

// Gives all discards the same depth; HunanLocalSeat overrides this with one worked out from row
// and column.
int HunanSeat::GetCardDepth(int) const {
  return 0;
}

engine::Vec2 HunanSeat::GetPushCardPos(int i) const {
  const SeatLayout& layout = Layout();
  int col = 0;
  const int row = DiscardRow(i, col);
  const float s = games::S();
  // The row counts in both terms: row 1, column 3 lies one discardPerRow and four discardPerRowCol
  // steps from the start, so a layout can shift each row against the last.
  return layout.discard.At() + layout.discardPerRow * (s * static_cast<float>(row)) +
         layout.discardPerRowCol * (s * static_cast<float>(row + col));
}

engine::Vec2 HunanSeat::GetPushCardSignPos() const {
  return Layout().discardSign.At();
}

}  // namespace MJ
