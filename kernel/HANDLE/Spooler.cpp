#include "kernel/HANDLE/Spooler.h"

#include "framework/Text.h"

#include <winspool.h>

#include <vector>

namespace casement {
namespace {

// Records from the spooler, in one block with the texts that they point at.
template <class Record>
class Delivered {
public:
    Delivered() = default;

    // ask(block, size, needed) answers how many records it delivered. Its first call only learns the size.
    explicit Delivered(const auto& ask) {
        DWORD needed = 0;
        ask(nullptr, 0, needed);
        if (needed < sizeof(Record))
            return;
        block.resize(needed);
        const DWORD claimed = ask(block.data(), block.size(), needed);
        if (claimed <= std::min<std::size_t>(needed, block.size()) / sizeof(Record))
            count = claimed;
    }

    const Record* begin() const { return reinterpret_cast<const Record*>(block.data()); }
    const Record* end() const { return begin() + count; }

private:
    std::vector<BYTE> block;
    std::size_t count = 0;
};

// One record, or none.
template <class Record>
Delivered<Record> printerRecord(HANDLE printer, DWORD level) {
    return Delivered<Record>([=](BYTE* block, DWORD size, DWORD& needed) {
        return GetPrinterW(printer, level, block, size, &needed) ? 1 : 0;
    });
}

DWORD jobCount(HANDLE printer) {
    const auto delivered = printerRecord<PRINTER_INFO_2W>(printer, 2);
    return delivered.begin() == delivered.end() ? 0 : delivered.begin()->cJobs;
}

template <class Record>
Delivered<Record> jobRecords(HANDLE printer, DWORD level) {
    const DWORD wanted = jobCount(printer);
    if (wanted == 0)
        return {};
    return Delivered<Record>([=](BYTE* block, DWORD size, DWORD& needed) {
        DWORD returned = 0;
        return EnumJobsW(printer, 0, wanted, level, block, size, &needed, &returned) ? returned : 0;
    });
}

// Scripts may count on each entry's place, so the keys that occur twice stay: Status is first the bits and
// then the text, and level 2 repeats TotalPages.

void describe(PropList& list, const JOB_INFO_1W& job) {
    list.add("JobId"_name, job.JobId);
    list.add("Status"_name, job.Status);
    list.add("Priority"_name, job.Priority);
    list.add("Position"_name, job.Position);
    list.add("TotalPages"_name, job.TotalPages);
    list.add("PagesPrinted"_name, job.PagesPrinted);
    list.add("PrinterName"_name, textAt(job.pPrinterName));
    list.add("MachineName"_name, textAt(job.pMachineName));
    list.add("UserName"_name, textAt(job.pUserName));
    list.add("Document"_name, textAt(job.pDocument));
    list.add("Datatype"_name, textAt(job.pDatatype));
    list.add("Status"_name, textAt(job.pStatus));
    list.add("SYSTEMTIME"_name, job.Submitted);
}

void describe(PropList& list, const JOB_INFO_2W& job) {
    list.add("JobId"_name, job.JobId);
    list.add("Status"_name, job.Status);
    list.add("Priority"_name, job.Priority);
    list.add("Position"_name, job.Position);
    list.add("StartTime"_name, job.StartTime);
    list.add("UntilTime"_name, job.UntilTime);
    list.add("TotalPages"_name, job.TotalPages);
    list.add("TotalPages"_name, job.TotalPages);
    list.add("Size"_name, job.Size);
    list.add("Time"_name, job.Time);
    list.add("PagesPrinted"_name, job.PagesPrinted);
    list.add("PrinterName"_name, textAt(job.pPrinterName));
    list.add("MachineName"_name, textAt(job.pMachineName));
    list.add("UserName"_name, textAt(job.pUserName));
    list.add("Document"_name, textAt(job.pDocument));
    list.add("NotifyName"_name, textAt(job.pNotifyName));
    list.add("Datatype"_name, textAt(job.pDatatype));
    list.add("Status"_name, textAt(job.pStatus));
    list.add("PrintProcessor"_name, textAt(job.pPrintProcessor));
    list.add("Parameters"_name, textAt(job.pParameters));
    list.add("DriverName"_name, textAt(job.pDriverName));
    list.add("SYSTEMTIME"_name, job.Submitted);
}

void describe(PropList& list, const JOB_INFO_3& job) {
    list.add("JobId"_name, job.JobId);
    list.add("NextJobId"_name, job.NextJobId);
}

void describe(PropList& list, const PRINTER_INFO_1W& printer) {
    list.add("Flags"_name, printer.Flags);
    list.add("Description"_name, textAt(printer.pDescription));
    list.add("Name"_name, textAt(printer.pName));
    list.add("Comment"_name, textAt(printer.pComment));
}

void describe(PropList& list, const PRINTER_INFO_2W& printer) {
    list.add("Attributes"_name, printer.Attributes);
    list.add("Priority"_name, printer.Priority);
    list.add("DefaultPriority"_name, printer.DefaultPriority);
    list.add("StartTime"_name, printer.StartTime);
    list.add("UntilTime"_name, printer.UntilTime);
    list.add("Status"_name, printer.Status);
    list.add("cJobs"_name, printer.cJobs);
    list.add("AveragePPM"_name, printer.AveragePPM);
    list.add("ServerName"_name, textAt(printer.pServerName));
    list.add("PrinterName"_name, textAt(printer.pPrinterName));
    list.add("ShareName"_name, textAt(printer.pShareName));
    list.add("PortName"_name, textAt(printer.pPortName));
    list.add("DriverName"_name, textAt(printer.pDriverName));
    list.add("Comment"_name, textAt(printer.pComment));
    list.add("Location"_name, textAt(printer.pLocation));
    list.add("SepFile"_name, textAt(printer.pSepFile));
    list.add("PrintProcessor"_name, textAt(printer.pPrintProcessor));
    list.add("Datatype"_name, textAt(printer.pDatatype));
    list.add("Parameters"_name, textAt(printer.pParameters));
}

void describe(PropList& list, const PRINTER_INFO_4W& printer) {
    list.add("Attributes"_name, printer.Attributes);
    list.add("PrinterName"_name, textAt(printer.pPrinterName));
    list.add("ServerName"_name, textAt(printer.pServerName));
}

void describe(PropList& list, const PRINTER_INFO_5W& printer) {
    list.add("Attributes"_name, printer.Attributes);
    list.add("DeviceNotSelectedTimeout"_name, printer.DeviceNotSelectedTimeout);
    list.add("TransmissionRetryTimeout"_name, printer.TransmissionRetryTimeout);
    list.add("PrinterName"_name, textAt(printer.pPrinterName));
    list.add("PortName"_name, textAt(printer.pPortName));
}

void describe(PropList& list, const PRINTER_INFO_6& printer) {
    list.add("dwStatus"_name, printer.dwStatus);
}

void describe(PropList& list, const PRINTER_INFO_7W& printer) {
    list.add("dwAction"_name, printer.dwAction);
    list.add("ObjectGUID"_name, textAt(printer.pszObjectGUID));
}

template <class Record>
List jobList(HANDLE printer, CScript& script, DWORD level) {
    List jobs(script);
    for (const Record& job : jobRecords<Record>(printer, level)) {
        PropList entries(script);
        describe(entries, job);
        jobs.append(std::move(entries));
    }
    return jobs;
}

template <class Record>
PropList printerList(HANDLE printer, CScript& script, DWORD level) {
    PropList entries(script);
    for (const Record& record : printerRecord<Record>(printer, level))
        describe(entries, record);
    return entries;
}

} // namespace

List describeJobs(HANDLE printer, CScript& script, std::optional<std::int32_t> level) {
    switch (level.value_or(1)) {
    case 1:
        return jobList<JOB_INFO_1W>(printer, script, 1);
    case 2:
        return jobList<JOB_INFO_2W>(printer, script, 2);
    case 3:
        return jobList<JOB_INFO_3>(printer, script, 3);
    default:
        return List(script);
    }
}

PropList describePrinter(HANDLE printer, CScript& script, std::optional<std::int32_t> level) {
    switch (level.value_or(1)) {
    case 1:
        return printerList<PRINTER_INFO_1W>(printer, script, 1);
    case 2:
        return printerList<PRINTER_INFO_2W>(printer, script, 2);
    case 4:
        return printerList<PRINTER_INFO_4W>(printer, script, 4);
    case 5:
        return printerList<PRINTER_INFO_5W>(printer, script, 5);
    case 6:
        return printerList<PRINTER_INFO_6>(printer, script, 6);
    case 7:
        return printerList<PRINTER_INFO_7W>(printer, script, 7);
    default:
        return PropList(script);
    }
}

void cancelAllJobs(HANDLE printer) {
    for (const JOB_INFO_1W& job : jobRecords<JOB_INFO_1W>(printer, 1))
        SetJobW(printer, job.JobId, 0, nullptr, JOB_CONTROL_DELETE);
}

} // namespace casement
