/*
 * Lays out the prize popup and supplies the parts of the red packet sequence that are particular
 * to a match. init places the board, seal, picture, name and rank, then passes the prizes to the
 * base class's AddRedPacket. Through the overrides PrizeLine and OnPrizesLanded the base class
 * gets each line's text and brings up the share button. The game id and rank stored by init are
 * used again when the share text is made.
 */
#include "match/match_award.h"

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "match/match_layout.h"
#include "match/match_texts.h"
#include "match/screenshot_share.h"
#include "services/game_traits.h"
#include "ui/button.h"
#include "ui/screen_scale.h"
#include "util/string_format.h"

namespace match {

namespace {

constexpr const char* kDefaultMatchPicture = MatchResData::kDefaultMatchNamePicture;

}  // namespace

engine::Ref<CMatchAward> CMatchAward::create(int gameId, std::string matchPicture, const MATCH_PERSONAL_STATE& standing,
                                             const std::vector<MATCH_COIN>& coins) {
  return ui::CreateInitialised<CMatchAward>(gameId, std::move(matchPicture), standing, coins);
}

std::string CMatchAward::CoinText(const MATCH_COIN& coin) {
  // Voucher amounts are held in hundredths: 1250 is written as 12.50 and 1200 as 12, without
  // decimals. Amounts of other prizes are written as they are.
  if (coin.name != kVoucherName) {
    return Tavik::string_format2_t("%d  %s%s", coin.amount, coin.unit.c_str(), coin.name.c_str());
  }
  if (coin.amount % 100 != 0) {
    return Tavik::string_format2_t("%.02f%s%s ", coin.amount / 100.0, coin.unit.c_str(), coin.name.c_str());
  }
  return Tavik::string_format2_t("%d%s%s ", coin.amount / 100, coin.unit.c_str(), coin.name.c_str());
}

std::string CMatchAward::ShareText(int gameId, int rank) {
  return Tavik::string_format2_t("我在%s比赛中荣获第%d名，还得到了系统奖品，小伙伴们都嫉妒死了！",
                                 GameTraits::GetGameName(gameId).c_str(), rank);
}

bool CMatchAward::init(int gameId, std::string matchPicture, const MATCH_PERSONAL_STATE& standing,
                       const std::vector<MATCH_COIN>& coins) {
  gameId_ = gameId;
  rank_ = standing.rank;
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  // The scale is applied to sizes and to offsets from the centre alike, so the layout keeps its
  // proportions: at 1.5 an offset of 320 becomes 480.
  const float s = ui::ScreenScale();
  const engine::Vec2 c = WindowCentre();

  if (auto board = engine::Sprite::Create("game/common/TableMatch/awardBG.png")) {
    board->SetScale(s);
    board->SetPosition(c);
    AddChild(board);
  }
  if (auto seal = engine::Sprite::Create("platform/match/yinzhang.png")) {
    const engine::Vec2 p = c + engine::Vec2{320 * s, -170 * s};
    // The seal starts at twice its final size, up and to the right of p, and shrinks onto p in
    // half a second like a stamp coming down.
    seal->SetScale(2 * s);
    seal->SetPosition(p + engine::Vec2{50 * s, 50 * s});
    seal->RunAction(engine::Ease::In(
        engine::Parallel::Create({engine::ScaleTo::Create(0.5f, s), engine::MoveTo::Create(0.5f, p)}).get(), 4));
    AddChild(seal, 2);
  }
  // Only an empty path gets the default; a path that can't be loaded leaves the picture out.
  if (matchPicture.empty()) {
    matchPicture = kDefaultMatchPicture;
  }
  if (auto picture = engine::Sprite::Create(matchPicture)) {
    picture->SetScale(s);
    picture->SetPosition(c + engine::Vec2{26 * s, 87 * s});
    AddChild(picture, 1);
  }
  if (auto name = TextLabel(standing.name + "：", 40 * s)) {
    // Anchored at its left edge, so a longer name grows to the right and its start stays in place.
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

void CMatchAward::touchEnded(const engine::Touch& touch) {
  if (prizesShown()) {
    // Removal may destroy the popup, so the method returns at once without using any member.
    // Earlier touches go on to the base class.
    RemoveFromParent(true);
    return;
  }
  CRedPacketAward::touchEnded(touch);
}

void CMatchAward::OnCreateFenXiang() {
  const float s = ui::ScreenScale();
  auto share = ui::CButton::create("game/common/TableMatch/fenxiang.png");
  if (!share) {
    return;
  }
  share->SetScale(s);
  share->m_nPressStyle = ui::CButton::kPressShrink;
  share->SetPosition(WindowCentre() + engine::Vec2{0, -250 * s});
  // The button is captured as a plain pointer; a counted reference inside its own handler would
  // keep the button alive.
  share->setButtonEvent(ui::CButton::kClicked,
                        [this, button = share.get()](ui::CButton::BtEvent) { OnFenXiangClick(button); });
  AddChild(share, 6);
}

void CMatchAward::OnFenXiangClick(engine::Node* /*sender*/) {
  ShareScreenshot(ShareText(gameId_, rank_));
}

}  // namespace match
