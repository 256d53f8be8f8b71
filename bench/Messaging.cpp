// Device messaging over loopback, beside plain Winsock loops. Our side includes the stand-in's own work
// of building each property list.
#include "bench/Bench.h"
#include "host/Loopback.h"

#include <thread>

namespace casement::bench {
namespace {

void require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

// With the number as its card id.
std::string cardEvent(int number) {
    std::string checked = "\x10"
                          "07A1" +
                          std::to_string(1'000'000'000 + number);
    unsigned char sum = 0;
    for (const char byte : checked)
        sum ^= byte;
    constexpr std::string_view Digits = "0123456789ABCDEF";
    return '\x02' + checked + Digits[sum / 16] + Digits[sum % 16];
}

std::string cardEvents(int count) {
    std::string frames;
    for (int i = 0; i < count; ++i)
        frames += cardEvent(i);
    return frames;
}

// A running ZebAcceptor, and a movie that counts what it gets.
struct Server {
    explicit Server(Host& host) : host(host) {
        host.player.movie(0).onMessage = [this](const SpriteMessage& message) {
            ++delivered;
            if (inspect)
                inspect(message.arguments[1]);
        };
        object.call("Reactor_Run");
    }

    void deliver(int count) {
        host.notifications.notifyUntil([this, goal = delivered + count] { return delivered >= goal; });
    }

    PlainSocket connect() {
        PlainSocket peer = PlainSocket::connectedTo(port);
        deliver(1);
        return peer;
    }

    Host& host;
    const Value object = host.create("ZebAcceptor");
    const int port = openOnFreePort(object);
    int delivered = 0;
    std::function<void(const Value&)> inspect;
};

struct PlainPair {
    const PlainSocket listener = PlainSocket::listening();
    const PlainSocket sender = PlainSocket::connectedTo(listener.port());
    const PlainSocket receiver = listener.accept();
};

void measureCardEvents(Host& host) {
    constexpr int Count = 20'000;
    const std::string frames = cardEvents(Count);
    Server server(host);
    const PlainSocket device = server.connect();
    const PlainPair plain;

    const auto plainLoop = [&] {
        const std::jthread sender([&] { plain.sender.send(frames); });
        char frame[18];
        for (int i = 0; i < Count; ++i)
            require(plain.receiver.receiveInto(frame) == sizeof frame, "the plain loop lost a frame");
    };
    const auto toHandler = [&] {
        const std::jthread sender([&] { device.send(frames); });
        server.deliver(Count);
    };
    reportAtLeast("card events to the handler, against one recv per frame",
                  race(plainLoop, toHandler, 5).ratio(), 1.0);
}

void measureLargeRecords(Host& host) {
    constexpr int Count = 50;
    constexpr std::size_t RecordSize = 1 << 20;
    const std::string content(RecordSize - 160, 'x');
    Server server(host);
    const Value client = host.create("ZebConnector");
    client.call("Open", PlainSocket::loopbackAddress(server.port));
    server.deliver(2);
    const PlainPair plain;

    const auto plainLoop = [&] {
        const std::jthread receiver([&] {
            for (int i = 0; i < Count; ++i)
                plain.receiver.receiveInto(
                    {std::make_unique_for_overwrite<char[]>(RecordSize).get(), RecordSize});
        });
        for (int i = 0; i < Count; ++i) {
            const auto record = std::make_unique_for_overwrite<char[]>(RecordSize);
            content.copy(record.get(), content.size());
            plain.sender.send({record.get(), RecordSize});
        }
    };
    const auto toHandler = [&] {
        const int goal = server.delivered + Count;
        for (int i = 0; i < Count; ++i) {
            require(client.call("Send_Buffer", 1, "07", "", "", addressOf(content.data()), content.size()) ==
                        RecordSize,
                    "a send failed");
            host.notifications.notify();
        }
        server.deliver(goal - server.delivered);
    };
    reportAtLeast("1 MiB records to the handler, against allocating and moving them",
                  race(plainLoop, toHandler).ratio(), 0.7);
}

void measureDraining(Host& host) {
    Server server(host);
    const auto secondsPerMessage = [&](int count, int rounds) {
        double seconds = 0;
        for (int round = 0; round < rounds; ++round) {
            // The server closes on a malformed frame, and by then has queued all before it.
            const PlainSocket device = server.connect();
            device.send(cardEvents(count) + "\x02\x01");
            require(device.ends(), "the server did not read everything");
            seconds += secondsOf([&] { server.deliver(count); });
            server.deliver(1);
        }
        return seconds / count / rounds;
    };
    const double few = secondsPerMessage(1'000, 100);
    reportAtMost("a message from a queue of 100,000, against one from a queue of 1,000",
                 secondsPerMessage(100'000, 1) / few, 1.5);
}

// What this process has allocated from its heaps.
std::size_t heapBytesInUse() {
    std::vector<HANDLE> heaps(64);
    heaps.resize(std::min<std::size_t>(heaps.size(), GetProcessHeaps(heaps.size(), heaps.data())));
    std::size_t bytes = 0;
    for (const HANDLE heap : heaps) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

void measureManyPeers(Host& host) {
    constexpr int Peers = 1000;
    constexpr int Rounds = 2;
    constexpr int PerRound = 5;
    Server server(host);
    std::vector<PlainSocket> peers;
    peers.reserve(Peers);
    const std::size_t before = heapBytesInUse();
    while (peers.size() < Peers)
        peers.push_back(server.connect());
    report("heap per idle peer, with 1,000 connected", (heapBytesInUse() - before) / double{Peers}, "bytes");

    server.object.call("Reactor_Run");
    server.object.call("Reactor_Run");
    std::vector<int> seen(Peers + 1);
    int misplaced = 0;
    server.inspect = [&](const Value& list) {
        misplaced += list["CARDID"] != std::to_string(1'000'000'000 + seen.at(list["CID"].integer())++);
    };
    const std::string frames = cardEvents(Rounds * PerRound);
    const std::size_t pieceSize = frames.size() / Rounds;
    for (int round = 0; round < Rounds; ++round)
        for (const PlainSocket& peer : peers)
            peer.send(frames.substr(round * pieceSize, pieceSize));
    server.deliver(Peers * Rounds * PerRound); // which fails the run if one is lost
    reportAtMost("of their 10,000 messages, read by three threads, those out of order", misplaced, 0, "");
}

const Measurement cards("messaging: card events", measureCardEvents);
const Measurement records("messaging: large records", measureLargeRecords);
const Measurement draining("messaging: draining", measureDraining);
const Measurement peers("messaging: many peers", measureManyPeers);

} // namespace
} // namespace casement::bench
