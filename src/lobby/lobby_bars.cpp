// The lobby's three bars, rebuilt at each page change: the top one (the user head or the back button, the page's
// title, the panel buttons), the bottom one (the panel buttons about the quick start) and the left one (the
// first-charge offer and the QR code), and the red signs of their buttons.
#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/widget/label.h"
#include "lobby/lobby_buttons.h"
#include "lobby/lobby_panels.h"
#include "lobby/lobby_scene.h"
#include "services/data_storage_interface.h"
#include "services/game_traits.h"
#include "services/global_data_interface.h"
#include "services/user_interface.h"

namespace {

using lobby::BarButton;

// Right to left from the top right corner.
constexpr std::array<BarButton, 3> kTopButtons = {{
    {"lobby/btn_vexa.png", &CLobbyScene::OnVexaClick},
    {"lobby/btn_setting.png", &CLobbyScene::OnSettingClick},
    {"lobby/btn_zhushou.png", &CLobbyScene::OnZhuShouClick},
}};
// Left to right, starting 400 units left of the window's middle. InitBottom knows the mission
// button by its handler and takes whatever else stands here for the activity button, so a third
// entry would overwrite that handle.
constexpr std::array<BarButton, 2> kBottomLeftButtons = {{
    {"lobby/btn_huodong.png", &CLobbyScene::OnHuodongClick},
    {"lobby/btn_mission.png", &CLobbyScene::OnMissionClick},
}};
// Left to right, starting 200 units right of the middle. These are plain buttons without a red
// sign.
constexpr std::array<BarButton, 2> kBottomRightButtons = {{
    {"lobby/btn_vip.png", &CLobbyScene::OnVipClick},
    {"lobby/btn_charge.png", &CLobbyScene::OnShopClick},
}};

struct KindPage {
  LobbyState state;
  const char* title;
};

constexpr char kHomeTitle[] = "platform/title.png";
// InitTop looks the page's title up here; a state that is not listed keeps the home title.
constexpr std::array<KindPage, 3> kKindTitles = {{
    {lobby::kLobbyStateMahjong, "platform/title_mj.png"},
    {lobby::kLobbyStatePoker, "platform/title_poker.png"},
    {lobby::kLobbyStateCasino, "platform/title_casino.png"},
}};

constexpr char kBackButton[] = "lobby/back.png";
constexpr char kBottom[] = "lobby/bottom.png";
constexpr char kQuickStart[] = "lobby/btn_quickstart.png";
constexpr char kQuickStartLight[] = "lobby/btn_quickstart_light.png";
constexpr char kShouChongButton[] = "lobby/btn_shouchong.png";
constexpr char kQrButton[] = "lobby/btn_code.png";

}  // namespace

using lobby::BadgeButton;
using lobby::Bind;
using lobby::ScaleButton;

// Fills the top bar for the current lobbyState_, so the state has to be set before the call. The
// layer itself is made once and only its children are replaced, which keeps its place among the
// scene's children.
void CLobbyScene::InitTop() {
  if (!topBar_) {
    topBar_ = engine::Layer::Create();
    AddChild(topBar_);
  }
  topBar_->RemoveAllChildren(true);
  // The buttons these handles pointed to have just been removed. Clearing them before the early
  // return below leaves them empty on the room page, where UpdateButtonSignState then skips them.
  userHead_.reset();
  helperButton_.reset();
  const engine::Size window = engine::Director::instance().WinSize();
  // The room page gets an empty top bar; only the trumpet is moved, to 30 below the window's top
  // edge.
  if (lobbyState_ == lobby::kLobbyStateRoom) {
    if (trumpet_) {
      trumpet_->SetPosition(window.width / 2, window.height - 30);
    }
    return;
  }
  if (trumpet_) {
    trumpet_->SetPosition(window.width / 2, 630);
  }
  const char* title = kHomeTitle;
  if (lobbyState_ == kLobbyStateHome) {
    AddUserHead();
  } else {
    // On a kind page the back button takes the corner that the user head has on the home page. A
    // picture that cannot be made just leaves its button out.
    if (engine::Ref<ui::CButton> back = ScaleButton(kBackButton)) {
      back->SetPosition(50, window.height - 50);
      Bind(back, this, &CLobbyScene::OnRoomBackClick);
      topBar_->AddChild(back);
    }
    for (const KindPage& page : kKindTitles) {
      if (page.state == lobbyState_) {
        title = page.title;
      }
    }
  }
  if (engine::Ref<engine::Sprite> picture = engine::Sprite::Create(title)) {
    picture->SetAnchorPoint({0.5f, 1});
    picture->SetPosition(window.width / 2, window.height - 10);
    topBar_->AddChild(picture);
  }
  for (std::size_t k = 0; k < kTopButtons.size(); ++k) {
    engine::Ref<ui::CButtonWithRedSign> button = BadgeButton(kTopButtons[k].picture);
    if (!button) {
      continue;
    }
    // Steps of 100 leftwards: the three buttons stand 50, 150 and 250 from the right edge. A
    // button that failed leaves its gap, since the place comes from the index.
    button->SetPosition(window.width - 50 - 100 * static_cast<float>(k), window.height - 50);
    Bind(button, this, kTopButtons[k].handler);
    topBar_->AddChild(button);
    // The button is recognised by its handler, not by its index, so the table can be reordered
    // without moving the red sign to another button.
    if (kTopButtons[k].handler == &CLobbyScene::OnZhuShouClick) {
      button->SetSignPos({75, 70});
      button->SetSignScale(0.6f);
      helperButton_ = button.get();
    }
  }
  // The buttons are new and know nothing of the current flags, so their signs are set once
  // helperButton_ is filled.
  UpdateButtonSignState();
}

// Adds to topBar_, which InitTop has created and emptied before it calls this. userHead_ stays
// empty when the head cannot be made.
void CLobbyScene::AddUserHead() {
  if (engine::Ref<engine::Node> head = lobby::CreateUserHead(this)) {
    head->SetPosition(0, engine::Director::instance().WinSize().height - 110);
    topBar_->AddChild(head);
    userHead_ = head.get();
  }
}

// Rebuilds the bottom bar in the way of InitTop: layer made once, children removed, handles
// cleared, and nothing put back on the room page.
void CLobbyScene::InitBottom() {
  if (!bottomBar_) {
    bottomBar_ = engine::Layer::Create();
    AddChild(bottomBar_);
  }
  bottomBar_->RemoveAllChildren(true);
  missionButton_.reset();
  activityButton_.reset();
  if (lobbyState_ == lobby::kLobbyStateRoom) {
    return;
  }
  const engine::Size window = engine::Director::instance().WinSize();
  if (engine::Ref<engine::Sprite> bottom = engine::Sprite::Create(kBottom)) {
    // The backdrop is stretched by the horizontal scale across and by the uniform one upwards,
    // while the buttons on it scale uniformly and keep their shape. Their distances from the
    // middle use sw() too, so they stay in step with the backdrop.
    bottom->SetScale(sw(), s());
    bottom->SetAnchorPoint({0, 0});
    bottom->SetPosition(0, 0);
    bottomBar_->AddChild(bottom);
  }
  for (std::size_t k = 0; k < kBottomLeftButtons.size(); ++k) {
    engine::Ref<ui::CButtonWithRedSign> button = BadgeButton(kBottomLeftButtons[k].picture);
    if (!button) {
      continue;
    }
    button->SetScale(s());
    // The first button stands 400 * sw() left of the middle, the second 200 * sw().
    button->SetPosition(window.width / 2 - (400 - 200 * static_cast<float>(k)) * sw(), 60 * s());
    Bind(button, this, kBottomLeftButtons[k].handler);
    bottomBar_->AddChild(button);
    if (kBottomLeftButtons[k].handler == &CLobbyScene::OnMissionClick) {
      button->SetSignPos({80, 90});
      button->SetSignScale(0.8f);
      missionButton_ = button.get();
    } else {
      activityButton_ = button.get();
    }
  }
  // Has to follow the loop, which fills missionButton_; called earlier it would find the handle
  // empty and skip the button.
  UpdateButtonSignState();
  if (engine::Ref<ui::CButton> quick = ScaleButton(kQuickStart)) {
    quick->SetScale(s());
    quick->SetPosition(window.width / 2, 30 * s());
    Bind(quick, this, &CLobbyScene::OnQuickStartClick);
    if (engine::Ref<engine::Sprite> light = engine::Sprite::Create(kQuickStartLight)) {
      // Positions inside the button are in its own unscaled units, and the button's scale carries
      // over to the light.
      light->SetPosition(98, 98);
      // One full turn every three seconds, for as long as the light exists. The child order of -1
      // puts it behind the button's own picture.
      light->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(3, 360)));
      quick->AddChild(light, -1);
    }
    InitQuickGameName(quick);
    bottomBar_->AddChild(quick);
  }
  for (std::size_t k = 0; k < kBottomRightButtons.size(); ++k) {
    engine::Ref<ui::CButton> button = ScaleButton(kBottomRightButtons[k].picture);
    if (!button) {
      continue;
    }
    button->SetScale(s());
    // Mirrors the left pair: 200 * sw() and 400 * sw() right of the middle.
    button->SetPosition(window.width / 2 + (200 + 200 * static_cast<float>(k)) * sw(), 60 * s());
    Bind(button, this, kBottomRightButtons[k].handler);
    bottomBar_->AddChild(button);
  }
}

// Reads the quick-start game when the button is built, so a game set later by OnEnterSceneReply
// shows only after the next InitBottom.
void CLobbyScene::InitQuickGameName(engine::Node* button) {
  const std::string name = GameTraits::GetGameName(IGlobalData::sharedGlobalData()->GetQuickStartRoom());
  engine::Ref<engine::Label> label = engine::Label::Create(name, "arial", 21);
  label->SetColor({255, 235, 188});
  label->EnableOutline({0, 0, 0, 255}, 1);
  // Standing on its point rather than centred on it keeps the name clear of the window's bottom edge.
  label->SetAnchorPoint({0.5f, 0});
  label->SetPosition(98, 83);
  button->AddChild(label);
}

// Rebuilds the left bar, which has buttons on the home page alone. UpdateShouChongState calls it
// as well, outside a page change, so it must work whether or not the layer exists yet.
void CLobbyScene::InitLeft() {
  if (!leftBar_) {
    leftBar_ = engine::Layer::Create();
    AddChild(leftBar_);
  }
  leftBar_->RemoveAllChildren(true);
  if (lobbyState_ != kLobbyStateHome) {
    return;
  }
  const bool offer = IUser::shareLocalUser()->getTipFlags().firstChargeOpen;
  if (offer) {
    if (engine::Ref<ui::CButton> charge = ScaleButton(kShouChongButton)) {
      charge->SetAnchorPoint({0, 0.5f});
      charge->SetPosition(0, 370);
      Bind(charge, this, &CLobbyScene::OnShouChongClick);
      leftBar_->AddChild(charge);
    }
  }
  if (engine::Ref<ui::CButton> code = ScaleButton(kQrButton)) {
    code->SetAnchorPoint({0, 0.5f});
    // With the offer shown at height 370 the code button goes 100 above it, to 470. Alone it takes
    // 420, halfway between the two places.
    code->SetPosition(0, offer ? 470 : 420);
    Bind(code, this, &CLobbyScene::OnQRCodeClick);
    leftBar_->AddChild(code);
  }
}

// Brings the red signs in line with the user's flags. It runs at the end of a bar's rebuild and
// after the login, and a button missing from the current page is passed over, so it may be called
// in any state.
void CLobbyScene::UpdateButtonSignState() {
  const plovex::QVM_FLAGS& flags = IUser::shareLocalUser()->getTipFlags();
  if (ui::CButtonWithRedSign* helper = helperButton_.get()) {
    // Relief counts only while the gold is strictly under the limit: with a limit of 1000, 999
    // lights the sign and 1000 does not. A possible sign-in lights it whatever the gold.
    const bool relief =
        flags.reliefAvailable && IUser::shareLocalUser()->getGold() < IDataStorage::shareDataStorage()->getJiuJiLimit();
    helper->EnableRedSign(flags.signInPossible || relief);
  }
  if (ui::CButtonWithRedSign* mission = missionButton_.get()) {
    mission->EnableRedSign(flags.taskRewardWaiting);
  }
}

// Once the offer is no longer open, its panel is taken down if it still stands. The left bar is
// rebuilt in either case, because the offer decides both whether its button is there and how high
// the code button sits.
void CLobbyScene::UpdateShouChongState() {
  if (!IUser::shareLocalUser()->getTipFlags().firstChargeOpen) {
    if (engine::Node* panel = shouChongPanel_.get()) {
      panel->RemoveFromParent(true);
    }
    shouChongPanel_.reset();
  }
  InitLeft();
}
