/*
 * Builds the result panel of a finished four-seat hand from the server's end record. SetGameEnd
 * runs the whole build: the background comes first because the rest hangs from it, then the title,
 * the winner's tiles and fans unless the hand was drawn, the score sheet, the avatar and the
 * buttons. Pictures and texts on the sheets are placed by their distance from the parent's top
 * edge. A button click goes through Fire to the callback handed in with the record.
 */
#include "games/national/view/game_end_panel.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "games/common/chair_list.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/record_readers.h"
#include "games/mahjong/view/table_parts.h"
#include "games/mahjong/view/winner_tiles.h"
#include "games/national/rules/result_text.h"
#include "games/national/view/game_table.h"
#include "games/national/view/mj_card.h"
#include "ui/button.h"

namespace GBMJ {

namespace {

constexpr engine::Color3B kInk{111, 42, 9};
constexpr float kFontSize = 24;
// With two melds and seven hand tiles the hand starts at 334 + 2 * 120 = 574 and ends its steps at
// 574 + 7 * 35 = 819, so the winning tile stands at 829.
constexpr MJ::WinnerRowPlaces kTileRow = {
    .firstMeldX = 334, .y = 102, .meldStep = 120, .handStep = 35, .winningGap = 10};
constexpr int kChairs = 4;
constexpr std::array<float, kChairs> kRowsFromTop = {61, 102, 142, 183};
constexpr float kButtonsY = 64;
constexpr float kAvatarX = 14;
constexpr const char* kNoPlayer = "(玩家名称)";
constexpr float kFansFromTop = 90;
// The fans keep this far above the card sheet's bottom edge.
constexpr float kFansMargin = 6;

// A picture whose anchor lies `fromTop` below its parent's top edge.
engine::Ref<engine::Sprite> AddFromTop(engine::Node* parent, const char* file, float x, float fromTop,
                                       engine::Vec2 anchor = {0, 1}) {
  // The y axis runs upwards, so the distance is taken from the parent's height: 61 below the top
  // of a parent 300 high is y 239.
  return MJ::AddPicture(parent, file, {x, parent->ContentSize().height - fromTop}, 1, anchor);
}

engine::Ref<engine::Label> AddText(engine::Node* parent, const std::string& text, float x, float fromTop, bool right) {
  auto label = engine::Label::Create(text, "arial", kFontSize);
  if (label) {
    label->SetColor(kInk);
    // A right-hand anchor makes the figures end at x, so that numbers of different lengths line up
    // on their last digit.
    label->SetAnchorPoint(right ? engine::Vec2{1, 1} : engine::Vec2{0, 1});
    label->SetPosition(x, parent->ContentSize().height - fromTop);
    parent->AddChild(label);
  }
  return label;
}

// A winner with many fans would run their lines out of the bottom of the card sheet: the lines shrink together,
// about their top left, until the ones that show fit the room below their place. (A text that ends in a line break
// measures an empty line after it.)
void FitFansIntoSheet(engine::Label* fans, float room) {
  // No room would give a scale of zero or below.
  if (fans == nullptr || room <= 0) {
    return;
  }
  const std::string& text = fans->String();
  const auto breaks = static_cast<float>(std::count(text.begin(), text.end(), '\n'));
  // The label is taken as equal lines, one more than its breaks. A height of 90 with two breaks
  // makes lines of 30; if the text ends in a break, only 60 of that shows.
  const float line = fans->ContentSize().height / (breaks + 1);
  const float shown = !text.empty() && text.back() == '\n' ? line * breaks : line * (breaks + 1);
  // Text that fits keeps its full size and is never enlarged; 80 shown in a room of 60 is scaled
  // to 0.75.
  fans->SetScale(shown > room ? room / shown : 1.0f);
}

}  // namespace

engine::Ref<GameEndPanel> GameEndPanel::create() {
  auto panel = engine::MakeRef<GameEndPanel>();
  // A failed init gives null, so the caller checks the panel before it calls SetGameEnd.
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

void GameEndPanel::Fire(EventType event) {
  if (callback_) {
    callback_(event);
  }
}

void GameEndPanel::SetGameEnd(const plovex::MSG_GBMJ_GAMEEND& record, int localChair, const GameTable* table,
                              Callback callback) {
  callback_ = std::move(callback);
  const engine::Size w = games::Win();
  background_ = MJ::AddPicture(this, "game/gbmj/result/BG.png", {w.width / 2, w.height / 2}, games::S());
  // Without its background the panel stays empty, and with no buttons the callback is never fired.
  if (!background_) {
    return;
  }
  engine::Sprite* bg = background_.get();
  const bool drawn = record.endKind.value() == plovex::kGbmjEndDrawn;
  // A drawn game carries winner chair -1, so a negative local chair must not be compared with it:
  // the avatar below is chosen by this flag alone, without looking at `drawn`.
  const bool localWon = localChair >= 0 && record.winnerChair.value() == localChair;
  if (drawn) {
    // The negative distance lets the title stand 2 units above the background's top edge.
    title_ = AddFromTop(bg, "game/common/mahjong/GameEnd/TitleHuang.png", 6, -2);
  } else if (localWon) {
    title_ = AddFromTop(bg, "game/common/mahjong/GameEnd/TitleWin.png", 6, -2);
  } else {
    title_ = AddFromTop(bg, "game/common/mahjong/GameEnd/TitleLose.png", 231, -2);
  }
  if (!drawn) {
    BuildTiles(record);
  }
  // A drawn hand has no card sheet, so the score sheet moves up by 100 into the free space.
  scoreSheet_ = AddFromTop(bg, "game/gbmj/result/ScoreBG.png", 28, drawn ? 230 : 330);
  BuildScores(record, table);
  // Inside the frame: further left it spills over the frame's edge.
  avatar_ =
      AddFromTop(bg, localWon ? "game/common/mahjong/GameEnd/Avatar.png" : "game/common/mahjong/GameEnd/AvatarWeep.png",
                 kAvatarX, 52);
  const std::array<std::pair<const char*, float>, 4> buttons = {{
      {"game/gbmj/result/button_xuanyao.png", 129},
      {"game/gbmj/result/button_fanhui.png", 349},
      {"game/gbmj/result/button_huanzhuo.png", 533},
      {"game/gbmj/result/button_kaishi.png", 720},
  }};
  // Matched with the pictures above by index: a change of order in one list needs the same change
  // in the other.
  const std::array<EventType, 4> events = {kShare, kBack, kChangeTable, kContinue};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto button = ui::CButton::create(buttons[i].first);
    if (!button) {
      continue;
    }
    const engine::Size size = button->ContentSize();
    // The listed x and kButtonsY give the lower left corner, while the position set is the centre:
    // a picture 160 wide listed at 129 is placed at x 209.
    button->SetPosition(buttons[i].second + size.width / 2, kButtonsY + size.height / 2);
    button->m_nPressStyle = ui::CButton::kPressShrink;
    // Copied for the handler, so that each button keeps its own event after the loop has moved on.
    const EventType event = events[i];
    button->setButtonEvent(ui::CButton::kClicked, [this, event](ui::CButton::BtEvent) { Fire(event); });
    bg->AddChild(button);
  }
}

void GameEndPanel::BuildTiles(const plovex::MSG_GBMJ_GAMEEND& record) {
  cardSheet_ = AddFromTop(background_.get(), "game/gbmj/result/CardBG.png", 23, 153);
  if (!cardSheet_) {
    return;
  }
  engine::Sprite* sheet = cardSheet_.get();
  MJ::LayWinnerTiles(sheet, kTileRow, kCardStyle, MJ::OffersOf(record.winnerMelds),
                     MJ::TilesOf(record.winnerHand.bytes()), record.winningTile.value());
  std::vector<std::pair<std::string, int>> fans;
  for (const auto& fan : record.fans) {
    // Limits the text whatever the record's length; the fans beyond the limit are left out.
    if (fans.size() >= MJ::kMostTiles) {
      break;
    }
    fans.emplace_back(std::string(fan.name.str()), fan.fan.value());
  }
  fans_ = AddText(sheet, FanText(fans), 320, kFansFromTop, false);
  // The fitting measures the finished label, so it comes after the text is set, and it accepts a
  // label that could not be made.
  FitFansIntoSheet(fans_.get(), sheet->ContentSize().height - kFansFromTop - kFansMargin);
}

void GameEndPanel::BuildScores(const plovex::MSG_GBMJ_GAMEEND& record, const GameTable* table) {
  engine::Sprite* sheet = scoreSheet_.get();
  if (sheet == nullptr) {
    return;
  }
  AddFromTop(sheet, "game/gbmj/result/NicknameText.png", 383, 2);
  AddFromTop(sheet, "game/gbmj/result/ScoreText.png", 640, 3);
  AddFromTop(sheet, "game/gbmj/result/GoldText.png", 821, 4);
  for (int chair = 0; chair < kChairs; ++chair) {
    const float row = kRowsFromTop[chair];
    // Without a table, a seat or a player in it, the row shows the placeholder name but still gets
    // its score and gold from the record.
    const MJ::NationalSeat* seat = table != nullptr ? table->GetPlayerByChairId(chair) : nullptr;
    const ITablePlayer* player = seat != nullptr ? seat->player() : nullptr;
    AddText(sheet, player != nullptr ? player->GetNickName() : kNoPlayer, 355, row, false);
    // A list that leaves the chair out counts it as 0.
    AddText(sheet, SignedFigure(games::AtChair(record.scoreByChair, chair)), 700, row + 1, true);
    AddText(sheet, SignedFigure(games::AtChair(record.goldByChair, chair)), 880, row + 1, true);
  }
  // Marks go on the rows of chairs 0 to 3; a chair outside them has no row and gets none.
  const auto mark = [sheet](int chair, const char* file, float x) {
    if (chair >= 0 && chair < kChairs) {
      AddFromTop(sheet, file, x, kRowsFromTop[chair] - 3);
    }
  };
  // A win on a discard marks both the winner and the discarder, a self-drawn win the winner alone,
  // and any other ending neither.
  switch (record.endKind.value()) {
    case plovex::kGbmjEndOnDiscard:
      mark(record.winnerChair.value(), "game/gbmj/result/HuMark.png", 317);
      mark(record.discarderChair.value(), "game/gbmj/result/FangHuMark.png", 298);
      break;
    case plovex::kGbmjEndSelfDrawn:
      mark(record.winnerChair.value(), "game/gbmj/result/ZiMoMark.png", 298);
      break;
    default:
      break;
  }
  // Outside the switch because the banker is marked however the hand ended, in a column of its own
  // clear of the win marks.
  mark(record.bankerChair.value(), "game/gbmj/result/ZhuangMark.png", 487);
}

}  // namespace GBMJ
