/*
 * Lays out the prize popup around the window centre, then hands the coins to the red packet it
 * inherits. The return, share and play-again buttons are not made in init: they come when
 * OnPrizesLanded calls OnCreateBtns. A button's choice runs through OnChoice to the owner's
 * callback, which also receives the popup itself.
 */
#include "match/kmatch_award.h"

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "match/match_layout.h"
#include "match/match_texts.h"
#include "services/user_interface.h"
#include "ui/screen_scale.h"
#include "util/string_format.h"

namespace match {

engine::Ref<CKMatchAward> CKMatchAward::create(const KMATCH_RULE& rule, const std::vector<MATCH_COIN>& coins,
                                               int rank) {
  return ui::CreateInitialised<CKMatchAward>(rule, coins, rank);
}

std::string CKMatchAward::CoinText(const MATCH_COIN& coin) {
  // A voucher amount is held in hundredths, and dividing by 100.0 keeps the fraction: 1250 shows
  // as 12.50, while another coin with 1250 shows as 1250.
  if (coin.name == kVoucherName) {
    return Tavik::string_format2_t("%.2f  %s%s", coin.amount / 100.0, coin.unit.c_str(), coin.name.c_str());
  }
  return Tavik::string_format2_t("%d  %s%s", coin.amount, coin.unit.c_str(), coin.name.c_str());
}

bool CKMatchAward::init(const KMATCH_RULE& rule, const std::vector<MATCH_COIN>& coins, int rank) {
  matchName_ = rule.name;
  rank_ = rank;
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  const float s = ui::ScreenScale();
  const engine::Vec2 c = WindowCentre();

  if (auto board = engine::Sprite::Create("game/common/TableKMatch/awardBG.png")) {
    board->SetScale(s);
    board->SetPosition(c);
    AddChild(board);
  }
  if (auto seal = engine::Sprite::Create("platform/match/yinzhang.png")) {
    // The seal starts at twice its final size, 50 scaled units up and right of p, and reaches p in
    // half a second; easing in makes it speed up like a stamp coming down.
    const engine::Vec2 p = c + engine::Vec2{320 * s, -90 * s};
    seal->SetScale(2 * s);
    seal->SetPosition(p + engine::Vec2{50 * s, 50 * s});
    seal->RunAction(engine::Ease::In(
        engine::Parallel::Create({engine::ScaleTo::Create(0.5f, s), engine::MoveTo::Create(0.5f, p)}).get(), 4));
    AddChild(seal, 2);
  }
  if (auto line = TextLabel("    恭喜您在  " + matchName_ + "  中荣获", 40, {800, 400})) {
    line->SetAnchorPoint({0, 1});
    line->SetPosition(c + engine::Vec2{-400, 110});
    AddChild(line, 1);
  }
  if (auto name = TextLabel(IUser::shareLocalUser()->getName() + "：", 40 * s)) {
    name->SetAnchorPoint({0, 0.5f});
    name->SetPosition(c + engine::Vec2{-395 * s, 170 * s});
    AddChild(name, 1);
  }
  if (auto number =
          engine::DigitLabel::Create(std::to_string(rank_), "game/common/TableMatch/number.png", 57, 83, '0')) {
    number->SetAnchorPoint({0.5f, 0.5f});
    number->SetScale(s);
    number->SetPosition(c + engine::Vec2{0, -10 * s});
    AddChild(number, 1);
  }
  AddRedPacket(coins);
  return true;
}

void CKMatchAward::OnCreateBtns() {
  // Event's values are set from the kChoice constants, so the cast changes the type and not the
  // number.
  AddResultButtons(*this, 140, 6, [this](ResultChoice choice) { OnChoice(static_cast<Event>(choice)); });
}

void CKMatchAward::OnChoice(Event event) {
  // The owner may drop the popup while it is told.
  engine::Ref<CKMatchAward> keep(this);
  Report(event);
  // Share and play again leave the popup up; only return takes it down, after the owner has been
  // told.
  if (event == kReturn) {
    RemoveFromParent(true);
  }
}

void CKMatchAward::Report(Event event) {
  if (callback_) {
    callback_(event, this);
  }
}

}  // namespace match
