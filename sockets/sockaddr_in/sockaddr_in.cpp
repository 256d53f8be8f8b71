// sockaddr_in: an IPv4 address and a port. The record is in network byte order, and scripts never see that.
#include "framework/Xtra.h"

#include <winsock2.h>

namespace casement {
namespace {

// Some SDKs declare the field signed.
u_short& family(sockaddr_in& address) {
    return reinterpret_cast<u_short&>(address.sin_family);
}

u_short port(const sockaddr_in& address) {
    return ntohs(address.sin_port);
}

void setPort(sockaddr_in& address, u_short port) {
    address.sin_port = htons(port);
}

std::string_view ip(const sockaddr_in& address) {
    return textAt(inet_ntoa(address.sin_addr));
}

// No name is looked up: what is no dotted address gives 255.255.255.255.
void setIp(sockaddr_in& address, const char* text) {
    address.sin_addr.s_addr = inet_addr(text);
}

constexpr Member<sockaddr_in> members[] = {
    method<&setIp>("SetIp"),

    listed("-Interface:string"),
    listed("+Directorcode:string"),
    listed("-Pointer:int"),
    constant<sizeof(sockaddr_in)>("-SizeOf:int"),
    field<&family>("+sin_family:short"),
    property<&port, &setPort>("+sin_port:short"),
    property<&port, &setPort>("+port:short"),
    forwarded<&ip, &setIp>("+ip:STRING"),

    INT_CONSTANT(AF_UNSPEC),
    INT_CONSTANT(AF_UNIX),
    INT_CONSTANT(AF_INET),
    INT_CONSTANT(AF_IMPLINK),
    INT_CONSTANT(AF_PUP),
    INT_CONSTANT(AF_CHAOS),
    INT_CONSTANT(AF_NS),
    INT_CONSTANT(AF_IPX),
    INT_CONSTANT(AF_ISO),
    INT_CONSTANT(AF_OSI),
    INT_CONSTANT(AF_ECMA),
    INT_CONSTANT(AF_DATAKIT),
    INT_CONSTANT(AF_CCITT),
    INT_CONSTANT(AF_SNA),
    INT_CONSTANT(AF_DECnet),
    INT_CONSTANT(AF_DLI),
    INT_CONSTANT(AF_LAT),
    INT_CONSTANT(AF_HYLINK),
    INT_CONSTANT(AF_APPLETALK),
    INT_CONSTANT(AF_NETBIOS),
    INT_CONSTANT(AF_VOICEVIEW),
    INT_CONSTANT(AF_FIREFOX),
    INT_CONSTANT(AF_UNKNOWN1),
    INT_CONSTANT(AF_BAN),
    INT_CONSTANT(AF_ATM),
    INT_CONSTANT(AF_INET6),
    INT_CONSTANT(AF_CLUSTER),
    INT_CONSTANT(AF_12844),
    listed("-AF_IRDA:int"), // not answered
    INT_CONSTANT(AF_NETDES),
    INT_CONSTANT(AF_TCNPROCESS),
    INT_CONSTANT(AF_TCNMESSAGE),
    INT_CONSTANT(AF_ICLFXBM),
    listed("-AF_BTH:int"),        // not answered
    constant<33>("-AF_LINK:int"), // not in every SDK
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "sockaddr_in",
    .XtraClassId = guid("{8383D925-D476-4B0F-9A52-2E668652487F}"),
    .RegisterClassId = guid("{DE65C14A-F42C-4732-904F-49E472B83490}"),
    .protocol = DirectStyle,
});

} // namespace casement
