// French ICU collators built and cached per thread, shared by the string comparisons of the foundation.
#pragma once

#include <unicode/coll.h>

#include <cstdint>

namespace korvo {

// Applies one set of comparison rules to a fresh French collator; `cle` tells the rules apart.
using TReglerCollateur = void (*)(icu::Collator& collateur, uint32_t cle, UErrorCode& erreur);

// The calling thread's French collator for the rules `regler` with `cle`, built on first use. nullptr when ICU has
// no collation data or rejects the rules: callers then fall back to an ordinal order.
const icu::Collator* CollateurFrancais(TReglerCollateur regler, uint32_t cle);

// -1, 0 or 1.
inline int32_t SigneCollation(UCollationResult r) { return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0); }

}  // namespace korvo
