// The records of the banker game's service (5003) between the table and the game server, all on the table path.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// Free time before the next round, and who banks it.
struct MSG_TYG_GAME_FREE final : trivem::OpcodeMessage<50030010> {
  trivem::VariantIntT<int> freeSeconds;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> bankerChair;  // 0xffff or -1: no banker
  trivem::VariantIntT<int> reserved4;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_GAME_FREE::freeSeconds>,
        trivem::Field<2, &MSG_TYG_GAME_FREE::reserved2>,
        trivem::Field<3, &MSG_TYG_GAME_FREE::bankerChair>,
        trivem::Field<4, &MSG_TYG_GAME_FREE::reserved4>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A round starts.
struct MSG_TYG_GAME_STAR final : trivem::OpcodeMessage<50030011> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> bankerChair;
  trivem::StringField reserved4;
  trivem::VariantIntT<int> reserved5;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_GAME_STAR::reserved1>,   trivem::Field<2, &MSG_TYG_GAME_STAR::reserved2>,
        trivem::Field<3, &MSG_TYG_GAME_STAR::bankerChair>, trivem::Field<4, &MSG_TYG_GAME_STAR::reserved4>,
        trivem::Field<5, &MSG_TYG_GAME_STAR::reserved5>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A bet: the request of the local player, and the result the server sends to every player.
struct MSG_TYG_GAME_BETDOWN final : trivem::OpcodeMessage<50030012> {
  trivem::VariantIntT<int> door;    // 1..3; 0 when the finger ended off the doors
  trivem::VariantIntT<int> chipId;  // 1..6
  trivem::VariantIntT<int> chair;   // the bettor, from the server
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> result;  // 1 not enough gold, 2 over the limit, 3 the banker left; else accepted
  trivem::VariantIntT<int> reserved6;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_GAME_BETDOWN::door>,   trivem::Field<2, &MSG_TYG_GAME_BETDOWN::chipId>,
        trivem::Field<3, &MSG_TYG_GAME_BETDOWN::chair>,  trivem::Field<4, &MSG_TYG_GAME_BETDOWN::reserved4>,
        trivem::Field<5, &MSG_TYG_GAME_BETDOWN::result>, trivem::Field<6, &MSG_TYG_GAME_BETDOWN::reserved6>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The dice of the round.
struct MSG_TYG_GAME_TOUZI final : trivem::OpcodeMessage<50030013> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> firstDie;   // 1..6
  trivem::VariantIntT<int> secondDie;  // 1..6
  trivem::VariantIntT<int> reserved4;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_GAME_TOUZI::reserved1>,
        trivem::Field<2, &MSG_TYG_GAME_TOUZI::firstDie>,
        trivem::Field<3, &MSG_TYG_GAME_TOUZI::secondDie>,
        trivem::Field<4, &MSG_TYG_GAME_TOUZI::reserved4>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The deal: two card bytes for the banker and each door.
struct MSG_TYG_GAME_FAPAI final : trivem::OpcodeMessage<50030014> {
  trivem::VariantIntT<int> reserved1;
  trivem::StringField bankerCards;
  trivem::StringField door1Cards;
  trivem::StringField door2Cards;
  trivem::StringField door3Cards;
  trivem::VariantIntT<int> reserved6;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_GAME_FAPAI::reserved1>,  trivem::Field<2, &MSG_TYG_GAME_FAPAI::bankerCards>,
        trivem::Field<3, &MSG_TYG_GAME_FAPAI::door1Cards>, trivem::Field<4, &MSG_TYG_GAME_FAPAI::door2Cards>,
        trivem::Field<5, &MSG_TYG_GAME_FAPAI::door3Cards>, trivem::Field<6, &MSG_TYG_GAME_FAPAI::reserved6>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The cards are turned over.
struct MSG_TYG_GAME_CUOCARD final : trivem::OpcodeMessage<50030015> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> bankerChair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_GAME_CUOCARD::reserved1>,
        trivem::Field<2, &MSG_TYG_GAME_CUOCARD::bankerChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The running round, for a player who comes back.
struct MSG_TYG_RECONNECT final : trivem::OpcodeMessage<50030016> {
  trivem::VariantIntT<int> phase;  // 0..7
  trivem::VariantIntT<int> secondsLeft;
  trivem::VariantIntT<int> dice;  // low four bits the first die, high four bits the second
  trivem::StringField bankerCards;
  trivem::StringField door1Cards;
  trivem::StringField door2Cards;
  trivem::StringField door3Cards;
  trivem::VariantIntT<int> bankerChair;  // 0xffff or -1: no round to restore
  trivem::StringField reserved9;
  trivem::StringField reserved10;
  trivem::VariantIntT<int> door1Total;
  trivem::VariantIntT<int> door2Total;
  trivem::VariantIntT<int> door3Total;
  trivem::VariantIntT<int> ownDoor1Stake;
  trivem::VariantIntT<int> ownDoor2Stake;
  trivem::VariantIntT<int> ownDoor3Stake;
  trivem::VariantIntT<int> ownChair;
  trivem::StringField seatChairs;  // seven signed bytes, -1 an empty seat
  trivem::StringField reserved19;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_RECONNECT::phase>,          trivem::Field<2, &MSG_TYG_RECONNECT::secondsLeft>,
        trivem::Field<3, &MSG_TYG_RECONNECT::dice>,           trivem::Field<4, &MSG_TYG_RECONNECT::bankerCards>,
        trivem::Field<5, &MSG_TYG_RECONNECT::door1Cards>,     trivem::Field<6, &MSG_TYG_RECONNECT::door2Cards>,
        trivem::Field<7, &MSG_TYG_RECONNECT::door3Cards>,     trivem::Field<8, &MSG_TYG_RECONNECT::bankerChair>,
        trivem::Field<9, &MSG_TYG_RECONNECT::reserved9>,      trivem::Field<10, &MSG_TYG_RECONNECT::reserved10>,
        trivem::Field<11, &MSG_TYG_RECONNECT::door1Total>,    trivem::Field<12, &MSG_TYG_RECONNECT::door2Total>,
        trivem::Field<13, &MSG_TYG_RECONNECT::door3Total>,    trivem::Field<14, &MSG_TYG_RECONNECT::ownDoor1Stake>,
        trivem::Field<15, &MSG_TYG_RECONNECT::ownDoor2Stake>, trivem::Field<16, &MSG_TYG_RECONNECT::ownDoor3Stake>,
        trivem::Field<17, &MSG_TYG_RECONNECT::ownChair>,      trivem::Field<18, &MSG_TYG_RECONNECT::seatChairs>,
        trivem::Field<19, &MSG_TYG_RECONNECT::reserved19>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The compare: which doors beat the banker.
struct MSG_TYG_GAME_BIJIAOCARD final : trivem::OpcodeMessage<50030017> {
  trivem::VariantIntT<int> reserved1;
  trivem::StringField doorWon;  // a byte a door, not 0 = beat the banker
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_GAME_BIJIAOCARD::reserved1>,
        trivem::Field<2, &MSG_TYG_GAME_BIJIAOCARD::doorWon>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The settlement.
struct MSG_TYG_GAME_END final : trivem::OpcodeMessage<50030018> {
  trivem::VariantIntT<int> reserved1;
  trivem::StringField goldMoveByChair;  // a byte a chair, 2 = paid by the banker
  trivem::StringField doorOutcomes;     // a signed byte a door, 1 = the door won
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_GAME_END::reserved1>,
        trivem::Field<2, &MSG_TYG_GAME_END::goldMoveByChair>,
        trivem::Field<3, &MSG_TYG_GAME_END::doorOutcomes>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Apply to bank, or leave the queue or step down.
struct MSG_TYG_VILLAGE final : trivem::OpcodeMessage<50030019> {
  trivem::VariantIntT<bool> apply;
  trivem::StringField reserved2;  // always empty
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_VILLAGE::apply>,
        trivem::Field<2, &MSG_TYG_VILLAGE::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Betting opens.
struct MSG_TYG_GAME_BET final : trivem::OpcodeMessage<50030020> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> bankerChair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_GAME_BET::reserved1>,
        trivem::Field<2, &MSG_TYG_GAME_BET::bankerChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Sit on a visible seat, or stand up.
struct MSG_TYG_UpDownChair final : trivem::OpcodeMessage<50030021> {
  trivem::VariantIntT<bool> sit;
  trivem::VariantIntT<int> seatOrChair;  // sitting: the seat 0..6; standing: the own chair, or 0 on becoming banker
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_UpDownChair::sit>,
        trivem::Field<2, &MSG_TYG_UpDownChair::seatOrChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The banker queue: asked for by the client, sent by the server.
struct MSG_TYG_ZhuangList final : trivem::OpcodeMessage<50030022> {
  trivem::StringField queue;          // a chair a byte, first the banker
  trivem::VariantIntT<bool> ask;      // true in the request
  trivem::VariantIntT<int> forChair;  // the chair whose panel is meant
  trivem::VariantIntT<bool> open;     // true: take the first entry as banker and open the panel
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_ZhuangList::queue>,
        trivem::Field<2, &MSG_TYG_ZhuangList::ask>,
        trivem::Field<3, &MSG_TYG_ZhuangList::forChair>,
        trivem::Field<4, &MSG_TYG_ZhuangList::open>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The trend of the last ten rounds.
struct MSG_TYG_TongJiList final : trivem::OpcodeMessage<50030023> {
  trivem::VariantIntT<bool> open;  // true in the request; in the answer, open the panel
  trivem::StringField types;       // 40 bytes, four rows of ten
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_TongJiList::open>,
        trivem::Field<2, &MSG_TYG_TongJiList::types>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Declared by the service; neither sent nor handled.
struct MSG_TYG_HuanZhuang final : trivem::OpcodeMessage<50030024> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_HuanZhuang::reserved1>,
        trivem::Field<2, &MSG_TYG_HuanZhuang::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A visible seat was taken or left.
struct MSG_TYG_ChairDate final : trivem::OpcodeMessage<50030025> {
  trivem::VariantIntT<int> seat;  // 0..6
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<bool> sits;  // false: the seat was left
  trivem::StringField reserved4;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_ChairDate::seat>,
        trivem::Field<2, &MSG_TYG_ChairDate::chair>,
        trivem::Field<3, &MSG_TYG_ChairDate::sits>,
        trivem::Field<4, &MSG_TYG_ChairDate::reserved4>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The outside count may have changed.
struct MSG_TYG_updateViewChair final : trivem::OpcodeMessage<50030026> {
  trivem::StringField reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_updateViewChair::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The answer to a banker application, or a chair left the queue.
struct MSG_TYG_isBankerWin final : trivem::OpcodeMessage<50030027> {
  trivem::VariantIntT<int> kind;  // 1 accepted, 0 refused, else left the queue or stepped down
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> bankerChair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_isBankerWin::kind>,
        trivem::Field<2, &MSG_TYG_isBankerWin::chair>,
        trivem::Field<3, &MSG_TYG_isBankerWin::bankerChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The game stops.
struct MSG_TYG_StopGame final : trivem::OpcodeMessage<50030028> {
  trivem::VariantIntT<bool> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_StopGame::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Who receives gold from the banker.
struct MSG_TYG_UpDateGold final : trivem::OpcodeMessage<50030029> {
  trivem::StringField goldMoveByChair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_UpDateGold::goldMoveByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The banker can no longer cover the bets.
struct MSG_TYG_BESTDOWN final : trivem::OpcodeMessage<50030030> {
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_BESTDOWN::bankerChair>,
        trivem::Field<2, &MSG_TYG_BESTDOWN::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Declared by the service; neither sent nor handled.
struct MSG_TYG_RobotUp final : trivem::OpcodeMessage<50030031> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_RobotUp::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Declared by the service; neither sent nor handled.
struct MSG_TYG_RobotUpZhuang final : trivem::OpcodeMessage<50030032> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_RobotUpZhuang::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Leaving: the request, and the answer whether the player may go.
struct MSG_TYG_userleave final : trivem::OpcodeMessage<50030033> {
  trivem::VariantIntT<bool> mayLeave;  // false in the request; false in the answer while banking
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TYG_userleave::mayLeave>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
