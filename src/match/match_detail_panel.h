// The timed match's rank list under the status box: the top four players, refreshed from the server every 20 s,
// with a button that asks for the rules.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "match/match_data.h"
#include "match/match_detail_item.h"
#include "protocol/timed_match.h"
#include "util/event_dispatcher.h"

namespace match {

class CMatchDetailPanel : public engine::Sprite {
 public:
  static constexpr std::size_t kRows = 4;
  static constexpr float kRefreshSeconds = 20;
  static constexpr char kNoRanks[] = "暂无比赛排名";

  // Null when the rank-list background cannot be loaded. The standing is not shown.
  static engine::Ref<CMatchDetailPanel> create(const MATCH_PERSONAL_STATE& standing, const MatchResData* pictures);
  ~CMatchDetailPanel() override;

  virtual bool init(const MATCH_PERSONAL_STATE& standing, const MatchResData* pictures);
  // Empty until the status panel binds it.
  void setRuleCallback(std::function<void()> callback) { ruleCallback_ = std::move(callback); }

  void OnMatchRankReply(plovex::MSG_MATCH_RANK_REPLY* reply);
  void UpdateRankSp();
  void OnUpdateRankTimer(float dt);
  void OnRuleClick(engine::Node* sender);

  const CMatchDetailItem* row(std::size_t i) const { return rows_[i].get(); }
  const engine::Label* noticeLabel() const { return notice_.get(); }

 private:
  Tavik::EventDispatcher::WeakHost weakHost_;
  std::array<engine::Ref<CMatchDetailItem>, kRows> rows_;
  std::function<void()> ruleCallback_;
  std::vector<MATCH_PERSONAL_STATE> ranks_;
  engine::Ref<engine::Label> notice_;
};

}  // namespace match
