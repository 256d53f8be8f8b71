#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

class Overlapped : public XtraTest {
protected:
    Value overlapped = host.create("OVERLAPPED");
};

TEST_F(Overlapped, PropertiesAreTheFieldsOfTheRecord) {
    expectFields(overlapped, sizeof(OVERLAPPED),
                 {FIELD_CASE("Internal", OVERLAPPED, Internal),
                  FIELD_CASE("InternalHigh", OVERLAPPED, InternalHigh),
                  FIELD_CASE("Offset", OVERLAPPED, Offset), FIELD_CASE("OffsetHigh", OVERLAPPED, OffsetHigh),
                  FIELD_CASE("Pointer_", OVERLAPPED, Pointer), FIELD_CASE("Event", OVERLAPPED, hEvent)});
}

TEST_F(Overlapped, SettersAnswerVoidAndTakeOnlyIntegers) {
    EXPECT_EQ(overlapped.call("SetEvent", 8), Void);
    EXPECT_EQ(overlapped.call("GetEvent"), 8);

    const Value event = host.create("HANDLE");
    event.set("handle", 12);
    overlapped.set("Event", event);
    EXPECT_EQ(overlapped["Event"], 0);
}

} // namespace
} // namespace casement::tests
