#include "host/Module.h"

#include <ole2.h>

#include <cstring>

namespace casement::host {
namespace {

// The registry, as far as a scripting Xtra writes to it.
struct Registry final : Counted<IMoaRegistryCache> {
    struct Entry final : Counted<IMoaRegistryEntry> {
        Status __stdcall Put(std::int32_t type, const void* value, std::int32_t size,
                             const char* key) override {
            if (type != TextType || size != 0 || std::strcmp(key, "msgTable") != 0)
                return ErrNotSupported;
            written.messageTable = static_cast<const char*>(value);
            return Ok;
        }

        Module::Registration written{};
    } entry;

    Status __stdcall AddEntry(void* dictionary, const GUID& classId, const GUID& interfaceId,
                              IMoaRegistryEntry** out) override {
        if (dictionary != this || interfaceId != IMoaMmXScript::Id)
            return ErrNotSupported;
        entry.written.classId = classId;
        *out = &entry;
        return Ok;
    }
};

} // namespace

// The header at the start of an instance's block. What the host needs beyond it lies in front of the block.
class Module::Instance final : public IMoaUnknown {
public:
    static Instance* make(Module& module, const GUID& classId) {
        std::uint32_t size = 0;
        InstanceInitFunction* init = nullptr;
        InstanceFreeFunction* free = nullptr;
        if (module.exported<DllGetClassFormFunction>("DllGetClassForm")(&classId, &size, &init, &free) != Ok)
            return nullptr;
        void* block = module.allocator.Allocate(sizeof(Preface) + size);
        if (!block)
            return nullptr;
        std::memset(block, 0, sizeof(Preface) + size);
        auto* preface = new (block) Preface{module, classId, free};
        auto* instance = new (preface + 1) Instance(module);
        init(instance->header());
        return instance;
    }

    Status __stdcall QueryInterface(const GUID& interfaceId, void** out) override {
        *out = nullptr;
        auto* getInterface = preface().module.exported<DllGetInterfaceFunction>("DllGetInterface");
        return getInterface(header(), &preface().classId, &interfaceId, out);
    }

    std::uint32_t __stdcall AddRef() override { return ++preface().references; }

    std::uint32_t __stdcall Release() override {
        const std::uint32_t left = --preface().references;
        if (left == 0) {
            preface().free(header());
            HostAllocator->Free(&preface());
        }
        return left;
    }

private:
    struct alignas(InstanceAlignment) Preface {
        Module& module;
        GUID classId;
        InstanceFreeFunction* free;
        std::uint32_t references = 1;
    };

    explicit Instance(Module& module) : HostCallback(&module.callback), HostAllocator(&module.allocator) {}

    InstanceHeader* header() { return reinterpret_cast<InstanceHeader*>(this); }
    Preface& preface() { return reinterpret_cast<Preface*>(this)[-1]; }

    [[maybe_unused]] IMoaCallback* HostCallback;
    IMoaAllocator* HostAllocator;
};

Module::Module(const std::filesystem::path& file, IMoaCallback& callback, Allocator& allocator,
               Ledger& ledger)
    : fileName(file.filename().string()), library(LoadLibraryW(file.c_str())), callback(callback),
      allocator(allocator), ledger(ledger) {
    if (!library)
        throw std::runtime_error("cannot load " + file.string() + ": error " +
                                 std::to_string(GetLastError()));
}

Module::~Module() {
    if (isBusy())
        ledger.fault(fileName + " is still busy");
    library.reset();
    if (GetModuleHandleA(fileName.c_str()))
        ledger.fault(fileName + " does not unload");
}

std::vector<ClassInfoEntry> Module::classInfo() const {
    ClassInfoEntry* list = nullptr;
    if (exported<DllGetClassInfoFunction>("DllGetClassInfo")(&allocator, &list) != Ok)
        throw std::runtime_error(fileName + " does not list its classes");
    std::vector<ClassInfoEntry> entries;
    for (const ClassInfoEntry* entry = list; entry->classId != GUID_NULL || entry->interfaceId != GUID_NULL;
         ++entry)
        entries.push_back(*entry);
    allocator.Free(list);
    return entries;
}

Module::Registration Module::registerClass() {
    for (const ClassInfoEntry& entry : classInfo()) {
        const auto instance = entry.interfaceId == IMoaRegister::Id ? newInstance(entry.classId) : nullptr;
        const auto registrar = instance ? query<IMoaRegister>(*instance) : nullptr;
        if (Registry registry; registrar && registrar->Register(&registry, &registry) == Ok) {
            ledger.expectNone(registry.references + registry.entry.references, "a reference to the registry");
            return registry.entry.written;
        }
    }
    throw std::runtime_error(fileName + " does not register");
}

Ref<IMoaUnknown> Module::newInstance(const GUID& classId) {
    return Ref<IMoaUnknown>(Instance::make(*this, classId));
}

bool Module::isBusy() const {
    return exported<decltype(DllCanUnloadNow)>("DllCanUnloadNow")() != S_OK;
}

} // namespace casement::host
