#pragma once

#include "host/Loopback.h"
#include "tests/support/Scratch.h"
#include "tests/support/XtraTest.h"

#include <deque>

namespace casement::tests {

using namespace std::string_literals;

// Frames are spelt out here, apart from the plug-ins' own code for them.

std::string u32(std::uint32_t number);
std::string narrow(const std::string& text); // with its terminator
std::string wide(const std::wstring& text);  // likewise
std::string fieldList(const std::vector<std::string>& fields);
std::string longFrame(char kind, const std::string& payload, std::int32_t cid = 99,
                      const std::string& device = "07");
std::string shortFrame(char kind, const std::string& body, const std::string& device = "07");

// What a handler got.
struct Delivered {
    Value list;
    std::string bytes;  // at POINTER, while it was valid
    std::string binary; // at BINARY_POINTER

    Value operator[](const char* key) const { return list[key]; }
};

// One plug-in's object with a reactor thread, and a movie that collects what it delivers.
class MessagingTest : public XtraTest {
protected:
    MessagingTest();

    // These make `object`, connect it with a plain socket as connection 1, and take the Connected event.
    PlainSocket startServer();
    PlainSocket startClient(bool reading = true); // false: with no reactor thread
    PlainSocket start(const std::string& xtra) {
        return xtra == "ZebAcceptor" ? startServer() : startClient();
    }

    PlainSocket connectPeer(); // one more, to the server

    Delivered next();
    void expectEvent(const char* kind, int cid);

    std::string fileHolding(const std::string& content);

    Scratch scratch;
    Value object;
    int port = 0;
    std::string peerAddress; // as `object` should report it
    std::deque<Delivered> delivered;
};

// For what holds on both sides.
class BothSides : public MessagingTest, public testing::WithParamInterface<std::string> {
protected:
    PlainSocket start() { return MessagingTest::start(GetParam()); }
};

#define FOR_BOTH_SIDES(Suite)                                                                                \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("ZebAcceptor", "ZebConnector"),                        \
                             [](const auto& xtra) { return xtra.param; })

} // namespace casement::tests
