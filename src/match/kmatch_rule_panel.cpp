/*
 * Puts a match's rules and current state into a scrolling panel, built once in init. Each section
 * is a bare sprite holding a caption and its value, and its content size tells init how far up the
 * next section goes, so a section must set that size before it is returned. The static text
 * methods turn the state into wording; the stage number they read counts from 1, which makes it
 * also the index of the next stage in stages.
 */
#include "match/kmatch_rule_panel.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/widget/label.h"
#include "engine/widget/scroll_view.h"
#include "match/match_layout.h"
#include "match/match_texts.h"
#include "util/string_format.h"

namespace match {

namespace {

constexpr const char* kFont = "arial";
constexpr engine::Color3B kTitleColour{255, 42, 0};
constexpr engine::Color3B kInkColour{107, 31, 1};
constexpr float kTextSize = 30;
constexpr float kValueX = 160;
constexpr float kContentWidth = 600;

engine::Ref<engine::Label> InkLabel(const std::string& text, engine::Vec2 anchor) {
  auto label =
      engine::Label::Create(text, kFont, kTextSize, {}, engine::TextAlignment::kLeft, engine::VerticalAlignment::kTop);
  if (label) {
    label->SetColor(kInkColour);
    label->SetAnchorPoint(anchor);
  }
  return label;
}

// A caption and its value side by side, the block as high as the value.
engine::Ref<engine::Sprite> CaptionBlock(const char* caption, const std::string& value) {
  auto block = engine::Sprite::Create();
  auto title = InkLabel(caption, {0, 0});
  auto text = InkLabel(value, {0, 0});
  title->SetPosition(0, 0);
  text->SetPosition(kValueX, 0);
  block->AddChild(title);
  block->AddChild(text);
  // Only the height matters for the stacking in init; it grows with the number of lines in the
  // value.
  block->SetContentSize({0, text->ContentSize().height});
  return block;
}

// The stage as "round a/b, game c/d".
std::string StageProgress(const char* stageName, const KMATCH_STATE& state) {
  // Stage 1 of 3 and game 2 of 4 give （第1/3轮，第2/4局） after the stage name; the stage is printed
  // just as it is stored.
  return Tavik::string_format2_t("%s（第%d/%d轮，第%d/%d局）", stageName, state.stage,
                                 static_cast<int>(state.stages.size()), state.game, state.gamesPerStage);
}

}  // namespace

engine::Ref<CKMatchRulePanel> CKMatchRulePanel::create(const KMATCH_RULE& rule, const KMATCH_STATE& state) {
  return ui::CreateInitialised<CKMatchRulePanel>(rule, state);
}

std::string CKMatchRulePanel::StageText(const KMATCH_STATE& state) {
  switch (state.phase) {
    case kKMatchPhaseWaiting:
    case kKMatchPhaseWaitingToo:
      return "等待比赛开始";
    case kKMatchPhasePreliminary:
      return StageProgress("预赛", state);
    case kKMatchPhaseWaitingFinal:
      return "等待决赛开始";
    case kKMatchPhaseFinal:
      return StageProgress("决赛", state);
    case kKMatchPhaseEnded:
      return "比赛结束";
    default:
      return "未知";
  }
}

std::string CKMatchRulePanel::SystemText(const KMATCH_STATE& state) {
  switch (state.system) {
    case plovex::kKMatchSystemKnockout:
      return "打立出局";
    case plovex::kKMatchSystemSwiss:
      return "瑞士移位";
    case plovex::kKMatchSystemFixedGames:
      return "定局积分";
    default:
      return "未知";
  }
}

std::string CKMatchRulePanel::PromotionText(const KMATCH_STATE& state) {
  const int i = state.stage;
  // Tested before the cast below, since a negative number turned into size_t would be huge and
  // read as the last stage.
  if (i < 0) {
    return {};
  }
  // With stages of 16, 8 and 4 players, stage 1 reads index 1 and says the top 8 go on; stage 3 is
  // past the end, so it is the one that decides the winner.
  if (static_cast<std::size_t>(i) >= state.stages.size()) {
    return "决出第一名";
  }
  return Tavik::string_format2_t("前%d名晋级", state.stages[static_cast<std::size_t>(i)]);
}

engine::Ref<engine::Sprite> CKMatchRulePanel::CreateJieDuan(const KMATCH_STATE& state) {
  return CaptionBlock("当前阶段", StageText(state));
}

engine::Ref<engine::Sprite> CKMatchRulePanel::CreateSaizhi(const KMATCH_STATE& state) {
  return CaptionBlock("当前赛制", SystemText(state));
}

engine::Ref<engine::Sprite> CKMatchRulePanel::CreateJinjiTiaoJian(const KMATCH_STATE& state) {
  return CaptionBlock("晋级条件", PromotionText(state));
}

std::string CKMatchRulePanel::GetRankFromTo(const KMATCH_RULE& rule) {
  return RankRangeLines(rule.awards);
}

std::string CKMatchRulePanel::GetRankPrize(const KMATCH_RULE& rule) {
  return RankPrizeLines(rule.awards);
}

engine::Ref<engine::Sprite> CKMatchRulePanel::CreateAward(const KMATCH_RULE& rule) {
  auto block = engine::Sprite::Create();
  auto caption = InkLabel("奖励方案", {0, 1});
  auto ranks = InkLabel(GetRankFromTo(rule), {0, 1});
  auto prizes = InkLabel(GetRankPrize(rule), {0, 1});
  const float height = std::max(ranks->ContentSize().height, prizes->ContentSize().height);
  const float ranksWidth = ranks->ContentSize().width;
  caption->SetPosition(0, height);
  ranks->SetPosition(kValueX, height);
  // 190 is kValueX plus a gap of 30: ranks 120 wide span 160 to 280, and the prizes start at 310.
  prizes->SetPosition(ranksWidth + 190, height);
  block->AddChild(caption);
  block->AddChild(ranks);
  block->AddChild(prizes);
  block->SetContentSize({ranksWidth + 190 + prizes->ContentSize().width, height});
  return block;
}

bool CKMatchRulePanel::init(const KMATCH_RULE& rule, const KMATCH_STATE& state) {
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  DimWindow(*this);
  const engine::Size window = engine::Director::instance().WinSize();
  const engine::Vec2 centre = WindowCentre();
  AddDialogFrame(*this);
  if (auto board = engine::Sprite::Create("lobby/gameRoom/matchAwardBg.png")) {
    board->SetPosition(centre);
    AddChild(board);
  }
  if (auto title = engine::Label::Create(rule.name, kFont, 36)) {
    title->SetColor(kTitleColour);
    title->SetPosition(centre + engine::Vec2{0, 172});
    AddChild(title);
  }

  // The blocks stack upwards from the prize table.
  auto content = engine::Layer::Create();
  content->SetAnchorPoint({0, 0});
  float y = 30;
  // Listed from bottom to top, so the current stage ends up uppermost.
  for (const engine::Ref<engine::Sprite>& block :
       {CreateAward(rule), CreateJinjiTiaoJian(state), CreateSaizhi(state), CreateJieDuan(state)}) {
    block->SetAnchorPoint({0, 0});
    block->SetPosition(0, y);
    content->AddChild(block);
    // With heights of 120, 34, 34 and 34, the bottoms lie at 30, 150, 184 and 218, plus one, two
    // and three gaps for the later ones. The loop adds a gap after the last block too, which the
    // size below takes off again.
    y += block->ContentSize().height + kBlockGap;
  }
  // The top of the stage block, which is the last one placed, plus 30.
  content->SetContentSize({kContentWidth, y - kBlockGap + 30});

  auto view = engine::ScrollView::Create(kViewSize, content);
  view->SetDirection(engine::ScrollView::Direction::kVertical);
  view->SetContentSize(content->ContentSize());
  view->SetTouchEnabled(true);
  // 300 is half of kContentWidth, which centres the content across the window.
  view->SetPosition(window.width / 2 - 300, 175);
  AddChild(view);
  // The lowest offset brings the top of the content into view, so the panel opens on the current
  // stage. It depends on the content size, so it comes after that is set.
  view->SetContentOffset({0, view->MinContainerOffset().y});
  return true;
}

}  // namespace match
