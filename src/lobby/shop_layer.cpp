/*
 * Builds the shop's scrolling list of packages and sends the chosen one to the host for payment.
 * Price picture, detail picture and pay values are matched by row index, so the three tables must
 * keep the same order. Each pay button carries a pointer to its pair in values_, which
 * OnPayClick() reads back. The back button and the back key both close through OnCloseClick().
 */
#include "lobby/shop_layer.h"

#include "lobby/lobby_engine.h"
#include "lobby/panel_parts.h"
#include "services/agent_interface.h"
#include "ui/button.h"

engine::Ref<CShopLayer> CShopLayer::create() {
  auto panel = engine::MakeRef<CShopLayer>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

const std::array<const char*, CShopLayer::kRowCount>& CShopLayer::PricePictures() {
  static const std::array<const char*, kRowCount> pictures = {
      "shop/pay300.png", "shop/pay100.png", "shop/pay50.png",  "shop/pay20.png",
      "shop/pay10.png",  "shop/pay5.png",   "shop/pay100.png",
  };
  return pictures;
}

const std::array<const char*, CShopLayer::kRowCount>& CShopLayer::DetailPictures() {
  static const std::array<const char*, kRowCount> pictures = {
      "shop/detail300.png", "shop/detail100.png", "shop/detail50.png",     "shop/detail20.png",
      "shop/detail10.png",  "shop/detail5.png",   "shop/detail_arena.png",
  };
  return pictures;
}

// The constant table is copied into values_ because a button's user data points at an element of
// it. The vector must not grow or shrink after init(), or those pointers would dangle.
CShopLayer::CShopLayer() : KeyBackLayerT(engine::Color4B{0, 0, 0, 0}), values_(kPayValues.begin(), kPayValues.end()) {}

bool CShopLayer::init() {
  // The base builds first; contentLayer() is asked for only once that has succeeded.
  if (!AniLayerT::init()) {
    return false;
  }
  engine::Node* content = contentLayer();
  const float s = lobby::LobbyEngine().GetScreenScale();
  const engine::Size window = lobby::WindowSize();
  const engine::Vec2 c = lobby::WindowCentre();
  lobby::AddFullWindowTitle(content, "shop/shop_title.png");

  auto list = engine::Layer::Create();
  list->SetAnchorPoint({0, 0});
  list->SetIgnoreAnchorPointForPosition(true);
  for (int i = 0; i < kRowCount; ++i) {
    // Rows climb from the bottom, 150 apart. Row 2 starts at y 300, with its detail picture at 405
    // and its button at 385.
    const float y = kRowPitch * static_cast<float>(i);
    lobby::AddPicture(list.get(), "shop/icon_bg.png", {0, y}, 1, {0, 0.5f});
    lobby::AddPicture(list.get(), DetailPictures()[i], {60, y + 105}, 1, {0, 0.5f});
    ui::CButton* pay = lobby::AddButton(list.get(), PricePictures()[i], {580, y + 85}, nullptr);
    if (pay != nullptr) {
      pay->SetUserData(&values_[i]);
      pay->setButtonEvent(ui::CButton::kClicked, this, static_cast<ui::CButton::Selector>(&CShopLayer::OnPayClick));
    }
  }
  // Seven rows of 150 make a list 1050 high, more than the 668 of the view, so it has to scroll.
  list->SetContentSize({window.width, kRowPitch * kRowCount});
  list->SetScale(s);

  auto scroll = engine::ScrollView::Create({1024 * s, 668 * s}, list.get());
  scroll->SetContentOffset({0, 0});
  scroll->SetTouchEnabled(true);
  scroll->SetDirection(engine::ScrollView::Direction::kVertical);
  scroll->SetPosition(c.x - 180 * s, 0);
  content->AddChild(scroll);
  // Pulls the list down as far as it goes, so the shop opens on the highest rows.
  scroll->SetContentOffset({0, scroll->MinContainerOffset().y});
  scrollView_ = scroll.get();

  lobby::AddPicture(content, "vip/girl.png", {c.x - 140 * s, 0}, s, {1, 0});
  lobby::AddBackButton(content, [this](ui::CButton::BtEvent) { OnCloseClick(this); });
  SetTouchEnabled(true);
  SetContentSize(window);
  SetAnchorPoint({0, 0});
  return true;
}

void CShopLayer::OnPayClick(engine::Object* sender) {
  const auto* button = dynamic_cast<ui::CButton*>(sender);
  // Without a pair attached there is nothing to pay for, and the tap is ignored.
  if (button == nullptr || button->UserData() == nullptr) {
    return;
  }
  const auto* values = static_cast<const std::pair<int, int>*>(button->UserData());
  // Row 0 calls GoPay(300, 1, 300), and the card package in row 6 calls GoPay(10000, 1, 100).
  IAgent::sharedAgent()->GoPay(values->first, 1, values->second);
}

void CShopLayer::OnCloseClick(engine::Object*) {
  // Keeps a repeated tap or back key from starting the closing action when the base does not allow
  // it.
  if (canStartClosing()) {
    DoCloseAction();
  }
}

void CShopLayer::onBackKeyClicked() {
  OnCloseClick(this);
}
