/*
 * Shows the puzzles as a scrolling table and builds each row's two buttons, with their miniature
 * boards, when the table view asks for that row. A puzzle starts only if two events meet: the
 * table view reports a touched cell, which arms the list, and then the button's handler reaches
 * GoGame. Scrolling disarms it again. GoGame takes the list off the screen before it tells the
 * host which board to start.
 */
#include "games/xiangqi/view/chess_crack.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/layout_panel.h"
#include "games/xiangqi/view/screen.h"
#include "games/xiangqi/view/stone_pictures.h"

namespace CCHESS {

namespace {

constexpr char kLayout[] = "game/chinesechess/GameStart/GameBreak.csb";
constexpr char kCellPicture[] = "game/chinesechess/qipudi.png";
constexpr char kMask[] = "game/chinesechess/zhezhao.png";
constexpr engine::Color3B kNameColour{255, 240, 190};
constexpr float kNameFontSize = 26;
constexpr float kMiniatureScale = 0.45f;
constexpr int kListZ = 3;
constexpr int kMaskZ = 4;
// Room above the list for the title and the back button.
constexpr float kTopRoom = 200;

}  // namespace

engine::Ref<CChessCrack> CChessCrack::create(ICrackHost* table) {
  auto list = engine::MakeRef<CChessCrack>();
  if (!list->init(table)) {
    return nullptr;
  }
  return list;
}

bool CChessCrack::init(ICrackHost* table) {
  // A plain pointer that does not keep the host alive; GoGame accepts null and then only closes
  // the list.
  table_ = table;
  const engine::Vec2 stretch = Stretch();
  const engine::Size w = Win();
  layout_ = LoadStretchedLayout(kLayout);
  if (layout_) {
    AddChild(layout_, kLayoutZ);
  }
  table_view_ = engine::TableView::Create(this, {w.width * stretch.x, (w.height - kTopRoom) * stretch.y});
  table_view_->SetFillOrder(engine::TableView::FillOrder::kTopDown);
  table_view_->SetTableDelegate(this);
  table_view_->SetPosition(10, 0);
  table_view_->SetTouchEnabled(true);
  AddChild(table_view_, kListZ);
  if (auto mask = engine::Sprite::Create(kMask)) {
    mask->SetAnchorPoint({0, 0});
    mask->SetPosition(0, 0);
    mask->SetScale(stretch.x, stretch.y);
    // The mask lies one level above the list, so the rows scroll beneath it.
    AddChild(mask, kMaskZ);
  }
  SetTouchEnabled(true);
  return true;
}

void CChessCrack::SetCarck(Callback callback) {
  callback_ = std::move(callback);
  // Without the layout there is no back button, though the callback is still stored.
  if (layout_) {
    BindLayoutButton(layout_.get(), "btnBackBreak", [this] { OnBackClick(); });
  }
}

void CChessCrack::OnBackClick() {
  ReportKeptAlive(this, callback_, kBack);
}

engine::Size CChessCrack::cellSizeForTable(engine::TableView*) {
  const float s = S();
  return {365 * s, 415 * s};
}

std::size_t CChessCrack::numberOfCellsInTableView(engine::TableView*) {
  // 76 rows of two give 152 places for 151 puzzles, so one place stays empty.
  return kListRows;
}

engine::Ref<engine::TableViewCell> CChessCrack::tableCellAtIndex(engine::TableView*, std::size_t row) {
  auto cell = engine::TableViewCell::Create();
  auto layer = engine::Layer::Create();
  cell->AddChild(layer);
  const engine::Vec2 stretch = Stretch();
  const float s = S();
  for (int k = 1; k <= 2; ++k) {
    // Puzzle numbers start at 1 because index 0 is the opening position. Row 0 holds 1 and 2; row
    // 75 gives 151 and 152, and the second is skipped.
    const int n = 2 * static_cast<int>(row) + k;
    if (n > kPuzzleCount) {
      continue;
    }
    auto ground = engine::NineSlice::Create(kCellPicture);
    if (!ground) {
      continue;
    }
    const engine::Size size = ground->ContentSize();
    auto button = engine::ControlButton::Create(ground.get());
    button->SetPreferredSize(size);
    // The two buttons are centred at 175 and 532 before stretching.
    button->SetPosition((357.0f * k - 182) * stretch.x, 200 * stretch.y);
    // The tag is one less than the board index; GoGame adds the one back.
    button->SetTag(n - 1);
    button->AddHandler(engine::ControlButton::kTouchUpInside,
                       [this](engine::ControlButton* sender, engine::ControlButton::Event) { GoGame(sender); });
    char number[16];
    std::snprintf(number, sizeof number, "%02d:", n);
    const std::string title = number + std::string(NameOfIndex(n));
    if (auto name = engine::Label::Create(title, "arial", kNameFontSize * s)) {
      name->SetColor(kNameColour);
      // The name and the stones are children of the button, so their positions are measured inside
      // it and follow it as the list scrolls.
      name->SetPosition(175, 360);
      button->AddChild(name);
    }
    if (const Board* board = BoardOfIndex(n)) {
      for (int i = 0; i < kCells; ++i) {
        const int code = (*board)[i];
        if (!IsPieceCode(code)) {
          continue;
        }
        // Each colour has its own offset from stone code to picture index. A result outside the
        // picture table is skipped before it can index stoneLittle.
        const int picture = IsRedCode(code) ? code - 1 : code - 4;
        if (picture < 0 || picture >= kStonePictures) {
          continue;
        }
        auto stone = engine::Sprite::Create(stoneLittle[picture]);
        if (!stone) {
          continue;
        }
        const int x = i % kColumns;
        // Board cells start at the top row but y grows upwards on the screen: with 9 columns and
        // 10 rows, cell 0 becomes x 0, y 9 and is drawn at (43, 319).
        const int y = kRows - 1 - i / kColumns;
        stone->SetPosition(34.0f * x + 43, 31.0f * y + 40);
        stone->SetScale(kMiniatureScale);
        button->AddChild(stone);
      }
    }
    layer->AddChild(button);
  }
  return cell;
}

void CChessCrack::tableCellTouched(engine::TableView*, engine::TableViewCell*) {
  touched_ = true;
}

void CChessCrack::scrollViewDidScroll(engine::ScrollView*) {
  // A scroll after the touch cancels it, so the button event that ends a drag finds touched_ false
  // and GoGame returns.
  touched_ = false;
}

void CChessCrack::GoGame(engine::ControlButton* button) {
  if (!touched_ || button == nullptr) {
    return;
  }
  // Removing the list from its parent would free it under this call: it lives until the call returns, and the
  // table's own teardown finds it gone.
  engine::Ref<CChessCrack> keep(this);
  chosen_ = button->Tag();
  // One touch starts at most one puzzle; another start needs a newly reported cell touch.
  touched_ = false;
  RemoveFromParent();
  if (table_ != nullptr) {
    table_->InitGaming(chosen_ + 1);
  }
}

}  // namespace CCHESS
