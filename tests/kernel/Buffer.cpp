#include "tests/support/XtraTest.h"

#include <cstring>

namespace casement::tests {
namespace {

using namespace std::string_literals;

class Buffer : public XtraTest {
protected:
    // The read position, the write position and the capacity.
    std::array<Value, 3> extent() const {
        return {buffer["Start_Size"], buffer["End_size"], buffer["Total_Size"]};
    }

    std::string storage() const {
        return {buffer["Buffer"].address<const char*>(),
                static_cast<std::size_t>(buffer["Total_Size"].integer())};
    }

    Value buffer = host.create("Buffer");
};

TEST_F(Buffer, HasNoStorageUntilItNeedsSome) {
    buffer.call("AppendCString", "");
    EXPECT_EQ(buffer.call("SetTotal_Size"), 1);
    EXPECT_EQ(buffer.call("Append_Data", 0, 0), 1);
    EXPECT_EQ(buffer.call("SetWt_Ptr", 0), 0);
    for (const char* property :
         {"Total_Size", "Count", "End_size", "Start_Size", "Buffer", "Rd_Ptr", "Wt_Ptr"})
        EXPECT_EQ(buffer[property], 0) << property;
    for (const char* getter : {"GetCString", "GetWString", "GetUTF8String"})
        EXPECT_EQ(buffer.call(getter), "") << getter;
    EXPECT_EQ(*buffer["PPointer"].address<std::int32_t*>(), buffer["Pointer"]);
}

TEST_F(Buffer, GrowsToTwiceItsSizeAndTheRequestAndNeverShrinks) {
    EXPECT_EQ(buffer.call("AppendCString", "abc"), Void);
    EXPECT_EQ(storage(), "abc\0\0\0"s);
    buffer.set("Rd_Ptr", 2);
    EXPECT_EQ(buffer.call("Append_size", 2), 1);
    EXPECT_THAT(extent(), ElementsAre(2, 3, 6));

    EXPECT_EQ(buffer.call("Append_size", 3), 1); // would leave no byte free
    EXPECT_EQ(buffer.call("SetTotal_Size", 4), 1);
    EXPECT_THAT(extent(), ElementsAre(2, 3, 18));
    buffer.set("Total_Size", 20);
    EXPECT_EQ(storage(), "abc" + std::string(17, '\0'));

    const Value moved = buffer.call("SetWt_Ptr", 17);
    EXPECT_THAT(extent(), ElementsAre(2, 20, 74));
    EXPECT_EQ(moved, buffer["Buffer"].integer() + 20);
    EXPECT_EQ(buffer["Count"], 18);
}

TEST_F(Buffer, ResetKeepsTheStorageAndReleaseFreesIt) {
    buffer.call("AppendCString", "abc");
    buffer.call("SetRd_Ptr", 1);
    EXPECT_EQ(buffer.call("Reset"), Void);
    EXPECT_THAT(extent(), ElementsAre(0, 0, 6));
    EXPECT_EQ(storage(), std::string(6, '\0'));

    buffer.call("AppendCString", "de");
    buffer.call("SetRd_Ptr", 1);
    EXPECT_EQ(buffer.call("Release"), Void);
    EXPECT_THAT(extent(), ElementsAre(0, 0, 0));
    EXPECT_EQ(buffer["Buffer"], 0);
    buffer.call("AppendCString", "f");
    EXPECT_EQ(storage(), "f\0"s);
}

TEST_F(Buffer, MovesBackWithinTheData) {
    buffer.call("AppendCString", "abcde");
    buffer.set("Rd_Ptr", 5);
    EXPECT_EQ(buffer.call("SetRd_Ptr", -4), buffer["Buffer"].integer() + 1);
    buffer.set("Wt_Ptr", -2);
    EXPECT_EQ(buffer.call("GetCString"), "bc");
    EXPECT_EQ(buffer.call("SetWt_Ptr", -2), buffer["Rd_Ptr"]);
    EXPECT_EQ(storage(), "a" + std::string(9, '\0'));
}

TEST_F(Buffer, ARefusalChangesNothing) {
    buffer.call("AppendCString", "abcd");
    buffer.call("SetRd_Ptr", 1);
    const Value read = buffer["Rd_Ptr"], write = buffer["Wt_Ptr"], source = addressOf("0123456789");
    const Value nearItsEnd = buffer["Buffer"].integer() + 6;
    const struct {
        const char* method;
        std::vector<Value> arguments;
        Value answer;
        bool withoutMemory = false;
    } cases[] = {
        {"SetTotal_Size", {-1}, 0},
        {"SetTotal_Size", {100}, 0, true},
        {"Append_size", {-1}, 0},
        {"Append_size", {1 << 30}, 0},
        {"Append_size", {INT32_MAX}, 0},
        {"Append_size", {10}, 0, true},
        {"Append_NULL", {-1}, 0},
        {"Append_NULL", {INT32_MAX - 3}, 0},
        {"Append_NULL", {10}, 0, true},
        {"Append_Data", {0, 1}, 0},
        {"Append_Data", {source, -1}, 0},
        {"Append_Data", {source, INT32_MAX}, 0},
        {"Append_Data", {source, 10}, 0, true},
        {"Append_Data", {nearItsEnd, 3}, 0},
        {"SetRd_Ptr", {-2}, read},
        {"SetRd_Ptr", {4}, read},
        {"SetRd_Ptr", {INT32_MAX}, read},
        {"SetWt_Ptr", {-4}, write},
        {"SetWt_Ptr", {INT32_MIN}, write},
        {"SetWt_Ptr", {INT32_MAX}, write},
        {"SetWt_Ptr", {10}, write, true},
    };
    for (const auto& [method, arguments, answer, withoutMemory] : cases) {
        SCOPED_TRACE(testing::Message() << method << Value::list(arguments));
        if (withoutMemory)
            host.ledger.failAllocation(0);
        EXPECT_EQ(buffer.callWith(method, arguments), answer);
        host.ledger.stopFailing();
        EXPECT_THAT(extent(), ElementsAre(1, 4, 8));
        EXPECT_EQ(storage(), "abcd\0\0\0\0"s);
    }

    host.ledger.failAllocation(0);
    EXPECT_STATUS(buffer.call("AppendCString", "efgh"), ErrNoMemory);
    host.ledger.stopFailing();
    EXPECT_EQ(storage(), "abcd\0\0\0\0"s);
}

TEST_F(Buffer, AppendsFromItsOwnStorageWhileGrowing) {
    buffer.call("AppendCString", "abc");
    EXPECT_EQ(buffer.call("Append_Data", buffer["Rd_Ptr"], 3), 1);
    EXPECT_EQ(buffer["Total_Size"], 18);
    EXPECT_EQ(buffer.call("GetCString"), "abcabc");
    EXPECT_EQ(buffer.call("Append_Data", buffer["Buffer"].integer() + 16, 2), 1); // its last two bytes
    EXPECT_EQ(buffer["Count"], 8);
}

TEST_F(Buffer, AppendsZerosOverWhateverLayThere) {
    buffer.call("SetTotal_Size", 6);
    std::memset(buffer["Wt_Ptr"].address<char*>(), 'x', 5);
    EXPECT_EQ(buffer.call("Append_NULL"), 1);
    EXPECT_EQ(buffer["Count"], 1);
    EXPECT_EQ(buffer.call("Append_NULL", 3), 1);
    EXPECT_EQ(storage(), "\0\0\0\0x\0"s);
}

TEST_F(Buffer, HoldsTextInThreeCharacterSets) {
    buffer.call("AppendCString", "é!");
    buffer.call("Append_NULL");
    buffer.call("AppendWString", "é한"); // at an odd position
    buffer.call("Append_NULL", 2);
    buffer.call("Append_Data", addressOf("한"), 3);
    EXPECT_THAT(storage(), StartsWith("\xE9!\0\xE9\0\x5C\xD5\0\0한\0"s));

    EXPECT_EQ(buffer.call("GetCString"), "é!");
    buffer.call("SetRd_Ptr", 3);
    EXPECT_EQ(buffer.call("GetWString"), "é한");
    buffer.call("SetRd_Ptr", 6);
    EXPECT_EQ(buffer.call("GetUTF8String"), "한");
    EXPECT_EQ(buffer["Count"], 3);
}

TEST_F(Buffer, TextEndsWithTheStorage) {
    buffer.call("SetTotal_Size", 5);
    buffer.call("AppendWString", "ab"); // leaves half a terminator
    EXPECT_EQ(buffer.call("GetWString"), "ab");

    std::memset(buffer["Buffer"].address<char*>(), 'x', 5);
    EXPECT_EQ(buffer.call("GetCString"), "xxxxx");
    EXPECT_EQ(buffer.call("GetUTF8String"), "xxxxx");
}

// As another DLL sees the object, without our declaration of it.
struct RawBuffer {
    void* const* slots;
    std::int32_t capacity, readOffset, writeOffset;
    char* storage;

    template <class Result, class... Arguments>
    Result call(int slot, Arguments... arguments) {
        using Operation = Result __thiscall(RawBuffer*, Arguments...);
        return reinterpret_cast<Operation*>(slots[slot])(this, arguments...);
    }
};

TEST_F(Buffer, OperationsLieInTheirSlots) {
    RawBuffer& raw = buffer.record<RawBuffer>();
    EXPECT_TRUE(raw.call<bool>(11, 10));
    EXPECT_TRUE(raw.call<bool>(12, "abcd", 4));
    EXPECT_TRUE(raw.call<bool>(5, 6));
    EXPECT_EQ(raw.call<char*>(6, 3), raw.storage + 7);
    EXPECT_EQ(raw.call<char*>(8, 2), raw.storage + 2);
    EXPECT_THAT((std::array{raw.capacity, raw.readOffset, raw.writeOffset}), ElementsAre(32, 2, 7));

    EXPECT_STREQ(raw.call<char*>(1), "abcd");
    EXPECT_EQ(raw.call<int>(2), 7);
    EXPECT_EQ(raw.call<int>(3), 2);
    EXPECT_EQ(raw.call<int>(4), 5);
    EXPECT_EQ(raw.call<char*>(7), raw.storage + 7);
    EXPECT_EQ(raw.call<char*>(9), raw.storage + 2);
    EXPECT_EQ(raw.call<int>(10), 32);

    raw.call<void>(13);
    EXPECT_THAT(extent(), ElementsAre(0, 0, 32));
    raw.call<void>(14);
    EXPECT_THAT(extent(), ElementsAre(0, 0, 0));

    buffer.call("AppendCString", "abc");
    *buffer["PPointer"].address<void**>() = nullptr; // it is ours to destroy now
    const std::size_t blocks = host.heap.blocks.count();
    raw.call<void>(0);
    EXPECT_EQ(host.heap.blocks.count(), blocks - 2);
}

} // namespace
} // namespace casement::tests
