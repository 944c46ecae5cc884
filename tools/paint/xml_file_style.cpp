// Settings files shipped as they are: an XML file beside the source, checked before it enters the pack.
#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "styles.h"

namespace paint {

std::vector<Output> PaintXmlFile(const SourceLine& line, const Palette&) {
  line.Only({});
  if (line.width != 0) {
    line.Fail("a copied file has no size: write -");
  }
  namespace fs = std::filesystem;
  // Only the last part of the name counts: a line named ui/a.xml reads a.xml from the source's own
  // folder.
  const fs::path file = fs::path(line.file).parent_path() / fs::path(line.name).filename();
  // Binary mode keeps line endings as they are, so the pack gets the file's exact bytes.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    line.Fail("there is no file " + file.string() + " to copy");
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  tinyxml2::XMLDocument document;
  // Parsing is only a check; the bytes read are what goes out, not a reprinted document.
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    throw SourceError(file.string(), document.ErrorLineNum(), std::string("malformed XML: ") + document.ErrorStr());
  }
  if (document.RootElement() == nullptr) {
    throw SourceError(file.string(), 1, "malformed XML: no root element");
  }
  const std::string_view root = document.RootElement()->Name();
  // A name ending in .csb still holds XML text here, and must have a layout as its root.
  if (line.name.ends_with(".csb") && root != "layout") {
    throw SourceError(file.string(), 1, "a layout's root element is <layout>");
  }
  return {Output{line.name, nullptr, text, {}}};
}

}  // namespace paint
