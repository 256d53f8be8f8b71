// The tables of a loaded module that say what it calls and what it offers.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace casement::host {

struct Import {
    std::string_view dll; // its file name, as the module names it
    std::string_view function;
    void** entry;
};

std::vector<Import> importsOf(HMODULE module);
std::vector<std::string> exportsOf(HMODULE module);

// The module's entry for a function, or null if it does not import it.
void** findImport(HMODULE module, std::string_view function);

// Answers what the entry held.
void* replaceImport(void** entry, void* replacement);

// While this lives, a module's calls of one imported function go to a replacement.
class ImportSwap {
public:
    template <class Function>
    ImportSwap(HMODULE module, std::string_view function, Function* replacement)
        : ImportSwap(module, function, reinterpret_cast<void*>(replacement)) {}
    ImportSwap(HMODULE module, std::string_view function, void* replacement);
    ~ImportSwap() { replaceImport(entry, original); }
    ImportSwap(const ImportSwap&) = delete;
    ImportSwap& operator=(const ImportSwap&) = delete;

private:
    void** entry;
    void* original = nullptr;
};

} // namespace casement::host
