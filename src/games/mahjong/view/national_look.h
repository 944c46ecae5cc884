// What tells the national mahjong tables apart (the two-player game and the four-seat one): their pictures, sounds
// and texts, and for each view seat where its head, marks, hand, melds and discards go, as data.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/geometry.h"
#include "protocol/data_records.h"

namespace MJ {

// A window measure: window x the window's width (or height) + s x the screen scale + sw x the horizontal one + an
// unscaled part.
struct NationalMeasure {
  float window = 0;
  float s = 0;
  float sw = 0;
  float fixed = 0;
};
struct NationalPoint {
  NationalMeasure x;
  NationalMeasure y;
  engine::Vec2 At() const;
};

// Window fractions with a part times the screen scale, the horizontal scale, or unscaled.
constexpr NationalMeasure Scaled(float window, float s) {
  return {window, s, 0, 0};
}
constexpr NationalMeasure Wide(float window, float sw) {
  return {window, 0, sw, 0};
}
constexpr NationalMeasure Fixed(float window, float fixed) {
  return {window, 0, 0, fixed};
}

// A step in window points: a part times the screen scale and a part that is not scaled.
struct ScaledStep {
  engine::Vec2 s;
  engine::Vec2 fixed;
  engine::Vec2 At() const;
};

struct NationalSeatGeometry {
  // The pictures a seat's tiles and melds are drawn with (the two-player opponent uses the top view's).
  int lookView;
  NationalPoint headBk;
  NationalPoint ready;
  NationalPoint hand;
  ScaledStep meldStep;
  ScaledStep handStep;
  ScaledStep gapStep;  // the step before a drawn tile laid apart
  // Discard i at discard + perRow x row + perCol x (row + col), all times the screen scale.
  NationalPoint discard;
  engine::Vec2 discardPerRow;
  engine::Vec2 discardPerRowCol;
  // The depth of the i-th tile of a row, from the near row out: base + col - rowStep x row; 0 and 0 lay them flat.
  int depthBase;
  int depthRowStep;
  // Above 0: tile i lies at this depth less i (the lower tiles of a side seat in front), in place of the rows.
  int depthFromFront;
  NationalPoint discardSign;
  // From the head frame's top-left corner, unscaled.
  engine::Vec2 flowerIcon;
  engine::Vec2 flowerTimes;
  engine::Vec2 tingAnchor;
  NationalPoint tingIcon;
  NationalPoint doubling;
  NationalPoint operation;
};

// The local seat at the bottom as every national table lays it; a game adds its ready-hand and doubling marks.
NationalSeatGeometry NationalLocalGeometry();
// The rows of the seat across the table as every national table lays them; a game adds its head, hand and melds and
// its marks.
NationalSeatGeometry NationalTopGeometry();

// Where a speaker's chat bubbles go.
struct NationalBubble {
  NationalPoint text;
  engine::Vec2 textAnchor;
  int textKind;
  NationalPoint voice;
  engine::Vec2 voiceAnchor;
  int voiceKind;
};

struct NationalSeatLook {
  const char* headBk;
  const char* banker;
  const char* ready;
  const char* flowerIcon;
  const char* flowerTimes;
  const char* flowerDigits;
  int flowerDigitWidth;
  int flowerDigitHeight;
  // The local seat's auto-play curtain and its button.
  const char* autoCover;
  const char* autoButton;
  // The doubling animation's armature and movement; null for a game without doubling.
  const char* doublingArmature;
  const char* doublingMovement;
};

struct NationalTableLook {
  plovex::PID gameId;
  int chairs;
  const char* title;
  const char* rules;
  const char* shareText;
  const char* music = "GameSound/Mahjong/bkMusic.mp3";
  const char* dealSound = "GameSound/Mahjong/effect/sendCard.mp3";
  // "<folder>/<sex>/card_SN.mp3" and the operation words.
  const char* voiceFolder = "GameSound/Mahjong";
  // Skeletal-animation files the table loads while it is up.
  std::vector<const char*> armatureFiles;
  const char* backButton = "game/common/TableButton/Wood/Back.png";
  const char* helpButton = "game/common/TableButton/Wood/Help.png";
  const char* chatButton = "game/common/TableButton/Wood/Chat.png";
  const char* voiceButton = "game/common/TableButton/Wood/Voice1.png";
  const char* voiceButtonPressed = "game/common/TableButton/Wood/Voice2.png";
  // The phrases of the chat dialog, by id, and the folder of their voices ("<folder>/<sex>/<id>.mp3").
  std::vector<const char*> phrases;
  const char* phraseFolder = "GameSound/Phrase/common";
  // Where the task shortcut, the voice and the chat buttons stand: this far below the window's top edge.
  float shortcutBelowTop = 0;
  int shortcutZ = 0;
  float voiceBelowTop = 0;
  float chatBelowTop = 0;
  // The back colour of the tiles (a BaseMJCard::CardStyle).
  int tileStyle = 0;
  // The ready hand is declared with its own button, voice and effect, and the seat keeps it.
  bool tingMode = false;
  // The other seats' tiles all come face down, so any tile they lose is a back.
  bool othersFaceDown = false;
  // The last discard's bouncing sign stands where the base tile puts it (18 above the centre across the table, 13
  // beside it), else where the national tile does (at the centre at the bottom, 18 above it elsewhere).
  bool baseLastSign = false;
  NationalSeatLook seat;
  std::vector<NationalSeatGeometry> views;
  std::vector<NationalBubble> bubbles;
};

}  // namespace MJ
