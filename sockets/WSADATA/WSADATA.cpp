// WSADATA: what Winsock says of itself when it starts. This is only the record: it never starts Winsock.
#include "framework/Xtra.h"

#include <winsock2.h>

namespace casement {
namespace {

// The memory is someone else's, and the text that it holds is all we know of its size.
void setVendorInfo(WSADATA& data, std::string_view text) {
    if (const std::size_t length = textAt(data.lpVendorInfo).size())
        storeCut(std::span(data.lpVendorInfo, length + 1), text);
}

constexpr Member<WSADATA> members[] = {
    listed("-Interface:string"),
    listed("+Directorcode:string"),
    listed("-Pointer:int"),
    field<&WSADATA::wVersion>("+Version:WORD"),
    field<&WSADATA::wHighVersion>("+HighVersion:WORD"),
    field<&WSADATA::szDescription>("+Description:STRING"),
    field<&WSADATA::szSystemStatus>("+SystemStatus:STRING"),
    property<&WSADATA::lpVendorInfo, &setVendorInfo>("+VendorInfo:STRING"),
    field<&WSADATA::iMaxSockets>("+MaxSockets:unsigned short"),
    field<&WSADATA::iMaxUdpDg>("+MaxUdpDg:unsigned short"),
    constant<sizeof(WSADATA)>("-SizeOf:int"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "WSADATA",
    .XtraClassId = guid("{BC3B9364-6CEF-4244-9CB2-0CAEDF5B4649}"),
    .RegisterClassId = guid("{EB2298B4-144B-4FBE-A6B8-BA493E035B98}"),
    .protocol = DirectStyle,
});

} // namespace casement
