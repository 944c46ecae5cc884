/*
 * Builds one PNG that shows a folder's pictures as a grid of labelled thumbnails.
 * WriteContactSheet gathers and sorts the paths, turns them into Cell records, and sizes the
 * canvas from their number before it paints anything. It then loads the picture of one cell at a
 * time, scales it into the thumbnail square and writes its label, so a decoded picture lives just
 * for its own turn of the loop. A null surface from the loader becomes a labelled cell with an
 * empty checkerboard.
 */
#include "contact_sheet.h"

#include <jpeglib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "canvas.h"

namespace paint {
namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Pixels. A cell leaves 16 beside the 160 pixel thumbnail and 40 below it, and the label has to
// fit in those 40.
constexpr int kThumb = 160;
constexpr int kCellW = 176;
constexpr int kCellH = 200;
constexpr int kHeader = 48;

SurfacePtr LoadJpeg(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return {nullptr, &cairo_surface_destroy};
  }
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // Set after the header is read, which fills in the defaults, and before decompression starts;
  // the row buffer below counts on three bytes a pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(info.output_width),
                                                static_cast<int>(info.output_height)),
                     &cairo_surface_destroy);
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  int stride = cairo_image_surface_get_stride(surface.get());
  std::vector<unsigned char> row(info.output_width * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // The row number is taken first because jpeg_read_scanlines moves output_scanline on.
    int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, rows, 1);
    auto* out = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (unsigned x = 0; x < info.output_width; ++x) {
      // Cairo's RGB24 keeps a pixel in one native 32-bit word, so the bytes 200, 100, 50 become
      // 0xFFC86432.
      out[x] = 0xFF000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  // Cairo must be told that the pixels were written directly, or it may draw from a stale copy.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

SurfacePtr Load(const std::filesystem::path& path) {
  if (path.extension() == ".png") {
    SurfacePtr surface(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
    // Cairo hands back an error surface rather than null for a file it cannot read, so the status
    // is tested and turned into the null that the caller checks.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
      return {nullptr, &cairo_surface_destroy};
    }
    return surface;
  }
  return LoadJpeg(path.string());
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double width, double size, bool bold) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC");
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  // Text that is too wide loses its start, so the end of a long path, the file name, stays
  // readable.
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_START);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout, text.c_str(), -1);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

// One cell: a whole picture, or one frame of a sheet (w 0: the whole picture).
struct Cell {
  std::filesystem::path path;
  std::string name;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// The frames of the sheet description beside a picture, in their order; none without one.
std::vector<Cell> FramesOf(const std::filesystem::path& picture) {
  std::vector<Cell> cells;
  std::filesystem::path plist = picture;
  plist.replace_extension(".plist");
  std::ifstream in(plist);
  if (!in) {
    return cells;
  }
  std::stringstream text;
  text << in.rdbuf();
  const std::string body = text.str();
  // The attributes must stand in exactly this order with single spaces; x and y may be negative, w
  // and h may not.
  static const std::regex frame(R"re(<frame name="([^"]+)" x="(-?[0-9]+)" y="(-?[0-9]+)" w="([0-9]+)" h="([0-9]+)")re");
  for (std::sregex_iterator it(body.begin(), body.end(), frame), end; it != end; ++it) {
    cells.push_back(
        {picture, (*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])});
  }
  return cells;
}

}  // namespace

int WriteContactSheet(const std::string& folder, const std::string& out, int columns, bool frames) {
  namespace fs = std::filesystem;
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".png" || extension == ".jpg")) {
      pictures.push_back(entry.path());
    }
  }
  std::sort(pictures.begin(), pictures.end());
  std::vector<Cell> cells;
  for (const fs::path& picture : pictures) {
    std::vector<Cell> parts = frames ? FramesOf(picture) : std::vector<Cell>{};
    if (parts.empty()) {
      parts.push_back({picture, fs::relative(picture, folder).string()});
    }
    cells.insert(cells.end(), parts.begin(), parts.end());
  }
  int count = static_cast<int>(cells.size());
  // At least one column and no more than there are cells, so that the divisions below never meet a
  // zero.
  columns = std::max(1, std::min(columns, std::max(1, count)));
  // Rounds up: 10 cells in 4 columns give (10 + 3) / 4 = 3 rows.
  int rows = std::max(1, (count + columns - 1) / columns);
  Canvas sheet(columns * kCellW + 16, rows * kCellH + kHeader + 8);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.16, 0.11, 0.08);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.97, 0.94, 0.85);
  Label(cr, folder + " — " + std::to_string(count), 8, 12, sheet.width() - 16, 18, true);
  for (int i = 0; i < count; ++i) {
    double x = 8 + (i % columns) * kCellW + (kCellW - kThumb) / 2.0;
    double y = kHeader + (i / columns) * kCellH;
    // A checkerboard under the picture shows what is transparent.
    for (int cy = 0; cy < kThumb / 10; ++cy) {
      for (int cx = 0; cx < kThumb / 10; ++cx) {
        double shade = ((cx + cy) % 2 == 0) ? 0.30 : 0.38;
        cairo_set_source_rgb(cr, shade, shade * 0.95, shade * 0.9);
        cairo_rectangle(cr, x + cx * 10, y + cy * 10, 10, 10);
        cairo_fill(cr);
      }
    }
    const Cell& cell = cells[i];
    SurfacePtr picture = Load(cell.path);
    std::string name = cell.name;
    if (picture) {
      int w = cell.w > 0 ? cell.w : cairo_image_surface_get_width(picture.get());
      int h = cell.w > 0 ? cell.h : cairo_image_surface_get_height(picture.get());
      // Small pictures are enlarged (up to four times) so that their detail can be judged.
      double scale = std::min(4.0, static_cast<double>(kThumb) / std::max(w, h));
      cairo_save(cr);
      // Centres the scaled picture: 400 by 200 gets the scale 0.4, becomes 160 by 80 and starts 40
      // pixels down.
      cairo_translate(cr, x + (kThumb - w * scale) / 2, y + (kThumb - h * scale) / 2);
      cairo_scale(cr, scale, scale);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_clip(cr);
      // Shifting the source by the frame's corner puts that corner at the origin, and the clip
      // hides the rest of the sheet.
      cairo_set_source_surface(cr, picture.get(), -cell.x, -cell.y);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      name += " " + std::to_string(w) + "x" + std::to_string(h);
    } else {
      name += " (unreadable)";
    }
    cairo_set_source_rgb(cr, 0.92, 0.88, 0.78);
    Label(cr, name, x - (kCellW - kThumb) / 2.0 + 2, y + kThumb + 4, kCellW - 4, 11, false);
  }
  if (cairo_surface_write_to_png(sheet.surface(), out.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + out);
  }
  return count;
}

}  // namespace paint
