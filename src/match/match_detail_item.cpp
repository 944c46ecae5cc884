/*
 * Builds a row from three labels at fixed columns and later changes just their text. init must
 * succeed before update or reset, because both use the labels without checking them.
 */
#include "match/match_detail_item.h"

#include <string>

#include "ui/base_layer.h"
#include "util/short_name.h"

namespace match {

namespace {

// The anchor is the middle of the left edge, so text of any length starts at x and grows to the
// right.
engine::Ref<engine::Label> RowLabel(engine::Node* row, float x) {
  auto label = engine::Label::Create("", "arial", CMatchDetailItem::kFontSize);
  if (label) {
    label->SetAnchorPoint({0, 0.5f});
    label->SetPosition(x, 0);
    label->SetColor(CMatchDetailItem::kTextColour);
    row->AddChild(label);
  }
  return label;
}

}  // namespace

engine::Ref<CMatchDetailItem> CMatchDetailItem::create() {
  return ui::CreateInitialised<CMatchDetailItem>();
}

bool CMatchDetailItem::init() {
  rank_ = RowLabel(this, 25);
  // The name has 100 units before the score column at 160, hence the shortened name in update.
  name_ = RowLabel(this, 60);
  score_ = RowLabel(this, 160);
  return rank_ && name_ && score_;
}

void CMatchDetailItem::update(const MATCH_PERSONAL_STATE& standing) {
  rank_->SetString(std::to_string(standing.rank));
  name_->SetString(NameToShortName(standing.name.c_str()));
  score_->SetString(std::to_string(standing.score));
}

void CMatchDetailItem::reset() {
  for (engine::Label* label : {rank_.get(), name_.get(), score_.get()}) {
    label->SetString("");
  }
}

}  // namespace match
