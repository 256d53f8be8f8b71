// HANDLE on printers: one of Wine's, and a pretended one for the jobs and failures that Wine cannot show.
#include "tests/support/Scratch.h"
#include "tests/support/XtraTest.h"

#include <winspool.h>

#include <cstring>

namespace casement::tests {
namespace {

// The spooler's records declare their texts writable.
wchar_t* text(const wchar_t* literal) {
    return const_cast<wchar_t*>(literal);
}

// Its port is a file.
class RealPrinter : public XtraTest {
protected:
    void SetUp() override {
        DRIVER_INFO_3W driver{};
        driver.cVersion = 3;
        driver.pName = text(L"Casement driver");
        driver.pDriverPath = driver.pConfigFile = driver.pDataFile = text(L"wineps.drv");
        driver.pDefaultDataType = text(L"RAW");
        ASSERT_TRUE(AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                        APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY))
            << GetLastError();

        PRINTER_INFO_2W description{};
        description.pPrinterName = name.data();
        description.pPortName = port.data();
        description.pDriverName = driver.pName;
        description.pPrintProcessor = text(L"WinPrint");
        description.pDatatype = text(L"RAW");
        description.pComment = text(L"By the café");
        const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&description));
        ASSERT_TRUE(added) << GetLastError();
        printer.set("handle", addressOf(added));
    }

    void TearDown() override {
        EXPECT_EQ(printer.call("DeletePrinter"), 1);
        EXPECT_EQ(printer.call("ClosePrinter"), 1);
    }

    Scratch scratch;
    // A run that crashed leaves its own, and programs running at once each add theirs.
    std::wstring name =
        L"Casement " + std::to_wstring(GetCurrentProcessId()) + L" " + std::to_wstring(GetTickCount());
    std::wstring port = scratch / L"port";
    Value printer = host.create("HANDLE");
};

// Windows, unlike Wine, needs a cell for the count.
BOOL WINAPI strictWritePrinter(HANDLE printer, void* bytes, DWORD size, DWORD* count) {
    return count && WritePrinter(printer, bytes, size, count);
}

TEST_F(RealPrinter, ARawJobReachesThePort) {
    const ImportSwap strict(host.module("HANDLE").handle(), "WritePrinter", strictWritePrinter);
    const Value bytes = host.create("Char").call("New", "ticket"), count = objectHolding(DWORD{});
    EXPECT_GT(printer.call("StartDocPrinter").integer(), 0);
    EXPECT_EQ(printer.call("StartPagePrinter"), 1);
    EXPECT_EQ(printer.call("WritePrinter", bytes, 6, count), 1);
    EXPECT_EQ(count.record<DWORD>(), 6u);
    EXPECT_EQ(printer.call("WritePrinter", bytes, 4), 1);
    EXPECT_EQ(printer.call("EndPagePrinter"), 1);
    EXPECT_EQ(printer.call("EndDocPrinter"), 1);
    EXPECT_EQ(scratch.contentOf(L"port"), "tickettick");
}

TEST_F(RealPrinter, DescribesItself) {
    const Value description = printer.call("GetPrinter", 2);
    EXPECT_EQ(description["PrinterName"], std::string(name.begin(), name.end()));
    EXPECT_EQ(description["Comment"], "By the café");
    EXPECT_EQ(printer.call("EnumJobs"), Value::list({}));
}

// What the pretended spooler holds, how it is to misbehave, and what it was asked to do.
struct Spooler {
    struct Behaviour {
        bool fails = false;      // once it has been given a block
        DWORD bytesWithheld = 0; // from the size that it reports
    };

    DWORD jobs = 2;
    Behaviour describing, listing;
    std::vector<std::string> requests;
} spooler;

template <class Record>
BOOL deliver(const Spooler::Behaviour& behaviour, std::vector<Record> records, BYTE* block, DWORD size,
             DWORD* needed) {
    *needed = records.size() * sizeof(Record) - behaviour.bytesWithheld;
    if (size < *needed)
        return FALSE;
    std::memcpy(block, records.data(), *needed);
    return !behaviour.fails;
}

BOOL WINAPI getPrinter(HANDLE, DWORD level, BYTE* block, DWORD size, DWORD* needed) {
    const auto one = [&]<class Record>(Record record) {
        return deliver<Record>(spooler.describing, {record}, block, size, needed);
    };
    switch (level) {
    case 1:
        return one(PRINTER_INFO_1W{1, text(L"description"), text(L"name"), nullptr});
    case 2:
        return one(PRINTER_INFO_2W{text(L"server"),
                                   text(L"printer"),
                                   text(L"share"),
                                   text(L"port"),
                                   text(L"driver"),
                                   text(L"comment"),
                                   text(L"location"),
                                   nullptr,
                                   text(L"separator"),
                                   text(L"processor"),
                                   text(L"type"),
                                   text(L"parameters"),
                                   nullptr,
                                   11,
                                   12,
                                   13,
                                   14,
                                   15,
                                   16,
                                   spooler.jobs,
                                   18});
    case 4:
        return one(PRINTER_INFO_4W{text(L"printer"), text(L"server"), 4});
    case 5:
        return one(PRINTER_INFO_5W{text(L"printer"), text(L"port"), 5, 6, 7});
    case 6:
        return one(PRINTER_INFO_6{0x8000'0000});
    default:
        return one(PRINTER_INFO_7W{text(L"{guid}"), 7});
    }
}

BOOL WINAPI enumJobs(HANDLE, DWORD first, DWORD wanted, DWORD level, BYTE* block, DWORD size, DWORD* needed,
                     DWORD* returned) {
    EXPECT_EQ(first, 0u);
    const auto numbered = [&]<class Record>(Record record) {
        std::vector records(wanted, record);
        for (DWORD id = 100; Record & each : records)
            each.JobId = id++;
        *returned = wanted;
        return deliver(spooler.listing, records, block, size, needed);
    };
    const SYSTEMTIME submitted{2024, 2, 4, 29, 12, 0, 0, 0};
    if (level == 1)
        return numbered(JOB_INFO_1W{0, text(L"printer"), text(L"machine"), text(L"한글"), nullptr,
                                    text(L"type"), text(L"status"), 1, 2, 3, 4, 5, submitted});
    if (level == 2)
        return numbered(JOB_INFO_2W{0,
                                    text(L"printer"),
                                    text(L"machine"),
                                    text(L"user"),
                                    text(L"document"),
                                    text(L"notify"),
                                    text(L"type"),
                                    text(L"processor"),
                                    text(L"parameters"),
                                    text(L"driver"),
                                    nullptr,
                                    text(L"status"),
                                    nullptr,
                                    1,
                                    2,
                                    3,
                                    4,
                                    5,
                                    6,
                                    7,
                                    submitted,
                                    8,
                                    9});
    return numbered(JOB_INFO_3{0, 7, 0});
}

// Stands in for a function on a printer: notes its arguments, and answers 7.
template <class... Parameter>
DWORD WINAPI noted(HANDLE, Parameter... arguments) {
    spooler.requests.push_back(testing::PrintToString(std::tuple(arguments...)));
    return 7;
}

DWORD WINAPI notedWithName(HANDLE printer, const wchar_t* name) {
    return noted(printer, std::wstring(name));
}

DWORD WINAPI notedWithNames(HANDLE printer, const wchar_t* key, const wchar_t* name) {
    return noted(printer, std::wstring(key), std::wstring(name));
}

DWORD WINAPI notedWithDocument(HANDLE printer, DWORD level, const DOC_INFO_1W* document) {
    return noted(printer, level, std::wstring(document->pDocName),
                 document->pOutputFile || document->pDatatype);
}

class PretendedPrinter : public XtraTest {
protected:
    PretendedPrinter() { spooler = {}; }

    Value printer = host.create("HANDLE");
    const HMODULE plugin = host.module("HANDLE").handle();
    const ImportSwap swaps[3] = {
        {plugin, "GetPrinterW", getPrinter},
        {plugin, "EnumJobsW", enumJobs},
        {plugin, "SetJobW", noted<DWORD, DWORD, DWORD, DWORD>},
    };
};

TEST_F(PretendedPrinter, DescribesItselfAtEachLevel) {
    EXPECT_EQ(
        printer.call("GetPrinter"),
        Value::propList({{"Flags", 1}, {"Description", "description"}, {"Name", "name"}, {"Comment", ""}}));
    EXPECT_EQ(printer.call("GetPrinter", 2), Value::propList({{"Attributes", 11},
                                                              {"Priority", 12},
                                                              {"DefaultPriority", 13},
                                                              {"StartTime", 14},
                                                              {"UntilTime", 15},
                                                              {"Status", 16},
                                                              {"cJobs", 2},
                                                              {"AveragePPM", 18},
                                                              {"ServerName", "server"},
                                                              {"PrinterName", "printer"},
                                                              {"ShareName", "share"},
                                                              {"PortName", "port"},
                                                              {"DriverName", "driver"},
                                                              {"Comment", "comment"},
                                                              {"Location", "location"},
                                                              {"SepFile", "separator"},
                                                              {"PrintProcessor", "processor"},
                                                              {"Datatype", "type"},
                                                              {"Parameters", "parameters"}}));
    EXPECT_EQ(printer.call("GetPrinter", 4),
              Value::propList({{"Attributes", 4}, {"PrinterName", "printer"}, {"ServerName", "server"}}));
    EXPECT_EQ(printer.call("GetPrinter", 5), Value::propList({{"Attributes", 5},
                                                              {"DeviceNotSelectedTimeout", 6},
                                                              {"TransmissionRetryTimeout", 7},
                                                              {"PrinterName", "printer"},
                                                              {"PortName", "port"}}));
    EXPECT_EQ(printer.call("GetPrinter", 6), Value::propList({{"dwStatus", INT32_MIN}}));
    EXPECT_EQ(printer.call("GetPrinter", 7), Value::propList({{"dwAction", 7}, {"ObjectGUID", "{guid}"}}));
    for (const int level : {0, 3, 8, 9, 10})
        EXPECT_EQ(printer.call("GetPrinter", level), Value::propList({})) << level;
}

TEST_F(PretendedPrinter, ListsItsJobsAtEachLevel) {
    const Value brief = printer.call("EnumJobs", "no level").items().at(1);
    EXPECT_EQ(brief["SYSTEMTIME"]["Day"], 29);
    EXPECT_EQ(brief, Value::propList({{"JobId", 101},
                                      {"Status", 1},
                                      {"Priority", 2},
                                      {"Position", 3},
                                      {"TotalPages", 4},
                                      {"PagesPrinted", 5},
                                      {"PrinterName", "printer"},
                                      {"MachineName", "machine"},
                                      {"UserName", "한글"},
                                      {"Document", ""},
                                      {"Datatype", "type"},
                                      {"Status", "status"},
                                      {"SYSTEMTIME", brief["SYSTEMTIME"]}}));

    host.lackClass(SystemTimeClass);
    EXPECT_EQ(printer.call("EnumJobs", 2).items().at(1), Value::propList({{"JobId", 101},
                                                                          {"Status", 1},
                                                                          {"Priority", 2},
                                                                          {"Position", 3},
                                                                          {"StartTime", 4},
                                                                          {"UntilTime", 5},
                                                                          {"TotalPages", 6},
                                                                          {"TotalPages", 6},
                                                                          {"Size", 7},
                                                                          {"Time", 8},
                                                                          {"PagesPrinted", 9},
                                                                          {"PrinterName", "printer"},
                                                                          {"MachineName", "machine"},
                                                                          {"UserName", "user"},
                                                                          {"Document", "document"},
                                                                          {"NotifyName", "notify"},
                                                                          {"Datatype", "type"},
                                                                          {"Status", "status"},
                                                                          {"PrintProcessor", "processor"},
                                                                          {"Parameters", "parameters"},
                                                                          {"DriverName", "driver"},
                                                                          {"SYSTEMTIME", Void}}));

    EXPECT_EQ(printer.call("EnumJobs", 3),
              Value::list({Value::propList({{"JobId", 100}, {"NextJobId", 7}}),
                           Value::propList({{"JobId", 101}, {"NextJobId", 7}})}));
    for (const int level : {0, 4})
        EXPECT_EQ(printer.call("EnumJobs", level), Value::list({})) << level;
}

TEST_F(PretendedPrinter, DeletesEveryJob) {
    EXPECT_EQ(printer.call("PrinterCancelAllJob"), Void);
    EXPECT_THAT(spooler.requests, ElementsAre("(100, 0, 0, 5)", "(101, 0, 0, 5)"));
}

TEST_F(PretendedPrinter, UsesNothingThatWasNotDeliveredWhole) {
    for (const Spooler::Behaviour fault : {Spooler::Behaviour{.fails = true}, {.bytesWithheld = 1}}) {
        for (const auto call : {&Spooler::listing, &Spooler::describing}) {
            spooler = {};
            spooler.*call = fault;
            EXPECT_EQ(printer.call("EnumJobs"), Value::list({}));
            EXPECT_EQ(printer.call("PrinterCancelAllJob"), Void);
            EXPECT_THAT(spooler.requests, IsEmpty());
        }
        EXPECT_EQ(printer.call("GetPrinter", 2), Value::propList({}));
    }
}

TEST_F(PretendedPrinter, ListsAllOrNothingWhenMemoryRunsOut) {
    const auto entriesOfEachJob = [](const Value& jobs) {
        std::vector<std::size_t> sizes;
        for (const Value& job : jobs.items())
            sizes.push_back(job.keys().size());
        return sizes;
    };
    for (int allowed = 0, failed = true; failed; ++allowed) {
        Value jobs;
        host.ledger.failAllocation(allowed);
        const Status status = statusOf([&] { jobs = printer.call("EnumJobs"); });
        failed = host.ledger.stopFailing();
        if (status == Ok)
            EXPECT_THAT(entriesOfEachJob(jobs), ElementsAre(13, 13));
        else
            EXPECT_EQ(status, ErrNoMemory);
    }
}

TEST_F(PretendedPrinter, PassesArgumentsOnAndAnswersBack) {
    const ImportSwap functions[] = {
        {plugin, "AbortPrinter", noted<>},
        {plugin, "ScheduleJob", noted<DWORD>},
        {plugin, "ResetPrinterW", noted<DWORD>},
        {plugin, "DeleteFormW", notedWithName},
        {plugin, "DeletePrinterKeyW", notedWithName},
        {plugin, "DeletePrinterDataW", notedWithName},
        {plugin, "DeletePrinterDataExW", notedWithNames},
        {plugin, "StartDocPrinterW", notedWithDocument},
    };
    const Value record = objectAt(reinterpret_cast<void*>(64));
    const struct {
        const char* method;
        std::vector<Value> arguments;
        const char* request;
    } cases[] = {
        {"AbortPrinter", {}, "()"},
        {"ScheduleJob", {3}, "(3)"},
        {"SetJob", {3, 0, Void, JOB_CONTROL_PAUSE}, "(3, 0, 0, 1)"},
        {"SetJob", {3, 2, record}, "(3, 2, 64, 0)"},
        {"ResetPrinter", {}, "(0)"},
        {"ResetPrinter", {record}, "(64)"},
        {"DeleteForm", {"한"}, R"((L"\xD55C"))"},
        {"DeletePrinterKey", {"key"}, R"((L"key"))"},
        {"DeletePrinterData", {}, R"((L""))"},
        {"DeletePrinterDataEx", {"key", "name"}, R"((L"key", L"name"))"},
        {"StartDocPrinter", {}, R"((1, L"temp", false))"},
        {"StartDocPrinter",
         {objectHolding(DOC_INFO_1W{text(L"bill"), nullptr, text(L"RAW")})},
         R"((1, L"bill", true))"},
    };
    for (const auto& [method, arguments, request] : cases) {
        SCOPED_TRACE(method);
        EXPECT_EQ(printer.callWith(method, arguments), 7);
        EXPECT_THAT(std::exchange(spooler.requests, {}), ElementsAre(request));
    }
}

} // namespace
} // namespace casement::tests
