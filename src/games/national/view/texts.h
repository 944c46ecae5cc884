// The national table's own texts: its title and the rules of its fan patterns.
#pragma once

namespace GBMJ {

extern const char* const kGameTitle;
extern const char* const kRulesText;

}  // namespace GBMJ
