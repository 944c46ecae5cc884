/*
 * Shows the seated player's head, name, gold and VIP mark, and turns a touch on the head into a
 * callback with the view. The head hangs on player_: the getters fall back to defaults while it is
 * null, ShowHead builds the parts from it and OnUserLeave drops them again. The operation
 * animation is a child of the table, not of the seat. The large discard sign is taken away by a
 * timer.
 */
#include "games/mahjong/view/seat_view.h"

#include "engine/input/touch.h"
#include "games/common/screen.h"
#include "games/mahjong/view/table_parts.h"
#include "ui/head_gold.h"
#include "util/short_name.h"

namespace MJ {

namespace {

constexpr const char* kVipPicture = "common/head_vip.png";
constexpr const char* kDiscardSignPicture = "game/common/mahjong/MJCard/pushcardBg.png";
constexpr float kNameFontSize = 20;
constexpr int kOperationZ = 1;
constexpr engine::Vec2 kSignTile{53, 68};
constexpr char kSignTimer[] = "seat.sign";

}  // namespace

void SeatView::TakeTouches() {
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
}

int SeatView::GetUserId() const {
  return player_ != nullptr ? static_cast<int>(player_->GetUserId()) : 0;
}

std::string SeatView::GetNickName() const {
  return player_ != nullptr ? player_->GetNickName() : std::string();
}

int SeatView::GetChairId() const {
  return player_ != nullptr ? player_->GetChairId() : -1;
}

bool SeatView::IsMale() const {
  return player_ == nullptr || player_->IsMale();
}

// An empty seat answers with the flag given to the constructor.
bool SeatView::IsVIP() const {
  return player_ != nullptr ? player_->IsVip() : emptySeatIsVip_;
}

// player_ must be set before the call, since it is read without a test. Without a table no
// operation animation is made.
void SeatView::ShowHead(const HeadPlaces& places, engine::Node* table) {
  const float s = games::S();
  headBk_ = AddPicture(this, places.frame, places.frameAt, s);
  head_ = ui::CAsynUserHead::create(player_->GetHead(),
                                    player_->GetLocalHead().empty() ? nullptr : player_->GetLocalHead().c_str());
  if (head_) {
    head_->SetScale(places.headScale);
    head_->SetPosition(places.headAt);
    AddChild(head_);
  }
  vip_ = AddPicture(this, kVipPicture, places.vipAt, s);
  if (vip_) {
    vip_->SetVisible(player_->IsVip());
  }
  gold_ = ui::CGameHeadGold::create();
  if (gold_) {
    if (places.goldFromCorner) {
      gold_->SetAnchorPoint({0, 0});
    }
    gold_->SetScale(s);
    gold_->SetPosition(places.goldAt);
    if (BadgeShowsScore(*player_)) {
      gold_->SetShowCoinType(1);
    }
    if (places.leftAligned) {
      gold_->SetAlign(ui::CHeadGold::kAlignLeft);
    }
    gold_->SetNum(BadgeFigure(*player_), true);
    AddChild(gold_);
  }
  name_ = engine::Label::Create(NameToShortName(player_->GetNickName().c_str()), "arial", kNameFontSize * s);
  if (name_) {
    name_->SetColor(player_->IsVip() ? places.vipNameColour : places.nameColour);
    if (places.leftAligned) {
      name_->SetAnchorPoint({0, 0.5f});
    }
    name_->SetPosition(places.nameAt);
    AddChild(name_);
  }
  if (table != nullptr) {
    operation_ = CPGAnimation::create();
    if (operation_) {
      operation_->SetPosition(places.operationAt);
      table->AddChild(operation_.get(), kOperationZ);
    }
  }
}

void SeatView::OnUserLeave() {
  player_ = nullptr;
  Drop(headBk_);
  Drop(head_);
  Drop(vip_);
  Drop(gold_);
  Drop(name_);
  Drop(operation_);
  // An empty seat shows no "ready".
  Drop(ready_);
}

void SeatView::UpdateGold() {
  if (player_ != nullptr && gold_) {
    gold_->SetNum(BadgeFigure(*player_));
  }
}

void SeatView::ShowMark(engine::Ref<engine::Sprite>& mark, bool on, const char* picture, engine::Vec2 at,
                        engine::Vec2 anchor, int z) {
  if (!on) {
    Drop(mark);
    return;
  }
  // A mark already shown is kept as it is: a second call with on true changes neither its picture
  // nor its place.
  if (!mark) {
    mark = AddPicture(this, picture, at, games::S(), anchor, z);
  }
}

bool SeatView::HitTestHead(engine::Vec2 point) const {
  if (player_ == nullptr || !headBk_) {
    return false;
  }
  // The frame is a child of the seat, so its box is in the seat's coordinates; the touch methods
  // convert the window point before they ask.
  return headBk_->BoundingBox().ContainsPoint(point);
}

// Remembers whether the touch began on the head; touchEnded needs this, since a click counts only
// when the touch both starts and ends there.
bool SeatView::touchBegan(const engine::Touch& touch) {
  headTouched_ = HitTestHead(ConvertToNodeSpace(touch.Location()));
  return headTouched_;
}

void SeatView::touchEnded(const engine::Touch& touch) {
  const bool inside = headTouched_ && HitTestHead(ConvertToNodeSpace(touch.Location()));
  headTouched_ = false;
  if (inside && clickHead_) {
    clickHead_(view_);
  }
}

void SeatView::ShowDiscardSign(engine::Node* parent, int z, const engine::Ref<BaseMJCard>& shown, engine::Vec2 at) {
  // This also cancels the former sign's timer, so the new sign gets its full two seconds: with one
  // shown at 0 seconds and another at 1.5, the second stays until 3.5, not 2.
  DropDiscardSign();
  if (parent == nullptr) {
    return;
  }
  discardSign_ = AddPicture(parent, kDiscardSignPicture, at, games::S(), {0.5f, 0.5f}, z);
  if (discardSign_ && shown) {
    shown->SetPosition(kSignTile);
    discardSign_->AddChild(shown);
  }
  ScheduleOnce(
      kSignTimer, [this](float) { DropDiscardSign(); }, kDiscardSignSeconds);
}

void SeatView::DropDiscardSign() {
  Unschedule(kSignTimer);
  Drop(discardSign_);
}

}  // namespace MJ
