// A growable byte buffer: records are written into an owned one and read from one that borrows received bytes.
#pragma once

#include <cstring>
#include <type_traits>

namespace Tavik {

class Serializer {
 public:
  // Growth of an owned buffer is bounded by this step, so a large write does not double a large block.
  static constexpr int kMaxGrowStep = 0x400000;

  Serializer() = default;
  // A reader over bytes owned elsewhere: never grown, never freed.
  Serializer(const void* data, int size);
  ~Serializer();

  Serializer(Serializer&& other) noexcept;
  Serializer& operator=(Serializer&& other) noexcept;
  Serializer(const Serializer&) = delete;
  Serializer& operator=(const Serializer&) = delete;

  // Frees an owned block and forgets everything.
  void Clear();

  unsigned char* begin() const { return begin_; }
  unsigned char* position() const { return position_; }
  int capacity() const { return capacity_; }
  bool borrowed() const { return borrowed_; }

  // Bytes between begin and the position: written so far, or already read.
  int offset() const { return static_cast<int>(position_ - begin_); }
  // Bytes between the position and begin + capacity.
  int remaining() const { return capacity_ - offset(); }

  // Makes room for n more bytes at the position; false for a negative n or a borrowed buffer that has too little.
  bool Reserve(int n);
  // Moves the position by n bytes, which must lie within the capacity.
  void Advance(int n) { position_ += n; }
  // Appends bytes at the position, growing an owned buffer.
  bool Write(const void* data, int n);

  // Reads one element at the position; false, and nothing read, when the whole element does not fit.
  template <class T>
  bool SafeReadElement(T* out) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (remaining() < static_cast<int>(sizeof(T))) {
      return false;
    }
    std::memcpy(out, position_, sizeof(T));
    position_ += sizeof(T);
    return true;
  }

 private:
  unsigned char* begin_ = nullptr;
  unsigned char* position_ = nullptr;
  int capacity_ = 0;
  bool borrowed_ = false;
};

}  // namespace Tavik
