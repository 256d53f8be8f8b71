// A stand-in for Director: enough of a host to load the plug-ins and call them as a script would. It is
// strict, knowing all that is still alive, and it can be made to fail. It is no Lingo interpreter.
#pragma once

#include "host/Companions.h"
#include "host/HeapWatch.h"
#include "host/Module.h"
#include "host/Player.h"
#include "host/ValueServices.h"

namespace casement::host {

// The folder of .x32 files: "xtras", beside the folder of the running program.
std::filesystem::path xtrasFolder();

// The Lingo names of the plug-ins that the build made, in order, from the list that it writes beside their
// folder: "xtras.txt", a name a line. A file that an older build left in the folder is none of them.
std::vector<std::string> installedXtras(const std::filesystem::path& folder = xtrasFolder());

// Only one may exist at a time. It loads a plug-in when it is first needed.
class Host final : private Counted<IMoaCallback> {
public:
    // Watching the plug-ins' own allocations slows them, so measurements go without.
    enum class Heap { Watched, Unwatched };

    explicit Host(Heap heap = Heap::Watched);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& current();

    // new(xtra name). Void if the plug-in could not make its object.
    Value create(const std::string& name);

    Module& module(const std::string& name) { return load(name).module; }

    // Unloads the plug-ins, and answers every rule they broke and everything they left behind.
    // No Value may be left, and the host may be used again.
    std::vector<std::string> finish();

    // Making things go wrong. For allocations, see Ledger.
    void refuseService(const GUID& id) { withheld.push_back(id); }
    void lackClass(const GUID& id) { withheld.push_back(id); }
    void lackEveryClass() { withheld.push_back(EveryClass); }
    void withholdNothing() { withheld.clear(); }

    IMoaCallback& callback() { return *this; }

    // Every class that a plug-in has asked the host to make an object of, once each.
    std::vector<GUID> classesAsked;

    Ledger ledger;
    Allocator allocator{ledger};
    HeapWatch heap{ledger};
    Store store{ledger};

    Values values{ledger, store};
    Lists lists{ledger, store};
    ObjectValues objectValues{ledger, store};
    Colors colors{ledger, store};
    Player player{ledger};
    Notifications notifications{ledger};

private:
    static constexpr GUID EveryClass{};

    struct Loaded {
        Loaded(Host& host, const std::string& name);

        Module module;
        GUID classId;
    };

    Status __stdcall QueryInterface(const GUID& interfaceId, void** out) override;
    Status __stdcall CreateObject(const GUID& classId, const GUID& interfaceId, void** out) override;

    Loaded& load(const std::string& name);
    Loaded* loadClass(const GUID& classId);
    bool isWithheld(const GUID& id) const;

    Heap heapMode;
    std::vector<GUID> withheld;
    std::map<std::string, Loaded> loaded;
};

} // namespace casement::host
