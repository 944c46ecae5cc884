// The base layer of every game table: the seats, the common table, scene and lobby messages, ready / leave / table
// matching, chat and voice chat, and the table's popups. A game derives from it and answers the table events.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/widget/label.h"
#include "match/kmatch_tips.h"
#include "match/match_data.h"
#include "protocol/data_records.h"
#include "protocol/knockout_match.h"
#include "protocol/lobby.h"
#include "protocol/private_room.h"
#include "protocol/role.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "protocol/timed_match.h"
#include "table/table_player.h"
#include "ui/key_back_layer.h"
#include "ui/phrase.h"
#include "ui/tip_dialog.h"
#include "util/event_dispatcher.h"

namespace ui {
class CWaitingLayer;
class CVoiceChatTip;
class CVoiceChatButton;
}  // namespace ui

namespace match {
class CKMatchStatusPanel;
class CMatchStatusPanel;
}  // namespace match

class CTableBase : public ui::KeyBackLayerT<engine::Layer> {
 public:
  // Game 5008 keeps its players in arrival order instead of one entry a view seat.
  static constexpr plovex::PID kArrivalOrderGame = static_cast<plovex::PID>(5008);
  // The game that asks for no table again after a re-login in a room.
  static constexpr plovex::PID kNoRematchGame = static_cast<plovex::PID>(7002);
  // Popups of a table sit above the game at this z-order, taking touches before it.
  static constexpr int kPopupZOrder = 1000;
  static constexpr int kPopupTouchPriority = -1000;
  // The shortest time between two leave-scene requests while one is unanswered, in whole seconds.
  static constexpr std::time_t kLeaveRetrySeconds = 3;
  static constexpr float kRecordLimitSeconds = 10.0f;

  CTableBase();
  ~CTableBase() override;

  // The design size of the lobby and of every landscape table that has none of its own.
  static constexpr engine::Size kLobbyDesignSize{1024, 768};

  // ---- What the base does for every game; a game may override these. ----
  void onBackKeyClicked() override;
  // Games call this from their own argument-less init(). It lays the screen out for the table's design size first:
  // the next scene is built before the one it replaces exits, so a table takes nothing from the one before it.
  virtual bool init(plovex::PID gameId, int chairCount);
  // The design size the table is laid out for.
  virtual engine::Size DesignSize() const { return kLobbyDesignSize; }
  // Fits the design size to the screen, turning the screen to its orientation.
  virtual void ApplyDesignSize(engine::Size size);
  // No table has been laid out since this one: what its exit undoes (a turned screen) is still its own.
  bool IsLastLaidOut() const;
  // 1.0 s after entering and after each return to the foreground: games start their background music here.
  virtual void startBKMusic(float dt);
  virtual void OnEventLeaveFailed(int code);

  // ---- The table events every game answers. ----
  // After a player was seated; the flags come from the player's state bits.
  virtual void OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) = 0;
  // Before a seat is emptied; the second value is always 0. The seat events below do nothing unless a game answers
  // them.
  virtual void OnEventUserLeave(int viewSeat, int reserved) {}
  // Never raised by the base.
  virtual void OnEventUserDisconnect(ITablePlayer* player) {}
  virtual void OnEventUserReconnect(ITablePlayer* player) {}
  // After a player's gold or match score changed.
  virtual void OnEventUserGoldUpdate(ITablePlayer* player) = 0;
  virtual void OnEventUserReady(ITablePlayer* player) {}
  // After a seated player's user id was replaced.
  virtual void OnEventUserReplace(ITablePlayer* player);
  // On each welcome notice, once the table's base gold is stored.
  virtual void OnEventUpdateTableBaseGold() {}
  virtual void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) = 0;
  virtual void OnEventEFaceChat(ITablePlayer* player, int index) {}
  // A voice message of the player is playing.
  virtual void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) = 0;
  // On each welcome notice and after a re-login.
  virtual void OnEventResetGame() = 0;

  // ---- Table matching, with defaults a game may replace. ----
  virtual void OnEventLocalUserStartPeizhuo();
  virtual void OnEventLocalUserPeizhuoSucc();
  virtual void OnEventLocalUserPeizhuoFailed(int code);
  virtual void OnEventLocalUserPeizhuoFinished();

  // ---- Popups. ----
  // A dialog, help panel, confirmation or card opened on the table: a child that answers the back key or takes the
  // touches of the whole window. Whatever z-order it was given, it draws over every other layer of the table (the
  // banners, labels and animations a game adds later too), and while one shows the rest of the table takes no touch.
  static bool IsPopup(const engine::Node& child);
  bool HasOpenPopup() const;
  // False while a popup shows for a handler in any other part of the table.
  bool LetsTouch(const engine::Node& handler) const;
  void Visit(engine::Renderer& renderer, const engine::DrawContext& parent) override;
  virtual void PumpSettingDlg();
  // The quick-phrase dialog with the default phrases.
  virtual void PumpChatDlg();
  virtual void PumpChatDlg(const std::vector<ui::Phrase>& phrases);
  virtual void OnPumpPeizhuoTip();
  virtual void OnReleasePeizhuoTip();
  virtual void OnPumpVoiceChatTip();
  virtual void OnReleaseVoiceChatTip();
  // The user card of the player on that view seat; (0, 0) centres it in the window.
  virtual void PumpUserInfo(int viewSeat, engine::Vec2 position, bool dim);
  virtual bool PumpUserInfoByUserId(int userId, engine::Vec2 position, bool dim);
  // A game may call this from its own game-result handler.
  virtual void OnGameEnd();

  // ---- Knockout-match hooks. ----
  virtual void PumpKMatchWaiting();
  virtual void PumpKMatchWaitingNext();
  // Where the floating score change of a view seat shows.
  virtual engine::Vec2 GetKMatchScorePos(int viewSeat);
  virtual void PumpKMatchLose(int rank);
  virtual void PumpKMatchAward(int rank);
  // Signs up again for the knockout match of the local user's domain.
  void SendKMatchSignUp();
  void OnKMatchSignUpTimeout(float dt);
  // Shares a screenshot with the match name and the knockout rank.
  void KMatchShare();
  // The status panels a game places; a null background takes the default picture.
  match::CKMatchStatusPanel* CreateKMatchPanel(engine::Vec2 position, const char* background);
  match::CMatchStatusPanel* CreateMatchPanel(engine::Vec2 position, const match::MatchResData& data);
  // The private room's end panel, built from the last round-ended notice.
  void PumpArenaPanel(float dt);
  // The players of the last private-room round-ended notice, one list for the whole process.
  static plovex::MSG_ARENA_ROUND_ENDED_NOTIFY& ArenaNotify();

  // ---- What games call. ----
  // The chair turned so that the local user is view 0; -1 while the local user is not seated.
  int CalcViewId(int chair) const;
  CTablePlayer* GetTablePlayerById(unsigned userId) const;
  CTablePlayer* GetTablePlayerByChairId(int chair) const;
  CTablePlayer* GetTablePlayerByViewId(int viewSeat) const;
  // The local user has a table id.
  static bool IsLocalPlayerOnTable();
  // 0 an ordinary room, 1 a knockout match, 2 a timed match.
  static int GetGameType();
  static bool IsGaming() { return true; }

  void SendReadyRequest();
  void SendPeizhuoRequest();
  void SendPeizhuoRequest2(int mode);
  void SendChangeTableRequest();
  void SendLeaveTableRequest();
  // A leave-table request is on its way: the seat still shows, but a ready for it would reach a table being left.
  bool IsLeavingTable() const { return leavingTable_; }
  void SendLeaveSceneRequest();
  // The hold-to-talk button at the position; null when the table has one already. Null pictures take the defaults.
  engine::Node* CreateVoiceChatBtn(engine::Vec2 position, const char* normal = nullptr, const char* pressed = nullptr);

  // Every frame: delivers the received messages; a game that overrides Update calls this one.
  void Update(float dt) override;
  void OnEnter() override;
  void OnExit() override;

  // ---- What the table keeps; games read it. ----
  plovex::PID GameId() const { return gameId_; }
  int ChairCount() const { return chairCount_; }
  int TableBaseGold() const { return tableBaseGold_; }
  // One entry a view seat, null where nobody sits (arrival order for game 5008).
  const std::vector<std::unique_ptr<CTablePlayer>>& Seats() const { return seats_; }
  bool IsKnockoutMode() const { return knockoutMode_; }
  bool IsRecording() const { return recording_; }
  int WelcomeValue1() const { return welcomeValue1_; }
  // A leave-scene request is unanswered, and when the last one went (whole seconds).
  bool IsLeavePending() const { return leavePending_; }
  std::time_t LastLeaveTime() const { return lastLeaveTime_; }
  int WelcomeValue3() const { return welcomeValue3_; }
  // What the knockout and timed-match notices left at the table.
  const match::KMATCH_RULE& KMatchRule() const { return kmatchRule_; }
  const match::KMATCH_STATE& KMatchState() const { return kmatchState_; }
  const std::vector<match::MATCH_COIN>& KMatchPrizes() const { return kmatchPrizes_; }
  int KMatchRank() const { return kmatchRank_; }
  bool IsKMatchReSignedUp() const { return reSignedUp_; }
  const std::string& MatchNamePicture() const { return matchNamePicture_; }
  engine::Label* ArenaLabel() const { return arenaLabel_.get(); }
  engine::Node* KMatchWaitingTip() const { return kmatchWaitingTip_.get(); }
  match::CKMatchTipMatch* KMatchInvitations() const { return tipMatch_.get(); }

 protected:
  // The owner of every listener of the table, the game's included: a game registers its handlers with it.
  Tavik::EventDispatcher::WeakHost* Host() { return &host_; }

  // Message handlers of the base.
  void OnUserDataNotify(plovex::MSG_LOBBY_ROLE_DATA_NOTIFY& msg);
  void OnEnterSceneReply(plovex::MSG_LOBBY_ENTER_SCENE_REPLY& msg);
  void OnLeaveSceneReply(plovex::MSG_LOBBY_LEAVE_SCENE_REPLY& msg);
  void OnPeizhuoJoinReply(plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY& msg);
  void OnPeizhuoAbortNotify(plovex::MSG_SCENE_PEIZHUO_ABORT_NOTIFY& msg);
  void OnTableLeaveReply(plovex::MSG_SCENE_TABLE_LEAVE_REPLY& msg);
  void OnRoleCardReply(plovex::MSG_ROLE_CARD_REPLY& msg);
  void OnTableWelcomeNotify(plovex::MSG_TABLE_WELCOME_NOTIFY& msg);
  void OnUserEnterNotify(plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY& msg);
  void OnUserLeaveNotify(plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& msg);
  void OnUserReadyNotify(plovex::MSG_TABLE_READY_NOTIFY& msg);
  void OnTablePhraseNotify(plovex::MSG_TABLE_PHRASE_NOTIFY& msg);
  void OnTableExpressionNotify(plovex::MSG_TABLE_EXPRESSION_NOTIFY& msg);
  void OnTableSpeakNotify(plovex::MSG_TABLE_SPEAK_NOTIFY& msg);
  void OnLobbyNoticeNotify(plovex::MSG_LOBBY_NOTICE_NOTIFY& msg);
  void OnLobbyNoticeDropCoin(plovex::MSG_LOBBY_DROP_COIN_NOTIFY& msg);
  void OnGameBeginNotify(plovex::MSG_TABLE_GAME_BEGIN_NOTIFY& msg);
  void OnGameEndNotify(plovex::MSG_TABLE_GAME_END_NOTIFY& msg);
  void OnPlayerReplaceNotify(plovex::MSG_TABLE_PLAYER_REPLACE_NOTIFY& msg);
  void OnLoginSuccess();
  // The match and private-room notices.
  void OnKMatchNotifyRules(plovex::MSG_KMATCH_NOTIFY_RULES& msg);
  void OnKMatchNotifyScore(plovex::MSG_KMATCH_NOTIFY_SCORE& msg);
  void OnKMatchNotifyStateBegin(plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN& msg);
  void OnKMatchNotifyBeOut(plovex::MSG_KMATCH_NOTIFY_BE_OUT& msg);
  void OnKMatchNotifyScoreChange(plovex::MSG_KMATCH_NOTIFY_SCORE_CHANGE& msg);
  void OnKMatchNotifyPrompt(plovex::MSG_KMATCH_NOTIFY_PROMPT& msg);
  void OnKMatchSignupReply(plovex::MSG_KMATCH_SIGNUP_REPLY& msg);
  void OnMatchRules(plovex::MSG_MATCH_NOTIFY_RULES& msg);
  void OnMatchEnd(plovex::MSG_MATCH_NOTIFY_ROUND_END& msg);
  void OnArenaInfoNotify(plovex::MSG_ARENA_INFO_NOTIFY& msg);
  void OnArenaScoreNotify(plovex::MSG_ARENA_SCORE_NOTIFY& msg);
  void OnArenaRoundEndedNotify(plovex::MSG_ARENA_ROUND_ENDED_NOTIFY& msg);
  void OnAppEnterBackground();
  void OnAppEnterForeground();

  // Seats one player of a welcome or enter notice.
  void OnUserEnter(const plovex::QVM_TABLE_PLAYER& record);

  // Voice chat: the hold-to-talk button's three events and the 10 s limit.
  void AudioChatBegin();
  void AudioChatCancel();
  void AudioChatFinished();
  void RecorderTimer(float dt);

 private:
  void RegisterHandlers();
  void RegisterMatchHandlers();
  // The knockout waiting tip with the picture; the background shows only after the delay when there is one.
  void ShowKMatchWaitingTip(const char* picture, float delay);
  void RemoveKMatchWaitingTip();
  void SendEnterMatchRequest(int matchId, int gameId);
  void SetArenaText(int gamesLeft, int gamesInAll);
  // The one waiting layer of the table, shared by table matching and match sign-up: a second one takes over the text.
  void ShowWaitingLayer(const std::string& text);
  void ShowGoldShortageDialog();
  void _sendReady(float dt);
  void _sendLeaveScene();
  void ResumeSndEffect(float dt);

  Tavik::EventDispatcher::WeakHost host_;
  std::vector<std::unique_ptr<CTablePlayer>> seats_;
  plovex::PID gameId_{};
  int chairCount_ = 0;
  int welcomeValue1_ = -1;
  int tableBaseGold_ = 0;
  int welcomeValue3_ = 0;
  engine::WeakRef<ui::CWaitingLayer> waitingLayer_;
  engine::WeakRef<ui::CVoiceChatTip> voiceTip_;
  bool recording_ = false;
  bool knockoutMode_ = false;
  engine::WeakRef<ui::CVoiceChatButton> voiceButton_;
  engine::WeakRef<engine::Node> kmatchWaitingTip_;
  match::KMATCH_RULE kmatchRule_;
  match::KMATCH_STATE kmatchState_;
  std::vector<match::MATCH_COIN> kmatchPrizes_;
  int kmatchRank_ = 0;
  bool reSignedUp_ = false;
  engine::WeakRef<match::CKMatchTipMatch> tipMatch_;
  std::string matchNamePicture_;
  engine::WeakRef<engine::Label> arenaLabel_;
  engine::WeakRef<ui::CTipDialog> quitMatchDialog_;
  bool leavePending_ = false;
  std::time_t lastLeaveTime_ = 0;
  bool leavingTable_ = false;
  // Which table's layout this is, counting every table's init.
  unsigned layout_ = 0;
};
