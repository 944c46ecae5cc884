/*
 * Gives the table's widgets their resource paths, sounds and positions. Names are put behind one
 * root folder, and the sound player builds its file name through the same path function. Measures
 * start from games::Win(), and board cells are laid out from the centre it yields.
 */
#include "games/army_chess/view/res.h"

#include <cstdarg>

#include "games/common/screen.h"
#include "table/table_environment.h"
#include "util/string_format.h"

namespace Kardombel {

namespace {
constexpr char kRoot[] = "game/kardombel/";
constexpr float kCellWidth = 54.4f;
constexpr float kCellHeight = 55.4f;
constexpr float kColumn0FromCentre = -275;
constexpr float kRow0FromCentre = -442;
}  // namespace

std::string KDB_resPath(const char* name) {
  if (name == nullptr) {
    return {};
  }
  return std::string(kRoot) + name;
}

std::string KDB_resPathFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Tavik::string_format2v_t(format, args);
  va_end(args);
  return std::string(kRoot) + text;
}

void sound_play(const char* name) {
  const std::string file = KDB_resPathFormat("sound/%s", name);
  TableEnvironment().PlaySndEffect(file.c_str());
}

engine::Size KDB_winSize() {
  return games::Win();
}

engine::Vec2 KDB_centre() {
  const engine::Size w = games::Win();
  return {w.width / 2, w.height / 2};
}

float KDB_stretchY() {
  return games::Win().height / kDesignHeight;
}

// Cell spacing is fixed and only the centre follows the window: column 5 lies at C.x - 275 + 272,
// which is 3 left of the centre, and y grows with the row number.
engine::Vec2 KDB_convertToCCP(int x, int y) {
  const engine::Vec2 c = KDB_centre();
  return {c.x + kColumn0FromCentre + kCellWidth * static_cast<float>(x),
          c.y + kRow0FromCentre + kCellHeight * static_cast<float>(y)};
}

engine::Vec2 KDB_convertToCCP(SMALL_POINT point) {
  return KDB_convertToCCP(point.x, point.y);
}

}  // namespace Kardombel
