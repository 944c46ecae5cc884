// The local player's seat: the hand face up, selection by tap and slide, dragging a group up to play it, the call
// and play bars, hints, the can't-beat pass and the auto-play overlay. It checks a selection before sending it.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "games/doudizhu/view/lord_call_btn.h"
#include "games/doudizhu/view/lord_player.h"
#include "games/doudizhu/view/lord_push_btn.h"
#include "ui/button.h"
#include "wire/message.h"

namespace DDZ {

class CLordPlayer0 final : public CLordPlayer {
 public:
  static constexpr const char* kCannotPush = "game/Lord/cannotpush.png";
  static constexpr const char* kNoBigger = "game/Lord/nobig.png";
  // Seconds a refusal or can't-beat picture fades over; the can't-beat pass goes when it has faded.
  static constexpr float kFadeSeconds = 1.5f;
  // A drag released above this height (times s) plays the dragged cards.
  static constexpr float kPlayLine = 150;

  // Where the seat's requests go: the table link, unless a test listens in its place.
  using RequestSink = std::function<void(const trivem::MessageWithOpcode&)>;
  static void SetRequestSink(RequestSink sink);

  CLordPlayer0();
  ~CLordPlayer0() override;

  void Reset() override;
  void OnGameStart() override;
  void OnUserCall(bool called, int kind) override;
  void OnNextCall(int kind) override;
  void OnNextPushCard(bool freeLead, bool cannotBeat) override;
  void SetHandCard(const Cards& cards) override;
  void AddHandCard(const Cards& cards) override;
  void PushCard(const Cards& cards, bool first, bool fromHand) override;
  void PassCard() override;
  void SetIsAuto(bool on) override;
  void ResetPushCardPos() override;
  void CleanHandCard() override;

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // The hand, highest card first, laid out along the bottom.
  void SortHandCard();
  void ResetHandCardPos();
  CLordCard* GetHandCardFromPt(engine::Vec2 world) const;
  CardList GetSelectCards() const;
  // The selected hand cards in hand order, then the dragged ones.
  Cards GetSelectCardBytes() const;
  void SelectCards(const Cards& cards);
  void UnSelectCard();
  void UnShadowCard();
  // Takes the first hand card of the byte out of the hand; a new card when the hand has none.
  engine::Ref<CLordCard> RemoveHandCard(std::uint8_t card);
  // The dragged cards go back to the hand, sorted when asked.
  void CleanCatchCard(bool sort);

  void OnCallBtnClick();
  void OnCallPassClick();
  void OnPushBtnClick();
  void OnPassBtnClick();
  void OnTipBtnClick();
  void OnAutoClick();
  // The can't-beat picture has faded: the seat passes.
  void PassRocket(engine::Node* node);
  void CannotPushEffect(const char* picture);

  // What the table and tests read.
  bool isActive() const { return active_; }
  bool isMyTurn() const { return myTurn_; }
  bool isFreeLead() const { return freeLead_; }
  bool isAuto() const { return auto_; }
  bool isDragging() const { return dragging_; }
  const CardList& caughtCards() const { return caught_; }
  CLordCallBtn* callBar() const { return callBar_.get(); }
  CLordPushBtn* pushBar() const { return pushBar_.get(); }
  ui::CButton* autoButton() const { return autoBtn_.get(); }

 private:
  void AddCards(const Cards& cards, engine::Vec2 start);
  void RemoveCallBar();
  void RemovePushBar();
  void RemoveAutoOverlay();
  // Whether the selection may be sent: a valid play on a free lead, else one that beats the play to beat.
  bool SelectionPasses(const Cards& selection) const;
  void SendPlay(const Cards& cards);
  void SendPass();
  // Cancels a can't-beat pass still waiting for its picture to fade.
  void CancelPendingPass();
  // Ends a drag: the caught cards go back to the hand.
  void EndDrag(bool sort);
  CardList GetSlideCard() const;
  void StartDragCard(engine::Vec2 world);
  void SetCatchCardsFollow(engine::Vec2 world, bool readd);
  void EndDragCard(engine::Vec2 world);

  CardList caught_;
  engine::Vec2 touchStart_;
  engine::Vec2 lastTouch_;
  bool dragging_ = false;
  engine::Ref<CLordCallBtn> callBar_;
  engine::Ref<CLordPushBtn> pushBar_;
  engine::Ref<engine::ColorLayer> autoLayer_;
  engine::Ref<ui::CButton> autoBtn_;
  engine::Ref<engine::Sprite> pendingPass_;
  bool active_ = false;
  bool myTurn_ = false;
  bool freeLead_ = false;
  bool auto_ = false;
  bool headTouch_ = false;
};

}  // namespace DDZ
