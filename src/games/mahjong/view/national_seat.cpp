/*
 * Draws one seat of the table from two sources: the layout data of its view, which the position
 * getters turn into screen points, and the calls the table makes as a hand runs. Adding,
 * discarding and melding tiles change the hand, discard and meld lists first and then lay the
 * tiles out again, so list order decides position. The flower count is kept apart from its label,
 * so it survives a seat without a player. Reset ends a hand but leaves the player seated. The
 * setters for hand and discards append, so a caller that wants to replace tiles clears them first.
 */
#include "games/mahjong/view/national_seat.h"

#include <algorithm>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/national_table.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

constexpr const char* kTingIconPicture = "game/common/mahjong/MJHuPanel/TingIcon.png";
constexpr engine::Color3B kVipNameColour{255, 32, 32};
constexpr engine::Color3B kNameColour{255, 255, 255};
constexpr float kHeadScale = 0.5f;
constexpr int kSignZ = 1;
constexpr int kReadyZ = 100;
constexpr float kFlowerStart = 100;
constexpr float kFlowerScale = 0.5f;
// Flight time equals the one second between starts, so each flower lands just as the next one sets
// off.
constexpr float kFlowerFlight = 1;
constexpr float kTingJump = 5;
constexpr float kTingJumpSeconds = 2;
// One timer name shared by ShowGuoHuAnimation, which sets it, and Reset, which cancels it.
constexpr char kDoublingTimer[] = "national.doubling";

}  // namespace

// Each axis sums a share of the window, two scaled parts and a fixed offset. With window 0.5,
// fixed -40 and the other parts 0, a 1280 wide window gives x = 640 - 40 = 600. The share is of
// the width for x and of the height for y.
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

// The look is held by reference, so it must outlive the seat.
NationalSeat::NationalSeat(const NationalTableLook& look, int view) : TileSeat(view, false), look_(look) {}

// The table pointer is not owned; the methods that use it without a check elsewhere expect init to
// have run.
bool NationalSeat::init(NationalTable* table) {
  table_ = table;
  TakeTouches();
  return true;
}

// The flower counter hangs from this point. The frame is centred on its position, so a 100 by 120
// frame puts the corner 50 left and 60 up. Without a frame picture the position itself serves.
engine::Vec2 NationalSeat::HeadCorner() const {
  const engine::Vec2 p = GetHeadBKPos();
  if (!headBk_) {
    return p;
  }
  const engine::Size size = headBk_->ContentSize();
  return p + engine::Vec2{-size.width / 2, size.height / 2};
}

void NationalSeat::OnUserEnter(ITablePlayer* player) {
  // A seat that is still taken is emptied first, or the old player's pictures would be left behind
  // the new ones. A null player thus just empties the seat.
  if (player_ != nullptr) {
    OnUserLeave();
  }
  player_ = player;
  if (player_ == nullptr) {
    return;
  }
  const float s = games::S();
  const engine::Vec2 p = GetHeadBKPos();
  const engine::Vec2 headAt = p + engine::Vec2{0, 30 * s};
  const NationalSeatGeometry& geometry = Geometry();
  ShowHead(
      {
          .frame = look_.seat.headBk,
          .frameAt = p,
          .headAt = headAt,
          .headScale = kHeadScale,
          .vipAt = headAt + engine::Vec2{-37, 37},
          .goldAt = p + engine::Vec2{0, -54 * s},
          .goldFromCorner = false,
          .leftAligned = false,
          .nameAt = p + engine::Vec2{0, -28 * s},
          .nameColour = kNameColour,
          .vipNameColour = kVipNameColour,
          .operationAt = geometry.operation.At(),
      },
      table_);
  // Taken after ShowHead, because the corner depends on the size of the head frame.
  const engine::Vec2 corner = HeadCorner();
  flowerIcon_ = AddPicture(this, look_.seat.flowerIcon, corner + geometry.flowerIcon, 1, {0, 1});
  flowerTimes_ = AddPicture(this, look_.seat.flowerTimes, corner + geometry.flowerTimes, 1, {0, 1});
  // The digits start where the times picture ends, or in its place when that picture could not be
  // made.
  const float timesWidth = flowerTimes_ ? flowerTimes_->ContentSize().width : 0;
  // The label starts from the running count, so a player who sits down in mid-hand sees the
  // flowers counted so far.
  flowerLabel_ =
      AddDigits(this, look_.seat.flowerDigits, look_.seat.flowerDigitWidth, look_.seat.flowerDigitHeight,
                std::to_string(flowers_), corner + geometry.flowerTimes + engine::Vec2{timesWidth, 0}, 1, {0, 1});
}

void NationalSeat::OnUserLeave() {
  TileSeat::OnUserLeave();
  Drop(flowerIcon_);
  Drop(flowerTimes_);
  Drop(flowerLabel_);
}

void NationalSeat::SetIsReady(bool ready) {
  ShowMark(ready_, ready, look_.seat.ready, GetReadyPos(), {0.5f, 0.5f}, kReadyZ);
}

void NationalSeat::SetIsBanker(bool banker) {
  const float s = games::S();
  ShowMark(banker_, banker, look_.seat.banker, GetHeadBKPos() + engine::Vec2{30 * s, 10 * s});
}

// The tile faces the way the layout's lookView says, which need not equal the seat's own view
// number. The result can be null, and callers skip such a tile.
engine::Ref<NationalTile> NationalSeat::MakeTile(std::uint8_t tile, BaseMJCard::CardType type) {
  return Place(NationalTile::create(tile, Geometry().lookView, type, look_.tileStyle));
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
  // The deal lays its tiles as they come; the hand is sorted when it is turned up at the deal's end.
  LayHand(false);
}

// Appends to the hand, dropping what goes beyond kMostTiles, and then lays out the whole hand
// again.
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

// Goes through the virtual SetHandCard, so an override of that method also handles single tiles.
void NationalSeat::AddHandCard(std::uint8_t tile, bool shown) {
  SetHandCard({tile}, shown);
}

// The count rises even without a label; OnUserEnter shows it once there is one.
void NationalSeat::AddHuaCard() {
  ++flowers_;
  if (flowerLabel_) {
    flowerLabel_->SetString(std::to_string(flowers_));
  }
}

// The counter does not move at the call: each tile adds one as it lands. Tile i waits i + 1
// seconds and flies for one, so three flowers raise the count after 2, 3 and 4 seconds. A tile
// that cannot be made is not counted, and its turn passes empty.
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
  // Added in reverse, so the first tile to fly is the last child added. The tiles shrink to
  // nothing but stay in the list until ClearHandCard.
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
  // Another player's hand may hold backs even when the look does not deal face down, so a back is
  // given up when the named tile is not found. The local hand must hold the exact tile.
  return RemoveFromHand(tile) || (view_ != 0 && RemoveFromHand(kTileBack));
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

// The tile leaves the hand and the hand closes up before the discard is laid. A full discard list
// gets no new tile, but the large sign still shows the discard.
void NationalSeat::OnPushCard(std::uint8_t tile) {
  RemoveOneHandCard(tile);
  ResetHandCardPos(true);
  if (discards_.size() < kMostTiles) {
    if (auto card = MakeTile(tile, BaseMJCard::kPush)) {
      if (look_.baseLastSign) {
        // The qualified call skips NationalTile's own version and runs the base card's marking,
        // for looks that ask for it.
        card->BaseMJCard::SetLastSign();
      } else {
        card->SetLastSign();
      }
      discards_.push_back(card);
    }
  }
  ResetPushCardPos();
  ShowDiscardSign(table_, kSignZ, NationalTile::create(tile, 0, BaseMJCard::kHand, look_.tileStyle),
                  GetPushCardSignPos());
}

// Lays a meld from a record without taking tiles out of the hand, unlike OnOperate. It suits a
// restored or revealed hand, whose tiles are given separately.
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
  AddMeld(made);
  ResetHandCardPos(true);
}

void NationalSeat::OnOperate(int code, std::uint8_t tile) {
  if (code == MJ_OP_PASS || code == MJ_OP_HU) {
    return;
  }
  // Declaring ting lays no tiles. The local seat changes the table's button, and the other seats
  // get an icon instead. A look without tingMode ignores the code and leaves the flag alone.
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
  // An empty list means the code takes nothing from the hand, so no meld is laid either.
  const NationalTiles taken = TilesTaken(code, tile);
  if (taken.empty()) {
    return;
  }
  for (const std::uint8_t t : taken) {
    RemoveOneHandCard(t);
  }
  // The meld is passed as a maker, so nothing is built until LayMeld asks for it. The flag tells
  // it that the code is MJ_OP_GANG_ADDED.
  LayMeld(tile, code == MJ_OP_GANG_ADDED,
          [&] { return NationalMeld::create(Geometry().lookView, tile, code, look_.tileStyle); });
  ResetHandCardPos(false);
}

// Flown flower tiles go with the hand, but the flower count stays; Reset is what zeroes it.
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
  DropDiscardSign();
}

void NationalSeat::ShowTingIcon() {
  if (tingIcon_ || table_ == nullptr) {
    return;
  }
  // The icon is a child of the table, not of the seat, so it is placed in table coordinates and
  // Reset has to drop it explicitly.
  tingIcon_ = AddPicture(table_, kTingIconPicture, Geometry().tingIcon.At(), 1, Geometry().tingAnchor);
  if (tingIcon_) {
    tingIcon_->RunAction(
        engine::RepeatForever::Create(engine::JumpBy::Create(kTingJumpSeconds, {0, 0}, kTingJump, 1).get()).get());
  }
}

void NationalSeat::ShowGuoHuAnimation() {
  // The old timer must go before a new animation starts. Otherwise a second call 0.6 seconds after
  // the first would lose its animation after 0.4 seconds instead of the full second.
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

// Three layouts are possible. With depthFromFront 20, tile 3 gets 17. With both other values 0,
// every tile gets 0. Otherwise depth grows along a row and falls by row: base 10, row step 5, row
// 1 and column 2 give 10 + 2 - 5 = 7.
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

// The second step counts row plus column, so each row is also shifted along by its number. At
// scale 0.5, with steps (0, -40) and (30, 0), row 1 and column 2 lie (45, -20) from the first
// discard.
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
