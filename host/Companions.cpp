/*
 * Plays the value objects of other Xtras. An object is made by class id, by Lingo name or straight
 * from bytes, and SetData then takes in its content in the way that its entry's Source prescribes.
 * Pointer afterwards answers an address: that of the object's own copy for records and counted
 * bytes, the given one for interfaces and pointer cells. A count of living objects lets the host
 * find those that were not released.
 */
#include "host/Companions.h"

#include "framework/ClassIds.h"

#include <ole2.h>

#include <algorithm>

namespace casement::host {
namespace {

// What SetData is given.
enum class Source {
    Record,       // the address of a record or handle
    SizedRecord,  // the address of a record that starts with its size, or null
    CountedBytes, // the address of a count and a pointer to that many bytes
    Interface,    // a COM interface pointer itself, or null
    PointerCell,  // the address of what Pointer is to answer
};

// The size matters to Source::Record alone; the other kinds find their extent in the data or copy
// no bytes.
struct CompanionClass {
    const char* name;
    const GUID& id;
    Source source;
    std::size_t size = 0;
};

constexpr CompanionClass Classes[] = {
    {"GUID", GuidClass, Source::Record, sizeof(GUID)},
    {"VARIANT", VariantClass, Source::Record, sizeof(VARIANT)},
    {"HWND", HwndClass, Source::Record, sizeof(HANDLE)},
    {"HBITMAP", HbitmapClass, Source::Record, sizeof(HANDLE)},
    {"HMETAFILE", HmetafileClass, Source::Record, sizeof(HANDLE)},
    {"HENHMETAFILE", HenhmetafileClass, Source::Record, sizeof(HANDLE)},
    {"INSTANCE", InstanceClass, Source::Record, sizeof(HANDLE)},
    {"HKEY", HkeyClass, Source::Record, sizeof(HANDLE)},
    {"LPVOID", LpvoidClass, Source::PointerCell},
    {"ULARGE_INTEGER", UlargeIntegerClass, Source::Record, sizeof(ULARGE_INTEGER)},
    {"DVTARGETDEVICE", DvTargetDeviceClass, Source::SizedRecord},
    {"BYTE", ByteClass, Source::CountedBytes},
    {"MOUSEINPUT", MouseInputClass, Source::Record, sizeof(MOUSEINPUT)},
    {"HARDWAREINPUT", HardwareInputClass, Source::Record, sizeof(HARDWAREINPUT)},
    {"IUnknown", UnknownClass, Source::Interface},
    {"IStream", StreamClass, Source::Interface},
    {"IStorage", StorageClass, Source::Interface},
    {"IAdviseSink", AdviseSinkClass, Source::Interface},
};

// A plain counter without a lock, so companions have to be made and released on one thread.
std::size_t live = 0;

class Companion final : public ForeignValue<Companion> {
public:
    explicit Companion(const CompanionClass& kind) : kind(kind) { ++live; }
    ~Companion() { --live; }

    Status __stdcall SetData(const void* source) override {
        const auto* from = static_cast<const char*>(source);
        // Read on demand, since the source may be null for some kinds and must not be touched
        // before the kind is known.
        const auto firstWord = [source] { return *static_cast<const DWORD*>(source); };
        switch (kind.source) {
        case Source::Record:
            hold({from, kind.size});
            break;
        case Source::SizedRecord:
            // The first DWORD counts the whole record, itself included. Null leaves no bytes, and
            // Pointer then answers null.
            hold(source ? std::string_view(from, firstWord()) : "");
            break;
        case Source::CountedBytes:
            // Lays the count and the bytes out in one piece: a count of 3 and a pointer to "abc"
            // become 7 bytes, four of count and then the text. The pointer is read from the second
            // pointer-sized slot.
            hold(std::string(from, sizeof(DWORD)).append(static_cast<char* const*>(source)[1], firstWord()));
            break;
        case Source::PointerCell:
            pointer = *static_cast<void* const*>(source);
            break;
        case Source::Interface:
            // Keeps a reference for as long as the companion holds the interface, so that the
            // address in Pointer does not outlive its object.
            comObject = share(static_cast<IUnknown*>(const_cast<void*>(source)));
            pointer = source;
            break;
        }
        return Ok;
    }

    Status __stdcall GetProp(const LingoValue*, LingoSymbol name, std::int32_t, const LingoValue*,
                             LingoValue* result) override {
        if (name == symbolOf("Pointer"))
            return *result = addressOf(pointer).release(), Ok;
        if (name == symbolOf("DirectorCode"))
            return *result = Value(directorCode).release(), Ok;
        return ErrUnknownProperty;
    }

    Status __stdcall SetProp(LingoSymbol name, std::int32_t, const LingoValue*,
                             const LingoValue* value) override {
        if (name != symbolOf("DirectorCode"))
            return ErrUnknownProperty;
        // The text is just stored for GetProp to give back; it changes neither the bytes nor
        // Pointer.
        directorCode = Value::keep(*value).text();
        return Ok;
    }

    Status __stdcall CallHandler(HandlerCall*) override { return ErrUnknownHandler; }
    Status __stdcall PrintedForm(LingoValue* out) override { return *out = Value(kind.name).release(), Ok; }
    Status __stdcall SymbolName(LingoSymbol* out) override { return *out = symbolOf(kind.name), Ok; }

private:
    void hold(std::string_view source) {
        // Copies, so the caller's memory may go once SetData returns. The assignment may move the
        // buffer, hence the pointer is taken anew each time, and set to null for no bytes, where
        // data() need not be null.
        bytes.assign(source.begin(), source.end());
        pointer = bytes.empty() ? nullptr : bytes.data();
    }

    // A copy and not a reference, because objectHoldingBytes passes a temporary that is gone
    // before the object is.
    CompanionClass kind;
    std::string directorCode = "UTF-8";
    const void* pointer = nullptr;
    std::vector<char> bytes;
    Ref<IUnknown> comObject;
};

Value filled(const CompanionClass& kind, const void* source) {
    Ref<IMoaMmXValue> object(new Companion(kind));
    object->SetData(source);
    return Value::holding(std::move(object));
}

} // namespace

// The object comes back without content; whoever asked for it has to call SetData.
Ref<IMoaMmXValue> makeCompanion(const GUID& classId) {
    const auto* found = std::ranges::find_if(Classes, [&](const auto& kind) { return kind.id == classId; });
    return Ref<IMoaMmXValue>(found == std::end(Classes) ? nullptr : new Companion(*found));
}

Value companion(std::string_view name, const void* source) {
    const auto* found = std::ranges::find(Classes, name, &CompanionClass::name);
    if (found == std::end(Classes))
        throw std::invalid_argument("no companion is called " + std::string(name));
    return filled(*found, source);
}

Value objectHoldingBytes(const void* bytes, std::size_t size) {
    // Makes up an entry outside Classes, so any size will do and no class id leads to it.
    return filled({"object", GUID_NULL, Source::Record, size}, bytes);
}

Value objectAt(const void* address) {
    // A pointer cell is read through its address, hence the address of the parameter; SetData has
    // copied the value before the parameter goes.
    return companion("LPVOID", &address);
}

std::size_t liveCompanions() {
    return live;
}

} // namespace casement::host
