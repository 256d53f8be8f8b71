#pragma once

#include "messaging/wire/FrameReader.h"

#include <ace/INET_Addr.h>
#include <ace/SOCK_Stream.h>
#include <ace/Svc_Handler.h>
#include <ace/Thread_Mutex.h>

namespace casement {

class Engine;

using Guard = ACE_Guard<ACE_Thread_Mutex>;

// One peer, on either side. Its socket never blocks.
//
// It is born with a reference that closing it gives up; the reactor and each send hold their own. The socket
// closes with the last, so a send never meets a handle that has since gone to another peer.
//
// ACE_NULL_SYNCH is for the message queue that ACE gives each handler, and we do not use.
class Connection final : public ACE_Svc_Handler<ACE_SOCK_Stream, ACE_NULL_SYNCH> {
public:
    // ACE's templates must be able to compile `new Connection`, but it is always we who make one.
    explicit Connection(Engine* owner = nullptr);
    ~Connection() override;

    // Before it opens; until then it is empty. Kept, because a socket that was reset no longer knows its
    // peer.
    void setPeerAddress(const ACE_INET_Addr& address);
    const wire::PeerAddress& peerAddress() const { return from.peerAddress; }

    // On the host's thread. Sends all of both as one stream of bytes, or answers false. A connection that it
    // finds broken, or leaves with part of a frame, is closed before it answers.
    bool send(std::string_view start, std::string_view rest = {});

    // From any thread that holds a reference.
    void disconnect();

    int open(void*) override;
    int handle_input(ACE_HANDLE) override;
    int handle_close(ACE_HANDLE, ACE_Reactor_Mask) override;

private:
    // These answer false once the connection has ended. They read at most about `most` bytes, and stop early
    // when the socket has no more for now.
    bool readAndQueue(std::size_t most); // under the read lock, and nothing once closed
    bool receive(wire::MessageQueue& messages, std::size_t most);
    void closeBroken(); // after a write found that the peer has gone

    Engine& owner;
    wire::Origin from;
    wire::Message closingEvent; // made on opening, so that no Connected ever lacks its Disconnected

    // The reactor lets one thread read at a time, but the host's may close the connection meanwhile.
    ACE_Thread_Mutex readLock;
    wire::FrameReader reader;
    bool closed = false;
};

inline void removeReference(Connection* connection) {
    connection->remove_reference();
}
using ConnectionRef = Unique<&removeReference>;

} // namespace casement
