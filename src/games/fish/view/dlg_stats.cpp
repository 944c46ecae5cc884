/*
 * Takes the local player's catch counts when the dialog first enters the scene, sorts a copy of
 * them and lays them out as grid cells above a line with the gold won. The content is a snapshot:
 * catches made while the dialog is open do not change it.
 */
#include "games/fish/view/dlg_stats.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/widget/digit_label.h"
#include "games/fish/view/my_data.h"

namespace Fish {

namespace {

constexpr char kWinText[] = "dlg_text_win.png";
constexpr char kGainDigits[] = "game/fish/img/dlg_num3.png";

}  // namespace

DlgStats* DlgStats::createAndShow(engine::Node* parent, int z) {
  if (parent == nullptr) {
    return nullptr;
  }
  auto dialog = engine::MakeRef<DlgStats>();
  if (!dialog->init(true)) {
    return nullptr;
  }
  parent->AddChild(dialog, z);
  return dialog.get();
}

void DlgStats::OnEnter() {
  MyDialog::OnEnter();
  // Entering the scene again must not add a second set of cells.
  if (filled_ || !panel_) {
    return;
  }
  filled_ = true;
  const MyData& data = MyData::instance();
  std::vector<std::pair<int, int>> counts(data.statistics().begin(), data.statistics().end());
  // The sort is stable, so kinds with equal counts keep the order of the statistics: counts of 3,
  // 7 and 3 for kinds 1, 2 and 3 show as 2, 1, 3.
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  int index = 0;
  for (const auto& [kind, count] : counts) {
    auto item = createItem(kind, count, false);
    item->SetPosition(gridPosition(index++));
    panel_->AddChild(item);
  }
  if (auto text = engine::Sprite::CreateWithFrameName(kWinText)) {
    text->SetPosition(380, 50);
    panel_->AddChild(text);
  }
  if (auto gain = engine::DigitLabel::Create(std::to_string(data.capturedGold()), kGainDigits, 22, 29, '0')) {
    gain->SetAnchorPoint({0, 0.5f});
    gain->SetPosition(460, 51);
    panel_->AddChild(gain);
  }
}

}  // namespace Fish
