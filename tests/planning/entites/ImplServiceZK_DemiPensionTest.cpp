// The lunch-break settings service: its contract, each setting, the resource kinds that switch the lunch break on
// or off, spacings left alone when unchanged, two active pauses never at one place, and the remote guard.
#include "planning/entites/ImplServiceZK_DemiPension.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/ParametresZK_DemiPension.h"

namespace korvo::tests {
namespace {

class ServiceDemiPension : public EntitesServies {
 protected:
  const TypeParametresDemiPension& Valeurs() { return Xi->ParametresDemiPension->Valeurs(); }
  TRef<IServiceDemiPension> Service{korvo::ServiceDemiPension(*Liste)};
};

TEST_F(ServiceDemiPension, ContratEtAccesseurs) {
  VerifierContrat<IServiceDemiPension>(
      "{C2F123DC-D14F-4CBB-8F8C-38690E1C7882}",
      {"ModifierActivation", "ModifierDebut", "ModifierFin", "ModifierDureeService", "ModifierGenresRessources",
       "ModifierRegroupementAutourDP", "ModifierEspacementMinimumClasse", "ModifierEspacementMinimumProfesseur",
       "ModifierPlaceDemiJournee", "ModifierPauseActive", "ModifierPausePlace"});
  ASSERT_NE(dynamic_cast<TServiceDemiPension*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceDemiPension(*Xi).get(), Service.get());
}

TEST_F(ServiceDemiPension, Reglages) {
  TypeParametresDemiPension attendu = Valeurs();
  EXPECT_EQ(Refus([&] {
              Service->ModifierDebut(attendu.Debut + 1);
              Service->ModifierFin(attendu.Fin + 2);
              Service->ModifierDureeService(attendu.Duree + 3);
              Service->ModifierRegroupementAutourDP(!attendu.RegroupementAutourDP);
              Service->ModifierEspacementMinimumClasse(attendu.EspacementMinimumClasse + 1);
              Service->ModifierEspacementMinimumProfesseur(attendu.EspacementMinimumProfesseur + 2);
              Service->ModifierPlaceDemiJournee(attendu.PlaceDemiJournee + 1);
            }),
            "");
  attendu.Debut += 1;
  attendu.Fin += 2;
  attendu.Duree += 3;
  attendu.RegroupementAutourDP = !attendu.RegroupementAutourDP;
  attendu.EspacementMinimumClasse += 1;
  attendu.EspacementMinimumProfesseur += 2;
  attendu.PlaceDemiJournee += 1;
  EXPECT_EQ(Valeurs(), attendu);
  // The same spacings again: nothing written.
  int32_t ecritures = 0;
  const TypeCallbackNotification compter(this, [&](TPublisher*, const TypeCheminEvenement&, void*) { ++ecritures; });
  const char* const noms[] = {"AESPACEMENTMINIMUMCLASSE", "AESPACEMENTMINIMUMPROFESSEUR"};
  for (const char* nom : noms)
    ASSERT_TRUE(Xi->Publisher().GestionAbonnementParametreBase(true, Xi->ParametresDemiPension, cNotifApresModification,
                                                               nom, compter));
  EXPECT_EQ(Refus([&] {
              Service->ModifierEspacementMinimumClasse(attendu.EspacementMinimumClasse);
              Service->ModifierEspacementMinimumProfesseur(attendu.EspacementMinimumProfesseur);
            }),
            "");
  EXPECT_EQ(ecritures, 0);
  EXPECT_EQ(Valeurs(), attendu);
  EXPECT_EQ(Refus([&] { Service->ModifierEspacementMinimumClasse(attendu.EspacementMinimumClasse + 1); }), "");
  EXPECT_EQ(ecritures, 1);
  for (const char* nom : noms)
    EXPECT_TRUE(Xi->Publisher().GestionAbonnementParametreBase(false, Xi->ParametresDemiPension,
                                                               cNotifApresModification, nom, compter));
}

// The kinds decide the activation, whatever it was before.
TEST_F(ServiceDemiPension, GenresRessourcesEtActivation) {
  const struct {
    const char* Cas;
    bool Avant;
    TypeGenresRessourcesEx Genres;
    bool Apres;
  } cas[] = {{"vide, activée", true, 0, false},
             {"professeurs, désactivée", false, GenreEnEnsemble(ProfesseurEx), true},
             {"classes et professeurs, activée", true,
              static_cast<TypeGenresRessourcesEx>(GenreEnEnsemble(ClasseEx) | GenreEnEnsemble(ProfesseurEx)), true},
             {"vide, désactivée", false, 0, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus([&] {
                Service->ModifierActivation(c.Avant);
                Service->ModifierGenresRessources(c.Genres);
              }),
              "");
    EXPECT_EQ(Valeurs().GenresRessources, c.Genres);
    EXPECT_EQ(Valeurs().Activation, c.Apres);
  }
}

TEST_F(ServiceDemiPension, PausesJamaisALaMemePlace) {
  AppelEnTransaction(*Xi, [&] {
    for (TypePause p = 1; p <= 4; ++p) {
      Service->ModifierPauseActive(p, false);
      Service->ModifierPausePlace(p, 10 + p);
    }
    Service->ModifierPauseActive(3, true);
  });
  const struct {
    const char* Cas;
    bool Pause3Active;
    int32_t Place;
    int32_t Pause2Apres;
  } cas[] = {{"sur la pause 3 active", true, 13, 12},
             {"sur sa propre place", true, 12, 12},
             {"sur une place libre", true, 20, 20},
             {"sur la pause 3 inactive", false, 13, 13}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus([&] {
                Service->ModifierPauseActive(3, c.Pause3Active);
                Service->ModifierPausePlace(2, c.Place);
              }),
              "");
    EXPECT_EQ(Xi->ParametresDemiPension->GetPausePlace(2), c.Pause2Apres);
    EXPECT_EQ(Xi->ParametresDemiPension->GetPausePlace(3), 13);
    EXPECT_EQ(Xi->ParametresDemiPension->GetPauseActive(3), c.Pause3Active);
  }
}

TEST_F(ServiceDemiPension, GardeDistante) {
  const TypeParametresDemiPension avant = Valeurs();
  Connecter(Consultation);
  const std::pair<const char*, std::function<void()>> cas[] = {
      {"activation", [&] { Distant<IServiceDemiPension>()->ModifierActivation(!avant.Activation); }},
      {"genres", [&] { Distant<IServiceDemiPension>()->ModifierGenresRessources(0); }},
      {"pause", [&] { Distant<IServiceDemiPension>()->ModifierPausePlace(1, avant.PausePlace[0] + 1); }}};
  for (const auto& [nom, appel] : cas) {
    SCOPED_TRACE(nom);
    EXPECT_THROW(appel(), EResultatAnnulation);
    EXPECT_EQ(Valeurs(), avant);
  }
  Connecter(Modification);
  Distant<IServiceDemiPension>()->ModifierDebut(avant.Debut + 1);
  EXPECT_EQ(Valeurs().Debut, avant.Debut + 1);
}

}  // namespace
}  // namespace korvo::tests
