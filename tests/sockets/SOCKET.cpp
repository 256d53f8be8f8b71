#include "tests/support/XtraTest.h"

#include <winsock2.h>

namespace casement::tests {
namespace {

constexpr DWORD PatienceMs = 30'000;

bool isOpen(SOCKET socket) {
    int type = 0;
    int size = sizeof type;
    return getsockopt(socket, SOL_SOCKET, SO_TYPE, reinterpret_cast<char*>(&type), &size) == 0;
}

bool becomesReadable(SOCKET socket) {
    fd_set sockets{1, {socket}};
    timeval patience{PatienceMs / 1000, 0};
    return select(0, &sockets, nullptr, nullptr, &patience) == 1;
}

// A SOCKET object holding a real socket, and a listener on loopback for it to connect to.
class Socket : public XtraTest {
protected:
    Socket() {
        WSADATA started;
        EXPECT_EQ(WSAStartup(MAKEWORD(2, 2), &started), 0);
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int size = sizeof local;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&local), size), 0);
        EXPECT_EQ(listen(listener, 1), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);

        address.set("sin_family", address["AF_INET"]);
        address.set("ip", "127.0.0.1");
        address.set("port", ntohs(local.sin_port));

        handle = socket(AF_INET, SOCK_STREAM, 0);
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&PatienceMs),
                   sizeof PatienceMs);
        client.setData(&handle);
    }

    ~Socket() override {
        client = Void;
        closesocket(peer);
        closesocket(listener);
        WSACleanup();
    }

    void connectClient() {
        ASSERT_EQ(client.call("connect", address), 0);
        peer = accept(listener, nullptr, nullptr);
    }

    void peerSends(std::string_view bytes) {
        EXPECT_EQ(send(peer, bytes.data(), std::ssize(bytes), 0), std::ssize(bytes));
        EXPECT_TRUE(becomesReadable(handle));
    }

    std::string peerReceives() {
        char bytes[64];
        const int count = becomesReadable(peer) ? recv(peer, bytes, sizeof bytes, 0) : -1;
        return count < 0 ? "(nothing)" : std::string(bytes, count);
    }

    Value client = host.create("SOCKET");
    Value address = host.create("sockaddr_in");
    SOCKET handle = INVALID_SOCKET;
    SOCKET listener = INVALID_SOCKET;
    SOCKET peer = INVALID_SOCKET;
};

TEST_F(Socket, ExchangesTextInTheSystemsCodePageAndClosesWhenItGoes) {
    ASSERT_NO_FATAL_FAILURE(connectClient());
    EXPECT_EQ(client.call("SendASCII"), 0);
    EXPECT_EQ(client.call("SendASCII", "café"), 4);
    EXPECT_EQ(peerReceives(), "caf\xE9");

    peerSends({"th\xE9\0lost", 8});
    EXPECT_EQ(client.call("RecvASCII", client["MSG_PEEK"]), "thé");
    EXPECT_EQ(client.call("RecvASCII"), "thé");

    client = Void;
    EXPECT_FALSE(isOpen(handle));
    EXPECT_EQ(peerReceives(), "") << "the end of the stream";
}

TEST_F(Socket, ReceivesAtMost1024BytesAndTellsWhatWaits) {
    ASSERT_NO_FATAL_FAILURE(connectClient());
    const std::string full(1024, 'x');
    peerSends(full + "rest");
    EXPECT_EQ(client.call("RecvASCII", client["MSG_WAITALL"]), full);
    ASSERT_TRUE(becomesReadable(handle));
    EXPECT_EQ(client.call("ioctlsocket", client["FIONREAD"]), Value::propList({{"arg", 4}, {"return", 0}}));
    EXPECT_EQ(client.call("RecvASCII"), "rest");

    EXPECT_EQ(client.call("ioctlsocket", client["FIONBIO"], 1), Value::propList({{"arg", 1}, {"return", 0}}));
    EXPECT_EQ(client.call("RecvASCII"), "");
}

TEST_F(Socket, ConnectsOnlyToAnObjectWithAnAddressAndASize) {
    EXPECT_EQ(client.call("connect"), Void);
    EXPECT_EQ(client.call("connect", address["Pointer"]), Void);
    EXPECT_EQ(client.call("connect", objectAt(nullptr)), -1);
    EXPECT_EQ(client.call("connect", objectHolding(address.record<sockaddr_in>())), -1);
    EXPECT_EQ(client.call("connect", address), 0);
}

TEST_F(Socket, WithoutAHandleEverythingFails) {
    const Value empty = host.create("SOCKET");
    EXPECT_EQ(empty.record<SOCKET>(), INVALID_SOCKET);
    EXPECT_EQ(empty.call("connect", address), -1);
    EXPECT_EQ(empty.call("SendASCII", "text"), -1);
    EXPECT_EQ(empty.call("RecvASCII"), "");
    EXPECT_EQ(empty.call("ioctlsocket", empty["FIONREAD"], 7), Value::propList({{"arg", 7}, {"return", -1}}));
}

TEST_F(Socket, GivesUpAReplacedHandleWithoutClosingIt) {
    client.setData(nullptr);
    EXPECT_EQ(client.record<SOCKET>(), handle);
    constexpr SOCKET None = INVALID_SOCKET;
    client.setData(&None);
    client = Void;
    EXPECT_EQ(closesocket(handle), 0);
}

} // namespace
} // namespace casement::tests
