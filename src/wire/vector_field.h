// A repeated field: packed numbers, or records, one tagged entry each.
#pragma once

#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "wire/message.h"

namespace trivem {

template <class E, bool Packed = !std::is_base_of_v<Message, E>, bool Records = std::is_base_of_v<Message, E>>
class VectorT final : public MessageField {
  static_assert(Packed != Records, "a repeated field holds either packed numbers or records");
  static_assert(!Packed || std::is_same_v<E, VariantIntT<int>> || std::is_same_v<E, VariantIntT<bool>>,
                "packed lists hold varint numbers");

 public:
  using value_type = E;
  using iterator = typename std::vector<E>::iterator;
  using const_iterator = typename std::vector<E>::const_iterator;

  VectorT() = default;
  VectorT(std::initializer_list<E> items) : items_(items) {}
  VectorT(const VectorT& other) : MessageField(other), items_(other.items_) {}
  VectorT(VectorT&& other) noexcept : items_(std::move(other.items_)) {}
  VectorT& operator=(const VectorT& other) {
    items_ = other.items_;
    cachedSize_ = 0;
    return *this;
  }
  VectorT& operator=(VectorT&& other) noexcept {
    items_ = std::move(other.items_);
    cachedSize_ = 0;
    return *this;
  }

  // The usual container operations of the elements.
  std::vector<E>& items() { return items_; }
  const std::vector<E>& items() const { return items_; }
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  E& operator[](std::size_t i) { return items_[i]; }
  const E& operator[](std::size_t i) const { return items_[i]; }
  E& back() { return items_.back(); }
  const E& back() const { return items_.back(); }
  void push_back(const E& item) { items_.push_back(item); }
  void push_back(E&& item) { items_.push_back(std::move(item)); }
  template <class... Args>
  E& emplace_back(Args&&... args) {
    return items_.emplace_back(std::forward<Args>(args)...);
  }
  void reserve(std::size_t n) { items_.reserve(n); }
  void resize(std::size_t n) { items_.resize(n); }
  void clear() { items_.clear(); }

  void Clear() override {
    items_.clear();
    cachedSize_ = 0;
  }
  static constexpr WireType kWireType = kWireLengthDelimited;
  WireType GetWireType() const override { return kWireType; }
  bool IsEmpty() const override { return items_.empty(); }
  bool IsPrimitive() const override { return false; }

  int GetSerializedSize() const override {
    int size = 0;
    if constexpr (Packed) {
      for (const E& item : items_) {
        size += item.GetSerializedSize();
      }
      cachedSize_ = size;
      return Coding_CalcSizeOfVarint32(static_cast<unsigned int>(size)) + size;
    } else {
      for (const E& item : items_) {
        size += SizeOfLengthPrefixed(item, TableOf(item));
      }
      return size;
    }
  }

  unsigned char* Serialize(unsigned char* out) const override {
    if constexpr (Packed) {
      if (cachedSize_ == 0) {
        GetSerializedSize();
      }
      unsigned char* elements = Coding_WriteVarint32(static_cast<unsigned int>(cachedSize_), out);
      unsigned char* end = elements;
      for (const E& item : items_) {
        end = item.Serialize(end);
      }
      if (end - elements == cachedSize_) {
        return end;
      }
      // A stale size: recount and write again.
      GetSerializedSize();
      return Serialize(out);
    } else {
      for (const E& item : items_) {
        out = WriteLengthPrefixed(item, TableOf(item), out);
      }
      return out;
    }
  }

  int GetSerializedSizeWithTag(int fieldNumber) const override {
    if constexpr (Packed) {
      return Coding_CalcSizeOfVarint32(MakeTag(fieldNumber, kWireLengthDelimited)) + GetSerializedSize();
    } else {
      const int tagSize = Coding_CalcSizeOfVarint32(MakeTag(fieldNumber, kWireLengthDelimited));
      return static_cast<int>(items_.size()) * tagSize + GetSerializedSize();
    }
  }

  unsigned char* SerializeWithTag(unsigned char* out, int fieldNumber) const override {
    if constexpr (Packed) {
      return Serialize(Coding_WriteVarint32(MakeTag(fieldNumber, kWireLengthDelimited), out));
    } else {
      const unsigned int tag = MakeTag(fieldNumber, kWireLengthDelimited);
      for (const E& item : items_) {
        out = WriteLengthPrefixed(item, TableOf(item), Coding_WriteVarint32(tag, out));
      }
      return out;
    }
  }

  // As a member of a record, after its tag: this element and each one that follows under the same tag, without going
  // back to the record's loop between them. An empty list of records first makes room for the whole run, so that the
  // elements are not moved as the list grows.
  bool UnserializeRun(Cursor& cursor, Cursor end, WireType wire, unsigned int tag) {
    if constexpr (Records) {
      if (items_.empty() && wire == kWireLengthDelimited) {
        items_.reserve(RunLength(cursor, end, tag));
      }
    }
    if (!Unserialize(cursor, end, wire)) {
      return false;
    }
    while (SkipTag(cursor, end, tag)) {
      if (!Unserialize(cursor, end, wire)) {
        return false;
      }
    }
    return true;
  }

  bool Unserialize(Cursor& cursor, Cursor end, WireType wire) override {
    if constexpr (Packed) {
      if (!Accepts(kWireLengthDelimited, wire)) {
        // An unpacked list: one tagged value each.
        E item;
        if (!item.Unserialize(cursor, end, wire)) {
          return false;
        }
        items_.push_back(std::move(item));
        return true;
      }
      int length = 0;
      Cursor p = cursor;
      if (!Coding_ReadLength(length, p, end)) {
        return false;
      }
      const Cursor runEnd = p + length;
      while (p < runEnd) {
        E item;
        if (!item.Unserialize(p, runEnd, kWireUnchecked)) {
          return false;
        }
        items_.push_back(std::move(item));
      }
      cursor = runEnd;
      return true;
    } else {
      E& item = items_.emplace_back();
      if (!ReadLengthPrefixed(item, TableOf(item), cursor, end, wire)) {
        items_.pop_back();
        return false;
      }
      return true;
    }
  }

 private:
  // Steps over the next tag when it is the given one.
  static bool SkipTag(Cursor& cursor, Cursor end, unsigned int tag) {
    Cursor p = cursor;
    unsigned int next = 0;
    if (p >= end || !Coding_ReadVarint32(next, p, end) || next != tag) {
      return false;
    }
    cursor = p;
    return true;
  }

  // The elements of a run of length-prefixed values under one tag, counted from the first one's length, up to
  // kMostReserved; those that would not fit in the input are not counted. The room is made before any element is read,
  // so that a run whose first element is malformed makes no more room than that.
  static constexpr std::size_t kMostReserved = 1024;
  static std::size_t RunLength(Cursor cursor, Cursor end, unsigned int tag) {
    std::size_t count = 0;
    int length = 0;
    while (count < kMostReserved && Coding_ReadLength(length, cursor, end)) {
      ++count;
      cursor += length;
      if (!SkipTag(cursor, end, tag)) {
        break;
      }
    }
    return count;
  }

  std::vector<E> items_;
  mutable int cachedSize_ = 0;
};

}  // namespace trivem
