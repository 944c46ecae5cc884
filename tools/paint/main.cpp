// The pack painter: turns the resource sources into the pictures, sheets and sounds of the default pack,
// and draws contact sheets of any folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "pack_painter.h"
#include "source_line.h"
#include "stamp_file.h"
#include "styles.h"

// fontconfig keeps its font caches until the process ends; the leak checker is told not to count them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

constexpr const char* kUsage =
    "usage: teahouse-paint --resources DIR --out DIR [--source FILE]... [--stamp FILE]\n"
    "       teahouse-paint --contact DIR --out FILE.png [--columns N] [--frames]\n"
    "       teahouse-paint --check-stamps DIR --out FILE\n"
    "Paints every *.paint source of the resources (or only the given ones) into the pack folder;\n"
    "the palette is DIR/palette.txt. --stamp records what was painted. --contact draws a contact sheet;\n"
    "with --frames, sheets are shown frame by frame.\n"
    "--check-stamps fails when two sources of the stamps in DIR paint the same name.\n";

int Usage(const std::string& problem) {
  std::cerr << "teahouse-paint: " << problem << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string resources;
  std::string out;
  std::string stamp;
  std::string contact;
  std::string check;
  int columns = 8;
  bool frames = false;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--help") {
      std::cout << kUsage << "styles:";
      for (const auto& style : paint::StyleNames()) {
        std::cout << " " << style;
      }
      std::cout << "\n";
      return 0;
    }
    if (option == "--frames") {
      frames = true;
      continue;
    }
    if (i + 1 >= argc) {
      return Usage(option + " needs a value");
    }
    std::string value = argv[++i];
    if (option == "--resources") {
      resources = value;
    } else if (option == "--out") {
      out = value;
    } else if (option == "--source") {
      sources.push_back(value);
    } else if (option == "--stamp") {
      stamp = value;
    } else if (option == "--check-stamps") {
      check = value;
    } else if (option == "--contact") {
      contact = value;
    } else if (option == "--columns") {
      columns = std::atoi(value.c_str());
      if (columns < 1 || columns > 64) {
        return Usage("--columns must be 1 to 64");
      }
    } else {
      return Usage("unknown option " + option);
    }
  }
  if (out.empty()) {
    return Usage("--out is missing");
  }
  try {
    if (!check.empty()) {
      if (auto twice = paint::FindNamePaintedTwice(check)) {
        std::cerr << *twice << "\n";
        return 1;
      }
      paint::WriteStamp(out, {});
      return 0;
    }
    if (!contact.empty()) {
      int count = paint::WriteContactSheet(contact, out, columns, frames);
      std::cout << out << ": " << count << " pictures\n";
      return 0;
    }
    if (resources.empty()) {
      return Usage("--resources is missing");
    }
    std::string palette_file = (std::filesystem::path(resources) / "palette.txt").string();
    paint::Palette palette = paint::Palette::Read(palette_file, palette_file);
    if (sources.empty()) {
      sources = paint::FindSources(resources);
    }
    std::vector<std::string> painted;
    for (const std::string& source : sources) {
      std::vector<std::string> names = paint::PaintSource(source, resources, palette, out);
      painted.insert(painted.end(), names.begin(), names.end());
    }
    if (!stamp.empty()) {
      // What the previous painting of these sources wrote and this one did not (a line renamed or
      // removed) is taken out of the pack, so that a stale picture never stands in for a missing one.
      for (const std::string& name : paint::StaleNames(paint::ReadStamp(stamp), painted)) {
        std::filesystem::remove(std::filesystem::path(out) / name);
      }
      paint::WriteStamp(stamp, {sources, painted});
    }
  } catch (const paint::SourceError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "teahouse-paint: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
