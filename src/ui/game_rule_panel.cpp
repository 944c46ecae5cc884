/*
 * Builds a modal panel around the window's centre: a dimmed layer, a framed board, a close button,
 * a title plate and a scroll view over one text label. The init without a Look fills in default
 * sizes and passes on to the other, which does the work. A frame, button or plate that cannot be
 * created is left out, but without the text label init fails and create returns null.
 */
#include "ui/game_rule_panel.h"

#include "engine/scene/director.h"
#include "engine/widget/label.h"
#include "engine/widget/scroll_view.h"
#include "ui/button.h"
#include "ui/sprite9.h"

namespace ui {

namespace {

constexpr engine::Color3B kInk{102, 71, 51};
constexpr const char* kFont = "arial";

}  // namespace

engine::Ref<CGameRulePanel> CGameRulePanel::create(const char* title, const char* text) {
  auto panel = engine::MakeRef<CGameRulePanel>();
  if (!panel->init(title, text)) {
    return nullptr;
  }
  return panel;
}

bool CGameRulePanel::init(const char* title, const char* text) {
  // The close button's place is 10 units in from the top right corner of the default board, whose
  // half size is 400 by 250.
  return init(title, text, Look{kBoardSize, kViewSize, {390, 240}});
}

bool CGameRulePanel::init(const char* title, const char* text, const Look& look) {
  // The texts are checked first, so a null one returns before the base init has run.
  if (title == nullptr || text == nullptr || !CBaseLayer::init()) {
    return false;
  }
  SetColor(engine::kBlack);
  SetOpacity(127);
  // Placed by the window, not by the screen scale.
  const engine::Size window = engine::Director::instance().WinSize();
  const float cx = window.width / 2;
  const float cy = window.height / 2;

  const SPRITE9_INFO info = SPRITE9_INFO::FromFolder(
      "common/tip",
      {"topLeft", "topMid", "topRight", "midLeft", "mid", "midRight", "bottomLeft", "bottomMid", "bottomRight"},
      look.board.width, look.board.height);
  if (auto frame = CSprite9::create(&info)) {
    // The centre anchor set next counts for placing only while it is not ignored; without this the
    // board would not be centred on the window.
    frame->SetIgnoreAnchorPointForPosition(false);
    frame->SetAnchorPoint({0.5f, 0.5f});
    frame->SetPosition(cx, cy);
    AddChild(frame);
  }

  if (auto close = CButton::create("game/common/TableRule/close.png")) {
    close->m_nPressStyle = CButton::kPressShrink;
    close->SetPosition(cx + look.close.x, cy + look.close.y);
    close->setButtonEvent(CButton::kClicked, [this](CButton::BtEvent) { RemoveFromParent(true); });
    AddChild(close);
  }

  if (auto plate = engine::Sprite::Create("game/common/TableRule/title.png")) {
    // 250 is half the default board's height, so the plate is placed on that board's top edge. It
    // is a fixed distance: another board height in Look does not move it.
    plate->SetPosition(cx, cy + 250);
    const engine::Size plateSize = plate->ContentSize();
    if (auto name = engine::Label::Create(title, kFont, 36)) {
      name->SetColor(kInk);
      // A child's position counts from the plate's corner, so half the plate's size is its middle;
      // the name stands 8 above that.
      name->SetPosition(plateSize.width / 2, plateSize.height / 2 + 8);
      plate->AddChild(name);
    }
    AddChild(plate);
  }

  // The text keeps its own line breaks and is not wrapped.
  auto body =
      engine::Label::Create(text, kFont, 26, {}, engine::TextAlignment::kLeft, engine::VerticalAlignment::kBottom);
  if (!body) {
    return false;
  }
  body->SetColor(kInk);
  body->SetAnchorPoint({0, 0});
  body->SetPosition(0, 0);
  auto content = engine::Layer::Create();
  content->SetAnchorPoint({0, 0});
  // The label sits at the bottom of the content, so the extra 30 is blank space above the first
  // line: text 1000 high gives content 1030 high.
  content->SetContentSize({look.view.width, body->ContentSize().height + 30});
  content->AddChild(body);

  auto view = engine::ScrollView::Create(look.view, content);
  view->SetDirection(engine::ScrollView::Direction::kVertical);
  view->SetContentSize(content->ContentSize());
  view->SetTouchEnabled(true);
  view->SetPosition(cx - look.view.width / 2, cy - look.view.height / 2);
  AddChild(view);
  // Starts at the top of the text.
  view->SetContentOffset({0, view->MinContainerOffset().y});
  return true;
}

}  // namespace ui
