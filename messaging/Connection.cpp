#include "messaging/Connection.h"

#include "messaging/Engine.h"

#include <ace/ACE.h>

#include <algorithm>

namespace casement {
namespace {

using wire::Message;
using wire::MessageKind;

constexpr time_t SendPatienceSeconds = 10;

// Windows takes a write whole, however large, and says nothing more until it has gone. In pieces, a slow
// peer's progress can be seen.
constexpr std::size_t LargestWrite = 256 * 1024;

constexpr std::size_t ChunkSize = 16 * 1024;

// Waking the reactor is dear with many peers, so a wake-up takes what a socket has; but a peer that never
// pauses must not keep the thread from the others.
constexpr std::size_t MostBytesPerTurn = 1 << 20;

WSABUF oneWriteOf(std::string_view bytes) {
    return {std::min(bytes.size(), LargestWrite), const_cast<char*>(bytes.data())};
}

} // namespace

Connection::Connection(Engine* owner)
    : ACE_Svc_Handler(nullptr, nullptr, &owner->reactor), owner(*owner), reader(owner->side, from) {
    reference_counting_policy().value(Reference_Counting_Policy::ENABLED);
}

Connection::~Connection() {
    reactor(nullptr); // it has let go of us, and the base would wake it only to find that out
}

void Connection::setPeerAddress(const ACE_INET_Addr& address) {
    char text[std::extent_v<wire::PeerAddress>] = {};
    address.addr_to_string(text, sizeof text);
    std::ranges::copy(text, from.peerAddress);
}

bool Connection::send(std::string_view start, std::string_view rest) {
    const auto socket = reinterpret_cast<SOCKET>(get_handle());
    const ACE_Time_Value patience(SendPatienceSeconds);
    for (bool hasBegun = false; !start.empty() || !rest.empty();) {
        // Not ACE's send, which tries again for ever while Windows is out of buffers.
        WSABUF buffers[] = {oneWriteOf(start), oneWriteOf(start.size() <= LargestWrite ? rest : "")};
        if (DWORD sent = 0; WSASend(socket, buffers, std::size(buffers), &sent, 0, nullptr, nullptr) == 0) {
            const std::size_t ofStart = std::min<std::size_t>(sent, start.size());
            start.remove_prefix(ofStart);
            rest.remove_prefix(sent - ofStart);
            hasBegun = true;
            continue;
        }
        const int error = WSAGetLastError();
        const bool isFull = error == WSAEWOULDBLOCK;
        if (isFull && ACE::handle_write_ready(get_handle(), &patience) == 1)
            continue;
        if (!isFull && error != WSAENOBUFS) // a reset, an abort and the like: the peer has gone
            closeBroken();
        else if (isFull || hasBegun) // the peer stopped reading, or the stream holds part of a frame
            disconnect();
        return false;
    }
    return true;
}

void Connection::disconnect() {
    owner.reactor.remove_handler(this, READ_MASK);
}

// Not left to the reactor: a select that is already waiting may never report a reset whose error a write has
// taken. The peer is gone, so what it sent before is all that there is, and it comes before the event.
void Connection::closeBroken() {
    readAndQueue(SIZE_MAX); // its lock is released before the reactor's, which comes first
    disconnect();
}

int Connection::open(void* factory) {
    Message connected = Message::make(from, MessageKind::Connected);
    Message disconnected = Message::make(from, MessageKind::Disconnected);
    if (!connected || !disconnected || (from.connectionId = owner.admit(*this)) == 0)
        return -1;
    connected.setOrigin(from); // now with the id
    disconnected.setOrigin(from);
    closingEvent = std::move(disconnected);
    owner.enqueue_message(std::move(connected));
    return ACE_Svc_Handler::open(factory);
}

int Connection::handle_input(ACE_HANDLE) {
    return readAndQueue(MostBytesPerTurn) ? 0 : -1;
}

bool Connection::readAndQueue(std::size_t most) {
    const Guard guard(readLock);
    wire::MessageQueue messages;
    const bool staysOpen = !closed && receive(messages, most);
    owner.enqueue_messages(messages);
    return staysOpen;
}

bool Connection::receive(wire::MessageQueue& messages, std::size_t most) {
    char chunk[ChunkSize];
    for (std::size_t taken = 0; taken < most;) {
        const bool inPlace = reader.room().size() >= ChunkSize;
        const std::span<char> target = inPlace ? reader.room() : chunk;
        const ssize_t result = peer().recv(target.data(), target.size());
        if (result <= 0)
            return result < 0 && errno == EWOULDBLOCK;

        const std::size_t count = result;
        if (!(inPlace ? reader.filledRoom(count, messages) : reader.read({chunk, count}, messages)))
            return false;
        owner.enqueue_messages(messages);
        if (count < target.size() && reader.room().empty())
            break; // drained, and no more is expected
        taken += count;
    }
    return true;
}

int Connection::handle_close(ACE_HANDLE, ACE_Reactor_Mask) {
    {
        const Guard guard(readLock); // so that the event follows the last message
        if (std::exchange(closed, true))
            return 0;
    }
    const ConnectionRef bornWith(this);
    if (closingEvent) {
        owner.forget(from.connectionId);
        owner.enqueue_message(std::move(closingEvent));
    } else {
        const bool wasConnecting = owner.side == wire::Side::Connector;
        owner.enqueue_message(
            Message::make(from, wasConnecting ? MessageKind::ConnectFailed : MessageKind::Disconnected));
    }
    return 0;
}

} // namespace casement
