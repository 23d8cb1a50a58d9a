// Conflicts between parts with students in common: the class and pair rows found, the link states, the stop at the
// first conflict, the ticks of a student across pairs, and the repair (students taken out, courses taken off,
// manual links deleted) through the test services.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ConflitsElevesEnCommunEssai.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/genplanning/ModificationsPubliees.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_LiensPartie.h"

namespace korvo::tests {
namespace {

using E = TypeEtatDuLien;
using D = TPlanningEvaluation;

TEST(PartieElevesEnCommun, LignesDeClasseEtDePaire) {
  TConflits t;
  auto d = t.Donnees();
  EXPECT_TRUE(d->Initialiser({}, false, false, false));
  const auto lignes = TConflits::Lignes(*d);
  ASSERT_EQ(lignes.size(), 4u);
  // Across classes first (class 0), then class A.
  EXPECT_TRUE(lignes[0].EstUneClasse);
  EXPECT_EQ(lignes[0].NumeroClasse, 0u);
  EXPECT_EQ(lignes[0].NomEtCouleurClasse.NomClasseOuGroupe, "Interaction entre promotions");
  EXPECT_EQ(lignes[0].ParamsAffichage, TypeParametresAffichage{PAI_NomDiplome});
  EXPECT_EQ(lignes[1].NumeroClasse, 0u);
  EXPECT_EQ(lignes[1].NumeroPartie1, t.a.Partie2);
  EXPECT_EQ(lignes[1].NumeroPartie2, t.b.Partie1);
  EXPECT_TRUE(lignes[1].ParamsAffichage.Contient(PAI_Diplome));
  EXPECT_TRUE(lignes[2].EstUneClasse);
  EXPECT_EQ(lignes[2].NumeroClasse, t.a.Classe);
  EXPECT_EQ(lignes[3].NumeroClasse, t.a.Classe);
  EXPECT_EQ(lignes[3].NumeroPartie1, t.a.Partie1);
  EXPECT_EQ(lignes[3].NumeroPartie2, t.l1);
  EXPECT_EQ(lignes[3].NumeroPartition2, t.langues);
  EXPECT_FALSE(lignes[3].ParamsAffichage.Contient(PAI_Diplome));
  EXPECT_TRUE(lignes[3].ParamsAffichage.Contient(PAI_Partition));
  EXPECT_EQ(lignes[3].StrNomPartie2, "A - <Langues> A-L1");
  // One student per pair, ticked in both, with the dates it belongs to both.
  const auto eleves = d->TableEleveEnCommun->ElevesDePartie(TConflits::Paire(*d, t.a.Classe, t.a.Partie1, t.l1));
  ASSERT_EQ(eleves.Count(), 1);
  const TypeEleveEnCommun& e = *d->TableEleveEnCommun->Contenu(eleves.Items()[0]);
  EXPECT_EQ(e.NumeroEleve, t.un);
  EXPECT_EQ(e.EtatCoches, CocheDeuxParties);
  EXPECT_EQ(e.EtatCochesEdites, CocheDeuxParties);
  EXPECT_EQ(e.StrEleve.rfind("Un", 0), 0u);
  EXPECT_EQ(e.IntervallesDatesLien.size(), 1u);
  EXPECT_EQ(d->NombreElevesCommunPourLaPartieNumero(eleves.Items()[0]), 0);  // a student row is no pair row

  // Only the given classes, automatic links only: class B does not link its parts by students, so the pair across
  // classes found through A's parts stays.
  EXPECT_TRUE(d->Initialiser({t.a.Classe}, true, false, true));
  EXPECT_EQ(d->NombreElementPartieEleveEnCommun(), 4);
}

TEST(PartieElevesEnCommun, SansChevauchementNiEleveCommun) {
  TConflits t;
  // Course 4 moved off course 3's place: only class A's pair is left.
  TypeCours c = *t.p.Base->XiCours->Contenu(t.c4);
  c.Place = 60;
  t.p.Base->XiCours->Modifier(t.c4, c);
  auto d = t.Donnees();
  EXPECT_TRUE(d->Initialiser({}, false, false, false));
  EXPECT_EQ(d->NombreElementPartieEleveEnCommun(), 2);
  EXPECT_EQ(TConflits::Lignes(*d)[1].NumeroPartie2, t.l1);
}

TEST(PartieElevesEnCommun, ArretAuPremierConflit) {
  TConflits t;
  auto d = t.Donnees();
  EXPECT_TRUE(d->Initialiser({}, false, true, false));
  const auto lignes = TConflits::Lignes(*d);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_TRUE(lignes[0].EstUneClasse);
  EXPECT_FALSE(lignes[1].EstUneClasse);
}

TEST(PartieElevesEnCommun, EtatsDuLien) {
  struct Cas {
    int32_t SemaineEntree;  // 0: the whole year
    bool Manuel;
    E Attendu;
  };
  for (const Cas& cas : {Cas{0, false, E::BonhommeNoir}, Cas{10, false, E::BonhommeGris},
                         Cas{0, true, E::MainEtBonhommeNoir}, Cas{10, true, E::MainEtBonhommeGris}}) {
    TConflits t;
    if (cas.SemaineEntree != 0) {
      // Un's stay in the languages part starts later.
      for (uint32_t r : t.p.Base->XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(t.un, t.l1)) {
        TypeRelationRessourceEleve rel = *t.p.Base->XiRelationRessourceEleve->Contenu(r);
        rel.DateEntree = D::Date(cas.SemaineEntree, 1);
        t.p.Base->XiRelationRessourceEleve->Modifier(r, rel);
      }
    }
    if (cas.Manuel) t.p.Base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, t.a.Partie1, t.l1});
    CacheLiensDeBase(*t.p.Base)->ActualiserTout();
    auto d = t.Donnees();
    d->Initialiser({}, false, false, false);
    const uint32_t n = TConflits::Paire(*d, t.a.Classe, t.a.Partie1, t.l1);
    ASSERT_NE(n, 0u) << cas.SemaineEntree << " " << cas.Manuel;
    const TypePartieEleveEnCommun& paire = *d->TablePartieEleveEnCommun->Contenu(n);
    EXPECT_EQ(paire.EtatDuLien, cas.Attendu) << cas.SemaineEntree << " " << cas.Manuel;
    EXPECT_EQ(paire.EtatDuLienDepart, cas.Attendu);
    EXPECT_EQ(paire.EstLienManuel, cas.Manuel);
    EXPECT_TRUE(paire.EstLienAuto);
  }
}

// Un also in S1 (class A, partition Sport), whose course overlaps course 1: two pairs with A-1 as part 1.
uint32_t AvecSport(TConflits& t) {
  const uint32_t sport = t.p.P.Partition(t.a.Classe, "Sport");
  const uint32_t s1 = t.p.P.Ressource(TD, "A-S1");
  t.p.P.Partie(sport, s1);
  t.p.P.Sejour(t.un, s1);
  t.Cours(s1, 10);
  CacheLiensDeBase(*t.p.Base)->ActualiserTout();
  return s1;
}

TEST(PartieElevesEnCommun, CochesDUnEleveDansToutesSesPaires) {
  TConflits t;
  const uint32_t s1 = AvecSport(t);
  auto d = t.Donnees();
  d->Initialiser({}, false, false, false);
  const uint32_t p1 = TConflits::Paire(*d, t.a.Classe, t.a.Partie1, t.l1);
  const uint32_t p2 = TConflits::Paire(*d, t.a.Classe, t.a.Partie1, s1);
  ASSERT_NE(p1, 0u);
  ASSERT_NE(p2, 0u);
  const auto ligneDe = [&](uint32_t APaire) { return d->TableEleveEnCommun->ElevesDePartie(APaire).Items()[0]; };
  const auto coches = [&](uint32_t APaire) {
    return d->TableEleveEnCommun->Contenu(ligneDe(APaire))->EtatCochesEdites;
  };
  const auto etat = [&](uint32_t APaire) { return d->TablePartieEleveEnCommun->Contenu(APaire)->EtatDuLien; };

  d->ModifierRelationElevePartie(p1, ligneDe(p1), 1);
  EXPECT_EQ(coches(p1), CochePartie2);
  EXPECT_EQ(coches(p2), CochePartie2);
  // Nobody left in both parts: the figures go.
  EXPECT_EQ(etat(p1), E::Rien);
  EXPECT_EQ(etat(p2), E::Rien);
  EXPECT_FALSE(d->IlExisteAuMoinsUnEleveEnCommunPourPartieNumero(p1));
  EXPECT_EQ(d->NombreElevesCommunPourLaPartieNumero(p1), 0);
  EXPECT_EQ(d->NombreElementsTableElevesEnCommunPourPartieNumero(p1), 1);

  // Unticking part 2 of one pair touches only that part.
  d->ModifierRelationElevePartie(p2, ligneDe(p2), 2);
  EXPECT_EQ(coches(p1), CochePartie2);
  EXPECT_EQ(coches(p2), 0);

  // Ticked again in A-1: pair 1 has its student in both parts and its figure back over the whole year.
  d->ModifierRelationElevePartie(p1, ligneDe(p1), 1);
  EXPECT_EQ(coches(p1), CocheDeuxParties);
  EXPECT_EQ(coches(p2), CochePartie1);
  EXPECT_EQ(etat(p1), E::BonhommeNoir);
  EXPECT_EQ(etat(p2), E::Rien);
  EXPECT_TRUE(d->IlExisteAuMoinsUnEleveEnCommunPourPartieNumero(p1));

  // A student row of another pair, or a class row, changes nothing.
  d->ModifierRelationElevePartie(p1, ligneDe(p2), 1);
  d->ModifierRelationElevePartie(TConflits::Paire(*d, t.a.Classe, 0, 0), ligneDe(p1), 1);
  EXPECT_EQ(coches(p1), CocheDeuxParties);
}

// A click turns the part's tick over in each row of the student from that row's own state, even when the rows
// differ on it.
TEST(PartieElevesEnCommun, CocheRetourneeLigneParLigne) {
  struct Cas {
    TypeEtatCoche Avant1, Avant2;  // the rows of pairs A-1/L1 and A-1/S1
    bool ClicPaire1;
    uint32_t Colonne;
    TypeEtatCoche Apres1, Apres2;
    E Etat1, Etat2;
  };
  const Cas cas[] = {
      {3, 3, true, 1, 1, 1, E::Rien, E::Rien},                   // A-1 unticked in both pairs
      {3, 3, false, 2, 3, 2, E::BonhommeNoir, E::Rien},          // S1: its pair only
      {1, 1, false, 1, 3, 3, E::BonhommeNoir, E::BonhommeNoir},  // A-1 ticked again from the other pair
      {2, 3, true, 2, 3, 3, E::BonhommeNoir, E::BonhommeNoir},   // L1: the first pair only
      {1, 3, true, 1, 3, 1, E::BonhommeNoir, E::Rien},           // rows apart on A-1: each turned over
      {3, 1, false, 1, 1, 3, E::Rien, E::BonhommeNoir},
  };
  for (const Cas& k : cas) {
    TConflits t;
    const uint32_t s1 = AvecSport(t);
    auto d = t.Donnees();
    d->Initialiser({}, false, false, false);
    const uint32_t paires[] = {TConflits::Paire(*d, t.a.Classe, t.a.Partie1, t.l1),
                               TConflits::Paire(*d, t.a.Classe, t.a.Partie1, s1)};
    const auto ligneDe = [&](uint32_t APaire) { return d->TableEleveEnCommun->ElevesDePartie(APaire).Items()[0]; };
    const TypeEtatCoche avant[] = {k.Avant1, k.Avant2};
    for (size_t i = 0; i < 2; ++i) {
      ASSERT_NE(paires[i], 0u);
      TypeEleveEnCommun e = *d->TableEleveEnCommun->Contenu(ligneDe(paires[i]));
      e.EtatCochesEdites = avant[i];
      d->TableEleveEnCommun->Modifier(ligneDe(paires[i]), e);
      TypePartieEleveEnCommun paire = *d->TablePartieEleveEnCommun->Contenu(paires[i]);
      if (avant[i] != CocheDeuxParties) paire.EtatDuLien = E::Rien;
      d->TablePartieEleveEnCommun->Modifier(paires[i], paire);
    }
    const uint32_t clic = paires[k.ClicPaire1 ? 0 : 1];
    d->ModifierRelationElevePartie(clic, ligneDe(clic), k.Colonne);
    const std::string c = std::to_string(k.Avant1) + std::to_string(k.Avant2) + (k.ClicPaire1 ? " 1/" : " 2/") +
                          std::to_string(k.Colonne);
    EXPECT_EQ(d->TableEleveEnCommun->Contenu(ligneDe(paires[0]))->EtatCochesEdites, k.Apres1) << c;
    EXPECT_EQ(d->TableEleveEnCommun->Contenu(ligneDe(paires[1]))->EtatCochesEdites, k.Apres2) << c;
    EXPECT_EQ(d->TablePartieEleveEnCommun->Contenu(paires[0])->EtatDuLien, k.Etat1) << c;
    EXPECT_EQ(d->TablePartieEleveEnCommun->Contenu(paires[1])->EtatDuLien, k.Etat2) << c;
  }
}

TEST(PartieElevesEnCommun, ValidationSansChangementNAppelleRien) {
  TConflits t;
  auto d = t.Donnees();
  d->Initialiser({}, false, false, false);
  d->TableCoursLiens().Vider();
  d->ValiderLesModificationsSurLesEleves();
  EXPECT_TRUE(t.services.Appels.empty());
  EXPECT_EQ(d->TableCoursLiens().Nombre(), 0u);  // not built again
}

TEST(PartieElevesEnCommun, ValidationRetireLesElevesDecoches) {
  TConflits t;
  t.services.Reel = true;
  auto d = t.Donnees();
  d->Initialiser({}, false, false, false);
  const uint32_t paire = TConflits::Paire(*d, t.a.Classe, t.a.Partie1, t.l1);
  const uint32_t ligne = d->TableEleveEnCommun->ElevesDePartie(paire).Items()[0];
  d->ModifierRelationElevePartie(paire, ligne, 2);
  d->TableCoursLiens().Vider();
  d->ValiderLesModificationsSurLesEleves();
  EXPECT_EQ(t.Appels("RetirerDeLaRessource"),
            (std::vector<std::string>{"RetirerDeLaRessource " + std::to_string(t.un) + " " + std::to_string(t.l1) +
                                      " 1 " + std::to_string(OOT_ContinuerSiErreur)}));
  // Built again: Un has left A-L1, so its link and courses are gone from the table.
  EXPECT_NE(d->TableCoursLiens().Nombre(), 0u);
  EXPECT_EQ(d->TableCoursLiens().Ligne(t.c2), nullptr);
  EXPECT_NE(d->TableCoursLiens().Ligne(t.c3), nullptr);
}

TEST(PartieElevesEnCommun, MiseEnConformite) {
  TConflits t;
  t.services.Reel = true;
  // Never taken off: a course not placed and a parent course of A-1 at course 2's place.
  const uint32_t aPoser = t.Cours(t.a.Partie1, 11, APoser);
  const uint32_t pere = t.Cours(t.a.Partie1, 11, Pose, CoursPere);
  auto d = t.Donnees();
  d->Initialiser({}, false, false, false);
  d->MettreLesCoursEnConformite();
  const auto appels = t.Appels("DepositionnerTableau");
  const auto appele = [&](uint32_t c) {
    return std::find(appels.begin(), appels.end(),
                     "DepositionnerTableau " + std::to_string(c) + " 0 " +
                         std::to_string(OOT_ContinuerSiErreurRetourSucces)) != appels.end();
  };
  EXPECT_FALSE(appele(aPoser));
  EXPECT_FALSE(appele(pere));
  // Pair across classes: course 3 goes (then course 4 no longer overlaps it); class A: course 1 goes.
  EXPECT_TRUE(appele(t.c3));
  EXPECT_TRUE(appele(t.c1));
  EXPECT_FALSE(appele(t.c2));
  EXPECT_EQ(d->NbCoursDepositionnes, 2u);
  EXPECT_EQ(d->LstCoursAExt.Items(), (std::vector<uint32_t>{t.c1, t.c3}));
  EXPECT_EQ(d->NbCoursModifies, 0u);
  EXPECT_TRUE(d->LstGroupeAExt.EstVide());
  EXPECT_TRUE(d->LstCoursNonDepositionnes.EstVide());
  EXPECT_TRUE(t.Appels("SupprimerLien").empty());
  EXPECT_EQ(t.p.Base->XiCours->Contenu(t.c1)->Etat, APoser);
}

TEST(PartieElevesEnCommun, CoursQuiResteEnPlaceNonCompte) {
  TConflits t;
  t.services.Reel = true;
  t.services.CoursBloques = {t.c3, t.c4};
  auto d = t.Donnees();
  d->Initialiser({}, false, false, false);
  d->MettreLesCoursEnConformite();
  EXPECT_EQ(d->LstCoursAExt.Items(), (std::vector<uint32_t>{t.c1}));
  EXPECT_EQ(d->NbCoursDepositionnes, 1u);
  EXPECT_EQ(d->LstCoursNonDepositionnes.Items(), (std::vector<uint32_t>{t.c3, t.c4}));
  EXPECT_TRUE(t.p.Base->XiCours->EstPlace(t.c3));
}

TEST(PartieElevesEnCommun, LiensManuelsRetires) {
  struct Cas {
    bool RetirerEleves;  // after the hand, untick the pair's students
    E Avant, Apres;
  };
  for (const Cas& cas :
       {Cas{false, E::MainEtBonhommeNoir, E::BonhommeNoir}, Cas{true, E::MainEtBonhommeNoir, E::Rien}}) {
    TConflits t;
    t.p.Base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, t.a.Partie1, t.l1});
    CacheLiensDeBase(*t.p.Base)->ActualiserTout();
    auto d = t.Donnees();
    d->Initialiser({}, false, false, false);
    const uint32_t n = TConflits::Paire(*d, t.a.Classe, t.a.Partie1, t.l1);
    TypePartieEleveEnCommun paire = *d->TablePartieEleveEnCommun->Contenu(n);
    ASSERT_EQ(paire.EtatDuLien, cas.Avant);
    paire.EtatDuLien = E::BonhommeNoir;  // the hand taken off in the window
    d->TablePartieEleveEnCommun->Modifier(n, paire);
    if (cas.RetirerEleves) d->ModifierRelationElevePartie(n, d->TableEleveEnCommun->ElevesDePartie(n).Items()[0], 1);
    EXPECT_EQ(d->TablePartieEleveEnCommun->Contenu(n)->EtatDuLien, cas.Apres);
    d->MettreLesCoursEnConformite();
    EXPECT_EQ(t.Appels("SupprimerLien"),
              (std::vector<std::string>{"SupprimerLien " + std::to_string(t.a.Partie1) + " " + std::to_string(t.l1)}))
        << cas.RetirerEleves;
  }
}

// The generated planning with planted conflicts: new students put in a part of one class and a part of another
// whose placed courses are made to overlap. The detection finds each planted pair; after the students of the first
// are unticked and every course that still overlaps is taken off (but the two of the last pair, whose taking off
// fails), a new detection finds none of the pairs but the last one, which is reported.
TEST(PartieElevesEnCommunPlanningGenere, Reparation) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereEvaluation();
  TBaseXiZK& B = *base;
  TRequetesZK& R = *RequetesZK(B);
  TBaseEnCours enCours{B};
  TModificationsPubliees m{B};
  TObjetsBaseServie objets = CreerObjetsBaseServie(nullptr, B, nullptr);
  TServicesCoursEssai services{B};
  services.Inscrire();
  services.Reel = true;

  // A placed simple course of each part, by class.
  struct TPartieCours {
    uint32_t Classe, Partie, Cours;
  };
  std::vector<TPartieCours> candidats;
  for (uint32_t partie : RessourcesDeGenre(B, TD)) {
    for (uint32_t c : R.Cours->CoursDeRessource(partie)) {
      const TypeCours& cours = *B.XiCours->Contenu(c);
      if (cours.ParenteCours != CoursSimple || !B.XiCours->EstPlace(c) || cours.Place % 22 > 15) continue;
      candidats.push_back({R.Ressources->RessourceMere(partie), partie, c});
      break;
    }
  }
  ASSERT_GE(candidats.size(), 8u);
  struct TPlante {
    uint32_t PartieA, PartieB, CoursA, CoursB, Eleve;
  };
  std::vector<TPlante> plantes;
  for (size_t i = 0; i + 1 < candidats.size() && plantes.size() < 3; i += 2) {
    const TPartieCours& a = candidats[i];
    const TPartieCours& b = candidats[i + 1];
    if (a.Classe == b.Classe) continue;
    TypeCours coursB = *B.XiCours->Contenu(b.Cours);
    const TypeCours& coursA = *B.XiCours->Contenu(a.Cours);
    if ((coursA.DomaineCours * coursB.DomaineCours).EstVide()) continue;
    coursB.Place = coursA.Place;
    B.XiCours->Modifier(b.Cours, coursB);
    TypeEleve e;
    B.XiEleve->InitialiserArticle(e);
    e.Nom = "Planté " + std::to_string(plantes.size());
    const uint32_t eleve = B.XiEleve->CreerArticle(e);
    m.Sejour(eleve, a.Partie);
    m.Sejour(eleve, b.Partie);
    plantes.push_back({std::min(a.Partie, b.Partie), std::max(a.Partie, b.Partie), a.Cours, b.Cours, eleve});
  }
  ASSERT_EQ(plantes.size(), 3u);
  objets.CacheLiens->ActualiserTout();

  TDonneesEleveEnCommunPourAffichage d(B, TypeParametresAffichage{PAI_Nom}, TypeParametresAffichage{PAI_NomTDOpt});
  ASSERT_TRUE(d.Initialiser(RessourcesDeGenre(B, Classe), false, false, false));
  for (const TPlante& pl : plantes) ASSERT_NE(d.TablePartieEleveEnCommun->Chercher(0, pl.PartieA, pl.PartieB), 0u);
  // Pair 1: its student unticked from part 2.
  const uint32_t paire1 = d.TablePartieEleveEnCommun->Chercher(0, plantes[0].PartieA, plantes[0].PartieB);
  for (uint32_t n : d.TableEleveEnCommun->ElevesDePartie(paire1).Items()) d.ModifierRelationElevePartie(paire1, n, 2);
  EXPECT_EQ(d.TablePartieEleveEnCommun->Contenu(paire1)->EtatDuLien, TypeEtatDuLien::Rien);
  services.CoursBloques = {plantes[2].CoursA, plantes[2].CoursB};
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  for (uint32_t n : d.TablePartieEleveEnCommun->NumerosAffichage().Items()) {
    const TypePartieEleveEnCommun& l = *d.TablePartieEleveEnCommun->Contenu(n);
    if (!l.EstUneClasse) paires.emplace_back(l.NumeroPartie1, l.NumeroPartie2);
  }
  d.ValiderLesModificationsSurLesEleves();
  d.MettreLesCoursEnConformite();
  EXPECT_GE(d.NbCoursDepositionnes, 1u);
  EXPECT_EQ(d.LstCoursNonDepositionnes.Items(),
            (std::vector<uint32_t>{std::min(plantes[2].CoursA, plantes[2].CoursB),
                                   std::max(plantes[2].CoursA, plantes[2].CoursB)}));
  // Pair 1 was repaired by its student, who left part 2.
  EXPECT_TRUE(B.XiCours->EstPlace(plantes[0].CoursA));
  EXPECT_TRUE(B.XiCours->EstPlace(plantes[0].CoursB));
  EXPECT_TRUE(B.XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(plantes[0].Eleve, plantes[0].PartieB)
                  .empty());
  EXPECT_EQ(paires.size(), 3u);  // the generated courses of linked parts never overlap

  TDonneesEleveEnCommun apres(B, TypeParametresAffichage{}, TypeParametresAffichage{});
  apres.Initialiser(RessourcesDeGenre(B, Classe), false, false, false);
  for (const auto& [p1, p2] : paires) {
    const bool bloquee = p1 == plantes[2].PartieA && p2 == plantes[2].PartieB;
    bool trouvee = false;
    for (uint32_t n : apres.TablePartieEleveEnCommun->NumerosAffichage().Items()) {
      const TypePartieEleveEnCommun& l = *apres.TablePartieEleveEnCommun->Contenu(n);
      if (!l.EstUneClasse && l.NumeroPartie1 == p1 && l.NumeroPartie2 == p2) trouvee = true;
    }
    EXPECT_EQ(trouvee, bloquee) << p1 << " " << p2;
  }
  services.Desinscrire();
}

}  // namespace
}  // namespace korvo::tests
