#include "wire/message.h"

#include <algorithm>
#include <cstring>

namespace trivem {
namespace {

// Fields usually arrive in table order: try the entry after the one matched last, then that one; a number further on,
// as when empty fields were left out between, is looked for forward from there, and any other by a binary search.
const FieldEntry* FindField(Metadata table, int number, std::size_t& last) {
  const std::size_t next = last + 1;
  if (next < table.size() && table[next].number == number) {
    last = next;
    return &table[next];
  }
  if (last < table.size() && table[last].number == number) {
    return &table[last];
  }
  auto from = table.begin();
  if (next < table.size() && table[next].number < number) {
    from += static_cast<std::ptrdiff_t>(next + 1);
    while (from != table.end() && from->number < number) {
      ++from;
    }
  } else {
    from = std::lower_bound(table.begin(), table.end(), number,
                            [](const FieldEntry& entry, int n) { return entry.number < n; });
  }
  if (from == table.end() || from->number != number) {
    return nullptr;
  }
  last = static_cast<std::size_t>(from - table.begin());
  return &*from;
}

// Calls field with a member of the common kinds as its own class, so that the class's code is inlined, and returns
// other() for a member of the other kinds. The kinds are told apart by a chain of tests, most frequent first, which
// branch prediction follows better than a jump table.
template <class Record, class Field, class Other>
auto WithMember(Record& record, const FieldEntry& entry, Field field, Other other) {
  const FieldKind kind = entry.kind;
  if (kind == FieldKind::kVarint) {
    return field(record.*entry.member.varint);
  }
  if (kind == FieldKind::kString) {
    return field(record.*entry.member.text);
  }
  if (kind == FieldKind::kOther) {
    return other();
  }
  if (kind == FieldKind::kFixed) {
    return field(record.*entry.member.fixed);
  }
  if (kind == FieldKind::kBool) {
    return field(record.*entry.member.boolean);
  }
  return field(record.*entry.member.zigzag);
}

}  // namespace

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

bool Message::UnserializeFields(Metadata table, Cursor& cursor, Cursor end) {
  std::size_t last = table.size();
  while (cursor < end) {
    unsigned int tag = 0;
    if (!Coding_ReadVarint32(tag, cursor, end)) {
      return false;
    }
    const auto wire = static_cast<WireType>(tag & 7);
    const FieldEntry* entry = FindField(table, static_cast<int>(tag >> 3), last);
    if (entry != nullptr) {
      const bool read = WithMember(
          *this, *entry, [&](auto& field) { return field.Unserialize(cursor, end, wire); },
          [&] { return entry->read(*this, cursor, end, wire); });
      if (!read) {
        return false;
      }
    } else if (!Coding_SkipField(cursor, end, wire)) {
      return false;
    }
  }
  return true;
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

unsigned char* MendLengthPrefix(unsigned char* out, unsigned char* fields, unsigned char* end) {
  const int actual = static_cast<int>(end - fields);
  unsigned char prefix[5];
  const int prefixSize = static_cast<int>(Coding_WriteVarint32(static_cast<unsigned int>(actual), prefix) - prefix);
  std::memmove(out + prefixSize, fields, static_cast<size_t>(actual));
  std::memcpy(out, prefix, static_cast<size_t>(prefixSize));
  return out + prefixSize + actual;
}

}  // namespace detail

bool ReadLengthPrefixed(Message& record, Metadata table, Cursor& cursor, Cursor end, WireType wire) {
  int length = 0;
  Cursor p = cursor;
  if (!Accepts(kWireLengthDelimited, wire) || !Coding_ReadLength(length, p, end)) {
    return false;
  }
  const Cursor recordEnd = p + length;
  if (!record.UnserializeFields(table, p, recordEnd)) {
    return false;
  }
  cursor = recordEnd;
  return true;
}

bool Decode(MessageWithOpcode& message, const void* body, int length) {
  if (body == nullptr || length < 0) {
    return false;
  }
  Cursor cursor = static_cast<Cursor>(body);
  return message.Unserialize(cursor, cursor + length, kWireUnchecked);
}

}  // namespace trivem
