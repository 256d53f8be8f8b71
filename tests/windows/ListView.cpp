// LVCOLUMN and LVITEM.
#include "tests/support/Listing.h"
#include "tests/windows/Window.h"

#include <commctrl.h>

#include <cstring>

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

TEST_F(ListView, ListTheirPropertiesAndConstants) {
    const std::vector<Constant> columnConstants = {
        {"LVCF_FMT", 0x1},
        {"LVCF_WIDTH", 0x2},
        {"LVCF_TEXT", 0x4},
        {"LVCF_SUBITEM", 0x8},
        {"LVCF_IMAGE", 0x10},
        {"LVCF_ORDER", 0x20},
        {"LVCF_MINWIDTH", 0x40},
        {"LVCF_DEFAULTWIDTH", 0x80},
        {"LVCF_IDEALWIDTH", 0x100},
        {"LVCFMT_LEFT", 0x0},
        {"LVCFMT_RIGHT", 0x1},
        {"LVCFMT_CENTER", 0x2},
        {"LVCFMT_JUSTIFYMASK", 0x3},
        {"LVCFMT_IMAGE", 0x800},
        {"LVCFMT_BITMAP_ON_RIGHT", 0x1000},
        {"LVCFMT_COL_HAS_IMAGES", 0x8000},
        {"LVCFMT_FIXED_WIDTH", 0x100},
        {"LVCFMT_NO_DPI_SCALE", 0x40000},
        {"LVCFMT_FIXED_RATIO", 0x80000},
        {"LVCFMT_LINE_BREAK", 0x100000},
        {"LVCFMT_FILL", 0x200000},
        {"LVCFMT_WRAP", 0x400000},
        {"LVCFMT_NO_TITLE", 0x800000},
        {"LVCFMT_TILE_PLACEMENTMASK", 0x300000},
        {"LVCFMT_SPLITBUTTON", 0x1000000},
    };
    EXPECT_EQ(
        interfaceTextOf(column),
        blockOf("LVCOLUMN", withConstants({"-Interface:string", "+Directorcode:string", "-Pointer:int",
                                           "+mask:int", "+cx:int", "+mask:int", "+pszText:STRING",
                                           "+cchTextMax:int", "+iSubItem:int", "+iImage:int", "+iOrder:int",
                                           "+cxMin:int", "+cxDefault:int", "+cxIdeal:int", "-SizeOf:int"},
                                          columnConstants)));
    expectConstants(column, columnConstants);

    const std::vector<Constant> itemConstants = {
        {"LVIF_TEXT", 0x1},      {"LVIF_IMAGE", 0x2},     {"LVIF_PARAM", 0x4},
        {"LVIF_STATE", 0x8},     {"LVIF_INDENT", 0x10},   {"LVIF_NORECOMPUTE", 0x800},
        {"LVIF_GROUPID", 0x100}, {"LVIF_COLUMNS", 0x200}, {"LVIF_COLFMT", 0x10000},
    };
    EXPECT_EQ(interfaceTextOf(item),
              blockOf("LVITEM",
                      withConstants({"-Interface:string", "+Directorcode:string", "-Pointer:int",
                                     "+mask:UINT", "+iItem:int", "+iSubItem:int", "+state:UINT",
                                     "+stateMask:UINT", "+cchTextMax:int", "+iImage:int", "+lParam:LPARAM",
                                     "+iIndent:int", "+iGroupId:int", "+cColumns:UINT", "+puColumns:PUINT",
                                     "+piColFmt:int*", "+iGroup:int", "+pszText:STRING", "-SizeOf:int"},
                                    itemConstants)));
    expectConstants(item, itemConstants);
    expectConstants(item, {{"LPSTR_TEXTCALLBACK", -1}});
    for (const Value& object : {column, item})
        EXPECT_STATUS(object.set("SizeOf", 1), ErrUnknownProperty);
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

TYPED_TEST(ListViewText, StartsEmptyWithRoomFor512) {
    EXPECT_THAT(this->held(), ElementsAre("", 512));
    TypeParam expected{};
    expected.pszText = this->record.pszText;
    expected.cchTextMax = 512;
    EXPECT_EQ(std::memcmp(&this->record, &expected, sizeof expected), 0);
}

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
