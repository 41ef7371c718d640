// Text conversions at the platform's boundaries: UTF-8 (files, console,
// LISP) and code page 932 (8-bit text of template files) to and from the
// wide text every layer above holds.
#pragma once

#include <cstddef>
#include <string>

// Invalid or cut-off sequences become U+FFFD; a code point beyond Unicode is
// written as U+FFFD.
std::string KelWideToUtf8(const std::wstring& w);
std::wstring KelUtf8ToWide(const std::string& s);

// 8-bit text of code page 932 as wide text; invalid bytes become U+FFFD.
std::wstring KelDecodeCp932(const char* p, size_t n);
