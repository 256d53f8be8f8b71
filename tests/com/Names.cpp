// The two records that own a name: STATSTG as a BSTR, OLEVERB in task memory.
#include "tests/com/ComTest.h"

namespace casement::tests {
namespace {

class Statistics : public XtraTest {
protected:
    Value statistics = host.create("STATSTG");
    STATSTG& record = statistics.record<STATSTG>();
};

TEST_F(Statistics, TakesItsOwnCopyOfARealStat) {
    const Ref<IStorage> storage = newStorage();
    IStream* opened = nullptr;
    ASSERT_EQ(storage->CreateStream(L"Scène 한", STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &opened), S_OK);
    const Ref<IStream> stream(opened);
    stream->Write("12345", 5, nullptr);

    STATSTG stat{};
    ASSERT_EQ(stream->Stat(&stat, STATFLAG_DEFAULT), S_OK);
    statistics.setData(&stat);
    // Changed and then freed, the source's name is of no more use, so what is read below has to be
    // a copy.
    stat.pwcsName[0] = L'?';
    CoTaskMemFree(stat.pwcsName);

    EXPECT_EQ(statistics["PwcsName"], "Scène 한");
    // SysStringLen reads the length stored in front of a BSTR, so the name must be one, and not
    // task memory like the source's.
    EXPECT_EQ(SysStringLen(record.pwcsName), 7u);
    EXPECT_EQ(statistics["Type"], STGTY_STREAM);
    EXPECT_EQ(statistics["CbSize"].typeName(), symbolOf("ULARGE_INTEGER"));
    EXPECT_EQ(statistics["CbSize"].record<ULONGLONG>(), 5u);

    // Filled through Pointer, the name is the caller's to free, and ours is not lost.
    ASSERT_EQ(stream->Stat(&record, STATFLAG_DEFAULT), S_OK);
    const Unique<&::CoTaskMemFree> filledIn(record.pwcsName);
    EXPECT_EQ(statistics["PwcsName"], "Scène 한");
}

TEST_F(Statistics, TellsAnEmptyNameFromNone) {
    EXPECT_EQ(statistics.call("SetPwcsName", "né"), 1);
    EXPECT_STREQ(record.pwcsName, L"né");
    // A number makes an empty name, and a missing argument makes none. Both read as empty text in
    // a script, so the record itself is checked.
    EXPECT_EQ(statistics.call("SetPwcsName", 7), 1);
    EXPECT_STREQ(record.pwcsName, L"");
    EXPECT_EQ(statistics.call("SetPwcsName"), 1);
    EXPECT_EQ(record.pwcsName, nullptr);
    EXPECT_EQ(statistics["PwcsName"], "");
}

using Verb = XtraTest;

TEST_F(Verb, AlwaysHasANameOnceItIsSet) {
    const Value verb = host.create("OLEVERB");
    // Refers to the pointer inside the record, and so shows each new name once it is set.
    wchar_t*& name = verb.record<OLEVERB>().lpszVerbName;
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(verb["LpszVerbName"], "");

    EXPECT_EQ(verb.call("SetLpszVerbName", "Éditer"), 1);
    EXPECT_STREQ(name, L"Éditer");
    // Six letters and the ending zero at two bytes each make 14.
    EXPECT_EQ(host.heap.taskMemory.sizeOf(name), sizeof L"Éditer");
    // Where STATSTG goes back to null, a missing argument leaves an empty text here.
    EXPECT_EQ(verb.call("SetLpszVerbName"), 1);
    EXPECT_STREQ(name, L"");
}

using Names = XtraTest;

TEST_F(Names, SurviveBeingTheirOwnSourceAndAreEmptyWithoutMemory) {
    for (const auto& [plugIn, property] : {std::pair{"STATSTG", "PwcsName"}, {"OLEVERB", "LpszVerbName"}}) {
        SCOPED_TRACE(plugIn);
        const Value object = host.create(plugIn);
        object.set(property, "Open");
        // The old name is the source of the new one, so freeing it first would lose it.
        object.setData(&object.record<BYTE>());
        EXPECT_EQ(object[property], "Open");

        const Value copy = host.create(plugIn);
        copy.setData(&object.record<BYTE>());
        object.set(property, "Play");
        EXPECT_EQ(copy[property], "Open");

        // Until now copy held Open. When the new name can't be allocated, it must end up empty and
        // not keep the old one.
        setDataWithoutMemory(copy, &object.record<BYTE>());
        EXPECT_EQ(copy[property], "");
    }
}

} // namespace
} // namespace casement::tests
