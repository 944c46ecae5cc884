// The banker game's three pop-up panels: the banker queue (apply or leave), the list of everybody at the table but
// the banker, richest first, and the trend of the last ten rounds with the winners marked. The board keeps at most
// one of each.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "engine/widget/table_view.h"
#include "games/tyg/rules/card_logic.h"

namespace TYG {

// A panel open over the board takes every touch, so that nothing under it (a free seat, a door) answers a tap on it;
// its own buttons and lists are asked first.
class BoardPanel : public engine::Layer {
 public:
  BoardPanel() { SetTouchEnabled(true); }
  bool touchBegan(const engine::Touch&) override { return true; }
};

// One row of the banker queue.
class cellLayer : public engine::Layer {
 public:
  static engine::Ref<cellLayer> create(int index, int chair);
  bool init(int index, int chair);
};

// One row of the player list.
class userLayer : public engine::Layer {
 public:
  static engine::Ref<userLayer> create(int index, const std::vector<int>& chairs);
  bool init(int index, const std::vector<int>& chairs);
};

class ZhuangList : public BoardPanel, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr int kTagCount = 1;
  static constexpr int kTagAction = 2;
  static constexpr int kTagClose = 3;
  static constexpr float kApplyButtonY = 41;

  static engine::Ref<ZhuangList> create(const std::vector<std::uint16_t>& queue, int ownChair, int phase);
  bool init(const std::vector<std::uint16_t>& queue, int ownChair, int phase);
  void setZhuanglistMychair(int chair);
  void CallBackOnClose(engine::Node* button);

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, std::size_t index) override;
  std::size_t numberOfCellsInTableView(engine::TableView* table) override;

  engine::Label* countLabel() const { return count_.get(); }
  engine::Node* background() const { return background_.get(); }

 private:
  std::vector<std::uint16_t> queue_;
  engine::Ref<engine::Sprite> background_;
  engine::Ref<engine::Label> count_;
};

class otheruser : public BoardPanel, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static engine::Ref<otheruser> create(const std::vector<int>& chairs);
  bool init(const std::vector<int>& chairs);

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, std::size_t index) override;
  std::size_t numberOfCellsInTableView(engine::TableView* table) override;

  const std::vector<int>& chairs() const { return chairs_; }

 private:
  std::vector<int> chairs_;
};

class TongJi : public BoardPanel {
 public:
  static engine::Ref<TongJi> create(const TrendTable& types, engine::Vec2 point);
  bool init(const TrendTable& types, engine::Vec2 point);
  const TrendFlags& flags() const { return flags_; }

 private:
  TrendFlags flags_{};
};

}  // namespace TYG
