// KEYBDINPUT and INPUT.
#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

class Input : public XtraTest {
protected:
    Value key = host.create("KEYBDINPUT");
    Value input = host.create("INPUT");
    INPUT& record = input.record<INPUT>();
};

TEST_F(Input, HasTheFieldsOfTheRecords) {
    expectFields(key, sizeof(KEYBDINPUT),
                 {FIELD_CASE("Vk", KEYBDINPUT, wVk), FIELD_CASE("Scan", KEYBDINPUT, wScan),
                  FIELD_CASE("Flags", KEYBDINPUT, dwFlags), FIELD_CASE("Time", KEYBDINPUT, time),
                  FIELD_CASE("ExtraInfo", KEYBDINPUT, dwExtraInfo)});
    expectFields(input, sizeof(INPUT), {FIELD_CASE("Type", INPUT, type)});
}

TEST_F(Input, FourKeysAreListedButNotAnswered) {
    EXPECT_EQ(key["vk_return"], 13);
    for (const std::string name : {"VK_ESCAPE", "VK_ACCEPT", "VK_RIGHT", "VK_NONAME"}) {
        EXPECT_THAT(key.call("Interface").text(), HasSubstr("\r-" + name + ":DWORD\r"));
        EXPECT_STATUS(key[name], ErrUnknownProperty) << name;
    }
}

TEST_F(Input, TakesAndGivesCopiesOfAKeyboardEvent) {
    key.set("Vk", 65);
    key.set("Flags", KEYEVENTF_KEYUP);
    input.set("KEYBDINPUT", key);
    key.set("Vk", 66);
    EXPECT_EQ(input["Type"], INPUT_KEYBOARD);
    EXPECT_EQ(record.ki.wVk, 65);

    input["KEYBDINPUT"].set("Vk", 67);
    EXPECT_EQ(input["KEYBDINPUT"]["Vk"], 65);
    EXPECT_EQ(input.call("GetKEYBDINPUT")["Flags"], KEYEVENTF_KEYUP);
}

TEST_F(Input, AnEventOverwritesOnlyItsOwnBytes) {
    input.set("Type", 9);
    for (const Value& noEvent : {Void, Value(1), objectAt(nullptr)})
        EXPECT_EQ(input.call("SetKEYBDINPUT", noEvent), Void);
    EXPECT_EQ(input["Type"], 9);

    input.set("MOUSEINPUT", objectHolding(MOUSEINPUT{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(input["Type"], INPUT_MOUSE);
    const HARDWAREINPUT hardware{7, 8, 0};
    const GuardedBytes guarded(&hardware, sizeof hardware);
    EXPECT_EQ(input.call("SetHARDWAREINPUT", objectAt(guarded.data())), Void);
    EXPECT_EQ(input["Type"], INPUT_HARDWARE);

    using MouseWords = std::array<DWORD, 6>;
    EXPECT_THAT(input["MOUSEINPUT"].record<MouseWords>(), ElementsAre(7, 8, 3, 4, 5, 6));
    EXPECT_EQ(input["HARDWAREINPUT"].typeName(), symbolOf("HARDWAREINPUT"));
}

} // namespace
} // namespace casement::tests
