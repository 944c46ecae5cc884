// Auto-play at a shedding table through the whole client against the stand-in: the player lets a turn's clock run
// out and the server plays for him, takes the hand back during his own turn and plays that turn by touches, comes
// back after a lost link, and lets a hand end under auto-play, whose result shows without the cover. A game's
// Table names its table and server game, its pictures and the steps of its own flows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "services/net_manage_interface.h"
#include "support/client_flow.h"
#include "support/flow_find.h"

namespace support {

template <class Table>
class SheddingAutoPlay {
 public:
  SheddingAutoPlay(ClientFlow& flow, std::string shots) : flow_(flow), shots_(std::move(shots)) {}

  void Run() {
    Table::SitDown(flow_);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    int chair = -1;
    ASSERT_NE(Table::ServerGame(flow_, &chair), nullptr);

    // The clock of a turn runs out: the server plays for the player, and the cover takes the hand.
    ASSERT_TRUE(PlayOnUntil([&] { return MyTurnWithTheBar(); }));
    ASSERT_TRUE(flow_.WaitFor([] { return Table::Local().isAuto(); }, 600)) << "the server takes over";
    ASSERT_TRUE(flow_.WaitFor([&] { return !ServerTurn(); }, 60)) << "and plays the turn";
    EXPECT_FALSE(Table::Local().isMyTurn());
    flow_.Frames(5);
    EXPECT_NE(flow_.host().FindByPicture(Table::kCover), nullptr);
    EXPECT_FALSE(flow_.Screenshot(shots_ + "auto_on").empty());

    // The next turn with an answer in hand comes under the cover; the player takes the hand back within it and plays
    // it by touches. The server waits for the request before its clock moves on.
    bool takenBack = false;
    for (int attempt = 0; attempt < 6 && !takenBack; ++attempt) {
      ASSERT_TRUE(PlayOnUntil([&] {
        auto& local = Table::Local();
        return (ServerTurn() && local.isAuto() && local.pushBar() != nullptr && !local.isPassPending()) ||
               (!local.isAuto() && MyTurnWithTheBar());
      }));
      if (!Table::Local().isAuto()) {
        // A new hand began without the cover: this turn's clock runs out as well.
        ASSERT_TRUE(flow_.WaitFor([] { return Table::Local().isAuto(); }, 600));
        continue;
      }
      EXPECT_FALSE(Table::Local().pushBar()->IsVisible()) << "no dead buttons over the cover";
      flow_.host().Tap(ClientFlow::Centre(*Table::Local().autoButton()));
      ASSERT_TRUE(flow_.WaitForServer([&] { return !Table::ServerGame(flow_)->autoPlay(chair); }));
      ASSERT_TRUE(flow_.WaitFor([] { return !Table::Local().isAuto(); }, 60));
      takenBack = ServerTurn();
    }
    ASSERT_TRUE(takenBack) << "the hand taken back within a turn";
    flow_.Frames(3);
    ASSERT_NE(Table::Local().pushBar(), nullptr);
    EXPECT_TRUE(Table::Local().pushBar()->IsVisible()) << "the bar comes back";
    EXPECT_TRUE(Table::Local().isMyTurn());
    EXPECT_EQ(flow_.host().FindByPicture(Table::kCover), nullptr);
    EXPECT_FALSE(flow_.Screenshot(shots_ + "auto_off_turn").empty());
    Table::PlayTurn(flow_, 1);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // The link is lost at the next turn: the hand comes back as the server holds it.
    ASSERT_TRUE(PlayOnUntil([&] { return MyTurnWithTheBar(); }));
    flow_.server().Cut(flow_.server().ConnectionIds().front());
    ASSERT_TRUE(flow_.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow_.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    auto* game = Table::ServerGame(flow_, &chair);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(flow_.WaitFor([&] { return Table::Local().handCards().size() == game->hand(chair).size(); }, 300));
    flow_.Frames(5);
    Table::ExpectScreenMatchesServer(flow_);
    EXPECT_FALSE(flow_.Screenshot(shots_ + "auto_reconnected").empty());

    // From now on the player lets every turn run out; the hand ends under auto-play and its result has no cover.
    bool covered = false;
    ASSERT_TRUE(PlayOnUntil(
        [&] {
          covered = covered || Table::Local().isAuto();
          return EndPanelShown();
        },
        20000));
    EXPECT_TRUE(covered);
    flow_.Frames(40);
    EXPECT_FALSE(Table::Local().isAuto());
    EXPECT_EQ(Table::Local().autoButton(), nullptr);
    EXPECT_EQ(flow_.host().FindByPicture(Table::kCover), nullptr);
    EXPECT_EQ(ExpectSeatGoldMatchesServer(flow_, *Table::Game(), 3), 3);
    EXPECT_FALSE(flow_.Screenshot(shots_ + "end_under_auto").empty());
  }

 private:
  // The server's turn is the local player's, in the playing phase.
  bool ServerTurn() {
    int chair = -1;
    auto* game = Table::ServerGame(flow_, &chair);
    return game != nullptr && Table::Playing(*game) && game->turn() == chair;
  }
  static bool EndPanelShown() { return Table::Game()->endPanel() != nullptr && Table::Game()->endPanel()->IsVisible(); }
  // A turn the player can play: the bar in view and an answer in hand.
  bool MyTurnWithTheBar() {
    auto& local = Table::Local();
    return ServerTurn() && local.isMyTurn() && !local.isPassPending() && local.pushBar() != nullptr &&
           local.pushBar()->IsVisible();
  }
  // Steps frames, answering what the game offers and going on to the next hand when one ends, until `done` holds.
  bool PlayOnUntil(const std::function<bool()>& done, int frames = 6000) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) {
        return true;
      }
      if (EndPanelShown()) {
        flow_.TapPicture(Table::kContinue);
      } else {
        Table::AnswerOffers(flow_);
      }
      flow_.Frames(1);
    }
    return done();
  }

  ClientFlow& flow_;
  std::string shots_;
};

}  // namespace support
