#include "messaging/Files.h"

namespace casement {
namespace {

using File = Unique<&::CloseHandle>;

File openFile(const wchar_t* path, DWORD access, DWORD shareMode, DWORD disposition) {
    const HANDLE file =
        CreateFileW(path, access, shareMode, nullptr, disposition, FILE_ATTRIBUTE_ARCHIVE, nullptr);
    return File(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

} // namespace

std::optional<std::string_view> memoryAt(std::int32_t address, std::int32_t size) {
    if (size < 0 || (address == 0 && size != 0))
        return {};
    return std::string_view(reinterpret_cast<const char*>(address), size);
}

std::optional<FileContent> readWholeFile(const wchar_t* path, DWORD shareMode) {
    const File file = openFile(path, GENERIC_READ, shareMode, OPEN_EXISTING);
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > wire::LargestRecord)
        return {};
    FileContent content{wire::MallocBlock<char>(static_cast<char*>(std::malloc(size.LowPart + 1))),
                        size.LowPart}; // never 0 bytes
    DWORD read = 0;
    if (!content.bytes || !ReadFile(file.get(), content.bytes.get(), content.size, &read, nullptr) ||
        read != content.size)
        return {};
    return content;
}

bool write_memory_to_file(std::string_view bytes, const wchar_t* path) {
    const File file = openFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) &&
           written == bytes.size();
}

} // namespace casement
