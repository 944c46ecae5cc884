// The record encoding against the protobuf library, on the schema of crosscheck.proto: what one writes the other
// reads to the same values, and where the two are meant to differ, they differ in the ways the tests below name.
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "crosscheck.pb.h"
#include "wire/crosscheck_records.h"

namespace {

namespace pb = teahouse::crosscheck;
using crosscheck::Inner;
using crosscheck::Leaf;
using crosscheck::Sample;
using Bytes = std::string;

const int kInts[] = {0, 1, -1, INT_MIN, INT_MAX, 127, 128, -128, 300};
const unsigned int kUnsigned[] = {0, 1, 127, 128, 0x80000000u, 0xfffffffeu, 0xffffffffu};

std::vector<std::string> Texts() {
  std::string nulls("\0a\0", 3);
  std::string longText;
  for (int i = 0; i < 40; ++i) {
    longText += "茶馆";
    longText.push_back('\0');
    longText += std::to_string(i);
  }
  return {"", "a", nulls, "欢迎光临", longText};
}

// A record's fields as this encoding writes them, without the opcode.
Bytes TrivemFields(const Sample& sample) {
  Tavik::Serializer out;
  EXPECT_TRUE(sample.SerializeWithSR(out));
  EXPECT_GE(out.offset(), 4);
  return {reinterpret_cast<const char*>(out.begin()) + 4, static_cast<size_t>(out.offset() - 4)};
}

bool TrivemDecode(Sample& sample, const Bytes& fields) {
  Bytes body("\x01\x02\x03\x04", 4);
  body += fields;
  return trivem::Decode(sample, body.data(), static_cast<int>(body.size()));
}

// Map entries sorted by key, as this encoding writes them.
Bytes ProtoBytes(const google::protobuf::Message& message) {
  Bytes out;
  {
    google::protobuf::io::StringOutputStream stream(&out);
    google::protobuf::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);
    EXPECT_TRUE(message.SerializeToCodedStream(&coded));
  }
  return out;
}

pb::Inner ToProto(const Inner& inner) {
  pb::Inner out;
  out.set_number(inner.number);
  out.set_text(std::string(inner.text.bytes()));
  if (!inner.leaf.IsEmpty()) {
    out.mutable_leaf()->set_value(inner.leaf->value);
  }
  return out;
}

// The values of a record; a nested record with no field set is absent, since this encoding cannot tell the two apart.
pb::Sample ToProto(const Sample& sample) {
  pb::Sample out;
  out.set_plain(sample.plain);
  out.set_zigzag(sample.zigzag);
  out.set_flag(sample.flag);
  out.set_fixed(sample.fixed);
  out.set_text(std::string(sample.text.bytes()));
  if (!sample.inner.IsEmpty()) {
    *out.mutable_inner() = ToProto(*sample.inner);
  }
  for (const auto& number : sample.numbers) {
    out.add_numbers(number);
  }
  for (const auto& flag : sample.flags) {
    out.add_flags(flag);
  }
  for (const Inner& record : sample.records) {
    *out.add_records() = ToProto(record);
  }
  for (const auto& [key, value] : sample.counts) {
    (*out.mutable_counts())[key] = value;
  }
  for (const auto& [key, value] : sample.names) {
    (*out.mutable_names())[key] = value.str();
  }
  for (const auto& [key, value] : sample.byNumber) {
    (*out.mutable_by_number())[key] = ToProto(value);
  }
  for (const auto& [key, value] : sample.byId) {
    (*out.mutable_by_id())[key] = ToProto(value);
  }
  return out;
}

testing::AssertionResult SameValues(const google::protobuf::Message& expected,
                                    const google::protobuf::Message& actual) {
  google::protobuf::util::MessageDifferencer differ;
  std::string report;
  differ.ReportDifferencesToString(&report);
  if (differ.Compare(expected, actual)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << report;
}

pb::Sample FromText(const char* text) {
  pb::Sample out;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &out)) << text;
  return out;
}

// Both directions for one record: the bytes are equal to protobuf's deterministic output, protobuf reads ours to the
// same values, and we read protobuf's to the same values.
void CheckBothWays(const Sample& sample, const std::string& what) {
  SCOPED_TRACE(what);
  const pb::Sample expected = ToProto(sample);
  const Bytes ours = TrivemFields(sample);
  const Bytes theirs = ProtoBytes(expected);
  EXPECT_EQ(ours, theirs);

  pb::Sample parsed;
  ASSERT_TRUE(parsed.ParseFromString(ours));
  EXPECT_TRUE(SameValues(expected, parsed));

  Sample decoded;
  ASSERT_TRUE(TrivemDecode(decoded, theirs));
  EXPECT_TRUE(SameValues(expected, ToProto(decoded)));
}

TEST(Crosscheck, TableOfValuesBothWays) {
  const std::vector<std::string> texts = Texts();
  const int n = static_cast<int>(std::size(kInts));
  const int u = static_cast<int>(std::size(kUnsigned));
  const int t = static_cast<int>(texts.size());
  for (int i = 0; i < n; ++i) {
    Sample sample;
    sample.plain = kInts[i];
    sample.zigzag = kInts[(i + 1) % n];
    sample.flag = i % 2 == 1;
    sample.fixed = kUnsigned[i % u];
    if (i % 3 == 2) {
      // Bytes built in the field's own buffer take the place of its text.
      const std::string& raw = texts[i % t];
      ASSERT_TRUE(sample.text.FetchWriteBuffer().Write(raw.data(), static_cast<int>(raw.size())));
    } else {
      sample.text = texts[i % t];
    }
    sample.inner->number = kInts[(i + 2) % n];
    sample.inner->text = texts[(i + 1) % t];
    sample.inner->leaf->value = kInts[(i + 3) % n];
    for (int j = 0; j < n; ++j) {
      sample.numbers.push_back(kInts[(i + j) % n]);
      sample.flags.push_back((i + j) % 3 == 0);
      sample.counts[kInts[j]] = kInts[(i + j) % n];
      sample.names[kInts[j]] = texts[(i + j) % t];
      Inner& byNumber = sample.byNumber[kInts[(i + j) % n]];
      byNumber.number = kInts[j];
      byNumber.text = texts[j % t];
    }
    // Empty list elements and empty map values are written, as in the standard.
    sample.records.emplace_back();
    sample.records.push_back(*sample.inner);
    for (int j = 0; j < u; ++j) {
      sample.byId[kUnsigned[(i + j) % u]].leaf->value = kInts[j];
    }
    sample.byId[0x90000000u];
    CheckBothWays(sample, "values from " + std::to_string(i));
  }
}

TEST(Crosscheck, EveryFieldEmptyWritesNothingButTheOpcode) {
  Sample sample;
  Tavik::Serializer out;
  ASSERT_TRUE(sample.SerializeWithSR(out));
  const Bytes body(reinterpret_cast<const char*>(out.begin()), static_cast<size_t>(out.offset()));
  EXPECT_EQ(body, Bytes("\xf1\xb9\xf5\x05", 4));
  CheckBothWays(sample, "empty");
}

class RandomSamples {
 public:
  explicit RandomSamples(unsigned int seed) : random_(seed) {}

  Sample Next() {
    Sample sample;
    sample.plain = Int();
    sample.zigzag = Int();
    sample.flag = Chance(2);
    sample.fixed = static_cast<unsigned int>(Int());
    sample.text = Text();
    FillInner(*sample.inner);
    for (int i = Count(); i > 0; --i) {
      sample.numbers.push_back(Int());
      sample.flags.push_back(Chance(2));
      FillInner(sample.records.emplace_back());
    }
    for (int i = Count(); i > 0; --i) {
      sample.counts[Int()] = Int();
      sample.names[Int()] = Text();
      FillInner(sample.byNumber[Int()]);
      FillInner(sample.byId[static_cast<unsigned int>(Int())]);
    }
    return sample;
  }

 private:
  bool Chance(int in) { return std::uniform_int_distribution<int>(0, in - 1)(random_) == 0; }
  int Count() { return std::uniform_int_distribution<int>(0, 4)(random_); }

  // Often zero or a value from the table, else any 32-bit value.
  int Int() {
    if (Chance(4)) {
      return 0;
    }
    if (Chance(2)) {
      return kInts[std::uniform_int_distribution<size_t>(0, std::size(kInts) - 1)(random_)];
    }
    return static_cast<int>(random_());
  }

  std::string Text() {
    static const char* const kPieces[] = {"a", "Z", std::string_view("\0", 1).data(), "茶", "馆", "\xff", "\x80"};
    std::string text;
    for (int i = std::uniform_int_distribution<int>(0, 12)(random_); i > 0; --i) {
      const char* piece = kPieces[std::uniform_int_distribution<size_t>(0, std::size(kPieces) - 1)(random_)];
      text.append(piece, *piece == '\0' ? 1 : std::char_traits<char>::length(piece));
    }
    return text;
  }

  void FillInner(Inner& inner) {
    if (Chance(3)) {
      return;
    }
    inner.number = Int();
    inner.text = Text();
    inner.leaf->value = Int();
  }

  std::mt19937 random_;
};

TEST(Crosscheck, SeededRandomRecordsBothWays) {
  RandomSamples samples(20261228);
  for (int i = 0; i < 300; ++i) {
    CheckBothWays(samples.Next(), "random record " + std::to_string(i));
  }
}

TEST(Crosscheck, EmptyNestedRecordIsLeftOutAtAnyDepth) {
  pb::Sample theirs;
  theirs.mutable_inner();
  EXPECT_EQ(ProtoBytes(theirs), Bytes("\x32\x00", 2));
  theirs.mutable_inner()->mutable_leaf();
  EXPECT_EQ(ProtoBytes(theirs), Bytes("\x32\x02\x1a\x00", 4));

  Sample sample;
  ASSERT_TRUE(TrivemDecode(sample, ProtoBytes(theirs)));
  EXPECT_TRUE(sample.inner.IsEmpty());
  EXPECT_EQ(TrivemFields(sample), "");

  // Absent and empty read the same.
  pb::Sample parsed;
  ASSERT_TRUE(parsed.ParseFromString(TrivemFields(sample)));
  EXPECT_FALSE(parsed.has_inner());
}

TEST(Crosscheck, UnknownFieldsAreDroppedWhenRead) {
  pb::Wider wider;
  wider.set_plain(-7);
  wider.set_wide(0x0102030405060708ull);
  wider.set_blob(std::string("\0茶", 4));
  wider.set_big(~0ull);
  wider.set_ratio(0.5f);
  Sample sample;
  ASSERT_TRUE(TrivemDecode(sample, wider.SerializeAsString()));
  EXPECT_TRUE(SameValues(FromText("plain: -7"), ToProto(sample)));

  pb::Wider back;
  ASSERT_TRUE(back.ParseFromString(TrivemFields(sample)));
  pb::Wider expected;
  expected.set_plain(-7);
  EXPECT_TRUE(SameValues(expected, back));
}

TEST(Crosscheck, PackedListsAreReadUnpackedAndTheOtherWay) {
  pb::Unpacked unpacked;
  for (int v : kInts) {
    unpacked.add_numbers(v);
    unpacked.add_flags(v > 0);
  }
  Sample sample;
  ASSERT_TRUE(TrivemDecode(sample, unpacked.SerializeAsString()));
  ASSERT_EQ(sample.numbers.size(), std::size(kInts));
  ASSERT_EQ(sample.flags.size(), std::size(kInts));
  for (size_t i = 0; i < std::size(kInts); ++i) {
    EXPECT_EQ(sample.numbers[i], kInts[i]);
    EXPECT_EQ(sample.flags[i], kInts[i] > 0);
  }

  pb::Unpacked parsed;
  ASSERT_TRUE(parsed.ParseFromString(TrivemFields(sample)));
  EXPECT_TRUE(SameValues(unpacked, parsed));
}

// Bytes read by both sides: the value each reads, as text, or null where it refuses them.
TEST(Crosscheck, ReadingAgreesAndDiffersAsStated) {
  struct Case {
    const char* what;
    Bytes fields;
    const char* ours;
    const char* theirs;
  };
  const Case cases[] = {
      // Where this encoding differs from the standard.
      {"int32 as bytes", Bytes("\x0a\x01\x05", 3), nullptr, ""},
      {"fixed32 as a varint", Bytes("\x20\x05", 2), nullptr, ""},
      {"bytes as a varint", Bytes("\x28\x01", 2), nullptr, ""},
      {"nested record as fixed32", Bytes("\x35\x01\x02\x03\x04", 5), nullptr, ""},
      {"packed list as fixed64", Bytes("\x39\x01\x00\x00\x00\x00\x00\x00\x00", 9), nullptr, ""},
      {"packed list as fixed32", Bytes("\x3d\x01\x00\x00\x00", 5), nullptr, ""},
      {"list of records as a varint", Bytes("\x48\x01", 2), nullptr, ""},
      {"int32 map key as fixed32", Bytes("\x52\x07\x0d\x01\x00\x00\x00\x10\x01", 9), nullptr,
       "counts { key: 0 value: 1 }"},
      {"fixed32 map key as a varint", Bytes("\x6a\x04\x08\x01\x12\x00", 6), nullptr, "by_id { key: 0 value {} }"},
      {"bytes map value as a varint", Bytes("\x5a\x04\x08\x01\x10\x01", 6), nullptr, "names { key: 1 value: '' }"},
      {"unknown group", Bytes("\xf3\x01\x08\x01\xf4\x01", 6), nullptr, ""},
      {"known field as a group", Bytes("\x0b\x0c", 2), nullptr, ""},
      {"field number 0", Bytes("\x00\x00\x08\x05", 4), "plain: 5", nullptr},
      {"map entry without a key", Bytes("\x52\x02\x10\x07", 4), "", "counts { key: 0 value: 7 }"},
      {"bool of 256", Bytes("\x18\x80\x02", 3), "", "flag: true"},
      {"packed bool of 256", Bytes("\x42\x02\x80\x02", 4), "flags: false", "flags: true"},
      {"bool of 257", Bytes("\x18\x81\x02", 3), "flag: true", "flag: true"},
      {"tag of ten bytes", Bytes("\x88\x80\x80\x80\x80\x80\x80\x80\x80\x00\x05", 11), "plain: 5", nullptr},
      {"tag of five bytes with bits above 32", Bytes("\x88\x80\x80\x80\x10\x05", 6), "plain: 5", "plain: 5"},
      // Where both read the same.
      {"negative int32 of ten bytes", Bytes("\x08\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 11), "plain: -1",
       "plain: -1"},
      {"int32 keeps the low 32 bits", Bytes("\x08\x80\x80\x80\x80\x10", 6), "", ""},
      {"last scalar wins", Bytes("\x08\x01\x10\x03\x08\x02", 6), "plain: 2 zigzag: -2", "plain: 2 zigzag: -2"},
      {"packed list arriving unpacked", Bytes("\x38\x01\x38\x02\x38\x03", 6), "numbers: [1, 2, 3]",
       "numbers: [1, 2, 3]"},
      {"packed runs append", Bytes("\x3a\x01\x01\x3a\x02\x02\x03", 7), "numbers: [1, 2, 3]", "numbers: [1, 2, 3]"},
      {"nested record that comes twice merges", Bytes("\x32\x02\x08\x05\x32\x03\x12\x01z", 9),
       "inner { number: 5 text: 'z' }", "inner { number: 5 text: 'z' }"},
      {"last map key wins", Bytes("\x52\x04\x08\x01\x10\x05\x52\x04\x08\x01\x10\x06", 12), "counts { key: 1 value: 6 }",
       "counts { key: 1 value: 6 }"},
      {"map entry without a value", Bytes("\x62\x02\x08\x03", 4), "by_number { key: 3 value {} }",
       "by_number { key: 3 value {} }"},
      {"unknown field inside a map entry", Bytes("\x52\x06\x08\x01\x18\x09\x10\x02", 8), "counts { key: 1 value: 2 }",
       "counts { key: 1 value: 2 }"},
      {"eleven-byte varint", Bytes("\x08\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x01", 12), nullptr, nullptr},
      {"string past the end",
       Bytes("\x2a\x05"
             "abcd",
             6),
       nullptr, nullptr},
      {"nested length past the end", Bytes("\x32\x05\x08\x01", 4), nullptr, nullptr},
      {"truncated tag", Bytes("\x80", 1), nullptr, nullptr},
      {"truncated fixed32", Bytes("\x25\x01\x02\x03", 4), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sample sample;
    ASSERT_EQ(TrivemDecode(sample, c.fields), c.ours != nullptr);
    if (c.ours != nullptr) {
      EXPECT_TRUE(SameValues(FromText(c.ours), ToProto(sample)));
    }
    pb::Sample parsed;
    ASSERT_EQ(parsed.ParseFromString(c.fields), c.theirs != nullptr);
    if (c.theirs != nullptr) {
      parsed.DiscardUnknownFields();
      EXPECT_TRUE(SameValues(FromText(c.theirs), parsed));
    }
  }
}

}  // namespace
