// The local player's seat at a shedding table: the hand face up along the bottom, picking by tap and slide, dragging
// a group up to play it, the play bar of a turn, the refusal pictures, a pass that waits for its cue, and the
// auto-play cover. The game says what may be played; Seat is the game's seat view, Bar its play bar, and Rules names
// the game's rules class (`Help`, the process-wide hint checker) and its play and auto-off request records
// (`PlayRequest`, `AutoOffRequest`).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "games/common/screen.h"
#include "games/shedding/play_bar.h"
#include "games/shedding/request_sink.h"
#include "games/shedding/shared_help.h"
#include "ui/button.h"

namespace shedding {

// What a game's local hand plays by: its rules class and its play and auto-off request records.
template <class HelpClass, class PlayRecord, class AutoOffRecord>
struct HandRules {
  using Help = HelpClass;
  using PlayRequest = PlayRecord;
  using AutoOffRequest = AutoOffRecord;
};

template <class Seat, class Bar, class Rules>
class HandSeatT : public Seat {
 public:
  using Help = typename Rules::Help;
  using Card = typename Seat::Card;
  using CardList = typename Seat::CardList;
  // Seconds a refusal or can't-beat picture fades over.
  static constexpr float kFadeSeconds = 1.5f;
  // A drag released above this height (times s) plays the dragged cards.
  static constexpr float kPlayLine = 150;

  HandSeatT() : Seat(0) {}
  ~HandSeatT() override { ResetSharedHelp<Help>(); }

  // Where the seat's requests go: the table link, unless a test listens in its place.
  static void SetRequestSink(RequestSink sink) { shedding::SetRequestSink(std::move(sink)); }

  void Reset() override;
  void OnGameStart() override {
    Seat::OnGameStart();
    active_ = true;
  }
  // The hand is over: no turn is left open or waits behind the auto-play cover, and the cover goes.
  void OnGameEnd() override {
    CancelPendingPass();
    turnHeld_ = false;
    myTurn_ = false;
    RemovePushBar();
    Seat::OnGameEnd();
    if (auto_) {
      SetIsAuto(false);
    }
  }
  // The hand as the server holds it now: whatever the seat held before goes, a drag with it.
  void SetHandCard(const Cards& cards) override {
    EndDrag(false);
    CleanHandCard();
    AddCards(cards, {games::Win().width / 2, kHandY * games::S()});
  }
  void AddHandCard(const Cards& cards) override { AddCards(cards, {games::Win().width / 2, games::Win().height / 2}); }
  void PushCard(const Cards& cards, bool first, bool fromHand) override;
  void PassCard() override;
  void SetIsAuto(bool on) override;
  void ResetPushCardPos() override;
  void CleanHandCard() override;

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // The hand, highest card first, laid out along the bottom.
  void SortHandCard() {
    Seat::SortCard(this->handCards_, kSortByCard);
    ResetHandCardPos();
  }
  void ResetHandCardPos();
  Card* GetHandCardFromPt(engine::Vec2 world) const;
  CardList GetSelectCards() const;
  // The selected hand cards in hand order, then the dragged ones.
  Cards GetSelectCardBytes() const;
  // Each byte selects the first unselected hand card of that byte.
  void SelectCards(const Cards& cards);
  void UnSelectCard() {
    for (const auto& card : this->handCards_) {
      card->SetIsSelect(false);
    }
  }
  void UnShadowCard() {
    for (const auto& card : this->handCards_) {
      card->hideShadow();
    }
  }
  // Takes the first hand card of the byte out of the hand; a new card when the hand has none.
  engine::Ref<Card> RemoveHandCard(std::uint8_t card);
  // The dragged cards go back to the hand, sorted when asked.
  void CleanCatchCard(bool sort);

  void OnPushBtnClick();
  void OnPassBtnClick();
  void OnTipBtnClick();
  void OnAutoClick() { SendAutoOff(); }

  // What the table and tests read.
  bool isActive() const { return active_; }
  bool isMyTurn() const { return myTurn_; }
  bool isFreeLead() const { return freeLead_; }
  bool isAuto() const { return auto_; }
  bool isDragging() const { return dragging_; }
  const CardList& caughtCards() const { return caught_; }
  Bar* pushBar() const { return pushBar_.get(); }
  ui::CButton* autoButton() const { return autoBtn_.get(); }
  bool isPassPending() const { return static_cast<bool>(pendingPass_); }

 protected:
  static constexpr float kCardWidth = 110;
  static constexpr float kHandY = 75;

  // What the game decides.
  virtual bool SelectionPasses(const Cards& selection) const = 0;
  // The next hint of the game's search into `hint`; false when there is none.
  bool NextHint(Cards& hint) { return SharedHelp<Help>().Tip(hint); }
  virtual void SendPlay(const Cards& cards) { SendCards<typename Rules::PlayRequest>(cards); }
  void SendPass() { SendCards<typename Rules::PlayRequest>({}); }
  void SendAutoOff() { shedding::SendAutoOff<typename Rules::AutoOffRequest>(); }
  // A selection that may not be played: the refusal picture, and whatever else the game says.
  virtual void RefusePlay(const Cards&) { ShowFading(CannotPushPicture()); }
  // The pass that waited for its cue is due.
  virtual void OnPassDue() {
    PassCard();
    SendPass();
  }

  static std::string CannotPushPicture() { return Seat::Picture("cannotpush.png"); }
  static std::string NoBiggerPicture() { return Seat::Picture("nobig.png"); }

  // The cards the player holds: the hand in order, then the dragged ones.
  Cards HeldCards() const {
    Cards held;
    for (const CardList* list : {&this->handCards_, &caught_}) {
      for (const auto& card : *list) {
        held.push_back(card->card());
      }
    }
    return held;
  }

  // Opens a turn: the base's clock, the flags and a fresh play bar with its handlers. Under auto-play the turn waits
  // behind the cover, its bar out of sight, until auto-play ends.
  void BeginTurn(bool freeLead, bool flag);
  // The turn's bar goes out of sight for the game's own reason (a pass of its own on the way); it stays so when
  // auto-play ends.
  void HidePushBar() {
    barHidden_ = true;
    ShowPushBar();
  }
  // A picture at the middle that fades out over 1.5 s and goes; the can't-beat picture stands lower.
  engine::Ref<engine::Sprite> ShowFading(const std::string& picture);
  // The seat passes when `node` has run `wait`; a play, a pass or a reset first cancels it.
  void PassWhenDone(engine::Ref<engine::Node> node, engine::Ref<engine::Action> wait);
  void CancelPendingPass();
  void RemovePushBar() { Seat::Drop(pushBar_); }
  // Ends a drag: the caught cards go back to the hand, put down among the rest, so that no later play takes them
  // along.
  void PutDownCaught(bool sort) {
    for (const auto& card : caught_) {
      card->SetIsSelect(false);
    }
    EndDrag(sort);
  }
  // Ends a drag: the caught cards go back to the hand.
  void EndDrag(bool sort) {
    dragging_ = false;
    if (!caught_.empty()) {
      CleanCatchCard(sort);
    }
  }

  bool active_ = false;
  bool myTurn_ = false;
  bool freeLead_ = false;
  bool auto_ = false;
  engine::Ref<Bar> pushBar_;

 private:
  static constexpr float kShownY = 340;
  static constexpr float kShownStep = 40;
  static constexpr float kShownScale = 0.8f;
  static constexpr float kCaughtScale = 0.7f;
  static constexpr float kSlideStep = 20;
  static constexpr float kPictureScale = 1.2f;
  static constexpr float kAutoVeilHeight = 150;
  static constexpr float kAutoButtonY = 70;
  static constexpr int kOverlayZ = 100;

  // The bar shows unless the game hid it or auto-play covers the hand.
  void ShowPushBar() {
    if (pushBar_) {
      pushBar_->SetVisible(!barHidden_ && !auto_);
    }
  }
  static Cards BytesOf(const CardList& cards) {
    Cards bytes;
    for (const auto& card : cards) {
      bytes.push_back(card->card());
    }
    return bytes;
  }
  void AddCards(const Cards& cards, engine::Vec2 start);
  void RemoveAutoOverlay() {
    Seat::Drop(autoLayer_);
    Seat::Drop(autoBtn_);
  }
  CardList GetSlideCard() const;
  void StartDragCard(engine::Vec2 world);
  void SetCatchCardsFollow(engine::Vec2 world, bool readd);
  void EndDragCard(engine::Vec2 world);

  CardList caught_;
  engine::Vec2 touchStart_;
  engine::Vec2 lastTouch_;
  bool dragging_ = false;
  // A turn opened, or open, while auto-play covered the hand: it comes back when auto-play ends.
  bool turnHeld_ = false;
  bool barHidden_ = false;
  engine::Ref<engine::ColorLayer> autoLayer_;
  engine::Ref<ui::CButton> autoBtn_;
  engine::Ref<engine::Node> pendingPass_;
};

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::Reset() {
  EndDrag(false);
  CancelPendingPass();
  Seat::Reset();
  active_ = false;
  auto_ = false;
  myTurn_ = false;
  turnHeld_ = false;
  RemoveAutoOverlay();
  RemovePushBar();
  ResetSharedHelp<Help>();
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::BeginTurn(bool freeLead, bool flag) {
  Seat::OnNextPushCard(freeLead, flag);
  freeLead_ = freeLead;
  active_ = true;
  myTurn_ = !auto_;
  turnHeld_ = auto_;
  barHidden_ = false;
  RemovePushBar();
  pushBar_ = Bar::Create();
  if (pushBar_) {
    pushBar_->SetCallBack(PlayBar::kPlay, [this](auto*) { OnPushBtnClick(); });
    pushBar_->SetCallBack(PlayBar::kPass, [this](auto*) { OnPassBtnClick(); });
    pushBar_->SetCallBack(PlayBar::kHint, [this](auto*) { OnTipBtnClick(); });
    this->AddChild(pushBar_);
    ShowPushBar();
  }
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::OnPushBtnClick() {
  const Cards selection = GetSelectCardBytes();
  if (SelectionPasses(selection)) {
    SendPlay(selection);
  } else {
    RefusePlay(selection);
  }
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::OnPassBtnClick() {
  myTurn_ = false;
  UnSelectCard();
  SendPass();
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::OnTipBtnClick() {
  Cards hint;
  if (!NextHint(hint)) {
    OnPassBtnClick();
    return;
  }
  UnSelectCard();
  SelectCards(hint);
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::PushCard(const Cards& cards, bool, bool fromHand) {
  // A play the server made while cards were being dragged: they go back down into the hand first, so none is lost
  // and none stays raised.
  PutDownCaught(false);
  CancelPendingPass();
  myTurn_ = false;
  turnHeld_ = false;
  this->CleanTimer();
  RemovePushBar();
  const float scale = kShownScale * games::S();
  for (const std::uint8_t byte : cards) {
    engine::Ref<Card> card = fromHand ? RemoveHandCard(byte) : Card::CreateCard(byte);
    if (!card) {
      continue;
    }
    card->SetScale(scale);
    if (card->Parent() == nullptr) {
      this->AddChild(card);
    }
    this->pushCards_.push_back(card);
  }
  if (fromHand) {
    SortHandCard();
  }
  Seat::SortCard(this->pushCards_, kSortByGroup);
  ResetPushCardPos();
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::PassCard() {
  CancelPendingPass();
  Seat::PassCard();
  RemovePushBar();
  myTurn_ = false;
  turnHeld_ = false;
}

template <class Seat, class Bar, class Rules>
engine::Ref<engine::Sprite> HandSeatT<Seat, Bar, Rules>::ShowFading(const std::string& picture) {
  auto sprite = engine::Sprite::Create(picture);
  if (!sprite) {
    return nullptr;
  }
  const float s = games::S();
  const engine::Size w = games::Win();
  const bool cannotBeat = picture == NoBiggerPicture();
  sprite->SetScale(kPictureScale * s);
  sprite->SetPosition(w.width / 2, w.height / 2 + (cannotBeat ? -160 : -20) * s);
  this->AddChild(sprite, kOverlayZ);
  sprite->RunAction(engine::Sequence::Create({engine::FadeOut::Create(kFadeSeconds), engine::RemoveNode::Create()}));
  return sprite;
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::PassWhenDone(engine::Ref<engine::Node> node, engine::Ref<engine::Action> wait) {
  CancelPendingPass();
  if (!node) {
    return;
  }
  pendingPass_ = node;
  if (node->Parent() == nullptr) {
    this->AddChild(node);
  }
  engine::Node* waiting = node.get();
  node->StopAllActions();
  node->RunAction(engine::Sequence::Create({std::move(wait), engine::Call::Create([this, waiting] {
                                              if (pendingPass_.get() != waiting) {
                                                return;
                                              }
                                              waiting->RemoveFromParent();
                                              pendingPass_ = nullptr;
                                              OnPassDue();
                                            })}));
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::CancelPendingPass() {
  if (pendingPass_) {
    pendingPass_->StopAllActions();
    pendingPass_->RemoveFromParent();
    pendingPass_ = nullptr;
  }
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::SetIsAuto(bool on) {
  RemoveAutoOverlay();
  if (!on) {
    auto_ = false;
    // A turn the cover held comes back as it was: its bar, and the player's to play.
    if (turnHeld_) {
      turnHeld_ = false;
      myTurn_ = true;
    }
    ShowPushBar();
    return;
  }
  const float s = games::S();
  const engine::Size w = games::Win();
  autoLayer_ = engine::ColorLayer::Create(engine::Color4B{0, 0, 0, 127}, w.width, kAutoVeilHeight * s);
  this->AddChild(autoLayer_, kOverlayZ);
  autoBtn_ = ui::CButton::create(Seat::Picture("btn/auto.png").c_str());
  if (autoBtn_) {
    autoBtn_->m_nPressStyle = ui::CButton::kPressShrink;
    autoBtn_->SetScale(s);
    autoBtn_->SetPosition(w.width / 2, kAutoButtonY * s);
    autoBtn_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnAutoClick(); });
    this->AddChild(autoBtn_, kOverlayZ);
  }
  UnSelectCard();
  if (!auto_) {
    turnHeld_ = myTurn_;
  }
  auto_ = true;
  myTurn_ = false;
  // The turn is the server's now: the bar's buttons would do nothing, so it stays out of sight while the cover is on.
  ShowPushBar();
  PutDownCaught(true);
  UnShadowCard();
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::AddCards(const Cards& cards, engine::Vec2 start) {
  const float s = games::S();
  for (const std::uint8_t byte : cards) {
    if (auto card = Seat::MakeCard(byte, s, start)) {
      this->AddChild(card);
      this->handCards_.push_back(card);
    }
  }
  SortHandCard();
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::CleanHandCard() {
  Seat::CleanHandCard();
  for (auto& card : this->handCards_) {
    card->RemoveFromParent();
  }
  this->handCards_.clear();
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::ResetHandCardPos() {
  auto& hand = this->handCards_;
  if (hand.empty()) {
    return;
  }
  const float width = games::Win().width;
  const float cs = hand.front()->ScaleX();
  const float cw = kCardWidth * cs;
  const int n = static_cast<int>(hand.size());
  const float d = n >= 2 ? std::min((width - cw) / (n - 1), 0.75f * cw) : 40 * cs;
  for (int i = 0; i < n; ++i) {
    Card* card = hand[i].get();
    const float lift = card->isSelected() ? card->GetSelectYPos() : 0;
    card->SetPosition(cw / 2 + (width - d * (n - 1) - cw) / 2 + d * i, kHandY * cs + lift);
    this->ReAddChild(card);
  }
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::ResetPushCardPos() {
  auto& shown = this->pushCards_;
  if (shown.empty()) {
    return;
  }
  const float width = games::Win().width;
  const float cs = shown.front()->ScaleX();
  const float cw = kCardWidth * cs;
  const float d = kShownStep * cs;
  const int n = static_cast<int>(shown.size());
  for (int i = 0; i < n; ++i) {
    shown[i]->SetPosition(cw / 2 + (width - d * (n - 1) - cw) / 2 + d * i, kShownY * games::S());
    this->ReAddChild(shown[i].get());
  }
}

template <class Seat, class Bar, class Rules>
typename HandSeatT<Seat, Bar, Rules>::Card* HandSeatT<Seat, Bar, Rules>::GetHandCardFromPt(engine::Vec2 world) const {
  for (auto card = this->handCards_.rbegin(); card != this->handCards_.rend(); ++card) {
    if ((*card)->IsTouchInside(world)) {
      return card->get();
    }
  }
  return nullptr;
}

template <class Seat, class Bar, class Rules>
typename HandSeatT<Seat, Bar, Rules>::CardList HandSeatT<Seat, Bar, Rules>::GetSelectCards() const {
  CardList selected;
  for (const auto& card : this->handCards_) {
    if (card->isSelected()) {
      selected.push_back(card);
    }
  }
  return selected;
}

template <class Seat, class Bar, class Rules>
Cards HandSeatT<Seat, Bar, Rules>::GetSelectCardBytes() const {
  Cards bytes = BytesOf(GetSelectCards());
  const Cards caught = BytesOf(caught_);
  bytes.insert(bytes.end(), caught.begin(), caught.end());
  return bytes;
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::SelectCards(const Cards& cards) {
  for (const std::uint8_t byte : cards) {
    for (const auto& card : this->handCards_) {
      if (card->card() == byte && !card->isSelected()) {
        card->SetIsSelect(true);
        break;
      }
    }
  }
}

template <class Seat, class Bar, class Rules>
engine::Ref<typename HandSeatT<Seat, Bar, Rules>::Card> HandSeatT<Seat, Bar, Rules>::RemoveHandCard(std::uint8_t card) {
  auto& hand = this->handCards_;
  const auto found =
      std::find_if(hand.begin(), hand.end(), [card](const engine::Ref<Card>& held) { return held->card() == card; });
  if (found == hand.end()) {
    return Card::CreateCard(card);
  }
  engine::Ref<Card> taken = *found;
  hand.erase(found);
  return taken;
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::CleanCatchCard(bool sort) {
  const float s = games::S();
  for (auto& card : caught_) {
    card->SetScale(s);
    this->handCards_.push_back(card);
  }
  caught_.clear();
  if (sort) {
    SortHandCard();
  }
}

template <class Seat, class Bar, class Rules>
bool HandSeatT<Seat, Bar, Rules>::touchBegan(const engine::Touch& touch) {
  // The base claims a touch that begins on the head, and remembers it as a head touch.
  if (Seat::touchBegan(touch)) {
    return true;
  }
  if (auto_ || !active_) {
    return false;
  }
  Card* card = GetHandCardFromPt(touch.Location());
  if (card == nullptr) {
    return false;
  }
  card->showShadow();
  touchStart_ = touch.Location();
  lastTouch_ = touchStart_;
  return true;
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::touchMoved(const engine::Touch& touch) {
  if (this->headTouch_ || auto_ || !active_) {
    return;
  }
  const engine::Vec2 point = touch.Location();
  if (dragging_) {
    SetCatchCardsFollow(point, false);
    return;
  }
  if (GetHandCardFromPt(point) != nullptr) {
    UnShadowCard();
    lastTouch_ = point;
    for (const auto& card : GetSlideCard()) {
      card->showShadow();
    }
    return;
  }
  StartDragCard(point);
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::touchEnded(const engine::Touch& touch) {
  Seat::touchEnded(touch);
  if (this->headTouch_ || auto_ || !active_) {
    return;
  }
  const engine::Vec2 point = touch.Location();
  if (dragging_) {
    dragging_ = false;
    EndDragCard(point);
    return;
  }
  UnShadowCard();
  if (GetHandCardFromPt(point) != nullptr) {
    for (const auto& card : GetSlideCard()) {
      card->SetIsSelect(!card->isSelected());
    }
  }
}

template <class Seat, class Bar, class Rules>
typename HandSeatT<Seat, Bar, Rules>::CardList HandSeatT<Seat, Bar, Rules>::GetSlideCard() const {
  CardList slide;
  const auto add = [&](float x) {
    Card* card = GetHandCardFromPt({x, touchStart_.y});
    if (card != nullptr && std::none_of(slide.begin(), slide.end(), [card](const auto& in) { return in == card; })) {
      slide.push_back(card);
    }
  };
  if (touchStart_.x == lastTouch_.x) {
    add(touchStart_.x);
    return slide;
  }
  const float high = std::max(touchStart_.x, lastTouch_.x);
  const float low = std::min(touchStart_.x, lastTouch_.x);
  const int step = std::max(1, static_cast<int>(kSlideStep * games::S()));
  for (int offset = 0; high - static_cast<float>(offset) > low; offset += step) {
    add(high - static_cast<float>(offset));
  }
  add(low);
  return slide;
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::StartDragCard(engine::Vec2 world) {
  UnShadowCard();
  CardList group = GetSelectCards();
  if (group.empty()) {
    group = GetSlideCard();
  } else if (Card* start = GetHandCardFromPt(touchStart_)) {
    if (std::none_of(group.begin(), group.end(), [start](const auto& card) { return card == start; })) {
      group.push_back(start);
    }
  }
  if (group.empty()) {
    return;
  }
  dragging_ = true;
  for (const auto& card : group) {
    card->SetIsSelect(true);
  }
  Seat::SortCard(group, kSortByCard);
  std::erase_if(this->handCards_, [&group](const engine::Ref<Card>& card) {
    return std::any_of(group.begin(), group.end(), [&card](const auto& taken) { return taken == card; });
  });
  SortHandCard();
  const float scale = kCaughtScale * games::S();
  for (const auto& card : group) {
    card->SetScale(scale);
  }
  caught_ = std::move(group);
  SetCatchCardsFollow(world, true);
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::SetCatchCardsFollow(engine::Vec2 world, bool readd) {
  if (caught_.empty()) {
    return;
  }
  const float cs = caught_.front()->ScaleX();
  const float cw = kCardWidth * cs;
  const float d = kShownStep * cs;
  const int n = static_cast<int>(caught_.size());
  for (int i = 0; i < n; ++i) {
    caught_[i]->SetPosition(world.x - (cw + d * (n - 1)) / 2 + cw / 2 + d * i, world.y);
    if (readd) {
      this->ReAddChild(caught_[i].get());
    }
  }
}

template <class Seat, class Bar, class Rules>
void HandSeatT<Seat, Bar, Rules>::EndDragCard(engine::Vec2 world) {
  CleanCatchCard(false);
  if (world.y > kPlayLine * games::S() && myTurn_) {
    const Cards selection = GetSelectCardBytes();
    if (SelectionPasses(selection)) {
      OnPushBtnClick();
      return;
    }
    SortHandCard();
    RefusePlay(selection);
    return;
  }
  SortHandCard();
}

}  // namespace shedding
