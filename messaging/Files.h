// The files and memory that scripts name.
#pragma once

#include "messaging/wire/Message.h"

#include <windows.h>

#include <optional>

namespace casement {

// Empty if the two cannot describe any memory. Beyond that, the address is the script's responsibility.
std::optional<std::string_view> memoryAt(std::int32_t address, std::int32_t size);

struct FileContent {
    wire::MallocBlock<char> bytes;
    std::size_t size;
};

// Empty unless a record could hold the file, there is memory for it, and all of it can be read.
std::optional<FileContent> readWholeFile(const wchar_t* path, DWORD shareMode);

bool write_memory_to_file(std::string_view bytes, const wchar_t* path);

} // namespace casement
