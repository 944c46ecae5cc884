/*
 * Runs a number pad for joining a room by its number. The typed number lives as a plain integer in
 * number_; the digit, delete and clear handlers change it and then call RefreshNum, which redraws
 * the digit labels from it. Entering checks the range and sends a request to the lobby service, or
 * shows a tip if the number is out of range. The room list opens as a separate layer on the
 * running scene.
 */
#include "lobby/join_room_layer.h"

#include <string>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/widget/digit_label.h"
#include "lobby/arena_list_layer.h"
#include "lobby/node_helpers.h"
#include "protocol/lobby.h"
#include "protocol/private_room.h"
#include "services/net_manage_interface.h"
#include "ui/tip_dialog.h"

namespace {

constexpr char kKey[] = "lobby/CreateRoom/numberBtn.png";
constexpr char kKeyDigits[] = "lobby/CreateRoom/number.png";
constexpr int kLobbyService = 1003;

}  // namespace

engine::Ref<CJoinRoomLayer> CJoinRoomLayer::create() {
  engine::Ref<CJoinRoomLayer> layer(new CJoinRoomLayer());
  return layer->init() ? layer : nullptr;
}

bool CJoinRoomLayer::init() {
  number_ = 0;
  SetContentSize({0, 0});
  lobby::PlaceSprite(this, "lobby/CreateRoom/JoinPageBk.png", {0, 201});
  for (int i = 0; i < kDigits; ++i) {
    digits_[i] = lobby::PlaceLabel(this, "", 50, {-106.0f + 74.0f * i, 198});
  }
  for (int i = 0; i <= 9; ++i) {
    // Keys 1 to 9 in three rows, then 0 in the middle of the bottom row.
    const int keyRow = i / 3;
    // For i = 4 the column and row are both 1, which puts key 5 at (8, 10). The fixed place of 0
    // continues the middle column one row further down.
    const engine::Vec2 at =
        i < 9 ? engine::Vec2{-217.0f + static_cast<float>(i % 3) * 225.0f, 95.0f - static_cast<float>(keyRow) * 85.0f}
              : engine::Vec2{8, -160};
    const int digit = i < 9 ? i + 1 : 0;
    ui::CButton* key = lobby::PlaceButton(this, kKey, at, [this, digit] { OnNumClicked(digit); });
    // A key that could not be made is skipped, and the others still work.
    if (key == nullptr) {
      continue;
    }
    key->SetTag(digit);
    if (auto face = engine::DigitLabel::Create(std::to_string(digit), kKeyDigits, 26, 39, '0')) {
      face->SetAnchorPoint({0.5f, 0.5f});
      face->SetPosition(80, 39);
      key->AddChild(face);
    }
  }
  lobby::PlaceButton(this, "lobby/CreateRoom/cleanNumBtn.png", {-217, -160}, [this] { OnCleanClicked(); });
  lobby::PlaceButton(this, "lobby/CreateRoom/delNumBtn.png", {233, -160}, [this] { OnDelClicked(); });
  lobby::PlaceButton(this, "lobby/CreateRoom/roomListBtn.png", {-285, -258}, [this] { OnRoomListClicked(); });
  lobby::PlaceButton(this, "lobby/CreateRoom/enterRoomBtn.png", {0, -258}, [this] { OnEnterRoomClicked(); });
  return true;
}

void CJoinRoomLayer::OnNumClicked(int digit) {
  // No leading zero, and six digits at most.
  if (digit < 0 || digit > 9 || (digit == 0 && number_ == 0) || number_ >= kMinNumber) {
    return;
  }
  number_ = number_ * 10 + digit;
  RefreshNum();
}

void CJoinRoomLayer::OnDelClicked() {
  // Whole division removes the last digit: 123 becomes 12, a single digit becomes 0, and 0 stays
  // 0.
  number_ /= 10;
  RefreshNum();
}

void CJoinRoomLayer::OnCleanClicked() {
  number_ = 0;
  RefreshNum();
}

void CJoinRoomLayer::RefreshNum() {
  // All labels are cleared first, or a shortened number would leave its old last digit showing.
  for (engine::Label* label : digits_) {
    label->SetString("");
  }
  // Zero means nothing has been typed, so the labels stay blank.
  if (number_ == 0) {
    return;
  }
  const std::string text = std::to_string(number_);
  // Digits fill from the left: 42 takes the first two labels and leaves the rest empty.
  for (std::size_t i = 0; i < text.size() && i < digits_.size(); ++i) {
    digits_[i]->SetString(text.substr(i, 1));
  }
}

void CJoinRoomLayer::OnEnterRoomClicked() {
  // The panel is not closed here after sending.
  if (number_ >= kMinNumber && number_ <= kMaxNumber) {
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.domainId = plovex::kArenaDomainId;
    enter.roomNumber = number_;
    INetManage::shareNetMgr()->Send(kLobbyService, enter);
    return;
  }
  ui::CTipDialog::popupWithOK(engine::Director::instance().RunningScene(), kWrongNumber, nullptr, 1000, -200, 400);
}

void CJoinRoomLayer::OnRoomListClicked() {
  if (auto list = CArenaListLayer::create()) {
    if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
      scene->AddChild(list);
    }
  }
}
