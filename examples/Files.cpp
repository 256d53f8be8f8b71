#include "examples/Demo.h"

namespace casement::demo {
namespace {

// No plug-in opens files: a script gets its handles from another Xtra.
Value openFile(const std::filesystem::path& path, DWORD access, DWORD disposition, DWORD flags) {
    return addressOf(CreateFileW(path.c_str(), access, 0, nullptr, disposition, flags, nullptr));
}

} // namespace

void files() {
    chapter("Text goes from one Buffer into a file, and from the file into another");
    const auto path = std::filesystem::temp_directory_path() / "casement-demo.txt";
    const Variable file("file", "HANDLE");

    const Variable outgoing("outgoing", "Buffer");
    outgoing.call("AppendCString", "Doors open at nine.");
    file.set("handle", openFile(path, GENERIC_WRITE, CREATE_ALWAYS, 0));
    file.putCall(1, "WriteFileFromBuffer", outgoing);
    file.putCall(19, "GetFileSize");
    file.call("CloseHandle");

    const Variable incoming("incoming", "Buffer");
    incoming.set("Total_Size", 100);
    file.set("handle", openFile(path, GENERIC_READ, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE));
    file.putCall(1, "ReadFileFromBuffer", incoming);
    file.call("CloseHandle");
    incoming.putCall("Doors open at nine.", "GetCString");
}

} // namespace casement::demo
