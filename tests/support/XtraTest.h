// What every test of a plug-in starts from.
#pragma once

#include "framework/ClassIds.h"
#include "framework/Unique.h"
#include "host/Host.h"
#include "host/Imports.h"

#include <gmock/gmock.h>

namespace casement {

inline void PrintTo(LingoSymbol symbol, std::ostream* stream) {
    *stream << '#' << host::nameOf(symbol);
}

inline void PrintTo(Status status, std::ostream* stream) {
    *stream << "0x" << std::hex << static_cast<std::uint32_t>(status) << std::dec;
}

} // namespace casement

namespace casement::tests {

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

inline const Value Void;

// Each test has a host of its own, and fails if a plug-in broke a rule or left anything behind.
class XtraTest : public testing::Test {
protected:
    ~XtraTest() override { EXPECT_THAT(host.finish(), IsEmpty()); }

    Host host;
};

// EXPECT_STATUS(rect["width"], ErrUnknownProperty)
#define EXPECT_STATUS(script, status) EXPECT_EQ(statusOf([&] { script; }), status) << #script

// Of one of the host's interfaces or of COM's.
std::uint32_t referencesTo(auto& object) {
    object.AddRef();
    return object.Release();
}

// An integer property, and where the SDK's own struct has it.
struct FieldCase {
    const char* property;
    std::size_t offset;
    std::size_t size;
    bool isSigned;
};

// FIELD_CASE("Year", SYSTEMTIME, wYear)
#define FIELD_CASE(property, Record, member)                                                                 \
    FieldCase {                                                                                              \
        property, offsetof(Record, member), sizeof(std::declval<Record>().member),                           \
            std::is_signed_v<decltype(std::declval<Record>().member)>                                        \
    }

// Checks that writing each property changes its own bytes of the record at Pointer and no others, and that
// reading it gives them back with the right sign. Leaves the record as it was.
void expectFields(const Value& object, std::size_t recordSize, const std::vector<FieldCase>& fields);

void freePages(void* pages);

// A copy of some bytes that ends where readable memory does: reading past it ends the program.
class GuardedBytes {
public:
    GuardedBytes(const void* bytes, std::size_t size);

    void* data() const { return start; }

private:
    Unique<&freePages> pages;
    void* start;
};

} // namespace casement::tests
