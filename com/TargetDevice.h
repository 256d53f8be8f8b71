#pragma once

#include "com/Records.h"

namespace casement {

// Owns the target device of a FORMATETC.
class TargetDevice {
public:
    // Points the format at a copy of `source`. One too short for its fixed fields, or too long to allocate,
    // is no device.
    void replace(FORMATETC& format, const DVTARGETDEVICE* source) {
        const bool isWhole = source && source->tdSize >= offsetof(DVTARGETDEVICE, tdData);
        block = isWhole ? TaskBlock(source, source->tdSize) : TaskBlock();
        format.ptd = block.as<DVTARGETDEVICE>();
    }

private:
    TaskBlock block;
};

} // namespace casement
