#include "examples/Demo.h"

namespace casement::demo {

void rectangles() {
    chapter("A Windows record is an object: its fields are properties, and Windows' functions its methods");
    const Variable box("box", "RECT");
    box.call("SetRect", 10, 20, 110, 220);
    box.call("OffsetRect", 5, -5);
    box.put("left", 15);
    box.put("bottom", 215);
}

} // namespace casement::demo
