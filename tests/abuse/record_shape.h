// What a record's decoder accepts, field by field: learned by asking the decoder itself, so that the records nested in
// a record, its lists and its maps are known without naming their classes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wire/message.h"

namespace abuse {

struct RecordShape {
  // How a field is written: a varint (numbers, booleans, packed lists), four bytes, a byte string, or a record (a
  // nested record, an element of a list of records, or a map entry).
  enum class Kind { kVarint, kFixed, kText, kRecord };
  struct Field {
    int number = 0;
    Kind kind = Kind::kVarint;
    std::shared_ptr<const RecordShape> record;
  };
  std::vector<Field> fields;
};

// Decodes a whole message body and writes the record again; nothing when the body does not decode.
using Decoder = std::function<std::optional<std::string>(std::string_view body)>;

// The fields of a message from its own table, and of what it nests from what its decoder keeps.
RecordShape LearnShape(trivem::Metadata table, unsigned opcode, const Decoder& decode);

template <class R>
std::optional<std::string> DecodeAndWrite(std::string_view body) {
  R record;
  if (!trivem::Decode(record, body.data(), static_cast<int>(body.size()))) {
    return std::nullopt;
  }
  std::string out(static_cast<std::size_t>(record.GetSerializedSize()), '\0');
  auto* begin = reinterpret_cast<unsigned char*>(out.data());
  out.resize(static_cast<std::size_t>(record.Serialize(begin) - begin));
  return out;
}

// The shape of a message class, learned once.
template <class R>
const RecordShape& ShapeOf() {
  static const RecordShape shape = LearnShape(trivem::TableOf(R{}), R::kOpcode, &DecodeAndWrite<R>);
  return shape;
}

// Bytes of the encoding, for the learner and the filler.
std::string Varint(unsigned long long value);
std::string Fixed32(unsigned value);
std::string Tag(int number, trivem::WireType wire);
std::string LengthPrefixed(std::string_view content);

}  // namespace abuse
