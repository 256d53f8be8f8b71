/*
 * Turns the host's services into plain methods that take references and answer a Status. Most
 * methods name one member function of a service; call works out the service from it, and with
 * fetches that service through the callback and runs the operation on it. Attach has to store a
 * callback before any other method runs, since none of them tests it for null. No service is kept
 * between calls.
 */
#pragma once

#include "framework/Moa.h"
#include "framework/Ref.h"

namespace casement {

// The host's services. Each operation asks the host for its service, calls it and releases it again; when
// the host refuses the service, it answers the refusal and leaves its outputs alone.
//
// Plug-ins use ValueView and OwnedValue (Value.h) instead, which turn failures into exceptions.
class MoaUtils {
public:
    // share takes the new reference before the assignment drops the old one, so attaching the same
    // pointers again cannot free them in between.
    void Attach(IMoaCallback* callback, IMoaAllocator* allocator) {
        HostCallback = share(callback);
        HostAllocator = share(allocator);
    }

    // Null when the class is not installed.
    Ref<IMoaMmXValue> CreateObject(const GUID& classId) const {
        void* object = nullptr;
        const bool made = HostCallback->CreateObject(classId, IMoaMmXValue::Id, &object) == Ok;
        // The Ref takes over the reference that came with the object, so none is added. Any status
        // but Ok becomes null, and the caller does not learn the reason.
        return Ref<IMoaMmXValue>(made ? static_cast<IMoaMmXValue*>(object) : nullptr);
    }

    // ValueView::property puts the pointer into a Ref, which releases it later: the caller owns
    // what it gets.
    Status ObjectFromValue(const LingoValue& value, IMoaMmXValue*& out) const {
        return call<&ObjectValueService::ObjectFromValue>(&value, &out);
    }
    Status ValueFromObject(IMoaMmXValue& object, LingoValue& out) const {
        return call<&ObjectValueService::ValueFromObject>(&object, &out);
    }
    Status IsObjectValue(const LingoValue& value, bool& out) const {
        // The service answers a bool and no Status, so the lambda stores it and then yields Ok
        // through the comma. `out` is written only if the service was obtained.
        return with<ObjectValueService>(
            [&](auto& service) { return out = service.IsObjectValue(&value), Ok; });
    }

    Status SymbolFromString(const char* name, LingoSymbol& out) const {
        return call<&ValueService::SymbolFromString>(name, &out);
    }
    Status TypeOfValue(const LingoValue& value, ValueType& out) const {
        return call<&ValueService::TypeOfValue>(&value, &out);
    }
    Status KeepValue(const LingoValue& value) const { return call<&ValueService::KeepValue>(&value); }
    Status ReleaseValue(LingoValue& value) const { return call<&ValueService::ReleaseValue>(&value); }
    Status IntegerFromValue(const LingoValue& value, std::int32_t& out) const {
        return call<&ValueService::IntegerFromValue>(&value, &out);
    }
    Status SymbolFromValue(const LingoValue& value, LingoSymbol& out) const {
        return call<&ValueService::SymbolFromValue>(&value, &out);
    }
    Status FloatFromValue(const LingoValue& value, double& out) const {
        return call<&ValueService::FloatFromValue>(&value, &out);
    }
    Status StringLengthOfValue(const LingoValue& value, std::int32_t& out) const {
        return call<&ValueService::StringLengthOfValue>(&value, &out);
    }
    // Each success needs a ReturnString for the same value once the bytes have been read;
    // BorrowedString in Value.cpp pairs the two.
    Status BorrowString(const LingoValue& value, const char*& out) const {
        return call<&ValueService::BorrowString>(&value, &out);
    }
    Status ReturnString(const LingoValue& value) const { return call<&ValueService::ReturnString>(&value); }
    Status PointFromValue(const LingoValue& value, LingoPoint& out) const {
        return call<&ValueService::PointFromValue>(&value, &out);
    }
    Status ValueFromInteger(std::int32_t integer, LingoValue& out) const {
        return call<&ValueService::ValueFromInteger>(integer, &out);
    }
    Status ValueFromSymbol(LingoSymbol symbol, LingoValue& out) const {
        return call<&ValueService::ValueFromSymbol>(symbol, &out);
    }
    Status ValueFromFloat(double number, LingoValue& out) const {
        return call<&ValueService::ValueFromFloat>(number, &out);
    }
    Status ValueFromString(const char* text, LingoValue& out) const {
        return call<&ValueService::ValueFromString>(text, &out);
    }
    Status ValueFromPoint(const LingoPoint& point, LingoValue& out) const {
        return call<&ValueService::ValueFromPoint>(&point, &out);
    }

    Status NewList(LingoValue& out) const { return call<&ListService::NewList>(&out); }
    Status ListAppend(const LingoValue& list, const LingoValue& value) const {
        return call<&ListService::ListAppend>(&list, &value);
    }
    Status ListCount(const LingoValue& list, std::int32_t& out) const {
        // Ok says only that the service was reached. The count carries no status of its own.
        return with<ListService>([&](auto& service) { return out = service.ListCount(&list), Ok; });
    }
    Status ListItemAt(const LingoValue& list, std::int32_t indexFrom1, LingoValue& out) const {
        return call<&ListService::ListItemAt>(&list, indexFrom1, &out);
    }
    Status NewPropList(LingoValue& out) const { return call<&ListService::NewPropList>(&out); }
    Status PropListAdd(const LingoValue& list, const LingoValue& key, const LingoValue& value) const {
        return call<&ListService::PropListAdd>(&list, &key, &value);
    }
    // A failure can come from the refused service or from the lookup itself; ValueView::entry asks
    // for the service again to tell them apart.
    Status PropListGet(const LingoValue& list, const LingoValue& key, LingoValue& out) const {
        return call<&ListService::PropListGet>(&list, &key, &out);
    }

    Status ColorFromValue(const LingoValue& value, LingoColor& out) const {
        return call<&ColorService::ColorFromValue>(&value, &out);
    }
    Status ValueFromColor(const LingoColor& color, LingoValue& out) const {
        return call<&ColorService::ValueFromColor>(&color, &out);
    }

    Status MovieFromIndex(std::int32_t windowIndex, HostMovie*& out) const {
        return call<&PlayerService::MovieFromIndex>(windowIndex, &out);
    }

private:
    // Runs `use` on the service while the Ref holds it, so `use` must not let the service escape.
    // A host that reports success but leaves the pointer null gives ErrNoInterface, and `use` is
    // not run.
    template <class Service>
    Status with(const auto& use) const {
        void* answer = nullptr;
        if (const Status refusal = HostCallback->QueryInterface(Service::Id, &answer))
            return refusal;
        const Ref<Service> service(static_cast<Service*>(answer));
        return service ? use(*service) : ErrNoInterface;
    }

    // Has no body because only its return type is read, inside decltype. Given
    // &ListService::NewList, it deduces ListService.
    template <class Operation, class Service>
    static Service* serviceOf(Operation Service::*);

    // The arguments are taken by value, so an output has to be passed as a pointer, as the methods
    // above do with &out; a bare reference would be filled in a copy.
    template <auto Operation>
    Status call(auto... arguments) const {
        using Service = std::remove_pointer_t<decltype(serviceOf(Operation))>;
        return with<Service>([&](Service& service) { return (service.*Operation)(arguments...); });
    }

    Ref<IMoaCallback> HostCallback;
    Ref<IMoaAllocator> HostAllocator;
};

} // namespace casement
