// Saving a tinyxml2 document so that a crash or a full disk never leaves half a file behind.
#pragma once

#include <string>

namespace tinyxml2 {
class XMLDocument;
}

namespace engine {

// Prints the document and replaces the file at the full path with it atomically (FileUtils::WriteAtomically).
// False, with the old file untouched, when it cannot be written.
bool WriteXmlAtomically(const tinyxml2::XMLDocument& document, const std::string& path);

}  // namespace engine
