// Table chat: phrase and emoticon notices, the voice packet, recording through the hold-to-talk button.
#include "table/voice_packet.h"
#include "table_fixture.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/voice_chat_button.h"
#include "ui/voice_chat_tip.h"

namespace table_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Builds the header bytes of a voice packet. The announced audio length is written over bytes 12
// and 13 after encoding, low byte first, so a case can announce a length that its audio does not
// have: 5 becomes 05 00, and 258 would become 02 01. Only the low 16 bits of the length are kept.
std::string Header(int user, unsigned ms, unsigned serial, unsigned length) {
  VoicePacket header;
  header.userId = user;
  header.durationMs = ms;
  header.serial = serial;
  std::string bytes = header.Encode();
  bytes[12] = static_cast<char>(length & 0xff);
  bytes[13] = static_cast<char>((length >> 8) & 0xff);
  return bytes;
}

class ChatTest : public TableTest {
 protected:
  // The fixture's base is complete before this initialiser runs, so MakeTable() already has its
  // host, scene and fakes.
  ChatTest() : table(MakeTable()) {
    auto welcome = Welcome({Player(kLocalId, 0), Player(10, 1)});
    table.OnTableWelcomeNotify(welcome);
    // Past the start of the background music.
    host_.StepSeconds(1.1f);
    // Drops the lines logged for the two players entering and for the music, so each test compares
    // only the events it causes itself.
    table.Take();
  }

  // Returns null when the table gives no node or a node of another type, because the cast yields
  // null in both cases; callers assert on the result before they use it.
  ui::CVoiceChatButton* Button() {
    auto* node = table.CreateVoiceChatBtn({200, 150});
    auto* button = dynamic_cast<ui::CVoiceChatButton*>(node);
    host_.Step(1);
    return button;
  }
  // Touches are given in stage coordinates, so the middle of the node is converted from its own
  // space: a node of 60 by 40 gives the local point (30, 20).
  static engine::Vec2 Centre(const engine::Node& node) {
    return node.ConvertToWorldSpace({node.ContentSize().width / 2, node.ContentSize().height / 2});
  }

  ProbeTable& table;
};

// Each notice goes out twice with nothing but the user changed, so the seat alone decides: 10 and
// 500 are seated and get logged, while 99 and 98 leave no line.
TEST_F(ChatTest, PhraseAndEmoticonNoticesReachSeatedPlayersOnly) {
  plovex::MSG_TABLE_PHRASE_NOTIFY phrase;
  phrase.userId = 10u;
  phrase.phraseId = 3;
  phrase.text = "墨迹什么？天都快亮了！";
  table.OnTablePhraseNotify(phrase);
  phrase.userId = 99u;
  table.OnTablePhraseNotify(phrase);
  plovex::MSG_TABLE_EXPRESSION_NOTIFY face;
  face.userId = kLocalId;
  face.expression = 4;
  table.OnTableExpressionNotify(face);
  face.userId = 98u;
  table.OnTableExpressionNotify(face);
  EXPECT_THAT(table.Take(), ElementsAre("phrase 10 3 墨迹什么？天都快亮了！", "face 500 4"));
}

// A packet counts as whole when it announces at least one audio byte and carries at least as many
// as it announces. With 2 announced, "ABxyz" is stored as "AB"; with 5 announced, "ABC" is dropped
// without being stored or played.
TEST_F(ChatTest, VoicePacketsAreStoredAndPlayedOnlyWhenWhole) {
  struct Case {
    const char* name;
    std::string packet;
    std::vector<std::string> events;
    std::vector<std::string> saved;
  };
  const std::vector<Case> cases = {
      {"a header alone", Header(10, 1500, 7, 0), {}, {}},
      {"one audio byte", Header(10, 1500, 7, 1) + "A", {"voice 10 1500"}, {"A"}},
      {"bytes after the audio are ignored", Header(10, 1200, 8, 2) + "ABxyz", {"voice 10 1200"}, {"AB"}},
      {"fewer audio bytes than announced", Header(10, 1500, 9, 5) + "ABC", {}, {}},
      {"a speaker who is not seated", Header(77, 1500, 9, 1) + "A", {}, {}},
      {"nothing at all", "", {}, {}},
  };
  for (const Case& c : cases) {
    // Only the stored audio is cleared for each case. The environment's log runs on through the
    // loop, so the checks after it can still find the calls of the first playable packet.
    environment_->saved.clear();
    plovex::MSG_TABLE_SPEAK_NOTIFY notice;
    // The speaker is the one inside the packet, whatever the notice's own field says.
    notice.userId = kLocalId;
    notice.packet = c.packet;
    table.OnTableSpeakNotify(notice);
    EXPECT_EQ(table.Take(), c.events) << c.name;
    EXPECT_EQ(environment_->saved, c.saved) << c.name;
  }
  // The line reads user 10, serial 7, then a total of 1, a count of 1 and index 0: the audio is
  // stored as a single piece.
  EXPECT_THAT(environment_->log, Contains("save 10/7 1 1 0"));
  EXPECT_THAT(environment_->log, Contains("play 10/7"));
}

// The hold is stepped as 9.9 s, 0.2 s and 2 s. The recording still runs at 9.9 s and has ended by
// 10.1 s, with the finger still down.
TEST_F(ChatTest, HoldingTheButtonTwelveSecondsSendsTenAndPlaysItAtOnce) {
  ui::CVoiceChatButton* button = Button();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(table.CreateVoiceChatBtn({0, 0}), nullptr) << "one button a table";
  // The fake recorder measures no time, so the length it is to report at the stop has to be set
  // here.
  environment_->durationMs = 10000;
  host_.TouchDown(Centre(*button));
  EXPECT_TRUE(table.IsRecording());
  EXPECT_TRUE(button->isSelected());
  EXPECT_NE(host_.FindByText("00:00"), nullptr) << "the recording tip";
  host_.StepSeconds(9.9f);
  EXPECT_TRUE(table.IsRecording());
  host_.StepSeconds(0.2f);
  EXPECT_FALSE(table.IsRecording());
  EXPECT_FALSE(button->isSelected());
  EXPECT_EQ(host_.FindByText("00:09"), nullptr) << "the tip goes with the recording";
  EXPECT_THAT(table.Take(), ElementsAre("voice 500 10000"));
  EXPECT_THAT(environment_->saved, ElementsAre("AMR-bytes"));
  // The serial is 101 because the fake counts up from 100 before it hands out a number.
  EXPECT_THAT(environment_->log, Contains("play 500/101"));
  // Brings the hold to 12.1 s, well past the limit, before the finger is lifted.
  host_.StepSeconds(2);
  host_.TouchUp(Centre(*button));
  EXPECT_TRUE(table.Take().empty()) << "lifting after the limit sends nothing more";
}

// Four attempts run on one button, each failing at a different point: too short, dragged away, no
// recorded data, and a recorder that does not start. Events and stored audio are checked once at
// the end, so they cover all four.
TEST_F(ChatTest, ShortCancelledAndFailedRecordingsSendNothing) {
  ui::CVoiceChatButton* button = Button();
  ASSERT_NE(button, nullptr);

  environment_->stopResult = ITableEnvironment::StopResult::kTooShort;
  host_.TouchDown(Centre(*button));
  host_.TouchUp(Centre(*button));
  EXPECT_NE(host_.FindByText("说话时间太短！"), nullptr);

  environment_->stopResult = ITableEnvironment::StopResult::kStopped;
  host_.TouchDown(Centre(*button));
  // Moving 150 units up cancels while the finger is still down; the lift that follows must not
  // finish a recording that has already gone.
  host_.TouchMove(Centre(*button) + engine::Vec2{0, 150});
  EXPECT_FALSE(table.IsRecording());
  EXPECT_THAT(environment_->log, Contains("chatCancel"));
  host_.TouchUp(Centre(*button) + engine::Vec2{0, 150});

  // The recorder stops normally here, but there are no bytes to fetch, so nothing can be sent.
  environment_->recordedFile.reset();
  host_.TouchDown(Centre(*button));
  host_.TouchUp(Centre(*button));

  environment_->startWorks = false;
  host_.TouchDown(Centre(*button));
  EXPECT_FALSE(button->isSelected()) << "a recorder that does not start leaves the button as it was";
  EXPECT_FALSE(table.IsRecording());
  host_.TouchUp(Centre(*button));

  EXPECT_TRUE(table.Take().empty());
  EXPECT_TRUE(environment_->saved.empty());
  EXPECT_THAT(environment_->log, Not(Contains("play 500/101")));
}

// The second table gets no welcome and so has no seated players. The fake logs a "record" line
// even for a start it refuses, so the missing line shows that the recorder was never asked.
TEST_F(ChatTest, OnlySeatedPlayersMayTalk) {
  ProbeTable& lone = MakeTable();
  lone.AudioChatBegin();
  EXPECT_NE(host_.FindByText("在桌子上才能讲话哦！"), nullptr);
  EXPECT_FALSE(lone.IsRecording());
  EXPECT_THAT(environment_->log, Not(Contains(::testing::StartsWith("record"))));
}

TEST_F(ChatTest, TheVariantWithoutVoiceChatGetsEmptyNodesAndNoButton) {
  Agent().rwClient = true;
  engine::Node* first = table.CreateVoiceChatBtn({10, 10});
  engine::Node* second = table.CreateVoiceChatBtn({10, 10});
  // The agent is shared by the whole test run, so the flag is put back before the assertions; a
  // failing ASSERT returns at once and would otherwise leave it set for later tests.
  Agent().rwClient = false;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(dynamic_cast<ui::CVoiceChatButton*>(first), nullptr);
  EXPECT_EQ(first->ChildCount(), 0u);
}

// The first call passes no phrases and shows the default ones; the second passes its own list,
// here one phrase with id 41.
TEST_F(ChatTest, ThePhraseDialogOpensAboveTheTable) {
  table.PumpChatDlg();
  EXPECT_NE(host_.FindByText("大家好，很高兴认识大家！"), nullptr);
  table.PumpChatDlg({{41, "自己的话"}});
  EXPECT_NE(host_.FindByText("自己的话"), nullptr);
}

}  // namespace
}  // namespace table_test
