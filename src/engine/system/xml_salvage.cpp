/*
 * Finds each place where the element's opening appears, cuts out the piece up to its "/>" and
 * parses it as a document of its own, so one damaged element does not spoil its neighbours.
 */
#include "engine/system/xml_salvage.h"

#include <tinyxml2.h>

#include <cctype>
#include <string>

namespace engine {

int SalvageEmptyElements(std::string_view text, std::string_view name,
                         const std::function<void(const tinyxml2::XMLElement&)>& visit) {
  const std::string opening = "<" + std::string(name);
  int visited = 0;
  std::size_t at = text.find(opening);
  while (at != std::string_view::npos) {
    const std::size_t after = at + opening.size();
    const std::size_t next = text.find(opening, after);
    // The element's own end: its "/>" before the next element begins; a printer escapes '<' and '>' in values.
    const std::size_t close = text.find("/>", after);
    // Rules out longer names that begin the same: a search for "entry" passes over "entryset".
    const bool named =
        after < text.size() && (std::isspace(static_cast<unsigned char>(text[after])) != 0 || text[after] == '/');
    // When an element is cut off and another follows, the nearest "/>" lies past next and belongs
    // to the later element, so the cut one is skipped.
    if (named && close != std::string_view::npos && (next == std::string_view::npos || close < next)) {
      const std::string_view element = text.substr(at, close + 2 - at);
      tinyxml2::XMLDocument document;
      if (document.Parse(element.data(), element.size()) == tinyxml2::XML_SUCCESS &&
          document.RootElement() != nullptr) {
        // The element lives in this pass's document: visit must copy what it keeps.
        visit(*document.RootElement());
        ++visited;
      }
    }
    at = next;
  }
  return visited;
}

}  // namespace engine
