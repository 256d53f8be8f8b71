/*
 * Looks a symbol up on first use and caches it only once check has passed.
 */
#include "framework/Name.h"

#include "framework/Failure.h"

namespace casement {

LingoSymbol Name::symbol(const MoaUtils& utils) {
    if (!known) {
        LingoSymbol symbol{};
        check(utils.SymbolFromString(text, symbol));
        known = symbol;
    }
    return *known;
}

} // namespace casement
