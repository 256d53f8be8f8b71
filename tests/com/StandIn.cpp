// The tests of these plug-ins rely on the stand-in to watch COM's allocators.
#include "tests/com/ComTest.h"

namespace casement::tests {
namespace {

// Functions as a plug-in reaches them.
template <class Function>
Function* imported(const char* plugIn, const char* name) {
    // The result of findImport is dereferenced before the cast, so the call goes to whatever the
    // plug-in's import slot holds at that moment. This needs a current Host.
    return reinterpret_cast<Function*>(*findImport(Host::current().module(plugIn).handle(), name));
}

void* newBlock() {
    return imported<decltype(CoTaskMemAlloc)>("OLEVERB", "CoTaskMemAlloc")(8);
}

BSTR newBstr() {
    return imported<decltype(SysAllocString)>("STATSTG", "SysAllocString")(L"text");
}

void freeBlock(void* block) {
    imported<decltype(CoTaskMemFree)>("OLEVERB", "CoTaskMemFree")(block);
}

void freeBstr(void* text) {
    imported<decltype(SysFreeString)>("STATSTG", "SysFreeString")(static_cast<BSTR>(text));
}

TEST(StandIn, NoticesMisuseOfComMemory) {
    const std::pair<const char*, void (*)()> misuses[] = {
        {"1 x a block of task memory", [] { newBlock(); }},
        {"1 x a BSTR", [] { newBstr(); }},
        {"CoTaskMemFree of", [] { freeBlock(newBstr()); }},
        {"SysFreeString of", [] { freeBstr(newBlock()); }},
        {"free of what COM allocated", [] { imported<void(void*)>("OLEVERB", "free")(newBlock()); }},
        {"free of what COM allocated", [] { imported<void(void*)>("STATSTG", "free")(newBstr()); }},
        {"CoTaskMemFree of",
         [] {
             // The first round is a proper free. The second hands back the same address, and that
             // is the call to be complained of.
             void* block = newBlock();
             for (int times = 0; times < 2; ++times)
                 freeBlock(block);
         }},
    };
    for (const auto& [complaint, misuse] : misuses) {
        // A fresh Host for each row keeps one misuse's complaints out of the next. It must exist
        // before misuse() runs, because imported() asks for Host::current().
        Host host;
        misuse();
        // Contains lets other complaints stand beside the expected one.
        EXPECT_THAT(host.finish(), testing::Contains(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace casement::tests
