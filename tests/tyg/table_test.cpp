// The banker game's table: a whole round by its records, bets by touch, the door totals over the chips, the deal
// order and the reveal, the settlement's labels, the banker controls and panels, a returning player in each phase,
// and records with values out of range or too short, which are dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "engine/widget/progress_timer.h"
#include "engine/widget/table_view.h"
#include "games/tyg/view/tyg_game.h"
#include "games/tyg/view/tyg_logic.h"
#include "games/tyg/view/tyg_panels.h"
#include "protocol/record_bytes.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/find_node.h"
#include "support/sound_log.h"
#include "ui/toast.h"
#include "wire/trivem.h"

namespace TYG {
namespace {

using support::SoundLog;

class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

class WelcomedTable : public CTYGMJGame {
 public:
  using CTableBase::OnTableWelcomeNotify;
  using CTableBase::OnUserEnterNotify;
  using CTableBase::OnUserLeaveNotify;
};

std::string Two(int a, int b) {
  return std::string{static_cast<char>(a), static_cast<char>(b)};
}

class TygTableTest : public ::testing::Test {
 protected:
  static constexpr unsigned kLocalId = 500;
  static constexpr int kLocal = 3;
  static constexpr int kBanker = 0;
  static constexpr int kOther = 5;

  TygTableTest() : host_({1024, 768}, false), sounds_(std::make_shared<SoundLog>()) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    SetTableEnvironment(sounds_);
    SetRequestSink([this](const trivem::MessageWithOpcode& record) { sent_.push_back(protocol_test::Encode(record)); });
    IUser* user = IUser::shareLocalUser();
    user->setId(static_cast<int>(kLocalId));
    user->setTableId(7);
    user->setSceneCategory(1);
    table_ = engine::MakeRef<WelcomedTable>();
    EXPECT_TRUE(table_->init());
    scene_->AddChild(table_);
    host_.Step(1);
  }
  ~TygTableTest() override {
    table_->RemoveFromParent();
    SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
  }

  void Seat(int localChair, const std::vector<int>& others, int gold = 100000) {
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = 7;
    const auto add = [&](int chair, unsigned id) {
      plovex::QVM_TABLE_PLAYER& player = welcome.players[id];
      player.chair = chair;
      player.userId = id;
      player.state = (1 << 9) | (1 << 11);
      player.nickname = "P" + std::to_string(chair);
      player.gold = gold;
    };
    add(localChair, kLocalId);
    for (int chair : others) {
      add(chair, 600 + static_cast<unsigned>(chair));
    }
    table_->OnTableWelcomeNotify(welcome);
  }

  CTYGBK& Board() { return *table_->board(); }

  // The server names the banker to the board through the queue, then runs the round's first three phases.
  void StartRound(int banker) {
    plovex::MSG_TYG_ZhuangList queue;
    queue.queue = std::string(1, static_cast<char>(banker));
    table_->OnGameVillageMsg(queue);
    plovex::MSG_TYG_GAME_FREE free;
    free.freeSeconds = 5;
    free.bankerChair = banker;
    table_->OnGameFreeMsg(free);
    plovex::MSG_TYG_GAME_STAR start;
    start.bankerChair = banker;
    table_->OnGameStartMsg(start);
    plovex::MSG_TYG_GAME_BET bet;
    bet.bankerChair = banker;
    table_->OnGameBetMsg(bet);
  }

  void Bet(int door, int chip, int chair, int result = 0) {
    plovex::MSG_TYG_GAME_BETDOWN bet;
    bet.door = door;
    bet.chipId = chip;
    bet.chair = chair;
    bet.result = result;
    table_->OnBetDownMsg(bet);
  }

  void Deal(int d1, int d2) {
    plovex::MSG_TYG_GAME_TOUZI dice;
    dice.firstDie = d1;
    dice.secondDie = d2;
    table_->OnGameTouZiMsg(dice);
    plovex::MSG_TYG_GAME_FAPAI deal;
    deal.bankerCards = Two(0x1D, 0x3D);
    deal.door1Cards = Two(0x2C, 0x19);
    deal.door2Cards = Two(0x18, 0x28);
    deal.door3Cards = Two(0x1A, 0x3A);
    table_->OnGameSendCardMsg(deal);
  }

  template <class M>
  std::vector<M> SentOf() {
    std::vector<M> found;
    for (const auto& bytes : sent_) {
      M record;
      const unsigned opcode =
          bytes.size() < 4 ? 0
                           : bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<unsigned>(bytes[3]) << 24);
      if (opcode == M::kOpcode && trivem::Decode(record, bytes.data(), static_cast<int>(bytes.size()))) {
        found.push_back(record);
      }
    }
    return found;
  }

  int Toasts() {
    int count = 0;
    for (const auto& child : scene_->Children()) {
      count += dynamic_cast<ui::CToast*>(child.get()) != nullptr ? 1 : 0;
    }
    return count;
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<SoundLog> sounds_;
  engine::Ref<WelcomedTable> table_;
  std::vector<protocol_test::Bytes> sent_;
};

TEST_F(TygTableTest, ARoundByTouchFromTheBetsToTheSettlement) {
  Seat(kLocal, {kBanker, kOther});
  StartRound(kBanker);
  EXPECT_EQ(table_->phase(), kPhaseBetting);
  ASSERT_NE(Board().chipButton(3), nullptr);
  EXPECT_TRUE(Board().chipButton(3)->IsVisible());
  ASSERT_NE(Board().statusPicture(), nullptr);
  EXPECT_EQ(Board().statusPicture()->PictureName(), "game/tuiyiguo/bk/luck.png");
  EXPECT_EQ(Board().timerLabel()->String(), "15");

  // Choose the 1000 chip, then touch 天门: the request names door 2 and chip 3, and nothing shows before the answer.
  host_.Tap(Board().chipButton(3)->Position());
  host_.Step(1);
  host_.Tap(Board().door(1)->Position());
  host_.Step(1);
  const auto bets = SentOf<plovex::MSG_TYG_GAME_BETDOWN>();
  ASSERT_FALSE(bets.empty());
  EXPECT_EQ(bets.back().door.value(), 2);
  EXPECT_EQ(bets.back().chipId.value(), 3);
  EXPECT_EQ(table_->doorTotals()[1], 0);

  // The answers: the own bet counts on its own door, another player's goes to the pending list and flies.
  Bet(2, 3, kLocal);
  Bet(1, 1, kOther);
  EXPECT_EQ(table_->doorTotals(), (std::array<int, 3>{100, 1000, 0}));
  EXPECT_EQ(table_->bets()[1][kLocal], 1000);
  EXPECT_EQ(table_->bets()[0][kOther], 100);
  EXPECT_TRUE(table_->pendingBets().empty());
  EXPECT_EQ(Board().chipLayer()->ChildCount(), 2u);
  auto* ownStake = dynamic_cast<engine::DigitLabel*>(Board().door(1)->ChildByTag(CTYGBK::kTagOwnStake1 + 1));
  ASSERT_NE(ownStake, nullptr);
  EXPECT_EQ(ownStake->String(), "1000");
  EXPECT_NEAR(Board().limitPercent(), 1.1f, 1e-3f) << "1100 of the banker's 100000";

  // Dice 3 and 6 deal from the banker: sprites 0 and 4 are the banker's. Eight cards take 2.4 s.
  Deal(3, 6);
  EXPECT_EQ(Board().cardSprites().size(), 8u);
  host_.StepSeconds(2.2f);
  EXPECT_GT(Board().dealCount(), 0);
  host_.StepSeconds(0.6f);
  EXPECT_EQ(Board().dealCount(), 0);

  plovex::MSG_TYG_GAME_CUOCARD reveal;
  reveal.bankerChair = kBanker;
  table_->OnGameCuoCardMsg(reveal);
  host_.StepSeconds(4);
  EXPECT_EQ(Board().cardSprites()[0]->PictureName(), "poker/PokerCard_114.png");
  EXPECT_EQ(Board().cardSprites()[4]->PictureName(), "poker/PokerCard_014.png");
  EXPECT_EQ(Board().cardSprites()[2]->PictureName(), "poker/PokerCard_308.png") << "天门's first card";
  EXPECT_EQ(Board().effects().size(), 4u) << "a combination effect a hand";
  EXPECT_EQ(sounds_->played.back(), "GameSound/tuiyiguo/CrdModle/28.mp3") << "the banker's 皇上 comes last";

  plovex::MSG_TYG_GAME_BIJIAOCARD compare;
  compare.doorWon = std::string(3, '\0');
  table_->OnGameBiJiaoMsg(compare);
  EXPECT_EQ(table_->phase(), kPhaseCompare);
  EXPECT_EQ(sounds_->played.back(), "GameSound/tuiyiguo/CrdModle/AllKill.mp3");

  plovex::MSG_TYG_GAME_END end;
  std::string moves(30, '\0');
  moves[kBanker] = 1;
  end.goldMoveByChair = moves;
  end.doorOutcomes = std::string(3, '\0');
  table_->OnGameEndMsg(end);
  EXPECT_EQ(table_->phase(), kPhaseSettlement);
  // The own result, -1000, rises as the minus picture with its digits.
  bool minus = false;
  for (const auto& child : Board().Children()) {
    if (child->PictureName() == "game/tuiyiguo/zhuma/jian.png" && !child->Children().empty()) {
      minus = dynamic_cast<engine::DigitLabel*>(child->Children()[0].get())->String() == "1000";
    }
  }
  EXPECT_TRUE(minus);
}

// The nodes of a tree in the order the renderer draws them: children below zero, the node, then the others.
void DrawOrder(engine::Node& node, std::vector<const engine::Node*>& out) {
  const auto& children = node.Children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->LocalZOrder() < 0; ++i) {
    DrawOrder(*children[i], out);
  }
  out.push_back(&node);
  for (; i < children.size(); ++i) {
    DrawOrder(*children[i], out);
  }
}

// The chips land over the top of their doors, where the totals stand: every total draws after every chip, keeps its
// place on its door as the doors slide to the banker's layout, and has a backing under its digits.
TEST_F(TygTableTest, TheDoorTotalsDrawAboveTheChipsAndFollowTheirDoors) {
  Seat(kLocal, {kBanker, kOther});
  StartRound(kBanker);
  for (int round = 0; round < 6; ++round) {
    for (int door = 1; door <= 3; ++door) {
      Bet(door, 1 + (round + door) % 5, kOther);
    }
  }
  host_.StepSeconds(1);
  const auto expectOnTop = [this](const char* when) {
    std::vector<const engine::Node*> order;
    DrawOrder(Board(), order);
    std::size_t lastChip = 0;
    for (const auto& chip : Board().chipLayer()->Children()) {
      lastChip = std::max(lastChip, static_cast<std::size_t>(std::ranges::find(order, chip.get()) - order.begin()));
    }
    ASSERT_GT(Board().chipLayer()->ChildCount(), 0u);
    for (int d = 0; d < 3; ++d) {
      engine::DigitLabel* total = Board().doorTotal(d);
      ASSERT_NE(total, nullptr);
      EXPECT_TRUE(total->IsVisible()) << when;
      EXPECT_GT(static_cast<std::size_t>(std::ranges::find(order, total) - order.begin()), lastChip)
          << when << ": door " << d << "'s total draws over the chips";
      const engine::Sprite* door = Board().door(d);
      const engine::Vec2 want =
          door->ConvertToWorldSpace({door->ContentSize().width / 2, door->ContentSize().height - 16});
      const engine::Vec2 got = total->ConvertToWorldSpaceAR({0, 0});
      EXPECT_NEAR(got.x, want.x, 0.5f) << when;
      EXPECT_NEAR(got.y, want.y, 0.5f) << when;
      ASSERT_EQ(total->ChildCount(), 1u);
      EXPECT_LT(total->Children()[0]->LocalZOrder(), 0) << "the backing lies under the digits";
    }
  };
  expectOnTop("at the bets");
  Board().moveMenToZhuang();
  host_.StepSeconds(1);
  expectOnTop("after the doors slid");
}

// The settlement flies thirty chips, ten from each door in door order, and ten more to each chair the server marks
// as paid; every door chip waits its turn so that a door's ten leave one after another.
TEST_F(TygTableTest, TheSettlementFliesTenChipsFromEachDoorAndTenToEachPaidChair) {
  Seat(kLocal, {kBanker, kOther});
  StartRound(kBanker);
  Bet(1, 3, kLocal);
  plovex::MSG_TYG_GAME_END end;
  std::string moves(30, '\0');
  moves[kLocal] = 2;
  end.goldMoveByChair = moves;
  end.doorOutcomes = std::string{1, 0, 0};
  table_->OnGameEndMsg(end);
  std::array<int, 3> fromDoor{};
  int atBanker = 0;
  for (const auto& chip : Board().chipLayer()->Children()) {
    for (int d = 0; d < 3; ++d) {
      const engine::Sprite* door = Board().door(d);
      const engine::Vec2 start{door->PositionX() + door->ContentSize().width / 8,
                               door->PositionY() + door->ContentSize().height / 8};
      if (std::abs(chip->PositionX() - start.x) <= 1.01f && std::abs(chip->PositionY() - start.y) <= 1.01f) {
        ++fromDoor[static_cast<std::size_t>(d)];
      }
    }
    atBanker +=
        chip->Position() == engine::Vec2{Board().user()->getZhuangPos().x, Board().user()->getZhuangPos().y - 40} ? 1
                                                                                                                  : 0;
  }
  EXPECT_EQ(fromDoor, (std::array<int, 3>{10, 10, 10}));
  EXPECT_EQ(atBanker, 10) << "the paid chair's chips wait at the banker";
  EXPECT_EQ(Board().chipLayer()->ChildCount(), 40u);
  host_.StepSeconds(2.5f);
  EXPECT_EQ(Board().chipLayer()->ChildCount(), 0u) << "every chip has landed and gone";
}

// What must stay readable draws over what lies under it: the bet-limit bar over the resting chips, and the banker's
// two squeezed cards over the veil that dims the table around them.
TEST_F(TygTableTest, TheLimitBarAndTheSqueezedCardsDrawOverWhatCoversThem) {
  Seat(kLocal, {kBanker, kOther});
  StartRound(kLocal);
  for (int k = 0; k < 30; ++k) {
    Bet(1 + k % 3, 1, kOther);
  }
  host_.StepSeconds(1);
  const auto indexOf = [this](const engine::Node* node) {
    std::vector<const engine::Node*> order;
    DrawOrder(Board(), order);
    return static_cast<std::size_t>(std::ranges::find(order, node) - order.begin());
  };
  ASSERT_NE(Board().limitBar(), nullptr);
  ASSERT_TRUE(Board().limitBar()->IsVisible());
  for (const auto& chip : Board().chipLayer()->Children()) {
    EXPECT_GT(indexOf(Board().limitBar()), indexOf(chip.get()));
  }

  Deal(3, 6);
  host_.StepSeconds(3);
  plovex::MSG_TYG_GAME_CUOCARD reveal;
  reveal.bankerChair = kLocal;
  table_->OnGameCuoCardMsg(reveal);
  host_.StepSeconds(1.2f);
  const engine::Node* dim = Board().ChildByTag(CTYGBK::kTagDim);
  ASSERT_NE(dim, nullptr) << "the squeeze is under way";
  for (int sprite : SpritesOfHand(Board().dice(), 0)) {
    EXPECT_GT(indexOf(Board().cardSprites()[static_cast<std::size_t>(sprite)].get()), indexOf(dim));
  }
  for (int sprite : SpritesOfHand(Board().dice(), 1)) {
    EXPECT_LT(indexOf(Board().cardSprites()[static_cast<std::size_t>(sprite)].get()), indexOf(dim))
        << "the doors' cards stay under the veil";
  }
}

// An open panel takes every touch: a free seat under the trend panel is not taken by a tap on the panel.
TEST_F(TygTableTest, AnOpenTrendPanelTakesTheTouchesOfTheSeatsUnderIt) {
  Seat(kLocal, {kBanker, kOther});
  StartRound(kBanker);
  const engine::Sprite* seat = Board().getChairSpr(0);
  const engine::Vec2 onSeat{seat->PositionX() + seat->ContentSize().width - 10,
                            seat->PositionY() + seat->ContentSize().height / 2};
  const auto sits = [this] {
    int count = 0;
    for (const auto& request : SentOf<plovex::MSG_TYG_UpDownChair>()) {
      count += request.sit.value() ? 1 : 0;
    }
    return count;
  };
  plovex::MSG_TYG_TongJiList trend;
  trend.open = true;
  trend.types = std::string(40, '\0');
  table_->OnUpDateTjListMsg(trend);
  ASSERT_NE(CTYGBK::m_tongjilist, nullptr);
  host_.Step(1);
  const engine::Node* panel = CTYGBK::m_tongjilist->Children()[0].get();
  const engine::Vec2 corner = panel->ConvertToWorldSpace({0, 0});
  ASSERT_GT(onSeat.x, corner.x) << "the seat lies under the panel";
  ASSERT_GT(onSeat.y, corner.y);
  host_.Tap(onSeat);
  host_.Step(1);
  EXPECT_EQ(sits(), 0);
  EXPECT_EQ(SentOf<plovex::MSG_TYG_GAME_BETDOWN>().size(), 0u);

  // Closed, the seat answers again.
  CTYGBK::m_tongjilist->RemoveFromParent();
  CTYGBK::setTjLayerClear();
  host_.Tap(onSeat);
  host_.Step(1);
  EXPECT_EQ(sits(), 1);
}

// Before anybody banks, the banker chair and the own chair are both none: the local player is no banker, so a start
// with no banker neither lays the doors out for a banker nor stands the player up. The banker picture carries its
// badge from the start.
TEST_F(TygTableTest, WithNoBankerTheLocalPlayerIsNoBanker) {
  engine::Sprite* banker = Board().getZhuangSpr();
  ASSERT_EQ(banker->ChildCount(), 1u);
  const engine::Node* badge = banker->Children()[0].get();
  EXPECT_EQ(badge->PictureName(), "game/tuiyiguo/bk/zhuangidx.png");
  EXPECT_EQ(badge->Position(), (engine::Vec2{20 + banker->ContentSize().width / 2, banker->ContentSize().height + 15}));

  plovex::MSG_TYG_GAME_STAR start;
  start.bankerChair = kNoChair;
  table_->OnGameStartMsg(start);
  host_.StepSeconds(1);
  EXPECT_TRUE(SentOf<plovex::MSG_TYG_UpDownChair>().empty());
  EXPECT_FLOAT_EQ(Board().door(1)->PositionY(), 768 / 2 + 20) << "the players' layout";
}

TEST_F(TygTableTest, RefusedBetsShowOneToastInTheCoolDownAndWildBetsAreDropped) {
  Seat(kLocal, {kBanker, kOther});
  StartRound(kBanker);
  const int before = Toasts();
  Bet(1, 1, kLocal, kBetOverLimit);
  Bet(1, 1, kLocal, kBetOverLimit);
  EXPECT_EQ(Toasts(), before + 1);
  host_.StepSeconds(3.5f);
  Bet(1, 1, kLocal, kBetBankerLeft);
  EXPECT_EQ(Toasts(), before + 1) << "after the cool-down a refusal shows again, the first one gone";
  EXPECT_EQ(table_->toastCoolDown(), CTYGMJGame::kToastCoolDown);
  EXPECT_EQ(table_->doorTotals(), (std::array<int, 3>{0, 0, 0}));

  Bet(1, 1, kLocal, kBetNoGold);
  ASSERT_NE(table_->rechargeDialog(), nullptr);
  ui::CTipDialog* first = table_->rechargeDialog();
  Bet(1, 1, kLocal, kBetNoGold);
  EXPECT_EQ(table_->rechargeDialog(), first) << "one recharge dialog at a time";

  // Doors 1..3 only, chips 1..6 only, chairs 0..29 only: anything else cannot be counted anywhere.
  Bet(0, 1, kOther);
  Bet(4, 1, kOther);
  Bet(3, 0, kOther);
  Bet(3, 7, kOther);
  Bet(3, 1, 30);
  Bet(3, 1, -1);
  EXPECT_EQ(table_->doorTotals(), (std::array<int, 3>{0, 0, 0}));
  Bet(3, 6, kOther, 9);  // another result is accepted
  EXPECT_EQ(table_->doorTotals(), (std::array<int, 3>{0, 0, 100000}));
}

TEST_F(TygTableTest, ShortOrOutOfRangeRecordsAreDropped) {
  Seat(kLocal, {kBanker, kOther});
  StartRound(kBanker);
  plovex::MSG_TYG_GAME_FAPAI deal;
  deal.bankerCards = Two(0x1D, 0x3D);
  deal.door1Cards = Two(0x2C, 0x19);
  deal.door2Cards = std::string(1, '\x18');
  deal.door3Cards = Two(0x1A, 0x3A);
  table_->OnGameSendCardMsg(deal);
  EXPECT_TRUE(Board().cardSprites().empty());
  EXPECT_EQ(table_->phase(), kPhaseBetting);

  plovex::MSG_TYG_GAME_BIJIAOCARD compare;
  compare.doorWon = std::string(2, '\1');
  table_->OnGameBiJiaoMsg(compare);
  plovex::MSG_TYG_GAME_END end;
  end.doorOutcomes = std::string(1, '\1');
  table_->OnGameEndMsg(end);
  EXPECT_EQ(table_->phase(), kPhaseBetting);

  plovex::MSG_TYG_TongJiList trend;
  trend.open = true;
  trend.types = std::string(39, '\3');
  table_->OnUpDateTjListMsg(trend);
  EXPECT_EQ(CTYGBK::m_tongjilist, nullptr);

  plovex::MSG_TYG_ChairDate chair;
  chair.seat = 7;
  chair.chair = kOther;
  chair.sits = true;
  table_->OnUpDateChairMsg(chair);
  chair.seat = 2;
  chair.chair = 40;
  table_->OnUpDateChairMsg(chair);
  for (int seat : table_->seatChairs()) {
    EXPECT_EQ(seat, kNoChair);
  }
  EXPECT_EQ(TYGLogic::getIPlayer(30), nullptr);
  EXPECT_EQ(TYGLogic::getIPlayer(-1), nullptr);
  EXPECT_EQ(TYGLogic::getIPlayer(kNoChair), nullptr);

  // A reconnect whose seat field is short restores nothing.
  plovex::MSG_TYG_RECONNECT back;
  back.phase = kPhaseBetting;
  back.bankerChair = kBanker;
  back.ownChair = kLocal;
  back.door1Total = 500;
  back.seatChairs = std::string(6, '\xff');
  table_->OnGameReconnectMsg(back);
  EXPECT_EQ(table_->doorTotals()[0], 0);
}

TEST_F(TygTableTest, ANewWelcomeForgetsThePlayersItReplaces) {
  Seat(kLocal, {kBanker, kOther, 7});
  ASSERT_NE(TYGLogic::getIPlayer(7), nullptr);
  Seat(kLocal, {kBanker});
  EXPECT_EQ(TYGLogic::getIPlayer(7), nullptr);
  EXPECT_EQ(TYGLogic::getIPlayer(kOther), nullptr);
  std::vector<int> present = table_->presentChairs();
  std::sort(present.begin(), present.end());
  EXPECT_EQ(present, (std::vector<int>{kBanker, kLocal}));
  // Nobody banks yet: the outside count shows both players.
  auto* count = dynamic_cast<engine::Label*>(Board().user()->outsideBox()->Children().back().get());
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->String(), "2");
}

// A newcomer on a seat that another player holds replaces that player, whom the table lets go at once: the round
// must forget the replaced one, or its gold is read from freed memory when the others are ranked.
TEST_F(TygTableTest, ANewcomerOnAHeldSeatForgetsThePlayerItReplaces) {
  Seat(kLocal, {kBanker, kOther});
  ASSERT_NE(TYGLogic::getIPlayer(kOther), nullptr);
  for (const int chair : {kOther + kChairs, kOther}) {
    plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY enter;
    enter.player->chair = chair;
    enter.player->userId = 900 + static_cast<unsigned>(chair);
    enter.player->nickname = "N";
    enter.player->gold = 5;
    table_->OnUserEnterNotify(enter);
    EXPECT_EQ(std::count(table_->presentChairs().begin(), table_->presentChairs().end(), kOther),
              chair == kOther ? 1 : 0);
  }
  EXPECT_EQ(TYGLogic::getIPlayer(kOther), table_->GetTablePlayerById(900 + kOther));
  std::vector<int> present = table_->presentChairs();
  std::sort(present.begin(), present.end());
  EXPECT_EQ(present, (std::vector<int>{kBanker, kLocal, kOther}));
}

TEST_F(TygTableTest, AReturningBankerInTheBettingPhaseGetsNoChips) {
  Seat(kLocal, {kBanker, kOther});
  plovex::MSG_TYG_RECONNECT back;
  back.phase = kPhaseBetting;
  back.secondsLeft = 9;
  back.bankerChair = kLocal;
  back.ownChair = kLocal;
  back.door1Total = 15600;
  back.seatChairs = std::string(7, '\xff');
  table_->OnGameReconnectMsg(back);
  EXPECT_FALSE(Board().chipButton(1)->IsVisible());
  EXPECT_EQ(Board().statusPicture()->PictureName(), "game/tuiyiguo/bk/beting.png");
  EXPECT_EQ(Board().chipLayer()->ChildCount(), 4u) << "10000, 5000, 500 and 100 rest on 出门";

  back.bankerChair = kBanker;
  table_->OnGameReconnectMsg(back);
  EXPECT_TRUE(Board().chipButton(1)->IsVisible());
  EXPECT_EQ(Board().statusPicture()->PictureName(), "game/tuiyiguo/bk/luck.png");
}

// Each restore lays the whole door totals: what rests from an earlier restore is replaced, or a few restores
// between two rounds would pile up thousands of chips.
TEST_F(TygTableTest, ARestoreReplacesTheRestingChipsItFinds) {
  Seat(kLocal, {kBanker, kOther});
  plovex::MSG_TYG_RECONNECT back;
  back.phase = kPhaseBetting;
  back.secondsLeft = 9;
  back.bankerChair = kBanker;
  back.ownChair = kLocal;
  back.door1Total = std::numeric_limits<int>::max();
  back.door2Total = std::numeric_limits<int>::max();
  back.door3Total = std::numeric_limits<int>::max();
  back.seatChairs = std::string(7, '\xff');
  for (int k = 0; k < 3; ++k) {
    table_->OnGameReconnectMsg(back);
    ASSERT_EQ(Board().chipLayer()->ChildCount(), 3 * kMostDoorChips) << "restore " << k;
  }
  back.door1Total = 15600;
  back.door2Total = 0;
  back.door3Total = 0;
  table_->OnGameReconnectMsg(back);
  EXPECT_EQ(Board().chipLayer()->ChildCount(), 4u);
  EXPECT_TRUE(Board().chipHighlight()->IsVisible()) << "the restored betting phase keeps its chip highlight";
}

TEST_F(TygTableTest, AReconnectDuringTheDealLaysOutOneRoundOfCardsInItsOwnDiceOrder) {
  Seat(kLocal, {kBanker, kOther});
  StartRound(kBanker);
  Deal(1, 1);
  host_.StepSeconds(3);
  plovex::MSG_TYG_RECONNECT back;
  back.phase = kPhaseDealing;
  back.bankerChair = kBanker;
  back.ownChair = kLocal;
  back.dice = (6 << 4) | 6;  // s = 0: 末门 first, the banker's are sprites 1 and 5
  back.bankerCards = Two(0x22, 0x42);
  back.door1Cards = Two(0x14, 0x24);
  back.door2Cards = Two(0x15, 0x35);
  back.door3Cards = Two(0x16, 0x26);
  back.seatChairs = std::string(7, '\xff');
  table_->OnGameReconnectMsg(back);
  EXPECT_EQ(Board().cardSprites().size(), 8u) << "the old round's cards go first";
  EXPECT_EQ(Board().dice(), back.dice.value());
  const engine::Vec2 bankerFirst = Board().cardSprites()[1]->Position();
  EXPECT_FLOAT_EQ(bankerFirst.y, 768 - 100);
  EXPECT_FLOAT_EQ(bankerFirst.x, 512 - 60);

  // Without eight cards a reveal turns nothing.
  Board().clearPickCard();
  plovex::MSG_TYG_GAME_CUOCARD reveal;
  reveal.bankerChair = kBanker;
  table_->OnGameCuoCardMsg(reveal);
  host_.StepSeconds(3);
  EXPECT_TRUE(Board().effects().empty());
}

TEST_F(TygTableTest, TheLimitBarOfABankerWithNoGoldStaysEmpty) {
  Seat(kLocal, {kBanker, kOther}, 0);
  StartRound(kBanker);
  Bet(1, 6, kOther);
  ASSERT_NE(Board().limitBar(), nullptr);
  EXPECT_EQ(Board().limitPercent(), 0.0f);
}

TEST_F(TygTableTest, LeavingAsksTheServerAtATableAndLeavesAtOnceWithout) {
  Seat(kLocal, {kBanker});
  table_->onBackKeyClicked();
  const auto stands = SentOf<plovex::MSG_TYG_UpDownChair>();
  ASSERT_FALSE(stands.empty());
  EXPECT_FALSE(stands.back().sit.value());
  EXPECT_EQ(stands.back().seatOrChair.value(), kLocal);
  EXPECT_FALSE(SentOf<plovex::MSG_TYG_userleave>().empty());
  EXPECT_FALSE(table_->IsLeavePending());

  plovex::MSG_TYG_userleave refused;
  refused.mayLeave = false;
  table_->OnUserleave(refused);
  EXPECT_FALSE(table_->IsLeavePending());
  plovex::MSG_TYG_userleave allowed;
  allowed.mayLeave = true;
  table_->OnUserleave(allowed);
  EXPECT_TRUE(table_->IsLeavePending());
}

TEST_F(TygTableTest, WithNoTableTheBackKeyLeavesTheRoom) {
  IUser::shareLocalUser()->setTableId(0);
  sent_.clear();
  table_->onBackKeyClicked();
  EXPECT_TRUE(table_->IsLeavePending());
  EXPECT_TRUE(SentOf<plovex::MSG_TYG_userleave>().empty());
  IUser::shareLocalUser()->setTableId(7);
}

TEST_F(TygTableTest, TheBankerQueueAndTheTrendPanels) {
  Seat(kLocal, {kBanker, kOther, 8});
  plovex::MSG_TYG_ZhuangList queue;
  queue.queue = std::string{static_cast<char>(kBanker), static_cast<char>(8), static_cast<char>(kLocal)};
  queue.forChair = kLocal;
  table_->OnGameVillageMsg(queue);
  EXPECT_EQ(CTYGBK::m_shangzhuanglist, nullptr) << "tag 4 false only stores the queue";
  EXPECT_EQ(Board().bankerQueue().size(), 3u);
  queue.open = true;
  table_->OnGameVillageMsg(queue);
  ASSERT_NE(CTYGBK::m_shangzhuanglist, nullptr);
  EXPECT_EQ(CTYGBK::m_shangzhuanglist->countLabel()->String(), "当前队列人数:2");

  plovex::MSG_TYG_TongJiList trend;
  trend.open = true;
  std::string types(40, '\0');
  types[0] = 10;   // banker, round 0
  types[10] = 12;  // 出门
  types[20] = 3;   // 天门 wins
  types[30] = 29;
  trend.types = types;
  table_->OnUpDateTjListMsg(trend);
  ASSERT_NE(CTYGBK::m_tongjilist, nullptr);
  TongJi* first = CTYGBK::m_tongjilist;
  EXPECT_TRUE(first->flags()[2][0]);
  EXPECT_FALSE(first->flags()[0][0]);
  EXPECT_FALSE(first->flags()[0][1]) << "a round with no banker type is nobody's";
  table_->OnUpDateTjListMsg(trend);
  EXPECT_NE(CTYGBK::m_tongjilist, first);
}

// The server's queue bytes become rows of the panel, one each: a table's queue holds each of its chairs at most once,
// and thousands of rows would hold the frame that opens the panel.
TEST_F(TygTableTest, ABankerQueueKeepsNoMoreEntriesThanTheTableHasChairs) {
  Seat(kLocal, {kBanker, kOther});
  plovex::MSG_TYG_ZhuangList queue;
  queue.queue = std::string(1, static_cast<char>(kBanker)) + std::string(kChairs - 2, 'W') +
                std::string(1, static_cast<char>(kLocal)) + std::string(20000, 'W');
  queue.open = true;
  queue.forChair = kLocal;
  table_->OnGameVillageMsg(queue);
  ASSERT_EQ(Board().bankerQueue().size(), static_cast<std::size_t>(kChairs));
  EXPECT_EQ(Board().bankerQueue().front(), kBanker);
  ASSERT_NE(CTYGBK::m_shangzhuanglist, nullptr);
  EXPECT_EQ(CTYGBK::m_shangzhuanglist->countLabel()->String(), "当前队列人数:29") << "the last chair kept is ours";
  int rows = 0;
  std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
    rows += dynamic_cast<engine::TableViewCell*>(node) != nullptr ? 1 : 0;
    for (const auto& child : node->Children()) {
      walk(child.get());
    }
  };
  walk(CTYGBK::m_shangzhuanglist);
  EXPECT_EQ(rows, kChairs);
}

// Every accepted bet lays a chip, and a betting round may bring thousands: a door keeps the newest kMostDoorChips,
// as many as a restore lays, restored chips counted. Every bet still counts, and a restored total or stake near the
// int range's end stops at its largest instead of wrapping.
TEST_F(TygTableTest, ADoorShowsAtMostAsManyBetChipsAsARestoreLays) {
  Seat(kLocal, {kBanker, kOther});
  StartRound(kBanker);
  const int bets = static_cast<int>(kMostDoorChips) + 50;
  for (int i = 0; i < bets; ++i) {
    Bet(1, 1, kOther);
    Bet(2, 1, kLocal);
  }
  EXPECT_EQ(table_->doorTotals(), (std::array<int, 3>{100 * bets, 100 * bets, 0}));
  EXPECT_EQ(Board().chipLayer()->ChildCount(), 2 * kMostDoorChips);
  host_.StepSeconds(1);
  EXPECT_EQ(Board().chipLayer()->ChildCount(), 2 * kMostDoorChips) << "the chips kept have landed and stay";
  Board().ResetDate();
  EXPECT_EQ(Board().chipLayer()->ChildCount(), 0u);

  constexpr int kMost = std::numeric_limits<int>::max();
  plovex::MSG_TYG_RECONNECT back;
  back.phase = kPhaseBetting;
  back.secondsLeft = 9;
  back.bankerChair = kBanker;
  back.ownChair = kLocal;
  back.door1Total = kMost;
  back.door2Total = kMost;
  back.door3Total = kMost;
  back.ownDoor1Stake = kMost;
  back.ownDoor2Stake = kMost;
  back.ownDoor3Stake = kMost;
  back.seatChairs = std::string(1, static_cast<char>(kLocal)) + std::string(6, '\xff');
  table_->OnGameReconnectMsg(back);
  ASSERT_EQ(Board().chipLayer()->ChildCount(), 3 * kMostDoorChips);
  Bet(1, 6, kLocal);
  Bet(2, 6, kOther);
  EXPECT_EQ(Board().chipLayer()->ChildCount(), 3 * kMostDoorChips);
  EXPECT_EQ(table_->doorTotals(), (std::array<int, 3>{kMost, kMost, kMost}));
  EXPECT_EQ(table_->bets()[0][kLocal], kMost);
  const auto* seatGold = dynamic_cast<engine::Label*>(Board().getChairSpr(0)->ChildByTag(1));
  ASSERT_NE(seatGold, nullptr);
  EXPECT_EQ(seatGold->String(), std::to_string(100000 - 3LL * kMost))
      << "the seat shows its gold less all three stakes";
}

}  // namespace
}  // namespace TYG
