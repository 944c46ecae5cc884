// The timed match's status box at the table: a countdown while the next match is prepared, the time left and the
// player's rank while one runs; touching it opens the rank list or asks for the rules.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "match/match_data.h"
#include "match/match_detail_panel.h"
#include "protocol/timed_match.h"
#include "util/event_dispatcher.h"

namespace match {

class CMatchStatusPanel : public engine::Layer {
 public:
  enum Mode : int {
    kModeNone = 0,
    kModeRunning = 1,
    kModePreparing = 2,
  };
  using RuleCallback = std::function<void(const MATCH_PROFILE&)>;

  static constexpr engine::Color3B kRunningColour{231, 221, 176};
  static constexpr float kFontSize = 20;

  static engine::Ref<CMatchStatusPanel> create();
  static engine::Ref<CMatchStatusPanel> create(const MatchResData& pictures);
  ~CMatchStatusPanel() override;

  virtual bool init(const MatchResData& pictures);
  // Empty until the table binds it.
  void setRuleCallback(RuleCallback callback) { ruleCallback_ = std::move(callback); }

  void OnMatchStateChanged(plovex::MSG_MATCH_NOTIFY_RULES* notice);
  void OnMatchScoreChanged(plovex::MSG_MATCH_NOTIFY_SCORE* notice);
  void OnMatchRoundBegin(plovex::MSG_MATCH_NOTIFY_ROUND_BEGIN* notice);
  void OnMatchRoundEnd(plovex::MSG_MATCH_NOTIFY_ROUND_END* notice);

  void UpdateMatchState();
  void ImplWithMatchStart();
  void ImplWithMatchWait();
  void UpdateMatchStateText();
  void OnTimerUpdate(float dt);
  void OnPumpDetailPanel();
  void OnPumpRulePanel();
  // The countdown shown while the next match is prepared.
  float GetNextMatchWaitTm() const { return 100.0f; }

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  int mode() const { return mode_; }
  const engine::Label* label() const { return label_.get(); }
  const engine::Sprite* picture() const { return picture_.get(); }
  const CMatchDetailPanel* rankList() const { return rankList_.get(); }
  const MATCH_PROFILE& profile() const { return profile_; }
  const MATCH_PERSONAL_STATE& standing() const { return standing_; }

 private:
  std::string ModeText() const;
  bool InsidePicture(const engine::Touch& touch) const;
  void TakeStanding(const plovex::QVM_MATCH_PERSONAL_STATE& state);
  void CloseRankList();

  Tavik::EventDispatcher::WeakHost weakHost_;
  MatchResData pictures_;
  MATCH_PROFILE profile_;
  MATCH_PERSONAL_STATE standing_;
  int mode_ = kModeNone;
  RuleCallback ruleCallback_;
  engine::Ref<engine::Sprite> picture_;
  engine::Ref<engine::Label> label_;
  engine::Ref<CMatchDetailPanel> rankList_;
  float secondsToWait_ = 0;
  float secondsLeft_ = 0;
};

}  // namespace match
