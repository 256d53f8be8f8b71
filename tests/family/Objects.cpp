// Which objects each plug-in takes from a script and which it makes, against its row. Plug-ins meet only
// through such objects, so a type read by mistake as an integer, or a class made under a wrong id, would
// break a movie that hands objects from one plug-in to another.
#include "tests/family/Driver.h"

#include <set>

namespace casement::tests {
namespace {

// An object of another Xtra that counts the reads of its Pointer, and otherwise answers as `inner` does.
class Probe final : public ForeignValue<Probe> {
public:
    explicit Probe(Value inner) : inner(std::move(inner)) {}

    Status __stdcall SetData(const void*) override { return Ok; }
    Status __stdcall GetProp(const LingoValue*, LingoSymbol name, std::int32_t count,
                             const LingoValue* indexes, LingoValue* result) override {
        if (name == symbolOf("Pointer"))
            ++pointerReads;
        return inner.object().GetProp(&inner.raw(), name, count, indexes, result);
    }
    Status __stdcall SetProp(LingoSymbol name, std::int32_t count, const LingoValue* indexes,
                             const LingoValue* value) override {
        return inner.object().SetProp(name, count, indexes, value);
    }
    Status __stdcall CallHandler(HandlerCall*) override { return ErrUnknownHandler; }
    Status __stdcall PrintedForm(LingoValue* out) override { return inner.object().PrintedForm(out); }
    Status __stdcall SymbolName(LingoSymbol* out) override { return inner.object().SymbolName(out); }

    int pointerReads = 0;

private:
    Value inner;
};

// The Lingo name of a plug-in or companion class.
std::string nameOfClass(const GUID& id) {
    for (const XtraFacts& row : family())
        if (row.valueClass == textOf(id))
            return std::string(row.name);
    if (const Ref<IMoaMmXValue> companion = makeCompanion(id)) {
        LingoValue printed{};
        companion->PrintedForm(&printed);
        return Value::adopt(printed).text();
    }
    return textOf(id);
}

using Objects = Driven;

// Each parameter in turn is given an object, and the others what a script would plainly give.
TEST_P(Objects, ReadsObjectsOfTheTypesInItsRow) {
    std::set<std::string> read;
    for (const Access& access : answered()) {
        for (std::size_t position = 0; position < access.parameterTypes.size(); ++position) {
            const std::string& type = access.parameterTypes[position];
            Arguments arguments = plausibleArguments(access, false);
            auto* probe = new Probe(objectOfType(type));
            arguments[position] = Value::holding(Ref<IMoaMmXValue>(probe));
            perform(host.create(name()), access, arguments);
            if (probe->pointerReads > 0)
                read.insert(type);
        }
    }
    EXPECT_EQ(read, std::set<std::string>(facts().reads.begin(), facts().reads.end()));
}

// Some classes are made only in states that Windows must first be brought to: these have their own tests.
TEST_P(Objects, MakesOnlyObjectsOfTheClassesInItsRow) {
    forEachAccess([&](const Access& access, const Arguments& arguments) {
        perform(host.create(name()), access, arguments);
    });
    std::set<std::string> made;
    for (const GUID& id : host.classesAsked)
        made.insert(nameOfClass(id));

    std::set<std::string> expected(facts().makes.begin(), facts().makes.end());
    if (!facts().has(NoIid))
        expected.insert("GUID");
    EXPECT_THAT(made, testing::IsSubsetOf(expected));
}

FOR_EVERY_XTRA(Objects);

} // namespace
} // namespace casement::tests
