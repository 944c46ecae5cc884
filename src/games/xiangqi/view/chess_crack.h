// The puzzle list of the Chinese chess table: two puzzles a row, each a button with its number, name and a
// miniature of its board. A tap starts hosting the puzzle; a drag that scrolls the list starts nothing.
#pragma once

#include <functional>

#include "engine/layout/widget.h"
#include "engine/scene/layer.h"
#include "engine/widget/control_button.h"
#include "engine/widget/table_view.h"

namespace CCHESS {

class CChessCrack;

// What the list asks of its table: to start hosting the puzzle of that board index.
class ICrackHost {
 public:
  virtual ~ICrackHost() = default;
  virtual void InitGaming(int index) = 0;
};

class CChessCrack : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  enum CrackEventType : int { kBack = 0 };
  using Callback = std::function<void(CrackEventType)>;
  static constexpr int kListRows = 76;

  static engine::Ref<CChessCrack> create(ICrackHost* table);
  virtual bool init(ICrackHost* table);
  void SetCarck(Callback callback);

  engine::Size cellSizeForTable(engine::TableView* view) override;
  engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* view, std::size_t row) override;
  std::size_t numberOfCellsInTableView(engine::TableView* view) override;
  void tableCellTouched(engine::TableView* view, engine::TableViewCell* cell) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;
  void scrollViewDidZoom(engine::ScrollView*) {}

  void GoGame(engine::ControlButton* button);

  engine::TableView* tableView() const { return table_view_.get(); }
  int chosen() const { return chosen_; }

 private:
  void OnBackClick();

  ICrackHost* table_ = nullptr;
  engine::Ref<engine::ui::TouchGroup> layout_;
  engine::Ref<engine::TableView> table_view_;
  bool touched_ = false;
  int chosen_ = -1;
  Callback callback_;
};

}  // namespace CCHESS
