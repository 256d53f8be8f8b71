// The module's five exports, and the class table behind them.
#include "framework/Declaration.h"
#include "framework/Interfaces.h"

namespace casement {
namespace {

struct InterfaceEntry {
    const GUID& id;
    Status (*create)(InstanceHeader& outer, void** out);
};

struct ClassEntry {
    const GUID& id;
    std::uint32_t instanceSize;
    std::span<const InterfaceEntry> interfaces;
};

constexpr InterfaceEntry RegisterInterfaces[] = {
    {IMoaRegister::Id, CRegister_IMoaRegister::Create},
};

constexpr InterfaceEntry ValueInterfaces[] = {
    {IMoaMmXScript::Id, CScript_IMoaMmXScript::Create},
    {IMoaMmXValue::Id, CScript_IMoaMmXValue::Create},
    {IMoaNotificationClient::Id, CScript_IMoaNotificationClient::Create}, // last: most plug-ins lack it
};

// Visits the class with this id, or both for null, until `visit` answers true. Answers whether it did.
bool EnumClasses(const GUID* filter, const auto& visit) {
    const std::size_t interfaceCount = std::size(ValueInterfaces) - (xtra.data.handleNotification ? 0 : 1);
    const ClassEntry classes[] = {
        {xtra.RegisterClassId, sizeof(InstanceHeader), RegisterInterfaces},
        {xtra.XtraClassId, sizeof(CScript) + xtra.data.size, {ValueInterfaces, interfaceCount}},
    };
    return std::ranges::any_of(
        classes, [&](const ClassEntry& entry) { return (!filter || *filter == entry.id) && visit(entry); });
}

// An instance is set up and torn down by its interface objects, so these have nothing to do.
Status __stdcall InstanceInit(InstanceHeader*) {
    return Ok;
}

void __stdcall InstanceFree(InstanceHeader*) {}

} // namespace

extern "C" {

DllGetClassInfoFunction DllGetClassInfo;
DllGetClassFormFunction DllGetClassForm;
DllGetInterfaceFunction DllGetInterface;

Status __stdcall DllGetClassInfo(IMoaAllocator* allocator, ClassInfoEntry** out) {
    std::size_t count = 1; // the terminator
    EnumClasses(nullptr, [&count](const ClassEntry& entry) {
        count += 1 + entry.interfaces.size();
        return false;
    });
    auto* next = *out = static_cast<ClassInfoEntry*>(allocator->Allocate(count * sizeof(ClassInfoEntry)));
    if (!next)
        return ErrNoMemory;

    EnumClasses(nullptr, [&next](const ClassEntry& entry) {
        *next++ = {entry.id, MoaVersion, ClassFactoryId, 1};
        for (const InterfaceEntry& implemented : entry.interfaces)
            *next++ = {entry.id, MoaVersion, implemented.id, MoaVersion};
        return false;
    });
    *next = {};
    return Ok;
}

Status __stdcall DllGetClassForm(const GUID* classId, std::uint32_t* size, InstanceInitFunction** init,
                                 InstanceFreeFunction** free) {
    const bool found = EnumClasses(classId, [&](const ClassEntry& entry) {
        *size = entry.instanceSize;
        *init = InstanceInit;
        *free = InstanceFree;
        return true;
    });
    return found ? Ok : ErrNoClass;
}

Status __stdcall DllGetInterface(InstanceHeader* outer, const GUID* classId, const GUID* interfaceId,
                                 void** out) {
    const InterfaceEntry* found = nullptr;
    EnumClasses(classId, [&](const ClassEntry& entry) {
        for (const InterfaceEntry& implemented : entry.interfaces)
            if (implemented.id == *interfaceId)
                found = &implemented;
        return found != nullptr;
    });
    return found ? found->create(*outer, out) : ErrNoInterface;
}

} // extern "C"

} // namespace casement

// The Windows headers declare these two, with COM's types.

HRESULT __stdcall DllCanUnloadNow() {
    return static_cast<HRESULT>(casement::ObjectCount == 0 ? casement::Ok : casement::ErrModuleBusy);
}

HRESULT __stdcall DllGetClassObject(REFCLSID, REFIID, void**) {
    return static_cast<HRESULT>(casement::ErrNoClass);
}
