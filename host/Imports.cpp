#include "host/Imports.h"

#include <span>
#include <stdexcept>
#include <utility>

namespace casement::host {
namespace {

template <class T>
T* at(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

template <class T>
T* directory(HMODULE module, int index) {
    const auto* headers = at<IMAGE_NT_HEADERS>(module, at<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return at<T>(module, headers->OptionalHeader.DataDirectory[index].VirtualAddress);
}

} // namespace

std::vector<Import> importsOf(HMODULE module) {
    std::vector<Import> imports;
    auto* library = directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
    for (; library->Name; ++library) {
        auto** entry = at<void*>(module, library->FirstThunk);
        for (auto* name = at<DWORD>(module, library->OriginalFirstThunk); *name; ++name, ++entry) {
            const char* function = IMAGE_SNAP_BY_ORDINAL(*name)
                                       ? ""
                                       : at<char>(module, *name + offsetof(IMAGE_IMPORT_BY_NAME, Name));
            imports.push_back({at<char>(module, library->Name), function, entry});
        }
    }
    return imports;
}

std::vector<std::string> exportsOf(HMODULE module) {
    const auto* exports = directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    for (const DWORD name : std::span(at<DWORD>(module, exports->AddressOfNames), exports->NumberOfNames))
        names.emplace_back(at<char>(module, name));
    return names;
}

void** findImport(HMODULE module, std::string_view function) {
    for (const Import& imported : importsOf(module))
        if (imported.function == function)
            return imported.entry;
    return nullptr;
}

void* replaceImport(void** entry, void* replacement) {
    DWORD protection = 0;
    VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
    void* original = std::exchange(*entry, replacement);
    VirtualProtect(entry, sizeof *entry, protection, &protection);
    return original;
}

ImportSwap::ImportSwap(HMODULE module, std::string_view function, void* replacement)
    : entry(findImport(module, function)) {
    if (!entry)
        throw std::invalid_argument("the module does not import " + std::string(function));
    original = replaceImport(entry, replacement);
}

} // namespace casement::host
