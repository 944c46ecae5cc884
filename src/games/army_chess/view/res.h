// The army chess table's resource names, its sounds, and the measures every widget of it places itself by.
#pragma once

#include <string>

#include "engine/scene/geometry.h"
#include "games/army_chess/rules/chess.h"

namespace Kardombel {

// The portrait design size of the table, before it is stretched to the screen's shape.
inline constexpr float kDesignWidth = 720;
inline constexpr float kDesignHeight = 1280;

// "game/kardombel/" + name; an empty name for null.
std::string KDB_resPath(const char* name);
// The formatted name under "game/kardombel/".
std::string KDB_resPathFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Plays "game/kardombel/sound/<name>".
void sound_play(const char* name);

// The fitted design size W x H, its centre C and its vertical stretch factor.
engine::Size KDB_winSize();
engine::Vec2 KDB_centre();
float KDB_stretchY();

// The centre of a board cell on the screen.
engine::Vec2 KDB_convertToCCP(SMALL_POINT point);
engine::Vec2 KDB_convertToCCP(int x, int y);

}  // namespace Kardombel
