// The knockout-match sign-up dialog of the lobby: the match's start, fee and entrants with the sign-up or sign-off
// button, its prizes and its rules, on three pages.
#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "engine/widget/label.h"
#include "protocol/knockout_match.h"
#include "ui/base_layer.h"
#include "ui/button.h"
#include "ui/key_back_layer.h"
#include "ui/waiting_layer.h"
#include "util/event_dispatcher.h"

namespace match {

class CKMatchInfo : public ui::KeyBackLayerT<ui::CBaseLayer> {
 public:
  enum Page : int {
    kPageInfo = 0,
    kPageAward = 1,
    kPageRule = 2,
  };
  static constexpr float kRequestTimeout = 3.0f;
  // Round-states requests of all open dialogs together are this far apart at least.
  static constexpr int kStatesInterval = 10;
  // A start closer than this shows as seconds.
  static constexpr int kCountdownSeconds = 180;

  static engine::Ref<CKMatchInfo> create(const plovex::QVM_KMATCH_ROUND_INFO& info);

  CKMatchInfo();
  ~CKMatchInfo() override;

  using ui::KeyBackLayerT<ui::CBaseLayer>::init;
  virtual bool init(const plovex::QVM_KMATCH_ROUND_INFO& info);
  // Modal: every touch that reaches the dialog stops here.
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void touchEnded(const engine::Touch& touch) override {}
  // A dialog that leaves takes its pending request's waiting layer with it.
  void OnExit() override;

  void InitContent();
  void SendSignUp();
  void SendSignOff();
  bool checkSignupFee();
  bool IsMatchSigned() const;
  void CreateSignedBtn();
  void updateSignBtnEnable();

  std::string GetMatchLaunchType() const;
  std::string GetMatchEntryFee() const;
  std::string GetMatchSignedNumber() const;
  std::string GetRankFromTo() const;
  std::string GetRankPrize() const;
  std::string GetMatchRule() const { return roundInfo_.rules.str(); }

  void UpdateDate(int matchId, int startTime, int signedCount);
  void updateLaunchTimer(float dt);
  void signTimeout(float dt);

  void OnKMatchSignupReply(plovex::MSG_KMATCH_SIGNUP_REPLY& reply);
  void OnKMatchSignoffReply(plovex::MSG_KMATCH_SIGNOFF_REPLY& reply);
  void OnKMatchRoundStatesReply(plovex::MSG_KMATCH_ROUND_STATES_REPLY& reply);

  int page() const { return page_; }
  void SetPage(int page);
  const plovex::QVM_KMATCH_ROUND_INFO& roundInfo() const { return roundInfo_; }
  ui::CButton* signButton() const { return signButton_.get(); }
  ui::CWaitingLayer* waitingLayer() const { return waitingLayer_.get(); }

  // Forgets when the last round-states request went out, as at process start.
  static void ResetStatesRequestTime();

 private:
  void InitInfo();
  void InitAward();
  void InitRule();
  void AddPageFrame();
  engine::Label* AddLabel(const std::string& text, engine::Vec2 offset, engine::Vec2 anchor, float size,
                          engine::Color3B colour);
  void SendRequest(const trivem::Message& request, const char* waitingText);
  void EndWaiting();
  // A sign-up or sign-off reply; failures are named by the prefix, silent codes count as success.
  void OnSignReply(int result, int matchId, int startTime, int signedCount, bool signUp);

  Tavik::EventDispatcher::WeakHost weakHost_;
  engine::Ref<engine::Layer> content_;
  plovex::QVM_KMATCH_ROUND_INFO roundInfo_;
  engine::Ref<ui::CButton> signButton_;
  int page_ = kPageInfo;
  engine::Ref<engine::Label> launchLabel_;
  // On the running scene, which may outlive the dialog or be replaced first.
  engine::WeakRef<ui::CWaitingLayer> waitingLayer_;
};

}  // namespace match
