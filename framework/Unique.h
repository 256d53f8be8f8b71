// The owner of one handle, block or reference, freed when the owner goes: a file is Unique<&::CloseHandle>,
// a socket Unique<&::closesocket, INVALID_SOCKET>.
//
// `Free` is a function of one parameter. What is owned has the type of `Invalid`, the value that stands for
// none and is never freed; by default that is the parameter's type, null or zero. Where the handle's own
// type says more than the parameter's, give the invalid value in it: Unique<&::DeleteObject, HBITMAP{}>.
//
// Plain C++, so that the wire format can use it beyond Windows.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace casement {
namespace unique {

template <class Result, class Parameter>
Parameter parameterOf(Result (*)(Parameter));
template <class Result, class Parameter>
Parameter parameterOf(Result (*)(Parameter) noexcept);
#if defined(_WIN32) && defined(__i386__)
template <class Result, class Parameter>
Parameter parameterOf(Result(__stdcall*)(Parameter));
#endif

} // namespace unique

template <auto Free>
using HandleFreedBy = decltype(unique::parameterOf(Free));

template <auto Free, auto Invalid = HandleFreedBy<Free>{}>
class Unique {
public:
    using Handle = decltype(Invalid);

    Unique() = default;
    explicit Unique(Handle owned) noexcept : handle(owned) {}
    Unique(std::nullptr_t) noexcept requires std::is_pointer_v<Handle> {}
    Unique(Unique&& other) noexcept : handle(other.release()) {}
    Unique& operator=(Unique other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Unique() { reset(); }

    Handle get() const noexcept { return handle; }
    explicit operator bool() const noexcept { return handle != Invalid; }

    friend bool operator==(const Unique& left, const Unique& right) noexcept {
        return left.handle == right.handle;
    }
    bool operator==(std::nullptr_t) const noexcept requires std::is_pointer_v<Handle> {
        return handle == nullptr;
    }

    Handle operator->() const noexcept requires std::is_pointer_v<Handle> { return handle; }
    auto& operator*() const noexcept requires std::is_class_v<std::remove_pointer_t<Handle>> {
        return *handle;
    }

    // Gives it up without freeing it.
    [[nodiscard]] Handle release() noexcept { return std::exchange(handle, Invalid); }

    // The replacement is in place before the old one is freed, which may run code that reaches this owner.
    void reset(Handle replacement = Invalid) noexcept {
        if (const Handle old = std::exchange(handle, replacement); old != Invalid)
            Free(old);
    }

    // The handle's own cell, for a record that shows it to others, who may write another handle there.
    // Whatever it holds at the end is freed.
    Handle* cell() noexcept { return &handle; }
    const Handle* cell() const noexcept { return &handle; }

private:
    Handle handle = Invalid;
};

} // namespace casement
