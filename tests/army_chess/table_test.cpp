// The army chess table: layout by touches, moves and their five results, marks, the restored game and the result,
// with the server's values trusted nowhere.
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/scratch_folder.h"
#include "engine/system/file_utils.h"
#include "games/army_chess/view/chess_marker.h"
#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/layout_shop.h"
#include "games/army_chess/view/my_dialog.h"
#include "games/army_chess/view/result_panel.h"
#include "support/build_paths.h"
#include "table_fixture.h"

namespace Kardombel {
namespace {

// The stored layouts go to a scratch folder, never beside the tests.
class ScratchWritableFolder final : public ::testing::Environment {
 public:
  // Runs once before the first test of the process. The process id in the folder name keeps two
  // test binaries running at the same time out of each other's stored layouts, and SetWritablePath
  // must come after the folder exists.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("army_chess_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    engine::FileUtils::instance().SetWritablePath(folder_.string());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

 private:
  std::filesystem::path folder_;
};
// googletest takes ownership of the environment and deletes it itself. Registration happens while
// namespace-scope objects are initialised, so it is in place before main starts the tests.
const auto* const kScratch = ::testing::AddGlobalTestEnvironment(new ScratchWritableFolder);

using testing::TableTest;

// Narrows both values to a byte, so a negative number or one above 255 wraps instead of failing.
// Cells on the board fit well within that.
SMALL_POINT P(int x, int y) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

std::string PathBytes(std::initializer_list<SMALL_POINT> points) {
  const std::vector<SMALL_POINT> path(points);
  return WritePath(path);
}

// A full layout from a fixed draw.
Layout FixedLayout() {
  return testing::SeededLayout(3);
}

class ArmyTableTest : public TableTest {
 protected:
  // The base constructor has already built the table and added it to the scene, so the welcome
  // notice can be delivered here. The fixture's default puts the local player on chair 0 and the
  // opponent on chair 1.
  ArmyTableTest() { SeatBoth(); }

  Chessboard& Board() { return *table_->board(); }
  // Lets every running animation finish.
  void Settle() { host_.StepSeconds(3); }

  // A piece of the side on the row, or none.
  std::optional<SMALL_POINT> PieceOnRow(int side, int row) {
    // Scans from column 0 upwards, so the leftmost piece of that side is returned. Side 0 is the
    // local player and side 1 the opponent, whatever their chairs.
    for (int x = 0; x < kColumns; ++x) {
      if (Chess* chess = Board().getChess(P(x, row)); chess != nullptr && chess->side() == side) {
        return P(x, row);
      }
    }
    return std::nullopt;
  }

  // Hands the table a move notice directly, as if the server had sent it. The path is in server
  // cells: callers convert the opponent's screen cells with ViewToLogic, while own moves pass
  // screen cells unchanged, which agrees with the server's only because the local chair is 0 here.
  void Move(int chair, std::initializer_list<SMALL_POINT> path, int result, int next) {
    MSG_KDB_MOVE_NOTIFY move;
    move.chair = chair;
    move.path = PathBytes(path);
    move.result = result;
    move.nextChair = next;
    move.seconds = 20;
    table_->OnMoveNotify(move);
  }
};

TEST_F(ArmyTableTest, EnteringLaysOutAFullValidLayoutAndTheReadyButtonSendsIt) {
  EXPECT_EQ(Board().mode(), Chessboard::kModeLayout);
  EXPECT_EQ(Board().countChess(0), kPiecesPerSide);
  EXPECT_TRUE(GameLogic::IsValidLayout(Board().Layout_getData()));
  ASSERT_NE(table_->status(), nullptr);
  EXPECT_EQ(table_->status()->label()->Text(), "正在布局。。。");

  // Button 2 of the bottom menu is the ready button. The tap goes to its middle, half of its
  // content size, converted to world coordinates because the host taps in world space.
  ui::CButton* ready = Board().bottomMenu().button(2);
  ASSERT_NE(ready, nullptr);
  host_.Tap(ready->ConvertToWorldSpace({ready->ContentSize().width / 2, ready->ContentSize().height / 2}));
  host_.Step(1);
  EXPECT_EQ(Board().mode(), Chessboard::kModeLayoutReady);
  const auto sent = LastSent<MSG_KDB_READY_REQUEST>();
  ASSERT_TRUE(sent);
  // The request is decoded again and compared with the board, so the check covers the encoding as
  // well as the choice of pieces.
  EXPECT_EQ(ReadLayout(sent->layout.bytes()), Board().Layout_getData());
  EXPECT_EQ(table_->statusText(), "等待对方完成布局。。。");
  ReadyBoth();
  EXPECT_EQ(table_->statusText(), "");
  EXPECT_EQ(Board().countChess(1), kPiecesPerSide);
}

TEST_F(ArmyTableTest, LayoutTouchesMoveAndSwapOnlyWhereTheArmMayStand) {
  // Find an army piece, a navy piece (on land) and an air force piece (on sea) of the layout.
  const Layout layout = Board().Layout_getData();
  std::optional<SMALL_POINT> army;
  std::optional<SMALL_POINT> navy;
  std::optional<SMALL_POINT> air;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (layout[i] != 0) {
      // The chained conditional yields one of the three optionals as an lvalue and assigns to it,
      // so a later piece of the same arm overwrites an earlier one. The index into the layout is
      // also the index into LAYOUT_POINTS.
      const int arm = ArmOf(layout[i]);
      (arm == kArmy ? army : arm == kNavy ? navy : air) = LAYOUT_POINTS[i];
    }
  }
  ASSERT_TRUE(army && navy && air);

  struct Case {
    SMALL_POINT from;
    SMALL_POINT to;
    const char* refusal;
  };
  // Each case starts from an occupied cell and names the exact text expected. The navy and air
  // force pieces are tried against each other in both directions, which shows that the refusal
  // follows the arm of the piece picked first and not that of the piece it would displace.
  const Case cases[] = {
      {*army, P(4, 0), "不能在司令部中放置棋子！"},
      {*army, P(4, 6), "只能在自己的布局范围内放置棋子！"},
      {*navy, P(4, 6), "只能在自己的布局范围内放置棋子！"},
      {*navy, *air, "海军只能布置在陆地上！"},
      {*air, *navy, "空军只能布置在海洋上！"},
  };
  for (const Case& c : cases) {
    // The pointer is taken before the touches, so the later comparison proves that the very same
    // piece is still on its cell, not merely one with an equal code.
    Chess* picked = Board().getChess(c.from);
    TapCell(c.from.x, c.from.y);
    EXPECT_TRUE(Board().focusFrame().isSelection());
    EXPECT_GT(Board().layoutTiles().count(), 0u);
    TapCell(c.to.x, c.to.y);
    EXPECT_NE(host_.FindByText(c.refusal), nullptr) << c.refusal;
    EXPECT_EQ(Board().getChess(c.from), picked);
    // A refused move keeps the piece picked; a second touch on it lets it go.
    EXPECT_TRUE(Board().focusFrame().isSelection());
    TapCell(c.from.x, c.from.y);
    EXPECT_FALSE(Board().focusFrame().isSelection());
    // Time passes between the cases because the second and third expect the same text: a notice
    // still showing from one would satisfy the next without having been raised again.
    host_.StepSeconds(2.5f);
  }

  // Two army pieces swap.
  std::vector<SMALL_POINT> armies;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (ArmOf(layout[i]) == kArmy) {
      armies.push_back(LAYOUT_POINTS[i]);
    }
  }
  // Both pointers are read before the taps. After the swap each cell must return the other object,
  // which an exchange of equal codes could not show.
  Chess* first = Board().getChess(armies[0]);
  Chess* second = Board().getChess(armies[1]);
  TapCell(armies[0].x, armies[0].y);
  TapCell(armies[1].x, armies[1].y);
  EXPECT_EQ(Board().getChess(armies[0]), second);
  EXPECT_EQ(Board().getChess(armies[1]), first);
  EXPECT_TRUE(GameLogic::IsValidLayout(Board().Layout_getData()));
}

TEST_F(ArmyTableTest, TheSaveAndLoadButtonsOpenTheLayoutPanelAndALoadedSlotReplacesTheOwnPieces) {
  const Layout saved = Board().Layout_getData();
  ASSERT_TRUE(Board().bottomMenu().button(0));
  // The event is dispatched on the bus in place of a tap on the button. The dialog is then found
  // through the registry, which holds the open dialog under its kind and gives null once a click
  // on a slot has closed it.
  Bus().DispatchEvent(kEventLayoutSave, 0, 0);
  auto* shop = static_cast<LayoutShop*>(MyDialogBase::registered(kDialogLayoutShop));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->mode(), LayoutShop::kSave);
  shop->onClickPanel(1);
  EXPECT_EQ(MyDialogBase::registered(kDialogLayoutShop), nullptr);

  // A different layout is put down between saving and loading. Without the check that it really
  // differs from the saved one, a load that did nothing would pass.
  Board().Layout_putData(0, FixedLayout());
  ASSERT_NE(Board().Layout_getData(), saved);
  Bus().DispatchEvent(kEventLayoutLoad, 0, 0);
  // The first panel is closed by its click, so the pointer has to be fetched again rather than
  // reused.
  shop = static_cast<LayoutShop*>(MyDialogBase::registered(kDialogLayoutShop));
  ASSERT_NE(shop, nullptr);
  shop->onClickPanel(1);
  EXPECT_EQ(Board().Layout_getData(), saved);
  EXPECT_EQ(Board().countChess(0), kPiecesPerSide);
}

TEST_F(ArmyTableTest, ATouchJustOutsideColumnZeroStillSelectsItAndOneFurtherIsNotClaimed) {
  // Starting at -1, which is no cell, shows that CellAt really wrote both results. The points are
  // in the board's own coordinates: 50 units left of the centre of column 0 still gives column 0,
  // row 3, while 85 units left gives no cell at all.
  int column = -1;
  int row = -1;
  const engine::Vec2 cell = KDB_convertToCCP(0, 3);
  EXPECT_TRUE(Chessboard::CellAt({cell.x - 50, cell.y}, column, row));
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 3);
  EXPECT_FALSE(Chessboard::CellAt({cell.x - 85, cell.y}, column, row));
}

class ArmyGameTest : public ArmyTableTest {
 protected:
  // Brings the table to the point just before the first turn. The fixed layout must go down before
  // the ready click, since that click sends it and ReadyBoth reads it back from the board.
  // Clearing the log last removes the ready request, so tests see only what they cause themselves.
  // Each test still calls Begin to choose who moves.
  explicit ArmyGameTest() {
    Board().Layout_putData(0, FixedLayout());
    Board().Layout_onClickedReady();
    ReadyBoth();
    sent_.clear();
  }
};

TEST_F(ArmyGameTest, ALocalMoveByTouchesSendsTheFoundPathAndTheServersMoveWalksIt) {
  Begin(localChair_);
  EXPECT_EQ(Board().mode(), Chessboard::kModeOwnTurn);
  EXPECT_TRUE(table_->panel(0)->isCounting());
  // An army piece on the front row steps forward into row 6.
  SMALL_POINT from{};
  for (int x = 3; x <= 7; ++x) {
    if (Chess* chess = Board().getChess(P(x, 5)); chess != nullptr && ArmOf(chess->code()) != kAirForce) {
      from = P(x, 5);
      break;
    }
  }
  // The point starts as (0, 0), and the search only ever stores row 5, so a row of 0 means that no
  // suitable piece was found.
  ASSERT_NE(from.y, 0);
  TapCell(from.x, from.y);
  EXPECT_TRUE(Board().focusFrame().isSelection());
  TapCell(from.x, 6);
  EXPECT_EQ(Board().mode(), Chessboard::kModeMoveSent);
  const auto sent = LastSent<MSG_KDB_MOVE_REQUEST>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(ReadPath(sent->path.bytes()), (std::vector<SMALL_POINT>{from, P(from.x, 6)}));

  Chess* mover = Board().getChess(from);
  // The request alone moves nothing; the server's notice does. The turn passes to the opponent as
  // soon as the notice arrives, whereas the piece is looked up on its new cell only after the walk
  // has had time to finish.
  Move(localChair_, {from, P(from.x, 6)}, kMoveToEmpty, OpponentChair());
  EXPECT_EQ(Board().mode(), Chessboard::kModeOpponentTurn);
  Settle();
  EXPECT_EQ(Board().getChess(P(from.x, 6)), mover);
  EXPECT_EQ(Board().getChess(from), nullptr);
  EXPECT_EQ(Board().focusFrame().type(), FocusFrame::kMoved);
  EXPECT_FALSE(Board().focusFrame().isSelection());
  EXPECT_TRUE(table_->panel(1)->isCounting());
  EXPECT_FALSE(table_->panel(0)->isCounting());
}

TEST_F(ArmyGameTest, TheMovedFrameIsNoSelectionSoATapOnAnEnemyOpensTheMarker) {
  Begin(OpponentChair());
  // The opponent's piece on its front row (screen row 11) steps to row 10.
  SMALL_POINT enemy{};
  for (int x = 3; x <= 7; ++x) {
    if (Board().getChess(P(x, 11)) != nullptr) {
      enemy = P(x, 11);
      break;
    }
  }
  ASSERT_NE(enemy.y, 0);
  // The notice carries server cells, so both ends of the opponent's step are converted from the
  // screen cells on which the test found the piece.
  const SMALL_POINT server = GameLogic::ViewToLogic(localChair_, enemy);
  const SMALL_POINT serverTo = GameLogic::ViewToLogic(localChair_, P(enemy.x, 10));
  Move(OpponentChair(), {server, serverTo}, kMoveToEmpty, localChair_);
  Settle();
  EXPECT_EQ(Board().mode(), Chessboard::kModeOwnTurn);
  // The tap lands on the cell the enemy has just reached, where the moved frame now lies. Were
  // that frame taken for a selection, the tap would count as the target of a move; instead nothing
  // is sent and the marker opens.
  TapCell(enemy.x, 10);
  EXPECT_EQ(SentOpcodes(), std::vector<unsigned>{});
  EXPECT_NE(MyDialogBase::registered(kDialogMarker), nullptr);
}

// What one result must leave on the target cell. At most one of the two flags is set; with
// neither, both pieces are gone and the cell is empty. A null sound skips the sound check.
struct ResultCase {
  int result;
  bool moverStays;
  bool defenderStays;
  const char* sound;
};

class ArmyResultTest : public ArmyGameTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ArmyResultTest, EachResultLeavesTheBoardAsTheServerHasIt) {
  const ResultCase& c = GetParam();
  Begin(localChair_);
  // Put an own piece and an enemy piece face to face in the middle.
  Board().clearAllChess();
  Board().putChess(0, P(4, 7), 0x25);
  Board().putChess(1, P(4, 8), 0x6f);
  Chess* mover = Board().getChess(P(4, 7));
  Chess* defender = Board().getChess(P(4, 8));
  // Sounds from the setup and the start of the turn are dropped, so a match below can only come
  // from this move.
  environment_->played.clear();
  Move(localChair_, {P(4, 7), P(4, 8)}, c.result, OpponentChair());
  Settle();
  EXPECT_EQ(Board().getChess(P(4, 7)), nullptr);
  Chess* there = Board().getChess(P(4, 8));
  // The board follows the server's result rather than its own pieces: kMoveToEmpty is also tried
  // with an enemy on the target, and the mover must stand there afterwards. The pointers are only
  // compared here and not followed, because a fallen piece may already have been freed.
  EXPECT_EQ(there, c.moverStays ? mover : c.defenderStays ? defender : nullptr);
  EXPECT_EQ(Board().focusFrame().type(), c.result == kMoveToEmpty ? FocusFrame::kMoved : FocusFrame::kFought);
  if (c.sound != nullptr) {
    EXPECT_NE(std::find(environment_->played.begin(), environment_->played.end(), KDB_resPath(c.sound)),
              environment_->played.end())
        << c.sound;
  }
}

INSTANTIATE_TEST_SUITE_P(AllFive, ArmyResultTest,
                         ::testing::Values(ResultCase{kMoveToEmpty, true, false, "sound/move_1.mp3"},
                                           ResultCase{kAttackerWon, true, false, "sound/fight_win.mp3"},
                                           ResultCase{kAttackerLost, false, true, "sound/fight_loss.mp3"},
                                           ResultCase{kBothFellEven, false, false, "sound/fight_draw.mp3"},
                                           ResultCase{kBothFellBomb, false, false, "sound/fight_draw.mp3"}));

TEST_F(ArmyGameTest, ANewMoveOrALeavingOpponentFinishesTheRunningAnimationFirst) {
  Begin(OpponentChair());
  Board().clearAllChess();
  Board().putChess(1, P(3, 11), 0x2f);
  Board().putChess(1, P(7, 11), 0x2f);
  Chess* walker = Board().getChess(P(3, 11));
  // A long railway run, cut short by the next move.
  Move(OpponentChair(),
       {GameLogic::ViewToLogic(localChair_, P(3, 11)), GameLogic::ViewToLogic(localChair_, P(3, 10)),
        GameLogic::ViewToLogic(localChair_, P(3, 9)), GameLogic::ViewToLogic(localChair_, P(3, 8))},
       kMoveToEmpty, OpponentChair());
  // Two frames are far too few for the three steps of the path, so the walk is surely still
  // running when the next notice comes.
  host_.Step(2);
  EXPECT_GT(Board().Move_getAnimationLeftTime(), 0);
  Move(OpponentChair(), {GameLogic::ViewToLogic(localChair_, P(7, 11)), GameLogic::ViewToLogic(localChair_, P(7, 10))},
       kMoveToEmpty, localChair_);
  // Checked without stepping the host: the second notice itself must finish the first walk at once
  // and put the piece on the end of its path.
  EXPECT_EQ(Board().getChess(P(3, 8)), walker);
  // The opponent leaves while the second animation runs: its pieces go, and nothing refers to them.
  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
  leave.chair = OpponentChair();
  leave.userId = 601;
  table_->OnPlayerLeaveNotify(leave);
  table_->OnUserLeaveNotify(leave);
  EXPECT_EQ(Board().countChess(1), 0);
  // With the opponent's pieces gone, an animation left behind would go on using them. The time
  // stepped afterwards would bring such a use to light.
  EXPECT_EQ(Board().moveAnimation(), nullptr);
  Settle();
  EXPECT_EQ(table_->panel(1)->Parent(), nullptr);
}

TEST_F(ArmyGameTest, TheMarkerGreysTheBombsOfOtherArmsAndMarksOnlyAPieceStillThere) {
  Begin(OpponentChair());
  Board().clearAllChess();
  Chess* navy = Board().putChess(1, P(5, 8), MakeChess(kNavy, kHidden));
  TapCell(5, 8);
  auto* marker = static_cast<ChessMarker*>(MyDialogBase::registered(kDialogMarker));
  ASSERT_NE(marker, nullptr);
  int disabled = 0;
  for (const auto& item : marker->items()) {
    if (!item->isEnabled()) {
      ++disabled;
      EXPECT_TRUE(item->Tag() == 21 || item->Tag() == 23);
    }
  }
  // The loop alone would accept a marker with nothing disabled. The count of two, together with
  // the tag check, requires both items, 21 and 23.
  EXPECT_EQ(disabled, 2);
  marker->onClickItem(14);
  EXPECT_EQ(navy->mark(), 14);
  EXPECT_EQ(MyDialogBase::registered(kDialogMarker), nullptr);

  // A piece that went while its marker was open gets no mark.
  TapCell(5, 8);
  marker = static_cast<ChessMarker*>(MyDialogBase::registered(kDialogMarker));
  ASSERT_NE(marker, nullptr);
  // The reference keeps the piece alive after the board has dropped it, so its mark can still be
  // read. It must stay 14, which shows that the click on item 3 was ignored.
  engine::Ref<Chess> kept(navy);
  Board().clearOnesChess(1);
  marker->onClickItem(3);
  EXPECT_EQ(kept->mark(), 14);
}

TEST_F(ArmyGameTest, ARestoredGameSkipsEveryBadEntry) {
  MSG_KDB_NOTIFY_GAME_STATES states;
  states.chair = localChair_;
  states.seconds = 15;
  // Three seats are sent although the table has two chairs, so the last one is itself a bad entry.
  for (int chair = 0; chair < 3; ++chair) {
    MSG_KDB_NOTIFY_GAME_STATES_SeatInfo& seat = states.seats.emplace_back();
    // The length is passed explicitly because the opponent's bytes begin with a zero, at which a
    // plain C string would end. The checks below read the bytes by position: the second one
    // crosses the navy leader, the third leaves the air force leader alive, and the fourth lies
    // beyond the three arms. The local seat sends a single byte, so a short string has to be
    // accepted too.
    seat.deadLeaders = std::string(chair == OpponentChair() ? "\0\1\0\1" : "\1", chair == OpponentChair() ? 4 : 1);
    const auto add = [&seat](int code, int column, int row) {
      MSG_KDB_NOTIFY_GAME_STATES_ChessInfo& piece = seat.pieces.emplace_back();
      piece.chess = code;
      piece.column = column;
      piece.row = row;
    };
    add(0x29, 3, chair == 0 ? 2 : 14);  // good
    add(0x05, 4, 4);                    // no arm
    add(0x23, 11, 4);                   // off the board
    add(0x23, 3, chair == 0 ? 2 : 14);  // on a taken cell
  }
  // Far more pieces than two layouts hold.
  for (int i = 0; i < 80; ++i) {
    // Cells are filled row by row from row 6: i = 0 gives (0, 6) and i = 79 gives column 2, row
    // 13. All of them lie on the board, so only a limit on the number of pieces can stop them.
    MSG_KDB_NOTIFY_GAME_STATES_ChessInfo& piece = states.seats[0].pieces.emplace_back();
    piece.chess = 0x22;
    piece.column = i % 11;
    piece.row = 6 + i / 11;
  }
  table_->OnNotifyGameStates(states);
  // Nearly all of these pieces belong to seat 0, so the limit applies to the board as a whole and
  // not to each side.
  EXPECT_EQ(Board().countChess(0) + Board().countChess(1), 2 * kPiecesPerSide);
  // The first entry for the cell wins; the later one with another code must not replace it.
  EXPECT_EQ(Board().getChess(GameLogic::LogicToView(localChair_, P(3, 2)))->code(), 0x29);
  EXPECT_TRUE(table_->panel(0)->isLeaderDead(kArmy));
  EXPECT_TRUE(table_->panel(1)->isLeaderDead(kNavy));
  EXPECT_FALSE(table_->panel(1)->isLeaderDead(kAirForce));
  EXPECT_EQ(Board().mode(), Chessboard::kModeOwnTurn);
}

TEST_F(ArmyGameTest, ALeaderDeathCrossesTheLeaderOnItsPanelAfterTheMove) {
  Begin(localChair_);
  Board().clearAllChess();
  Board().putChess(0, P(4, 7), 0x21);
  Board().putChess(1, P(4, 8), 0x6f);
  Move(localChair_, {P(4, 7), P(4, 8)}, kBothFellBomb, OpponentChair());
  MSG_KDB_NOTIFY_LEADER_DEAD dead;
  dead.chair = OpponentChair();
  dead.chess = 0x67;
  const SMALL_POINT server = GameLogic::ViewToLogic(localChair_, P(4, 8));
  dead.column = server.x;
  dead.row = server.y;
  table_->OnNotifyLeaderDead(dead);
  dead.column = 40;  // off the board: nothing
  table_->OnNotifyLeaderDead(dead);
  // The notice arrives while the fight is still being shown, so the panel must not reveal the
  // death yet. The second notice, off the board, must neither cross a leader nor disturb the one
  // that is waiting.
  EXPECT_FALSE(table_->panel(1)->isLeaderDead(kAirForce));
  host_.StepSeconds(4);
  EXPECT_TRUE(table_->panel(1)->isLeaderDead(kAirForce));
  EXPECT_FALSE(table_->panel(0)->isLeaderDead(kAirForce));
}

TEST_F(ArmyGameTest, DrawAndGiveUpGoThroughTheirDialogsAndARefusalOnlyCloses) {
  Begin(localChair_);
  Bus().DispatchEvent(kEventDraw, 0, 0);
  auto* ask = static_cast<MyDialog*>(MyDialogBase::registered(kDialogQuestion));
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->label()->Text(), "您是否要向对方请求和局？");
  // A second question closes the first.
  Bus().DispatchEvent(kEventGiveup, 0, 0);
  EXPECT_EQ(ask->Parent(), nullptr);
  auto* giveup = static_cast<MyDialog*>(MyDialogBase::registered(kDialogQuestion));
  ASSERT_EQ(giveup->buttons().size(), 2u);
  Bus().DispatchEvent(kEventGiveupConfirm, 0, 0);
  // The draw question was opened but never confirmed, so the log holds the give-up request and no
  // draw request.
  EXPECT_EQ(SentOpcodes(), std::vector<unsigned>{MSG_KDB_GIVEUP_REQUEST::kOpcode});
  EXPECT_EQ(Board().bottomMenu().button(4), nullptr);

  // Left at its default values, the reply counts as a refusal.
  MSG_KDB_DRAW_REPLY refused;
  table_->OnDrawReply(refused);
  auto* notice = static_cast<MyDialog*>(MyDialogBase::registered(kDialogQuestion));
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->label()->Text(), "对方拒绝和局！");
  ASSERT_EQ(notice->buttons().size(), 1u);
  // The give-up request is still in the log and has to go, or the check that the button sends
  // nothing would fail.
  sent_.clear();
  ui::CButton* ok = notice->buttons()[0];
  host_.Tap(ok->ConvertToWorldSpace({ok->ContentSize().width / 2, ok->ContentSize().height / 2}));
  host_.Step(1);
  EXPECT_EQ(MyDialogBase::registered(kDialogQuestion), nullptr);
  EXPECT_TRUE(sent_.empty());

  MSG_KDB_DRAW_ASK question;
  question.name = "对手";
  table_->OnDrawAsk(question);
  Bus().DispatchEvent(kEventDrawAgree, 0, 0);
  const auto answer = LastSent<MSG_KDB_DRAW_ANSWER>();
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->agree);
}

TEST_F(ArmyGameTest, TheResultPanelClosesTheOtherDialogsAndPlayAgainLaysOutAnew) {
  Begin(OpponentChair());
  const auto enemy = PieceOnRow(1, 11);
  ASSERT_TRUE(enemy);
  TapCell(enemy->x, enemy->y);
  ASSERT_NE(MyDialogBase::registered(kDialogMarker), nullptr);
  MSG_KDB_NOTIFY_END end;
  end.result = kWin;
  end.reason = kWinBigCamp;
  end.kills = 7;
  end.losses = 3;
  end.score = 1;
  table_->OnNotifyGameEnd(end);
  EXPECT_EQ(Board().mode(), Chessboard::kModeEnded);
  // The result panel appears only after GameTable::kResultDelay, while the board's mode changes at
  // once.
  host_.StepSeconds(1);
  EXPECT_EQ(MyDialogBase::registered(kDialogMarker), nullptr);
  ASSERT_NE(MyDialogBase::registered(kDialogResult), nullptr);
  EXPECT_NE(host_.FindByPicture("game/kardombel/result/stamp12.png"), nullptr);
  EXPECT_NE(std::find(environment_->played.begin(), environment_->played.end(), KDB_resPath("sound/end_win.mp3")),
            environment_->played.end());
  Bus().DispatchEvent(kEventContinue, 0, 0);
  EXPECT_EQ(Board().mode(), Chessboard::kModeLayout);
  EXPECT_EQ(Board().countChess(1), 0);
  EXPECT_EQ(Board().countChess(0), kPiecesPerSide);
}

TEST_F(ArmyGameTest, AGameBeginningBeforeTheLastResultShowedKeepsThatResultAway) {
  // A link lost as a game ended: at the next table the next game begins before the result's delay is over.
  Begin(localChair_);
  MSG_KDB_NOTIFY_END end;
  end.result = kLoss;
  end.reason = kLossBigCamp;
  table_->OnNotifyGameEnd(end);
  // Stops halfway through the delay, with the result still pending. The two seconds stepped after
  // the new game has begun go well past the rest of it, so a result that had not been cancelled
  // would show by then.
  host_.StepSeconds(GameTable::kResultDelay / 2);
  Board().Layout_begin(false);
  Board().Layout_onClickedReady();
  ReadyBoth();
  Begin(localChair_);
  host_.StepSeconds(2);
  EXPECT_EQ(MyDialogBase::registered(kDialogResult), nullptr) << "no result over the running game";
  EXPECT_EQ(Board().mode(), Chessboard::kModeOwnTurn);
}

// A stamp shows for any reason the pack has a picture for, an operator's own included, and a reason without one
// shows none and asks for nothing missing.
TEST_F(ArmyTableTest, TheResultStampShowsWhenThePackHasItsPicture) {
  const engine_test::ScratchFolder own("army_stamps");
  std::filesystem::create_directories(own.path() / "game/kardombel/result");
  std::filesystem::copy_file(support::PackDir() + "/game/kardombel/result/stamp12.png",
                             own.File("game/kardombel/result/stamp15.png"));
  // The scratch folder comes before the pack, so reason 15 finds its picture there while reason
  // 12's stamp still comes from the pack. Reasons 99 and 0 have a picture in neither.
  engine::FileUtils::instance().SetSearchPaths({own.path().string(), support::PackDir()});
  const struct {
    int reason;
    bool stamped;
  } cases[] = {{kWinBigCamp, true}, {15, true}, {99, false}, {0, false}};
  for (const auto& c : cases) {
    auto panel = ResultPanel::create(kWin, c.reason, 1, 2, 3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stamp() != nullptr, c.stamped) << c.reason;
  }
  // A panel that simply tried to load a stamp would leave the absent file in this list, so the
  // picture's existence must be checked first.
  EXPECT_EQ(host_.MissingResources(), std::vector<std::string>{});
  engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
}

TEST(ArmyResultPanel, TitlesAndSoundsByResult) {
  EXPECT_STREQ(ResultPanel::titlePicture(kWin), "result/title_win.png");
  EXPECT_STREQ(ResultPanel::titlePicture(kDraw), "result/title_draw.png");
  EXPECT_STREQ(ResultPanel::titlePicture(kLoss), "result/title_loss.png");
  // Result 4 shares the title of a loss but has no end sound, so callers of endSound must be ready
  // for null.
  EXPECT_STREQ(ResultPanel::titlePicture(4), "result/title_loss.png");
  EXPECT_EQ(ResultPanel::endSound(4), nullptr);
  EXPECT_STREQ(ResultPanel::titlePicture(9), "");
}

TEST(ArmyPlayerPanel, GoldText) {
  // Up to 9999 the number is plain. At 10000 a comma splits off the last four digits, not three,
  // and 1234567 is shown in units of ten thousand: 123, with the remaining 4567 left out.
  EXPECT_EQ(PlayerNode::GoldText(9999), "9999");
  EXPECT_EQ(PlayerNode::GoldText(10000), "1,0000");
  EXPECT_EQ(PlayerNode::GoldText(1234567), "123万");
}

TEST_F(ArmyTableTest, TheCountdownShowsTwoDigitsThenOneAndWarnsInRedFromSix) {
  PlayerNode* panel = table_->panel(0);
  panel->showCountdown(15);
  EXPECT_EQ(panel->countdownNumber()->ChildCount(), 2u);
  // The extra 0.05 seconds carries the clock safely past a whole second. After 6.05 of 15 seconds
  // the display has gone from 15 to 9, which is one digit and so one child.
  host_.StepSeconds(6.05f);
  EXPECT_EQ(panel->countdownNumber()->ChildCount(), 1u);
  environment_->played.clear();
  host_.StepSeconds(5);
  const auto ticks =
      std::count(environment_->played.begin(), environment_->played.end(), KDB_resPath("sound/timer.mp3"));
  // Five more seconds bring the display through 8, 7, 6, 5 and 4. Only 6, 5 and 4 tick, which
  // makes three.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(panel->countdownNumber()->Children().front()->Color().g, 40);
}

TEST_F(ArmyGameTest, AnyNoticeInAnyOrderWithAnyValuesLeavesTheTableRunning) {
  // The fixed seed repeats the same sequence of notices on each run, so a failure can be
  // reproduced.
  std::mt19937 random(7);
  const auto any = [&random] {
    // Mixes values that are valid somewhere, such as chairs and columns, with negative and very
    // large ones, so that some notices get past the first checks and reach deeper code.
    const int kinds[] = {0, 1, -1, 2, 3, 5, 16, 255, 1 << 20, -100000};
    return kinds[random() % 10];
  };
  const auto anyBytes = [&random] {
    // Between 0 and 69 bytes with values from 0 to 19, small enough that many pairs are real cells
    // while others fall off the board.
    std::string bytes(random() % 70, '\0');
    for (char& c : bytes) {
      c = static_cast<char>(random() % 20);
    }
    return bytes;
  };
  for (int round = 0; round < 400; ++round) {
    switch (random() % 10) {
      case 0: {
        MSG_KDB_READY_NOTIFY m;
        m.chair = any();
        m.layout = anyBytes();
        table_->OnReadyNotify(m);
        break;
      }
      case 1: {
        MSG_KDB_MOVE_NOTIFY m;
        m.chair = any();
        m.path = anyBytes();
        m.result = any();
        m.nextChair = any();
        m.seconds = any();
        table_->OnMoveNotify(m);
        break;
      }
      case 2: {
        MSG_KDB_MOVE_TIMEOUT m;
        m.chair = any();
        m.timeouts = any();
        m.nextChair = any();
        // The remainder keeps the seconds between -99 and 99, negative values included. The move
        // notice above passes its seconds without this limit, so huge countdowns are tried as
        // well.
        m.seconds = any() % 100;
        table_->OnMoveTimeout(m);
        break;
      }
      case 3: {
        MSG_KDB_NOTIFY_BEGIN m;
        m.chair = any();
        m.seconds = any() % 100;
        table_->OnNotifyGameBegin(m);
        break;
      }
      case 4: {
        MSG_KDB_NOTIFY_END m;
        m.result = any();
        m.reason = any();
        m.score = any();
        table_->OnNotifyGameEnd(m);
        break;
      }
      case 5: {
        MSG_KDB_NOTIFY_LEADER_DEAD m;
        m.chair = any();
        m.chess = any();
        m.column = any();
        m.row = any();
        table_->OnNotifyLeaderDead(m);
        break;
      }
      case 6: {
        MSG_KDB_NOTIFY_GAME_STATES m;
        m.chair = any();
        m.seconds = any() % 100;
        for (int s = 0; s < 3; ++s) {
          auto& seat = m.seats.emplace_back();
          seat.deadLeaders = anyBytes();
          for (int i = 0; i < 30; ++i) {
            auto& piece = seat.pieces.emplace_back();
            piece.chess = any();
            piece.column = any();
            piece.row = any();
          }
        }
        table_->OnNotifyGameStates(m);
        break;
      }
      case 7: {
        MSG_KDB_DRAW_ASK m;
        m.name = anyBytes();
        table_->OnDrawAsk(m);
        break;
      }
      case 8: {
        plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY m;
        m.chair = any();
        table_->OnPlayerLeaveNotify(m);
        break;
      }
      default:
        // Taps a random cell among the 11 columns and 17 rows, so touches and dialogs mix with the
        // notices.
        TapCell(static_cast<int>(random() % 11), static_cast<int>(random() % 17));
        break;
    }
    // Zero to three frames pass between rounds, so notices arrive both back to back and in the
    // middle of running animations.
    host_.Step(static_cast<int>(random() % 4));
  }
  // Gives animations and delayed actions that are still pending time to run against whatever state
  // the last notice left. The test passes by getting this far.
  host_.StepSeconds(3);
  SUCCEED();
}

TEST_F(ArmyTableTest, LeavingTurnsTheScreenBackToLandscapeAndANewTableDropsTheOldBus) {
  // The fixture still holds a reference, so the old table and its board stay alive after leaving
  // the scene and could still answer an event. That is why its mode is checked below.
  table_->RemoveFromParent();
  EXPECT_TRUE(environment_->turnedToLandscape);
  auto second = GameTable::create();
  scene_->AddChild(second);
  host_.Step(1);
  // Only the new table's board answers the bus.
  Bus().DispatchEvent(kEventLayoutReady, 0, 0);
  EXPECT_EQ(second->board()->mode(), Chessboard::kModeLayoutReady);
  EXPECT_EQ(table_->board()->mode(), Chessboard::kModeLayout);
  // The fixture's destructor removes only its own table, so the second one has to be taken off the
  // scene here.
  second->RemoveFromParent();
}

}  // namespace
}  // namespace Kardombel
