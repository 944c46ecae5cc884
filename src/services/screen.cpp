#include "services/screen.h"

#include <utility>

namespace services {

namespace {

// Before the application plugs in its screen: no scene runs, so nothing is shown.
class NoScreen final : public IScreen {
 public:
  bool HasRunningScene() override { return false; }
  std::weak_ptr<IWaitingLayer> AddWaitingLayer(const std::string&) override { return {}; }
  // The callback is dropped without being called, so callers get no dialog event here.
  void PopupTipDialog(const std::string&, int, int, int, int, DialogCallback) override {}
  void PopupTipDialogWithOk(const std::string&, int, int, int, DialogCallback) override {}
  void ShowToast(const std::string&) override {}
  void ReplaceWithLobbyScene() override {}
  void EndDirector() override {}
  void RunOnRunningSceneAfter(double, std::function<void()>) override {}
  bool LoadsAsImage(const std::string&) override { return false; }
};

std::shared_ptr<IScreen>& Current() {
  static std::shared_ptr<IScreen> screen = std::make_shared<NoScreen>();
  return screen;
}

}  // namespace

IScreen& Screen() {
  return *Current();
}

void SetScreen(std::shared_ptr<IScreen> screen) {
  Current() = screen ? std::move(screen) : std::make_shared<NoScreen>();
}

}  // namespace services
