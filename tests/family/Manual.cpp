// The examples of the README and of docs/scripting.md, line by line, with what they say that a script gets.
// Where an example takes a handle from elsewhere, the test makes one.
#include "tests/support/Scratch.h"
#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

using Manual = XtraTest;

TEST_F(Manual, Rectangle) {
    const Value box = host.create("RECT");
    box.call("SetRect", 10, 20, 110, 220);
    // The left edge moves from 10 to 15.
    box.call("OffsetRect", 5, -5);
    EXPECT_EQ(box["left"], 15);
}

TEST_F(Manual, FilesAndBuffers) {
    const Scratch scratch;
    // The test opens the file, but the plug-in closes it below, so the test must not close the
    // handle again.
    const HANDLE fileHandle = CreateFileW((scratch / L"notice").c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                          nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(fileHandle, INVALID_HANDLE_VALUE);

    const Value buffer = host.create("Buffer");
    buffer.call("AppendCString", "Doors open at nine.");
    const Value file = host.create("HANDLE");
    file.set("handle", addressOf(fileHandle));
    EXPECT_EQ(file.call("WriteFileFromBuffer", buffer), 1);
    // The text has 19 characters, so the terminating null is not written to the file.
    EXPECT_EQ(file.call("GetFileSize"), 19);
    EXPECT_EQ(file.call("CloseHandle"), 1);
}

TEST_F(Manual, Time) {
    const Value day = host.create("SYSTEMTIME");
    day.set("Year", 2024);
    day.set("Month", 2);
    day.set("Day", 29);
    const Value ticks = day["FileTime"];
    // 2024 is a leap year: 30 days after 29 February is 30 March, hence month 3.
    ticks.call("AddDAY", 30);
    EXPECT_EQ(ticks["SystemTime"]["Month"], 3);
}

TEST_F(Manual, Graphics) {
    const HDC screen = GetDC(nullptr);
    // Made from the screen's DC because a new memory DC holds a monochrome bitmap of one pixel,
    // and a bitmap compatible with that would be monochrome too. Declared before stageDC, it is
    // destroyed after it: Windows does not delete a bitmap that is still selected into a DC.
    const Unique<&::DeleteObject, HBITMAP{}> stage(CreateCompatibleBitmap(screen, 100, 60));
    const Unique<&::DeleteDC> stageDC(CreateCompatibleDC(screen));
    ReleaseDC(nullptr, screen);
    SelectObject(stageDC.get(), stage.get());

    const Value dc = host.create("HDC");
    dc.set("handle", addressOf(stageDC.get()));
    dc.set("ROP2", dc["R2_NOT"]);
    dc.call("MoveToEx", 10, 10);
    EXPECT_EQ(dc.call("LineTo", 90, 40), 1);
    EXPECT_EQ(dc.call("TextOut", 10, 50, "Welcome"), 1);
}

TEST_F(Manual, MenusAndDialogs) {
    const Unique<&::DestroyMenu> menuHandle(CreatePopupMenu());
    const Value popup = host.create("HMENU");
    popup.set("handle", addressOf(menuHandle.get()));
    // The item is the first, so position 0 must give back its id, 100.
    popup.call("AppendMenu", popup["MF_STRING"], 100, "Open");
    EXPECT_EQ(popup.call("GetMenuItemID", 0), 100);

    const Value dialog = host.create("OPENFILENAME");
    dialog.set("Filter", Value::list({Value::list({"Pictures", "*.bmp"})}));
    dialog.set("File", "poster.bmp");
    // Even a single name, set as a plain string, is read back as a list.
    EXPECT_EQ(dialog["File"], Value::list({"poster.bmp"}));
}

TEST_F(Manual, ComAndMedia) {
    const Value wave = host.create("WAVEFORMATEX");
    wave.set("FormatTag", 1);
    wave.set("BlockAlign", 4);
    const Value audio = host.create("AM_MEDIA_TYPE");
    // The 1 asks for the format block to be copied along. SampleSize then comes from BlockAlign,
    // and CbFormat is the 18 bytes of a WAVEFORMATEX with nothing after it.
    audio.call("CreateAudioMediaType", wave, 1);
    EXPECT_EQ(audio["SampleSize"], 4);
    EXPECT_EQ(audio["CbFormat"], 18);
}

TEST_F(Manual, Sockets) {
    const Value address = host.create("sockaddr_in");
    address.set("sin_family", address["AF_INET"]);
    address.set("ip", "127.0.0.1");
    address.set("port", 4000);
    // The address must come back as the text that was set, not as a number.
    EXPECT_EQ(address["ip"], "127.0.0.1");
}

} // namespace
} // namespace casement::tests
