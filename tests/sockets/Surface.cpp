// What the socket plug-ins show of themselves: the members that they list, and how they bind to Winsock.
#include "tests/support/Listing.h"

#include <map>
#include <set>

namespace casement::tests {
namespace {

using Surface = XtraTest;

std::vector<std::string> constants(const std::vector<std::string>& names, const std::string& type) {
    std::vector<std::string> entries;
    entries.reserve(names.size());
    for (const std::string& name : names)
        entries.push_back('-' + name + ':' + type);
    return entries;
}

std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(Surface, EachListsItsMembersInOneBlock) {
    const std::map<std::string, std::string> texts = {
        {"SOCKET",
         blockOf(
             "SOCKET",
             std::vector<std::string>{"connect(addr:sockaddr):int", "sendASCII(data:STRING, flags:int=0):int",
                                      "RecvASCII(flags:int=0):STRING", "ioctlsocket(cmd:long,arg:long):LIST",
                                      "-Interface:string", "+Directorcode:string", "-Pointer:int"} +
                 constants({"MSG_OOB", "MSG_PEEK", "MSG_DONTROUTE", "MSG_WAITALL", "MSG_PARTIAL",
                            "MSG_INTERRUPT", "MSG_MAXIOVLEN", "FIONREAD", "FIONBIO", "FIOASYNC", "SIOCSHIWAT",
                            "SIOCGHIWAT", "SIOCSLOWAT", "SIOCGLOWAT", "SIOCATMARK"},
                           "DWORD"))},
        {"sockaddr_in",
         blockOf("sockaddr_in",
                 std::vector<std::string>{"-Interface:string", "+Directorcode:string", "-Pointer:int",
                                          "-SizeOf:int", "+sin_family:short", "+sin_port:short",
                                          "+port:short", "+ip:STRING"} +
                     constants({"AF_UNSPEC",     "AF_UNIX",       "AF_INET",     "AF_IMPLINK",   "AF_PUP",
                                "AF_CHAOS",      "AF_NS",         "AF_IPX",      "AF_ISO",       "AF_OSI",
                                "AF_ECMA",       "AF_DATAKIT",    "AF_CCITT",    "AF_SNA",       "AF_DECnet",
                                "AF_DLI",        "AF_LAT",        "AF_HYLINK",   "AF_APPLETALK", "AF_NETBIOS",
                                "AF_VOICEVIEW",  "AF_FIREFOX",    "AF_UNKNOWN1", "AF_BAN",       "AF_ATM",
                                "AF_INET6",      "AF_CLUSTER",    "AF_12844",    "AF_IRDA",      "AF_NETDES",
                                "AF_TCNPROCESS", "AF_TCNMESSAGE", "AF_ICLFXBM",  "AF_BTH",       "AF_LINK"},
                               "int"))},
        {"WSADATA",
         blockOf("WSADATA",
                 {"-Interface:string", "+Directorcode:string", "-Pointer:int", "+Version:WORD",
                  "+HighVersion:WORD", "+Description:STRING", "+SystemStatus:STRING", "+VendorInfo:STRING",
                  "+MaxSockets:unsigned short", "+MaxUdpDg:unsigned short", "-SizeOf:int"})},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const Value object = host.create(name);
        EXPECT_EQ(interfaceTextOf(object), text);
        EXPECT_EQ(object["Interface"], object.call("Interface")) << "as a property too";
    }
}

// The flags of send and recv, the commands of ioctlsocket and the address families. Lingo's integers are
// signed.
TEST_F(Surface, ConstantsHaveWinsocksValues) {
    const std::vector<Constant> socketConstants = {
        {"MSG_OOB", 0x1},
        {"MSG_PEEK", 0x2},
        {"MSG_DONTROUTE", 0x4},
        {"MSG_WAITALL", 0x8},
        {"MSG_PARTIAL", 0x8000},
        {"MSG_INTERRUPT", 0x10},
        {"MSG_MAXIOVLEN", 16},
        {"FIONBIO", static_cast<std::int32_t>(0x8004667E)},
        {"FIONREAD", 0x4004667F},
        {"FIOASYNC", static_cast<std::int32_t>(0x8004667D)},
        {"SIOCSHIWAT", static_cast<std::int32_t>(0x80047300)},
        {"SIOCGHIWAT", 0x40047301},
        {"SIOCSLOWAT", static_cast<std::int32_t>(0x80047302)},
        {"SIOCGLOWAT", 0x40047303},
        {"SIOCATMARK", 0x40047307},
    };
    expectConstants(host.create("SOCKET"), socketConstants);

    // Two of the families are listed and not answered.
    const Value address = host.create("sockaddr_in");
    const std::vector<Constant> families = {
        {"AF_UNSPEC", 0},     {"AF_UNIX", 1},        {"AF_INET", 2},        {"AF_IMPLINK", 3},
        {"AF_PUP", 4},        {"AF_CHAOS", 5},       {"AF_NS", 6},          {"AF_IPX", 6},
        {"AF_ISO", 7},        {"AF_OSI", 7},         {"AF_ECMA", 8},        {"AF_DATAKIT", 9},
        {"AF_CCITT", 10},     {"AF_SNA", 11},        {"AF_DECnet", 12},     {"AF_DLI", 13},
        {"AF_LAT", 14},       {"AF_HYLINK", 15},     {"AF_APPLETALK", 16},  {"AF_NETBIOS", 17},
        {"AF_VOICEVIEW", 18}, {"AF_FIREFOX", 19},    {"AF_UNKNOWN1", 20},   {"AF_BAN", 21},
        {"AF_ATM", 22},       {"AF_INET6", 23},      {"AF_CLUSTER", 24},    {"AF_12844", 25},
        {"AF_NETDES", 28},    {"AF_TCNPROCESS", 29}, {"AF_TCNMESSAGE", 30}, {"AF_ICLFXBM", 31},
        {"AF_LINK", 33},
    };
    expectConstants(address, families);
    EXPECT_STATUS(address["AF_IRDA"], ErrUnknownProperty);
    EXPECT_STATUS(address["AF_BTH"], ErrUnknownProperty);
    EXPECT_STATUS(address.set("SizeOf", 16), ErrUnknownProperty);
}

// By number, as Windows' own tools link them, and each number must be that of the function meant.
TEST_F(Surface, WinsockIsImportedByNumber) {
    const HMODULE winsock = GetModuleHandleW(L"ws2_32.dll");
    ASSERT_NE(winsock, nullptr);
    const std::map<std::string, std::vector<const char*>> calls = {
        {"SOCKET", {"closesocket", "connect", "ioctlsocket", "recv", "send"}},
        {"sockaddr_in", {"htons", "inet_addr", "inet_ntoa", "ntohs"}},
    };
    for (const auto& [name, functions] : calls) {
        SCOPED_TRACE(name);
        std::set<void*> expected;
        for (const char* function : functions)
            expected.insert(reinterpret_cast<void*>(GetProcAddress(winsock, function)));
        std::set<void*> bound;
        for (const Import& imported : importsOf(host.module(name).handle())) {
            if (lstrcmpiA(std::string(imported.dll).c_str(), "ws2_32.dll") != 0)
                continue;
            EXPECT_EQ(imported.function, "") << "imported by name";
            bound.insert(*imported.entry);
        }
        EXPECT_EQ(bound, expected);
    }
}

} // namespace
} // namespace casement::tests
