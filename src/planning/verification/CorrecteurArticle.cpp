#include "planning/verification/CorrecteurArticle.h"

#include <cstring>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "planning/verification/VerificationUnitaire.h"

namespace korvo {

bool TCorrecteurArticle::Initialiser(TBaseXi* base, std::shared_ptr<TAccesArticles> acces) {
  FBaseXi = base;
  FAcces = std::move(acces);
  if (FInitialise) return FChamp != nullptr;
  FInitialise = true;
  const TInfoChamp* champ = FAcces ? FAcces->InfosChamps().GetInfoChamp(FNomChamp) : nullptr;
  if (champ && champ->FTypeInfo && champ->FTypeInfo->Genre == TTypeKind::tkInteger && champ->FTypeInfo->Taille == 4 &&
      !champ->FTypeInfo->Signe)
    FChamp = champ;
  return FChamp != nullptr;
}

TRef<IErreur> TCorrecteurSuppression::Corriger(uint32_t numero) {
  try {
    FAcces->Table()->Supprimer(numero);
    return CreerErreurVerification(LireChaine(VerificationUnitaire_RS_SuppressionEffectuee));
  } catch (const std::exception& e) {
    return CreerErreurVerification(Format(VerificationUnitaire_RS_SuppressionImpossible, {e.what()}));
  }
}

TRef<IErreur> TCorrecteurModification::Corriger(uint32_t numero) {
  if (!FAcces || !FChamp || !FAcces->Existe(numero))
    return CreerErreurVerification(LireChaine(CorrecteurArticle_RS_NumeroInvalide));
  try {
    const int32_t decalage = FChamp->FOffset;
    const uint32_t valeur = FValeur;
    FAcces->ModifierCopie(numero, [decalage, valeur](void* article) {
      std::memcpy(static_cast<char*>(article) + decalage, &valeur, sizeof valeur);
    });
    return CreerErreurVerification(LireChaine(VerificationUnitaire_RS_ModificationEffectuee));
  } catch (const std::exception& e) {
    return CreerErreurVerification(Format(VerificationUnitaire_RS_ModificationImpossible, {e.what()}));
  }
}

}  // namespace korvo
