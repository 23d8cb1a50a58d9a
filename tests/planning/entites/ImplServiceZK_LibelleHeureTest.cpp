// The hour-label and sequence-label services: their contracts, the labels and flags they set, the end flag of the
// place before set through the next place's element, unequal arrays refused, and the remote guard.
#include "planning/entites/ImplServiceZK_LibelleHeure.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/entites/ImplServiceZK_LibelleSequence.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_LibelleSequence.h"
#include "planning/schema/ParametresZK_Temps.h"

namespace korvo::tests {
namespace {

using TMethodeTableau = void (IServiceLibelleHeure::*)(const std::vector<int32_t>&, const std::vector<uint8_t>&,
                                                       const std::vector<uint8_t>&);
using TMethodeTableauSequence = void (IServiceLibelleSequence::*)(const std::vector<int32_t>&,
                                                                  const std::vector<uint8_t>&);
using TSetterHeure = void (TParametresLibelleHeure::*)(TypePositionPlage, int32_t, bool);
// Each array method of visibility with the flag it sets and that flag's setter.
const std::vector<
    std::tuple<const char*, TMethodeTableau, TMethodeTableauSequence, bool TypeLibelleHeure::*, TSetterHeure>>
    kVisibilites = {
        {"écran", &IServiceLibelleHeure::ModifierTableauVisibleEcranVesk,
         &IServiceLibelleSequence::ModifierTableauVisibleEcranVesk, &TypeLibelleHeure::VisibleEcranVesk,
         &TParametresLibelleHeure::SetVisibleEcranVesk},
        {"impression", &IServiceLibelleHeure::ModifierTableauVisibleImpressionVesk,
         &IServiceLibelleSequence::ModifierTableauVisibleImpressionVesk, &TypeLibelleHeure::VisibleImpressionVesk,
         &TParametresLibelleHeure::SetVisibleImpressionVesk},
        {"écran planning", &IServiceLibelleHeure::ModifierTableauVisibleEcranPlanning,
         &IServiceLibelleSequence::ModifierTableauVisibleEcranPlanning, &TypeLibelleHeure::VisibleEcranPlanning,
         &TParametresLibelleHeure::SetVisibleEcranPlanning},
        {"impression planning", &IServiceLibelleHeure::ModifierTableauVisibleImpressionPlanning,
         &IServiceLibelleSequence::ModifierTableauVisibleImpressionPlanning,
         &TypeLibelleHeure::VisibleImpressionPlanning, &TParametresLibelleHeure::SetVisibleImpressionPlanning}};

class ServicesLibelles : public EntitesServies {
 protected:
  const TypeParametresLibelleHeure& Heures() { return Xi->ParametresLibelleHeure->Valeurs(); }
  const TypeParametresLibelleSequence& Sequences() { return Xi->ParametresLibelleSequence->Valeurs(); }
  int32_t DernierePlace() { return Xi->ParametresTemps->GetPlacesParJour() - 1; }
  TRef<IServiceLibelleHeure> Heure{korvo::ServiceLibelleHeure(*Liste)};
  TRef<IServiceLibelleSequence> Sequence{korvo::ServiceLibelleSequence(*Liste)};
};

TEST_F(ServicesLibelles, ContratsEtAccesseurs) {
  VerifierContrat<IServiceLibelleHeure>(
      "{CD0B359F-5476-4F45-80D4-4CC031882542}",
      {"ModifierHoraire", "ModifierVisibleEcranVesk", "ModifierVisibleImpressionVesk", "ModifierVisibleEcranPlanning",
       "ModifierVisibleImpressionPlanning", "ModifierTableauHoraire", "ModifierTableauVisibleEcranVesk",
       "ModifierTableauVisibleImpressionVesk", "ModifierTableauVisibleEcranPlanning",
       "ModifierTableauVisibleImpressionPlanning"});
  VerifierContrat<IServiceLibelleSequence>(
      "{E4E52FDE-D224-4237-8BC5-9A3FE25B3EDE}",
      {"ModifierLibelle", "ModifierVisibleEcranVesk", "ModifierVisibleImpressionVesk", "ModifierVisibleEcranPlanning",
       "ModifierVisibleImpressionPlanning", "ModifierTableauLibelle", "ModifierTableauVisibleEcranVesk",
       "ModifierTableauVisibleImpressionVesk", "ModifierTableauVisibleEcranPlanning",
       "ModifierTableauVisibleImpressionPlanning"});
  ASSERT_NE(dynamic_cast<TServiceLibelleHeure*>(Heure.get()), nullptr);
  ASSERT_NE(dynamic_cast<TServiceLibelleSequence*>(Sequence.get()), nullptr);
  EXPECT_EQ(korvo::ServiceLibelleHeure(*Xi).get(), Heure.get());
  EXPECT_EQ(korvo::ServiceLibelleSequence(*Xi).get(), Sequence.get());
}

TEST_F(ServicesLibelles, Horaires) {
  TypeParametresLibelleHeure attendu = Heures();
  EXPECT_EQ(Refus([&] {
              Heure->ModifierHoraire(H_Fin, 4, "12h05");
              Heure->ModifierVisibleImpressionPlanning(H_Debut, 4, !attendu.Debut[4].VisibleImpressionPlanning);
              Heure->ModifierTableauHoraire({1, 2}, {"8h10", "9h10"}, {"9h05", "10h05"});
            }),
            "");
  attendu.Fin[4].Libelle = "12h05";
  attendu.Debut[4].VisibleImpressionPlanning = !attendu.Debut[4].VisibleImpressionPlanning;
  attendu.Debut[1].Libelle = "8h10";
  attendu.Debut[2].Libelle = "9h10";
  attendu.Fin[1].Libelle = "9h05";
  attendu.Fin[2].Libelle = "10h05";
  EXPECT_EQ(Heures(), attendu);
}

// For each place p the start flag; the end flag of p - 1 from the element of p, but for the first element and the
// last place of the day; from the previous element's end value when place 0 is among the places.
TEST_F(ServicesLibelles, VisibilitesParTableau) {
  ASSERT_GT(DernierePlace(), 3);
  const int32_t d = DernierePlace();
  struct TCas {
    const char* Cas;
    std::vector<int32_t> Places;
    std::vector<uint8_t> Debuts, Fins;
    std::vector<std::tuple<TypePositionPlage, int32_t, bool>> Changes;
  };
  const TCas cas[] = {
      {"avec la place 0",
       {0, 1, 2},
       {1, 0, 1},
       {1, 0, 1},
       {{H_Debut, 0, true}, {H_Debut, 1, false}, {H_Debut, 2, true}, {H_Fin, 0, true}, {H_Fin, 1, false}}},
      {"sans la place 0", {1, 2}, {0, 1}, {0, 1}, {{H_Debut, 1, false}, {H_Debut, 2, true}, {H_Fin, 1, true}}},
      {"dernière place", {d - 1, d}, {1, 0}, {1, 0}, {{H_Debut, d - 1, true}, {H_Debut, d, false}}},
      {"vide", {}, {}, {}, {}}};
  for (const auto& v : kVisibilites) {
    const char* nom = std::get<0>(v);
    const TMethodeTableau methode = std::get<1>(v);
    bool TypeLibelleHeure::*champ = std::get<3>(v);
    const TSetterHeure setter = std::get<4>(v);
    for (const TCas& c : cas) {
      SCOPED_TRACE(std::string(nom) + ", " + c.Cas);
      // Every flag the opposite of what the call may set, so that each change shows.
      AppelEnTransaction(*Xi, [&] {
        for (int32_t p = 0; p <= d; ++p)
          for (TypePositionPlage pos : {H_Debut, H_Fin}) {
            bool inverse = true;
            for (const auto& [cp, cplace, cv] : c.Changes)
              if (cp == pos && cplace == p) inverse = !cv;
            ((*Xi->ParametresLibelleHeure).*setter)(pos, p, inverse);
          }
      });
      TypeParametresLibelleHeure attendu = Heures();
      for (const auto& [pos, place, valeur] : c.Changes)
        (pos == H_Debut ? attendu.Debut : attendu.Fin)[place].*champ = valeur;
      EXPECT_EQ(Refus([&] { (Heure.get()->*methode)(c.Places, c.Debuts, c.Fins); }), "");
      EXPECT_EQ(Heures(), attendu);
    }
  }
}

TEST_F(ServicesLibelles, LibellesDeSequences) {
  TypeParametresLibelleSequence attendu = Sequences();
  EXPECT_EQ(Refus([&] {
              Sequence->ModifierLibelle(3, "");
              Sequence->ModifierTableauLibelle({4, 5}, {"M5", ""});
              Sequence->ModifierVisibleEcranPlanning(6, !attendu.Sequences[6].VisibleEcranPlanning);
            }),
            "");
  attendu.Sequences[3].Libelle = "-";
  attendu.Sequences[4].Libelle = "M5";
  attendu.Sequences[5].Libelle = "-";
  attendu.Sequences[6].VisibleEcranPlanning = !attendu.Sequences[6].VisibleEcranPlanning;
  EXPECT_EQ(Sequences(), attendu);
  for (const auto& v : kVisibilites) {
    SCOPED_TRACE(std::get<0>(v));
    const TMethodeTableauSequence methode = std::get<2>(v);
    bool TypeLibelleHeure::*champ = std::get<3>(v);
    attendu = Sequences();
    attendu.Sequences[1].*champ = !(attendu.Sequences[1].*champ);
    attendu.Sequences[2].*champ = !(attendu.Sequences[2].*champ);
    EXPECT_EQ(Refus([&] {
                (Sequence.get()->*methode)({1, 2}, {static_cast<uint8_t>(attendu.Sequences[1].*champ),
                                                    static_cast<uint8_t>(attendu.Sequences[2].*champ)});
              }),
              "");
    EXPECT_EQ(Sequences(), attendu);
  }
}

// Companion arrays of another length than the places are refused before anything changes.
TEST_F(ServicesLibelles, TableauxInegauxRefuses) {
  const auto heures = Heures();
  const auto sequences = Sequences();
  const std::pair<const char*, std::function<void()>> cas[] = {
      {"horaires de fin courts",
       [&] {
         Heure->ModifierTableauHoraire({1, 2}, {"8h", "9h"}, {"9h"});
       }},
      {"horaires de début longs",
       [&] {
         Heure->ModifierTableauHoraire({1}, {"8h", "9h"}, {"9h"});
       }},
      {"visibles de fin courts",
       [&] {
         Heure->ModifierTableauVisibleEcranVesk({0, 1, 2}, {1, 1, 1}, {1, 1});
       }},
      {"visibles de début courts",
       [&] {
         Heure->ModifierTableauVisibleImpressionPlanning({1, 2}, {1}, {1, 1});
       }},
      {"libellés courts",
       [&] {
         Sequence->ModifierTableauLibelle({1, 2}, {"A"});
       }},
      {"visibles longs", [&] {
         Sequence->ModifierTableauVisibleEcranVesk({1}, {0, 0});
       }}};
  for (const auto& [nom, appel] : cas) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(Refus(appel), "TResultatBaseContexteIncorrect");
    EXPECT_EQ(Heures(), heures);
    EXPECT_EQ(Sequences(), sequences);
  }
}

TEST_F(ServicesLibelles, GardeDistante) {
  const auto heures = Heures();
  const auto sequences = Sequences();
  Connecter(Consultation);
  const std::pair<const char*, std::function<void()>> cas[] = {
      {"horaire", [&] { Distant<IServiceLibelleHeure>()->ModifierHoraire(H_Debut, 1, "7h55"); }},
      {"visibles", [&] { Distant<IServiceLibelleHeure>()->ModifierTableauVisibleEcranVesk({1}, {0}, {0}); }},
      {"libellé", [&] { Distant<IServiceLibelleSequence>()->ModifierLibelle(2, "M2"); }},
      {"visible", [&] { Distant<IServiceLibelleSequence>()->ModifierVisibleImpressionVesk(2, false); }}};
  for (const auto& [nom, appel] : cas) {
    SCOPED_TRACE(nom);
    EXPECT_THROW(appel(), EResultatAnnulation);
    EXPECT_EQ(Heures(), heures);
    EXPECT_EQ(Sequences(), sequences);
  }
  Connecter(Modification);
  Distant<IServiceLibelleHeure>()->ModifierHoraire(H_Debut, 1, "7h55");
  Distant<IServiceLibelleSequence>()->ModifierLibelle(2, "");
  EXPECT_EQ(Xi->ParametresLibelleHeure->GetHoraire(H_Debut, 1), "7h55");
  EXPECT_EQ(Xi->ParametresLibelleSequence->GetHoraire(2), "-");
}

}  // namespace
}  // namespace korvo::tests
