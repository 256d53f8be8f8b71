// LVCOLUMN and LVITEM.
#include "tests/windows/Window.h"

#include <commctrl.h>

namespace casement::tests {
namespace {

class ListView : public XtraTest {
protected:
    Value column = host.create("LVCOLUMN");
    Value item = host.create("LVITEM");
};

TEST_F(ListView, TakesAColumnAndAnItemAndGivesThemBack) {
    InitCommonControls();
    const Window view = windowOf(WC_LISTVIEWW, 0, 0, LVS_REPORT);
    column.set("mask", LVCF_TEXT | LVCF_WIDTH);
    column.set("pszText", "이름");
    column.set("cx", 120);
    item.set("mask", LVIF_TEXT | LVIF_PARAM);
    item.set("pszText", "Zoë");
    item.set("lParam", -7);
    ASSERT_EQ(SendMessageW(view.get(), LVM_INSERTCOLUMNW, 0, column["Pointer"].integer()), 0);
    ASSERT_EQ(SendMessageW(view.get(), LVM_INSERTITEMW, 0, item["Pointer"].integer()), 0);

    column = host.create("LVCOLUMN");
    column.set("mask", LVCF_TEXT | LVCF_WIDTH);
    item = host.create("LVITEM");
    item.set("mask", LVIF_TEXT | LVIF_PARAM);
    ASSERT_TRUE(SendMessageW(view.get(), LVM_GETCOLUMNW, 0, column["Pointer"].integer()));
    ASSERT_TRUE(SendMessageW(view.get(), LVM_GETITEMW, 0, item["Pointer"].integer()));
    EXPECT_EQ(column["pszText"], "이름");
    EXPECT_EQ(column["cx"], 120);
    EXPECT_EQ(item["pszText"], "Zoë");
    EXPECT_EQ(item["lParam"], -7);
}

TEST_F(ListView, HasTheFieldsOfTheRecords) {
#define NAMED(Record, member) FIELD_CASE(#member, Record, member)
    using C = LVCOLUMNW;
    EXPECT_EQ(column["SizeOf"], 44);
    expectFields(column, sizeof(C),
                 {NAMED(C, mask), NAMED(C, fmt), NAMED(C, cx), NAMED(C, iSubItem), NAMED(C, iImage),
                  NAMED(C, iOrder), NAMED(C, cxMin), NAMED(C, cxDefault), NAMED(C, cxIdeal)});
    using I = LVITEMW;
    EXPECT_EQ(item["SizeOf"], 60);
    expectFields(item, sizeof(I),
                 {NAMED(I, mask), NAMED(I, iItem), NAMED(I, iSubItem), NAMED(I, state), NAMED(I, stateMask),
                  NAMED(I, iImage), NAMED(I, lParam), NAMED(I, iIndent), NAMED(I, iGroupId),
                  NAMED(I, cColumns), NAMED(I, puColumns), NAMED(I, piColFmt), NAMED(I, iGroup)});
#undef NAMED
}

template <class Record>
class ListViewText : public XtraTest {
protected:
    // The text and the capacity after SetData from a record with these.
    std::array<Value, 2> copyOf(const wchar_t* text, int capacity) {
        Record source{};
        source.pszText = const_cast<wchar_t*>(text);
        source.cchTextMax = capacity;
        object.setData(&source);
        EXPECT_NE(record.pszText, text);
        return held();
    }

    std::array<Value, 2> held() const { return {object["pszText"], object["cchTextMax"]}; }

    Value object = host.create(std::same_as<Record, LVITEMW> ? "LVITEM" : "LVCOLUMN");
    Record& record = object.record<Record>();
};

using Records = testing::Types<LVCOLUMNW, LVITEMW>;
TYPED_TEST_SUITE(ListViewText, Records);

TYPED_TEST(ListViewText, IsCutToACapacityThatCanBeHad) {
    const Value& object = this->object;
    object.set("pszText", "kept");
    for (const Value& unusable : {Value(0), Value(-1), Value(INT_MAX), Value("many")})
        object.set("cchTextMax", unusable);
    this->host.ledger.failAllocation(0);
    object.set("cchTextMax", 100);
    EXPECT_TRUE(this->host.ledger.stopFailing());
    EXPECT_THAT(this->held(), ElementsAre("kept", 512));

    object.set("cchTextMax", 4);
    EXPECT_THAT(this->held(), ElementsAre("", 4));
    object.set("pszText", "abcd");
    EXPECT_EQ(object["pszText"], "abc");
    object.set("pszText", "ab😀");
    EXPECT_EQ(object["pszText"], "ab");
}

TYPED_TEST(ListViewText, IsCopiedFromAnyRecord) {
    EXPECT_THAT(this->copyOf(L"Name", 20), ElementsAre("Name", 20));
    this->object.setData(&this->record);
    EXPECT_THAT(this->held(), ElementsAre("Name", 20));

    EXPECT_THAT(this->copyOf(L"Name", 0), ElementsAre("Name", 512));
    EXPECT_THAT(this->copyOf(L"Name", INT_MAX), ElementsAre("Name", 512));
    EXPECT_THAT(this->copyOf(nullptr, 8), ElementsAre("", 8));
    EXPECT_THAT(this->copyOf(LPSTR_TEXTCALLBACKW, 8), ElementsAre("", 8));
    const GuardedBytes unterminated(L"abc", 3 * sizeof(wchar_t));
    EXPECT_THAT(this->copyOf(static_cast<wchar_t*>(unterminated.data()), 3), ElementsAre("ab", 3));
}

TYPED_TEST(ListViewText, StaysInItsOwnBufferWhateverTheRecordSays) {
    const Value& object = this->object;
    object.set("cchTextMax", 4);
    std::fill_n(this->record.pszText, 4, L'x');
    this->record.cchTextMax = 1000;
    EXPECT_EQ(object["pszText"], "xxxx");

    wchar_t foreign[] = L"theirs";
    this->record.pszText = foreign;
    EXPECT_EQ(object["pszText"], "theirs");
    object.set("pszText", "ours, and long");
    EXPECT_THAT(this->held(), ElementsAre("our", 4));
    EXPECT_STREQ(foreign, L"theirs");

    this->record.pszText = LPSTR_TEXTCALLBACKW; // and the object goes with this in place
    EXPECT_EQ(object["pszText"], "");
}

} // namespace
} // namespace casement::tests
