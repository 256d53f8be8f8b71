// Nothing that a script gets wrong, and nothing that the host refuses, takes the host down. Each plug-in is
// driven by its own interface text. As in every test, it must then leave nothing behind and unload.
#include "tests/family/Driver.h"

#include <cmath>

namespace casement::tests {
namespace {

// Values at the edges of what a script can pass. The doubles of 1e308 fit neither a float nor an
// integer, 70,000 characters are more than a 16-bit length can count, and "%s%n" would do harm if
// it were ever used as a printf format. The nested lists put wrong elements where a list as such
// is welcome.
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

using Sweep = Driven;

// Arguments are left out on purpose: a complaint about their number still shows that the name is
// known. The result must equal onlyListed() in both directions, so a name there that begins to
// answer fails the test as well.
TEST_P(Sweep, AnswersWhatItLists) {
    std::vector<std::string> unanswered;
    for (const Access& access : listed())
        if (perform(host.create(name()), access, {}).isUnknownName())
            unanswered.push_back(access.spelling());
    EXPECT_EQ(unanswered, onlyListed());
}

TEST_P(Sweep, AnswersWhatItsRowSaysItDoesWithoutListingIt) {
    const std::vector<Access> listedAccesses = listed();
    for (const Access& access : unlisted()) {
        SCOPED_TRACE(access.spelling());
        EXPECT_FALSE(perform(host.create(name()), access, {}).isUnknownName());
        // Names are compared without regard to case but kinds must match, so a listed read of
        // "left" does not clash with an unlisted "left=".
        EXPECT_FALSE(std::ranges::any_of(listedAccesses, [&](const Access& other) {
            return other.kind == access.kind && _stricmp(other.name.c_str(), access.name.c_str()) == 0;
        })) << "which it lists";
    }
}

// Where a property has a Get method, the two answer alike: in style A the one is a call of the other.
TEST_P(Sweep, ReadsAPropertyAsItsGetMethodAnswers) {
    const std::vector<std::string> unanswered = onlyListed();
    for (const Access& access : listed()) {
        if (access.kind != Access::Read || std::ranges::count(unanswered, access.spelling()) > 0)
            continue;
        const Value object = host.create(name());
        // Both calls go to the same object, so they see the same state. Where there is no such
        // method, or it fails without arguments, there is nothing to compare with.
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
    // Reads that fail and reads that give objects are left out, so the two lists are compared
    // place by place over plain values only. A property that starts or stops being readable
    // changes the length and shows up too.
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
        // Takes its arguments by value, since it may change them. Raw addresses stay only in the
        // fully plausible call, where the sizes beside them are right too; in all others they
        // become 0. The object is shared by all calls for one access, so it must also bear what
        // earlier ones did to it.
        const auto expectAnswer = [&](Arguments arguments) {
            for (std::size_t i = 0; i < arguments.size(); ++i)
                if (isRawAddress(access, i) && arguments != plausible)
                    arguments[i] = 0; // which no size, however wrong, may be read from
            const Outcome outcome = perform(object, access, arguments);
            EXPECT_TRUE(outcome.status == Ok || outcome.isUnknownName())
                << testing::PrintToString(outcome.status) << " for "
                << Value::list(arguments).describe().substr(0, 200);
        };

        // Goes from no arguments up to the full plausible list, which is the one call that keeps
        // its addresses.
        for (std::ptrdiff_t given = 0; given <= std::ssize(plausible); ++given)
            expectAnswer({plausible.begin(), plausible.begin() + given});
        for (const Value& value : hostile) {
            // First too many arguments, all of them hostile, then one hostile argument at a time
            // among plausible ones, so that a check on an earlier parameter does not hide a later
            // one. For a method of two parameters, that is 3 calls for each value after the 3
            // plausible ones.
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
        // In the second round even the first access meets what the last one of the first round
        // left behind.
        for (int round = 0; round < 2; ++round) {
            for (const Access& access : accesses) {
                Arguments arguments;
                // The size so far is the position of the next parameter, so raw addresses get 0
                // here as well.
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
        // Ends with the first run in which no allocation had to fail. A script that allocates
        // three times runs with 0, 1 and 2 allowed, each of which fails, and then with 3, which
        // goes through: four runs in each mode.
        for (int allowed = 0, failed = true; failed; ++allowed) {
            // Prepared before the failing starts and checked after it stops, so only the script
            // itself runs short of memory.
            const Value object = prepare();
            host.ledger.failAllocation(allowed, andLater);
            const Outcome outcome = script(object);
            failed = host.ledger.stopFailing();
            check(object, outcome);
        }
    }
}

TEST_P(Sweep, SurvivesRunningOutOfMemoryWhileStarting) {
    // If creation fails, the result stays void and the status is that of the creation; otherwise
    // it is that of the first call.
    const auto start = [&](const Value&) {
        Outcome outcome;
        outcome.status = statusOf([&] { outcome.result = host.create(name()); });
        // The first call into the module also makes its symbols.
        return outcome.result.isVoid() ? outcome
                                       : perform(outcome.result, {Access::Call, "GetDirectorCode"}, {});
    };
    // There is nothing to prepare, as creating the object is part of what must survive.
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
        // The plausible arguments may still be refused, so the yardstick is the status that a
        // fresh object gives with memory to spare, not Ok.
        const Status normal = script(create()).status;
        failEachAllocation(host, create, script, [&](const Value& object, const Outcome& outcome) {
            EXPECT_THAT(outcome.status, testing::AnyOf(normal, ErrNoMemory));
            // Repeats the call on the same object with memory back, which would reveal state left
            // half changed by the failure.
            EXPECT_EQ(script(object).status, normal) << "the object must stay usable";
        });
    });
}

TEST_P(Sweep, SurvivesARefusedService) {
    for (const GUID& service : {ValueService::Id, ListService::Id, ObjectValueService::Id, ColorService::Id,
                                PlayerService::Id, NotificationService::Id}) {
        // The service is refused twice over: here while the object is created, and below only once
        // it exists, so that the call itself meets the refusal. Each time it is restored before
        // the next object is made.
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
        // A trial on another object picks out the accesses that answer with an object; the rest
        // have no class to miss.
        if (!perform(host.create(name()), access, arguments).result.isObject())
            return;
        const Value object = host.create(name());
        // Comes after the object is made, since its own class would be missing too.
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
