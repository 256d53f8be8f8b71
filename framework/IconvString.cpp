#include "framework/IconvString.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace casement {
namespace {

constexpr const char* Utf16Code = "UTF-16LE";
constexpr std::string_view Utf16QuestionMark{"?\0", 2};

bool isUtf16(const std::string& code) {
    return _stricmp(code.c_str(), WideCode) == 0 || _stricmp(code.c_str(), Utf16Code) == 0;
}

// Null for an unknown name.
iconv_t open(const char* toCode, const char* fromCode) {
    const iconv_t descriptor = iconv_open(toCode, fromCode);
    if (descriptor != reinterpret_cast<iconv_t>(-1))
        return descriptor;
    if (errno == ENOMEM)
        throw std::bad_alloc();
    return nullptr;
}

// Moves all that converts from `input` to `output`. Answers 0, or iconv's reason for stopping.
// An empty input ends the output's shift state.
int feed(iconv_t descriptor, std::string_view& input, std::string& output) {
    int error = E2BIG;
    while (error == E2BIG) {
        char chunk[512];
        char* to = chunk;
        std::size_t room = sizeof chunk;
        char* from = const_cast<char*>(input.data());
        std::size_t left = input.size();
        const std::size_t answer = iconv(descriptor, left ? &from : nullptr, &left, &to, &room);
        error = answer == static_cast<std::size_t>(-1) ? errno : 0;
        input.remove_prefix(input.size() - left);
        output.append(chunk, to);
    }
    return error;
}

// How many bytes the bad sequence at the start of `input` has.
std::size_t badSequenceSize(iconv_t decoder, const std::string& code, std::string_view input) {
    if (isUtf16(code))
        return std::min<std::size_t>(2, input.size());

    const auto couldBeginCharacter = [decoder](std::string_view bytes) {
        std::string nothing;
        return feed(decoder, bytes, nothing) == EINVAL;
    };
    std::size_t size = 0;
    while (size < input.size() && couldBeginCharacter(input.substr(0, size + 1)))
        ++size;
    if (size == 0)
        return 1;

    // In UTF-8 the byte that broke the sequence may begin a good character. In a double-byte set it is the
    // other half of a bad pair, unless it is ASCII; left behind, it would spoil the pairs that follow.
    const bool isUtf8 = _stricmp(code.c_str(), Utf8Code) == 0;
    return size + (!isUtf8 && size < input.size() && (input[size] & 0x80) != 0);
}

} // namespace

void IconvString::CloseDescriptor::operator()(void* descriptor) const {
    iconv_close(descriptor);
}

void IconvString::Open() {
    Close();
    const auto openBoth = [this](const char* to, const char* from) {
        decoder.reset(open(Utf16Code, isUtf16(fromCode) ? Utf16Code : from));
        encoder.reset(open(isUtf16(toCode) ? Utf16Code : to, Utf16Code));
        return decoder && encoder;
    };
    if (!openBoth(toCode.c_str(), fromCode.c_str()) && !openBoth("ASCII", "ASCII"))
        throw std::bad_alloc(); // every iconv knows ASCII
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
        utf16 += Utf16QuestionMark;
        input.remove_prefix(badSequenceSize(decoder.get(), fromCode, input));
    }
    feed(decoder.get(), input, utf16);
    return utf16;
}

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
