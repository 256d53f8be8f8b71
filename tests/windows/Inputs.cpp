// KEYBDINPUT and INPUT.
#include "tests/support/Listing.h"
#include "tests/windows/Window.h"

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

TEST_F(Input, NamesTheKeysOfWindowsWhichScriptsCannotChange) {
    const std::vector<Constant> keys = {
        {"vk_return", 13},  {"VK_KANA", 0x15},     {"VK_HANGEUL", 0x15},       {"VK_HANGUL", 0x15},
        {"VK_HANJA", 0x19}, {"VK_KANJI", 0x19},    {"VK_OEM_NEC_EQUAL", 0x92}, {"VK_OEM_FJ_JISHO", 0x92},
        {"VK_OEM_1", 0xBA}, {"VK_OEM_102", 0xE2},  {"VK_PA1", 0xFD},           {"VK_OEM_CLEAR", 0xFE},
        {"INPUT_MOUSE", 0}, {"INPUT_KEYBOARD", 1}, {"INPUT_HARDWARE", 2},
    };
    expectConstants(key, keys);
    EXPECT_STATUS(key.set("VK_RETURN", 1), ErrUnknownProperty);
    expectConstants(input, {{"INPUT_KEYBOARD", 1}});
}

TEST_F(Input, FourKeysAreListedButNotAnswered) {
    for (const std::string name : {"VK_ESCAPE", "VK_ACCEPT", "VK_RIGHT", "VK_NONAME"}) {
        EXPECT_THAT(key.call("Interface").text(), HasSubstr("\r-" + name + ":DWORD\r"));
        EXPECT_STATUS(key[name], ErrUnknownProperty) << name;
    }
}

TEST_F(Input, TakesAndGivesCopiesOfAKeyboardEvent) {
    EXPECT_EQ(input["Type"], INPUT_MOUSE);
    const Value empty = input["KEYBDINPUT"];
    EXPECT_EQ(empty.typeName(), symbolOf("KEYBDINPUT"));
    EXPECT_THAT((empty.record<std::array<DWORD, 4>>()), testing::Each(0u));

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

// The next message of a kind for a window, within a time that only a fault exceeds.
bool receive(HWND window, UINT kind, MSG& message) {
    const ULONGLONG end = GetTickCount64() + 10'000;
    while (!PeekMessageW(&message, window, kind, kind, PM_REMOVE)) {
        const ULONGLONG now = GetTickCount64();
        if (now >= end || MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now),
                                                    QS_ALLINPUT) != WAIT_OBJECT_0)
            return false;
    }
    return true;
}

// Windows gives the keyboard to the window in front.
TEST_F(Input, TypesAKeyIntoTheWindowInFront) {
    const Window window = windowOf(L"STATIC", 0, 0, WS_VISIBLE);
    SetForegroundWindow(window.get());
    SetFocus(window.get());
    const Value message = host.create("MSG");
    key.set("Vk", 'K');
    for (const UINT kind : {WM_KEYDOWN, WM_KEYUP}) {
        key.set("Flags", kind == WM_KEYUP ? KEYEVENTF_KEYUP : 0);
        input.set("KEYBDINPUT", key);
        ASSERT_EQ(SendInput(1, &record, sizeof record), 1u);
        ASSERT_TRUE(receive(window.get(), kind, message.record<MSG>())) << kind;
        EXPECT_EQ(message["WPARAM"], 'K');
    }
}

} // namespace
} // namespace casement::tests
