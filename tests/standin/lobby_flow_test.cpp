// The lobby and scene services as a client meets them: login, rooms, tables with robots, leaving, refusals.
#include <set>

#include "protocol/knockout_match.h"
#include "protocol/private_room.h"
#include "protocol/role.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "protocol/timed_match.h"
#include "standin/broadcast_service.h"
#include "standin/result_codes.h"
#include "standin/room_catalogue.h"
#include "standin_fixture.h"
#include "util/serializer.h"

namespace standin_test {
namespace {

using plovex::MSG_LOBBY_ENTER_SCENE_REPLY;
using plovex::MSG_LOBBY_LOGIN_REPLY;
using plovex::MSG_TABLE_WELCOME_NOTIFY;

constexpr netmsg::PROCPATH kKnockoutListPath{0, 0, 1014};
constexpr netmsg::PROCPATH kPrivateRoomPath{plovex::kArenaDomainId, 0, 0};

// The result of any reply: field 1, the same in every reply that has one.
struct AnyResult final : trivem::MessageWithOpcode {
  trivem::FixedNumberT<unsigned int> result;
  unsigned int GetOpcode() const override { return 0; }
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{trivem::Field<1, &AnyResult::result>};
    return trivem::SortedFields(kFields);
  }
};

std::optional<unsigned> ResultOf(const std::optional<std::string>& body) {
  AnyResult reply;
  if (!body || !trivem::Decode(reply, body->data(), static_cast<int>(body->size()))) {
    return std::nullopt;
  }
  return reply.result.value();
}

template <class R>
R DecodeEntry(const plovex::MSG_LOBBY_ROLE_DATA_NOTIFY& notice, int kind) {
  R record;
  const auto entry = notice.dataByKind.find(kind);
  EXPECT_NE(entry, notice.dataByKind.end());
  if (entry != notice.dataByKind.end()) {
    Tavik::Serializer in(entry->second.bytes().data(), entry->second.size());
    EXPECT_TRUE(record.UnserializeWithSR(in, trivem::kWireUnchecked));
  }
  return record;
}

class StandinLobbyTest : public StandinTest {
 protected:
  // Enters a catalogue room and asks for a table; returns the welcome.
  std::optional<MSG_TABLE_WELCOME_NOTIFY> SitDown(support::StandinClient& client, int gameId, int grade = 1) {
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = gameId;
    enter.grade = grade;
    EXPECT_TRUE(client.Send(standin::kLobbyPath, enter));
    const auto entered = client.Expect<MSG_LOBBY_ENTER_SCENE_REPLY>();
    if (!entered || entered->result != 0u) {
      ADD_FAILURE() << "enter refused";
      return std::nullopt;
    }
    scene_ = {entered->domainId, entered->sceneId, 0};
    EXPECT_TRUE(client.Send(scene_, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
    EXPECT_EQ(ResultOf(client.WaitFor(plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY::kOpcode)), 0u);
    return client.Expect<MSG_TABLE_WELCOME_NOTIFY>();
  }

  netmsg::PROCPATH scene_;
};

TEST_F(StandinLobbyTest, LoginCarriesEverythingTheLobbyNeedsThenTheSignedMatches) {
  // The catalogue offers the games that play here, one of each lobby group: cards, mahjong, board and casual.
  standin::GameRegistry games;
  for (const int game : {5001, 6004, 7002}) {
    games.Add(game, [] { return std::unique_ptr<standin::TableGame>(); });
  }
  Start(std::move(games));
  auto client = Connect();
  const auto body = client->Login("host-user-1");
  MSG_LOBBY_LOGIN_REPLY reply;
  ASSERT_TRUE(body && trivem::Decode(reply, body->data(), static_cast<int>(body->size())));
  EXPECT_EQ(reply.result, 0u);
  EXPECT_NE(reply.userId, 0u);
  EXPECT_EQ(reply.serverTime, 1'700'000'000u);
  EXPECT_EQ(reply.baseInfo->name.str(), "U" + std::to_string(reply.userId));
  EXPECT_TRUE(reply.coins->coins.contains(plovex::kCoinGold));
  EXPECT_TRUE(reply.coins->coins.contains(plovex::kCoinArenaCard));
  EXPECT_GT(reply.coins->coins[plovex::kCoinGold], 0);
  EXPECT_EQ(reply.gameState->domainId, 0);

  std::set<int> offered;
  std::set<int> kinds;
  for (const plovex::QVM_ROOM& room : reply.rooms->rooms.items()) {
    offered.insert(room.gameId);
    kinds.insert(room.gameKind);
  }
  EXPECT_EQ(offered, (std::set<int>{5001, 6004, 7002}));
  EXPECT_EQ(reply.rooms->rooms.items().size(), 3u * 4u) << "four grades a game";
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 9}));
  EXPECT_TRUE(client->Expect<plovex::MSG_KMATCH_NOTIFY_SIGNED>());

  // The host's profile is reported without a reply; the change comes back as base info alone.
  plovex::MSG_ROLE_CHANGE_PROPERTY_REQUEST profile;
  profile.name = "茶友";
  profile.headAddress = "12345";
  profile.sex = plovex::kUserSexFemale;
  ASSERT_TRUE(client->Send(standin::kRolePath, profile));
  const auto changed = client->Expect<plovex::MSG_LOBBY_ROLE_DATA_NOTIFY>();
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->dataByKind.size(), 1u);
  const auto info = DecodeEntry<plovex::QVM_ROLE_BASEINFO>(*changed, plovex::kRoleDataBaseInfo);
  EXPECT_EQ(info.name.str(), "茶友");
  EXPECT_EQ(info.sex, plovex::kUserSexFemale);
  EXPECT_FALSE(client->Received(plovex::MSG_ROLE_CHANGE_PROPERTY_REPLY::kOpcode));
}

TEST_F(StandinLobbyTest, ALoginWithoutIdentityIsRefusedWithTheHighBit) {
  auto client = Connect();
  ASSERT_TRUE(client->Send(standin::kLobbyPath, plovex::MSG_LOBBY_LOGIN_REQUEST()));
  const auto reply = client->Expect<MSG_LOBBY_LOGIN_REPLY>();
  ASSERT_TRUE(reply);
  EXPECT_NE(reply->result & 0x80000000u, 0u);
  EXPECT_FALSE(reply->reason.empty());
  EXPECT_TRUE(server_->users().empty());
}

TEST_F(StandinLobbyTest, ASecondLoginOfTheSameUserLogsTheFirstOutAsElsewhere) {
  auto first = LogIn("twice");
  auto second = LogIn("twice");
  const auto kicked = first->Expect<plovex::MSG_LOBBY_LOGOUT_REPLY>();
  ASSERT_TRUE(kicked);
  EXPECT_EQ(kicked->result, standin::kResultLoggedInElsewhere);
  EXPECT_EQ(server_->users().begin()->second.connection, second->connectionId());
}

TEST_F(StandinLobbyTest, EnterJoinAndWelcomeSeatTheUserAmongReadyRobots) {
  unsigned userId = 0;
  auto client = LogIn("sitter", &userId);
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidDoudizhu;
  enter.grade = 1;
  ASSERT_TRUE(client->Send(standin::kLobbyPath, enter));
  const auto entered = client->Expect<MSG_LOBBY_ENTER_SCENE_REPLY>();
  ASSERT_TRUE(entered);
  EXPECT_NE(entered->domainId, 0);
  EXPECT_EQ(entered->profile->gameId, plovex::kPidDoudizhu);
  EXPECT_EQ(entered->profile->tableBase, 100);

  const netmsg::PROCPATH scene{entered->domainId, entered->sceneId, 0};
  ASSERT_TRUE(client->Send(scene, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
  EXPECT_EQ(ResultOf(client->WaitFor(plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY::kOpcode)), 0u);
  const auto welcome = client->Expect<MSG_TABLE_WELCOME_NOTIFY>();
  ASSERT_TRUE(welcome);
  EXPECT_NE(welcome->tableId, 0);
  EXPECT_EQ(welcome->baseGold, 100);
  ASSERT_EQ(welcome->players.size(), 3u);
  ASSERT_TRUE(welcome->players.contains(userId));
  std::set<int> chairs;
  for (const auto& [id, player] : welcome->players) {
    chairs.insert(player.chair);
    EXPECT_EQ(player.userId, id);
    if (id != userId) {
      EXPECT_NE(player.state & plovex::kTablePlayerReady, 0) << "robots wait ready";
      EXPECT_FALSE(player.nickname.empty());
    }
  }
  EXPECT_EQ(chairs, (std::set<int>{0, 1, 2}));
  const auto task = client->Expect<plovex::MSG_ROLE_TASK_ITEM_REPLY>();
  ASSERT_TRUE(task);
  EXPECT_EQ(task->taskId, 11);
  EXPECT_GT(task->task->progressNeeded, 0);

  // Joining again while seated changes tables: the player leaves this one and is welcomed at another.
  ASSERT_TRUE(client->Send(scene, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
  const auto left = client->Expect<plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY>();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->userId, userId);
  EXPECT_EQ(ResultOf(client->WaitFor(plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY::kOpcode)), 0u);
  const auto moved = client->Expect<MSG_TABLE_WELCOME_NOTIFY>();
  ASSERT_TRUE(moved);
  EXPECT_TRUE(moved->players.contains(userId));
  for (const auto& [id, player] : moved->players) {
    EXPECT_TRUE(id == userId || !welcome->players.contains(id)) << "other players at the new table";
  }
  EXPECT_EQ(server_->tables().size(), 1u) << "the table of robots alone went";

  // Ready is told back; without a game of this build the table does not begin.
  const netmsg::PROCPATH table{entered->domainId, entered->sceneId, moved->tableId};
  ASSERT_TRUE(client->Send(table, plovex::MSG_TABLE_READY_REQUEST()));
  const auto ready = client->Expect<plovex::MSG_TABLE_READY_NOTIFY>();
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->userId, userId);
  EXPECT_FALSE(client->Received(plovex::MSG_TABLE_GAME_BEGIN_NOTIFY::kOpcode));
}

TEST_F(StandinLobbyTest, QuickStartWithoutAGradeTakesTheHighestOrdinaryRoomTheGoldAdmits) {
  unsigned userId = 0;
  auto client = LogIn("quick", &userId);
  const standin::User* user = server_->FindUser(userId);
  ASSERT_NE(user, nullptr);
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidDoudizhu;
  enter.grade = 0;
  ASSERT_TRUE(client->Send(standin::kLobbyPath, enter));
  const auto entered = client->Expect<MSG_LOBBY_ENTER_SCENE_REPLY>();
  ASSERT_TRUE(entered);
  ASSERT_EQ(static_cast<int>(entered->result.value()), 0);
  const plovex::QVM_ROOM* expected = standin::QuickStartRoom(plovex::kPidDoudizhu, user->gold);
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(entered->sceneId, expected->grade);
  EXPECT_EQ(standin::RoomCategory(expected->grade), 0) << "never the timed match";
  EXPECT_GE(user->gold, expected->minGold);
  // With the gold of a beginner only the first room admits him; with none at all, still the lowest room.
  EXPECT_EQ(standin::QuickStartRoom(plovex::kPidDoudizhu, 5000)->grade, 1);
  EXPECT_EQ(standin::QuickStartRoom(plovex::kPidDoudizhu, 0)->grade, 1);
  EXPECT_EQ(standin::QuickStartRoom(plovex::kPidDoudizhu, 60000)->grade, 3);
  EXPECT_EQ(standin::QuickStartRoom(12345, 60000), nullptr);
}

TEST_F(StandinLobbyTest, ALoginThatFindsTheUserAtAPlayingTableWelcomesItAgain) {
  unsigned userId = 0;
  auto client = LogIn("returner", &userId);
  const auto welcome = SitDown(*client, plovex::kPidRunFast);
  ASSERT_TRUE(welcome);
  const standin::User& user = server_->users().at(userId);
  standin::Table* table = server_->FindTable({user.domainId, user.sceneId, user.tableId});
  ASSERT_NE(table, nullptr);
  table->setPlaying(true);
  server_->Cut(client->connectionId());
  client->WaitDisconnected();
  client.reset();
  server_->Poll(5);

  auto again = LogIn("returner");
  const auto rewelcome = again->Expect<MSG_TABLE_WELCOME_NOTIFY>();
  ASSERT_TRUE(rewelcome);
  EXPECT_EQ(rewelcome->tableId, welcome->tableId);
  ASSERT_TRUE(rewelcome->players.contains(userId));
  EXPECT_EQ(rewelcome->players.find(userId)->second.state & plovex::kTablePlayerOffline, 0) << "online again";
}

TEST_F(StandinLobbyTest, LeavingTheTableThenTheRoomThenLoggingOut) {
  unsigned userId = 0;
  auto client = LogIn("leaver", &userId);
  const auto welcome = SitDown(*client, plovex::kPidRunFast);
  ASSERT_TRUE(welcome);
  ASSERT_EQ(server_->tables().size(), 1u);

  ASSERT_TRUE(client->Send(scene_, plovex::MSG_SCENE_TABLE_LEAVE_REQUEST()));
  const auto left = client->Expect<plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY>();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->userId, userId);
  EXPECT_EQ(ResultOf(client->WaitFor(plovex::MSG_SCENE_TABLE_LEAVE_REPLY::kOpcode)), 0u);
  EXPECT_TRUE(server_->tables().empty()) << "a table of robots alone goes";
  EXPECT_EQ(server_->users().at(userId).tableId, 0);

  ASSERT_TRUE(client->Send(standin::kLobbyPath, plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST()));
  EXPECT_EQ(ResultOf(client->WaitFor(plovex::MSG_LOBBY_LEAVE_SCENE_REPLY::kOpcode)), 0u);
  EXPECT_EQ(server_->users().at(userId).domainId, 0);

  ASSERT_TRUE(client->Send(standin::kLobbyPath, plovex::MSG_LOBBY_LOGOUT_REQUEST()));
  EXPECT_EQ(ResultOf(client->WaitFor(plovex::MSG_LOBBY_LOGOUT_REPLY::kOpcode)), 0u);
  EXPECT_EQ(server_->users().at(userId).connection, 0);
  EXPECT_EQ(server_->FindConnection(client->connectionId())->userId, 0u);
}

TEST_F(StandinLobbyTest, LeavingTheRoomFromTheTableTakesTheUserOffIt) {
  unsigned userId = 0;
  auto client = LogIn("quick-leaver", &userId);
  ASSERT_TRUE(SitDown(*client, plovex::kPidNiuniu));
  ASSERT_TRUE(client->Send(standin::kLobbyPath, plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST()));
  EXPECT_EQ(ResultOf(client->WaitFor(plovex::MSG_LOBBY_LEAVE_SCENE_REPLY::kOpcode)), 0u);
  EXPECT_TRUE(server_->tables().empty());
  const standin::User& user = server_->users().at(userId);
  EXPECT_EQ(user.domainId, 0);
  EXPECT_EQ(user.tableId, 0);
}

TEST_F(StandinLobbyTest, ALostLinkFreesAWaitingTableAndKeepsTheRoomForTheNextLogin) {
  unsigned userId = 0;
  auto client = LogIn("dropped", &userId);
  ASSERT_TRUE(SitDown(*client, plovex::kPidDoudizhu));
  server_->Cut(client->connectionId());
  EXPECT_TRUE(client->WaitDisconnected());
  EXPECT_TRUE(server_->tables().empty());

  client.reset();
  auto back = Connect();
  const auto body = back->Login("dropped");
  MSG_LOBBY_LOGIN_REPLY reply;
  ASSERT_TRUE(body && trivem::Decode(reply, body->data(), static_cast<int>(body->size())));
  EXPECT_EQ(reply.userId, userId);
  EXPECT_EQ(reply.gameState->domainId, scene_.x);
  EXPECT_EQ(reply.gameState->sceneId, scene_.y);
  EXPECT_EQ(reply.gameState->tableId, 0);
  EXPECT_EQ(reply.gameState->gameId, plovex::kPidDoudizhu);
}

TEST_F(StandinLobbyTest, RequestsThatCannotBeMetAreRefusedWithTheHighBit) {
  auto client = LogIn("refused");
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST noSuchRoom;
  noSuchRoom.gameId = 5005;
  noSuchRoom.grade = 1;
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST noSuchPrivateRoom;
  noSuchPrivateRoom.domainId = plovex::kArenaDomainId;
  noSuchPrivateRoom.roomNumber = 123456;
  plovex::MSG_ARENA_CREATE_REQUEST tooLong;
  tooLong.gameId = plovex::kPidDoudizhu;
  tooLong.mode = 1;
  tooLong.cardCost = 99;
  plovex::MSG_ARENA_CREATE_REQUEST fish;
  fish.gameId = plovex::kPidFish;
  fish.mode = 1;
  fish.cardCost = 1;
  plovex::MSG_KMATCH_SIGNOFF_REQUEST notSigned;
  notSigned.matchId = 9050011;
  plovex::MSG_ROLE_TASK_FINISH_REQUEST notReady;
  notReady.taskId = 11;

  struct Case {
    const char* what;
    netmsg::PROCPATH path;
    const trivem::MessageWithOpcode* request;
    unsigned expected;
  };
  const plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST join;
  const plovex::MSG_SCENE_TABLE_LEAVE_REQUEST leaveTable;
  const Case cases[] = {
      {"a room the catalogue lacks", standin::kLobbyPath, &noSuchRoom, standin::kResultGameNotFound},
      {"a private room never created", standin::kLobbyPath, &noSuchPrivateRoom, standin::kResultGameNotFound},
      {"a table outside any room", {5001, 1, 0}, &join, standin::kResultNotInRoom},
      {"leaving a table never joined", {5001, 1, 0}, &leaveTable, standin::kResultNotAtTable},
      {"a length option not offered", kPrivateRoomPath, &tooLong, standin::kResultWrongLengthOption},
      {"a game without private rooms", kPrivateRoomPath, &fish, standin::kResultNoPrivateRooms},
      {"signing off a match not signed up", {9050011, 0, 0}, &notSigned, plovex::kKMatchNotSignedUp},
      {"a task reward not ready", standin::kRolePath, &notReady, standin::kResultNotReady},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(client->Send(c.path, *c.request)) << c.what;
    EXPECT_EQ(ResultOf(client->WaitFor(c.request->GetOpcode() + 1)), c.expected) << c.what;
  }
}

TEST_F(StandinLobbyTest, EveryLobbyPanelRequestIsAnswered) {
  auto client = LogIn("panels");
  plovex::MSG_ROLE_CARD_REQUEST card;
  card.userId = 1;
  plovex::MSG_ROLE_TASK_FINISH_REQUEST finish;
  finish.taskId = 1;
  plovex::MSG_ROLE_TASK_PROGRESS_REQUEST share;
  share.taskId = 10;
  share.progress = 1;
  plovex::MSG_ROLE_TASK_SC_FINISH_REQUEST chest;
  chest.taskId = 11;
  plovex::MSG_ARENA_SETTING_REQUEST setting;
  setting.gameId = plovex::kPidChangshaMahjong;
  plovex::MSG_KMATCH_ROUND_LIST_REQUEST rounds;
  rounds.gameId = plovex::kPidDoudizhu;
  plovex::MSG_KMATCH_ROUND_INFO_REQUEST info;
  info.matchId = 9050011;
  plovex::MSG_KMATCH_ROUND_STATES_REQUEST states;
  states.gameId = plovex::kPidDoudizhu;
  plovex::MSG_KMATCH_SIGNUP_REQUEST signup;
  signup.matchId = 9050011;
  const plovex::MSG_LOBBY_ROULETTE_DETAIL_REQUEST wheel;
  const plovex::MSG_LOBBY_ROULETTE_TURN_REQUEST turn;
  const plovex::MSG_ROLE_RELIEF_RECEIVE_REQUEST relief;
  const plovex::MSG_ROLE_TASK_DETAIL_REQUEST tasks;
  const plovex::MSG_ROLE_TASK_SC_DETAIL_REQUEST chestTasks;
  const plovex::MSG_ARENA_LIST_REQUEST privateRooms;
  const plovex::MSG_MATCH_RANK_REQUEST ranks;

  const std::pair<netmsg::PROCPATH, const trivem::MessageWithOpcode*> requests[] = {
      {standin::kLobbyPath, &wheel}, {standin::kLobbyPath, &turn},      {standin::kRolePath, &card},
      {standin::kRolePath, &relief}, {standin::kRolePath, &tasks},      {standin::kRolePath, &finish},
      {standin::kRolePath, &share},  {standin::kRolePath, &chestTasks}, {standin::kRolePath, &chest},
      {kPrivateRoomPath, &setting},  {kPrivateRoomPath, &privateRooms}, {kKnockoutListPath, &rounds},
      {{9050011, 0, 0}, &info},      {kKnockoutListPath, &states},      {{9050011, 0, 0}, &signup},
      {{5001, 1, 0}, &ranks},
  };
  for (const auto& [path, request] : requests) {
    ASSERT_TRUE(client->Send(path, *request));
    EXPECT_TRUE(client->WaitFor(request->GetOpcode() + 1)) << request->GetOpcode();
  }
}

TEST_F(StandinLobbyTest, APrivateRoomIsPaidInArenaCardsAndEnteredByItsNumber) {
  auto client = LogIn("host-of-a-room");
  plovex::MSG_ARENA_CREATE_REQUEST create;
  create.gameId = plovex::kPidDoudizhu;
  create.mode = 2;
  create.cardCost = 2;
  create.baseGold = 500;
  ASSERT_TRUE(client->Send(kPrivateRoomPath, create));
  const auto created = client->Expect<plovex::MSG_ARENA_CREATE_REPLY>();
  ASSERT_TRUE(created);
  EXPECT_EQ(created->result, 0u);
  EXPECT_GE(created->roomNumber, 100000);
  EXPECT_LE(created->roomNumber, 999999);
  const auto coins = client->Expect<plovex::MSG_LOBBY_ROLE_DATA_NOTIFY>();
  ASSERT_TRUE(coins);
  auto collection = DecodeEntry<plovex::QVM_COIN_COLLECTION>(*coins, plovex::kRoleDataCoins);
  EXPECT_EQ(collection.coins[plovex::kCoinArenaCard], 8);
  EXPECT_GT(collection.coins[plovex::kCoinGold], 0) << "coins always complete";

  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.domainId = plovex::kArenaDomainId;
  enter.roomNumber = created->roomNumber;
  ASSERT_TRUE(client->Send(standin::kLobbyPath, enter));
  const auto entered = client->Expect<MSG_LOBBY_ENTER_SCENE_REPLY>();
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->result, 0u);
  EXPECT_EQ(entered->domainId, plovex::kArenaDomainId);
  EXPECT_EQ(entered->sceneId, created->roomNumber);
  EXPECT_EQ(entered->profile->gameId, plovex::kPidDoudizhu);
  EXPECT_EQ(entered->profile->tableBase, 500);

  // Seated there, the player hears which room it is.
  ASSERT_TRUE(client->Send({entered->domainId, entered->sceneId, 0}, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
  ASSERT_TRUE(client->Expect<MSG_TABLE_WELCOME_NOTIFY>());
  const auto room = client->Expect<plovex::MSG_ARENA_INFO_NOTIFY>();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->room->roomNumber, created->roomNumber);
  EXPECT_EQ(room->room->handsTotal, 16);
}

TEST_F(StandinLobbyTest, ATimedMatchRoomOpensACategoryTenTableWithTheMatchRules) {
  auto client = LogIn("scorer");
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidChangshaMahjong;
  enter.grade = 4;
  ASSERT_TRUE(client->Send(standin::kLobbyPath, enter));
  const auto entered = client->Expect<MSG_LOBBY_ENTER_SCENE_REPLY>();
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->profile->sceneCategory, plovex::kSceneTimedMatch);
  ASSERT_TRUE(client->Send({entered->domainId, entered->sceneId, 0}, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
  const auto welcome = client->Expect<MSG_TABLE_WELCOME_NOTIFY>();
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome->players.size(), 4u);
  const auto rules = client->Expect<plovex::MSG_MATCH_NOTIFY_RULES>();
  ASSERT_TRUE(rules);
  EXPECT_GT(rules->profile->matchMinutes, 0);
  EXPECT_FALSE(rules->profile->awards->awards.items().empty());
  EXPECT_GE(rules->state->secondsLeft, 1);
}

TEST_F(StandinLobbyTest, SignedUpMatchesComeBackAfterTheNextLogin) {
  unsigned userId = 0;
  auto client = LogIn("match-player", &userId);
  ASSERT_TRUE(client->Expect<plovex::MSG_KMATCH_NOTIFY_SIGNED>());
  plovex::MSG_KMATCH_SIGNUP_REQUEST signup;
  signup.matchId = 9050012;
  ASSERT_TRUE(client->Send({9050012, 0, 0}, signup));
  const auto first = client->Expect<plovex::MSG_KMATCH_SIGNUP_REPLY>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->result, 0u);
  EXPECT_GT(first->startTime, 1'700'000'000u);
  ASSERT_TRUE(client->Send({9050012, 0, 0}, signup));
  EXPECT_EQ(ResultOf(client->WaitFor(plovex::MSG_KMATCH_SIGNUP_REPLY::kOpcode)), plovex::kKMatchAlreadySignedUp);

  client.reset();
  auto again = LogIn("match-player");
  const auto signedUp = again->Expect<plovex::MSG_KMATCH_NOTIFY_SIGNED>();
  ASSERT_TRUE(signedUp);
  ASSERT_EQ(signedUp->matchIds.items().size(), 1u);
  EXPECT_EQ(signedUp->matchIds.items()[0], 9050012);
}

TEST_F(StandinLobbyTest, BroadcastsTakeTurnsOnTheServersClock) {
  auto client = LogIn("listener");
  ASSERT_TRUE(client->Expect<plovex::MSG_LOBBY_ANNOUNCE_NOTIFY>()) << "the greeting";
  EXPECT_FALSE(client->Received(plovex::MSG_LOBBY_TRUMPET_NOTIFY::kOpcode));
  clock_.Step(standin::BroadcastService::kIntervalMs);
  const auto trumpet = client->Expect<plovex::MSG_LOBBY_TRUMPET_NOTIFY>();
  ASSERT_TRUE(trumpet);
  EXPECT_FALSE(trumpet->text.empty());
  clock_.Step(standin::BroadcastService::kIntervalMs);
  ASSERT_TRUE(client->Expect<plovex::MSG_LOBBY_ANNOUNCE_NOTIFY>());
  clock_.Step(standin::BroadcastService::kIntervalMs);
  const auto coloured = client->Expect<plovex::MSG_LOBBY_ANNOUNCE_NOTIFY2>();
  ASSERT_TRUE(coloured);
  EXPECT_EQ(coloured->markup.str().rfind("<msg>", 0), 0u);
}

}  // namespace
}  // namespace standin_test
