/*
 * Keeps the latest rank reply and draws its first rows into four row items made once in init. A
 * repeating timer sends requests; the answer comes back through the listener, replaces the stored
 * ranks and triggers a redraw. The rule button is passed on to a callback set by the owner, so the
 * panel knows nothing of the rules popup.
 */
#include "match/match_detail_panel.h"

#include <algorithm>

#include "engine/render/texture_cache.h"
#include "services/listen.h"
#include "ui/base_layer.h"
#include "ui/button.h"

namespace match {

namespace {

// Rows are 37 apart, from the top down. The notice below shares the first row's height, as it
// appears just when the rows are blank.
constexpr float kRowY[CMatchDetailPanel::kRows] = {197, 160, 123, 86};
constexpr engine::Vec2 kRuleButtonAt{116, 33};
constexpr engine::Vec2 kNoticeAt{116, 197};
constexpr char kRefreshTimer[] = "rank refresh";

}  // namespace

engine::Ref<CMatchDetailPanel> CMatchDetailPanel::create(const MATCH_PERSONAL_STATE& standing,
                                                         const MatchResData* pictures) {
  return ui::CreateInitialised<CMatchDetailPanel>(standing, pictures);
}

CMatchDetailPanel::~CMatchDetailPanel() {
  // The reply handler captures a plain this, so it is unlinked before the members are destroyed.
  weakHost_.Unlink();
}

bool CMatchDetailPanel::init(const MATCH_PERSONAL_STATE& /*standing*/, const MatchResData* pictures) {
  const MatchResData paths = WithDefaults(pictures != nullptr ? *pictures : MatchResData{});
  engine::Texture* background = engine::TextureCache::instance().Add(paths.rankListBackground);
  // The background is the one picture the panel cannot do without. Leaving here happens before the
  // listener and the timer are set up.
  if (background == nullptr) {
    return false;
  }
  const engine::Size size = background->ContentSize();
  SetTexture(background, {0, 0, size.width, size.height}, paths.rankListBackground);
  services::Listen<plovex::MSG_MATCH_RANK_REPLY>(
      &weakHost_, [this](plovex::MSG_MATCH_RANK_REPLY& reply) { OnMatchRankReply(&reply); });

  if (auto rules = ui::CButton::create(paths.ruleButton.c_str())) {
    rules->m_nPressStyle = ui::CButton::kPressShrink;
    rules->SetPosition(kRuleButtonAt);
    rules->setButtonEvent(ui::CButton::kClicked,
                          [this, button = rules.get()](ui::CButton::BtEvent) { OnRuleClick(button); });
    AddChild(rules);
  }
  for (std::size_t i = 0; i < kRows; ++i) {
    rows_[i] = CMatchDetailItem::create();
    rows_[i]->SetPosition(0, kRowY[i]);
    AddChild(rows_[i]);
  }
  notice_ = engine::Label::Create("", "arial", CMatchDetailItem::kFontSize, {}, engine::TextAlignment::kCenter);
  notice_->SetAnchorPoint({0.5f, 0.5f});
  notice_->SetPosition(kNoticeAt);
  notice_->SetColor(CMatchDetailItem::kTextColour);
  AddChild(notice_);
  // The last argument delays the first request by a full interval too, so whoever opens the panel
  // must send the first request for ranks to appear at once.
  Schedule(
      kRefreshTimer, [this](float dt) { OnUpdateRankTimer(dt); }, kRefreshSeconds, kRepeatForever, kRefreshSeconds);
  // No ranks are stored yet, so this shows the notice until a reply arrives.
  UpdateRankSp();
  return true;
}

void CMatchDetailPanel::OnMatchRankReply(plovex::MSG_MATCH_RANK_REPLY* reply) {
  ranks_.clear();
  for (const plovex::MSG_MATCH_RANK_REPLY_ITEM& row : reply->rows) {
    ranks_.push_back(ToPersonalState(row));
  }
  UpdateRankSp();
}

void CMatchDetailPanel::UpdateRankSp() {
  // Blanking the rows first removes leftovers: when four ranks are followed by two, rows 2 and 3
  // would otherwise keep the old players.
  for (auto& row : rows_) {
    row->reset();
  }
  const std::size_t shown = std::min(kRows, ranks_.size());
  for (std::size_t i = 0; i < shown; ++i) {
    rows_[i]->update(ranks_[i]);
  }
  notice_->SetString(ranks_.empty() ? kNoRanks : "");
}

void CMatchDetailPanel::OnUpdateRankTimer(float /*dt*/) {
  INetManage::shareNetMgr()->SendToScene(plovex::MSG_MATCH_RANK_REQUEST{});
}

void CMatchDetailPanel::OnRuleClick(engine::Node* /*sender*/) {
  if (ruleCallback_) {
    // The callback may lead to this panel being removed. The extra reference keeps the panel, and
    // the function object stored in it, alive until the call returns.
    engine::Ref<CMatchDetailPanel> keep(this);
    ruleCallback_();
  }
}

}  // namespace match
