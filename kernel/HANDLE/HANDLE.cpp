// HANDLE: a file, printer, event, mutex, semaphore, search, thread, process or image. The object does not
// know which, and never closes it. A script must keep the memory of an overlapped transfer until it ends.
#include "framework/Xtra.h"
#include "kernel/BUFFER_BASIC.h"
#include "kernel/HANDLE/Spooler.h"

#include <winspool.h>

#include <bit>

namespace casement {
namespace {

// Transfers. Windows insists on a cell for the count, which a script need not bring.

// To Windows a negative size would be gigabytes.
bool isTransferable(const void* bytes, std::int32_t size) {
    return size == 0 || (size > 0 && bytes);
}

template <auto ReadOrWrite>
BOOL transfer(HANDLE file, void* bytes, std::int32_t size, DWORD* count, OVERLAPPED* overlapped) {
    DWORD spare = 0;
    return isTransferable(bytes, size) ? ReadOrWrite(file, bytes, size, count ? count : &spare, overlapped)
                                       : FALSE;
}

BOOL writePrinter(HANDLE printer, void* bytes, std::int32_t size, DWORD* count) {
    DWORD spare = 0;
    return isTransferable(bytes, size) ? WritePrinter(printer, bytes, size, count ? count : &spare) : FALSE;
}

BOOL overlappedResult(HANDLE file, OVERLAPPED& overlapped, DWORD* count, std::optional<std::int32_t> wait) {
    DWORD spare = 0;
    return GetOverlappedResult(file, &overlapped, count ? count : &spare, wait.value_or(1) != 0);
}

// These two leave the position alone if the transfer is pending: the script moves it once it has the count.

BOOL readIntoBuffer(HANDLE file, BUFFER_BASIC& buffer, OVERLAPPED* overlapped) {
    const std::int32_t used = buffer.GetEndSize();
    const std::int32_t room = buffer.GetTotalSize() - used - 1; // the last byte stays zero
    if (room < 0 || !buffer.AppendSize(room))
        return FALSE;
    DWORD count = 0;
    const BOOL result = ReadFile(file, buffer.GetWtPtr(), room, &count, overlapped);
    buffer.SetWtPtr(static_cast<std::int32_t>(count));
    return result;
}

BOOL writeFromBuffer(HANDLE file, BUFFER_BASIC& buffer, OVERLAPPED* overlapped) {
    const std::int32_t unread = buffer.GetCount();
    DWORD count = 0;
    const BOOL result = WriteFile(file, buffer.GetRdPtr(), unread, &count, overlapped);
    buffer.SetRdPtr(static_cast<std::int32_t>(count));
    return result;
}

// Printers

// For functions that are declared as if they wrote to the name.
template <auto Delete>
auto deleteNamed(HANDLE printer, std::wstring name) {
    return Delete(printer, name.data());
}

// Only level 0 does without a record.
BOOL setJob(HANDLE printer, DWORD id, DWORD level, BYTE* job, DWORD command) {
    return level == 0 || job ? SetJobW(printer, id, level, job, command) : FALSE;
}

DWORD startDocument(HANDLE printer, DOC_INFO_1W* given) {
    wchar_t name[] = L"temp";
    DOC_INFO_1W standard{.pDocName = name, .pOutputFile = nullptr, .pDatatype = nullptr};
    return StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(given ? given : &standard));
}

// Images and threads

// The object comes first: a copy with nothing to hold it would be lost, and with LR_COPYDELETEORG the
// original too.
OwnedValue copyImage(HANDLE image, CScript& script, UINT type, int width, int height, UINT flags) {
    const HANDLE none = nullptr;
    OwnedValue copy = HandOverObject(script, HandleClass, &none);
    if (auto* handle = static_cast<HANDLE*>(ReadObjectPointer(copy)))
        *handle = CopyImage(image, type, width, height, flags);
    return copy;
}

// Looked up at each call, so that the plug-in loads on systems that lack it.
std::optional<DWORD> threadId(HANDLE thread) {
    const Unique<&::FreeLibrary> kernel(LoadLibraryW(L"Kernel32.dll"));
    const FARPROC function = kernel ? GetProcAddress(kernel.get(), "GetThreadId") : nullptr;
    if (!function)
        return {};
    return std::bit_cast<DWORD(WINAPI*)(HANDLE)>(function)(thread);
}

constexpr Member<Handle<HANDLE>> members[] = {
    method<&::AbortPrinter>("AbortPrinter():BOOL"),
    method<&::ScheduleJob>("ScheduleJob(id:DWORD):BOOL"),
    method<&::ClosePrinter>("ClosePrinter():BOOL"),
    method<&::DeletePrinter>("DeletePrinter():BOOL"),
    method<&deleteNamed<&::DeletePrinterDataW>>("DeletePrinterData(ValueName:STRING):DWORD"),
    method<&::DeletePrinterDataExW>("DeletePrinterDataEx(KeyName:STRING,ValueName:STRING):DWORD"),
    method<&::DeletePrinterKeyW>("DeletePrinterKey(KeyName:STRING):DWORD"),
    method<&deleteNamed<&::DeleteFormW>>("DeleteForm(formName:STRING):DWORD"),
    method<&setJob>("SetJob(jobid:DWORD,level:DWORD=0, job:BYTE*, cmd:DWORD):BOOL"),
    method<&startDocument>("StartDocPrinter(info:DOC_INFO_1):DWORD"),
    method<&::StartPagePrinter>("StartPagePrinter():BOOL"),
    method<&::EndPagePrinter>("EndPagePrinter():BOOL"),
    method<&::EndDocPrinter>("EndDocPrinter():BOOL"),
    method<&describeJobs>("EnumJobs(level:INT=1[1~3]):LIST"),
    method<&cancelAllJobs>("PrinterCancelAllJob():void"),
    method<&::ResetPrinterW>("ResetPrinter(pDefault:PRINTER_DEFAULTS):BOOL"),
    method<&copyImage>("CopyImage(type:UINT, cx:int, cy:int, flags:UINT):HANDLE"),
    method<&::CancelIo>("CancelIo():BOOL"),
    method<&::CloseHandle>("CloseHandle():BOOL"),
    method<&describePrinter>("GetPrinter(level:INT=1[1~9]):LIST"),
    method<&::GetFileType>("GetFileType():DOWRD"),
    methodNeedingRecords<&::GetFileSizeEx>("GetFileSizeEx(size:LARGE_INTEGER):BOOL"),
    method<&::GetFileSize>("GetFileSize(high:DWORD):DWORD"),
    method<&overlappedResult>("GetOverlappedResult(ov:OVERLAPPED,readsize:DWORD*, wait:BOOL):BOOL"),
    methodNeedingRecords<&::FindNextFileW>("FindNextFile(findata:WIN32_FIND_DATA):BOOL"),
    method<&::FindClose>("FindClose():BOOL"),
    method<&::PulseEvent>("PulseEvent():BOOL"),
    method<&::ResetEvent>("ResetEvent():BOOL"),
    method<&::ReleaseMutex>("ReleaseMutex():BOOL"),
    method<&transfer<&::ReadFile>>(
        "ReadFile( buf:void*, bufsize:DWORD, readedsize:DWORD*, ov:OVERLAPPED):BOOL"),
    method<&readIntoBuffer>("ReadFileFromBuffer(buf:BUFFER_BASIC,ov:OVERLAPPED):BOOL"),
    method<&writePrinter>("WritePrinter( buf:void*, bufsize:DWORD, readedsize:DWORD*):BOOL"),
    method<&transfer<&::WriteFile>>(
        "WriteFile( buf:void*, bufsize:DWORD, readedsize:DWORD*, ov:OVERLAPPED):BOOL"),
    method<&writeFromBuffer>("WriteFileFromBuffer(buf:BUFFER_BASIC,ov:OVERLAPPED):BOOL"),
    method<&::SetEvent>("SetEvent():BOOL"),
    method<&threadId>("GetThreadId():DWORD"),
    method<&::ReleaseSemaphore>("ReleaseSemaphore(releaseCount:LONG, previousCount:LONG*):BOOL"),
    method<&::WaitForInputIdle>("WaitForInputIdle(milliseconds:DWORD):DWORD"),

    field<&Handle<HANDLE>::handle>("handle"), // listed in the common block

    DWORD_CONSTANT(FILE_TYPE_UNKNOWN),
    DWORD_CONSTANT(FILE_TYPE_DISK),
    DWORD_CONSTANT(FILE_TYPE_CHAR),
    DWORD_CONSTANT(FILE_TYPE_PIPE),
    DWORD_CONSTANT(FILE_TYPE_REMOTE),

    DWORD_CONSTANT(IMAGE_BITMAP),
    DWORD_CONSTANT(IMAGE_ICON),
    DWORD_CONSTANT(IMAGE_CURSOR),
    DWORD_CONSTANT(IMAGE_ENHMETAFILE),

    DWORD_CONSTANT(LR_DEFAULTCOLOR),
    DWORD_CONSTANT(LR_MONOCHROME),
    DWORD_CONSTANT(LR_COLOR),
    DWORD_CONSTANT(LR_COPYRETURNORG),
    DWORD_CONSTANT(LR_COPYDELETEORG),
    DWORD_CONSTANT(LR_LOADFROMFILE),
    DWORD_CONSTANT(LR_LOADTRANSPARENT),
    DWORD_CONSTANT(LR_DEFAULTSIZE),
    DWORD_CONSTANT(LR_VGACOLOR),
    DWORD_CONSTANT(LR_LOADMAP3DCOLORS),
    DWORD_CONSTANT(LR_CREATEDIBSECTION),
    DWORD_CONSTANT(LR_COPYFROMRESOURCE),
    DWORD_CONSTANT(LR_SHARED),

    DWORD_CONSTANT(JOB_CONTROL_PAUSE),
    DWORD_CONSTANT(JOB_CONTROL_RESUME),
    DWORD_CONSTANT(JOB_CONTROL_CANCEL),
    DWORD_CONSTANT(JOB_CONTROL_RESTART),
    DWORD_CONSTANT(JOB_CONTROL_DELETE),
    DWORD_CONSTANT(JOB_CONTROL_SENT_TO_PRINTER),
    DWORD_CONSTANT(JOB_CONTROL_LAST_PAGE_EJECTED),
    constant<8>("-JOB_CONTROL_RETAIN:DWORD"), // MinGW's headers lack these two
    constant<9>("-JOB_CONTROL_RELEASE:DWORD"),

    DWORD_CONSTANT(PRINTER_STATUS_PAUSED),
    DWORD_CONSTANT(PRINTER_STATUS_ERROR),
    DWORD_CONSTANT(PRINTER_STATUS_PENDING_DELETION),
    DWORD_CONSTANT(PRINTER_STATUS_PAPER_JAM),
    DWORD_CONSTANT(PRINTER_STATUS_PAPER_OUT),
    DWORD_CONSTANT(PRINTER_STATUS_MANUAL_FEED),
    DWORD_CONSTANT(PRINTER_STATUS_PAPER_PROBLEM),
    DWORD_CONSTANT(PRINTER_STATUS_OFFLINE),
    DWORD_CONSTANT(PRINTER_STATUS_IO_ACTIVE),
    DWORD_CONSTANT(PRINTER_STATUS_BUSY),
    DWORD_CONSTANT(PRINTER_STATUS_PRINTING),
    DWORD_CONSTANT(PRINTER_STATUS_OUTPUT_BIN_FULL),
    DWORD_CONSTANT(PRINTER_STATUS_NOT_AVAILABLE),
    DWORD_CONSTANT(PRINTER_STATUS_WAITING),
    DWORD_CONSTANT(PRINTER_STATUS_PROCESSING),
    DWORD_CONSTANT(PRINTER_STATUS_INITIALIZING),
    DWORD_CONSTANT(PRINTER_STATUS_WARMING_UP),
    DWORD_CONSTANT(PRINTER_STATUS_TONER_LOW),
    DWORD_CONSTANT(PRINTER_STATUS_NO_TONER),
    DWORD_CONSTANT(PRINTER_STATUS_PAGE_PUNT),
    DWORD_CONSTANT(PRINTER_STATUS_USER_INTERVENTION),
    DWORD_CONSTANT(PRINTER_STATUS_OUT_OF_MEMORY),
    DWORD_CONSTANT(PRINTER_STATUS_DOOR_OPEN),
    DWORD_CONSTANT(PRINTER_STATUS_SERVER_UNKNOWN),
    DWORD_CONSTANT(PRINTER_STATUS_POWER_SAVE),
    constant<0x2000000>("-PRINTER_STATUS_SERVER_OFFLINE:DWORD"), // and these
    constant<0x4000000>("-PRINTER_STATUS_DRIVER_UPDATE_NEEDED:DWORD"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "HANDLE",
    .XtraClassId = HandleClass,
    .RegisterClassId = guid("{D87DA0F9-58B9-4981-B733-23ED5EE48920}"),
    .protocol = DirectStyle + PutForwarded,
    .commonBlock = common::Handles,
});

} // namespace casement
