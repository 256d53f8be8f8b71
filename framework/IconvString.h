#pragma once

#include "framework/Unique.h"

#include <string>
#include <string_view>

namespace casement {

inline constexpr const char* SystemCode = "char";
inline constexpr const char* WideCode = "wchar_t"; // UTF-16, little-endian
inline constexpr const char* Utf8Code = "utf-8";

// Converts text between two character sets, named as GNU libiconv names them: "char" (or "") is the
// system's code page, "wchar_t" UTF-16LE.
//
// A conversion always covers the whole text, because a cut or altered path names another file: each bad
// sequence, and each character that the target lacks, becomes "?". A side whose name libiconv does not know
// is taken as ASCII. Only a script's own suffix on the target's name changes that: with "//TRANSLIT" a
// character that the target lacks becomes a look-alike where libiconv knows one, and with "//IGNORE" what
// would have been "?" is left out. The only failure is std::bad_alloc.
class IconvString {
public:
    void SetToCode(std::string_view name) { toCode = name; }
    void SetFromCode(std::string_view name) { fromCode = name; }

    void Open();
    void Close();

    // Bytes in, bytes out, without terminators. Opens the converter if it is closed.
    std::string Convert(std::string_view input);

private:
    static void closeDescriptor(void* descriptor);
    using Descriptor = Unique<&closeDescriptor>;

    // What a bad sequence of the source looks like.
    struct Source {
        std::size_t unit = 1; // bytes
        bool isUtf8 = false;
        static Source named(const std::string& code);
    };

    std::size_t badSequenceSize(std::string_view input) const;
    std::string decode(std::string_view input) const;
    std::string encode(std::string_view utf16) const;

    std::string toCode;
    std::string fromCode;
    // Going through UTF-16 tells a bad sequence from a missing character, which iconv reports alike.
    Descriptor decoder;
    Descriptor encoder;
    bool ignoring = false;
    Source source;
};

} // namespace casement
