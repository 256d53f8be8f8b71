// The one header that a plug-in needs. A plug-in is a table of members (Members.h) and a declaration:
//
//     constexpr Member<RECT> members[] = {
//         method<&::OffsetRect>("OffsetRect(x:int, y:int):BOOL"),
//         field<&RECT::left>("+left:LONG"),
//     };
//     constinit Declaration xtra = declare<members>({.name = "RECT", ...});
//
// Its data is the type that the table names. A plain record starts zeroed, Pointer answers its address, and
// SetData copies over it. A class changes that by having:
//
//     Data(), Data(CScript&)              to start otherwise
//     void setData(const void* source)    needed unless the data is a plain record; `source` may be null
//     Record& record()                    the record, if the data only holds one
//     const void* pointer()               if Pointer is not the address of the record
//     void handleNotification(CScript&)   to be a notification client
#pragma once

#include "framework/CommonBlocks.h"
#include "framework/Declaration.h"
#include "framework/Members.h"

#include <array>
#include <new>

namespace casement {

// The data of a plug-in that wraps a handle. It never closes it.
template <class Type>
struct Handle {
    Type handle = nullptr;

    Type& record() { return handle; }
};

// A record that starts with its own size in one of its fields.
template <auto SizeField>
struct Sized : RecordOf<SizeField> {
    Sized() : RecordOf<SizeField>{} { this->*SizeField = sizeof(RecordOf<SizeField>); }
};

template <class Data>
struct OperationsOn {
    static_assert(alignof(Data) <= InstanceAlignment);

    static Data& dataOf(CScript& script) { return *static_cast<Data*>(script.data()); }

    static void construct(CScript& script) {
        if constexpr (!std::is_aggregate_v<Data> && std::constructible_from<Data, CScript&>)
            new (script.data()) Data(script);
        else
            new (script.data()) Data();
    }

    static void destroy(CScript& script) { std::destroy_at(&dataOf(script)); }

    static void setData(CScript& script, const void* source) {
        if constexpr (requires { dataOf(script).setData(source); }) {
            dataOf(script).setData(source);
        } else {
            static_assert(std::is_trivially_copyable_v<Data> && !std::is_empty_v<Data>,
                          "It needs setData().");
            if (source)
                std::memmove(script.data(), source, sizeof(Data));
        }
    }

    static const void* pointer(CScript& script) {
        if constexpr (requires { dataOf(script).pointer(); })
            return dataOf(script).pointer();
        else if constexpr (requires { dataOf(script).record(); })
            return &dataOf(script).record();
        else
            return script.data();
    }

    static consteval DataOperations all() {
        DataOperations operations{sizeof(Data), construct, destroy, setData, pointer, nullptr};
        if constexpr (requires(CScript & script) { dataOf(script).handleNotification(script); })
            operations.handleNotification = [](CScript& script) {
                dataOf(script).handleNotification(script);
            };
        return operations;
    }
};

template <const auto&... Tables>
inline constexpr auto RowsOf = [] {
    std::array<Row, (std::size(Tables) + ...)> rows{};
    auto next = rows.begin();
    ((next = std::copy(std::begin(Tables), std::end(Tables), next)), ...);
    return rows;
}();

// Several tables are joined in order, so that twins can share one.
template <const auto& Table, const auto&... MoreTables>
consteval Declaration declare(Declaration declaration) {
    using TableRow = std::remove_cvref_t<decltype(Table[0])>;
    static_assert((std::same_as<TableRow, std::remove_cvref_t<decltype(MoreTables[0])>> && ...));
    declaration.rows = RowsOf<Table, MoreTables...>;
    declaration.data = OperationsOn<typename TableRow::Data>::all();
    return declaration;
}

} // namespace casement
