// The quick-phrase dialog of a table: a dimmed screen with a framed, scrolling list of phrases; picking one sends it
// to the table and closes the dialog, as does a touch that ends outside the frame or the back key.
#pragma once

#include <vector>

#include "engine/widget/scroll_view.h"
#include "ui/base_layer.h"
#include "ui/key_back_layer.h"
#include "ui/phrase.h"
#include "ui/phrase_item.h"

namespace ui {

class CPhraseChatDlg : public KeyBackLayerT<CBaseLayer> {
 public:
  static constexpr engine::Size kFrameSize{650, 450};
  static constexpr engine::Size kViewSize{550, 350};
  static constexpr float kViewInset = 50;
  static constexpr float kRowStep = 60;

  // The eight phrases every table offers unless its game has its own.
  static const std::vector<Phrase>& DefaultPhrases();

  static engine::Ref<CPhraseChatDlg> create();
  static engine::Ref<CPhraseChatDlg> create(const std::vector<Phrase>& phrases);

  using CBaseLayer::init;
  virtual bool init(const std::vector<Phrase>& phrases);

  // The dialog's priority, also given to its list and rows.
  void setTouchPriority(int priority);

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  const std::vector<Phrase>& phrases() const { return phrases_; }
  const std::vector<CPhraseItem*>& items() const { return items_; }
  engine::ScrollView* scrollView() const { return scrollView_.get(); }
  // The frame's rectangle in world points.
  engine::Rect FrameRect() const;

 protected:
  // Sends the phrase to the table and closes.
  virtual void OnPhrasePicked(const Phrase& phrase);

 private:
  engine::Size frameSize_;
  std::vector<Phrase> phrases_;
  engine::Ref<engine::ScrollView> scrollView_;
  std::vector<CPhraseItem*> items_;
};

}  // namespace ui
