/*
 * Prints the document into memory first and passes the text on in one call, so it is complete
 * before any writing starts.
 */
#include "engine/system/xml_writer.h"

#include <tinyxml2.h>

#include <string_view>

#include "engine/system/file_utils.h"

namespace engine {

bool WriteXmlAtomically(const tinyxml2::XMLDocument& document, const std::string& path) {
  tinyxml2::XMLPrinter printer;
  document.Print(&printer);
  // The printer's size counts the terminating zero.
  const auto size = printer.CStrSize() > 0 ? static_cast<size_t>(printer.CStrSize() - 1) : 0;
  return FileUtils::WriteAtomically(path, std::string_view(printer.CStr(), size));
}

}  // namespace engine
