// Decodes arbitrary bytes as several records; whatever decodes must write bytes that decode again and write the
// same bytes once more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "protocol/data_records.h"
#include "protocol/knockout_match.h"
#include "protocol/lobby.h"
#include "protocol/table.h"
#include "util/serializer.h"
#include "wire/crosscheck_records.h"
#include "wire/trivem.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

std::string Encode(const trivem::SerializableObject& record) {
  Tavik::Serializer out;
  Require(record.SerializeWithSR(out));
  Require(out.offset() == record.GetSerializedSize());
  return {reinterpret_cast<const char*>(out.begin()), static_cast<size_t>(out.offset())};
}

// A message body: the opcode, then the fields.
template <class M>
void MessageRoundTrip(const uint8_t* data, size_t size) {
  M first;
  if (!trivem::Decode(first, data, static_cast<int>(size))) {
    return;
  }
  const std::string bytes = Encode(first);
  M second;
  Require(trivem::Decode(second, bytes.data(), static_cast<int>(bytes.size())));
  Require(Encode(second) == bytes);
}

// A data record read from a borrowed buffer, which a successful decode reads to its end.
template <class R>
void RecordRoundTrip(const uint8_t* data, size_t size) {
  R first;
  Tavik::Serializer in(data, static_cast<int>(size));
  if (!first.UnserializeWithSR(in, trivem::kWireUnchecked)) {
    return;
  }
  Require(in.offset() == static_cast<int>(size));
  const std::string bytes = Encode(first);
  R second;
  Tavik::Serializer again(bytes.data(), static_cast<int>(bytes.size()));
  Require(second.UnserializeWithSR(again, trivem::kWireUnchecked));
  Require(Encode(second) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) {
    return 0;
  }
  MessageRoundTrip<crosscheck::Sample>(data, size);
  RecordRoundTrip<crosscheck::Inner>(data, size);
  RecordRoundTrip<crosscheck::Leaf>(data, size);
  // Common records with every field class: nested records, lists of records and numbers, maps of each kind.
  MessageRoundTrip<plovex::MSG_LOBBY_LOGIN_REPLY>(data, size);
  MessageRoundTrip<plovex::MSG_LOBBY_ROLE_DATA_NOTIFY>(data, size);
  MessageRoundTrip<plovex::MSG_TABLE_WELCOME_NOTIFY>(data, size);
  MessageRoundTrip<plovex::MSG_KMATCH_PROFILE_LIST_NOTIFY>(data, size);
  MessageRoundTrip<plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN>(data, size);
  RecordRoundTrip<plovex::QVM_TASK_LIST>(data, size);
  return 0;
}
