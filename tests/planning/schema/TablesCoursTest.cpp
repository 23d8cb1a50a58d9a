// The course side of the planning base: courses and their defaults, states, weeks and memos; their resources,
// parents, links between parts and curricula; typologies, availabilities, protections, models; cancellations;
// periods and public holidays; the sorted set of (number, weeks) pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/schema/Type_EnsembleCardinalDomaine.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

TypeDomaine Semaines(std::initializer_list<int> semaines) {
  TypeDomaine r;
  for (int s : semaines) r.AjouterSemaine(s);
  return r;
}

// A base with what a course needs: subject 1, a default weighting, a default typology, a default site, and
// the connected user's copy.
class TablesCours : public ::testing::Test {
 protected:
  TablesCours() {
    base.Utilisateur->NumeroUtilisateur = 7;
    copie = base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 7, "Martin", "Anne", 0});
    TypeMatiere m;
    m.Libelle = "Mathématiques";
    matiere = base->XiMatiere->CreerArticle(m);
    ponderation = base->XiPonderation->CreerArticle(TypePonderation{0, 1, 1});
    base->XiPonderation->NumeroPonderationParDefaut = ponderation;
    TypeTypologieCours t;
    base->XiTypologieCours->InitialiserArticle(t);
    t.Nom = "Aucun";
    typologie = base->XiTypologieCours->CreerArticle(t);
    base->XiTypologieCours->NumeroTypologieParDefaut = typologie;
    site = base->XiSite->CreerArticle(TypeSite{0, "Centre", 0, true});
  }
  TypeCours NouveauCours() {
    TypeCours c;
    base->XiCours->InitialiserArticle(c);
    return c;
  }
  uint32_t CreerCours(TypeEtatCours AEtat = APoser) {
    TypeCours c = NouveauCours();
    c.Etat = AEtat;
    return base->XiCours->CreerArticle(c);
  }
  uint32_t CreerRessource(TypeGenreRessource AGenre, const std::string& ANom) {
    TypeRessource r;
    base->XiRessource->InitialiserArticleDeGenre(r, AGenre);
    r.Nom = ANom;
    return base->XiRessource->CreerArticle(r);
  }
  TBaseZKEssai base;
  uint32_t copie = 0, matiere = 0, ponderation = 0, typologie = 0, site = 0;
};

TEST_F(TablesCours, UnNouveauCoursEtSesDefauts) {
  ASSERT_EQ(matiere, 1u);
  const TypeCours c = NouveauCours();
  EXPECT_EQ(c.Place, base->ParametresTemps->GetPlacesParSemaine());
  EXPECT_GT(c.Place, 0);
  EXPECT_EQ(c.Etat, APoser);
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(c.Fractionnement, NonFractionnable);
  EXPECT_EQ(c.NumeroMatiere, 1u);
  EXPECT_EQ(c.NumeroPonderation, ponderation);
  EXPECT_EQ(c.NumeroPonderationT2, ponderation);
  EXPECT_EQ(c.NumeroTypologie, typologie);
  // A course asks the site table for no site, even with a default site marked.
  EXPECT_EQ(c.NumeroSite, 0u);
  EXPECT_EQ(c.Persistance, epBase);
  EXPECT_EQ(c.Proprietaire, 0u);
  EXPECT_EQ(c.Createur, 0u);

  // Subject, weightings and typology may not be 0.
  for (auto champ : {&TypeCours::NumeroMatiere, &TypeCours::NumeroPonderation, &TypeCours::NumeroPonderationT2,
                     &TypeCours::NumeroTypologie}) {
    TypeCours sans = c;
    sans.*champ = 0;
    EXPECT_THROW(base->XiCours->CreerArticle(sans), EExceptionReferencementInvalide);
  }
  EXPECT_EQ(base->XiCours->Nombre(), 0);
  EXPECT_NE(base->XiCours->CreerArticle(c), 0u);
}

TEST_F(TablesCours, EtatsDomainesEtFixite) {
  struct Cas {
    TypeEtatCours Etat;
    bool Place, Fixe;
  };
  const Cas cas[] = {{EnEchec, false, false}, {Impose, true, true},   {TjsPose, true, true},
                     {Pose, true, false},     {APoser, false, false}, {NonPlacable, false, false}};
  for (const Cas& k : cas) {
    TypeCours c = NouveauCours();
    c.Etat = k.Etat;
    c.DomaineCours = Semaines({3, 4});
    c.DomainePotentiel = Semaines({10});
    const uint32_t n = base->XiCours->CreerArticle(c);
    SCOPED_TRACE(static_cast<int>(k.Etat));
    EXPECT_EQ(base->XiCours->EstPlace(n), k.Place);
    EXPECT_EQ(base->XiCours->EstFixe(n), k.Fixe);
    EXPECT_EQ(base->XiCours->GetDomaine(n), k.Place ? Semaines({3, 4}) : Semaines({10}));
  }
  EXPECT_TRUE(base->XiCours->GetDomaine(0).EstVide());
  EXPECT_FALSE(base->XiCours->EstPlace(0));
  EXPECT_FALSE(base->XiCours->EstFixe(999));
  EXPECT_FALSE(base->XiCours->EstCoursSimple(0));
}

TEST_F(TablesCours, ParenteProprietaireEtCopies) {
  TypeCours pere = NouveauCours();
  pere.ParenteCours = CoursPere;
  pere.Proprietaire = copie;
  pere.Protection = AccesProtege;
  const uint32_t p = base->XiCours->CreerArticle(pere);
  TypeCours fils = NouveauCours();
  fils.ParenteCours = CoursFils;
  fils.Proprietaire = copie;
  const uint32_t f1 = base->XiCours->CreerArticle(fils);
  const uint32_t f2 = base->XiCours->CreerArticle(fils);
  EXPECT_EQ(base->XiCours->ListeCoursPeres(), std::vector<uint32_t>{p});
  EXPECT_EQ(base->XiCours->NombreCoursDeParente(CoursFils), 2);
  // In index order: the free courses before the protected one.
  EXPECT_EQ(base->XiCours->ChercherParProprietaire(copie), (std::vector<uint32_t>{f1, f2, p}));

  const uint32_t r1 = base->XiRelationParenteCours->CreerArticle(TypeRelationParenteCours{0, p, f1});
  base->XiRelationParenteCours->CreerArticle(TypeRelationParenteCours{0, p, f2});
  EXPECT_EQ(base->XiRelationParenteCours->GetCoursPere(f1), p);
  EXPECT_EQ(base->XiRelationParenteCours->GetCoursPere(p), 0u);
  EXPECT_EQ(base->XiRelationParenteCours->ListeCoursFils(p), (std::vector<uint32_t>{f1, f2}));
  // A child has one parent.
  EXPECT_THROW(base->XiRelationParenteCours->CreerArticle(TypeRelationParenteCours{0, f2, f1}),
               EExceptionCreationImpossible);
  EXPECT_THROW(base->XiCours->Supprimer(f1), EExceptionReferencementArticleSurSuppression);
  base->XiRelationParenteCours->Supprimer(r1);

  // A course that another copies stays until the copy lets it go.
  TypeCours copieDeF1 = NouveauCours();
  copieDeF1.NumeroCoursCopie = f1;
  const uint32_t c = base->XiCours->CreerArticle(copieDeF1);
  base->XiCours->LireArticleExistant(c, copieDeF1);
  EXPECT_EQ(base->XiCours->ChercherParNumeroCoursCopie(f1), std::vector<uint32_t>{c});
  EXPECT_THROW(base->XiCours->Supprimer(f1), EExceptionReferencementArticleSurSuppression);
  copieDeF1.NumeroCoursCopie = 0;
  base->XiCours->ModifierArticle(c, copieDeF1);
  base->XiCours->Supprimer(f1);
  EXPECT_EQ(base->XiCours->Contenu(f1), nullptr);
}

TEST_F(TablesCours, MemoDuCours) {
  const uint32_t memo = base->XiMemoCours->CreerArticle(TypeMemoCours{0, "Salle 12\r\napporter\nle compas"});
  TypeCours c = NouveauCours();
  c.NumeroMemo = memo;
  const uint32_t n = base->XiCours->CreerArticle(c);
  const uint32_t sans = CreerCours();
  EXPECT_EQ(base->XiCours->GetMemo(n), "Salle 12\r\napporter\nle compas");
  EXPECT_EQ(base->XiCours->GetTexteMemo(n, 1, " / ", 0), "Salle 12 / apporter / le compas");
  EXPECT_EQ(base->XiCours->GetTexteMemo(n, 2, "", 0), "Salle 12");
  EXPECT_EQ(base->XiCours->GetTexteMemo(n, 3, "", 2), "le compas");
  EXPECT_EQ(base->XiCours->NombreLignesMemo(n), 3);
  EXPECT_EQ(base->XiCours->GetMemo(sans), "");
  EXPECT_EQ(base->XiCours->GetTexteMemo(0, 1, "/", 0), "");
  EXPECT_EQ(base->XiCours->NombreLignesMemo(sans), 0);
  struct Cas {
    std::string Texte;
    int32_t Lignes;
  };
  for (const Cas& k : {Cas{"", 0}, Cas{"a", 1}, Cas{"a\n", 1}, Cas{"a\n\nb", 3}, Cas{"a\n\rb", 2}, Cas{"a\r\rb", 3}})
    EXPECT_EQ(NombreLignesTexte(k.Texte), k.Lignes) << k.Texte;
}

TEST_F(TablesCours, RessourcesDesCours) {
  const uint32_t prof = CreerRessource(Professeur, "Durand");
  const uint32_t classe = CreerRessource(TypeGenreRessource::Classe, "6A");
  const uint32_t cours = CreerCours();
  TypeCours pere = NouveauCours();
  pere.ParenteCours = CoursPere;
  const uint32_t coursPere = base->XiCours->CreerArticle(pere);
  auto relier = [&](uint32_t r, uint32_t c, TypeGenreRessource g, TypeDomaine d) {
    TypeRelationCours rel;
    base->XiRelationCours->InitialiserArticle(rel);
    rel.NumeroRessource = r;
    rel.NumeroCours = c;
    rel.Genre = g;
    rel.DomaineRelation = d;
    return base->XiRelationCours->CreerArticle(rel);
  };
  const uint32_t a = relier(prof, cours, Professeur, Semaines({5, 6}));
  const uint32_t b = relier(prof, cours, Professeur, Semaines({2}));
  const uint32_t c = relier(classe, cours, TypeGenreRessource::Classe, Semaines({2, 5}));
  const uint32_t vide = relier(prof, coursPere, Professeur, DomaineVide);

  EXPECT_EQ(base->XiRelationCours->RelationUnique(prof, cours), 0u);
  EXPECT_EQ(base->XiRelationCours->RelationUnique(classe, cours), c);
  EXPECT_EQ(base->XiRelationCours->RelationUnique(classe, coursPere), 0u);
  EXPECT_EQ(base->XiRelationCours->DomaineRelations(prof, cours), Semaines({2, 5, 6}));
  EXPECT_EQ(
      base->XiRelationCours->RelationsEtDomaines(prof, cours),
      (std::vector<TypeCardinalDomaine>{CardinalDomaine(a, Semaines({5, 6})), CardinalDomaine(b, Semaines({2}))}));
  EXPECT_EQ(base->XiRelationCours->ChercherParNumeroCoursEtGenre(cours, TypeGenreRessource::Classe),
            std::vector<uint32_t>{c});
  // The relation without weeks meets no week.
  EXPECT_EQ(base->XiRelationCours->RelationsDeRessource(prof), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(base->XiRelationCours->ChercherParNumeroRessource(prof), (std::vector<uint32_t>{a, b, vide}));
  EXPECT_EQ(base->XiRelationCours->RelationsDeRessourceSurDomaine(prof, Semaines({6})), std::vector<uint32_t>{a});
  EXPECT_EQ(base->XiRelationCours->RelationsDeCoursParGenres(cours, GenresRessource({TypeGenreRessource::Classe}),
                                                             Semaines({5})),
            std::vector<uint32_t>{c});
  EXPECT_EQ(base->XiRelationCours->CoursNonPeresDeRessource(prof), (std::vector<uint32_t>{cours, cours}));
  // Neither side may be 0, and a course with resources stays.
  EXPECT_THROW(relier(0, cours, Professeur, DomaineVide), EExceptionReferencementInvalide);
  EXPECT_THROW(base->XiCours->Supprimer(cours), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesCours, LiensEntreParties) {
  const uint32_t r1 = CreerRessource(TypeGenreRessource::TD, "TD1");
  const uint32_t r2 = CreerRessource(TypeGenreRessource::TD, "TD2");
  const uint32_t r3 = CreerRessource(TypeGenreRessource::Option, "Latin");
  const uint32_t l12 = base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, r1, r2});
  const uint32_t l31 = base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, r3, r1});
  const uint32_t l33 = base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, r3, r3});
  EXPECT_EQ(base->XiLiensPartie->Chercher(r1, r2), l12);
  EXPECT_EQ(base->XiLiensPartie->Chercher(r2, r1), 0u);
  EXPECT_EQ(base->XiLiensPartie->ChercherLien(r2, r1), l12);
  EXPECT_TRUE(base->XiLiensPartie->SontLiees(r1, r3));
  EXPECT_FALSE(base->XiLiensPartie->SontLiees(r2, r3));
  EXPECT_EQ(base->XiLiensPartie->RessourcesLiees(r1), (std::vector<uint32_t>{r2, r3}));
  EXPECT_EQ(base->XiLiensPartie->LiensDeRessource(r3), (std::vector<uint32_t>{l31, l33}));
  EXPECT_EQ(base->XiLiensPartie->RessourcesLiees(r3), (std::vector<uint32_t>{r1, r3}));
  EXPECT_THROW(base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, r1, r2}), EExceptionCreationImpossible);
}

TEST(EnsembleCardinalDomaine, PairesTrieesParNumeroPuisSemaines) {
  TypeEnsembleCardinalDomaine e;
  EXPECT_TRUE(e.Add(CardinalDomaine(4, Semaines({9}))));
  EXPECT_TRUE(e.Add(CardinalDomaine(2, Semaines({1}))));
  EXPECT_TRUE(e.Add(CardinalDomaine(4, Semaines({3}))));
  // An equal pair is not added again.
  EXPECT_FALSE(e.Add(CardinalDomaine(4, Semaines({9}))));
  EXPECT_EQ(e.Count(), 3);
  const std::vector<TypeCardinalDomaine> items = e.Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], CardinalDomaine(2, Semaines({1})));
  EXPECT_EQ(items[1].Numero, 4u);
  EXPECT_EQ(items[2].Numero, 4u);
  // The two weeks of number 4 follow the week sets' order, whichever came first.
  TypeEnsembleCardinalDomaine inverse;
  inverse.Add(CardinalDomaine(4, Semaines({3})));
  inverse.Add(CardinalDomaine(4, Semaines({9})));
  inverse.Add(CardinalDomaine(2, Semaines({1})));
  EXPECT_EQ(inverse.Items(), items);
  EXPECT_TRUE(e.Contains(CardinalDomaine(4, Semaines({3}))));
  EXPECT_FALSE(e.Contains(CardinalDomaine(4, Semaines({3, 9}))));
}

TEST_F(TablesCours, TypologiesEtModeles) {
  TypeTypologieCours t;
  t.Nom = "x";
  base->XiTypologieCours->InitialiserArticle(t);
  EXPECT_EQ(t.Couleur, static_cast<TColor>(0xFF00000Fu));
  EXPECT_EQ(t.Duree, base->ParametresTemps->PlacesParHeure());
  EXPECT_EQ(t.AppelObligatoire, aotcNonRenseignee);
  EXPECT_EQ(t.Nom, "");
  EXPECT_TRUE(AppelObligatoireEnBooleen(aotcNonRenseignee));
  EXPECT_FALSE(AppelObligatoireEnBooleen(aotcNon));

  EXPECT_EQ(base->XiTypologieCours->DureeParDefaut(), base->ParametresTemps->PlacesParHeure());
  base->XiTypologieCours->NumeroTypologieParDefaut = 0;
  EXPECT_EQ(base->XiTypologieCours->DureeParDefaut(), 0);
  base->XiTypologieCours->NumeroTypologieParDefaut = typologie;
  t.Nom = "TP";
  const uint32_t tp = base->XiTypologieCours->CreerArticle(t);
  EXPECT_TRUE(base->XiTypologieCours->EstAucune(typologie));
  EXPECT_FALSE(base->XiTypologieCours->EstAucune(tp));
  EXPECT_EQ(base->XiTypologieCours->ListeSansDefaut(), std::vector<uint32_t>{tp});
  EXPECT_THROW(base->XiTypologieCours->CreerArticle(t), EExceptionCreationImpossible);
  std::string nom = "inchangé";
  NomGenreDisponibilite(GRDisponibilite, nom);
  EXPECT_EQ(nom, "GRDisponibilite");
  NomGenreDisponibilite(7, nom);
  EXPECT_EQ(nom, "GRDisponibilite");

  TypeModeleCours m;
  base->XiModeleCours->InitialiserArticle(m);
  EXPECT_EQ(m.ProprietaireModele, copie);
  EXPECT_EQ(m.NumeroTypologie, typologie);
  EXPECT_EQ(m.NumeroPonderation, ponderation);
  // A model takes the default site.
  EXPECT_EQ(m.NumeroSite, site);
  m.Nom = "Cours d'une heure";
  const uint32_t modele = base->XiModeleCours->CreerArticle(m);
  EXPECT_EQ(base->XiModeleCours->ChercherParNumeroTypologie(typologie), std::vector<uint32_t>{modele});
  EXPECT_THROW(base->XiTypologieCours->Supprimer(typologie), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesCours, DisponibilitesEtProtections) {
  const uint32_t cours = CreerCours();
  const uint32_t voeu = base->XiDisponibiliteCours->CreerArticle(TypeDisponibiliteCours{0, GRVoeu, cours, 2, 5, {}});
  const uint32_t dispo =
      base->XiDisponibiliteCours->CreerArticle(TypeDisponibiliteCours{0, GRDisponibilite, cours, 0, 9, {}});
  EXPECT_EQ(base->XiDisponibiliteCours->ChercherParNumeroCours(cours), (std::vector<uint32_t>{voeu, dispo}));
  EXPECT_EQ(base->XiDisponibiliteCours->ChercherParNumeroCoursEtGenre(cours, GRDisponibilite),
            std::vector<uint32_t>{dispo});
  TypeDisponibiliteCours lue;
  static_cast<const IXiDisponibiliteCours*>(base->XiDisponibiliteCours)->LireArticleExistant(voeu, lue);
  EXPECT_EQ(lue.PlaceFin, 5);

  const uint32_t autre = base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 8, "Petit", "Marc", 0});
  const uint32_t groupe = base->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 3, "Vie"});
  auto proteger = [&](TypeGenreAdministre g, uint32_t n) {
    return base->XiProtectionCours->CreerArticle(TypeProtectionCours{0, cours, TypeAdministre{g, n}});
  };
  proteger(User, autre);
  proteger(Grp, groupe);
  proteger(User, copie);
  EXPECT_EQ(base->XiProtectionCours->UtilisateursDeCours(cours), (std::vector<uint32_t>{autre, copie}));
  EXPECT_EQ(base->XiProtectionCours->GroupesDeCours(cours), std::vector<uint32_t>{groupe});
  EXPECT_THROW(proteger(User, copie), EExceptionCreationImpossible);
  // The administrator is checked in the table its genre names.
  EXPECT_THROW(proteger(Grp, autre + 40), EExceptionReferencementInvalide);
  EXPECT_THROW(proteger(User, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(base->XiCopieGroupeUtilisateur->Supprimer(groupe), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesCours, Annulations) {
  const uint32_t cours = CreerCours();
  const uint32_t prof = CreerRessource(Professeur, "Durand");
  const uint32_t motif1 = base->XiMotifAnnulation->CreerArticle(TypeMotifAnnulation{0, "Grève", false});
  EXPECT_EQ(base->XiMotifAnnulation->NumeroParDefaut(), 0u);
  const uint32_t motif2 = base->XiMotifAnnulation->CreerArticle(TypeMotifAnnulation{0, "Maladie", true});
  base->XiMotifAnnulation->CreerArticle(TypeMotifAnnulation{0, "Sortie", true});
  EXPECT_EQ(base->XiMotifAnnulation->NumeroParDefaut(), motif2);
  EXPECT_THROW(base->XiMotifAnnulation->CreerArticle(TypeMotifAnnulation{0, "Grève", true}),
               EExceptionCreationImpossible);

  TypeAnnulationCours a;
  a.NumeroMatiere = matiere;
  a.NumeroTypologie = typologie;
  a.NumeroPonderation = a.NumeroPonderationT2 = ponderation;
  a.NumeroMotifAnnulation = motif1;
  // A cancellation outlives its course: no course is accepted, no subject is not.
  const uint32_t sansCours = base->XiAnnulationCours->CreerArticle(a);
  a.NumeroCours = cours;
  const uint32_t annulation = base->XiAnnulationCours->CreerArticle(a);
  a.NumeroMatiere = 0;
  EXPECT_THROW(base->XiAnnulationCours->CreerArticle(a), EExceptionReferencementInvalide);
  EXPECT_EQ(base->XiAnnulationCours->ChercherParNumeroMotifAnnulation(motif1),
            (std::vector<uint32_t>{sansCours, annulation}));
  EXPECT_EQ(base->XiAnnulationCours->ChercherParNumeroCours(cours), std::vector<uint32_t>{annulation});
  EXPECT_THROW(base->XiCours->Supprimer(cours), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base->XiMotifAnnulation->Supprimer(motif1), EExceptionReferencementArticleSurSuppression);

  auto relier = [&](TypeDomaine d) {
    return base->XiRelationAnnulationCoursRessource->CreerArticle(
        TypeRelationAnnulationCoursRessource{0, annulation, prof, d});
  };
  const uint32_t r1 = relier(Semaines({4}));
  EXPECT_EQ(base->XiRelationAnnulationCoursRessource->RelationUnique(annulation, prof), r1);
  const uint32_t r2 = relier(Semaines({5}));
  EXPECT_EQ(base->XiRelationAnnulationCoursRessource->RelationUnique(annulation, prof), 0u);
  EXPECT_EQ(base->XiRelationAnnulationCoursRessource->ChercherNumeros(annulation), (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(base->XiRelationAnnulationCoursRessource->ChercherParNumeroRessource(prof),
            (std::vector<uint32_t>{r1, r2}));
  EXPECT_THROW(base->XiAnnulationCours->Supprimer(annulation), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesCours, PeriodesEtJoursFeries) {
  const uint32_t cal = base->XiCalendrier->CreerArticle(TypeCalendrier{0, "Année", true, 0});
  auto periode = [&](uint32_t c, const std::string& nom, uint32_t ordre) {
    TypePeriode p;
    base->XiPeriode->InitialiserArticle(p);
    p.NumeroCalendrier = c;
    p.Libelle = nom;
    p.Ordre = ordre;
    return base->XiPeriode->CreerArticle(p);
  };
  TypePeriode nouvelle;
  base->XiPeriode->InitialiserArticle(nouvelle);
  EXPECT_EQ(nouvelle.Couleur, static_cast<TColor>(0x808080));
  const uint32_t t3 = periode(cal, "T3", 3);
  const uint32_t t1 = periode(cal, "T1", 1);
  const uint32_t t2 = periode(cal, "T2", 2);
  // Without a calendar, the same name and order do not collide.
  const uint32_t libre = periode(0, "T1", 1);
  EXPECT_EQ(base->XiPeriode->ChercherParNumeroCalendrier(cal), (std::vector<uint32_t>{t1, t2, t3}));
  EXPECT_EQ(base->XiPeriode->ChercherParLibelle(cal, "T2"), t2);
  EXPECT_EQ(base->XiPeriode->ChercherParLibelle(0, "T1"), libre);
  EXPECT_EQ(base->XiPeriode->ChercherParOrdre(cal, 3), t3);
  EXPECT_EQ(base->XiPeriode->ChercherParOrdre(cal, 4), 0u);
  EXPECT_THROW(periode(cal, "T2", 9), EExceptionCreationImpossible);
  EXPECT_THROW(periode(cal, "T9", 2), EExceptionCreationImpossible);
  EXPECT_TRUE(base->XiPeriode->EstSupprimable(t1));

  const TDateTime noel = EncoderDate(2024, 12, 23);
  base->XiJourFerie->CreerArticle(TypeJourFerie{0, noel, EncoderDate(2025, 1, 3)});
  EXPECT_THROW(base->XiJourFerie->CreerArticle(TypeJourFerie{0, noel, noel}), EExceptionCreationImpossible);
  base->XiJourFerie->CreerArticle(TypeJourFerie{0, EncoderDate(2025, 1, 1), EncoderDate(2025, 1, 3)});
  EXPECT_EQ(base->XiJourFerie->Nombre(), 2);
}

}  // namespace
}  // namespace korvo::tests
