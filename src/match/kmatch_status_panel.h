// The knockout-match box at a table: match name and rank, opening the rules panel when touched.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "protocol/knockout_match.h"
#include "util/event_dispatcher.h"

namespace match {

class CKMatchStatusPanel : public engine::Layer {
 public:
  static constexpr const char* kDefaultBackground = "game/common/TableMatch/MatchBg.png";
  // Display units of the name in the box; a longer name is cut and marked "..".
  static constexpr int kNameUnits = 16;

  // A null background takes the default picture.
  static engine::Ref<CKMatchStatusPanel> create(const char* background);

  CKMatchStatusPanel();
  ~CKMatchStatusPanel() override;
  virtual bool init(const char* background);

  void OnKMatchNotifyRules(plovex::MSG_KMATCH_NOTIFY_RULES* notice);
  void OnKMatchNotifyStateBegin(plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN* notice);
  static std::string GetShortName(const char* name);
  void OnPumpRulePanel();

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // Called when the box is touched; the table opens the rules panel.
  void setRulesCallback(std::function<void()> callback) { rulesCallback_ = std::move(callback); }

  engine::Sprite* picture() const { return picture_.get(); }
  engine::Label* label() const { return label_.get(); }

 private:
  bool InPicture(const engine::Touch& touch) const;

  Tavik::EventDispatcher::WeakHost weakHost_;
  std::function<void()> rulesCallback_;
  engine::Ref<engine::Sprite> picture_;
  engine::Ref<engine::Label> label_;
  std::string matchName_;
  std::string background_;
};

}  // namespace match
