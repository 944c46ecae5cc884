// The services' way to the screen: waiting layers and tip dialogs on the running scene, delayed work, the director.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/screen.h"

namespace ui {

class UiScreen final : public services::IScreen {
 public:
  // The application supplies the lobby scene, which stands above the UI kit.
  explicit UiScreen(std::function<void()> replaceWithLobbyScene);

  bool HasRunningScene() override;
  std::weak_ptr<services::IWaitingLayer> AddWaitingLayer(const std::string& text) override;
  void PopupTipDialog(const std::string& text, int flags, int zOrder, int touchOrder, int width,
                      DialogCallback callback) override;
  void PopupTipDialogWithOk(const std::string& text, int zOrder, int touchOrder, int width,
                            DialogCallback callback) override;
  void ShowToast(const std::string& text) override;
  void ReplaceWithLobbyScene() override;
  void EndDirector() override;
  void RunOnRunningSceneAfter(double seconds, std::function<void()> fn) override;
  bool LoadsAsImage(const std::string& path) override;

 private:
  std::function<void()> replaceWithLobbyScene_;
};

}  // namespace ui
