// What the record tests share: a record's bytes, and decoding a body or the encoded value of a map entry.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "util/serializer.h"
#include "wire/trivem.h"

namespace protocol_test {

using Bytes = std::vector<unsigned char>;

inline Bytes Encode(const trivem::SerializableObject& object) {
  Tavik::Serializer out;
  EXPECT_TRUE(object.SerializeWithSR(out));
  return {out.begin(), out.begin() + out.offset()};
}

// A message body: the opcode, little-endian, then the fields.
inline Bytes Body(unsigned int opcode, const Bytes& fields) {
  Bytes body{static_cast<unsigned char>(opcode), static_cast<unsigned char>(opcode >> 8),
             static_cast<unsigned char>(opcode >> 16), static_cast<unsigned char>(opcode >> 24)};
  body.insert(body.end(), fields.begin(), fields.end());
  return body;
}

inline bool Decode(trivem::MessageWithOpcode& message, const Bytes& body) {
  return trivem::Decode(message, body.data(), static_cast<int>(body.size()));
}

// Decodes bytes that hold the fields of a data record, as the receiver of a role-data notice does.
inline bool DecodeValue(trivem::Message& record, const trivem::StringField& value) {
  Tavik::Serializer in(value.str().data(), value.size());
  return record.UnserializeWithSR(in, trivem::kWireUnchecked);
}

}  // namespace protocol_test
