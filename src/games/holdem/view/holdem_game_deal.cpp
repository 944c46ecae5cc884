/*
 * Plays the opening of a hand and the board cards. onMsgPreDeliverStage stores the new hand and
 * starts a chain in which each step schedules the next through After: deck, small blind, big
 * blind, first and second hole cards, and last a ready request to the server. onMsgDeliverStage
 * stores the board cards at once but shows them with a delay, drawing from the same pile.
 */
#include "games/holdem/view/holdem_game.h"

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "games/holdem/view/holdem_table_layers.h"
#include "util/clamp_to_int.h"

namespace Holdem {

void CHoldemGame::onMsgPreDeliverStage(const PreDeal& msg) {
  // The reset must come first: it clears the round bets, hole cards, stage and highest bet, which
  // are filled in below.
  ResetGame();
  dealerSeat_ = msg.dealerSeat;
  dealerUserId_ = userIds_[dealerSeat_];
  smallBlindSeat_ = msg.smallBlindSeat;
  bigBlindSeat_ = msg.bigBlindSeat;
  smallBlind_ = msg.smallBlind;
  bigBlind_ = msg.bigBlind;
  inHand_ = msg.inHand;
  // These stacks are already short of the blinds. With 980 left after a big blind of 20, the seat
  // shows 1000 until DownMangChipAni2 takes the 20 off again.
  chips_ = msg.chips;
  holeCards_ = msg.holeCards;
  // The blind animation takes the blinds off again.
  chips_[smallBlindSeat_] = Tavik::ClampToInt(static_cast<long long>(chips_[smallBlindSeat_]) + smallBlind_);
  chips_[bigBlindSeat_] = Tavik::ClampToInt(static_cast<long long>(chips_[bigBlindSeat_]) + bigBlind_);
  roundBets_[smallBlindSeat_] = smallBlind_;
  roundBets_[bigBlindSeat_] = bigBlind_;
  stage_ = kPreFlop;
  highestBet_ = bigBlind_;
  UpdateBlindLabel();
  for (int seat = 0; seat < kSeats; ++seat) {
    players_[seat]->UpdateGold(chips_[seat]);
    players_[seat]->SetHandCardValue(holeCards_[seat]);
    if (inHand_[seat] != 0 && userIds_[seat] != 0) {
      players_[seat]->OnStartGame();
    }
  }
  StartGameAni();
}

void CHoldemGame::StartGameAni() {
  if (IsSeat(dealerSeat_)) {
    players_[dealerSeat_]->SetBanker(true);
  }
  if (girl_) {
    girl_->setGirlState(CHoldemGirl::kInitCard);
  }
  InitTableCardAni();
  After(1.44f, [this] { DownMangChipAni(); });
}

void CHoldemGame::InitTableCardAni() {
  RemoveDeckPile();
  const engine::Vec2 pile = Centre() + engine::Vec2(-60, 150);
  for (int k = 0; k < kDeckCards; ++k) {
    auto card = CHoldemCard::CreateCard(0);
    if (!card) {
      continue;
    }
    card->SetScale(kDeckScale);
    card->SetPosition(pile);
    AddChild(card.get(), kCardZ);
    // The cards slide at the same speed of 100 units a second, so the pile fans out evenly: card
    // 10 goes 60 units in 0.6 seconds, card 22 goes 132 in 1.32.
    const float fan = 6.0f * static_cast<float>(k);
    card->RunAction(
        engine::Sequence::Create({engine::Delay::Create(0.5f), engine::MoveBy::Create(fan / 100, {fan, 0})}));
    deck_.push_back(card);
  }
}

void CHoldemGame::DownUserChip(int seat, int amount, bool animate) {
  if (!IsSeat(seat)) {
    return;
  }
  players_[seat]->UpdateGold(chips_[seat]);
  players_[seat]->OnUserDownChip(amount, animate);
}

void CHoldemGame::DownMangChipAni() {
  if (!IsSeat(smallBlindSeat_) || !IsSeat(bigBlindSeat_)) {
    return;
  }
  players_[smallBlindSeat_]->SetPlayerState(kStateSmallBlind);
  chips_[smallBlindSeat_] = Tavik::ClampToInt(static_cast<long long>(chips_[smallBlindSeat_]) - smallBlind_);
  DownUserChip(smallBlindSeat_, smallBlind_, true);
  After(0.5f, [this] { DownMangChipAni2(); });
}

void CHoldemGame::DownMangChipAni2() {
  players_[bigBlindSeat_]->SetPlayerState(kStateBigBlind);
  chips_[bigBlindSeat_] = Tavik::ClampToInt(static_cast<long long>(chips_[bigBlindSeat_]) - bigBlind_);
  DownUserChip(bigBlindSeat_, bigBlind_, true);
  After(0.5f, [this] { SendUserCardAni(); });
}

void CHoldemGame::SendUserCardAni() {
  if (girl_) {
    girl_->setGirlState(CHoldemGirl::kSendCard);
  }
  float start = 0.5f;
  float last = start;
  for (int i = 0; i < kSeats; ++i) {
    // Dealing starts at the small blind and wraps round the table: from seat 7 the order is 7, 8,
    // 0 and so on. Seats that are skipped take up no time.
    const int seat = (smallBlindSeat_ + i) % kSeats;
    if (userIds_[seat] == 0 || inHand_[seat] == 0) {
      continue;
    }
    if (auto card = TakeFromPile()) {
      players_[seat]->SendHandCard(card.get(), start);
    }
    last = start;
    start += 0.3f;
  }
  // With three players the cards start at 0.5, 0.8 and 1.1 seconds, so the second round follows
  // 1.7 seconds from now. The times advance even when the pile gives no card, so the chain still
  // reaches the ready request.
  After(last + 0.6f, [this] { SendUserCard2Ani(); });
}

void CHoldemGame::SendUserCard2Ani() {
  float start = 0.5f;
  float last = start;
  const int first = IsSeat(dealerSeat_) ? dealerSeat_ + 1 : 0;
  for (int i = 0; i < kSeats; ++i) {
    const int seat = (first + i) % kSeats;
    if (userIds_[seat] == 0 || inHand_[seat] == 0) {
      continue;
    }
    if (auto card = TakeFromPile()) {
      players_[seat]->SendHandCard(card.get(), start);
    }
    last = start;
    start += 0.2f;
  }
  After(last + 0.5f, [this] { OnStartGameAniFinished(); });
}

void CHoldemGame::OnStartGameAniFinished() {
  Send(ReadyRequest{stage_}.Write());
}

void CHoldemGame::onMsgDeliverStage(const Deal& msg) {
  if (turnSign_) {
    turnSign_->SetVisible(false);
  }
  roundBets_.fill(0);
  stage_ = msg.stage;
  std::vector<Card> fresh;
  const auto put = [&](Card card) {
    // Cards past the fifth are ignored.
    if (communityCount_ < kCommunityCards) {
      community_[communityCount_++] = card;
      fresh.push_back(card);
    }
  };
  switch (msg.stage) {
    case kFlop:
      // The flop opens the board: its three cards are slots 0-2, whatever an earlier message put there.
      communityCount_ = 0;
      for (int i = 0; i < 3; ++i) {
        put(msg.cards[i]);
      }
      break;
    case kTurn:
    case kRiver:
      put(msg.cards[0]);
      break;
    case kAllRemaining:
      // The message lists the missing cards from index 0. With three cards on the board, cards[0]
      // and cards[1] go to slots 3 and 4, and the loop then stops at five.
      for (int i = 0; communityCount_ < kCommunityCards && i < kCommunityCards; ++i) {
        put(msg.cards[i]);
      }
      break;
    default:
      break;
  }
  SendTableCardAni(fresh);
}

// Five places 80 apart, centred on the table: with no card placed the shift is -160, with two it
// is 0, with four 160. The card being placed must not be in placed_ yet.
engine::Vec2 CHoldemGame::GetNextTableCardPos() const {
  return Centre() + engine::Vec2(-160 + 80 * static_cast<float>(placed_.size()), 7);
}

void CHoldemGame::SendTableCardAni(const std::vector<Card>& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    auto card = TakeFromPile();
    if (!card) {
      continue;
    }
    card->SetAnchorPoint({0.5f, kBoardAnchorY});
    card->Move(GetNextTableCardPos(), kBoardScale, 0, 255, 0.5f, 2.4f);
    placed_.push_back(card);
  }
  // Both delayed steps are scheduled even when no card was dealt, so the states and the bar are
  // refreshed in any case.
  After(2.1f, [this] {
    if (girl_) {
      girl_->setGirlState(CHoldemGirl::kSendCard);
    }
    for (auto& view : players_) {
      view->SetPlayerState(kStateName);
    }
  });
  After(2.9f, [this] { ShowTableCardAni(); });
}

void CHoldemGame::ShowTableCardAni() {
  for (std::size_t i = 0; i < placed_.size() && i < community_.size(); ++i) {
    // Only cards without a value are turned over, so the flop is not shown a second time when the
    // turn card comes.
    if (placed_[i]->card() == 0 && community_[i] != 0) {
      placed_[i]->ShowCard(community_[i]);
    }
  }
  ShowButton(true, -1);
}

}  // namespace Holdem
