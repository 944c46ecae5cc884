#include "games/doudizhu/view/lord_player0.h"

#include <algorithm>
#include <cmath>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "games/doudizhu/messages.h"
#include "games/doudizhu/view/screen.h"
#include "games/doudizhu/view/shared_tip_help.h"
#include "services/net_manage_interface.h"

namespace DDZ {

namespace {

constexpr float kCardWidth = 110;
constexpr float kHandY = 75;
constexpr float kShownY = 340;
constexpr float kShownStep = 40;
constexpr float kShownScale = 0.8f;
constexpr float kCaughtScale = 0.7f;
constexpr float kSlideStep = 20;
constexpr float kPictureScale = 1.2f;
constexpr engine::Color4B kAutoVeil{0, 0, 0, 127};
constexpr float kAutoVeilHeight = 150;
constexpr float kAutoButtonY = 70;
constexpr int kOverlayZ = 100;
constexpr const char* kAutoButton = "game/Lord/btn/auto.png";

CLordPlayer0::RequestSink& Sink() {
  static CLordPlayer0::RequestSink sink;
  return sink;
}

void Send(const trivem::MessageWithOpcode& record) {
  if (Sink()) {
    Sink()(record);
    return;
  }
  INetManage::shareNetMgr()->SendToTable(record);
}

Cards BytesOf(const CLordPlayer::CardList& cards) {
  Cards bytes;
  for (const auto& card : cards) {
    bytes.push_back(card->card());
  }
  return bytes;
}

}  // namespace

void CLordPlayer0::SetRequestSink(RequestSink sink) {
  Sink() = std::move(sink);
}

CLordPlayer0::CLordPlayer0() : CLordPlayer(0) {}

CLordPlayer0::~CLordPlayer0() {
  ResetSharedTipHelp();
}

void CLordPlayer0::Reset() {
  EndDrag(false);
  CancelPendingPass();
  CLordPlayer::Reset();
  active_ = false;
  auto_ = false;
  myTurn_ = false;
  RemoveAutoOverlay();
  RemoveCallBar();
  RemovePushBar();
  ResetSharedTipHelp();
}

void CLordPlayer0::OnGameStart() {
  CLordPlayer::OnGameStart();
  RemoveCallBar();
  active_ = true;
}

void CLordPlayer0::OnUserCall(bool called, int kind) {
  CLordPlayer::OnUserCall(called, kind);
  RemoveCallBar();
}

void CLordPlayer0::OnNextCall(int kind) {
  CLordPlayer::OnNextCall(kind);
  RemoveCallBar();
  callBar_ = CLordCallBtn::Create(kind);
  if (!callBar_) {
    return;
  }
  callBar_->SetCallBack(CLordCallBtn::kAccept, [this](CLordCallBtn*) { OnCallBtnClick(); });
  callBar_->SetCallBack(CLordCallBtn::kDecline, [this](CLordCallBtn*) { OnCallPassClick(); });
  AddChild(callBar_);
}

void CLordPlayer0::OnCallBtnClick() {
  MSG_LORD_CALL_REQUEST request;
  request.accept = true;
  Send(request);
  RemoveCallBar();
}

void CLordPlayer0::OnCallPassClick() {
  MSG_LORD_CALL_REQUEST request;
  request.accept = false;
  Send(request);
  RemoveCallBar();
}

void CLordPlayer0::OnNextPushCard(bool freeLead, bool cannotBeat) {
  CLordPlayer::OnNextPushCard(freeLead, cannotBeat);
  freeLead_ = freeLead;
  active_ = true;
  myTurn_ = true;
  RemovePushBar();
  pushBar_ = CLordPushBtn::Create();
  if (pushBar_) {
    pushBar_->SetCallBack(CLordPushBtn::kPlay, [this](CLordPushBtn*) { OnPushBtnClick(); });
    pushBar_->SetCallBack(CLordPushBtn::kPass, [this](CLordPushBtn*) { OnPassBtnClick(); });
    pushBar_->SetCallBack(CLordPushBtn::kHint, [this](CLordPushBtn*) { OnTipBtnClick(); });
    AddChild(pushBar_);
  }
  if (freeLead) {
    if (pushBar_) {
      pushBar_->SetBtnEnabled(CLordPushBtn::kPass, false);
      pushBar_->SetBtnEnabled(CLordPushBtn::kHint, false);
    }
    return;
  }
  if (cannotBeat) {
    if (pushBar_) {
      pushBar_->SetVisible(false);
    }
    CannotPushEffect(kNoBigger);
  }
  Cards hand = BytesOf(handCards_);
  const Cards caught = BytesOf(caught_);
  hand.insert(hand.end(), caught.begin(), caught.end());
  SharedTipHelp().CalcTip(hand);
}

bool CLordPlayer0::SelectionPasses(const Cards& selection) const {
  if (selection.empty()) {
    return false;
  }
  if (freeLead_) {
    std::uint8_t key = 0;
    return CTipHelp::GetCardType(selection, key) != kTypeInvalid;
  }
  return SharedTipHelp().CheckWithCard(selection);
}

void CLordPlayer0::SendPlay(const Cards& cards) {
  MSG_LORD_PUSHCARD_REQUEST request;
  request.cards = std::string(cards.begin(), cards.end());
  Send(request);
}

void CLordPlayer0::SendPass() {
  Send(MSG_LORD_PUSHCARD_REQUEST());
}

void CLordPlayer0::OnPushBtnClick() {
  const Cards selection = GetSelectCardBytes();
  if (SelectionPasses(selection)) {
    SendPlay(selection);
  } else {
    CannotPushEffect(kCannotPush);
  }
}

void CLordPlayer0::OnPassBtnClick() {
  myTurn_ = false;
  UnSelectCard();
  SendPass();
}

void CLordPlayer0::OnTipBtnClick() {
  Cards hint;
  if (!SharedTipHelp().Tip(hint)) {
    OnPassBtnClick();
    return;
  }
  UnSelectCard();
  SelectCards(hint);
}

void CLordPlayer0::OnAutoClick() {
  MSG_LORD_AUTO_REQUEST request;
  request.on = false;
  Send(request);
}

void CLordPlayer0::PushCard(const Cards& cards, bool, bool fromHand) {
  // A play the server made while cards were being dragged: they go back to the hand first, so none is lost.
  EndDrag(false);
  CancelPendingPass();
  myTurn_ = false;
  CleanTimer();
  RemovePushBar();
  const float scale = kShownScale * S();
  for (const std::uint8_t byte : cards) {
    engine::Ref<CLordCard> card = fromHand ? RemoveHandCard(byte) : CLordCard::CreateCard(byte);
    if (!card) {
      continue;
    }
    card->SetScale(scale);
    if (card->Parent() == nullptr) {
      AddChild(card);
    }
    pushCards_.push_back(card);
  }
  if (fromHand) {
    SortHandCard();
  }
  SortCard(pushCards_, kSortByGroup);
  ResetPushCardPos();
}

void CLordPlayer0::PassCard() {
  CancelPendingPass();
  CLordPlayer::PassCard();
  RemovePushBar();
  myTurn_ = false;
}

void CLordPlayer0::PassRocket(engine::Node* node) {
  if (node != nullptr) {
    node->RemoveFromParent();
  }
  pendingPass_ = nullptr;
  PassCard();
  SendPass();
}

void CLordPlayer0::CannotPushEffect(const char* picture) {
  auto sprite = engine::Sprite::Create(picture);
  if (!sprite) {
    return;
  }
  const float s = S();
  const engine::Size w = Win();
  const bool cannotBeat = std::string_view(picture) == kNoBigger;
  sprite->SetScale(kPictureScale * s);
  sprite->SetPosition(w.width / 2, w.height / 2 + (cannotBeat ? -160 : -20) * s);
  AddChild(sprite, kOverlayZ);
  engine::Sprite* shown = sprite.get();
  if (cannotBeat) {
    CancelPendingPass();
    pendingPass_ = sprite;
    sprite->RunAction(engine::Sequence::Create(
        {engine::FadeOut::Create(kFadeSeconds), engine::Call::Create([this, shown] { PassRocket(shown); })}));
  } else {
    sprite->RunAction(engine::Sequence::Create({engine::FadeOut::Create(kFadeSeconds), engine::RemoveNode::Create()}));
  }
}

void CLordPlayer0::CancelPendingPass() {
  if (pendingPass_) {
    pendingPass_->StopAllActions();
    pendingPass_->RemoveFromParent();
    pendingPass_ = nullptr;
  }
}

void CLordPlayer0::SetIsAuto(bool on) {
  if (!on) {
    RemoveAutoOverlay();
    auto_ = false;
    return;
  }
  RemoveAutoOverlay();
  const float s = S();
  const engine::Size w = Win();
  autoLayer_ = engine::ColorLayer::Create(kAutoVeil, w.width, kAutoVeilHeight * s);
  AddChild(autoLayer_, kOverlayZ);
  autoBtn_ = ui::CButton::create(kAutoButton);
  if (autoBtn_) {
    autoBtn_->m_nPressStyle = ui::CButton::kPressShrink;
    autoBtn_->SetScale(s);
    autoBtn_->SetPosition(w.width / 2, kAutoButtonY * s);
    autoBtn_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnAutoClick(); });
    AddChild(autoBtn_, kOverlayZ);
  }
  UnSelectCard();
  auto_ = true;
  myTurn_ = false;
  // The cards of a drag cut short go back down among the rest, so that no later play takes them along.
  for (const auto& card : caught_) {
    card->SetIsSelect(false);
  }
  EndDrag(true);
  UnShadowCard();
}

void CLordPlayer0::RemoveAutoOverlay() {
  Drop(autoLayer_);
  Drop(autoBtn_);
}

void CLordPlayer0::RemoveCallBar() {
  Drop(callBar_);
}

void CLordPlayer0::RemovePushBar() {
  Drop(pushBar_);
}

void CLordPlayer0::AddCards(const Cards& cards, engine::Vec2 start) {
  const float s = S();
  for (const std::uint8_t byte : cards) {
    if (auto card = MakeCard(byte, s, start)) {
      AddChild(card);
      handCards_.push_back(card);
    }
  }
  SortHandCard();
}

void CLordPlayer0::SetHandCard(const Cards& cards) {
  AddCards(cards, {Win().width / 2, kHandY * S()});
}

void CLordPlayer0::AddHandCard(const Cards& cards) {
  AddCards(cards, {Win().width / 2, Win().height / 2});
}

void CLordPlayer0::CleanHandCard() {
  CLordPlayer::CleanHandCard();
  for (auto& card : handCards_) {
    card->RemoveFromParent();
  }
  handCards_.clear();
}

void CLordPlayer0::SortHandCard() {
  SortCard(handCards_, kSortByCard);
  ResetHandCardPos();
}

void CLordPlayer0::ResetHandCardPos() {
  if (handCards_.empty()) {
    return;
  }
  const float width = Win().width;
  const float cs = handCards_.front()->ScaleX();
  const float cw = kCardWidth * cs;
  const int n = static_cast<int>(handCards_.size());
  const float d = n >= 2 ? std::min((width - cw) / (n - 1), 0.75f * cw) : 40 * cs;
  for (int i = 0; i < n; ++i) {
    CLordCard* card = handCards_[i].get();
    const float lift = card->isSelected() ? card->GetSelectYPos() : 0;
    card->SetPosition(cw / 2 + (width - d * (n - 1) - cw) / 2 + d * i, kHandY * cs + lift);
    ReAddChild(card);
  }
}

void CLordPlayer0::ResetPushCardPos() {
  if (pushCards_.empty()) {
    return;
  }
  const float width = Win().width;
  const float cs = pushCards_.front()->ScaleX();
  const float cw = kCardWidth * cs;
  const float d = kShownStep * cs;
  const int n = static_cast<int>(pushCards_.size());
  for (int i = 0; i < n; ++i) {
    pushCards_[i]->SetPosition(cw / 2 + (width - d * (n - 1) - cw) / 2 + d * i, kShownY * S());
    ReAddChild(pushCards_[i]);
  }
}

CLordCard* CLordPlayer0::GetHandCardFromPt(engine::Vec2 world) const {
  for (auto card = handCards_.rbegin(); card != handCards_.rend(); ++card) {
    if ((*card)->IsTouchInside(world)) {
      return card->get();
    }
  }
  return nullptr;
}

CLordPlayer::CardList CLordPlayer0::GetSelectCards() const {
  CardList selected;
  for (const auto& card : handCards_) {
    if (card->isSelected()) {
      selected.push_back(card);
    }
  }
  return selected;
}

Cards CLordPlayer0::GetSelectCardBytes() const {
  Cards bytes = BytesOf(GetSelectCards());
  const Cards caught = BytesOf(caught_);
  bytes.insert(bytes.end(), caught.begin(), caught.end());
  return bytes;
}

void CLordPlayer0::SelectCards(const Cards& cards) {
  for (const std::uint8_t byte : cards) {
    for (const auto& card : handCards_) {
      if (card->card() == byte && !card->isSelected()) {
        card->SetIsSelect(true);
        break;
      }
    }
  }
}

void CLordPlayer0::UnSelectCard() {
  for (const auto& card : handCards_) {
    card->SetIsSelect(false);
  }
}

void CLordPlayer0::UnShadowCard() {
  for (const auto& card : handCards_) {
    card->hideShadow();
  }
}

engine::Ref<CLordCard> CLordPlayer0::RemoveHandCard(std::uint8_t card) {
  const auto found = std::find_if(handCards_.begin(), handCards_.end(),
                                  [card](const engine::Ref<CLordCard>& held) { return held->card() == card; });
  if (found == handCards_.end()) {
    return CLordCard::CreateCard(card);
  }
  engine::Ref<CLordCard> taken = *found;
  handCards_.erase(found);
  return taken;
}

void CLordPlayer0::CleanCatchCard(bool sort) {
  const float s = S();
  for (auto& card : caught_) {
    card->SetScale(s);
    handCards_.push_back(card);
  }
  caught_.clear();
  if (sort) {
    SortHandCard();
  }
}

void CLordPlayer0::EndDrag(bool sort) {
  dragging_ = false;
  if (!caught_.empty()) {
    CleanCatchCard(sort);
  }
}

bool CLordPlayer0::touchBegan(const engine::Touch& touch) {
  headTouch_ = false;
  if (CLordPlayer::touchBegan(touch)) {
    headTouch_ = true;
    return true;
  }
  if (auto_ || !active_) {
    return false;
  }
  CLordCard* card = GetHandCardFromPt(touch.Location());
  if (card == nullptr) {
    return false;
  }
  card->showShadow();
  touchStart_ = touch.Location();
  lastTouch_ = touchStart_;
  return true;
}

void CLordPlayer0::touchMoved(const engine::Touch& touch) {
  if (headTouch_ || auto_ || !active_) {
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

void CLordPlayer0::touchEnded(const engine::Touch& touch) {
  CLordPlayer::touchEnded(touch);
  if (headTouch_ || auto_ || !active_) {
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

CLordPlayer::CardList CLordPlayer0::GetSlideCard() const {
  CardList slide;
  const auto add = [&](float x) {
    CLordCard* card = GetHandCardFromPt({x, touchStart_.y});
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
  const int step = std::max(1, static_cast<int>(kSlideStep * S()));
  for (int offset = 0; high - static_cast<float>(offset) > low; offset += step) {
    add(high - static_cast<float>(offset));
  }
  add(low);
  return slide;
}

void CLordPlayer0::StartDragCard(engine::Vec2 world) {
  UnShadowCard();
  CardList group = GetSelectCards();
  if (group.empty()) {
    group = GetSlideCard();
  } else if (CLordCard* start = GetHandCardFromPt(touchStart_)) {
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
  SortCard(group, kSortByCard);
  std::erase_if(handCards_, [&group](const engine::Ref<CLordCard>& card) {
    return std::any_of(group.begin(), group.end(), [&card](const auto& taken) { return taken == card; });
  });
  SortHandCard();
  const float scale = kCaughtScale * S();
  for (const auto& card : group) {
    card->SetScale(scale);
  }
  caught_ = std::move(group);
  SetCatchCardsFollow(world, true);
}

void CLordPlayer0::SetCatchCardsFollow(engine::Vec2 world, bool readd) {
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
      ReAddChild(caught_[i]);
    }
  }
}

void CLordPlayer0::EndDragCard(engine::Vec2 world) {
  CleanCatchCard(false);
  if (world.y > kPlayLine * S() && myTurn_) {
    if (SelectionPasses(GetSelectCardBytes())) {
      OnPushBtnClick();
      return;
    }
    SortHandCard();
    CannotPushEffect(kCannotPush);
    return;
  }
  SortHandCard();
}

}  // namespace DDZ
