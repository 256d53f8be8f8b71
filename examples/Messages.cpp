#include "examples/Demo.h"
#include "host/Loopback.h"

namespace casement::demo {
namespace {

// Lets the movie idle until its handler gets a message of this kind, and shows one key of it.
Value awaitMessage(const char* kind, const char* key, const Value& expected) {
    Host& host = Host::current();
    Value message;
    host.player.movie(0).onMessage = [&](const SpriteMessage& call) {
        if (call.arguments[1]["CMD"] == kind)
            message = call.arguments[1];
    };
    host.notifications.notifyUntil([&] { return !message.isVoid(); });
    host.player.movie(0).onMessage = nullptr;
    std::cout << "  -- the handler gets a message with CMD \"" << kind << "\"\n";
    Variable::show(std::string("message.") + key, message[key], expected);
    return message;
}

} // namespace

void messages() {
    chapter("A card reader reports to a server over TCP, and gets a text back");
    const Variable server("server", "ZebAcceptor");
    server.set("OnData", symbolOf("received"));
    const std::string address = PlainSocket::loopbackAddress(openOnFreePort(server.value));
    std::cout << "  server.Open(\"" << address << "\")\n";
    server.call("Reactor_Run");

    const Variable reader("reader", "ZebConnector");
    reader.set("OnData", symbolOf("received"));
    reader.putCall(0, "Open", address);
    reader.call("Reactor_Run");
    reader.call("Send_CardEvent", 1, "07", "0012345678");

    const Value event = awaitMessage("A", "CARDID", "0012345678");
    server.call("Send_Text", event["CID"], event["DEVICEID"], "Welcome back");
    awaitMessage("T", "DATA", "Welcome back");
}

} // namespace casement::demo
