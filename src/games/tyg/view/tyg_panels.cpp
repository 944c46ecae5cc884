/*
 * Builds three pop-up panels, the banker queue, the player list and the trend grid, and holds the
 * board methods that open them. An opening method first removes a panel of its kind that is still
 * open, then adds the new one to the board and keeps a raw pointer to it. The two lists are table
 * views that ask their panel for rows by index, and a row looks its player up by chair when it is
 * made. Closing clears the board's static pointer first, then hides the panel and removes it
 * through an action.
 */
#include "games/tyg/view/tyg_panels.h"

#include <algorithm>
#include <cstdio>

#include "engine/action/instant_actions.h"
#include "games/common/screen.h"
#include "games/tyg/messages.h"
#include "games/tyg/view/tyg_board.h"
#include "games/tyg/view/tyg_logic.h"
#include "ui/button.h"

namespace TYG {

namespace {

constexpr char kFont[] = " ";
constexpr float kFontSize = 26;
constexpr engine::Size kRow{760, 52};
constexpr engine::Color3B kCountColour{135, 107, 58};
constexpr char kCountFormat[] = "当前队列人数:%d";

engine::Ref<engine::Label> AddLabel(engine::Node* parent, const std::string& text, engine::Vec2 at, float size,
                                    engine::Vec2 anchor = {0, 0}) {
  auto label = engine::Label::Create(text, kFont, size);
  label->SetAnchorPoint(anchor);
  label->SetPosition(at);
  parent->AddChild(label);
  return label;
}

void AddPicture(engine::Node* parent, const char* picture, engine::Vec2 at, engine::Vec2 anchor = {0, 0}) {
  // A picture that cannot be loaded is left out, and the rest of the row still shows.
  if (auto sprite = engine::Sprite::Create(picture)) {
    sprite->SetAnchorPoint(anchor);
    sprite->SetPosition(at);
    parent->AddChild(sprite);
  }
}

// The name and gold columns every row has.
void AddNameAndGold(engine::Node* row, ITablePlayer* player, float nameX) {
  AddPicture(row, "game/tuiyiguo/zhuang/kuang.png", {6, 0});
  AddLabel(row, ShortName(player->GetNickName()), {nameX, 10}, kFontSize);
  AddPicture(row, "game/tuiyiguo/zhuang/jinbibiaozhi.png", {220, 10});
  AddLabel(row, std::to_string(player->GetGold()), {220 + 30, 10}, kFontSize);
}

engine::Ref<engine::Sprite> AddBackground(engine::Node* panel, const char* picture) {
  auto background = engine::Sprite::Create(picture);
  if (!background) {
    return nullptr;
  }
  background->SetAnchorPoint({0, 1});
  const engine::Size w = games::Win();
  // The anchor is the top left corner, so this centres the picture across the window, with its top
  // 300 scaled units above the middle: 800 wide in a window of 1280 starts at x 240.
  background->SetPosition(w.width / 2 - background->ContentSize().width / 2, w.height / 2 + 300 * games::SH());
  panel->AddChild(background);
  return background;
}

ui::CButton* AddCloseButton(engine::Node* parent, const char* picture, engine::Vec2 at, std::function<void()> close) {
  auto button = ui::CButton::create(picture);
  if (!button) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetAnchorPoint({0.5f, 0.5f});
  button->SetPosition(at);
  button->setButtonEvent(ui::CButton::kClicked, [close = std::move(close)](ui::CButton::BtEvent) { close(); });
  parent->AddChild(button);
  // The parent's child list keeps the button alive; the returned pointer is good only as long as
  // it stays there.
  return button.get();
}

void AddList(engine::Node* background, engine::TableViewDataSource* source, engine::TableViewDelegate* delegate,
             engine::Size size, engine::Vec2 at) {
  auto view = engine::TableView::Create(source, size);
  view->SetDirection(engine::ScrollView::Direction::kVertical);
  view->SetFillOrder(engine::TableView::FillOrder::kTopDown);
  view->SetTableDelegate(delegate);
  view->SetAnchorPoint({0, 1});
  view->SetPosition(at);
  background->AddChild(view);
  // Makes the view ask its source for the rows, so a panel must have stored its data before it
  // calls AddList.
  view->ReloadData();
}

// Removes the panel once the touch that closed it is over: it must not go while its own button's handler runs.
void Close(engine::Node* panel) {
  panel->SetVisible(false);
  panel->RunAction(engine::RemoveNode::Create());
}

}  // namespace

engine::Ref<cellLayer> cellLayer::create(int index, int chair) {
  auto row = engine::MakeRef<cellLayer>();
  if (!row->init(index, chair)) {
    return nullptr;
  }
  return row;
}

bool cellLayer::init(int index, int chair) {
  SetTag(123);
  SetPosition(0, 0);
  SetAnchorPoint({0, 0});
  SetContentSize(kRow);
  ITablePlayer* player = TYGLogic::getIPlayer(chair);
  // A chair without a player gives a blank row instead of a failure, so the row still takes its
  // place in the list.
  if (player == nullptr) {
    return true;
  }
  AddPicture(this, "game/tuiyiguo/zhuang/kuang.png", {6, 0});
  AddPicture(this, "game/tuiyiguo/zhuang/quan.png", {10, 5});
  // Row 0 is the banker, with a crown and 庄 in place of a number; row 3 shows 3, the third in line
  // behind the banker.
  std::string place = std::to_string(index);
  if (index == 0) {
    AddPicture(this, "game/tuiyiguo/zhuang/huangguan.png", {20, 38});
    place = "庄";
  }
  AddLabel(this, place, {28, 25}, kFontSize, {0.5f, 0.5f});
  AddLabel(this, ShortName(player->GetNickName()), {56, 10}, kFontSize);
  AddPicture(this, "game/tuiyiguo/zhuang/jinbibiaozhi.png", {220, 10});
  AddLabel(this, std::to_string(player->GetGold()), {220 + 30, 10}, kFontSize);
  return true;
}

engine::Ref<userLayer> userLayer::create(int index, const std::vector<int>& chairs) {
  auto row = engine::MakeRef<userLayer>();
  if (!row->init(index, chairs)) {
    return nullptr;
  }
  return row;
}

bool userLayer::init(int index, const std::vector<int>& chairs) {
  SetTag(123);
  SetContentSize(kRow);
  // An index outside the list also gives a blank row, not a failure.
  if (index < 0 || index >= static_cast<int>(chairs.size())) {
    return true;
  }
  if (ITablePlayer* player = TYGLogic::getIPlayer(chairs[static_cast<std::size_t>(index)])) {
    AddNameAndGold(this, player, 36);
  }
  return true;
}

engine::Ref<ZhuangList> ZhuangList::create(const std::vector<std::uint16_t>& queue, int ownChair, int phase) {
  auto panel = engine::MakeRef<ZhuangList>();
  if (!panel->init(queue, ownChair, phase)) {
    return nullptr;
  }
  return panel;
}

bool ZhuangList::init(const std::vector<std::uint16_t>& queue, int ownChair, int phase) {
  queue_ = queue;
  background_ = AddBackground(this, "game/tuiyiguo/zhuang/szbj.png");
  if (!background_) {
    return false;
  }
  const engine::Size size = background_->ContentSize();
  const auto addButton = [this](const char* picture, int tag, engine::Vec2 at, engine::Vec2 anchor, bool enabled) {
    auto button = ui::CButton::create(picture);
    if (!button) {
      return;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetTag(tag);
    button->SetAnchorPoint(anchor);
    button->SetPosition(at);
    button->setEnabled(enabled);
    // A plain pointer, because the button owns its handler: a counted reference inside it would
    // keep the button alive for good.
    engine::Node* raw = button.get();
    button->setButtonEvent(ui::CButton::kClicked, [this, raw](ui::CButton::BtEvent) { CallBackOnClose(raw); });
    background_->AddChild(button);
  };
  addButton("game/tuiyiguo/zhuang/szclose.png", kTagClose, {size.width, size.height - 60}, {0.5f, 0.5f}, true);
  const bool queued = std::find(queue_.begin(), queue_.end(), ownChair) != queue_.end();
  if (!queued) {
    // The height also carries meaning: CallBackOnClose tells apply from step down by it, so the
    // other button must not be placed at kApplyButtonY.
    addButton("game/tuiyiguo/zhuang/shangxiazhuang.png", kTagAction, {size.width / 2, kApplyButtonY}, {0.5f, 0}, true);
  } else {
    // Phase 0 is the free time; in the other phases the step-down button is there but disabled.
    addButton("game/tuiyiguo/bk/xiazhuang.png", kTagAction, {size.width / 2, 40}, {0.5f, 0}, phase == 0);
  }
  char text[64];
  std::snprintf(text, sizeof text, kCountFormat, static_cast<int>(queue_.size()));
  count_ = engine::Label::Create(text, kFont, 24);
  count_->SetColor(kCountColour);
  count_->SetPosition(size.width / 2, 155);
  // Hidden when the own chair heads the queue, since the banker waits behind nobody. The empty
  // test comes first because front() on an empty vector is undefined.
  count_->SetVisible(queue_.empty() || queue_.front() != ownChair);
  background_->AddChild(count_, 0, kTagCount);
  // With rows 52 high, a view of 260 shows five at a time.
  AddList(background_.get(), this, this, {800, 260}, {30, 190});
  return true;
}

void ZhuangList::setZhuanglistMychair(int chair) {
  // The index equals the number of chairs ahead, the banker included. With the queue 4, 9, 12,
  // chair 12 shows 2, while chair 20 is not found and keeps the full length, 3.
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    if (queue_[i] == chair) {
      char text[64];
      std::snprintf(text, sizeof text, kCountFormat, static_cast<int>(i));
      count_->SetString(text);
      return;
    }
  }
}

void ZhuangList::CallBackOnClose(engine::Node* button) {
  if (button->Tag() != kTagClose) {
    plovex::MSG_TYG_VILLAGE request;
    // True only for the button that init placed at the apply height; the one at 40 sends false,
    // the wish to step down. Either way the panel closes afterwards.
    request.apply = button->PositionY() == kApplyButtonY;
    SendRequest(request);
  }
  // Without this the board would keep a pointer to a removed panel, and the next CreateZhuangList
  // would call RemoveFromParent through it.
  CTYGBK::setSzLayerClear();
  Close(this);
}

engine::Size ZhuangList::cellSizeForTable(engine::TableView*) {
  return kRow;
}

engine::Ref<engine::TableViewCell> ZhuangList::tableCellAtIndex(engine::TableView*, std::size_t index) {
  auto cell = engine::TableViewCell::Create();
  if (index < queue_.size()) {
    if (auto row = cellLayer::create(static_cast<int>(index), queue_[index])) {
      cell->AddChild(row);
    }
  }
  return cell;
}

std::size_t ZhuangList::numberOfCellsInTableView(engine::TableView*) {
  return queue_.size();
}

engine::Ref<otheruser> otheruser::create(const std::vector<int>& chairs) {
  auto panel = engine::MakeRef<otheruser>();
  if (!panel->init(chairs)) {
    return nullptr;
  }
  return panel;
}

bool otheruser::init(const std::vector<int>& chairs) {
  chairs_ = chairs;
  auto background = AddBackground(this, "game/tuiyiguo/bk/userlist.png");
  if (!background) {
    return false;
  }
  const engine::Size size = background->ContentSize();
  AddCloseButton(background.get(), "game/tuiyiguo/zhuang/szclose.png", {size.width, size.height - 60}, [this] {
    CTYGBK::setCWLayerClear();
    Close(this);
  });
  AddList(background.get(), this, this, {800, 380}, {50, 40});
  return true;
}

engine::Size otheruser::cellSizeForTable(engine::TableView*) {
  return kRow;
}

engine::Ref<engine::TableViewCell> otheruser::tableCellAtIndex(engine::TableView*, std::size_t index) {
  auto cell = engine::TableViewCell::Create();
  if (auto row = userLayer::create(static_cast<int>(index), chairs_)) {
    cell->AddChild(row);
  }
  return cell;
}

std::size_t otheruser::numberOfCellsInTableView(engine::TableView*) {
  return chairs_.size();
}

engine::Ref<TongJi> TongJi::create(const TrendTable& types, engine::Vec2 point) {
  auto panel = engine::MakeRef<TongJi>();
  if (!panel->init(types, point)) {
    return nullptr;
  }
  return panel;
}

bool TongJi::init(const TrendTable& types, engine::Vec2) {
  flags_ = {};
  SetWinnerData(flags_, types);
  auto background = engine::Sprite::Create("game/tuiyiguo/qvshi/bg.png");
  if (!background) {
    return false;
  }
  const engine::Size w = games::Win();
  const engine::Size size = background->ContentSize();
  background->SetAnchorPoint({1, 1});
  // The anchor is the top right corner, so half a width past the middle centres the panel: 900
  // wide in a window of 1280 has its right edge at 1090 and its left at 190.
  background->SetPosition(w.width / 2 + size.width / 2, 0.88f * w.height);
  AddChild(background);
  AddCloseButton(background.get(), "game/tuiyiguo/qvshi/close.png", {size.width - 5, size.height - 42}, [this] {
    CTYGBK::setTjLayerClear();
    Close(this);
  });
  for (int r = 0; r < kTrendRows; ++r) {
    for (int c = 0; c < kTrendColumns; ++c) {
      // Columns step 75 to the right and rows 88 down, inside the background: row 1, column 2 lies
      // at 288, 262.
      const engine::Vec2 at{138 + 75 * static_cast<float>(c), 350 - 88 * static_cast<float>(r)};
      const bool won = flags_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (auto cell = engine::Sprite::Create(won ? "game/tuiyiguo/qvshi/win.png" : "game/tuiyiguo/qvshi/lost.png")) {
        cell->SetPosition(at);
        background->AddChild(cell);
      }
      const int type = types[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      auto label = engine::Label::Create(std::string(TypeName(type)), "", 20);
      label->SetPosition(at);
      // The higher order keeps the type name above the win or lost picture at the same spot.
      background->AddChild(label, 1);
    }
  }
  return true;
}

// ---- The board's side. ----

void CTYGBK::CreateZhuangList(int ownChair, int phase) {
  // Opening again replaces the panel with one built from the current queue. If the creation below
  // fails, the pointer stays null and setZhuanglistMychair skips it.
  if (m_shangzhuanglist != nullptr) {
    m_shangzhuanglist->RemoveFromParent();
    m_shangzhuanglist = nullptr;
  }
  if (auto panel = ZhuangList::create(queue_, ownChair, phase)) {
    AddChild(panel, kPanelZ);
    // Does not own the panel: the board's child list keeps it alive once the local reference is
    // gone.
    m_shangzhuanglist = panel.get();
  }
}

void CTYGBK::setZhuanglistMychair(int chair) {
  if (m_shangzhuanglist != nullptr) {
    m_shangzhuanglist->setZhuanglistMychair(chair);
  }
}

void CTYGBK::CreateUserList(const std::vector<int>& chairs) {
  if (m_wanjialist != nullptr) {
    m_wanjialist->RemoveFromParent();
    m_wanjialist = nullptr;
  }
  if (auto panel = otheruser::create(chairs)) {
    AddChild(panel, kPanelZ);
    m_wanjialist = panel.get();
  }
}

void CTYGBK::CreateTjList() {
  if (m_tongjilist != nullptr) {
    m_tongjilist->RemoveFromParent();
    m_tongjilist = nullptr;
  }
  const engine::Node* button = ChildByTag(kTagTrend);
  if (auto panel = TongJi::create(trend_, button != nullptr ? button->Position() : engine::Vec2{})) {
    AddChild(panel, kPanelZ);
    m_tongjilist = panel.get();
  }
}

void CTYGBK::setSzLayerClear() {
  // Only forgets the panel; taking it off the board is left to Close, which the panel calls right
  // after.
  m_shangzhuanglist = nullptr;
}

void CTYGBK::setCWLayerClear() {
  m_wanjialist = nullptr;
}

void CTYGBK::setTjLayerClear() {
  m_tongjilist = nullptr;
}

}  // namespace TYG
