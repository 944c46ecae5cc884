/*
 * Builds the activities panel once, in init: the banners go into a plain layer, which becomes the
 * content of a vertical scroll view. The back button and the back key both end in OnCloseClick,
 * which starts the closing action only when the base layer allows it.
 */
#include "lobby/huodong_layer.h"

#include "lobby/huodong_item.h"
#include "lobby/lobby_engine.h"
#include "lobby/panel_parts.h"
#include "services/data_storage_interface.h"
#include "ui/button.h"

engine::Ref<CHuodongLayer> CHuodongLayer::create() {
  auto panel = engine::MakeRef<CHuodongLayer>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

bool CHuodongLayer::init() {
  if (!AniLayerT::init()) {
    return false;
  }
  engine::Node* content = contentLayer();
  const float s = lobby::LobbyEngine().GetScreenScale();
  const engine::Size window = lobby::WindowSize();
  lobby::AddFullWindowTitle(content, "huodong/huodong_title.png");

  auto list = engine::Layer::Create();
  list->SetAnchorPoint({0, 0});
  list->SetIgnoreAnchorPointForPosition(true);
  list->SetScale(s);
  const auto& activities = IDataStorage::shareDataStorage()->getActivityList();
  // Centres run upwards at 90, 240, 390 and so on, so the last activity in the list ends up on
  // top.
  float y = 90;
  for (const ACTIVITY_ITEM& activity : activities) {
    if (auto banner = CHuodongItem::create(activity)) {
      banner->SetPosition(window.width / 2, y);
      list->AddChild(banner);
    }
    // Moves on even when a banner could not be made, which keeps the spacing in step with the
    // height computed from the activity count.
    y += kBannerPitch;
  }
  // Three activities give 30 + 450 = 480, leaving 90 above the top centre at 390, the same as
  // below the first.
  list->SetContentSize({window.width, 30 + kBannerPitch * static_cast<float>(activities.size())});

  auto scroll = engine::ScrollView::Create({window.width, 668 * s}, list.get());
  scroll->SetContentOffset({0, 0});
  scroll->SetTouchEnabled(true);
  scroll->SetDirection(engine::ScrollView::Direction::kVertical);
  scroll->SetPosition(0, 0);
  content->AddChild(scroll);
  // The lowest offset brings the top of the list into view, so the panel opens at the last entry.
  scroll->SetContentOffset({0, scroll->MinContainerOffset().y});
  scrollView_ = scroll.get();

  lobby::AddBackButton(content, [this](ui::CButton::BtEvent) { OnCloseClick(this); });
  SetTouchEnabled(true);
  SetContentSize(window);
  SetAnchorPoint({0, 0});
  return true;
}

void CHuodongLayer::OnCloseClick(engine::Object*) {
  if (canStartClosing()) {
    DoCloseAction();
  }
}

void CHuodongLayer::onBackKeyClicked() {
  OnCloseClick(this);
}
