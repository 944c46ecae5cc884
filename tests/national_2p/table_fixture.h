// A two-player table seated as the server seats it, with its requests and sounds caught, and the small builders of
// the game's records that the table tests and the screenshots share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/national_2p/view/game_table.h"
#include "games/national_2p/view/mj_player0.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/sound_log.h"

namespace GB2PMJ::testing {

class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

inline plovex::GB2PMJ_OPERATE Op(int code, int tile) {
  plovex::GB2PMJ_OPERATE op;
  op.code = code;
  op.tile = tile;
  return op;
}

// Packs one tile into each char. Building by push_back keeps zero bytes, so Bytes({0, 0, 0, 0}) is
// a string of length four, which is how a hand of unknown tiles is written.
inline std::string Bytes(std::initializer_list<int> tiles) {
  std::string out;
  for (const int tile : tiles) {
    out.push_back(static_cast<char>(tile));
  }
  return out;
}

// The three lists run in parallel, one entry per winning tile, so they must keep the same length.
// Every winning tile gets the same figures: 2 fan and 3 tiles left.
inline plovex::GB2PMJ_TING_PARAM Ting(int discard, std::initializer_list<int> winning) {
  plovex::GB2PMJ_TING_PARAM ting;
  ting.discardTile = discard;
  ting.winningTiles = Bytes(winning);
  for (std::size_t i = 0; i < winning.size(); ++i) {
    ting.fanByWinningTile.push_back(trivem::VariantIntT<int>(2));
    ting.tilesLeftByWinningTile.push_back(trivem::VariantIntT<int>(3));
  }
  return ting;
}

// The table with the framework's welcome handler in reach, to seat players as the server does.
class SeatedTable : public GameTable {
 public:
  using CTableBase::OnTableWelcomeNotify;
};

// The local player sits on chair 1 and the opponent on chair 0.
class TableFixture {
 public:
  static constexpr int kLocalChair = 1;
  static constexpr int kOtherChair = 0;
  static constexpr int kBaseGold = 100;

  // Everything the table may ask for is put in place before it is created: the agent, the search
  // path, the scene, the environment, the request sink and the local user. The welcome message
  // then seats both players.
  explicit TableFixture(engine::Size window = {1024, 768}, bool draw = false, bool localVip = true)
      : host_(window, draw), sounds_(std::make_shared<support::SoundLog>()) {
    // The agent is shared by the whole process while a fixture is built for each test, so the
    // static makes and installs it only once.
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    SetTableEnvironment(sounds_);
    // The sink holds this fixture's address, so the destructor has to take it out again. Every
    // request leaves its opcode; only an offer's answer and a discard also leave their contents.
    CMJPlayer0::SetRequestSink([this](const trivem::MessageWithOpcode& record) {
      sent_.push_back(record.GetOpcode());
      if (const auto* choice = dynamic_cast<const plovex::MSG_GB2PMJ_OPERATE_REQUEST*>(&record)) {
        chosen_ = {choice->code.value(), choice->tile.value()};
      }
      if (const auto* discard = dynamic_cast<const plovex::MSG_GB2PMJ_PUSHCARD_REQUEST*>(&record)) {
        discarded_ = discard->tile.value();
        declared_ = discard->ready.value();
      }
    });
    IUser* user = IUser::shareLocalUser();
    // These ids must agree with the welcome message below, where user 500 at table 7 is the player
    // shown as view 0.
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
    for (int view = 0; view < 2; ++view) {
      plovex::QVM_TABLE_PLAYER player;
      player.userId = static_cast<unsigned>(view == 0 ? 500 : 601);
      player.chair = view == 0 ? kLocalChair : kOtherChair;
      player.state = plovex::kTablePlayerPlaying;
      player.nickname = view == 0 ? "茶客" : "对家";
      player.sex = view == 0 ? 2 : 1;
      player.vipLevel = view == 0 && localVip ? 1 : 0;
      player.gold = 12800;
      welcome.players[player.userId.value()] = player;
    }
    table_->OnTableWelcomeNotify(welcome);
    // Sounds from the seating are dropped, so a test counts only those it causes itself.
    sounds_->played.clear();
  }
  // The table leaves the scene first, then the hooks that refer to this fixture go. The local user
  // outlives the test, so its category is set back for the next one.
  ~TableFixture() {
    table_->RemoveFromParent();
    CMJPlayer0::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
    IUser::shareLocalUser()->setSceneCategory(0);
  }

  // Views count from the local player, chairs are the server's numbers, and here the two are
  // swapped: view 0 is chair 1 and view 1 is chair 0.
  static int Chair(int view) { return view == 0 ? kLocalChair : kOtherChair; }
  MJ::NationalSeat& Seat(int view) { return *table_->seat(view); }
  MJ::NationalLocalSeat& Local() { return *table_->localSeat(); }

  void Start(const std::string& hand, int banker = kLocalChair, int missionType = 8, int missionTile = 0x13) {
    plovex::MSG_GB2PMJ_GAMESTART start;
    start.bankerChair = banker;
    start.wallCount = 45;
    start.hand = hand;
    start.mission->type = missionType;
    start.mission->tile = missionTile;
    start.mission->multiple = 2;
    table_->OnGameStartMsg(start);
  }
  // Three seconds cover the deal and its closing steps, so the table is no longer dealing when
  // this returns.
  void StartAndDeal(const std::string& hand, int banker = kLocalChair) {
    Start(hand, banker);
    host_.StepSeconds(3);
  }
  void Draw(int view, int tile, std::vector<plovex::GB2PMJ_OPERATE> offers,
            std::vector<plovex::GB2PMJ_TING_PARAM> tings = {}, int passWinFan = 0) {
    plovex::MSG_GB2PMJ_PICKCARD draw;
    draw.wallCount = 30;
    draw.chair = Chair(view);
    // The opponent's drawn tile is sent as 0 whatever the caller passed.
    draw.tile = view == 0 ? tile : 0;
    for (auto& offer : offers) {
      draw.offers.push_back(offer);
    }
    for (auto& ting : tings) {
      draw.tings.push_back(ting);
    }
    draw.passWinFan = passWinFan;
    table_->OnPickCardMsg(draw);
  }
  void Discard(int view, int tile, plovex::GB2PMJ_TING_PARAM ting = {}) {
    plovex::MSG_GB2PMJ_PUSHCARD discard;
    discard.chair = Chair(view);
    discard.tile = tile;
    *discard.ting = ting;
    table_->OnPushCardMsg(discard);
  }
  void Offer(int view, std::vector<plovex::GB2PMJ_OPERATE> offers, int passWinFan = 0) {
    plovex::MSG_GB2PMJ_OPERATE offer;
    offer.chair = Chair(view);
    for (auto& op : offers) {
      offer.offers.push_back(op);
    }
    offer.passWinFan = passWinFan;
    table_->OnOperateMsg(offer);
  }
  // Unlike Draw, Discard and Offer, this takes chairs and not views. The first is the seat the
  // tile came from, the second the seat that acts.
  void Notify(int from, int chair, int code, int tile) {
    plovex::MSG_GB2PMJ_OPERATE_NOTIFY notice;
    notice.fromChair = from;
    notice.chair = chair;
    notice.code = code;
    notice.tile = tile;
    table_->OnOperateNotifyMsg(notice);
  }
  engine::Vec2 CardCentre(const MJ::BaseMJCard& card) {
    const engine::Size size = card.ContentSize();
    return card.ConvertToWorldSpace({size.width / 2, size.height / 2});
  }
  std::vector<int> HandOf(const MJ::NationalSeat& seat) {
    std::vector<int> tiles;
    for (const auto& card : seat.handCards()) {
      tiles.push_back(card->m_cbCard);
    }
    return tiles;
  }

  // Declared first and therefore destroyed last, after the table and the scene pointer that depend
  // on it.
  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<support::SoundLog> sounds_;
  engine::Ref<SeatedTable> table_;
  std::vector<unsigned> sent_;
  // -1 stands for nothing sent yet; zero would not do, because a pass is sent as 0, 0.
  MJ::MJ_OPERATE chosen_{-1, -1};
  int discarded_ = -1;
  bool declared_ = false;
};

// The tiles are in ascending order, and tests pick from them by index: two 0x11, then 0x12 to
// 0x19, two 0x41 and a single 0x45.
inline const std::string kHand13 =
    Bytes({0x11, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x41, 0x41, 0x45});

}  // namespace GB2PMJ::testing
