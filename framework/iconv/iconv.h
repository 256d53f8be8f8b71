// The three iconv calls, over the Windows code-page functions, for toolchains without GNU libiconv.
//
// Code names, in any letter case: "" and "char" (the system's code page), "wchar_t", UTF-8, UTF-16LE,
// ASCII, CPnnn, WINDOWS-nnnn, ISO-8859-n, EUC-KR, Shift_JIS, GBK, GB2312, BIG5 and MACINTOSH.
// Conversions are exact: what has no counterpart is EILSEQ, never a look-alike.
#pragma once

#include <cstddef>

using iconv_t = void*;

iconv_t iconv_open(const char* toCode, const char* fromCode);
std::size_t iconv(iconv_t descriptor, char** input, std::size_t* inputLeft, char** output,
                  std::size_t* outputLeft);
int iconv_close(iconv_t descriptor);
