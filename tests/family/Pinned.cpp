// What a script reads of each plug-in's Interface, byte for byte. Scripts display and search it, and movies
// rely on its words, misspellings included, so any change to it is a change for them.
#include "tests/family/Pinned.h"
#include "tests/family/EveryXtra.h"
#include "tests/support/Listing.h"

#include <fstream>
#include <sstream>

namespace casement::tests {

std::string readableForm(std::string_view text) {
    std::string form;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool endsLine = i + 1 == text.size() || text[i + 1] == '\r';
        if (c == '\r') {
            form += '\n';
        } else if (c == '\\') {
            form += "\\\\";
        } else if (c < ' ' || c > '~' || (c == ' ' && endsLine)) {
            constexpr char digits[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            form += {'\\', 'x', digits[byte >> 4], digits[byte & 15]};
        } else {
            form += c;
        }
    }
    return form;
}

namespace {

std::vector<std::string> linesOf(const std::string& form) {
    std::vector<std::string> lines;
    std::istringstream stream(form);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Where a text that differs from its pinned one is written, for whoever means the change to copy it.
std::filesystem::path answeredFile(const std::string& name) {
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path() / "interface" / (name + ".txt");
}

// Which needs no row.
class InterfaceText : public EveryXtra {
protected:
    void SetUp() override {}
};

TEST_P(InterfaceText, IsThePinnedOne) {
    const std::string answered = readableForm(interfaceTextOf(host.create(name())));
    const auto pinned = pinnedTexts().find(name());
    const std::filesystem::path file = answeredFile(name());
    if (pinned != pinnedTexts().end() && pinned->second == answered) {
        std::filesystem::remove(file);
        return;
    }

    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << answered;
    const std::string committed = "tests/family/interface/" + name() + ".txt";
    const std::string copyIt = "What it answers is in " + file.string() +
                               ". If that is what it should answer, copy it over " + committed +
                               ": scripts and movies rely on every word of it.";
    if (pinned == pinnedTexts().end())
        FAIL() << name() << " has no pinned interface text, " << committed << ". " << copyIt;
    ADD_FAILURE() << name() << " answers an interface text other than " << committed << ":\n"
                  << testing::internal::edit_distance::CreateUnifiedDiff(linesOf(pinned->second),
                                                                         linesOf(answered))
                  << copyIt;
}

FOR_EVERY_XTRA(InterfaceText);

// A text whose plug-in is gone would pin nothing.
TEST(PinnedTexts, AreOfPlugInsThatTheBuildMade) {
    const std::vector<std::string> built = installedXtras();
    for (const auto& [name, text] : pinnedTexts())
        EXPECT_TRUE(std::ranges::count(built, name) > 0)
            << "tests/family/interface/" << name
            << ".txt pins the text of a plug-in that the build did not make";
}

} // namespace
} // namespace casement::tests
