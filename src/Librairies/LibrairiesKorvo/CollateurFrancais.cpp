#include "Librairies/LibrairiesKorvo/CollateurFrancais.h"

#include <unicode/locid.h>

#include <map>
#include <memory>
#include <utility>

namespace korvo {

const icu::Collator* CollateurFrancais(TReglerCollateur regler, uint32_t cle) {
  // One collator per thread and set of rules: a collator is not safe to share between threads.
  thread_local std::map<std::pair<TReglerCollateur, uint32_t>, std::unique_ptr<icu::Collator>> collateurs;
  // The last one asked, without the map search: comparisons come in long runs under the same rules.
  thread_local std::pair<TReglerCollateur, uint32_t> dernierCle{nullptr, 0};
  thread_local const icu::Collator* dernier = nullptr;
  if (dernier && dernierCle.first == regler && dernierCle.second == cle) return dernier;
  std::unique_ptr<icu::Collator>& collateur = collateurs[{regler, cle}];
  if (!collateur) {
    UErrorCode erreur = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> nouveau(icu::Collator::createInstance(icu::Locale("fr"), erreur));
    if (U_FAILURE(erreur) || !nouveau) return nullptr;
    regler(*nouveau, cle, erreur);
    if (U_FAILURE(erreur)) return nullptr;
    collateur = std::move(nouveau);
  }
  dernierCle = {regler, cle};
  dernier = collateur.get();
  return dernier;
}

}  // namespace korvo
