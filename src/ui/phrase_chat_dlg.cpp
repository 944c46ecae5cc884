/*
 * Builds the phrase dialog, sends the chosen phrase to the table and closes. Setup nests the rows
 * in a list layer, the list in a scroll view and the view in a scaled frame centred in the window.
 * Each row reports its pick through a callback into the dialog, while the dialog's own touch
 * handling only decides whether a release fell outside the frame.
 */
#include "ui/phrase_chat_dlg.h"

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "protocol/table.h"
#include "services/net_manage_interface.h"
#include "ui/screen_scale.h"
#include "ui/sprite9.h"

namespace ui {

// Built on the first call and shared afterwards; each dialog copies the list in init.
const std::vector<Phrase>& CPhraseChatDlg::DefaultPhrases() {
  static const std::vector<Phrase> phrases = {
      {0, "大家好，很高兴认识大家！"}, {1, "快！快！快！快点！"},   {2, "不要走！决战到天亮！"},
      {3, "墨迹什么？天都快亮了！"},   {4, "坑啊，坑啊，都是坑！"}, {5, "我是出来打酱油的！"},
      {6, "新人上位三把火。"},         {7, "你是哥哥，还是妹妹?"},
  };
  return phrases;
}

engine::Ref<CPhraseChatDlg> CPhraseChatDlg::create() {
  return create(DefaultPhrases());
}

engine::Ref<CPhraseChatDlg> CPhraseChatDlg::create(const std::vector<Phrase>& phrases) {
  auto dialog = engine::MakeRef<CPhraseChatDlg>();
  if (!dialog->init(phrases)) {
    return nullptr;
  }
  return dialog;
}

bool CPhraseChatDlg::init(const std::vector<Phrase>& phrases) {
  if (!CBaseLayer::init()) {
    return false;
  }
  SetColor(engine::kBlack);
  SetOpacity(127);
  phrases_ = phrases;
  frameSize_ = kFrameSize;

  const SPRITE9_INFO info = SPRITE9_INFO::FromFolder(
      "common/tip",
      {"topLeft", "topMid", "topRight", "midLeft", "mid", "midRight", "bottomLeft", "bottomMid", "bottomRight"},
      frameSize_.width, frameSize_.height);
  auto frame = CSprite9::create(&info);
  if (!frame) {
    return false;
  }
  const engine::Size window = engine::Director::instance().WinSize();
  frame->SetIgnoreAnchorPointForPosition(false);
  frame->SetAnchorPoint({0.5f, 0.5f});
  frame->SetPosition(window.width / 2, window.height / 2);
  frame->SetScale(ScreenScale());
  AddChild(frame);

  auto list = engine::Layer::Create();
  list->SetIgnoreAnchorPointForPosition(true);
  const float count = static_cast<float>(phrases_.size());
  for (std::size_t i = 0; i < phrases_.size(); ++i) {
    auto item = CPhraseItem::create(phrases_[i]);
    if (!item) {
      continue;
    }
    item->SetIgnoreAnchorPointForPosition(true);
    // The y axis points up, so the first phrase gets the highest place: with eight rows it stands
    // at 7 * 60 = 420 and the last at 0. A row that could not be made leaves its place empty.
    item->SetPosition(0, (count - 1 - static_cast<float>(i)) * kRowStep);
    item->pickCallback = [this](const Phrase& picked) { OnPhrasePicked(picked); };
    list->AddChild(item);
    items_.push_back(item.get());
  }
  // Eight rows make a list 480 high in a view of 350, which leaves 130 to scroll.
  list->SetContentSize({kViewSize.width, kRowStep * count});

  scrollView_ = engine::ScrollView::Create(kViewSize, list);
  scrollView_->SetTouchEnabled(true);
  scrollView_->SetDirection(engine::ScrollView::Direction::kVertical);
  // An inset of 50 on each side of the 650 by 450 frame leaves exactly the 550 by 350 view.
  scrollView_->SetPosition(kViewInset, kViewInset);
  frame->AddChild(scrollView_);
  // The list starts at its top.
  scrollView_->SetContentOffset({0, scrollView_->MinContainerOffset().y});
  return true;
}

// Repeats the centring and scale that init gives the frame, so the two must change together. At
// scale 1 in a 1024 by 768 window the result starts at (187, 159).
engine::Rect CPhraseChatDlg::FrameRect() const {
  const engine::Size window = engine::Director::instance().WinSize();
  const float scale = ScreenScale();
  const float w = frameSize_.width * scale;
  const float h = frameSize_.height * scale;
  return {(window.width - w) / 2, (window.height - h) / 2, w, h};
}

void CPhraseChatDlg::setTouchPriority(int priority) {
  if (priority == TouchPriority()) {
    return;
  }
  SetTouchPriority(priority);
  scrollView_->SetTouchPriority(priority);
  for (CPhraseItem* item : items_) {
    item->SetTouchPriority(priority);
  }
}

bool CPhraseChatDlg::touchBegan(const engine::Touch&) {
  // The dialog is modal: it claims every touch.
  return true;
}

void CPhraseChatDlg::touchEnded(const engine::Touch& touch) {
  // Only the point of release counts, so a press that starts inside the frame and is dragged out
  // also closes the dialog.
  if (!FrameRect().ContainsPoint(touch.Location())) {
    RemoveFromParent(true);
  }
}

void CPhraseChatDlg::OnPhrasePicked(const Phrase& phrase) {
  plovex::MSG_TABLE_PHRASE_REQUEST request;
  request.phraseId = phrase.id;
  request.text = phrase.text;
  INetManage::shareNetMgr()->SendToTable(request);
  // Closing comes last, since removal may release the dialog and its rows, and the phrase passed
  // in belongs to a row.
  RemoveFromParent(true);
}

}  // namespace ui
