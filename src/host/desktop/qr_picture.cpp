/*
 * Encodes text as a QR code with libqrencode, paints it into an RGBA image at a whole number of
 * pixels per module, and saves it.
 */
#include "host/desktop/qr_picture.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>

#include "engine/render/image.h"

namespace host::desktop {
namespace {

constexpr int kQuietModules = 4;

struct QrDeleter {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

bool WriteQrPicture(const std::string& text, const std::string& path, int side) {
  if (text.empty()) {
    return false;
  }
  const std::unique_ptr<QRcode, QrDeleter> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M));
  if (!code) {
    return false;
  }
  const int modules = code->width + 2 * kQuietModules;
  // Whole-number division keeps modules equally sized, so the picture may be smaller than asked: a
  // 21-module code gives 29 with margins, and side 300 gives scale 10 and 290 pixels. A side below
  // 29 still gets scale 1, so the picture is then larger than asked.
  const int scale = std::max(1, side / modules);
  engine::Image image;
  image.width = modules * scale;
  image.height = image.width;
  // Starts opaque white, so only dark modules need painting and alpha stays 0xff.
  image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0xff);
  for (int y = 0; y < code->width; ++y) {
    for (int x = 0; x < code->width; ++x) {
      // Bit 0 of each module is its colour: 1 dark.
      if ((code->data[y * code->width + x] & 1) == 0) {
        continue;
      }
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
          const int px = (x + kQuietModules) * scale + dx;
          const int py = (y + kQuietModules) * scale + dy;
          auto* pixel = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
          pixel[0] = pixel[1] = pixel[2] = 0;
        }
      }
    }
  }
  return image.Save(path);
}

}  // namespace host::desktop
