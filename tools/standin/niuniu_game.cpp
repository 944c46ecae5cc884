/*
 * Runs a banker card game for up to five chairs as a chain of phases driven by messages and
 * timers. OnBegin deals; Grab, Bet and Show each record one chair's action and, once Owes is false
 * for all chairs, hand over to NameBanker, StartDeclaring and, after a short delay, Settle.
 * ArmPhase gives each owing chair a timer, so the game moves on even when no client answers;
 * requests and timers end in the same methods. phaseSerial_ rises as each phase is armed, which
 * turns left-over timers into no-ops.
 */
#include "standin/niuniu_game.h"

#include <algorithm>
#include <string>

#include "games/niuniu/messages.h"
#include "games/niuniu/rules/niu_pick.h"
#include "standin/banker_deal.h"
#include "standin/table.h"
#include "wire/trivem.h"

namespace standin {

namespace {

using NN::Cards;

// Ascending order matters: the first entry is what a timed-out player stakes, and the last is the
// value sent in the banker notice.
constexpr std::array<int, 5> kBets = {5, 10, 15, 20, 25};
// Grabs are clamped to this, so a request for 9 counts as 4.
constexpr int kMaxMultiple = 4;

std::string Bytes(const Cards& cards) {
  return std::string(cards.begin(), cards.end());
}

}  // namespace

// The tests run from the strongest types down, so 2 is reached by types from 7 up that are neither
// kTypeNiuNiu nor in the bomb range; type 6 pays 1.
int NiuniuGame::TypeMultiple(int handType) {
  if (handType >= NN::kTypeBomb) {
    return 5;
  }
  if (handType == NN::kTypeNiuNiu) {
    return 3;
  }
  return handType >= 7 ? 2 : 1;
}

// Checks a claim against the server's own copy of the hand. A claim of no niu passes whatever
// cards came with it; Show sends the type worked out from the hand, not the claimed one.
bool NiuniuGame::IsLegalDeclaration(const Cards& hand, int type, const Cards& cards) {
  if (type == NN::kTypeNoNiu) {
    return true;
  }
  if (type == 1) {
    // The three chosen cards come first; they must be the chair's own and make ten.
    if (cards.size() != NN::kHandSize) {
      return false;
    }
    // Each match is struck from a copy, so a card sent twice fails unless it is held twice. With
    // the size already checked, passing the loop means the cards are the hand in some order.
    Cards rest = hand;
    for (const std::uint8_t card : cards) {
      const auto found = std::find(rest.begin(), rest.end(), card);
      if (found == rest.end()) {
        return false;
      }
      rest.erase(found);
    }
    // Marks of 2, 8 and 10 sum to 20 and pass; 2, 8 and 9 sum to 19 and fail.
    return (NN::CardMark(cards[0]) + NN::CardMark(cards[1]) + NN::CardMark(cards[2])) % 10 == 0;
  }
  // A special type must be the one the hand really has, with the cards in the same order as they
  // were dealt.
  return NN::IsSpecialType(type) && NN::HandType(hand) == type && cards == hand;
}

bool NiuniuGame::IsRobot(const Table& table, int chair) const {
  return IsRobotChair(table, chair);
}

// The one test of whether a phase still waits for a chair. Requests, timers and the hand-over to
// the next phase all depend on it, so phase_ and banker_ must be set before it is asked. The
// banker owes no bet.
bool NiuniuGame::Owes(int chair) const {
  if (!playing_[chair]) {
    return false;
  }
  switch (phase_) {
    case Phase::kGrabbing:
      return !grabbed_[chair];
    case Phase::kBetting:
      return chair != banker_ && !hasBet_[chair];
    case Phase::kDeclaring:
      return !shown_[chair];
    case Phase::kIdle:
      return false;
  }
  return false;
}

void NiuniuGame::OnBegin(TableHost& host, Table& table) {
  Deal(host, table);
}

void NiuniuGame::Deal(TableHost& host, Table& table) {
  const Cards pack = ShuffledPack(host.random());
  int players = 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    playing_[chair] = table.At(chair) != nullptr;
    hands_[chair].clear();
    if (playing_[chair]) {
      // Slices are counted by seated players, not by chair: with chairs 0 and 3 seated, chair 3
      // gets the second five cards of the pack.
      hands_[chair].assign(pack.begin() + players * NN::kHandSize, pack.begin() + (players + 1) * NN::kHandSize);
      ++players;
    }
  }
  // All per-deal state is cleared before the phase opens, because Owes reads these flags and would
  // otherwise take last deal's actions for this one's.
  grabbed_ = {};
  multiples_ = {};
  hasBet_ = {};
  bets_ = {};
  shown_ = {};
  deltas_ = {};
  banker_ = -1;
  roulette_ = false;
  ++deals_;
  phase_ = Phase::kGrabbing;
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!playing_[chair]) {
      continue;
    }
    plovex::MSG_NN_SENDCARD deal;
    // Four cards go out now; the fifth stays on the server until StartDeclaring sends the whole
    // hand.
    deal.cards = Bytes(Cards(hands_[chair].begin(), hands_[chair].begin() + 4));
    host.SendToChair(chair, deal);
  }
  // With three players the grab opens after 1150 + 3 * 500 = 2650 ms, so a person's time runs out
  // 10650 ms after the deal.
  ArmPhase(host, table, kGrabOpensMs + kGrabOpensPerPlayerMs * players, kGrabMs);
}

// Arms one timer for each chair that owes an action. The phase must already be set, or Owes would
// pick the wrong chairs.
void NiuniuGame::ArmPhase(TableHost& host, Table& table, long long openAfterMs, long long limitMs) {
  const long long serial = ++phaseSerial_;
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!Owes(chair)) {
      continue;
    }
    const bool robot = IsRobot(table, chair);
    const long long wait = openAfterMs + (robot ? RobotThinkMs(host.random(), kRobotMs, kRobotSpreadMs) : limitMs);
    host.Later(wait, [this, serial, chair](TableHost& later, Table& at) {
      // Both tests are needed: the serial stops a timer from an earlier phase, and Owes stops one
      // whose chair has already acted in this phase, where the serial is unchanged.
      if (serial == phaseSerial_ && Owes(chair)) {
        ActFor(later, at, chair);
      }
    });
  }
}

void NiuniuGame::ActFor(TableHost& host, Table& table, int chair) {
  // Robots grab and bet at random; a player whose time ran out passes, bets the least and shows.
  const bool robot = IsRobot(table, chair);
  switch (phase_) {
    case Phase::kGrabbing:
      // The remainder by 5 gives 0 to 4, so a robot may pass as well as grab.
      Grab(host, table, chair, robot ? static_cast<int>(host.random()() % (kMaxMultiple + 1)) : 0);
      break;
    case Phase::kBetting:
      Bet(host, table, chair, robot ? kBets[host.random()() % kBets.size()] : kBets[0]);
      break;
    case Phase::kDeclaring:
      Show(host, table, chair);
      break;
    case Phase::kIdle:
      break;
  }
}

// Callers check Owes first, so a chair grabs once. The flag is set before the loop below, which
// lets the last chair to act find nobody owing and name the banker.
void NiuniuGame::Grab(TableHost& host, Table& table, int chair, int multiple) {
  grabbed_[chair] = true;
  multiples_[chair] = std::clamp(multiple, 0, kMaxMultiple);
  plovex::MSG_NN_QIANG notice;
  notice.chair = chair;
  notice.multiple = multiples_[chair];
  host.SendToAll(notice);
  for (int other = 0; other < kChairs; ++other) {
    if (Owes(other)) {
      return;
    }
  }
  NameBanker(host, table);
}

void NiuniuGame::NameBanker(TableHost& host, Table& table) {
  // The highest grab is the banker; several of them spin the roulette, and when nobody grabs every player is in it.
  int best = 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    if (playing_[chair]) {
      best = std::max(best, multiples_[chair]);
    }
  }
  std::vector<int> tied;
  // One byte for each chair, 1 for a candidate and 0 for the rest.
  std::string flags(kChairs, '\0');
  for (int chair = 0; chair < kChairs; ++chair) {
    if (playing_[chair] && multiples_[chair] == best) {
      tied.push_back(chair);
      flags[static_cast<std::size_t>(chair)] = 1;
    }
  }
  // Empty only when no chair is playing, since best is otherwise some playing chair's multiple.
  // Returning here also keeps the remainder below from dividing by zero.
  if (tied.empty()) {
    phase_ = Phase::kIdle;
    return;
  }
  banker_ = tied[host.random()() % tied.size()];
  roulette_ = tied.size() > 1;
  plovex::MSG_NN_BANKER notice;
  notice.bankerChair = banker_;
  notice.betValue = kBets.back();
  notice.roulette = roulette_;
  if (roulette_) {
    notice.candidateByChair = flags;
  }
  host.SendToAll(notice);
  // The phase changes before ArmPhase, which then finds everyone but the banker owing a bet. After
  // a roulette their timers start 2900 ms later.
  phase_ = Phase::kBetting;
  ArmPhase(host, table, roulette_ ? kRouletteMs : 0, kBetMs);
}

void NiuniuGame::Bet(TableHost& host, Table& table, int chair, int amount) {
  hasBet_[chair] = true;
  bets_[chair] = amount;
  plovex::MSG_NN_DOWNCHIP notice;
  notice.chair = chair;
  notice.bet = amount;
  host.SendToAll(notice);
  for (int other = 0; other < kChairs; ++other) {
    if (Owes(other)) {
      return;
    }
  }
  StartDeclaring(host, table);
}

// Everyone playing, the banker included, now gets all five cards and owes a declaration.
void NiuniuGame::StartDeclaring(TableHost& host, Table& table) {
  phase_ = Phase::kDeclaring;
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!playing_[chair]) {
      continue;
    }
    plovex::MSG_NN_DOWNCHIP_FINISHED fifth;
    fifth.handType = NN::HandType(hands_[chair]);
    fifth.cards = Bytes(hands_[chair]);
    host.SendToChair(chair, fifth);
  }
  ArmPhase(host, table, 0, kShowMs);
}

void NiuniuGame::Show(TableHost& host, Table& table, int chair) {
  shown_[chair] = true;
  plovex::MSG_NN_SHOWCARD notice;
  notice.handType = NN::HandType(hands_[chair]);
  notice.chair = chair;
  notice.cards = Bytes(NN::ShowOrder(hands_[chair]));
  host.SendToAll(notice);
  for (int other = 0; other < kChairs; ++other) {
    if (Owes(other)) {
      return;
    }
  }
  // The game is already idle during the delay before Settle, so requests in that time change
  // nothing. Raising the serial lets a deal begun meanwhile cancel this settlement.
  phase_ = Phase::kIdle;
  const long long serial = ++phaseSerial_;
  host.Later(kEndMs, [this, serial](TableHost& later, Table& at) {
    if (serial == phaseSerial_) {
      Settle(later, at);
    }
  });
}

// Each player settles with the banker alone, and the banker's delta takes the opposite of each
// result, so the deltas sum to zero.
void NiuniuGame::Settle(TableHost& host, Table& table) {
  deltas_ = {};
  // Base gold 50 and a banker's grab of 2 give 10 * 2 = 20. The floors of 1 keep the stake above
  // zero when the base is under 5 or the banker grabbed 0.
  const int stake = std::max(1, table.baseGold() / 5) * std::max(1, multiples_[banker_]);
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!playing_[chair] || chair == banker_) {
      continue;
    }
    const bool wins = NN::BeatsHand(hands_[chair], hands_[banker_]);
    // The winning hand sets the multiple, whichever side holds it. With stake 20, bet 10 and a
    // winning kTypeNiuNiu, 20 * 10 * 3 = 600 changes hands.
    const int winnerType = NN::HandType(wins ? hands_[chair] : hands_[banker_]);
    const int amount = stake * bets_[chair] * TypeMultiple(winnerType);
    deltas_[chair] = wins ? amount : -amount;
    deltas_[banker_] -= deltas_[chair];
  }
  plovex::MSG_NN_GAMEEND end;
  end.bankerChair = banker_;
  std::map<int, int> gold;
  for (int chair = 0; chair < kChairs; ++chair) {
    // The message has an entry for each chair, zero for empty ones, while the gold map holds
    // playing chairs alone.
    end.goldChangeByChair.push_back(deltas_[chair]);
    if (playing_[chair]) {
      gold[chair] = deltas_[chair];
    }
  }
  host.SendToAll(end);
  host.EndGame(gold);
}

// Returns true for the opcodes handled here even when the request is malformed, late or illegal
// and is dropped; false means the opcode or chair is not this game's.
bool NiuniuGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
  const char* bytes = static_cast<const char*>(body);
  if (chair < 0 || chair >= kChairs) {
    return false;
  }
  if (opcode == plovex::MSG_NN_QIANG_REQUEST::kOpcode) {
    plovex::MSG_NN_QIANG_REQUEST request;
    if (trivem::Decode(request, bytes, length) && phase_ == Phase::kGrabbing && Owes(chair)) {
      Grab(host, table, chair, request.multiple);
    }
    return true;
  }
  if (opcode == plovex::MSG_NN_DOWNCHIP_REQUEST::kOpcode) {
    plovex::MSG_NN_DOWNCHIP_REQUEST request;
    const bool decoded = trivem::Decode(request, bytes, length);
    // Owes turns away a second bet, the banker and chairs that were not dealt in; the amount must
    // be one of kBets.
    if (decoded && phase_ == Phase::kBetting && Owes(chair) &&
        std::find(kBets.begin(), kBets.end(), request.bet.value()) != kBets.end()) {
      Bet(host, table, chair, request.bet);
    }
    return true;
  }
  if (opcode == plovex::MSG_NN_SHOWCARD_REQUEST::kOpcode) {
    plovex::MSG_NN_SHOWCARD_REQUEST request;
    const bool decoded = trivem::Decode(request, bytes, length);
    const std::string_view cards = request.cards.bytes();
    if (decoded && phase_ == Phase::kDeclaring && Owes(chair) &&
        IsLegalDeclaration(hands_[chair], request.declaredType, Cards(cards.begin(), cards.end()))) {
      Show(host, table, chair);
    }
    return true;
  }
  return false;
}

// Rebuilds the view of a game in progress for one chair: a full record with its own hand if it was
// dealt in, otherwise a watcher's record.
void NiuniuGame::OnSeated(TableHost& host, Table& table, int chair) {
  if (phase_ == Phase::kIdle || chair < 0 || chair >= kChairs) {
    return;
  }
  const int state = phase_ == Phase::kGrabbing  ? NN::kStateGrabbing
                    : phase_ == Phase::kBetting ? NN::kStateBetting
                                                : NN::kStateDeclaring;
  std::string grabs;
  std::string bets;
  for (int seat = 0; seat < kChairs; ++seat) {
    grabs.push_back(static_cast<char>(multiples_[seat]));
    bets.push_back(static_cast<char>(bets_[seat]));
  }
  // Generic because the two record types share these fields. Another chair's cards and type are
  // filled in only once it has shown.
  const auto fill = [&](auto& record) {
    record.state = state;
    // Before a banker is named, chair 0 is sent in place of -1.
    record.bankerChair = banker_ < 0 ? 0 : banker_;
    record.grabMultipleByChair = grabs;
    record.betAmountByChair = bets;
    for (int seat = 0; seat < kChairs; ++seat) {
      record.playingByChair.push_back(playing_[seat]);
      record.grabbedByChair.push_back(grabbed_[seat]);
      record.betByChair.push_back(hasBet_[seat]);
      record.shownByChair.push_back(shown_[seat]);
      record.shownTypeByChair.push_back(shown_[seat] ? NN::HandType(hands_[seat]) : 0);
      if (shown_[seat]) {
        record.shownCardsByChair[seat] = Bytes(NN::ShowOrder(hands_[seat]));
      }
    }
  };
  if (!playing_[chair]) {
    plovex::MSG_NN_GAMESTATE watch;
    fill(watch);
    host.SendToChair(chair, watch);
    return;
  }
  plovex::MSG_NN_RECONNECT back;
  fill(back);
  Cards own = hands_[chair];
  // The fifth card is the player's only once the bets are in.
  if (phase_ != Phase::kDeclaring) {
    own[NN::kHandSize - 1] = games::kFaceDown;
  }
  back.cards = Bytes(own);
  back.handType = phase_ == Phase::kDeclaring ? NN::HandType(hands_[chair]) : 0;
  host.SendToChair(chair, back);
}

}  // namespace standin
