#pragma once

#include <string>
#include <vector>

namespace casement::tests {

// One thing that a script can do with an object.
struct Access {
    enum Kind { Read, Write, Call } kind;
    std::string name;
    std::vector<std::string> parameterTypes = {}; // for a write, the property's type

    // "left", "left=" or "OffsetRect()"
    std::string spelling() const { return name + (kind == Call ? "()" : kind == Write ? "=" : ""); }
};

// What one entry of an interface text promises: "OffsetRect(x:int, y:int):BOOL", "+left:LONG". Throws
// std::runtime_error if it is no entry.
std::vector<Access> accessesOfEntry(const std::string& entry);

// All that an interface text promises. Throws std::runtime_error if the text is malformed.
std::vector<Access> accessesListedIn(const std::string& text);

} // namespace casement::tests
