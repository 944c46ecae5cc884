// Lost links: the link to the server is cut at random frames of the rounds of every game, many times a game. Each
// time the client must log in again by itself, leave no waiting layer behind, be back at the game's table, and where
// the game restores its state show what the server holds. Between cuts the player plays on by touches, as the
// games' own flows do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "app/app_delegate.h"
#include "army_chess/flows/army_chess_flow_steps.h"
#include "changsha/flows/changsha_flow_steps.h"
#include "doudizhu/flows/doudizhu_flow_steps.h"
#include "engine/layout/armature.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "fish/flows/fish_flow_steps.h"
#include "holdem/flows/holdem_flow_steps.h"
#include "national/flows/national_flow_steps.h"
#include "national_2p/flows/national_2p_flow_steps.h"
#include "niuniu/flows/niuniu_flow_steps.h"
#include "pin_san_zhang/flows/pin_san_zhang_flow_steps.h"
#include "run_fast/flows/run_fast_flow_steps.h"
#include "services/net_manage_interface.h"
#include "support/client_flow.h"
#include "support/flow_find.h"
#include "support/flow_lobby.h"
#include "table/table_base.h"
#include "trsx/flows/trsx_flow_steps.h"
#include "tyg/flows/tyg_flow_steps.h"
#include "ui/waiting_layer.h"
#include "xiangqi/flows/xiangqi_flow_steps.h"
#include "yueyang/flows/yueyang_flow_steps.h"

namespace {

// One game's part in the test: how its table is reached, how the player plays on, and what a restored table shows.
class LostLinkGame {
 public:
  // The test owns each row through a unique_ptr to this base, so the destructor has to be virtual
  // for a row's own clean-up to run: FishRow puts the clocks back in its destructor.
  virtual ~LostLinkGame() = default;
  // Asked before the client flow is built, since the flow takes the window size in its
  // constructor. A game that needs another shape overrides it, as army chess does with 768 by
  // 1365.
  virtual engine::Size Window() const { return {1365, 768}; }
  // From the logged-in lobby to the game's table, playing.
  virtual void Reach(support::ClientFlow& flow) = 0;
  // Plays on for at least a frame: the player acts by touches when the game asks, the robots play the rest, and a
  // finished round is continued.
  virtual void Step(support::ClientFlow& flow) = 0;
  // After the new login: the table has got back what the server holds (or the server holds nothing to restore).
  virtual bool Restored(support::ClientFlow& flow) = 0;
  // The restored screen against the server's state.
  virtual void Compare(support::ClientFlow& flow) = 0;
  // Where the server's round stands, to count where the cuts fell.
  virtual std::string Phase(support::ClientFlow& flow) = 0;
};

// Dou Di Zhu: calls accepted, turns played by drags, slides, taps and hints; the hand, counts and hats compared.
class DoudizhuRow : public LostLinkGame {
 public:
  // A fatal assertion inside a helper leaves only that helper, not the test. Reach reports nothing
  // itself, and the test body looks at HasFatalFailure straight after it.
  void Reach(support::ClientFlow& flow) override { doudizhu_flow::SitDown(flow); }

  // The branches go from what covers the table to ordinary play: end panel, auto button, call bar,
  // own turn. One thing is handled in each call, and the state is read afresh in the next. Every
  // way out runs frames, because the test's play loop ends only when the server's clock has
  // reached its mark.
  void Step(support::ClientFlow& flow) override {
    using doudizhu_flow::Game;
    using doudizhu_flow::Local;
    DDZ::CLordGame* table = Game();
    if (table == nullptr) {
      flow.Frames(1);
      return;
    }
    // The panel can exist and be hidden, so both are asked. The tap's result is not checked: if
    // the start button is not there yet, the panel is still up at the next Step and the tap is
    // tried again.
    if (table->endPanel() != nullptr && table->endPanel()->IsVisible()) {
      flow.Frames(10);
      flow.TapPicture("game/Lord/gameEnd/startBtn.png");
      flow.Frames(1);
      return;
    }
    DDZ::CLordPlayer0& local = Local();
    // Comes before the bars, so that no call or card is touched while this button is on screen.
    // The twenty frames let the table settle before the next Step looks at it.
    if (local.autoButton() != nullptr && local.autoButton()->IsVisibleOnScreen()) {
      flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
      flow.Frames(20);
      return;
    }
    if (local.callBar() != nullptr && local.callBar()->IsVisible()) {
      flow.Frames(2);
      flow.host().Tap(support::ClientFlow::Centre(*local.callBar()->button(DDZ::CLordCallBtn::kAccept)));
      flow.Frames(3);
      return;
    }
    int chair = -1;
    standin::DoudizhuGame* game = doudizhu_flow::ServerGame(flow, &chair);
    // Server and client must agree that it is the player's turn. The server's turn can move on
    // before the message has reached the screen, so its word alone would start touches on a table
    // that does not take them yet.
    if (game != nullptr && game->phase() == standin::DoudizhuGame::Phase::kPlaying && game->turn() == chair &&
        local.isMyTurn() && local.pushBar() != nullptr && local.pushBar()->IsVisible()) {
      flow.Frames(2);
      // Compared before the turn is played: afterwards the player's own move would be under way
      // between client and server, and a difference could no longer be put down to the restored
      // state.
      doudizhu_flow::ExpectScreenMatchesServer(flow);
      // The count belongs to the row, which lives for the whole test, so it runs on over rounds
      // and cuts and does not begin at 0 again after each login.
      doudizhu_flow::PlayTurn(flow, turns_++);
      return;
    }
    flow.Frames(1);
  }

  // Polled by the test's WaitFor until it holds, so it answers false for a table or game that is
  // not there yet and asserts nothing. Only the number of cards is asked here; which cards they
  // are is left to Compare.
  bool Restored(support::ClientFlow& flow) override {
    int chair = -1;
    standin::DoudizhuGame* game = doudizhu_flow::ServerGame(flow, &chair);
    if (doudizhu_flow::Game() == nullptr || game == nullptr) {
      return false;
    }
    // An idle server holds no round, so the hand is not looked at. Otherwise the sizes must agree:
    // with 17 cards on the server and 0 on the screen the wait goes on, and at 17 and 17 it ends.
    return game->phase() == standin::DoudizhuGame::Phase::kIdle ||
           doudizhu_flow::Local().handCards().size() == game->hand(chair).size();
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::DoudizhuGame* game = doudizhu_flow::ServerGame(flow);
    return game == nullptr ? "none" : "phase " + std::to_string(static_cast<int>(game->phase()));
  }

  void Compare(support::ClientFlow& flow) override {
    int chair = -1;
    standin::DoudizhuGame* game = doudizhu_flow::ServerGame(flow, &chair);
    ASSERT_NE(game, nullptr);
    if (game->phase() == standin::DoudizhuGame::Phase::kPlaying) {
      doudizhu_flow::ExpectScreenMatchesServer(flow);
    } else if (game->phase() == standin::DoudizhuGame::Phase::kCalling) {
      // The screen may hold the cards in another order than the server, so order is dropped but
      // repeats are kept: {3, 3, 5} and {3, 5, 5} would be equal as plain sets and differ here.
      std::multiset<int> screen;
      for (const auto& card : doudizhu_flow::Local().handCards()) {
        screen.insert(card->card());
      }
      EXPECT_EQ(screen, std::multiset<int>(game->hand(chair).begin(), game->hand(chair).end()));
      // Checked in both directions: a bar missing on the player's turn fails, and so does a bar
      // left open while another chair is to call.
      EXPECT_EQ(doudizhu_flow::Local().callBar() != nullptr, game->turn() == chair) << "the call offered again";
    }
  }

 private:
  int turns_ = 0;
};

// The banker game: a chip on a door by touch in each betting time, the robots bet and bank; the returning table's
// phase, door totals and dealt cards compared.
class TygRow : public LostLinkGame {
 public:
  void Reach(support::ClientFlow& flow) override { tyg_flow::SitDown(flow); }

  void Step(support::ClientFlow& flow) override {
    TYG::CTYGMJGame* game = tyg_flow::Game();
    int chair = -1;
    standin::TygGame* server = tyg_flow::ServerGame(flow, &chair);
    // The player bets once a round, and not as the banker. betRound_ holds the server's round
    // number of the last bet; while it equals the current one, Step only lets time pass.
    if (game == nullptr || server == nullptr || server->phase() != standin::TygGame::Phase::kBetting ||
        server->banker() == chair || betRound_ == server->rounds()) {
      flow.Frames(1);
      return;
    }
    // The chip goes round buttons 1, 2, 3: acts_ 0 gives 1, acts_ 2 gives 3, acts_ 3 gives 1
    // again. The door two steps below uses the same value of acts_, which is raised only there.
    ui::CButton* chip = game->board()->chipButton(1 + acts_ % 3);
    if (chip == nullptr || !chip->IsVisibleOnScreen()) {
      flow.Frames(1);
      return;
    }
    // Marked before the touches, so a bet that comes to nothing is not tried again in this round;
    // the next attempt is in the next betting time.
    betRound_ = server->rounds();
    const int door = acts_++ % TYG::kDoors;
    ASSERT_TRUE(tyg_flow::Tap(flow, chip));
    flow.Frames(10);
    // The chip's tap is asserted but this one is not: ten frames have passed since then, and the
    // betting time may have ended during them.
    tyg_flow::Tap(flow, game->board()->door(door));
    flow.Frames(1);
  }

  bool Restored(support::ClientFlow& flow) override {
    standin::TygGame* server = tyg_flow::ServerGame(flow);
    TYG::CTYGMJGame* game = tyg_flow::Game();
    // The client's phase is in the protocol's numbering, so it is set against ProtocolPhase and
    // not against the server's own Phase enum that Step uses.
    return server != nullptr && game != nullptr && game->phase() == server->ProtocolPhase();
  }

  void Compare(support::ClientFlow& flow) override {
    standin::TygGame* server = tyg_flow::ServerGame(flow);
    ASSERT_NE(server, nullptr);
    // Relies on the order of the protocol's phase numbers: the door totals are compared in every
    // phase up to and including dealing, the cards in the dealing phase alone.
    if (server->ProtocolPhase() <= TYG::kPhaseDealing) {
      tyg_flow::ExpectTotalsMatch(flow);
    }
    if (server->ProtocolPhase() == TYG::kPhaseDealing) {
      EXPECT_EQ(tyg_flow::Game()->board()->cardSprites().size(), 8u);
      EXPECT_EQ(tyg_flow::Game()->board()->hands(), server->hands());
    }
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::TygGame* server = tyg_flow::ServerGame(flow);
    return server == nullptr ? "none" : "phase " + std::to_string(server->ProtocolPhase());
  }

 private:
  int acts_ = 0;
  int betRound_ = -1;
};

// TRSX: arrangements by drags and by the hint; the own cards while arranging, the finished row, and the groups the
// server has revealed compared.
class TrsxRow : public LostLinkGame {
 public:
  void Reach(support::ClientFlow& flow) override { trsx_flow::SitDown(flow); }

  void Step(support::ClientFlow& flow) override {
    TRSX::CTieRenGame* game = trsx_flow::Game();
    int chair = -1;
    standin::TrsxGame* server = trsx_flow::ServerGame(flow, &chair);
    if (game == nullptr || server == nullptr) {
      flow.Frames(1);
      return;
    }
    if (game->endButtons() != nullptr) {
      flow.Frames(10);
      flow.TapPicture("game/tierensanxiang/start.png");
      flow.Frames(1);
      return;
    }
    TRSX::CTieRenPlayer0& local = trsx_flow::Local();
    // Asked again after the ten frames below, as the arranging time can run out during them;
    // touching the cards then would act on a row that is already closed.
    if (local.arranging() && local.buttonBar() != nullptr && local.buttonBar()->IsVisibleOnScreen()) {
      flow.Frames(10);
      if (!local.arranging()) {
        return;
      }
      // The flag alternates with each arrangement: false for acts_ 0, true for 1, false for 2, so
      // both ways of arranging take turns.
      trsx_flow::ArrangeByTouches(flow, acts_++ % 2 == 1);
      // Waits until the server holds the arrangement. Returning earlier would let the next Step
      // find the bar still open and arrange a second time.
      ASSERT_TRUE(flow.WaitFor([&] { return !server->arranged(chair).empty(); }, 60)) << "the arrangement went out";
      return;
    }
    flow.Frames(1);
  }

  bool Restored(support::ClientFlow& flow) override {
    int chair = -1;
    standin::TrsxGame* server = trsx_flow::ServerGame(flow, &chair);
    if (trsx_flow::Game() == nullptr || server == nullptr) {
      return false;
    }
    // With no round on the server, or a round the player has no part in, there is nothing to wait
    // for. Compare leaves early on the same condition, so the two agree on when a restored table
    // is owed.
    if (!Restoring(*server, chair)) {
      return true;
    }
    const TRSX::CTieRenPlayer0& local = trsx_flow::Local();
    if (server->phase() == standin::TrsxGame::Phase::kShowing) {
      return local.handCards().size() == Shown(*server);
    }
    // Before showing, there are two cases: nothing arranged yet on the server, and the client must
    // be arranging again; or the arrangement is in, and the row must have its six cards.
    return server->arranged(chair).empty() ? local.arranging() : local.handCards().size() == 6u;
  }

  void Compare(support::ClientFlow& flow) override {
    int chair = -1;
    standin::TrsxGame* server = trsx_flow::ServerGame(flow, &chair);
    ASSERT_NE(server, nullptr);
    if (!Restoring(*server, chair)) {
      return;
    }
    const TRSX::CTieRenPlayer0& local = trsx_flow::Local();
    const TRSX::Cards shown = trsx_flow::Bytes(local.handCards());
    if (server->phase() == standin::TrsxGame::Phase::kShowing) {
      const TRSX::Cards& slots = server->arranged(chair);
      // The cards lie in the order of the arrangement, so the cards shown are its beginning. With
      // two groups revealed Shown gives 3, and the screen is compared with slots 0, 1 and 2.
      EXPECT_EQ(shown, TRSX::Cards(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(Shown(*server))));
    } else if (server->arranged(chair).empty()) {
      EXPECT_TRUE(TRSX::IsSameHand(server->hand(chair), local.handBytes())) << "arranging resumes with the own cards";
    } else {
      EXPECT_EQ(shown, server->arranged(chair)) << "the finished row";
    }
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::TrsxGame* server = trsx_flow::ServerGame(flow);
    return server == nullptr ? "none" : "phase " + std::to_string(static_cast<int>(server->phase()));
  }

 private:
  // The chair starts as -1 in the callers and is tested first, so the server is not asked about a
  // chair that does not exist.
  static bool Restoring(const standin::TrsxGame& server, int chair) {
    return chair >= 0 && server.playing(chair) && server.phase() != standin::TrsxGame::Phase::kIdle;
  }
  // Cards on the table by number of revealed groups: 1 gives 1, 2 gives 3, and 3 gives 6, the
  // groups holding one, two and three cards. With 0 revealed the whole row of six is expected, as
  // no group has been singled out yet.
  static std::size_t Shown(const standin::TrsxGame& server) {
    return server.shownGroups() == 0 ? 6u : (server.shownGroups() == 1 ? 1u : (server.shownGroups() == 2 ? 3u : 6u));
  }

  int acts_ = 0;
};

// Run-fast: the opening three of spades, turns played by drags, slides, taps and hints, the passes the client makes
// by itself; the hand and counts compared.
class RunFastRow : public LostLinkGame {
 public:
  void Reach(support::ClientFlow& flow) override { run_fast_flow::SitDown(flow); }

  void Step(support::ClientFlow& flow) override {
    PaoDeKuai::CHuNanRunGame* table = run_fast_flow::Game();
    if (table == nullptr) {
      flow.Frames(1);
      return;
    }
    if (table->endPanel() != nullptr && table->endPanel()->IsVisible()) {
      flow.Frames(10);
      flow.TapPicture("game/hunanpaodekuai/gameEnd/startBtn.png");
      flow.Frames(1);
      return;
    }
    PaoDeKuai::CHuNanRunPlayer0& local = run_fast_flow::Local();
    if (local.autoButton() != nullptr && local.autoButton()->IsVisibleOnScreen()) {
      flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
      flow.Frames(20);
      return;
    }
    int chair = -1;
    standin::RunFastGame* game = run_fast_flow::ServerGame(flow, &chair);
    // As in Dou Di Zhu, the server's turn and the client's visible bar must both say that the
    // player is to act. There is no calling here, so an end panel and the auto button are all that
    // comes before it.
    if (game != nullptr && game->phase() == standin::RunFastGame::Phase::kPlaying && game->turn() == chair &&
        local.isMyTurn() && local.pushBar() != nullptr && local.pushBar()->IsVisible()) {
      flow.Frames(2);
      run_fast_flow::ExpectScreenMatchesServer(flow);
      run_fast_flow::PlayTurn(flow, turns_++);
      return;
    }
    flow.Frames(1);
  }

  bool Restored(support::ClientFlow& flow) override {
    int chair = -1;
    standin::RunFastGame* game = run_fast_flow::ServerGame(flow, &chair);
    if (run_fast_flow::Game() == nullptr || game == nullptr) {
      return false;
    }
    return game->phase() == standin::RunFastGame::Phase::kIdle ||
           run_fast_flow::Local().handCards().size() == game->hand(chair).size();
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::RunFastGame* game = run_fast_flow::ServerGame(flow);
    return game == nullptr ? "none" : "phase " + std::to_string(static_cast<int>(game->phase()));
  }

  void Compare(support::ClientFlow& flow) override {
    standin::RunFastGame* game = run_fast_flow::ServerGame(flow);
    ASSERT_NE(game, nullptr);
    // One check serves every phase but idle, where the server has no round to set the screen
    // against.
    if (game->phase() != standin::RunFastGame::Phase::kIdle) {
      run_fast_flow::ExpectScreenMatchesServer(flow);
    }
  }

 private:
  int turns_ = 0;
};

// Pin San Zhang: calls and, from round 3, comparisons by touches; the own cards, the pot, the round and the marks
// compared.
class PinSanZhangRow : public LostLinkGame {
 public:
  void Reach(support::ClientFlow& flow) override { psz_flow::SitDown(flow); }

  void Step(support::ClientFlow& flow) override {
    if (!psz_flow::MyTurn(flow)) {
      flow.Frames(1);
      return;
    }
    flow.Frames(5);
    // Asked a second time because the turn can pass during the five frames. Without it the
    // comparison and the touches could fall into another player's turn.
    if (psz_flow::MyTurn(flow)) {
      psz_flow::ExpectScreenMatchesServer(flow);
      psz_flow::PlayTurn(flow);
    }
  }

  bool Restored(support::ClientFlow& flow) override {
    int chair = -1;
    standin::PinSanZhangGame* server = psz_flow::ServerGame(flow, &chair);
    if (psz_flow::Game() == nullptr || server == nullptr) {
      return false;
    }
    // Either no cards are owed to the player, or all three must be back. Whether they have been
    // looked at is checked in Compare, after the wait is over.
    return !Restoring(*server, chair) || psz_flow::Local().handCards().size() == 3u;
  }

  void Compare(support::ClientFlow& flow) override {
    int chair = -1;
    standin::PinSanZhangGame* server = psz_flow::ServerGame(flow, &chair);
    ASSERT_NE(server, nullptr);
    if (!Restoring(*server, chair)) {
      return;
    }
    EXPECT_EQ(psz_flow::Local().handCards().size(), 3u) << "the own three cards are back";
    EXPECT_EQ(psz_flow::Local().IsLooked(), server->looked(chair));
    psz_flow::ExpectScreenMatchesServer(flow);
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::PinSanZhangGame* server = psz_flow::ServerGame(flow);
    return server == nullptr ? "none" : "phase " + std::to_string(static_cast<int>(server->phase()));
  }

 private:
  // The chair is tested first, since it stays -1 when the player has no seat. A player who sits at
  // the table but is not in the round has no cards to get back.
  static bool Restoring(const standin::PinSanZhangGame& server, int chair) {
    return chair >= 0 && server.playing(chair) && server.phase() != standin::PinSanZhangGame::Phase::kIdle;
  }
};

// Hold'em: the bar's buttons, calling by preference; seats, stacks and board compared.
class HoldemRow : public LostLinkGame {
 public:
  void Reach(support::ClientFlow& flow) override { holdem_flow::SitDown(flow); }

  void Step(support::ClientFlow& flow) override {
    // TakeTurn answers whether it acted. If it did not, a frame is run here, so that time goes on
    // while the others play.
    if (!holdem_flow::TakeTurn(flow, Holdem::kButtonCall)) {
      flow.Frames(1);
    }
  }

  bool Restored(support::ClientFlow& flow) override {
    standin::HoldemGame* server = holdem_flow::ServerGame(flow);
    // The server is tested first because its stage decides how many board cards to expect. The
    // seat is asked before the count, so a table where the player is not seated yet does not pass
    // on an empty board.
    return server != nullptr && holdem_flow::Seated() &&
           holdem_flow::Game()->communityCount() == holdem_flow::BoardCards(server->stage());
  }

  void Compare(support::ClientFlow& flow) override {
    standin::HoldemGame* server = holdem_flow::ServerGame(flow);
    ASSERT_NE(server, nullptr);
    const int seat = holdem_flow::Game()->localSeat();
    // Fatal, since the seat becomes an unsigned index on the next line: -1 would turn into a huge
    // number and read far outside the seats.
    ASSERT_GE(seat, 0);
    EXPECT_EQ(server->seats()[static_cast<std::size_t>(seat)].userId, IUser::shareLocalUser()->getId());
    // Between hands only the seat is compared; stacks and board are left until a hand is on.
    if (server->stage() != Holdem::kNoHand) {
      holdem_flow::ExpectScreenMatchesServer(flow);
    }
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::HoldemGame* server = holdem_flow::ServerGame(flow);
    return server == nullptr ? "none" : "stage " + std::to_string(server->stage());
  }
};

// NiuNiu: grabs high and passes in turn, bets of every size, declarations by taps and by the hint; the cards the
// player may see and the bar still owed compared.
class NiuniuRow : public LostLinkGame {
 public:
  void Reach(support::ClientFlow& flow) override { niuniu_flow::SitDown(flow, true); }

  void Step(support::ClientFlow& flow) override {
    NN::CNiuNiuGame* game = niuniu_flow::Game();
    int chair = -1;
    standin::NiuniuGame* server = niuniu_flow::ServerGame(flow, &chair);
    if (game == nullptr || server == nullptr) {
      flow.Frames(1);
      return;
    }
    if (game->endButtons() != nullptr) {
      flow.Frames(10);
      flow.TapPicture("game/niuniu/start.png");
      flow.Frames(1);
      return;
    }
    NN::CNiuNiuPlayer0& local = niuniu_flow::Local();
    if (local.callBar() != nullptr && local.callBar()->IsVisibleOnScreen()) {
      // acts_ is shared by all three kinds of act, so the grab depends on what came before. A
      // first round of grab (0, button 4), bet (1, button 1) and declaration (2) makes the next
      // grab number 3, which is odd and presses button 0. A round without a bet shifts the
      // pattern.
      ASSERT_TRUE(niuniu_flow::Tap(flow, local.callBar()->button(acts_++ % 2 == 0 ? 4 : 0)));
      // The server's record ends the wait, not the bar's closing. Without the wait the next Step
      // could find the bar still open and press it again.
      ASSERT_TRUE(flow.WaitFor([&] { return server->grabbed(chair); }, 60)) << "the grab went out";
      return;
    }
    // The chip bar can already be there while the roulette layer is up, so the bet waits until
    // that layer is gone.
    if (local.chipBar() != nullptr && local.chipBar()->IsVisibleOnScreen() && game->rouletteLayer() == nullptr) {
      ASSERT_TRUE(niuniu_flow::Tap(flow, local.chipBar()->button(acts_++ % 5)));
      ASSERT_TRUE(flow.WaitFor([&] { return server->hasBet(chair); }, 60)) << "the bet went out";
      return;
    }
    if (local.niuBar() != nullptr && local.niuBar()->IsVisibleOnScreen()) {
      flow.Frames(20);
      if (local.niuBar() == nullptr) {
        return;  // the declaring ended meanwhile
      }
      niuniu_flow::Declare(flow, acts_++ % 2 == 1, true);
      ASSERT_TRUE(flow.WaitFor([&] { return server->shown(chair); }, 60)) << "the declaration went out";
      return;
    }
    flow.Frames(1);
  }

  bool Restored(support::ClientFlow& flow) override {
    int chair = -1;
    standin::NiuniuGame* server = niuniu_flow::ServerGame(flow, &chair);
    if (niuniu_flow::Game() == nullptr || server == nullptr) {
      return false;
    }
    if (server->phase() == standin::NiuniuGame::Phase::kIdle || !server->playing(chair)) {
      return true;
    }
    // The cards alone are not enough: the bar for the act the player still owes must be open too,
    // or the restored player could not go on with the round.
    return niuniu_flow::Local().handCards().size() == NN::kHandSize && OwedBarShown(*server, chair);
  }

  void Compare(support::ClientFlow& flow) override {
    int chair = -1;
    standin::NiuniuGame* server = niuniu_flow::ServerGame(flow, &chair);
    ASSERT_NE(server, nullptr);
    if (server->phase() == standin::NiuniuGame::Phase::kIdle || !server->playing(chair)) {
      return;
    }
    // Before the bets are in the fifth card is not the player's to see.
    std::multiset<int> shown;
    // Face-down cards are left out, so what remains is exactly what the player can read. A card
    // shown too early makes this set larger than expected and fails the comparison.
    for (const auto& card : niuniu_flow::Local().handCards()) {
      if (card->card() != games::kFaceDown) {
        shown.insert(card->card());
      }
    }
    const NN::Cards& hand = server->hand(chair);
    // With a hand of five, the first four are expected in the earlier phases and all five while
    // declaring.
    const std::size_t seen = server->phase() == standin::NiuniuGame::Phase::kDeclaring ? hand.size() : hand.size() - 1;
    EXPECT_EQ(shown, std::multiset<int>(hand.begin(), hand.begin() + static_cast<std::ptrdiff_t>(seen)));
    EXPECT_TRUE(OwedBarShown(*server, chair)) << "the bar still owed, and no other";
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::NiuniuGame* server = niuniu_flow::ServerGame(flow);
    return server == nullptr ? "none" : "phase " + std::to_string(static_cast<int>(server->phase()));
  }

 private:
  // The one bar the player still owes the server in its phase is open, and no other.
  static bool OwedBarShown(const standin::NiuniuGame& server, int chair) {
    // The three conditions name different phases, so at most one is true. In the betting phase a
    // player who has not bet must see the chip bar and nothing else; the banker does not bet, so
    // for him all three are false and no bar may be open.
    const NN::CNiuNiuPlayer0& local = niuniu_flow::Local();
    const bool grab = server.phase() == standin::NiuniuGame::Phase::kGrabbing && !server.grabbed(chair);
    const bool bet =
        server.phase() == standin::NiuniuGame::Phase::kBetting && !server.hasBet(chair) && chair != server.banker();
    const bool declare = server.phase() == standin::NiuniuGame::Phase::kDeclaring && !server.shown(chair);
    // Each bar is compared as present or absent, so a bar left over from an earlier phase fails
    // just as a missing one does.
    return (local.callBar() != nullptr) == grab && (local.chipBar() != nullptr) == bet &&
           (local.niuBar() != nullptr) == declare;
  }

  int acts_ = 0;
};

// The Hunan mahjong tables (Changsha, Yueyang): offers taken and passed through their choosers, tiles let go by
// tap and by drag; every seat's tiles, melds and discards compared.
template <class Steps>
class HunanRow : public LostLinkGame {
 public:
  // Steps supplies the game as static functions: SitDown, PlayOn, Restored, ServerGame, InHand and
  // ExpectScreenMatchesServer. A further table needs a type with these and its own two button
  // names, with no new row class.
  HunanRow(std::string sheetButton, std::string drawnButton)
      : sheetButton_(std::move(sheetButton)), drawnButton_(std::move(drawnButton)) {}

  void Reach(support::ClientFlow& flow) override { Steps::SitDown(flow); }

  // The row keeps what PlayOn needs from one call to the next. These members outlive each cut, so
  // play after a login goes on from the same counts.
  void Step(support::ClientFlow& flow) override { Steps::PlayOn(flow, seen_, answers_, sheetButton_, drawnButton_); }

  bool Restored(support::ClientFlow& flow) override { return Steps::Restored(flow); }

  void Compare(support::ClientFlow& flow) override {
    // The server's game type differs between the tables, so it is deduced here; this class asks
    // only for waiting() and for what Steps can do with it.
    auto* game = Steps::ServerGame(flow);
    ASSERT_NE(game, nullptr);
    if (Steps::InHand(*game)) {
      Steps::ExpectScreenMatchesServer(flow);
    }
  }

  std::string Phase(support::ClientFlow& flow) override {
    auto* game = Steps::ServerGame(flow);
    return game == nullptr ? "none" : "wait " + std::to_string(static_cast<int>(game->waiting()));
  }

 private:
  std::string sheetButton_;
  std::string drawnButton_;
  hunan_flow::Seen seen_;
  int answers_ = 0;
};

// Two-player national mahjong: offers and wins taken and passed, tiles let go by tap and by drag; both seats' tiles,
// melds, discards, flowers, ready hands and the mission compared.
class National2pRow : public LostLinkGame {
 public:
  void Reach(support::ClientFlow& flow) override { national_2p_flow::SitDown(flow); }

  void Step(support::ClientFlow& flow) override {
    using standin::National2pGame;
    GB2PMJ::GameTable* table = national_2p_flow::Game();
    int chair = -1;
    National2pGame* game = national_2p_flow::ServerGame(flow, &chair);
    if (table == nullptr || game == nullptr) {
      flow.Frames(1);
      return;
    }
    if (table->endPanel() != nullptr) {
      // A long wait before the tap, and the tap's result is not checked: while the panel exists,
      // each Step comes back here and tries again.
      flow.Frames(130);
      flow.TapPicture("game/gb2pmj/result/button_kaishi.png");
      flow.Frames(2);
      return;
    }
    MJ::NationalLocalSeat& local = national_2p_flow::Local();
    if (local.autoButton() != nullptr) {
      flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
      flow.Frames(10);
      return;
    }
    // The deal is left out even when the server names the player's chair for it, as there is
    // nothing for the player to answer then.
    const bool waitingOnMe = game->waitingChair() == chair && game->waiting() != National2pGame::Wait::kDeal;
    // AnswerOffers tells whether it dealt with something. When it did not, Step goes on to the
    // discard below, so an offer comes before letting a tile go.
    if (waitingOnMe && national_2p_flow::AnswerOffers(flow, seen_, answers_)) {
      flow.Frames(3);
      return;
    }
    // The client must allow the discard, the server must wait for one from this chair, no bar may
    // be open and the deal must be over. Any one of these can lag behind the others for some
    // frames.
    if (local.canDiscard() && waitingOnMe && game->waiting() == National2pGame::Wait::kDiscard &&
        local.bar() == nullptr && !table->dealing()) {
      flow.Frames(2);
      national_2p_flow::ExpectScreenMatchesServer(flow);
      const std::size_t before = game->discards(chair).size();
      national_2p_flow::DiscardByTouch(flow, seen_, game->ChooseDiscard(chair));
      // Either sign is enough. With four discards before, the wait ends at five, or when the
      // server waits for the other chair even though the pile again counts four.
      ASSERT_TRUE(
          flow.WaitFor([&] { return game->discards(chair).size() != before || game->waitingChair() != chair; }, 90))
          << "the discard went";
      flow.Frames(2);
      return;
    }
    flow.Frames(1);
  }

  bool Restored(support::ClientFlow& flow) override {
    int chair = -1;
    standin::National2pGame* game = national_2p_flow::ServerGame(flow, &chair);
    GB2PMJ::GameTable* table = national_2p_flow::Game();
    if (table == nullptr || game == nullptr) {
      return false;
    }
    if (!InHand(*game)) {
      return true;
    }
    // Seats are numbered by view on the client and by chair on the server, so each view is
    // translated through its chair before anything is compared. A view with no chair yet means
    // that the table is still being rebuilt.
    for (int view = 0; view < 2; ++view) {
      const MJ::NationalSeat& seat = *table->seat(view);
      const int at = seat.GetChairId();
      if (at < 0 || seat.handCards().size() != game->hand(at).size() ||
          seat.pushCards().size() != game->discards(at).size()) {
        return false;
      }
    }
    // The counts can already be right while the deal is still running on the screen, and Step lets
    // no tile go during it.
    return !table->dealing();
  }

  void Compare(support::ClientFlow& flow) override {
    standin::National2pGame* game = national_2p_flow::ServerGame(flow);
    ASSERT_NE(game, nullptr);
    if (InHand(*game)) {
      national_2p_flow::ExpectScreenMatchesServer(flow);
    }
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::National2pGame* game = national_2p_flow::ServerGame(flow);
    return game == nullptr ? "none" : "wait " + std::to_string(static_cast<int>(game->waiting()));
  }

 private:
  // Neither nothing nor the deal counts as a hand in progress. Restored and Compare share this, so
  // the wait does not pass over a hand that is then compared.
  static bool InHand(const standin::National2pGame& game) {
    return game.waiting() != standin::National2pGame::Wait::kNothing &&
           game.waiting() != standin::National2pGame::Wait::kDeal;
  }

  national_2p_flow::Seen seen_;
  int answers_ = 0;
};

// National mahjong: offers taken and passed, tiles let go by tap and by drag; the four seats' tiles, melds, discards
// and flowers, and the wall, compared.
class NationalRow : public LostLinkGame {
 public:
  void Reach(support::ClientFlow& flow) override { national_flow::SitDown(flow); }

  void Step(support::ClientFlow& flow) override {
    using standin::NationalGame;
    GBMJ::GameTable* table = national_flow::Game();
    int chair = -1;
    NationalGame* game = national_flow::ServerGame(flow, &chair);
    if (table == nullptr || game == nullptr) {
      flow.Frames(1);
      return;
    }
    if (table->endPanel() != nullptr) {
      flow.Frames(130);
      flow.TapPicture("game/gbmj/result/button_kaishi.png");
      flow.Frames(2);
      return;
    }
    MJ::NationalLocalSeat& local = national_flow::Local();
    if (local.autoButton() != nullptr) {
      flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
      flow.Frames(10);
      return;
    }
    const bool waitingOnMe = game->waitingChair() == chair && game->waiting() != NationalGame::Wait::kDeal;
    if (waitingOnMe && national_flow::AnswerOffers(flow, seen_, answers_)) {
      flow.Frames(3);
      return;
    }
    // The screen is compared here on every discard of the player, not only after a cut, so a
    // difference that shows up during later play is found before the next link is cut.
    if (local.canDiscard() && waitingOnMe && game->waiting() == NationalGame::Wait::kDiscard &&
        local.bar() == nullptr && !table->dealing()) {
      flow.Frames(2);
      national_flow::ExpectScreenMatchesServer(flow);
      const std::size_t before = game->discards(chair).size();
      national_flow::DiscardByTouch(flow, seen_, game->ChooseDiscard(chair));
      ASSERT_TRUE(
          flow.WaitFor([&] { return game->discards(chair).size() != before || game->waitingChair() != chair; }, 90))
          << "the discard went";
      flow.Frames(2);
      return;
    }
    flow.Frames(1);
  }

  bool Restored(support::ClientFlow& flow) override {
    int chair = -1;
    standin::NationalGame* game = national_flow::ServerGame(flow, &chair);
    GBMJ::GameTable* table = national_flow::Game();
    if (table == nullptr || game == nullptr) {
      return false;
    }
    if (!InHand(*game)) {
      return true;
    }
    // All four views must have a chair and the server's number of tiles and discards. One seat
    // that lags behind keeps the whole table waiting.
    for (int view = 0; view < national_flow::kViews; ++view) {
      const MJ::NationalSeat& seat = *table->seat(view);
      const int at = seat.GetChairId();
      if (at < 0 || seat.handCards().size() != game->hand(at).size() ||
          seat.pushCards().size() != game->discards(at).size()) {
        return false;
      }
    }
    // Besides the finished deal, the label with the remaining tiles must exist, as the wall
    // belongs to what this game restores.
    return !table->dealing() && table->background()->board()->m_pRemainLabel != nullptr;
  }

  void Compare(support::ClientFlow& flow) override {
    standin::NationalGame* game = national_flow::ServerGame(flow);
    ASSERT_NE(game, nullptr);
    if (InHand(*game)) {
      national_flow::ExpectScreenMatchesServer(flow);
    }
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::NationalGame* game = national_flow::ServerGame(flow);
    return game == nullptr ? "none" : "wait " + std::to_string(static_cast<int>(game->waiting()));
  }

 private:
  static bool InHand(const standin::NationalGame& game) {
    return game.waiting() != standin::NationalGame::Wait::kNothing &&
           game.waiting() != standin::NationalGame::Wait::kDeal;
  }

  national_flow::Seen seen_;
  int answers_ = 0;
};

// Army chess, in portrait: the layout declared ready, moves chosen from the client's own path search; every cell of
// the board compared.
class ArmyChessRow : public LostLinkGame {
 public:
  engine::Size Window() const override { return {768, 1365}; }

  void Reach(support::ClientFlow& flow) override {
    army_chess_flow::EnterRoom(flow);
    // EnterRoom alone leaves the board at the layout, so this second step is what brings the game
    // into play.
    army_chess_flow::ReadyAndBegin(flow);
  }

  void Step(support::ClientFlow& flow) override {
    using Kardombel::Chessboard;
    const int mode = army_chess_flow::Mode();
    if (mode == Chessboard::kModeLayout) {
      flow.Frames(5);
      army_chess_flow::ReadyAndBegin(flow);
      return;
    }
    if (mode == Chessboard::kModeEnded) {
      flow.Frames(30);
      // Only a successful tap is followed by the wait for the layout, and that wait is not
      // asserted. If either comes to nothing, the next Step reads the board mode again and acts on
      // it.
      if (flow.TapPicture("game/kardombel/result/bt_continue.png")) {
        flow.WaitFor([] { return army_chess_flow::Mode() == Chessboard::kModeLayout; }, 120);
      }
      return;
    }
    // The mode alone is not enough: the board must also have settled, or the comparison could
    // catch a piece on its way between two cells.
    if (mode == Chessboard::kModeOwnTurn && army_chess_flow::Settled()) {
      flow.Frames(2);
      army_chess_flow::ExpectBoardMatchesServer(flow);
      // Raised before the test, so the first eleven own turns are moves and the twelfth gives the
      // game up, then the 24th, and so on. The count is not reset by a new game or a cut.
      if (++moves_ % kMovesAGame == 0) {
        // A game is given up now and then, so that cuts also fall between games.
        ASSERT_TRUE(flow.TapPicture("game/kardombel/button/giveup.png"));
        flow.Frames(3);
        ASSERT_TRUE(flow.TapPicture("game/kardombel/ui/ok.png"));
        ASSERT_TRUE(flow.WaitFor([] { return army_chess_flow::Mode() == Chessboard::kModeEnded; }, 300)) << "given up";
        return;
      }
      army_chess_flow::PlayOwnMove(flow, random_);
      return;
    }
    flow.Frames(1);
  }

  bool Restored(support::ClientFlow& flow) override {
    using Kardombel::Chessboard;
    int chair = -1;
    standin::ArmyChessGame* game = army_chess_flow::ServerGame(flow, &chair);
    if (army_chess_flow::Table() == nullptr || game == nullptr) {
      return false;
    }
    const int mode = army_chess_flow::Mode();
    // During the layout both modes are right, as the player may or may not have declared it ready.
    // In any other phase one of the two turn modes is needed, with the board settled.
    if (game->phase() == standin::ArmyChessGame::Phase::kLayout) {
      return mode == Chessboard::kModeLayout || mode == Chessboard::kModeLayoutReady;
    }
    return (mode == Chessboard::kModeOwnTurn || mode == Chessboard::kModeOpponentTurn) && army_chess_flow::Settled();
  }

  void Compare(support::ClientFlow& flow) override {
    int chair = -1;
    standin::ArmyChessGame* game = army_chess_flow::ServerGame(flow, &chair);
    ASSERT_NE(game, nullptr);
    if (game->phase() == standin::ArmyChessGame::Phase::kPlaying) {
      // A robot's move may still be on its way to the client: the screen is given a second of frames to take it.
      const auto turnShown = [&] {
        // Two yes-or-no answers are compared, so it holds when both say it is the player's turn
        // and also when both say it is not.
        return (army_chess_flow::Mode() == Kardombel::Chessboard::kModeOwnTurn) == (game->turn() == chair);
      };
      // The result of the wait is not used on purpose: if the time runs out, the two checks below
      // fail and tell what differs.
      flow.WaitFor([&] { return army_chess_flow::BoardDifferences(flow) == 0 && turnShown(); }, 30);
      army_chess_flow::ExpectBoardMatchesServer(flow);
      EXPECT_EQ(army_chess_flow::Mode() == Kardombel::Chessboard::kModeOwnTurn, game->turn() == chair);
    }
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::ArmyChessGame* game = army_chess_flow::ServerGame(flow);
    // The board mode is part of the text, so cuts in one server phase are counted apart for each
    // mode of the client.
    return (game == nullptr ? "none" : "phase " + std::to_string(static_cast<int>(game->phase()))) + ", board mode " +
           std::to_string(army_chess_flow::Mode());
  }

 private:
  static constexpr int kMovesAGame = 12;
  std::mt19937 random_{2026};
  int moves_ = 0;
};

// Chinese chess, in portrait: normal games, moves by two taps; the stones, the side and the turn compared.
class XiangqiRow : public LostLinkGame {
 public:
  engine::Size Window() const override { return {1024, 768}; }

  void Reach(support::ClientFlow& flow) override {
    xiangqi_flow::Enter(flow);
    xiangqi_flow::StartNormalGame(flow);
  }

  void Step(support::ClientFlow& flow) override {
    CCHESS::CChessGame* game = xiangqi_flow::Game();
    if (game == nullptr) {
      flow.Frames(1);
      return;
    }
    if (game->ruleBanner() != nullptr) {
      flow.Frames(2);
      flow.TapPicture("game/chinesechess/PlayRule/btn_sure.png");
      return;
    }
    if (xiangqi_flow::EndShown()) {
      flow.Frames(10);
      flow.TapPicture("game/chinesechess/end/btn_again.png");
      flow.Frames(2);
      return;
    }
    // The menu may stay on the screen for a moment after a game has started, so gameStarted is
    // asked as well, and the button is not pressed twice.
    if (game->startMenu() != nullptr && game->startMenu()->IsVisible() && !game->gameStarted()) {
      flow.Frames(5);
      flow.TapPicture("game/chinesechess/GameStart/btn_normal.png");
      flow.Frames(2);
      return;
    }
    // The rules banner follows the begin-war animation and takes every touch: no move before both are over.
    const bool animating = flow.CountVisible([](const engine::Node& node) {
      // The animations are found by type anywhere among the visible nodes, so any animation that
      // is still showing holds the move back.
      return dynamic_cast<const engine::Armature*>(&node) != nullptr;
    }) > 0;
    if (xiangqi_flow::LocalTurn(flow) && !animating) {
      flow.Frames(12);
      // Eleven turns are played and the twelfth resigns. As turns_ is not reset, this goes by all
      // turns of the test and not by those of one game.
      if (++turns_ % kMovesAGame == 0) {
        // A game ends now and then, so that cuts also fall between games.
        ASSERT_TRUE(flow.TapPicture("game/chinesechess/btn/renshu.png"));
        xiangqi_flow::Confirm(flow);
        ASSERT_TRUE(flow.WaitFor(xiangqi_flow::EndShown, 300)) << "resigned";
        return;
      }
      xiangqi_flow::PlayMove(flow, turns_, false);
      return;
    }
    // A login again that finds the player at no table leaves the game screen as it is, with no game to wait for:
    // the board's own back button leads to the menu, and a new game starts from there.
    const standin::User* user = flow.server().FindUser(IUser::shareLocalUser()->getId());
    // Server and client must both say that the player has no table, and neither a menu, nor a
    // running game, nor an end panel may be there. Any of these would mean that play can go on by
    // the branches above.
    const bool stranded = user != nullptr && user->tableId == 0 && IUser::shareLocalUser()->getTableId() == 0 &&
                          game->startMenu() == nullptr && !game->gameRunning() && game->endPanel() == nullptr;
    // Counts Steps in a row that end here; each runs one frame, so it counts frames. A single Step
    // that is not stranded sets it to 0, and the way out is taken at the 91st.
    strandedFrames_ = stranded ? strandedFrames_ + 1 : 0;
    if (strandedFrames_ > kStrandedFrames) {
      strandedFrames_ = 0;
      engine::Node* back = engine::Director::instance().RunningScene()->FindByName("btnBack");
      ASSERT_NE(back, nullptr);
      flow.host().Tap(support::ClientFlow::Centre(*back));
      ASSERT_TRUE(flow.WaitFor([] { return xiangqi_flow::Game()->startMenu() != nullptr; }, 60)) << "the menu";
      flow.Frames(5);
      // The back button leads only to the menu, so a new game has to be asked for, or the player
      // would be left there.
      xiangqi_flow::StartNormalGame(flow);
      return;
    }
    flow.Frames(1);
  }

  bool Restored(support::ClientFlow& flow) override {
    int chair = -1;
    standin::XiangqiGame* game = xiangqi_flow::ServerGame(flow, &chair);
    const standin::User* user = flow.server().FindUser(IUser::shareLocalUser()->getId());
    // The server's word decides: with the player at no table, waiting for a board would run out of
    // time. Step then finds the way to a new game.
    if (xiangqi_flow::Game() != nullptr && user != nullptr && user->tableId == 0) {
      // At no table there is nothing to restore.
      return true;
    }
    if (xiangqi_flow::Game() == nullptr || game == nullptr) {
      return false;
    }
    if (game->phase() != standin::XiangqiGame::Phase::kPlaying) {
      return true;
    }
    // A Chinese chess set has 32 stones, 16 a side, and all must be in use before the board counts
    // as rebuilt; the game must be running too.
    return xiangqi_flow::Local() != nullptr && xiangqi_flow::Local()->StonesInUse() == 32 &&
           xiangqi_flow::Game()->gameRunning();
  }

  void Compare(support::ClientFlow& flow) override {
    int chair = -1;
    standin::XiangqiGame* game = xiangqi_flow::ServerGame(flow, &chair);
    // A missing game is no failure here, unlike in the other rows, because Restored also accepts a
    // player who has no table.
    if (game != nullptr && game->phase() == standin::XiangqiGame::Phase::kPlaying) {
      xiangqi_flow::ExpectScreenMatchesServer(flow);
      EXPECT_EQ(xiangqi_flow::Local()->turn(), game->turn() == chair);
    }
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::XiangqiGame* game = xiangqi_flow::ServerGame(flow);
    return game == nullptr ? "none" : "phase " + std::to_string(static_cast<int>(game->phase()));
  }

 private:
  static constexpr int kMovesAGame = 12;
  // Longer than a table request takes to be answered.
  static constexpr int kStrandedFrames = 90;
  int turns_ = 0;
  int strandedFrames_ = 0;
};

// Fishing: shots by held touches across the sea; the table, the seat and the gold shown compared.
class FishRow : public LostLinkGame {
 public:
  // Both settings are global and would carry over into the tests that follow. The test creates the
  // row before the client flow, so the flow is destroyed first and this runs once the client is
  // gone.
  ~FishRow() override {
    Tavik::set_time_source(nullptr);
    engine::Clock::Restore();
  }

  void Reach(support::ClientFlow& flow) override { fish_flow::Enter(flow, 0); }

  void Step(support::ClientFlow& flow) override {
    if (fish_flow::Game() == nullptr) {
      flow.Frames(1);
      return;
    }
    const engine::Size window = engine::Director::instance().WinSize();
    // Five columns from left to right: 0.2, 0.35, 0.5, 0.65 and 0.8 of the width, then from the
    // start again. In a window 1365 wide that is from 273 to 1092.
    const float x = window.width * (0.2f + 0.15f * static_cast<float>(shots_++ % 5));
    fish_flow::Hold(flow, {x, window.height * 0.55f}, 10);
    flow.Frames(20);
  }

  bool Restored(support::ClientFlow& flow) override {
    standin::Table* table = fish_flow::ServerTable(flow);
    Fish::GameTable* game = fish_flow::Game();
    // Each pointer is tested before it is used. The table number must match the server's too, so a
    // screen still showing another table does not pass.
    return table != nullptr && game != nullptr && game->playerManager() != nullptr &&
           game->playerManager()->panel(0) != nullptr && Fish::MyData::instance().tableId() == table->key().tableId;
  }

  void Compare(support::ClientFlow& flow) override {
    EXPECT_EQ(Fish::MyData::instance().localSeat(), fish_flow::ServerChair(flow));
    const standin::User* user = flow.server().FindUser(fish_flow::LocalId());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(fish_flow::ShownGold(), std::to_string(user->gold));
  }

  std::string Phase(support::ClientFlow& flow) override {
    standin::FishGame* game = fish_flow::ServerGame(flow);
    // The number of bullets is cut down to 0 or 1. Otherwise every count would become a phase of
    // its own, and the summary would be scattered over many lines.
    return game == nullptr ? "none"
                           : "bullets " + std::to_string(std::min(game->bulletsOf(fish_flow::ServerChair(flow)), 1));
  }

 private:
  int shots_ = 0;
};

struct Row {
  const char* name;
  // Where the cuts fall.
  unsigned seed;
  // Makes a fresh row for each test, so no count or seen state passes from one test to another.
  std::function<std::unique_ptr<LostLinkGame>()> make;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a parameter would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

// How many cuts a game: 100 unless the environment says otherwise.
int Cuts() {
  const char* text = std::getenv("TEAHOUSE_LOST_LINK_CUTS");
  const int cuts = text != nullptr ? std::atoi(text) : 0;
  // Unset, text that is no number, zero and negative values all give 100: atoi turns "abc" into 0.
  // "7" gives 7.
  return cuts > 0 ? cuts : 100;
}

int WaitingLayers(const support::ClientFlow& flow) {
  // Only visible layers count; one that exists but is hidden does not hold the test up. The cast
  // accepts classes derived from the waiting layer as well.
  return flow.CountVisible(
      [](const engine::Node& node) { return dynamic_cast<const ui::CWaitingLayer*>(&node) != nullptr; });
}

bool AtTable() {
  // Asks for the common base class of the tables, so the same check serves every row.
  return support::FindOnStage<CTableBase>() != nullptr;
}

class LostLinkFlow : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    // Set before the test body builds the client, so that the client comes up with this lobby. The
    // setting is static and would outlast the test, which is why TearDown clears it.
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<support::FlowLobby>(new support::FlowLobby()));
      return scene;
    });
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }
};

// The longest stretch of play between two cuts; the cut falls at a random frame of it.
constexpr int kMostFramesBetweenCuts = 90;

TEST_P(LostLinkFlow, CutAtRandomFramesTheClientLogsInAgainAndTheTableShowsTheServersState) {
  // Declared before the flow and therefore destroyed after it; FishRow's destructor depends on
  // this order.
  const std::unique_ptr<LostLinkGame> game = GetParam().make();
  support::ClientFlow flow(game->Window());
  game->Reach(flow);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // The row's fixed seed gives the same lengths of play in every run, so a failing cut can be
  // reached again.
  std::mt19937 random(GetParam().seed);
  const int cuts = Cuts();
  std::map<std::string, int> cutsIn;
  std::string lastCutIn = "none yet";
  for (int cut = 1; cut <= cuts; ++cut) {
    SCOPED_TRACE("cut " + std::to_string(cut) + ", the last one in " + lastCutIn);
    // The length is 0 to 89 frames, with a frame cut down to whole milliseconds. Were a frame 1/30
    // of a second, it would count as 33 ms and the longest play as 2937 ms.
    const long long playMs = static_cast<long long>(random() % kMostFramesBetweenCuts) *
                             static_cast<long long>(support::ClientFlow::kFrameSeconds * 1000);
    const long long until = flow.server().nowMs() + playMs;
    // The mark is the earliest moment of the cut: a Step may run many frames, and the cut waits
    // until it returns. With a length of 0 no Step is run, and the link is cut right after the
    // last recovery.
    while (flow.server().nowMs() < until) {
      game->Step(flow);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    // Read before the cut, since the server's round can go on while the client is away; the
    // message further down shows both phases.
    const std::string cutIn = game->Phase(flow);
    lastCutIn = cutIn;
    ++cutsIn[cutIn];
    // A copy of the ids, so the loop does not walk over the server's own list while links are
    // being cut.
    const std::vector<int> links = flow.server().ConnectionIds();
    ASSERT_FALSE(links.empty());
    for (const int id : links) {
      flow.server().Cut(id);
    }
    // The client has to notice the loss first. Until then IsLogined still holds from the old link,
    // and the wait for the new login would pass at once.
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120)) << "the cut is seen";
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900)) << "logged in again";
    // All three must hold at the same moment: a table without its state, or a restored table under
    // a waiting layer, is not enough.
    ASSERT_TRUE(flow.WaitFor([&] { return AtTable() && game->Restored(flow) && WaitingLayers(flow) == 0; }, 600))
        << "back at the table, restored, with no waiting layer: at table " << AtTable() << ", waiting layers "
        << WaitingLayers(flow) << ", the server's round cut in " << cutIn << ", now in " << game->Phase(flow);
    game->Compare(flow);
    // HasFailure and not HasFatalFailure, because the comparisons mostly use EXPECT. The test ends
    // at the first cut that differs, and the trace names that cut and where the one before it
    // fell.
    ASSERT_FALSE(::testing::Test::HasFailure());
    // A waiting layer could open again just after the table was found restored, so a few more
    // frames are run before it is looked for once more.
    flow.Frames(5);
    EXPECT_EQ(WaitingLayers(flow), 0) << "no waiting layer comes back";
    ASSERT_TRUE(AtTable());
  }
  for (const auto& [phase, count] : cutsIn) {
    std::printf("%s: %d cuts in %s\n", GetParam().name, count, phase.c_str());
  }
  support::ExpectNoMissingResource(flow);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. Seeds may repeat, as Trsx and Yueyang do with 5008, since each test has its own
// generator.
const Row kRows[] = {
    {"Doudizhu", 5001, [] { return std::make_unique<DoudizhuRow>(); }},
    {"Niuniu", 5002, [] { return std::make_unique<NiuniuRow>(); }},
    {"Tyg", 5009, [] { return std::make_unique<TygRow>(); }},
    {"Trsx", 5008, [] { return std::make_unique<TrsxRow>(); }},
    {"RunFast", 5010, [] { return std::make_unique<RunFastRow>(); }},
    {"PinSanZhang", 5014, [] { return std::make_unique<PinSanZhangRow>(); }},
    {"Holdem", 5003, [] { return std::make_unique<HoldemRow>(); }},
    {"Changsha", 5004,
     [] { return std::make_unique<HunanRow<changsha_flow::Steps>>("Button_start", "game/csmj/GameEnd/start.png"); }},
    {"ArmyChess", 5005, [] { return std::make_unique<ArmyChessRow>(); }},
    {"Xiangqi", 5006, [] { return std::make_unique<XiangqiRow>(); }},
    {"Fish", 5007, [] { return std::make_unique<FishRow>(); }},
    {"Yueyang", 5008,
     [] {
       return std::make_unique<HunanRow<yueyang_flow::Steps>>(yueyang_flow::kContinueButton,
                                                              yueyang_flow::kDrawnContinue);
     }},
    {"National2p", 5009, [] { return std::make_unique<National2pRow>(); }},
    {"National", 5010, [] { return std::make_unique<NationalRow>(); }},
};

// The row's name is used in place of a running index, so one game can be picked with a filter and
// keeps its test name when rows are added or moved.
INSTANTIATE_TEST_SUITE_P(EveryGame, LostLinkFlow, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
