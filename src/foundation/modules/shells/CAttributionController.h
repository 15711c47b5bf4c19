#pragma once
#include "foundation/contracts/Contract.h"

namespace Kestrine::Common::Modules {

/// The attribution module's contract; it has no members.
class CAttributionController final : public Contract<CAttributionController> {};

}  // namespace Kestrine::Common::Modules
