/*
 * Puts one line of text on a stretched plate at the screen's centre; each new text replaces the
 * label instead of changing it, and without the plate picture no banner is created.
 */
#include "games/army_chess/view/status_tip.h"

#include "games/army_chess/view/res.h"

namespace Kardombel {

namespace {
constexpr engine::Size kPlateSize{467, 169};
}  // namespace

engine::Ref<StatusTip> StatusTip::create() {
  auto tip = engine::MakeRef<StatusTip>();
  if (!tip->init()) {
    return nullptr;
  }
  return tip;
}

bool StatusTip::init() {
  plate_ = engine::NineSlice::Create(KDB_resPath("ui/status_bg.png"), {0, 0, 49, 45}, {24, 22, 1, 1});
  if (!plate_) {
    return false;
  }
  plate_->SetPreferredSize(kPlateSize);
  plate_->SetAnchorPoint({0.5f, 0.5f});
  plate_->SetPosition(KDB_centre());
  AddChild(plate_);
  return true;
}

void StatusTip::setText(const std::string& text) {
  if (label_) {
    label_->RemoveFromParent();
  }
  label_ = engine::Label::Create(text, "arial", 30);
  // The old label is already gone here, so a failed creation leaves the plate blank.
  if (!label_) {
    return;
  }
  label_->SetColor(engine::kWhite);
  label_->SetPosition(kPlateSize.width / 2, kPlateSize.height / 2);
  plate_->AddChild(label_);
}

}  // namespace Kardombel
