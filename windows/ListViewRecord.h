// What LVCOLUMN and LVITEM share: a record with a buffer of its own behind pszText.
#pragma once

#include "windows/OwnTexts.h"

#include <commctrl.h>

namespace casement {

template <class Record>
class ListViewRecord : public Record {
public:
    ListViewRecord() : Record{} { own.attachTo(*this); }

    void setData(const void* source) {
        if (!source)
            return;
        const Record given = *static_cast<const Record*>(source);
        Buffer copy(given.cchTextMax);
        const wchar_t* units = textPointerOf(given);
        if (const std::size_t most = readableAt(units, copy.buffer().size(), own.buffer()))
            storeCut(copy.buffer(), {units, wcsnlen(units, most)});
        own = std::move(copy);
        Record::operator=(given);
        own.attachTo(*this);
    }

    // A list view may answer by pointing pszText at a text of its own: reading follows it there, and writing
    // brings it back.
    std::wstring_view text() { return textAt(textPointerOf(*this), own.buffer()); }

    void setText(std::wstring_view text) {
        storeCut(own.buffer(), text);
        own.attachTo(*this);
    }

    void setCapacity(int capacity) { own.setCapacity(*this, capacity); }

private:
    using Buffer = SizedText<&Record::pszText, &Record::cchTextMax, 512>;

    static const wchar_t* textPointerOf(const Record& record) {
        return record.pszText == LPSTR_TEXTCALLBACKW ? nullptr : record.pszText;
    }

    Buffer own;
};

} // namespace casement
