// What the table framework's tests share: a stepped engine with the default pack, a host bridge, a screen and a
// table environment that record what they were asked, and a small game table that logs every table event.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/test_host.h"
#include "protocol/table.h"
#include "services/agent_base.h"
#include "services/fake_screen.h"
#include "table/table_base.h"
#include "table/table_environment.h"

namespace table_test {

// A host bridge without a host; a test can make it the variant without voice chat.
class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
  // Reads the flag on every call, so a test can switch the variant after the agent has been
  // installed.
  bool IsRWClient() override { return rwClient; }

  // There is one agent for the whole run: a test that sets this must set it back.
  bool rwClient = false;
};

// Sounds and the recorder as calls in a log; the recorder answers as a test scripts it.
class FakeEnvironment final : public ITableEnvironment {
 public:
  void StopBackgroundMusic() override { log.push_back("stopMusic"); }
  // Keeps the current state beside the log, so a test can also check that effects are still off at
  // a given moment.
  void SetSndEffectEnabled(bool enabled) override {
    effectsEnabled = enabled;
    log.push_back(enabled ? "effectsOn" : "effectsOff");
  }
  bool IsBGMusicMute() override { return mute[0]; }
  bool IsSndEffectMute() override { return mute[1]; }
  bool IsVoiceChatMute() override { return mute[2]; }
  void SetBGMusicMute(bool m) override { mute[0] = m; }
  void SetSndEffectMute(bool m) override { mute[1] = m; }
  void SetVoiceChatMute(bool m) override { mute[2] = m; }
  void TableAudioChatBegin() override { log.push_back("chatBegin"); }
  void TableAudioChatCancel() override { log.push_back("chatCancel"); }
  void TableAudioChatFinished() override { log.push_back("chatFinished"); }
  // Logged as user/serial, for example "play 10/7"; recording and saving use the same pair.
  void PlayVoiceChat(int user, unsigned serial) override {
    log.push_back("play " + std::to_string(user) + "/" + std::to_string(serial));
  }
  // Counts up before returning, so the first serial of a test is 101.
  unsigned CreateAudioFileSn() override { return ++serial; }
  // The call is logged before the answer is decided, so a refused start is visible too. User and
  // serial are remembered only when the start works, for StopRecorder() to give back.
  bool StartRecorder(int user, unsigned s) override {
    log.push_back("record " + std::to_string(user) + "/" + std::to_string(s));
    if (startWorks) {
      recording = {user, s, 0};
    }
    return startWorks;
  }
  // Fills the recording whatever result is returned, including a stop that is too short. The
  // duration is the scripted one and does not depend on how far the host has been stepped.
  StopResult StopRecorder(Recording& out) override {
    log.push_back("stopRecorder");
    out = recording;
    out.durationMs = durationMs;
    return stopResult;
  }
  // Gives the same scripted bytes for every user and serial; an empty optional stands for a
  // recording without data.
  std::optional<std::string> GetRecorderContext(int, unsigned) override { return recordedFile; }
  void StartSaveRecorder(int user, unsigned s) override {
    log.push_back("startSave " + std::to_string(user) + "/" + std::to_string(s));
  }
  bool SaveRecorder(int user, unsigned s, unsigned total, int count, int index, unsigned length,
                    const char* data) override {
    // The explicit length keeps zero bytes in the audio and leaves out whatever follows it in the
    // buffer.
    saved.emplace_back(data, length);
    log.push_back("save " + std::to_string(user) + "/" + std::to_string(s) + " " + std::to_string(total) + " " +
                  std::to_string(count) + " " + std::to_string(index));
    return true;
  }
  void ClearCache() override { log.push_back("clearCache"); }
  void ReplaceWithTableScene(plovex::PID gameId) override {
    log.push_back("tableScene " + std::to_string(static_cast<int>(gameId)));
  }

  // Collects calls in order for the whole test; nothing here empties it, so a test that expects an
  // exact sequence clears it first.
  std::vector<std::string> log;
  std::vector<std::string> saved;
  bool effectsEnabled = true;
  // Index 0 is the music, 1 the effects and 2 the voice chat. Changes to these are not logged.
  bool mute[3] = {false, false, false};
  unsigned serial = 100;
  bool startWorks = true;
  Recording recording;
  unsigned durationMs = 2500;
  StopResult stopResult = StopResult::kStopped;
  // Both the bytes that a finished recording yields and, after reset(), the case in which it
  // yields none.
  std::optional<std::string> recordedFile = std::string("AMR-bytes");
};

// A game table of a test game: every table event as a line in its log.
class ProbeTable : public CTableBase {
 public:
  static constexpr plovex::PID kGameId = static_cast<plovex::PID>(9901);

  // Passes straight on to the base and adds only the defaults: game 9901 with three chairs.
  bool init(plovex::PID gameId = kGameId, int chairs = 3) { return CTableBase::init(gameId, chairs); }

  // A flag adds a word only when it is true: user 10 in view 1 who is ready and nothing else gives
  // "enter 10 view 1 ready".
  void OnEventUserEnter(ITablePlayer* p, bool ready, bool playing, bool offline, bool local) override {
    log.push_back("enter " + std::to_string(p->GetUserId()) + " view " + std::to_string(p->GetViewId()) +
                  (ready ? " ready" : "") + (playing ? " playing" : "") + (offline ? " offline" : "") +
                  (local ? " local" : ""));
  }
  void OnEventUserLeave(int view, int reserved) override {
    // Looks the seat up during the event itself, so the line records whether the player could
    // still be found when the handler ran.
    const CTablePlayer* still = GetTablePlayerByViewId(view);
    log.push_back("leave view " + std::to_string(view) + " " + std::to_string(reserved) +
                  (still != nullptr ? " seated" : " empty"));
  }
  void OnEventUserDisconnect(ITablePlayer*) override { log.push_back("disconnect"); }
  void OnEventUserReconnect(ITablePlayer*) override { log.push_back("reconnect"); }
  void OnEventUserGoldUpdate(ITablePlayer* p) override {
    log.push_back("gold " + std::to_string(p->GetUserId()) + " " + std::to_string(p->GetGold()));
  }
  void OnEventUserReady(ITablePlayer* p) override { log.push_back("ready " + std::to_string(p->GetUserId())); }
  void OnEventUserReplace(ITablePlayer* p) override { log.push_back("replace " + std::to_string(p->GetUserId())); }
  void OnEventUpdateTableBaseGold() override { log.push_back("base " + std::to_string(TableBaseGold())); }
  void OnEventPhraseChat(ITablePlayer* p, int id, const char* text) override {
    log.push_back("phrase " + std::to_string(p->GetUserId()) + " " + std::to_string(id) + " " + text);
  }
  void OnEventEFaceChat(ITablePlayer* p, int index) override {
    log.push_back("face " + std::to_string(p->GetUserId()) + " " + std::to_string(index));
  }
  void OnEventAudioChat(ITablePlayer* p, unsigned ms) override {
    log.push_back("voice " + std::to_string(p->GetUserId()) + " " + std::to_string(ms));
  }
  void OnEventResetGame() override { log.push_back("reset"); }
  // Replaces the base's handler with a log line, so no music is started; the argument is ignored.
  void startBKMusic(float) override { log.push_back("music"); }

  using CTableBase::AudioChatBegin;
  using CTableBase::AudioChatCancel;
  using CTableBase::AudioChatFinished;
  using CTableBase::OnArenaInfoNotify;
  using CTableBase::OnArenaRoundEndedNotify;
  using CTableBase::OnArenaScoreNotify;
  using CTableBase::OnGameBeginNotify;
  using CTableBase::OnGameEndNotify;
  using CTableBase::OnKMatchNotifyBeOut;
  using CTableBase::OnKMatchNotifyPrompt;
  using CTableBase::OnKMatchNotifyRules;
  using CTableBase::OnKMatchNotifyScore;
  using CTableBase::OnKMatchNotifyScoreChange;
  using CTableBase::OnKMatchNotifyStateBegin;
  using CTableBase::OnKMatchSignupReply;
  using CTableBase::OnLeaveSceneReply;
  using CTableBase::OnLoginSuccess;
  using CTableBase::OnMatchEnd;
  using CTableBase::OnMatchRules;
  using CTableBase::OnPeizhuoAbortNotify;
  using CTableBase::OnPeizhuoJoinReply;
  using CTableBase::OnPlayerReplaceNotify;
  using CTableBase::OnRoleCardReply;
  using CTableBase::OnTableExpressionNotify;
  using CTableBase::OnTableLeaveReply;
  using CTableBase::OnTablePhraseNotify;
  using CTableBase::OnTableSpeakNotify;
  using CTableBase::OnTableWelcomeNotify;
  using CTableBase::OnUserDataNotify;
  using CTableBase::OnUserEnterNotify;
  using CTableBase::OnUserLeaveNotify;
  using CTableBase::OnUserReadyNotify;

  // The log since the last call.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  // Take() swaps in an empty log and returns the old one, so consecutive calls never report the
  // same event twice.
  std::vector<std::string> log;
};

plovex::QVM_TABLE_PLAYER Player(unsigned userId, int chair, int state = 0);
plovex::MSG_TABLE_WELCOME_NOTIFY Welcome(const std::vector<plovex::QVM_TABLE_PLAYER>& players, int baseGold = 50);
plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY Enter(const plovex::QVM_TABLE_PLAYER& player);

// Building the fixture makes no table. Tests that need a different user, such as one on a knockout
// table, change the shared user first and then call MakeTable().
class TableTest : public ::testing::Test {
 protected:
  // The id given to the shared local user; a welcome must contain it for the local player to be
  // seated.
  static constexpr unsigned kLocalId = 500;

  TableTest();
  ~TableTest() override;

  // A new probe table on a fresh scene, entered.
  ProbeTable& MakeTable(plovex::PID gameId = ProbeTable::kGameId, int chairs = 3);
  // The first node on stage that shows the text.
  engine::Node* FindText(std::string_view text) const { return host_.FindByText(text); }

  // Members are destroyed in reverse order, so the host, declared first, outlives the table
  // reference and both fakes.
  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  // Shared with the installed service, so a test can script the answers and read the log while the
  // table uses the same object.
  std::shared_ptr<FakeEnvironment> environment_;
  std::shared_ptr<services_test::FakeScreen> screen_;
  // Keeps the table alive after it has left the stage. Setting it to null then releases the table,
  // and references returned by MakeTable() are no longer valid.
  engine::Ref<ProbeTable> table_;
};

TableAgent& Agent();

}  // namespace table_test
