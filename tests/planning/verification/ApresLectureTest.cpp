// The run after reading through the stored base: with netbase.verificationpostlecture on, the findings of a base
// read from its file reach the read's results under "Erreur lecture base"; the run only reports.
#include "planning/verification/VerificateurBase.h"
#include "planning/verification/Verification.h"

#include <gtest/gtest.h>

#include "BaseTransEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"

namespace korvo::tests {
namespace {

// Refuses pupils named "faux"; its correction would rename them.
class TNomRefuse : public TVerificationArticle {
  KORVO_CLASSE(TNomRefuse, TVerificationArticle)
 public:
  static inline int32_t Corrections = 0;
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const auto* eleve = static_cast<const TEleveEcole*>(FAcces->Contenu(numero));
    return eleve->Nom == "faux" ? GenerationErreurStandard("nom refusé", numero) : nullptr;
  }
  TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options) override {
    ++Corrections;
    return TVerificationArticle::Corriger(numero, options);
  }
};

class TVerificateurElevesLecture : public TVerificateurTable {
  KORVO_CLASSE(TVerificateurElevesLecture, TVerificateurTable)
 public:
  using TVerificateurTable::TVerificateurTable;
  void AjouterVerificateurs() override { AjouterVerificationArticle(std::make_unique<TNomRefuse>()); }
};

class TVerificateurElevesSeuls : public TVerificateurBase {
  KORVO_CLASSE(TVerificateurElevesSeuls, TVerificateurBase)
 public:
  using TVerificateurBase::TVerificateurBase;

 protected:
  void CreerVerificateursTables() override {
    auto* base = static_cast<TBaseXiEcole*>(FBaseXi);
    AjouterVerificateurTable(Creer<TVerificateurElevesLecture>(FBaseXi, true, base->Eleves));
  }
};

std::string Texte(IResultat* r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + e->GetTexte();
  return t;
}

TEST(VerificationApresLecture, ConstatsDansLesResultatsDeLecture) {
  InitialiserVerification();
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Ecole.zek").string();
  {
    TBaseEcoleTrans ecrite;
    ASSERT_FALSE(ecrite.Creer(chemin));
    const uint32_t classe = ecrite.BaseXi->Classes->Creer(TClasseEcole{0, "6A"});
    for (int i = 1; i <= 3; ++i) ecrite.BaseXi->Eleves->Creer(TEleveEcole{0, "E" + std::to_string(i), classe});
    ecrite.BaseXi->Eleves->Creer(TEleveEcole{0, "faux", classe});
    TRef<IResultat> erreurs = ecrite.Ecrire();
    ASSERT_FALSE(erreurs) << Texte(erreurs.get());
  }
  OptionsLibrairies().netbase.verificationpostlecture = true;
  TBaseEcoleTrans lue;
  lue.SetVerificateur(
      TRef<IVerificateurNetBase>(Creer<TVerificateurElevesSeuls>(lue.BaseXi.get(), uint8_t{4},
                                                                 OptionsLibrairies().netbase.verificationpostlecture)
                                     .release())
          .get());
  OptionsLibrairies().netbase.verificationpostlecture = false;
  TRef<IResultat> erreurs = lue.LireFichier(chemin, GOF_LectureEcriture);
  const std::string texte = Texte(erreurs.get());
  EXPECT_NE(
      texte.find("Erreur lecture base\n---------------------------------------\r\nERREURS VERIFICATIONS FIN "
                 "LECTURE\nDETECTION PROBLEMES VERIFICATIONS METIERS\nTNomRefuse>TXiElevesEcole>4> nom refusé\u00A4"),
      std::string::npos)
      << texte;
  // Report only: nothing repaired.
  EXPECT_EQ(TNomRefuse::Corrections, 0);
  lue.SetVerificateur(nullptr);
}

}  // namespace
}  // namespace korvo::tests
