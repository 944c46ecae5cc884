// A nine-part frame of nine separate pictures: corners kept, edges and centre tiled to any size.
#pragma once

#include <array>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"

namespace ui {

// What a frame is made of; filled by the caller.
struct SPRITE9_INFO {
  // 0 is the only mode that lays the pieces out.
  int mode = 0;
  float width = 0;
  float height = 0;
  std::string topLeft;
  std::string topMiddle;
  std::string topRight;
  std::string middleLeft;
  std::string centre;
  std::string middleRight;
  std::string bottomLeft;
  std::string bottomMiddle;
  std::string bottomRight;

  // The nine names "<folder>/<piece>.png" for one folder and its nine piece names, top left first.
  static SPRITE9_INFO FromFolder(const std::string& folder, const std::array<const char*, 9>& pieces, float width,
                                 float height);
};

class CSprite9 : public engine::Layer {
 public:
  enum Piece {
    kTopLeft,
    kTopMiddle,
    kTopRight,
    kMiddleLeft,
    kCentre,
    kMiddleRight,
    kBottomLeft,
    kBottomMiddle,
    kBottomRight
  };

  static engine::Ref<CSprite9> create(const SPRITE9_INFO* info);

  CSprite9();
  virtual bool init(const SPRITE9_INFO* info);
  // Lays the pieces out again for the size.
  void SetContentSize(engine::Size size) override;
  // Null when its picture is missing.
  engine::Sprite* piece(Piece which) const { return pieces_[which].get(); }

 private:
  void updateSz(float width, float height);

  int mode_ = 0;
  std::array<engine::Ref<engine::Sprite>, 9> pieces_;
};

}  // namespace ui
