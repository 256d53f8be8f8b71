// The interface texts that the plug-ins are held to, one committed file per plug-in.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace casement::tests {

// The committed form of an interface text, which a reviewer can read and diff and which still says every
// byte: each carriage return ends a line, a backslash is written "\\", and a byte that is not printable
// ASCII, or a blank that ends a line, is written "\xHH". So a block opens with "\xA1\xE1".
std::string readableForm(std::string_view text);

// By Lingo name, the contents of tests/family/interface/NAME.txt as they were when the tests were built.
const std::map<std::string, std::string, std::less<>>& pinnedTexts();

} // namespace casement::tests
