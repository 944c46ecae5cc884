#include "ui/ui_screen.h"

#include <utility>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "ui/screen_scale.h"
#include "ui/tip_dialog.h"
#include "ui/toast.h"
#include "ui/waiting_layer.h"

namespace ui {

namespace {

constexpr float kToastFontSize = 26;
constexpr float kToastSeconds = 2;
// The toast's middle stands this far below the window's top (design points, scaled): under the title ribbon that
// panels and pages carry at their top, above their first row.
constexpr float kToastBelowTop = 100;
// Above the tables' pop-ups and the dialogs.
constexpr int kToastZOrder = 2000;

class Handle;

// A waiting layer whose handle expires as soon as it leaves its scene, whoever removed it.
class HandledWaitingLayer final : public CWaitingLayer {
 public:
  void OnExit() override;
  std::shared_ptr<Handle> handle;
};

class Handle final : public services::IWaitingLayer {
 public:
  explicit Handle(HandledWaitingLayer* layer) : layer_(layer) {}
  void SetText(const std::string& text) override {
    if (auto* layer = layer_.get()) {
      layer->setText(text);
    }
  }
  void RemoveFromParent() override {
    if (auto* layer = layer_.get()) {
      layer->RemoveFromParent(true);
    }
  }

 private:
  engine::WeakRef<HandledWaitingLayer> layer_;
};

void HandledWaitingLayer::OnExit() {
  handle.reset();
  CWaitingLayer::OnExit();
}

}  // namespace

UiScreen::UiScreen(std::function<void()> replaceWithLobbyScene)
    : replaceWithLobbyScene_(std::move(replaceWithLobbyScene)) {}

bool UiScreen::HasRunningScene() {
  return engine::Director::instance().RunningScene() != nullptr;
}

std::weak_ptr<services::IWaitingLayer> UiScreen::AddWaitingLayer(const std::string& text) {
  engine::Scene* scene = engine::Director::instance().RunningScene();
  if (scene == nullptr) {
    return {};
  }
  auto layer = engine::MakeRef<HandledWaitingLayer>();
  if (!layer->init(text)) {
    return {};
  }
  layer->handle = std::make_shared<Handle>(layer.get());
  std::weak_ptr<services::IWaitingLayer> handle = layer->handle;
  scene->AddChild(layer);
  return handle;
}

void UiScreen::PopupTipDialog(const std::string& text, int flags, int zOrder, int touchOrder, int width,
                              DialogCallback callback) {
  engine::Scene* scene = engine::Director::instance().RunningScene();
  if (scene == nullptr) {
    return;
  }
  CTipDialog::popup(
      scene, text, static_cast<std::uint16_t>(flags),
      [callback = std::move(callback)](CTipDialog::EventType event) {
        if (callback) {
          callback(event);
        }
      },
      zOrder, touchOrder, width);
}

void UiScreen::PopupTipDialogWithOk(const std::string& text, int zOrder, int touchOrder, int width,
                                    DialogCallback callback) {
  PopupTipDialog(text, CTipDialog::kWithOk, zOrder, touchOrder, width, std::move(callback));
}

void UiScreen::ShowToast(const std::string& text) {
  engine::Scene* scene = engine::Director::instance().RunningScene();
  if (scene == nullptr) {
    return;
  }
  const engine::Size window = engine::Director::instance().WinSize();
  // Between a panel's title and its first row, rather than over what the player is reading or tapping.
  CToast::makeText(scene, text, {}, {window.width / 2, window.height - kToastBelowTop * ScreenScale()}, engine::kWhite,
                   kToastFontSize * ScreenScale(), kToastZOrder, CToast::kFadeRising, kToastSeconds);
}

void UiScreen::ReplaceWithLobbyScene() {
  if (replaceWithLobbyScene_) {
    replaceWithLobbyScene_();
  }
}

void UiScreen::EndDirector() {
  engine::Director::instance().End();
}

void UiScreen::RunOnRunningSceneAfter(double seconds, std::function<void()> fn) {
  engine::Scene* scene = engine::Director::instance().RunningScene();
  if (scene == nullptr || !fn) {
    return;
  }
  // An action of the scene: it goes with the scene when the scene is replaced first.
  scene->RunAction(engine::Sequence::Create(
      {engine::Delay::Create(static_cast<float>(seconds)), engine::Call::Create(std::move(fn))}));
}

bool UiScreen::LoadsAsImage(const std::string& path) {
  const std::string full = engine::FileUtils::instance().FullPath(path);
  return !full.empty() && engine::Image::CanLoad(full);
}

}  // namespace ui
