// WIN32_FIND_DATAW: what a directory search found. HANDLE's FindNextFile fills it, and scripts only read it.
#include "framework/Xtra.h"

namespace casement {
namespace {

bool isDirectory(const WIN32_FIND_DATAW& found) {
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

constexpr Member<WIN32_FIND_DATAW> members[] = {
    listed("GetFileAttributes():DWORD"),
    listed("GetFileSizeHigh():DWORD"),
    listed("GetFileSizeLow():DWORD"),
    listed("GetReserved0():DWORD"),
    listed("GetReserved1():DWORD"),
    listed("GetFileName():STRING"),
    listed("GetAlternateFileName():STRING"),
    listed("GetCreationTime():FILETIME"),
    listed("GetLastAccessTime():FILETIME"),
    listed("GetLastWriteTime():FILETIME"),
    method<&isDirectory>("IsDirectory():BOOL"),

    listed("-IID:GUID"),
    accessors<&WIN32_FIND_DATAW::dwFileAttributes>("-FileAttributes:DWORD"),
    accessors<&WIN32_FIND_DATAW::nFileSizeHigh>("-FileSizeHigh:DWORD"),
    accessors<&WIN32_FIND_DATAW::nFileSizeLow>("-FileSizeLow:DWORD"),
    accessors<&WIN32_FIND_DATAW::dwReserved0>("-Reserved0:DWORD"),
    accessors<&WIN32_FIND_DATAW::dwReserved1>("-Reserved1:DWORD"),
    accessors<&WIN32_FIND_DATAW::cFileName>("-FileName:STRING"),
    accessors<&WIN32_FIND_DATAW::cAlternateFileName>("-AlternateFileName:STRING"),
    accessors<&WIN32_FIND_DATAW::ftCreationTime>("-CreationTime:FILETIME"),
    accessors<&WIN32_FIND_DATAW::ftLastAccessTime>("-LastAccessTime:FILETIME"),
    accessors<&WIN32_FIND_DATAW::ftLastWriteTime>("-LastWriteTime:FILETIME"),

    DWORD_CONSTANT(FILE_ATTRIBUTE_READONLY),
    DWORD_CONSTANT(FILE_ATTRIBUTE_HIDDEN),
    DWORD_CONSTANT(FILE_ATTRIBUTE_SYSTEM),
    DWORD_CONSTANT(FILE_ATTRIBUTE_DIRECTORY),
    DWORD_CONSTANT(FILE_ATTRIBUTE_ARCHIVE),
    DWORD_CONSTANT(FILE_ATTRIBUTE_DEVICE),
    DWORD_CONSTANT(FILE_ATTRIBUTE_NORMAL),
    DWORD_CONSTANT(FILE_ATTRIBUTE_TEMPORARY),
    DWORD_CONSTANT(FILE_ATTRIBUTE_SPARSE_FILE),
    DWORD_CONSTANT(FILE_ATTRIBUTE_REPARSE_POINT),
    DWORD_CONSTANT(FILE_ATTRIBUTE_COMPRESSED),
    DWORD_CONSTANT(FILE_ATTRIBUTE_OFFLINE),
    DWORD_CONSTANT(FILE_ATTRIBUTE_NOT_CONTENT_INDEXED),
    DWORD_CONSTANT(FILE_ATTRIBUTE_ENCRYPTED),
    DWORD_CONSTANT(FILE_ATTRIBUTE_VIRTUAL),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "WIN32_FIND_DATAW",
    .XtraClassId = guid("{1A09FD84-BF4B-4732-B414-D0A9EBEBB3A0}"),
    .RegisterClassId = guid("{941C113F-0AE2-473F-8ABB-81B477C05F1E}"),
    .protocol = ForwardingStyle,
    .commonBlock = common::KernelRecords,
});

} // namespace casement
