// A hostile server: the whole client, in the lobby and at a table of each game, receives well-formed messages whose
// every field may hold what no honest server sends (see hostile_filler.h), in random order, a few between frames,
// mixed with random touches and back presses. No frame may crash or hang, the client must still answer afterwards,
// and once the scene is left it must hold no more engine objects or network listeners than before the pass.
//
// Each scene's row names the game whose table it plays (none for the lobby) and the messages its scene listens to;
// every row also receives the common records of the lobby, the table, matches and roles.
//
// TEAHOUSE_ABUSE_MESSAGES sets how many messages a scene receives (a short pass by default; the long pass is
// 100000), TEAHOUSE_ABUSE_SEED the seed of the pass, and TEAHOUSE_ABUSE_ONLY keeps only the messages whose type name
// contains the text given (to find which one a fault comes from).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "abuse/hostile_filler.h"
#include "abuse/record_shape.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "games/army_chess/messages.h"
#include "games/changsha/messages.h"
#include "games/doudizhu/messages.h"
#include "games/fish/messages.h"
#include "games/holdem/messages.h"
#include "games/national/messages.h"
#include "games/national_2p/messages.h"
#include "games/niuniu/messages.h"
#include "games/pin_san_zhang/messages.h"
#include "games/run_fast/messages.h"
#include "games/trsx/messages.h"
#include "games/tyg/messages.h"
#include "games/xiangqi/messages.h"
#include "games/yueyang/messages.h"
#include "lobby/lobby_scene.h"
#include "protocol/knockout_match.h"
#include "protocol/lobby.h"
#include "protocol/private_room.h"
#include "protocol/role.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "protocol/timed_match.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/flow_find.h"
#include "table/table_base.h"
#include "ui/tip_dialog.h"

namespace {

constexpr int kShortPass = 250;
// Messages at most of the first part of a pass, before what the client holds is measured.
constexpr int kWarmPass = 60;
constexpr std::uint32_t kSeed = 14;
// A frame that takes longer has hung.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr double kFrameLimitSeconds = 6.0;  // the sanitizers make every step several times slower
#else
constexpr double kFrameLimitSeconds = 2.0;
#endif
// Frames the client may take to log in again, to reach a table or to come back to the lobby.
constexpr int kPatience = 900;
constexpr char kCancelPicture[] = "common/tip/cancel.png";

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// One kind of message a scene receives.
struct Sender {
  std::string name;
  std::function<std::string(abuse::HostileFiller&)> body;
};

template <class R>
Sender RecordSender() {
  return {typeid(R).name(), [](abuse::HostileFiller& filler) {
            std::string body = filler.Body(R::kOpcode, abuse::ShapeOf<R>());
            EXPECT_TRUE(abuse::DecodeAndWrite<R>(body).has_value()) << typeid(R).name() << " does not decode";
            return body;
          }};
}

template <class... R>
std::vector<Sender> Records() {
  return {RecordSender<R>()...};
}

// What every scene may receive: the records the lobby, the table base, the match panels, the role and task widgets
// and the network manager listen to. The login and logout replies are left out: either ends the link by design,
// behind a dialog, and with it the pass.
std::vector<Sender> Common() {
  using namespace plovex;
  return Records<
      MSG_LOBBY_CONFIG_NOTIFY, MSG_LOBBY_ENTER_SCENE_REPLY, MSG_LOBBY_LEAVE_SCENE_REPLY, MSG_LOBBY_ROLE_DATA_NOTIFY,
      MSG_LOBBY_ANNOUNCE_NOTIFY, MSG_LOBBY_ANNOUNCE_NOTIFY2, MSG_LOBBY_TRUMPET_NOTIFY, MSG_LOBBY_DROP_COIN_NOTIFY,
      MSG_LOBBY_NOTICE_NOTIFY, MSG_LOBBY_ROULETTE_DETAIL_REPLY, MSG_LOBBY_ROULETTE_TURN_REPLY,
      MSG_ROLE_CHECKIN_DO_REPLY, MSG_ROLE_RELIEF_RECEIVE_REPLY, MSG_ROLE_TASK_DETAIL_REPLY, MSG_ROLE_TASK_FINISH_REPLY,
      MSG_ROLE_TASK_PROGRESS_REPLY, MSG_ROLE_TASK_ITEM_REPLY, MSG_ROLE_TASK_SC_DETAIL_REPLY,
      MSG_ROLE_TASK_SC_FINISH_REPLY, MSG_ROLE_CARD_REPLY, MSG_ARENA_CREATE_REPLY, MSG_ARENA_LIST_REPLY,
      MSG_ARENA_SETTING_REPLY, MSG_ARENA_INFO_NOTIFY, MSG_ARENA_ROUND_ENDED_NOTIFY, MSG_ARENA_SCORE_NOTIFY,
      MSG_KMATCH_NOTIFY_SIGNED, MSG_KMATCH_NOTIFY_PROMPT, MSG_KMATCH_ROUND_INFO_REPLY, MSG_KMATCH_ROUND_LIST_REPLY,
      MSG_KMATCH_ROUND_STATES_REPLY, MSG_KMATCH_NOTIFY_RULES, MSG_KMATCH_NOTIFY_STAGE_BEGIN, MSG_KMATCH_SIGNOFF_REPLY,
      MSG_KMATCH_SIGNUP_REPLY, MSG_KMATCH_NOTIFY_BE_OUT, MSG_KMATCH_NOTIFY_SCORE, MSG_KMATCH_NOTIFY_SCORE_CHANGE,
      MSG_MATCH_NOTIFY_ROUND_BEGIN, MSG_MATCH_NOTIFY_ROUND_END, MSG_MATCH_NOTIFY_RULES, MSG_MATCH_NOTIFY_SCORE,
      MSG_MATCH_RANK_REPLY, MSG_SCENE_PEIZHUO_ABORT_NOTIFY, MSG_SCENE_PEIZHUO_JOIN_REPLY, MSG_SCENE_TABLE_LEAVE_REPLY,
      MSG_TABLE_WELCOME_NOTIFY, MSG_TABLE_PLAYER_ENTER_NOTIFY, MSG_TABLE_PLAYER_LEAVE_NOTIFY,
      MSG_TABLE_PLAYER_REPLACE_NOTIFY, MSG_TABLE_EXPRESSION_NOTIFY, MSG_TABLE_PHRASE_NOTIFY, MSG_TABLE_SPEAK_NOTIFY,
      MSG_TABLE_READY_NOTIFY, MSG_TABLE_GAME_BEGIN_NOTIFY, MSG_TABLE_GAME_END_NOTIFY>();
}

std::vector<Sender> Lobby() {
  return {};
}

std::vector<Sender> Doudizhu() {
  using namespace DDZ;
  return Records<MSG_LORD_AUTO, MSG_LORD_CALL, MSG_LORD_CHECK_TASK, MSG_LORD_GAMEEND, MSG_LORD_GAMESTART,
                 MSG_LORD_PUSHCARD, MSG_LORD_RECONNECT, MSG_LORD_SENDCARD, MSG_LORD_SHOWCARD>();
}

std::vector<Sender> RunFast() {
  using namespace PaoDeKuai;
  return Records<MSG_HUNANRUN_AUTO, MSG_HUNANRUN_BOOM, MSG_HUNANRUN_GAMEEND, MSG_HUNANRUN_GAMESTART,
                 MSG_HUNANRUN_PUSHCARD, MSG_HUNANRUN_RECONNECT, MSG_HUNANRUN_SENDCARD, MSG_HUNANRUN_SHOWCARD>();
}

std::vector<Sender> Niuniu() {
  using namespace plovex;
  return Records<MSG_NN_BANKER, MSG_NN_DOWNCHIP, MSG_NN_DOWNCHIP_FINISHED, MSG_NN_GAMEEND, MSG_NN_GAMESTATE,
                 MSG_NN_QIANG, MSG_NN_RECONNECT, MSG_NN_SENDCARD, MSG_NN_SHOWCARD>();
}

std::vector<Sender> PinSanZhang() {
  using namespace PSANZHANG;
  return Records<MSG_PSANZHANG_BANKER, MSG_PSANZHANG_COMPUSER, MSG_PSANZHANG_GAMEEND, MSG_PSANZHANG_GAMESTATE,
                 MSG_PSANZHANG_GREAT, MSG_PSANZHANG_RECONNECT, MSG_PSANZHANG_SELECTACT, MSG_PSANZHANG_SENDCARD,
                 MSG_PSANZHANG_SHOWCARD, MSG_PSANZHANG_SHOWFOLD, MSG_PSANZHANG_SHOWRALLCHIP, MSG_PSANZHANG_SHOWRESULT,
                 MSG_PSANZHANG_SHOWSEEING, MSG_PSANZHANG_SUREACT>();
}

std::vector<Sender> Trsx() {
  using namespace plovex;
  return Records<MSG_TRSX_BANKER, MSG_TRSX_GAMEEND, MSG_TRSX_GAMESTATE, MSG_TRSX_GREAT, MSG_TRSX_MATCHINGCARD,
                 MSG_TRSX_RECONNECT, MSG_TRSX_SENDCARD, MSG_TRSX_SHOWCARD, MSG_TRSX_SHOWFINISH,
                 MSG_TRSX_SHOWSTAGESCORE>();
}

std::vector<Sender> Tyg() {
  using namespace plovex;
  return Records<MSG_TYG_GAME_FREE, MSG_TYG_GAME_STAR, MSG_TYG_GAME_BETDOWN, MSG_TYG_GAME_TOUZI, MSG_TYG_GAME_FAPAI,
                 MSG_TYG_GAME_CUOCARD, MSG_TYG_RECONNECT, MSG_TYG_GAME_BIJIAOCARD, MSG_TYG_GAME_END, MSG_TYG_GAME_BET,
                 MSG_TYG_ZhuangList, MSG_TYG_TongJiList, MSG_TYG_ChairDate, MSG_TYG_updateViewChair,
                 MSG_TYG_isBankerWin, MSG_TYG_StopGame, MSG_TYG_UpDateGold, MSG_TYG_BESTDOWN, MSG_TYG_userleave>();
}

// Hold'em speaks packed structures: each of its size, and those that end in a list with an over-long one.
std::vector<Sender> Holdem() {
  using namespace Holdem;
  struct Structure {
    const char* name;
    Opcode opcode;
    int size;
    int tailWords;
  };
  static constexpr Structure kStructures[] = {
      {"snapshot", kSnapshot, Snapshot::kSize, 0},
      {"sit", kSitResponse, SitResponse::kSize, 0},
      {"purchase ask", kPurchaseAsk, OpcodeOnly::kSize, 0},
      {"purchase", kPurchaseResponse, PurchaseResponse::kSize, 0},
      {"stand", kStandNotice, StandNotice::kSize, 0},
      {"pre-deal", kPreDeal, PreDeal::kSize, 0},
      {"deal", kDeal, Deal::kSize, 0},
      {"result", kResult, Result::kHeadSize, 4000},
      {"need action", kNeedAction, NeedAction::kSize, 0},
      {"action", kActionExecuted, ActionExecuted::kSize, 0},
      {"pots", kPotValues, PotValues::kHeadSize, 4000},
      {"countdown", kNextHandCountdown, OpcodeOnly::kSize, 0},
  };
  std::vector<Sender> senders;
  for (const Structure& structure : kStructures) {
    senders.push_back({structure.name, [structure](abuse::HostileFiller& filler) {
                         return filler.Packed(structure.opcode, structure.size, structure.tailWords);
                       }});
  }
  return senders;
}

std::vector<Sender> TwoPlayerMahjong() {
  using namespace plovex;
  return Records<MSG_GB2PMJ_AUTO, MSG_GB2PMJ_BUHUA_ANIMATION, MSG_GB2PMJ_BUHUA_DELIVER, MSG_GB2PMJ_GAMEEND,
                 MSG_GB2PMJ_GAMESTART, MSG_GB2PMJ_GUOHU, MSG_GB2PMJ_MISSIONCOMPLETE, MSG_GB2PMJ_OPERATE,
                 MSG_GB2PMJ_OPERATE_NOTIFY, MSG_GB2PMJ_PICKCARD, MSG_GB2PMJ_PUSHCARD, MSG_GB2PMJ_RECONNECT,
                 MSG_GB2PMJ_SHOWCARDS>();
}

std::vector<Sender> Changsha() {
  using namespace plovex;
  return Records<MSG_CSMJ_AUTO, MSG_CSMJ_GAMEEND, MSG_CSMJ_GAMESTART, MSG_CSMJ_NIAOCARD, MSG_CSMJ_OPERATE,
                 MSG_CSMJ_OPERATE_HAIDI, MSG_CSMJ_OPERATE_NOTIFY, MSG_CSMJ_OPERATE_QISHOU,
                 MSG_CSMJ_OPERATE_QISHOU_FANPAI, MSG_CSMJ_PICKCARD, MSG_CSMJ_PICKHAIDICARD, MSG_CSMJ_PUSHCARD,
                 MSG_CSMJ_PUSHHAIDICARD, MSG_CSMJ_RECONNECT>();
}

std::vector<Sender> Yueyang() {
  using namespace plovex;
  return Records<MSG_YUEYANGMJ_AUTO, MSG_YUEYANGMJ_GAMEEND, MSG_YUEYANGMJ_GAMESTART, MSG_YUEYANGMJ_OPERATE,
                 MSG_YUEYANGMJ_OPERATE_NOTIFY, MSG_YUEYANGMJ_PICKCARD, MSG_YUEYANGMJ_PUSHCARD,
                 MSG_YUEYANGMJ_RECONNECT>();
}

std::vector<Sender> National() {
  using namespace plovex;
  return Records<MSG_GBMJ_AUTO, MSG_GBMJ_BUHUA, MSG_GBMJ_GAMEEND, MSG_GBMJ_GAMESTART, MSG_GBMJ_OPERATE,
                 MSG_GBMJ_OPERATE_NOTIFY, MSG_GBMJ_PICKCARD, MSG_GBMJ_PUSHCARD, MSG_GBMJ_RECONNECT>();
}

std::vector<Sender> ArmyChess() {
  using namespace Kardombel;
  return Records<MSG_KDB_DRAW_ASK, MSG_KDB_DRAW_REPLY, MSG_KDB_MOVE_NOTIFY, MSG_KDB_MOVE_TIMEOUT, MSG_KDB_NOTIFY_BEGIN,
                 MSG_KDB_NOTIFY_END, MSG_KDB_NOTIFY_GAME_STATES, MSG_KDB_NOTIFY_LEADER_DEAD, MSG_KDB_NOTIFY_NEED_FIGHT,
                 MSG_KDB_READY_NOTIFY>();
}

std::vector<Sender> Xiangqi() {
  using namespace CCHESS;
  return Records<MSG_CHESS_ALLREADY, MSG_CHESS_GAMEEND, MSG_CHESS_GAMESTART, MSG_CHESS_GOBACK, MSG_CHESS_INITSTONE,
                 MSG_CHESS_MOVESTONE, MSG_CHESS_PEACE_OR_GIVEUP, MSG_CHESS_RECONNECT, MSG_CHESS_SELECT,
                 MSG_CHESS_SHOW_MESSAGE>();
}

std::vector<Sender> FishTable() {
  using namespace Fish;
  return Records<MSG_FISH_ADJUST_PAO_NOTIFY, MSG_FISH_CAPTURE_NOTIFY, MSG_FISH_FIRE_NOTIFY, MSG_FISH_KIND_LIST_REPLY,
                 MSG_FISH_LOCK_NOTIFY, MSG_FISH_NOTIFY_ADD_FISH, MSG_FISH_NOTIFY_STAGE_CHANGED,
                 MSG_FISH_NOTIFY_WELCOME>();
}

struct SceneRow {
  const char* name;
  int gameId;  // 0: the lobby
  std::vector<Sender> (*own)();
};

void PrintTo(const SceneRow& row, std::ostream* out) {
  *out << row.name;
}

const SceneRow kScenes[] = {
    {"lobby", 0, &Lobby},
    {"doudizhu", 5001, &Doudizhu},
    {"niuniu", 5002, &Niuniu},
    {"tyg", 5003, &Tyg},
    {"trsx", 5004, &Trsx},
    {"run_fast", 5006, &RunFast},
    {"holdem", 5008, &Holdem},
    {"pin_san_zhang", 5014, &PinSanZhang},
    {"national_2p", 6001, &TwoPlayerMahjong},
    {"changsha", 6004, &Changsha},
    {"yueyang", 6005, &Yueyang},
    {"national", 6030, &National},
    {"army_chess", 7001, &ArmyChess},
    {"xiangqi", 7002, &Xiangqi},
    {"fish", 7003, &FishTable},
};

// The game whose table the lobby's row visits before and after its pass, to leave the lobby it measures.
constexpr int kLobbyTrip = 5001;

engine::Scene* Running() {
  return engine::Director::instance().RunningScene();
}

CTableBase* Table() {
  return support::FindNode<CTableBase>(Running());
}

bool InLobby() {
  return support::FindNode<CLobbyScene>(Running()) != nullptr;
}

// Fails the run when a frame does not return in time: a hang cannot be failed from the thread that hangs.
class Watchdog {
 public:
  Watchdog() : thread_([this] { Watch(); }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // One frame of the flow, timed.
  void Frame(support::ClientFlow& flow) {
    const long long started = NowMs();
    started_ = started;
    flow.Frames(1);
    started_ = 0;
    const double seconds = static_cast<double>(NowMs() - started) / 1000;
    if (seconds > slowest_) {
      slowest_ = seconds;
      slowestAfter_ = last_;
    }
  }
  bool WaitFor(support::ClientFlow& flow, const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (predicate()) {
        return true;
      }
      Frame(flow);
    }
    return predicate();
  }
  void Sent(const std::string& name) { last_ = name; }
  void Restart() { slowest_ = 0; }
  const std::string& Last() const { return last_; }
  double Slowest() const { return slowest_; }
  // The last message sent before the slowest frame.
  const std::string& SlowestAfter() const { return slowestAfter_; }

 private:
  static long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void Watch() {
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const long long started = started_;
      if (started != 0 && NowMs() - started > static_cast<long long>(kFrameLimitSeconds * 1000) * 5) {
        std::fprintf(stderr, "a frame has not returned for %.0f s; the last message sent: %s\n", kFrameLimitSeconds * 5,
                     last_.c_str());
        std::abort();
      }
    }
  }

  std::atomic<bool> stop_{false};
  std::atomic<long long> started_{0};
  double slowest_ = 0;
  std::string slowestAfter_;
  // Written by the test's thread only; the watchdog reads it when the test's thread is stuck.
  std::string last_;
  std::thread thread_;
};

// Tables that seat the player among robots and never begin, so that the table can always be left; the games'
// messages come from the pass alone.
standin::GameRegistry Seating() {
  standin::GameRegistry games;
  for (const SceneRow& row : kScenes) {
    if (row.gameId != 0) {
      games.Add(row.gameId, [] { return std::unique_ptr<standin::TableGame>(); });
    }
  }
  return games;
}

struct Holdings {
  long objects = 0;
  std::size_t listeners = 0;
};

// What the client holds, textures that nothing uses any more let go first (the cache keeps them until a clean-up).
Holdings Now() {
  engine::TextureCache::instance().RemoveUnused();
  return {engine::Object::LiveCount(), INetManage::shareNetMgr()->LiveListenerCount()};
}

class HostileServer : public ::testing::TestWithParam<SceneRow> {
 public:
  // One client for every scene. It has been to every table once before any scene measures, as what a game keeps from
  // its first visit (its records, its shared panels) is not what a pass leaves behind.
  static void SetUpTestSuite() {
    dog_ = std::make_unique<Watchdog>();
    flow_ = std::make_unique<support::ClientFlow>(engine::Size{1365, 768}, Seating());
    ASSERT_TRUE(dog_->WaitFor(
        *flow_, [] { return INetManage::shareNetMgr()->IsLogined() && InLobby(); }, kPatience));
    for (const SceneRow& row : kScenes) {
      if (row.gameId != 0) {
        ASSERT_NO_FATAL_FAILURE(Trip(row.gameId));
      }
    }
  }
  static void TearDownTestSuite() {
    flow_.reset();
    dog_.reset();
  }

 protected:
  static bool LoggedIn() {
    return dog_->WaitFor(
        *flow_, [] { return INetManage::shareNetMgr()->IsLogined(); }, kPatience);
  }

  // To the game's table from the lobby, by the lobby's own request.
  static bool Enter(int gameId) {
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = gameId;
    enter.grade = 1;
    INetManage::shareNetMgr()->SendToLobby(enter);
    return dog_->WaitFor(
        *flow_, [] { return Table() != nullptr; }, kPatience);
  }

  // Back to the lobby by the table's own request, sent again now and then as a player would tap again.
  static bool Leave() {
    for (int tries = 0; tries < kPatience / 100; ++tries) {
      INetManage::shareNetMgr()->SendToLobby(plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST{});
      if (dog_->WaitFor(
              *flow_, [] { return InLobby(); }, 100)) {
        return true;
      }
    }
    return false;
  }

  // A trip to a table and back, so that what the lobby holds is that of a lobby built afresh.
  static void Trip(int gameId) {
    ASSERT_TRUE(Enter(gameId)) << "never reached the table of " << gameId;
    Frames(20);
    ASSERT_TRUE(Leave()) << "never came back from the table of " << gameId;
    Frames(60);
  }

  // Where the row plays: the lobby, or a table of its game. A message or a touch may have sent the client elsewhere
  // (into a room, to another table, back to the lobby); it goes back, as a player would.
  void GoHome(int gameId) {
    if (!INetManage::shareNetMgr()->IsLogined()) {
      ASSERT_TRUE(LoggedIn()) << "never logged in again";
    }
    CTableBase* table = Table();
    if (table != nullptr && static_cast<int>(table->GameId()) != gameId) {
      Leave();
      ++homeComings_;
    } else if (table == nullptr && gameId != 0 && InLobby()) {
      Enter(gameId);
      ++homeComings_;
    }
  }

  static bool Send(const std::string& body) {
    const standin::User* user = flow_->server().FindUser(IUser::shareLocalUser()->getId());
    standin::Connection* link = user != nullptr ? flow_->server().FindConnection(user->connection) : nullptr;
    if (link == nullptr || link->cut()) {
      return false;
    }
    link->SendBody(standin::kLobbyPath, body.data(), static_cast<int>(body.size()));
    if (!link->Flush()) {
      link->Cut();
    }
    return true;
  }

  // The player's own wish to quit is not abuse: the quit dialog the lobby's back key opens is cancelled at once.
  static bool QuitAsked() {
    return flow_->CountVisible([](const engine::Node& node) { return node.Text() == CLobbyScene::kLeaveGame; }) > 0;
  }
  static bool CancelQuit() {
    const engine::Node* cancel = flow_->host().FindByPicture(kCancelPicture);
    if (!QuitAsked() || cancel == nullptr) {
      return false;
    }
    flow_->host().Tap(support::ClientFlow::Centre(*cancel));
    return true;
  }

  void Act(abuse::HostileFiller& filler) {
    std::mt19937& random = filler.random();
    const unsigned roll = random() % 20;
    if (CancelQuit()) {
      return;
    }
    if (roll == 0) {
      flow_->host().Back();
    } else if (roll < 4) {
      const engine::Vec2 origin = engine::Director::instance().VisibleOrigin();
      const engine::Size size = engine::Director::instance().VisibleSize();
      flow_->host().Tap({origin.x + static_cast<float>(random() % 1000) / 1000 * size.width,
                         origin.y + static_cast<float>(random() % 1000) / 1000 * size.height});
    }
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      dog_->Frame(*flow_);
    }
  }

  // The messages, a few between frames, with touches and back presses, at the row's table or in the lobby.
  void Pass(int gameId, int messages, abuse::HostileFiller& filler, const std::vector<Sender>& common,
            const std::vector<Sender>& own) {
    if (gameId != 0) {
      ASSERT_TRUE(Enter(gameId));
    }
    std::mt19937& random = filler.random();
    for (int sent = 0; sent < messages;) {
      GoHome(gameId);
      const int burst = 1 + static_cast<int>(random() % 3);
      for (int i = 0; i < burst && sent < messages; ++i) {
        const bool ownTurn = !own.empty() && random() % 2 == 0;
        const std::vector<Sender>& from = ownTurn ? own : common;
        const Sender& sender = from[random() % from.size()];
        dog_->Sent(sender.name);
        if (Send(sender.body(filler))) {
          ++sent;
        }
      }
      Act(filler);
      dog_->Frame(*flow_);
      ASSERT_FALSE(HasFatalFailure());
      ASSERT_FALSE(engine::Director::instance().IsEnding()) << "the client ended after " << dog_->Last();
    }
  }

  // The client still answers: it leaves a table by its own request, and in the lobby the back key opens the quit
  // dialog (once the dialogs that messages opened are closed, a press each) and a touch on Cancel closes it.
  static void BackInTheLobby() {
    Frames(60);
    ASSERT_NE(Running(), nullptr);
    ASSERT_TRUE(LoggedIn()) << "never logged in again";
    if (!InLobby()) {
      ASSERT_TRUE(Leave()) << "the table no longer leaves";
    }
    const int dialogs = flow_->CountVisible(
        [](const engine::Node& node) { return dynamic_cast<const ui::CTipDialog*>(&node) != nullptr; });
    for (int i = 0; i < dialogs + 20 && !QuitAsked(); ++i) {
      flow_->host().Back();
      Frames(5);
    }
    ASSERT_TRUE(QuitAsked()) << "the back key no longer opens the quit dialog";
    ASSERT_TRUE(CancelQuit());
    Frames(5);
    EXPECT_FALSE(QuitAsked()) << "the quit dialog no longer closes";
  }

  static inline std::unique_ptr<Watchdog> dog_;
  static inline std::unique_ptr<support::ClientFlow> flow_;
  int homeComings_ = 0;
};

TEST_P(HostileServer, NoCrashNoHangAndTheClientStillAnswersWithNothingLeftBehind) {
  const SceneRow& row = GetParam();
  const int messages = FromEnvironment("TEAHOUSE_ABUSE_MESSAGES", kShortPass);
  abuse::HostileFiller filler(static_cast<std::uint32_t>(FromEnvironment("TEAHOUSE_ABUSE_SEED", kSeed)) +
                              static_cast<std::uint32_t>(row.gameId));
  std::vector<Sender> common = Common();
  std::vector<Sender> own = row.own();
  if (const char* only = std::getenv("TEAHOUSE_ABUSE_ONLY")) {
    const auto other = [only](const Sender& sender) { return sender.name.find(only) == std::string::npos; };
    std::erase_if(common, other);
    std::erase_if(own, other);
    if (common.empty()) {
      common = own;
    }
  }
  ASSERT_FALSE(common.empty());
  const int trip = row.gameId != 0 ? row.gameId : kLobbyTrip;

  ASSERT_NE(flow_, nullptr);
  ASSERT_NO_FATAL_FAILURE(BackInTheLobby());
  // A first part of the pass fills what the scene keeps from its first use (the pictures of the fish, say); what the
  // rest leaves behind is measured against that.
  const int warm = std::min(messages / 4, kWarmPass);
  ASSERT_NO_FATAL_FAILURE(Pass(row.gameId, warm, filler, common, own));
  ASSERT_NO_FATAL_FAILURE(BackInTheLobby());
  ASSERT_NO_FATAL_FAILURE(Trip(trip));
  const Holdings before = Now();

  dog_->Restart();
  ASSERT_NO_FATAL_FAILURE(Pass(row.gameId, messages - warm, filler, common, own));
  std::printf("%s: %d messages, %d returns to the scene, slowest frame %.3f s after %s\n", row.name, messages,
              homeComings_, dog_->Slowest(), dog_->SlowestAfter().c_str());
  EXPECT_LT(dog_->Slowest(), kFrameLimitSeconds) << "after " << dog_->SlowestAfter();
  ASSERT_NO_FATAL_FAILURE(BackInTheLobby());

  // Nothing left behind once the scene is left: the lobby and a trip as before the pass.
  ASSERT_NO_FATAL_FAILURE(Trip(trip));
  const Holdings after = Now();
  EXPECT_LE(after.objects, before.objects + 20);
  EXPECT_LE(after.listeners, before.listeners + 10);
}

INSTANTIATE_TEST_SUITE_P(Scenes, HostileServer, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneRow>& info) { return std::string(info.param.name); });

}  // namespace
