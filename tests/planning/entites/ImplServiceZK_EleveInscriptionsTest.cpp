// The student's memberships of resources: entries, date changes and their merges, the period clean-up, the rights
// of each genre, timetable collisions, batches, transfers and promotions, a class's removal reaching its parts, the
// marks, appraisals and part links left without membership, the administrators' guard, random changes against a
// per-day model, and refused writes that leave the base as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ClientOctetsEssai.h"
#include "RessourcesEssai.h"
#include "planning/entites/ImplServiceZK_Eleve.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo::tests {
namespace {

using TPeriode = std::pair<int, int>;  // entry, exit as days after the first date; 0: open
using TPeriodes = std::vector<TPeriode>;

constexpr double Premiere = 45000.0;

// The resource fixture with the student service, the year beginning on a fixed date.
struct TInscriptionsEssai : TRessourcesVoisinsEssai {
  TInscriptionsEssai() {
    AppelEnTransaction(*Xi, [&] { Xi->ParametresTemps->SetPremiereDate(TDateTime(Premiere)); });
  }
  static TDateTime J(int AJour) { return AJour == 0 ? TDateTime() : TDateTime(Premiere + AJour); }
  uint32_t Eleve(const std::string& ANom) {
    TypeEleve e;
    Xi->XiEleve->InitialiserArticle(e);
    e.Nom = ANom;
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiEleve->CreerArticle(e); });
    return n;
  }
  uint32_t Relation(uint32_t AEleve, uint32_t ARessource, TPeriode APeriode) {
    TypeRelationRessourceEleve r;
    Xi->XiRelationRessourceEleve->InitialiserArticle(r);
    r.GenreRessource = Xi->XiRessource->Contenu(ARessource)->Genre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateEntree = J(APeriode.first);
    r.DateSortie = J(APeriode.second);
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiRelationRessourceEleve->CreerArticle(r); });
    return n;
  }
  std::vector<uint32_t> Relations(uint32_t AEleve, uint32_t ARessource) {
    return Xi->XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(AEleve, ARessource);
  }
  // The pair's periods, in entry order.
  TPeriodes Periodes(uint32_t AEleve, uint32_t ARessource) {
    const auto jour = [](TDateTime d) { return d.Valeur() == 0 ? 0 : static_cast<int>(d.Valeur() - Premiere); };
    TPeriodes p;
    for (uint32_t n : Relations(AEleve, ARessource)) {
      const TypeRelationRessourceEleve& r = *Xi->XiRelationRessourceEleve->Contenu(n);
      p.emplace_back(jour(r.DateEntree), jour(r.DateSortie));
    }
    std::sort(p.begin(), p.end());
    return p;
  }
  int DernierJour() { return static_cast<int>(Xi->ParametresTemps->DerniereDate().Valeur() - Premiere); }
  TRef<TServiceEleve> Eleves{TServiceInvocable::CreerService<TServiceEleve>(&Liste, nullptr, Xi.get())};
};

// Refuses the table's writes of the kinds asked (an article number of 0: every article).
template <class T>
class THookRefus : public THookXi<T> {
  KORVO_CLASSE(THookRefus, THookXi<T>)
 public:
  using THookXi<T>::THookXi;
  bool AvantCreation(uint32_t, const T&) override { return !Creation; }
  bool AvantModification(uint32_t n, const T&, const T&) override { return !Modification || !Vise(n); }
  bool AvantSuppression(uint32_t n, const T&) override { return !Suppression || !Vise(n); }
  std::unique_ptr<TObjetTransHook> InitTrans() override { return nullptr; }
  void Rollback(TObjetTransHook*) override {}
  void Commit(TObjetTransHook*) override {}
  bool Vise(uint32_t n) const { return Article == 0 || n == Article; }
  bool Creation = false;
  bool Modification = false;
  bool Suppression = false;
  uint32_t Article = 0;
};

// One student's memberships of one class before and after a call (the pair's relations in entry order given to it).
struct TCasInscription {
  const char* Nom;
  TPeriodes Avant;
  std::function<void(TServiceEleve&, uint32_t, uint32_t, const std::vector<uint32_t>&, uint32_t&)> Appel;
  std::string Refus;  // the text of the result raised, empty when it passes
  TPeriodes Apres;
  bool Cree;  // ANumeroCree written
};

TEST(ServiceEleveInscriptions, CasLimites) {
  const auto inserer = [](int AJour) {
    return [AJour](TServiceEleve& s, uint32_t e, uint32_t r, const std::vector<uint32_t>&, uint32_t& c) {
      s.InsererDansLaRessource(e, r, TInscriptionsEssai::J(AJour), c);
    };
  };
  const auto sortie = [](size_t AIndice, int AJour) {
    return [=](TServiceEleve& s, uint32_t, uint32_t, const std::vector<uint32_t>& rel, uint32_t&) {
      s.ModifierDateSortieDansLaPromoEleve(rel[AIndice], TInscriptionsEssai::J(AJour), true);
    };
  };
  const auto entree = [](size_t AIndice, int AJour) {
    return [=](TServiceEleve& s, uint32_t, uint32_t, const std::vector<uint32_t>& rel, uint32_t&) {
      s.ModifierDateEntreeDansLaPromoEleve(rel[AIndice], TInscriptionsEssai::J(AJour), true);
    };
  };
  const auto horsDate = [](int ADebut, int AFin) {
    return [=](TServiceEleve& s, uint32_t, uint32_t, const std::vector<uint32_t>&, uint32_t&) {
      s.SupprimerPromotionsAffecteesHorsDate(TInscriptionsEssai::J(ADebut), TInscriptionsEssai::J(AFin));
    };
  };
  const std::string existe = "Cet article existe déjà", impossible = "Modification impossible";
  const std::vector<TCasInscription> cas = {
      {"nouvelle inscription", {}, inserer(5), "", {{5, 0}}, true},
      {"D prolonge celle finie la veille", {{1, 9}}, inserer(10), "", {{1, 0}}, false},
      {"D joint la précédente à la suivante", {{1, 9}, {20, 30}}, inserer(10), "", {{1, 30}}, false},
      {"D avance la suivante", {{20, 30}}, inserer(12), "", {{12, 30}}, false},
      {"D = 0 avance la suivante au début", {{20, 30}}, inserer(0), "", {{0, 30}}, false},
      {"D déjà couvert", {{1, 20}}, inserer(10), existe, {{1, 20}}, false},
      {"D = 0 déjà couvert", {{0, 5}}, inserer(0), existe, {{0, 5}}, false},
      {"D hors de l'année", {}, inserer(400), existe, {}, false},
      {"sortie la veille de la suivante : fusion", {{1, 9}, {20, 30}}, sortie(0, 19), "", {{1, 30}}, false},
      {"sortie avancée", {{1, 30}}, sortie(0, 10), "", {{1, 10}}, false},
      {"sortie sur la suivante", {{1, 9}, {20, 30}}, sortie(0, 25), impossible, {{1, 9}, {20, 30}}, false},
      {"sortie ouverte sur la suivante", {{1, 9}, {20, 30}}, sortie(0, 0), impossible, {{1, 9}, {20, 30}}, false},
      {"sortie avant l'entrée", {{10, 20}}, sortie(0, 5), impossible, {{10, 20}}, false},
      {"entrée le lendemain de la précédente : fusion", {{1, 9}, {20, 30}}, entree(1, 10), "", {{1, 30}}, false},
      {"entrée ouverte sur la précédente", {{1, 9}, {20, 30}}, entree(1, 0), impossible, {{1, 9}, {20, 30}}, false},
      {"entrée après la sortie", {{10, 20}}, entree(0, 25), impossible, {{10, 20}}, false},
      {"entrée hors de l'année", {{10, 20}}, entree(0, 400), impossible, {{10, 20}}, false},
      {"hors période : finies avant supprimées, bornes ouvertes",
       {{1, 5}, {8, 50}},
       horsDate(10, 40),
       "",
       {{0, 0}},
       false},
      {"hors période sans fin : les sorties restent", {{8, 50}}, horsDate(10, 0), "", {{0, 50}}, false},
  };
  for (const TCasInscription& c : cas) {
    SCOPED_TRACE(c.Nom);
    TInscriptionsEssai e;
    const uint32_t eleve = e.Eleve("A"), classe = e.Ressource(TypeGenreRessource::Classe, "6A");
    std::vector<uint32_t> relations;
    for (const TPeriode& p : c.Avant) relations.push_back(e.Relation(eleve, classe, p));
    uint32_t cree = 777;
    EXPECT_EQ(TexteRefus(*e.Xi, [&] { c.Appel(*e.Eleves, eleve, classe, relations, cree); }), c.Refus);
    EXPECT_EQ(e.Periodes(eleve, classe), c.Apres);
    EXPECT_EQ(cree != 777, c.Cree);
    if (c.Cree) EXPECT_EQ(e.Relations(eleve, classe), (std::vector<uint32_t>{cree}));
  }
}

// Each genre's right: a group needs none, a room the rooms' right.
class ServiceEleveInscriptionsDroits : public DroitsProfil {
 protected:
  TInscriptionsEssai e;
};

TEST_F(ServiceEleveInscriptionsDroits, DroitDuGenre) {
  const uint32_t eleve = e.Eleve("A");
  TypeEnsembleDroits droits = TousLesDroits();
  droits.Retirer(23);  // the rooms
  const uint32_t sansSalles = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  const uint32_t tous = UtilisateurTousDroits(GA_Modif);
  struct Cas {
    TypeGenreRessource Genre;
    uint32_t Utilisateur;
    bool Refuse;
  };
  for (const Cas& c : {Cas{TypeGenreRessource::Groupe, sansSalles, false}, Cas{Salle, sansSalles, true},
                       Cas{Salle, tous, false}, Cas{TypeGenreRessource::Classe, sansSalles, false}}) {
    const std::string nom = "R" + std::to_string(static_cast<int>(c.Genre)) + "-" + std::to_string(c.Utilisateur);
    SCOPED_TRACE(nom);
    const uint32_t ressource = e.Ressource(c.Genre, nom);
    Connecter(c.Utilisateur);
    uint32_t cree = 0;
    EXPECT_EQ(e.Refus([&] { e.Eleves->InsererDansLaRessource(eleve, ressource, TDateTime(), cree); }),
              c.Refuse ? "TResultatBaseDroitsInsuffisants" : "");
    EXPECT_EQ(e.Relations(eleve, ressource).size(), c.Refuse ? 0u : 1u);
  }
}

// Removing a class's students also takes them out of its TDs and options; the others stay there.
TEST(ServiceEleveInscriptions, RetraitDeClasseAtteintSesParties) {
  TInscriptionsEssai e;
  const uint32_t classe = e.Creer(TypeGenreRessource::Classe, "6A");
  const uint32_t partition = e.Partition(classe, "Langues");
  const uint32_t td = e.Creer(TD, "Anglais", partition), option = e.Creer(Option, "Latin", partition);
  const uint32_t autre = e.Creer(TypeGenreRessource::Classe, "6B");
  const uint32_t a = e.Eleve("A"), b = e.Eleve("B"), horsClasse = e.Eleve("C");
  for (uint32_t r : {classe, td, option, autre}) e.Relation(a, r, {0, 0});
  e.Relation(b, classe, {1, 20});
  e.Relation(b, td, {5, 10});
  e.Relation(horsClasse, td, {0, 0});
  TRef<IResultat> r;
  EXPECT_EQ(e.Refus([&] { r = e.Eleves->SupprimerTousDesRessourcesTableau({classe}, OOT_AnnulerSiErreur); }), "");
  for (uint32_t s : {a, b})
    for (uint32_t x : {classe, td, option}) EXPECT_TRUE(e.Relations(s, x).empty()) << s << " " << x;
  EXPECT_EQ(e.Relations(a, autre).size(), 1u);
  EXPECT_EQ(e.Relations(horsClasse, td).size(), 1u);
  // A missing resource fails, the others are done.
  e.Relation(a, autre, {0, 0});
  EXPECT_EQ(e.Refus([&] { r = e.Eleves->SupprimerTousDesRessourcesTableau({999, autre}, OOT_ContinuerSiErreur); }), "");
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{999}));
  EXPECT_TRUE(e.Relations(a, autre).empty());
}

// A mark of an assignment given to the class goes with the membership only when asked.
TEST(ServiceEleveInscriptions, NotesSansInscription) {
  TInscriptionsEssai e;
  const uint32_t classe = e.Ressource(TypeGenreRessource::Classe, "6A");
  const uint32_t eleve = e.Eleve("A");
  uint32_t devoir = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeMatiere m;
    m.Libelle = "Français";
    TypeServiceNotation service;
    e.Xi->XiServiceNotation->InitialiserArticle(service);
    service.NumeroMatiere = e.Xi->XiMatiere->CreerArticle(m);
    const uint32_t s = e.Xi->XiServiceNotation->CreerArticle(service);
    e.Xi->XiRelationRessourceServiceNotation->CreerArticle(TypeRelationRessourceServiceNotation{0, s, classe, false});
    TypeDevoir d;
    e.Xi->XiDevoir->InitialiserArticle(d);
    d.NumeroServiceNotation = s;
    d.DateDevoir = e.J(15);
    devoir = e.Xi->XiDevoir->CreerArticle(d);
  });
  const auto note = [&] {
    uint32_t n = 0;
    AppelEnTransaction(*e.Xi, [&] { n = e.Xi->XiNoteDEleve->CreerArticle(TypeNoteDEleve{0, 12, eleve, devoir}); });
    return n;
  };
  for (const bool avecNotes : {false, true}) {
    SCOPED_TRACE(avecNotes);
    const uint32_t relation = e.Relation(eleve, classe, {1, 30});
    const uint32_t n = note();
    // Still in the class on the assignment's date: kept either way.
    EXPECT_EQ(e.Refus([&] { e.Eleves->ModifierDateSortieDansLaPromoEleve(relation, e.J(20), avecNotes); }), "");
    EXPECT_TRUE(e.Xi->XiNoteDEleve->ArticleExiste(n));
    EXPECT_EQ(e.Refus([&] { e.Eleves->ModifierDateSortieDansLaPromoEleve(relation, e.J(10), avecNotes); }), "");
    EXPECT_EQ(e.Xi->XiNoteDEleve->ArticleExiste(n), !avecNotes);
    TRef<IResultat> r;
    EXPECT_EQ(e.Refus([&] { r = e.Eleves->RetirerDeLaRessource(eleve, classe, true, OOT_AnnulerSiErreur); }), "");
    AppelEnTransaction(*e.Xi, [&] {
      for (uint32_t x : e.Xi->XiNoteDEleve->ChercherParNumeroEleve(eleve)) e.Xi->XiNoteDEleve->Supprimer(x);
    });
  }
}

// The clean-up of memberships outside a period is an administrator's: refused from the network without the guard,
// open to local callers; the removals pass without guard.
TEST(ServiceEleveInscriptions, GardeAdministrateur) {
  TInscriptionsEssai e;
  const uint32_t eleve = e.Eleve("A"), classe = e.Ressource(TypeGenreRessource::Classe, "6A");
  e.Relation(eleve, classe, {1, 5});
  TRef<IServiceEleve> client = ClientOctets<IServiceEleve>(&e.Liste);
  EXPECT_EQ(e.Refus([&] { client->SupprimerPromotionsAffecteesHorsDate(e.J(10), e.J(40)); }),
            "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Relations(eleve, classe).size(), 1u);
  EXPECT_EQ(e.Refus([&] { e.Eleves->SupprimerPromotionsAffecteesHorsDate(e.J(10), e.J(40)); }), "");
  EXPECT_TRUE(e.Relations(eleve, classe).empty());
  e.Relation(eleve, classe, {1, 5});
  EXPECT_EQ(e.Refus([&] { std::ignore = client->RetirerDeLaRessource(eleve, classe, true, OOT_AnnulerSiErreur); }), "");
  EXPECT_TRUE(e.Relations(eleve, classe).empty());
}

// A class whose placed courses meet those of another of the student's classes is refused when the links by
// students reach other classes; a group is never checked.
TEST(ServiceEleveInscriptions, EmploiDuTempsIncompatible) {
  TInscriptionsEssai e;
  const uint32_t eleve = e.Eleve("A");
  const uint32_t c1 = e.Ressource(TypeGenreRessource::Classe, "6A"), c2 = e.Ressource(TypeGenreRessource::Classe, "6B");
  const uint32_t c3 = e.Ressource(TypeGenreRessource::Classe, "6C");
  std::ignore = e.Cours({c1}, 12, 2, TypeDomaine::Intervalle(1, 4));
  std::ignore = e.Cours({c2}, 13, 1, TypeDomaine::Intervalle(4, 6));
  std::ignore = e.Cours({c3}, 30, 1, TypeDomaine::Intervalle(1, 4));
  e.Relation(eleve, c1, {0, 0});
  for (const bool autresClasses : {false, true}) {
    SCOPED_TRACE(autresClasses);
    AppelEnTransaction(*e.Xi, [&] { e.Xi->ParametresConfiguration->SetLienSelonElevesAutresClasses(autresClasses); });
    uint32_t cree = 0;
    EXPECT_EQ(TexteRefus(*e.Xi, [&] { e.Eleves->InsererDansLaRessource(eleve, c2, TDateTime(), cree); }),
              autresClasses ? "Cet article existe déjà" : "");
    EXPECT_EQ(e.Relations(eleve, c2).size(), autresClasses ? 0u : 1u);
    AppelEnTransaction(*e.Xi, [&] {
      for (uint32_t n : e.Relations(eleve, c2)) e.Xi->XiRelationRessourceEleve->Supprimer(n);
    });
  }
  // No collision: accepted.
  uint32_t cree = 0;
  EXPECT_EQ(TexteRefus(*e.Xi, [&] { e.Eleves->InsererDansLaRessource(eleve, c3, TDateTime(), cree); }), "");
}

// The batch over several resources: a failing resource is listed under the continuing options, and ends the call
// when cancelling.
TEST(ServiceEleveInscriptions, TableauDeRessourcesSousChaqueOption) {
  for (const TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}) {
    SCOPED_TRACE(option);
    TInscriptionsEssai e;
    const uint32_t a = e.Eleve("A"), b = e.Eleve("B");
    const uint32_t g1 = e.Ressource(Groupe, "G1"), g2 = e.Ressource(Groupe, "G2");
    TRef<IResultat> r;
    const std::string refus = e.Refus([&] {
      r = e.Eleves->InsererTableauDansTableauRessource({a, b}, {g1, 999, g2}, TDateTime(), option);
    });
    const bool annule = option == OOT_AnnulerSiErreur;
    EXPECT_EQ(refus.empty(), !annule);
    for (uint32_t s : {a, b})
      for (uint32_t g : {g1, g2}) EXPECT_EQ(e.Relations(s, g).size(), annule ? 0u : 1u);
    if (annule) continue;
    auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
    ASSERT_NE(tableau, nullptr);
    EXPECT_EQ(tableau->NombreSucces(), 2);
    EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{999}));
  }
}

// A transfer moves the memberships to the destination, joined with those they meet there, with its genre.
TEST(ServiceEleveInscriptions, Transfert) {
  TInscriptionsEssai e;
  const uint32_t origine = e.Ressource(TypeGenreRessource::Classe, "6A"), dest = e.Ressource(Groupe, "G");
  const uint32_t a = e.Eleve("A"), b = e.Eleve("B");
  e.Relation(a, origine, {1, 30});
  e.Relation(a, dest, {20, 40});
  e.Relation(b, origine, {1, 10});
  e.Relation(b, dest, {25, 0});
  EXPECT_EQ(e.Refus([&] {
    std::ignore = e.Eleves->TransfererTableauVersLaRessource({a, b}, origine, dest, OOT_AnnulerSiErreur);
  }),
            "");
  EXPECT_EQ(e.Periodes(a, dest), (TPeriodes{{1, 40}}));
  EXPECT_EQ(e.Periodes(b, dest), (TPeriodes{{1, 10}, {25, 0}}));
  EXPECT_TRUE(e.Relations(a, origine).empty());
  for (uint32_t n : e.Relations(b, dest)) EXPECT_EQ(e.Xi->XiRelationRessourceEleve->Contenu(n)->GenreRessource, Groupe);
}

// Promotions at a date: exits the day before, entries from the date, whole-year memberships; a student whose
// change fails is listed.
TEST(ServiceEleveInscriptions, PromotionsALaDate) {
  TInscriptionsEssai e;
  const uint32_t a = e.Eleve("A"), b = e.Eleve("B");
  const uint32_t sortie = e.Ressource(Groupe, "S"), entree = e.Ressource(Groupe, "E"), annee = e.Ressource(Groupe, "Y");
  const uint32_t retrait = e.Ressource(Groupe, "R");
  e.Relation(a, sortie, {0, 0});
  e.Relation(a, annee, {5, 8});
  e.Relation(a, retrait, {0, 0});
  e.Relation(b, entree, {0, 0});  // already there: its entry fails
  TRef<IResultat> r;
  EXPECT_EQ(e.Refus([&] {
    r = e.Eleves->ModifierPromotionsTableau({a, b}, e.J(10), {annee}, {retrait}, {entree}, {sortie}, true,
                                            OOT_ContinuerSiErreur);
  }),
            "");
  EXPECT_EQ(e.Periodes(a, sortie), (TPeriodes{{0, 9}}));
  EXPECT_EQ(e.Periodes(a, entree), (TPeriodes{{10, 0}}));
  EXPECT_EQ(e.Periodes(a, annee), (TPeriodes{{0, 0}}));
  EXPECT_TRUE(e.Relations(a, retrait).empty());
  EXPECT_EQ(e.Periodes(b, entree), (TPeriodes{{0, 0}}));
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{b}));
  // A date outside the year is refused before anything.
  EXPECT_EQ(TexteRefus(*e.Xi,
                       [&] {
                         std::ignore = e.Eleves->ModifierPromotionsTableau({a}, e.J(400), {}, {}, {entree}, {}, true,
                                                                           OOT_ContinuerSiErreur);
                       }),
            "Modification impossible");
}

// An appraisal of a period in which no resource of its grading service holds the student any more goes when the
// membership shrinks; the one of a period still held stays.
TEST(ServiceEleveInscriptions, AppreciationsSansInscription) {
  TInscriptionsEssai e;
  TBaseXiZK& b = *e.Xi;
  const uint32_t classe = e.Ressource(TypeGenreRessource::Classe, "6A");
  const uint32_t eleve = e.Eleve("A");
  const uint32_t relation = e.Relation(eleve, classe, {1, 150});
  std::vector<uint32_t> appreciations;
  AppelEnTransaction(b, [&] {
    TypeMatiere m;
    m.Libelle = "Histoire";
    TypeServiceNotation service;
    b.XiServiceNotation->InitialiserArticle(service);
    service.NumeroMatiere = b.XiMatiere->CreerArticle(m);
    const uint32_t s = b.XiServiceNotation->CreerArticle(service);
    b.XiRelationRessourceServiceNotation->CreerArticle(TypeRelationRessourceServiceNotation{0, s, classe, false});
    for (const TPeriode& p : {TPeriode{1, 30}, TPeriode{100, 120}}) {
      TypePeriodeNotation periode;
      b.XiPeriodeNotation->InitialiserArticle(periode);
      periode.Libelle = "P" + std::to_string(p.first);
      periode.DateDebut = e.J(p.first);
      periode.DateFin = e.J(p.second);
      TypeRelationPeriodeNotationServiceNotation lien;
      b.XiRelationPeriodeNotationServiceNotation->InitialiserArticle(lien);
      lien.NumeroServiceNotation = s;
      lien.NumeroPeriodeNotation = b.XiPeriodeNotation->CreerArticle(periode);
      TypeAppreciation a;
      b.XiAppreciation->InitialiserArticle(a);
      a.NumeroEleve = eleve;
      a.NumeroRelationPeriodeNotationServiceNotation = b.XiRelationPeriodeNotationServiceNotation->CreerArticle(lien);
      appreciations.push_back(b.XiAppreciation->CreerArticle(a));
    }
  });
  EXPECT_EQ(e.Refus([&] { e.Eleves->ModifierDateSortieDansLaPromoEleve(relation, e.J(60), false); }), "");
  EXPECT_TRUE(b.XiAppreciation->ArticleExiste(appreciations[0]));
  EXPECT_FALSE(b.XiAppreciation->ArticleExiste(appreciations[1]));
}

// A part link between two classes goes with the last student they shared; another shared student keeps it.
TEST(ServiceEleveInscriptions, LiensPartieSansEleveCommun) {
  for (const bool autreEleve : {false, true}) {
    SCOPED_TRACE(autreEleve);
    TInscriptionsEssai e;
    const uint32_t c1 = e.Creer(TypeGenreRessource::Classe, "6A"), c2 = e.Creer(TypeGenreRessource::Classe, "6B");
    const uint32_t td1 = e.Creer(TD, "Anglais A", e.Partition(c1, "Langues A"));
    const uint32_t td2 = e.Creer(TD, "Anglais B", e.Partition(c2, "Langues B"));
    const uint32_t a = e.Eleve("A"), b = e.Eleve("B");
    for (uint32_t s : autreEleve ? std::vector<uint32_t>{a, b} : std::vector<uint32_t>{a})
      for (uint32_t r : {td1, td2}) e.Relation(s, r, {0, 0});
    AppelEnTransaction(*e.Xi, [&] { e.Xi->XiLiensPartie->CreerArticle(TypeLiensPartie{0, td1, td2}); });
    ASSERT_TRUE(e.Xi->XiLiensPartie->SontLiees(td1, td2));
    TRef<IResultat> r;
    EXPECT_EQ(e.Refus([&] { r = e.Eleves->RetirerDeLaRessource(a, td1, false, OOT_AnnulerSiErreur); }), "");
    EXPECT_TRUE(e.Relations(a, td1).empty());
    EXPECT_EQ(e.Xi->XiLiensPartie->SontLiees(td1, td2), autreEleve);
  }
}

// All of a student's memberships removed: a student one of whose relations stays is listed as failed, a missing one
// too; the others are done.
TEST(ServiceEleveInscriptions, ToutesLesInscriptionsDesEleves) {
  TInscriptionsEssai e;
  const uint32_t g1 = e.Ressource(Groupe, "G1"), g2 = e.Ressource(Groupe, "G2");
  const uint32_t x = e.Eleve("X"), y = e.Eleve("Y");
  e.Relation(x, g1, {0, 0});
  const uint32_t bloquee = e.Relation(x, g2, {0, 0});
  e.Relation(y, g1, {0, 0});
  e.Relation(y, g2, {0, 0});
  auto* hook = new THookRefus<TypeRelationRessourceEleve>(e.Xi->XiRelationRessourceEleve);
  hook->Suppression = true;
  hook->Article = bloquee;
  TRef<IResultat> r;
  EXPECT_EQ(e.Refus([&] {
    r = e.Eleves->SupprimerToutesLesPromosDesEtudiantsTableau({x, 999, y}, true, OOT_ContinuerSiErreur);
  }),
            "");
  delete hook;
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{x, 999}));
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(e.Relations(x, g2), (std::vector<uint32_t>{bloquee}));
  EXPECT_TRUE(e.Relations(x, g1).empty());
  EXPECT_TRUE(e.Xi->XiRelationRessourceEleve->ListeRelationsDeEleve(y).empty());
}

// Random entries and date changes of two students in two groups, each checked against a per-day model of each
// pair: the same outcome, the same days, no two relations of a pair overlapping, a refusal changing nothing.
TEST(ServiceEleveInscriptions, ModeleParJour) {
  int reussites = 0, refuses = 0, fusions = 0;
  for (const uint32_t graine : {1u, 7u, 42u, 2026u}) {
    SCOPED_TRACE(graine);
    TInscriptionsEssai e;
    const int fin = e.DernierJour();
    ASSERT_LT(fin, 400);
    const std::vector<uint32_t> eleves = {e.Eleve("A"), e.Eleve("B")};
    const std::vector<uint32_t> groupes = {e.Ressource(Groupe, "G1"), e.Ressource(Groupe, "G2")};
    using TJours = std::bitset<400>;
    std::map<std::pair<uint32_t, uint32_t>, TJours> modele;
    const auto jours = [&](uint32_t s, uint32_t g) {
      TJours j;
      for (const auto& [entree, sortie] : e.Periodes(s, g))
        for (int d = entree == 0 ? 0 : entree; d <= (sortie == 0 ? fin : sortie); ++d) j.set(d);
      return j;
    };
    // The run of member days around a day.
    const auto serie = [&](const TJours& j, int d) {
      int a = d, b = d;
      while (a > 0 && j[a - 1]) --a;
      while (b < fin && j[b + 1]) ++b;
      return std::pair{a, b};
    };
    std::mt19937 alea(graine);
    const auto tirer = [&](int n) { return static_cast<int>(alea() % static_cast<uint32_t>(n)); };
    // Explicit dates after the first day, so that the first day is reached through 0 only.
    const auto date = [&] { return tirer(5) == 0 ? 0 : 1 + tirer(60); };
    for (int pas = 0; pas < 150; ++pas) {
      const uint32_t s = eleves[tirer(2)], g = groupes[tirer(2)];
      TJours& m = modele[{s, g}];
      const std::vector<uint32_t> relations = e.Relations(s, g);
      const int d = date(), jour = d;
      const uint64_t avant = EmpreintePlanning(*e.Xi);
      bool attendu = true;
      std::string refus;
      TJours nouveau = m;
      const int operation = relations.empty() ? 0 : tirer(3);
      if (operation == 0) {
        attendu = !m[jour];
        if (attendu)
          for (int x = jour; x <= fin && !m[x]; ++x) nouveau.set(x);
        uint32_t cree = 0;
        refus = TexteRefus(*e.Xi, [&] { e.Eleves->InsererDansLaRessource(s, g, e.J(d), cree); });
      } else {
        const uint32_t q = relations[tirer(static_cast<int>(relations.size()))];
        const TypeRelationRessourceEleve& r = *e.Xi->XiRelationRessourceEleve->Contenu(q);
        const int premier = r.DateEntree.Valeur() == 0 ? 0 : static_cast<int>(r.DateEntree.Valeur() - Premiere);
        const auto [a, b] = serie(m, premier);
        TJours autres = m;
        for (int x = a; x <= b; ++x) autres.reset(x);
        const bool entree = operation == 1;
        const int na = entree ? jour : a, nb = entree ? b : (d == 0 ? fin : d);
        attendu = na <= nb;
        for (int x = na; attendu && x <= nb; ++x) attendu = !autres[x];
        if (attendu) {
          nouveau = autres;
          for (int x = na; x <= nb; ++x) nouveau.set(x);
          // A date next to another membership joins it.
          const int voisin = entree ? na - 1 : nb + 1;
          if (d != 0 && voisin >= 0 && voisin <= fin && autres[voisin]) {
            const auto [va, vb] = serie(autres, voisin);
            for (int x = va; x <= vb; ++x) nouveau.set(x);
          }
        }
        refus = TexteRefus(*e.Xi, [&] {
          if (entree)
            e.Eleves->ModifierDateEntreeDansLaPromoEleve(q, e.J(d), false);
          else
            e.Eleves->ModifierDateSortieDansLaPromoEleve(q, e.J(d), false);
        });
      }
      SCOPED_TRACE("pas " + std::to_string(pas) + ", opération " + std::to_string(operation) + ", jour " +
                   std::to_string(d));
      ASSERT_EQ(refus.empty(), attendu) << refus;
      ++(attendu ? reussites : refuses);
      if (attendu && !relations.empty() && e.Relations(s, g).size() < relations.size()) ++fusions;
      if (!attendu) ASSERT_EQ(EmpreintePlanning(*e.Xi), avant);
      m = nouveau;
      ASSERT_EQ(jours(s, g), m);
      const TPeriodes p = e.Periodes(s, g);
      for (size_t i = 1; i < p.size(); ++i)
        ASSERT_FALSE(
            SejoursSeChevauchent(e.J(p[i - 1].first), e.J(p[i - 1].second), e.J(p[i].first), e.J(p[i].second)));
    }
  }
  // The draws reach every outcome.
  EXPECT_GT(reussites, 50);
  EXPECT_GT(refuses, 50);
  EXPECT_GT(fusions, 2);
}

// A table refusing a write part-way leaves the base as it was.
TEST(ServiceEleveInscriptions, EcrituresRefuseesLaissentLaBaseIntacte) {
  TInscriptionsEssai e;
  TBaseXiZK& b = *e.Xi;
  const uint32_t classe = e.Creer(TypeGenreRessource::Classe, "6A");
  const uint32_t td = e.Creer(TD, "Anglais", e.Partition(classe, "Langues"));
  const uint32_t x = e.Eleve("A"), y = e.Eleve("B");
  const uint32_t r1 = e.Relation(x, classe, {1, 9}), r2 = e.Relation(x, classe, {20, 30});
  e.Relation(y, classe, {0, 0});
  e.Relation(x, td, {0, 0});
  const uint32_t ry = e.Relation(y, td, {0, 0});
  const auto refus = [&](bool AModification, bool ASuppression, uint32_t AArticle) {
    auto* h = new THookRefus<TypeRelationRessourceEleve>(b.XiRelationRessourceEleve);
    h->Modification = AModification;
    h->Suppression = ASuppression;
    h->Article = AArticle;
    return h;
  };
  const std::vector<std::tuple<const char*, std::function<THookXiAbstrait*()>, std::function<void()>>> cas = {
      {"fusion de sortie, suppression de la suivante refusée", [&] { return refus(false, true, r2); },
       [&] { e.Eleves->ModifierDateSortieDansLaPromoEleve(r1, e.J(19), true); }},
      {"jonction à l'entrée, suppression refusée", [&] { return refus(false, true, r2); },
       [&] {
         uint32_t c = 0;
         e.Eleves->InsererDansLaRessource(x, classe, e.J(10), c);
       }},
      {"retrait d'une classe, la sienne refusée", [&] { return refus(false, true, r1); },
       [&] { std::ignore = e.Eleves->SupprimerTousDesRessourcesTableau({classe}, OOT_AnnulerSiErreur); }},
      {"retrait de plusieurs ressources, la seconde refusée", [&] { return refus(false, true, ry); },
       [&] {
         TRef<IResultat> r =
             e.Eleves->RetirerTableauDuTableauRessources({x, y}, {classe, td}, true, OOT_AnnulerSiErreur);
         if (r && r->EstErreur()) r->Declencher();
       }},
      {"période, ouverture refusée", [&] { return refus(true, false, r2); },
       [&] { e.Eleves->SupprimerPromotionsAffecteesHorsDate(e.J(10), e.J(25)); }},
  };
  for (const auto& [nom, installer, appel] : cas) {
    SCOPED_TRACE(nom);
    const uint64_t avant = EmpreintePlanning(b);
    // Without the refusal the call passes (rolled back).
    {
      TRef<ITransactionBase> t = b.CreerTransaction(false);
      EXPECT_NO_THROW(appel());
      t->Rollback();
    }
    ASSERT_EQ(EmpreintePlanning(b), avant);
    THookXiAbstrait* hook = installer();
    EXPECT_NE(e.Refus(appel), "");
    delete hook;
    EXPECT_EQ(EmpreintePlanning(b), avant);
  }
}

}  // namespace
}  // namespace korvo::tests
