#include "framework/Interfaces.h"

#include "framework/Declaration.h"
#include "framework/Dispatch.h"

namespace casement {
namespace {

Values valuesAt(const LingoValue* values, std::int32_t count) {
    return values && count > 0 ? Values(values, count) : Values();
}

Status forwardPut(CScript& script, Name& method, Values arguments) {
    if (!xtra.has(PutForwarded))
        return ErrNotSupported;
    return guard([&] {
        LingoValue result;
        const Status status = callMethod(script, method.symbol(script.utils), arguments, result);
        const OwnedValue discarded(script, result);
        return status;
    });
}

} // namespace

Status CRegister_IMoaRegister::Register(IMoaRegistryCache* cache, void* dictionary) {
    return guard([&] {
        const std::string messageTable = std::string("xtra ") + xtra.name + "\nnew object me\n";
        IMoaRegistryEntry* entry = nullptr;
        if (const Status refusal = cache->AddEntry(dictionary, xtra.XtraClassId, IMoaMmXScript::Id, &entry))
            return refusal;
        return entry->Put(IMoaRegistryEntry::TextType, messageTable.c_str(), 0, "msgTable");
    });
}

Status CScript_IMoaMmXScript::CallHandler(HandlerCall* call) {
    constexpr LingoSymbol New{0};
    if (call->method != New)
        return Ok;

    MoaUtils utils; // the instance has none until its value interface exists
    utils.Attach(outer.HostCallback, outer.HostAllocator);
    const auto object = query<IMoaMmXValue>(outer.unknown());
    const Status status = object ? utils.ValueFromObject(*object, call->result) : Ok;
    if (const Values arguments = valuesAt(call->arguments, call->argumentCount); !arguments.empty()) {
        LingoValue me = arguments.front();
        utils.ReleaseValue(me);
    }
    return status;
}

Status CScript_IMoaMmXValue::SetData(const void* source) {
    return guard([&] { return xtra.data.setData(script(), source), Ok; });
}

Status CScript_IMoaMmXValue::GetProp(const LingoValue*, LingoSymbol name, std::int32_t indexCount,
                                     const LingoValue* indexes, LingoValue* result) {
    return guard([&] { return readProperty(script(), name, valuesAt(indexes, indexCount), *result); });
}

Status CScript_IMoaMmXValue::SetProp(LingoSymbol name, std::int32_t indexCount, const LingoValue* indexes,
                                     const LingoValue* value) {
    return guard([&] { return writeProperty(script(), name, valuesAt(indexes, indexCount), *value); });
}

Status CScript_IMoaMmXValue::PutContents(const LingoValue*) {
    return forwardPut(script(), "delete"_name, {});
}

Status CScript_IMoaMmXValue::PutAfter(const LingoValue* value) {
    return forwardPut(script(), "append"_name, valuesAt(value, 1));
}

Status CScript_IMoaMmXValue::CallHandler(HandlerCall* call) {
    const Values all = valuesAt(call->arguments, call->argumentCount);
    return guard([&] { return callMethod(script(), call->method, all.subspan(!all.empty()), call->result); });
}

Status CScript_IMoaMmXValue::PrintedForm(LingoValue* out) {
    return guard([&] {
        const auto text = std::string("< ") + xtra.typeName + ' ' + std::to_string(integerFrom(this)) + '>';
        *out = OwnedValue::ofString(script(), text.c_str()).release();
        return Ok;
    });
}

Status CScript_IMoaMmXValue::SymbolName(LingoSymbol* out) {
    *out = {};
    return script().utils.SymbolFromString(xtra.typeName, *out);
}

Status CScript_IMoaNotificationClient::HandleNotification(const void*, void*, void*) {
    CScript& script = CScript::of(outer);
    if (script.uses > 0) {
        // A script that runs from here may release its last reference to the object.
        const auto self = share(this);
        guard([&] {
            const ScriptUse use(script);
            xtra.data.handleNotification(script);
            return Ok;
        });
    }
    return Ok;
}

} // namespace casement
