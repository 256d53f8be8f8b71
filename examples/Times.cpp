#include "examples/Demo.h"

namespace casement::demo {

void times() {
    chapter("Plug-ins hand each other objects: which day is 30 days after 29 February 2024?");
    const Variable day("day", "SYSTEMTIME");
    day.set("Year", 2024);
    day.set("Month", 2);
    day.set("Day", 29);
    const Variable ticks = day.callInto("ticks", "SystemTimeToFileTime");
    ticks.call("AddDAY", 30);
    day.set("FileTime", ticks);
    day.put("Month", 3);
    day.put("Day", 30);
}

} // namespace casement::demo
