/*
 * Plays hands of TRSX in which each player splits six cards into groups of one, two and three and
 * is scored against the banker. Deal hands out the cards, OpenArranging starts the time limits,
 * and Arrange takes each split, from a message or from a timer. The last split starts the reveal
 * timers, which run RevealGroup for each group and then Settle. Each change of phase raises
 * phaseSerial_, and a timer acts only if the serial it captured is still current.
 */
#include "standin/trsx_game.h"

#include <algorithm>
#include <string>

#include "games/trsx/messages.h"
#include "games/trsx/rules/arrangement.h"
#include "standin/banker_deal.h"
#include "standin/table.h"
#include "wire/trivem.h"

namespace standin {

namespace {

using TRSX::Cards;

std::string Bytes(const Cards& cards) {
  return std::string(cards.begin(), cards.end());
}

// The group number is also its size, and 1 + 2 + 3 makes up the six cards. The slots must hold a
// full arrangement: an empty list has no cards to point at.
Cards Group(const Cards& slots, int group) {
  const auto first = slots.begin() + (group == 1 ? 0 : (group == 2 ? TRSX::kPairSlot : TRSX::kThreeSlot));
  return Cards(first, first + group);
}

// The type a group of three shows and is sent with; the hint names a mixed 5-3-2 a high card.
int GroupType(const Cards& slots) {
  return TRSX::ClassifyThree(Group(slots, 3));
}

}  // namespace

bool TrsxGame::IsLegalArrangement(const Cards& dealt, const Cards& slots, int type) {
  // Comes first, so that only slots that match the dealt hand are classified.
  if (!TRSX::IsSameHand(dealt, slots)) {
    return false;
  }
  const int actual = GroupType(slots);
  // The exception goes one way: a mixed 5-3-2 may be named a high card, but a plain high card may
  // not be named a mixed 5-3-2.
  return type == actual || (actual == TRSX::kJhMixed532 && type == TRSX::kJhHighCard);
}

// Each comparison is weighted by its group's size: winning the single, losing the pair and winning
// the three gives {1, -2, 3}, 2 points in all.
std::array<int, 3> TrsxGame::StageScores(const Cards& player, const Cards& banker) {
  const int single = TRSX::CompareSingle(player[0], banker[0]);
  const int pair = TRSX::ComparePair(Group(player, 2), Group(banker, 2));
  const int three = TRSX::CompareThree(Group(player, 3), Group(banker, 3));
  return {single, 2 * pair, 3 * three};
}

void TrsxGame::OnBegin(TableHost& host, Table& table) {
  Deal(host, table);
}

void TrsxGame::Deal(TableHost& host, Table& table) {
  const Cards pack = ShuffledPack(host.random());
  int players = 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    playing_[chair] = table.At(chair) != nullptr;
    hands_[chair].clear();
    arranged_[chair].clear();
    if (playing_[chair]) {
      // The pack is cut by the count of players so far, not by chair: with only chairs 0 and 3
      // taken, chair 3 gets cards 6 to 11.
      hands_[chair].assign(pack.begin() + players * TRSX::kHandSize, pack.begin() + (players + 1) * TRSX::kHandSize);
      ++players;
    }
  }
  stageScores_ = {};
  deltas_ = {};
  shownGroups_ = 0;
  ++deals_;
  // The banker goes round the players, one hand each.
  for (int step = 1; step <= kChairs; ++step) {
    // Starts one past the last banker and wraps: after chair 3 come 4, 0, 1, 2 and at last 3
    // itself, so a lone player banks again. Before the first deal the search starts at chair 0.
    const int chair = ((banker_ < 0 ? -1 : banker_) + step) % kChairs;
    if (playing_[chair]) {
      banker_ = chair;
      break;
    }
  }
  phase_ = Phase::kDealt;
  // The banker first: the deal resets the seats but keeps the banker's badge animation going.
  plovex::MSG_TRSX_BANKER banker;
  banker.bankerChair = banker_;
  host.SendToAll(banker);
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!playing_[chair]) {
      continue;
    }
    plovex::MSG_TRSX_SENDCARD deal;
    deal.cards = Bytes(hands_[chair]);
    host.SendToChair(chair, deal);
  }
  const long long serial = ++phaseSerial_;
  // The wait grows with the players: three of them make 1550 + 3 * 600 = 3350 ms. If every player
  // arranges before that, the reveal has raised the serial and this does nothing.
  host.Later(kArrangeOpensMs + kArrangeOpensPerPlayerMs * players, [this, serial](TableHost& later, Table& at) {
    if (serial == phaseSerial_) {
      OpenArranging(later, at);
    }
  });
}

void TrsxGame::OpenArranging(TableHost& host, Table& table) {
  phase_ = Phase::kArranging;
  arrangeEndsMs_ = host.nowMs() + kClientArrangeMs;
  plovex::MSG_TRSX_MATCHINGCARD open;
  host.SendToAll(open);
  const long long serial = ++phaseSerial_;
  for (int chair = 0; chair < kChairs; ++chair) {
    // A player who arranged between the deal and now needs no timer.
    if (!Owes(chair)) {
      continue;
    }
    const bool robot = IsRobotChair(table, chair);
    const long long wait = robot ? RobotThinkMs(host.random(), kRobotMs, kRobotSpreadMs) : kArrangeMs;
    host.Later(wait, [this, serial, chair](TableHost& later, Table& at) {
      // The serial stays the same while others still arrange, so Owes is what keeps the hint from
      // overwriting a split the player has sent.
      if (serial == phaseSerial_ && Owes(chair)) {
        Arrange(later, at, chair, TRSX::Hint(hands_[chair]).slots);
      }
    });
  }
}

// Takes the slots as they are: OnMessage checks a player's own first, and the timers pass the
// hint. Ends the phase only when no playing chair owes a split.
void TrsxGame::Arrange(TableHost& host, Table& table, int chair, const Cards& slots) {
  arranged_[chair] = slots;
  plovex::MSG_TRSX_SHOWFINISH finished;
  finished.chair = chair;
  finished.show = true;
  host.SendToAll(finished);
  for (int other = 0; other < kChairs; ++other) {
    if (Owes(other)) {
      return;
    }
  }
  phase_ = Phase::kShowing;
  const long long serial = ++phaseSerial_;
  // All reveal timers are armed at once: groups at 1400, 2800 and 4200 ms, their scores 700 ms
  // after each, and the settlement at 4200 + 700 + 1000 = 5900 ms.
  for (int group = 1; group <= 3; ++group) {
    host.Later(kGroupMs * group, [this, serial, group](TableHost& later, Table& at) {
      if (serial == phaseSerial_) {
        RevealGroup(later, at, group);
      }
    });
  }
  host.Later(kGroupMs * 3 + kStageScoreMs + kEndMs, [this, serial](TableHost& later, Table& at) {
    if (serial == phaseSerial_) {
      Settle(later, at);
    }
  });
}

void TrsxGame::RevealGroup(TableHost& host, Table&, int group) {
  shownGroups_ = group;
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!playing_[chair]) {
      continue;
    }
    plovex::MSG_TRSX_SHOWCARD show;
    show.groupType = GroupType(arranged_[chair]);
    show.chair = chair;
    show.group = group;
    show.cards = Bytes(arranged_[chair]);
    host.SendToAll(show);
  }
  for (int chair = 0; chair < kChairs; ++chair) {
    if (playing_[chair] && chair != banker_) {
      const int score = StageScores(arranged_[chair], arranged_[banker_])[static_cast<std::size_t>(group - 1)];
      stageScores_[chair][group - 1] = score;
      // The banker takes the opposite of each player's score, so a stage sums to zero over the
      // table: players at +2, +2 and -2 leave the banker at -2. This relies on Deal's reset and on
      // one run per group.
      stageScores_[banker_][group - 1] -= score;
    }
  }
  const long long serial = phaseSerial_;
  host.Later(kStageScoreMs, [this, serial, group](TableHost& later, Table&) {
    if (serial != phaseSerial_) {
      return;
    }
    for (int chair = 0; chair < kChairs; ++chair) {
      if (!playing_[chair]) {
        continue;
      }
      plovex::MSG_TRSX_SHOWSTAGESCORE stage;
      stage.chair = chair;
      stage.stage = group;
      stage.score = stageScores_[chair][group - 1];
      later.SendToAll(stage);
    }
  });
}

void TrsxGame::Settle(TableHost& host, Table& table) {
  phase_ = Phase::kIdle;
  // Drops any timer of this hand still pending before the game is ended.
  ++phaseSerial_;
  // A base of 500 gives a unit of 100, so 2 points are worth 200 gold; a base below 5 still pays 1
  // a point.
  const int unit = std::max(1, table.baseGold() / 5);
  plovex::MSG_TRSX_GAMEEND end;
  end.bankerChair = banker_;
  std::map<int, int> gold;
  for (int chair = 0; chair < kChairs; ++chair) {
    const auto& stages = stageScores_[chair];
    // An empty chair keeps its place in the notice with 0, but is left out of the map given to
    // EndGame.
    deltas_[chair] = playing_[chair] ? unit * (stages[0] + stages[1] + stages[2]) : 0;
    end.goldChangeByChair.push_back(deltas_[chair]);
    if (playing_[chair]) {
      gold[chair] = deltas_[chair];
    }
  }
  host.SendToAll(end);
  host.EndGame(gold);
}

bool TrsxGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
  if (chair < 0 || chair >= kChairs) {
    return false;
  }
  if (opcode != plovex::MSG_TRSX_SHOWFINISH_REQUEST::kOpcode) {
    return false;
  }
  plovex::MSG_TRSX_SHOWFINISH_REQUEST request;
  const bool decoded = trivem::Decode(request, static_cast<const char*>(body), length);
  const std::string_view bytes = request.cards.bytes();
  const Cards slots(bytes.begin(), bytes.end());
  // A player restored before arranging opened arranges already.
  const bool open = phase_ == Phase::kArranging || phase_ == Phase::kDealt;
  // The chair named in the body must be the sender's own, and a chair that has arranged cannot do
  // so twice. A request that fails is dropped without an answer, yet still counts as handled.
  if (decoded && open && Owes(chair) && request.chair.value() == chair &&
      IsLegalArrangement(hands_[chair], slots, request.groupType.value())) {
    Arrange(host, table, chair, slots);
  }
  return true;
}

void TrsxGame::OnSeated(TableHost& host, Table&, int chair) {
  // Between the deal and arranging a returning player is sent the arranging state, with the whole time to come.
  if (phase_ == Phase::kIdle || chair < 0 || chair >= kChairs) {
    return;
  }
  const bool showing = phase_ == Phase::kShowing;
  const int state = showing ? TRSX::kStateShowing : TRSX::kStateArranging;
  // One generic lambda fills both the watcher's and the returning player's message, which share
  // these fields.
  const auto fill = [&](auto& record) {
    record.state = state;
    record.bankerChair = banker_;
    for (int seat = 0; seat < kChairs; ++seat) {
      record.playingByChair.push_back(playing_[seat]);
      record.finishedByChair.push_back(!arranged_[seat].empty());
      record.groupTypeByChair.push_back(arranged_[seat].empty() ? 0 : GroupType(arranged_[seat]));
      record.shownGroup1ByChair.push_back(playing_[seat] && shownGroups_ >= 1);
      record.shownGroup2ByChair.push_back(playing_[seat] && shownGroups_ >= 2);
      record.shownGroup3ByChair.push_back(playing_[seat] && shownGroups_ >= 3);
      record.stage1ScoreByChair.push_back(stageScores_[seat][0]);
      record.stage2ScoreByChair.push_back(stageScores_[seat][1]);
      // The chairs' cards go out only once the reveal has begun.
      if (showing && playing_[seat]) {
        record.cardsByChair[seat] = Bytes(arranged_[seat]);
      }
    }
  };
  if (!playing_[chair]) {
    plovex::MSG_TRSX_GAMESTATE watch;
    fill(watch);
    host.SendToChair(chair, watch);
    return;
  }
  plovex::MSG_TRSX_RECONNECT back;
  fill(back);
  back.cards = Bytes(arranged_[chair].empty() ? hands_[chair] : arranged_[chair]);
  // The end time is set when arranging opens, so before that it would still be that of an earlier
  // hand.
  back.leftMs = phase_ == Phase::kDealt ? static_cast<int>(kClientArrangeMs)
                                        : static_cast<int>(std::max(0LL, arrangeEndsMs_ - host.nowMs()));
  host.SendToChair(chair, back);
}

}  // namespace standin
