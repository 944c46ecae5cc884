// The result panel of a national mahjong hand: for a win, a result card with the winner's melds, hand and winning
// tile, the scrolling list of scoring patterns, the fan summary and the local player's gold, with share, back,
// change-table and continue buttons; for a drawn game, the draw animation and three buttons. Modal.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/scroll_view.h"
#include "games/mahjong/view/national_seat.h"
#include "games/mahjong/view/winner_tiles.h"
#include "ui/button.h"

namespace MJ {

struct NationalResultLook {
  const char* cardWin;
  const char* cardLose;
  const char* line;
  const char* arrow;
  const char* minus;
  const char* plus;
  const char* goldDigits;
  const char* goldWord;
  const char* shareButton;
  const char* backButton;
  const char* changeButton;
  const char* continueButton;
  const char* drawArmature;
  const char* drawMovement;
};

// What the panel shows, as the game works it out from its end record.
struct NationalResult {
  bool won = false;  // somebody won; else a drawn game
  bool localWon = false;
  NationalOffers melds;
  NationalTiles hand;
  int winningTile = 0;
  // Each pattern's name and value text.
  std::vector<std::pair<std::string, std::string>> rows;
  // The fan summary, the total last.
  std::vector<std::string> summary;
  int gold = 0;
};

class NationalResultPanel : public ResultVeil {
 public:
  // The table's result-panel events.
  using Callback = std::function<void(int event)>;

  static engine::Ref<NationalResultPanel> create(const NationalResultLook& look, const NationalResult& result,
                                                 Callback callback);
  void SetResult(const NationalResultLook& look, const NationalResult& result, Callback callback);
  void OnContinueClick();
  void OnBackClick();
  void OnChangeTableClick();
  void OnShareClick();
  void OnArrowClick();

  // What tests read.
  engine::Sprite* card() const { return card_.get(); }
  engine::ScrollView* patterns() const { return scroll_.get(); }
  ui::CButton* arrow() const { return arrow_.get(); }

 private:
  void BuildWin(const NationalResultLook& look, const NationalResult& result);
  void BuildDraw(const NationalResultLook& look);
  ui::CButton* AddButton(engine::Node* parent, const char* picture, engine::Vec2 at,
                         void (NationalResultPanel::*click)());

  Callback callback_;
  engine::Ref<engine::Sprite> card_;
  engine::Ref<engine::ScrollView> scroll_;
  engine::Ref<ui::CButton> arrow_;
};

}  // namespace MJ
