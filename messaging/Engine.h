#pragma once

#include "messaging/Connection.h"

#include <ace/Reactor.h>
#include <ace/TP_Reactor.h>
#include <ace/Thread_Manager.h>

#include <atomic>
#include <map>
#include <optional>
#include <vector>

namespace casement {

// What a script gets from an operation that did not work.
constexpr std::int32_t Failed = -1;

// How long a reactor thread rests after a failure that may repeat at once.
constexpr DWORD RetryPauseMs = 50;

// Keeps ACE, and with it Winsock, started.
class AceUse {
public:
    AceUse();
    ~AceUse();
    AceUse(const AceUse&) = delete;
    AceUse& operator=(const AceUse&) = delete;
};

// "host:port" or "[IPv6 address]:port", or a port alone for all local IPv4 addresses. Empty if it does not
// parse or names no port.
std::optional<ACE_INET_Addr> parseAddress(const char* text);

// What client and server share: the connections, the threads that read them, and the messages that wait
// for the host's thread. A derived class calls stop() first in its destructor.
//
// Locks are taken in this order: the reactor's own, a connection's, then tableLock or queue_lock.
class Engine {
public:
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // For the host's thread.

    std::int32_t spawn_reactor_thread(); // its number, from 1
    std::int32_t connection_count();
    std::vector<wire::Origin> connectionsNewestFirst();
    wire::Message takeMessage(); // empty if there is none
    void discardMessages();      // from now on, because nobody will take them

    // For any thread.
    bool isStopping() const { return stopping; }

protected:
    explicit Engine(wire::Side side);
    ~Engine() = default;

    ACE_Reactor* ownReactor() { return &reactor; }

    // Ends the threads and closes the connections, without events.
    void stop();

    // These answer the size of the short frame, or of the record without its lead byte.
    std::int32_t sendShortFrame(std::int32_t cid, std::string_view deviceId, wire::ShortFrameKind kind,
                                std::string_view body = {});
    std::int32_t sendRecord(const wire::Heading& heading, std::string_view lastPiece);
    std::int32_t sendFile(const wire::Heading& heading, const wchar_t* path, DWORD shareMode);

private:
    friend class Connection;

    static ACE_THR_FUNC_RETURN reactor_thread(void* engine);

    std::int32_t admit(Connection& connection); // its id, or 0 if there is no room
    void forget(std::int32_t cid);
    ConnectionRef find(std::int32_t cid);

    void enqueue_message(wire::Message message);
    void enqueue_messages(wire::MessageQueue& arrived);

    const AceUse ace;
    const wire::Side side;

    ACE_Thread_Mutex tableLock;
    std::map<std::int32_t, Connection*> ConnectionTable; // each takes itself out as it closes
    std::int32_t lastConnectionId = 0;

    ACE_Thread_Mutex queue_lock;
    wire::MessageQueue messages;
    bool discarding = false;

    std::atomic<bool> stopping = false;
    ACE_TP_Reactor threadPoolReactor; // the default one on Windows stops at 61 peers

    ACE_Reactor reactor{&threadPoolReactor};
    ACE_Thread_Manager threadManager;
};

} // namespace casement
