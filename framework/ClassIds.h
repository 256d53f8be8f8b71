// The classes whose objects one plug-in makes for a script on behalf of another.
#pragma once

#include "framework/Guid.h"

namespace casement {

// Plug-ins of this family. The ids that only their own plug-in needs are in its declaration.
inline constexpr GUID HandleClass = guid("{DBA1C0F9-7D1D-4EFD-9232-91D193D5538B}");
inline constexpr GUID HdcClass = guid("{86585682-CB3B-4D46-9BCC-B0EB95422CC6}");
inline constexpr GUID HmenuClass = guid("{D45A0251-1D37-46CA-AAA8-CA801FE48284}");
inline constexpr GUID CharClass = guid("{03C2EAFD-A22E-4DA1-805E-1BC7A3580AD3}");
inline constexpr GUID FileTimeClass = guid("{EA4476BF-20DF-45D7-9176-C3EB5ED4A6D7}");
inline constexpr GUID SystemTimeClass = guid("{7720A870-AD21-417E-BA85-6D84C8B5103E}");
inline constexpr GUID LargeIntegerClass = guid("{2BC12F85-153B-40C5-9B06-AEEDADE6CC25}");
inline constexpr GUID KeybdInputClass = guid("{F6A5406B-CA83-4EBD-88C6-5C13716C93E1}");
inline constexpr GUID FormatEtcClass = guid("{5E49C2CA-2B6D-4E8A-ADB3-493CC6CD5475}");

// Companions: Xtras that may be installed beside ours. The last four ids are those of the COM interfaces.
inline constexpr GUID GuidClass = guid("{EDEE5837-1917-4B9C-AB2D-D1BC034F5FBC}");
inline constexpr GUID VariantClass = guid("{CB2BFF89-18B0-4E65-A25F-15FD072C5D87}");
inline constexpr GUID HwndClass = guid("{86667D38-AE6C-4DDA-BC51-5E1483DC716F}");
inline constexpr GUID HbitmapClass = guid("{60F0CAE7-A583-4017-9AA9-F939F6707523}");
inline constexpr GUID HmetafileClass = guid("{9413DC28-0E70-4D06-87A7-9ACAB5CA6060}");
inline constexpr GUID HenhmetafileClass = guid("{F761ADD9-A3C3-41A3-97B5-A23A2B86DBE7}");
inline constexpr GUID InstanceClass = guid("{C924455C-CAB7-4A46-9FEB-B4234838F290}");
inline constexpr GUID HkeyClass = guid("{667B1E86-F908-4DEA-A8D7-4113317C2F97}");
inline constexpr GUID LpvoidClass = guid("{AF36E6D2-33B4-4062-B3BC-B6BF42207863}");
inline constexpr GUID UlargeIntegerClass = guid("{6E522861-ADAE-4FC7-BA72-76ABC28CB45D}");
inline constexpr GUID DvTargetDeviceClass = guid("{91DABE2B-7D21-47C9-B9A2-778B7D2D58A8}");
inline constexpr GUID ByteClass = guid("{040A120C-A818-41C7-8D3E-56814CABD4CC}");
inline constexpr GUID MouseInputClass = guid("{7DE86DB4-0A09-4AA4-A830-4489CCD4D09F}");
inline constexpr GUID HardwareInputClass = guid("{D1A5CA56-F38B-4EB8-BC47-549F33C5911D}");
inline constexpr GUID UnknownClass = guid("{00000000-0000-0000-C000-000000000046}");
inline constexpr GUID StreamClass = guid("{0000000C-0000-0000-C000-000000000046}");
inline constexpr GUID StorageClass = guid("{0000000B-0000-0000-C000-000000000046}");
inline constexpr GUID AdviseSinkClass = guid("{0000010F-0000-0000-C000-000000000046}");

} // namespace casement
