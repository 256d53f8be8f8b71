#include "tests/support/Listing.h"
#include "tests/support/Scratch.h"
#include "tests/windows/Window.h"

#include <commdlg.h>

#include <fstream>

namespace casement::tests {
namespace {

using namespace std::literals;

Value listOf(const auto&... items) {
    return Value::list({Value(items)...});
}

class FileDialog : public XtraTest {
protected:
    Value dialog = host.create("OPENFILENAME");
    OPENFILENAMEW& record = dialog.record<OPENFILENAMEW>();
    Value twoFilters = listOf(listOf("Bilder", "*.png"), listOf("글", "*.txt"));
};

// Runs the real dialog in a folder that holds a.txt and b.txt.
class RealFileDialog : public FileDialog {
protected:
    RealFileDialog() {
        std::filesystem::create_directory(folder);
        for (const char* name : {"a.txt", "b.txt"})
            std::ofstream(folder / name).put('x');
        dialog.set("InitialDir", folder.string());
    }
    // As a user who types this and presses Open.
    bool choose(const wchar_t* text, DWORD flags = 0) {
        typed = text;
        dialog.set("Flags", flags | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_NOCHANGEDIR);
        record.lpfnHook = accept;
        return GetOpenFileNameW(&record);
    }

    static UINT_PTR CALLBACK accept(HWND hook, UINT message, WPARAM, LPARAM lParam) {
        constexpr int FileNameBox = 0x47C; // cmb13
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == CDN_INITDONE) {
            const HWND window = GetParent(hook);
            GetWindowTextW(window, caption, std::size(caption));
            SetDlgItemTextW(window, FileNameBox, typed);
            PostMessageW(window, WM_COMMAND, IDOK, 0);
        }
        return 0;
    }

    static inline const wchar_t* typed;
    static inline wchar_t caption[64];
    const Scratch scratch; // of this process, as tests may run in several at once
    const std::filesystem::path& folder = scratch.path();
};

TEST_F(RealFileDialog, LeavesOnePathAndNoTailOfTheSuggestedOne) {
    dialog.set("Title", "Pick öne");
    dialog.set("Filter", twoFilters);
    dialog.set("FilterIndex", 2);
    dialog.set("DefExt", "txt");
    dialog.set("File", std::string(150, 's') + ".txt");
    ASSERT_TRUE(choose(L"b"));

    const std::string path = (folder / "b.txt").string();
    EXPECT_STREQ(caption, L"Pick öne");
    EXPECT_EQ(dialog["File"], listOf(path));
    EXPECT_EQ(dialog["FileOffset"], path.size() - 5);
    EXPECT_EQ(dialog["FileExtension"], path.size() - 3);
    EXPECT_EQ(dialog["FilterIndex"], 2);
    EXPECT_STREQ(record.lpstrFileTitle, L"b.txt");
}

TEST_F(RealFileDialog, LeavesAFolderAndSeveralNames) {
    ASSERT_TRUE(choose(LR"("a.txt" "b.txt")", OFN_ALLOWMULTISELECT));
    EXPECT_EQ(dialog["File"], listOf(folder.string(), "a.txt", "b.txt"));
}

// In the order in which they are listed.
const std::vector<Constant> Constants = {
    {"OFN_READONLY", 0x1},
    {"OFN_OVERWRITEPROMPT", 0x2},
    {"OFN_HIDEREADONLY", 0x4},
    {"OFN_NOCHANGEDIR", 0x8},
    {"OFN_SHOWHELP", 0x10},
    {"OFN_ENABLEHOOK", 0x20},
    {"OFN_ENABLETEMPLATE", 0x40},
    {"OFN_ENABLETEMPLATEHANDLE", 0x80},
    {"OFN_NOVALIDATE", 0x100},
    {"OFN_ALLOWMULTISELECT", 0x200},
    {"OFN_EXTENSIONDIFFERENT", 0x400},
    {"OFN_PATHMUSTEXIST", 0x800},
    {"OFN_FILEMUSTEXIST", 0x1000},
    {"OFN_CREATEPROMPT", 0x2000},
    {"OFN_SHAREAWARE", 0x4000},
    {"OFN_NOREADONLYRETURN", 0x8000},
    {"OFN_NOTESTFILECREATE", 0x10000},
    {"OFN_NONETWORKBUTTON", 0x20000},
    {"OFN_NOLONGNAMES", 0x40000},
    {"OFN_EXPLORER", 0x80000},
    {"OFN_NODEREFERENCELINKS", 0x100000},
    {"OFN_LONGNAMES", 0x200000},
    {"OFN_ENABLEINCLUDENOTIFY", 0x400000},
    {"OFN_ENABLESIZING", 0x800000},
    {"OFN_DONTADDTORECENT", 0x2000000},
    {"OFN_FORCESHOWHIDDEN", 0x10000000},
    {"OFN_EX_NOPLACESBAR", 0x1},
    {"OFN_SHAREFALLTHROUGH", 0x2},
    {"OFN_SHARENOWARN", 0x1},
    {"OFN_SHAREWARN", 0x0},
};

TEST_F(FileDialog, ListsItsPropertiesAndConstants) {
    EXPECT_EQ(
        interfaceTextOf(dialog),
        blockOf("common", {"-Interface:STRING", "+Directorcode:STRING", "-Pointer:LONG_PTR", "-IID:GUID"}) +
            blockOf("OPENFILENAME",
                    withConstants({"+File:[STRING, LIST]", "+Filter:LIST=[[STRING,STRING]]", "+Title:STRING",
                                   "+InitialDir:STRING", "+DefExt:STRING", "+FilterIndex:INT=1BASE",
                                   "+MaxFile:INT", "+MaxFileTitle:INT", "+Flags:INT", "+HInstance:INT",
                                   "+HwndOwner:INT", "-nFileOffset;:WORD", "-FileOffset:DWORD"},
                                  Constants)));
    expectConstants(dialog, Constants);
}

TEST_F(FileDialog, StartsWithEmptyBuffersOfItsOwn) {
    const Value empty = listOf();
    EXPECT_THAT(
        (std::array{dialog["File"], dialog["Filter"], dialog["Title"], dialog["InitialDir"], dialog["DefExt"],
                    dialog["MaxFile"], dialog["MaxFileTitle"], dialog["FilterIndex"], dialog["Flags"],
                    dialog["HInstance"], dialog["FileOffset"], dialog["FileExtension"]}),
        ElementsAre(empty, empty, "", "", "", 260, 260, 0, 0, 0, 0, 0));
    for (const wchar_t* buffer : std::initializer_list<const wchar_t*>{
             record.lpstrFile, record.lpstrFileTitle, record.lpstrInitialDir, record.lpstrDefExt,
             record.lpstrFilter})
        EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(record.lpstrCustomFilter, nullptr);

    dialog.set("File", "lost");
    dialog.set("MaxFile", 1024);
    EXPECT_EQ(dialog["File"], empty);
    EXPECT_EQ(record.nMaxFile, 1024u);
}

TEST_F(FileDialog, HasTheFieldsOfTheRecord) {
    using R = OPENFILENAMEW;
    EXPECT_EQ(record.lStructSize, 88u);
    expectFields(dialog, sizeof(R),
                 {FIELD_CASE("FilterIndex", R, nFilterIndex), FIELD_CASE("Flags", R, Flags),
                  FIELD_CASE("HInstance", R, hInstance), FIELD_CASE("HwndOwner", R, hwndOwner)});
    record.nFileExtension = 40000;
    EXPECT_EQ(dialog["FileExtension"], 40000);
    EXPECT_STATUS(dialog.set("FileExtension", 1), ErrUnknownProperty);
    EXPECT_STATUS(dialog.set("FileOffset", 1), ErrUnknownProperty);
}

TEST_F(FileDialog, BelongsToTheWindowThatWasActive) {
    const Window window = windowOf(L"STATIC");
    SetActiveWindow(window.get());
    EXPECT_EQ(host.create("OPENFILENAME")["HwndOwner"], addressOf(window.get()));
}

TEST_F(FileDialog, CutsItsTitleButNeverAPath) {
    EXPECT_EQ(record.lpstrTitle, nullptr);
    EXPECT_EQ(dialog.call("SetTitle", std::string(258, 't') + "😀"), Void);
    EXPECT_EQ(dialog["Title"], std::string(258, 't'));

    for (const auto& name : {"InitialDir"s, "DefExt"s}) {
        EXPECT_EQ(dialog.call("Set" + name, std::string(259, 'p')), Void);
        EXPECT_EQ(dialog[name], std::string(259, 'p'));
        dialog.set(name, std::string(260, 'p'));
        EXPECT_EQ(dialog[name], "");
    }

    dialog.set("MaxFile", 5);
    EXPECT_EQ(dialog.call("SetFile", "abc"), Void);
    EXPECT_EQ(dialog.call("GetFile"), listOf("abc"));
    dialog.set("File", "abcd"); // no room for the end of the list
    EXPECT_EQ(dialog["File"], listOf());
    dialog.set("MaxFile", 1);
    dialog.set("File", "a");
    EXPECT_EQ(dialog["File"], listOf());
}

TEST_F(FileDialog, TakesOnlyACapacityThatCanBeHad) {
    for (const auto& name : {"MaxFile"s, "MaxFileTitle"s}) {
        dialog.set(name, 1024);
        dialog.set("File", "kept");
        for (const int unusable : {0, -1, INT_MAX})
            dialog.set(name, unusable);
        EXPECT_EQ(dialog[name], 1024);
        EXPECT_EQ(dialog["File"], listOf("kept"));
        EXPECT_EQ(dialog.call("Set" + name), Void);
        EXPECT_EQ(dialog[name], 260);
    }
}

TEST_F(FileDialog, KeepsTheFilterPairsThatFit) {
    dialog.set("Filter",
               listOf(listOf("one"), listOf("A", "*.a"), 5, listOf("1", "2", "3"), listOf("B", "*.b")));
    EXPECT_EQ(std::wstring_view(record.lpstrFilter, 13), L"A\0*.a\0B\0*.b\0\0"sv);

    const Value fits = listOf(listOf("A", std::string(256, 'p')));
    dialog.set("Filter", fits);
    EXPECT_EQ(dialog["Filter"], fits);
    dialog.set("Filter", listOf(listOf("A", std::string(257, 'p')), listOf("B", "*.b")));
    EXPECT_EQ(std::wstring_view(record.lpstrFilter, 3), L"A\0\0"sv);
    EXPECT_EQ(dialog["Filter"], listOf());

    dialog.set("Filter", twoFilters);
    EXPECT_EQ(dialog.call("SetFilter"), Void);
    EXPECT_EQ(dialog.call("GetFilter"), listOf());
}

TEST_F(FileDialog, NeverReadsBeyondItsBuffers) {
    dialog.set("MaxFile", 4);
    std::ranges::copy(L"a\0bc"sv, record.lpstrFile);
    record.nMaxFile = 100'000;
    std::fill_n(const_cast<wchar_t*>(record.lpstrFilter), 260, L'f');
    EXPECT_EQ(dialog["File"], listOf("a", "bc"));
    EXPECT_EQ(dialog["Filter"], listOf());

    dialog.setData(&record);
    EXPECT_EQ(dialog["File"], listOf("a", "bc"));
}

TEST_F(FileDialog, ACopyOutlivesItsSource) {
    {
        const Value source = host.create("OPENFILENAME");
        source.set("MaxFile", 1000);
        source.set("File", std::string(500, 'f'));
        source.set("Filter", twoFilters);
        for (const char* name : {"Title", "InitialDir", "DefExt"})
            source.set(name, name);
        wcscpy(source.record<OPENFILENAMEW>().lpstrFileTitle, L"name");
        dialog.setData(&source.record<OPENFILENAMEW>());
        for (const char* name : {"File", "Filter", "Title", "InitialDir", "DefExt"})
            source.set(name, Void);
    }
    dialog.setData(&record);
    EXPECT_EQ(dialog["MaxFile"], 1000);
    EXPECT_EQ(dialog["File"], listOf(std::string(500, 'f')));
    EXPECT_EQ(dialog["Filter"], twoFilters);
    for (const char* name : {"Title", "InitialDir", "DefExt"})
        EXPECT_EQ(dialog[name], name);
    EXPECT_STREQ(record.lpstrFileTitle, L"name");
}

TEST_F(FileDialog, CopiesARecordWithAShortFilterOrNoBuffers) {
    const GuardedBytes filter(L"A\0*.a\0", sizeof L"A\0*.a\0");
    OPENFILENAMEW source{};
    source.lpstrFilter = static_cast<wchar_t*>(filter.data());
    source.nMaxFileTitle = 30;
    dialog.setData(&source);
    EXPECT_EQ(dialog["Filter"], listOf(listOf("A", "*.a")));
    EXPECT_EQ(dialog["MaxFile"], 260);
    EXPECT_EQ(dialog["MaxFileTitle"], 30);
    EXPECT_EQ(record.lpstrTitle, nullptr);

    source.lpstrFilter = nullptr;
    dialog.setData(&source);
    EXPECT_EQ(dialog["Filter"], listOf());
}

// Each text ends where readable memory does, with its terminator or without one.
TEST_F(FileDialog, CopiesASourcesTextsNoFurtherThanItsBuffersHold) {
    for (const std::size_t length : {259u, 260u}) {
        SCOPED_TRACE(length);
        const std::wstring text(length, L'p');
        const GuardedBytes title(text.c_str(), 260 * sizeof(wchar_t)), initialDir(title.data(), 520),
            defExt(title.data(), 520);
        OPENFILENAMEW source{};
        source.lpstrTitle = static_cast<wchar_t*>(title.data());
        source.lpstrInitialDir = static_cast<wchar_t*>(initialDir.data());
        source.lpstrDefExt = static_cast<wchar_t*>(defExt.data());
        dialog.setData(&source);

        const std::string fits = length < 260 ? std::string(length, 'p') : ""; // a path is never cut
        EXPECT_THAT((std::array{dialog["Title"], dialog["InitialDir"], dialog["DefExt"]}),
                    ElementsAre(std::string(259, 'p'), fits, fits));
    }
}

TEST_F(FileDialog, StaysAsItWasWithoutMemoryForACopy) {
    dialog.set("File", "kept");
    const OPENFILENAMEW source{};
    for (const int allowed : {0, 1}) {
        host.ledger.failAllocation(allowed, true);
        EXPECT_STATUS(dialog.setData(&source), ErrNoMemory);
        host.ledger.stopFailing();
        EXPECT_STREQ(record.lpstrFile, L"kept");
    }
}

} // namespace
} // namespace casement::tests
