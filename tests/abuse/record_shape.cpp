#include "abuse/record_shape.h"

#include <utility>

namespace abuse {
namespace {

// Inner field numbers tried; the records of this system number their fields well below it.
constexpr int kHighestInnerNumber = 40;
// A field number no record uses, for the body that differs from a probe only in the field it names.
constexpr int kUnusedNumber = (1 << 29) - 1;
// Records nest this deep at most; deeper ones are left empty.
constexpr int kDeepest = 6;

class Learner {
 public:
  Learner(unsigned opcode, const Decoder& decode) : opcode_(opcode), decode_(decode) {}

  // The fields at a path of nested record fields (outermost first), trying the given numbers.
  RecordShape Learn(const std::vector<int>& path, const std::vector<int>& numbers) {
    RecordShape shape;
    // Fields learned so far at each depth go with every later probe: a map entry keeps its value only beside its key.
    known_.resize(path.size() + 1);
    known_[path.size()].clear();
    for (const int number : numbers) {
      const auto plain = Try(path, Tag(kUnusedNumber, trivem::kWireVarint) + Varint(2));
      if (!plain) {
        break;
      }
      const std::string asVarint = Tag(number, trivem::kWireVarint) + Varint(2);
      if (const auto kept = Try(path, asVarint)) {
        // A number skipped as unknown writes the same bytes as the unused one.
        if (*kept != *plain) {
          shape.fields.push_back({number, RecordShape::Kind::kVarint, nullptr});
          known_[path.size()] += asVarint;
        }
        continue;
      }
      const std::string asFixed = Tag(number, trivem::kWireFixed32) + Fixed32(2);
      if (Try(path, asFixed)) {
        shape.fields.push_back({number, RecordShape::Kind::kFixed, nullptr});
        known_[path.size()] += asFixed;
        continue;
      }
      // A byte that cannot begin a field: only a byte string takes it.
      const std::string asText = Tag(number, trivem::kWireLengthDelimited) + LengthPrefixed("\xff");
      if (Try(path, asText)) {
        shape.fields.push_back({number, RecordShape::Kind::kText, nullptr});
        known_[path.size()] += asText;
        continue;
      }
      shape.fields.push_back({number, RecordShape::Kind::kRecord, Inner(path, number)});
    }
    known_.resize(path.size());
    return shape;
  }

 private:
  std::shared_ptr<const RecordShape> Inner(std::vector<int> path, int number) {
    if (path.size() + 1 >= kDeepest) {
      return std::make_shared<const RecordShape>();
    }
    path.push_back(number);
    std::vector<int> numbers;
    numbers.reserve(kHighestInnerNumber);
    for (int n = 1; n <= kHighestInnerNumber; ++n) {
      numbers.push_back(n);
    }
    return std::make_shared<const RecordShape>(Learn(path, numbers));
  }

  // The probe at the depth of the path, beside what is known at every depth.
  std::optional<std::string> Try(const std::vector<int>& path, const std::string& probe) const {
    std::string content = known_[path.size()] + probe;
    for (std::size_t depth = path.size(); depth-- > 0;) {
      content = known_[depth] + Tag(path[depth], trivem::kWireLengthDelimited) + LengthPrefixed(content);
    }
    return decode_(Fixed32(opcode_) + content);
  }

  unsigned opcode_;
  const Decoder& decode_;
  std::vector<std::string> known_;
};

RecordShape::Kind KindOf(trivem::FieldKind kind) {
  switch (kind) {
    case trivem::FieldKind::kFixed:
      return RecordShape::Kind::kFixed;
    case trivem::FieldKind::kString:
      return RecordShape::Kind::kText;
    default:
      return RecordShape::Kind::kVarint;
  }
}

}  // namespace

RecordShape LearnShape(trivem::Metadata table, unsigned opcode, const Decoder& decode) {
  Learner learner(opcode, decode);
  RecordShape shape;
  for (const trivem::FieldEntry& entry : table) {
    if (entry.kind != trivem::FieldKind::kOther) {
      shape.fields.push_back({entry.number, KindOf(entry.kind), nullptr});
      continue;
    }
    // The other classes: a list of numbers takes its elements one by one as varints, and everything else is a record.
    const RecordShape alone = learner.Learn({}, {entry.number});
    if (!alone.fields.empty()) {
      shape.fields.push_back(alone.fields.front());
    }
  }
  return shape;
}

std::string Varint(unsigned long long value) {
  unsigned char bytes[10];
  const unsigned char* end = trivem::Coding_WriteVarint64(value, bytes);
  return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(end - bytes)};
}

std::string Fixed32(unsigned value) {
  unsigned char bytes[4];
  trivem::Coding_WriteFixed32(value, bytes);
  return {reinterpret_cast<const char*>(bytes), 4};
}

std::string Tag(int number, trivem::WireType wire) {
  return Varint(trivem::MakeTag(number, wire));
}

std::string LengthPrefixed(std::string_view content) {
  return Varint(content.size()) + std::string(content);
}

}  // namespace abuse
