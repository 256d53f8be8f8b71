// What the tests check of the members that an object lists and of the constants that it names.
#pragma once

#include "tests/support/XtraTest.h"

#include <string>
#include <vector>

namespace casement::tests {

// A constant that a plug-in names, and its value.
struct Constant {
    std::string name;
    std::int32_t value;
};

// What each block of an interface text opens with, in the system's code page.
constexpr std::string_view BlockMarker = "\xA1\xE1";

// A block of an interface text: the marker, the title, then the lines.
inline std::string blockOf(std::string_view title, const std::vector<std::string>& lines = {}) {
    std::string text = std::string(BlockMarker) + std::string(title) + '\r';
    for (const std::string& line : lines)
        text += line + '\r';
    return text;
}

// The same lines followed by one for each constant, as "-NAME:DWORD".
inline std::vector<std::string> withConstants(std::vector<std::string> lines,
                                              const std::vector<Constant>& constants) {
    for (const Constant& constant : constants)
        lines.push_back('-' + constant.name + ":DWORD");
    return lines;
}

// The interface text as the object stores it, leaving the object's code as it was.
inline std::string interfaceTextOf(const Value& object) {
    const std::string code = object.call("GetDirectorCode").text();
    object.call("SetDirectorCode", "char");
    std::string text = object.call("Interface").text();
    object.call("SetDirectorCode", code);
    return text;
}

// Each constant reads its value and cannot be written, not even with that value.
inline void expectConstants(const Value& object, const std::vector<Constant>& constants) {
    for (const Constant& constant : constants) {
        SCOPED_TRACE(constant.name);
        EXPECT_EQ(object[constant.name], constant.value);
        EXPECT_STATUS(object.set(constant.name, constant.value), ErrUnknownProperty);
    }
}

} // namespace casement::tests
