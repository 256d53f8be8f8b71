// OVERLAPPED: the position, event and outcome of a transfer that goes on after its call has returned.
// Windows writes into the record until the transfer ends, so a script must keep the object until then.
#include "framework/Xtra.h"

namespace casement {
namespace {

constexpr Member<OVERLAPPED> members[] = {
    listed("SetInternal(val:ULONG_PTR):void"),
    listed("GetInternal():ULONG_PTR"),
    listed("SetInternalHigh(val:ULONG_PTR):void"),
    listed("GetInternalHigh():ULONG_PTR"),
    listed("SetOffset(val:DWORD):void"),
    listed("GetOffset():DWORD"),
    listed("SetOffsetHigh(val:DWORD):void"),
    listed("GetOffsetHigh():DWORD"),
    listed("SetPointer_(val:PVOID):void"),
    listed("GetPointer_():PVOID"),
    listed("SetEvent(val:HANDLE):void"),
    listed("GetEvent():HANDLE"),

    listed("-IID:GUID"),
    accessors<&OVERLAPPED::Internal>("+Internal:ULONG_PTR"),
    accessors<&OVERLAPPED::InternalHigh>("+InternalHigh:ULONG_PTR"),
    accessors<&OVERLAPPED::Offset>("+Offset:DWORD"),
    accessors<&OVERLAPPED::OffsetHigh>("+OffsetHigh:DWORD"),
    accessors<&OVERLAPPED::Pointer>("+Pointer_:PVOID"), // the same four bytes as Offset
    accessors<&OVERLAPPED::hEvent>("+Event:HANDLE"),    // an integer, and not a HANDLE object
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "OVERLAPPED",
    .XtraClassId = guid("{84BE10BA-E80F-41D0-ADD7-FA597B935C7F}"),
    .RegisterClassId = guid("{14BECE55-4842-46C9-B7BA-2F647115E4D4}"),
    .protocol = ForwardingStyle - DirectorCodeProperty + VoidSetters,
    .commonBlock = common::KernelRecords,
});

} // namespace casement
