// Every plug-in loads on Windows XP SP3: it imports only from DLLs that XP SP3 ships, and none of their
// functions that came later. The import tables are read from the files, as XP's loader would read them.
#include "tests/support/XtraTest.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace casement::tests {
namespace {

// The text file is compiled in as the initializer, so it must be a valid C++ string expression.
// Its contents are parsed when the test runs.
constexpr std::string_view LaterThanXp =
#include "tests/family/LaterThanXp.txt"
    ;

std::string lowerCase(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

struct FileImport {
    std::string dll;
    std::string function; // empty when imported by number
    WORD number = 0;
};

// What LaterThanXp.txt says, by the DLL's name in lower case.
struct XpSp3 {
    // A DLL with an empty set is known and lacks nothing; a DLL without an entry is refused
    // altogether. Keep the two cases apart.
    std::map<std::string, std::set<std::string>> lacks;
    std::map<std::string, std::map<WORD, std::string>> numbered;

    static XpSp3 read() {
        XpSp3 xp;
        std::istringstream lines{std::string(LaterThanXp)};
        std::string dll;
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line.starts_with('#'))
                continue;
            if (line.starts_with('[') && line.ends_with(']')) {
                dll = lowerCase(line.substr(1, line.size() - 2));
                // The bare index creates the entry, so a heading with no functions below it still
                // marks its DLL as known.
                xp.lacks[dll];
                continue;
            }
            std::istringstream words(line);
            const bool byNumber = line.starts_with('@');
            if (byNumber)
                words.ignore();
            WORD number = 0;
            std::string function, more;
            // "@12 Name" under a heading maps number 12 to Name; "Name" alone adds it to the
            // lacking functions. The number must be extracted before the function. A line before
            // the first heading, a number that is missing or too big for a WORD, or a surplus word
            // throws.
            if (dll.empty() || (byNumber && !(words >> number)) || !(words >> function) || words >> more)
                throw std::invalid_argument("LaterThanXp.txt cannot be read at \"" + line + '"');
            // A numbered line just names the function. To be refused, that function also needs a
            // line of its own without a number.
            if (byNumber)
                xp.numbered[dll][number] = function;
            else
                xp.lacks[dll].insert(function);
        }
        return xp;
    }

    // Why Windows XP SP3 could not bind an import, if it could not.
    std::optional<std::string> refuses(const FileImport& imported) const {
        const std::string dll = lowerCase(imported.dll);
        const auto lacking = lacks.find(dll);
        if (lacking == lacks.end())
            return "Windows XP SP3 ships no such DLL (or LaterThanXp.txt has not judged it)";
        std::string function = imported.function;
        // A number is turned into its name first, so one set judges both kinds of import. An
        // unknown number is refused, not passed over.
        if (function.empty()) {
            const auto byNumber = numbered.find(dll);
            if (byNumber == numbered.end() || !byNumber->second.contains(imported.number))
                return "LaterThanXp.txt does not say which function that number is";
            function = byNumber->second.at(imported.number);
        }
        if (lacking->second.contains(function))
            return function + " came after Windows XP SP3";
        return {};
    }
};

// A module's file, with its parts found as the loader finds them. Every read is bounded by the file.
class ImageFile {
public:
    explicit ImageFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        // A file that cannot be opened leaves bytes empty, and the first header read below then
        // throws.
        bytes.assign(std::istreambuf_iterator<char>(file), {});
        // A negative e_lfanew becomes a huge offset when converted to size_t, which the bounds
        // check in at() rejects.
        const LONG start = at<IMAGE_DOS_HEADER>(0).e_lfanew;
        const auto& headers = at<IMAGE_NT_HEADERS32>(start);
        if (headers.Signature != IMAGE_NT_SIGNATURE ||
            headers.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
            throw std::runtime_error(path.string() + " is no 32-bit module");
        // The count comes from the file, while the array in the header has a fixed size, so the
        // smaller of the two is taken.
        const DWORD count =
            std::min<DWORD>(headers.OptionalHeader.NumberOfRvaAndSizes, IMAGE_NUMBEROF_DIRECTORY_ENTRIES);
        directories.assign(headers.OptionalHeader.DataDirectory,
                           headers.OptionalHeader.DataDirectory + count);
        // The section headers follow the optional header, whose size is the one the file states
        // and need not be that of the structure.
        const std::size_t first =
            start + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + headers.FileHeader.SizeOfOptionalHeader;
        for (WORD index = 0; index < headers.FileHeader.NumberOfSections; ++index)
            sections.push_back(at<IMAGE_SECTION_HEADER>(first + index * sizeof(IMAGE_SECTION_HEADER)));
    }

    IMAGE_DATA_DIRECTORY directory(std::size_t index) const {
        // A directory that the file does not have reads as zero address and size, which
        // importsInFile takes to mean no imports.
        return index < directories.size() ? directories[index] : IMAGE_DATA_DIRECTORY{};
    }

    template <class T>
    const T& atAddress(DWORD address) const {
        return at<T>(offsetOf(address));
    }

    std::string textAt(DWORD address) const {
        const std::size_t start = offsetOf(address), end = bytes.find('\0', start);
        if (end == bytes.npos)
            throw std::runtime_error("a name runs past the end of the file");
        return bytes.substr(start, end - start);
    }

private:
    template <class T>
    const T& at(std::size_t offset) const {
        // The offset is checked first so that the subtraction cannot wrap; adding sizeof(T) to the
        // offset could overflow instead.
        if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
            throw std::runtime_error("the file ends too soon");
        return *reinterpret_cast<const T*>(bytes.data() + offset);
    }

    std::size_t offsetOf(DWORD address) const {
        for (const IMAGE_SECTION_HEADER& section : sections)
            if (address >= section.VirtualAddress && address - section.VirtualAddress < section.SizeOfRawData)
                return section.PointerToRawData + (address - section.VirtualAddress);
        throw std::runtime_error("an address lies in no section of the file");
    }

    std::string bytes;
    std::vector<IMAGE_DATA_DIRECTORY> directories;
    std::vector<IMAGE_SECTION_HEADER> sections;
};

std::vector<FileImport> importsInFile(const std::filesystem::path& path) {
    const ImageFile image(path);
    std::vector<FileImport> imports;
    const DWORD table = image.directory(IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress;
    // A zero table address means no imports; otherwise a descriptor with a zero Name ends the
    // table.
    for (DWORD library = table; table && image.atAddress<IMAGE_IMPORT_DESCRIPTOR>(library).Name;
         library += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto& descriptor = image.atAddress<IMAGE_IMPORT_DESCRIPTOR>(library);
        const std::string dll = image.textAt(descriptor.Name);
        // The original list is preferred because the other may already hold bound addresses. Some
        // linkers leave the original zero, and then FirstThunk holds the names.
        const DWORD names =
            descriptor.OriginalFirstThunk ? descriptor.OriginalFirstThunk : descriptor.FirstThunk;
        for (DWORD entry = names;; entry += sizeof(DWORD)) {
            const DWORD name = image.atAddress<DWORD>(entry);
            if (!name)
                break;
            // The top bit marks an import by number, held in the low 16 bits: 0x80000073 is number
            // 115. Otherwise the entry is the address of a two-byte hint followed by the name, and
            // the offset skips the hint.
            if (IMAGE_SNAP_BY_ORDINAL32(name))
                imports.push_back({dll, "", static_cast<WORD>(IMAGE_ORDINAL32(name))});
            else
                imports.push_back({dll, image.textAt(name + offsetof(IMAGE_IMPORT_BY_NAME, Name))});
        }
    }
    // Imports that Windows binds only when first called would go unjudged here.
    EXPECT_EQ(image.directory(IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT).Size, 0u) << path << " delays some imports";
    return imports;
}

using Imports = XtraTest;

TEST_F(Imports, OnlyWhatWindowsXpSp3Ships) {
    const XpSp3 xp = XpSp3::read();
    const std::vector<std::string> xtras = installedXtras();
    // With no plug-ins the loop would check nothing and the test would pass.
    ASSERT_FALSE(xtras.empty());
    for (const std::string& name : xtras) {
        SCOPED_TRACE(name);
        const std::vector<FileImport> imports = importsInFile(xtrasFolder() / (name + ".x32"));

        // What the loader sees, to show that the file was read right.
        std::vector<std::pair<std::string, std::string>> read, loaded;
        for (const FileImport& imported : imports)
            read.emplace_back(imported.dll, imported.function);
        for (const Import& imported : importsOf(host.module(name).handle()))
            loaded.emplace_back(imported.dll, imported.function);
        // The pairs hold names but not numbers, and their order in the tables counts.
        EXPECT_EQ(read, loaded);

        // Failures are added without stopping, so one run reports all the refused imports of a
        // plug-in.
        for (const FileImport& imported : imports)
            if (const auto why = xp.refuses(imported))
                ADD_FAILURE() << name << " imports "
                              << (imported.function.empty() ? "number " + std::to_string(imported.number)
                                                            : imported.function)
                              << " from " << imported.dll << ": " << *why;
    }
}

} // namespace
} // namespace casement::tests
