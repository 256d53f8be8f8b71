#include "framework/CScript.h"

#include "framework/Declaration.h"
#include "framework/Text.h"

namespace casement {

void CScript::setDirectorCode(std::string_view name) {
    storeCut(DirectorCode, name);
}

ScriptUse::ScriptUse(CScript& script) : script(script) {
    if (script.uses == 0) {
        std::construct_at(&script.utils)->Attach(script.header.HostCallback, script.header.HostAllocator);
        script.setDirectorCode(xtra.initialDirectorCode);
        try {
            xtra.data.construct(script);
        } catch (...) {
            std::destroy_at(&script.utils);
            throw;
        }
    }
    ++script.uses;
}

ScriptUse::~ScriptUse() {
    if (--script.uses == 0) {
        xtra.data.destroy(script);
        std::destroy_at(&script.utils);
    }
}

} // namespace casement
