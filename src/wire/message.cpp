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

// The members of the common kinds, sized, written and read here so that the field class's code is inlined. The kinds
// are told apart by a chain of tests, most frequent first, which branch prediction follows better than a jump table.
template <class F>
int SizeOf(const Message& record, const FieldEntry& entry, F Message::*member) {
  const F& field = record.*member;
  return field.IsEmpty() ? 0 : entry.tagSize + field.GetSerializedSize();
}

template <class F>
unsigned char* WriteOf(const Message& record, const FieldEntry& entry, F Message::*member, unsigned char* out) {
  const F& field = record.*member;
  return field.IsEmpty() ? out : field.Serialize(Coding_WriteVarint32(entry.tag, out));
}

bool Read(Message& record, const FieldEntry& entry, Cursor& cursor, Cursor end, WireType wire) {
  const FieldKind kind = entry.kind;
  if (kind == FieldKind::kVarint) {
    return (record.*entry.member.varint).Unserialize(cursor, end, wire);
  }
  if (kind == FieldKind::kString) {
    return (record.*entry.member.text).Unserialize(cursor, end, wire);
  }
  if (kind == FieldKind::kOther) {
    return entry.read(record, cursor, end, wire);
  }
  if (kind == FieldKind::kFixed) {
    return (record.*entry.member.fixed).Unserialize(cursor, end, wire);
  }
  if (kind == FieldKind::kBool) {
    return (record.*entry.member.boolean).Unserialize(cursor, end, wire);
  }
  return (record.*entry.member.zigzag).Unserialize(cursor, end, wire);
}

}  // namespace

void Message::Clear() {
  for (const auto& entry : GetMetadata()) {
    FieldAt(entry).Clear();
  }
  cachedSize_ = 0;
}

bool Message::IsEmpty() const {
  for (const auto& entry : GetMetadata()) {
    const FieldKind kind = entry.kind;
    bool empty = false;
    if (kind == FieldKind::kVarint) {
      empty = (this->*entry.member.varint).IsEmpty();
    } else if (kind == FieldKind::kString) {
      empty = (this->*entry.member.text).IsEmpty();
    } else if (kind == FieldKind::kOther) {
      empty = FieldAt(entry).IsEmpty();
    } else if (kind == FieldKind::kFixed) {
      empty = (this->*entry.member.fixed).IsEmpty();
    } else if (kind == FieldKind::kBool) {
      empty = (this->*entry.member.boolean).IsEmpty();
    } else {
      empty = (this->*entry.member.zigzag).IsEmpty();
    }
    if (!empty) {
      return false;
    }
  }
  return true;
}

int Message::SizeOfFields(Metadata table) const {
  int size = 0;
  for (const auto& entry : table) {
    const FieldKind kind = entry.kind;
    if (kind == FieldKind::kVarint) {
      size += SizeOf(*this, entry, entry.member.varint);
    } else if (kind == FieldKind::kString) {
      size += SizeOf(*this, entry, entry.member.text);
    } else if (kind == FieldKind::kOther) {
      size += entry.sizeWithTag(*this);
    } else if (kind == FieldKind::kFixed) {
      size += SizeOf(*this, entry, entry.member.fixed);
    } else if (kind == FieldKind::kBool) {
      size += SizeOf(*this, entry, entry.member.boolean);
    } else {
      size += SizeOf(*this, entry, entry.member.zigzag);
    }
  }
  cachedSize_ = size;
  return size;
}

unsigned char* Message::SerializeFields(Metadata table, unsigned char* out) const {
  for (const auto& entry : table) {
    const FieldKind kind = entry.kind;
    if (kind == FieldKind::kVarint) {
      out = WriteOf(*this, entry, entry.member.varint, out);
    } else if (kind == FieldKind::kString) {
      out = WriteOf(*this, entry, entry.member.text, out);
    } else if (kind == FieldKind::kOther) {
      out = entry.writeWithTag(*this, out);
    } else if (kind == FieldKind::kFixed) {
      out = WriteOf(*this, entry, entry.member.fixed, out);
    } else if (kind == FieldKind::kBool) {
      out = WriteOf(*this, entry, entry.member.boolean, out);
    } else {
      out = WriteOf(*this, entry, entry.member.zigzag, out);
    }
  }
  return out;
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
      if (!Read(*this, *entry, cursor, end, wire)) {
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
