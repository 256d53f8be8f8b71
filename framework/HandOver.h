// No plug-in links another. They meet through objects: one is made by its class id and filled with
// SetData, and one that comes as an argument is read through its Pointer.
#pragma once

#include "framework/ClassIds.h"
#include "framework/Value.h"

#include <ole2.h>

namespace casement {

// A new object of a class, speaking our DirectorCode and filled from `source`. Void when the host cannot
// make one, as when the class is not installed.
OwnedValue HandOverObject(CScript& script, const GUID& classId, const void* source);

// The address of an object's data, good for the length of the call. Null for what is no object or has no
// Pointer. The object's class is not checked: any record of the right layout will do.
void* ReadObjectPointer(const ValueView& argument);

// The class whose objects hold a record or handle of this type. A function that answers such a type gives
// the script a new object.
template <class>
inline constexpr const GUID* ClassOf = nullptr;

// clang-format off
template <> inline constexpr const GUID* ClassOf<FILETIME> = &FileTimeClass;
template <> inline constexpr const GUID* ClassOf<FORMATETC> = &FormatEtcClass;
template <> inline constexpr const GUID* ClassOf<GUID> = &GuidClass;
template <> inline constexpr const GUID* ClassOf<HARDWAREINPUT> = &HardwareInputClass;
template <> inline constexpr const GUID* ClassOf<HBITMAP> = &HbitmapClass;
template <> inline constexpr const GUID* ClassOf<HDC> = &HdcClass;
template <> inline constexpr const GUID* ClassOf<HENHMETAFILE> = &HenhmetafileClass;
template <> inline constexpr const GUID* ClassOf<HMENU> = &HmenuClass;
template <> inline constexpr const GUID* ClassOf<HMETAFILE> = &HmetafileClass;
template <> inline constexpr const GUID* ClassOf<HWND> = &HwndClass;
template <> inline constexpr const GUID* ClassOf<KEYBDINPUT> = &KeybdInputClass;
template <> inline constexpr const GUID* ClassOf<MOUSEINPUT> = &MouseInputClass;
template <> inline constexpr const GUID* ClassOf<SYSTEMTIME> = &SystemTimeClass;
template <> inline constexpr const GUID* ClassOf<ULARGE_INTEGER> = &UlargeIntegerClass;
template <> inline constexpr const GUID* ClassOf<VARIANT> = &VariantClass;
// clang-format on

} // namespace casement
