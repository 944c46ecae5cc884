// What the army chess table's tests share: a stepped engine in a portrait window, the default pack, a table
// environment that fits the portrait design size and logs the sounds, the requests the table sends, and seated
// players on both chairs.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/game_table.h"
#include "games/army_chess/view/res.h"
#include "protocol/record_bytes.h"
#include "seeded_layout.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "table/table_environment.h"

namespace Kardombel::testing {

// Fits the design size as the client frame does: stretched in one direction to the window's shape.
class PortraitEnvironment final : public ITableEnvironment {
 public:
  void StopBackgroundMusic() override {}
  unsigned PlaySndEffect(const char* file) override {
    played.emplace_back(file);
    return 1;
  }
  void SetSndEffectEnabled(bool) override {}
  bool IsBGMusicMute() override { return false; }
  bool IsSndEffectMute() override { return false; }
  bool IsVoiceChatMute() override { return false; }
  void SetBGMusicMute(bool) override {}
  void SetSndEffectMute(bool) override {}
  void SetVoiceChatMute(bool) override {}
  void TableAudioChatBegin() override {}
  void TableAudioChatCancel() override {}
  void TableAudioChatFinished() override {}
  void PlayVoiceChat(int, unsigned) override {}
  unsigned CreateAudioFileSn() override { return 1; }
  bool StartRecorder(int, unsigned) override { return false; }
  StopResult StopRecorder(Recording&) override { return StopResult::kFailed; }
  std::optional<std::string> GetRecorderContext(int, unsigned) override { return std::nullopt; }
  void StartSaveRecorder(int, unsigned) override {}
  bool SaveRecorder(int, unsigned, unsigned, int, int, unsigned, const char*) override { return false; }
  void ClearCache() override {}
  void ReplaceWithTableScene(plovex::PID) override {}
  void SetDesignSize(float width, float height) override {
    auto& director = engine::Director::instance();
    const engine::Size frame = director.FrameSize();
    const float frameAspect = frame.width / frame.height;
    if (frameAspect > width / height) {
      director.SetDesignResolutionSize({frameAspect * height, height});
    } else {
      director.SetDesignResolutionSize({width, width / frameAspect});
    }
  }
  void ChangeSceenOrientation(bool landscape) override { turnedToLandscape = landscape; }

  std::vector<std::string> played;
  bool turnedToLandscape = false;
};

class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

// The table with the base's seating within a test's reach.
class SeatedTable final : public GameTable {
 public:
  using CTableBase::OnTableWelcomeNotify;
  using CTableBase::OnUserLeaveNotify;
};

// One request the table sent: its opcode and its encoded body.
struct SentRequest {
  unsigned opcode = 0;
  protocol_test::Bytes body;
};

class TableTest : public ::testing::Test {
 protected:
  explicit TableTest(engine::Size window = {768, 1024}, bool draw = false, int localChair = 0)
      : host_(window, draw), environment_(std::make_shared<PortraitEnvironment>()), localChair_(localChair) {
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(1);
    SetTableEnvironment(environment_);
    GameTable::SetRequestSink([this](const trivem::MessageWithOpcode& record) {
      sent_.push_back({record.GetOpcode(), protocol_test::Encode(record)});
    });
    IUser* user = IUser::shareLocalUser();
    user->setId(500);
    user->setName("本方");
    user->setGold(12345);
    user->setTableId(7);
    user->setSceneCategory(1);
    table_ = engine::MakeRef<SeatedTable>();
    table_->init();
    scene_->AddChild(table_);
    host_.Step(1);
  }
  ~TableTest() override {
    if (table_->Parent() != nullptr) {
      table_->RemoveFromParent();
    }
    GameTable::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
    IUser::shareLocalUser()->setTableId(0);
  }

  // Seats the local player on its chair and the opponent on the other, as the welcome notice does.
  void SeatBoth(int playingState = 0) {
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = 7;
    for (int view = 0; view < 2; ++view) {
      const unsigned id = view == 0 ? 500 : 601;
      plovex::QVM_TABLE_PLAYER& player = welcome.players[id];
      player.chair = view == 0 ? localChair_ : 1 - localChair_;
      player.userId = id;
      player.state = playingState;
      player.nickname = view == 0 ? "本方" : "对手";
      player.sex = 1;
      player.gold = view == 0 ? 12345 : 2000000;
    }
    table_->OnTableWelcomeNotify(welcome);
  }

  int OpponentChair() const { return 1 - localChair_; }

  // Takes the table's own layout back as the server does, and the opponent's random one with hidden ranks.
  void ReadyBoth() {
    MSG_KDB_READY_NOTIFY own;
    own.chair = localChair_;
    own.layout = WriteLayout(table_->board()->Layout_getData());
    table_->OnReadyNotify(own);
    MSG_KDB_READY_NOTIFY other;
    other.chair = OpponentChair();
    Layout layout = SeededLayout(7);
    for (CHESS& code : layout) {
      code = code == 0 ? 0 : MakeChess(ArmOf(code), kHidden);
    }
    other.layout = WriteLayout(layout);
    table_->OnReadyNotify(other);
  }

  void Begin(int chair, int seconds = 30) {
    MSG_KDB_NOTIFY_BEGIN begin;
    begin.chair = chair;
    begin.seconds = seconds;
    table_->OnNotifyGameBegin(begin);
  }

  // The world centre of a board cell.
  engine::Vec2 Cell(int x, int y) const { return table_->board()->ConvertToWorldSpace(KDB_convertToCCP(x, y)); }
  void TapCell(int x, int y) {
    host_.Tap(Cell(x, y));
    host_.Step(1);
  }

  std::vector<unsigned> SentOpcodes() const {
    std::vector<unsigned> opcodes;
    opcodes.reserve(sent_.size());
    for (const SentRequest& request : sent_) {
      opcodes.push_back(request.opcode);
    }
    return opcodes;
  }

  // The last request of the record's kind, decoded.
  template <class M>
  std::optional<M> LastSent() const {
    const M probe;
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
      if (it->opcode == probe.GetOpcode()) {
        M record;
        if (protocol_test::Decode(record, it->body)) {
          return record;
        }
      }
    }
    return std::nullopt;
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<PortraitEnvironment> environment_;
  int localChair_ = 0;
  engine::Ref<SeatedTable> table_;
  std::vector<SentRequest> sent_;
};

}  // namespace Kardombel::testing
