// WNDCLASS and WNDCLASSEX.
#include "tests/windows/Window.h"

namespace casement::tests {
namespace {

template <class Record>
class WindowClass : public XtraTest {
protected:
    static constexpr bool IsExtended = std::same_as<Record, WNDCLASSEXW>;

    Value object = host.create(IsExtended ? "WNDCLASSEX" : "WNDCLASS");
    Record& record = object.record<Record>();
};

using Records = testing::Types<WNDCLASSW, WNDCLASSEXW>;
TYPED_TEST_SUITE(WindowClass, Records);

ATOM registerClass(const WNDCLASSW& record) {
    return RegisterClassW(&record);
}

ATOM registerClass(const WNDCLASSEXW& record) {
    return RegisterClassExW(&record);
}

TYPED_TEST(WindowClass, NeedsOnlyANameToMakeAWindow) {
    this->object.set("lpszClassName", "창Class");
    ASSERT_NE(registerClass(this->record), 0);
    {
        const Window window = windowOf(L"창Class");
        ASSERT_TRUE(window);
        EXPECT_EQ(this->object["lpfnWndProc"], GetWindowLongW(window.get(), GWL_WNDPROC));
        EXPECT_EQ(GetClassLongW(window.get(), GCL_STYLE), DWORD{CS_VREDRAW | CS_HREDRAW});
        EXPECT_EQ(GetClassLongW(window.get(), GCL_HBRBACKGROUND), 1u);
        EXPECT_EQ(GetClassLongW(window.get(), GCL_HCURSOR), addressOf(LoadCursorW(nullptr, IDC_ARROW)));
        // The icon is the host program's own, where the system's would be found in any program.
        EXPECT_EQ(GetClassLongW(window.get(), GCL_HICON),
                  addressOf(LoadIconW(GetModuleHandleW(nullptr), IDI_APPLICATION)));
        EXPECT_EQ(this->object["hInstance"], addressOf(GetModuleHandleW(nullptr)));

        ShowWindow(window.get(), SW_SHOWNOACTIVATE);
        InvalidateRect(window.get(), nullptr, TRUE);
        ASSERT_TRUE(GetUpdateRect(window.get(), nullptr, FALSE));
        UpdateWindow(window.get());
        EXPECT_FALSE(GetUpdateRect(window.get(), nullptr, FALSE));
    }
    EXPECT_TRUE(UnregisterClassW(L"창Class", GetModuleHandleW(nullptr)));
}

TYPED_TEST(WindowClass, HasTheFieldsOfTheRecord) {
    using R = TypeParam;
    expectFields(this->object, sizeof(R),
                 {FIELD_CASE("style", R, style), FIELD_CASE("lpfnWndProc", R, lpfnWndProc),
                  FIELD_CASE("cbClsExtra", R, cbClsExtra), FIELD_CASE("cbWndExtra", R, cbWndExtra),
                  FIELD_CASE("hInstance", R, hInstance), FIELD_CASE("hIcon", R, hIcon),
                  FIELD_CASE("hCursor", R, hCursor), FIELD_CASE("hbrBackground", R, hbrBackground)});
    if constexpr (TestFixture::IsExtended)
        expectFields(this->object, sizeof(R),
                     {FIELD_CASE("cbSize", R, cbSize), FIELD_CASE("hIconSm", R, hIconSm)});
}

TYPED_TEST(WindowClass, HoldsANameWholeOrNotAtAll) {
    const Value& object = this->object;
    const wchar_t* buffer = this->record.lpszClassName;
    EXPECT_EQ(object.call("SetClassName", std::string(259, 'c')), Void);
    EXPECT_EQ(object.call("SetMenuName", "Main"), Void);
    EXPECT_EQ(buffer, std::wstring(259, L'c'));
    EXPECT_STREQ(this->record.lpszMenuName, L"Main");

    object.set("lpszClassName", std::string(260, 'c'));
    object.call("SetMenuName");
    EXPECT_EQ(object["lpszClassName"], "");
    EXPECT_EQ(object["lpszMenuName"], "");
    EXPECT_EQ(this->record.lpszClassName, buffer);
}

TYPED_TEST(WindowClass, CopiesTheNamesOfAnotherRecordOrItsOwn) {
    const Value& object = this->object;
    TypeParam source{};
    source.style = CS_OWNDC;
    source.lpszClassName = L"Copied";
    for (const wchar_t* noText : {LPWSTR{}, MAKEINTRESOURCEW(7)}) {
        object.set("lpszMenuName", "Old");
        source.lpszMenuName = noText;
        object.setData(&source);
        EXPECT_STREQ(this->record.lpszMenuName, L"");
    }
    EXPECT_NE(this->record.lpszClassName, source.lpszClassName);
    // Each name ends where readable memory does, with its terminator or, too long, without one.
    for (const std::size_t length : {259, 260}) {
        const std::wstring name(length, L'n');
        const GuardedBytes guarded(name.c_str(), (length + (length < 260)) * sizeof(wchar_t));
        source.lpszClassName = source.lpszMenuName = static_cast<const wchar_t*>(guarded.data());
        object.setData(&source);
        EXPECT_EQ(this->record.lpszClassName, length < 260 ? name : L"") << length;
        EXPECT_EQ(this->record.lpszMenuName, length < 260 ? name : L"") << length;
    }
    source.lpszClassName = L"Copied";
    source.lpszMenuName = nullptr;
    object.setData(&source);
    if constexpr (TestFixture::IsExtended) {
        EXPECT_EQ(object["cbSize"], 48);
    }

    object.set("lpszMenuName", "Main");
    std::swap(this->record.lpszMenuName, this->record.lpszClassName);
    object.setData(&this->record);
    object.setData(nullptr);
    EXPECT_EQ(object["style"], CS_OWNDC);
    EXPECT_EQ(object["lpszMenuName"], "Copied");
    EXPECT_EQ(object["lpszClassName"], "Main");

    this->record.lpszMenuName = MAKEINTRESOURCEW(7);
    EXPECT_EQ(object["lpszMenuName"], "");
}

} // namespace
} // namespace casement::tests
