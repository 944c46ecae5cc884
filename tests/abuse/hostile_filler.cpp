#include "abuse/hostile_filler.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <vector>

namespace abuse {
namespace {

// A body stays below this, far under a frame's limit, so that a pass keeps its pace.
constexpr std::size_t kBodyBudget = 192 * 1024;

// As the varint's unsigned value: negative numbers take the ten-byte sign-extended form, and the five-byte forms of
// 0x80000000 and 0xFFFFFFFF read as INT_MIN and -1 (and as zigzag, as INT_MIN and INT_MAX).
unsigned long long SignExtended(long long value) {
  return static_cast<unsigned long long>(value);
}

const std::array<unsigned long long, 24> kNumbers = {
    0,
    1,
    2,
    3,
    4,
    5,
    8,
    13,
    54,
    255,
    256,
    65535,
    0x7FFFFFFFull,
    0x80000000ull,
    0xFFFFFFFEull,
    0xFFFFFFFFull,
    SignExtended(-1),
    SignExtended(-2),
    SignExtended(-255),
    SignExtended(INT_MIN),
    SignExtended(INT_MIN + 1),
    SignExtended(LLONG_MIN),
    ~0ull,
    1ull << 40,
};

const std::array<unsigned, 9> kFixed = {
    0, 1, 255, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu, 0xFFFFFF00u, 100000000u,
};

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) {
    out += piece;
  }
  return out;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = {
      "",
      "%s%n%s%n%s%n",
      "%n%n%n%n%n%n%n%n",
      "%99999999s%x%x%x%p",
      "\x80",
      "\xbf\xbf\xbf abc",
      "a\xe4\xb8",
      "\xe4\xb8",
      "\xc0\xaf\xc1\xbf",
      "\xe0\x80\xaf",
      "\xf0\x80\x80\xaf",
      "\xed\xa0\x80\xed\xbf\xbf",
      "\xf4\x90\x80\x80",
      "\xf8\x88\x80\x80\x80\xfc\x84\x80\x80\x80\x80",
      "\xff\xfe\xfd",
      std::string("a\0b\0", 4),
      "../../../../../../etc/passwd",
      "/dev/zero",
      "-1",
      "2147483648",
      "99999999999999999999999999",
      Repeat("\n", 400),
      Repeat("W", 20000),
      Repeat("中", 4000) + "\xe4",
      Repeat("%s", 3000),
      Repeat("\xe4\xb8\xad\x80", 2000),
      Repeat("\xf0\x9f\x98\x80", 2000),
  };
  return texts;
}

void Append(std::string& out, std::string_view piece) {
  out.append(piece.data(), piece.size());
}

}  // namespace

unsigned long long HostileFiller::Number() {
  if (Below(4) == 0) {
    return Below(12);
  }
  if (Below(8) == 0) {
    return random_();
  }
  return kNumbers[static_cast<std::size_t>(Below(static_cast<int>(kNumbers.size())))];
}

unsigned HostileFiller::Fixed() {
  if (Below(4) == 0) {
    return static_cast<unsigned>(Below(12));
  }
  if (Below(8) == 0) {
    return random_();
  }
  return kFixed[static_cast<std::size_t>(Below(static_cast<int>(kFixed.size())))];
}

std::string HostileFiller::Text() {
  if (Below(5) == 0) {
    // Raw bytes, as a field of cards or tiles would carry.
    std::string bytes(static_cast<std::size_t>(Below(6) == 0 ? Below(4096) : Below(40)), '\0');
    for (char& byte : bytes) {
      byte = static_cast<char>(random_());
    }
    return bytes;
  }
  const std::vector<std::string>& texts = Texts();
  return texts[static_cast<std::size_t>(Below(static_cast<int>(texts.size())))];
}

std::string HostileFiller::Body(unsigned opcode, const RecordShape& shape) {
  budget_ = kBodyBudget;
  return Fixed32(opcode) + Fields(shape, 0);
}

std::string HostileFiller::Fields(const RecordShape& shape, int depth) {
  std::vector<const RecordShape::Field*> order;
  order.reserve(shape.fields.size());
  for (const RecordShape::Field& field : shape.fields) {
    order.push_back(&field);
  }
  std::shuffle(order.begin(), order.end(), random_);
  std::string out;
  for (const RecordShape::Field* field : order) {
    // Absent (an empty list), once, a few times, or an over-long list.
    int count = 1;
    switch (Below(10)) {
      case 0:
      case 1:
        count = 0;
        break;
      case 8:
        count = 2 + Below(8);
        break;
      case 9:
        count = depth == 0 ? 100 + Below(1900) : 10 + Below(90);
        break;
      default:
        break;
    }
    for (int i = 0; i < count && out.size() < budget_; ++i) {
      switch (field->kind) {
        case RecordShape::Kind::kVarint:
          Append(out, Tag(field->number, trivem::kWireVarint) + Varint(Number()));
          break;
        case RecordShape::Kind::kFixed:
          Append(out, Tag(field->number, trivem::kWireFixed32) + Fixed32(Fixed()));
          break;
        case RecordShape::Kind::kText:
          Append(out, Tag(field->number, trivem::kWireLengthDelimited) + LengthPrefixed(Text()));
          break;
        case RecordShape::Kind::kRecord:
          Append(out,
                 Tag(field->number, trivem::kWireLengthDelimited) + LengthPrefixed(Fields(*field->record, depth + 1)));
          break;
      }
    }
    budget_ = out.size() < budget_ ? budget_ : 0;
  }
  return out;
}

std::string HostileFiller::Packed(unsigned opcode, int size, int tailWords) {
  const int tail = tailWords > 0 ? Below(tailWords + 1) : 0;
  const auto total = static_cast<std::size_t>(size + 4 * tail);
  std::string body = Fixed32(opcode);
  while (body.size() < total) {
    if (Below(3) == 0) {
      // Four single bytes: seats of 255, cards out of range.
      static constexpr std::array<unsigned char, 6> kBytes = {0, 1, 8, 9, 254, 255};
      for (int b = 0; b < 4; ++b) {
        body.push_back(static_cast<char>(Below(3) == 0 ? random_() : kBytes[static_cast<std::size_t>(Below(6))]));
      }
    } else {
      body += Fixed32(Fixed());
    }
  }
  body.resize(total);
  return body;
}

}  // namespace abuse
