// What a script holds of ZebConnector or ZebAcceptor, and the members that the two have in common.
#pragma once

#include "framework/Xtra.h"
#include "messaging/Delivery.h"
#include "messaging/Engine.h"
#include "messaging/Files.h"

namespace casement {

template <class EngineType>
class Endpoint : public Recipient {
public:
    explicit Endpoint(CScript& script) : Recipient(script), registration(script) {
        if (!registration)
            engine->discardMessages();
    }

    EngineType& record() { return *engine; }
    const void* ppointer() const { return &engine; }
    void setData(const void*) {}

    // One message each time, as scripts expect. The framework keeps us alive whatever the handler does.
    void handleNotification(CScript& script) {
        if (const wire::Message message = engine->takeMessage())
            deliver(script, message, &EngineType::describe);
    }

private:
    const std::unique_ptr<EngineType> engine = std::make_unique<EngineType>();
    const Registration registration;
};

inline List connectionList(Engine& engine, CScript& script) {
    List list(script);
    for (const wire::Origin& origin : engine.connectionsNewestFirst()) {
        const std::u16string_view address = origin.peerAddress;
        PropList entry(script);
        entry.add("CID"_name, origin.connectionId);
        entry.add("IP"_name, std::wstring(address.begin(), address.end()));
        list.append(std::move(entry));
    }
    return list;
}

inline std::int32_t saveBuffer(Engine&, std::int32_t address, std::int32_t size, const wchar_t* path) {
    const auto bytes = memoryAt(address, size);
    return bytes && write_memory_to_file(*bytes, path) ? 0 : Failed;
}

// Answered by both, whether or not their own tables list them.
template <class EngineType>
inline constexpr Member<Endpoint<EngineType>> sharedMembers[] = {
    method<&Recipient::setScriptObject>("SetScriptObject"),
    method<&Recipient::setOnData>("OnData"),
    method<&connectionList>("GetConnectionList"),
    method<&Engine::spawn_reactor_thread>("Reactor_Run"),
    method<&saveBuffer>("Save_Buffer"),

    forwarded<nullptr, &Recipient::setScriptObject>("ScriptObject"),
    forwarded<nullptr, &Recipient::setOnData>("OnData"),
    field<&Recipient::DirectorWindowTh>("DirectorWindowTh"),
    field<&Recipient::Spnum>("Spnum"),
    property<&Engine::connection_count>("CIDcount"),
    property<&Endpoint<EngineType>::ppointer>("PPointer"),
};

} // namespace casement
