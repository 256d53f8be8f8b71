// Buffer: bytes that a script appends and reads back as text, and that HANDLE moves to and from files.
#include "framework/Xtra.h"
#include "kernel/BUFFER_BASIC.h"

namespace casement {
namespace {

class Buffer final : public BUFFER_BASIC {
    void Destroy() noexcept override { delete this; }
};

void destroy(BUFFER_BASIC* buffer) {
    buffer->Destroy();
}

class OwnedBuffer {
public:
    BUFFER_BASIC& record() { return *buffer; }
    const void* pointerCell() const { return buffer.cell(); }
    void setData(const void*) {} // no plug-in hands one over

private:
    Unique<&destroy> buffer{new Buffer};
    static_assert(sizeof buffer == sizeof(BUFFER_BASIC*), "PPointer addresses it as a plain pointer.");
};

bool appendData(BUFFER_BASIC& buffer, std::int32_t address, std::int32_t size) {
    return buffer.AppendData(pointerFrom<const void*>(address), size);
}

bool appendZeros(BUFFER_BASIC& buffer, std::optional<std::int32_t> given) {
    const std::int32_t count = given.value_or(1);
    if (!buffer.AppendSize(count))
        return false;
    std::fill_n(buffer.GetWtPtr(), count, std::byte{}); // a read that nobody took in may have left bytes here
    buffer.SetWtPtr(count);
    return true;
}

// Without a terminator. There is no answer to carry a refusal, and the text must not get lost unnoticed.
template <class Unit>
void appendText(BUFFER_BASIC& buffer, std::basic_string_view<Unit> text) {
    if (!buffer.AppendData(text.data(), static_cast<std::int32_t>(text.size() * sizeof(Unit))))
        fail(ErrNoMemory);
}

// From the read position to a zero or the end of the storage. Bytewise, because that position may be odd.
template <class Unit>
std::basic_string<Unit> unreadText(const BUFFER_BASIC& buffer) {
    std::span rest(buffer.GetRdPtr(), buffer.GetBufferPtr() + buffer.GetTotalSize());
    std::basic_string<Unit> text;
    for (Unit unit; rest.size() >= sizeof unit; rest = rest.subspan(sizeof unit)) {
        std::memcpy(&unit, rest.data(), sizeof unit);
        if (unit == 0)
            break;
        text += unit;
    }
    return text;
}

constexpr const char* commonBlock[] = {
    "Interface():STRING",    "GetDirectorCode():STRING", "SetDirectorCode(code:STRING):void",
    "GetPointer():LONG_PTR", "GetPPointer():LONG_PTR",   "+Directorcode:STRING",
    "-Pointer:LONG_PTR",
};

constexpr Member<OwnedBuffer> members[] = {
    method<&BUFFER_BASIC::Reset>("Reset():void"),
    method<&BUFFER_BASIC::Release>("Release():void"),
    listed("GetWt_Ptr():LONG_PTR"), // not answered, and nor are GetPointer and GetPPointer
    method<&BUFFER_BASIC::SetWtPtr>("SetWt_Ptr(size:LONG):LONG_PTR"),
    method<&BUFFER_BASIC::SetRdPtr>("SetRd_Ptr"),
    method<&BUFFER_BASIC::SetTotalSize>("SetTotal_Size"),
    method<&appendData>("Append_Data(buffer:LONG_PTR,size:LONG):BOOL"),
    method<&BUFFER_BASIC::AppendSize>("Append_size(size:LONG):BOOL"),
    method<&appendZeros>("Append_NULL(count:LONG=1):BOOL"),
    method<&unreadText<char>>("GetCString():STRING"),
    method<&unreadText<wchar_t>>("GetWString():STRING"),
    method<&unreadText<char8_t>>("GetUTF8String():STRING"),
    method<&appendText<char>>("AppendCString(data:STRING):void"),
    method<&appendText<wchar_t>>("AppendWString(data:STRING):void"),

    listed("-IID:GUID"),
    property<&OwnedBuffer::pointerCell>("PPointer"),
    forwarded<&BUFFER_BASIC::GetTotalSize, &BUFFER_BASIC::SetTotalSize>("+Total_Size:LONG"),
    property<&BUFFER_BASIC::GetEndSize>("-End_size:LONG"),
    property<&BUFFER_BASIC::GetStartSize>("-Start_Size:LONG"),
    property<&BUFFER_BASIC::GetCount>("-Count:LONG"),
    property<&BUFFER_BASIC::GetBufferPtr>("-Buffer:LONG_PTR"),
    // These read as addresses, but writing one moves the position by that many bytes.
    forwarded<&BUFFER_BASIC::GetRdPtr, &BUFFER_BASIC::SetRdPtr>("+Rd_Ptr:LONG_PTR"),
    forwarded<&BUFFER_BASIC::GetWtPtr, &BUFFER_BASIC::SetWtPtr>("+Wt_ptr:LONG_PTR"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "Buffer",
    .typeName = "Velquist", // deliberately not its Lingo name
    .XtraClassId = guid("{AC4C076B-2A80-48DE-9042-A4F2F2B4E3A5}"),
    .RegisterClassId = guid("{115D10B2-3E31-4338-8F0E-CA679ACDE089}"),
    .protocol = DirectStyle + PutForwarded,
    .commonBlock = commonBlock,
});

} // namespace casement
