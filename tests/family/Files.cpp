// What holds for every built file.
#include "tests/support/Scratch.h"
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
        // ElementsAre fixes the number and order of the exports as well as their names, so an
        // extra export fails too.
        EXPECT_THAT(exportsOf(module), ElementsAre("DllCanUnloadNow", "DllGetClassForm", "DllGetClassInfo",
                                                   "DllGetClassObject", "DllGetInterface"));
        for (const Import& imported : importsOf(module)) {
            // CharLowerA rewrites the buffer it is given, hence the copy. A table entry
            // KERNEL32.dll then matches kernel32.dll.
            std::string library(imported.dll);
            EXPECT_THAT(std::string(CharLowerA(library.data())), isPartOfWindows) << imported.function;
        }
    }
}

// A plug-in whose folder was taken away, say, leaves its file behind in the build's folder.
TEST(Installed, AreThePlugInsThatTheBuildListed) {
    const Scratch scratch;
    std::filesystem::create_directory(scratch / L"xtras");
    // Stale.x32 lies in the folder but is missing from xtras.txt, so it must be left out. Each
    // stream is a temporary that closes at the end of its statement, so the files are complete
    // before they are read.
    for (const wchar_t* file : {L"xtras/RECT.x32", L"xtras/Stale.x32", L"xtras/BITMAP.x32"})
        std::ofstream(scratch / file) << "MZ";
    std::ofstream(scratch / L"xtras.txt") << "RECT\nBITMAP\n";

    // RECT comes first in the list but BITMAP is expected first, so the result must be in name
    // order.
    EXPECT_THAT(installedXtras(scratch / L"xtras"), ElementsAre("BITMAP", "RECT"));
}

} // namespace
} // namespace casement::tests
