#include "tests/support/Listing.h"

#include <shellapi.h>

namespace casement::tests {
namespace {

class ShellExecution : public XtraTest {
protected:
    static constexpr std::pair<const char*, LPCWSTR SHELLEXECUTEINFOW::*> Texts[] = {
        {"Verb", &SHELLEXECUTEINFOW::lpVerb},
        {"File", &SHELLEXECUTEINFOW::lpFile},
        {"Parameters", &SHELLEXECUTEINFOW::lpParameters},
        {"Directory", &SHELLEXECUTEINFOW::lpDirectory},
        {"Class", &SHELLEXECUTEINFOW::lpClass},
    };

    Value info = host.create("SHELLEXECUTEINFO");
    SHELLEXECUTEINFOW& record = info.record<SHELLEXECUTEINFOW>();
};

// In the order in which they are listed.
const std::vector<Constant> Constants = {
    {"SEE_MASK_DEFAULT", 0x0},
    {"SEE_MASK_CLASSNAME", 0x1},
    {"SEE_MASK_CLASSKEY", 0x3},
    {"SEE_MASK_IDLIST", 0x4},
    {"SEE_MASK_INVOKEIDLIST", 0xC},
    {"SEE_MASK_FLAG_LOG_USAGE", 0x4000000},
    {"SEE_MASK_HOTKEY", 0x20},
    {"SEE_MASK_NOCLOSEPROCESS", 0x40},
    {"SEE_MASK_CONNECTNETDRV", 0x80},
    {"SEE_MASK_NOASYNC", 0x100},
    {"SEE_MASK_FLAG_DDEWAIT", 0x100},
    {"SEE_MASK_DOENVSUBST", 0x200},
    {"SEE_MASK_FLAG_NO_UI", 0x400},
    {"SEE_MASK_UNICODE", 0x4000},
    {"SEE_MASK_NO_CONSOLE", 0x8000},
    {"SEE_MASK_ASYNCOK", 0x100000},
    {"SEE_MASK_HMONITOR", 0x200000},
    {"SEE_MASK_NOZONECHECKS", 0x800000},
    {"SEE_MASK_NOQUERYCLASSSTORE", 0x1000000},
    {"SEE_MASK_WAITFORINPUTIDLE", 0x2000000},
};

TEST_F(ShellExecution, ListsItsPropertiesAndConstants) {
    EXPECT_EQ(
        interfaceTextOf(info),
        blockOf("SHELLEXECUTEINFO",
                withConstants({"-Interface:string", "+Directorcode:string", "-Pointer:int", "+Size:int",
                               "+Mask:int", "+Show:int", "+HotKey:DWORD", "+Verb:STRING", "+File:STRING",
                               "+Parameters:STRING", "+Directory:STRING", "+Class:STRING", "+hkeyClass:HKEY",
                               "+hProcess:HANDLE", "+hInstApp:INSTANCE", "+hWnd:HWND", "+hKeyClass:HKEY",
                               "+hProcess:HANDLE"},
                              Constants)));
    expectConstants(info, Constants);
}

TEST_F(ShellExecution, StartsEmptyWithBuffersOfItsOwn) {
    EXPECT_THAT((std::array{info["Size"], info["Mask"], info["Show"]}), ElementsAre(60, 0, 0));
    for (const auto& [property, field] : Texts) {
        EXPECT_EQ(info[property], "") << property;
        EXPECT_NE(record.*field, nullptr) << property;
    }
    for (const char* property : {"hwnd", "hInstApp", "hkeyClass", "hProcess"})
        EXPECT_EQ(info[property].record<int>(), 0) << property;
}

TEST_F(ShellExecution, StartsAProgramAndKeepsItsProcess) {
    info.set("Mask", info["SEE_MASK_NOCLOSEPROCESS"].integer() | SEE_MASK_NO_CONSOLE | SEE_MASK_FLAG_NO_UI);
    info.set("Verb", "open");
    info.set("File", "cmd.exe");
    info.set("Parameters", "/c exit 42");
    ASSERT_TRUE(ShellExecuteExW(&record));
    EXPECT_GT(info["hInstApp"].record<int>(), 32);

    const Unique<&::CloseHandle> process(info["hProcess"]["handle"].address<HANDLE>());
    info = Void; // neither object may close it
    ASSERT_EQ(WaitForSingleObject(process.get(), 120'000), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(exitCode, 42u);
}

TEST_F(ShellExecution, HasTheFieldsOfTheRecord) {
    using R = SHELLEXECUTEINFOW;
    expectFields(info, sizeof(R),
                 {FIELD_CASE("Size", R, cbSize), FIELD_CASE("Mask", R, fMask), FIELD_CASE("Show", R, nShow)});
    EXPECT_STATUS(info["HotKey"], ErrUnknownProperty);
}

TEST_F(ShellExecution, ExchangesHandlesAsObjects) {
    const std::tuple<const char*, const char*, const void*> handles[] = {
        {"hwnd", "HWND", &record.hwnd},
        {"hInstApp", "INSTANCE", &record.hInstApp},
        {"hkeyClass", "HKEY", &record.hkeyClass},
        {"hProcess", "HANDLE", &record.hProcess},
    };
    for (const auto& [property, type, field] : handles) {
        SCOPED_TRACE(property);
        info.set(property, objectHolding(0x1234));
        info.set(property, 5);
        EXPECT_EQ(*static_cast<const int*>(field), 0x1234);
        EXPECT_EQ(info[property].typeName(), symbolOf(type));
        EXPECT_EQ(info[property].record<int>(), 0x1234);
    }

    const Value process = host.create("HANDLE");
    process.set("handle", 0x5678);
    info.set("hProcess", process);
    process.set("handle", 0x9ABC);
    EXPECT_EQ(record.hProcess, reinterpret_cast<HANDLE>(0x5678));
    const Value first = info["hProcess"];
    const Value second = info["hProcess"];
    EXPECT_NE(&first.object(), &second.object());
    EXPECT_EQ(second["handle"], 0x5678);
}

TEST_F(ShellExecution, NeverCutsACommand) {
    for (const auto& [property, field] : Texts) {
        SCOPED_TRACE(property);
        info.set(property, std::string(259, 'x'));
        EXPECT_EQ(record.*field, std::wstring(259, L'x'));
        info.set(property, std::string(260, 'x'));
        EXPECT_EQ(info[property], "");

        std::fill_n(const_cast<wchar_t*>(record.*field), 260, L'y');
    }
    EXPECT_EQ(info["Verb"], std::string(260, 'y')) << "reading ends with the buffer";
}

TEST_F(ShellExecution, CopiesTheTextsOfAnotherRecordOrItsOwn) {
    // Too long for its buffer, and without a terminator before unreadable memory.
    const GuardedBytes tooLong(std::wstring(260, L'x').c_str(), 260 * sizeof(wchar_t));
    info.set("Parameters", "old");
    info.set("Directory", "old");
    SHELLEXECUTEINFOW source{};
    source.dwHotKey = 7;
    source.lpFile = L"show.exe";
    source.lpDirectory = source.lpClass = static_cast<const wchar_t*>(tooLong.data());
    const SHELLEXECUTEINFOW before = record;

    for (const SHELLEXECUTEINFOW* from : {&source, &record}) {
        info.setData(from);
        EXPECT_EQ(info["File"], "show.exe");
        EXPECT_EQ(info["Parameters"], "");
        EXPECT_EQ(info["Directory"], "");
        EXPECT_EQ(info["Class"], "");
        EXPECT_EQ(record.dwHotKey, 7u);
        for (const auto& [property, field] : Texts)
            EXPECT_EQ(record.*field, before.*field) << property;
    }
}

} // namespace
} // namespace casement::tests
