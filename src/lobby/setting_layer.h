// The settings pop-up: the three sound switches, the help and about pages, the version, and switching account.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/scroll_view.h"
#include "engine/widget/sprite.h"
#include "ui/key_back_layer.h"

// Keeps the state of one settings panel: the layer that shrinks on closing, the scrolled list with
// its rows, and a flag that closing has begun. create() is the way in, as it runs init() and
// passes on a failure as null. The row builders are called from init(), and the click handlers
// serve as targets of the switches and buttons they make.
class CSettingLayer : public ui::KeyBackLayerT<engine::ColorLayer> {
 public:
  // The %d is filled with the application id by PageAddress().
  static constexpr const char* kHelpPath = "/Api/Web/help1.html?appCode=%d";
  static constexpr const char* kAboutPath = "/Api/Web/about1.html?appCode=%d";
  static constexpr float kCloseSeconds = 0.3f;

  // Null when the panel cannot be built; the opener adds it.
  static engine::Ref<CSettingLayer> create();
  // The page's address on the operator's web server; empty when no server is set.
  static std::string PageAddress(const char* path);

  CSettingLayer();
  virtual bool init();
  engine::Ref<engine::Sprite> createBGMusic();
  engine::Ref<engine::Sprite> createSoundEffect();
  engine::Ref<engine::Sprite> createPeiyin();
  engine::Ref<engine::Sprite> createHelp();
  engine::Ref<engine::Sprite> createAbout();
  engine::Ref<engine::Sprite> createVersion();
  engine::Ref<engine::Sprite> createSignOut();
  // Needs rows_ and list_ in place; call it again after a row changes height.
  void RecalcPos();

  void OnBGMusicClick(engine::Object* sender);
  void OnSndEffectClick(engine::Object* sender);
  void OnVoiceChatClick(engine::Object* sender);
  void OnHelpClick(engine::Object* sender);
  void OnAboutClick(engine::Object* sender);
  void OnSignOutClick(engine::Object* sender);
  void OnCloseClick(engine::Object* sender);
  void onBackKeyClicked() override;
  void DoClose();
  void OnCloseAction();
  // Accepts every touch offered to the panel, wherever it lands.
  bool touchBegan(const engine::Touch& touch) override { return true; }

  bool isClosing() const { return closing_; }
  engine::ScrollView* scrollView() const { return scrollView_; }

 private:
  engine::Ref<engine::Sprite> createRow(const std::string& caption);
  engine::Ref<engine::Sprite> createSwitchRow(const char* caption, bool on,
                                              void (CSettingLayer::*handler)(engine::Object*));
  engine::Ref<engine::Sprite> createButtonRow(const char* caption, const char* picture,
                                              void (CSettingLayer::*handler)(engine::Object*));

  engine::Ref<engine::Layer> content_;
  engine::Ref<engine::Layer> list_;
  // The rows from bottom to top, in the order RecalcPos() stacks them.
  std::vector<engine::Ref<engine::Sprite>> rows_;
  // Not owned: the view lives as a child of content_. Null until init() has built it.
  engine::ScrollView* scrollView_ = nullptr;
  // Set by DoClose() and not cleared again while the panel goes away.
  bool closing_ = false;
};
