/*
 * Turns an interface text, whose lines end in carriage returns, into the reads, writes and calls
 * that it promises. accessesListedIn checks the frame of the text, skips the lines that open a
 * block and hands each other line to accessesOfEntry, which tells a method from a property by the
 * first bracket or colon. Malformed input throws rather than giving a shorter list.
 */
#include "tests/family/InterfaceText.h"
#include "tests/support/Listing.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace casement::tests {
namespace {

// getline gives no piece after a final separator, so the closing '\r' makes no empty entry, and ""
// gives no pieces, so "f()" has no parameters.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

// Of "name:TYPE=default".
std::string typeIn(const std::string& declaration) {
    // Without a colon, npos + 1 wraps to 0 and the whole declaration counts as the type.
    const std::string type = declaration.substr(declaration.find(':') + 1);
    return type.substr(0, type.find('='));
}

} // namespace

std::vector<Access> accessesOfEntry(const std::string& line) {
    const std::size_t nameEnd = line.find_first_of("([:");
    if (nameEnd == line.npos || !std::ranges::all_of(line, [](char c) { return c >= ' ' && c <= '~'; }))
        throw std::runtime_error("not an entry: " + line);

    if (line[nameEnd] == '(') {
        Access call{Access::Call, line.substr(0, nameEnd)};
        for (const std::string& parameter :
             split(line.substr(nameEnd + 1, line.rfind(')') - nameEnd - 1), ','))
            call.parameterTypes.push_back(typeIn(parameter));
        return {call};
    }
    std::vector<Access> accesses;
    // The first character is a sign: '-' is read only, '#' write only, and "+left:LONG" gives both
    // "left" and "left=".
    const std::string name = line.substr(1, nameEnd - 1);
    if (line[0] != '#')
        accesses.push_back({Access::Read, name});
    if (line[0] != '-')
        accesses.push_back({Access::Write, name, {typeIn(line)}});
    return accesses;
}

std::vector<Access> accessesListedIn(const std::string& text) {
    if (!text.starts_with(BlockMarker) || !text.ends_with('\r'))
        throw std::runtime_error("the text is not made of blocks");

    std::vector<Access> accesses;
    for (const std::string& line : split(text, '\r'))
        if (!line.starts_with(BlockMarker))
            std::ranges::copy(accessesOfEntry(line), std::back_inserter(accesses));
    return accesses;
}

} // namespace casement::tests
