// Windows code page 1252, the encoding of the texts in a project file, to and from UTF-8.
#pragma once

#include <string>

// UTF-8 text as code page 1252 bytes: ASCII and Latin-1 map to themselves, the 27 letters
// and signs of 0x80-0x9F to their bytes; anything else (and malformed UTF-8) becomes '?'.
std::string utf8ACp1252(const std::string& utf8);
// Code page 1252 bytes as UTF-8. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number, so that they go
// back to the same byte.
std::string cp1252AUtf8(const std::string& cp1252);
