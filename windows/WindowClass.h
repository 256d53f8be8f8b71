// What WNDCLASS and WNDCLASSEX share. They only prepare the record. Its names lie in the object, and its
// default procedure in the module.
#pragma once

#include "windows/OwnTexts.h"

namespace casement {

template <class Record, WNDPROC DefaultWndProc>
struct WindowClass : WithNames<Record, &Record::lpszMenuName, &Record::lpszClassName> {
    using MenuName = typename WindowClass::template Named<&Record::lpszMenuName>;
    using ClassName = typename WindowClass::template Named<&Record::lpszClassName>;

    WindowClass() {
        this->style = CS_VREDRAW | CS_HREDRAW;
        this->lpfnWndProc = DefaultWndProc;
        this->hInstance = GetModuleHandleW(nullptr);
        this->hbrBackground = pointerFrom<HBRUSH>(COLOR_SCROLLBAR + 1);
        this->hCursor = LoadCursorW(nullptr, IDC_ARROW);
        this->hIcon = LoadIconW(this->hInstance, IDI_APPLICATION); // the host program's, if it has one
    }
};

inline constexpr Protocol WindowClassProtocol =
    DirectStyle - InterfaceProperty + DirectorCodeForwarded + GetPointerMethod;

template <class Data>
constexpr Member<Data> classMethods[] = {
    method<&Data::MenuName::set>("SetMenuName(value:STRING):void"),
    method<&Data::ClassName::set>("SetClassName(value:STRING):void"),
};

template <class Data>
constexpr Member<Data> classFields[] = {
    field<&Data::style>("+style:UINT"),
    field<&Data::lpfnWndProc>("+lpfnWndProc:WNDPROC"),
    field<&Data::cbClsExtra>("+cbClsExtra:int"),
    field<&Data::cbWndExtra>("+cbWndExtra:int"),
    field<&Data::hInstance>("+hInstance:HINSTANCE"),
    field<&Data::hIcon>("+hIcon:HICON"),
    field<&Data::hCursor>("+hCursor:HCURSOR"),
    field<&Data::hbrBackground>("+hbrBackground:HBRUSH"),
    forwarded<&Data::MenuName::get, &Data::MenuName::set>("+lpszMenuName:STRING"),
    forwarded<&Data::ClassName::get, &Data::ClassName::set>("+lpszClassName:STRING"),
};

template <class Data>
constexpr Member<Data> classStyles[] = {
    DWORD_CONSTANT(CS_VREDRAW),         DWORD_CONSTANT(CS_HREDRAW),     DWORD_CONSTANT(CS_DBLCLKS),
    DWORD_CONSTANT(CS_OWNDC),           DWORD_CONSTANT(CS_CLASSDC),     DWORD_CONSTANT(CS_PARENTDC),
    DWORD_CONSTANT(CS_NOCLOSE),         DWORD_CONSTANT(CS_SAVEBITS),    DWORD_CONSTANT(CS_BYTEALIGNCLIENT),
    DWORD_CONSTANT(CS_BYTEALIGNWINDOW), DWORD_CONSTANT(CS_GLOBALCLASS), DWORD_CONSTANT(CS_IME),
    DWORD_CONSTANT(CS_DROPSHADOW),
};

} // namespace casement
