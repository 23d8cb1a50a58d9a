// The report-card layout service over a served base: its contract and result class, the label rule, the default
// layout, the deletion batch, the change batches (texts cut, option sets, the school-life rule, the appraisal label,
// header and signature references), storage's contract and the right it tests.
#include "planning/entites/ImplServiceZK_MaquetteBulletin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Signature.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

constexpr uint8_t Ensemble(std::initializer_list<uint32_t> AOptions) {
  uint32_t e = 0;
  for (uint32_t o : AOptions) e |= o;
  return static_cast<uint8_t>(e);
}

class ServiceMaquetteBulletin : public EntitesServies {
 protected:
  ServiceMaquetteBulletin() {
    // The layouts the base made for itself are set aside: each test starts from an empty table.
    AppelEnTransaction(*Xi, [&] {
      for (uint32_t n : Xi->XiMaquetteBulletin->Numeros().Items()) {
        TypeMaquetteBulletin m = *Xi->XiMaquetteBulletin->Contenu(n);
        m.EstParDefaut = false;
        Xi->XiMaquetteBulletin->ModifierArticle(n, m);
        Xi->XiMaquetteBulletin->Supprimer(n);
      }
    });
    TypeEnsembleDroits droits = TousLesDroits();
    droits.Retirer(48);
    SansMaquettes = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  }
  uint32_t Maquette(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, n); });
    return n;
  }
  const TypeMaquetteBulletin& Contenu(uint32_t AMaquette) { return *Xi->XiMaquetteBulletin->Contenu(AMaquette); }

  TRef<IServiceMaquetteBulletin> Service{korvo::ServiceMaquetteBulletin(*Liste)};
  uint32_t SansMaquettes = 0;  // may modify the base, not the layouts
};

TEST_F(ServiceMaquetteBulletin, ContratEtAccesseurs) {
  TXiMaquetteBulletin* xi = Xi->XiMaquetteBulletin;
  VerifierContrat<IServiceMaquetteBulletin>(
      "{2D04C0F0-9189-4D07-97B3-90AB81F53FF0}",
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
       "ModifierLibelleAppreciationTableau",
       "AjouterOptionsAffichageServiceEtMoyenneTableau",
       "EnleverOptionsAffichageServiceEtMoyenneTableau",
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
       {"ModifierLibelle", "ANumeroMaquetteBulletin", xi},
       {"ModifierEstParDefaut", "ANumeroMaquetteBulletin", xi},
       {"ModifierTitreTableau", "ATableauMaquettes.Elements", xi},
       {"ModifierNumeroEnteteTableau", "ATableauMaquettes.Elements", xi},
       {"ModifierNumeroEnteteTableau", "ANumeroEntete", Xi->XiEntete},
       {"AjouterOptionsAffichageServiceEtMoyenneTableau", "ATableauMaquettes.Elements", xi},
       {"ModifierNumeroSignatureTableau", "ATableauMaquettes.Elements", xi},
       {"ModifierNumeroSignatureTableau", "ANumeroSignature", Xi->XiSignature}});
  ASSERT_NE(dynamic_cast<TServiceMaquetteBulletin*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceMaquetteBulletin(*Xi).get(), Service.get());
  // Storage reaches the same service.
  EXPECT_EQ(dynamic_cast<TServiceMaquetteBulletin*>(&TServicesStockageZK::DeLaBase(Xi.get()).ServiceMaquetteBulletin()),
            Service.get());
  // The result class crosses the wire by its name.
  TRef<IResultat> r(CreerRef<TResultatBaseAffectationMaquetteParDefaut>());
  TMemoryStream flux;
  {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    f.EcrireObjet(dynamic_cast<TObjet*>(r.get()), TFSTout::Format());
  }
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  TRef<TResultat> lu =
      TRef<TResultat>::Adopter(dynamic_cast<TResultat*>(f.LireObjet(TFSTout::Format(), TResultat::ClasseStatique())));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->NomClasse(), "TResultatBaseAffectationMaquetteParDefaut");
  EXPECT_EQ(lu->GetTexte(), "Pour modifier la maquette par défaut, vous devez désigner la nouvelle.");
  EXPECT_TRUE(lu->EstErreur());
}

// A new layout: the table's defaults, the label cut to 50 characters and stripped; blank or taken labels refused.
TEST_F(ServiceMaquetteBulletin, CreationEtLibelle) {
  const uint32_t a = Maquette("  Trimestre  ");
  const TypeMaquetteBulletin& m = Contenu(a);
  EXPECT_EQ(m.Libelle, "Trimestre");
  EXPECT_FALSE(m.EstParDefaut);
  EXPECT_EQ(m.Titre, "Bulletin du <<Période>>");
  EXPECT_EQ(m.NomEntete, "Korvo");
  EXPECT_EQ(m.NumeroEntete, Xi->XiEntete->NumeroEntetePrincipal);
  EXPECT_EQ(m.LibelleAppreciation, "Appréciations");
  EXPECT_EQ(m.OptionsAffichageQuelsServices, 0xFF);
  EXPECT_EQ(m.OptionsAffichageVieScolaire, Ensemble({OptionMaquette(TOVSRB_AfficherAbsencesInjustifiees)}));
  EXPECT_EQ(m.NomSignataire, "Le chef d'établissement");
  EXPECT_EQ(m.NumeroSignature, 0u);
  // Characters, not bytes: 60 accented letters keep 50.
  std::string soixante;
  for (int i = 0; i < 60; ++i) soixante += "é";
  std::string cinquante;
  for (int i = 0; i < 50; ++i) cinquante += "é";
  EXPECT_EQ(Contenu(Maquette(soixante)).Libelle, cinquante);
  uint32_t n = 0;
  VerifierRefus(
      Xi->XiMaquetteBulletin,
      {{"blanc", [&] { Service->Creer("   ", n); }, "TResultatBaseCreationImpossible"},
       {"vide", [&] { Service->Creer("", n); }, "TResultatBaseCreationImpossible"},
       {"renommage blanc", [&] { Service->ModifierLibelle(a, " \t "); }, "TResultatBaseModificationImpossible"},
       {"renommage inexistant", [&] { Service->ModifierLibelle(a + 100, "X"); }, "Exception: Article inexistant"}});
  // A label taken by another layout: the table refuses it.
  EXPECT_NE(Refus([&] { Service->Creer(" Trimestre", n); }), "");
  EXPECT_EQ(Xi->XiMaquetteBulletin->Numeros().Items().size(), 2u);
  AppelEnTransaction(*Xi, [&] { Service->ModifierLibelle(a, " Semestre "); });
  EXPECT_EQ(Contenu(a).Libelle, "Semestre");
}

// The default moves from layout to layout; the default layout itself is refused, nothing changed.
TEST_F(ServiceMaquetteBulletin, MaquetteParDefaut) {
  const uint32_t a = Maquette("A"), b = Maquette("B");
  ASSERT_EQ(Xi->XiMaquetteBulletin->NumeroParDefaut(), 0u);
  AppelEnTransaction(*Xi, [&] { Service->ModifierEstParDefaut(a); });
  EXPECT_TRUE(Contenu(a).EstParDefaut);
  EXPECT_FALSE(Contenu(b).EstParDefaut);
  VerifierRefus(Xi->XiMaquetteBulletin,
                {{"défaut", [&] { Service->ModifierEstParDefaut(a); }, "TResultatBaseAffectationMaquetteParDefaut"}});
  AppelEnTransaction(*Xi, [&] { Service->ModifierEstParDefaut(b); });
  EXPECT_FALSE(Contenu(a).EstParDefaut);
  EXPECT_TRUE(Contenu(b).EstParDefaut);
  EXPECT_EQ(Xi->XiMaquetteBulletin->NumeroParDefaut(), b);
  // Storage's contract: kept from the default layout refused, from another nothing.
  IStockageMaquetteBulletin& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceMaquetteBulletin();
  EXPECT_EQ(Refus([&] { stockage.ModifierEstParDefaut(b, false); }), "TResultatBaseAffectationMaquetteParDefaut");
  EXPECT_EQ(Refus([&] { stockage.ModifierEstParDefaut(a, false); }), "");
  EXPECT_TRUE(Contenu(b).EstParDefaut);
}

// The initial-articles managers' "Standard" layout: made through storage's contract and made the default.
TEST_F(ServiceMaquetteBulletin, MaquetteStandard) {
  IStockageMaquetteBulletin& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceMaquetteBulletin();
  uint32_t n = 0;
  AppelEnTransaction(*Xi, [&] {
    n = stockage.Creer("Standard");
    stockage.ModifierEstParDefaut(n, true);
  });
  EXPECT_EQ(Contenu(n).Libelle, "Standard");
  EXPECT_EQ(Xi->XiMaquetteBulletin->NumeroParDefaut(), n);
}

TEST_F(ServiceMaquetteBulletin, SuppressionDuDefautEtDUneAutre) {
  const uint32_t a = Maquette("A"), b = Maquette("B");
  AppelEnTransaction(*Xi, [&] { Service->ModifierEstParDefaut(a); });
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({a, b}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{a});
  EXPECT_TRUE(Xi->XiMaquetteBulletin->ArticleExiste(a));
  EXPECT_FALSE(Xi->XiMaquetteBulletin->ArticleExiste(b));
  EXPECT_EQ(Refus([&] { std::ignore = Service->SupprimerTableau({a}, OOT_AnnulerSiErreur); }),
            "TResultatBaseSuppressionTableauPartielle");
}

// Texts are cut (40 or 30 characters) and stored unstripped; a blank appraisal label changes nothing.
TEST_F(ServiceMaquetteBulletin, TextesDesTableaux) {
  const uint32_t a = Maquette("A"), b = Maquette("B");
  const std::string long45(45, 'x');
  AppelEnTransaction(*Xi, [&] {
    Service->ModifierTitreTableau({a, b}, " " + long45, OOT_AnnulerSiErreur);
    Service->ModifierNomEnteteTableau({a}, long45, OOT_AnnulerSiErreur);
    Service->ModifierLibelleMentionTableau({a}, "", OOT_AnnulerSiErreur);
    Service->ModifierNomSignataireTableau({a}, "  ", OOT_AnnulerSiErreur);
    Service->ModifierOptionEnteteEtablissementTableau({b}, TOEERB_EnteteSaisi, OOT_AnnulerSiErreur);
    Service->ModifierAvecSignataireTableau({b}, true, OOT_AnnulerSiErreur);
  });
  EXPECT_EQ(Contenu(a).Titre, " " + std::string(39, 'x'));
  EXPECT_EQ(Contenu(b).Titre, Contenu(a).Titre);
  EXPECT_EQ(Contenu(a).NomEntete, std::string(30, 'x'));
  EXPECT_EQ(Contenu(a).LibelleMention, "");
  EXPECT_EQ(Contenu(a).NomSignataire, "  ");
  EXPECT_EQ(Contenu(b).OptionEnteteEtablissement, TOEERB_EnteteSaisi);
  EXPECT_TRUE(Contenu(b).AvecSignataire);
  const auto avant = Articles(Xi->XiMaquetteBulletin);
  for (const std::string& blanc : {std::string(), std::string("   "), std::string(40, ' ') + "x"}) {
    SCOPED_TRACE(blanc);
    EXPECT_EQ(Refus([&] { Service->ModifierLibelleAppreciationTableau({a, b}, blanc, OOT_AnnulerSiErreur); }), "");
    EXPECT_EQ(Articles(Xi->XiMaquetteBulletin), avant);
  }
  AppelEnTransaction(*Xi,
                     [&] { Service->ModifierLibelleAppreciationTableau({a}, " Avis" + long45, OOT_AnnulerSiErreur); });
  EXPECT_EQ(Contenu(a).LibelleAppreciation, (" Avis" + long45).substr(0, 40));
}

// Option sets: added, removed; the hours missed follow the absence options.
TEST_F(ServiceMaquetteBulletin, EnsemblesDOptions) {
  const uint32_t a = Maquette("A");
  const uint8_t justifiees = Ensemble({OptionMaquette(TOVSRB_AfficherAbsencesJustifiees)}),
                injustifiees = Ensemble({OptionMaquette(TOVSRB_AfficherAbsencesInjustifiees)}),
                heures = Ensemble({OptionMaquette(TOVSRB_AfficherHeuresCoursObligatoireManques)});
  const struct {
    const char* Cas;
    uint8_t Avant;
    bool Ajouter;
    uint8_t Options, Apres;
  } cas[] = {
      {"heures sur vide", 0, true, heures, 0},
      {"heures avec une absence", injustifiees, true, heures, static_cast<uint8_t>(injustifiees | heures)},
      {"les deux absences enlevées", static_cast<uint8_t>(justifiees | injustifiees | heures), false,
       static_cast<uint8_t>(justifiees | injustifiees), 0},
      {"une absence enlevée", static_cast<uint8_t>(justifiees | injustifiees | heures), false, justifiees,
       static_cast<uint8_t>(injustifiees | heures)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    AppelEnTransaction(*Xi, [&] {
      TypeMaquetteBulletin m = Contenu(a);
      m.OptionsAffichageVieScolaire = c.Avant;
      Xi->XiMaquetteBulletin->ModifierArticle(a, m);
      if (c.Ajouter)
        Service->AjouterOptionsAffichageVieScolaireTableau({a}, c.Options, OOT_AnnulerSiErreur);
      else
        Service->EnleverOptionsAffichageVieScolaireTableau({a}, c.Options, OOT_AnnulerSiErreur);
    });
    EXPECT_EQ(Contenu(a).OptionsAffichageVieScolaire, c.Apres);
  }
  AppelEnTransaction(*Xi, [&] {
    Service->EnleverOptionsAffichageEleveTableau({a}, 0xFF, OOT_AnnulerSiErreur);
    Service->AjouterOptionsAffichageEleveTableau({a}, Ensemble({OptionMaquette(TOAERB_AfficherPhoto)}),
                                                 OOT_AnnulerSiErreur);
    Service->AjouterOptionsAffichageServiceEtMoyenneTableau(
        {a}, OptionMaquette(TOSMB_AfficherAppreciations) | OptionMaquette(TOSMB_AfficherRangEleve),
        OOT_AnnulerSiErreur);
    Service->EnleverOptionsAffichageServiceEtMoyenneTableau({a}, OptionMaquette(TOSMB_AfficherMoyenneEleve),
                                                            OOT_AnnulerSiErreur);
    Service->EnleverOptionsAffichageQuelsSousServicesTableau({a}, 0x0F, OOT_AnnulerSiErreur);
  });
  EXPECT_EQ(Contenu(a).OptionsAffichageEleve, Ensemble({OptionMaquette(TOAERB_AfficherPhoto)}));
  const uint16_t services = Contenu(a).OptionsAffichageServiceEtMoyenne;
  EXPECT_TRUE(services & OptionMaquette(TOSMB_AfficherAppreciations));
  EXPECT_TRUE(services & OptionMaquette(TOSMB_AfficherRangEleve));
  EXPECT_FALSE(services & OptionMaquette(TOSMB_AfficherMoyenneEleve));
  EXPECT_EQ(Contenu(a).OptionsAffichageQuelsSousServices, 0xF0);
  EXPECT_EQ(Contenu(a).OptionsAffichageQuelsServices, 0xFF);
}

// Header and signature numbers: an existing article only (0 refused); a refused layout is skipped under the continue
// options, and ends the call under OOT_AnnulerSiErreur.
TEST_F(ServiceMaquetteBulletin, EnteteEtSignature) {
  const uint32_t a = Maquette("A"), b = Maquette("B");
  const auto avant = Articles(Xi->XiMaquetteBulletin);
  EXPECT_EQ(Refus([&] { Service->ModifierNumeroEnteteTableau({a, b}, 0, OOT_ContinuerSiErreur); }), "");
  EXPECT_EQ(Refus([&] { Service->ModifierNumeroSignatureTableau({a, b}, 0, OOT_ContinuerSiErreurRetourSucces); }), "");
  EXPECT_EQ(Refus([&] {
              Service->ModifierNumeroEnteteTableau({a, b}, 0, OOT_AnnulerSiErreur);
            }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_EQ(Refus([&] { Service->ModifierNumeroSignatureTableau({a}, 999, OOT_AnnulerSiErreur); }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_EQ(Articles(Xi->XiMaquetteBulletin), avant);
  // A missing layout among others: the others are changed.
  uint32_t entete = 0;
  AppelEnTransaction(*Xi, [&] {
    TypeEnteteCP e;
    Xi->XiEntete->InitialiserArticle(e);
    e.Libelle = "Second";
    entete = Xi->XiEntete->CreerArticle(e);
  });
  AppelEnTransaction(*Xi, [&] {
    Service->ModifierNumeroEnteteTableau({a, b + 100, b}, entete, OOT_ContinuerSiErreur);
  });
  EXPECT_EQ(Contenu(a).NumeroEntete, entete);
  EXPECT_EQ(Contenu(b).NumeroEntete, entete);
}

// Without DroitCreerMaquettes, from the network: every operation refused, each element of a batch.
TEST_F(ServiceMaquetteBulletin, DroitModifierMaquettes) {
  const uint32_t a = Maquette("A"), b = Maquette("B");
  const auto avant = Articles(Xi->XiMaquetteBulletin);
  Connecter(SansMaquettes);
  uint32_t n = 0;
  for (const auto& appel :
       {std::function<void()>([&] { Distant<IServiceMaquetteBulletin>()->Creer("C", n); }),
        std::function<void()>([&] { Distant<IServiceMaquetteBulletin>()->ModifierLibelle(a, "C"); }),
        std::function<void()>([&] { Distant<IServiceMaquetteBulletin>()->ModifierEstParDefaut(a); })})
    EXPECT_EQ(TexteRefus(*Xi, appel), "Droits insuffisants");
  // A change batch: the first refused layout ends the call under OOT_AnnulerSiErreur, the others are skipped.
  EXPECT_EQ(TexteRefus(*Xi,
                       [&] {
                         Distant<IServiceMaquetteBulletin>()->ModifierTitreTableau({a, b}, "T", OOT_AnnulerSiErreur);
                       }),
            "Erreur(s) lors de la modification d'un tableau d'articles");
  AppelEnTransaction(*Xi, [&] {
    Distant<IServiceMaquetteBulletin>()->AjouterOptionsAffichageEleveTableau({a, b}, 0xFF, OOT_ContinuerSiErreur);
  });
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Distant<IServiceMaquetteBulletin>()->SupprimerTableau({a, b}, OOT_ContinuerSiErreur);
  });
  VerifierTousRefuses(r, {a, b});
  EXPECT_EQ(Articles(Xi->XiMaquetteBulletin), avant);
  // With the right.
  Connecter(Modification);
  AppelEnTransaction(*Xi, [&] { Distant<IServiceMaquetteBulletin>()->Creer("C", n); });
  EXPECT_EQ(Contenu(n).Libelle, "C");
}

}  // namespace
}  // namespace korvo::tests
