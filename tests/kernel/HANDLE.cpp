// HANDLE on files, pipes, searches, synchronisation objects and images. Printers.cpp has the rest.
#include "tests/support/Listing.h"
#include "tests/support/Scratch.h"

#include <winioctl.h>

#include <map>
#include <thread>

namespace casement::tests {
namespace {

using namespace std::string_literals;

int callsOfWindows = 0;

// Stands in for a function of so many parameters, and succeeds.
template <class... Parameter>
BOOL WINAPI counted(Parameter...) {
    ++callsOfWindows;
    return TRUE;
}

BOOL WINAPI writeThreeBytes(HANDLE file, const void* bytes, DWORD, DWORD* count, OVERLAPPED* overlapped) {
    return WriteFile(file, bytes, 3, count, overlapped);
}

FARPROC WINAPI findNothing(HMODULE, const char*) {
    return nullptr;
}

// Windows, unlike Wine, needs a cell for the count of a transfer that is not overlapped.
BOOL WINAPI strictRead(HANDLE file, void* bytes, DWORD size, DWORD* count, OVERLAPPED* overlapped) {
    return (count || overlapped) && ReadFile(file, bytes, size, count, overlapped);
}

BOOL WINAPI strictWrite(HANDLE file, const void* bytes, DWORD size, DWORD* count, OVERLAPPED* overlapped) {
    return (count || overlapped) && WriteFile(file, bytes, size, count, overlapped);
}

class Handle : public XtraTest {
protected:
    ~Handle() override {
        for (const HANDLE handle : opened)
            EXPECT_TRUE(CloseHandle(handle)) << "an object must not close its handle";
    }

    Value objectFor(HANDLE handle) {
        Value object = host.create("HANDLE");
        object.set("handle", addressOf(handle));
        return object;
    }

    // The same, and closed when the test ends.
    Value holding(HANDLE handle) { return objectFor(opened.emplace_back(handle)); }

    Value open(const std::filesystem::path& path, DWORD disposition = OPEN_ALWAYS, DWORD flags = 0) {
        return holding(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition, flags, nullptr));
    }

    Value bufferOfSize(int size) {
        Value buffer = host.create("Buffer");
        buffer.set("Total_Size", size);
        return buffer;
    }

    Value charHolding(const char* text) { return host.create("Char").call("New", text); }

    HMODULE plugin() { return host.module("HANDLE").handle(); }

    Scratch scratch;
    Value cell = objectHolding(DWORD{99});
    DWORD& count = cell.record<DWORD>();

private:
    std::vector<HANDLE> opened;
};

TEST_F(Handle, NamesTheConstantsOfWindows) {
    const Value object = host.create("HANDLE");
    const std::vector<Constant> constants = {
        {"FILE_TYPE_UNKNOWN", 0},
        {"FILE_TYPE_DISK", 1},
        {"FILE_TYPE_CHAR", 2},
        {"FILE_TYPE_PIPE", 3},
        {"FILE_TYPE_REMOTE", 0x8000},
        {"IMAGE_BITMAP", 0},
        {"IMAGE_ICON", 1},
        {"IMAGE_CURSOR", 2},
        {"IMAGE_ENHMETAFILE", 3},
        {"LR_DEFAULTCOLOR", 0},
        {"LR_MONOCHROME", 0x1},
        {"LR_COLOR", 0x2},
        {"LR_COPYRETURNORG", 0x4},
        {"LR_COPYDELETEORG", 0x8},
        {"LR_LOADFROMFILE", 0x10},
        {"LR_LOADTRANSPARENT", 0x20},
        {"LR_DEFAULTSIZE", 0x40},
        {"LR_VGACOLOR", 0x80},
        {"LR_LOADMAP3DCOLORS", 0x1000},
        {"LR_CREATEDIBSECTION", 0x2000},
        {"LR_COPYFROMRESOURCE", 0x4000},
        {"LR_SHARED", 0x8000},
        {"JOB_CONTROL_PAUSE", 1},
        {"JOB_CONTROL_RESUME", 2},
        {"JOB_CONTROL_CANCEL", 3},
        {"JOB_CONTROL_RESTART", 4},
        {"JOB_CONTROL_DELETE", 5},
        {"JOB_CONTROL_SENT_TO_PRINTER", 6},
        {"JOB_CONTROL_LAST_PAGE_EJECTED", 7},
        {"JOB_CONTROL_RETAIN", 8},
        {"JOB_CONTROL_RELEASE", 9},
    };
    expectConstants(object, constants);

    // Each bit is the double of the one before.
    const char* statusBits[] = {
        "PAUSED",        "ERROR",          "PENDING_DELETION",
        "PAPER_JAM",     "PAPER_OUT",      "MANUAL_FEED",
        "PAPER_PROBLEM", "OFFLINE",        "IO_ACTIVE",
        "BUSY",          "PRINTING",       "OUTPUT_BIN_FULL",
        "NOT_AVAILABLE", "WAITING",        "PROCESSING",
        "INITIALIZING",  "WARMING_UP",     "TONER_LOW",
        "NO_TONER",      "PAGE_PUNT",      "USER_INTERVENTION",
        "OUT_OF_MEMORY", "DOOR_OPEN",      "SERVER_UNKNOWN",
        "POWER_SAVE",    "SERVER_OFFLINE", "DRIVER_UPDATE_NEEDED",
    };
    for (int bit = 0; const char* name : statusBits)
        EXPECT_EQ(object["PRINTER_STATUS_"s + name], 1 << bit++) << name;
}

TEST_F(Handle, KeepsItsHandleAtPointerEvenWhenClosed) {
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const Value object = objectFor(event);
    EXPECT_EQ(object.record<HANDLE>(), event);
    EXPECT_EQ(object.call("CloseHandle"), 1);
    EXPECT_EQ(object["handle"], addressOf(event));
    EXPECT_EQ(object.call("SetEvent"), 0);
}

TEST_F(Handle, AFileGoesFromOneBufferIntoAnother) {
    const Value source = host.create("Buffer");
    source.call("AppendCString", "--0123456789");
    source.call("SetRd_Ptr", 2);
    EXPECT_EQ(open(scratch / L"file").call("WriteFileFromBuffer", source), 1);
    EXPECT_EQ(source["Count"], 0);

    const Value file = open(scratch / L"file"), target = bufferOfSize(8);
    EXPECT_EQ(file.call("GetFileType"), file["FILE_TYPE_DISK"]);
    target.call("AppendCString", ">");
    for (const char* why : {"the last byte stays free", "a full buffer does not grow"}) {
        EXPECT_EQ(file.call("ReadFileFromBuffer", target), 1);
        EXPECT_EQ(target.call("GetCString"), ">012345") << why;
    }
    target.call("Append_size", 100);
    EXPECT_EQ(file.call("ReadFileFromBuffer", target), 1);
    EXPECT_EQ(target.call("GetCString"), ">0123456789");
    EXPECT_EQ(target["Count"], 11);
}

TEST_F(Handle, WhatWasNotWrittenStaysUnread) {
    const Value buffer = host.create("Buffer");
    buffer.call("AppendCString", "abcde");
    EXPECT_EQ(objectFor(nullptr).call("WriteFileFromBuffer", buffer), 0);

    const ImportSwap shortWrite(plugin(), "WriteFile", writeThreeBytes);
    EXPECT_EQ(open(scratch / L"file").call("WriteFileFromBuffer", buffer), 1);
    EXPECT_EQ(buffer.call("GetCString"), "de");
}

TEST_F(Handle, TransfersBytesWithOrWithoutACell) {
    const ImportSwap strict[] = {{plugin(), "ReadFile", strictRead}, {plugin(), "WriteFile", strictWrite}};
    const Value file = open(scratch / L"file");
    EXPECT_EQ(file.call("WriteFile", charHolding("abcdef"), 4, cell), 1);
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(file.call("WriteFile", charHolding("xy"), 2), 1);
    EXPECT_EQ(file.call("WriteFile"), 1);
    EXPECT_EQ(scratch.contentOf(L"file"), "abcdxy");

    const Value room = charHolding("-----"), position = host.create("OVERLAPPED");
    position.set("Offset", 3);
    EXPECT_EQ(file.call("ReadFile", room, 5, cell, position), 1);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(open(scratch / L"file").call("ReadFile", room, 1), 1);
    EXPECT_EQ(room["Text"], "axy--");
}

TEST_F(Handle, WhatWindowsCannotTakeNeverReachesIt) {
    const ImportSwap swaps[] = {
        {plugin(), "ReadFile", counted<int, int, int, int, int>},
        {plugin(), "WriteFile", counted<int, int, int, int, int>},
        {plugin(), "WritePrinter", counted<int, int, int, int>},
        {plugin(), "GetOverlappedResult", counted<int, int, int, int>},
        {plugin(), "GetFileSizeEx", counted<int, int>},
        {plugin(), "FindNextFileW", counted<int, int>},
        {plugin(), "SetJobW", counted<int, int, int, int, int>},
    };
    const Value object = host.create("HANDLE"), bytes = charHolding("abc");
    callsOfWindows = 0;
    for (const char* method : {"ReadFile", "WriteFile", "WritePrinter"}) {
        EXPECT_EQ(object.call(method, bytes, -1, cell), 0) << method;
        EXPECT_EQ(object.call(method, host.create("Char"), 1, cell), 0) << method;
    }
    for (const char* method : {"ReadFileFromBuffer", "WriteFileFromBuffer", "GetOverlappedResult",
                               "GetFileSizeEx", "FindNextFile"})
        EXPECT_EQ(object.call(method, 1), 0) << method;
    EXPECT_EQ(object.call("ReadFileFromBuffer", host.create("Buffer")), 0);
    EXPECT_EQ(object.call("SetJob", 1, 1), 0);
    EXPECT_EQ(callsOfWindows, 0);
}

class PendingRead : public Handle {
protected:
    void SetUp() override {
        overlapped.set("Event", event["handle"]);
        ASSERT_EQ(reader.call("ReadFileFromBuffer", buffer, overlapped), 0);
        ASSERT_EQ(overlapped["Internal"], STATUS_PENDING);
    }

    // Of this process alone, so that test programs running at once never meet in one pipe.
    const std::wstring name = LR"(\\.\pipe\casement-)" + std::to_wstring(GetCurrentProcessId());
    Value reader = holding(
        CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, 0, 1, 64, 64, 0, nullptr));
    Value writer = open(name, OPEN_EXISTING);
    Value event = holding(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    Value overlapped = host.create("OVERLAPPED");
    Value buffer = bufferOfSize(16);
};

TEST_F(PendingRead, CompletesAndTheScriptMovesThePosition) {
    EXPECT_EQ(reader.call("GetOverlappedResult", overlapped, cell, 0), 0);

    const std::jthread sender([pipe = writer.record<HANDLE>()] {
        DWORD written = 0;
        WriteFile(pipe, "late", 4, &written, nullptr);
    });
    EXPECT_EQ(reader.call("GetOverlappedResult", overlapped), 1); // waits
    EXPECT_EQ(reader.call("GetOverlappedResult", overlapped, cell), 1);
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(buffer["Count"], 0);

    buffer.call("SetWt_Ptr", count);
    EXPECT_EQ(buffer["Count"], 4);
    EXPECT_EQ(buffer.call("GetCString"), "late");
}

TEST_F(PendingRead, CanBeCancelled) {
    constexpr DWORD Cancelled = 0xC000'0120;
    EXPECT_EQ(reader.call("CancelIo"), 1);
    EXPECT_EQ(reader.call("GetOverlappedResult", overlapped), 0);
    EXPECT_EQ(overlapped["Internal"], Cancelled);
}

TEST_F(Handle, MeasuresAFileOfMoreThanFourGibibytes) {
    const Value file = open(scratch / L"sparse");
    const HANDLE handle = file.record<HANDLE>();
    DWORD unused = 0;
    DeviceIoControl(handle, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);
    ASSERT_TRUE(SetFilePointerEx(handle, {.QuadPart = 0x1'8000'0000}, nullptr, FILE_BEGIN) &&
                SetEndOfFile(handle));

    const Value size = host.create("LARGE_INTEGER");
    EXPECT_EQ(file.call("GetFileSizeEx", size), 1);
    EXPECT_EQ(size["ValueString"], "6442450944");
    EXPECT_EQ(file.call("GetFileSize", cell), INT32_MIN);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(objectFor(nullptr).call("GetFileSize"), -1);
}

TEST_F(Handle, WalksADirectory) {
    std::filesystem::create_directory(scratch / L"folder");
    open(scratch / L"café 한글.txt").call("WriteFile", charHolding("abc"), 3);

    const Value found = host.create("WIN32_FIND_DATAW");
    const Value search =
        objectFor(FindFirstFileW((scratch / L"*").c_str(), &found.record<WIN32_FIND_DATAW>()));
    std::map<std::string, Value> seen;
    do
        seen[found["FileName"].text()] = found.call("IsDirectory") == 1 ? "directory" : found["FileSizeLow"];
    while (search.call("FindNextFile", found) == 1);
    EXPECT_EQ(search.call("FindClose"), 1);

    using testing::Pair;
    EXPECT_THAT(seen, ElementsAre(Pair(".", "directory"), Pair("..", "directory"), Pair("café 한글.txt", 3),
                                  Pair("folder", "directory")));
}

TEST_F(Handle, SignalsAnEvent) {
    const Value event = holding(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    for (const auto& [method, signalled] :
         {std::pair{"SetEvent", true}, {"ResetEvent", false}, {"SetEvent", true}, {"PulseEvent", false}}) {
        EXPECT_EQ(event.call(method), 1);
        EXPECT_EQ(WaitForSingleObject(event.record<HANDLE>(), 0) == WAIT_OBJECT_0, signalled) << method;
    }
}

TEST_F(Handle, ReleasesAMutexAndASemaphore) {
    const Value mutex = holding(CreateMutexW(nullptr, TRUE, nullptr));
    EXPECT_EQ(mutex.call("ReleaseMutex"), 1);
    EXPECT_EQ(mutex.call("ReleaseMutex"), 0);

    const Value semaphore = holding(CreateSemaphoreW(nullptr, 0, 5, nullptr));
    EXPECT_EQ(semaphore.call("ReleaseSemaphore", 2), 1);
    EXPECT_EQ(semaphore.call("ReleaseSemaphore", 3, cell), 1);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(semaphore.call("ReleaseSemaphore", 1), 0);
}

TEST_F(Handle, AsksThreadsAndProcesses) {
    const Value thread = objectFor(GetCurrentThread());
    EXPECT_EQ(thread.call("GetThreadId"), GetCurrentThreadId());
    EXPECT_EQ(objectFor(nullptr).call("WaitForInputIdle"), -1);

    const ImportSwap oldSystem(plugin(), "GetProcAddress", findNothing);
    EXPECT_EQ(thread.call("GetThreadId"), Void);
}

TEST_F(Handle, CopiesAnImage) {
    const Value image = objectFor(CreateBitmap(4, 4, 1, 1, nullptr));
    host.lackClass(HandleClass);
    EXPECT_EQ(image.call("CopyImage", IMAGE_BITMAP, 0, 0, LR_COPYDELETEORG), Void); // and deletes nothing
    host.withholdNothing();

    const Value copy = image.call("CopyImage", IMAGE_BITMAP, 8, 2);
    BITMAP bitmap{};
    GetObjectW(copy.record<HANDLE>(), sizeof bitmap, &bitmap);
    EXPECT_THAT((std::array{bitmap.bmWidth, bitmap.bmHeight}), ElementsAre(8, 2));
    EXPECT_TRUE(DeleteObject(copy.record<HANDLE>()));
    EXPECT_TRUE(DeleteObject(image.record<HANDLE>()));

    EXPECT_EQ(objectFor(nullptr).call("CopyImage")["handle"], 0);
}

} // namespace
} // namespace casement::tests
