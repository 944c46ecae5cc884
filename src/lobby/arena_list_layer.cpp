/*
 * Asks the server for the player's rooms and shows the answer as a scrolling list of rows. The
 * constructor subscribes and sends the request, init builds the empty scroll view, and each reply
 * then replaces all the rows. items_ and container_ hold the same rows and change together. An
 * invite button carries its room number as its tag, which OnShareClick turns into the shared text.
 */
#include "lobby/arena_list_layer.h"

#include "lobby/node_helpers.h"
#include "services/agent_interface.h"
#include "services/game_traits.h"
#include "services/listen.h"
#include "ui/button.h"
#include "util/string_format.h"

std::string ArenaShareText(int roomNumber) {
  // Room 123456 gives "房号123456，不服来战！".
  return Tavik::string_format2_t(CArenaListLayer::kShareText, roomNumber);
}

engine::Ref<CArenaListLayer> CArenaListLayer::create() {
  engine::Ref<CArenaListLayer> layer(new CArenaListLayer());
  return layer->init() ? layer : nullptr;
}

CArenaListLayer::CArenaListLayer() : KeyBackLayerT(engine::Color4B{0, 0, 0, 150}) {
  // Subscribed before the request goes out, so that the reply finds its listener. The callback
  // holds a bare this and uses nodes that init makes, so it must run neither before init nor after
  // the layer's end.
  services::Listen<plovex::MSG_ARENA_LIST_REPLY>(
      &weakHost_, [this](plovex::MSG_ARENA_LIST_REPLY& reply) { OnArenaListReply(reply); });
  INetManage::shareNetMgr()->Send(plovex::kArenaDomainId, 0, 0, plovex::MSG_ARENA_LIST_REQUEST());
}

bool CArenaListLayer::init() {
  lobby::MakeVeil(this, 150);
  const engine::Vec2 c = lobby::WinCentre();
  lobby::PlaceSprite(this, "lobby/CreateRoom/roomListBg.png", c);
  lobby::PlaceButton(this, "lobby/CreateRoom/close.png", c + engine::Vec2{250, 170}, [this] { onBackKeyClicked(); });
  container_ = engine::Node::Create();
  container_->SetAnchorPoint({0, 0});
  // The window is 222 high, so a little under five rows of 45 show at once.
  scroll_ = engine::ScrollView::Create({500, 222}, container_);
  scroll_->SetDirection(engine::ScrollView::Direction::kVertical);
  scroll_->SetBounceable(true);
  scroll_->SetTouchEnabled(true);
  scroll_->SetPosition(c + engine::Vec2{-230, -170});
  scroll_->SetContentOffset({0, 0});
  AddChild(scroll_);
  SetTouchEnabled(true);
  return true;
}

void CArenaListLayer::onBackKeyClicked() {
  engine::Ref<engine::Node> keep(this);
  RemoveFromParent();
}

void CArenaListLayer::OnArenaListReply(const plovex::MSG_ARENA_LIST_REPLY& reply) {
  // Rows leave the container before items_ drops its references. An empty reply leaves an empty
  // list of height 0.
  for (const auto& item : items_) {
    item->RemoveFromParent();
  }
  items_.clear();
  for (const plovex::QMV_ARENA_INFO& room : reply.rooms.items()) {
    auto item = CreateItem(room);
    container_->AddChild(item);
    items_.push_back(item);
  }
  RecalcPos();
  // Comes after RecalcPos, so that the offset is worked out for the new content height.
  scroll_->SetContentOffset({0, scroll_->MinContainerOffset().y});
}

engine::Ref<engine::Sprite> CArenaListLayer::CreateItem(const plovex::QMV_ARENA_INFO& room) {
  auto item = engine::Sprite::Create();
  item->SetContentSize({kItemWidth, kItemHeight});
  item->SetAnchorPoint({0, 0});
  const float middle = kItemHeight / 2;
  lobby::PlaceLabel(item, GameTraits::GetGameName(room.gameId), 30, {80, middle}, engine::kBlack);
  lobby::PlaceLabel(item, Tavik::string_format2_t("%d", static_cast<int>(room.roomNumber)), 30, {230, middle},
                    engine::kBlack);
  const int number = room.roomNumber;
  // A strong reference would close a ring from layer to row to button to callback and back, and
  // the layer would never be freed.
  engine::WeakRef<CArenaListLayer> self(this);
  if (auto invite = ui::CButton::create("lobby/CreateRoom/inviteBtn2.png")) {
    invite->m_nPressStyle = ui::CButton::kPressShrink;
    invite->SetTag(number);
    invite->SetPosition(390, middle);
    // The plain pointer serves for the same reason: the callback belongs to the button it points
    // to.
    ui::CButton* button = invite.get();
    invite->setButtonEvent(ui::CButton::kClicked, [self, button](ui::CButton::BtEvent) {
      if (CArenaListLayer* layer = self.get()) {
        layer->OnShareClick(button);
      }
    });
    item->AddChild(invite);
  }
  lobby::PlaceSprite(item, "lobby/CreateRoom/listLine.png", {0, 0}, {0, 0});
  return item;
}

void CArenaListLayer::RecalcPos() {
  // Stacked upward in list order: the first room lowest.
  float y = 0;
  for (const auto& item : items_) {
    // Three rooms stand at 0, 45 and 90, and the content becomes 135 high.
    item->SetPosition(0, y);
    y += item->ContentSize().height;
  }
  scroll_->SetContentSize({1024, y});
}

void CArenaListLayer::OnShareClick(engine::Object* sender) {
  if (auto* button = dynamic_cast<ui::CButton*>(sender)) {
    // The text is a temporary: its pointer is valid only until Share returns.
    IAgent::sharedAgent()->Share("", ArenaShareText(button->Tag()).c_str());
  }
}
