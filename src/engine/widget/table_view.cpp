/*
 * Fills a scroll view with one cell per row, all made up front by the data source. ReloadData
 * drops the old cells, sizes the container for the full count, places the new cells and resets the
 * offset. Taps are told from drags by the scroll view's moved flag and then matched against the
 * cells' boxes.
 */
#include "engine/widget/table_view.h"

#include "engine/input/touch.h"

namespace engine {

Ref<TableViewCell> TableViewCell::Create() {
  return MakeRef<TableViewCell>();
}

Ref<TableView> TableView::Create(TableViewDataSource* source, Size viewSize) {
  auto table = MakeRef<TableView>(source, viewSize);
  table->SetDirection(Direction::kVertical);
  // Loading here, not in the constructor, hands the data source a fully built table.
  table->ReloadData();
  return table;
}

TableView::TableView(TableViewDataSource* source, Size viewSize) : ScrollView(viewSize, nullptr), source_(source) {}

void TableView::SetTableDelegate(TableViewDelegate* delegate) {
  tableDelegate_ = delegate;
  // One object serves both roles, so it also receives the scroll callbacks.
  SetDelegate(delegate);
}

void TableView::SetFillOrder(FillOrder order) {
  if (order_ != order) {
    order_ = order;
    ReloadData();
  }
}

void TableView::OnEnter() {
  ScrollView::OnEnter();
  // Covers a table that had no data source when it was created and was given one since.
  if (!loaded_) {
    ReloadData();
  }
}

void TableView::ReloadData() {
  for (auto& cell : cells_) {
    cell->RemoveFromParent();
  }
  cells_.clear();
  if (source_ == nullptr) {
    return;
  }
  loaded_ = true;
  const std::size_t count = source_->numberOfCellsInTableView(this);
  const Size cell = source_->cellSizeForTable(this);
  const Size view = ViewSize();
  const float height = cell.height * static_cast<float>(count);
  Container()->SetContentSize({std::max(view.width, cell.width), height});
  for (std::size_t i = 0; i < count; ++i) {
    Ref<TableViewCell> made = source_->tableCellAtIndex(this, i);
    // A missing cell leaves its row empty; the others keep their index and place, which is why
    // CellAtIndex compares indices.
    if (!made) {
      continue;
    }
    made->SetIndex(i);
    made->SetAnchorPoint({0, 0});
    // The y axis points up, so top-down rows count back from the full height: with five cells of
    // 40, cell 0 sits at 160 and cell 4 at 0.
    const float row = order_ == FillOrder::kTopDown ? height - cell.height * static_cast<float>(i + 1)
                                                    : cell.height * static_cast<float>(i);
    made->SetPosition(0, row);
    made->SetContentSize(cell);
    Container()->AddChild(made);
    cells_.push_back(made);
  }
  // Top-down tables start at their top, bottom-up ones at their bottom.
  SetContentOffset(order_ == FillOrder::kTopDown ? Vec2{0, MinContainerOffset().y} : Vec2{0, 0});
}

TableViewCell* TableView::CellAtIndex(std::size_t index) const {
  for (const auto& cell : cells_) {
    if (cell->Index() == index) {
      return cell.get();
    }
  }
  return nullptr;
}

bool TableView::touchBegan(const Touch& touch) {
  return ScrollView::touchBegan(touch);
}

void TableView::touchEnded(const Touch& touch) {
  const bool tapped = !IsTouchMoved();
  ScrollView::touchEnded(touch);
  if (!tapped || tableDelegate_ == nullptr || !ViewRect().ContainsPoint(touch.Location())) {
    return;
  }
  // Conversion to the container's space accounts for scrolling, and the cells' boxes are in that
  // same space.
  const Vec2 local = Container()->ConvertToNodeSpace(touch.Location());
  for (const auto& cell : cells_) {
    if (cell->BoundingBox().ContainsPoint(local)) {
      // The callback may reload or release the table, so both are held until it returns. The loop
      // ends right after, since cells_ may have changed.
      Ref<TableViewCell> keep = cell;
      Ref<TableView> self(this);
      tableDelegate_->tableCellTouched(this, cell.get());
      return;
    }
  }
}

}  // namespace engine
