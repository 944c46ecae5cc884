#include "games/changsha/view/game_end_panel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/mahjong/view/hunan_end_parts.h"
#include "util/short_name.h"

namespace CSMJ {

namespace {

using MJ::SetShown;
using MJ::SetWidgetText;

// Hu counts from this one up are a big win.
constexpr int kBigWinCount = 4;
// The hand types keep this far from their row's top and bottom edges.
constexpr float kTypesMargin = 4;
constexpr const char* kTypesFont = "arial";

constexpr std::array<const char*, 30> kFanNames = {
    "庄",     "自摸",   "点炮",   "七对子", "十三幺", "飘胡",   "站立",   "穷胡",   "杠上开花", "大哥大",
    "三叉",   "四归一", "枪",     "二八将", "天胡",   "地胡",   "碰碰胡", "将将胡", "清一色",   "海底捞月",
    "海底炮", "抢杠胡", "杠上炮", "全求人", "大四喜", "六六顺", "缺一色", "板板胡", "平胡",     "豪华七对",
};

// The hand types stand one a line in columns of three, side by side in the row's types column; a winner with more
// than six makes the columns longer, and the block then shrinks together, about its left middle, to fit the row. The
// first column is the layout's label; the others are its children, so they show, hide and shrink with it.
constexpr std::size_t kTypesPerColumn = 3;
constexpr std::size_t kTypesColumns = 2;
constexpr float kTypesColumnWidth = 100;
constexpr float kTypesWidth = kTypesColumns * kTypesColumnWidth;
constexpr int kTypesColumnTag = 0x7e5;

void LayTypes(engine::ui::Widget* label, const std::vector<std::string>& lines, float rowHeight) {
  auto* first = dynamic_cast<engine::ui::TextLabel*>(label);
  if (first == nullptr) {
    std::string text;
    for (const std::string& line : lines) {
      text += line;
    }
    SetWidgetText(label, text);
    return;
  }
  while (label->ChildByTag(kTypesColumnTag) != nullptr) {
    label->RemoveChildByTag(kTypesColumnTag);
  }
  const std::size_t perColumn = std::max(kTypesPerColumn, (lines.size() + kTypesColumns - 1) / kTypesColumns);
  std::vector<std::string> columns((lines.size() + perColumn - 1) / perColumn);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    columns[j / perColumn] += lines[j];
  }
  first->SetText(columns.empty() ? std::string() : columns[0]);
  const engine::Size size = first->ContentSize();
  const engine::Label* look = first->GetLabel();
  for (std::size_t c = 1; c < columns.size(); ++c) {
    auto next = engine::ui::TextLabel::Create(columns[c], kTypesFont, look->FontSize());
    if (!next) {
      continue;
    }
    next->SetTextColor(look->Color());
    next->SetTag(kTypesColumnTag);
    next->SetAnchorPoint({0, 1});
    next->SetPosition(kTypesColumnWidth * static_cast<float>(c), size.height);
    label->AddChild(next);
  }
  // Every line ends in a line break, so the label measures one empty line below the last: the block is centred and
  // fitted on the lines that show.
  const std::size_t shownLines = std::min(perColumn, lines.size());
  const float lineHeight = size.height / static_cast<float>(shownLines + 1);
  const float shown = size.height - lineHeight;
  if (size.height > 0) {
    label->SetAnchorPoint({0, (lineHeight + shown / 2) / size.height});
  }
  const float room = rowHeight - kTypesMargin * 2;
  float scale = 1.0f;
  if (shown > room && room > 0) {
    scale = room / shown;
  }
  const float width =
      columns.size() > 1 ? kTypesColumnWidth * static_cast<float>(columns.size() - 1) + size.width : size.width;
  if (width * scale > kTypesWidth) {
    scale = kTypesWidth / width;
  }
  label->SetScale(scale);
}

const MJ::HunanEndLook kLook = {
    .sheetFile = "game/csmj/csmj_jiesuan/csmj_jiesuan.csb",
    .drawn = {.file = "game/csmj/GameEnd/huangzhuang.csb",
              .buttons = {"game/csmj/GameEnd/return.png", "game/csmj/GameEnd/changeTable.png",
                          "game/csmj/GameEnd/start.png"},
              .buttonX = {-180, 1, 180},
              .buttonY = 170},
    .touchesOn = false,
    .dropsDrawnFile = true,
};

}  // namespace

GameEndPanel::GameEndPanel() : HunanEndPanel(kLook) {}

std::string GameEndPanel::GetFanText(int type, int) {
  if (type < 0 || type >= static_cast<int>(kFanNames.size())) {
    return "未知类型";
  }
  return kFanNames[type];
}

void GameEndPanel::FillSheet(engine::ui::Widget& layout) {
  engine::ui::Widget* sheet = engine::ui::FindWidget(&layout, "Image_1");
  if (sheet == nullptr) {
    return;
  }
  for (int view = 0; view < kViewCount; ++view) {
    const std::string name = "Panel_player_" + std::to_string(view);
    if (engine::ui::Widget* row = engine::ui::FindWidget(sheet, name)) {
      FillRow(row, view);
    }
  }
  if (engine::ui::Widget* buttons = engine::ui::FindWidget(sheet, "Panel_86")) {
    using engine::ui::TouchEventType;
    using engine::ui::Widget;
    const std::array<std::pair<const char*, void (GameEndPanel::*)(Widget*, TouchEventType)>, 4> handlers = {{
        {"Button_share", &GameEndPanel::touchButtonShare},
        {"Button_return", &GameEndPanel::touchButtonBack},
        {"Button_change", &GameEndPanel::touchButtonChangeTable},
        {"Button_start", &GameEndPanel::touchButtonContinue},
    }};
    for (const auto& entry : handlers) {
      const auto handler = entry.second;
      if (Widget* button = engine::ui::FindWidget(buttons, entry.first)) {
        button->AddTouchEventListener(
            [this, handler](Widget* sender, TouchEventType type) { (this->*handler)(sender, type); });
      }
    }
  }
  const bool localWon = data_.winnerMark[0] > 0;
  SetShown(sheet, "Image_win", localWon);
  SetShown(sheet, "Image_lose", !localWon);
}

void GameEndPanel::FillRow(engine::Node* row, int view) {
  const bool winner = data_.winnerMark[view] > 0;
  if (engine::ui::Widget* name = engine::ui::FindWidget(row, "Label_name_0")) {
    SetWidgetText(name, NameToShortName(data_.nickNames[view].c_str()));
  }
  // The bird sign marks its seat when that seat had a part in the win: everyone on a self-drawn win, else the
  // discarder and the winners.
  const bool birdCounts = data_.endKind == plovex::kCsmjEndSelfDrawn || data_.endKind == plovex::kCsmjEndSelfDrawnToo ||
                          (data_.endKind == plovex::kCsmjEndOnDiscard && (view == data_.dianpaoView || winner));
  SetShown(row, "Image_sign_zhongniao_0", view == data_.birdView && birdCounts);
  SetShown(row, "Image_sign_zimo_0", data_.winKind[view] == 1 && winner);
  SetShown(row, "Image_sign_zhuang_0", view == data_.bankerView);
  SetShown(row, "Image_sign_hu_0", winner && data_.winKind[view] != 3);
  SetShown(row, "Image_sign_dianpao_0", data_.endKind == plovex::kCsmjEndOnDiscard && view == data_.dianpaoView);

  if (engine::ui::Widget* types = engine::ui::FindWidget(row, "BitmapLabel_paixing_0")) {
    types->SetVisible(winner);
    if (winner) {
      std::vector<std::string> lines;
      const std::vector<int>& fans = data_.fanTypes[view];
      const std::vector<int>& values = data_.fanValues[view];
      for (std::size_t j = 0; j < fans.size(); ++j) {
        // A hand type without its value counts as 0.
        const int value = j < values.size() ? values[j] : 0;
        lines.push_back(GetFanText(fans[j], value) + " " + "\n");
      }
      LayTypes(types, lines, row->ContentSize().height);
    }
  }
  if (engine::ui::Widget* count = engine::ui::FindWidget(row, "BitmapLabel_hufa_0")) {
    count->SetVisible(winner);
    if (winner) {
      const int n = data_.huCount[view];
      SetWidgetText(count, (n < kBigWinCount ? "小胡:" : "大胡:") + std::to_string(n));
    }
  }
  if (engine::ui::Widget* score = engine::ui::FindWidget(row, "BitmapLabel_jiesuan_0")) {
    SetWidgetText(score, std::to_string(data_.score[view]));
  }
  if (engine::ui::Widget* gold = engine::ui::FindWidget(row, "BitmapLabel_gold_0")) {
    SetWidgetText(gold, std::to_string(data_.gold[view]));
  }
}

void GameEndPanel::touchButtonContinue(engine::ui::Widget*, engine::ui::TouchEventType type) {
  if (type == engine::ui::TouchEventType::kEnded) {
    OnContinueClick();
  }
}

void GameEndPanel::touchButtonBack(engine::ui::Widget*, engine::ui::TouchEventType type) {
  if (type == engine::ui::TouchEventType::kEnded) {
    OnBackClick();
  }
}

void GameEndPanel::touchButtonChangeTable(engine::ui::Widget*, engine::ui::TouchEventType type) {
  if (type == engine::ui::TouchEventType::kEnded) {
    OnChangeTableClick();
  }
}

void GameEndPanel::touchButtonShare(engine::ui::Widget*, engine::ui::TouchEventType type) {
  if (type == engine::ui::TouchEventType::kEnded) {
    OnShareClick();
  }
}

}  // namespace CSMJ
