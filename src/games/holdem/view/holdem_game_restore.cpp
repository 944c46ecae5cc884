/*
 * Rebuilds the whole table from one snapshot message, without playing the deal again. The snapshot
 * is first copied into the game's members, the seats are then filled from them, and a running hand
 * is redrawn by ResetGameData, which reads only those members. The views are turned towards the
 * local player last, which also moves the cards and bets already drawn.
 */
#include "games/holdem/view/holdem_game.h"

#include <algorithm>

#include "games/holdem/view/holdem_table_layers.h"

namespace Holdem {

namespace {

// The label a seat's last action gives when a running hand is redrawn.
int StateOfAction(int code) {
  switch (code) {
    case kCheck:
      return kStateCheck;
    case kRaise:
      return kStateBet;
    case kCall:
      return kStateCall;
    case kFold:
      return kStateFold;
    case kAllIn:
      return kStateAllIn;
    default:
      return kStateName;
  }
}

}  // namespace

void CHoldemGame::onMsgHelloToMe(const Snapshot& msg) {
  ResetGame();
  smallBlind_ = msg.smallBlind;
  bigBlind_ = msg.bigBlind;
  userIds_ = msg.userIds;
  inHand_ = msg.inHand;
  chips_ = msg.chips;
  roundBets_ = msg.roundBets;
  lastActions_ = msg.lastActions;
  localCards_ = msg.localCards;
  community_ = msg.community;
  stage_ = msg.stage;
  dealerUserId_ = msg.dealerUserId;
  actingUserId_ = msg.actingUserId;
  actingRoundBet_ = msg.actingRoundBet;
  highestBet_ = msg.highestRoundBet;
  minimumRaise_ = msg.minimumRaise;
  minimumTakeIn_ = msg.minimumTakeIn;
  maximumTakeIn_ = msg.maximumTakeIn;
  localSeat_ = kNoSeat;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (IsLocalPlayer(userIds_[seat])) {
      localSeat_ = seat;
    }
  }
  // A user id that sits nowhere gives a negative seat, which is stored as kNoSeat so that the
  // later IsSeat tests need to know one value only.
  const int dealer = GetSeatIdByUserId(dealerUserId_);
  dealerSeat_ = dealer < 0 ? kNoSeat : dealer;
  const int acting = GetSeatIdByUserId(actingUserId_);
  actingSeat_ = acting < 0 ? kNoSeat : acting;
  UpdateBlindLabel();
  for (int seat = 0; seat < kSeats; ++seat) {
    if (userIds_[seat] != 0) {
      InitPlayer(seat);
    } else {
      players_[seat]->OnUserLeave();
      players_[seat]->SetVisible(!IsSeat(localSeat_));
    }
    // This has to follow InitPlayer: a player who enters gets a new gold badge showing 0, and
    // UpdateGold does nothing while a seat has no badge.
    players_[seat]->UpdateGold(chips_[seat]);
  }
  if (stage_ != kNoHand) {
    // Empty board slots hold 0, so the count of non-zero cards is the number already dealt: 3 when
    // two of five slots are still 0.
    communityCount_ = static_cast<int>(std::count_if(community_.begin(), community_.end(), [](Card c) { return c; }));
    for (int i = 0; i < msg.potCount; ++i) {
      if (msg.potAmounts[i] != 0) {
        pots_.push_back({msg.potAmounts[i], {}});
      }
    }
    ResetGameData();
  } else {
    Send(ReadyRequest{kNoHand}.Write());
  }
  if (IsSeat(localSeat_)) {
    OnUserSitDown(localSeat_, false);
  } else {
    ReplacePlayerPos();
  }
  requestAutoSit();
}

void CHoldemGame::ResetGameData() {
  InitTableCardAni();
  // The pile's running actions are stopped so that they cannot go on moving cards that are placed
  // by hand below.
  for (auto& card : deck_) {
    card->StopAllActions();
  }
  for (int i = 0; i < kCommunityCards; ++i) {
    if (community_[i] == 0) {
      continue;
    }
    // Each board card uses up one pile card, so the pile shrinks as it would in a real deal, while
    // a new card with the known face takes its place.
    if (auto taken = TakeFromPile()) {
      taken->RemoveFromParent();
    }
    auto card = CHoldemCard::CreateCard(community_[i]);
    if (!card) {
      continue;
    }
    card->SetAnchorPoint({0.5f, kBoardAnchorY});
    card->SetPosition(GetNextTableCardPos());
    card->SetScale(kBoardScale);
    AddChild(card.get(), kCardZ);
    placed_.push_back(card);
  }
  ShowTableChipAni();
  if (IsSeat(dealerSeat_)) {
    players_[dealerSeat_]->SetBanker(true);
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    if (userIds_[seat] == 0) {
      continue;
    }
    CHoldemPlayer* view = players_[seat].get();
    view->UpdateGold(chips_[seat]);
    if (roundBets_[seat] > 0) {
      view->OnUserDownChip(roundBets_[seat], false);
    }
    // Gold and round bet are drawn before this test, so a seat that is out of the hand still shows
    // what it has put in.
    if (inHand_[seat] == 0) {
      continue;
    }
    view->OnStartGame();
    if (seat != actingSeat_) {
      view->SetPlayerState(StateOfAction(lastActions_[seat]));
    }
    std::vector<engine::Ref<CHoldemCard>> cards;
    for (int i = 0; i < 2; ++i) {
      // The local player's cards are known and are created with their faces, each replacing a
      // discarded pile card. The other seats receive the pile cards themselves.
      if (seat == localSeat_) {
        if (auto taken = TakeFromPile()) {
          taken->RemoveFromParent();
        }
        if (auto card = CHoldemCard::CreateCard(localCards_[i])) {
          AddChild(card.get(), kCardZ);
          cards.push_back(card);
        }
      } else if (auto card = TakeFromPile()) {
        cards.push_back(card);
      }
    }
    view->SetHandCardValue(seat == localSeat_ ? localCards_ : HoleCards{});
    view->SendHandCard(cards);
  }
}

}  // namespace Holdem
