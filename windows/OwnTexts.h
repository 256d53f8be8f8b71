// For records that point at texts: the object owns the buffers, and the record only points at them. Others
// may write to both through Pointer, so neither a count nor a terminator there is relied on.
#pragma once

#include "framework/Xtra.h"

#include <vector>

namespace casement {

// The text that a record points at, which ends with `own` at the latest if it lies there.
inline std::wstring_view textAt(const wchar_t* pointer, std::span<const wchar_t> own) {
    return pointer == own.data() ? textIn(own) : textAt(pointer);
}

// What a source record's field points at. No more is read than the buffer `own` holds, since the text may run
// on into unreadable memory; one that fills the buffer leaves no room for its terminator, and so does not
// fit.
inline std::wstring_view sourceTextAt(const wchar_t* pointer, std::span<const wchar_t> own) {
    if (pointer == own.data())
        return textIn(own);
    return IS_INTRESOURCE(pointer) ? std::wstring_view()
                                   : std::wstring_view(pointer, wcsnlen(pointer, own.size()));
}

// How much may be read at `pointer` when its record claims a capacity.
inline std::size_t readableAt(const wchar_t* pointer, std::size_t claimed, std::span<const wchar_t> own) {
    if (IS_INTRESOURCE(pointer))
        return 0;
    return pointer == own.data() ? std::min(claimed, own.size()) : claimed;
}

// A buffer whose capacity scripts choose, behind a pointer field and a count field of a record.
template <auto Pointer, auto Capacity, std::int32_t DefaultCapacity>
class SizedText {
public:
    using Record = RecordOf<Pointer>;

    // Empty, and of the default capacity where the wanted one cannot be had.
    explicit SizedText(std::int32_t capacity = DefaultCapacity) {
        if (!renew(capacity))
            units.resize(DefaultCapacity);
    }

    // Loses the text. A capacity that cannot be had changes nothing.
    void setCapacity(Record& record, std::int32_t capacity) {
        if (renew(capacity))
            attachTo(record);
    }

    void attachTo(Record& record) {
        record.*Pointer = units.data();
        record.*Capacity = units.size();
    }

    std::span<wchar_t> buffer() { return units; }

private:
    bool renew(std::int32_t capacity) {
        if (capacity < 1 || static_cast<std::size_t>(capacity) > units.max_size())
            return false;
        try {
            units = std::vector<wchar_t>(capacity);
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    std::vector<wchar_t> units;
};

// A record with a buffer of MAX_PATH units behind each of these fields. They hold paths, commands and names,
// so a text that does not fit leaves its buffer empty.
template <class Record, const wchar_t* Record::*... Fields>
class WithNames : public Record {
public:
    WithNames() : Record{} { attachNames(); }
    WithNames(const WithNames&) = delete;
    WithNames& operator=(const WithNames&) = delete;

    void setData(const void* source) {
        if (!source)
            return;
        const Record given = *static_cast<const Record*>(source);
        decltype(names) copies; // the source may point into our own
        (storeWhole(copies[indexOf<Fields>], sourceTextAt(given.*Fields, names[indexOf<Fields>])), ...);
        names = copies;
        Record::operator=(given);
        attachNames();
    }

    // One of the fields, for field<>.
    template <auto Field>
    struct Named {
        static std::wstring_view get(WithNames& data) {
            return textAt(data.*Field, data.names[indexOf<Field>]);
        }
        static void set(WithNames& data, std::wstring_view text) {
            storeWhole(data.names[indexOf<Field>], text);
        }
    };

private:
    // Where a field's buffer lies in names.
    template <const wchar_t* Record::*Field>
    static constexpr std::size_t indexOf = [] {
        const std::array all{Fields...};
        std::size_t index = 0;
        while (all[index] != Field)
            ++index;
        return index;
    }();

    void attachNames() { ((this->*Fields = names[indexOf<Fields>].data()), ...); }

    std::array<std::array<wchar_t, MAX_PATH>, sizeof...(Fields)> names{};
};

} // namespace casement
