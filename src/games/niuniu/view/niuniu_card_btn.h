// The declaration bar of the local seat: the point boxes of the picked cards, the hint, and the buttons that declare
// a niu, a special hand or no niu.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "games/niuniu/rules/niu_pick.h"
#include "ui/button.h"

namespace NN {

class CNiuNiuCardBtn : public engine::Layer {
 public:
  // Which button was clicked, a DeclareButton.
  struct NiuNiuCardEvent {
    int index = 0;
  };
  using Receiver = std::function<void(const NiuNiuCardEvent&)>;

  // A bar for the hand type; a special hand's declare and hint buttons both confirm it.
  static engine::Ref<CNiuNiuCardBtn> create(int handType);
  virtual bool init(int handType);

  void SetCallBack(Receiver receiver) { receiver_ = std::move(receiver); }
  // The first three points and, with three, their sum; boxes without a point are empty.
  void UpdateMark(const std::vector<int>& points);

  engine::Label* mark(int box) const;
  ui::CButton* hintButton() const { return hint_.get(); }
  ui::CButton* declareButton() const { return declare_.get(); }
  ui::CButton* noNiuButton() const { return noNiu_.get(); }
  int hintIndex() const { return hintIndex_; }

  // The buttons' clicks, each posting its DeclareButton; the hint posts what the hand type made of it.
  void OnWuNiuClick() { Post(kButtonNoNiu); }
  void OnYouNiuClick() { Post(kButtonHaveNiu); }
  void OnTipClick() { Post(hintIndex_); }
  void OnZhadanClick() { Post(kButtonBomb); }
  void OnWuhuaniuClick() { Post(kButtonFiveFace); }
  void OnWuxiaoniuClick() { Post(kButtonFiveSmall); }

 private:
  using Click = void (CNiuNiuCardBtn::*)();

  engine::Ref<ui::CButton> AddButton(const char* picture, float x, float y, Click click);
  void Post(int index);

  Receiver receiver_;
  int hintIndex_ = kButtonHint;
  std::array<engine::Ref<engine::Label>, 4> marks_;
  engine::Ref<ui::CButton> hint_;
  engine::Ref<ui::CButton> declare_;
  engine::Ref<ui::CButton> noNiu_;
};

}  // namespace NN
