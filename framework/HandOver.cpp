#include "framework/HandOver.h"

namespace casement {

OwnedValue HandOverObject(CScript& script, const GUID& classId, const void* source) {
    const Ref<IMoaMmXValue> object = script.utils.CreateObject(classId);
    if (!object)
        return OwnedValue(script);

    // A companion may answer these as it likes, but an object left unfilled must not pass for the real one.
    const auto checkMemory = [](Status status) { check(status == ErrNoMemory ? status : Ok); };
    const OwnedValue code = OwnedValue::ofString(script, script.DirectorCode);
    checkMemory(object->SetProp("DirectorCode"_name.symbol(script.utils), 0, nullptr, &code.raw()));
    checkMemory(object->SetData(source));

    LingoValue made;
    checkMemory(script.utils.ValueFromObject(*object, made));
    return {script, made};
}

void* ReadObjectPointer(const ValueView& argument) {
    const OwnedValue pointer = argument.property("Pointer"_name);
    return pointer.raw().isVoid() ? nullptr : pointerFrom<void*>(pointer.toInteger());
}

} // namespace casement
