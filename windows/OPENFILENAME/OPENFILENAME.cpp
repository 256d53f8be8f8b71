// OPENFILENAME: what a file dialog is given and what it leaves behind, with the buffers for both.
#include "windows/OwnTexts.h"

#include <commdlg.h>

namespace casement {
namespace {

// The file buffer and the filter hold a list: terminated strings, ended by an empty one.

// The list's strings with their terminators. Reads no further than its end, nor more than `most` units.
std::wstring_view listAt(const wchar_t* list, std::size_t most) {
    std::size_t size = 0;
    while (size < most && list[size])
        size += wcsnlen(list + size, most - size) + 1;
    return {list, std::min(size, most)};
}

// Empty at the end of the list.
std::wstring_view takeString(std::wstring_view& list) {
    const std::wstring_view first = textIn(list);
    list.remove_prefix(std::min(first.size() + 1, list.size()));
    return first;
}

class FileDialog
    : public WithNames<OPENFILENAMEW, &OPENFILENAMEW::lpstrInitialDir, &OPENFILENAMEW::lpstrDefExt> {
public:
    using InitialDir = Named<&OPENFILENAMEW::lpstrInitialDir>;
    using DefExt = Named<&OPENFILENAMEW::lpstrDefExt>;

    FileDialog() {
        lStructSize = sizeof(OPENFILENAMEW);
        hwndOwner = GetActiveWindow();
        attachBuffers();
    }

    void setData(const void* source) {
        if (!source)
            return;
        const OPENFILENAMEW given = *static_cast<const OPENFILENAMEW*>(source);
        FileBuffer newFile = copyOf(given.lpstrFile, given.nMaxFile, file);
        FileTitleBuffer newFileTitle = copyOf(given.lpstrFileTitle, given.nMaxFileTitle, fileTitle);
        const FilterBuffer newFilter = filterOf(listAt(given.lpstrFilter, given.lpstrFilter ? MAX_PATH : 0));
        TitleBuffer newTitle;
        storeCut(newTitle, sourceTextAt(given.lpstrTitle, title));

        WithNames::setData(&given);
        file = std::move(newFile);
        fileTitle = std::move(newFileTitle);
        filter = newFilter;
        title = newTitle;
        attachBuffers();
        if (lpstrTitle) // null stays null: the dialog then has its usual title
            lpstrTitle = title.data();
    }

    // One path, or a folder and the names of the files chosen in it.
    List GetFile(CScript& script) {
        std::wstring_view list = listAt(file.buffer().data(), file.buffer().size());
        // The dialog does not end the list after a single path, so the tail of a longer one may follow it.
        // It is a single path when the file's name starts inside it.
        if (const std::wstring_view first = textIn(list); nFileOffset > 0 && nFileOffset < first.size())
            list = first;
        List paths(script);
        while (!list.empty())
            paths.append(takeString(list));
        return paths;
    }

    void SetFile(std::wstring_view path) {
        const std::span buffer = file.buffer();
        storeWhole(buffer.first(buffer.size() - 1), path);
        buffer.back() = L'\0';
    }

    // [[description, pattern], ...]
    List GetFilter(CScript& script) const {
        List pairs(script);
        for (std::wstring_view list = listAt(filter.data(), MAX_PATH);;) {
            const std::wstring_view description = takeString(list);
            if (list.empty())
                return pairs;
            List pair(script);
            pair.append(description);
            pair.append(takeString(list));
            pairs.append(std::move(pair));
        }
    }

    void SetFilter(ValueView pairs) {
        std::wstring list;
        for (std::int32_t index = 1, count = pairs.count(); index <= count; ++index)
            if (const OwnedValue pair = pairs.item(index); pair.count() == 2)
                for (const std::int32_t half : {1, 2})
                    list.append(pair.item(half).text<wchar_t>()) += L'\0';
        filter = filterOf(list);
    }

    std::wstring_view titleText() const { return textAt(lpstrTitle, title); }

    void SetTitle(std::wstring_view text) {
        storeCut(title, text);
        lpstrTitle = title.data();
    }

    void SetMaxFile(std::optional<std::int32_t> count) { file.setCapacity(*this, count.value_or(MAX_PATH)); }
    void SetMaxFileTitle(std::optional<std::int32_t> count) {
        fileTitle.setCapacity(*this, count.value_or(MAX_PATH));
    }

private:
    using FileBuffer = SizedText<&OPENFILENAMEW::lpstrFile, &OPENFILENAMEW::nMaxFile, MAX_PATH>;
    using FileTitleBuffer =
        SizedText<&OPENFILENAMEW::lpstrFileTitle, &OPENFILENAMEW::nMaxFileTitle, MAX_PATH>;
    using TitleBuffer = std::array<wchar_t, MAX_PATH>;
    // A last description may have lost its pattern. The dialog then looks one unit further for the end.
    using FilterBuffer = std::array<wchar_t, MAX_PATH + 1>;

    // As many whole strings as come to fewer than MAX_PATH units.
    static FilterBuffer filterOf(std::wstring_view list) {
        FilterBuffer made{};
        if (const std::size_t end = list.rfind(L'\0', MAX_PATH - 2); end != list.npos)
            list.copy(made.data(), end);
        return made;
    }

    // A buffer like another record's, to replace `own`.
    template <class Buffer>
    static Buffer copyOf(const wchar_t* units, DWORD capacity, Buffer& own) {
        Buffer copy(capacity);
        const std::wstring_view list = listAt(units, readableAt(units, capacity, own.buffer()));
        if (list.size() <= copy.buffer().size())
            std::ranges::copy(list, copy.buffer().begin());
        return copy;
    }

    void attachBuffers() {
        file.attachTo(*this);
        fileTitle.attachTo(*this);
        lpstrFilter = filter.data();
    }

    FileBuffer file;
    FileTitleBuffer fileTitle;
    FilterBuffer filter{};
    TitleBuffer title{};
};

constexpr Member<FileDialog> members[] = {
    accessors<&FileDialog::GetFile, &FileDialog::SetFile>("+File:[STRING, LIST]"),
    accessors<&FileDialog::GetFilter, &FileDialog::SetFilter>("+Filter:LIST=[[STRING,STRING]]"),
    forwarded<&FileDialog::titleText, &FileDialog::SetTitle>("+Title:STRING"),
    forwarded<FileDialog::InitialDir{}>("+InitialDir:STRING"),
    forwarded<FileDialog::DefExt{}>("+DefExt:STRING"),
    field<&FileDialog::nFilterIndex>("+FilterIndex:INT=1BASE"),
    forwarded<&FileDialog::nMaxFile, &FileDialog::SetMaxFile>("+MaxFile:INT"),
    forwarded<&FileDialog::nMaxFileTitle, &FileDialog::SetMaxFileTitle>("+MaxFileTitle:INT"),
    field<&FileDialog::Flags>("+Flags:INT"),
    field<&FileDialog::hInstance>("+HInstance:INT"),
    field<&FileDialog::hwndOwner>("+HwndOwner:INT"),
    listed("-nFileOffset;:WORD"),
    field<&FileDialog::nFileOffset>("-FileOffset:DWORD"),
    field<&FileDialog::nFileExtension>("-FileExtension"),

    method<&FileDialog::SetTitle>("SetTitle"),
    method<&FileDialog::InitialDir::set>("SetInitialDir"),
    method<&FileDialog::DefExt::set>("SetDefExt"),
    method<&FileDialog::SetMaxFile>("SetMaxFile"),
    method<&FileDialog::SetMaxFileTitle>("SetMaxFileTitle"),

    DWORD_CONSTANT(OFN_READONLY),
    DWORD_CONSTANT(OFN_OVERWRITEPROMPT),
    DWORD_CONSTANT(OFN_HIDEREADONLY),
    DWORD_CONSTANT(OFN_NOCHANGEDIR),
    DWORD_CONSTANT(OFN_SHOWHELP),
    DWORD_CONSTANT(OFN_ENABLEHOOK),
    DWORD_CONSTANT(OFN_ENABLETEMPLATE),
    DWORD_CONSTANT(OFN_ENABLETEMPLATEHANDLE),
    DWORD_CONSTANT(OFN_NOVALIDATE),
    DWORD_CONSTANT(OFN_ALLOWMULTISELECT),
    DWORD_CONSTANT(OFN_EXTENSIONDIFFERENT),
    DWORD_CONSTANT(OFN_PATHMUSTEXIST),
    DWORD_CONSTANT(OFN_FILEMUSTEXIST),
    DWORD_CONSTANT(OFN_CREATEPROMPT),
    DWORD_CONSTANT(OFN_SHAREAWARE),
    DWORD_CONSTANT(OFN_NOREADONLYRETURN),
    DWORD_CONSTANT(OFN_NOTESTFILECREATE),
    DWORD_CONSTANT(OFN_NONETWORKBUTTON),
    DWORD_CONSTANT(OFN_NOLONGNAMES),
    DWORD_CONSTANT(OFN_EXPLORER),
    DWORD_CONSTANT(OFN_NODEREFERENCELINKS),
    DWORD_CONSTANT(OFN_LONGNAMES),
    DWORD_CONSTANT(OFN_ENABLEINCLUDENOTIFY),
    DWORD_CONSTANT(OFN_ENABLESIZING),
    DWORD_CONSTANT(OFN_DONTADDTORECENT),
    DWORD_CONSTANT(OFN_FORCESHOWHIDDEN),
    DWORD_CONSTANT(OFN_EX_NOPLACESBAR),
    DWORD_CONSTANT(OFN_SHAREFALLTHROUGH),
    DWORD_CONSTANT(OFN_SHARENOWARN),
    DWORD_CONSTANT(OFN_SHAREWARN),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "OPENFILENAME",
    .XtraClassId = guid("{A2BC3D54-B257-490F-96A5-DE88C51E2536}"),
    .RegisterClassId = guid("{CFAC62D9-F9B2-4DF9-83DA-A35BC2073647}"),
    .protocol = DirectStyle + DirectorCodeForwarded + VoidSetters,
    .commonBlock = common::Dialogs,
});

} // namespace casement
