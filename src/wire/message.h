// Records: a class whose members are fields, described by a table of field numbers, and messages with an opcode.
//
// A record lists its fields once, in a table sorted by field number:
//
//   struct QVM_VIP final : trivem::Message {
//     trivem::VariantIntT<int> level;
//     trivem::FixedNumberT<unsigned int> expiry;
//     trivem::Metadata GetMetadata() const override {
//       static constexpr trivem::FieldTable kFields{
//           trivem::Field<1, &QVM_VIP::level>,
//           trivem::Field<2, &QVM_VIP::expiry>,
//       };
//       return trivem::SortedFields(kFields);
//     }
//   };
//
// The table's rows are types, so that sizing, writing and reading a record are unrolled over its members at compile
// time; the table of numbers that clearing and outside readers walk is built from the same rows.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <type_traits>

#include "wire/number_fields.h"
#include "wire/serializable_object.h"
#include "wire/string_field.h"

namespace trivem {

class Message;

// The field classes that most members are of, and kOther for the rest (nested records, lists, maps).
enum class FieldKind : unsigned char { kOther, kVarint, kBool, kZigZag, kFixed, kString };

// One row of a record's table as it is looked at from outside the record's class: a field number, the member's class
// and how to reach the member.
struct FieldEntry {
  int number;
  MessageField& (*access)(Message&);
  FieldKind kind;
};

// The operations of a record's whole field list, unrolled over its members.
struct RecordOps {
  // The fields' bytes with their tags.
  int (*size)(const Message&);
  unsigned char* (*write)(const Message&, unsigned char*);
  bool (*isEmpty)(const Message&);
  // Reads tagged fields from the cursor to end; false on malformed input.
  bool (*read)(Message&, Cursor&, Cursor);
};

namespace detail {

inline int NoFieldsSize(const Message&) {
  return 0;
}
inline unsigned char* NoFieldsWrite(const Message&, unsigned char* out) {
  return out;
}
inline bool NoFieldsEmpty(const Message&) {
  return true;
}
bool NoFieldsRead(Message&, Cursor& cursor, Cursor end);

inline constexpr RecordOps kNoFields{&NoFieldsSize, &NoFieldsWrite, &NoFieldsEmpty, &NoFieldsRead};

}  // namespace detail

// A record's table: its rows by ascending field number, and the operations unrolled over them. A record without
// fields returns the empty one, {}.
class Metadata : public std::span<const FieldEntry> {
 public:
  constexpr Metadata() : ops_(&detail::kNoFields) {}
  constexpr Metadata(std::span<const FieldEntry> table, const RecordOps& ops)
      : std::span<const FieldEntry>(table), ops_(&ops) {}

  constexpr const RecordOps& ops() const { return *ops_; }

 private:
  const RecordOps* ops_;
};

namespace detail {

// Lists and maps write a tag an element or entry; the other classes write one tag before their value.
template <class F>
constexpr bool kWritesOwnTags =
    !std::is_same_v<decltype(&F::GetSerializedSizeWithTag), int (MessageField::*)(int) const>;

// A class that sizes and writes itself with its tag, and is left out when it is empty.
template <class F>
concept WritesWithTag = requires(const F& field, unsigned char* out) {
  { field.SizeWithTag(1) } -> std::same_as<int>;
  { field.WriteWithTag(out, 1u) } -> std::same_as<unsigned char*>;
};

// A class that reads the run of its values that follow one another under one tag (the lists).
template <class F>
concept ReadsRuns = requires(F& field, Cursor& cursor, WireType wire) {
  { field.UnserializeRun(cursor, cursor, wire, 1u) } -> std::same_as<bool>;
};

template <class F>
constexpr FieldKind KindOf() {
  if constexpr (std::is_same_v<F, VariantIntT<int>>) {
    return FieldKind::kVarint;
  } else if constexpr (std::is_same_v<F, VariantIntT<bool>>) {
    return FieldKind::kBool;
  } else if constexpr (std::is_same_v<F, ZigZagVariantIntT<int>>) {
    return FieldKind::kZigZag;
  } else if constexpr (std::is_same_v<F, FixedNumberT<unsigned int>>) {
    return FieldKind::kFixed;
  } else if constexpr (std::is_same_v<F, StringField>) {
    return FieldKind::kString;
  } else {
    return FieldKind::kOther;
  }
}

template <int Number, auto Member>
struct FieldRow;

// One row of a table: the member at a field number. A member's dynamic type is its declared class, so the calls below
// name that class and are not dispatched; each is inlined into the record's unrolled operations.
template <int Number, class R, class F, F R::*Member>
struct FieldRow<Number, Member> {
  using Record = R;
  static constexpr int kNumber = Number;
  static constexpr unsigned int kTag = MakeTag(Number, F::kWireType);
  static constexpr int kTagSize = Coding_CalcSizeOfVarint32(kTag);

  static MessageField& Get(Message& record) { return static_cast<R&>(record).*Member; }

  // A list reads the whole run of its elements that follow one another under the tag.
  static bool Read(Message& record, Cursor& cursor, Cursor end, WireType wire) {
    F& field = static_cast<R&>(record).*Member;
    if constexpr (ReadsRuns<F>) {
      return field.UnserializeRun(cursor, end, wire, MakeTag(Number, wire));
    } else {
      return field.F::Unserialize(cursor, end, wire);
    }
  }

  // The member's bytes with its tag; 0 and nothing written when it is empty.
  static int SizeWithTag(const R& record) {
    const F& field = record.*Member;
    if constexpr (WritesWithTag<F>) {
      return field.SizeWithTag(kTagSize);
    } else {
      if (field.F::IsEmpty()) {
        return 0;
      }
      if constexpr (kWritesOwnTags<F>) {
        return field.F::GetSerializedSizeWithTag(Number);
      } else {
        return kTagSize + field.F::GetSerializedSize();
      }
    }
  }

  static unsigned char* WriteWithTag(const R& record, unsigned char* out) {
    const F& field = record.*Member;
    if constexpr (WritesWithTag<F>) {
      return field.WriteWithTag(out, kTag);
    } else {
      if (field.F::IsEmpty()) {
        return out;
      }
      if constexpr (kWritesOwnTags<F>) {
        return field.F::SerializeWithTag(out, Number);
      } else {
        return field.F::Serialize(Coding_WriteVarint32(kTag, out));
      }
    }
  }

  static bool IsEmpty(const R& record) { return (record.*Member).F::IsEmpty(); }

  static constexpr FieldEntry Entry() { return FieldEntry{Number, &Get, KindOf<F>()}; }
};

template <class... Rows>
consteval bool Ascending() {
  constexpr int numbers[] = {Rows::kNumber..., 0};
  for (std::size_t i = 1; i < sizeof...(Rows); ++i) {
    if (numbers[i - 1] >= numbers[i]) {
      return false;
    }
  }
  return true;
}

// The operations of a whole table, a fold over its rows. Sizing and writing are flattened: the code of every member,
// and of the records nested in it, is inlined into the record's own function, straight-line as a hand-written
// encoder would be.
template <class... Rows>
struct FieldList {
  static_assert(Ascending<Rows...>(), "record fields must be listed once each, by ascending field number");

  [[gnu::flatten]] static int Size(const Message& record) {
    return (0 + ... + Rows::SizeWithTag(static_cast<const typename Rows::Record&>(record)));
  }

  [[gnu::flatten]] static unsigned char* Write(const Message& record, unsigned char* out) {
    ((out = Rows::WriteWithTag(static_cast<const typename Rows::Record&>(record), out)), ...);
    return out;
  }

  static bool IsEmpty(const Message& record) {
    return (true && ... && Rows::IsEmpty(static_cast<const typename Rows::Record&>(record)));
  }

  // Reading is unrolled too: a tag's number is compared with each row's in turn, and the row's read, which names the
  // member's class, is inlined at its place, as the cases of a switch would be. A number of no row is stepped over.
  [[gnu::flatten]] static bool Read(Message& record, Cursor& cursor, Cursor end) {
    while (cursor < end) {
      unsigned int tag = 0;
      if (!Coding_ReadVarint32(tag, cursor, end)) {
        return false;
      }
      const auto wire = static_cast<WireType>(tag & 7);
      const auto number = static_cast<int>(tag >> 3);
      bool read = false;
      const bool known =
          ((number == Rows::kNumber && ((read = Rows::Read(record, cursor, end, wire)), true)) || ... || false);
      if (!known) {
        read = Coding_SkipField(cursor, end, wire);
      }
      if (!read) {
        return false;
      }
    }
    return true;
  }

  static constexpr std::array<FieldEntry, sizeof...(Rows)> kEntries{Rows::Entry()...};
  static constexpr RecordOps kOps{&Size, &Write, &IsEmpty, &Read};
};

}  // namespace detail

// The table row for the member at a field number: trivem::Field<3, &QVM_ROOM::name>.
template <int Number, auto Member>
inline constexpr detail::FieldRow<Number, Member> Field{};

// A record's rows, listed once each by ascending field number; one out of order does not compile.
template <class... Rows>
struct FieldTable {
  constexpr explicit FieldTable(Rows...) {}
};

template <class... Rows>
FieldTable(Rows...) -> FieldTable<Rows...>;

// The record's table for its GetMetadata.
template <class... Rows>
constexpr Metadata SortedFields(const FieldTable<Rows...>&) {
  using List = detail::FieldList<Rows...>;
  return Metadata(List::kEntries, List::kOps);
}

// A data record: fields only, carried inside another record or as encoded bytes.
class Message : public SerializableObject {
 public:
  ~Message() override = default;

  // The record's fields by ascending number; a table that lives for the whole run.
  virtual Metadata GetMetadata() const = 0;

  void Clear() override;
  WireType GetWireType() const override { return kWireLengthDelimited; }
  bool IsEmpty() const override;
  bool IsPrimitive() const override { return false; }
  int GetSerializedSize() const override { return SizeOfFields(); }
  unsigned char* Serialize(unsigned char* out) const override { return SerializeFields(out); }
  bool Unserialize(Cursor& cursor, Cursor end, WireType wire) override;

  // The fields alone: sized (and the size kept for the writing pass), written and read.
  int SizeOfFields() const { return SizeOfFields(GetMetadata()); }
  int CachedSize() const { return cachedSize_; }
  unsigned char* SerializeFields(unsigned char* out) const { return SerializeFields(GetMetadata(), out); }
  // Fields absent from the input keep their values; repeated fields append and map entries are set.
  bool UnserializeFields(Cursor& cursor, Cursor end) { return UnserializeFields(GetMetadata(), cursor, end); }

  // The same with the record's own table, which a caller that knows the record's class passes without a virtual call.
  int SizeOfFields(Metadata table) const {
    cachedSize_ = table.ops().size(*this);
    return cachedSize_;
  }
  unsigned char* SerializeFields(Metadata table, unsigned char* out) const { return table.ops().write(*this, out); }
  bool UnserializeFields(Metadata table, Cursor& cursor, Cursor end) { return table.ops().read(*this, cursor, end); }
  bool IsEmpty(Metadata table) const { return table.ops().isEmpty(*this); }

 protected:
  Message() = default;
  Message(const Message&) = default;
  Message(Message&&) = default;
  Message& operator=(const Message&) = default;
  Message& operator=(Message&&) = default;

 private:
  MessageField& FieldAt(const FieldEntry& entry) const { return entry.access(const_cast<Message&>(*this)); }

  mutable int cachedSize_ = 0;
};

// A message body: its 32-bit opcode, little-endian, then its fields.
class MessageWithOpcode : public Message {
 public:
  virtual unsigned int GetOpcode() const = 0;

  int GetSerializedSize() const override { return 4 + SizeOfFields(); }
  unsigned char* Serialize(unsigned char* out) const override;
  // The opcode is read but not compared with the record's own.
  bool Unserialize(Cursor& cursor, Cursor end, WireType wire) override;
};

// A message whose opcode is known at compile time, so that listeners can be typed by the record.
template <unsigned int Opcode>
class OpcodeMessage : public MessageWithOpcode {
 public:
  static constexpr unsigned int kOpcode = Opcode;
  unsigned int GetOpcode() const final { return Opcode; }
};

// The table of a record whose class is known here.
template <class R>
Metadata TableOf(const R& record) {
  return record.R::GetMetadata();
}

// A record written inside another: its length as a varint, then its fields. The length comes from the sizing pass
// and is mended when the record was not sized first.
inline int SizeOfLengthPrefixed(const Message& record, Metadata table) {
  const int size = record.SizeOfFields(table);
  return Coding_CalcSizeOfVarint32(static_cast<unsigned int>(size)) + size;
}

inline int SizeOfLengthPrefixed(const Message& record) {
  return SizeOfLengthPrefixed(record, record.GetMetadata());
}

namespace detail {

// Writes the prefix of fields written after a stale one again, with their actual length, and moves them behind it.
unsigned char* MendLengthPrefix(unsigned char* out, unsigned char* fields, unsigned char* end);

}  // namespace detail

inline unsigned char* WriteLengthPrefixed(const Message& record, Metadata table, unsigned char* out) {
  int size = record.CachedSize();
  if (size == 0) {
    size = record.SizeOfFields(table);
  }
  unsigned char* fields = Coding_WriteVarint32(static_cast<unsigned int>(size), out);
  unsigned char* end = record.SerializeFields(table, fields);
  if (end - fields == size) {
    return end;
  }
  return detail::MendLengthPrefix(out, fields, end);
}

inline unsigned char* WriteLengthPrefixed(const Message& record, unsigned char* out) {
  return WriteLengthPrefixed(record, record.GetMetadata(), out);
}

// Reads a length-prefixed record; a record that comes twice merges. Inline, so that where the record's class is known
// its table's read is called directly.
inline bool ReadLengthPrefixed(Message& record, Metadata table, Cursor& cursor, Cursor end, WireType wire) {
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

inline bool ReadLengthPrefixed(Message& record, Cursor& cursor, Cursor end, WireType wire) {
  return ReadLengthPrefixed(record, record.GetMetadata(), cursor, end, wire);
}

// Decodes a received message body; the record is usable only when this returns true.
bool Decode(MessageWithOpcode& message, const void* body, int length);

}  // namespace trivem
