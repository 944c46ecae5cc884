// The primitive items of the record encoding: varints, fixed-width integers, length-prefixed bytes, tags.
//
// Writers take a position in a buffer already sized by a sizing pass and return the position after what they wrote.
// Readers take a cursor and the end of the readable range, advance the cursor and return false on malformed or
// truncated input.
#pragma once

#include <string>

#include "wire/wire_type.h"

namespace Tavik {
class Serializer;
}

namespace trivem {

using Cursor = const unsigned char*;

int Coding_CalcSizeOfVarint32(unsigned int v);
int Coding_CalcSizeOfVarint32WithSignExtended(int v);
int Coding_CalcSizeOfVarint64(unsigned long long v);

unsigned char* Coding_WriteVarint32(unsigned int v, unsigned char* out);
unsigned char* Coding_WriteVarint64(unsigned long long v, unsigned char* out);
unsigned char* Coding_WriteVarint32WithSignExtended(int v, unsigned char* out);
unsigned char* Coding_WriteFixed32(unsigned int v, unsigned char* out);
unsigned char* Coding_WriteFixed64(unsigned long long v, unsigned char* out);
unsigned char* Coding_WriteRawWithoutSize(const void* data, int length, unsigned char* out);
unsigned char* Coding_WriteString(const std::string& s, unsigned char* out);
// The serializer's written bytes, with their count in front.
unsigned char* Coding_WriteString(const Tavik::Serializer& s, unsigned char* out);
unsigned char* Coding_WriteStringWithoutSize(const std::string& s, unsigned char* out);

// At most 10 bytes; the low 32 bits are kept, so a negative value written sign-extended reads back.
bool Coding_ReadVarint32(unsigned int& v, Cursor& cursor, Cursor end);
bool Coding_ReadVarint64(unsigned long long& v, Cursor& cursor, Cursor end);
bool Coding_ReadFixed32(unsigned int& v, Cursor& cursor, Cursor end);
bool Coding_ReadFixed64(unsigned long long& v, Cursor& cursor, Cursor end);
// A varint length, then that many bytes, which must lie before end; s is replaced only on success.
bool Coding_ReadString(std::string& s, Cursor& cursor, Cursor end);
// A varint length whose bytes must lie before end; on success the cursor stands at the first of them.
bool Coding_ReadLength(int& length, Cursor& cursor, Cursor end);

// Steps over one value: the bytes stepped over, -1 on malformed input, 0 for an unsupported type (groups, 6, 7).
int Coding_PopField(Cursor& cursor, Cursor end, WireType wire);
bool Coding_SkipField(Cursor& cursor, Cursor end, WireType wire);

}  // namespace trivem
