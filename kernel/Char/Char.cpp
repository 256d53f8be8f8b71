// Char: a zero-terminated 8-bit text, whose Pointer gives its bytes to other plug-ins.
#include "framework/OwnedBlock.h"
#include "framework/Xtra.h"

namespace casement {
namespace {

struct OwnedText : OwnedBlock {
    void setData(const void* source) {
        const std::size_t bytes = source ? std::strlen(static_cast<const char*>(source)) + 1 : 0;
        replace(bytes, source, bytes);
    }

    // Always as the system's code page, even if it was made as UTF-8. A read may have overwritten the zero.
    std::string_view text() const { return textIn(std::span(as<char>(), size())); }

    std::size_t setText(const char* text) {
        setData(text);
        return size() - 1;
    }
};

template <class Unit>
OwnedValue create(const OwnedText&, CScript& script, const std::basic_string<Unit>& text) {
    return HandOverObject(script, CharClass, text.c_str());
}

constexpr const char* commonBlock[] = {
    "-Interface:STRING",
    "+Directorcode:STRING",
    "-Pointer:LONG_PTR",
    "-Ppointer:LONG_PTR",
};

constexpr Member<OwnedText> members[] = {
    method<&create<char>>("New(data:STRING):Char"),
    method<&create<char8_t>>("CreateUTF8(data:STRING):Char"),

    property<&OwnedText::pointerCell>("PPointer"),
    accessors<&OwnedText::text, &OwnedText::setText>("+Text:STRING"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "Char",
    .XtraClassId = CharClass,
    .RegisterClassId = guid("{0A8D71C2-8D8B-4D2B-9AAD-DA456641F67E}"),
    .protocol = DirectStyle,
    .commonBlock = commonBlock,
});

} // namespace casement
