// A map field: one tagged entry a key, in ascending key order, key and value always both written.
#pragma once

#include <map>
#include <type_traits>
#include <utility>

#include "wire/message.h"

namespace trivem {

template <class K, class V, bool Records = std::is_base_of_v<Message, V>>
class MapT final : public MessageField {
  static_assert(std::is_same_v<K, VariantIntT<int>> || std::is_same_v<K, FixedNumberT<unsigned int>>,
                "map keys are int32 varints or fixed32 values");

 public:
  using key_type = typename K::value_type;
  using mapped_type = V;
  using container = std::map<key_type, V>;
  using iterator = typename container::iterator;
  using const_iterator = typename container::const_iterator;

  // The usual container operations of the entries.
  container& entries() { return entries_; }
  const container& entries() const { return entries_; }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  iterator find(key_type key) { return entries_.find(key); }
  const_iterator find(key_type key) const { return entries_.find(key); }
  bool contains(key_type key) const { return entries_.contains(key); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  V& operator[](key_type key) { return entries_[key]; }
  std::size_t erase(key_type key) { return entries_.erase(key); }
  void clear() { entries_.clear(); }

  void Clear() override { entries_.clear(); }
  static constexpr WireType kWireType = kWireLengthDelimited;
  WireType GetWireType() const override { return kWireType; }
  bool IsEmpty() const override { return entries_.empty(); }
  bool IsPrimitive() const override { return false; }
  // A map is written only with its tag.
  int GetSerializedSize() const override { return 0; }
  unsigned char* Serialize(unsigned char* out) const override { return out; }

  int GetSerializedSizeWithTag(int fieldNumber) const override {
    const int tagSize = Coding_CalcSizeOfVarint32(MakeTag(fieldNumber, kWireLengthDelimited));
    int size = 0;
    for (const auto& [key, value] : entries_) {
      const int entry = EntrySize(key, value, true);
      size += tagSize + Coding_CalcSizeOfVarint32(static_cast<unsigned int>(entry)) + entry;
    }
    return size;
  }

  unsigned char* SerializeWithTag(unsigned char* out, int fieldNumber) const override {
    const unsigned int tag = MakeTag(fieldNumber, kWireLengthDelimited);
    for (const auto& [key, value] : entries_) {
      out = Coding_WriteVarint32(tag, out);
      out = Coding_WriteVarint32(static_cast<unsigned int>(EntrySize(key, value, false)), out);
      const K keyField(key);
      out = Coding_WriteVarint32(MakeTag(1, keyField.GetWireType()), out);
      out = keyField.Serialize(out);
      out = Coding_WriteVarint32(MakeTag(2, value.GetWireType()), out);
      if constexpr (Records) {
        out = WriteLengthPrefixed(value, TableOf(value), out);
      } else {
        out = value.Serialize(out);
      }
    }
    return out;
  }

  bool Unserialize(Cursor& cursor, Cursor end, WireType wire) override {
    int length = 0;
    Cursor p = cursor;
    if (!Accepts(kWireLengthDelimited, wire) || !Coding_ReadLength(length, p, end)) {
      return false;
    }
    const Cursor entryEnd = p + length;
    K key;
    V value;
    bool hasKey = false;
    while (p < entryEnd) {
      unsigned int tag = 0;
      if (!Coding_ReadVarint32(tag, p, entryEnd)) {
        return false;
      }
      const auto type = static_cast<WireType>(tag & 7);
      bool ok = true;
      switch (tag >> 3) {
        case 1:
          ok = key.Unserialize(p, entryEnd, type);
          hasKey = ok;
          break;
        case 2:
          if constexpr (Records) {
            ok = ReadLengthPrefixed(value, TableOf(value), p, entryEnd, type);
          } else {
            ok = value.Unserialize(p, entryEnd, type);
          }
          break;
        default:
          ok = Coding_SkipField(p, entryEnd, type);
          break;
      }
      if (!ok) {
        return false;
      }
    }
    // An entry without a key changes nothing.
    if (hasKey) {
      entries_[key.value()] = std::move(value);
    }
    cursor = entryEnd;
    return true;
  }

 private:
  // Key tag and value tag take a byte each; record sizes are counted in the sizing pass and reused when writing.
  static int EntrySize(key_type key, const V& value, bool sizing) {
    int valueSize = 0;
    if constexpr (Records) {
      const int fields = sizing ? value.SizeOfFields(TableOf(value)) : value.CachedSize();
      valueSize = Coding_CalcSizeOfVarint32(static_cast<unsigned int>(fields)) + fields;
    } else {
      valueSize = value.GetSerializedSize();
    }
    return 2 + K(key).GetSerializedSize() + valueSize;
  }

  container entries_;
};

}  // namespace trivem
