// All that the framework knows about the plug-in it is linked into.
#pragma once

#include "framework/Row.h"

#include <span>

namespace casement {

// Which of the common names a plug-in answers, and how. All have the methods Interface, GetDirectorCode,
// SetDirectorCode, GetAt and SetAt, and let DirectorCode be written.
enum Protocol : unsigned {
    IidProperties = 1 << 0, // IID and IID_ptr can be read
    IidMethods = 1 << 1,    // and called
    InterfaceProperty = 1 << 2,
    DirectorCodeProperty = 1 << 3,  // DirectorCode can be read
    DirectorCodeForwarded = 1 << 4, // writing it calls SetDirectorCode, index values first
    PointerProperty = 1 << 5,
    GetPointerMethod = 1 << 6,
    PutForwarded = 1 << 7, // PutContents and PutAfter call the methods "delete" and "append"
    VoidSetters = 1 << 8,  // see accessors() in Members.h

    // The common properties stand for methods, DirectorCode for GetDirectorCode and SetDirectorCode and
    // Pointer for GetPointer; Interface is only a method.
    ForwardingStyle =
        IidProperties | DirectorCodeProperty | DirectorCodeForwarded | PointerProperty | GetPointerMethod,
    // The common properties are answered directly, Interface among them.
    DirectStyle = IidProperties | InterfaceProperty | DirectorCodeProperty | PointerProperty,
};

// A style with its exceptions: DirectStyle + IidMethods, ForwardingStyle - IidProperties.
constexpr Protocol operator+(Protocol protocol, Protocol added) {
    return static_cast<Protocol>(protocol | added);
}
constexpr Protocol operator-(Protocol protocol, Protocol removed) {
    return static_cast<Protocol>(protocol & ~removed);
}

// The operations on a plug-in's data, without its type.
struct DataOperations {
    std::size_t size;
    void (*construct)(CScript&);
    void (*destroy)(CScript&);
    void (*setData)(CScript&, const void* source);
    const void* (*pointer)(CScript&);
    void (*handleNotification)(CScript&); // null unless the plug-in is a notification client
};

struct Declaration {
    const char* name;             // in Lingo: new(xtra "RECT")
    const char* typeName = name;  // in the printed form and the symbol
    const char* blockName = name; // the title of the plug-in's block of the interface text
    GUID XtraClassId;
    GUID RegisterClassId;
    Protocol protocol;
    std::span<const char* const> commonBlock = {}; // the entries of the "common" block, if there is one
    const char* initialDirectorCode = "UTF-8";

    // Filled in by declare().
    std::span<const Row> rows = {};
    DataOperations data = {};

    constexpr bool has(Protocol feature) const { return (protocol & feature) != 0; }
};

// Each plug-in defines this. It is writable because IID_ptr gives scripts the address of XtraClassId.
extern constinit Declaration xtra;

} // namespace casement
