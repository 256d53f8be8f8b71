// The two services through which a plug-in calls back into a running movie.
#pragma once

#include "host/Value.h"

#include <functional>
#include <map>

namespace casement::host {

struct SpriteMessage {
    std::int32_t sprite;
    LingoSymbol handler;
    std::vector<Value> arguments;
};

class Movie final : public Counted<HostMovie> {
public:
    explicit Movie(Ledger& ledger) : ledger(ledger) {}

    Status __stdcall SendSpriteMessage(std::int32_t sprite, LingoSymbol handler, std::int32_t count,
                                       const LingoValue* arguments, LingoValue* result,
                                       std::uint8_t* handled) override;

    // Stands for all the movie's scripts.
    std::function<void(const SpriteMessage&)> onMessage;

private:
    Ledger& ledger;
};

class Player final : public Counted<PlayerService> {
public:
    explicit Player(Ledger& ledger) : ledger(ledger) {}

    Status __stdcall MovieFromIndex(std::int32_t windowIndex, HostMovie** out) override;

    // A window has no movie until it is asked for here.
    Movie& movie(std::int32_t windowIndex) { return movies.try_emplace(windowIndex, ledger).first->second; }

    void closeMovies();

private:
    Ledger& ledger;
    std::map<std::int32_t, Movie> movies;
};

// It takes no reference to its clients, so one that goes without removing itself is found out.
class Notifications final : public Counted<NotificationService> {
public:
    explicit Notifications(Ledger& ledger) : ledger(ledger) {}

    Status __stdcall AddNotificationClient(IMoaNotificationClient* client, const GUID& notificationId,
                                           void* zero, void* instance) override;
    Status __stdcall RemoveNotificationClient(IMoaNotificationClient* client, const GUID& notificationId,
                                              void* zero) override;

    // Notifies each client once, as the host does whenever it is idle.
    void notify();

    // Idles until `done` answers true, for what other threads bring about. Throws if that takes minutes.
    void notifyUntil(const std::function<bool()>& done);

    std::size_t clientCount() const { return clients.size(); }

private:
    Ledger& ledger;
    std::map<int, std::pair<IMoaNotificationClient*, void*>>
        clients; // in the order added, with their instances
    int added = 0;
};

} // namespace casement::host
