// The binary boundary between a plug-in and its host: every id, slot and record that crosses it.
// Whoever has the real host has only this file to check.
//
// Interfaces are COM style: standard-call functions in the order declared, the object first, no
// destructor slot. Values, ids, points and colours cross by address; everything else by value.
#pragma once

#include "framework/Guid.h"

#include <cstdint>

namespace casement {

static_assert(sizeof(void*) == 4, "Scripts hold addresses in 32-bit integers.");

enum Status : std::uint32_t {
    Ok = 0,
    ErrNoMemory = 0x80040002,
    ErrModuleBusy = 0x80040003,
    ErrNoInterface = 0x80040004,
    ErrNoClass = 0x80040005,
    ErrUnknownProperty = 0x800407d5,
    ErrUnknownHandler = 0x800407df,
    ErrNotSupported = 0x800407f1,
};

// Values

// Opaque, except that all zero is void. Whoever receives one releases it.
struct LingoValue {
    std::uint32_t opaque[2] = {};

    bool isVoid() const { return (opaque[0] | opaque[1]) == 0; }
};

// A name, regardless of its letter case. A symbol keeps its number for the life of the process.
enum class LingoSymbol : std::uint32_t {};

// The host has more types than these; the plug-ins treat them all as "none of these".
enum class ValueType : std::int32_t {
    Integer = 1,
    Symbol = 2,
    String = 3,
    Float = 6,
    Point = 8,
    PropList = 10,
    Color = 18,
};

struct LingoPoint {
    std::int32_t vertical = 0;
    std::int32_t horizontal = 0;

    bool operator==(const LingoPoint&) const = default;
};

struct LingoColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;

    bool operator==(const LingoColor&) const = default;
};

struct HandlerCall {
    std::uint32_t unused[2] = {};
    LingoSymbol method{}; // for IMoaMmXScript, the handler's number in the message table
    LingoValue result;    // void on entry
    std::int32_t argumentCount = 0;
    LingoValue* arguments = nullptr; // argument 0 is the object itself
};
static_assert(sizeof(HandlerCall) == 28);

// Interfaces

struct IMoaUnknown {
    virtual Status __stdcall QueryInterface(const GUID& interfaceId, void** out) = 0;
    virtual std::uint32_t __stdcall AddRef() = 0;
    virtual std::uint32_t __stdcall Release() = 0;

protected:
    ~IMoaUnknown() = default;
};

// An interface whose first operation of interest is in slot `Slot`.
template <int Slot>
struct StartingAtSlot : StartingAtSlot<Slot - 1> {
    virtual void unusedSlot(StartingAtSlot*) {}
};
template <>
struct StartingAtSlot<3> : IMoaUnknown {};

// What the plug-ins implement

struct IMoaRegistryEntry : StartingAtSlot<6> {
    static constexpr std::int32_t TextType = 9;

    virtual Status __stdcall Put(std::int32_t type, const void* value, std::int32_t size,
                                 const char* key) = 0;
};

struct IMoaRegistryCache : StartingAtSlot<7> {
    // The entry comes without a reference for the caller.
    virtual Status __stdcall AddEntry(void* dictionary, const GUID& classId, const GUID& interfaceId,
                                      IMoaRegistryEntry** entry) = 0;
};

struct IMoaRegister : IMoaUnknown {
    static constexpr GUID Id = guid("{AC3E7803-0002-8FE5-0000-080007160DC3}");

    virtual Status __stdcall Register(IMoaRegistryCache* cache, void* dictionary) = 0;
};

struct IMoaMmXScript : IMoaUnknown {
    static constexpr GUID Id = guid("{AC401FB6-0001-F9B0-0000-0800072C6326}");

    // Argument 0 of `new` carries a reference, which the handler releases.
    virtual Status __stdcall CallHandler(HandlerCall* call) = 0;
};

// What a script holds. The operations that no plug-in supports have their answers here; their
// parameters are there because a standard-call function pops its own arguments.
struct IMoaMmXValue : IMoaUnknown {
    static constexpr GUID Id = guid("{D9484A7A-D855-11D3-A49F-009027765A07}");

    virtual Status __stdcall SetData(const void* source) = 0;
    virtual Status __stdcall Slot4(std::int32_t* out) { return *out = 0, ErrNotSupported; }
    virtual Status __stdcall Slot5(void*, void*) { return ErrNotSupported; }
    virtual Status __stdcall Count(void*, std::int32_t* out) { return *out = 0, Ok; }
    virtual Status __stdcall GetProp(const LingoValue* self, LingoSymbol name, std::int32_t indexCount,
                                     const LingoValue* indexes, LingoValue* result) = 0;
    virtual Status __stdcall SetProp(LingoSymbol name, std::int32_t indexCount, const LingoValue* indexes,
                                     const LingoValue* value) = 0;
    virtual Status __stdcall GetPropRef(const LingoValue* self, LingoSymbol name, std::int32_t indexCount,
                                        const LingoValue* indexes, LingoValue* result) {
        return GetProp(self, name, indexCount, indexes, result);
    }
    virtual Status __stdcall Slot10(void*, void*) { return ErrNotSupported; }
    virtual Status __stdcall PutContents(const LingoValue*) { return ErrNotSupported; }
    virtual Status __stdcall Slot12(void*) { return ErrNotSupported; }
    virtual Status __stdcall PutAfter(const LingoValue*) { return ErrNotSupported; }
    virtual Status __stdcall CallHandler(HandlerCall* call) = 0;
    virtual Status __stdcall Slot15(void*, void*) { return ErrNotSupported; }
    virtual Status __stdcall PrintedForm(LingoValue* out) = 0;
    virtual Status __stdcall SymbolName(LingoSymbol* out) = 0;
    virtual Status __stdcall Slot18(std::int32_t* out) { return *out = 0, ErrNotSupported; }
    virtual Status __stdcall Slot19(void*) { return ErrNotSupported; }
    virtual Status __stdcall Slot20(void*) { return ErrNotSupported; }
};

struct IMoaNotificationClient : IMoaUnknown {
    static constexpr GUID Id = guid("{E58EE2CC-3D86-11D0-90AC-00059A80E82F}");

    virtual Status __stdcall HandleNotification(const void*, void*, void*) = 0;
};

// What the host implements

// Its QueryInterface gives the services below.
struct IMoaCallback : IMoaUnknown {
    virtual Status __stdcall CreateObject(const GUID& classId, const GUID& interfaceId, void** out) = 0;
};

struct IMoaAllocator : IMoaUnknown {
    virtual void* __stdcall Allocate(std::uint32_t size) = 0; // not zeroed
    virtual void __stdcall Free(void* block) = 0;
};

// A reading of the wrong type answers a nonzero status and leaves its output untouched.
struct ValueService : IMoaUnknown {
    static constexpr GUID Id = guid("{151A5780-32BD-11D0-8151-00AA005F3C08}");

    virtual Status __stdcall SymbolFromString(const char* name, LingoSymbol* out) = 0;
    virtual void unusedSlot4() {}
    virtual Status __stdcall TypeOfValue(const LingoValue* value, ValueType* out) = 0;
    virtual Status __stdcall KeepValue(const LingoValue* value) = 0;
    virtual Status __stdcall ReleaseValue(LingoValue* value) = 0; // leaves void behind
    virtual Status __stdcall IntegerFromValue(const LingoValue* value, std::int32_t* out) = 0; // or a float
    virtual Status __stdcall SymbolFromValue(const LingoValue* value, LingoSymbol* out) = 0;   // or a string
    virtual Status __stdcall FloatFromValue(const LingoValue* value, double* out) = 0; // or an integer
    virtual Status __stdcall StringLengthOfValue(const LingoValue* value, std::int32_t* out) = 0;
    virtual void unusedSlot12() {}
    virtual Status __stdcall BorrowString(const LingoValue* value, const char** out) = 0;
    virtual Status __stdcall ReturnString(const LingoValue* value) = 0;
    virtual Status __stdcall PointFromValue(const LingoValue* value, LingoPoint* out) = 0;
    virtual void unusedSlot16() {}
    virtual Status __stdcall ValueFromInteger(std::int32_t integer, LingoValue* out) = 0;
    virtual Status __stdcall ValueFromSymbol(LingoSymbol symbol, LingoValue* out) = 0;
    virtual Status __stdcall ValueFromFloat(double number, LingoValue* out) = 0;
    virtual Status __stdcall ValueFromString(const char* text, LingoValue* out) = 0;
    virtual void unusedSlot21() {}
    virtual Status __stdcall ValueFromPoint(const LingoPoint* point, LingoValue* out) = 0;
};

// A list takes its own reference to what is added, and gives the caller one to what is fetched.
struct ListService : IMoaUnknown {
    static constexpr GUID Id = guid("{AC96CF98-0045-5C0B-0000-0040105023FB}");

    virtual Status __stdcall NewList(LingoValue* out) = 0;
    virtual Status __stdcall ListAppend(const LingoValue* list, const LingoValue* value) = 0;
    virtual std::int32_t __stdcall ListCount(const LingoValue* list) = 0; // 0 for what is no list
    virtual Status __stdcall ListItemAt(const LingoValue* list, std::int32_t indexFrom1, LingoValue* out) = 0;
    virtual void unusedSlot7() {}
    virtual Status __stdcall NewPropList(LingoValue* out) = 0;
    virtual Status __stdcall PropListAdd(const LingoValue* list, const LingoValue* key,
                                         const LingoValue* value) = 0;
    virtual Status __stdcall PropListGet(const LingoValue* list, const LingoValue* key, LingoValue* out) = 0;
};

struct ObjectValueService : IMoaUnknown {
    static constexpr GUID Id = guid("{D9484A60-D855-11D3-A49F-009027765A07}");

    virtual Status __stdcall ObjectFromValue(const LingoValue* value, IMoaMmXValue** out) = 0;
    virtual Status __stdcall ValueFromObject(IMoaMmXValue* object, LingoValue* out) = 0;
    virtual std::int32_t __stdcall IsObjectValue(const LingoValue* value) = 0;
};

struct ColorService : IMoaUnknown {
    static constexpr GUID Id = guid("{F36721D0-11E7-11D2-9D18-00104B2797F3}");

    virtual Status __stdcall ColorFromValue(const LingoValue* value, LingoColor* out) = 0;
    virtual Status __stdcall ValueFromColor(const LingoColor* color, LingoValue* out) = 0;
};

struct HostMovie : StartingAtSlot<26> {
    virtual Status __stdcall SendSpriteMessage(std::int32_t sprite, LingoSymbol handler, std::int32_t count,
                                               const LingoValue* arguments, LingoValue* result,
                                               std::uint8_t* handled) = 0;
};

struct PlayerService : StartingAtSlot<8> {
    static constexpr GUID Id = guid("{AC401B78-0000-FA7D-0000-0800072C6326}");

    virtual Status __stdcall MovieFromIndex(std::int32_t windowIndex, HostMovie** out) = 0;
};

// The notification that the host sends over and over while a movie runs.
inline constexpr GUID NotificationId = guid("{3B881B5E-3E12-11D0-99A6-00059A80E82F}");

struct NotificationService : IMoaUnknown {
    static constexpr GUID Id = guid("{CA015FDA-3D86-11D0-8125-00059A80E82F}");

    virtual Status __stdcall AddNotificationClient(IMoaNotificationClient* client, const GUID& notificationId,
                                                   void* zero, void* instance) = 0;
    virtual Status __stdcall RemoveNotificationClient(IMoaNotificationClient* client,
                                                      const GUID& notificationId, void* zero) = 0;
};

// Instances and modules

// The start of every instance. The host allocates the size that DllGetClassForm answers, zeroed, on an
// 8-byte boundary, and fills this in. Each QueryInterface on an instance may make a new interface object.
struct InstanceHeader {
    const void* vtable;
    IMoaCallback* HostCallback;
    IMoaAllocator* HostAllocator;

    IMoaUnknown& unknown() { return *reinterpret_cast<IMoaUnknown*>(this); }
};
inline constexpr std::size_t InstanceAlignment = 8;

struct ClassInfoEntry {
    GUID classId;
    std::uint32_t classVersion;
    GUID interfaceId;
    std::uint32_t interfaceVersion;
};
static_assert(sizeof(ClassInfoEntry) == 40);

inline constexpr std::uint32_t MoaVersion = 0x0B0000C0;
inline constexpr GUID ClassFactoryId = guid("{00000001-0000-0000-C000-000000000046}");

// The five exports have undecorated names. DllCanUnloadNow and DllGetClassObject are as in COM.
using InstanceInitFunction = Status __stdcall(InstanceHeader* instance);
using InstanceFreeFunction = void __stdcall(InstanceHeader* instance);
using DllGetClassInfoFunction = Status __stdcall(IMoaAllocator* allocator, ClassInfoEntry** out);
using DllGetClassFormFunction = Status __stdcall(const GUID* classId, std::uint32_t* size,
                                                 InstanceInitFunction** init, InstanceFreeFunction** free);
using DllGetInterfaceFunction = Status __stdcall(InstanceHeader* outer, const GUID* classId,
                                                 const GUID* interfaceId, void** out);

} // namespace casement
