// A pull-down menu for a table: a pull button that slides a clipped panel with setting, chat and back buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"

// The pictures and distances of a menu.
struct TablePumpMenuData {
  std::string background;
  // The shape that clips the sliding panel.
  std::string stencil;
  std::string pullButton;
  std::string normal[3];
  std::string pressed[3];
  float clipHeightOffset = 0;
  // From the panel's top to the first button.
  float firstButtonDistance = 0;
  float buttonStep = 0;
};

class CTablePumpMenu : public engine::Layer {
 public:
  enum Item : int {
    kSetting = 0,
    kChat = 1,
    kBack = 2,
  };
  using Callback = std::function<void(int item)>;
  static constexpr float kSlideSeconds = 0.5f;
  // Half the side of the pull button's touch area around the menu's origin.
  static constexpr float kPullHalfSide = 46;

  static TablePumpMenuData DefaultData();
  static engine::Ref<CTablePumpMenu> create();
  static engine::Ref<CTablePumpMenu> create(const TablePumpMenuData& data);

  virtual bool init(const TablePumpMenuData& data);
  void setCallback(Callback callback) { callback_ = std::move(callback); }
  // Slide the panel down or up.
  void open();
  void close();
  bool isOpen() const { return open_; }
  bool isAnimating() const { return animating_; }
  engine::Sprite* panel() const { return panel_.get(); }

  bool touchBegan(const engine::Touch& touch) override;

 private:
  void OnSettingClick() { Report(kSetting); }
  void OnChatClick() { Report(kChat); }
  void OnBackClick() { Report(kBack); }
  void Report(int item);

  Callback callback_;
  bool open_ = false;
  bool animating_ = false;
  engine::Ref<engine::Sprite> panel_;
};
