#include "framework/CommonMembers.h"

#include "framework/Declaration.h"
#include "framework/Dispatch.h"

namespace casement {
namespace {

OwnedValue classIdObject(Call& call) {
    return toValue(call.script, xtra.XtraClassId);
}

OwnedValue classIdAddress(Call& call) {
    return toValue(call.script, &xtra.XtraClassId);
}

OwnedValue interfaceText(Call& call) {
    std::string text;
    const auto addLine = [&text](const char* line) { text.append(line) += '\r'; };
    const auto addTitle = [&](const char* title) {
        text += "\xA1\xE1"; // a black square in code page 949
        addLine(title);
    };
    if (!xtra.commonBlock.empty())
        addTitle("common");
    std::ranges::for_each(xtra.commonBlock, addLine);
    addTitle(xtra.blockName);
    for (const Row& row : xtra.rows)
        if (row.isListed())
            addLine(row.entry);
    return toValue(call.script, text);
}

OwnedValue directorCode(Call& call) {
    return toValue(call.script, std::string_view(call.script.DirectorCode));
}

OwnedValue setDirectorCode(Call& call) {
    OwnedValue done = toValue(call.script, 1);
    call.script.setDirectorCode(call.take().text<char>());
    return done;
}

OwnedValue pointer(Call& call) {
    return toValue(call.script, xtra.data.pointer(call.script));
}

// Without a string for a name, GetAt and SetAt are not methods at all.
LingoSymbol takePropertyName(Call& call) {
    const ValueView name = call.take();
    if (!name.is(ValueType::String))
        fail(ErrUnknownHandler);
    LingoSymbol symbol{};
    check(call.script.utils.SymbolFromValue(name.raw(), symbol));
    return symbol;
}

// GetAt(name, index...)
OwnedValue getAt(Call& call) {
    const LingoSymbol name = takePropertyName(call);
    LingoValue result;
    check(readProperty(call.script, name, call.arguments, result));
    return {call.script, result};
}

// SetAt(name, index..., value)
OwnedValue setAt(Call& call) {
    const LingoSymbol name = takePropertyName(call);
    const auto rest = call.arguments;
    check(rest.empty() ? writeProperty(call.script, name, {}, {})
                       : writeProperty(call.script, name, rest.first(rest.size() - 1), rest.back()));
    return OwnedValue(call.script);
}

} // namespace

std::vector<Row> commonRows() {
    const auto with = [](Protocol feature, Thunk* thunk) { return xtra.has(feature) ? thunk : nullptr; };
    return {
        {.entry = "IID",
         .read = with(IidProperties, classIdObject),
         .method = with(IidMethods, classIdObject)},
        {.entry = "IID_ptr",
         .read = with(IidProperties, classIdAddress),
         .method = with(IidMethods, classIdAddress)},
        {.entry = "Interface", .read = with(InterfaceProperty, interfaceText), .method = interfaceText},
        {.entry = "DirectorCode",
         .read = with(DirectorCodeProperty, directorCode),
         .write = setDirectorCode,
         .route = xtra.has(DirectorCodeForwarded) ? Route::Forwarded : Route::Direct},
        {.entry = "Pointer", .read = with(PointerProperty, pointer)},
        {.entry = "GetDirectorCode", .method = directorCode},
        {.entry = "SetDirectorCode", .method = setDirectorCode},
        {.entry = "GetAt", .method = getAt},
        {.entry = "SetAt", .method = setAt},
        {.entry = "GetPointer", .method = with(GetPointerMethod, pointer)},
    };
}

} // namespace casement
