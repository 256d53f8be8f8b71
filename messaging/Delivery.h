// How a received message reaches a script: as a property list, sent to a sprite when the host is idle.
#pragma once

#include "framework/Results.h"
#include "messaging/wire/Message.h"

namespace casement {

// A message's property list. Each side adds its keys in its own order, which scripts can see.
class MessageList : public PropList {
public:
    MessageList(CScript& script, const wire::Message& message); // starts with CMD

    void addSource();                       // CID and DEVICEID
    void addBytes(std::string_view bytes);  // POINTER and LEN
    void addBinary(std::string_view bytes); // BINARY_POINTER and BINARY_LEN
    void addIp();

    // These read up to the terminator, and no further than the bytes go.
    void addText(Name& key, std::string_view bytes);
    void addWideText(Name& key, std::string_view bytes);

    // The keys of an event, with the payload as 8-bit text.
    void addPlainKeys();

private:
    const wire::Message& message;
};

// While this lives, the host calls the object's handleNotification.
class Registration {
public:
    explicit Registration(CScript& script);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    explicit operator bool() const { return client != nullptr; } // not if the host lacks the service

private:
    Ref<NotificationService> service;
    Ref<IMoaNotificationClient> client;
};

// Where a script wants its messages.
struct Recipient {
    // Empty for a message that is not to be delivered.
    using Describe = std::optional<MessageList>(CScript&, const wire::Message&);

    explicit Recipient(CScript& script) : ScriptObject(script) {}

    void setScriptObject(std::optional<ValueView> object);
    void setOnData(ValueView handler);

    void deliver(CScript& script, const wire::Message& message, Describe* describe) const;

    OwnedValue ScriptObject;
    LingoSymbol OnData{};
    std::int32_t DirectorWindowTh = 0;
    std::int32_t Spnum = 0;
};

} // namespace casement
