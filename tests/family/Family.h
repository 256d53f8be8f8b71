// What scripts, movies and other Xtras rely on of each plug-in: one row each, in Family.cpp. The family's
// tests hold every plug-in that the build made to its row, and its interface text to the one pinned in
// interface/NAME.txt.
#pragma once

#include <guiddef.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace casement::tests {

// How an object's GetProp or SetProp answers the common names.
enum class Properties {
    Direct,        // itself
    ThroughMethods // as calls of the Get and Set methods: DirectorCode stands for GetDirectorCode() and so on
};

// Where an object's common names differ from what its two styles give.
enum Differences : unsigned {
    None = 0,
    NoIid = 1 << 0,          // neither IID nor IID_ptr
    IidMethods = 1 << 1,     // IID and IID_ptr can be called as methods too
    NoInterface = 1 << 2,    // Interface is only a method, though GetProp answers directly
    NoDirectorCode = 1 << 3, // DirectorCode can be set but not read; GetDirectorCode() reads it
    NoPointer = 1 << 4,      // it holds no record
    GetPointer = 1 << 5,     // GetPointer() though GetProp answers directly
    PPointer = 1 << 6,       // the address of the cell that holds the address that Pointer answers
    Handle = 1 << 7,         // the handle that it holds, to be read and set
    SizeOf = 1 << 8,         // the size of its record
    PutsAreCalls = 1 << 9,   // the host's PutContents and PutAfter call "delete" and "append", which fail
};

constexpr Differences operator|(Differences left, Differences right) {
    return static_cast<Differences>(static_cast<unsigned>(left) | right);
}

struct XtraFacts {
    std::string_view name;       // of the file and of new(xtra "...")
    std::string_view valueClass; // the id by which movies and other Xtras make its objects
    std::string_view registerClass;
    Properties reading;
    Properties writing;
    Differences differences = None;
    std::string_view registeredAs = {}; // the name in its message table, if not its own
    std::string_view typeName = {};     // in its printed form, if not its name
    std::string_view directorCode = "UTF-8";

    // The parameter and property types, as its text names them, for which it takes an object and reads
    // its Pointer.
    std::vector<std::string_view> reads = {};
    // The classes of the objects that it makes, by Lingo name; GUID for IID goes without saying.
    std::vector<std::string_view> makes = {};
    // What its text lists and it deliberately does not answer: "name" to read, "name=" to set, "name()".
    std::vector<std::string_view> onlyListed = {};
    // What it answers without listing it, beyond the common names, as its text would list it.
    std::vector<std::string_view> unlisted = {};

    std::string_view registered() const { return registeredAs.empty() ? name : registeredAs; }
    std::string_view printedName() const { return typeName.empty() ? name : typeName; }
    bool has(Differences difference) const { return (differences & difference) != 0; }
};

std::span<const XtraFacts> family();

// A class id as the rows hold it: "{E55C40FA-D8DD-41D0-8ACE-F3296BAA5945}".
std::string textOf(const GUID& id);

// Null if the plug-in has no row.
const XtraFacts* factsOf(std::string_view name);

} // namespace casement::tests
