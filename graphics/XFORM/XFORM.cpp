// XFORM: a linear transformation of the plane, and a translation.
#include "framework/Xtra.h"

namespace casement {
namespace {

constexpr Member<XFORM> members[] = {
    // Makes this one the product: form1, then form2.
    methodNeedingRecords<&::CombineTransform>("CombineTransform(form1:XFORM, form2:XFORM):BOOL"),

    constant<sizeof(XFORM)>("-sizeof:INT"),

    // Floats, though listed as DWORD.
    field<&XFORM::eM11>("+eM11:DWORD"),
    field<&XFORM::eM12>("+eM12:DWORD"),
    field<&XFORM::eM21>("+eM21:DWORD"),
    field<&XFORM::eM22>("+eM22:DWORD"),
    field<&XFORM::eDx>("+eDx:DWORD"),
    field<&XFORM::eDy>("+eDy:DWORD"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "XFORM",
    .XtraClassId = guid("{71E01C45-821F-40F0-85E6-C6FFFAFE03C3}"),
    .RegisterClassId = guid("{A75F90D0-A853-448E-BC31-2CE806F77D27}"),
    .protocol = DirectStyle,
    .commonBlock = common::GdiRecords,
});

} // namespace casement
