// UTF-8 conversion to and from 32-bit code points, and cutting names to a number of display units.
#pragma once

#include <string>

namespace Tavik {

// Length of the sequence that a byte starts: 1 to 6, or 0 for a continuation byte. Only the low 8 bits count.
int utf8_bytes_from_leader(unsigned int byte);

// Bytes that the UTF-8 form of a NUL-terminated wide text needs; 0 for a null pointer.
// Values above 0x10FFFF take the old five- and six-byte forms.
int utf8_compute_bytes(const wchar_t* text);

// Writes the UTF-8 form (no terminator) into out, which must hold utf8_compute_bytes(text) bytes; returns the count.
int utf8_from_unicode(const wchar_t* text, char* out);
std::string utf8_from_unicode(const wchar_t* text);
std::string utf8_from_unicode(const std::wstring& text);

// Characters of a NUL-terminated UTF-8 text: stray continuation bytes count nothing, a sequence cut short by the
// end counts one. 0 for a null pointer.
int utf8_compute_chars(const char* text);

// Decodes into code points and returns how many were written; out must hold utf8_compute_chars(text) of them.
// Malformed input is taken byte by byte: stray continuation bytes are skipped, a cut sequence gives what it has.
int utf8_to_unicode(const char* text, wchar_t* out);
std::wstring utf8_to_unicode(const char* text);
std::wstring utf8_to_unicode(const std::string& text);

// Bytes of the longest prefix that fits in width display units: one unit for a single byte, two for a multi-byte
// character, which is never split. -1 for a null text.
int utf8_compute_limited_printable_chars(const char* text, int width);

// That prefix itself; empty when nothing fits.
std::string utf8_to_limited_printable_chars(const char* text, int width);
std::string utf8_to_limited_printable_chars(const std::string& text, int width);

}  // namespace Tavik
