// SOCKET: a Winsock socket, closed when the object goes. Whoever hands it over has started Winsock and made
// it. Connecting, sending and receiving block the host for as long as the socket does.
#include "framework/Xtra.h"

#include <winsock2.h>

namespace casement {
namespace {

constexpr int MostReceived = 1024;

// Pointer addresses the owner's cell, and what a script writes there is closed in the end.
struct Socket {
    SOCKET& record() { return *handle.cell(); }

    // As through Pointer: the socket that it replaces is not closed, and so is the caller's again.
    void setData(const void* source) {
        if (source)
            record() = *static_cast<const SOCKET*>(source);
    }

    Unique<&::closesocket, INVALID_SOCKET> handle;
};

std::optional<int> connectTo(SOCKET socket, ValueView object) {
    if (!object.isObject())
        return {};
    const auto* address = static_cast<const sockaddr*>(ReadObjectPointer(object));
    const int length = object.property("sizeof"_name).toInteger();
    // Not every Winsock checks these before it reads.
    return address && length > 0 ? connect(socket, address, length) : SOCKET_ERROR;
}

int sendText(SOCKET socket, std::string_view text, int flags) {
    return send(socket, text.data(), std::ssize(text), flags);
}

// The text ends at a zero byte. Whatever was received after it is lost.
std::string receiveText(SOCKET socket, int flags) {
    char received[MostReceived] = {};
    recv(socket, received, MostReceived, flags);
    return std::string(textIn(received));
}

PropList control(SOCKET socket, long command, u_long argument, CScript& script) {
    const int answer = ioctlsocket(socket, command, &argument);
    PropList list(script);
    list.add("arg"_name, argument);
    list.add("return"_name, answer);
    return list;
}

constexpr Member<Socket> members[] = {
    method<&connectTo>("connect(addr:sockaddr):int"),
    method<&sendText>("sendASCII(data:STRING, flags:int=0):int"),
    method<&receiveText>("RecvASCII(flags:int=0):STRING"),
    method<&control>("ioctlsocket(cmd:long,arg:long):LIST"),

    listed("-Interface:string"),
    listed("+Directorcode:string"),
    listed("-Pointer:int"),

    DWORD_CONSTANT(MSG_OOB),
    DWORD_CONSTANT(MSG_PEEK),
    DWORD_CONSTANT(MSG_DONTROUTE),
    DWORD_CONSTANT(MSG_WAITALL),
    DWORD_CONSTANT(MSG_PARTIAL),
    DWORD_CONSTANT(MSG_INTERRUPT),
    DWORD_CONSTANT(MSG_MAXIOVLEN),
    DWORD_CONSTANT(FIONREAD),
    DWORD_CONSTANT(FIONBIO),
    DWORD_CONSTANT(FIOASYNC),
    DWORD_CONSTANT(SIOCSHIWAT),
    DWORD_CONSTANT(SIOCGHIWAT),
    DWORD_CONSTANT(SIOCSLOWAT),
    DWORD_CONSTANT(SIOCGLOWAT),
    DWORD_CONSTANT(SIOCATMARK),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "SOCKET",
    .XtraClassId = guid("{8108F79F-DA33-4D34-917D-434D1A43032E}"),
    .RegisterClassId = guid("{D5B5D4E4-2B49-4D89-9254-BF6DCC7840CD}"),
    .protocol = DirectStyle,
});

} // namespace casement
