// The ready-hand display a mahjong table shows its local VIP player: the list the server sent, arrows over the hand
// tiles whose discard leaves a ready hand, and the ready-hand panel of a picked tile or of the first entry; for the
// Hunan tables also the jumping ting button that comes after such a discard (a national table keeps a ting button
// of its own, which stays and changes with the declared ready hand). A table keeps one and tells it what the server
// said; the game supplies its panel and its local hand.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "games/mahjong/view/base_mj_card.h"
#include "games/mahjong/view/base_mj_hu_panel.h"
#include "ui/button.h"

namespace MJ {

class TingDisplay {
 public:
  using TingParam = BaseMJHuPanel::TingParam;
  using PanelMaker = std::function<engine::Ref<BaseMJHuPanel>(const TingParam& param, bool modal)>;
  using HandReader = std::function<std::vector<BaseMJCard*>()>;

  static constexpr const char* kButtonPicture = "game/common/mahjong/MJHuPanel/TingButton.png";
  static constexpr float kButtonY = 140;
  static constexpr int kZOrder = 150;

  // The table owns the display and outlives it; panels and the button are its children at the z order given.
  TingDisplay(engine::Node* table, PanelMaker panel, HandReader hand, int zOrder = kZOrder);

  // Removes the panel, the button and every arrow, and forgets the list.
  void Clear();
  // A new list from a draw, an offer or a return, with or without its arrows.
  void Apply(std::vector<TingParam> list, bool arrows);
  // The one record of the player's own discard becomes the list when it names a winning tile: true then.
  bool Keep(const TingParam& ting);
  // After the player's own discard: the one record, shown behind the ting button.
  void AfterDiscard(const TingParam& ting);
  void CreateTingButton();
  void CreateHuPanel();
  // The modal panel of the list's first entry; `closed` runs when the player dismisses it. False for an empty list.
  bool OpenFirst(std::function<void()> closed);
  void ClosePanel();
  // The player picked a hand tile: its panel, when the list has one.
  void OnSelect(std::uint8_t tile);

  const std::vector<TingParam>& list() const { return list_; }
  BaseMJHuPanel* panel() const { return panel_.get(); }
  ui::CButton* button() const { return button_.get(); }

 private:
  engine::Node* table_;
  PanelMaker makePanel_;
  HandReader hand_;
  int z_;
  std::vector<TingParam> list_;
  engine::Ref<BaseMJHuPanel> panel_;
  engine::Ref<ui::CButton> button_;
};

}  // namespace MJ
