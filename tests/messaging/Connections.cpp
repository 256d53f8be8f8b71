// Opening and closing, several peers and threads, and running out of memory among them.
#include "tests/messaging/MessagingTest.h"

#include <thread>

namespace casement::tests {
namespace {

using Connections = MessagingTest;

const char* const NoAddresses[] = {"",   "0",   "no port", "127.0.0.1", "127.0.0.1:", "127.0.0.1:65536",
                                   "-1", "80x", "[::1]",   "[::1]:"};

TEST_F(Connections, AFailedConnectIsReportedOnce) {
    object = host.create("ZebConnector");
    const PlainSocket deaf = PlainSocket::bound();
    EXPECT_EQ(object.call("Open", deaf.address()), -1);
    const Delivered event = next();
    EXPECT_EQ(event.list, Value::propList({{"CMD", "2"},
                                           {"CID", 0},
                                           {"DEVICEID", ""},
                                           {"DATA", ""},
                                           {"POINTER", event["POINTER"]},
                                           {"LEN", 1},
                                           {"IP", deaf.address()}}));

    for (const char* text : NoAddresses) {
        EXPECT_EQ(object.call("Open", text), -1) << text;
        const Delivered failed = next();
        EXPECT_EQ(failed["CMD"], "2");
        EXPECT_EQ(failed["IP"], "") << "there is no target";
    }

    const PlainSocket listener = PlainSocket::listening();
    EXPECT_EQ(object.call("Open", "localhost:" + std::to_string(listener.port())), 0);
    const Delivered connected = next();
    EXPECT_EQ(connected.list, Value::propList({{"CMD", "0"},
                                               {"CID", 1},
                                               {"DEVICEID", ""},
                                               {"DATA", ""},
                                               {"POINTER", connected["POINTER"]},
                                               {"LEN", 1},
                                               {"IP", listener.address()}}));
    EXPECT_EQ(connected.bytes, "\0"s);
    EXPECT_EQ(object.call("Open", listener.address()), 0);
    expectEvent("0", 2);
}

TEST_F(Connections, TheServerListensOnlyWhereItIsTold) {
    object = host.create("ZebAcceptor");
    for (const char* text : NoAddresses)
        EXPECT_EQ(object.call("Open", text), -1) << text;
    const PlainSocket taken = PlainSocket::listening();
    EXPECT_EQ(object.call("Open", taken.address()), -1);

    port = openOnFreePort(object, ""); // a port alone
    const std::string another = PlainSocket::bound().address();
    EXPECT_EQ(object.call("Open", another), -1);
    object.call("Reactor_Run");
    connectPeer();
}

// A room full of card readers is switched on at once, before the movie has started reading.
TEST_F(Connections, ManyPeersMayWaitToBeAccepted) {
    object = host.create("ZebAcceptor");
    port = openOnFreePort(object);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    constexpr int Count = 50; // far more than a listener's usual backlog of 5
    std::vector<Unique<&::closesocket, INVALID_SOCKET>> peers;
    for (u_long nonBlocking = 1; peers.size() < Count;) {
        const SOCKET peer = peers.emplace_back(socket(AF_INET, SOCK_STREAM, 0)).get();
        ioctlsocket(peer, FIONBIO, &nonBlocking);
        const bool started = connect(peer, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 ||
                             WSAGetLastError() == WSAEWOULDBLOCK;
        ASSERT_TRUE(started) << WSAGetLastError();
    }
    for (const auto& peer : peers) {
        fd_set connected;
        FD_ZERO(&connected);
        FD_SET(peer.get(), &connected);
        timeval patience{.tv_sec = 10, .tv_usec = 0}; // only a failure waits for it
        ASSERT_EQ(select(0, nullptr, &connected, nullptr, &patience), 1) << "peer " << &peer - peers.data();
    }
    object.call("Reactor_Run");
    for (int cid = 1; cid <= Count; ++cid)
        expectEvent("0", cid);
}

TEST_F(Connections, IdsAreNeverReusedAndAResetKeepsItsAddress) {
    const PlainSocket first = startServer();
    PlainSocket second = connectPeer();
    const std::string secondAddress = second.address();
    second.reset();
    const Delivered event = next();
    EXPECT_EQ(event.list, Value::propList({{"CMD", "1"},
                                           {"CID", 2},
                                           {"DEVICEID", ""},
                                           {"DATA", ""},
                                           {"POINTER", event["POINTER"]},
                                           {"LEN", 1},
                                           {"IP", secondAddress}}));
    EXPECT_EQ(object.call("Request_Resend", 2), -1);

    const PlainSocket third = connectPeer();
    EXPECT_EQ(object["CIDcount"], 2);
    EXPECT_EQ(object.call("GetConnectionList"),
              Value::list({Value::propList({{"CID", 3}, {"IP", third.address()}}),
                           Value::propList({{"CID", 1}, {"IP", first.address()}})}));
}

TEST_F(Connections, AConnectorAndAnAcceptorExchangeLargeRecords) {
    const PlainSocket idle = startServer();
    const Value client = host.create("ZebConnector");
    ASSERT_EQ(client.call("Open", PlainSocket::loopbackAddress(port)), 0);
    client.call("Reactor_Run");
    EXPECT_THAT((std::array{next()["CMD"], next()["CMD"]}), testing::Each("0")); // one from each side

    std::string content(5'000'001, '\0');
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i % 251);
    EXPECT_EQ(client.call("Send_Buffer", 1, "07", "", "", addressOf(content.data()), content.size()),
              160 + content.size());
    EXPECT_TRUE(next().binary == content);

    const std::string text(200'000, 't'); // more than one write takes
    object.call("Send_File", 2, "07", "", text, fileHolding(content));
    const Delivered answer = next();
    EXPECT_TRUE(answer["TextData"] == text && answer.binary == content);
}

TEST_F(Connections, BothSidesSpeakIPv6) {
    object = host.create("ZebAcceptor");
    port = openOnFreePort(object, "[::]:"); // which takes IPv4 peers too
    object.call("Reactor_Run");
    const Value client = host.create("ZebConnector");
    const std::string address = "[::1]:" + std::to_string(port);
    ASSERT_EQ(client.call("Open", address), 0);
    client.call("Reactor_Run");

    const std::vector<std::string> connected = {next()["IP"].text(),
                                                next()["IP"].text()}; // one from each side
    EXPECT_THAT(connected, testing::UnorderedElementsAre(address, StartsWith("[::1]:")));
    EXPECT_EQ(client.call("Request_Info", 1, "07", "abc"), 145);
    const Delivered request = next();
    EXPECT_EQ(request["CARDID"], "abc");
    EXPECT_THAT(request["IP"].text(), StartsWith("[::1]:"));

    const PlainSocket peer = PlainSocket::connectedTo(port);
    EXPECT_EQ(next()["IP"], "[::ffff:127.0.0.1]:" + std::to_string(peer.port()));
}

TEST_F(Connections, ManyPeersKeepTheirOrderUnderSeveralThreads) {
    constexpr int Peers = 80; // more than Windows lets one thread wait for
    constexpr int Each = 25;
    std::vector<PlainSocket> peers;
    peers.push_back(startServer());
    for (const int number : {2, 3, 4})
        EXPECT_EQ(object.call("Reactor_Run"), number);
    while (peers.size() < Peers)
        peers.push_back(connectPeer());

    for (int i = 0; i < Each; ++i)
        for (const PlainSocket& peer : peers)
            peer.send(i % 2 ? shortFrame('E', std::to_string(i)) : longFrame('E', narrow(std::to_string(i))));
    peers.clear();

    std::map<int, int> seen;
    for (int left = Peers * (Each + 1); left > 0; --left) {
        const Delivered got = next();
        const int index = seen[got["CID"].integer()]++;
        ASSERT_EQ(got[index < Each ? "CARDID" : "CMD"], index < Each ? std::to_string(index) : "1");
    }
}

using Lifetime = BothSides;

TEST_P(Lifetime, ASendMayMeetAClose) {
    for (int round = 0; round < 10; ++round) {
        PlainSocket peer = start();
        const std::jthread closer([&peer] { peer.receive(1), peer.reset(); });
        for (int sent = 0; object.call("Send_Text", 1, "07", "text") != -1; ++sent)
            ASSERT_LT(sent, 1'000'000);
        expectEvent("1", 1);
    }
}

TEST_P(Lifetime, EndsAmidTrafficAndUnloads) {
    const PlainSocket peer = start();
    object.call("Reactor_Run");
    std::string frames;
    for (int i = 0; i < 100; ++i)
        frames += longFrame('E', narrow("abc"));
    const std::jthread flood([&] {
        for (int i = 0; i < 2000 && peer.send(frames); ++i) {
        }
    });
    next();
    object = Void;
    host.notifications.notify();
    EXPECT_TRUE(delivered.empty());
    EXPECT_THAT(host.finish(), IsEmpty());
}

// A kiosk makes and drops objects for months, and each time the last one goes, so does ACE.
TEST_P(Lifetime, LeavesNoSocketOrThreadLocalSlotBehind) {
    const auto use = [&] {
        start();
        object = Void;
    };
    // Windows hands out the lowest that is free, so what leaks pushes these up.
    const auto freeSlotsAndHandles = [] {
        std::vector<DWORD> slots(32);
        std::vector<HANDLE> handles(64);
        std::ranges::generate(slots, TlsAlloc);
        std::ranges::generate(handles, [] { return CreateEventW(nullptr, FALSE, FALSE, nullptr); });
        std::ranges::for_each(slots, TlsFree);
        std::ranges::for_each(handles, CloseHandle);
        return std::pair(std::ranges::max(slots), std::ranges::max(handles));
    };
    use();
    constexpr unsigned Rounds = 10;
    const auto [slotBefore, handleBefore] = freeSlotsAndHandles();
    for (unsigned i = 0; i < Rounds; ++i)
        use();
    const auto [slot, handle] = freeSlotsAndHandles();
    EXPECT_EQ(slot, slotBefore);
    // A lock may make itself one when first contended. A leak would take one in every round.
    EXPECT_LT(HandleToULong(handle), HandleToULong(handleBefore) + Rounds * 4) << "handles count in fours";
}

FOR_BOTH_SIDES(Lifetime);

TEST_F(Connections, RunningOutOfMemoryClosesThatConnectionOnly) {
    const PlainSocket other = startServer();
    for (const std::string& frame : {shortFrame('A', ""), longFrame('E', "")}) {
        const PlainSocket peer = connectPeer();
        host.ledger.failAllocation(0, true);
        peer.send(frame);
        EXPECT_TRUE(peer.ends());
        EXPECT_TRUE(host.ledger.stopFailing());
        EXPECT_EQ(next()["CMD"], "1");
    }
    other.send(shortFrame('A', ""));
    expectEvent("B", 1);
}

// The family's sweep has no peers, so it does not reach what the threads do for one.
TEST_F(Connections, AServersThreadSurvivesEachAllocationFailing) {
    for (const bool andLater : {false, true}) {
        for (int allowed = 0, failed = true; failed; ++allowed) {
            object = host.create("ZebAcceptor");
            const PlainSocket peer = PlainSocket::connectedTo(openOnFreePort(object));
            peer.send(shortFrame('A', "") + longFrame('E', std::string(9000, 'x')) + "\x02\x00"s);
            host.ledger.failAllocation(allowed, andLater);
            const Status status = statusOf([&] { object.call("Reactor_Run"); });
            EXPECT_THAT(status, testing::AnyOf(Ok, ErrNoMemory));
            EXPECT_TRUE(peer.ends());
            object = Void;
            failed = host.ledger.stopFailing();
        }
    }
}

} // namespace
} // namespace casement::tests
