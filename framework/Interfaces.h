// The interface objects of a plug-in.
#pragma once

#include "framework/CScript.h"
#include "framework/InterfaceObject.h"

namespace casement {

// Tells the host the plug-in's Lingo name, and that `new` is its one handler.
class CRegister_IMoaRegister final : public InterfaceObject<CRegister_IMoaRegister, IMoaRegister> {
public:
    explicit CRegister_IMoaRegister(InstanceHeader& outer) : InterfaceObject(outer) {}

    Status __stdcall Register(IMoaRegistryCache* cache, void* dictionary) override;
};

// Answers `new` with the instance itself, seen as a value.
class CScript_IMoaMmXScript final : public InterfaceObject<CScript_IMoaMmXScript, IMoaMmXScript> {
public:
    explicit CScript_IMoaMmXScript(InstanceHeader& outer) : InterfaceObject(outer) {}

    Status __stdcall CallHandler(HandlerCall* call) override;
};

// What a script holds. The plug-in's data lives as long as this does.
class CScript_IMoaMmXValue final : public InterfaceObject<CScript_IMoaMmXValue, IMoaMmXValue> {
public:
    explicit CScript_IMoaMmXValue(InstanceHeader& outer) : InterfaceObject(outer), use(script()) {}

    Status __stdcall SetData(const void* source) override;
    Status __stdcall GetProp(const LingoValue* self, LingoSymbol name, std::int32_t indexCount,
                             const LingoValue* indexes, LingoValue* result) override;
    Status __stdcall SetProp(LingoSymbol name, std::int32_t indexCount, const LingoValue* indexes,
                             const LingoValue* value) override;
    Status __stdcall PutContents(const LingoValue* value) override;
    Status __stdcall PutAfter(const LingoValue* value) override;
    Status __stdcall CallHandler(HandlerCall* call) override;
    Status __stdcall PrintedForm(LingoValue* out) override;
    Status __stdcall SymbolName(LingoSymbol* out) override;

private:
    CScript& script() { return CScript::of(outer); }

    ScriptUse use;
};

// Passes the host's notifications to the data of a plug-in that asked for them.
class CScript_IMoaNotificationClient final
    : public InterfaceObject<CScript_IMoaNotificationClient, IMoaNotificationClient> {
public:
    explicit CScript_IMoaNotificationClient(InstanceHeader& outer) : InterfaceObject(outer) {}

    Status __stdcall HandleNotification(const void*, void*, void*) override;
};

} // namespace casement
