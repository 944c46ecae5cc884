// The lobby's login reply with 60 rooms, decoded and encoded by the record encoding and by generated protobuf code.
#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "login_reply.pb.h"
#include "protocol/lobby.h"
#include "util/serializer.h"
#include "wire/trivem.h"

namespace {

namespace pb = teahouse::bench;

// Fifteen names times four grades in Rooms(). A higher count would make i / 4 reach 15 and read
// past the end of kGames.
constexpr int kRooms = 60;

// One room's values, free of either encoding, so that TrivemReply and ProtoReply fill their rooms
// from the same source.
struct RoomValues {
  int gameId;
  std::string name;
  int grade;
  int baseScore;
  int minGold;
  int maxGold;
  int gameKind;
};

// Fifteen games of four grades each, as a real catalogue has them.
std::vector<RoomValues> Rooms() {
  static const char* const kGames[] = {"斗地主", "长沙麻将", "岳阳麻将", "二人麻将", "国标麻将",
                                       "跑得快", "牛牛",     "三人三星", "德州扑克", "拼三张",
                                       "天游棍", "军棋",     "象棋",     "捕鱼",     "欢乐斗地主"};
  static const char* const kGrades[] = {"新手场", "初级场", "中级场", "高级场"};
  std::vector<RoomValues> rooms;
  for (int i = 0; i < kRooms; ++i) {
    const int game = i / 4;
    const int grade = i % 4;
    int base = 10;
    for (int g = 0; g < grade; ++g) {
      base *= 10;
    }
    // For i = 5, game and grade are both 1: id 5002, grade 2, base score 100, gold from 2000 to
    // 200000, kind 2. The fourth grade gets a maximum of 0 in place of base * 2000.
    rooms.push_back({5001 + game, std::string(kGames[game]) + "·" + kGrades[grade], grade + 1, base, base * 20,
                     grade == 3 ? 0 : base * 2000, 1 + game % 3});
  }
  return rooms;
}

plovex::MSG_LOBBY_LOGIN_REPLY TrivemReply() {
  plovex::MSG_LOBBY_LOGIN_REPLY reply;
  reply.result = 0;
  reply.userId = 10086001u;
  reply.serverTime = 1798416000u;
  reply.baseInfo->name = "茶馆常客";
  reply.baseInfo->sex = 2;
  reply.baseInfo->headAddress = "http://img.example.invalid/head/10086001.png";
  reply.coins->coins[1] = 1234567;
  reply.coins->coins[3] = 12;
  reply.vip->level = 3;
  reply.vip->expiry = 1800000000u;
  // ProtoReply sets nothing to match this, so the comparison in Body holds only while a domainId
  // of 0 adds no bytes after the first four.
  reply.gameState->domainId = 0;
  reply.checkin->totalDays = 17;
  reply.checkin->canSignToday = true;
  reply.checkin->goldToday = 500;
  reply.checkin->goldTomorrow = 800;
  reply.relief->receiptsPerDay = 3;
  reply.relief->receiptsLeft = 2;
  reply.relief->goldPerReceipt = 2000;
  reply.flags->firstChargeOpen = true;
  reply.flags->signInPossible = true;
  for (const RoomValues& values : Rooms()) {
    plovex::QVM_ROOM& room = reply.rooms->rooms.emplace_back();
    room.gameId = values.gameId;
    room.name = values.name;
    room.grade = values.grade;
    room.baseScore = values.baseScore;
    room.minGold = values.minGold;
    room.maxGold = values.maxGold;
    room.gameKind = values.gameKind;
  }
  return reply;
}

// Carries TrivemReply's values under the generated names. A value changed in one must be changed
// in the other, or Body aborts the run.
pb::LoginReply ProtoReply() {
  pb::LoginReply reply;
  reply.set_result(0);
  reply.set_user_id(10086001u);
  reply.set_server_time(1798416000u);
  reply.mutable_base_info()->set_name("茶馆常客");
  reply.mutable_base_info()->set_sex(2);
  reply.mutable_base_info()->set_head_url("http://img.example.invalid/head/10086001.png");
  (*reply.mutable_coins()->mutable_coins())[1] = 1234567;
  (*reply.mutable_coins()->mutable_coins())[3] = 12;
  reply.mutable_vip()->set_level(3);
  reply.mutable_vip()->set_expiry(1800000000u);
  reply.mutable_checkin()->set_total_days(17);
  reply.mutable_checkin()->set_can_sign_in(true);
  reply.mutable_checkin()->set_gold_today(500);
  reply.mutable_checkin()->set_gold_tomorrow(800);
  reply.mutable_relief()->set_per_day(3);
  reply.mutable_relief()->set_left_today(2);
  reply.mutable_relief()->set_gold(2000);
  reply.mutable_flags()->set_first_charge(true);
  reply.mutable_flags()->set_sign_in(true);
  for (const RoomValues& values : Rooms()) {
    pb::Room* room = reply.mutable_room_list()->add_rooms();
    room->set_game_id(values.gameId);
    room->set_name(values.name);
    room->set_grade(values.grade);
    room->set_base_score(values.baseScore);
    room->set_min_gold(values.minGold);
    room->set_max_gold(values.maxGold);
    room->set_game_kind(values.gameKind);
  }
  return reply;
}

// Returns a copy of the bytes, so the result does not depend on the local serializer. A failed
// encode aborts the whole run.
std::string TrivemBody() {
  Tavik::Serializer out;
  if (!TrivemReply().SerializeWithSR(out)) {
    std::abort();
  }
  return {reinterpret_cast<const char*>(out.begin()), static_cast<size_t>(out.offset())};
}

// Both sides must write the same fields, or the comparison means nothing.
const std::string& Body() {
  // Built and checked once, on the first call. The decoders call Body before their loops and the
  // encoders only after theirs, so this work is not timed.
  static const std::string body = [] {
    std::string trivemBody = TrivemBody();
    std::string protoFields;
    {
      // The coded stream hands its unused buffer space back when it is destroyed, so protoFields
      // has its final length only after this block.
      google::protobuf::io::StringOutputStream stream(&protoFields);
      google::protobuf::io::CodedOutputStream coded(&stream);
      // Protobuf leaves the order of map entries open otherwise. With it fixed, the two coins
      // entries come out the same way each run and can be compared byte for byte.
      coded.SetSerializationDeterministic(true);
      ProtoReply().SerializeToCodedStream(&coded);
    }
    // The record encoding puts four bytes ahead of the fields. They are left out here, and
    // everything from the fifth byte on must be equal, length included.
    if (trivemBody.compare(4, std::string::npos, protoFields) != 0) {
      std::fprintf(stderr, "the two login replies differ\n");
      std::abort();
    }
    return trivemBody;
  }();
  return body;
}

// Takes the body whole, its first four bytes included. The reply is new in each iteration, so
// building and destroying it counts too, as in ProtobufDecode.
void TrivemDecode(benchmark::State& state) {
  const std::string& body = Body();
  for (auto _ : state) {
    plovex::MSG_LOBBY_LOGIN_REPLY reply;
    if (!trivem::Decode(reply, body.data(), static_cast<int>(body.size()))) {
      state.SkipWithError("decode failed");
      break;
    }
    benchmark::DoNotOptimize(reply);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}

void ProtobufDecode(benchmark::State& state) {
  const std::string& body = Body();
  for (auto _ : state) {
    pb::LoginReply reply;
    // The generated parser knows only the fields, so it starts past the four leading bytes.
    if (!reply.ParseFromArray(body.data() + 4, static_cast<int>(body.size() - 4))) {
      state.SkipWithError("parse failed");
      break;
    }
    benchmark::DoNotOptimize(reply);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}

// As a message is sent: a new buffer each time.
void TrivemEncode(benchmark::State& state) {
  const plovex::MSG_LOBBY_LOGIN_REPLY reply = TrivemReply();
  for (auto _ : state) {
    Tavik::Serializer out;
    if (!reply.SerializeWithSR(out)) {
      state.SkipWithError("encode failed");
      break;
    }
    benchmark::DoNotOptimize(out.begin());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Body().size()));
}

// Deterministic order is not asked for here, unlike in Body, so the two coins entries may swap
// places. The length stays the same, and no sorting of the map is timed.
void ProtobufEncode(benchmark::State& state) {
  const pb::LoginReply reply = ProtoReply();
  for (auto _ : state) {
    std::string out;
    if (!reply.SerializeToString(&out)) {
      state.SkipWithError("serialize failed");
      break;
    }
    benchmark::DoNotOptimize(out.data());
  }
  // Four bytes more than out holds, so that both encoders are credited with the same amount a
  // message and their rates differ by time alone.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Body().size()));
}

BENCHMARK(TrivemDecode);
BENCHMARK(ProtobufDecode);
BENCHMARK(TrivemEncode);
BENCHMARK(ProtobufEncode);

}  // namespace
