/*
 * Runs the local seat's part of a hand: it opens a button bar for the grab, the bet and the
 * declaration, and turns each click into a request on the table path. The clicks leave the bars
 * up; the grab, bet and reveal handlers drop them. During the declaration, touches and the hint
 * change one shared pick, from which the lifted cards, the bar's points and the declaration are
 * all taken.
 */
#include "games/niuniu/view/niuniu_player0.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "games/common/screen.h"
#include "games/niuniu/messages.h"

namespace NN {

namespace {

// The bets of the bet bar's buttons; any other index bets the smallest.
constexpr std::array<int, 5> kBets = {5, 10, 15, 20, 25};
constexpr int kNotVipZ = 100;
constexpr float kNotVipScale = 1.2f;
constexpr float kNotVipFade = 1.0f;

}  // namespace

void CNiuNiuPlayer0::Send(const trivem::MessageWithOpcode& request) {
  games::SendTableRequest(request);
}

void CNiuNiuPlayer0::Reset() {
  CNiuNiuPlayer::Reset();
  Drop(callBar_);
  Drop(chipBar_);
  Drop(niuBar_);
  picking_ = false;
  pick_ = NiuPick();
}

// A hand of fewer than four cards gets no bar. A repeated call replaces the old bar, so two never
// stack.
void CNiuNiuPlayer0::StartCallBank() {
  if (hand_.size() < 4) {
    return;
  }
  Drop(callBar_);
  callBar_ = CNiuNiuCallBtn::create();
  if (!callBar_) {
    return;
  }
  // The callback holds a bare `this`, so the bar must not be clicked after the seat is gone.
  callBar_->SetCallBack([this](const CNiuNiuCallBtn::NiuNiuCallBtnEvent& event) { OnQiangBtnClick(event); });
  AddChild(callBar_);
}

void CNiuNiuPlayer0::OnQiangBtnClick(const CNiuNiuCallBtn::NiuNiuCallBtnEvent& event) {
  plovex::MSG_NN_QIANG_REQUEST request;
  // Indexes 1 to 4 go out as the multiple itself; any other index sends 0, which is a pass.
  request.multiple = event.index >= 1 && event.index <= 4 ? event.index : 0;
  Send(request);
}

void CNiuNiuPlayer0::OnUserCallBank(int multiple) {
  CNiuNiuPlayer::OnUserCallBank(multiple);
  Drop(callBar_);
}

// The banker does not bet, so his seat gets no bar. The value passed in is not used.
void CNiuNiuPlayer0::StartDownChip(int) {
  if (IsBanker() || hand_.size() < 4) {
    return;
  }
  Drop(chipBar_);
  chipBar_ = CNiuNiuChipinBtn::create();
  if (!chipBar_) {
    return;
  }
  chipBar_->SetCallBack([this](const CNiuNiuChipinBtn::NiuNiuChipinBtnEvent& event) { OnChipInBtnClick(event); });
  AddChild(chipBar_);
}

void CNiuNiuPlayer0::OnChipInBtnClick(const CNiuNiuChipinBtn::NiuNiuChipinBtnEvent& event) {
  plovex::MSG_NN_DOWNCHIP_REQUEST request;
  // Index 3 bets 20; index 0 or 7 bets 5. The range test also keeps the array access in bounds.
  request.bet = event.index >= 1 && event.index <= 4 ? kBets[static_cast<std::size_t>(event.index)] : kBets[0];
  Send(request);
}

void CNiuNiuPlayer0::OnUserDownChip(int bet) {
  CNiuNiuPlayer::OnUserDownChip(bet);
  Drop(chipBar_);
}

void CNiuNiuPlayer0::StartMakeNiu(int handType, const Cards& cards, bool restoring) {
  // In a live hand the last card is turned up here, before the loop below reads the hand for the
  // pick. A restored hand is taken as it stands.
  if (!restoring && hand_.size() >= kHandSize && cards.size() >= kHandSize) {
    hand_[kHandSize - 1]->ShowCard(cards[kHandSize - 1]);
  }
  Cards shown;
  shown.reserve(hand_.size());
  for (const auto& card : hand_) {
    shown.push_back(card->card());
  }
  pick_ = NiuPick(shown);
  Drop(niuBar_);
  niuBar_ = CNiuNiuCardBtn::create(handType);
  if (niuBar_) {
    niuBar_->SetCallBack([this](const CNiuNiuCardBtn::NiuNiuCardEvent& event) { OnMakeNiuBtnClick(event); });
    AddChild(niuBar_);
  }
  // Types above kTypeNiuNiu still open the bar, but touches and the hint then pick nothing.
  picking_ = handType <= kTypeNiuNiu;
}

void CNiuNiuPlayer0::ShowNiu(int handType, const Cards& cards) {
  picking_ = false;
  CNiuNiuPlayer::ShowNiu(handType, cards);
  pick_ = NiuPick();
  Drop(niuBar_);
}

// Appends to `out` without clearing it, as do the two getters below; pass an empty list to get
// just these cards.
void CNiuNiuPlayer0::GetSelHandCard(Cards& out) const {
  const Cards picked = pick_.Picked();
  out.insert(out.end(), picked.begin(), picked.end());
}

void CNiuNiuPlayer0::GetUnselHandCard(Cards& out) const {
  const Cards rest = pick_.Unpicked();
  out.insert(out.end(), rest.begin(), rest.end());
}

void CNiuNiuPlayer0::GetAllHandCard(Cards& out) const {
  out.insert(out.end(), pick_.hand().begin(), pick_.hand().end());
}

int CNiuNiuPlayer0::GetHandCardFromPt(engine::Vec2 world) const {
  for (std::size_t i = 0; i < hand_.size(); ++i) {
    if (hand_[i]->IsTouchInside(world)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void CNiuNiuPlayer0::ShowPick() {
  // Positions in the pick and in the hand match because StartMakeNiu fills the pick in hand order.
  for (std::size_t i = 0; i < hand_.size(); ++i) {
    hand_[i]->SetIsSelect(pick_.IsPicked(i), false);
  }
}

void CNiuNiuPlayer0::UpdateSelCard() {
  if (niuBar_) {
    niuBar_->UpdateMark(pick_.PickedPoints());
  }
}

bool CNiuNiuPlayer0::touchBegan(const engine::Touch& touch) {
  if (CNiuNiuPlayer::touchBegan(touch)) {
    return true;
  }
  if (!picking_) {
    return false;
  }
  const int position = GetHandCardFromPt(touch.Location());
  // Toggle can refuse a card; the cards and points are then left as they were.
  if (position >= 0 && pick_.Toggle(static_cast<std::size_t>(position))) {
    ShowPick();
    UpdateSelCard();
  }
  // False even when a card was picked: the caller learns only of touches that the base class took.
  return false;
}

bool CNiuNiuPlayer0::OnTipNiuClick() {
  if (!picking_ || !pick_.Hint()) {
    return false;
  }
  ShowPick();
  UpdateSelCard();
  return true;
}

void CNiuNiuPlayer0::SendDeclaration(const Declaration& declaration) {
  plovex::MSG_NN_SHOWCARD_REQUEST request;
  request.declaredType = declaration.type;
  // Built from a range, not a C string, so a zero byte would not cut the cards short.
  request.cards = std::string(declaration.cards.begin(), declaration.cards.end());
  Send(request);
}

void CNiuNiuPlayer0::ShowNotVip() {
  auto sprite = engine::Sprite::Create("game/niuniu/notvip.png");
  if (!sprite) {
    return;
  }
  const float s = games::S();
  const engine::Size win = games::Win();
  sprite->SetScale(kNotVipScale * s);
  sprite->SetPosition(win.width / 2, win.height / 2 - 84 * s);
  AddChild(sprite, kNotVipZ);
  // The notice removes itself after its one-second fade, so repeated clicks leave no sprites
  // behind.
  sprite->RunAction(engine::Sequence::Create({engine::FadeOut::Create(kNotVipFade), engine::RemoveNode::Create()}));
}

void CNiuNiuPlayer0::OnMakeNiuBtnClick(const CNiuNiuCardBtn::NiuNiuCardEvent& event) {
  if (event.index == kButtonHint) {
    if (!IsVip()) {
      ShowNotVip();
      return;
    }
    // When no hint can be given, the hint button declares a hand without niu at once.
    if (!OnTipNiuClick()) {
      SendDeclaration(NoNiu());
    }
    return;
  }
  // Without a declaration for this button and pick, nothing is sent and the bar stays for another
  // try.
  if (const std::optional<Declaration> declaration = Declare(event.index, pick_)) {
    SendDeclaration(*declaration);
  }
}

}  // namespace NN
