/*
 * Turns the text of a pack source into SourceLine records. ParseSource walks the text line by line
 * and sends each one down one of three paths: a plain line to ParsePicture, an "each" line to
 * ExpandEach, which fills in its variables and calls ParsePicture once per combination, and an
 * indented line to ParseBlockLine, whose result joins the block of the record before it. The
 * parsers share a Cursor that moves forward through one line. A fault is thrown through
 * SourceLine::Fail, so the first one ends the parse and no partial list comes back.
 */
#include "source_file.h"

#include <fstream>
#include <set>
#include <sstream>

namespace paint {
namespace {

// Holds a reference, not a copy, so the string it is built from must outlive it.
struct Cursor {
  const std::string& text;
  size_t at = 0;

  void SkipSpace() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
      ++at;
    }
  }
  // Skips spaces before it answers, so after a false result `at` stands on the first character of
  // the next word.
  bool Done() {
    SkipSpace();
    return at >= text.size();
  }
};

// A word ends at a space; a value may be quoted to hold spaces.
std::string NextWord(Cursor& cursor, const SourceLine& where) {
  cursor.SkipSpace();
  std::string word;
  while (cursor.at < cursor.text.size() && cursor.text[cursor.at] != ' ' && cursor.text[cursor.at] != '\t') {
    char c = cursor.text[cursor.at];
    if (c == '"') {
      size_t close = cursor.text.find('"', cursor.at + 1);
      if (close == std::string::npos) {
        where.Fail("unclosed quote");
      }
      word += cursor.text.substr(cursor.at + 1, close - cursor.at - 1);
      cursor.at = close + 1;
      continue;
    }
    word += c;
    ++cursor.at;
  }
  return word;
}

bool SafeName(const std::string& name) {
  // The trailing slash needs its own test, because getline below yields no empty last part for
  // "a/".
  if (name.empty() || name.front() == '/' || name.back() == '/') {
    return false;
  }
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                 c == '+' || c == '.' || c == '/' || c == '*';
    if (!plain) {
      return false;
    }
  }
  std::stringstream parts(name);
  std::string part;
  // Compares whole parts, so "a//b" and "a/../b" are refused while "a..b" passes.
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == "." || part == "..") {
      return false;
    }
  }
  return true;
}

void ReadSettings(Cursor& cursor, SourceLine& line) {
  while (!cursor.Done()) {
    std::string setting = NextWord(cursor, line);
    size_t equals = setting.find('=');
    // Only the first = splits, so a=b=c gives key a the value b=c, and a= stores an empty value
    // that still counts as given.
    if (equals == std::string::npos || equals == 0) {
      line.Fail("'" + setting + "' is not key=value");
    }
    std::string key = setting.substr(0, equals);
    if (line.settings.contains(key)) {
      line.Fail("setting " + key + " given twice");
    }
    line.settings[key] = setting.substr(equals + 1);
  }
}

// Takes `line` by value: the caller passes a record holding just the file and line number, and
// gets back a filled copy that reports faults at the same place.
SourceLine ParsePicture(const std::string& text, SourceLine line, const std::string& folder) {
  Cursor cursor{text};
  std::string name = NextWord(cursor, line);
  if (!SafeName(name)) {
    line.Fail("bad name '" + name +
              "': use letters, digits, _ - + . / (and * for the piece of a frame) below the source's folder");
  }
  line.name = folder.empty() ? name : folder + "/" + name;
  std::string size = NextWord(cursor, line);
  // A "-" leaves width and height at 0, which NewCanvas later reads as having no size.
  if (size != "-") {
    size_t x = size.find('x');
    int width = 0;
    int height = 0;
    try {
      size_t used_w = 0;
      size_t used_h = 0;
      width = std::stoi(size.substr(0, x), &used_w);
      height = std::stoi(size.substr(x + 1), &used_h);
      // Both numbers must use up their whole side. For "64x32", x is 2, used_w is 2 and used_h is
      // 2, equal to 5 - 2 - 1; "64x32px" fails because used_h is 2 against 4. Without an x both
      // substr calls return the whole text, so the npos test is what refuses a plain "64". The
      // throw lands in the handler below, which also takes what stoi throws.
      if (x == std::string::npos || used_w != x || used_h != size.size() - x - 1) {
        throw std::invalid_argument(size);
      }
    } catch (const std::exception&) {
      line.Fail("size '" + size + "' is not WIDTHxHEIGHT or -");
    }
    if (width < 1 || height < 1 || width > 4096 || height > 4096) {
      line.Fail("size '" + size + "' is outside 1x1 to 4096x4096");
    }
    line.width = width;
    line.height = height;
  }
  line.style = NextWord(cursor, line);
  if (line.style.empty()) {
    line.Fail("missing style after the size");
  }
  ReadSettings(cursor, line);
  return line;
}

// An indented line: "KIND NAME key=value...", its name kept as written for the style to check.
SourceLine ParseBlockLine(const std::string& text, SourceLine line) {
  Cursor cursor{text};
  line.style = NextWord(cursor, line);
  line.name = NextWord(cursor, line);
  // An = in the second word means NAME was left out and a setting was read in its place.
  if (line.name.empty() || line.name.find('=') != std::string::npos) {
    line.Fail("an indented line is KIND NAME key=value...");
  }
  ReadSettings(cursor, line);
  return line;
}

// "3..13" and "01..13" (the width of the first bound is kept) or "a,b,c".
std::vector<std::string> ExpandValues(const std::string& values, const SourceLine& where) {
  size_t dots = values.find("..");
  if (dots == std::string::npos) {
    std::vector<std::string> items;
    std::stringstream list(values);
    std::string item;
    // An empty item between commas is kept, but a comma at the end adds none: "a,,b" gives three
    // items and "a," gives one.
    while (std::getline(list, item, ',')) {
      items.push_back(item);
    }
    if (items.empty()) {
      where.Fail("each: empty list");
    }
    return items;
  }
  std::string low = values.substr(0, dots);
  std::string high = values.substr(dots + 2);
  int from = 0;
  int to = 0;
  try {
    from = std::stoi(low);
    to = std::stoi(high);
  } catch (const std::exception&) {
    where.Fail("each: '" + values + "' is not a range of numbers");
  }
  // Lets through at most 1001 values. With the check for an empty list above, it ensures that a
  // returned list has at least one item, which ExpandEach relies on when it reads index 0.
  if (to < from || to - from > 1000) {
    where.Fail("each: range '" + values + "' is empty or too long");
  }
  std::vector<std::string> items;
  for (int value = from; value <= to; ++value) {
    std::string digits = std::to_string(value);
    // Pads to the width of the low bound: "01..13" gives 01, 02 and so on to 13, while "3..13"
    // adds no zeros.
    if (digits.size() < low.size()) {
      digits.insert(0, low.size() - digits.size(), '0');
    }
    items.push_back(digits);
  }
  return items;
}

std::string Substitute(const std::string& text, const std::map<std::string, std::string>& values,
                       const SourceLine& where) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t open = text.find('{', at);
    if (open == std::string::npos) {
      out += text.substr(at);
      break;
    }
    size_t close = text.find('}', open);
    if (close == std::string::npos) {
      where.Fail("unclosed {");
    }
    out += text.substr(at, open - at);
    std::string var = text.substr(open + 1, close - open - 1);
    auto it = values.find(var);
    if (it == values.end()) {
      where.Fail("{" + var + "} is not a variable of this each");
    }
    // The inserted value is not scanned again, so a brace inside it stays as text.
    out += it->second;
    at = close + 1;
  }
  return out;
}

void ExpandEach(const std::string& text, const SourceLine& where, const std::string& folder,
                std::vector<SourceLine>& out) {
  size_t colon = text.find(" : ");
  if (colon == std::string::npos) {
    where.Fail("each: missing ' : ' before the picture");
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> vars;
  Cursor cursor{text};
  // Steps over the word "each", which ParseSource has already matched.
  cursor.at = 4;
  while (true) {
    cursor.SkipSpace();
    // SkipSpace passes the space that begins " : " and stops on the colon itself, one past
    // `colon`, hence >= and not ==.
    if (cursor.at >= colon) {
      break;
    }
    std::string variable = NextWord(cursor, where);
    size_t equals = variable.find('=');
    if (equals == std::string::npos || equals == 0) {
      where.Fail("each: '" + variable + "' is not name=values");
    }
    vars.emplace_back(variable.substr(0, equals), ExpandValues(variable.substr(equals + 1), where));
  }
  if (vars.empty()) {
    where.Fail("each: no variables");
  }
  std::string body = text.substr(colon + 3);
  std::vector<size_t> index(vars.size(), 0);
  while (true) {
    std::map<std::string, std::string> values;
    for (size_t i = 0; i < vars.size(); ++i) {
      values[vars[i].first] = vars[i].second[index[i]];
    }
    // Variables are filled in before the text is split into words, so they can stand in the name,
    // size, style or settings, and a value with a space can make two words.
    out.push_back(ParsePicture(Substitute(body, values, where), where, folder));
    size_t i = vars.size();
    // Counts like an odometer with the last variable turning fastest: a=1..2 b=x,y gives 1x, 1y,
    // 2x, 2y. A list that runs out goes back to 0 and carries to the variable on its left; a carry
    // out of the first one ends the family.
    while (i > 0) {
      --i;
      if (++index[i] < vars[i].second.size()) {
        break;
      }
      index[i] = 0;
      if (i == 0) {
        return;
      }
    }
  }
}

}  // namespace

std::vector<SourceLine> ParseSource(const std::string& text, const std::string& file, const std::string& folder) {
  std::vector<SourceLine> lines;
  std::set<std::string> names;
  std::stringstream input(text);
  std::string raw;
  int number = 0;
  // Indented lines may follow a single line, never a family.
  bool open_block = false;
  while (std::getline(input, raw)) {
    ++number;
    // ReadSource opens in binary mode, so the carriage return of a CRLF ending is still here and
    // would otherwise become part of the last word.
    if (!raw.empty() && raw.back() == '\r') {
      raw.pop_back();
    }
    SourceLine where;
    where.file = file;
    where.line = number;
    Cursor cursor{raw};
    // Blank and comment lines, indented or not, leave open_block alone, so they may stand between
    // a picture and its indented lines.
    if (cursor.Done() || raw[cursor.at] == '#') {
      continue;
    }
    std::string content = raw.substr(cursor.at);
    if (cursor.at > 0) {
      if (!open_block) {
        where.Fail("an indented line belongs to a single line above it");
      }
      // lines.back() exists here, since open_block is true only once a single line has been added.
      lines.back().block.push_back(ParseBlockLine(content, where));
      continue;
    }
    size_t before = lines.size();
    open_block = !content.starts_with("each ");
    if (!open_block) {
      ExpandEach(content, where, folder, lines);
    } else {
      lines.push_back(ParsePicture(content, where, folder));
    }
    // Checks just the records this line added, folder prefix included, so a family whose names do
    // not vary fails at its second member.
    for (size_t i = before; i < lines.size(); ++i) {
      if (!names.insert(lines[i].name).second) {
        where.Fail(lines[i].name + " is named twice");
      }
    }
  }
  return lines;
}

std::vector<SourceLine> ReadSource(const std::string& path, const std::string& file, const std::string& folder) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw SourceError(file, 0, "cannot be read");
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseSource(text.str(), file, folder);
}

}  // namespace paint
