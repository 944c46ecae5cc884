// A quick phrase of table chat.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace ui {

struct Phrase {
  int id = 0;
  std::string text;
};

// The texts as phrases numbered in their order from the first id, as a game's own phrase list is offered.
inline std::vector<Phrase> NumberedPhrases(std::span<const char* const> texts, int firstId = 0) {
  std::vector<Phrase> phrases;
  phrases.reserve(texts.size());
  int id = firstId;
  for (const char* text : texts) {
    phrases.push_back({id++, text});
  }
  return phrases;
}

}  // namespace ui
