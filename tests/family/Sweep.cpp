// Nothing that a script gets wrong, and nothing that the host refuses, takes the host down. Each plug-in is
// driven by its own interface text. As in every test, it must then leave nothing behind and unload.
#include "tests/family/EveryXtra.h"
#include "tests/family/InterfaceText.h"
#include "tests/support/Listing.h"
#include "tests/support/Scratch.h"

#include <cmath>
#include <list>
#include <map>

namespace casement::tests {
namespace {

// Deliberately listed but not answered. docs/scripting.md says what to use instead.
const std::map<std::string, std::vector<std::string>> OnlyListed = {
    {"BITMAP", {"BitsPixels", "BitsPixels="}},
    {"Buffer", {"GetPointer()", "GetPPointer()", "GetWt_Ptr()"}},
    {"DEVMODE", {"DM_DISPLAYORIENTATION"}},
    {"FILETIME", {"GetPoint()"}},
    {"KEYBDINPUT", {"Interface", "Directorcode", "VK_ESCAPE", "VK_ACCEPT", "VK_RIGHT", "VK_NONAME"}},
    {"LARGE_INTEGER", {"GetPoint()", "Variant="}},
    {"OLEVERB", {"GetPoint()"}},
    {"OPENFILENAME", {"nFileOffset;"}},
    {"OVERLAPPED", {"GetPoint()", "Directorcode"}},
    {"SHELLEXECUTEINFO", {"HotKey", "HotKey="}},
    {"STATDATA", {"GetPoint()"}},
    {"STATSTG", {"GetPoint()"}},
    {"STGMEDIUM", {"hGloba", "hGloba="}},
    {"SYSTEMTIME", {"GetPoint()"}},
    {"WIN32_FIND_DATAW", {"GetPoint()"}},
    {"ZebAcceptor", {"GetDirectorWindowTh()", "SetDirectorWindowTh()", "GetSpnum()", "SetSpnum()"}},
    {"sockaddr_in", {"AF_IRDA", "AF_BTH"}},
};

// What some objects answer without listing it.
const Access Unlisted[] = {
    {Access::Read, "IID"},
    {Access::Read, "IUnknown"},
    {Access::Write, "IUnknown", {"IUnknown"}},
    {Access::Write, "Spnum", {"INT"}},
    {Access::Write, "tStart", {"LARGE_INTEGER"}},
    {Access::Call, "Interface"},
    {Access::Call, "GetAt", {"STRING", "INT"}},
    {Access::Call, "SetAt", {"STRING", "INT"}},
    {Access::Call, "InsertWindowMap", {"INT", "INT"}},
    {Access::Call, "RemoveWindowMap", {"INT"}},
    {Access::Call, "InsertProcMap", {"INT", "INT"}},
    {Access::Call, "RemoveProcMap", {"INT"}},
};

using Arguments = std::vector<Value>;

struct Outcome {
    Status status = Ok;
    Value result;

    bool isUnknownName() const { return status == ErrUnknownProperty || status == ErrUnknownHandler; }
};

Outcome perform(const Value& object, const Access& access, const Arguments& arguments) {
    Outcome outcome;
    outcome.status = statusOf([&] {
        if (access.kind == Access::Call)
            outcome.result = object.callWith(access.name, arguments);
        else if (access.kind == Access::Read)
            outcome.result = object.get(access.name, arguments);
        else if (arguments.empty())
            object.set(access.name, Void);
        else
            object.set(access.name, arguments.back(), {arguments.begin(), arguments.end() - 1});
    });
    return outcome;
}

std::vector<Value> hostileValues() {
    const std::string veryLong(70'000, 'x');
    return {
        Void,
        0,
        -1,
        INT32_MAX,
        INT32_MIN,
        1e308,
        -1e308,
        std::nan(""),
        "",
        veryLong,
        "\xFF\xFE\xC0\xED\xA0\x80\xF0\x9F",
        "%s%n",
        symbolOf("symbol"),
        LingoPoint{INT32_MIN, INT32_MAX},
        LingoColor{1, 2, 3, 4},
        Value::list({}),
        Value::list({Void, Value::list({1, Void}), Value::list({"text", veryLong})}),
        Value::propList({{"high", 1e308}, {"low", "text"}}),
        objectAt(nullptr),
    };
}

template <class... Parameter>
BOOL WINAPI refuse(Parameter...) {
    return FALSE;
}

class Sweep : public EveryXtra {
protected:
    // Wine has these only as placeholders, which end the program when called.
    Sweep() {
        if (name() == "HANDLE") {
            standIn("DeletePrinterDataW", &refuse<HANDLE, wchar_t*>);
            standIn("DeletePrinterKeyW", &refuse<HANDLE, const wchar_t*>);
        }
        if (name() == "HDC") {
            standIn("CheckColorsInGamut", &refuse<HDC, void*, void*, DWORD>);
            standIn("ColorCorrectPalette", &refuse<HDC, HPALETTE, DWORD, DWORD>);
            standIn("ColorMatchToTarget", &refuse<HDC, HDC, DWORD>);
        }
    }

    // Some methods write and delete the files that their arguments name.
    void SetUp() override { std::filesystem::current_path(scratch.path()); }
    void TearDown() override { std::filesystem::current_path(scratch.path().parent_path()); }

    std::vector<Access> listed() { return accessesListedIn(interfaceTextOf(host.create(name()))); }

    // The names that this plug-in lists but deliberately does not answer.
    std::vector<std::string> onlyListed() const {
        return OnlyListed.contains(name()) ? OnlyListed.at(name()) : std::vector<std::string>();
    }

    // Calls `check` with each access that the plug-in answers, and each set of plausible arguments for it.
    void forEachAccess(const auto& check) {
        std::vector<Access> accesses = listed();
        accesses.insert(accesses.end(), std::begin(Unlisted), std::end(Unlisted));
        for (const Access& access : accesses) {
            SCOPED_TRACE(access.spelling());
            if (perform(host.create(name()), access, {"Pointer"}).isUnknownName())
                continue;
            check(access, plausibleArguments(access, false));
            // The types in the texts do not say which stand for objects, so we try them as both.
            if (!access.parameterTypes.empty())
                check(access, plausibleArguments(access, true));
        }
    }

    // An integer that is taken for an address is the script's responsibility. So is a handle: to FindClose,
    // for one, it is an address.
    static bool isRawAddress(const Access& access, std::size_t position) {
        return (access.kind == Access::Call || access.name == "handle") &&
               position < access.parameterTypes.size() && access.parameterTypes[position] == "LONG_PTR";
    }

private:
    void standIn(const char* function, auto* replacement) {
        swaps.emplace_back(host.module(name()).handle(), function, replacement);
    }

    Arguments plausibleArguments(const Access& access, bool objects) {
        Arguments arguments;
        for (const std::string& type : access.parameterTypes) {
            if (isRawAddress(access, arguments.size()))
                arguments.push_back(addressOf(zeros.data()));
            else if (type.find("STRING") != type.npos || type == "string")
                arguments.push_back("téxt");
            else if (type == "LIST")
                arguments.push_back(objects ? Value::propList({{"high", 1}, {"low", 2.0}})
                                            : Value::list({Value::list({"Téxt", "*.txt"})}));
            else
                arguments.push_back(objects ? objectOfType(type) : 1);
        }
        return arguments;
    }

    // So is an object of the wrong kind, or one whose memory is too small.
    Value objectOfType(const std::string& type) {
        if (std::ranges::count(xtras, type) > 0)
            return host.create(type);
        if (type == "BUFFER_BASIC")
            return host.create("Buffer");
        if (type == "IUnknown" || type == "IStream" || type == "IStorage" || type == "IAdviseSink")
            return companion(type, nullptr);
        return objectHoldingBytes(zeros.data(), zeros.size());
    }

    std::list<ImportSwap> swaps;
    const std::vector<std::string> xtras = installedXtras();
    const std::vector<char> zeros = std::vector<char>(4096);
    const Scratch scratch;
};

TEST_P(Sweep, AnswersWhatItLists) {
    std::vector<std::string> unanswered;
    for (const Access& access : listed())
        if (perform(host.create(name()), access, {}).isUnknownName())
            unanswered.push_back(access.spelling());
    EXPECT_EQ(unanswered, onlyListed());
}

// Where a property has a Get method, the two answer alike: in style A the one is a call of the other.
TEST_P(Sweep, ReadsAPropertyAsItsGetMethodAnswers) {
    const std::vector<std::string> unanswered = onlyListed();
    for (const Access& access : listed()) {
        if (access.kind != Access::Read || std::ranges::count(unanswered, access.spelling()) > 0)
            continue;
        const Value object = host.create(name());
        const Outcome method = perform(object, {Access::Call, "Get" + access.name}, {});
        if (method.status != Ok || method.result.isObject())
            continue;
        SCOPED_TRACE(access.name);
        const Outcome property = perform(object, access, {});
        EXPECT_EQ(property.status, Ok);
        EXPECT_EQ(property.result, method.result);
    }
}

// Objects that no other plug-in fills may be handed null all the same.
TEST_P(Sweep, SetDataWithoutASourceChangesNothing) {
    const Value object = host.create(name());
    const auto readable = [&] {
        std::vector<Value> values;
        for (const Access& access : listed()) {
            // but that WAVEFORMATEX makes its block anew, as empty as before
            if (access.kind != Access::Read || (name() == "WAVEFORMATEX" && access.name == "Pointer"))
                continue;
            if (const Outcome read = perform(object, access, {});
                read.status == Ok && !read.result.isObject())
                values.push_back(read.result);
        }
        return values;
    };
    const std::vector<Value> before = readable();
    EXPECT_EQ(object.object().SetData(nullptr), Ok);
    EXPECT_EQ(readable(), before);
}

TEST_P(Sweep, SurvivesHostileArguments) {
    const std::vector<Value> hostile = hostileValues();
    forEachAccess([&](const Access& access, const Arguments& plausible) {
        const Value object = host.create(name());
        const auto expectAnswer = [&](Arguments arguments) {
            for (std::size_t i = 0; i < arguments.size(); ++i)
                if (isRawAddress(access, i) && arguments != plausible)
                    arguments[i] = 0; // which no size, however wrong, may be read from
            const Outcome outcome = perform(object, access, arguments);
            EXPECT_TRUE(outcome.status == Ok || outcome.isUnknownName())
                << testing::PrintToString(outcome.status) << " for "
                << Value::list(arguments).describe().substr(0, 200);
        };

        for (std::ptrdiff_t given = 0; given <= std::ssize(plausible); ++given)
            expectAnswer({plausible.begin(), plausible.begin() + given});
        for (const Value& value : hostile) {
            expectAnswer(Arguments(plausible.size() + 4, value));
            for (std::size_t position = 0; position < plausible.size(); ++position) {
                Arguments arguments = plausible;
                arguments[position] = value;
                expectAnswer(arguments);
            }
        }
    });
}

// What one call stores may trip up the next.
TEST_P(Sweep, SurvivesOneHostileCallAfterAnother) {
    const std::vector<Access> accesses = listed();
    for (const Value& value : hostileValues()) {
        const Value object = host.create(name());
        for (int round = 0; round < 2; ++round) {
            for (const Access& access : accesses) {
                Arguments arguments;
                while (arguments.size() < access.parameterTypes.size())
                    arguments.push_back(isRawAddress(access, arguments.size()) ? 0 : value);
                const Outcome outcome = perform(object, access, arguments);
                EXPECT_TRUE(outcome.status == Ok || outcome.isUnknownName()) << access.spelling();
            }
        }
    }
}

// Runs `script` with its first allocation failing, then its second, and so on until it needs no more; each
// time once with only that one failing, and once with no memory from there on.
void failEachAllocation(Host& host, const auto& prepare, const auto& script, const auto& check) {
    for (const bool andLater : {false, true}) {
        for (int allowed = 0, failed = true; failed; ++allowed) {
            const Value object = prepare();
            host.ledger.failAllocation(allowed, andLater);
            const Outcome outcome = script(object);
            failed = host.ledger.stopFailing();
            check(object, outcome);
        }
    }
}

TEST_P(Sweep, SurvivesRunningOutOfMemoryWhileStarting) {
    const auto start = [&](const Value&) {
        Outcome outcome;
        outcome.status = statusOf([&] { outcome.result = host.create(name()); });
        // The first call into the module also makes its symbols.
        return outcome.result.isVoid() ? outcome
                                       : perform(outcome.result, {Access::Call, "GetDirectorCode"}, {});
    };
    failEachAllocation(
        host, [] { return Void; }, start,
        [](const Value&, const Outcome& outcome) {
            EXPECT_THAT(outcome.status, testing::AnyOf(Ok, ErrNoMemory));
        });
}

TEST_P(Sweep, SurvivesRunningOutOfMemory) {
    const auto create = [&] { return host.create(name()); };
    forEachAccess([&](const Access& access, const Arguments& arguments) {
        const auto script = [&](const Value& object) { return perform(object, access, arguments); };
        const Status normal = script(create()).status;
        failEachAllocation(host, create, script, [&](const Value& object, const Outcome& outcome) {
            EXPECT_THAT(outcome.status, testing::AnyOf(normal, ErrNoMemory));
            EXPECT_EQ(script(object).status, normal) << "the object must stay usable";
        });
    });
}

TEST_P(Sweep, SurvivesARefusedService) {
    for (const GUID& service : {ValueService::Id, ListService::Id, ObjectValueService::Id, ColorService::Id,
                                PlayerService::Id, NotificationService::Id}) {
        host.refuseService(service);
        EXPECT_THAT(statusOf([&] { host.create(name()); }), testing::AnyOf(Ok, ErrNoInterface));
        host.withholdNothing();

        forEachAccess([&](const Access& access, const Arguments& arguments) {
            const Status normal = perform(host.create(name()), access, arguments).status;
            const Value object = host.create(name());
            host.refuseService(service);
            EXPECT_THAT(perform(object, access, arguments).status, testing::AnyOf(normal, ErrNoInterface));
            host.withholdNothing();
        });
    }
}

TEST_P(Sweep, AnswersVoidForAClassThatIsMissing) {
    forEachAccess([&](const Access& access, const Arguments& arguments) {
        if (!perform(host.create(name()), access, arguments).result.isObject())
            return;
        const Value object = host.create(name());
        host.lackEveryClass();
        const Outcome outcome = perform(object, access, arguments);
        host.withholdNothing();
        EXPECT_EQ(outcome.status, Ok);
        EXPECT_EQ(outcome.result, Void);
    });
}

FOR_EVERY_XTRA(Sweep);

} // namespace
} // namespace casement::tests
