// The SMS-template service: its contract, creation and whole modification (the products forced to this one), the
// templates provided with the base, the proposal batch, the deletion that detaches sent SMS and absences in its
// transaction, and the remote guard.
#include "planning/entites/ImplServiceZK_SMSType.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "EntitesTempsEssai.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

class ServiceSMSType : public EntitesServies {
 protected:
  ServiceSMSType() {
    // The absences' service is the double, which records its calls.
    Liste->AjouterProxy(
        TRef<IProxyServiceInvocable>(
            CreerRef<TProxyServiceLocal>(IServiceAbsenceEleve::IID, static_cast<IServiceAbsenceEleve*>(&Absences)))
            .get());
    AppelEnTransaction(*Xi, [&] {
      Eleve = P->Eleve("Sand");
      Integre = Modele("Mot de passe", GI_Etudiant, CM_MotDePasse);
      Xi->XiSMSType->AjouterNumeroIntegre(Integre);
    });
  }
  ~ServiceSMSType() override { Liste->SetProxy(IServiceAbsenceEleve::IID, nullptr); }

  uint32_t Modele(const std::string& ALibelle, TypeGenreIndividu AGenre, TypeCategorieMessage ACategorie) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      std::ignore = Service->Creer(OCSMST_Utilisateur, AGenre, ACategorie, ALibelle, "Texte de " + ALibelle,
                                   OptionVisibiliteMessage(OVM_Etudiants), n);
    });
    return n;
  }
  const TypeSMSTypeCP& Contenu(uint32_t AModele) { return *Xi->XiSMSType->Contenu(AModele); }

  TJournalEntites Journal;
  TAbsenceEssai Absences{*Xi, Journal};
  uint32_t Eleve = 0, Integre = 0;
  TRef<IServiceSMSType> Service{korvo::ServiceSMSType(*Liste)};
};

TEST_F(ServiceSMSType, ContratEtAccesseurs) {
  TXiSMSType* xi = Xi->XiSMSType;
  VerifierContrat<IServiceSMSType>(
      "{4D91B6E2-7A03-4C5F-B8E1-0F62C9A37D54}",
      {"ModifierLibelle", "ModifierTexte", "ModifierProposeParDefaut", "ModifierProposeParDefautTableau", "Supprimer",
       "Creer", "Modifier", "ModifierGenreDestinataire", "ModifierCategorie"},
      {{"ModifierLibelle", "ANumeroSMSType", xi},
       {"ModifierTexte", "ANumeroSMSType", xi},
       {"ModifierProposeParDefaut", "ANumeroSMSType", xi},
       {"Supprimer", "ANumeroSMSType", xi},
       {"ModifierProposeParDefautTableau", "ATableauSMSTypes.Elements", xi},
       {"Modifier", "ANumeroSMSType", xi},
       {"ModifierGenreDestinataire", "ANumeroSMSType", xi},
       {"ModifierCategorie", "ANumeroSMSType", xi},
       {"Creer", "ANumeroCree", xi}});
  VerifierContrat<IServiceSMSTypeCP>(
      "{E7305A1C-92D4-4B6E-A1F8-53C0D7B2E916}",
      {"ModifierLibelle", "ModifierTexte", "ModifierProposeParDefaut", "ModifierProposeParDefautTableau", "Supprimer"});
  ASSERT_NE(dynamic_cast<TServiceSMSType*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceSMSType(*Xi).get(), Service.get());
  // The default rows create through it: this product's template.
  IStockageSMSType& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceSMSType();
  EXPECT_EQ(dynamic_cast<TServiceSMSType*>(&stockage), dynamic_cast<TServiceSMSType*>(Service.get()));
  TypeSMSTypeCP modele;
  Xi->XiSMSType->InitialiserArticle(modele);
  modele.Ident = 77;
  modele.Libelle = "Bonne rentrée";
  uint32_t n = 0;
  AppelEnTransaction(*Xi, [&] { n = stockage.Creer(modele); });
  EXPECT_NE(n, 77u);
  EXPECT_EQ(Contenu(n).Libelle, "Bonne rentrée");
  EXPECT_EQ(Contenu(n).ProduitsUtilisateurs, 16);
}

// A created or modified template is used by this product only (byte 16), whatever it held before.
TEST_F(ServiceSMSType, CreationEtModification) {
  const uint32_t n = Modele("Retard", GI_Parent, CM_Absence);
  {
    const TypeSMSTypeCP& m = Contenu(n);
    EXPECT_EQ(m._OrigineCreation, OCSMST_Utilisateur);
    EXPECT_EQ(m._GenreDestinataire, GI_Parent);
    EXPECT_EQ(m._Categorie, CM_Absence);
    EXPECT_EQ(m.Libelle, "Retard");
    EXPECT_EQ(m.Texte, "Texte de Retard");
    EXPECT_FALSE(m.ProposeParDefaut);
    EXPECT_EQ(m.ProduitsUtilisateurs, 16);
    EXPECT_EQ(m._OptionsVisibilite, 1u);
  }
  AppelEnTransaction(*Xi, [&] {
    TypeSMSTypeCP m = Contenu(n);
    m.ProduitsUtilisateurs = 0b0110;
    Xi->XiSMSType->ModifierArticle(n, m);
  });
  EXPECT_EQ(Refus([&] {
              std::ignore = Service->Modifier(n, OCSMST_Expl_EnsBonneRentree, GI_Enseignant, CM_Divers, "Rentrée",
                                              "Bonne rentrée", true, OptionVisibiliteMessage(OVM_Client));
            }),
            "");
  TypeSMSTypeCP attendu{n, OCSMST_Expl_EnsBonneRentree, GI_Enseignant, CM_Divers, "Rentrée", "Bonne rentrée", true, 16,
                        2};
  EXPECT_EQ(Contenu(n), attendu);
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierGenreDestinataire(n, GI_MaitreDeStage); }), "");
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierCategorie(n, CM_Stage); }), "");
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierLibelle(n, "Stage"); }), "");
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierProposeParDefaut(n, false); }), "");
  attendu._GenreDestinataire = GI_MaitreDeStage;
  attendu._Categorie = CM_Stage;
  attendu.Libelle = "Stage";
  attendu.ProposeParDefaut = false;
  EXPECT_EQ(Contenu(n), attendu);
}

// Refusals leave the table as it was: a duplicate key, an enumeration out of range, a missing article, and every
// change but the text of a template provided with the base.
TEST_F(ServiceSMSType, Refus) {
  const uint32_t n = Modele("Retard", GI_Parent, CM_Absence);
  uint32_t cree = 0;
  const auto creer = [&](TypeOrigineCreationSMSType AOrigine, TypeGenreIndividu AGenre, TypeCategorieMessage ACat) {
    return [=, &cree, this] { std::ignore = Service->Creer(AOrigine, AGenre, ACat, "Retard", "", 0, cree); };
  };
  const auto modifier = [&](uint32_t AModele) {
    return [=, this] {
      std::ignore = Service->Modifier(AModele, OCSMST_Utilisateur, GI_Parent, CM_Divers, "Autre", "", false, 0);
    };
  };
  VerifierRefus(
      Xi->XiSMSType,
      {{"doublon", creer(OCSMST_Utilisateur, GI_Parent, CM_Absence),
        "Exception: Erreur : création de l'article impossible"},
       {"origine hors limites", creer(static_cast<TypeOrigineCreationSMSType>(3), GI_Etudiant, CM_Divers),
        "Exception: Valeur hors limites"},
       {"genre hors limites", creer(OCSMST_Utilisateur, static_cast<TypeGenreIndividu>(6), CM_Divers),
        "Exception: Valeur hors limites"},
       {"catégorie hors limites", creer(OCSMST_Utilisateur, GI_Etudiant, static_cast<TypeCategorieMessage>(5)),
        "Exception: Valeur hors limites"},
       {"genre hors limites (modification)",
        [&] { std::ignore = Service->ModifierGenreDestinataire(n, static_cast<TypeGenreIndividu>(7)); },
        "Exception: Valeur hors limites"},
       {"inexistant", modifier(n + 50), "Exception: Article inexistant"},
       {"texte inexistant", [&] { std::ignore = Service->ModifierTexte(n + 50, "x"); },
        "Exception: Article inexistant"},
       {"intégré : libellé", [&] { std::ignore = Service->ModifierLibelle(Integre, "x"); },
        "TResultatBaseArticleParDefaut"},
       {"intégré : proposé", [&] { std::ignore = Service->ModifierProposeParDefaut(Integre, true); },
        "TResultatBaseArticleParDefaut"},
       {"intégré : genre", [&] { std::ignore = Service->ModifierGenreDestinataire(Integre, GI_Parent); },
        "TResultatBaseArticleParDefaut"},
       {"intégré : catégorie", [&] { std::ignore = Service->ModifierCategorie(Integre, CM_Divers); },
        "TResultatBaseArticleParDefaut"},
       {"intégré : tout", modifier(Integre), "TResultatBaseArticleParDefaut"},
       {"intégré : suppression", [&] { std::ignore = Service->Supprimer(Integre); }, "TResultatBaseArticleParDefaut"}});
  // The text of a template provided with the base may change.
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierTexte(Integre, "Votre code : %s"); }), "");
  EXPECT_EQ(Contenu(Integre).Texte, "Votre code : %s");
}

// One protected element is named by the batch, the others change; a missing number ends the call, undone.
TEST_F(ServiceSMSType, ProposeParDefautTableau) {
  const uint32_t a = Modele("A", GI_Parent, CM_Absence), b = Modele("B", GI_Parent, CM_Absence);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Service->ModifierProposeParDefautTableau({a, Integre, b}, true, OOT_ContinuerSiErreur);
  });
  const TBilanTableau bilan(r);
  ASSERT_TRUE(bilan.Present);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{Integre});
  EXPECT_TRUE(Contenu(a).ProposeParDefaut);
  EXPECT_TRUE(Contenu(b).ProposeParDefaut);
  EXPECT_FALSE(Contenu(Integre).ProposeParDefaut);
  EXPECT_EQ(Refus([&] {
              std::ignore = Service->ModifierProposeParDefautTableau({a, b + 50}, false, OOT_ContinuerSiErreur);
            }),
            "Exception: Article inexistant");
  EXPECT_TRUE(Contenu(a).ProposeParDefaut);
}

// A template used by ten sent SMS and three absences: deleted, they keep everything but the template number. When
// a detachment fails, the deletion and the detachments already made are undone.
TEST_F(ServiceSMSType, SuppressionDetache) {
  const uint32_t modele = Modele("Absence", GI_Parent, CM_Absence), autre = Modele("Autre", GI_Parent, CM_Absence);
  std::vector<uint32_t> sms, absences;
  uint32_t absenceAutre = 0, smsAutre = 0;
  AppelEnTransaction(*Xi, [&] {
    for (int i = 0; i < 11; ++i) {
      uint32_t n = 0;
      std::ignore = korvo::ServiceSMSEnvoye(*Xi)->Creer("PN" + std::to_string(i), TDateTime(46000), GI_Etudiant, "Sand",
                                                        "2nde", Eleve, GI_Parent, "M. Sand", "+33611", 0, "Absence",
                                                        i < 10 ? modele : autre, "Bonjour", n);
      (i < 10 ? sms.push_back(n) : void(smsAutre = n));
    }
    // Student template, guardian template, both; and one that names the other template.
    const uint32_t gabarits[4][2] = {{modele, 0}, {0, modele}, {modele, modele}, {autre, autre}};
    for (uint32_t i = 0; i < 4; ++i) {
      TypeAbsenceEleve a;
      Xi->XiAbsenceEleve->InitialiserArticle(a);
      a.NumeroEleve = Eleve;
      a.SemaineDebut = a.SemaineFin = 3 + i;
      a.PlaceFin = 4;
      a.NumeroSMSTypeEleve = gabarits[i][0];
      a.NumeroSMSTypeResponsable = gabarits[i][1];
      a.CompteurSMSEnvoyes = 2;
      (i < 3 ? absences.push_back(Xi->XiAbsenceEleve->CreerArticle(a))
             : void(absenceAutre = Xi->XiAbsenceEleve->CreerArticle(a)));
    }
  });
  const auto smsAvant = Articles(Xi->XiSMSEnvoye);
  const auto absencesAvant = Articles(Xi->XiAbsenceEleve);
  // The guardians' detachment fails: nothing is left done.
  Journal.Lever.insert("IServiceAbsenceEleve.ModifierSMSTypeResponsableTableau");
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(modele); }),
            "Exception: refusé : IServiceAbsenceEleve.ModifierSMSTypeResponsableTableau");
  EXPECT_TRUE(Xi->XiSMSType->ArticleExiste(modele));
  EXPECT_EQ(Articles(Xi->XiSMSEnvoye), smsAvant);
  EXPECT_EQ(Articles(Xi->XiAbsenceEleve), absencesAvant);
  Journal = {};
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(modele); }), "");
  EXPECT_FALSE(Xi->XiSMSType->ArticleExiste(modele));
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"IServiceAbsenceEleve.ModifierSMSTypeEleveTableau",
                                                      "IServiceAbsenceEleve.ModifierSMSTypeResponsableTableau"}));
  auto smsAttendus = smsAvant;
  for (TypeSMSEnvoyeCP& s : smsAttendus)
    if (s.NumeroSMSType == modele) s.NumeroSMSType = 0;
  EXPECT_EQ(Articles(Xi->XiSMSEnvoye), smsAttendus);
  EXPECT_EQ(Xi->XiSMSEnvoye->Contenu(sms[0])->LibelleSMSType, "Absence");
  EXPECT_EQ(Xi->XiSMSEnvoye->Contenu(smsAutre)->NumeroSMSType, autre);
  auto absencesAttendues = absencesAvant;
  for (TypeAbsenceEleve& a : absencesAttendues) {
    if (a.NumeroSMSTypeEleve == modele) a.NumeroSMSTypeEleve = 0;
    if (a.NumeroSMSTypeResponsable == modele) a.NumeroSMSTypeResponsable = 0;
  }
  EXPECT_EQ(Articles(Xi->XiAbsenceEleve), absencesAttendues);
  EXPECT_EQ(Xi->XiAbsenceEleve->Contenu(absenceAutre)->NumeroSMSTypeEleve, autre);
  EXPECT_EQ(absences.size(), 3u);
}

TEST_F(ServiceSMSType, GardeDistante) {
  const uint32_t n = Modele("Retard", GI_Parent, CM_Absence);
  const auto avant = Articles(Xi->XiSMSType);
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création",
       [&] {
         std::ignore = Distant<IServiceSMSType>()->Creer(OCSMST_Utilisateur, GI_Parent, CM_Divers, "X", "", 0, cree);
       }},
      {"texte", [&] { std::ignore = Distant<IServiceSMSType>()->ModifierTexte(n, "x"); }},
      {"tout",
       [&] {
         std::ignore =
             Distant<IServiceSMSType>()->Modifier(n, OCSMST_Utilisateur, GI_Parent, CM_Divers, "Y", "", true, 0);
       }},
      {"catégorie", [&] { std::ignore = Distant<IServiceSMSType>()->ModifierCategorie(n, CM_Divers); }},
      {"suppression", [&] { std::ignore = Distant<IServiceSMSType>()->Supprimer(n); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Connecter(Consultation);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Articles(Xi->XiSMSType), avant);
  }
  VerifierTousRefuses(Distant<IServiceSMSType>()->ModifierProposeParDefautTableau({n}, true, OOT_ContinuerSiErreur),
                      {n});
  Connecter(Modification);
  EXPECT_EQ(TexteRefus(*Xi, cas[0].Appel), "");
  EXPECT_NE(cree, 0u);
  EXPECT_EQ(TexteRefus(*Xi, cas[4].Appel), "");
  EXPECT_FALSE(Xi->XiSMSType->ArticleExiste(n));
}

}  // namespace
}  // namespace korvo::tests
