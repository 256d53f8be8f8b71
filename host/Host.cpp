/*
 * Plays the host application to plug-ins: it loads them by name or by class id, answers their
 * requests for services and objects, and runs a script's "new" on them. Loaded plug-ins stay in a
 * map until finish, which closes everything down in order and then has the ledger report whatever
 * is still held. Services and classes can be withheld, to show how a plug-in copes without them.
 */
#include "host/Host.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace casement::host {
namespace {

Host* theHost = nullptr;

// Like the real host, we remember which file holds which class, so as not to load them all to find one.
std::map<std::string, GUID> knownClasses;

} // namespace

std::filesystem::path xtrasFolder() {
    // Two steps up from the program file: build/bin/tests.exe leads to build/xtras.
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path().parent_path() / "xtras";
}

std::vector<std::string> installedXtras(const std::filesystem::path& folder) {
    // The list lies beside the folder and not in it: build/xtras has build/xtras.txt.
    const std::filesystem::path list = std::filesystem::path(folder).replace_extension(".txt");
    std::ifstream file(list);
    if (!file)
        throw std::runtime_error("the build has not listed its plug-ins in " + list.string());
    std::vector<std::string> names;
    for (std::string name; std::getline(file, name);)
        if (!name.empty())
            names.push_back(name);
    std::ranges::sort(names);
    return names;
}

Host::Loaded::Loaded(Host& host, const std::string& name)
    : module(xtrasFolder() / (name + ".x32"), host, host.allocator, host.ledger) {
    const Ledger::Reprieve reprieve(host.ledger); // the real host has done this before any script runs
    // Watching starts after the module has loaded and before it registers, so what registering
    // allocates is accounted for.
    if (host.heapMode == Heap::Watched)
        host.heap.watch(module.handle());
    classId = knownClasses[name] = module.registerClass().classId;
}

Host::Host(Heap heap) : heapMode(heap) {
    // A throw from here runs no destructor, so theHost goes on naming the first host.
    if (theHost)
        throw std::logic_error("there is a host already");
    theHost = this;
}

Host::~Host() {
    // The faults that finish returns are dropped here; to see them, call finish before the host
    // goes.
    finish();
    theHost = nullptr;
}

Host& Host::current() {
    return *theHost;
}

Value Host::create(const std::string& name) {
    Loaded& xtra = load(name);
    Ref<IMoaUnknown> instance = xtra.module.newInstance(xtra.classId);
    const auto script = instance ? query<IMoaMmXScript>(*instance) : nullptr;
    if (!script)
        return {};

    // The store takes over the instance, and the handler gets it as its single argument, the way a
    // script passes "me".
    LingoValue me = store.add(std::move(instance));
    HandlerCall call{.result = {}, .argumentCount = 1, .arguments = &me};
    const Status status = script->CallHandler(&call);
    if (isWithheld(ValueService::Id)) // the handler had no way to
        store.release(me);
    if (status != Ok)
        throw ScriptError(status, "new");
    return Value::adopt(call.result);
}

// The order matters: failing and withholding end first, so that cleaning up can succeed; then
// movies close, and the plug-ins are let go. The counts come last, since whatever a plug-in gives
// back on its way out must not be taken for a leak.
std::vector<std::string> Host::finish() {
    ledger.stopFailing();
    withholdNothing();
    player.closeMovies();
    store.reportLeaks();
    loaded.clear();

    ledger.expectNone(values.borrowedStrings, "a string never returned");
    ledger.expectNone(liveCompanions(), "a companion object");
    ledger.expectNone(notifications.clientCount(), "a notification client");
    ledger.expectNone(allocator.blocks.count(), "a block of the host's");
    ledger.expectNone(heap.blocks.count(),
                      "a block of a plug-in's own, " + std::to_string(heap.blocks.bytes()) + " bytes in all");
    ledger.expectNone(heap.taskMemory.count(), "a block of task memory");
    ledger.expectNone(heap.bstrs.count(), "a BSTR");
    for (const std::int32_t count :
         {references, allocator.references, values.references, lists.references, objectValues.references,
          colors.references, player.references, notifications.references})
        ledger.expectNone(count, "a reference to a service of the host");
    return ledger.takeFaults();
}

Status Host::QueryInterface(const GUID& interfaceId, void** out) {
    const auto offer = [&](auto& service) {
        return interfaceId == service.Id && (*out = share(&service).release()) != nullptr;
    };
    *out = nullptr;
    // The first service with this id answers and ends the search. A withheld id is refused like an
    // unknown one.
    const bool given = !isWithheld(interfaceId) && (offer(values) || offer(lists) || offer(objectValues) ||
                                                    offer(colors) || offer(player) || offer(notifications));
    return given ? Ok : ErrNoInterface;
}

Status Host::CreateObject(const GUID& classId, const GUID& interfaceId, void** out) {
    *out = nullptr;
    try { // nothing may unwind through the plug-in
        // Noted before anything can refuse it, and once per class, in the order of first asking.
        if (std::ranges::find(classesAsked, classId) == classesAsked.end())
            classesAsked.push_back(classId);
        if (isWithheld(classId) || isWithheld(EveryClass))
            return ErrNoClass;
        // Companions come before plug-ins, so a class id in both would get the companion.
        if (const auto object = makeCompanion(classId))
            return ledger.mayAllocate() ? object->QueryInterface(interfaceId, out) : ErrNoMemory;
        Loaded* xtra = loadClass(classId);
        if (!xtra)
            return ErrNoClass;
        const auto instance = xtra->module.newInstance(classId);
        return instance ? instance->QueryInterface(interfaceId, out) : ErrNoMemory;
    } catch (const std::exception& error) {
        return ledger.fault(error.what());
    }
}

Host::Loaded& Host::load(const std::string& name) {
    // try_emplace constructs a Loaded, and so loads the module, just for a name that is not in the
    // map yet.
    return loaded.try_emplace(name, *this, name).first->second;
}

Host::Loaded* Host::loadClass(const GUID& classId) {
    for (const auto& [name, known] : knownClasses)
        if (known == classId)
            return &load(name);
    // Loads the plug-ins whose class is not known yet, one by one, until one matches. Those tried
    // on the way stay loaded, and their classes are known from then on.
    for (const std::string& name : installedXtras())
        if (!knownClasses.contains(name) && load(name).classId == classId)
            return &load(name);
    return nullptr;
}

bool Host::isWithheld(const GUID& id) const {
    return !withheld.empty() && std::ranges::find(withheld, id) != withheld.end();
}

} // namespace casement::host
