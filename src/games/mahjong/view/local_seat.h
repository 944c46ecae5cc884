// What the local player's seat of every mahjong table does alike, whatever the family: the tile under the finger and
// its dragged copy, the hand's faces during the deal, the auto-play cover with its cancel button, and the one way its
// requests leave (tests put a sink in the network's place). A family adds how a touch ends, its offers and requests.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/input/touch.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/view/table_parts.h"
#include "ui/button.h"
#include "wire/trivem.h"

namespace MJ {

// Where the local seats' requests go.
class SeatRequests {
 public:
  // Tests replace the network with a sink; an empty sink restores it.
  using RequestSink = std::function<void(const trivem::MessageWithOpcode&)>;
  static void SetRequestSink(RequestSink sink);
  // Sends a request through the sink, or to the table's server.
  static void Send(const trivem::MessageWithOpcode& record);
};

// Shows the auto-play cover over the table and its cancel button, once, while on; removes both when off.
void ShowAutoCover(engine::Node* seat, bool on, engine::Ref<engine::Sprite>& cover, engine::Ref<ui::CButton>& button,
                   const char* coverPicture, const char* buttonPicture, std::function<void()> onClick);

template <class Seat, class Tile>
class LocalSeat : public Seat, public SeatRequests {
 public:
  // A drag whose copy ends above this height (window points, unscaled) discards.
  static constexpr float kDiscardLine = 150;

  using Seat::Seat;

  // A new hand: no discard, no touched tile, no bar and no auto-play cover.
  void Reset() override {
    Seat::Reset();
    canDiscard_ = false;
    ForgetTouch();
    DropBar();
    SetIsAuto(false);
  }
  // The player's own discard: the touch ends, the hand goes down, and the bar goes with the discard turn.
  void OnPushCard(std::uint8_t tile) override {
    ForgetTouch();
    LowerAll();
    Seat::OnPushCard(tile);
    canDiscard_ = false;
    DropBar();
  }
  // The player's own operation: the bar and the touch go; anything but a pass ends the discard turn and lays the
  // operation on the lowered, sorted hand.
  void OnOperate(int code, std::uint8_t tile) override {
    DropBar();
    ForgetTouch();
    if (code == MJ_OP_PASS) {
      return;
    }
    canDiscard_ = false;
    LowerAll();
    this->SortHand(false);
    Seat::OnOperate(code, tile);
  }
  void OnExit() override {
    // The drag copy lies outside the seat: it goes while its parent is still there.
    Drop(drag_);
    Seat::OnExit();
  }
  void SetIsAuto(bool on) override {
    ShowAutoCover(this, on, autoCover_, autoButton_, AutoCoverPicture(), AutoButtonPicture(),
                  [this] { OnAutoClick(); });
  }
  void CloseCard() override {
    for (const auto& card : this->hand_) {
      card->CloseCard();
    }
  }
  void OpenCard() override { ShowFaces(this->hand_); }
  void touchMoved(const engine::Touch& touch) override {
    if (!touched_ || !drag_) {
      return;
    }
    touched_->SetVisible(false);
    drag_->SetVisible(true);
    drag_->SetPosition(touch.Location() - dragOffset_);
  }

  void OnAutoClick() { SendAutoOff(); }
  // The first hand tile whose own rectangle holds the window point; null when none.
  Tile* GetHandCardFromPt(engine::Vec2 point) const { return TileUnder(this->hand_, point); }

  // What the table and tests read.
  bool canDiscard() const { return canDiscard_; }
  engine::Sprite* autoCover() const { return autoCover_.get(); }
  ui::CButton* autoButton() const { return autoButton_.get(); }

 protected:
  static constexpr int kDragZ = 1000;

  // Takes the operation bar down, with what the family shows beside it.
  virtual void DropBar() = 0;
  virtual void SendAutoOff() const = 0;
  virtual const char* AutoCoverPicture() const = 0;
  virtual const char* AutoButtonPicture() const = 0;
  // The copy of a touched tile that follows the finger.
  virtual engine::Ref<Tile> MakeDragCopy(const Tile& card) const = 0;

  // A touch on a hand tile the player may discard: the tile is remembered, its hidden copy waits on the parent for
  // the finger to move, and every other tile goes down. Null when the touch is on no such tile.
  Tile* TouchTile(const engine::Touch& touch, engine::Node* dragParent) {
    ForgetTouch();
    Tile* card = canDiscard_ ? GetHandCardFromPt(touch.Location()) : nullptr;
    if (card == nullptr || !card->m_bCanSelect) {
      return nullptr;
    }
    touched_ = card;
    drag_ = MakeDragCopy(*card);
    if (drag_) {
      drag_->SetScale(games::S());
      drag_->SetVisible(false);
      if (dragParent != nullptr) {
        dragParent->AddChild(drag_.get(), kDragZ);
      }
    }
    dragOffset_ = touch.Location() - card->Position();
    for (const auto& other : this->hand_) {
      if (other.get() != card) {
        other->SetIsSelect(false, false);
      }
    }
    return card;
  }
  // Shows the touched tile again and forgets it, and removes the drag copy.
  void ForgetTouch() {
    if (touched_) {
      touched_->SetVisible(true);
      touched_ = nullptr;
    }
    Drop(drag_);
  }
  void LowerAll() {
    for (const auto& card : this->hand_) {
      card->SetIsSelect(false, false);
    }
  }

  bool canDiscard_ = false;
  engine::Ref<Tile> touched_;
  engine::Ref<Tile> drag_;
  engine::Vec2 dragOffset_;
  engine::Ref<engine::Sprite> autoCover_;
  engine::Ref<ui::CButton> autoButton_;
};

}  // namespace MJ
