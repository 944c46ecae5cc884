/*
 * Carries a table's phrase, expression and voice chat between the chat controls, the table
 * environment and the server. The voice button's events begin, cancel or finish a recording, and
 * recording_ is true from a successful start until the first cancel or finish. A finished
 * recording is read back, packed, sent, and then passed to the handler that also serves incoming
 * messages, so own and foreign speech share one path to storage and playback. The tip and the
 * limiting timer are set up at the start and taken down by whichever end comes first.
 */
#include "engine/scene/director.h"
#include "services/agent_interface.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "table/table_base.h"
#include "table/table_environment.h"
#include "table/voice_packet.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/screen_scale.h"
#include "ui/toast.h"
#include "ui/voice_chat_button.h"
#include "ui/voice_chat_tip.h"

namespace {

constexpr char kDefaultTalkNormal[] = "game/common/TableChat/voiceChatBtn.png";
constexpr char kDefaultTalkPressed[] = "game/common/TableChat/voiceChatBtn1.png";
constexpr char kNotSeatedText[] = "在桌子上才能讲话哦！";
constexpr char kTooShortText[] = "说话时间太短！";
constexpr char kRecorderTimerKey[] = "table.recorderTimer";
constexpr engine::Color3B kToastColour{255, 240, 190};
constexpr float kToastFontSize = 26;
constexpr int kToastReleaseMode = 1;
constexpr float kToastDelay = 2.0f;

engine::Vec2 WindowCentre() {
  const engine::Size window = engine::Director::instance().WinSize();
  return {window.width / 2, window.height / 2};
}

}  // namespace

void CTableBase::PumpChatDlg() {
  PumpChatDlg(ui::CPhraseChatDlg::DefaultPhrases());
}

void CTableBase::PumpChatDlg(const std::vector<ui::Phrase>& phrases) {
  if (auto dialog = ui::CPhraseChatDlg::create(phrases)) {
    dialog->setTouchPriority(kPopupTouchPriority);
    AddChild(dialog, kPopupZOrder);
  }
}

// A phrase from a user who is not at this table is dropped, because the event hook needs a player
// to attach it to.
void CTableBase::OnTablePhraseNotify(plovex::MSG_TABLE_PHRASE_NOTIFY& msg) {
  if (CTablePlayer* player = GetTablePlayerById(msg.userId.value())) {
    OnEventPhraseChat(player, msg.phraseId.value(), msg.text.c_str());
  }
}

void CTableBase::OnTableExpressionNotify(plovex::MSG_TABLE_EXPRESSION_NOTIFY& msg) {
  if (CTablePlayer* player = GetTablePlayerById(msg.userId.value())) {
    OnEventEFaceChat(player, msg.expression.value());
  }
}

// Returns null while the table already has a button, and also when the button cannot be created,
// so callers must test the result before placing it.
engine::Node* CTableBase::CreateVoiceChatBtn(engine::Vec2 position, const char* normal, const char* pressed) {
  if (voiceButton_) {
    return nullptr;
  }
  if (IAgent::sharedAgent()->IsRWClient()) {
    // This variant has no voice chat: the caller gets a node to place, and the table keeps no button.
    auto empty = engine::Node::Create();
    AddChild(empty);
    return empty.get();
  }
  // One missing picture replaces both, so a custom picture is not paired with a default one.
  if (normal == nullptr || pressed == nullptr) {
    normal = kDefaultTalkNormal;
    pressed = kDefaultTalkPressed;
  }
  auto button = ui::CVoiceChatButton::create(normal, pressed);
  if (!button) {
    return nullptr;
  }
  voiceButton_ = button;
  button->SetIgnoreAnchorPointForPosition(false);
  button->SetAnchorPoint({0.5f, 0.5f});
  button->SetPosition(position);
  // The callback holds a weak reference, so a button event that arrives after the table is gone
  // ends at the null test.
  engine::WeakRef<CTableBase> self(this);
  button->callback = [self](int event) {
    CTableBase* table = self.get();
    if (table == nullptr) {
      return;
    }
    switch (event) {
      case ui::CVoiceChatButton::kStart:
        table->AudioChatBegin();
        break;
      case ui::CVoiceChatButton::kCancel:
        table->AudioChatCancel();
        break;
      case ui::CVoiceChatButton::kFinish:
        table->AudioChatFinished();
        break;
      default:
        break;
    }
  };
  AddChild(button);
  return button.get();
}

// Checks the seat and starts the recorder before touching anything else, so a refused start leaves
// no tip, timer or muted sound to undo.
void CTableBase::AudioChatBegin() {
  const unsigned localId = IUser::shareLocalUser()->getId();
  if (GetTablePlayerById(localId) == nullptr) {
    ui::CToast::makeText(this, kNotSeatedText, {}, WindowCentre(), kToastColour, kToastFontSize, 0, kToastReleaseMode,
                         kToastDelay);
    return;
  }
  ITableEnvironment& environment = TableEnvironment();
  const unsigned serial = environment.CreateAudioFileSn();
  if (!environment.StartRecorder(static_cast<int>(localId), serial)) {
    if (ui::CVoiceChatButton* button = voiceButton_.get()) {
      // The button has already gone into its recording state and must be put back. This start has
      // not set recording_, so a cancel or finish event raised here has nothing to end.
      button->StopRecord(false);
    }
    return;
  }
  environment.TableAudioChatBegin();
  OnPumpVoiceChatTip();
  recording_ = true;
  // The key lets both end handlers unschedule the timer. Left running, it would cut the next
  // recording short.
  ScheduleOnce(
      kRecorderTimerKey, [this](float dt) { RecorderTimer(dt); }, kRecordLimitSeconds);
}

void CTableBase::RecorderTimer(float) {
  if (!recording_) {
    return;
  }
  // Stopping through the button ends its own recording state as well. The direct call covers a
  // table whose button is gone, where no finish event could come.
  if (ui::CVoiceChatButton* button = voiceButton_.get()) {
    button->StopRecord(true);
  } else {
    AudioChatFinished();
  }
}

void CTableBase::AudioChatCancel() {
  if (!recording_) {
    return;
  }
  Unschedule(kRecorderTimerKey);
  // Cleared before the calls below, so a second cancel or finish arriving during them returns at
  // once.
  recording_ = false;
  OnReleaseVoiceChatTip();
  ITableEnvironment& environment = TableEnvironment();
  environment.TableAudioChatCancel();
  ITableEnvironment::Recording dropped;
  // The recorder must be stopped even though the result is unwanted; the struct only receives the
  // output.
  environment.StopRecorder(dropped);
}

void CTableBase::AudioChatFinished() {
  if (!recording_) {
    return;
  }
  // All of the clean-up comes before the recorder's result is known, so short and failed
  // recordings also end the tip, the timer and the muting.
  Unschedule(kRecorderTimerKey);
  recording_ = false;
  OnReleaseVoiceChatTip();
  ITableEnvironment& environment = TableEnvironment();
  environment.TableAudioChatFinished();
  ITableEnvironment::Recording recording;
  switch (environment.StopRecorder(recording)) {
    case ITableEnvironment::StopResult::kStopped:
      break;
    case ITableEnvironment::StopResult::kTooShort:
      ui::CToast::makeText(this, kTooShortText, {}, WindowCentre(), kToastColour, kToastFontSize, 0, kToastReleaseMode,
                           kToastDelay);
      return;
    case ITableEnvironment::StopResult::kFailed:
      return;
  }
  const std::optional<std::string> audio = environment.GetRecorderContext(recording.user, recording.serial);
  if (!audio) {
    return;
  }
  VoicePacket packet;
  packet.userId = recording.user;
  packet.durationMs = recording.durationMs;
  packet.serial = recording.serial;
  packet.audio = *audio;
  plovex::MSG_TABLE_SPEAK_REQUEST request;
  request.packet = packet.Encode();
  INetManage::shareNetMgr()->SendToTable(request);
  // The server does not echo a voice message to its speaker: it plays here at once.
  plovex::MSG_TABLE_SPEAK_NOTIFY own;
  // The copy holds the same bytes that were sent, so local playback passes through the same
  // decoding as a message from another player.
  own.userId = static_cast<unsigned>(recording.user);
  own.packet = request.packet;
  OnTableSpeakNotify(own);
}

void CTableBase::OnTableSpeakNotify(plovex::MSG_TABLE_SPEAK_NOTIFY& msg) {
  // The speaker is the one named inside the packet.
  const std::optional<VoicePacket> packet = VoicePacket::Decode(msg.packet.bytes());
  if (!packet) {
    return;
  }
  CTablePlayer* player = GetTablePlayerById(static_cast<unsigned>(packet->userId));
  if (player == nullptr) {
    return;
  }
  ITableEnvironment& environment = TableEnvironment();
  const auto length = static_cast<unsigned>(packet->audio.size());
  // Playback finds the message by user and serial, so it has to be stored first. The whole message
  // is one chunk: 4000 bytes are saved as total 4000, chunk 0 of 1, length 4000.
  environment.StartSaveRecorder(packet->userId, packet->serial);
  environment.SaveRecorder(packet->userId, packet->serial, length, 1, 0, length, packet->audio.data());
  environment.PlayVoiceChat(packet->userId, packet->serial);
  OnEventAudioChat(player, packet->durationMs);
}

void CTableBase::OnPumpVoiceChatTip() {
  if (voiceTip_) {
    return;
  }
  auto tip = ui::CVoiceChatTip::create();
  if (!tip) {
    return;
  }
  tip->SetScale(ui::ScreenScale());
  tip->SetPosition(WindowCentre());
  AddChild(tip, kPopupZOrder);
  voiceTip_ = tip;
}

void CTableBase::OnReleaseVoiceChatTip() {
  if (ui::CVoiceChatTip* tip = voiceTip_.get()) {
    tip->RemoveFromParent();
  }
  // Reset even when the tip has already gone, so that the next recording can open a new one.
  voiceTip_.reset();
}
