#include "tests/support/Listing.h"

namespace casement::tests {
namespace {

class FindData : public XtraTest {
protected:
    Value found = host.create("WIN32_FIND_DATAW");
};

TEST_F(FindData, ShowsEachFieldAndLetsNoneBeWritten) {
    const WIN32_FIND_DATAW record{0x21,        {1, 0}, {2, 0}, {3, 0},          4,
                                  0xFFFF'FFFB, 6,      7,      L"한 long name", L"SHORT~1"};
    found.setData(&record);
    const std::pair<std::string, Value> fields[] = {
        {"FileAttributes", 0x21},
        {"FileSizeHigh", 4},
        {"FileSizeLow", -5},
        {"Reserved0", 6},
        {"Reserved1", 7},
        {"FileName", "한 long name"},
        {"AlternateFileName", "SHORT~1"},
    };
    for (const auto& field : fields) { // named, for clang-tidy cannot yet capture a structured binding
        const std::string& name = field.first;
        const Value& value = field.second;
        SCOPED_TRACE(name);
        EXPECT_EQ(found[name], value);
        EXPECT_STATUS(found.set(name, value), ErrUnknownProperty);
        EXPECT_STATUS(found.call("Set" + name, value), ErrUnknownHandler);
    }
    EXPECT_EQ(found.call("IsDirectory"), 0);

    found["CreationTime"].set("LowPart", 9); // changes only a copy
    EXPECT_EQ(found["CreationTime"]["ValueString"], "1");
    EXPECT_EQ(found["LastAccessTime"]["ValueString"], "2");
    EXPECT_EQ(found["LastWriteTime"]["ValueString"], "3");
}

TEST_F(FindData, NamesTheAttributeBits) {
    const std::vector<Constant> constants = {
        {"FILE_ATTRIBUTE_READONLY", 0x1},
        {"FILE_ATTRIBUTE_HIDDEN", 0x2},
        {"FILE_ATTRIBUTE_SYSTEM", 0x4},
        {"FILE_ATTRIBUTE_DIRECTORY", 0x10},
        {"FILE_ATTRIBUTE_ARCHIVE", 0x20},
        {"FILE_ATTRIBUTE_DEVICE", 0x40},
        {"FILE_ATTRIBUTE_NORMAL", 0x80},
        {"FILE_ATTRIBUTE_TEMPORARY", 0x100},
        {"FILE_ATTRIBUTE_SPARSE_FILE", 0x200},
        {"FILE_ATTRIBUTE_REPARSE_POINT", 0x400},
        {"FILE_ATTRIBUTE_COMPRESSED", 0x800},
        {"FILE_ATTRIBUTE_OFFLINE", 0x1000},
        {"FILE_ATTRIBUTE_NOT_CONTENT_INDEXED", 0x2000},
        {"FILE_ATTRIBUTE_ENCRYPTED", 0x4000},
        {"FILE_ATTRIBUTE_VIRTUAL", 0x10000},
    };
    expectConstants(found, constants);
}

TEST_F(FindData, ANameWithoutATerminatorEndsWithItsField) {
    auto& record = found.record<WIN32_FIND_DATAW>();
    std::ranges::fill(record.cFileName, L'a');
    std::ranges::fill(record.cAlternateFileName, L'b');
    EXPECT_EQ(found["FileName"], std::string(260, 'a'));
    EXPECT_EQ(found["AlternateFileName"], std::string(14, 'b'));
}

} // namespace
} // namespace casement::tests
