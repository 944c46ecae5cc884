/*
 * Builds the popup once from a match profile and does not follow later changes to it. RulesText
 * makes the text, init lays out board, text and close button around the window centre at the
 * screen scale, and both the button and a touch ending outside the board remove the popup.
 */
#include "match/match_rule_panel.h"

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"
#include "ui/screen_scale.h"
#include "util/string_format.h"

namespace match {

namespace {

// Takes exactly one number, the match length; the periods are appended after the last heading.
constexpr char kRules[] =
    "1、日常比赛赛制采用积分制度，每场比赛为%d分钟；\n\n2、在规定的时间内获得游戏积分。比赛结束后，积\n分清零；\n\n3、"
    "比赛积分按照：游戏输赢的番数计算，赢加相应番\n数的积分、平和输不加减分；\n\n4、比赛奖励：栩栩券、游戏金币、会员时"
    "间;"
    "\n\n5、比赛时间:\n";
constexpr char kPeriod[] = "%02d：%02d ~ %02d：%02d\n";
// The rules are formatted into a buffer of this many bytes, the terminating zero included.
constexpr int kRulesBuffer = 1024;

// The board's area in window coordinates, from kBoardSize and not from the loaded picture. At
// scale 1 in a 1280 by 720 window its lower-left corner is at 308, 13.5.
engine::Rect BoardRect() {
  const engine::Size window = engine::Director::instance().WinSize();
  const float s = ui::ScreenScale();
  const engine::Size board{CMatchRulePanel::kBoardSize.width * s, CMatchRulePanel::kBoardSize.height * s};
  return {window.width / 2 - board.width / 2, window.height / 2 - board.height / 2, board.width, board.height};
}

}  // namespace

engine::Ref<CMatchRulePanel> CMatchRulePanel::create(const MATCH_PROFILE& profile) {
  return ui::CreateInitialised<CMatchRulePanel>(profile);
}

std::string CMatchRulePanel::RulesText(const MATCH_PROFILE& profile) {
  // Just the fixed part goes through the buffer. Periods are added to the string afterwards, so
  // their number is not bound by the buffer size.
  char buffer[kRulesBuffer];
  Tavik::string_format_t(buffer, kRulesBuffer, kRules, profile.minutes);
  std::string text = buffer;
  for (const auto& [start, end] : profile.periods) {
    // Splits minutes after midnight into hours and minutes: a period from 570 to 1350 reads 09：30
    // ~ 22：30.
    text += Tavik::string_format2_t(kPeriod, start / 60, start % 60, end / 60, end % 60);
  }
  return text;
}

bool CMatchRulePanel::init(const MATCH_PROFILE& profile) {
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  const engine::Size window = engine::Director::instance().WinSize();
  const float s = ui::ScreenScale();
  const engine::Vec2 c{window.width / 2, window.height / 2};

  if (auto board = engine::Sprite::Create("game/common/TableMatch/MatchRuleBg.png")) {
    board->SetScale(s);
    board->SetPosition(c);
    AddChild(board);
  }
  if (auto rules = engine::Label::Create(RulesText(profile), "arial", 22 * s)) {
    // Anchored at the upper left corner, so more periods make the text grow downwards from a fixed
    // top.
    rules->SetAnchorPoint({0, 1});
    rules->SetPosition(c + engine::Vec2{-246 * s, 160 * s});
    rules->SetColor(kTextColour);
    AddChild(rules, 1);
  }
  if (auto close = ui::CButton::create("game/common/TableMatch/RuleBtn.png")) {
    close->SetScale(s);
    close->m_nPressStyle = ui::CButton::kPressShrink;
    // Measured from the window's bottom edge, while the text is placed from the centre.
    close->SetPosition(window.width / 2, 100 * s);
    close->setButtonEvent(ui::CButton::kClicked,
                          [this, button = close.get()](ui::CButton::BtEvent) { OnCloseClick(button); });
    AddChild(close, 1);
  }
  return true;
}

void CMatchRulePanel::OnCloseClick(engine::Node* /*sender*/) {
  RemoveFromParent(true);
}

void CMatchRulePanel::touchEnded(const engine::Touch& touch) {
  // Just the end of the touch counts: one that starts on the board and is lifted outside it closes
  // the popup as well.
  if (!BoardRect().ContainsPoint(touch.Location())) {
    RemoveFromParent(true);
  }
}

}  // namespace match
