// What the services need from the scene graph and the UI kit, plugged in by the application.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services {

// Flags of a tip dialog.
enum TipDialogFlag : int {
  kTipOk = 0x01,
  kTipCancel = 0x02,
  kTipClose = 0x04,
  kTipOutside = 0x08,
  kTipDim = 0x10,
  kTipAutoRemove = 0x20,
  kTipRetry = 0x40,
};

// The event a tip dialog reports to its callback.
enum TipDialogEvent : int {
  kTipEventOk = 0,
  kTipEventCancel = 1,
  kTipEventRetry = 2,
  kTipEventClose = 3,
  kTipEventOutside = 4,
};

// A waiting layer shown on a scene; the scene owns it.
class IWaitingLayer {
 public:
  virtual ~IWaitingLayer() = default;
  virtual void SetText(const std::string& text) = 0;
  // Removes the layer from its parent, with clean-up.
  virtual void RemoveFromParent() = 0;
};

// Main thread only.
class IScreen {
 public:
  using DialogCallback = std::function<void(int event)>;

  virtual ~IScreen() = default;

  virtual bool HasRunningScene() = 0;
  // A new waiting layer with the text, added to the running scene. The handle expires once the layer has left its
  // scene, whoever removed it. An empty handle without a running scene.
  virtual std::weak_ptr<IWaitingLayer> AddWaitingLayer(const std::string& text) = 0;
  // A tip dialog on the running scene with the flags given.
  virtual void PopupTipDialog(const std::string& text, int flags, int zOrder, int touchOrder, int width,
                              DialogCallback callback) = 0;
  // A tip dialog on the running scene with the OK button alone, dimmed, removing itself.
  virtual void PopupTipDialogWithOk(const std::string& text, int zOrder, int touchOrder, int width,
                                    DialogCallback callback) = 0;
  // A short line over the running scene, above its panels, that fades by itself.
  virtual void ShowToast(const std::string& text) = 0;
  // Replaces the running scene with a new lobby scene.
  virtual void ReplaceWithLobbyScene() = 0;
  // Ends the director: the application stops.
  virtual void EndDirector() = 0;
  // Runs fn after the delay, unless the running scene is replaced first; nothing without a running scene.
  virtual void RunOnRunningSceneAfter(double seconds, std::function<void()> fn) = 0;
  // True when the file loads as a picture (its format taken from the file).
  virtual bool LoadsAsImage(const std::string& path) = 0;
};

// The screen the services use: the one set last, or, before any is set, one without a running scene.
IScreen& Screen();
void SetScreen(std::shared_ptr<IScreen> screen);

}  // namespace services
