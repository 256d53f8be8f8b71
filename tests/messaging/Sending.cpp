// What each writer puts on the wire, and the methods for files.
#include "tests/messaging/MessagingTest.h"

#include <atomic>

namespace casement::tests {
namespace {

const std::string Content = "\0\x01\x02 binary\xFF"s;

struct Writer {
    const char* method;
    std::vector<Value> arguments; // after the cid
    std::string frame;
};

class Sending : public MessagingTest {
protected:
    void expectWrites(const PlainSocket& peer, const std::vector<Writer>& writers) {
        for (auto [method, arguments, frame] : writers) {
            SCOPED_TRACE(method);
            arguments.insert(arguments.begin(), 2);
            EXPECT_EQ(object.callWith(method, arguments), -1) << "there is no connection 2";
            arguments.front() = 1;
            const bool countsLeadByte = frame.front() == '\x02';
            ASSERT_EQ(object.callWith(method, arguments), frame.size() - !countsLeadByte);
            EXPECT_EQ(peer.receive(frame.size()), frame);
        }
        object = Void;
        EXPECT_TRUE(peer.ends());
    }
};

TEST_F(Sending, TheConnectorsFrames) {
    const std::string file = fileHolding(Content);
    const Value address = addressOf(Content.data());
    const std::string three = fieldList({narrow("caf\xE9"), wide(L"한글"), Content});
    expectWrites(
        startClient(),
        {
            {"Request_Info", {"07", "abc"}, longFrame('E', narrow("abc"), 1)},
            {"Request_InfoDelete", {"7", "abc"}, longFrame('G', narrow("abc"), 1, "7\0"s)},
            {"Request_IsExistInfo", {}, longFrame('I', narrow(""), 1, "\0\0"s)},
            {"Send_CardEvent", {"0789", "0123456789ABC"}, shortFrame('A', "10123456789")},
            {"Send_CardEvent", {"07", "abc"}, shortFrame('A', "1abc\0\0\0\0\0\0\0"s)},
            {"Send_Firmware_Version", {"07", "1.2"}, shortFrame('A', "1.2\0"s)},
            {"Send_Text",
             {"07", "abc", "한글"},
             longFrame('T', fieldList({narrow("abc"), wide(L"한글")}), 1)},
            {"Send_Info_Buffer", {"07", "café", "한글", address, Content.size()}, longFrame('F', three, 1)},
            {"Send_Buffer", {"07", "café", "한글", address, Content.size()}, longFrame('K', three, 1)},
            {"Send_Buffer", {"07"}, longFrame('K', fieldList({narrow(""), wide(L""), ""}), 1)},
            {"Send_Info_File", {"07", "café", "한글", file}, longFrame('F', three, 1)},
            {"Send_File", {"07", "café", "한글", file}, longFrame('K', three, 1)},
        });
}

TEST_F(Sending, TheAcceptorsFrames) {
    const std::string file = fileHolding(Content);
    const std::string three = fieldList({narrow("abc"), wide(L"한글"), Content});
    expectWrites(startServer(), {
                                    {"Confirm", {"07", "Yes"}, shortFrame('F', "Y")},
                                    {"Confirm", {"07"}, shortFrame('F', "\0"s)},
                                    {"Request_Card_Event", {"07"}, shortFrame('R', "")},
                                    {"Request_Resend", {"07"}, shortFrame('N', "")},
                                    {"Request_Firmware_Version", {"07"}, "\x02\x06\x30\x31\x42\x32\x37\x37"},
                                    {"Send_IsExistInfo",
                                     {"07", -1, "ab"},
                                     longFrame('I', fieldList({narrow("255"), narrow("ab")}), 1)},
                                    {"Send_IsExistInfo",
                                     {"07", 256, "ab"},
                                     longFrame('I', fieldList({narrow("0"), narrow("ab")}), 1)},
                                    {"Send_Text", {"07", "한글"}, longFrame('T', wide(L"한글"), 1)},
                                    {"Send_Info_File", {"07", file}, longFrame('F', Content, 1)},
                                    {"Send_File_From_Info", {"07", file}, longFrame('K', Content, 1)},
                                    {"Send_Info_Text", {"07", "abc", "한글", file}, longFrame('F', three, 1)},
                                    {"Send_File", {"07", "abc", "한글", file}, longFrame('K', three, 1)},
                                });
}

TEST_F(Sending, AnEmptyFileIsTheSmallestRecord) {
    expectWrites(startServer(), {{"Send_Info_File", {"07", fileHolding("")}, longFrame('F', "", 1)}});
}

BOOL WINAPI transferTooLittle(HANDLE, void*, DWORD size, DWORD* done, OVERLAPPED*) {
    return *done = size - 1, TRUE;
}

BOOL WINAPI claimFourGibAndOneByte(HANDLE, LARGE_INTEGER* size) {
    return size->QuadPart = 0x1'0000'0001, TRUE;
}

TEST_F(Sending, WhatCannotBeSentWholeIsNotSentAtAll) {
    const PlainSocket peer = startClient();
    const auto sendBuffer = [&](const Value& address, int size) {
        return object.call("Send_Buffer", 1, "07", "", "", address, size);
    };
    EXPECT_EQ(sendBuffer(0, 1), -1);
    EXPECT_EQ(sendBuffer(addressOf(Content.data()), -1), -1);
    EXPECT_EQ(sendBuffer(addressOf(Content.data()), (256 << 20) - 160 + 1), -1);

    const std::string file = fileHolding(Content);
    const auto sendFile = [&](const std::string& path) {
        return object.call("Send_File", 1, "07", "", "", path);
    };
    const HMODULE module = host.module("ZebConnector").handle();
    EXPECT_EQ(sendFile(file + ".missing"), -1);
    {
        const ImportSwap swap(module, "ReadFile", transferTooLittle);
        EXPECT_EQ(sendFile(file), -1);
    }
    {
        const ImportSwap swap(module, "GetFileSizeEx", claimFourGibAndOneByte);
        EXPECT_EQ(sendFile(file), -1);
    }
    expectWrites(peer, {{"Request_Info", {"07", "abc"}, longFrame('E', narrow("abc"), 1)}});
}

// This takes the ten seconds.
TEST_F(Sending, GivesUpOnAPeerThatStopsReading) {
    const PlainSocket peer = startClient();
    const std::string megabyte(1 << 20, 'x');
    for (int sent = 0;
         object.call("Send_Buffer", 1, "07", "", "", addressOf(megabyte.data()), megabyte.size()) != -1;
         ++sent)
        ASSERT_LT(sent, 500);
    EXPECT_EQ(object["CIDcount"], 0);
    expectEvent("1", 1);
}

int writesUntilFailure = 0;

int WINAPI sendOneByteThenFail(SOCKET socket, WSABUF* buffers, DWORD, DWORD* sent, DWORD, void*, void*) {
    if (writesUntilFailure-- <= 0)
        return WSASetLastError(WSAENOBUFS), SOCKET_ERROR;
    *sent = send(socket, buffers->buf, 1, 0);
    return 0;
}

TEST_F(Sending, AFailurePartWayClosesTheConnection) {
    const PlainSocket peer = startClient();
    const ImportSwap swap(host.module("ZebConnector").handle(), "WSASend", sendOneByteThenFail);
    writesUntilFailure = 0;
    EXPECT_EQ(object.call("Send_Firmware_Version", 1), -1);
    EXPECT_EQ(object["CIDcount"], 1) << "the stream is still sound";

    writesUntilFailure = 1;
    EXPECT_EQ(object.call("Send_Firmware_Version", 1), -1);
    expectEvent("1", 1);
    EXPECT_EQ(peer.receive(11), "\x02");
}

bool nextWriteFails = false;

int WINAPI failTheFirstWrite(SOCKET socket, WSABUF* buffers, DWORD count, DWORD* sent, DWORD flags, void*,
                             void*) {
    if (std::exchange(nextWriteFails, false))
        return WSASetLastError(WSAENOBUFS), SOCKET_ERROR;
    return WSASend(socket, buffers, count, sent, flags, nullptr, nullptr);
}

// A long frame's lead byte must not go, or fail to go, on its own: the peer would misread all that follows.
TEST_F(Sending, ALongFrameIsOneWrite) {
    const PlainSocket peer = startClient();
    {
        const ImportSwap swap(host.module("ZebConnector").handle(), "WSASend", failTheFirstWrite);
        nextWriteFails = true;
        EXPECT_EQ(object.call("Request_Info", 1, "07", "lost"), -1);
        EXPECT_EQ(object["CIDcount"], 1) << "nothing was sent, so the stream is still sound";
    }
    expectWrites(peer, {{"Request_Info", {"07", "abc"}, longFrame('E', narrow("abc"), 1)}});
}

DWORD onlyReader = 0;
std::atomic<u_long> unread = 0; // as the reactor last found it

// Keeps what the peer sent in the socket until the test's own thread reads it.
int WINAPI readOnlyOnTheTestsThread(SOCKET socket, char* buffer, int size, int flags) {
    if (GetCurrentThreadId() == onlyReader)
        return recv(socket, buffer, size, flags);
    u_long waiting = 0;
    ioctlsocket(socket, FIONREAD, &waiting);
    unread = waiting;
    return WSASetLastError(WSAEWOULDBLOCK), SOCKET_ERROR;
}

int WINAPI answerAReset(SOCKET, WSABUF*, DWORD, DWORD*, DWORD, void*, void*) {
    return WSASetLastError(WSAECONNRESET), SOCKET_ERROR;
}

using ABrokenPeer = BothSides;

// The socket here is sound, so no select will ever report the reset that the write answers, as under load a
// waiting one may not: the write must close the connection itself.
TEST_P(ABrokenPeer, IsClosedByTheWriteThatFindsItAfterWhatItSent) {
    const PlainSocket peer = start();
    const HMODULE module = host.module(GetParam()).handle();
    onlyReader = GetCurrentThreadId();
    unread = 0;
    const ImportSwap reading(module, "recv", readOnlyOnTheTestsThread);
    const std::vector<std::string> cards = {"1", std::string(20'000, '2'), "3"};
    std::string frames;
    for (const std::string& card : cards)
        frames += longFrame('E', narrow(card));
    peer.send(frames);
    host.notifications.notifyUntil([&] { return unread == frames.size(); }); // all there, and none of it read
    {
        const ImportSwap writing(module, "WSASend", answerAReset);
        EXPECT_EQ(object.call("Send_Text", 1, "07", "text"), -1);
    }
    ASSERT_EQ(object["CIDcount"], 0);
    for (const std::string& card : cards) {
        const Delivered got = next();
        ASSERT_EQ(got["CMD"], "E") << got.list;
        EXPECT_EQ(got.bytes.c_str(), card);
    }
    expectEvent("1", 1);

    // Once only: what comes next is a new connection's.
    const PlainSocket listener = PlainSocket::listening();
    if (GetParam() == "ZebAcceptor")
        PlainSocket::connectedTo(port);
    else
        object.call("Open", listener.address());
    expectEvent("0", 2);
}

FOR_BOTH_SIDES(ABrokenPeer);

// A client reads nothing without a reactor thread, but a send still finds out.
TEST_F(Sending, FindsAPeerGoneEvenWithoutAReactorThread) {
    PlainSocket peer = startClient(false);
    peer.send(longFrame('E', narrow("last words")));
    peer.reset();
    for (int sent = 0; object.call("Send_Text", 1, "07", "text") != -1; ++sent)
        ASSERT_LT(sent, 1'000'000);
    ASSERT_EQ(object["CIDcount"], 0);
    EXPECT_EQ(next()["DATA"], "last words");
    expectEvent("1", 1);
}

TEST_F(Sending, TheServerTestsAndDeletesFiles) {
    object = host.create("ZebAcceptor");
    const std::string file = fileHolding(Content);
    EXPECT_EQ(object.call("ExistFile", std::filesystem::path(file).parent_path().string()), 0);
    EXPECT_EQ(object.call("ExistFile", file), 0);
    EXPECT_EQ(object.call("DeleteFile", file), 0);
    EXPECT_EQ(object.call("ExistFile", file), -1);
    EXPECT_EQ(object.call("DeleteFile", file), -1);

    // One asks with the path in the system's code page, the other in UTF-16, which names any file.
    const std::filesystem::path korean = scratch / L"\uD55C";
    std::ofstream(korean) << Content;
    const std::u8string utf8 = korean.u8string();
    const std::string path(utf8.begin(), utf8.end());
    EXPECT_EQ(object.call("ExistFile", path), -1);
    EXPECT_EQ(object.call("DeleteFile", path), 0);
    EXPECT_FALSE(std::filesystem::exists(korean));
}

using Saving = BothSides;

TEST_P(Saving, WritesAllOrSaysSo) {
    object = host.create(GetParam());
    const std::string file = fileHolding("what was there before");
    const Value address = addressOf(Content.data());
    EXPECT_EQ(object.call("Save_Buffer", 0, 1, file), -1);
    EXPECT_EQ(object.call("Save_Buffer", address, -1, file), -1);
    EXPECT_EQ(scratch.contentOf(L"sent"), "what was there before");

    EXPECT_EQ(object.call("Save_Buffer", address, Content.size(), file), 0);
    EXPECT_EQ(scratch.contentOf(L"sent"), Content);
    EXPECT_EQ(object.call("Save_Buffer", 0, 0, file), 0);
    EXPECT_EQ(scratch.contentOf(L"sent"), "");

    EXPECT_EQ(object.call("Save_Buffer", address, 1, file + "\\no folder"), -1);
    const ImportSwap swap(host.module(GetParam()).handle(), "WriteFile", transferTooLittle);
    EXPECT_EQ(object.call("Save_Buffer", address, Content.size(), file), -1);
}

FOR_BOTH_SIDES(Saving);

using KoreanMessaging = MessagingTest;

TEST_F(KoreanMessaging, CardIdsTravelInTheSystemsCodePage) {
    const PlainSocket peer = startClient();
    const std::string frame = longFrame('E', narrow("\xC7\xD1"), 1);
    object.call("Request_Info", 1, "07", "한");
    EXPECT_EQ(peer.receive(frame.size()), frame);
    peer.send(frame);
    EXPECT_EQ(next()["DATA"], "한");
}

} // namespace
} // namespace casement::tests
