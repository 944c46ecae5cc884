// The records of the two-player national mahjong service (6001) between the table and the game server, all on the
// table path.
#pragma once

#include "games/mahjong/national_records.h"
#include "wire/trivem.h"

namespace plovex {

// A chair number that names nobody (written as a ten-byte varint).
inline constexpr int kGb2pmjNoChair = -1;

// How a hand ended.
enum Gb2pmjEndKind : int {
  kGb2pmjEndDrawn = 0,
  kGb2pmjEndOnDiscard = 1,
  kGb2pmjEndSelfDrawn = 2,
};

// The kinds of mission a hand carries: the operation to make.
enum Gb2pmjMissionType : int {
  kGb2pmjMissionChow = 1,
  kGb2pmjMissionPung = 8,
  kGb2pmjMissionKong = 16,
  kGb2pmjMissionReady = 256,
};

using GB2PMJ_OPERATE = MahjongOperation;
using GB2PMJ_TING_PARAM = MahjongReadyOffer;

// The hand's mission.
struct GB2PMJ_MISSION final : trivem::Message {
  trivem::VariantIntT<int> type;      // a Gb2pmjMissionType
  trivem::VariantIntT<int> tile;      // shown with the mission; 0 shows none
  trivem::VariantIntT<int> multiple;  // the mission's multiple
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &GB2PMJ_MISSION::type>,
        trivem::Field<2, &GB2PMJ_MISSION::tile>,
        trivem::Field<3, &GB2PMJ_MISSION::multiple>,
    };
    return trivem::SortedFields(kFields);
  }
};

using GB2PMJ_FAN = NationalFan;

// One chair's tiles for a returning player.
struct MSG_GB2PMJ_RECONNECT_USERCARD final : trivem::Message {
  trivem::StringField discards;  // oldest first
  trivem::VectorT<GB2PMJ_OPERATE> melds;
  trivem::StringField hand;  // a tile byte 0 shows face down
  trivem::VariantIntT<int> flowers;
  trivem::VariantIntT<bool> ready;  // a ready hand was declared
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_RECONNECT_USERCARD::discards>,
        trivem::Field<2, &MSG_GB2PMJ_RECONNECT_USERCARD::melds>,
        trivem::Field<3, &MSG_GB2PMJ_RECONNECT_USERCARD::hand>,
        trivem::Field<4, &MSG_GB2PMJ_RECONNECT_USERCARD::flowers>,
        trivem::Field<5, &MSG_GB2PMJ_RECONNECT_USERCARD::ready>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A hand starts.
struct MSG_GB2PMJ_GAMESTART final : trivem::OpcodeMessage<60010010> {
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> wallCount;
  trivem::StringField hand;  // the local player's
  trivem::ObjectFieldT<GB2PMJ_MISSION> mission;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_GAMESTART::bankerChair>,
        trivem::Field<2, &MSG_GB2PMJ_GAMESTART::wallCount>,
        trivem::Field<3, &MSG_GB2PMJ_GAMESTART::hand>,
        trivem::Field<4, &MSG_GB2PMJ_GAMESTART::mission>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_GB2PMJ_PUSHCARD = MahjongDiscardNotice<60010011>;

// A draw.
struct MSG_GB2PMJ_PICKCARD final : trivem::OpcodeMessage<60010012> {
  trivem::VariantIntT<int> wallCount;  // after the draw
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;  // 0 adds a face-down tile
  trivem::VectorT<GB2PMJ_OPERATE> offers;
  trivem::VectorT<GB2PMJ_TING_PARAM> tings;
  trivem::VariantIntT<int> passWinFan;  // 1 or more: the drawer may take or pass a win
  trivem::VariantIntT<bool> noDouble;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_PICKCARD::wallCount>, trivem::Field<2, &MSG_GB2PMJ_PICKCARD::chair>,
        trivem::Field<3, &MSG_GB2PMJ_PICKCARD::tile>,      trivem::Field<4, &MSG_GB2PMJ_PICKCARD::offers>,
        trivem::Field<5, &MSG_GB2PMJ_PICKCARD::tings>,     trivem::Field<6, &MSG_GB2PMJ_PICKCARD::passWinFan>,
        trivem::Field<7, &MSG_GB2PMJ_PICKCARD::noDouble>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Offers to a player after a discard; fields 5 to 7 do not exist.
struct MSG_GB2PMJ_OPERATE final : trivem::OpcodeMessage<60010013> {
  trivem::VariantIntT<int> chair;
  trivem::VectorT<GB2PMJ_OPERATE> offers;
  trivem::VectorT<GB2PMJ_TING_PARAM> tings;  // used when the offers carry the discard flag
  trivem::VariantIntT<int> passWinFan;
  trivem::VariantIntT<bool> noDouble;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_OPERATE::chair>,    trivem::Field<2, &MSG_GB2PMJ_OPERATE::offers>,
        trivem::Field<3, &MSG_GB2PMJ_OPERATE::tings>,    trivem::Field<4, &MSG_GB2PMJ_OPERATE::passWinFan>,
        trivem::Field<8, &MSG_GB2PMJ_OPERATE::noDouble>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_GB2PMJ_OPERATE_NOTIFY = MahjongOperationNotice<60010014>;

// The hand ends.
struct MSG_GB2PMJ_GAMEEND final : trivem::OpcodeMessage<60010015> {
  trivem::VariantIntT<int> endKind;  // a Gb2pmjEndKind
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> winnerChair;
  trivem::VariantIntT<int> reserved4;
  trivem::VectorT<GB2PMJ_OPERATE> winnerMelds;
  trivem::StringField winnerHand;  // without the winning tile
  trivem::VariantIntT<int> winningTile;
  trivem::VectorT<trivem::VariantIntT<int>> goldByChair;  // won (positive) or lost
  trivem::VectorT<trivem::VariantIntT<int>> reserved9;
  trivem::VectorT<GB2PMJ_FAN> fans;
  trivem::VariantIntT<int> winFan;
  trivem::VariantIntT<bool> readyBonus;      // listed as "听" with "×2"
  trivem::VariantIntT<int> doublings;        // the multiple is 2 to this power
  trivem::VariantIntT<int> missionMultiple;  // 0 when no mission counts
  trivem::VariantIntT<int> totalFan;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_GAMEEND::endKind>,     trivem::Field<2, &MSG_GB2PMJ_GAMEEND::reserved2>,
        trivem::Field<3, &MSG_GB2PMJ_GAMEEND::winnerChair>, trivem::Field<4, &MSG_GB2PMJ_GAMEEND::reserved4>,
        trivem::Field<5, &MSG_GB2PMJ_GAMEEND::winnerMelds>, trivem::Field<6, &MSG_GB2PMJ_GAMEEND::winnerHand>,
        trivem::Field<7, &MSG_GB2PMJ_GAMEEND::winningTile>, trivem::Field<8, &MSG_GB2PMJ_GAMEEND::goldByChair>,
        trivem::Field<9, &MSG_GB2PMJ_GAMEEND::reserved9>,   trivem::Field<10, &MSG_GB2PMJ_GAMEEND::fans>,
        trivem::Field<11, &MSG_GB2PMJ_GAMEEND::winFan>,     trivem::Field<12, &MSG_GB2PMJ_GAMEEND::readyBonus>,
        trivem::Field<13, &MSG_GB2PMJ_GAMEEND::doublings>,  trivem::Field<14, &MSG_GB2PMJ_GAMEEND::missionMultiple>,
        trivem::Field<15, &MSG_GB2PMJ_GAMEEND::totalFan>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The state of a running hand for a returning player.
struct MSG_GB2PMJ_RECONNECT final : trivem::OpcodeMessage<60010016> {
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> wallCount;
  trivem::VectorT<trivem::VariantIntT<bool>> autoPlayByChair;
  trivem::VectorT<MSG_GB2PMJ_RECONNECT_USERCARD> cardsByChair;
  trivem::VariantIntT<int> turnChair;
  trivem::VariantIntT<bool> mustDiscard;  // the own-draw turn; false: a response to a discard
  trivem::VectorT<GB2PMJ_OPERATE> offers;
  trivem::VectorT<GB2PMJ_TING_PARAM> tings;
  trivem::VariantIntT<int> passWinFan;
  trivem::VariantIntT<bool> noDouble;
  trivem::ObjectFieldT<GB2PMJ_MISSION> mission;
  trivem::VariantIntT<int> missionDoneBy;  // -1 nobody
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_RECONNECT::bankerChair>,
        trivem::Field<2, &MSG_GB2PMJ_RECONNECT::wallCount>,
        trivem::Field<3, &MSG_GB2PMJ_RECONNECT::autoPlayByChair>,
        trivem::Field<4, &MSG_GB2PMJ_RECONNECT::cardsByChair>,
        trivem::Field<5, &MSG_GB2PMJ_RECONNECT::turnChair>,
        trivem::Field<6, &MSG_GB2PMJ_RECONNECT::mustDiscard>,
        trivem::Field<7, &MSG_GB2PMJ_RECONNECT::offers>,
        trivem::Field<8, &MSG_GB2PMJ_RECONNECT::tings>,
        trivem::Field<9, &MSG_GB2PMJ_RECONNECT::passWinFan>,
        trivem::Field<10, &MSG_GB2PMJ_RECONNECT::noDouble>,
        trivem::Field<11, &MSG_GB2PMJ_RECONNECT::mission>,
        trivem::Field<12, &MSG_GB2PMJ_RECONNECT::missionDoneBy>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_GB2PMJ_AUTO = MahjongAutoNotice<60010017>;

// Flowers replaced in bulk after the deal.
using MSG_GB2PMJ_BUHUA_DELIVER = NationalFlowersNotice<60010018>;

// Flowers drawn during play.
struct MSG_GB2PMJ_BUHUA_ANIMATION final : trivem::OpcodeMessage<60010019> {
  trivem::VariantIntT<int> chair;
  trivem::StringField flowers;  // in the order they are shown
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_BUHUA_ANIMATION::chair>,
        trivem::Field<2, &MSG_GB2PMJ_BUHUA_ANIMATION::flowers>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A player passed a win and doubled.
struct MSG_GB2PMJ_GUOHU final : trivem::OpcodeMessage<60010020> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> fan;  // after doubling
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_GUOHU::chair>,
        trivem::Field<2, &MSG_GB2PMJ_GUOHU::fan>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A player completed the mission.
struct MSG_GB2PMJ_MISSIONCOMPLETE final : trivem::OpcodeMessage<60010021> {
  trivem::VariantIntT<int> chair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_MISSIONCOMPLETE::chair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The opponent's hand shown.
struct MSG_GB2PMJ_SHOWCARDS final : trivem::OpcodeMessage<60010022> {
  trivem::VariantIntT<int> chair;
  trivem::VectorT<GB2PMJ_OPERATE> melds;
  trivem::StringField hand;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_SHOWCARDS::chair>,
        trivem::Field<2, &MSG_GB2PMJ_SHOWCARDS::melds>,
        trivem::Field<3, &MSG_GB2PMJ_SHOWCARDS::hand>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A discard; `ready` declares a ready hand with it.
struct MSG_GB2PMJ_PUSHCARD_REQUEST final : trivem::OpcodeMessage<60010050> {
  trivem::VariantIntT<int> tile;
  trivem::VariantIntT<bool> ready;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GB2PMJ_PUSHCARD_REQUEST::tile>,
        trivem::Field<2, &MSG_GB2PMJ_PUSHCARD_REQUEST::ready>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_GB2PMJ_OPERATE_REQUEST = MahjongChoiceRequest<60010051>;
using MSG_GB2PMJ_AUTO_REQUEST = MahjongAutoRequest<60010052>;

// Declared by the service and never sent: a win goes as the operation request with code 128.
using MSG_GB2PMJ_HU_REQUEST = MahjongChoiceRequest<60010053>;

}  // namespace plovex
