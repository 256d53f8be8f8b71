#include "tests/support/XtraTest.h"

#include <cstring>

namespace casement::tests {

void expectFields(const Value& object, std::size_t recordSize, const std::vector<FieldCase>& fields) {
    constexpr std::uint32_t Pattern = 0x84838281; // negative at every width
    auto* record = &object.record<unsigned char>();
    const std::vector before(record, record + recordSize);

    for (const FieldCase& field : fields) {
        SCOPED_TRACE(field.property);
        object.set(field.property, Pattern);
        std::vector expected = before;
        std::memcpy(&expected.at(field.offset), &Pattern, field.size);
        EXPECT_EQ(std::vector(record, record + recordSize), expected);

        const std::size_t spareBits = 32 - 8 * field.size;
        const std::uint32_t atTop = Pattern << spareBits;
        EXPECT_EQ(object[field.property], field.isSigned
                                              ? Value(static_cast<std::int32_t>(atTop) >> spareBits)
                                              : Value(atTop >> spareBits));
        std::ranges::copy(before, record);
    }
}

void freePages(void* pages) {
    VirtualFree(pages, 0, MEM_RELEASE);
}

GuardedBytes::GuardedBytes(const void* bytes, std::size_t size) {
    constexpr std::size_t Page = 4096;
    const std::size_t readable = (size / Page + 1) * Page;
    pages.reset(VirtualAlloc(nullptr, readable + Page, MEM_RESERVE, PAGE_NOACCESS));
    VirtualAlloc(pages.get(), readable, MEM_COMMIT, PAGE_READWRITE);
    start = std::memcpy(static_cast<char*>(pages.get()) + readable - size, bytes, size);
}

} // namespace casement::tests
