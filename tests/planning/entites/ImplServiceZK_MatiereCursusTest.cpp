// The curriculum-subject service: its contract, labels and rows created, the quotas set, changed and removed with
// their personalisations, the label that goes with the last row of its choice, the copy of an element's subjects
// (each label once, the quotas), the elective additions that reuse the element's label or break the label rule,
// the renames, the deletion count, the rights from the network, and refusals that leave the base as it was.
#include "planning/entites/ImplServiceZK_MatiereCursus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

// Curricula Licence (with module Sciences) and Master (with module Libre); module Seul in no curriculum. Licence has
// the choice "Langues" (Anglais, Espagnol); Sciences has Maths compulsory and the choice "Options" (Physique,
// Chimie). Quotas: Physique 60 in CM and 30 in TP, Chimie 45 in CM.
class ServiceMatiereCursus : public EntitesServies {
 protected:
  ServiceMatiereCursus() {
    AppelEnTransaction(*Xi, [&] {
      Licence = Xi->XiCursus->CreerArticle(TypeCursus{0, "Licence", "L", 0});
      Master = Xi->XiCursus->CreerArticle(TypeCursus{0, "Master", "M", 0});
      Sciences = Xi->XiModule->CreerArticle(TypeModule{0, "Sciences", "", 0});
      Libre = Xi->XiModule->CreerArticle(TypeModule{0, "Libre", "", 0});
      Seul = Xi->XiModule->CreerArticle(TypeModule{0, "Seul", "", 0});
      Xi->XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, Licence, Sciences});
      Xi->XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, Master, Libre});
      for (const char* nom : {"Maths", "Physique", "Chimie", "Anglais", "Espagnol", "Latin"})
        Matieres.push_back(P->Matiere(nom));
      Langues = Xi->XiLibelleMatiereCursus->CreerArticle(TypeLibelleMatiereCursus{0, "Langues", 2});
      Options = Xi->XiLibelleMatiereCursus->CreerArticle(TypeLibelleMatiereCursus{0, "Options", 3});
      Anglais = Ligne(Matieres[3], ApportCursus, Licence, NA_AuChoix, Langues);
      Espagnol = Ligne(Matieres[4], ApportCursus, Licence, NA_AuChoix, Langues);
      Maths = Ligne(Matieres[0], ApportModule, Sciences, NA_Obligatoire, 0);
      Physique = Ligne(Matieres[1], ApportModule, Sciences, NA_AuChoix, Options);
      Chimie = Ligne(Matieres[2], ApportModule, Sciences, NA_AuChoix, Options);
      CM = Typologie("CM");
      TP = Typologie("TP");
      Xi->XiApportCursus->CreerArticle(TypeApportCursus{0, Physique, CM, 60});
      Xi->XiApportCursus->CreerArticle(TypeApportCursus{0, Physique, TP, 30});
      Xi->XiApportCursus->CreerArticle(TypeApportCursus{0, Chimie, CM, 45});
      TypeRessource classe;
      Xi->XiRessource->InitialiserArticleDeGenre(classe, korvo::Classe);
      classe.Nom = "1A";
      LienClasse = Xi->XiRessourceCursus->CreerArticle(
          TypeRessourceCursus{0, Xi->XiRessource->CreerArticle(classe), Licence, 0});
    });
  }
  uint32_t Ligne(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement, TypeNatureApport ANature,
                 uint32_t ALibelle) {
    TypeMatiereCursus m;
    Xi->XiMatiereCursus->InitialiserArticle(m);
    m.NumeroMatiere = AMatiere;
    m.GenreApport = AGenre;
    m.NumeroElement = AElement;
    m.Nature = ANature;
    m.NumeroLibelle = ALibelle;
    m.ECTS = 1.5;
    return Xi->XiMatiereCursus->CreerArticle(m);
  }
  uint32_t Typologie(const std::string& ANom) {
    TypeTypologieCours t;
    Xi->XiTypologieCours->InitialiserArticle(t);
    t.Nom = ANom;
    return Xi->XiTypologieCours->CreerArticle(t);
  }
  // The rows of an element: (subject, nature, label text or "", ECTS), by subject.
  struct TLigne {
    uint32_t Matiere;
    TypeNatureApport Nature;
    std::string Libelle;
    double ECTS;
    friend bool operator==(const TLigne&, const TLigne&) = default;
  };
  std::vector<TLigne> Lignes(TypeGenreApport AGenre, uint32_t AElement) {
    std::vector<TLigne> lignes;
    for (uint32_t n : Xi->XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, AElement)) {
      const TypeMatiereCursus& m = *Xi->XiMatiereCursus->Contenu(n);
      const TypeLibelleMatiereCursus* l = Xi->XiLibelleMatiereCursus->Contenu(m.NumeroLibelle);
      lignes.push_back({m.NumeroMatiere, m.Nature, l ? l->Libelle : "", m.ECTS});
    }
    return lignes;
  }
  // The distinct labels the element's rows use.
  std::set<uint32_t> LibellesDe(TypeGenreApport AGenre, uint32_t AElement) {
    std::set<uint32_t> libelles;
    for (uint32_t n : Xi->XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, AElement))
      if (const uint32_t l = Xi->XiMatiereCursus->Contenu(n)->NumeroLibelle) libelles.insert(l);
    return libelles;
  }
  // The row's quotas: (typology, quota), by typology.
  std::vector<std::pair<uint32_t, int32_t>> Quotites(uint32_t ALigne) {
    std::vector<std::pair<uint32_t, int32_t>> quotites;
    for (uint32_t n : Xi->XiApportCursus->ChercherParNumeroMatiereCursus(ALigne))
      quotites.emplace_back(Xi->XiApportCursus->Contenu(n)->NumeroType, Xi->XiApportCursus->Contenu(n)->QuotiteMatiere);
    std::sort(quotites.begin(), quotites.end());
    return quotites;
  }
  std::string Texte(uint32_t ALibelle) { return Xi->XiLibelleMatiereCursus->Contenu(ALibelle)->Libelle; }
  TRef<IResultat> Ajouter(const std::vector<uint32_t>& AMatieres, TypeGenreApport AGenre,
                          const std::vector<uint32_t>& AElements, const std::string& ALibelle,
                          TypeOptionOperationTableau AOption = OOT_ContinuerSiErreurRetourSucces) {
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] {
      r = Service->AjouterMatieresPourElementsDuGenre(AMatieres, AGenre, AElements, NA_AuChoix, ALibelle, 4, AOption);
    });
    return r;
  }
  TRef<IResultat> Renommer(uint32_t ALibelle, const std::string& ATexte, TypeGenreApport AGenre) {
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] {
      r = Service->ModifierTableauLibelles({ALibelle}, ATexte, AGenre, OOT_ContinuerSiErreurRetourSucces);
    });
    return r;
  }
  // The three tables this service writes.
  auto Etat() {
    return std::make_tuple(Articles(Xi->XiMatiereCursus), Articles(Xi->XiLibelleMatiereCursus),
                           Articles(Xi->XiApportCursus), Articles(Xi->XiPersonnalisationCursus));
  }

  TRef<IServiceMatiereCursus> Service{korvo::ServiceMatiereCursus(*Liste)};
  std::vector<uint32_t> Matieres;  // Maths, Physique, Chimie, Anglais, Espagnol, Latin
  uint32_t Licence = 0, Master = 0, Sciences = 0, Libre = 0, Seul = 0, Langues = 0, Options = 0;
  uint32_t Anglais = 0, Espagnol = 0, Maths = 0, Physique = 0, Chimie = 0, CM = 0, TP = 0, LienClasse = 0;
};

TEST_F(ServiceMatiereCursus, ContratEtAccesseurs) {
  VerifierContrat<IServiceMatiereCursus>(
      "{87748C19-B65E-4845-B5BA-5BBD18251124}",
      {"CreerLibelle",
       "CreerPourLElementDuGenre",
       "AjouterMatieresPourElementsDuGenre",
       "ModifierMatieresDesLibelles",
       "DupliquerLesMatieresDeLElementDuGenre",
       "ModifierNatureEtECTS",
       "ModifierQuotite",
       "ModifierQuotitesPourTableau",
       "ModifierTableauLibelles",
       "ModifierNaturePourTableau",
       "ModifierECTSPourTableau",
       "ModifierECTSPourTableauLibelles",
       "Supprimer",
       "SupprimerTableau",
       "SupprimerMatieresPourTableau",
       "SupprimerApportsDeLElementDuGenre",
       "SupprimerApportDeLElementDuGenreEtMatiere",
       "SupprimerApportsDeLElementDuGenreEtTableauMatieres",
       "EnleverApportCursus",
       "EnleverTableauApportsCursus"},
      {{"CreerLibelle", "ANumeroCree", Xi->XiLibelleMatiereCursus},
       {"CreerPourLElementDuGenre", "ANumeroMatiere", Xi->XiMatiere},
       {"CreerPourLElementDuGenre", "ANumeroCree", Xi->XiMatiereCursus},
       {"ModifierMatieresDesLibelles", "ATableauLibelles.Elements", Xi->XiLibelleMatiereCursus},
       {"ModifierQuotite", "ANumeroType", Xi->XiTypologieCours},
       {"ModifierQuotite", "ANumeroCree", Xi->XiApportCursus},
       {"SupprimerMatieresPourTableau", "ATableauMatieresCursus.Elements", Xi->XiMatiereCursus},
       {"SupprimerApportsDeLElementDuGenreEtTableauMatieres", "ATableauMatieres.Elements", Xi->XiMatiere},
       {"EnleverTableauApportsCursus", "ATableauApportsCursus.Elements", Xi->XiApportCursus}});
  ASSERT_NE(dynamic_cast<TServiceMatiereCursus*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceMatiereCursus(*Xi).get(), Service.get());
}

TEST_F(ServiceMatiereCursus, CreationsEtRefus) {
  uint32_t libelle = 0, ligne = 0;
  ASSERT_EQ(Refus([&] { Service->CreerLibelle("Sport", 2.5, libelle); }), "");
  EXPECT_EQ(*Xi->XiLibelleMatiereCursus->Contenu(libelle), (TypeLibelleMatiereCursus{libelle, "Sport", 2.5}));
  ASSERT_EQ(
      Refus([&] { Service->CreerPourLElementDuGenre(Matieres[5], ApportModule, Seul, NA_AuChoix, 1, libelle, ligne); }),
      "");
  EXPECT_EQ(Lignes(ApportModule, Seul), (std::vector<TLigne>{{Matieres[5], NA_AuChoix, "Sport", 1}}));
  const uint32_t inexistant = 99999;
  uint32_t n = 0;
  const auto avant = Etat();
  for (const auto& [cas, appel, refus] : std::initializer_list<TCasRefus>{
           {"libellé vide", [&] { Service->CreerLibelle("", 1, n); }, "TResultatBaseCreationImpossible"},
           {"matière inexistante",
            [&] { Service->CreerPourLElementDuGenre(inexistant, ApportCursus, Licence, NA_Obligatoire, 0, 0, n); },
            "Exception: Article inexistant"},
           {"cursus inexistant",
            [&] { Service->CreerPourLElementDuGenre(Matieres[5], ApportCursus, inexistant, NA_Obligatoire, 0, 0, n); },
            "Exception: Article inexistant"},
           {"module inexistant",
            [&] { Service->CreerPourLElementDuGenre(Matieres[5], ApportModule, inexistant, NA_Obligatoire, 0, 0, n); },
            "Exception: Article inexistant"},
           {"ligne inexistante", [&] { Service->Supprimer(inexistant); }, "Exception: Article inexistant"},
           {"quotité inexistante", [&] { Service->EnleverApportCursus(inexistant); }, "Exception: Article inexistant"},
           {"matière absente de l'élément",
            [&] { Service->SupprimerApportDeLElementDuGenreEtMatiere(Sciences, ApportModule, Matieres[5]); },
            "Exception: Article inexistant"},
       }) {
    SCOPED_TRACE(cas);
    EXPECT_THAT(Refus(appel), ::testing::StartsWith(refus));
    EXPECT_EQ(Etat(), avant);
  }
}

// A quota set, changed, then removed with the personalisations that point to it; 0 on a row without quota for the
// typology changes nothing.
TEST_F(ServiceMatiereCursus, Quotites) {
  uint32_t quotite = 0;
  const struct {
    const char* Cas;
    int32_t Duree;
    bool Cree;  // a quota row answered
    std::vector<std::pair<uint32_t, int32_t>> Apres;
  } etapes[] = {
      {"aucune, 0", 0, false, {}},   {"création", 90, true, {{CM, 90}}},     {"modification", 120, true, {{CM, 120}}},
      {"suppression", 0, false, {}}, {"aucune de nouveau, 0", 0, false, {}},
  };
  uint32_t precedente = 0;
  for (const auto& e : etapes) {
    SCOPED_TRACE(e.Cas);
    const auto avantPhysique = Quotites(Physique);
    quotite = 12345;
    ASSERT_EQ(Refus([&] { Service->ModifierQuotite(Maths, CM, e.Duree, quotite); }), "");
    EXPECT_EQ(quotite != 0, e.Cree);
    if (e.Cree && precedente != 0) EXPECT_EQ(quotite, precedente);
    EXPECT_EQ(Quotites(Maths), e.Apres);
    EXPECT_EQ(Quotites(Physique), avantPhysique);
    if (!e.Cree) EXPECT_EQ(Xi->XiPersonnalisationCursus->Nombre(), 0u);
    // A class's personalisation of the quota, which its removal takes.
    if (e.Cree && Xi->XiPersonnalisationCursus->ChercherParNoApportCursus(quotite).empty())
      AppelEnTransaction(*Xi, [&] {
        Xi->XiPersonnalisationCursus->CreerArticle(TypePersonnalisationCursus{0, LienClasse, quotite});
      });
    precedente = quotite;
  }
  EXPECT_EQ(Xi->XiPersonnalisationCursus->Nombre(), 0u);
  // The batch: a row without the quota gets one, another's is changed, a missing row fails alone.
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Service->ModifierQuotitesPourTableau({Physique, Maths, 99999}, TP, 15, OOT_ContinuerSiErreur);
  });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{99999});
  EXPECT_EQ(Quotites(Physique), (std::vector<std::pair<uint32_t, int32_t>>{{CM, 60}, {TP, 15}}));
  EXPECT_EQ(Quotites(Maths), (std::vector<std::pair<uint32_t, int32_t>>{{TP, 15}}));
}

// The last row of a choice takes its label with it; one of two keeps it. A row takes its quotas and their
// personalisations.
TEST_F(ServiceMatiereCursus, SuppressionDesLignesEtDuLibelle) {
  AppelEnTransaction(*Xi, [&] {
    const uint32_t apport = Xi->XiApportCursus->TrouverApportCursus(Physique, CM);
    Xi->XiPersonnalisationCursus->CreerArticle(TypePersonnalisationCursus{0, LienClasse, apport});
  });
  ASSERT_EQ(Refus([&] { Service->Supprimer(Physique); }), "");
  EXPECT_TRUE(Xi->XiLibelleMatiereCursus->ArticleExiste(Options));
  EXPECT_TRUE(Quotites(Physique).empty());
  EXPECT_EQ(Xi->XiPersonnalisationCursus->Nombre(), 0u);
  ASSERT_EQ(Refus([&] { Service->SupprimerApportDeLElementDuGenreEtMatiere(Sciences, ApportModule, Matieres[2]); }),
            "");
  EXPECT_FALSE(Xi->XiLibelleMatiereCursus->ArticleExiste(Options));
  EXPECT_EQ(Xi->XiApportCursus->Nombre(), 0u);
  EXPECT_EQ(Lignes(ApportModule, Sciences), (std::vector<TLigne>{{Matieres[0], NA_Obligatoire, "", 1.5}}));
  // Subjects of an element: one absent fails alone; the choice keeps its label while a row uses it.
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Service->SupprimerApportsDeLElementDuGenreEtTableauMatieres({Matieres[3], Matieres[5]}, Licence, ApportCursus,
                                                                    OOT_ContinuerSiErreur);
  });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{Matieres[5]});
  EXPECT_EQ(Lignes(ApportCursus, Licence), (std::vector<TLigne>{{Matieres[4], NA_AuChoix, "Langues", 1.5}}));
  // Every row of an element.
  ASSERT_EQ(Refus([&] { Service->SupprimerApportsDeLElementDuGenre(ApportCursus, Licence, OOT_AnnulerSiErreur); }), "");
  EXPECT_TRUE(Lignes(ApportCursus, Licence).empty());
  EXPECT_FALSE(Xi->XiLibelleMatiereCursus->ArticleExiste(Langues));
}

// The rows go, then the labels still there with the rows that still use them; the count is the rows not deleted.
TEST_F(ServiceMatiereCursus, SuppressionParTableauEtEchecs) {
  int32_t echecs = -1;
  const uint32_t inexistant = 99999;
  ASSERT_EQ(Refus([&] {
              Service->SupprimerMatieresPourTableau({Maths, inexistant}, {Options}, echecs, OOT_ContinuerSiErreur);
            }),
            "");
  EXPECT_EQ(echecs, 1);
  EXPECT_TRUE(Lignes(ApportModule, Sciences).empty());
  EXPECT_FALSE(Xi->XiLibelleMatiereCursus->ArticleExiste(Options));
  EXPECT_EQ(Xi->XiApportCursus->Nombre(), 0u);
  EXPECT_EQ(Lignes(ApportCursus, Licence).size(), 2u);
}

// A module's copy: each label copied once, however many rows share it, the quotas with the rows; the original
// untouched.
TEST_F(ServiceMatiereCursus, DuplicationDUnModule) {
  uint32_t copie = 0;
  AppelEnTransaction(*Xi, [&] { copie = Xi->XiModule->CreerArticle(TypeModule{0, "Sciences 2", "", 0}); });
  const auto avant = Lignes(ApportModule, Sciences);
  const size_t libelles = Xi->XiLibelleMatiereCursus->Nombre();
  ASSERT_EQ(Refus([&] { Service->DupliquerLesMatieresDeLElementDuGenre(Sciences, ApportModule, copie); }), "");
  EXPECT_EQ(Lignes(ApportModule, copie), avant);
  EXPECT_EQ(Lignes(ApportModule, Sciences), avant);
  EXPECT_EQ(Xi->XiLibelleMatiereCursus->Nombre(), libelles + 1);
  const std::set<uint32_t> nouveaux = LibellesDe(ApportModule, copie);
  ASSERT_EQ(nouveaux.size(), 1u);
  EXPECT_NE(*nouveaux.begin(), Options);
  EXPECT_EQ(Xi->XiLibelleMatiereCursus->Contenu(*nouveaux.begin())->ECTS, 3.0);
  const auto ligne = [&](uint32_t AMatiere) {
    return Xi->XiMatiereCursus->TrouverMatiereCursus(ApportModule, copie, AMatiere);
  };
  EXPECT_EQ(Quotites(ligne(Matieres[1])), Quotites(Physique));
  EXPECT_EQ(Quotites(ligne(Matieres[2])), Quotites(Chimie));
  EXPECT_TRUE(Quotites(ligne(Matieres[0])).empty());
  EXPECT_EQ(Xi->XiApportCursus->Nombre(), 6u);
}

// Elective additions: the element's label of that text reused (case ignored); a new label when none; a label
// already used in a curriculum the module belongs to ends the call with nothing created; a label no row took goes.
TEST_F(ServiceMatiereCursus, AjoutsAuChoix) {
  TRef<IResultat> r = Ajouter({Matieres[5]}, ApportCursus, {Licence}, "LANGUES");
  EXPECT_FALSE(TBilanTableau(r).Erreur);
  EXPECT_EQ(LibellesDe(ApportCursus, Licence), std::set<uint32_t>{Langues});
  EXPECT_EQ(Texte(Langues), "Langues");
  // Module Seul belongs to no curriculum: any text; Libre's curriculum Master has no "Options".
  r = Ajouter({Matieres[3], Matieres[4]}, ApportModule, {Seul, Libre}, "Options");
  EXPECT_EQ(TBilanTableau(r).Succes, 4);
  EXPECT_EQ(LibellesDe(ApportModule, Seul).size(), 1u);
  EXPECT_NE(LibellesDe(ApportModule, Seul), LibellesDe(ApportModule, Libre));
  // Sciences is in Licence, which uses "Langues": refused, nothing created.
  const auto avant = Etat();
  const std::string refus = TexteRefus(*Xi, [&] {
    IgnorerResultat(Service->AjouterMatieresPourElementsDuGenre({Matieres[5]}, ApportModule, {Seul, Sciences},
                                                                NA_AuChoix, "langues", 0, OOT_ContinuerSiErreur),
                    "refusé");
  });
  EXPECT_EQ(refus, "Le libellé existe déjà dans les cursus liés");
  EXPECT_EQ(Etat(), avant);
  // Every subject already in the element: each creation fails and the new label goes.
  r = Ajouter({Matieres[0]}, ApportModule, {Sciences}, "Sport");
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{Sciences});
  EXPECT_TRUE(Xi->XiLibelleMatiereCursus->ChercherParLibelle("Sport").empty());
  EXPECT_EQ(Etat(), avant);
  // Compulsory additions carry no label; an empty subject array does nothing.
  AppelEnTransaction(*Xi, [&] {
    r = Service->AjouterMatieresPourElementsDuGenre({Matieres[5]}, ApportCursus, {Master}, NA_Obligatoire, "X", 2,
                                                    OOT_AnnulerSiErreur);
    EXPECT_EQ(Service
                  ->AjouterMatieresPourElementsDuGenre({}, ApportCursus, {Master}, NA_AuChoix, "Y", 2,
                                                       OOT_ContinuerSiErreurRetourSucces)
                  .get(),
              nullptr);
  });
  EXPECT_EQ(Lignes(ApportCursus, Master), (std::vector<TLigne>{{Matieres[5], NA_Obligatoire, "", 2}}));
}

// A choice's subjects added and removed in the element of its label.
TEST_F(ServiceMatiereCursus, MatieresDesLibelles) {
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Service->ModifierMatieresDesLibelles({Matieres[5]}, {Matieres[1]}, ApportModule, {Options},
                                             OOT_ContinuerSiErreurRetourSucces);
  });
  EXPECT_EQ(TBilanTableau(r).Succes, 2);
  EXPECT_EQ(Lignes(ApportModule, Sciences), (std::vector<TLigne>{{Matieres[0], NA_Obligatoire, "", 1.5},
                                                                 {Matieres[2], NA_AuChoix, "Options", 1.5},
                                                                 {Matieres[5], NA_AuChoix, "Options", 0}}));
}

// Renames: the same text in another case changes nothing; a text used in a linked curriculum is refused; an empty
// text is refused.
TEST_F(ServiceMatiereCursus, Renommages) {
  EXPECT_EQ(TBilanTableau(Renommer(Options, "OPTIONS", ApportModule)).Succes, 1);
  EXPECT_EQ(Texte(Options), "Options");
  const auto avant = Etat();
  const struct {
    const char* Cas;
    uint32_t Libelle;
    const char* Texte;
    TypeGenreApport Genre;
    const char* Refus;
  } refus[] = {
      {"module : libellé du cursus lié", Options, "langues", ApportModule,
       "Le libellé existe déjà dans les cursus liés"},
      {"cursus : libellé de son module", Langues, "options", ApportCursus,
       "Le libellé existe déjà dans les cursus liés"},
      {"texte vide", Langues, "", ApportCursus, "Modification impossible"},
  };
  for (const auto& c : refus) {
    SCOPED_TRACE(c.Cas);
    const TRef<IResultat> r = Renommer(c.Libelle, c.Texte, c.Genre);
    EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{c.Libelle});
    EXPECT_THAT(TexteComplet(r.get()), ::testing::HasSubstr(c.Refus));
    EXPECT_EQ(Etat(), avant);
  }
  // A free text is taken; the ECTS of labels and rows, the nature of rows.
  EXPECT_EQ(TBilanTableau(Renommer(Langues, "Langues vivantes", ApportCursus)).Succes, 1);
  EXPECT_EQ(Texte(Langues), "Langues vivantes");
  AppelEnTransaction(*Xi, [&] {
    IgnorerResultat(Service->ModifierECTSPourTableauLibelles({Langues}, 6, OOT_AnnulerSiErreur), "ok");
    IgnorerResultat(Service->ModifierECTSPourTableau({Anglais}, 3, OOT_AnnulerSiErreur), "ok");
    IgnorerResultat(Service->ModifierNaturePourTableau({Espagnol}, NA_Obligatoire, OOT_AnnulerSiErreur), "ok");
    Service->ModifierNatureEtECTS(Maths, NA_AuChoix, 7);
  });
  EXPECT_EQ(Xi->XiLibelleMatiereCursus->Contenu(Langues)->ECTS, 6.0);
  EXPECT_EQ(Lignes(ApportCursus, Licence),
            (std::vector<TLigne>{{Matieres[3], NA_AuChoix, "Langues vivantes", 3},
                                 {Matieres[4], NA_Obligatoire, "Langues vivantes", 1.5}}));
  EXPECT_EQ(Lignes(ApportModule, Sciences).front(), (TLigne{Matieres[0], NA_AuChoix, "", 7}));
}

// From the network: a consultation profile is refused every change, the label creation included; the calls whose
// element number precedes its genre are refused to everybody there; a modifying user's call goes through.
TEST_F(ServiceMatiereCursus, DroitsDistants) {
  const auto avant = Etat();
  uint32_t n = 0;
  int32_t echecs = 0;
  Connecter(Consultation);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"CreerLibelle", [&] { Distant<IServiceMatiereCursus>()->CreerLibelle("Sport", 1, n); }},
      {"CreerPourLElementDuGenre",
       [&] {
         Distant<IServiceMatiereCursus>()->CreerPourLElementDuGenre(Matieres[5], ApportModule, Seul, NA_Obligatoire, 0,
                                                                    0, n);
       }},
      {"AjouterMatieresPourElementsDuGenre",
       [&] {
         IgnorerResultat(Distant<IServiceMatiereCursus>()->AjouterMatieresPourElementsDuGenre(
                             {Matieres[5]}, ApportModule, {Seul}, NA_AuChoix, "Sport", 0, OOT_AnnulerSiErreur),
                         "refusé");
       }},
      {"ModifierQuotite", [&] { Distant<IServiceMatiereCursus>()->ModifierQuotite(Maths, CM, 30, n); }},
      {"ModifierNatureEtECTS", [&] { Distant<IServiceMatiereCursus>()->ModifierNatureEtECTS(Maths, NA_AuChoix, 1); }},
      {"Supprimer", [&] { Distant<IServiceMatiereCursus>()->Supprimer(Physique); }},
      {"SupprimerMatieresPourTableau",
       [&] {
         Distant<IServiceMatiereCursus>()->SupprimerMatieresPourTableau({Physique}, {Options}, echecs,
                                                                        OOT_AnnulerSiErreur);
       }},
      {"EnleverApportCursus",
       [&] {
         Distant<IServiceMatiereCursus>()->EnleverApportCursus(Xi->XiApportCursus->TrouverApportCursus(Chimie, CM));
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Etat(), avant);
  }
  VerifierTousRefuses(
      Distant<IServiceMatiereCursus>()->ModifierECTSPourTableau({Maths, Physique}, 2, OOT_ContinuerSiErreur),
      {Maths, Physique});
  Connecter(Modification);
  for (const auto& [cas, appel] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"DupliquerLesMatieresDeLElementDuGenre",
            [&] {
              Distant<IServiceMatiereCursus>()->DupliquerLesMatieresDeLElementDuGenre(Sciences, ApportModule, Seul);
            }},
           {"SupprimerApportsDeLElementDuGenreEtTableauMatieres",
            [&] {
              IgnorerResultat(Distant<IServiceMatiereCursus>()->SupprimerApportsDeLElementDuGenreEtTableauMatieres(
                                  {Matieres[0]}, Sciences, ApportModule, OOT_AnnulerSiErreur),
                              "refusé");
            }},
           {"SupprimerApportDeLElementDuGenreEtMatiere",
            [&] {
              Distant<IServiceMatiereCursus>()->SupprimerApportDeLElementDuGenreEtMatiere(Sciences, ApportModule,
                                                                                          Matieres[0]);
            }},
       }) {
    SCOPED_TRACE(cas);
    EXPECT_EQ(TexteRefus(*Xi, appel), "Contexte d'appel incorrect");
    EXPECT_EQ(Etat(), avant);
  }
  ASSERT_EQ(TexteRefus(*Xi, [&] { Distant<IServiceMatiereCursus>()->ModifierQuotite(Maths, CM, 30, n); }), "");
  EXPECT_EQ(n, Xi->XiApportCursus->TrouverApportCursus(Maths, CM));
  ASSERT_EQ(TexteRefus(*Xi,
                       [&] {
                         IgnorerResultat(
                             Distant<IServiceMatiereCursus>()->AjouterMatieresPourElementsDuGenre(
                                 {Matieres[5]}, ApportModule, {Seul}, NA_AuChoix, "Sport", 0, OOT_AnnulerSiErreur),
                             "ok");
                       }),
            "");
  EXPECT_EQ(Lignes(ApportModule, Seul), (std::vector<TLigne>{{Matieres[5], NA_AuChoix, "Sport", 0}}));
}

// A batch that fails under OOT_AnnulerSiErreur after a first deletion, and a refused addition, inside a caller's
// transaction: the base as it was.
TEST_F(ServiceMatiereCursus, UnEchecLaisseLaBaseIntacte) {
  const uint64_t avant = EmpreintePlanning(*Xi);
  EXPECT_EQ(Refus([&] {
              IgnorerResultat(Service->SupprimerTableau({Physique, Chimie, 99999}, OOT_AnnulerSiErreur), "");
            }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  EXPECT_EQ(Refus([&] {
              IgnorerResultat(
                  Service->AjouterMatieresPourElementsDuGenre({Matieres[5]}, ApportModule, {Seul, Sciences}, NA_AuChoix,
                                                              "Langues", 0, OOT_ContinuerSiErreur),
                  "");
            }),
            "TResultatBaseLibelleMatiereExisteDansCursus");
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  EXPECT_TRUE(Xi->XiLibelleMatiereCursus->ArticleExiste(Options));
}

}  // namespace
}  // namespace korvo::tests
