// What the socket plug-ins show of themselves: the members that they list, and how they bind to Winsock.
#include "tests/support/XtraTest.h"

#include <map>
#include <set>

namespace casement::tests {
namespace {

using Surface = XtraTest;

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
            if (lstrcmpiA(std::string(imported.library).c_str(), "ws2_32.dll") != 0)
                continue;
            EXPECT_EQ(imported.function, "") << "imported by name";
            bound.insert(*imported.entry);
        }
        EXPECT_EQ(bound, expected);
    }
}

} // namespace
} // namespace casement::tests
