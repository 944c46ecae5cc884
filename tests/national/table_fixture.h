// A four-seat table seated as the server seats it, with its requests and sounds caught, and the small builders of
// the game's records that the table tests and the screenshots share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/national/view/game_end_panel.h"
#include "games/national/view/game_table.h"
#include "games/national/view/mj_player0.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/sound_log.h"

namespace GBMJ::testing {

class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

inline plovex::GBMJ_OPERATE Op(int code, int tile) {
  plovex::GBMJ_OPERATE op;
  op.code = code;
  op.tile = tile;
  return op;
}

// Tiles travel as one byte each. The string is built by pushing bytes, so a zero tile is kept and
// counts towards its length.
inline std::string Bytes(std::initializer_list<int> tiles) {
  std::string out;
  for (const int tile : tiles) {
    out.push_back(static_cast<char>(tile));
  }
  return out;
}

// The using declarations make the two notice handlers callable from the tests, which play the
// server's part.
class SeatedTable : public GameTable {
 public:
  using CTableBase::OnArenaInfoNotify;
  using CTableBase::OnTableWelcomeNotify;
};

// The local player sits on `localChair`; the other chairs hold players unless left empty.
class TableFixture {
 public:
  static constexpr int kBaseGold = 100;

  // The order matters: the agent, search paths, environment and local user are in place before the
  // table's init runs, and the welcome is sent after the table has joined the scene and stepped
  // once.
  explicit TableFixture(engine::Size window = {1024, 768}, bool draw = false, int localChair = 1,
                        std::vector<int> emptyChairs = {})
      : host_(window, draw), sounds_(std::make_shared<support::SoundLog>()), localChair_(localChair) {
    // Made once per process and never deleted, since the installed pointer has to outlive each
    // fixture that uses it.
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    SetTableEnvironment(sounds_);
    // The sink captures this fixture, so the destructor must clear it. It records opcodes and
    // drops the contents, so tests can tell which request was sent but not what it held.
    CMJPlayer0::SetRequestSink(
        [this](const trivem::MessageWithOpcode& record) { sent_.push_back(record.GetOpcode()); });
    IUser* user = IUser::shareLocalUser();
    // Id 500 and table 7 must match the welcome below, where the local player has the same id and
    // the table the same number.
    user->setId(500);
    user->setTableId(7);
    user->setSceneCategory(1);
    user->setSceneTableBase(kBaseGold);
    table_ = engine::MakeRef<SeatedTable>();
    EXPECT_TRUE(table_->init());
    scene_->AddChild(table_);
    host_.Step(1);
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = 7;
    welcome.baseGold = kBaseGold;
    for (int chair = 0; chair < 4; ++chair) {
      // The local chair is filled even when it is listed as empty.
      if (chair != localChair && std::find(emptyChairs.begin(), emptyChairs.end(), chair) != emptyChairs.end()) {
        continue;
      }
      plovex::QVM_TABLE_PLAYER player;
      player.userId = static_cast<unsigned>(chair == localChair ? 500 : 600 + chair);
      player.chair = chair;
      player.state = plovex::kTablePlayerPlaying;
      player.nickname = chair == localChair ? "茶客" : std::string("牌友") + std::to_string(chair);
      player.sex = chair % 2 == 0 ? 1 : 2;
      player.vipLevel = chair == localChair ? 1 : 0;
      player.gold = 12800;
      welcome.players[player.userId.value()] = player;
    }
    table_->OnTableWelcomeNotify(welcome);
    // Drops sounds played while seating, so a test sees those of its own steps.
    sounds_->played.clear();
  }
  // Takes the table off the scene first, then clears the shared state the constructor set. Without
  // this a later request would call into a destroyed fixture.
  ~TableFixture() {
    table_->RemoveFromParent();
    CMJPlayer0::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
    IUser::shareLocalUser()->setSceneCategory(0);
  }

  MJ::NationalSeat& Seat(int view) { return *table_->seat(view); }
  MJ::NationalLocalSeat& Local() { return *table_->localSeat(); }
  // The chair shown at a view, counted from the local player at view 0. With the local player on
  // chair 1, view 2 is chair 3 and view 3 wraps to chair 0.
  int Chair(int view) const { return (localChair_ + view) % 4; }

  void Start(const std::string& hand, int banker, int roundWind = 0) {
    plovex::MSG_GBMJ_GAMESTART start;
    start.bankerChair = banker;
    start.wallCount = 83;
    start.hand = hand;
    start.roundWind = roundWind;
    table_->OnGameStartMsg(start);
  }
  // Three seconds outlast the whole deal, including the final sorting of the hand.
  void StartAndDeal(const std::string& hand, int banker, int roundWind = 0) {
    Start(hand, banker, roundWind);
    host_.StepSeconds(3);
  }
  // The tile passed for another view is dropped and sent as 0, because a player is not told what
  // the others draw.
  void Draw(int view, int tile, std::vector<plovex::GBMJ_OPERATE> offers, int flowers = 0) {
    plovex::MSG_GBMJ_PICKCARD draw;
    draw.wallCount = 60;
    draw.chair = Chair(view);
    draw.tile = view == 0 ? tile : 0;
    draw.flowers = flowers;
    for (auto& offer : offers) {
      draw.offers.push_back(offer);
    }
    table_->OnPickCardMsg(draw);
  }
  void Discard(int view, int tile) {
    plovex::MSG_GBMJ_PUSHCARD discard;
    discard.chair = Chair(view);
    discard.tile = tile;
    table_->OnPushCardMsg(discard);
  }
  // Unlike Draw and Discard this takes chairs: first the one the tile came from, then the one that
  // acts on it.
  void Notify(int from, int chair, int code, int tile) {
    plovex::MSG_GBMJ_OPERATE_NOTIFY notice;
    notice.fromChair = from;
    notice.chair = chair;
    notice.code = code;
    notice.tile = tile;
    table_->OnOperateNotifyMsg(notice);
  }
  std::vector<int> HandOf(const MJ::NationalSeat& seat) {
    std::vector<int> tiles;
    for (const auto& card : seat.handCards()) {
      tiles.push_back(card->m_cbCard);
    }
    return tiles;
  }

  // Members are destroyed in reverse order, so the host, declared first, goes after the table and
  // sound log that were used within it.
  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<support::SoundLog> sounds_;
  int localChair_;
  engine::Ref<SeatedTable> table_;
  std::vector<unsigned> sent_;
};

// Thirteen tiles already in ascending order, so sorting leaves them as they are; tests about
// sorting bring their own hand.
inline const std::string kHand13 =
    Bytes({0x11, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x41, 0x41, 0x45});

}  // namespace GBMJ::testing
