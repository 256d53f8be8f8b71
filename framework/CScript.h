#pragma once

#include "framework/MoaUtils.h"

#include <string_view>

namespace casement {

// An instance of a plug-in's value class, as the host allocates it: this record, then the plug-in's data.
// The host's zeros are its empty state; it is filled for as long as a ScriptUse of it exists.
struct alignas(InstanceAlignment) CScript {
    InstanceHeader header;
    int uses;
    union {
        MoaUtils utils;
    };
    // The character set of the script's side of every text conversion.
    char DirectorCode[256];

    CScript() = delete;
    ~CScript() = delete;

    static CScript& of(InstanceHeader& header) { return *reinterpret_cast<CScript*>(&header); }

    void* data() { return this + 1; }

    void setDirectorCode(std::string_view name);
};

// Keeps an instance's data alive: the first use constructs it, and the last to end destroys it.
class ScriptUse {
public:
    explicit ScriptUse(CScript& script);
    ~ScriptUse();
    ScriptUse(const ScriptUse&) = delete;
    ScriptUse& operator=(const ScriptUse&) = delete;

private:
    CScript& script;
};

} // namespace casement
