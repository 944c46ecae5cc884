// The learner finds every field of a record at every depth, with the kind its decoder takes, and the filler's bodies
// decode: else the hostile pass would silently leave nested lists and maps alone.
#include "abuse/record_shape.h"

#include <gtest/gtest.h>

#include "abuse/hostile_filler.h"
#include "wire/trivem.h"

namespace {

using Kind = abuse::RecordShape::Kind;

struct Seat final : trivem::Message {
  trivem::ZigZagVariantIntT<int> chair;
  trivem::StringField name;
  trivem::VectorT<trivem::VariantIntT<bool>> flags;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<2, &Seat::chair>,
        trivem::Field<3, &Seat::name>,
        trivem::Field<7, &Seat::flags>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct Board final : trivem::Message {
  trivem::ObjectFieldT<Seat> dealer;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{trivem::Field<1, &Board::dealer>};
    return trivem::SortedFields(kFields);
  }
};

struct Notice final : trivem::OpcodeMessage<77> {
  trivem::VariantIntT<int> table;
  trivem::FixedNumberT<unsigned int> user;
  trivem::VectorT<trivem::VariantIntT<int>> cards;
  trivem::VectorT<Seat> seats;
  trivem::ObjectFieldT<Board> board;
  trivem::MapT<trivem::FixedNumberT<unsigned int>, Seat> byUser;
  trivem::MapT<trivem::VariantIntT<int>, trivem::StringField> titles;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &Notice::table>,   trivem::Field<4, &Notice::user>,  trivem::Field<5, &Notice::cards>,
        trivem::Field<6, &Notice::seats>,   trivem::Field<9, &Notice::board>, trivem::Field<12, &Notice::byUser>,
        trivem::Field<13, &Notice::titles>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The shape as "number:kind" with nested shapes in brackets.
std::string Describe(const abuse::RecordShape& shape) {
  std::string out;
  for (const auto& field : shape.fields) {
    static constexpr const char* kKinds[] = {"v", "f", "t", "r"};
    out += std::to_string(field.number) + kKinds[static_cast<int>(field.kind)];
    if (field.record) {
      out += "[" + Describe(*field.record) + "]";
    }
    out += " ";
  }
  return out;
}

TEST(RecordShape, FindsEveryFieldOfNestedRecordsListsAndMapsWithTheKindItsDecoderTakes) {
  const abuse::RecordShape& shape = abuse::ShapeOf<Notice>();
  const std::string seat = "[2v 3t 7v ] ";
  EXPECT_EQ(Describe(shape), "1v 4f 5v 6r" + seat + "9r[1r" + seat + "] 12r[1f 2r" + seat + "] 13r[1v 2t ] ");
}

TEST(RecordShape, TheFillersBodiesDecodeAndReachTheNestedFields) {
  abuse::HostileFiller filler(3);
  int nestedChairs = 0;
  int mapEntries = 0;
  for (int i = 0; i < 200; ++i) {
    const std::string body = filler.Body(Notice::kOpcode, abuse::ShapeOf<Notice>());
    Notice notice;
    ASSERT_TRUE(trivem::Decode(notice, body.data(), static_cast<int>(body.size()))) << "body " << i;
    nestedChairs += notice.board->dealer->chair != 0 ? 1 : 0;
    mapEntries += static_cast<int>(notice.byUser.size() + notice.titles.size());
  }
  EXPECT_GT(nestedChairs, 20);
  EXPECT_GT(mapEntries, 100);
}

}  // namespace
