#include "Librairies/LibrairiesKorvo/CollateurFrancais.h"

#include <unicode/locid.h>

#include <map>
#include <memory>
#include <utility>

namespace korvo {

const icu::Collator* CollateurFrancais(TReglerCollateur regler, uint32_t cle) {
  // One collator per thread and set of rules: a collator is not safe to share between threads.
  thread_local std::map<std::pair<TReglerCollateur, uint32_t>, std::unique_ptr<icu::Collator>> collateurs;
  std::unique_ptr<icu::Collator>& collateur = collateurs[{regler, cle}];
  if (!collateur) {
    UErrorCode erreur = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> nouveau(icu::Collator::createInstance(icu::Locale("fr"), erreur));
    if (U_FAILURE(erreur) || !nouveau) return nullptr;
    regler(*nouveau, cle, erreur);
    if (U_FAILURE(erreur)) return nullptr;
    collateur = std::move(nouveau);
  }
  return collateur.get();
}

}  // namespace korvo
