#include "tests/messaging/MessagingTest.h"

#include <cstdio>

namespace casement::tests {
namespace {

std::string bytesAt(const Value& list, const char* pointer, const char* length) {
    if (std::ranges::count(list.keys(), symbolOf(pointer)) == 0)
        return {};
    return std::string(list[pointer].address<const char*>(), list[length].integer());
}

} // namespace

std::string u32(std::uint32_t number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string narrow(const std::string& text) {
    return text + '\0';
}

std::string wide(const std::wstring& text) {
    return {reinterpret_cast<const char*>(text.c_str()), 2 * text.size() + 2};
}

std::string fieldList(const std::vector<std::string>& fields) {
    std::string payload = u32(fields.size());
    for (const std::string& field : fields)
        payload += u32(field.size()) + field;
    return payload;
}

std::string longFrame(char kind, const std::string& payload, std::int32_t cid, const std::string& device) {
    return '\x01' + u32(141 + payload.size()) + u32(cid) + device + std::string(130, '\0') + kind + payload;
}

std::string shortFrame(char kind, const std::string& body, const std::string& device) {
    const std::string checked = static_cast<char>(5 + body.size()) + device + kind + body;
    unsigned char sum = 0;
    for (const char byte : checked)
        sum ^= byte;
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", sum);
    return '\x02' + checked + digits;
}

MessagingTest::MessagingTest() {
    host.player.movie(0).onMessage = [this](const SpriteMessage& message) {
        const Value& list = message.arguments.at(1);
        delivered.push_back(
            {list, bytesAt(list, "POINTER", "LEN"), bytesAt(list, "BINARY_POINTER", "BINARY_LEN")});
    };
}

PlainSocket MessagingTest::startServer() {
    object = host.create("ZebAcceptor");
    port = openOnFreePort(object);
    EXPECT_EQ(object.call("Reactor_Run"), 1);
    PlainSocket peer = connectPeer();
    peerAddress = peer.address();
    return peer;
}

PlainSocket MessagingTest::startClient(bool reading) {
    const PlainSocket listener = PlainSocket::listening();
    peerAddress = listener.address();
    object = host.create("ZebConnector");
    if (object.call("Open", peerAddress) != 0)
        throw std::runtime_error("the client does not connect");
    if (reading) {
        EXPECT_EQ(object.call("Reactor_Run"), 1);
    }
    expectEvent("0", 1);
    return listener.accept();
}

PlainSocket MessagingTest::connectPeer() {
    PlainSocket peer = PlainSocket::connectedTo(port);
    const Delivered event = next();
    EXPECT_EQ(event["CMD"], "0");
    EXPECT_EQ(event["IP"], peer.address());
    return peer;
}

Delivered MessagingTest::next() {
    host.notifications.notifyUntil([this] { return !delivered.empty(); });
    Delivered oldest = std::move(delivered.front());
    delivered.pop_front();
    return oldest;
}

void MessagingTest::expectEvent(const char* kind, int cid) {
    const Delivered event = next();
    EXPECT_EQ(event["CMD"], kind) << event.list;
    EXPECT_EQ(event["CID"], cid) << event.list;
}

std::string MessagingTest::fileHolding(const std::string& content) {
    const std::filesystem::path path = scratch / L"sent";
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

} // namespace casement::tests
