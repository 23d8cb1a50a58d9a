#include "CommunProduits/ArchivagesEtSauvegardesEcrans/VerificationBaseIHM.h"

#include "Librairies/DialoguesKorvo/Patience.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/MiseEnConformiteElevesEnCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"

namespace korvo {

namespace {

bool GereeParEleves(TBaseXiZK& ABase) {
  return ABase.ParametresConfiguration && ABase.ParametresConfiguration->GetGestionParEleves();
}

}  // namespace

bool VerifierBaseAvecPatience(TBaseXiZK& ABase, const TVerificateurBaseIHM& AVerificateur,
                              TypeGenreVerificationIHM AGenre, bool AFenetreAttente,
                              std::vector<uint32_t>& ACoursRepares) {
  bool resultat = false;
  auto verifier = [&] {
    TGestionDerniereOperationCours::Activer(ABase, false);
    const TGardeSortie reactiver([&] { TGestionDerniereOperationCours::Activer(ABase, true); });
    ACoursRepares.clear();
    try {
      if (AVerificateur) AVerificateur(AGenre, ACoursRepares, resultat);
    } catch (...) {
      JournaliserExceptionCourante("Base", LireChaine(VerificationBaseIHM_RS_Verification));
      resultat = false;
    }
    if (AGenre != GV_AvecReparation && GereeParEleves(ABase) && !resultat) {
      bool modifie = false;
      resultat = VerifierElevesEnCommun(ABase, false, modifie);
    }
  };
  if (AFenetreAttente)
    FairePatienterStandard(LireChaine(VerificationBaseIHM_RS_Verification), verifier);
  else
    verifier();
  if (AGenre == GV_AvecReparation && GereeParEleves(ABase)) {
    bool modifie = false;
    const bool valide = VerifierElevesEnCommun(ABase, true, modifie);
    resultat = resultat || (valide && modifie);
  }
  return resultat;
}

bool VerifierBaseIHM(TBaseXiZK& ABase, const TVerificateurBaseIHM& AVerificateur, TypeGenreVerificationIHM AGenre,
                     bool AFenetreAttente) {
  std::vector<uint32_t> repares;
  return VerifierBaseAvecPatience(ABase, AVerificateur, AGenre, AFenetreAttente, repares);
}

bool VerifierEtReparerBase(TBaseXiZK& ABase, const TVerificateurBaseIHM& AVerificateur) {
  if (!VerifierBaseIHM(ABase, AVerificateur, GV_AvecArret, true)) {
    AfficherMessageSimple(true, LireChaine(VerificationBaseIHM_RS_AucunDefaut), {}, GenreMessageInformation,
                          BoutonFermer);
    return false;
  }
  const std::string question =
      LireChaine(VerificationBaseIHM_RS_DefautsDetectes) + "\n" + LireChaine(VerificationBaseIHM_RS_Reparer);
  if (AfficherConfirmation(question, {}) != mrYes) return false;
  std::ignore = VerifierBaseIHM(ABase, AVerificateur, GV_AvecReparation, true);
  return EnregistrerBaseAffichee(0);
}

}  // namespace korvo
