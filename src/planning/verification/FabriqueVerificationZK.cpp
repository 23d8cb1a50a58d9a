#include "planning/verification/FabriqueVerificationZK.h"

#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/verification/PatcheursNetBaseZK.h"
#include "planning/verification/SupTests.h"
#include "planning/verification/VerificateurBaseZK.h"

namespace korvo {

TRef<IVerificateurNetBase> TFabriqueVerificationBaseServieZK::CreerVerificateur(TBaseXiZK& baseXi) {
  TRef<IVerificateurNetBase> verificateur(
      Creer<TVerificateurBaseZK>(&baseXi, kOptionsAutomatiquesBaseZK,
                                 OptionsLibrairies().netbase.verificationpostlecture)
          .release());
  verificateur->SetVerificationNecessaire(false);
  // The course services' per-course check.
  DefinirVerificationCours(baseXi, std::make_unique<TVerificationCoursTests>(baseXi));
  return verificateur;
}

std::unique_ptr<TListePatcheursNetBase> TFabriqueVerificationBaseServieZK::CreerPatcheurs(TBaseXiZK& baseXi,
                                                                                          bool rapportSeul) {
  return std::make_unique<TListePatcheursNetBaseZK>(baseXi, rapportSeul);
}

void EnregistrerFabriqueVerificationBaseServie() {
  if (GetFabriqueVerificationBaseServie()) return;
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueVerificationBaseServie::IID,
      TRef<IFabriqueVerificationBaseServie>(CreerRef<TFabriqueVerificationBaseServieZK>()).get());
}

}  // namespace korvo
