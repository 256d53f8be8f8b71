#pragma once

#include "framework/Moa.h"

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace casement::host {

// What makes the stand-in strict: the rules that plug-ins have broken, and the allocation that is to fail.
// Any thread may use it.
class Ledger {
public:
    // Notes a broken rule, and answers the status to refuse the operation with.
    Status fault(std::string what) {
        const std::lock_guard lock(mutex);
        faults.push_back(std::move(what));
        return ErrNotSupported;
    }

    void expectNone(std::size_t count, const std::string& what) {
        if (count != 0)
            fault(std::to_string(count) + " x " + what);
    }

    std::vector<std::string> takeFaults() {
        const std::lock_guard lock(mutex);
        return std::exchange(faults, {});
    }

    // Lets `allowed` more allocations succeed and fails the next; with `andLater`, all after it too.
    void failAllocation(int allowed, bool andLater = false) {
        hasFailed = false;
        keepsFailing = andLater;
        untilFailure = allowed;
    }

    // Answers whether an allocation has failed.
    bool stopFailing() {
        untilFailure = -1;
        keepsFailing = false;
        return hasFailed;
    }

    // While one lives, allocations neither fail nor count.
    class Reprieve {
    public:
        explicit Reprieve(Ledger& ledger) : ledger(ledger) { ++ledger.reprieves; }
        ~Reprieve() { --ledger.reprieves; }
        Reprieve(const Reprieve&) = delete;
        Reprieve& operator=(const Reprieve&) = delete;

    private:
        Ledger& ledger;
    };

    // Asked before every allocation on a plug-in's behalf.
    bool mayAllocate() {
        if (reprieves > 0)
            return true;
        if (untilFailure >= 0 && untilFailure.fetch_sub(1) == 0) {
            hasFailed = true;
            return false;
        }
        return !(keepsFailing && hasFailed);
    }

private:
    std::mutex mutex;
    std::vector<std::string> faults;
    std::atomic<int> untilFailure = -1;
    std::atomic<int> reprieves = 0;
    std::atomic<bool> keepsFailing = false;
    std::atomic<bool> hasFailed = false;
};

// A host object that outlives every plug-in, and only counts the references that it has given out.
template <class Interface>
class Counted : public Interface {
public:
    Status __stdcall QueryInterface(const GUID&, void** out) override {
        return *out = nullptr, ErrNoInterface;
    }
    std::uint32_t __stdcall AddRef() final { return ++references; }
    std::uint32_t __stdcall Release() final { return --references; }

    std::int32_t references = 0;
};

} // namespace casement::host
