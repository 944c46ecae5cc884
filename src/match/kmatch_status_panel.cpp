/*
 * Keeps a table's match box in step with two server notices. The constructor subscribes to both; a
 * rules notice builds the picture and its label, and a stage notice rewrites the label with the
 * rank. Until a rules notice has built the box there is nothing to see or touch, and stage notices
 * are ignored. A touch that starts and ends on the picture runs the rules callback.
 */
#include "match/kmatch_status_panel.h"

#include "engine/input/touch.h"
#include "services/listen.h"
#include "ui/base_layer.h"
#include "util/string_format.h"
#include "util/utf8.h"

namespace match {

engine::Ref<CKMatchStatusPanel> CKMatchStatusPanel::create(const char* background) {
  return ui::CreateInitialised<CKMatchStatusPanel>(background);
}

CKMatchStatusPanel::CKMatchStatusPanel() {
  services::Listen<plovex::MSG_KMATCH_NOTIFY_RULES>(
      &weakHost_, [this](plovex::MSG_KMATCH_NOTIFY_RULES& notice) { OnKMatchNotifyRules(&notice); });
  services::Listen<plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN>(
      &weakHost_, [this](plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN& notice) { OnKMatchNotifyStateBegin(&notice); });
}

CKMatchStatusPanel::~CKMatchStatusPanel() {
  // Both handlers capture a raw this, so the host is unlinked here, before the members they use
  // are destroyed.
  weakHost_.Unlink();
}

bool CKMatchStatusPanel::init(const char* background) {
  // Copied into a string because the picture is created later, when the rules arrive.
  background_ = background != nullptr ? background : kDefaultBackground;
  SetTouchEnabled(true);
  SetContentSize({0, 0});
  return true;
}

std::string CKMatchStatusPanel::GetShortName(const char* name) {
  if (name == nullptr) {
    return {};
  }
  std::string shortName = Tavik::utf8_to_limited_printable_chars(name, kNameUnits);
  // The sizes compared are bytes, not display units: if the helper returned fewer bytes than the
  // name has, something was cut and the mark is added.
  if (shortName.size() < std::string_view(name).size()) {
    shortName += "..";
  }
  return shortName;
}

void CKMatchStatusPanel::OnKMatchNotifyRules(plovex::MSG_KMATCH_NOTIFY_RULES* notice) {
  // A repeated notice replaces the box. The label is a child of the old picture, so both
  // references are cleared together; if the new picture fails to load, both stay null and touches
  // miss.
  if (picture_) {
    picture_->RemoveFromParent(true);
    picture_ = nullptr;
    label_ = nullptr;
  }
  matchName_ = notice->name.str();
  picture_ = engine::Sprite::Create(background_);
  if (!picture_) {
    return;
  }
  picture_->SetPosition(0, 0);
  AddChild(picture_);
  label_ = engine::Label::Create(GetShortName(matchName_.c_str()), "arial", 20, {}, engine::TextAlignment::kCenter);
  if (label_) {
    label_->SetAnchorPoint({0.5f, 0.5f});
    label_->SetPosition(100, 33);
    picture_->AddChild(label_);
  }
}

void CKMatchStatusPanel::OnKMatchNotifyStateBegin(plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN* notice) {
  if (!label_) {
    return;
  }
  // The text is rebuilt from the stored name, so repeated notices replace the rank line instead of
  // adding another.
  label_->SetString(GetShortName(matchName_.c_str()) +
                    Tavik::string_format2_t("\n名次：%d/%d", notice->rank.value(), notice->rankedPlayers.value()));
}

void CKMatchStatusPanel::OnPumpRulePanel() {
  if (rulesCallback_) {
    rulesCallback_();
  }
}

bool CKMatchStatusPanel::InPicture(const engine::Touch& touch) const {
  if (!picture_) {
    return false;
  }
  const engine::Size size = picture_->ContentSize();
  const engine::Vec2 point = ConvertTouchToNodeSpace(touch);
  // The picture is centred on the panel's origin, so a 200 by 66 picture takes x from -100 to 100
  // and y from -33 to 33, edges included.
  return point.x >= -size.width / 2 && point.x <= size.width / 2 && point.y >= -size.height / 2 &&
         point.y <= size.height / 2;
}

bool CKMatchStatusPanel::touchBegan(const engine::Touch& touch) {
  return InPicture(touch);
}

void CKMatchStatusPanel::touchEnded(const engine::Touch& touch) {
  // The position is tested again on release, so a finger that slides off the picture opens
  // nothing.
  if (InPicture(touch)) {
    OnPumpRulePanel();
  }
}

}  // namespace match
