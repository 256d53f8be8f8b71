/*
 * Works out which accesses a plug-in answers and makes up arguments to try them with. answered()
 * joins what the text lists, what the row adds and the common names, then drops those that
 * perform() finds to be unknown. plausibleArguments() turns parameter types into values, with
 * objectOfType() supplying the objects. Raw addresses and fallback objects use the fixture's zeros
 * buffer, so these values must not be used after the fixture is gone.
 */
#include "tests/family/Driver.h"

namespace casement::tests {
namespace {

// What some objects answer without listing it, beside what their rows name.
const Access CommonUnlisted[] = {
    {Access::Read, "IID"},
    {Access::Read, "IID_ptr"},
    {Access::Call, "Interface"},
    {Access::Call, "GetAt", {"STRING", "INT"}},
    {Access::Call, "SetAt", {"STRING", "INT"}},
};

// WINAPI functions pop their own arguments in 32-bit code, so the parameter types given here must
// match the replaced function's, or the caller's stack is left unbalanced.
template <class... Parameter>
BOOL WINAPI refuse(Parameter...) {
    return FALSE;
}

} // namespace

Outcome perform(const Value& object, const Access& access, const Arguments& arguments) {
    Outcome outcome;
    outcome.status = statusOf([&] {
        // The result is filled by calls and reads; after a set or a failure it keeps its default.
        // When setting, the last argument is the value and those before it are indices: {a, b, c}
        // sets c at {a, b}. No arguments sets Void, since back() needs an element.
        if (access.kind == Access::Call)
            outcome.result = object.callWith(access.name, arguments);
        else if (access.kind == Access::Read)
            outcome.result = object.get(access.name, arguments);
        else if (arguments.empty())
            object.set(access.name, Void);
        else
            object.set(access.name, arguments.back(), {arguments.begin(), arguments.end() - 1});
    });
    return outcome;
}

// Wine has these only as placeholders, which end the program when called.
Driven::Driven() {
    if (name() == "HANDLE") {
        standIn("DeletePrinterDataW", &refuse<HANDLE, wchar_t*>);
        standIn("DeletePrinterKeyW", &refuse<HANDLE, const wchar_t*>);
    }
    if (name() == "HDC") {
        standIn("CheckColorsInGamut", &refuse<HDC, void*, void*, DWORD>);
        standIn("ColorCorrectPalette", &refuse<HDC, HPALETTE, DWORD, DWORD>);
        standIn("ColorMatchToTarget", &refuse<HDC, HDC, DWORD>);
    }
}

std::vector<std::string> Driven::onlyListed() const {
    return {facts().onlyListed.begin(), facts().onlyListed.end()};
}

std::vector<Access> Driven::unlisted() const {
    std::vector<Access> accesses;
    for (const std::string_view entry : facts().unlisted)
        std::ranges::copy(accessesOfEntry(std::string(entry)), std::back_inserter(accesses));
    return accesses;
}

std::vector<Access> Driven::answered() {
    std::vector<Access> accesses = listed();
    const std::vector<Access> added = unlisted();
    accesses.insert(accesses.end(), added.begin(), added.end());
    accesses.insert(accesses.end(), std::begin(CommonUnlisted), std::end(CommonUnlisted));
    // A new object for each probe keeps one access's effects from the next. Errors other than an
    // unknown name, such as a refusal of the argument "Pointer", still count as answers.
    std::erase_if(accesses, [&](const Access& access) {
        return perform(host.create(name()), access, {"Pointer"}).isUnknownName();
    });
    return accesses;
}

bool Driven::isRawAddress(const Access& access, std::size_t position) {
    return (access.kind == Access::Call || access.name == "handle") &&
           position < access.parameterTypes.size() && access.parameterTypes[position] == "LONG_PTR";
}

Arguments Driven::plausibleArguments(const Access& access, bool objects) {
    Arguments arguments;
    for (const std::string& type : access.parameterTypes) {
        // One value is pushed per parameter, so the size so far is the position of the parameter
        // in hand.
        if (isRawAddress(access, arguments.size()))
            arguments.push_back(addressOf(zeros.data()));
        else if (type.find("STRING") != type.npos || type == "string")
            arguments.push_back("téxt");
        else if (type == "LIST")
            arguments.push_back(objects ? Value::propList({{"high", 1}, {"low", 2.0}})
                                        : Value::list({Value::list({"Téxt", "*.txt"})}));
        else
            arguments.push_back(objects ? objectOfType(type) : 1);
    }
    return arguments;
}

Value Driven::objectOfType(const std::string& type) {
    // The order matters: an installed plug-in of that name goes before the companions, and an
    // unrecognised type gets an object over the 4096 zero bytes.
    if (std::ranges::count(xtras, type) > 0)
        return host.create(type);
    if (type == "BUFFER_BASIC")
        return host.create("Buffer");
    if (type == "IUnknown" || type == "IStream" || type == "IStorage" || type == "IAdviseSink")
        return companion(type, nullptr);
    return objectHoldingBytes(zeros.data(), zeros.size());
}

} // namespace casement::tests
