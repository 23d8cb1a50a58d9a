// The course-model service: its contract, a new model and its single-field changes, the protection and the profile
// limit, the administrators (a group covering its users, one row per person), the sub-families, deletions that take
// the model's rows with them and report their refusals, all-or-nothing changes, and the remote guard.
#include "planning/entites/ImplServiceZK_ModeleCours.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CopiesUtilisateursEssai.h"
#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/entites/ServiceZK_Ponderation.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/entites/ServiceZK_TypologieCours.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/ServiceZK_Famille.h"

namespace korvo::tests {
namespace {

using TAdministres = std::set<std::pair<TypeGenreAdministre, uint32_t>>;

class ServiceModeleCours : public EntitesServies {
 protected:
  ServiceModeleCours() {
    AppelEnTransaction(*Xi, [&] {
      korvo::ServiceFamille(*Liste)->Creer(GenresFamilles({GF_Matieres}), "Pôles", Famille);
      for (const char* nom : {"Sciences", "Lettres", "Langues"}) {
        uint32_t s = 0;
        korvo::ServiceSousFamille(*Liste)->Creer(nom, Famille, s);
        SousFamilles.push_back(s);
      }
    });
    Profs = CopieGroupeEssai(*Xi, 1);
    Vies = CopieGroupeEssai(*Xi, 2);
    Curie = Membre(11, Profs);
    Darwin = Membre(12, Profs);
    Lamarck = Membre(13, Vies);
  }
  // A user copy in that group copy.
  uint32_t Membre(uint32_t AOriginal, uint32_t ACopieGroupe) {
    TypeCopieUtilisateur copie;
    copie.NoOriginal = AOriginal;
    copie.Nom = "U" + std::to_string(AOriginal);
    copie.NoCopieGroupe = ACopieGroupe;
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiCopieUtilisateur->CreerArticle(copie); });
    return n;
  }
  uint32_t Modele(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, n); });
    return n;
  }
  const TypeModeleCours& Lire(uint32_t AModele) { return *Xi->XiModeleCours->Contenu(AModele); }
  bool Existe(uint32_t AModele) { return Xi->XiModeleCours->ArticleExiste(AModele); }
  TAdministres Administres(uint32_t AModele) {
    TAdministres r;
    for (uint32_t n : Xi->XiProtectionModeleCours->ChercherNumeros(AModele)) {
      const TypeAdministre& a = Xi->XiProtectionModeleCours->Contenu(n)->Administre;
      r.emplace(a.Genre, a.NumeroAdministre);
    }
    return r;
  }
  std::set<uint32_t> Rubriques(uint32_t AModele) {
    std::set<uint32_t> r;
    for (uint32_t n : Xi->XiRelationModeleCoursFamille->ChercherParNumeroModeleCours(AModele))
      r.insert(Xi->XiRelationModeleCoursFamille->Contenu(n)->NumeroSousFamille);
    return r;
  }
  // The model tables and the planning's digest.
  auto Etat() {
    return std::make_tuple(Articles(Xi->XiModeleCours), Articles(Xi->XiProtectionModeleCours),
                           Articles(Xi->XiRelationModeleCoursFamille), EmpreintePlanning(*Xi));
  }

  uint32_t Famille = 0, Profs = 0, Vies = 0, Curie = 0, Darwin = 0, Lamarck = 0;
  std::vector<uint32_t> SousFamilles;
  TRef<IServiceModeleCours> Service{korvo::ServiceModeleCours(*Liste)};
};

TEST_F(ServiceModeleCours, ContratEtAccesseurs) {
  TXiModeleCours* xi = Xi->XiModeleCours;
  VerifierContrat<IServiceModeleCours>("{B86A02F0-B0EA-4196-9C67-0BDAC9446542}",
                                       {"Creer",
                                        "ModifierNom",
                                        "ModifierProprietaire",
                                        "ModifierProprietaireTableau",
                                        "ModifierTypologieCours",
                                        "ModifierStatutExportTaviron",
                                        "ModifierRespectDesPauses",
                                        "ModifierPresenceObligatoire",
                                        "ModifierPonderation",
                                        "ModifierSiteCours",
                                        "ModifierEffectif",
                                        "ModifierRubriques",
                                        "ModifierMemoCours",
                                        "ModifierIndisposEtVoeux",
                                        "ModifierProtectionCours",
                                        "AjouterAdministre",
                                        "EnleverAdministre",
                                        "ModifierAccesLimiteUtilProfil",
                                        "ModifierPlacement",
                                        "Supprimer",
                                        "SupprimerTableau"},
                                       {{"Creer", "ANumeroCree", xi},
                                        {"ModifierNom", "ANumeroModeleCours", xi},
                                        {"ModifierPlacement", "ANumeroModeleCours", xi},
                                        {"Supprimer", "ANumeroModeleCours", xi},
                                        {"ModifierProprietaireTableau", "ATableauModelesCours.Elements", xi},
                                        {"SupprimerTableau", "ATableauModelesCours.Elements", xi},
                                        {"ModifierProprietaire", "ANumeroProprietaire", Xi->XiCopieUtilisateur},
                                        {"ModifierProprietaireTableau", "ANumeroProprietaire", Xi->XiCopieUtilisateur},
                                        {"ModifierTypologieCours", "ANumeroTypologie", Xi->XiTypologieCours},
                                        {"ModifierPonderation", "ANumeroPonderation", Xi->XiPonderation},
                                        {"ModifierSiteCours", "ANumeroSite", Xi->XiSite},
                                        {"ModifierRubriques", "ASousFamilles.Elements", Xi->XiSousFamille}});
  ASSERT_NE(dynamic_cast<TServiceModeleCours*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceModeleCours(*Xi).get(), Service.get());
}

// Each change writes its fields and nothing else; an unknown model or a name taken changes nothing.
TEST_F(ServiceModeleCours, CreationEtChampsSimples) {
  const uint32_t tp = Modele("TP");
  ASSERT_NE(tp, 0u);
  TypeModeleCours attendu = Lire(tp);
  EXPECT_EQ(attendu.Nom, "TP");
  EXPECT_EQ(attendu.ProtectionCours, AccesLibre);
  EXPECT_EQ(attendu.Fractionnement, NonFractionnable);
  EXPECT_EQ(attendu.StatutExportationTaviron, STV_ExporterNotation);
  uint32_t typologie = 0, ponderation = 0;
  AppelEnTransaction(*Xi, [&] {
    korvo::ServiceTypologieCours(*Liste)->Creer("TD", typologie);
    korvo::ServicePonderation(*Liste)->CreerPonderation(3, 2, ponderation);
  });
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    std::function<void(TypeModeleCours&)> Effet;
  } cas[] = {
      {"nom", [&] { Service->ModifierNom(tp, "Travaux"); }, [](TypeModeleCours& m) { m.Nom = "Travaux"; }},
      {"propriétaire", [&] { Service->ModifierProprietaire(tp, Curie); },
       [&](TypeModeleCours& m) { m.ProprietaireModele = Curie; }},
      {"typologie", [&] { Service->ModifierTypologieCours(tp, typologie); },
       [&](TypeModeleCours& m) { m.NumeroTypologie = typologie; }},
      {"pondération", [&] { Service->ModifierPonderation(tp, ponderation); },
       [&](TypeModeleCours& m) { m.NumeroPonderation = ponderation; }},
      {"export", [&] { Service->ModifierStatutExportTaviron(tp, STV_NonExporte); },
       [](TypeModeleCours& m) { m.StatutExportationTaviron = STV_NonExporte; }},
      {"pauses", [&] { Service->ModifierRespectDesPauses(tp, true); },
       [](TypeModeleCours& m) { m.RespectDesPauses = true; }},
      {"présence", [&] { Service->ModifierPresenceObligatoire(tp, true); },
       [](TypeModeleCours& m) { m.PresenceObligatoire = true; }},
      {"effectif", [&] { Service->ModifierEffectif(tp, 24); }, [](TypeModeleCours& m) { m.Effectif = 24; }},
      {"mémo", [&] { Service->ModifierMemoCours(tp, "Blouse"); }, [](TypeModeleCours& m) { m.Memo = "Blouse"; }},
      {"placement", [&] { Service->ModifierPlacement(tp, true, Superposable); },
       [](TypeModeleCours& m) {
         m.CoursMobile = true;
         m.Fractionnement = Superposable;
       }},
      {"places",
       [&] {
         Service->ModifierIndisposEtVoeux(tp, {0, 1, 47}, {12});
       },
       [](TypeModeleCours& m) {
         m.IndispoParDefaut = {0, 1, 47};
         m.VoeuParDefaut = {12};
       }},
      {"places vidées", [&] { Service->ModifierIndisposEtVoeux(tp, {}, {}); },
       [](TypeModeleCours& m) {
         m.IndispoParDefaut.clear();
         m.VoeuParDefaut.clear();
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), "");
    c.Effet(attendu);
    EXPECT_EQ(Lire(tp), attendu);
  }
  const uint32_t absent = tp + 10;
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiModeleCours,
      {{"nom pris", [&] { Service->Creer("Travaux", cree); }, "Exception: Erreur : création de l'article impossible"},
       {"modèle 0", [&] { Service->ModifierEffectif(0, 3); }, "Exception: Article inexistant"},
       {"modèle absent", [&] { Service->ModifierMemoCours(absent, "x"); }, "Exception: Article inexistant"},
       {"places d'un absent", [&] { Service->ModifierIndisposEtVoeux(absent, {1}, {2}); },
        "Exception: Article inexistant"},
       {"protection d'un absent", [&] { Service->ModifierProtectionCours(absent, AccesProtege); },
        "Exception: Article inexistant"}});
}

TEST_F(ServiceModeleCours, ProprietaireTableauListeLesAbsents) {
  const uint32_t a = Modele("A"), b = Modele("B");
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->ModifierProprietaireTableau({a, b + 5, b}, Darwin, OOT_ContinuerSiErreur); }), "");
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{b + 5});
  EXPECT_EQ(Lire(a).ProprietaireModele, Darwin);
  EXPECT_EQ(Lire(b).ProprietaireModele, Darwin);
}

// Protecting sets the profile limit, freeing keeps it; the limit set empties the administrators, once.
TEST_F(ServiceModeleCours, ProtectionEtLimiteAuxProfils) {
  const uint32_t tp = Modele("TP");
  ASSERT_FALSE(Lire(tp).AccesLimiteUtilProfil);
  ASSERT_EQ(Refus([&] {
              Service->AjouterAdministre(tp, User, Curie);
              Service->AjouterAdministre(tp, Grp, Vies);
            }),
            "");
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    TypeProtectionAcces Protection;
    bool Limite;
    TAdministres Administres;
  } cas[] = {
      {"protégé",
       [&] { Service->ModifierProtectionCours(tp, AccesProtege); },
       AccesProtege,
       true,
       {{User, Curie}, {Grp, Vies}}},
      {"libre",
       [&] { Service->ModifierProtectionCours(tp, AccesLibre); },
       AccesLibre,
       true,
       {{User, Curie}, {Grp, Vies}}},
      {"limite levée",
       [&] { Service->ModifierAccesLimiteUtilProfil(tp, false); },
       AccesLibre,
       false,
       {{User, Curie}, {Grp, Vies}}},
      {"limite posée", [&] { Service->ModifierAccesLimiteUtilProfil(tp, true); }, AccesLibre, true, {}},
      {"administrateur ajouté",
       [&] { Service->AjouterAdministre(tp, User, Lamarck); },
       AccesLibre,
       true,
       {{User, Lamarck}}},
      {"limite déjà posée",
       [&] { Service->ModifierAccesLimiteUtilProfil(tp, true); },
       AccesLibre,
       true,
       {{User, Lamarck}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), "");
    EXPECT_EQ(Lire(tp).ProtectionCours, c.Protection);
    EXPECT_EQ(Lire(tp).AccesLimiteUtilProfil, c.Limite);
    EXPECT_EQ(Administres(tp), c.Administres);
  }
}

// A group replaces the rows of its users (not those of another group's); one row per person, a second addition
// changing nothing; a missing person or model refused; a removal of a person not listed refused.
TEST_F(ServiceModeleCours, Administres) {
  const uint32_t tp = Modele("TP"), td = Modele("TD");
  ASSERT_EQ(Refus([&] {
              for (uint32_t u : {Curie, Darwin, Lamarck}) Service->AjouterAdministre(tp, User, u);
              Service->AjouterAdministre(td, User, Curie);
            }),
            "");
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    std::string Refus;
    TAdministres Administres;
  } cas[] = {
      {"groupe couvrant", [&] { Service->AjouterAdministre(tp, Grp, Profs); }, "", {{User, Lamarck}, {Grp, Profs}}},
      {"même groupe", [&] { Service->AjouterAdministre(tp, Grp, Profs); }, "", {{User, Lamarck}, {Grp, Profs}}},
      {"même utilisateur", [&] { Service->AjouterAdministre(tp, User, Lamarck); }, "", {{User, Lamarck}, {Grp, Profs}}},
      {"utilisateur absent",
       [&] { Service->AjouterAdministre(tp, User, Lamarck + 9); },
       "Exception: Article inexistant",
       {{User, Lamarck}, {Grp, Profs}}},
      {"groupe absent",
       [&] { Service->AjouterAdministre(tp, Grp, Vies + 9); },
       "Exception: Article inexistant",
       {{User, Lamarck}, {Grp, Profs}}},
      {"modèle absent",
       [&] { Service->AjouterAdministre(td + 9, User, Curie); },
       "Exception: Article inexistant",
       {{User, Lamarck}, {Grp, Profs}}},
      {"enlevé", [&] { Service->EnleverAdministre(tp, User, Lamarck); }, "", {{Grp, Profs}}},
      {"enlevé deux fois",
       [&] { Service->EnleverAdministre(tp, User, Lamarck); },
       "Exception: Article inexistant",
       {{Grp, Profs}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), c.Refus);
    EXPECT_EQ(Administres(tp), c.Administres);
  }
  // The other model's rows are its own.
  EXPECT_EQ(Administres(td), (TAdministres{{User, Curie}}));
}

// The sub-families given replace the model's (each once); an empty array removes them all; a missing sub-family
// leaves the model's as they were, even for a caller that goes on and commits.
TEST_F(ServiceModeleCours, Rubriques) {
  const uint32_t tp = Modele("TP");
  const uint32_t sciences = SousFamilles[0], lettres = SousFamilles[1], langues = SousFamilles[2];
  const struct {
    const char* Cas;
    std::vector<uint32_t> SousFamilles;
    std::set<uint32_t> Attendu;
  } cas[] = {
      {"deux, l'une deux fois", {sciences, lettres, sciences}, {sciences, lettres}},
      {"remplacées", {langues, lettres}, {lettres, langues}},
      {"vidées", {}, {}},
      {"reprises", {sciences}, {sciences}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus([&] { Service->ModifierRubriques(tp, c.SousFamilles, OOT_AnnulerSiErreur); }), "");
    EXPECT_EQ(Rubriques(tp), c.Attendu);
  }
  const auto avant = Etat();
  TRef<ITransactionBase> t = Xi->CreerTransaction(false);
  EXPECT_THROW(Service->ModifierRubriques(tp, {lettres, langues + 9}, OOT_ContinuerSiErreur), Exception);
  EXPECT_THROW(Service->ModifierRubriques(tp + 9, {lettres}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  t->Commit();
  EXPECT_EQ(Etat(), avant);
}

// A model goes with its administrators and sub-families; a batch lists the refused ones and deletes the others,
// a failure leaving the base as it was.
TEST_F(ServiceModeleCours, Suppressions) {
  const uint32_t tp = Modele("TP"), td = Modele("TD"), cm = Modele("CM");
  AppelEnTransaction(*Xi, [&] {
    for (uint32_t m : {tp, cm}) {
      Service->AjouterAdministre(m, User, Curie);
      Service->AjouterAdministre(m, Grp, Vies);
      Service->ModifierRubriques(m, SousFamilles, OOT_AnnulerSiErreur);
    }
    Service->Supprimer(td);
  });
  EXPECT_FALSE(Existe(td));
  EXPECT_EQ(Refus([&] { Service->Supprimer(td); }), "Exception: Article inexistant");
  TRef<IResultat> r;
  TRef<ITransactionBase> t = Xi->CreerTransaction(false);
  r = Service->SupprimerTableau({tp, td, cm}, OOT_ContinuerSiErreur);
  t->Commit();
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{td});
  EXPECT_TRUE(bilan.Erreur);
  EXPECT_FALSE(Existe(tp));
  EXPECT_FALSE(Existe(cm));
  EXPECT_EQ(Xi->XiProtectionModeleCours->Nombre(), 0u);
  EXPECT_EQ(Xi->XiRelationModeleCoursFamille->Nombre(), 0u);
  // The sub-families themselves stay.
  EXPECT_EQ(Xi->XiSousFamille->Nombre(), SousFamilles.size());
}

// From the network: a consultation user is refused every change before anything is written (a batch lists each
// model refused), a user who may modify the base is not.
TEST_F(ServiceModeleCours, GardeDistante) {
  const uint32_t tp = Modele("TP");
  AppelEnTransaction(*Xi, [&] { Service->AjouterAdministre(tp, User, Curie); });
  const auto avant = Etat();
  Connecter(Consultation);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création",
       [&] {
         uint32_t n = 0;
         Distant<IServiceModeleCours>()->Creer("TD", n);
       }},
      {"nom", [&] { Distant<IServiceModeleCours>()->ModifierNom(tp, "Travaux"); }},
      {"places", [&] { Distant<IServiceModeleCours>()->ModifierIndisposEtVoeux(tp, {1}, {2}); }},
      {"rubriques", [&] { Distant<IServiceModeleCours>()->ModifierRubriques(tp, SousFamilles, OOT_AnnulerSiErreur); }},
      {"administrateur", [&] { Distant<IServiceModeleCours>()->AjouterAdministre(tp, Grp, Profs); }},
      {"administrateur enlevé", [&] { Distant<IServiceModeleCours>()->EnleverAdministre(tp, User, Curie); }},
      {"limite", [&] { Distant<IServiceModeleCours>()->ModifierAccesLimiteUtilProfil(tp, true); }},
      {"suppression", [&] { Distant<IServiceModeleCours>()->Supprimer(tp); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Etat(), avant);
  }
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Distant<IServiceModeleCours>()->SupprimerTableau({tp}, OOT_ContinuerSiErreur); });
  VerifierTousRefuses(r, {tp});
  AppelEnTransaction(*Xi, [&] {
    r = Distant<IServiceModeleCours>()->ModifierProprietaireTableau({tp}, Darwin, OOT_ContinuerSiErreur);
  });
  VerifierTousRefuses(r, {tp});
  EXPECT_EQ(Etat(), avant);
  Connecter(Modification);
  EXPECT_EQ(TexteRefus(*Xi, [&] { Distant<IServiceModeleCours>()->AjouterAdministre(tp, Grp, Profs); }), "");
  EXPECT_EQ(Administres(tp), (TAdministres{{Grp, Profs}}));
  EXPECT_EQ(TexteRefus(*Xi, [&] { Distant<IServiceModeleCours>()->Supprimer(tp); }), "");
  EXPECT_FALSE(Existe(tp));
}

}  // namespace
}  // namespace korvo::tests
