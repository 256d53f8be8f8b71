// The services through which plug-ins make and read values.
#pragma once

#include "host/Store.h"

namespace casement::host {

// The status of a reading of the wrong type. Any nonzero one would do.
inline constexpr Status ErrWrongType{0x800407d0};

template <class Service>
class StoreService : public Counted<Service> {
public:
    StoreService(Ledger& ledger, Store& store) : ledger(ledger), store(store) {}

protected:
    Status make(Content&& content, LingoValue* out) {
        if (!ledger.mayAllocate())
            return ErrNoMemory;
        *out = store.add(std::move(content));
        return Ok;
    }

    template <class Held, class Out>
    Status read(const LingoValue* value, Out* out) {
        const Held* held = store.as<Held>(*value);
        return held ? *out = *held, Ok : ErrWrongType;
    }

    Ledger& ledger;
    Store& store;
};

class Values final : public StoreService<ValueService> {
public:
    using StoreService::StoreService;

    Status __stdcall SymbolFromString(const char* name, LingoSymbol* out) override;
    Status __stdcall TypeOfValue(const LingoValue* value, ValueType* out) override;
    Status __stdcall KeepValue(const LingoValue* value) override;
    Status __stdcall ReleaseValue(LingoValue* value) override;
    Status __stdcall IntegerFromValue(const LingoValue* value, std::int32_t* out) override;
    Status __stdcall SymbolFromValue(const LingoValue* value, LingoSymbol* out) override;
    Status __stdcall FloatFromValue(const LingoValue* value, double* out) override;
    Status __stdcall StringLengthOfValue(const LingoValue* value, std::int32_t* out) override;
    Status __stdcall BorrowString(const LingoValue* value, const char** out) override;
    Status __stdcall ReturnString(const LingoValue* value) override;
    Status __stdcall PointFromValue(const LingoValue* value, LingoPoint* out) override;
    Status __stdcall ValueFromInteger(std::int32_t integer, LingoValue* out) override;
    Status __stdcall ValueFromSymbol(LingoSymbol symbol, LingoValue* out) override;
    Status __stdcall ValueFromFloat(double number, LingoValue* out) override;
    Status __stdcall ValueFromString(const char* text, LingoValue* out) override;
    Status __stdcall ValueFromPoint(const LingoPoint* point, LingoValue* out) override;

    std::int32_t borrowedStrings = 0;
    std::size_t symbolsAsked = 0;
};

class Lists final : public StoreService<ListService> {
public:
    using StoreService::StoreService;

    Status __stdcall NewList(LingoValue* out) override;
    Status __stdcall ListAppend(const LingoValue* list, const LingoValue* value) override;
    std::int32_t __stdcall ListCount(const LingoValue* list) override;
    Status __stdcall ListItemAt(const LingoValue* list, std::int32_t indexFrom1, LingoValue* out) override;
    Status __stdcall NewPropList(LingoValue* out) override;
    Status __stdcall PropListAdd(const LingoValue* list, const LingoValue* key,
                                 const LingoValue* value) override;
    Status __stdcall PropListGet(const LingoValue* list, const LingoValue* key, LingoValue* out) override;
};

class ObjectValues final : public StoreService<ObjectValueService> {
public:
    using StoreService::StoreService;

    Status __stdcall ObjectFromValue(const LingoValue* value, IMoaMmXValue** out) override;
    Status __stdcall ValueFromObject(IMoaMmXValue* object, LingoValue* out) override;
    std::int32_t __stdcall IsObjectValue(const LingoValue* value) override;
};

class Colors final : public StoreService<ColorService> {
public:
    using StoreService::StoreService;

    Status __stdcall ColorFromValue(const LingoValue* value, LingoColor* out) override;
    Status __stdcall ValueFromColor(const LingoColor* color, LingoValue* out) override;
};

} // namespace casement::host
