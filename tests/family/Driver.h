// Drives a plug-in as a script would, by what its interface text and its row say that it answers.
#pragma once

#include "tests/family/EveryXtra.h"
#include "tests/family/InterfaceText.h"
#include "tests/support/Listing.h"
#include "tests/support/Scratch.h"

#include <list>

namespace casement::tests {

using Arguments = std::vector<Value>;

struct Outcome {
    Status status = Ok;
    Value result;

    bool isUnknownName() const { return status == ErrUnknownProperty || status == ErrUnknownHandler; }
};

Outcome perform(const Value& object, const Access& access, const Arguments& arguments);

class Driven : public EveryXtra {
protected:
    Driven();

    // Some methods write and delete the files that their arguments name.
    void SetUp() override {
        EveryXtra::SetUp();
        std::filesystem::current_path(scratch.path());
    }
    void TearDown() override { std::filesystem::current_path(scratch.path().parent_path()); }

    std::vector<Access> listed() { return accessesListedIn(interfaceTextOf(host.create(name()))); }

    // The names that this plug-in lists but deliberately does not answer, as Access::spelling() gives them.
    std::vector<std::string> onlyListed() const;

    // What its row says that it answers without listing it.
    std::vector<Access> unlisted() const;

    // Calls `check` with each access that the plug-in answers, and each set of plausible arguments for it.
    void forEachAccess(const auto& check) {
        for (const Access& access : answered()) {
            SCOPED_TRACE(access.spelling());
            check(access, plausibleArguments(access, false));
            // The types in the texts do not say which stand for objects, so we try them as both.
            if (!access.parameterTypes.empty())
                check(access, plausibleArguments(access, true));
        }
    }

    // What the plug-in answers of all that it lists, its row adds, and the common names that not every text
    // lists.
    std::vector<Access> answered();

    // An integer that is taken for an address is the script's responsibility. So is a handle: to FindClose,
    // for one, it is an address.
    static bool isRawAddress(const Access& access, std::size_t position);

    Arguments plausibleArguments(const Access& access, bool objects);

    // An object for a parameter of this type: of the plug-in or companion of that name, or of some other
    // Xtra, whose memory may be too small.
    Value objectOfType(const std::string& type);

private:
    void standIn(const char* function, auto* replacement) {
        swaps.emplace_back(host.module(name()).handle(), function, replacement);
    }

    std::list<ImportSwap> swaps;
    const std::vector<std::string> xtras = installedXtras();
    const std::vector<char> zeros = std::vector<char>(4096);
    const Scratch scratch;
};

} // namespace casement::tests
