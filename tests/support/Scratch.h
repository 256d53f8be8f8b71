#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>

namespace casement::tests {

// An empty folder, gone with all that is in it when the test ends.
class Scratch {
public:
    Scratch() { std::filesystem::create_directory(folder); }
    ~Scratch() { std::filesystem::remove_all(folder); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const wchar_t* name) const { return folder / name; }

    std::string contentOf(const wchar_t* name) const {
        std::ifstream file(folder / name, std::ios::binary);
        return {std::istreambuf_iterator(file), {}};
    }

private:
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("casement" + std::to_string(GetCurrentProcessId()));
};

} // namespace casement::tests
