// What holds for every built file.
#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

using Files = XtraTest;

TEST_F(Files, ExportTheFiveFunctionsAndImportOnlyWindows) {
    const auto isPartOfWindows =
        testing::AnyOf("advapi32.dll", "gdi32.dll", "iphlpapi.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll",
                       "oleaut32.dll", "urlmon.dll", "user32.dll", "winspool.drv", "ws2_32.dll");
    for (const std::string& name : installedXtras()) {
        SCOPED_TRACE(name);
        const HMODULE module = host.module(name).handle();
        EXPECT_THAT(exportsOf(module), ElementsAre("DllCanUnloadNow", "DllGetClassForm", "DllGetClassInfo",
                                                   "DllGetClassObject", "DllGetInterface"));
        for (const Import& imported : importsOf(module)) {
            std::string library(imported.dll);
            EXPECT_THAT(std::string(CharLowerA(library.data())), isPartOfWindows) << imported.function;
        }
    }
}

} // namespace
} // namespace casement::tests
