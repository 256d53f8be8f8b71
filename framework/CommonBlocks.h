// The "common" blocks that several plug-ins open their interface text with. They say much the same in
// different words, and not always truly ("GetPoint" is GetPointer), but scripts may display or search them.
#pragma once

namespace casement::common {

inline constexpr const char* Messaging[] = {
    "-Interface:STRING",
    "+Directorcode:STRING",
    "-Pointer:LONG_PTR",
    "-PPointer:LONG_PTR",
};

inline constexpr const char* Handles[] = {
    "-Interface:STRING", "-pointer:LONG_PTR", "+Directorcode:STRING", "-IID:GUID", "+handle:LONG_PTR",
};

inline constexpr const char* Dialogs[] = {
    "-Interface:STRING",
    "+Directorcode:STRING",
    "-Pointer:LONG_PTR",
    "-IID:GUID",
};

inline constexpr const char* Inputs[] = {
    "-IID:GUID",
    "-Interface:STRING",
    "+Directorcode:STRING",
    "-Pointer:LONG_PTR",
};

inline constexpr const char* Display[] = {
    "-Interface:STRING",
    "+Directorcode:STRING",
    "-Pointer:LONG_PTR",
};

inline constexpr const char* Accessors[] = {
    "Interface():string", "GetDirectorCode():string", "SetDirectorCode(code:string):HRESULT",
    "GetPoint():int",     "+Directorcode:string",     "-Pointer:int",
};

inline constexpr const char* OleRecords[] = {
    "Interface():string",       "GetPointer():int",
    "GetDirectorCode():string", "SetDirectorCode(code:string):HRESULT",
    "+Directorcode:string",     "-Pointer:int",
};

inline constexpr const char* WindowClasses[] = {
    "Interface():STRING", "GetDirectorCode():STRING", "SetDirectorCode(code:STRING):void",
    "GetPointer():int",   "+Directorcode:STRING",     "-Pointer:int",
    "-IID:GUID()",
};

inline constexpr const char* GdiRecords[] = {
    "-Interface:STRING",
    "+Directorcode:STRING",
    "-Pointer:int",
};

inline constexpr const char* KernelRecords[] = {
    "Interface():STRING",  "GetDirectorCode():STRING", "SetDirectorCode(code:STRING):void",
    "GetPoint():LONG_PTR", "+Directorcode:STRING",     "-Pointer:LONG_PTR",
};

inline constexpr const char* Streaming[] = {
    "Interface():STRING", "GetDirectorCode():STRING", "SetDirectorCode(code:STRING):HRESULT",
    "GetPointer():int",   "+Directorcode:STRING",     "-Pointer:int",
};

} // namespace casement::common
