// The resource side of the planning base: resources and their defaults by genre, links between resources,
// availabilities, students of classes with their dates, subjects, rooms of logistics staff, travel between sites;
// teacher statuses, weekly quotas, costs and diplomas; staff and user-group copies.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

TypeDomaine Semaines(std::initializer_list<int> semaines) {
  TypeDomaine r;
  for (int s : semaines) r.AjouterSemaine(s);
  return r;
}

TypeStatutProfesseur Statut(const std::string& nom, int32_t quotite, int32_t t1, int32_t t3, int32_t forfait,
                            bool defaut = false) {
  TypeStatutProfesseur s;
  s.Nom = nom;
  s.Quotite = quotite;
  s.T1 = t1;
  s.T3 = t3;
  s.T2Forfait = forfait;
  s.Defaut = defaut;
  s.DomaineApplication = TypeDomaine::Intervalle(1, 41);
  return s;
}

class TablesRessources : public ::testing::Test {
 protected:
  TablesRessources() {
    base.Utilisateur->NumeroUtilisateur = 7;
    copie = base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 7, "Martin", "Anne", 0});
  }
  TypeRessource Nouvelle(TypeGenreRessource AGenre) {
    TypeRessource r;
    r.Ident = 99;  // cleared
    r.Nom = "effacé";
    base->XiRessource->InitialiserArticleDeGenre(r, AGenre);
    return r;
  }
  uint32_t Creer(TypeGenreRessource AGenre, const std::string& ANom) {
    TypeRessource r = Nouvelle(AGenre);
    r.Nom = ANom;
    return base->XiRessource->CreerArticle(r);
  }
  uint32_t CreerEleve(const std::string& ANom) {
    TypeEleve e;
    e.Nom = ANom;
    return base->XiEleve->CreerArticle(e);
  }
  TBaseZKEssai base;
  uint32_t copie = 0;
};

TEST_F(TablesRessources, DefautsParGenre) {
  const uint32_t defaut = base->XiSite->CreerArticle(TypeSite{0, "Centre", 0, true});
  const TypeRessource salle = Nouvelle(Salle);
  EXPECT_EQ(salle.Genre, Salle);
  EXPECT_EQ(salle.Ident, 0u);
  EXPECT_EQ(salle.Nom, "");
  EXPECT_EQ(salle.DomaineModifie, DomaineAnneeComplete);
  EXPECT_EQ(salle.Proprietaire, copie);
  EXPECT_TRUE(salle.EstPublie);
  EXPECT_EQ(salle.NombreSalles, 1);
  EXPECT_EQ(salle.Protection, AccesLibre);
  // A room stands on the default site.
  EXPECT_EQ(salle.NumeroSite, defaut);
  EXPECT_TRUE(salle.AccessibleALaReservation);
  EXPECT_EQ(salle.Couleur, static_cast<TColor>(8421504));

  const uint32_t calendrier = base->XiCalendrier->CreerArticle(TypeCalendrier{0, "Année", true, 0});
  const TypeRessource classe = Nouvelle(TypeGenreRessource::Classe);
  EXPECT_EQ(classe.NumeroCalendrier, calendrier);
  EXPECT_TRUE(classe.LiensSelonEleves);
  EXPECT_EQ(classe.NombreSalles, 0);
  const TypeRessource groupe = Nouvelle(Groupe);
  EXPECT_EQ(groupe.NumeroCalendrier, 0u);
  EXPECT_EQ(groupe.Couleur, static_cast<TColor>(8421504));

  // A teacher without a default status: no status, no quotas.
  base->ParametresConfiguration->SetIndicatifSMSDefaut("+33");
  TypeRessource prof = Nouvelle(Professeur);
  EXPECT_EQ(prof.NumeroStatut, 0u);
  EXPECT_EQ(prof.QuotiteService, 0);
  EXPECT_EQ(prof.QuotiteT1, 0);
  EXPECT_EQ(prof.QuotiteT2, 0);
  EXPECT_EQ(prof.QuotiteT3, 0);
  EXPECT_EQ(prof.Telephone.Portable.Indicatif, "33");
  EXPECT_EQ(prof.NombreMoisDeTravail, base->ParametresStatutProfesseur->GetNbMoisParDefaut());

  // With a default status and without the CFA option, the service quota stays 0 and T3 takes the rest.
  TypeStatutProfesseur s = Statut("Certifié", 1000, 400, 100, 100, true);
  s.MaxT1ParSemaine = 20;
  const uint32_t statut = base->XiStatutProfesseur->CreerArticle(s);
  prof = Nouvelle(Professeur);
  EXPECT_EQ(prof.NumeroStatut, statut);
  EXPECT_EQ(prof.QuotiteService, 0);
  EXPECT_EQ(prof.QuotiteT1, 400);
  EXPECT_EQ(prof.QuotiteT2, 400);
  EXPECT_EQ(prof.QuotiteT3, -(prof.QuotiteT1 + prof.QuotiteT2));
  EXPECT_EQ(prof.QuotiteT1MaxHebdo, 20);
  // With it, the quota of the status.
  base->ParametresConfiguration->SetCFAActive(true);
  prof = Nouvelle(Professeur);
  EXPECT_EQ(prof.QuotiteService, 1000);
  EXPECT_EQ(prof.QuotiteT3, 200);
}

TEST_F(TablesRessources, GenresIdentifiantsEtMemos) {
  EXPECT_EQ(base->XiRessource->GetGenre(0), Salle);
  TypeRessourceEx invalide;
  invalide.InitInvalide();
  EXPECT_EQ(base->XiRessource->GetRessourceEx(0), invalide);

  const uint32_t option = Creer(Option, "Latin");
  const uint32_t td1 = Creer(TD, "TD1");
  const uint32_t prof = Creer(Professeur, "Durand");
  const uint32_t td2 = Creer(TD, "TD2");
  EXPECT_EQ(base->XiRessource->GetGenre(prof), Professeur);
  EXPECT_EQ(base->XiRessource->ListeParGenres(GenresRessource({Option, TD})),
            (std::vector<uint32_t>{td1, td2, option}));
  EXPECT_EQ(base->XiRessource->NombreParGenre(TD), 2);
  EXPECT_EQ(base->XiRessource->GetRessourceEx(option).Genre, PartieEx);
  EXPECT_EQ(TXiRessource::GenresVersGenresEx(GenresRessource({TD, Option, Salle})),
            static_cast<TypeGenresRessourcesEx>(GenreEnEnsemble(PartieEx) | GenreEnEnsemble(SalleEx)));
  base->XiRessource->Supprimer(td1);
  EXPECT_EQ(base->XiRessource->GetGenre(td1), Salle);
  EXPECT_EQ(base->XiRessource->GetRessourceEx(td1), invalide);

  EXPECT_EQ(base->XiRessource->GetIdentifiant(prof), " ");
  EXPECT_EQ(base->XiRessource->GetIdentifiant(999), "");
  TypeRessource r;
  base->XiRessource->LireArticleExistant(prof, r);
  r.Identifiant = "P-12";
  r.Memo = "Bureau 4\nlundi";
  base->XiRessource->ModifierArticle(prof, r);
  EXPECT_EQ(base->XiRessource->GetIdentifiant(prof), "P-12");
  bool coupe = false;
  EXPECT_EQ(base->XiRessource->GetMemo(prof, 2, 0, "", coupe), "Bureau 4");
  EXPECT_TRUE(coupe);
  EXPECT_EQ(base->XiRessource->GetMemo(option, 2, 0, "", coupe), "");
  EXPECT_EQ(base->XiRessource->GetMemo(prof, 1, 0, " | "), "Bureau 4 | lundi");
  EXPECT_EQ(base->XiRessource->ListeRessourcesDeProprietaire(copie), (std::vector<uint32_t>{option, prof, td2}));
}

TEST_F(TablesRessources, LiensEntreRessourcesEtDisponibilites) {
  const uint32_t a = Creer(TypeGenreRessource::Classe, "6A");
  const uint32_t b = Creer(Groupe, "Chorale");
  TypeRelationRessources lien;
  base->XiRelationRessources->InitialiserArticle(lien);
  EXPECT_TRUE(lien.EstVisualisable);
  EXPECT_TRUE(lien.EstExtrait);
  for (int32_t v :
       {lien.ValeurTriRessource, lien.ValeurTriRessource2, lien.ValeurTriRessource3, lien.ValeurTriRessource4})
    EXPECT_EQ(v, -2147483647);
  lien.GenreRessource1 = TypeGenreRessource::Classe;
  lien.NumeroRessource1 = a;
  lien.GenreRessource2 = Groupe;
  lien.NumeroRessource2 = b;
  const uint32_t l = base->XiRelationRessources->CreerArticle(lien);
  EXPECT_EQ(base->XiRelationRessources->TrouverRelation(a, b), l);
  EXPECT_EQ(base->XiRelationRessources->TrouverRelation(b, a), 0u);
  EXPECT_EQ(base->XiRelationRessources->GetRessource2(l), b);
  base->XiRelationRessources->Supprimer(l);
  EXPECT_EQ(base->XiRelationRessources->GetRessource1(l), 0u);

  auto dispo = [&](uint32_t r, TypeGenreDisponibilite g, int32_t debut, int32_t fin, TypeDomaine d) {
    return base->XiDisponibiliteRessource->CreerArticle(TypeDisponibiliteRessource{0, g, r, debut, fin, d});
  };
  const uint32_t d1 = dispo(a, GRDisponibilite, 10, 20, Semaines({1, 2, 3}));
  dispo(a, GRVoeu, 20, 30, Semaines({3, 8}));
  dispo(a, GRDisponibilite, 0, 40, Semaines({30}));  // outside the weeks asked
  dispo(b, GRVoeu, 15, 15, Semaines({9}));
  EXPECT_EQ(base->XiDisponibiliteRessource->ListeDeRessource(a).size(), 3u);
  TypeDomaine disponibles = Semaines({50}), voeux;
  // Place 20 is PlaceFin of the first entry; its whole weeks are added, not only the weeks asked.
  base->XiDisponibiliteRessource->CumulerDomainesSurPlace(a, 20, Semaines({2, 3}), disponibles, voeux);
  EXPECT_EQ(disponibles, Semaines({1, 2, 3, 50}));
  EXPECT_EQ(voeux, Semaines({3, 8}));
  base->XiDisponibiliteRessource->CumulerDomainesDeRessourcesSurPlace({a, b}, 15, DomaineAnneeComplete, disponibles,
                                                                      voeux);
  EXPECT_EQ(disponibles, Semaines({1, 2, 3, 30}));
  EXPECT_EQ(voeux, Semaines({9}));
  const IXiDisponibiliteRessource* contrat = base->XiDisponibiliteRessource;
  EXPECT_EQ(contrat->DisponibilitesSurDomaine(a, Semaines({1})), std::vector<uint32_t>{d1});
  EXPECT_THROW(base->XiRessource->Supprimer(b), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesRessources, ElevesDesClassesEtLeursDates) {
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "6A");
  const uint32_t td = Creer(TD, "TD1");
  const uint32_t lea = CreerEleve("Léa");
  const TDateTime sept = EncoderDate(2024, 9, 2), janv = EncoderDate(2025, 1, 6), mars = EncoderDate(2025, 3, 3);
  auto relier = [&](uint32_t r, TypeGenreRessource g, TDateTime entree, TDateTime sortie) {
    TypeRelationRessourceEleve rel;
    base->XiRelationRessourceEleve->InitialiserArticle(rel);
    rel.GenreRessource = g;
    rel.NumeroRessource = r;
    rel.NumeroEleve = lea;
    rel.DateEntree = entree;
    rel.DateSortie = sortie;
    return base->XiRelationRessourceEleve->CreerArticle(rel);
  };
  TypeRelationRessourceEleve nouvelle;
  base->XiRelationRessourceEleve->InitialiserArticle(nouvelle);
  EXPECT_EQ(nouvelle.GenreRessource, TypeGenreRessource::Classe);
  const uint32_t r1 = relier(classe, TypeGenreRessource::Classe, sept, janv);
  const uint32_t r2 = relier(classe, TypeGenreRessource::Classe, mars, TDateTime());
  const uint32_t r3 = relier(td, TD, TDateTime(), TDateTime());

  EXPECT_EQ(base->XiRelationRessourceEleve->RelationALaDate(lea, classe, janv), r1);  // DateSortie included
  EXPECT_EQ(base->XiRelationRessourceEleve->RelationALaDate(lea, classe, janv + 1), 0u);
  EXPECT_EQ(base->XiRelationRessourceEleve->RelationALaDate(lea, td, EncoderDate(1990, 1, 1)), r3);
  EXPECT_EQ(base->XiRelationRessourceEleve->ProchaineRelationApresDate(lea, classe, janv), r2);
  bool trouve = false;
  EXPECT_EQ(base->XiRelationRessourceEleve->DerniereDateEntree(lea, classe, trouve), mars);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(base->XiRelationRessourceEleve->DerniereDateSortie(lea, classe), janv);
  EXPECT_EQ(base->XiRelationRessourceEleve->EnsembleClassesDeEleve(lea), std::vector<uint32_t>{classe});
  EXPECT_EQ(base->XiRelationRessourceEleve->EnsembleTDDeEleve(lea), std::vector<uint32_t>{td});
  EXPECT_EQ(base->XiRelationRessourceEleve->EnsembleElevesDeRessource(classe), std::vector<uint32_t>{lea});
  EXPECT_EQ(base->XiRelationRessourceEleve->ListeRessourcesDeEleve(lea, GenresRessource({TD})),
            std::vector<uint32_t>{td});

  struct Cas {
    TDateTime Du, Au;
    std::vector<uint32_t> Attendu;
  };
  const Cas cas[] = {
      {TDateTime(), TDateTime(), {r1, r2}},                       // open period: every relation
      {EncoderDate(2024, 12, 1), TDateTime(), {r1, r2}},          // r1 in force on the first day, r2 begins after
      {EncoderDate(2024, 12, 1), EncoderDate(2025, 2, 1), {r1}},  // r2 begins after the end
      {EncoderDate(2025, 1, 20), EncoderDate(2025, 2, 1), {}},
  };
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(base->XiRelationRessourceEleve->EnsembleRelationsSurPeriode(lea, classe, cas[i].Du, cas[i].Au),
              cas[i].Attendu)
        << "case " << i;
  EXPECT_EQ(base->XiRelationRessourceEleve->EnsembleRessourcesDeEleveSurPeriode(lea, EncoderDate(2025, 1, 20),
                                                                                EncoderDate(2025, 2, 1)),
            std::vector<uint32_t>{td});
  EXPECT_THROW(base->XiEleve->Supprimer(lea), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesRessources, MatieresSallesCoutsDiplomesEtTrajets) {
  const uint32_t prof = Creer(Professeur, "Durand");
  const uint32_t salle = Creer(Salle, "B12");
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "6A");
  TypeMatiere m;
  m.Libelle = "Histoire";
  const uint32_t histoire = base->XiMatiere->CreerArticle(m);
  TypeRelationRessourceMatiere rm;
  base->XiRelationRessourceMatiere->InitialiserArticle(rm);
  EXPECT_EQ(rm.GenreRessource, Professeur);
  rm.NumeroRessource = prof;
  rm.NumeroMatiere = histoire;
  const uint32_t relation = base->XiRelationRessourceMatiere->CreerArticle(rm);
  EXPECT_EQ(base->XiRelationRessourceMatiere->TrouverRelation(Professeur, prof, histoire), relation);
  EXPECT_EQ(base->XiRelationRessourceMatiere->ListeMatieresDeRessource(prof), std::vector<uint32_t>{histoire});
  EXPECT_THROW(base->XiRelationRessourceMatiere->CreerArticle(rm), EExceptionCreationImpossible);

  TypePersonnel appariteur;
  appariteur.Nom = "Roux";
  const uint32_t roux = base->XiPersonnel->CreerArticle(appariteur);
  base->XiRelationLogisticienSalle->CreerArticle(TypeRelationLogisticienSalle{0, roux, salle});
  EXPECT_EQ(base->XiRelationLogisticienSalle->ListeSallesDeLogisticien(roux), std::vector<uint32_t>{salle});
  EXPECT_EQ(base->XiRelationLogisticienSalle->ListeLogisticiensDeSalle(salle), std::vector<uint32_t>{roux});
  EXPECT_NE(base->XiRelationLogisticienSalle->TrouverRelation(roux, salle), 0u);

  const uint32_t cout = base->XiCoutHoraire->CreerArticle(TypeCoutHoraire{0, 45.0});
  const uint32_t c0 = base->XiRelationCoutProfesseur->CreerArticle(TypeRelationCoutProfesseur{0, prof, 0, cout});
  const uint32_t c1 = base->XiRelationCoutProfesseur->CreerArticle(TypeRelationCoutProfesseur{0, prof, classe, cout});
  EXPECT_EQ(base->XiRelationCoutProfesseur->ChercherRelation(prof, classe), c1);
  EXPECT_EQ(base->XiRelationCoutProfesseur->ListePromotionsDeProfesseur(prof), (std::vector<uint32_t>{0, classe}));
  EXPECT_EQ(base->XiRelationCoutProfesseur->ListeRelationsDeProfesseur(prof), (std::vector<uint32_t>{c0, c1}));

  base->XiRelationProfesseurDiplome->CreerArticle(TypeRelationProfesseurDiplome{0, prof, classe});
  base->XiRelationProfesseurDiplome->CreerArticle(TypeRelationProfesseurDiplome{0, salle, classe});
  EXPECT_EQ(base->XiRelationProfesseurDiplome->ListeProfesseursDeDiplome(classe), (std::vector<uint32_t>{prof, salle}));
  EXPECT_EQ(base->XiRelationProfesseurDiplome->ListeProfesseursDeDiplomeParGenre(classe, Professeur),
            std::vector<uint32_t>{prof});

  const uint32_t s1 = base->XiSite->CreerArticle(TypeSite{0, "Nord", 0, false});
  const uint32_t s2 = base->XiSite->CreerArticle(TypeSite{0, "Sud", 0, false});
  const uint32_t t12 = base->XiTrajetSite->CreerArticle(TypeTrajetSite{0, s1, s2, 3});
  const uint32_t t11 = base->XiTrajetSite->CreerArticle(TypeTrajetSite{0, s1, s1, 0});
  const uint32_t t21 = base->XiTrajetSite->CreerArticle(TypeTrajetSite{0, s2, s1, 4});
  EXPECT_EQ(base->XiTrajetSite->ListeTrajetsDeSite(s1), (std::vector<uint32_t>{t12, t11, t21}));
  EXPECT_EQ(base->XiTrajetSite->ListeTrajetsDeSite(s2), (std::vector<uint32_t>{t12, t21}));
  EXPECT_THROW(base->XiTrajetSite->CreerArticle(TypeTrajetSite{0, s1, s2, 9}), EExceptionCreationImpossible);
}

TEST_F(TablesRessources, StatutsDesProfesseurs) {
  TypeStatutProfesseur nouveau;
  base->XiStatutProfesseur->InitialiserArticle(nouveau);
  EXPECT_EQ(nouveau.QuotiteHebdomadaire, 2100);
  EXPECT_EQ(nouveau.DomaineApplication, TypeDomaine::Intervalle(1, 41));

  const uint32_t unite = base->XiStatutProfesseur->CreerArticle(Statut("Unité", 1000, 400, 100, 100));
  const uint32_t sansT1 = base->XiStatutProfesseur->CreerArticle(Statut("Sans T1", 1000, 0, 0, 0));
  const uint32_t demi = base->XiStatutProfesseur->CreerArticle(Statut("Demi", 600, 400, 0, 0));
  EXPECT_DOUBLE_EQ(base->XiStatutProfesseur->CoefficientT2(unite), 1.0);
  EXPECT_DOUBLE_EQ(base->XiStatutProfesseur->CoefficientT2(0), 0.0);
  EXPECT_THROW((void)base->XiStatutProfesseur->CoefficientT2(999), EExceptionArticleInexistant);
  EXPECT_EQ(base->XiStatutProfesseur->CalculerT2(unite, 3), 3);
  EXPECT_EQ(base->XiStatutProfesseur->CalculerT2(sansT1, 50), 0);
  // Coefficient 0.5: halves go to the even neighbour.
  EXPECT_EQ(base->XiStatutProfesseur->CalculerT2(demi, 5), 2);
  EXPECT_EQ(base->XiStatutProfesseur->CalculerT2(demi, 3), 2);
  EXPECT_EQ(base->XiStatutProfesseur->CalculerT2(demi, 7), 4);
  EXPECT_EQ(base->XiStatutProfesseur->T2Variable(unite), 400);
  EXPECT_EQ(base->XiStatutProfesseur->T2Variable(999), 0);
  // Distances to 10000 (unite), 0 (sansT1), 5000 (demi).
  EXPECT_EQ(base->XiStatutProfesseur->StatutLePlusProche(0), 0u);
  EXPECT_EQ(base->XiStatutProfesseur->StatutLePlusProche(-5), 0u);
  EXPECT_EQ(base->XiStatutProfesseur->StatutLePlusProche(9000), unite);
  EXPECT_EQ(base->XiStatutProfesseur->StatutLePlusProche(5000), demi);
  // A distance must be below x itself: a coefficient 0 never qualifies.
  EXPECT_EQ(base->XiStatutProfesseur->StatutLePlusProche(2000), 0u);
  EXPECT_EQ(base->XiStatutProfesseur->StatutLePlusProche(3000), demi);
  EXPECT_DOUBLE_EQ(base->XiStatutProfesseur->CoefficientT2(sansT1), 0.0);
  EXPECT_EQ(base->XiStatutProfesseur->NumeroParDefaut(), 0u);

  // A standard status can be neither changed nor deleted until the table is emptied.
  base->XiStatutProfesseur->ProtegerArticle(unite);
  EXPECT_FALSE(base->XiStatutProfesseur->EstModifiable(unite));
  EXPECT_FALSE(base->XiStatutProfesseur->EstSupprimable(unite));
  EXPECT_TRUE(base->XiStatutProfesseur->EstModifiable(demi));
  base->XiStatutProfesseur->Vider();
  EXPECT_EQ(base->XiStatutProfesseur->Nombre(), 0);
  EXPECT_TRUE(base->XiStatutProfesseur->EstModifiable(unite));
  EXPECT_TRUE(base->XiStatutProfesseur->EstSupprimable(unite));
  base->XiStatutProfesseur->CreerArticle(Statut("Agrégé", 0, 0, 0, 0));
  EXPECT_THROW(base->XiStatutProfesseur->CreerArticle(Statut("Agrégé", 1, 0, 0, 0)), EExceptionCreationImpossible);
}

TEST_F(TablesRessources, QuotitesHebdomadaires) {
  TypeFixedArrayOfValeurHebdomadaire v;
  v.Remplir(-3, Semaines({1, 2}));
  EXPECT_EQ(v.ValeurMinimale(), -3);
  EXPECT_EQ(v.ValeurMaximale(), 0);
  v.AffecterValeur(52, 7);
  EXPECT_EQ(v.LireValeur(52), 7);
  EXPECT_EQ(v.Cumuler(DomaineAnneeComplete), 1);
  EXPECT_EQ(v.DomaineValeursPositives(DomaineAnneeComplete), Semaines({52}));
  TypeFixedArrayOfValeurHebdomadaire w;
  w.Remplir(10, DomaineAnneeComplete);
  v.Ajouter(w, Semaines({1, 52}));
  EXPECT_EQ(v.LireValeur(1), 7);
  EXPECT_EQ(v.LireValeur(2), -3);
  EXPECT_EQ(v.LireValeur(52), 17);
  v.Soustraire(w, Semaines({52}));
  EXPECT_EQ(v.LireValeur(52), 7);
  EXPECT_THROW((void)v.LireValeur(53), ERangeError);
  EXPECT_THROW(v.AffecterValeur(0, 1), ERangeError);

  TypeRessource r = Nouvelle(Professeur);
  r.Nom = "Durand";
  r.QuotiteService = 1000;
  const uint32_t prof = base->XiRessource->CreerArticle(r);
  base->XiRessource->LireArticleExistant(prof, r);
  TypeQuotitesProfesseur q;
  base->XiQuotitesProfesseur->InitialiserQuotitesDeProfesseur(prof, q);
  EXPECT_EQ(q.NumeroProfesseur, prof);
  for (int32_t s = 1; s <= 52; ++s) ASSERT_EQ(q.Quotites.LireValeur(s), 19) << s;
  base->XiQuotitesProfesseur->InitialiserQuotitesDeProfesseur(0, q);
  EXPECT_EQ(q.Quotites.Cumuler(DomaineAnneeComplete), 0);

  base->ParametresConfiguration->SetCFAActive(true);
  // The teacher names no status: every week 0.
  base->XiQuotitesProfesseur->InitialiserQuotitesDeProfesseur(prof, q);
  EXPECT_EQ(q.Quotites.Cumuler(DomaineAnneeComplete), 0);
  // A status over weeks 1 to 41: the teacher's quota spread over them.
  const uint32_t statut = base->XiStatutProfesseur->CreerArticle(Statut("Certifié", 820, 400, 0, 0, true));
  r.NumeroStatut = statut;
  base->XiRessource->ModifierArticle(prof, r);
  base->XiQuotitesProfesseur->InitialiserQuotitesDeProfesseur(prof, q);
  EXPECT_EQ(q.Quotites.LireValeur(1), 1000 / 41);
  EXPECT_EQ(q.Quotites.LireValeur(41), 1000 / 41);
  EXPECT_EQ(q.Quotites.LireValeur(42), 0);
  // No teacher: the default status's own quota.
  base->XiQuotitesProfesseur->InitialiserQuotitesDeProfesseur(0, q);
  EXPECT_EQ(q.Quotites.LireValeur(1), 20);
  // A status without weeks of application spreads nothing rather than dividing by zero.
  TypeStatutProfesseur vide;
  base->XiStatutProfesseur->LireArticleExistant(statut, vide);
  vide.DomaineApplication = DomaineVide;
  base->XiStatutProfesseur->ModifierArticle(statut, vide);
  base->XiQuotitesProfesseur->InitialiserQuotitesDeProfesseur(prof, q);
  EXPECT_EQ(q.Quotites.Cumuler(DomaineAnneeComplete), 0);
  base->XiQuotitesProfesseur->InitialiserQuotitesDeProfesseur(0, q);
  EXPECT_EQ(q.Quotites.Cumuler(DomaineAnneeComplete), 0);

  q.NumeroProfesseur = prof;
  const uint32_t n = base->XiQuotitesProfesseur->CreerArticle(q);
  EXPECT_EQ(base->XiQuotitesProfesseur->NumeroDeProfesseur(prof), n);
  EXPECT_THROW(base->XiQuotitesProfesseur->CreerArticle(q), EExceptionCreationImpossible);
}

TEST_F(TablesRessources, PersonnelEtCopiesDeGroupes) {
  auto personne = [](TypeGenrePersonnel g, uint32_t externe, const std::string& nom, const std::string& prenoms) {
    TypePersonnel p;
    p.Genre = g;
    p.NoTableExterne = externe;
    p.Nom = nom;
    p.Prenoms = prenoms;
    return p;
  };
  const uint32_t roux = base->XiPersonnel->CreerArticle(personne(GP_Appariteur, copie, "Roux", "Jean"));
  EXPECT_THROW(base->XiPersonnel->CreerArticle(personne(GP_Appariteur, 0, "Roux", "Jean")),
               EExceptionCreationImpossible);
  base->XiPersonnel->CreerArticle(personne(GP_Appariteur, 0, "Roux", "Paul"));
  // Without a name, any number; two appariteurs may share a user copy.
  base->XiPersonnel->CreerArticle(personne(GP_Appariteur, copie, "", "Jean"));
  base->XiPersonnel->CreerArticle(personne(GP_Appariteur, copie, "", "Jean"));
  const uint32_t utilisateur = base->XiPersonnel->CreerArticle(personne(GP_CopieUtilisateur, copie, "Martin", "Anne"));
  EXPECT_THROW(base->XiPersonnel->CreerArticle(personne(GP_CopieUtilisateur, copie, "Autre", "")),
               EExceptionCreationImpossible);
  EXPECT_EQ(base->XiPersonnel->Nombre(), 5);
  EXPECT_EQ(base->XiPersonnel->ChercherParNomPrenoms("Roux", "Jean"), roux);
  EXPECT_EQ(base->XiPersonnel->ChercherParNomPrenoms("", "Jean"), 0u);
  EXPECT_EQ(base->XiPersonnel->ChercherParGenreEtNoTableExterne(GP_CopieUtilisateur, copie), utilisateur);
  EXPECT_EQ(base->XiPersonnel->ChercherParGenreEtNoTableExterne(GP_Appariteur, copie), 0u);
  EXPECT_EQ(base->XiPersonnel->ListeAppariteurs().size(), 4u);
  EXPECT_EQ(base->XiPersonnel->ListeDeNoTableExterne(copie).size(), 4u);
  EXPECT_TRUE(base->XiPersonnel->EstDeGenre(utilisateur, GP_CopieUtilisateur));
  EXPECT_FALSE(base->XiPersonnel->EstDeGenre(999, GP_Appariteur));
  // A change that would collide is refused too.
  TypePersonnel p = personne(GP_Appariteur, 0, "Roux", "Paul");
  p.Ident = base->XiPersonnel->IdentDeNumero(roux);
  EXPECT_THROW(base->XiPersonnel->ModifierArticle(roux, p), EOperationImpossibleCS);
  EXPECT_EQ(LibelleGenrePersonnel(GP_Appariteur), "Appariteur");
  EXPECT_EQ(LibelleGenrePersonnel(GP_CopieUtilisateur), "Utilisateur");
  EXPECT_EQ(LibelleGenrePersonnel(9), "");

  base->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 4, ""});
  const uint32_t g1 = base->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 5, "Profs"});
  base->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 5, "Profs"});
  EXPECT_EQ(base->XiCopieGroupeUtilisateur->TrouverParNoOriginal(5), g1);
  EXPECT_EQ(base->XiCopieGroupeUtilisateur->TrouverParNom("Profs"), g1);
  EXPECT_EQ(base->XiCopieGroupeUtilisateur->TrouverParNom(""), 0u);
  EXPECT_EQ(base->XiCopieGroupeUtilisateur->TrouverParNoOriginal(6), 0u);

  const uint32_t salle = Creer(Salle, "B12");
  const uint32_t protection =
      base->XiProtectionRessource->CreerArticle(TypeProtectionRessource{0, Salle, salle, TypeAdministre{User, copie}});
  EXPECT_EQ(base->XiProtectionRessource->ListeDeAdministre(TypeAdministre{User, copie}),
            std::vector<uint32_t>{protection});
  EXPECT_TRUE(base->XiProtectionRessource->ListeDeAdministre(TypeAdministre{Grp, copie}).empty());
}

}  // namespace
}  // namespace korvo::tests
