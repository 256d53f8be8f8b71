#include "messaging/Delivery.h"

#include "framework/Text.h"
#include "messaging/wire/FieldList.h"

#include <cstddef>

namespace casement {

using wire::DeviceMessage;

MessageList::MessageList(CScript& script, const wire::Message& message) : PropList(script), message(message) {
    addText("CMD"_name, message.bytes().substr(offsetof(DeviceMessage, kind), 1));
}

void MessageList::addSource() {
    add("CID"_name, std::int32_t{message.header().connectionId});
    addText("DEVICEID"_name, message.bytes().substr(offsetof(DeviceMessage, deviceCode)));
}

void MessageList::addBytes(std::string_view bytes) {
    add("POINTER"_name, integerFrom(bytes.data()));
    add("LEN"_name, bytes.size());
}

void MessageList::addBinary(std::string_view bytes) {
    add("BINARY_POINTER"_name, integerFrom(bytes.data()));
    add("BINARY_LEN"_name, bytes.size());
}

void MessageList::addIp() {
    addWideText("IP"_name,
                message.bytes().substr(offsetof(DeviceMessage, peerAddress), sizeof(wire::PeerAddress)));
}

void MessageList::addText(Name& key, std::string_view bytes) {
    add(key, textIn(bytes));
}

void MessageList::addWideText(Name& key, std::string_view bytes) {
    add(key, wire::wideTextIn<wchar_t>(bytes));
}

void MessageList::addPlainKeys() {
    addSource();
    addText("DATA"_name, message.payload());
    addBytes(message.payload());
    addIp();
}

Registration::Registration(CScript& script)
    : service(query<NotificationService>(*script.header.HostCallback)) {
    if (!service)
        return;
    // For want of memory, better no object than one that looks sound and stays deaf.
    auto made = query<IMoaNotificationClient>(script.header.unknown());
    const Status status =
        made ? service->AddNotificationClient(made.get(), NotificationId, nullptr, &script.header)
             : ErrNoMemory;
    if (status == ErrNoMemory)
        fail(status);
    if (status == Ok)
        client = std::move(made);
}

Registration::~Registration() {
    if (client)
        service->RemoveNotificationClient(client.get(), NotificationId, nullptr);
}

void Recipient::setScriptObject(std::optional<ValueView> object) {
    if (object)
        ScriptObject = object->keep();
}

void Recipient::setOnData(ValueView handler) {
    OnData = handler.symbol().value_or(OnData);
}

void Recipient::deliver(CScript& script, const wire::Message& message, Describe* describe) const {
    HostMovie* found = nullptr;
    check(script.utils.MovieFromIndex(DirectorWindowTh, found));
    const Ref<HostMovie> movie(found);
    const std::optional<MessageList> list = movie ? describe(script, message) : std::nullopt;
    if (!list)
        return;

    const OwnedValue target = ScriptObject.keep(); // the handler may replace it
    const LingoValue arguments[] = {target.raw(), list->raw()};
    LingoValue result;
    std::uint8_t handled = 0;
    movie->SendSpriteMessage(Spnum, OnData, std::size(arguments), arguments, &result, &handled);
    const OwnedValue discarded(script, result);
}

} // namespace casement
