// The create tab of the private-room hub: the player's room cards, the options the server allows for the game
// (mode, base gold in the gold mode, rounds and their price) and the create request.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/scroll_view.h"
#include "protocol/private_room.h"
#include "ui/switch_button.h"
#include "util/event_dispatcher.h"

class CCreateRoomLayer : public engine::Layer {
 public:
  static constexpr int kModePoints = 1;
  static constexpr int kModeGold = 2;
  static constexpr float kLineHeight = 80;

  // Placed relative to its parent's origin, which the hub puts at the window centre.
  static engine::Ref<CCreateRoomLayer> create(int gameId);

  CCreateRoomLayer();
  virtual bool init(int gameId);

  void OnCreateRoomClick();
  void OnArenaCardChanged();
  void OnGameModeSwitched(engine::Object* sender);
  void OnGameRoundSwitched(engine::Object* sender);
  void OnBaseGoldSwitched(engine::Object* sender);

  int chosenMode() const { return mode_; }
  int chosenRound() const { return round_; }
  int chosenBaseGold() const { return baseGold_; }
  engine::Label* cardLabel() const { return cardLabel_; }
  // The option rows from the bottom: base gold (in the gold mode), mode, rounds.
  const std::vector<engine::Ref<engine::Node>>& rows() const { return rows_; }
  const std::vector<ui::CSwitchButton*>& modeSwitches() const { return modeSwitches_; }
  const std::vector<ui::CSwitchButton*>& roundSwitches() const { return roundSwitches_; }
  const std::vector<ui::CSwitchButton*>& baseGoldSwitches() const { return baseGoldSwitches_; }
  engine::ScrollView* scrollView() const { return scroll_.get(); }

 private:
  void CheckArenaSetting();
  void InitPageContent();
  engine::Ref<engine::Node> createGameMode();
  engine::Ref<engine::Node> createBaseGold();
  engine::Ref<engine::Node> createGameRound();
  void RecalcPos();
  // A row of option switches, k to a line, S apart; each option's switch and its texts.
  struct Option {
    int value;
    std::vector<engine::Ref<engine::Node>> texts;
  };
  using SwitchHandler = void (CCreateRoomLayer::*)(engine::Object*);
  engine::Ref<engine::Node> CreateRow(const char* title, const std::vector<Option>& options, int perLine, float spacing,
                                      int chosen, SwitchHandler handler, std::vector<ui::CSwitchButton*>& group);
  static engine::Ref<engine::Label> CreateLabel(const std::string& text);
  // Undoes the switch's own flip; true when it was off before the tap, so that the tap chooses it.
  static bool TakeSwitch(engine::Object* sender);

  int gameId_ = 0;
  int mode_ = 0;
  int round_ = 0;
  int baseGold_ = 0;
  std::optional<plovex::QMV_ARENA_SETTING> setting_;
  std::vector<ui::CSwitchButton*> modeSwitches_;
  std::vector<ui::CSwitchButton*> roundSwitches_;
  std::vector<ui::CSwitchButton*> baseGoldSwitches_;
  engine::Label* cardLabel_ = nullptr;
  std::vector<engine::Ref<engine::Node>> rows_;
  engine::Ref<engine::Node> container_;
  engine::Ref<engine::ScrollView> scroll_;
  Tavik::EventDispatcher::WeakHost weakHost_;
};
