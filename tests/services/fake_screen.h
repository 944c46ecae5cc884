// A screen without graphics: records the waiting layers, dialogs, scene changes and delayed tasks the services ask for.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/screen.h"

namespace services_test {

// Declared ahead because the layer holds a reference to its screen, while the screen's list holds
// layers.
class FakeScreen;

class FakeWaitingLayer final : public services::IWaitingLayer {
 public:
  explicit FakeWaitingLayer(FakeScreen& screen, std::string text) : screen_(screen) {
    texts.push_back(std::move(text));
  }
  void SetText(const std::string& text) override { texts.push_back(text); }
  void RemoveFromParent() override;
  // The constructor pushes the first text, so back() has an element from the start.
  const std::string& text() const { return texts.back(); }

  std::vector<std::string> texts;  // every text shown, first to last

 private:
  FakeScreen& screen_;
};

class FakeScreen final : public services::IScreen {
 public:
  struct Dialog {
    std::string text;
    int flags = 0;
    // Tells the two popup calls apart: false from PopupTipDialog, true from PopupTipDialogWithOk.
    bool okOnly = false;
    int zOrder = 0;
    int touchOrder = 0;
    int width = 0;
    // Kept so that a test can press a button by calling it with an event code, more than once if
    // it likes.
    DialogCallback callback;
  };

  bool HasRunningScene() override { return running; }
  // The caller gets a weak handle and the list keeps the owning pointer, so clearing the list
  // makes the handle expire. Without a running scene the handle is empty from the start and
  // nothing is counted.
  std::weak_ptr<services::IWaitingLayer> AddWaitingLayer(const std::string& text) override {
    if (!running) {
      return {};
    }
    ++layersAdded;
    layers.push_back(std::make_shared<FakeWaitingLayer>(*this, text));
    return layers.back();
  }
  void PopupTipDialog(const std::string& text, int flags, int zOrder, int touchOrder, int width,
                      DialogCallback callback) override {
    // The values follow the order of Dialog's fields, so a field added in the middle of the struct
    // must be added here and below too.
    dialogs.push_back({text, flags, false, zOrder, touchOrder, width, std::move(callback)});
  }
  void PopupTipDialogWithOk(const std::string& text, int zOrder, int touchOrder, int width,
                            DialogCallback callback) override {
    dialogs.push_back({text, 0x31, true, zOrder, touchOrder, width, std::move(callback)});
  }
  void ShowToast(const std::string& text) override { toasts.push_back(text); }
  void ReplaceWithLobbyScene() override {
    ++lobbyScenes;
    ReplaceScene();
  }
  void EndDirector() override { ++directorEnds; }
  void RunOnRunningSceneAfter(double seconds, std::function<void()> fn) override {
    // Without a running scene the task is dropped, not kept for a later scene.
    if (running) {
      delayed.emplace_back(seconds, std::move(fn));
    }
  }
  bool LoadsAsImage(const std::string& path) override { return images.contains(path); }

  // The running scene goes: its layers and pending actions with it.
  void ReplaceScene() {
    layers.clear();
    delayed.clear();
  }
  // Runs the delayed tasks as their time comes.
  void RunDelayed() {
    // The list is emptied before the tasks run, so a task that schedules another one adds to the
    // new list and not to the one being walked. Tasks run at once, in the order they were added;
    // the seconds are not waited for.
    auto tasks = std::exchange(delayed, {});
    for (auto& [seconds, fn] : tasks) {
      fn();
    }
  }
  void Reset() {
    running = true;
    layers.clear();
    layersAdded = 0;
    dialogs.clear();
    toasts.clear();
    lobbyScenes = 0;
    directorEnds = 0;
    delayed.clear();
    images.clear();
  }
  void Drop(const FakeWaitingLayer* layer) {
    std::erase_if(layers, [layer](const auto& shown) { return shown.get() == layer; });
  }

  bool running = true;
  std::vector<std::shared_ptr<FakeWaitingLayer>> layers;  // on the running scene
  // Not lowered when a layer goes, so a test can tell a reused layer from a new one.
  int layersAdded = 0;
  std::vector<Dialog> dialogs;
  std::vector<std::string> toasts;
  int lobbyScenes = 0;
  int directorEnds = 0;
  std::vector<std::pair<double, std::function<void()>>> delayed;
  std::set<std::string> images;  // paths that load as pictures
};

inline void FakeWaitingLayer::RemoveFromParent() {
  // Drop may release the last owner and destroy this layer, so nothing may touch a member after
  // it.
  screen_.Drop(this);
}

}  // namespace services_test
