/*
 * Runs one hand of three chairs from deal to payout. Deal arms the first turn, Answer works
 * through the chairs until a landlord is found or the cards are dealt again, and StartPlay opens
 * the play that Play carries on until a hand is empty and Finish settles it. Client messages and
 * the turn clock both end in Answer or Play, so the rules are applied in one place. turn_ names
 * the chair that may act and phase_ which kind of action counts; ArmTurn must follow each change
 * of turn, or nobody would act for a silent chair.
 */
#include "standin/doudizhu_game.h"

#include <algorithm>
#include <string>

#include "games/doudizhu/messages.h"
#include "games/doudizhu/rules/tip_help.h"
#include "standin/card_sets.h"
#include "standin/table.h"
#include "wire/trivem.h"

namespace standin {

namespace {

using DDZ::Cards;

int Next(int chair) {
  return (chair + 1) % DoudizhuGame::kChairs;
}

// A mission's play type, for the missions of types 1-9 (played during the hand) and 10-18 (the winning play).
int MissionPlayType(int mission) {
  // Slot 0 is a filler, so missions 1 to 9 index the table directly.
  static constexpr std::array<int, 10> kTypes = {
      0,
      DDZ::kTypePair,
      DDZ::kTypeThree,
      DDZ::kTypeThreeOne,
      DDZ::kTypeThreePair,
      DDZ::kTypeStraight,
      DDZ::kTypePairStraight,
      DDZ::kTypePlaneWing,
      DDZ::kTypeFourTwo,
      DDZ::kTypeBomb,
  };
  if (mission >= 1 && mission <= 9) {
    return kTypes[mission];
  }
  // The winning-play missions repeat the same nine types: mission 12 reads slot 3, three with one.
  if (mission >= 10 && mission <= 18) {
    return kTypes[mission - 9];
  }
  return 0;
}

// The card value a mission's own numbering names: 1-9 five to king, 10 a joker, 11 ace, 12 two, 13 three, 14 four.
int MissionCardValue(int missionValue) {
  // Rotates the mission's number to a card face, then to the rules' value, where a three is 1.
  // Mission value 1 gives face 5 and value 3; 9 gives face 13 and value 11; 13 wraps to face 3 and
  // value 1. Mission value 10 gives face 14, which no card has and which stands for a joker.
  const int face = (missionValue + 3) % 14 + 1;
  if (face >= 3 && face <= 13) {
    return face - 2;
  }
  return face == 1 ? DDZ::kValueAce : face == 2 ? DDZ::kValueTwo : DDZ::kValueJoker;
}

}  // namespace

bool DoudizhuGame::CanBeat(const Cards& hand, const Cards& play) {
  DDZ::CTipHelp rules;
  if (rules.SetPushCard(play) == DDZ::kTypeInvalid) {
    return false;
  }
  const auto beats = [&rules](const Cards& cards) { return rules.CheckWithCard(cards); };
  // With a null result pointer the search only answers whether such a set exists.
  if (FindSet(hand, static_cast<int>(play.size()), beats, nullptr)) {
    return true;
  }
  // A bomb has four cards and the rocket two, so they can beat plays of another size and need
  // searches of their own.
  return FindSet(hand, 4, beats, nullptr) || FindSet(hand, 2, beats, nullptr);
}

Cards DoudizhuGame::ChoosePlay(const Cards& hand, const Cards& play, bool freeLead) {
  Cards chosen;
  if (freeLead) {
    const std::array<int, 15> counts = CountByValue(hand);
    // Values run from 1, the three, up to 14, the jokers, so the first one held is the lowest. A
    // hand with two threes and a five leads the pair of threes; four of a value go out as a bomb.
    // An empty hand gives an empty play.
    for (int value = 1; value < 15; ++value) {
      if (counts[value] == 0) {
        continue;
      }
      // Both jokers go together as the rocket; any other group of one value is a play of its own.
      TakeValue(hand, value, counts[value], chosen);
      return chosen;
    }
    return chosen;
  }
  DDZ::CTipHelp rules;
  if (rules.SetPushCard(play) == DDZ::kTypeInvalid) {
    return chosen;
  }
  const auto beats = [&rules](const Cards& cards) { return rules.CheckWithCard(cards); };
  // The order sets the preference: a play of the same size is looked for first, and a bomb or the
  // rocket is spent only when there is none.
  if (FindSet(hand, static_cast<int>(play.size()), beats, &chosen) || FindSet(hand, 4, beats, &chosen) ||
      FindSet(hand, 2, beats, &chosen)) {
    return chosen;
  }
  // A new empty set, so the pass does not depend on what a failed search leaves in chosen.
  return {};
}

int DoudizhuGame::BottomType(const Cards& bottom) {
  if (bottom.size() != 3) {
    return 0;
  }
  const std::array<int, 15> counts = CountByValue(bottom);
  // Jokers are settled first, so the suit and run tests below see only ordinary cards.
  if (counts[DDZ::kValueJoker] == 2) {
    return 1;
  }
  if (counts[DDZ::kValueJoker] == 1) {
    return 2;
  }
  Cards sorted = bottom;
  std::sort(sorted.begin(), sorted.end());
  const bool flush =
      DDZ::CardSuit(sorted[0]) == DDZ::CardSuit(sorted[1]) && DDZ::CardSuit(sorted[1]) == DDZ::CardSuit(sorted[2]);
  // The run may reach the ace and go no higher.
  const bool straight = DDZ::CardValue(sorted[1]) == DDZ::CardValue(sorted[0]) + 1 &&
                        DDZ::CardValue(sorted[2]) == DDZ::CardValue(sorted[1]) + 1 &&
                        DDZ::CardValue(sorted[2]) <= DDZ::kValueAce;
  // Must come before the separate flush and straight tests, either of which would claim these
  // cards for a lower badge.
  if (flush && straight) {
    return 7;
  }
  if (*std::max_element(counts.begin(), counts.end()) == 3) {
    return 5;
  }
  if (flush) {
    return 3;
  }
  if (straight) {
    return 4;
  }
  if (*std::max_element(counts.begin(), counts.end()) == 2) {
    return 6;
  }
  return 0;
}

// Resets what belongs to the whole game. Deal resets the rest, because it also runs again when
// nobody calls, and deals_ then goes on counting.
void DoudizhuGame::OnBegin(TableHost& host, Table& table) {
  deals_ = 0;
  turns_.ClearAuto();
  Deal(host, table);
}

void DoudizhuGame::Deal(TableHost& host, Table& table) {
  Cards pack;
  for (int value = 1; value <= 13; ++value) {
    for (int suit = 0; suit < 4; ++suit) {
      pack.push_back(DDZ::MakeCard(value, suit));
    }
  }
  pack.push_back(DDZ::kSmallJoker);
  pack.push_back(DDZ::kBigJoker);
  std::shuffle(pack.begin(), pack.end(), host.random());
  for (int chair = 0; chair < kChairs; ++chair) {
    // 52 cards and two jokers make 54. Three hands of 17 take the first 51, chair 1 getting
    // positions 17 to 33, and the last three become the bottom.
    hands_[chair].assign(pack.begin() + chair * kHandCards, pack.begin() + (chair + 1) * kHandCards);
  }
  bottom_.assign(pack.begin() + kChairs * kHandCards, pack.end());
  ++deals_;
  phase_ = Phase::kCalling;
  firstCaller_ = static_cast<int>(host.random()() % kChairs);
  offeredKind_ = DDZ::kCallLord;
  // Each chair is asked once, in seat order from the first caller: with chair 2 first the list is
  // 2, 0, 1.
  toAsk_ = {firstCaller_, Next(firstCaller_), Next(Next(firstCaller_))};
  candidate_ = -1;
  landlord_ = -1;
  multiple_ = 1;
  lastPlay_.clear();
  lastChair_ = -1;
  plays_ = {};
  missionType_ = 0;
  missionState_ = 0;
  turn_ = firstCaller_;
  // A chair is sent its own cards alone; the bottom stays hidden until StartPlay.
  for (int chair = 0; chair < kChairs; ++chair) {
    DDZ::MSG_LORD_SENDCARD deal;
    deal.firstCallerChair = firstCaller_;
    deal.cards = Bytes(hands_[chair]);
    host.SendToChair(chair, deal);
  }
  ArmTurn(host, table);
}

// Records one chair's answer and moves the calling on. The chair must be the front of toAsk_,
// which the callers keep by acting for turn_ only. The latest chair to accept is the candidate,
// and each accepted grab doubles the multiple. If chair 2 calls, chair 0 grabs and chair 1
// declines, chair 0 is landlord at multiple 2.
void DoudizhuGame::Answer(TableHost& host, Table& table, int chair, bool accept) {
  const int made = offeredKind_;
  if (accept) {
    if (made == DDZ::kGrabLord) {
      multiple_ *= 2;
    }
    candidate_ = chair;
  }
  toAsk_.erase(toAsk_.begin());
  DDZ::MSG_LORD_CALL notice;
  notice.callKind = made;
  notice.chair = chair;
  notice.accepted = accept;
  if (toAsk_.empty()) {
    notice.multiple = multiple_;
    // Kind 0 and no next chair tell the clients that the calling is over.
    notice.nextCallKind = 0;
    notice.nextChair = DDZ::kNoChair;
    host.SendToAll(notice);
    if (candidate_ < 0) {
      // Nobody accepted, so the cards are dealt anew with a new first caller.
      Deal(host, table);
    } else {
      landlord_ = candidate_;
      StartPlay(host, table);
    }
    return;
  }
  // Until someone has called, the next chair is offered the call; after that it can only grab.
  offeredKind_ = candidate_ >= 0 ? DDZ::kGrabLord : DDZ::kCallLord;
  turn_ = toAsk_.front();
  notice.multiple = multiple_;
  notice.nextCallKind = offeredKind_;
  notice.nextChair = turn_;
  host.SendToAll(notice);
  ArmTurn(host, table);
}

void DoudizhuGame::StartPlay(TableHost& host, Table& table) {
  phase_ = Phase::kPlaying;
  // The landlord goes from 17 to 20 cards before the first turn is armed, so the bottom cards can
  // be led at once.
  hands_[landlord_].insert(hands_[landlord_].end(), bottom_.begin(), bottom_.end());
  // One of 18 missions, a factor of 2 or 3, and a card value from 1 to 14 that matters only for
  // the pair missions, 1 and 10.
  missionType_ = 1 + static_cast<int>(host.random()() % 18);
  missionMultiple_ = 2 + static_cast<int>(host.random()() % 2);
  missionValue_ = 1 + static_cast<int>(host.random()() % 14);
  missionState_ = 0;
  DDZ::MSG_LORD_GAMESTART start;
  start.landlordChair = landlord_;
  start.bottomCards = Bytes(bottom_);
  start.bottomType = BottomType(bottom_);
  start.missionType = missionType_;
  start.missionMultiple = missionMultiple_;
  start.missionCardValue = missionValue_;
  start.multiple = multiple_;
  host.SendToAll(start);
  turn_ = landlord_;
  freeLead_ = true;
  passes_ = 0;
  ArmTurn(host, table);
}

// Checks and carries out a play, or a pass when cards is empty. False means the move was refused
// and the turn stays where it is. The caller has already checked phase and turn.
bool DoudizhuGame::Play(TableHost& host, Table& table, int chair, const Cards& cards) {
  std::uint8_t key = 0;
  const DDZ::LORD_CARD_TYPE type = DDZ::CTipHelp::GetCardType(cards, key);
  if (cards.empty()) {
    // Whoever leads freely must play something.
    if (freeLead_) {
      return false;
    }
  } else {
    if (type == DDZ::kTypeInvalid) {
      return false;
    }
    if (!freeLead_) {
      DDZ::CTipHelp rules;
      rules.SetPushCard(lastPlay_);
      if (!rules.CheckWithCard(cards)) {
        return false;
      }
    }
    // Comes last of the tests because success takes the cards out of the hand. It also refuses
    // cards the chair does not hold.
    if (!RemoveAll(hands_[chair], cards)) {
      return false;
    }
  }

  DDZ::MSG_LORD_PUSHCARD notice;
  // Read before freeLead_ is worked out again for the next chair below.
  notice.clearFirst = freeLead_;
  notice.chair = chair;
  notice.cards = Bytes(cards);
  if (cards.empty()) {
    ++passes_;
  } else {
    lastPlay_ = cards;
    lastChair_ = chair;
    passes_ = 0;
    ++plays_[chair];
    if (type == DDZ::kTypeBomb || type == DDZ::kTypeRocket) {
      multiple_ *= 2;
    }
    // Runs after the cards have left the hand, so an empty hand marks the winning play. A
    // completed mission is announced ahead of the play itself.
    CheckMission(host, type, cards, hands_[chair].empty());
  }
  notice.multiple = multiple_;
  if (hands_[chair].empty()) {
    notice.nextChair = DDZ::kNoChair;
    host.SendToAll(notice);
    Finish(host, table, chair);
    return true;
  }
  const int next = Next(chair);
  // The turn has come back to the chair of the last real play, so both others passed. If chair 1
  // plays and chairs 2 and 0 pass, chair 1 leads freely.
  freeLead_ = next == lastChair_;
  notice.nextChair = next;
  notice.freeLead = freeLead_;
  notice.cannotBeat = !freeLead_ && !CanBeat(hands_[next], lastPlay_);
  host.SendToAll(notice);
  turn_ = next;
  ArmTurn(host, table);
  return true;
}

void DoudizhuGame::CheckMission(TableHost& host, int playType, const Cards& cards, bool winning) {
  // A mission is decided once; later plays cannot change it.
  if (missionState_ != 0) {
    return;
  }
  const bool duringHand = missionType_ >= 1 && missionType_ <= 9;
  if (!duringHand && !winning) {
    return;
  }
  bool done = playType == MissionPlayType(missionType_);
  // The two pair missions also ask for a certain value. The type already matched, so cards is not
  // empty and its first card speaks for the pair.
  if (done && (missionType_ == 1 || missionType_ == 10)) {
    done = DDZ::CardValue(cards[0]) == MissionCardValue(missionValue_);
  }
  if (done) {
    missionState_ = DDZ::kMissionCompleted;
    DDZ::MSG_LORD_CHECK_TASK result;
    result.result = missionState_;
    host.SendToAll(result);
  }
}

void DoudizhuGame::Finish(TableHost& host, Table& table, int winner) {
  // Going idle first makes later requests for this hand fall through the phase checks.
  phase_ = Phase::kIdle;
  turns_.Stop();
  if (missionState_ == 0) {
    missionState_ = DDZ::kMissionFailed;
    DDZ::MSG_LORD_CHECK_TASK result;
    result.result = missionState_;
    host.SendToAll(result);
  }
  DDZ::MSG_LORD_SHOWCARD remaining;
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!hands_[chair].empty()) {
      remaining.cardsByChair[chair] = Bytes(hands_[chair]);
    }
  }
  host.SendToAll(remaining);

  const bool landlordWon = winner == landlord_;
  int spring = 0;
  // plays_ counts plays without passes. Spring means the farmers never played; anti-spring means
  // the landlord made only the opening play.
  const int farmerPlays = plays_[Next(landlord_)] + plays_[Next(Next(landlord_))];
  if (landlordWon && farmerPlays == 0) {
    spring = DDZ::kSpring;
  } else if (!landlordWon && plays_[landlord_] == 1) {
    spring = DDZ::kAntiSpring;
  }
  if (spring != 0) {
    multiple_ *= 2;
  }
  // The mission's factor is applied here and not when the mission is completed, so the multiple
  // shown during play leaves it out.
  if (missionState_ == DDZ::kMissionCompleted) {
    multiple_ *= missionMultiple_;
  }
  const int stake = table.baseGold() * multiple_;
  std::map<int, int> gold;
  DDZ::MSG_LORD_GAMEEND end;
  end.multiple = multiple_;
  end.spring = spring;
  for (int chair = 0; chair < kChairs; ++chair) {
    const bool won = (chair == landlord_) == landlordWon;
    // The landlord wins or loses twice the stake and each farmer once, so the changes sum to zero.
    // With base 10, a grab, a bomb, a spring and a mission factor of 3, the multiple is 24 and the
    // stake 240: a winning landlord gains 480 and each farmer loses 240.
    const int change = (chair == landlord_ ? 2 : 1) * stake * (won ? 1 : -1);
    gold[chair] = change;
    end.goldChangeByChair.push_back(change);
  }
  host.SendToAll(end);
  turns_.ClearAuto();
  host.EndGame(gold);
}

void DoudizhuGame::ArmTurn(TableHost& host, Table& table) {
  // Copied so that the clock's action stays bound to this chair when turn_ moves on.
  const int chair = turn_;
  turns_.Arm<DDZ::MSG_LORD_AUTO>(
      host, table, chair, [this] { return phase_ != Phase::kIdle; },
      [this, chair](TableHost& later, Table& at) { ActFor(later, at, chair); });
}

void DoudizhuGame::ActFor(TableHost& host, Table& table, int chair) {
  if (phase_ == Phase::kCalling) {
    // Robots call when they hold a two or a joker, and never grab from a player.
    const std::array<int, 15> counts = CountByValue(hands_[chair]);
    // Two such cards are needed in all: a joker and a two are enough, a single joker is not. A
    // player on auto-play declines whatever the hand.
    const bool strong = counts[DDZ::kValueJoker] + counts[DDZ::kValueTwo] >= 2;
    Answer(host, table, chair, offeredKind_ == DDZ::kCallLord && strong && !turns_.autoPlay(chair));
    return;
  }
  Play(host, table, chair, ChoosePlay(hands_[chair], lastPlay_, freeLead_));
}

// True means the opcode belongs to this game, even when the body is malformed or the move is out
// of turn; such requests are dropped without a reply.
bool DoudizhuGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
  const char* bytes = static_cast<const char*>(body);
  if (opcode == DDZ::MSG_LORD_CALL_REQUEST::kOpcode) {
    DDZ::MSG_LORD_CALL_REQUEST request;
    if (trivem::Decode(request, bytes, length) && phase_ == Phase::kCalling && chair == turn_) {
      Answer(host, table, chair, request.accept);
    }
    return true;
  }
  if (opcode == DDZ::MSG_LORD_PUSHCARD_REQUEST::kOpcode) {
    DDZ::MSG_LORD_PUSHCARD_REQUEST request;
    if (trivem::Decode(request, bytes, length) && phase_ == Phase::kPlaying && chair == turn_) {
      Play(host, table, chair, FromBytes(request.cards.bytes()));
    }
    return true;
  }
  if (opcode == DDZ::MSG_LORD_AUTO_REQUEST::kOpcode) {
    DDZ::MSG_LORD_AUTO_REQUEST request;
    // A client can only switch auto-play off. If it is that chair's turn, the clock is armed again
    // so that the player gets the longer wait.
    if (trivem::Decode(request, bytes, length) && !request.on && chair >= 0 && chair < kChairs) {
      turns_.SetAuto<DDZ::MSG_LORD_AUTO>(host, chair, false);
      if (phase_ != Phase::kIdle && chair == turn_) {
        ArmTurn(host, table);
      }
    }
    return true;
  }
  return false;
}

void DoudizhuGame::OnSeated(TableHost& host, Table& table, int chair) {
  if (phase_ == Phase::kIdle || chair < 0 || chair >= kChairs) {
    return;
  }
  DDZ::MSG_LORD_RECONNECT state;
  state.baseScore = table.baseGold();
  state.state = phase_ == Phase::kCalling ? DDZ::kReconnectCalling : DDZ::kReconnectPlaying;
  // While no landlord is chosen the field holds 0, so it means something only in the playing
  // state.
  state.landlordChair = landlord_ < 0 ? 0 : landlord_;
  std::string counts;
  for (int seat = 0; seat < kChairs; ++seat) {
    state.autoPlayByChair.push_back(turns_.autoPlay(seat));
    // One byte for each chair; a hand never exceeds 20 cards.
    counts.push_back(static_cast<char>(hands_[seat].size()));
  }
  state.cardCountByChair = counts;
  state.cards = Bytes(hands_[chair]);
  state.callKind = offeredKind_;
  state.freeLead = freeLead_;
  state.multiple = multiple_;
  state.turnChair = turn_;
  // Bottom cards and mission are sent only in play, since during calling they would show what is
  // still hidden or not yet drawn.
  if (phase_ == Phase::kPlaying) {
    if (!freeLead_) {
      state.lastPlay = Bytes(lastPlay_);
      state.lastPlayChair = lastChair_;
    }
    state.bottomCards = Bytes(bottom_);
    state.bottomType = BottomType(bottom_);
    state.missionType = missionType_;
    state.missionMultiple = missionMultiple_;
    state.missionCardValue = missionValue_;
    state.missionState = missionState_;
  }
  host.SendToChair(chair, state);
}

void DoudizhuGame::OnLeave(TableHost& host, Table& table, int chair) {
  // A chair left empty during a hand is played by the server from its next turn on.
  if (phase_ != Phase::kIdle && chair == turn_) {
    ArmTurn(host, table);
  }
}

}  // namespace standin
