#include "util/serializer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Tavik {

Serializer::Serializer(const void* data, int size)
    : begin_(static_cast<unsigned char*>(const_cast<void*>(data))),
      position_(begin_),
      capacity_(size > 0 ? size : 0),
      borrowed_(true) {}

Serializer::~Serializer() {
  Clear();
}

Serializer::Serializer(Serializer&& other) noexcept
    : begin_(std::exchange(other.begin_, nullptr)),
      position_(std::exchange(other.position_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      borrowed_(std::exchange(other.borrowed_, false)) {}

Serializer& Serializer::operator=(Serializer&& other) noexcept {
  if (this != &other) {
    Clear();
    begin_ = std::exchange(other.begin_, nullptr);
    position_ = std::exchange(other.position_, nullptr);
    capacity_ = std::exchange(other.capacity_, 0);
    borrowed_ = std::exchange(other.borrowed_, false);
  }
  return *this;
}

void Serializer::Clear() {
  if (!borrowed_) {
    std::free(begin_);
  }
  begin_ = nullptr;
  position_ = nullptr;
  capacity_ = 0;
  borrowed_ = false;
}

bool Serializer::Reserve(int n) {
  if (n < 0) {
    return false;
  }
  const long long written = offset();
  if (capacity_ >= written + n) {
    return true;
  }
  if (borrowed_) {
    return false;
  }
  long long grown = capacity_ + std::clamp(capacity_ / 2, 8, kMaxGrowStep);
  if (grown < written + n) {
    grown = written + n + 8;
  }
  if (grown > 0x7fffffff) {
    return false;
  }
  auto* block = static_cast<unsigned char*>(std::realloc(begin_, static_cast<size_t>(grown)));
  if (block == nullptr) {
    return false;
  }
  begin_ = block;
  position_ = block + written;
  capacity_ = static_cast<int>(grown);
  return true;
}

bool Serializer::Write(const void* data, int n) {
  if (!Reserve(n)) {
    return false;
  }
  if (n > 0) {
    std::memcpy(position_, data, static_cast<size_t>(n));
    position_ += n;
  }
  return true;
}

}  // namespace Tavik
