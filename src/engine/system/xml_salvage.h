// Reading what is still readable of a damaged XML file: its empty elements of one name, each parsed on its own.
#pragma once

#include <functional>
#include <string_view>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

// Calls visit for every empty element "<name .../>" of the text that parses by itself, in text order, wherever it
// stands: a file cut short, or with garbage in the middle, still gives every whole element before and after the
// damage. Returns how many elements were visited.
int SalvageEmptyElements(std::string_view text, std::string_view name,
                         const std::function<void(const tinyxml2::XMLElement&)>& visit);

}  // namespace engine
