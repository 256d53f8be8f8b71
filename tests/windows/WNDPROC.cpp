#include "tests/windows/Window.h"

namespace casement::tests {
namespace {

using Received = std::tuple<HWND, UINT, WPARAM, LPARAM>;
std::vector<Received> received;
std::function<void()> onReceiving;

// Notes input, and answers it with the window's handle.
LRESULT CALLBACK listen(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message < WM_KEYFIRST || message > WM_MOUSELAST)
        return DefWindowProcW(window, message, wParam, lParam);
    received.emplace_back(window, message, wParam, lParam);
    if (onReceiving)
        std::exchange(onReceiving, nullptr)();
    return reinterpret_cast<LRESULT>(window);
}

Value procedureOf(HWND window) {
    return GetWindowLongW(window, GWL_WNDPROC);
}

class Forwarding : public XtraTest {
protected:
    Forwarding() {
        subclass(source);
        connect(source, target);
    }

    HWND listenerAt(int x, int y) {
        const HWND window = windows.emplace_back(windowOf(L"STATIC", x, y)).get();
        SetWindowLongW(window, GWL_WNDPROC, addressOf(listen).integer());
        return window;
    }

    void subclass(HWND window) { proc.call("InsertProcMap", addressOf(window), proc["redirection"]); }
    void connect(HWND from, HWND to) { proc.call("InsertWindowMap", addressOf(from), addressOf(to)); }

    // Who gets a message sent to a window, in order.
    static std::vector<HWND> receiversOf(HWND window, UINT message = WM_KEYDOWN) {
        received.clear();
        SendMessageW(window, message, 0, 0);
        std::vector<HWND> receivers;
        receivers.reserve(received.size());
        for (const Received& each : received)
            receivers.push_back(std::get<HWND>(each));
        return receivers;
    }

    Value proc = host.create("WNDPROC");
    std::vector<Window> windows;
    HWND source = listenerAt(100, 100);
    HWND target = listenerAt(50, 200);
};

TEST_F(Forwarding, KeysReachTheTargetFirstAndTheSourceAnswers) {
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP, WM_CHAR}) {
        received.clear();
        EXPECT_EQ(SendMessageW(source, message, 'A', 0x1E0001), reinterpret_cast<LRESULT>(source));
        EXPECT_THAT(received, ElementsAre(Received(target, message, 'A', 0x1E0001),
                                          Received(source, message, 'A', 0x1E0001)));
    }
}

TEST_F(Forwarding, TheMouseArrivesAtTheSameSpotOnTheScreen) {
    for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                               WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK}) {
        received.clear();
        SendMessageW(source, message, MK_SHIFT, MAKELPARAM(-5, 20));
        EXPECT_THAT(received, ElementsAre(Received(target, message, MK_SHIFT, MAKELPARAM(45, -80)),
                                          Received(source, message, MK_SHIFT, MAKELPARAM(-5, 20))));
    }
}

TEST_F(Forwarding, OtherInputStaysWithTheSource) {
    for (const UINT message : {WM_RBUTTONDBLCLK, WM_MOUSEWHEEL, WM_SYSKEYDOWN, WM_DEADCHAR})
        EXPECT_THAT(receiversOf(source, message), ElementsAre(source)) << message;
}

TEST_F(Forwarding, AnyObjectReplacesOrRemovesWhatAnotherEntered) {
    proc = host.create("WNDPROC");
    const HWND other = listenerAt(0, 0);
    connect(source, other);
    EXPECT_THAT(receiversOf(source), ElementsAre(other, source));

    EXPECT_EQ(proc.call("RemoveWindowMap", addressOf(source)), Void);
    EXPECT_THAT(receiversOf(source), ElementsAre(source));
    EXPECT_EQ(proc.call("RemoveProcMap", addressOf(source)), Void);
    EXPECT_EQ(procedureOf(source), addressOf(listen));
}

TEST_F(Forwarding, NeverGoesInACircle) {
    const HWND last = listenerAt(0, 0);
    subclass(target);
    subclass(last);
    connect(target, last);
    for (const HWND back : {source, target, last, HWND_BROADCAST, HWND_TOPMOST})
        connect(last, back);
    connect(target, source);
    EXPECT_THAT(receiversOf(source), ElementsAre(last, target, source));
}

TEST_F(Forwarding, AWindowNeverLosesItsProcedure) {
    subclass(source);
    EXPECT_THAT(receiversOf(source), ElementsAre(target, source));
    proc.call("RemoveProcMap", addressOf(source));
    EXPECT_EQ(procedureOf(source), addressOf(listen));

    // Without a procedure nothing is entered, so nothing is restored later.
    proc.call("InsertProcMap", addressOf(source));
    EXPECT_EQ(procedureOf(source), addressOf(listen));
    SetWindowLongW(source, GWL_WNDPROC, addressOf(DefWindowProcW).integer());
    proc.call("RemoveProcMap", addressOf(source));
    EXPECT_EQ(procedureOf(source), addressOf(DefWindowProcW));
    SetWindowLongW(source, GWL_WNDPROC, addressOf(listen).integer());

    host.ledger.failAllocation(0);
    EXPECT_STATUS(proc.call("InsertProcMap", addressOf(source), addressOf(DefWindowProcW)), ErrNoMemory);
    EXPECT_EQ(procedureOf(source), addressOf(listen));
}

// To the plug-in, a new window under an old handle is a known handle with another procedure.
TEST_F(Forwarding, AReusedHandleGetsItsNewProcedureSaved) {
    const Value fresh = addressOf(DefWindowProcW);
    SetWindowLongW(source, GWL_WNDPROC, fresh.integer());
    subclass(source);
    proc.call("RemoveProcMap", addressOf(source));
    EXPECT_EQ(procedureOf(source), fresh);
}

TEST_F(Forwarding, SurvivesBeingUndoneByTheTarget) {
    onReceiving = [this] {
        proc.call("RemoveWindowMap", addressOf(source));
        proc.call("RemoveProcMap", addressOf(source));
    };
    EXPECT_THAT(receiversOf(source), ElementsAre(target));
    EXPECT_THAT(receiversOf(source), ElementsAre(source));
}

TEST_F(Forwarding, LeavesAWindowWithoutASavedProcedureToWindows) {
    SetWindowLongW(target, GWL_WNDPROC, proc["redirection"].integer());
    SetWindowTextW(target, L"four");
    EXPECT_EQ(GetWindowTextLengthW(target), 4);
}

} // namespace
} // namespace casement::tests
