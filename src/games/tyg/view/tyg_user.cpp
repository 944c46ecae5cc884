/*
 * Draws the people around the table as sprites and text, and turns a tap on an empty seat into a
 * sit request. The layer keeps a row of boxes in which box 0 counts the outsiders and the rest are
 * seats, so a zero-based seat index is shifted by one to reach its box. Whether a box has children
 * is the only record of a seat being taken, shared by filling, clearing and touch handling. The
 * stakes kept from the last gold update are subtracted from the gold shown at the seats. init must
 * succeed before anything else is called, since the other methods use the banker and boxes
 * unchecked.
 */
#include "games/tyg/view/tyg_user.h"

#include <cstdio>

#include "engine/input/touch.h"
#include "engine/widget/label.h"
#include "games/common/screen.h"
#include "games/tyg/messages.h"
#include "games/tyg/view/tyg_logic.h"
#include "ui/asyn_user_head.h"

namespace TYG {

namespace {

constexpr char kFont[] = "";
constexpr float kNameFont = 26;
constexpr float kSeatGoldFont = 25;

engine::Ref<engine::Label> MakeLabel(const std::string& text, float size, engine::Vec2 anchor, engine::Vec2 at) {
  auto label = engine::Label::Create(text, kFont, size);
  label->SetAnchorPoint(anchor);
  label->SetPosition(at);
  return label;
}

void AddHead(engine::Node* parent, ITablePlayer* player, float scale, engine::Vec2 anchor, engine::Vec2 at) {
  auto head = ui::CAsynUserHead::create(player->GetHead(), player->GetLocalHead().c_str());
  if (head) {
    head->SetAnchorPoint(anchor);
    head->SetScale(scale);
    head->SetPosition(at);
    parent->AddChild(head);
  }
}

// The name, head and gold of a player on the banker picture or the own seat.
void FillCard(engine::Node* card, ITablePlayer* player, long long gold, int goldTag) {
  // Clearing first lets the card be refilled on every refresh without stacking a second name, head
  // and gold label.
  card->RemoveAllChildren();
  card->AddChild(MakeLabel(ShortName(player->GetNickName()), kNameFont, {0, 0.5f}, {100, 70}));
  AddHead(card, player, 0.55f, {0, 0}, {4, 5});
  auto label = MakeLabel(SeatGoldText(gold), kNameFont, {0, 0.5f}, {136, 30});
  card->AddChild(label, 0, goldTag);
}

// Compares in the parent's coordinates and treats the position as the lower left corner, so it
// suits only unscaled nodes anchored at {0, 0}, as the boxes are. Points on the edges count as
// inside.
bool Contains(const engine::Node* node, engine::Vec2 point) {
  const engine::Vec2 at = node->Position();
  const engine::Size size = node->ContentSize();
  return point.x >= at.x && point.x <= at.x + size.width && point.y >= at.y && point.y <= at.y + size.height;
}

}  // namespace

engine::Ref<TYGUser> TYGUser::create() {
  auto layer = engine::MakeRef<TYGUser>();
  if (!layer->init()) {
    return nullptr;
  }
  return layer;
}

bool TYGUser::init() {
  SetTouchEnabled(true);
  const engine::Size w = games::Win();
  const float sH = games::SH();
  banker_ = engine::Sprite::Create("game/tuiyiguo/bk/zhuang.png");
  if (!banker_) {
    return false;
  }
  // Anchored at the middle of its top edge, so getZhuangPos returns that point and not the
  // picture's centre.
  banker_->SetAnchorPoint({0.5f, 1});
  banker_->SetPosition(280 * games::SW(), w.height - 50);
  banker_->SetVisible(false);
  if (auto badge = engine::Sprite::Create("game/tuiyiguo/bk/zhuangidx.png")) {
    const engine::Size size = banker_->ContentSize();
    badge->SetPosition(20 + size.width / 2, size.height + 15);
    banker_->AddChild(badge);
  }
  AddChild(banker_);
  for (int i = 0; i <= kSeats; ++i) {
    auto box = engine::Sprite::Create(i == 0 ? "game/tuiyiguo/bk/changwai.png" : "game/tuiyiguo/bk/chiar.png");
    if (!box) {
      return false;
    }
    box->SetTag(i);
    box->SetAnchorPoint({0, 0});
    // Boxes 0 to 3 stand on the left and 4 to 7 on the right, and i % 4 picks the row from the
    // top. With sH at 1, box 6 is on the right in row 2, at y 540 - 240 = 300.
    const float x = i <= 3 ? 10 : w.width - box->ContentSize().width - 10;
    box->SetPosition(x, 540 - static_cast<float>(i % 4) * 120 * sH);
    AddChild(box);
    boxes_[static_cast<std::size_t>(i)] = box;
  }
  return true;
}

engine::Sprite* TYGUser::getChairSpr(int k) const {
  if (k < 0 || k >= kSeats) {
    return nullptr;
  }
  return boxes_[static_cast<std::size_t>(k) + 1].get();
}

// Sums one chair's stakes over the doors. The chair is used as an array index, so an invalid one
// is turned away and counts as no stake.
long long TYGUser::StakeOf(int chair) const {
  if (!IsChair(chair)) {
    return 0;
  }
  // Three restored stakes near the int range's end add up past it.
  long long sum = 0;
  for (const auto& door : stakes_) {
    sum += door[static_cast<std::size_t>(chair)];
  }
  return sum;
}

void TYGUser::addMyself(ITablePlayer* player) {
  if (player == nullptr) {
    return;
  }
  // The own seat is created on first use; until then getMyPos returns the origin and updatemygold
  // does nothing.
  if (!mySeat_) {
    mySeat_ = engine::Sprite::Create("game/tuiyiguo/bk/zhuang.png");
    if (!mySeat_) {
      return;
    }
    const float sH = games::SH();
    mySeat_->SetPosition(160 * games::SW(), 90 * sH);
    mySeat_->SetScale(games::S());
    AddChild(mySeat_, 0, kMySeatTag);
  }
  // Shows what is left after betting: gold 1000 with stakes of 100, 0 and 50 reads as 850.
  FillCard(mySeat_.get(), player, static_cast<long long>(player->GetGold()) - StakeOf(player->GetChairId()),
           kMyGoldTag);
}

void TYGUser::addChairDate(ITablePlayer* player, int seat) {
  if (player == nullptr || seat < 1 || seat > kSeats) {
    return;
  }
  engine::Sprite* box = boxes_[static_cast<std::size_t>(seat)].get();
  // The head is made only for an empty box, so moverChairDate has to clear the seat before a
  // different player is put there; otherwise only the gold changes. The label is added even when
  // no head could be made, which keeps the seat marked as taken.
  if (box->ChildCount() == 0) {
    AddHead(box, player, 0.5f, {0, 1}, {10, box->ContentSize().height - 7});
    box->AddChild(MakeLabel("", kSeatGoldFont, {0.5f, 0}, {box->ContentSize().width / 2, 0}), 0, seat);
  }
  if (auto* label = dynamic_cast<engine::Label*>(box->ChildByTag(seat))) {
    label->SetString(SeatGoldText(static_cast<long long>(player->GetGold()) - StakeOf(player->GetChairId())));
  }
}

void TYGUser::moverChairDate(int seat) {
  if (seat >= 1 && seat <= kSeats) {
    boxes_[static_cast<std::size_t>(seat)]->RemoveAllChildren();
  }
}

void TYGUser::addZhuangDate(int chair, engine::Vec2) {
  ITablePlayer* player = TYGLogic::getIPlayer(chair);
  if (player == nullptr) {
    return;
  }
  banker_->SetVisible(true);
  FillCard(banker_.get(), player, player->GetGold(), kMyGoldTag);
}

void TYGUser::hideZhuangBg(bool) {
  // Only hides the picture, so its position stays available to getZhuangPos.
  banker_->SetVisible(false);
}

void TYGUser::updatemygold(ITablePlayer* player) {
  if (player == nullptr || !mySeat_) {
    return;
  }
  if (auto* label = dynamic_cast<engine::Label*>(mySeat_->ChildByTag(kMyGoldTag))) {
    label->SetString(SeatGoldText(player->GetGold()));
  }
}

void TYGUser::setChangWaiNum(int count) {
  engine::Sprite* box = boxes_[0].get();
  box->RemoveAllChildren();
  // Room for any 32-bit count: the longest, -2147483648, takes 11 characters and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d", count);
  box->AddChild(MakeLabel(text, kNameFont, {0.5f, 0}, {box->ContentSize().width / 2, 1}));
}

void TYGUser::updateAllUserGameGold(const Stakes& stakes, const std::array<int, kSeats>& seatChairs, int ownChair) {
  // Must be stored before the refresh below, because the seats and the own card read it through
  // StakeOf.
  stakes_ = stakes;
  for (int k = 0; k < kSeats; ++k) {
    const int chair = seatChairs[static_cast<std::size_t>(k)];
    // Both values mean nobody sits here. Such a seat is left as it is, not cleared.
    if (chair != kNoChair && chair != -1) {
      addChairDate(TYGLogic::getIPlayer(chair), k + 1);
    }
  }
  addMyself(TYGLogic::getIPlayer(ownChair));
}

engine::Vec2 TYGUser::getMyPos() const {
  return mySeat_ ? mySeat_->Position() : engine::Vec2{0, 0};
}

engine::Vec2 TYGUser::getZhuangPos() const {
  return banker_->Position();
}

engine::Vec2 TYGUser::getUserLocationPos(int chair, const std::array<int, kSeats>& seatChairs) const {
  for (int k = 0; k < kSeats; ++k) {
    if (seatChairs[static_cast<std::size_t>(k)] == chair) {
      const engine::Sprite* box = boxes_[static_cast<std::size_t>(k) + 1].get();
      return {box->PositionX() + box->ContentSize().width / 2, box->PositionY() + box->ContentSize().height / 2};
    }
  }
  // A chair at no visible seat gets a point by the outside box, whose corner is at (10, 540); a
  // box size of 100 by 80 gives (60, 580).
  const engine::Size size = boxes_[1]->ContentSize();
  return {10 + size.width / 2, 540 + size.height / 2};
}

// Only a tap on an empty seat is consumed; one on a taken seat or elsewhere returns false. Nothing
// is drawn here, so the box stays empty until addChairDate fills it.
bool TYGUser::touchBegan(const engine::Touch& touch) {
  const engine::Vec2 point = touch.Location();
  for (int k = 0; k < kSeats; ++k) {
    const engine::Sprite* box = boxes_[static_cast<std::size_t>(k) + 1].get();
    if (Contains(box, point) && box->ChildCount() == 0) {
      plovex::MSG_TYG_UpDownChair request;
      request.sit = true;
      // The request carries the zero-based index, so box 1 is sent as 0.
      request.seatOrChair = k;
      SendRequest(request);
      return true;
    }
  }
  return false;
}

}  // namespace TYG
