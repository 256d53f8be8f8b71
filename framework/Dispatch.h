// From a symbol to the row that answers it. An unknown name is a status; anything else that goes wrong is
// an exception (see Failure.h), and leaves `result` alone.
#pragma once

#include "framework/CScript.h"

#include <span>

namespace casement {

using Values = std::span<const LingoValue>;

Status readProperty(CScript& script, LingoSymbol name, Values indexes, LingoValue& result);
Status writeProperty(CScript& script, LingoSymbol name, Values indexes, const LingoValue& value);
Status callMethod(CScript& script, LingoSymbol name, Values arguments, LingoValue& result);

} // namespace casement
