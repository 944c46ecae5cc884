// What the flows of the Hunan mahjong tables share: finding the table on screen and the server's game, sitting down,
// offers answered and tiles let go by touches, the screen compared with the server's hands, melds, discards and
// gold, and one step of play for the guards that play on between their own checks.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "games/mahjong/view/hunan_local_seat.h"
#include "games/mahjong/view/hunan_operation_bar.h"
#include "games/mahjong/view/hunan_table.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/flow_find.h"
#include "ui/button.h"

namespace hunan_flow {

inline std::multiset<int> BytesOf(const std::vector<engine::Ref<MJ::HunanTile>>& cards) {
  std::multiset<int> bytes;
  for (const auto& card : cards) {
    bytes.insert(card->m_cbCard);
  }
  return bytes;
}

// What one or more hands showed, to check each part of a round came up.
struct Seen {
  int claimsTaken = 0;
  int claimsPassed = 0;
  int choosers = 0;
  int tapDiscards = 0;
  int dragDiscards = 0;
};

// The bar's buttons, pass first.
inline std::vector<ui::CButton*> BarButtons(MJ::HunanOperationBar& bar) {
  std::vector<ui::CButton*> buttons;
  for (const auto& child : bar.Children()) {
    if (auto* button = dynamic_cast<ui::CButton*>(child.get())) {
      buttons.push_back(button);
    }
  }
  return buttons;
}

// Taps a button of the end panel: the sheet's layout button of a won hand, or the drawn hand's picture, which
// comes after its animation.
inline void TapEndButton(support::ClientFlow& flow, const std::string& sheetButton, const std::string& drawnButton) {
  engine::Node* next = nullptr;
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        engine::Node* found = engine::Director::instance().RunningScene()->FindByName(sheetButton);
        next = found != nullptr && found->IsVisibleOnScreen() ? found : nullptr;
        return next != nullptr ||
               flow.CountVisible([&](const engine::Node& node) { return node.PictureName() == drawnButton; }) > 0;
      },
      300));
  if (next != nullptr) {
    flow.host().Tap(support::ClientFlow::Centre(*next));
  } else {
    ASSERT_TRUE(flow.TapPicture(drawnButton));
  }
}

// Chat: the phrase dialog by its button, a phrase sent and shown by the speaker.
inline void SayPhrase(support::ClientFlow& flow, const std::string& phrase) {
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Green/Chat.png"));
  flow.Frames(10);
  ASSERT_TRUE(flow.TapText(phrase));
  flow.Frames(5);
  EXPECT_GE(flow.CountVisible([&phrase](const engine::Node& node) { return node.Text() == phrase; }), 1);
}

// One game's table, local seat and server game.
template <class Table, class Local, class Server>
struct Steps {
  static Table* Game() { return support::FindOnStage<Table>(); }
  static Local& LocalSeat() { return static_cast<Local&>(*Game()->seat(0)); }
  static Server* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
    return support::LocalGame<Server>(flow, chair);
  }

  static void SitDown(support::ClientFlow& flow) {
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = Table::kGameId;
    enter.grade = 1;
    INetManage::shareNetMgr()->SendToLobby(enter);
    ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && LocalSeat().handCards().size() >= 13; }, 900));
  }

  // Every seat shows its player's gold as the server holds it.
  static void ExpectGoldMatchesServer(support::ClientFlow& flow) {
    EXPECT_EQ(support::ExpectSeatGoldMatchesServer(flow, *Game(), 4), 4);
  }

  // The client's screen holds what the server holds: the local hand tile for tile, every seat's tile count,
  // melds, discards and gold.
  static void ExpectScreenMatchesServer(support::ClientFlow& flow) {
    int chair = -1;
    Server* game = ServerGame(flow, &chair);
    ASSERT_NE(game, nullptr);
    const auto& held = game->hand(chair);
    EXPECT_EQ(BytesOf(LocalSeat().handCards()), std::multiset<int>(held.begin(), held.end()));
    for (int view = 0; view < 4; ++view) {
      const MJ::HunanSeat& seat = *Game()->seat(view);
      const int c = seat.GetChairId();
      ASSERT_GE(c, 0) << view;
      SCOPED_TRACE("view " + std::to_string(view));
      EXPECT_EQ(seat.handCards().size(), game->hand(c).size());
      EXPECT_EQ(seat.operCards().size(), game->melds(c).size());
      std::vector<int> discards;
      for (const auto& card : seat.pushCards()) {
        discards.push_back(card->m_cbCard);
      }
      EXPECT_EQ(discards, std::vector<int>(game->discards(c).begin(), game->discards(c).end()));
      const std::size_t tiles = seat.handCards().size() + 3 * seat.operCards().size();
      EXPECT_TRUE(tiles == 13 || tiles == 14) << tiles;
    }
    ExpectGoldMatchesServer(flow);
  }

  // Answers the offers on the bar by touch: with `always` the offer is taken, otherwise every other time (through
  // its chooser when it opens one) and passed the rest.
  static void AnswerBar(support::ClientFlow& flow, Seen& seen, int& answers, bool always) {
    MJ::HunanOperationBar* bar = LocalSeat().bar();
    std::vector<ui::CButton*> buttons = BarButtons(*bar);
    ASSERT_GE(buttons.size(), 2u);
    const bool take = always || answers++ % 2 == 0;
    if (!take) {
      ++seen.claimsPassed;
      flow.host().Tap(support::ClientFlow::Centre(*buttons.front()));
      return;
    }
    ++seen.claimsTaken;
    flow.host().Tap(support::ClientFlow::Centre(*buttons[1]));
    // The server's answer may take the bar down within these frames: it is looked at only while it is shown.
    const engine::Ref<MJ::HunanOperationBar> keep(bar);
    flow.Frames(2);
    if (LocalSeat().bar() != bar) {
      return;
    }
    engine::Layer* chooser = bar->m_pChiLayer ? static_cast<engine::Layer*>(bar->m_pChiLayer.get())
                                              : static_cast<engine::Layer*>(bar->m_pGangLayer.get());
    if (chooser != nullptr) {
      ++seen.choosers;
      std::function<engine::Node*(engine::Node*)> firstButton = [&](engine::Node* node) -> engine::Node* {
        for (const auto& child : node->Children()) {
          if (dynamic_cast<ui::CButton*>(child.get()) != nullptr) {
            return child.get();
          }
          if (engine::Node* inner = firstButton(child.get())) {
            return inner;
          }
        }
        return nullptr;
      };
      if (engine::Node* option = firstButton(chooser)) {
        flow.host().Tap(support::ClientFlow::Centre(*option));
      }
    }
  }

  // Lets a tile go by touch: the server's choice, by a tap to lift it and a second to send it, or by a drag.
  static void DiscardByTouch(support::ClientFlow& flow, Seen& seen, Server& game, int chair) {
    const std::uint8_t tile = game.ChooseDiscard(chair);
    MJ::HunanTile* card = nullptr;
    for (const auto& candidate : LocalSeat().handCards()) {
      if (candidate->m_cbCard == tile) {
        card = candidate.get();
      }
    }
    ASSERT_NE(card, nullptr) << "the server's tile is in the hand on screen";
    const engine::Size size = card->ContentSize();
    const engine::Vec2 at = card->ConvertToWorldSpace({size.width / 2, size.height / 2});
    if ((seen.tapDiscards + seen.dragDiscards) % 2 == 0) {
      flow.host().Tap(at);
      flow.Frames(1);
      EXPECT_TRUE(card->m_bSelected);
      flow.host().Tap(card->ConvertToWorldSpace({size.width / 2, size.height / 2}));
      ++seen.tapDiscards;
    } else {
      flow.host().TouchDown(at);
      flow.host().TouchMove({at.x + 10, at.y + 60});
      flow.host().TouchMove({at.x + 20, at.y + 200});
      flow.host().TouchUp({at.x + 20, at.y + 200});
      ++seen.dragDiscards;
    }
  }

  // Plays on for at least a frame, for the guards that play between their own checks: the result is continued by
  // its button, the auto cover is cancelled, offers are answered (an opening win always taken) and tiles let go.
  static void PlayOn(support::ClientFlow& flow, Seen& seen, int& answers, const std::string& sheetButton,
                     const std::string& drawnButton) {
    Table* table = Game();
    int chair = -1;
    Server* game = ServerGame(flow, &chair);
    if (table == nullptr || game == nullptr) {
      flow.Frames(1);
      return;
    }
    if (table->endPanel() != nullptr) {
      flow.Frames(30);
      TapEndButton(flow, sheetButton, drawnButton);
      flow.Frames(2);
      return;
    }
    Local& local = LocalSeat();
    if (local.autoButton() != nullptr) {
      flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
      flow.Frames(10);
      return;
    }
    const bool waitingOnMe = game->waitingChair() == chair;
    if (local.bar() != nullptr && waitingOnMe && game->waiting() != Server::Wait::kDeal) {
      flow.Frames(2);
      const auto serial = game->waiting();
      AnswerBar(flow, seen, answers, game->waiting() == Server::Wait::kOpening);
      flow.WaitFor([&] { return LocalSeat().bar() == nullptr || game->waiting() != serial; }, 90);
      flow.Frames(3);
      return;
    }
    if (local.canDiscard() && waitingOnMe && game->waiting() == Server::Wait::kDiscard && local.bar() == nullptr &&
        !table->dealing()) {
      flow.Frames(2);
      ExpectScreenMatchesServer(flow);
      const std::size_t before = game->discards(chair).size();
      DiscardByTouch(flow, seen, *game, chair);
      ASSERT_TRUE(
          flow.WaitFor([&] { return game->discards(chair).size() != before || game->waitingChair() != chair; }, 90))
          << "the discard went";
      flow.Frames(2);
      return;
    }
    flow.Frames(1);
  }

  static bool InHand(const Server& game) {
    return game.waiting() != Server::Wait::kNothing && game.waiting() != Server::Wait::kEnding;
  }

  // After a new login: every seat shows the tiles the server holds, or the server holds no hand to restore.
  static bool Restored(support::ClientFlow& flow) {
    int chair = -1;
    Server* game = ServerGame(flow, &chair);
    Table* table = Game();
    if (table == nullptr || game == nullptr) {
      return false;
    }
    if (!InHand(*game)) {
      return true;
    }
    for (int view = 0; view < 4; ++view) {
      const MJ::HunanSeat& seat = *table->seat(view);
      const int at = seat.GetChairId();
      if (at < 0 || seat.handCards().size() != game->hand(at).size() ||
          seat.pushCards().size() != game->discards(at).size()) {
        return false;
      }
    }
    return !table->dealing();
  }

  // The link lost in the server's pause between the deal and the first turn, while the table still deals: the
  // table comes back with the server's tiles and the wall (which only the restore shows, the deal being cut short),
  // no seat lit and no clock running; then the pause ends and the banker's seat lights. The restored table is
  // saved as the screenshot `shot`.
  static void ReturnInDealPause(support::ClientFlow& flow, const std::string& shot) {
    ASSERT_NE(ServerGame(flow), nullptr);
    ASSERT_EQ(ServerGame(flow)->waiting(), Server::Wait::kDeal);
    ASSERT_TRUE(Game()->dealing());
    flow.server().Cut(flow.server().ConnectionIds().front());
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    ASSERT_TRUE(flow.WaitFor([&] { return Restored(flow) && Game()->background()->m_pRemainLabel != nullptr; }, 600))
        << "back at the table with the server's tiles";
    ASSERT_EQ(ServerGame(flow)->waiting(), Server::Wait::kDeal) << "back within the pause";
    ExpectScreenMatchesServer(flow);
    const auto lit = [] {
      int count = 0;
      for (const auto& light : Game()->background()->m_pLights) {
        count += light != nullptr && light->IsVisible() ? 1 : 0;
      }
      return count;
    };
    EXPECT_EQ(lit(), 0) << "nobody is on turn";
    EXPECT_EQ(Game()->background()->m_fTimer, 0) << "no clock runs";
    for (int view = 0; view < 4; ++view) {
      EXPECT_EQ(Game()->seat(view)->readyMark(), nullptr) << "a hand under way shows no ready mark";
    }
    EXPECT_FALSE(flow.Screenshot(shot).empty());
    ASSERT_TRUE(flow.WaitFor([&] { return lit() == 1; }, 300)) << "the first turn lights its seat";
    flow.Frames(2);
    EXPECT_GT(Game()->background()->m_fTimer, 0);
    ExpectScreenMatchesServer(flow);
  }
};

}  // namespace hunan_flow
