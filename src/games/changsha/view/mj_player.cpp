/*
 * Runs one seat: the player's badge and marks, the hand, the discards, the shown melds and the
 * opening-hand animations. Entering and leaving build and drop the badge, while Reset clears what
 * belongs to a hand and keeps the player seated. Methods that change tiles edit the hand, discard
 * or meld list and then recompute the places from the view's SeatLayout, so no position is stored
 * apart from the nodes. A tile is both a list entry and a child node, and the two have to be
 * removed together.
 */
#include "games/changsha/view/mj_player.h"

#include <algorithm>
#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/layout/armature_data.h"
#include "games/changsha/view/game_table.h"
#include "games/changsha/view/mj_player0.h"
#include "games/changsha/view/mj_side_player.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/table_parts.h"
#include "ui/head_gold.h"
#include "util/short_name.h"

namespace CSMJ {

namespace {

constexpr const char* kHeadBkLocal = "game/csmj/head_bk_0.png";
constexpr const char* kHeadBkOther = "game/csmj/head_bk_1.png";
constexpr const char* kVipPicture = "common/head_vip.png";
constexpr const char* kReadyPicture = "game/csmj/head_ok.png";
constexpr const char* kBankerPicture = "game/csmj/banker.png";
constexpr const char* kBirderPicture = "game/csmj/birder.png";
constexpr const char* kAutoPicture = "game/csmj/tuoguan.png";
constexpr const char* kDiscardSignPicture = "game/common/mahjong/MJCard/pushcardBg.png";
constexpr std::array<const char*, MJPlayer::kOpeningTypes> kTagPictures = {
    "game/csmj/tag_dasixi.png",
    "game/csmj/tag_liuliu.png",
    "game/csmj/tag_queyise.png",
    "game/csmj/tag_banban.png",
};
constexpr std::array<const char*, MJPlayer::kOpeningTypes> kOpeningMovements = {
    "Animationdasixi",
    "Animationliuliushui",
    "Animationquyise",
    "Animationbanban",
};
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
constexpr char kSignTimer[] = "csmj.sign";
constexpr char kHangTimer[] = "csmj.hang";

bool SortKeyBefore(const engine::Ref<MJCard>& a, const engine::Ref<MJCard>& b) {
  return MJ::SortKeyLess(a->m_nSortKey, b->m_nSortKey);
}

// Clearing the list alone would give up its references but leave the nodes on the seat, so each is
// taken off its parent first.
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

engine::Ref<MJPlayer> MJPlayer::create(GameTable* table, int view) {
  engine::Ref<MJPlayer> seat;
  // The view picks the seat class; a view outside 0 to 3 gives null, as does a failed init.
  switch (view) {
    case 0:
      seat = engine::MakeRef<CMJPlayer0>();
      break;
    case 1:
      seat = engine::MakeRef<CMJPlayer1>();
      break;
    case 2:
      seat = engine::MakeRef<CMJPlayer2>();
      break;
    case 3:
      seat = engine::MakeRef<CMJPlayer3>();
      break;
    default:
      return nullptr;
  }
  if (!seat->init(table)) {
    return nullptr;
  }
  return seat;
}

MJPlayer::MJPlayer(int view) : view_(view) {}

bool MJPlayer::init(GameTable* table) {
  table_ = table;
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

int MJPlayer::GetUserId() const {
  return player_ != nullptr ? static_cast<int>(player_->GetUserId()) : 0;
}

std::string MJPlayer::GetNickName() const {
  return player_ != nullptr ? player_->GetNickName() : std::string();
}

int MJPlayer::GetChairId() const {
  // An empty seat answers -1, because 0 is a real chair.
  return player_ != nullptr ? player_->GetChairId() : -1;
}

bool MJPlayer::IsMale() const {
  // An empty seat counts as male.
  return player_ == nullptr || player_->IsMale();
}

bool MJPlayer::IsVIP() const {
  return player_ != nullptr && player_->IsVip();
}

void MJPlayer::Reset() {
  CleanHandCard();
  CleanPushCard();
  CleanOperCard();
  CleanPushCardSign();
  SetIsBanker(false);
  SetIsBirdker(false);
  SetIsAuto(false);
  // A laid-open hand and opening-hand animations still under way belong to the hand that is reset.
  Unschedule(kHangTimer);
  // Walks a copy of the children, because removing one changes the list it is in. The copy also
  // holds a reference to each node during the loop.
  for (const auto& child : std::vector<engine::Ref<engine::Node>>(Children().begin(), Children().end())) {
    if (dynamic_cast<engine::Armature*>(child.get()) != nullptr) {
      child->RemoveFromParent(true);
    }
  }
  // The further tags are children of the first, so dropping it removes them all.
  MJ::Drop(firstTag_);
  openingTypes_.clear();
}

void MJPlayer::OnUserEnter(ITablePlayer* player) {
  // A second player without a leave in between would overwrite the node references and strand the
  // first one's badge on the seat.
  if (player_ != nullptr) {
    OnUserLeave();
  }
  player_ = player;
  // Entering with null therefore just empties the seat.
  if (player_ == nullptr) {
    return;
  }
  const float s = games::S();
  const SeatLayout& layout = LayoutOf(view_);
  const engine::Vec2 p = GetHeadBKPos();
  headBk_ = MJ::AddPicture(this, view_ == 0 ? kHeadBkLocal : kHeadBkOther, p + layout.head * s, s);
  head_ = ui::CAsynUserHead::create(player_->GetHead(),
                                    player_->GetLocalHead().empty() ? nullptr : player_->GetLocalHead().c_str());
  if (head_) {
    head_->SetScale(kHeadScale * s);
    head_->SetPosition(p + layout.head * s);
    AddChild(head_);
  }
  vip_ = MJ::AddPicture(this, kVipPicture, p + layout.vip * s, s);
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
    operation_ = MJ::CPGAnimation::create();
    if (operation_) {
      operation_->SetPosition(layout.operation.At());
      // The operation animation is a child of the table, not of the seat, so its position is in
      // the table's coordinates and OnUserLeave has to drop it by itself.
      table_->AddChild(operation_.get(), kOperationZ);
    }
  }
}

// The banker, bird and auto marks are not part of the badge; they stay until Reset or their own
// setters take them away.
void MJPlayer::OnUserLeave() {
  player_ = nullptr;
  MJ::Drop(headBk_);
  MJ::Drop(head_);
  MJ::Drop(vip_);
  MJ::Drop(gold_);
  MJ::Drop(name_);
  MJ::Drop(ready_);
  MJ::Drop(operation_);
}

int MJPlayer::ShownGold() const {
  return player_ == nullptr ? 0 : BadgeFigure(*player_);
}

void MJPlayer::UpdateGold() {
  if (player_ != nullptr && gold_) {
    gold_->SetNum(ShownGold());
  }
}

// Safe to repeat with the same state: a mark already up is kept as it is, so picture and place
// count only when it is first made.
void MJPlayer::ShowMark(engine::Ref<engine::Sprite>& mark, bool on, const char* picture, engine::Vec2 at) {
  if (!on) {
    MJ::Drop(mark);
    return;
  }
  if (!mark) {
    mark = MJ::AddPicture(this, picture, at, games::S());
  }
}

void MJPlayer::SetIsReady(bool on) {
  ShowMark(ready_, on, kReadyPicture, GetReadyPos());
  // The covered state is remembered apart from the mark, so one made while covered starts out
  // hidden.
  if (ready_) {
    ready_->SetVisible(!readyCovered_);
  }
}

void MJPlayer::SetReadyCovered(bool covered) {
  readyCovered_ = covered;
  if (ready_) {
    ready_->SetVisible(!covered);
  }
}

void MJPlayer::OnGameStart() {
  SetIsReady(false);
}

void MJPlayer::SetIsBanker(bool on) {
  ShowMark(banker_, on, kBankerPicture, GetHeadBKPos() + LayoutOf(view_).banker * games::S());
}

void MJPlayer::SetIsBirdker(bool on) {
  ShowMark(birder_, on, kBirderPicture, GetHeadBKPos() + LayoutOf(view_).birder * games::S());
}

void MJPlayer::SetIsAuto(bool on) {
  // The auto mark uses the banker mark's place, so one newly made while the banker mark is up is
  // hidden at once. Calling again with an existing auto mark leaves its visibility alone.
  const bool created = !auto_;
  ShowMark(auto_, on, kAutoPicture, GetHeadBKPos() + LayoutOf(view_).banker * games::S());
  if (on && created && auto_ && banker_) {
    auto_->SetVisible(false);
  }
}

bool MJPlayer::HitTestHead(engine::Vec2 point) const {
  if (player_ == nullptr || !headBk_) {
    return false;
  }
  return headBk_->BoundingBox().ContainsPoint(point);
}

bool MJPlayer::touchBegan(const engine::Touch& touch) {
  // The touch is claimed only when it starts on the head picture, and the result is kept for
  // touchEnded.
  headTouched_ = HitTestHead(ConvertToNodeSpace(touch.Location()));
  return headTouched_;
}

void MJPlayer::touchEnded(const engine::Touch& touch) {
  // A click needs both ends of the touch on the head; sliding off before letting go cancels it.
  const bool inside = headTouched_ && HitTestHead(ConvertToNodeSpace(touch.Location()));
  headTouched_ = false;
  if (inside && clickHead_) {
    clickHead_(view_);
  }
}

// The tile is scaled and added to the seat but is in no list yet. The caller has to put it into
// hand_ or discards_, or RemoveAll will never reach it.
engine::Ref<MJCard> MJPlayer::MakeTile(std::uint8_t tile, MJ::BaseMJCard::CardType type) {
  auto card = MJCard::create(tile, view_, type);
  if (card) {
    card->SetScale(games::S());
    AddChild(card);
  }
  return card;
}

void MJPlayer::FirstSetHandCard(const Tiles& tiles) {
  for (const std::uint8_t tile : tiles) {
    if (auto card = MakeTile(tile, MJ::BaseMJCard::kHand)) {
      hand_.push_back(card);
    }
  }
  ResetHandCardPos(false);
}

// Appends to the hand and does not replace it; a caller that wants a new hand runs CleanHandCard
// first, as hideHangCard does.
void MJPlayer::SetHandCard(const Tiles& tiles, std::uint8_t wild, bool open) {
  for (const std::uint8_t tile : tiles) {
    auto card = MakeTile(tile, open ? MJ::BaseMJCard::kOper : MJ::BaseMJCard::kHand);
    if (!card) {
      continue;
    }
    // A wild of 0 means there is none. Wild tiles give up their own sort key for a shared 0 and
    // cannot be selected.
    if (wild != 0 && tile == wild) {
      card->SetIsLaiZi(true);
      card->m_nSortKey = 0;
      card->m_bCanSelect = false;
    }
    hand_.push_back(card);
  }
  ResetHandCardPos(true);
}

void MJPlayer::AddHandCard(std::uint8_t tile, std::uint8_t wild, bool open) {
  SetHandCard({tile}, wild, open);
}

bool MJPlayer::RemoveOneHandCard(std::uint8_t tile) {
  // Only view 0 holds real faces in its covered hand; the other seats hold backs, so there one
  // back goes whatever tile was named. Just the first match is removed, so taking two equal tiles
  // needs two calls.
  const std::uint8_t wanted = view_ == 0 ? tile : MJ::kTileBack;
  const auto found = std::find_if(hand_.begin(), hand_.end(),
                                  [wanted](const engine::Ref<MJCard>& card) { return card->m_cbCard == wanted; });
  if (found == hand_.end()) {
    return false;
  }
  (*found)->RemoveFromParent(true);
  hand_.erase(found);
  return true;
}

void MJPlayer::OnPushCard(std::uint8_t tile) {
  RemoveOneHandCard(tile);
  ResetHandCardPos(true);
  // The last-discard sign moves to the new tile, so it comes off the older ones before that tile
  // is made.
  for (const auto& discard : discards_) {
    MJ::Drop(discard->m_pLastSign);
  }
  if (auto card = MakeTile(tile, MJ::BaseMJCard::kPush)) {
    card->SetLastSign();
    discards_.push_back(card);
  }
  ResetPushCardPos();
  // The previous large sign and its timer must go before the new one is made. Otherwise the old
  // picture would be left without a reference, and its timer could take the new sign down early.
  CleanPushCardSign();
  discardSign_ =
      MJ::AddPicture(this, kDiscardSignPicture, GetPushCardSignPos(), games::S(), {0.5f, 0.5f}, kDiscardSignZ);
  if (discardSign_) {
    // Made for view 0 whichever seat discards, so the enlarged tile faces the local player. As a
    // child of the sign it disappears with it.
    if (auto shown = MJCard::create(tile, 0, MJ::BaseMJCard::kHand)) {
      shown->SetPosition(kSignTile);
      discardSign_->AddChild(shown);
    }
  }
  ScheduleOnce(
      kSignTimer, [this](float) { CleanPushCardSign(); }, kDiscardSignSeconds);
}

void MJPlayer::SetPushCard(const Tiles& tiles) {
  for (const std::uint8_t tile : tiles) {
    if (auto card = MakeTile(tile, MJ::BaseMJCard::kPush)) {
      discards_.push_back(card);
    }
  }
  ResetPushCardPos();
}

void MJPlayer::OnOtherOper(std::uint8_t, bool isGiver) {
  // The tile taken is assumed to be the giver's latest discard, so it is removed from the end
  // without comparing the tile passed in.
  if (isGiver && !discards_.empty()) {
    discards_.back()->RemoveFromParent(true);
    discards_.pop_back();
  }
  for (const auto& discard : discards_) {
    MJ::Drop(discard->m_pLastSign);
  }
  CleanPushCardSign();
}

void MJPlayer::OnOperate(int code, std::uint8_t tile) {
  if (code == MJ::MJ_OP_PASS) {
    return;
  }
  // Tiles the hand does not hold are passed over, since the result of RemoveOneHandCard is
  // ignored.
  for (const std::uint8_t taken : MJ::TilesTaken(code, tile, true)) {
    RemoveOneHandCard(taken);
  }
  // These two codes lay no meld, and the hand is not moved up after the removal.
  if (code == MJ::MJ_OP_HU || code == MJ::MJ_OP_HAIDI) {
    return;
  }
  if (code == MJ::MJ_OP_GANG_ADDED || code == MJ::MJ_OP_BU_ADDED) {
    // An added kong grows out of a pung of the same tile. It takes over the pung's entry, so order
    // and number of melds stay the same and the MeldsFull check is not needed. Without a matching
    // pung nothing is laid.
    const auto pung = std::find_if(melds_.begin(), melds_.end(), [tile](const engine::Ref<MJOPCard>& meld) {
      return meld->m_nCode == MJ::MJ_OP_PENG && meld->m_cbCard == tile;
    });
    if (pung != melds_.end()) {
      if (auto kong = MJOPCard::create(view_, tile, code)) {
        kong->SetScale(games::S());
        AddChild(kong);
        (*pung)->RemoveFromParent(true);
        *pung = kong;
      }
    }
  } else if (!MeldsFull()) {
    if (auto meld = MJOPCard::create(view_, tile, code)) {
      AddMeld(meld);
    }
  }
  ResetHandCardPos(true);
}

bool MJPlayer::MeldsFull() const {
  return melds_.size() >= MJ::kMostMelds;
}

void MJPlayer::AddMeld(const engine::Ref<MJOPCard>& meld) {
  meld->SetScale(games::S());
  AddChild(meld);
  melds_.push_back(meld);
}

void MJPlayer::SetOperCard(const plovex::CSMJ_OPERATE& op) {
  if (MeldsFull()) {
    return;
  }
  // A record with a code that lays no tiles gives no meld.
  if (auto meld = MJOPCard::create(view_, static_cast<std::uint8_t>(op.tile.value()), op.code.value())) {
    AddMeld(meld);
  }
  // Runs even when no meld came of the record, and moves the hand along to make room when one did.
  ResetHandCardPos(true);
}

void MJPlayer::SetOperCard(const Tiles& tiles) {
  if (MeldsFull()) {
    return;
  }
  if (auto meld = MJOPCard::create(view_, tiles)) {
    AddMeld(meld);
  }
  ResetHandCardPos(true);
}

void MJPlayer::SortHand(bool keepDrawn) {
  const bool drawn = keepDrawn && MJ::HoldsDrawnTile(static_cast<int>(hand_.size()));
  // The drawn tile is left out of the sorted range and so stays last. HoldsDrawnTile has to be
  // false for an empty hand, since end() - 1 needs a tile. Equal keys keep their order, so like
  // tiles do not swap places on each reset.
  std::stable_sort(hand_.begin(), drawn ? hand_.end() - 1 : hand_.end(), SortKeyBefore);
}

// Lays melds and hand as one row: the melds come first from the hand's start, and the tiles go on
// where they end. It has to run after every change to either list.
void MJPlayer::ResetHandCardPos(bool gap) {
  SortHand(true);
  engine::Vec2 at = GetHandCardPos();
  const int melds = static_cast<int>(melds_.size());
  for (int i = 0; i < melds; ++i) {
    melds_[i]->SetPosition(at);
    melds_[i]->SetLocalZOrder(GetCardDepth(i));
    at = at + GetOPCardDis();
  }
  const int count = static_cast<int>(hand_.size());
  const bool drawn = gap && MJ::HoldsDrawnTile(count);
  bool apart = false;
  for (int j = 0; j < count; ++j) {
    MJCard& card = *hand_[j];
    // A selected tile keeps its lift when the row is laid again.
    card.SetPosition(at.x, at.y + (card.m_bSelected ? card.Lift() : 0));
    // Depth counts on from the melds: with 2 melds the first hand tile has index 2, which the
    // right seat turns into 98.
    card.SetLocalZOrder(GetCardDepth(melds + j));
    // The wider step is taken after the last but one tile. With 14 tiles, when the last counts as
    // drawn, it starts at index 12 and sets index 13 apart.
    if (drawn && j == count - 2) {
      apart = true;
    }
    at = at + GetHandCardDis(apart);
  }
}

void MJPlayer::ResetPushCardPos() {
  for (int i = 0; i < static_cast<int>(discards_.size()); ++i) {
    discards_[i]->SetPosition(GetPushCardPos(i));
    discards_[i]->SetLocalZOrder(GetCardDepth(i));
  }
}

void MJPlayer::CleanHandCard() {
  RemoveAll(hand_);
}

void MJPlayer::CleanPushCard() {
  RemoveAll(discards_);
}

void MJPlayer::CleanOperCard() {
  RemoveAll(melds_);
}

void MJPlayer::CleanPushCardSign() {
  // The timer goes with the picture, so it cannot fire later on a sign put up in the meantime.
  Unschedule(kSignTimer);
  MJ::Drop(discardSign_);
}

// Adds the open tiles to whatever hand_ already holds, then covers the whole hand again after
// kLaidOpenSeconds.
void MJPlayer::showHangCard(const Tiles& tiles) {
  for (const std::uint8_t tile : tiles) {
    if (auto card = MakeTile(tile, MJ::BaseMJCard::kOper)) {
      hand_.push_back(card);
    }
  }
  ResetHandCardPos(true);
  ScheduleOnce(
      kHangTimer, [this](float) { hideHangCard(); }, kLaidOpenSeconds);
}

void MJPlayer::hideHangCard() {
  Unschedule(kHangTimer);
  // The tiles are noted before CleanHandCard destroys them. View 0 gets its faces back, while the
  // other seats get as many backs as they had tiles, which is what RemoveOneHandCard looks for
  // there.
  Tiles tiles(hand_.size(), MJ::kTileBack);
  if (view_ == 0) {
    for (std::size_t i = 0; i < hand_.size(); ++i) {
      tiles[i] = hand_[i]->m_cbCard;
    }
  }
  CleanHandCard();
  SetHandCard(tiles, 0, false);
}

void MJPlayer::SetIsQishouhuTag(const std::vector<int>& types) {
  openingTypes_.clear();
  for (const int type : types) {
    // Only types within the known range are kept, because they index the movement and picture
    // tables later. The cap on their number keeps the per-count layout tables in range as well.
    if (type >= kFirstOpeningType && type < kFirstOpeningType + kOpeningTypes &&
        static_cast<int>(openingTypes_.size()) < kOpeningTypes) {
      openingTypes_.push_back(type);
    }
  }
  const int n = static_cast<int>(openingTypes_.size());
  // Also guards the n - 1 indexes below.
  if (n == 0) {
    return;
  }
  const float s = games::S();
  const SeatLayout& layout = LayoutOf(view_);
  // The animations are centred on a point seven plain tile steps along the hand.
  const engine::Vec2 base = GetHandCardPos() + GetHandCardDis(false) * 7;
  engine::ArmatureLibrary::instance().AddFile(kOpeningFile);
  for (int i = 0; i < n; ++i) {
    auto armature = engine::Armature::Create(kOpeningArmature);
    if (!armature) {
      continue;
    }
    armature->Play(kOpeningMovements[openingTypes_[i] - kFirstOpeningType]);
    // Shift and scale depend on how many play at once: with two types, row 1 of the shifts gives
    // entries 0 and 1, and both use scale 1.
    armature->SetPosition(base +
                          engine::Vec2{layout.openingOffset.x + layout.openingShift[n - 1][i], layout.openingOffset.y});
    armature->SetScale(s * layout.openingScale[n - 1]);
    armature->SetMovementListener([this](engine::Armature* sender, engine::MovementEvent event,
                                         const std::string& movement) { animationEvent(sender, event, movement); });
    AddChild(armature, kOpeningZ);
  }
}

void MJPlayer::animationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string&) {
  if (event != engine::MovementEvent::kLoopComplete || armature == nullptr) {
    return;
  }
  // Stopping and clearing the listener makes this the only flight; another finished loop would
  // start a second one.
  armature->Stop();
  armature->SetMovementListener(nullptr);
  // The armature shrinks while it flies to the head, both in 0.4 seconds. The tags are put up
  // next, and the node is removed last because the call before it still uses it.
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

void MJPlayer::showQishouhuTag(engine::Node* armature) {
  if (armature != nullptr) {
    armature->SetVisible(false);
  }
  // Each armature ends here, but the first to arrive puts up the tags for all types; the later
  // ones are only hidden.
  if (firstTag_) {
    return;
  }
  const float s = games::S();
  const SeatLayout& layout = LayoutOf(view_);
  for (std::size_t i = 0; i < openingTypes_.size(); ++i) {
    const char* picture = kTagPictures[openingTypes_[i] - kFirstOpeningType];
    if (i == 0) {
      firstTag_ = MJ::AddPicture(this, picture, GetHeadBKPos() + layout.firstTag, s);
      // Without the first tag the others have no parent. As firstTag_ is still null, the next
      // armature to arrive tries again.
      if (!firstTag_) {
        return;
      }
    } else {
      // Scale 1, because the first tag already carries the screen scale. Entry i - 1 is used, so
      // the second tag takes moreTags[0].
      MJ::AddPicture(firstTag_.get(), picture, layout.moreTags[i - 1], 1);
    }
  }
}

engine::Vec2 MJPlayer::GetReadyPos() const {
  return LayoutOf(view_).ready.At();
}

engine::Vec2 MJPlayer::GetHeadBKPos() const {
  return LayoutOf(view_).headBk.At();
}

engine::Vec2 MJPlayer::GetHandCardPos() const {
  return LayoutOf(view_).hand.At();
}

engine::Vec2 MJPlayer::GetOPCardDis() const {
  return LayoutOf(view_).meldStep * games::S();
}

engine::Vec2 MJPlayer::GetHandCardDis(bool gap) const {
  const SeatLayout& layout = LayoutOf(view_);
  engine::Vec2 step = layout.handStep * games::S();
  if (gap) {
    // The gap has a scaled and an unscaled part: at a screen scale of 2 the step is twice handStep
    // plus twice gapStep plus gapStepFixed once.
    step = step + layout.gapStep * games::S() + layout.gapStepFixed;
  }
  return step;
}

int MJPlayer::GetCardDepth(int) const {
  // One depth for all tiles; a seat whose tiles must overlap in a set order overrides this.
  return 0;
}

engine::Vec2 MJPlayer::GetPushCardPos(int i) const {
  const SeatLayout& layout = LayoutOf(view_);
  int col = 0;
  const int row = MJ::DiscardRow(i, col);
  const float s = games::S();
  // A row moves the tile twice over, by its own step and by its share of the slanted one: row 1,
  // column 2 gives one discardPerRow and three discardPerRowCol.
  return layout.discard.At() + layout.discardPerRow * (s * static_cast<float>(row)) +
         layout.discardPerRowCol * (s * static_cast<float>(row + col));
}

engine::Vec2 MJPlayer::GetPushCardSignPos() const {
  return LayoutOf(view_).discardSign.At();
}

}  // namespace CSMJ
