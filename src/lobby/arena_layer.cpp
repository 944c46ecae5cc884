/*
 * Shows a dimmed overlay with two tabs and, below them, the page of the current one. tab_ is the
 * state everything follows: it decides which title picture is visible and which page
 * InitPageContent builds into pages_. A tab click changes tab_, then the titles, then the page.
 * The close button and the back key share one way out.
 */
#include "lobby/arena_layer.h"

#include "lobby/create_room_layer.h"
#include "lobby/join_room_layer.h"
#include "lobby/node_helpers.h"

namespace {

struct TabLook {
  float x;  // from the window's centre
  const char* title;
  const char* caption;  // the dim word of the tab while another is current
};
// Indexed by the Tab values, so the join entry must stay first.
constexpr TabLook kTabs[2] = {{-161, "lobby/CreateRoom/join.png", "加入房间"},
                              {146, "lobby/CreateRoom/create.png", "创建房间"}};
constexpr float kTabY = 684;

}  // namespace

engine::Ref<CArenaLayer> CArenaLayer::create(int gameId) {
  engine::Ref<CArenaLayer> layer(new CArenaLayer());
  return layer->init(gameId) ? layer : nullptr;
}

CArenaLayer::CArenaLayer() : KeyBackLayerT(engine::Color4B{0, 0, 0, 150}) {}

bool CArenaLayer::init(int gameId) {
  gameId_ = gameId;
  tab_ = kTabJoin;
  lobby::MakeVeil(this, 150);
  const engine::Vec2 c = lobby::WinCentre();
  lobby::PlaceSprite(this, "lobby/CreateRoom/bg.png", c);
  for (int tab = kTabJoin; tab <= kTabCreate; ++tab) {
    // Only x is relative to the centre: with a centre at x 512 the tabs stand at 351 and 658,
    // while y is a fixed 684.
    const engine::Vec2 at{c.x + kTabs[tab].x, kTabY};
    if (ui::CButton* button =
            lobby::PlaceButton(this, "lobby/CreateRoom/tab.png", at, [this, tab] { OnTabClick(tab); })) {
      button->m_nPressStyle = ui::CButton::kPressMoveDown;
      const engine::Size size = button->ContentSize();
      lobby::PlaceLabel(button, kTabs[tab].caption, 30, {size.width / 2, size.height / 2}, {200, 190, 170});
    }
    titles_[tab] = lobby::PlaceSprite(this, kTabs[tab].title, at, {0.5f, 0.5f}, 1);
    // A title that could not be placed stays null and is passed over here and in OnTabClick.
    if (titles_[tab] != nullptr) {
      titles_[tab]->SetVisible(tab == tab_);
    }
  }
  lobby::PlaceButton(this, "lobby/CreateRoom/close.png", c + engine::Vec2{425, 301}, [this] { onBackKeyClicked(); });
  pages_ = engine::Layer::Create();
  pages_->SetContentSize({0, 0});
  pages_->SetPosition(c);
  AddChild(pages_);
  // Needs tab_, gameId_ and pages_ to be set already.
  InitPageContent();
  SetTouchEnabled(true);
  return true;
}

void CArenaLayer::onBackKeyClicked() {
  // The parent may hold the last reference; this one keeps the layer alive until the method
  // returns.
  engine::Ref<engine::Node> keep(this);
  RemoveFromParent();
}

void CArenaLayer::OnTabClick(int tab) {
  // A click on the current tab must not rebuild its page and lose what was entered. An unknown
  // value would hide both titles and still show the join page.
  if (tab == tab_ || (tab != kTabJoin && tab != kTabCreate)) {
    return;
  }
  tab_ = tab;
  for (int t = kTabJoin; t <= kTabCreate; ++t) {
    if (titles_[t] != nullptr) {
      titles_[t]->SetVisible(t == tab_);
    }
  }
  InitPageContent();
}

void CArenaLayer::InitPageContent() {
  // A fresh page each time: a half-typed number or a choice of options does not survive a change of tab.
  pages_->RemoveAllChildren();
  if (tab_ == kTabCreate) {
    pages_->AddChild(CCreateRoomLayer::create(gameId_));
  } else {
    pages_->AddChild(CJoinRoomLayer::create());
  }
}
