// The plug-ins and the stand-in share Moa.h, so a slot out of place there would go unnoticed by all other
// tests.
#include "tests/support/XtraTest.h"

#include <bit>

namespace casement::tests {
namespace {

// A pointer to a virtual member function holds the byte offset of its slot, plus one.
int slotOf(auto operation) {
    // The first word is the offset plus one, the second an adjustment of `this` that is not needed
    // here. With pointers of 4 bytes, slot 3 is held as 3 * 4 + 1 = 13, and the division drops the
    // extra one: 13 / 4 = 3.
    return static_cast<int>(std::bit_cast<std::array<std::uintptr_t, 2>>(operation)[0] / sizeof(void*));
}

// Braces evaluate from left to right, so the slots come in the order of the operations.
std::vector<int> slotsOf(auto... operations) {
    return {slotOf(operations)...};
}

TEST(Boundary, HostOperationsAreInTheirSlots) {
    using V = ValueService;
    // The numbers start at 3 because QueryInterface, AddRef and Release take slots 0 to 2. Gaps,
    // such as 4 and 12, are slots that this test does not name, but one dropped from Moa.h would
    // shift all later numbers and fail here.
    EXPECT_EQ(slotsOf(&V::SymbolFromString, &V::TypeOfValue, &V::KeepValue, &V::ReleaseValue,
                      &V::IntegerFromValue, &V::SymbolFromValue, &V::FloatFromValue, &V::StringLengthOfValue,
                      &V::BorrowString, &V::ReturnString, &V::PointFromValue, &V::ValueFromInteger,
                      &V::ValueFromSymbol, &V::ValueFromFloat, &V::ValueFromString, &V::ValueFromPoint),
              (std::vector{3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 17, 18, 19, 20, 22}));
    using L = ListService;
    EXPECT_THAT(slotsOf(&L::NewList, &L::ListAppend, &L::ListCount, &L::ListItemAt, &L::NewPropList,
                        &L::PropListAdd, &L::PropListGet),
                ElementsAre(3, 4, 5, 6, 8, 9, 10));
    using O = ObjectValueService;
    EXPECT_THAT(slotsOf(&O::ObjectFromValue, &O::ValueFromObject, &O::IsObjectValue), ElementsAre(3, 4, 5));
    EXPECT_THAT(slotsOf(&ColorService::ColorFromValue, &ColorService::ValueFromColor), ElementsAre(3, 4));
    using N = NotificationService;
    EXPECT_THAT(slotsOf(&N::AddNotificationClient, &N::RemoveNotificationClient), ElementsAre(3, 4));
    EXPECT_THAT(slotsOf(&IMoaCallback::CreateObject, &IMoaAllocator::Allocate, &IMoaAllocator::Free),
                ElementsAre(3, 3, 4));
    EXPECT_THAT(slotsOf(&PlayerService::MovieFromIndex, &HostMovie::SendSpriteMessage), ElementsAre(8, 26));
    EXPECT_THAT(slotsOf(&IMoaRegistryCache::AddEntry, &IMoaRegistryEntry::Put), ElementsAre(7, 6));
}

TEST(Boundary, ValueOperationsAreInTheirSlots) {
    using V = IMoaMmXValue;
    // Slot20 is checked last: it shows that no slot before it was lost or added.
    EXPECT_THAT(slotsOf(&V::SetData, &V::Count, &V::GetProp, &V::SetProp, &V::GetPropRef, &V::PutContents,
                        &V::PutAfter, &V::CallHandler, &V::PrintedForm, &V::SymbolName, &V::Slot20),
                ElementsAre(3, 6, 7, 8, 9, 11, 13, 14, 16, 17, 20));
}

TEST(Boundary, IdsAreLaidOutAsWindowsDoes) {
    // Spelled out field by field, as Windows declares a GUID, so the expected value does not
    // depend on guid() reading its text correctly.
    constexpr GUID Expected = {0xD9484A7A, 0xD855, 0x11D3, {0xA4, 0x9F, 0x00, 0x90, 0x27, 0x76, 0x5A, 0x07}};
    EXPECT_TRUE(IMoaMmXValue::Id == Expected);
}

} // namespace
} // namespace casement::tests
