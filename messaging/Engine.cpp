#include "messaging/Engine.h"

#include "framework/Failure.h"
#include "messaging/Files.h"

#include <ace/Dynamic.h>
#include <ace/Init_ACE.h>

#include <algorithm>

namespace casement {
namespace {

// The reactor also watches its own wake-up socket and a listener, and would silently ignore one too many.
constexpr std::size_t MostConnections = FD_SETSIZE - 2;

} // namespace

AceUse::AceUse() {
    ACE::init();
    ACE_Dynamic::instance(); // every handler uses it, and its creation is not safe between threads
}

AceUse::~AceUse() {
    ACE::fini();
}

std::optional<ACE_INET_Addr> parseAddress(const char* text) {
    // A name that has addresses of both families means the IPv4 one, which is what devices have. Left to
    // itself, ACE would take the IPv6 one.
    ACE_INET_Addr address;
    if (address.set(text, AF_INET) != 0 && address.set(text, AF_INET6) != 0)
        return {};
    // ACE reads a missing port as 0, and would then listen on whichever is free.
    if (address.get_port_number() == 0)
        return {};
    return address;
}

Engine::Engine(wire::Side side) : side(side), threadPoolReactor(FD_SETSIZE) {
    if (!threadPoolReactor.initialized())
        fail(ErrNoMemory);
}

void Engine::stop() {
    stopping = true;
    discardMessages();
    reactor.end_reactor_event_loop();
    threadManager.wait();
    while (!ConnectionTable.empty())
        find(ConnectionTable.rbegin()->first)->disconnect();
}

std::int32_t Engine::spawn_reactor_thread() {
    return threadManager.spawn(reactor_thread, this, THR_JOINABLE, nullptr, nullptr, THREAD_PRIORITY_NORMAL);
}

ACE_THR_FUNC_RETURN Engine::reactor_thread(void* engine) {
    ACE_Reactor& reactor = static_cast<Engine*>(engine)->reactor;
    // Windows may fail a select for a while, for want of buffers. That must not leave us deaf for good.
    while (guard([&] { return reactor.run_reactor_event_loop() == 0 ? Ok : ErrNoMemory; }) != Ok)
        Sleep(RetryPauseMs);
    return 0;
}

std::int32_t Engine::admit(Connection& connection) {
    const Guard guard(tableLock);
    if (ConnectionTable.size() == MostConnections || lastConnectionId == INT32_MAX)
        return 0;
    ConnectionTable.emplace(lastConnectionId + 1, &connection);
    return ++lastConnectionId;
}

void Engine::forget(std::int32_t cid) {
    const Guard guard(tableLock);
    ConnectionTable.erase(cid);
}

ConnectionRef Engine::find(std::int32_t cid) {
    const Guard guard(tableLock);
    const auto found = ConnectionTable.find(cid);
    if (found == ConnectionTable.end())
        return {};
    found->second->add_reference();
    return ConnectionRef(found->second);
}

std::int32_t Engine::connection_count() {
    const Guard guard(tableLock);
    return static_cast<std::int32_t>(ConnectionTable.size());
}

std::vector<wire::Origin> Engine::connectionsNewestFirst() {
    const Guard guard(tableLock);
    std::vector<wire::Origin> origins(ConnectionTable.size());
    auto origin = origins.rbegin();
    for (const auto& [cid, connection] : ConnectionTable) {
        origin->connectionId = cid;
        std::ranges::copy(connection->peerAddress(), origin->peerAddress);
        ++origin;
    }
    return origins;
}

void Engine::enqueue_message(wire::Message message) {
    wire::MessageQueue one;
    one.push(std::move(message));
    enqueue_messages(one);
}

void Engine::enqueue_messages(wire::MessageQueue& arrived) {
    const Guard guard(queue_lock);
    if (!discarding)
        messages.takeAllOf(arrived);
}

wire::Message Engine::takeMessage() {
    const Guard guard(queue_lock);
    return messages.pop();
}

void Engine::discardMessages() {
    const Guard guard(queue_lock);
    discarding = true;
}

std::int32_t Engine::sendShortFrame(std::int32_t cid, std::string_view deviceId, wire::ShortFrameKind kind,
                                    std::string_view body) {
    const ConnectionRef connection = find(cid);
    if (!connection)
        return Failed;
    const std::string frame = wire::shortFrame(deviceId, kind, body);
    return connection->send(frame) ? static_cast<std::int32_t>(frame.size()) : Failed;
}

std::int32_t Engine::sendRecord(const wire::Heading& heading, std::string_view lastPiece) {
    const ConnectionRef connection = find(heading.connectionId);
    if (!connection)
        return Failed;
    const std::optional<std::string> start = wire::longFrameStart(heading, lastPiece.size());
    if (!start || !connection->send(*start, lastPiece))
        return Failed;
    return static_cast<std::int32_t>(start->size() - sizeof wire::LongFrameLead + lastPiece.size());
}

std::int32_t Engine::sendFile(const wire::Heading& heading, const wchar_t* path, DWORD shareMode) {
    if (!find(heading.connectionId)) // before the file is touched
        return Failed;
    const std::optional<FileContent> content = readWholeFile(path, shareMode);
    return content ? sendRecord(heading, {content->bytes.get(), content->size}) : Failed;
}

} // namespace casement
