// How each plug-in names itself, and which of the common names it answers, against its row.
#include "tests/family/EveryXtra.h"

namespace casement::tests {
namespace {

using Identity = EveryXtra;

TEST_P(Identity, RegistersItsNameAndClasses) {
    Module& module = host.module(name());
    const auto [classId, messageTable] = module.registerClass();
    EXPECT_EQ(textOf(classId), facts().valueClass);
    EXPECT_EQ(messageTable, "xtra " + std::string(facts().registered()) + "\nnew object me\n");

    const auto entries = module.classInfo();
    // The register class is expected in the first entry, so the order of the entries counts.
    EXPECT_EQ(textOf(entries.front().classId), facts().registerClass);
    EXPECT_EQ(entries.size(), name().starts_with("Zeb") ? 6u : 5u);
}

TEST_P(Identity, PrintsItsTypeName) {
    const std::string typeName(facts().printedName());
    const Value object = host.create(name());
    EXPECT_EQ(object.typeName(), symbolOf(typeName));
    LingoValue printed;
    EXPECT_EQ(object.object().PrintedForm(&printed), Ok);
    // The address printed is that of the object itself, not of the record that its Pointer
    // answers.
    EXPECT_EQ(Value::adopt(printed), "< " + typeName + ' ' + addressOf(&object.object()).describe() + '>');
}

TEST_P(Identity, AnswersTheCommonNamesOfItsStyle) {
    const XtraFacts& row = facts();
    const bool direct = row.reading == Properties::Direct;
    const Value object = host.create(name());
    // These two probes turn an access into yes or no: a status other than Ok counts as not
    // answered, whatever the reason.
    const auto reads = [&](const char* property) { return statusOf([&] { object[property]; }) == Ok; };
    const auto calls = [&](const char* method) { return statusOf([&] { object.call(method); }) == Ok; };

    const bool hasId = !row.has(NoIid);
    // Both names must give the same answer. ASSERT ends the test on a mismatch, so the reads below
    // do not run on an object that failed to answer.
    ASSERT_THAT((std::array{reads("IID"), reads("IID_ptr")}), testing::Each(hasId));
    if (hasId) {
        // IID answers an object whose record is the GUID, while IID_ptr answers the GUID's
        // address, so the second is dereferenced.
        EXPECT_EQ(textOf(object["IID"].record<GUID>()), row.valueClass);
        EXPECT_EQ(textOf(*object["IID_ptr"].address<GUID*>()), row.valueClass);
    }
    EXPECT_THAT((std::array{calls("IID"), calls("IID_ptr")}), testing::Each(row.has(IidMethods)));
    EXPECT_EQ(reads("Interface"), direct && !row.has(NoInterface));
    EXPECT_EQ(reads("DirectorCode"), !row.has(NoDirectorCode));
    EXPECT_EQ(reads("Pointer"), !row.has(NoPointer));
    // GetPointer is expected of an object that reads through methods whatever its flags; a direct
    // one needs the GetPointer flag.
    EXPECT_EQ(calls("GetPointer"), !direct || row.has(GetPointer));
    EXPECT_EQ(reads("PPointer"), row.has(PPointer));
    EXPECT_EQ(reads("handle"), row.has(Handle));
    EXPECT_EQ(reads("SizeOf"), row.has(SizeOf));

    EXPECT_THAT(
        (std::array{object.object().PutContents(&object.raw()), object.object().PutAfter(&object.raw())}),
        testing::Each(row.has(PutsAreCalls) ? ErrUnknownHandler : ErrNotSupported));

    // The default code has to be read before the set below replaces it.
    EXPECT_EQ(object.call("GetDirectorCode"), std::string(row.directorCode));
    object.set("DirectorCode", "value", {"index"});
    // The extra index tells the styles apart. A direct set stores "value"; through methods the
    // index becomes the first argument of the Set method, so "index" is stored.
    EXPECT_EQ(object.call("GetDirectorCode"), row.writing == Properties::Direct ? "value" : "index");
}

FOR_EVERY_XTRA(Identity);

// Not built on EveryXtra, whose SetUp skips a plug-in without a row: the test below would then be
// skipped just where it has to fail.
class Row : public testing::TestWithParam<std::string> {};

TEST_P(Row, Exists) {
    EXPECT_NE(factsOf(GetParam()), nullptr)
        << GetParam() << " has no row in tests/family/Family.cpp, which its tests hold it to";
}

FOR_EVERY_XTRA(Row);

// A row whose plug-in is gone would hold nothing to anything.
TEST(Rows, AreOfPlugInsThatTheBuildMade) {
    const std::vector<std::string> built = installedXtras();
    for (const XtraFacts& row : family()) {
        EXPECT_EQ(std::ranges::count(built, row.name), 1)
            << "tests/family/Family.cpp has a row for " << row.name << ", which the build did not make";
        // Comparing addresses finds duplicates: factsOf gives one row for a name, so of two rows
        // with the same name at least one differs from it.
        EXPECT_EQ(factsOf(row.name), &row) << row.name << " has two rows";
    }
}

} // namespace
} // namespace casement::tests
