// The public-holiday service: its contract, the merge of an added holiday with those within a day of it, the cut of
// a removed period, the trim to the year's dates (each as a table of cases), the refusals, a table refusal that
// undoes the whole operation, and the remote guard.
#include "planning/entites/ImplServiceZK_JourFerie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_JourFerie.h"

namespace korvo::tests {
namespace {

// A holiday as the tests write it: its first and last day, counted from an arbitrary day of the year.
using TJours = std::pair<int, int>;
constexpr double kOrigine = 46000;
TDateTime Jour(int AJour) { return TDateTime(kOrigine + AJour); }

class ServiceJourFerie : public EntitesServies {
 protected:
  uint32_t Ferie(TJours AJours) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = Xi->XiJourFerie->CreerArticle(TypeJourFerie{0, Jour(AJours.first), Jour(AJours.second)});
    });
    return n;
  }
  void Vider() {
    AppelEnTransaction(*Xi, [&] {
      for (uint32_t n : Xi->XiJourFerie->Numeros().Items()) Xi->XiJourFerie->Supprimer(n);
    });
  }
  // The holidays by first day.
  std::vector<TJours> Etat() {
    std::vector<TJours> etat;
    for (uint32_t n : Xi->XiJourFerie->Numeros()) {
      const TypeJourFerie& j = *Xi->XiJourFerie->Contenu(n);
      etat.emplace_back(static_cast<int>(j.DateDebut - TDateTime(kOrigine)),
                        static_cast<int>(j.DateFin - TDateTime(kOrigine)));
    }
    std::sort(etat.begin(), etat.end());
    return etat;
  }

  TRef<IServiceJourFerie> Service{korvo::ServiceJourFerie(*Liste)};
};

TEST_F(ServiceJourFerie, ContratEtAccesseurs) {
  TXiJourFerie* xi = Xi->XiJourFerie;
  VerifierContrat<IServiceJourFerie>("{3FBD2345-6E7B-4F1E-8220-54629E40AB6E}",
                                     {"Ajouter", "Supprimer", "SupprimerPeriode", "SupprimerHorsDates"},
                                     {{"Ajouter", "ANumeroCree", xi}, {"Supprimer", "ANumeroJourFerie", xi}});
  ASSERT_NE(dynamic_cast<TServiceJourFerie*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceJourFerie(*Xi).get(), Service.get());
}

// Each case on its own table: the holidays before, the operation, the holidays after.
struct TCasIntervalle {
  const char* Cas;
  std::vector<TJours> Avant;
  TJours Periode;
  std::vector<TJours> Apres;
};

TEST_F(ServiceJourFerie, AjoutFusionneAUnJourPres) {
  const TCasIntervalle cas[] = {
      {"le lendemain : fusion", {{13, 15}}, {10, 12}, {{10, 15}}},
      {"un jour libre entre : séparés", {{14, 15}}, {10, 12}, {{10, 12}, {14, 15}}},
      {"la veille : fusion", {{5, 9}}, {10, 12}, {{5, 12}}},
      {"un jour libre avant : séparés", {{5, 8}}, {10, 12}, {{5, 8}, {10, 12}}},
      {"recouvre deux jours fériés", {{3, 5}, {8, 9}}, {4, 8}, {{3, 9}}},
      {"englobe deux jours fériés", {{3, 5}, {10, 12}, {20, 21}}, {1, 15}, {{1, 15}, {20, 21}}},
      {"contenu dans un jour férié", {{10, 15}}, {11, 12}, {{10, 15}}},
      {"table vide, un seul jour", {}, {7, 7}, {{7, 7}}},
  };
  for (const TCasIntervalle& c : cas) {
    SCOPED_TRACE(c.Cas);
    Vider();
    for (const TJours& j : c.Avant) Ferie(j);
    uint32_t cree = 0;
    ASSERT_EQ(Refus([&] { Service->Ajouter(Jour(c.Periode.first), Jour(c.Periode.second), cree); }), "");
    EXPECT_EQ(Etat(), c.Apres);
    // The number answered is the holiday that holds the added days.
    const TypeJourFerie* j = Xi->XiJourFerie->Contenu(cree);
    ASSERT_NE(j, nullptr);
    EXPECT_LE(j->DateDebut, Jour(c.Periode.first));
    EXPECT_GE(j->DateFin, Jour(c.Periode.second));
  }
}

TEST_F(ServiceJourFerie, RetraitDUnePeriode) {
  const TCasIntervalle cas[] = {
      {"au milieu : coupé en deux", {{10, 15}}, {12, 13}, {{10, 11}, {14, 15}}},
      {"exactement ses dates : supprimé", {{10, 15}}, {10, 15}, {}},
      {"sur son début", {{10, 15}}, {8, 12}, {{13, 15}}},
      {"sur sa fin", {{10, 15}}, {13, 20}, {{10, 12}}},
      {"à côté : inchangé", {{10, 15}}, {1, 9}, {{10, 15}}},
      {"sur trois jours fériés", {{1, 3}, {5, 8}, {10, 12}}, {2, 11}, {{1, 1}, {12, 12}}},
  };
  for (const TCasIntervalle& c : cas) {
    SCOPED_TRACE(c.Cas);
    Vider();
    for (const TJours& j : c.Avant) Ferie(j);
    ASSERT_EQ(Refus([&] { Service->SupprimerPeriode(Jour(c.Periode.first), Jour(c.Periode.second)); }), "");
    EXPECT_EQ(Etat(), c.Apres);
  }
  // The cut keeps the holiday's article for its first part.
  Vider();
  const uint32_t n = Ferie({10, 15});
  const uint32_t ident = Xi->XiJourFerie->Contenu(n)->Ident;
  ASSERT_EQ(Refus([&] { Service->SupprimerPeriode(Jour(12), Jour(13)); }), "");
  ASSERT_NE(Xi->XiJourFerie->Contenu(n), nullptr);
  EXPECT_EQ(Xi->XiJourFerie->Contenu(n)->Ident, ident);
  EXPECT_EQ(Xi->XiJourFerie->Contenu(n)->DateFin, Jour(11));
}

TEST_F(ServiceJourFerie, SeulsLesJoursDeLAnneeRestent) {
  const TCasIntervalle cas[] = {
      {"déborde des deux côtés", {{1, 30}}, {5, 20}, {{5, 20}}},
      {"déborde après", {{15, 25}}, {5, 20}, {{15, 20}}},
      {"tout avant", {{1, 3}}, {5, 20}, {}},
      {"commence le dernier jour", {{20, 25}}, {5, 20}, {{20, 20}}},
      {"déborde avant", {{2, 6}}, {5, 20}, {{5, 6}}},
      {"dedans : inchangé", {{6, 7}}, {5, 20}, {{6, 7}}},
      {"tout après", {{21, 22}}, {5, 20}, {}},
      {"plusieurs à la fois", {{1, 3}, {4, 6}, {10, 11}, {19, 25}}, {5, 20}, {{5, 6}, {10, 11}, {19, 20}}},
  };
  for (const TCasIntervalle& c : cas) {
    SCOPED_TRACE(c.Cas);
    Vider();
    for (const TJours& j : c.Avant) Ferie(j);
    ASSERT_EQ(Refus([&] { Service->SupprimerHorsDates(Jour(c.Periode.first), Jour(c.Periode.second)); }), "");
    EXPECT_EQ(Etat(), c.Apres);
  }
}

// An interval whose start is after its end is refused, where it would store a reversed holiday, split holidays for
// nothing, or delete every holiday.
TEST_F(ServiceJourFerie, Refus) {
  Ferie({10, 15});
  Ferie({20, 22});
  const uint32_t inexistant = 99999;
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiJourFerie,
      {{"numéro 0", [&] { Service->Supprimer(0); }, "Exception: Article inexistant"},
       {"numéro inexistant", [&] { Service->Supprimer(inexistant); }, "Exception: Article inexistant"},
       {"ajout à l'envers", [&] { Service->Ajouter(Jour(12), Jour(10), cree); }, "TResultatBaseContexteIncorrect"},
       {"retrait à l'envers", [&] { Service->SupprimerPeriode(Jour(14), Jour(11)); }, "TResultatBaseContexteIncorrect"},
       {"année à l'envers", [&] { Service->SupprimerHorsDates(Jour(30), Jour(1)); },
        "TResultatBaseContexteIncorrect"}});
  EXPECT_EQ(cree, 0u);
  ASSERT_EQ(Refus([&] { Service->Supprimer(Xi->XiJourFerie->Numeros().Items().front()); }), "");
  EXPECT_EQ(Etat().size(), 1u);
}

// Two holidays stored overlapping (the table keeps only first days apart): trimming both to the same first day is
// refused by the table at the second, and the first change is undone with it, though the caller's transaction
// commits.
TEST_F(ServiceJourFerie, UnRefusDeLaTableDefaitToutLOperation) {
  Ferie({1, 10});
  Ferie({3, 12});
  const uint64_t avant = EmpreintePlanning(*Xi);
  const auto etat = Etat();
  bool refuse = false;
  AppelEnTransaction(*Xi, [&] {
    try {
      Service->SupprimerHorsDates(Jour(5), Jour(20));
    } catch (const std::exception&) {
      refuse = true;
    }
  });
  EXPECT_TRUE(refuse);
  EXPECT_EQ(Etat(), etat);
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
}

TEST_F(ServiceJourFerie, GardeDistante) {
  const uint32_t n = Ferie({10, 15});
  const auto avant = Articles(Xi->XiJourFerie);
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"ajout", [&] { Distant<IServiceJourFerie>()->Ajouter(Jour(16), Jour(18), cree); }},
      {"retrait", [&] { Distant<IServiceJourFerie>()->SupprimerPeriode(Jour(12), Jour(12)); }},
      {"hors dates", [&] { Distant<IServiceJourFerie>()->SupprimerHorsDates(Jour(1), Jour(11)); }},
      {"suppression", [&] { Distant<IServiceJourFerie>()->Supprimer(n); }},
  };
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Articles(Xi->XiJourFerie), avant);
  }
  Connecter(Modification);
  EXPECT_EQ(TexteRefus(*Xi, cas[0].Appel), "");
  EXPECT_EQ(Etat(), (std::vector<TJours>{{10, 18}}));
  EXPECT_EQ(cree, Xi->XiJourFerie->Numeros().Items().front());
  EXPECT_EQ(TexteRefus(*Xi, cas[1].Appel), "");
  EXPECT_EQ(Etat(), (std::vector<TJours>{{10, 11}, {13, 18}}));
}

}  // namespace
}  // namespace korvo::tests
