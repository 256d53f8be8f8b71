#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

using testing::FieldsAre;

constexpr LingoColor Black;
constexpr LingoColor Orange{255, 128, 0};

class LogPalette : public XtraTest {
protected:
    void expectNoEntry(int index) {
        EXPECT_EQ(palette.call("GetColor", index), Void) << index;
        EXPECT_EQ(palette.call("SetColor", index, Orange), 0) << index;
    }

    void expectNoBlock() {
        EXPECT_EQ(palette.call("SetVersion", 0x300), 0);
        for (const char* name : {"Pointer", "Version", "NumEntries"})
            EXPECT_EQ(palette[name], 0) << name;
        EXPECT_EQ(*palette["PPointer"].address<void**>(), nullptr);
        expectNoEntry(0);
    }

    Value palette = host.create("LOGPALETTE");
};

TEST_F(LogPalette, HoldsNothingAtFirstAndAfterNullData) {
    expectNoBlock();
    palette.set("NumEntries", 1);
    palette.setData(nullptr);
    expectNoBlock();
}

TEST_F(LogPalette, IsARecordThatGdiTakes) {
    EXPECT_EQ(palette.call("SetNumEntries", 2), 1);
    EXPECT_EQ(palette.call("SetVersion", 0x10300), 1);
    palette.set("Color", LingoColor{1, 2, 3, 4}, {0});
    EXPECT_EQ(palette.call("SetColor", 1, Orange), 1);
    EXPECT_EQ(palette.get("Color", {1}), Orange);
    EXPECT_EQ(addressOf(*palette.call("GetPPointer").address<void**>()), palette["Pointer"]);

    const Unique<&::DeleteObject, HPALETTE{}> made(CreatePalette(&palette.record<LOGPALETTE>()));
    PALETTEENTRY entries[3]{};
    EXPECT_EQ(GetPaletteEntries(made.get(), 0, 3, entries), 2u);
    EXPECT_THAT(entries[0], FieldsAre(1, 2, 3, 0));
    EXPECT_THAT(entries[1], FieldsAre(255, 128, 0, 0));

    EXPECT_EQ(palette.call("SetColor", 0, 0xFFFFFF), 1);
    EXPECT_EQ(palette.call("GetColor", 0), Black);

    palette.set("NumEntries", 2);
    EXPECT_EQ(palette["Version"], 0);
    EXPECT_EQ(palette.call("GetColor", 1), Black);
}

TEST_F(LogPalette, HasAsManyEntriesAsItsCountsLowWordSays) {
    for (const auto& [given, count] : {std::pair{0, 0}, {2, 2}, {0x10003, 3}, {-1, 65535}}) {
        SCOPED_TRACE(given);
        palette.set("NumEntries", given);
        EXPECT_EQ(palette["NumEntries"], count);
        EXPECT_EQ(palette.call("SetColor", count - 1, Orange), count > 0);
        for (const int outside : {count, -1, 0x40000000, INT_MIN})
            expectNoEntry(outside);
    }
}

TEST_F(LogPalette, CopiesWhatItIsHandedEvenFromItself) {
    const BYTE source[] = {0x00, 0x03, 2, 0, 1, 2, 3, 0, 5, 6, 7, PC_NOCOLLAPSE};
    palette.setData(GuardedBytes(source, sizeof source).data());
    palette.setData(&palette.record<LOGPALETTE>());
    EXPECT_EQ(palette["Version"], 0x300);
    EXPECT_EQ(palette["NumEntries"], 2);
    EXPECT_EQ(palette.call("GetColor", 1), (LingoColor{5, 6, 7, PC_NOCOLLAPSE}));
}

TEST_F(LogPalette, IsNotMisledByWritesThroughItsPointers) {
    palette.set("NumEntries", 1);
    LOGPALETTE& block = palette.record<LOGPALETTE>();
    block.palNumEntries = 60000;
    palette.setData(&block);
    expectNoEntry(1);

    *palette["PPointer"].address<void**>() = nullptr;
    EXPECT_EQ(palette.call("SetColor", 0, Orange), 1);
}

TEST_F(LogPalette, KeepsItsColoursWhenThereIsNoMemoryForNewOnes) {
    palette.set("NumEntries", 1);
    palette.call("SetColor", 0, Orange);
    const Value count = 256;
    host.ledger.failAllocation(0);
    EXPECT_STATUS(palette.set("NumEntries", count), ErrNoMemory);
    host.ledger.stopFailing();
    EXPECT_EQ(palette["NumEntries"], 1);
    EXPECT_EQ(palette.call("GetColor", 0), Orange);
}

} // namespace
} // namespace casement::tests
