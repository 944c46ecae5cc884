// One stone on the Chinese chess board: its picture, cell, id and colour, with the select ring and its shadow.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/widget/sprite.h"

namespace CCHESS {

class Stone : public engine::Sprite {
 public:
  // A stone laid out from a board cell's code; `keep` false would swap red and black. Null for a code that is no
  // piece or a picture that cannot be loaded.
  static engine::Ref<Stone> create(int y, int x, int code, int id, bool keep);
  // A stone restored from a reconnect's list; null for a type outside 0-6.
  static engine::Ref<Stone> create(int x, int y, int id, bool red, int type);

  // Where a stone on (x, y) is drawn, and the centre of that cell for touches and move markers.
  static engine::Vec2 CellPosition(int x, int y);
  static engine::Vec2 CellCentre(int x, int y);

  virtual int getType() const { return type_; }
  virtual void setType(int type) { type_ = type; }
  virtual int getX() const { return x_; }
  virtual void setX(int x) { x_ = x; }
  virtual int getY() const { return y_; }
  virtual void setY(int y) { y_ = y; }
  virtual int getID() const { return id_; }
  virtual void setID(int id) { id_ = id; }
  virtual bool getisDead() const { return dead_; }
  virtual void setisDead(bool dead) { dead_ = dead; }
  virtual bool getisRed() const { return red_; }
  virtual void setisRed(bool red) { red_ = red; }

  float getRealX() const { return CellPosition(x_, y_).x; }
  float getRealY() const { return CellPosition(x_, y_).y; }
  // Moves the sprite to the drawing position of its cell.
  void PlaceOnCell() { SetPosition(CellPosition(x_, y_)); }

  // Enlarges and raises a newly selected stone, or shrinks and lowers it back; whether the state changed.
  bool SetIsSelect(bool selected);
  bool IsSelect() const { return selected_; }
  void SetSelectShow(bool shown);
  bool IsSelectShown() const;
  bool IsTouchInside(engine::Vec2 world) const;

 private:
  bool Load(int x, int y, int id, bool red, int type);

  int id_ = 0;
  int x_ = 0;
  int y_ = 0;
  int type_ = 0;
  bool dead_ = false;
  bool red_ = false;
  bool selected_ = false;
  engine::Ref<engine::Sprite> mark_;
  engine::Ref<engine::Sprite> shadow_;
};

}  // namespace CCHESS
