// The transcript layout service: its contract, what it does differently from the report-card twin (its defaults,
// the assignment options, no appraisal label), its default layout and storage's contract.
#include "planning/entites/ImplServiceZK_MaquetteReleve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Signature.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

class ServiceMaquetteReleve : public EntitesServies {
 protected:
  ServiceMaquetteReleve() {
    AppelEnTransaction(*Xi, [&] {
      for (uint32_t n : Xi->XiMaquetteReleve->Numeros().Items()) {
        TypeMaquetteReleve m = *Xi->XiMaquetteReleve->Contenu(n);
        m.EstParDefaut = false;
        Xi->XiMaquetteReleve->ModifierArticle(n, m);
        Xi->XiMaquetteReleve->Supprimer(n);
      }
    });
  }
  uint32_t Maquette(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, n); });
    return n;
  }
  const TypeMaquetteReleve& Contenu(uint32_t AMaquette) { return *Xi->XiMaquetteReleve->Contenu(AMaquette); }

  TRef<IServiceMaquetteReleve> Service{korvo::ServiceMaquetteReleve(*Liste)};
};

TEST_F(ServiceMaquetteReleve, ContratEtAccesseurs) {
  TXiMaquetteReleve* xi = Xi->XiMaquetteReleve;
  VerifierContrat<IServiceMaquetteReleve>("{8E3D27B5-35D2-4C50-97FC-49BFFFC9462D}",
                                          {"Creer",
                                           "SupprimerTableau",
                                           "ModifierLibelle",
                                           "ModifierEstParDefaut",
                                           "ModifierTitreTableau",
                                           "ModifierOptionEnteteEtablissementTableau",
                                           "ModifierNomEnteteTableau",
                                           "ModifierNumeroEnteteTableau",
                                           "AjouterOptionsAffichageEleveTableau",
                                           "EnleverOptionsAffichageEleveTableau",
                                           "AjouterOptionsAffichageDestinataireTableau",
                                           "EnleverOptionsAffichageDestinataireTableau",
                                           "AjouterOptionsAffichageMentionParticuliereTableau",
                                           "EnleverOptionsAffichageMentionParticuliereTableau",
                                           "ModifierLibelleMentionTableau",
                                           "AjouterOptionsAffichageDevoirsTableau",
                                           "EnleverOptionsAffichageDevoirsTableau",
                                           "AjouterOptionsAffichageQuelsServicesTableau",
                                           "EnleverOptionsAffichageQuelsServicesTableau",
                                           "AjouterOptionsAffichageQuelsSousServicesTableau",
                                           "EnleverOptionsAffichageQuelsSousServicesTableau",
                                           "AjouterOptionsAffichageVieScolaireTableau",
                                           "EnleverOptionsAffichageVieScolaireTableau",
                                           "ModifierAvecSignataireTableau",
                                           "ModifierNomSignataireTableau",
                                           "ModifierNumeroSignatureTableau"},
                                          {{"Creer", "ANumeroCree", xi},
                                           {"SupprimerTableau", "ATableauMaquettes.Elements", xi},
                                           {"ModifierLibelle", "ANumeroMaquetteReleve", xi},
                                           {"ModifierEstParDefaut", "ANumeroMaquetteReleve", xi},
                                           {"AjouterOptionsAffichageDevoirsTableau", "ATableauMaquettes.Elements", xi},
                                           {"ModifierNumeroEnteteTableau", "ANumeroEntete", Xi->XiEntete},
                                           {"ModifierNumeroSignatureTableau", "ANumeroSignature", Xi->XiSignature}});
  ASSERT_NE(dynamic_cast<TServiceMaquetteReleve*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceMaquetteReleve(*Xi).get(), Service.get());
  EXPECT_EQ(dynamic_cast<TServiceMaquetteReleve*>(&TServicesStockageZK::DeLaBase(Xi.get()).ServiceMaquetteReleve()),
            Service.get());
}

TEST_F(ServiceMaquetteReleve, DefautsEtDevoirs) {
  const uint32_t a = Maquette(std::string(60, 'r'));
  const TypeMaquetteReleve& m = Contenu(a);
  EXPECT_EQ(m.Libelle, std::string(50, 'r'));
  EXPECT_EQ(m.Titre, "Relevé du <<Période>>");
  EXPECT_EQ(m.OptionsAffichageDestinataire,
            OptionMaquette(TOADRB_AfficherNom) | OptionMaquette(TOADRB_AfficherAdresse));
  EXPECT_EQ(m.OptionsAffichageDevoirs,
            OptionMaquette(TODR_AfficherCommentaireDevoir) | OptionMaquette(TODR_AfficherCoefficientDevoir));
  AppelEnTransaction(*Xi, [&] {
    Service->AjouterOptionsAffichageDevoirsTableau({a}, static_cast<uint8_t>(OptionMaquette(TODR_AfficherDateDevoir)),
                                                   OOT_AnnulerSiErreur);
    Service->EnleverOptionsAffichageDevoirsTableau(
        {a}, static_cast<uint8_t>(OptionMaquette(TODR_AfficherCommentaireDevoir)), OOT_AnnulerSiErreur);
  });
  EXPECT_EQ(Contenu(a).OptionsAffichageDevoirs,
            OptionMaquette(TODR_AfficherCoefficientDevoir) | OptionMaquette(TODR_AfficherDateDevoir));
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { Service->Creer("   ", n); }), "TResultatBaseCreationImpossible");
}

TEST_F(ServiceMaquetteReleve, DefautEtSuppression) {
  const uint32_t a = Maquette("A"), b = Maquette("B");
  IStockageMaquetteReleve& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceMaquetteReleve();
  AppelEnTransaction(*Xi, [&] { stockage.ModifierEstParDefaut(a, true); });
  EXPECT_EQ(Xi->XiMaquetteReleve->NumeroParDefaut(), a);
  EXPECT_EQ(Refus([&] { Service->ModifierEstParDefaut(a); }), "TResultatBaseAffectationMaquetteParDefaut");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({a, b}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{a});
  EXPECT_FALSE(Xi->XiMaquetteReleve->ArticleExiste(b));
  EXPECT_TRUE(Contenu(a).EstParDefaut);
}

}  // namespace
}  // namespace korvo::tests
