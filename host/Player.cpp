#include "host/Player.h"

#include "host/ValueServices.h"

#include <windows.h>

#include <algorithm>

namespace casement::host {

Status Movie::SendSpriteMessage(std::int32_t sprite, LingoSymbol handler, std::int32_t count,
                                const LingoValue* arguments, LingoValue* result, std::uint8_t* handled) {
    SpriteMessage message{sprite, handler, std::vector<Value>(count)};
    std::transform(arguments, arguments + count, message.arguments.begin(), Value::keep);
    *handled = onMessage != nullptr;
    try {
        if (onMessage)
            onMessage(message);
    } catch (const std::exception& error) { // it must not unwind through the plug-in
        return ledger.fault(std::string("a handler failed: ") + error.what());
    }
    *result = Value(1).release(); // something for the plug-in to forget to release
    return Ok;
}

Status Player::MovieFromIndex(std::int32_t windowIndex, HostMovie** out) {
    const auto found = movies.find(windowIndex);
    return found != movies.end() ? *out = share(&found->second).release(), Ok : ErrWrongType;
}

void Player::closeMovies() {
    for (const auto& [index, movie] : movies)
        ledger.expectNone(movie.references, "a reference to a movie");
    movies.clear();
}

Status Notifications::AddNotificationClient(IMoaNotificationClient* client, const GUID& notificationId,
                                            void* zero, void* instance) {
    if (!client || notificationId != NotificationId || zero)
        return ledger.fault("adding a notification client with the wrong arguments");
    if (!ledger.mayAllocate())
        return ErrNoMemory;
    clients[added++] = {client, instance};
    return Ok;
}

Status Notifications::RemoveNotificationClient(IMoaNotificationClient* client, const GUID& notificationId,
                                               void* zero) {
    if (notificationId != NotificationId || zero)
        return ledger.fault("removing a notification client with the wrong arguments");
    const auto isClient = [client](const auto& entry) { return entry.second.first == client; };
    return std::erase_if(clients, isClient) > 0 ? Ok : ErrWrongType;
}

void Notifications::notify() {
    // A client may add and remove clients, so look for the next one anew each time.
    for (auto next = clients.begin(); next != clients.end();) {
        const int order = next->first;
        const auto [client, instance] = next->second;
        if (client->HandleNotification(&NotificationId, nullptr, instance) != Ok)
            ledger.fault("a notification client answered an error");
        next = clients.upper_bound(order);
    }
}

void Notifications::notifyUntil(const std::function<bool()>& done) {
    constexpr DWORD PatienceMs = 120'000;
    for (const DWORD start = GetTickCount(); !done(); notify()) {
        if (GetTickCount() - start > PatienceMs)
            throw std::runtime_error("what was awaited did not happen");
        SwitchToThread();
    }
}

} // namespace casement::host
