#include "tests/windows/Window.h"

namespace casement::tests {
namespace {

class Message : public XtraTest {
protected:
    Value message = host.create("MSG");
};

TEST_F(Message, HasTheFieldsOfTheRecord) {
    expectFields(message, sizeof(MSG),
                 {FIELD_CASE("HWND", MSG, hwnd), FIELD_CASE("Message", MSG, message),
                  FIELD_CASE("WPARAM", MSG, wParam), FIELD_CASE("LPARAM", MSG, lParam),
                  FIELD_CASE("Time", MSG, time)});
    EXPECT_EQ(message.call("SetTime", 9), Void);
    EXPECT_EQ(message.call("GetTime"), 9);
    message.set("Time", 9.5);
    EXPECT_EQ(message["Time"], 0);
}

TEST_F(Message, StoresZeroForWhatIsNoInteger) {
    const HWND window = GetDesktopWindow();
    for (const std::string field : {"HWND", "Message", "WPARAM", "LPARAM", "Time"}) {
        for (const Value& wrong : {Value("7"), companion("HWND", &window)}) {
            message.set(field, 7);
            EXPECT_EQ(message.call("Set" + field, wrong), Void);
            EXPECT_EQ(message[field], 0) << field << wrong;
        }
        message.set(field, 7);
        message.call("Set" + field);
        EXPECT_EQ(message.call("Get" + field), 0) << field;
    }
}

TEST_F(Message, ExchangesItsPointAsALingoPoint) {
    const LingoPoint point{.vertical = 12, .horizontal = -5};
    message.set("Point", point);
    EXPECT_EQ(message.record<MSG>().pt.x, -5);
    EXPECT_EQ(message.record<MSG>().pt.y, 12);
    EXPECT_EQ(message.call("GetPoint"), point);

    EXPECT_EQ(message.call("SetPoint", "no point"), Void);
    EXPECT_EQ(message["Point"], LingoPoint{});
}

TEST_F(Message, IsFilledFromTheQueue) {
    const Window window = windowOf(L"STATIC");
    PostMessageW(window.get(), WM_APP, 3, -4);
    ASSERT_TRUE(PeekMessageW(&message.record<MSG>(), window.get(), WM_APP, WM_APP, PM_REMOVE));
    EXPECT_EQ(message["HWND"], addressOf(window.get()));
    EXPECT_EQ(message["Message"], WM_APP);
    EXPECT_EQ(message["LPARAM"], -4);
}

} // namespace
} // namespace casement::tests
