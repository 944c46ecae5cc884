#include "wire/message.h"

#include <cstring>

namespace trivem {

void Message::Clear() {
  for (const auto& entry : GetMetadata()) {
    FieldAt(entry).Clear();
  }
  cachedSize_ = 0;
}

bool Message::IsEmpty() const {
  return IsEmpty(GetMetadata());
}

bool Message::Unserialize(Cursor& cursor, Cursor end, WireType wire) {
  return Accepts(kWireLengthDelimited, wire) && UnserializeFields(cursor, end);
}

unsigned char* MessageWithOpcode::Serialize(unsigned char* out) const {
  return SerializeFields(Coding_WriteFixed32(GetOpcode(), out));
}

bool MessageWithOpcode::Unserialize(Cursor& cursor, Cursor end, WireType wire) {
  unsigned int opcode = 0;
  return Accepts(kWireLengthDelimited, wire) && Coding_ReadFixed32(opcode, cursor, end) &&
         UnserializeFields(cursor, end);
}

namespace detail {

bool NoFieldsRead(Message&, Cursor& cursor, Cursor end) {
  while (cursor < end) {
    unsigned int tag = 0;
    if (!Coding_ReadVarint32(tag, cursor, end) || !Coding_SkipField(cursor, end, static_cast<WireType>(tag & 7))) {
      return false;
    }
  }
  return true;
}

unsigned char* MendLengthPrefix(unsigned char* out, unsigned char* fields, unsigned char* end) {
  const int actual = static_cast<int>(end - fields);
  unsigned char prefix[5];
  const int prefixSize = static_cast<int>(Coding_WriteVarint32(static_cast<unsigned int>(actual), prefix) - prefix);
  std::memmove(out + prefixSize, fields, static_cast<size_t>(actual));
  std::memcpy(out, prefix, static_cast<size_t>(prefixSize));
  return out + prefixSize + actual;
}

}  // namespace detail

bool Decode(MessageWithOpcode& message, const void* body, int length) {
  if (body == nullptr || length < 0) {
    return false;
  }
  Cursor cursor = static_cast<Cursor>(body);
  return message.Unserialize(cursor, cursor + length, kWireUnchecked);
}

}  // namespace trivem
