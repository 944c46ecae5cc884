/*
 * Writes one painted output, a picture or plain bytes, below a root folder. WriteOutput picks the
 * encoder, and each route fills a temporary file beside the target, which is renamed into place
 * last. A failure that throws on the way leaves an earlier target untouched.
 */
#include "output.h"

#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace paint {
namespace {

void WriteJpeg(const Canvas& picture, const std::string& path) {
  // Cairo may still hold pending drawing, so the flush has to come before the pixels are read
  // directly.
  cairo_surface_flush(picture.surface());
  const unsigned char* data = cairo_image_surface_get_data(picture.surface());
  int stride = cairo_image_surface_get_stride(picture.surface());
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    throw std::runtime_error("cannot write " + path);
  }
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(picture.width());
  info.image_height = static_cast<JDIMENSION>(picture.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space set above, and they would overwrite a quality
  // set earlier.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(picture.width()) * 3);
  while (info.next_scanline < info.image_height) {
    // Rows are stepped by the stride in bytes, since cairo may pad them. jpeg_write_scanlines
    // advances next_scanline, which ends the loop.
    const auto* pixels = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(info.next_scanline) * stride);
    for (int x = 0; x < picture.width(); ++x) {
      // JPEG has no alpha: what is transparent comes out black, as cairo premultiplies.
      row[x * 3] = static_cast<unsigned char>(pixels[x] >> 16);
      // Shifting the whole 32-bit value works in either byte order: 0x80402010 gives red 0x40,
      // green 0x20, blue 0x10.
      row[x * 3 + 1] = static_cast<unsigned char>(pixels[x] >> 8);
      row[x * 3 + 2] = static_cast<unsigned char>(pixels[x]);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Closing writes out what stdio still buffers, so a full disk may show only here.
  if (std::fclose(file) != 0) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace

void WriteOutput(const Output& output, const std::string& root) {
  namespace fs = std::filesystem;
  fs::path target = fs::path(root) / output.name;
  fs::create_directories(target.parent_path());
  fs::path temporary = target;
  temporary += ".part";
  std::string path = temporary.string();
  if (output.picture) {
    // Taken from the target, as the temporary name ends in ".part"; other extensions get PNG data.
    std::string extension = target.extension().string();
    if (extension == ".jpg" || extension == ".jpeg") {
      WriteJpeg(*output.picture, path);
    } else if (cairo_surface_write_to_png(output.picture->surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + path);
    }
  } else {
    std::ofstream out(path, std::ios::binary);
    out.write(output.bytes.data(), static_cast<std::streamsize>(output.bytes.size()));
    if (!out.flush()) {
      throw std::runtime_error("cannot write " + path);
    }
  }
  fs::rename(temporary, target);
}

}  // namespace paint
