// The lobby's room-button area: the home page's three kind buttons with their shine and lamps, a kind page's strip
// of games, and a game's room page.
#include <array>
#include <vector>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/widget/clipping_node.h"
#include "lobby/game_layer.h"
#include "lobby/lobby_buttons.h"
#include "lobby/lobby_scene.h"
#include "lobby/room_layer.h"

namespace {

constexpr std::array<lobby::BarButton, 3> kHomeButtons = {{
    {"platform/room1.png", &CLobbyScene::OnRoom1Click},
    {"platform/room2.png", &CLobbyScene::OnRoom2Click},
    {"platform/room3.png", &CLobbyScene::OnRoom3Click},
}};

constexpr char kStencil[] = "lobby/btn_stencil.png";

}  // namespace

using lobby::Bind;
using lobby::ScaleButton;

// Counts the decorations that still exist and are running. The list holds weak handles, so an
// entry whose node is gone gives null and is passed over.
std::size_t CLobbyScene::liveAnimatedNodeCount() const {
  std::size_t live = 0;
  for (const engine::WeakRef<engine::Node>& node : animatedNodes_) {
    if (engine::Node* animated = node.get(); animated != nullptr && animated->IsRunning()) {
      ++live;
    }
  }
  return live;
}

// Rebuilds the room area for the current lobbyState_. The holder is made once and stays; its
// content is replaced by the home buttons, a strip of games or a room page, and a state without a
// case leaves it empty.
void CLobbyScene::InitRoomButton() {
  if (!roomArea_) {
    roomArea_ = engine::Sprite::Create();
    // Lets the opacity of the area reach its children, so the whole page can be faded through this
    // one node. The home buttons switch it on as well, to pass it on to their shine and lamps.
    roomArea_->SetCascadeOpacityEnabled(true);
    roomArea_->SetAnchorPoint({0, 0});
    AddChild(roomArea_);
  }
  roomArea_->RemoveAllChildren(true);
  // The decorations just removed went with their buttons: a second rebuild in one page change must not find them.
  animatedNodes_.clear();
  switch (static_cast<int>(lobbyState_)) {
    case kLobbyStateHome: {
      const engine::Size window = engine::Director::instance().WinSize();
      // Paired by index with kHomeButtons: a button added or moved there needs the same change
      // here, or it gets another one's decoration.
      const std::array<void (CLobbyScene::*)(engine::Node*), 3> decorations = {
          &CLobbyScene::CreateRoom1Ani, &CLobbyScene::CreateRoom2Ani, &CLobbyScene::CreateRoom3Ani};
      for (std::size_t k = 0; k < kHomeButtons.size(); ++k) {
        engine::Ref<ui::CButton> button = ScaleButton(kHomeButtons[k].picture);
        if (!button) {
          continue;
        }
        button->SetCascadeOpacityEnabled(true);
        button->SetScale(s());
        // The index minus one gives -1, 0 and 1, so the buttons stand 320 * sw() left of the
        // middle, on it, and as far to the right.
        button->SetPosition(window.width / 2 + (static_cast<float>(k) - 1) * 320 * sw(), window.height / 2);
        Bind(button, this, kHomeButtons[k].handler);
        roomArea_->AddChild(button);
        (this->*decorations[k])(button);
      }
      break;
    }
    case lobby::kLobbyStateMahjong:
      InitMJRoomButton();
      break;
    case lobby::kLobbyStatePoker:
      InitPokerRoomButton();
      break;
    case lobby::kLobbyStateCasino:
      InitCasinoRoomButton();
      break;
    case lobby::kLobbyStateRoom:
      InitRoomPage();
      break;
    default:
      break;
  }
}

void CLobbyScene::InitMJRoomButton() {
  InitGameStrip(plovex::kGameKindMahjong);
}

void CLobbyScene::InitPokerRoomButton() {
  InitGameStrip(plovex::kGameKindPoker);
}

void CLobbyScene::InitCasinoRoomButton() {
  InitGameStrip(plovex::kGameKindCasino);
}

// Shared by the three kind pages, which differ only in the kind passed in. A pick in the strip
// comes back to OnGameRoomClick.
void CLobbyScene::InitGameStrip(int kind) {
  if (engine::Ref<CGameLayer> strip = CGameLayer::create(static_cast<plovex::GameKind>(kind))) {
    strip->SetCallback(this, &CLobbyScene::OnGameRoomClick);
    roomArea_->AddChild(strip);
  }
}

// Shows the page of the game in lobbyGameId_, which must be set before the state changes to the
// room page.
void CLobbyScene::InitRoomPage() {
  engine::Ref<CRoomLayer> page = CRoomLayer::create(static_cast<plovex::PID>(lobbyGameId_));
  // Both callbacks reach the scene through this weak handle and do nothing once it is gone.
  engine::WeakRef<engine::Node> self(this);
  page->SetBackCallback([self](plovex::PID game) {
    if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
      // Back leads to the kind page that the game belongs to, not to the home page.
      scene->OnRoomClick(KindPageOf(game));
    }
  });
  page->SetGameCallback([self](plovex::PID game, plovex::SceneGrade grade) {
    if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
      scene->EnterRoom(game, grade);
    }
  });
  roomArea_->AddChild(page);
}

void CLobbyScene::CreateRoom1Ani(engine::Node* button) {
  CreateRoomAni(button, 0, {144, 58}, "platform/room1_text.png", "platform/room1_icon.png");
}

// The second and third buttons start 0.8 and 1.6 seconds after the first, so the shine runs across
// the page from left to right.
void CLobbyScene::CreateRoom2Ani(engine::Node* button) {
  CreateRoomAni(button, 0.8f, {150, 57}, "platform/room2_text.png", "platform/room2_icon.png");
}

void CLobbyScene::CreateRoom3Ani(engine::Node* button) {
  CreateRoomAni(button, 1.6f, {150, 57}, "platform/room3_text.png", "platform/room3_icon.png");
}

// Puts two looping effects at the same point of a home button: a band of light sweeping over the
// words, and an icon that lights up for a moment. Both loops last four seconds whatever the phase,
// so the buttons keep their distance in time.
void CLobbyScene::CreateRoomAni(engine::Node* button, float phase, engine::Vec2 point, const char* text,
                                const char* icon) {
  constexpr float kSweep = 300;
  constexpr float kCycle = 3;
  engine::Ref<engine::Sprite> stencil = engine::Sprite::Create(kStencil);
  engine::Ref<engine::Sprite> words = engine::Sprite::Create(text);
  // The shine needs both pictures and is left out when either is missing; the lamp below does not
  // depend on it.
  if (stencil && words) {
    stencil->SetPosition(-kSweep / 2, 0);
    // The words show only where the stencil covers them, so moving the stencil makes the band of
    // light travel while the words stand still.
    engine::Ref<engine::ClippingNode> shine = engine::ClippingNode::Create(stencil);
    shine->SetAlphaThreshold(0);
    shine->SetPosition(point);
    shine->AddChild(words);
    button->AddChild(shine);
    std::vector<engine::Ref<engine::TimedAction>> steps;
    if (phase > 0) {
      steps.push_back(engine::Delay::Create(phase));
    }
    steps.push_back(engine::MoveBy::Create(1, {kSweep, 0}));
    // Back to the starting point after the sweep from -150 to 150. Without it each round would
    // begin 300 further right and the shine would leave the words for good.
    steps.push_back(engine::Place::Create({-kSweep / 2, 0}));
    // The rest is shortened by the phase that was waited at the start. For the second button that
    // is 0.8 + 1 + 2.2 = 4 seconds, the same as 0 + 1 + 3 for the first.
    steps.push_back(engine::Delay::Create(kCycle - phase));
    stencil->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(steps)));
    animatedNodes_.emplace_back(shine.get());
  }
  if (engine::Ref<engine::Sprite> lamp = engine::Sprite::Create(icon)) {
    lamp->SetPosition(point);
    // Dark from the start, or the lamp would be seen during the phase delay that comes before its
    // first fade.
    lamp->SetOpacity(0);
    button->AddChild(lamp);
    std::vector<engine::Ref<engine::TimedAction>> steps;
    if (phase > 0) {
      steps.push_back(engine::Delay::Create(phase));
    }
    steps.push_back(engine::FadeIn::Create(0.4f));
    steps.push_back(engine::Delay::Create(0.2f));
    steps.push_back(engine::FadeOut::Create(0.4f));
    // The flash of 0.4 + 0.2 + 0.4 seconds is as long as the sweep, so the lamp and the shine of a
    // button stay together in every round.
    steps.push_back(engine::Delay::Create(kCycle - phase));
    lamp->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(steps)));
    animatedNodes_.emplace_back(lamp.get());
  }
}
