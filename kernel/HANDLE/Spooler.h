// What the spooler knows of a printer and its jobs. Where it fails or delivers less than a whole record,
// the lists are empty and no job is deleted.
#pragma once

#include "framework/Results.h"

namespace casement {

// A property list for each job, at level 1 (the default) to 3.
List describeJobs(HANDLE printer, CScript& script, std::optional<std::int32_t> level);

// Levels 1 (the default), 2 and 4 to 7 have entries.
PropList describePrinter(HANDLE printer, CScript& script, std::optional<std::int32_t> level);

void cancelAllJobs(HANDLE printer);

} // namespace casement
