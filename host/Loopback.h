// Plain blocking sockets on loopback, to stand for the devices and servers that the messaging plug-ins meet.
#pragma once

#include "framework/Unique.h"
#include "host/Value.h"

#include <winsock2.h>

namespace casement::host {

class PlainSocket {
public:
    // On a port of the system's choosing. It refuses connections unless it also listens.
    static PlainSocket bound() {
        PlainSocket made;
        const sockaddr_in address = loopback(0);
        require(bind(made.handle.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
                "bind");
        return made;
    }

    static PlainSocket listening() {
        PlainSocket made = bound();
        require(listen(made.handle.get(), SOMAXCONN) == 0, "listen");
        return made;
    }

    static PlainSocket connectedTo(int port) {
        PlainSocket made;
        const sockaddr_in address = loopback(port);
        require(connect(made.handle.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
                "connect");
        return made;
    }

    PlainSocket accept() const { return PlainSocket(::accept(handle.get(), nullptr, nullptr)); }

    int port() const {
        sockaddr_in address{};
        int size = sizeof address;
        getsockname(handle.get(), reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }
    std::string address() const { return loopbackAddress(port()); }
    static std::string loopbackAddress(int port) { return "127.0.0.1:" + std::to_string(port); }

    // False if the connection is broken.
    bool send(std::string_view bytes) const {
        return ::send(handle.get(), bytes.data(), static_cast<int>(bytes.size()), 0) == std::ssize(bytes);
    }

    // Answers how much of the room it has filled: all, unless the connection has ended.
    std::size_t receiveInto(std::span<char> room) const {
        std::size_t filled = 0;
        for (int count = 1; filled < room.size() && count > 0; filled += std::max(count, 0))
            count = recv(handle.get(), &room[filled], static_cast<int>(room.size() - filled), 0);
        return filled;
    }

    std::string receive(std::size_t size) const {
        std::string bytes(size, '\0');
        bytes.resize(receiveInto(bytes));
        return bytes;
    }

    // Whether the other side closes, with nothing more sent.
    bool ends() const {
        char byte;
        const int count = recv(handle.get(), &byte, 1, 0);
        return count == 0 || (count < 0 && WSAGetLastError() != WSAETIMEDOUT);
    }

    void close() { handle.reset(); }

    void reset() {
        setOption(SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
        close();
    }

private:
    static constexpr DWORD PatienceMs = 60'000;

    PlainSocket() {
        static WSADATA started;
        static const int failure = WSAStartup(MAKEWORD(2, 2), &started);
        *this = PlainSocket(failure ? INVALID_SOCKET : socket(AF_INET, SOCK_STREAM, 0));
    }

    explicit PlainSocket(SOCKET made) : handle(made) {
        require(static_cast<bool>(handle), "making a socket");
        setOption(SOL_SOCKET, SO_RCVTIMEO, PatienceMs);
        setOption(IPPROTO_TCP, TCP_NODELAY, TRUE); // so that bytes sent apart travel apart
    }

    void setOption(int level, int name, const auto& value) {
        setsockopt(handle.get(), level, name, reinterpret_cast<const char*>(&value), sizeof value);
    }

    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return address;
    }

    static void require(bool worked, const std::string& what) {
        if (!worked)
            throw std::runtime_error(what + " failed with error " + std::to_string(WSAGetLastError()));
    }

    Unique<&::closesocket, INVALID_SOCKET> handle;
};

// Opens a ZebAcceptor, and answers its port. Another process may take a free port first, hence the retries.
inline int openOnFreePort(const Value& server, const std::string& prefix = "127.0.0.1:") {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int port = PlainSocket::bound().port();
        if (server.call("Open", prefix + std::to_string(port)) == 0)
            return port;
    }
    throw std::runtime_error("the server does not open");
}

} // namespace casement::host
