#include "framework/Dispatch.h"

#include "framework/CommonMembers.h"
#include "framework/Declaration.h"

#include <unordered_map>

namespace casement {
namespace {

// Index values beyond these are not passed on.
constexpr std::size_t MostIndexes = 2;

// What one name is: a property to read, a property to write, a method, or several of these.
struct Answers {
    Thunk* read = nullptr;
    Thunk* write = nullptr;
    Thunk* method = nullptr;
    bool writeIsForwarded = false;
    bool methodAnswersOne = false; // in place of void
};

using SymbolTable = std::unordered_map<LingoSymbol, Answers>;

void addRow(SymbolTable& table, const MoaUtils& utils, const Row& row) {
    const auto answersTo = [&](std::string_view prefix) -> Answers& {
        LingoSymbol symbol{};
        check(utils.SymbolFromString(std::string(prefix).append(row.name()).c_str(), symbol));
        return table[symbol];
    };
    const auto addMethod = [&](std::string_view prefix, Thunk* method, bool answersOne) {
        if (Answers* answers = method ? &answersTo(prefix) : nullptr; answers && !answers->method) {
            answers->method = method;
            answers->methodAnswersOne = answersOne;
        }
    };

    if (row.read || row.write) {
        Answers& answers = answersTo("");
        if (!answers.read)
            answers.read = row.read;
        if (!answers.write) {
            answers.write = row.write;
            answers.writeIsForwarded = row.route != Route::Direct;
        }
    }
    addMethod("", row.method, false);
    if (row.route == Route::Accessors) {
        addMethod("Get", row.read, false);
        addMethod("Set", row.write, !xtra.has(VoidSetters));
    }
}

// Symbols outlive the module, so the first call into any object fills this for all of them.
SymbolTable symbolTable;

[[gnu::noinline]] void fillSymbolTable(const MoaUtils& utils) {
    SymbolTable table; // kept only if it gets complete
    for (const Row& row : commonRows())
        addRow(table, utils, row);
    for (const Row& row : xtra.rows)
        addRow(table, utils, row);
    symbolTable = std::move(table);
}

const Answers& answersTo(CScript& script, LingoSymbol name) {
    static constexpr Answers Nothing;
    if (symbolTable.empty())
        fillSymbolTable(script.utils);
    const auto found = symbolTable.find(name);
    return found == symbolTable.end() ? Nothing : found->second;
}

Values passedOn(Values indexes) {
    return indexes.first(std::min(indexes.size(), MostIndexes));
}

} // namespace

// Flattened, like callMethod: the lookup costs less than calling it would.
[[gnu::flatten]] Status readProperty(CScript& script, LingoSymbol name, Values indexes, LingoValue& result) {
    const Answers& answers = answersTo(script, name);
    if (!answers.read)
        return ErrUnknownProperty;
    Call call{script, passedOn(indexes)};
    result = answers.read(call).release();
    return Ok;
}

Status writeProperty(CScript& script, LingoSymbol name, Values indexes, const LingoValue& value) {
    const Answers& answers = answersTo(script, name);
    if (!answers.write)
        return ErrUnknownProperty;
    indexes = answers.writeIsForwarded ? passedOn(indexes) : Values();
    LingoValue arguments[MostIndexes + 1];
    *std::ranges::copy(indexes, arguments).out = value;
    Call call{script, Values(arguments, indexes.size() + 1), !answers.writeIsForwarded};
    answers.write(call);
    return Ok;
}

[[gnu::flatten]] Status callMethod(CScript& script, LingoSymbol name, Values arguments, LingoValue& result) {
    const Answers& answers = answersTo(script, name);
    if (!answers.method)
        return ErrUnknownHandler;
    Call call{script, arguments};
    OwnedValue answer = answers.method(call);
    if (answers.methodAnswersOne && answer.raw().isVoid())
        answer = toValue(script, 1);
    result = answer.release();
    return Ok;
}

} // namespace casement
