// A scroll view of equal cells asked of a data source, filled from the top or the bottom, with a touched-cell hook.
#pragma once

#include <cstddef>

#include "engine/widget/scroll_view.h"

namespace engine {

class TableView;

class TableViewCell : public Node {
 public:
  static Ref<TableViewCell> Create();
  std::size_t Index() const { return index_; }
  void SetIndex(std::size_t index) { index_ = index; }

 private:
  std::size_t index_ = 0;
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual Size cellSizeForTable(TableView* table) = 0;
  virtual Ref<TableViewCell> tableCellAtIndex(TableView* table, std::size_t index) = 0;
  virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
 public:
  virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
};

class TableView : public ScrollView {
 public:
  enum class FillOrder { kTopDown, kBottomUp };

  static Ref<TableView> Create(TableViewDataSource* source, Size viewSize);
  TableView(TableViewDataSource* source, Size viewSize);

  void SetDataSource(TableViewDataSource* source) { source_ = source; }
  void SetTableDelegate(TableViewDelegate* delegate);
  void SetFillOrder(FillOrder order);
  // Asks the data source again for every cell; a top-down table then shows its first cells.
  void ReloadData();
  TableViewCell* CellAtIndex(std::size_t index) const;
  // No cell is kept for reuse: every cell is made by the data source.
  TableViewCell* DequeueCell() { return nullptr; }

  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void OnEnter() override;

 private:
  TableViewDataSource* source_;
  TableViewDelegate* tableDelegate_ = nullptr;
  FillOrder order_ = FillOrder::kBottomUp;
  std::vector<Ref<TableViewCell>> cells_;
  bool loaded_ = false;
};

}  // namespace engine
