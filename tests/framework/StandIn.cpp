// Every other test relies on the stand-in to notice what a plug-in leaves behind.
#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

TEST(StandIn, NoticesWhatIsLeftBehind) {
    const std::pair<const char*, void (*)(Host&)> leaks[] = {
        {"a value never released: 7", [](Host&) { std::ignore = Value(7).release(); }},
        {"a block of the host's", [](Host& host) { host.allocator.Allocate(1); }},
        {"a reference to a service", [](Host& host) { host.lists.AddRef(); }},
        {"RECT.x32 is still busy", [](Host& host) { host.create("RECT").object().AddRef(); }},
        {"a string never returned",
         [](Host& host) {
             const char* text = nullptr;
             host.values.BorrowString(&Value("text").raw(), &text);
         }},
        {"using a value that was released",
         [](Host& host) {
             const LingoValue stale = Value(7).raw();
             host.values.KeepValue(&stale);
         }},
        {"a block of a plug-in's own",
         [](Host& host) {
             void* allocate = *findImport(host.module("RECT").handle(), "malloc");
             reinterpret_cast<void* (*)(std::size_t)>(allocate)(1);
         }},
    };
    for (const auto& [complaint, leak] : leaks) {
        Host host;
        leak(host);
        EXPECT_THAT(host.finish(), testing::Contains(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace casement::tests
