#include "framework/IconvString.h"

#include <windows.h>

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>

// libiconv asks for the system's 8-bit character set each time it opens a converter for "char" or "". On
// Windows that is the code page that GetACP names, as "CP" and its number; libiconv knows the UTF-8 code
// page only as "UTF-8". libiconv calls this, like every conversion, on the host's thread.
extern "C" const char* locale_charset() {
    static char name[sizeof "CP4294967295"];
    const UINT codePage = GetACP();
    if (codePage == CP_UTF8)
        return "UTF-8";
    std::snprintf(name, sizeof name, "CP%u", codePage);
    return name;
}

namespace casement {
namespace {

constexpr const char* Utf16Code = "UTF-16LE";
constexpr std::string_view Utf16QuestionMark{"?\0", 2};

// Null for a name that libiconv does not know.
iconv_t open(const char* toCode, const char* fromCode) {
    const iconv_t descriptor = iconv_open(toCode, fromCode);
    if (descriptor != reinterpret_cast<iconv_t>(-1))
        return descriptor;
    if (errno == ENOMEM)
        throw std::bad_alloc();
    return nullptr;
}

// Whether libiconv read "//IGNORE" in the target's name.
bool isIgnoring(iconv_t descriptor) {
    int ignoring = 0;
    return iconvctl(descriptor, ICONV_GET_DISCARD_ILSEQ, &ignoring) == 0 && ignoring != 0;
}

// Builds of libiconv declare the input as char** or as const char**; it is never written.
template <class Input>
std::size_t call(std::size_t (*convert)(iconv_t, Input**, std::size_t*, char**, std::size_t*),
                 iconv_t descriptor, const char** input, std::size_t* inputLeft, char** output,
                 std::size_t* outputLeft) {
    return convert(descriptor, const_cast<Input**>(input), inputLeft, output, outputLeft);
}

// Moves all that converts from `input` to `output`. Answers 0, or iconv's reason for stopping.
// An empty input ends the output's shift state.
int feed(iconv_t descriptor, std::string_view& input, std::string& output) {
    int error = E2BIG;
    while (error == E2BIG) {
        char chunk[512];
        char* to = chunk;
        std::size_t room = sizeof chunk;
        const char* from = input.data();
        std::size_t left = input.size();
        const std::size_t answer = call(&iconv, descriptor, left ? &from : nullptr, &left, &to, &room);
        error = answer == static_cast<std::size_t>(-1) ? errno : 0;
        input.remove_prefix(input.size() - left);
        output.append(chunk, to);
    }
    return error;
}

// The bytes of one unit of a character set: 2 in UTF-16 (and so in "wchar_t"), 4 in UTF-32, otherwise 1.
std::size_t unitSize(std::string_view canonical) {
    if (canonical.starts_with("UTF-16") || canonical.starts_with("UCS-2"))
        return 2;
    if (canonical.starts_with("UTF-32") || canonical.starts_with("UCS-4"))
        return 4;
    return 1;
}

} // namespace

IconvString::Source IconvString::Source::named(const std::string& code) {
    const std::string_view canonical = iconv_canonicalize(code.c_str());
    return {unitSize(canonical), canonical == "UTF-8"};
}

// How many bytes the bad sequence at the start of `input` has.
std::size_t IconvString::badSequenceSize(std::string_view input) const {
    if (source.unit > 1)
        return std::min(source.unit, input.size());

    const auto couldBeginCharacter = [this](std::string_view bytes) {
        std::string nothing;
        return feed(decoder.get(), bytes, nothing) == EINVAL;
    };
    std::size_t size = 0;
    while (size < input.size() && couldBeginCharacter(input.substr(0, size + 1)))
        ++size;
    if (size == 0)
        return 1;

    // In UTF-8 the byte that broke the sequence may begin a good character. In a double-byte set it is the
    // other half of a bad pair, unless it is ASCII; left behind, it would spoil the pairs that follow.
    return size + (!source.isUtf8 && size < input.size() && (input[size] & 0x80) != 0);
}

void IconvString::closeDescriptor(void* descriptor) {
    iconv_close(descriptor);
}

void IconvString::Open() {
    Close();
    // A side whose name libiconv does not know is read or written as ASCII.
    decoder.reset(open(Utf16Code, fromCode.c_str()));
    if (!decoder)
        decoder.reset(open(Utf16Code, "ASCII"));
    encoder.reset(open(toCode.c_str(), Utf16Code));
    if (!encoder)
        encoder.reset(open("ASCII", Utf16Code));
    if (!decoder || !encoder)
        throw std::bad_alloc(); // every libiconv knows these two
    ignoring = isIgnoring(encoder.get());
    source = Source::named(fromCode);
}

void IconvString::Close() {
    decoder.reset();
    encoder.reset();
}

std::string IconvString::Convert(std::string_view input) {
    if (!decoder || !encoder)
        Open();
    return encode(decode(input));
}

std::string IconvString::decode(std::string_view input) const {
    std::string utf16;
    while (!input.empty() && feed(decoder.get(), input, utf16) != 0) {
        if (!ignoring)
            utf16 += Utf16QuestionMark;
        input.remove_prefix(badSequenceSize(input));
    }
    feed(decoder.get(), input, utf16);
    return utf16;
}

// Under "//IGNORE" libiconv leaves out by itself what the target lacks, and under "//TRANSLIT" it writes
// a look-alike where it knows one.
std::string IconvString::encode(std::string_view utf16) const {
    std::string output;
    while (!utf16.empty() && feed(encoder.get(), utf16, output) != 0) {
        std::string_view questionMark = Utf16QuestionMark;
        feed(encoder.get(), questionMark, output);
        const bool isSurrogatePair = (utf16[1] & 0xFC) == 0xD8;
        utf16.remove_prefix(isSurrogatePair ? 4 : 2);
    }
    feed(encoder.get(), utf16, output);
    return output;
}

} // namespace casement
