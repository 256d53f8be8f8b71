#pragma once

#include "framework/Ref.h"
#include "framework/Unique.h"
#include "host/Blocks.h"

#include <bit>
#include <filesystem>

namespace casement::host {

// One .x32 file, loaded.
class Module {
public:
    // Throws std::runtime_error if the file is no plug-in.
    Module(const std::filesystem::path& file, IMoaCallback& callback, Allocator& allocator, Ledger& ledger);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    HMODULE handle() const { return library.get(); }

    template <class Function>
    Function* exported(const char* name) const {
        const FARPROC function = GetProcAddress(library.get(), name);
        if (!function)
            throw std::runtime_error(fileName + " does not export " + name);
        return std::bit_cast<Function*>(function);
    }

    // What DllGetClassInfo lists, without the terminator.
    std::vector<ClassInfoEntry> classInfo() const;

    // Runs the registration class, as the host does once for each file it finds.
    struct Registration {
        GUID classId;
        std::string messageTable;
    };
    Registration registerClass();

    // Null without memory. Each QueryInterface on the instance makes a new interface object.
    Ref<IMoaUnknown> newInstance(const GUID& classId);

    bool isBusy() const;

private:
    class Instance;

    std::string fileName;
    Unique<&::FreeLibrary> library;
    IMoaCallback& callback;
    Allocator& allocator;
    Ledger& ledger;
};

} // namespace casement::host
