// Links between class-like resources and their tests (against a brute-force scan of generated courses), the
// relations between two resources, partitions, subjects and personalised subjects, and the remote guard of the
// subject operations.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ClientOctetsEssai.h"
#include "RessourcesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"

namespace korvo::tests {
namespace {

struct TLiensEssai : TRessourcesVoisinsEssai {
  TLiensEssai() {
    classeA = Creer(korvo::Classe, "6A");
    classeB = Creer(korvo::Classe, "6B");
    groupesA = Partition(classeA, "Groupes");
    languesA = Partition(classeA, "Langues");
    groupesB = Partition(classeB, "Groupes");
    a1 = Ressource(TD, "A1");
    a2 = Ressource(TD, "A2");
    b1 = Ressource(TD, "B1");
    MettreDansPartition(a1, groupesA);
    MettreDansPartition(a2, languesA);
    MettreDansPartition(b1, groupesB);
  }
  uint32_t Lier(uint32_t A, uint32_t B, std::string& ARefus) {
    uint32_t n = 0;
    ARefus = Refus([&] { Service->AjouterLien(A, B, n); });
    return n;
  }
  void EleveCommun(std::initializer_list<uint32_t> ARessources) {
    AppelEnTransaction(*Xi, [&] {
      TypeEleve eleve;
      Xi->XiEleve->InitialiserArticle(eleve);
      eleve.Nom = "E" + std::to_string(Xi->XiEleve->Nombre());
      const uint32_t n = Xi->XiEleve->CreerArticle(eleve);
      for (uint32_t r : ARessources) {
        TypeRelationRessourceEleve rel;
        rel.GenreRessource = Lire(r).Genre;
        rel.NumeroRessource = r;
        rel.NumeroEleve = n;
        Xi->XiRelationRessourceEleve->CreerArticle(rel);
      }
    });
  }
  uint32_t Matiere(const std::string& ACode) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeMatiere m;
      m.CodeMatiere = ACode;
      n = Xi->XiMatiere->CreerArticle(m);
    });
    return n;
  }
  uint32_t classeA = 0, classeB = 0, groupesA = 0, languesA = 0, groupesB = 0, a1 = 0, a2 = 0, b1 = 0;
};

TEST(LiensRessources, ElevesCommunsClassesEtCours) {
  TLiensEssai e;
  std::string refus;
  // Two TDs of one class link without a student in common.
  const uint32_t lien = e.Lier(e.a1, e.a2, refus);
  EXPECT_EQ(refus, "");
  EXPECT_NE(lien, 0u);
  // Of two classes, only with one.
  EXPECT_EQ(e.Lier(e.a1, e.b1, refus), 0u);
  EXPECT_EQ(refus, "TResultatBaseLiensPartieEntreClasseEtTDOption");
  e.EleveCommun({e.a1, e.b1});
  EXPECT_NE(e.Lier(e.a1, e.b1, refus), 0u);
  EXPECT_EQ(refus, "");
  // A class with its own TD; a teacher.
  e.Lier(e.classeA, e.a1, refus);
  EXPECT_EQ(refus, "TResultatBaseLiensPartieEntreClasseEtTDOption");
  const uint32_t prof = e.Ressource(Professeur, "P");
  e.EleveCommun({e.a1, prof});
  e.Lier(e.a1, prof, refus);
  EXPECT_EQ(refus, "TResultatBaseContexteIncorrect");
  e.Lier(e.a1, e.a1, refus);
  EXPECT_EQ(refus, "TResultatBaseCreationImpossible");

  // The link in the other order exists: 0, nothing created, still counted by the batch.
  const size_t liens = e.Xi->XiLiensPartie->Nombre();
  EXPECT_EQ(e.Lier(e.a2, e.a1, refus), 0u);
  EXPECT_EQ(refus, "");
  int32_t compte = 0;
  AppelEnTransaction(
      *e.Xi, [&] { std::ignore = e.Service->AjouterLiensAvecTableau({e.a1}, e.a2, compte, OOT_AnnulerSiErreur); });
  EXPECT_EQ(compte, 1);
  EXPECT_EQ(e.Xi->XiLiensPartie->Nombre(), liens);

  // Placed courses overlapping on a common week collide; the same courses unplaced do not.
  const uint32_t a3 = e.Ressource(TD, "A3");
  e.MettreDansPartition(a3, e.groupesA);
  const uint32_t c1 = e.Cours({e.a2}, 12, 2, TypeDomaine::Intervalle(1, 4));
  const uint32_t c2 = e.Cours({a3}, 13, 1, TypeDomaine::Intervalle(4, 6));
  EXPECT_EQ(e.Service->TesterCreationLienPartie(e.a2, a3), RCL_CoursEnConflit);
  e.Lier(e.a2, a3, refus);
  EXPECT_EQ(refus, "TResultatBaseIncompatibiliteVeskLiensPartie");
  AppelEnTransaction(*e.Xi, [&] {
    for (uint32_t c : {c1, c2}) {
      TypeCours k = *e.Xi->XiCours->Contenu(c);
      k.Place = e.Xi->ParametresTemps->NombrePlacesSemaine();
      k.Etat = APoser;
      e.Xi->XiCours->ModifierArticle(c, k);
    }
  });
  EXPECT_NE(e.Lier(e.a2, a3, refus), 0u);
  EXPECT_EQ(refus, "");

  // Removal in either order, then all links of a resource.
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerLien(e.a1, e.a2); }), "");
  EXPECT_EQ(e.Xi->XiLiensPartie->ChercherLien(e.a1, e.a2), 0u);
  AppelEnTransaction(*e.Xi, [&] { std::ignore = e.Service->SupprimerTousLesLiens(e.a1, OOT_AnnulerSiErreur); });
  EXPECT_TRUE(e.Xi->XiLiensPartie->RessourcesLiees(e.a1).empty());
  EXPECT_FALSE(e.Xi->XiLiensPartie->RessourcesLiees(e.a2).empty());
}

TEST(LiensRessources, TestsDeGenreEtIndisponibilites) {
  TLiensEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P"), salle = e.Ressource(Salle, "S");
  struct Cas {
    uint32_t a, b;
    TypeResultatCreationDuLien attendu;
  };
  for (const Cas& c : {Cas{prof, e.a1, RCL_GenresIncompatibles}, Cas{e.classeA, salle, RCL_GenresIncompatibles},
                       Cas{e.a1, salle, RCL_GenresIncompatibles}, Cas{e.classeA, e.a1, RCL_ClasseDeLAutre},
                       Cas{e.a1, e.classeA, RCL_ClasseDeLAutre}, Cas{e.a1, e.a1, RCL_RessourceAbsenteOuIdentique},
                       Cas{e.a1, 987654, RCL_RessourceAbsenteOuIdentique}, Cas{e.classeA, e.b1, RCL_Possible}}) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    EXPECT_EQ(e.Service->TesterCreationLienPartie(c.a, c.b), c.attendu);
  }

  // A TD reads its class's unavailable places; a course of B over them fails the test, one beside them passes.
  e.Ajouter(e.classeA, 1, 1, 2, 3, TypeDomaine::Intervalle(1, 4));
  const uint32_t cours = e.Cours({prof}, 13, 2, TypeDomaine::Intervalle(3, 8));
  EXPECT_FALSE(e.Service->CoursSansIndisponibiliteDeRessource(e.a1, prof));
  EXPECT_TRUE(e.Service->CoursSansIndisponibiliteDeRessource(e.a1, salle));
  EXPECT_FALSE(e.Service->CoursSansIndisponibiliteDeRessource(e.a1, 987654));
  AppelEnTransaction(*e.Xi, [&] {
    TypeCours k = *e.Xi->XiCours->Contenu(cours);
    k.Place = 16;
    e.Xi->XiCours->ModifierArticle(cours, k);
  });
  EXPECT_TRUE(e.Service->CoursSansIndisponibiliteDeRessource(e.a1, prof));

  // The current resource's records, both cursors put back, also when the traitement raises.
  e.Ajouter(prof, 0, 0, 0, 0, TypeDomaine::Intervalle(1, 2));
  e.Ajouter(prof, 2, 2, 0, 0, TypeDomaine::Intervalle(30, 31));
  e.Xi->XiRessource->Curseur()->Acceder(prof);
  const uint32_t dispo = e.Xi->XiDisponibiliteRessource->ListeDeRessource(prof).front();
  e.Xi->XiDisponibiliteRessource->Curseur()->Acceder(dispo);
  std::vector<int32_t> vus;
  const auto noter = [&](const TypeDisponibiliteRessource& d) {
    vus.push_back(d.PlaceDebut);
    return false;
  };
  EXPECT_FALSE(e.Service->PourChaqueDisponibiliteDeRessourceCourante(noter, GRDisponibilite,
                                                                     TypeDomaine::Intervalle(1, 10), false));
  EXPECT_EQ(vus, std::vector<int32_t>{0});
  vus.clear();
  EXPECT_FALSE(e.Service->PourChaqueDisponibiliteDeRessourceCourante(noter, GRDisponibilite, {}, true));
  EXPECT_EQ(vus.size(), 2u);
  EXPECT_THROW(
      e.Service->PourChaqueDisponibiliteDeRessourceCourante(
          [](const TypeDisponibiliteRessource&) -> bool { throw Exception("arrêt"); }, GRDisponibilite, {}, true),
      Exception);
  EXPECT_EQ(e.Xi->XiRessource->Curseur()->NumeroCourant(), prof);
  EXPECT_EQ(e.Xi->XiDisponibiliteRessource->Curseur()->NumeroCourant(), dispo);
  EXPECT_TRUE(e.Service->PourChaqueDisponibiliteDeRessourceCourante(
      [](const TypeDisponibiliteRessource&) { return true; }, GRDisponibilite, {}, true));
}

// "Colliding courses" exactly when two different placed courses of the two TDs share a week and a place.
TEST(LiensRessources, ProprieteCoursEnConflit) {
  int conflits = 0;
  for (uint32_t graine = 1; graine <= 8; ++graine) {
    SCOPED_TRACE(graine);
    TLiensEssai e;
    std::mt19937 alea(graine);
    const int32_t places = e.Xi->ParametresTemps->NombrePlacesSemaine();
    struct TCours {
      std::vector<uint32_t> ressources;
      int32_t place, duree;
      TypeDomaine semaines;
    };
    std::vector<TCours> cours;
    for (int i = 0; i < 12; ++i) {
      TCours c;
      const int choix = static_cast<int>(alea() % 5);
      c.ressources = choix < 2   ? std::vector<uint32_t>{e.a1}
                     : choix < 4 ? std::vector<uint32_t>{e.a2}
                                 : std::vector<uint32_t>{e.a1, e.a2};
      // One course in four unplaced.
      c.place = alea() % 4 == 0 ? places : static_cast<int32_t>(alea() % (places - 3));
      c.duree = 1 + static_cast<int32_t>(alea() % 3);
      const int32_t premiere = 1 + static_cast<int32_t>(alea() % 20);
      c.semaines = TypeDomaine::Intervalle(premiere, premiere + static_cast<int32_t>(alea() % 3));
      e.Cours(c.ressources, c.place, c.duree, c.semaines);
      cours.push_back(c);
    }
    const auto tient = [](const TCours& c, uint32_t r) {
      return std::find(c.ressources.begin(), c.ressources.end(), r) != c.ressources.end();
    };
    bool conflit = false;
    for (size_t i = 0; i < cours.size(); ++i)
      for (size_t j = 0; j < cours.size(); ++j) {
        const TCours &a = cours[i], &b = cours[j];
        if (i == j || !tient(a, e.a1) || !tient(b, e.a2) || a.place >= places || b.place >= places) continue;
        if ((a.semaines * b.semaines).EstVide()) continue;
        if (a.place <= b.place + b.duree - 1 && b.place <= a.place + a.duree - 1) conflit = true;
      }
    EXPECT_EQ(e.Service->TesterCreationLienPartie(e.a1, e.a2) == RCL_CoursEnConflit, conflit);
    EXPECT_EQ(e.Service->RessourcesSansConflitDeCours(e.a1, e.a2, true), !conflit);
    conflits += conflit;
  }
  // Both answers are met.
  EXPECT_GT(conflits, 0);
  EXPECT_LT(conflits, 8);
}

TEST(LiensRessources, RelationsEtPartitions) {
  TLiensEssai e;
  const uint32_t groupe = e.Ressource(Groupe, "G");
  uint32_t n = 0;
  AppelEnTransaction(*e.Xi, [&] {
    n = e.Service->AjouterLienRessources(groupe, e.classeA);
    std::ignore = e.Service->AjouterLienRessources(e.classeA, groupe);
  });
  ASSERT_NE(n, 0u);
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerRelationsEntreLesRessources(e.classeA, groupe); }), "");
  EXPECT_EQ(e.Xi->XiRelationRessources->TrouverRelation(groupe, e.classeA), 0u);
  EXPECT_EQ(e.Xi->XiRelationRessources->TrouverRelation(e.classeA, groupe), 0u);
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerRelationsEntreLesRessources(e.classeA, groupe); }),
            "TResultatBaseArticleInexistant");

  // Arrays of different lengths: nothing changes.
  const uint32_t t1 = e.Ressource(TD, "T1"), t2 = e.Ressource(Option, "T2");
  const size_t relations = e.Xi->XiRelationRessourcePartition->Nombre();
  EXPECT_EQ(e.Refus([&] {
    std::ignore = e.Service->AjouterPartitionsAuTableau({t1, t2}, {e.groupesA}, OOT_ContinuerSiErreur);
  }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Xi->XiRelationRessourcePartition->Nombre(), relations);
  // One transaction under OOT_AnnulerSiErreur: a group in the batch leaves the TDs out too.
  EXPECT_NE(e.Refus([&] {
    std::ignore = e.Service->AjouterPartitionsAuTableau({t1, groupe}, {e.groupesA, e.groupesA}, OOT_AnnulerSiErreur);
  }),
            "");
  EXPECT_EQ(e.Xi->XiRelationRessourcePartition->Nombre(), relations);
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->AjouterPartitionsAuTableau({t1, t2}, {e.groupesA, e.languesA}, OOT_AnnulerSiErreur);
  });
  EXPECT_TRUE(!r || !r->EstErreur());
  EXPECT_EQ(PartitionDeRessource(*e.Xi, t2), e.languesA);
}

TEST(MatieresRessources, AjoutRetraitEtMatieresPersonnalisees) {
  TLiensEssai e;
  const uint32_t francais = e.Matiere("FR"), latin = e.Matiere("LA"), grec = e.Matiere("GR");
  const auto relation = [&](uint32_t r, uint32_t m) {
    return e.Xi->XiRelationRessourceMatiere->TrouverRelation(e.Lire(r).Genre, r, m);
  };
  uint32_t n = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->AjouterMatiere(e.classeA, francais, korvo::Classe, n, 0); }), "");
  EXPECT_EQ(e.Refus([&] { e.Service->AjouterMatiere(e.classeA, francais, korvo::Classe, n, 0); }),
            "TResultatBaseCreationImpossible");
  EXPECT_EQ(e.Refus([&] { e.Service->AjouterMatiere(e.classeA, latin, TD, n, 0); }), "TResultatBaseContexteIncorrect");
  const uint32_t salle = e.Ressource(Salle, "S");
  EXPECT_EQ(e.Refus([&] { e.Service->AjouterMatiere(salle, latin, Salle, n, 0); }), "TResultatBaseContexteIncorrect");

  // Personalised: FR stands for LA; then P = S takes the subject away.
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMatierePerso(e.classeA, francais, latin, false); }), "");
  EXPECT_EQ(e.Xi->XiRelationRessourceMatiere->Contenu(relation(e.classeA, francais))->NumeroMatierePerso, latin);
  // Created with its personalised subject when missing; nothing without a course of the subject (AUniquement).
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMatierePerso(e.a1, grec, latin, true); }), "");
  EXPECT_EQ(relation(e.a1, grec), 0u);
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMatierePerso(e.a1, grec, latin, false); }), "");
  EXPECT_EQ(e.Xi->XiRelationRessourceMatiere->Contenu(relation(e.a1, grec))->NumeroMatierePerso, latin);
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMatierePerso(e.classeA, francais, francais, false); }), "");
  EXPECT_EQ(relation(e.classeA, francais), 0u);
  const uint32_t prof = e.Ressource(Professeur, "P");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMatierePerso(prof, francais, latin, false); }),
            "TResultatBaseContexteIncorrect");

  // Removal: missing relation, missing subject; the batch over resources and subjects.
  EXPECT_EQ(e.Refus([&] { e.Service->EnleverMatiere(e.classeA, korvo::Classe, francais); }),
            "TResultatBaseArticleInexistant");
  EXPECT_NE(e.Refus([&] { e.Service->EnleverMatiere(e.classeA, korvo::Classe, 987654); }), "");
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore = e.Service->AjouterMatiereAuTableau({e.a1, e.a2}, francais, TD, 0, OOT_ContinuerSiErreur);
  });
  EXPECT_NE(relation(e.a2, francais), 0u);
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->EnleverMatieresAuTableau({e.a1, e.a2}, {francais, grec}, OOT_ContinuerSiErreur);
  });
  // a2 has no Greek: one failure, the rest done.
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(relation(e.a1, francais) + relation(e.a1, grec) + relation(e.a2, francais), 0u);
  AppelEnTransaction(*e.Xi, [&] { e.Service->AjouterMatiere(e.a1, latin, TD, n, 0); });
  AppelEnTransaction(*e.Xi, [&] { std::ignore = e.Service->EnleverToutesLesMatieres(e.a1, OOT_AnnulerSiErreur); });
  EXPECT_TRUE(e.Xi->XiRelationRessourceMatiere->ListeRelationsDeRessource(e.a1).empty());
}

TEST_F(ServiceRessourceDroits, MatieresDistantesSelonLesDroits) {
  TRessourcesEssai& x = e;
  uint32_t matiere = 0;
  AppelEnTransaction(*x.Xi, [&] {
    TypeMatiere m;
    m.CodeMatiere = "FR";
    matiere = x.Xi->XiMatiere->CreerArticle(m);
  });
  const uint32_t classe = x.Ressource(korvo::Classe, "6A");
  Connecter(UtilisateurTousDroits(GA_Consult));
  const uint64_t avant = EmpreintePlanning(*x.Xi);
  TRef<IServiceRessource> distant = ClientOctets<IServiceRessource>(&x.Liste);
  std::string texte;
  try {
    AppelEnTransaction(*x.Xi, [&] {
      uint32_t n = 0;
      distant->AjouterMatiere(classe, matiere, korvo::Classe, n, 0);
    });
  } catch (const EResultat& ex) {
    texte = ex.Resultat()->GetTexte();
  } catch (const Exception& ex) {
    texte = ex.Message();
  }
  EXPECT_EQ(texte, "Droits insuffisants");
  EXPECT_EQ(EmpreintePlanning(*x.Xi), avant);
  EXPECT_TRUE(x.Xi->XiRelationRessourceMatiere->ListeRelationsDeRessource(classe).empty());
  // In process, as duplication calls it, the operation tests no right.
  uint32_t n = 0;
  EXPECT_EQ(x.Refus([&] { x.Service->AjouterMatiere(classe, matiere, korvo::Classe, n, 0); }), "");
  EXPECT_NE(n, 0u);
}

}  // namespace
}  // namespace korvo::tests
