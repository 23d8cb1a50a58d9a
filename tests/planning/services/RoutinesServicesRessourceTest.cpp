// The guarded resource service routines against a resource service double that succeeds, raises, or refuses for
// lack of rights: the answer of each routine, the rights flag, the skipped and empty calls, the failed numbers.
#include "planning/services/RoutinesServicesRessource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RessourcesEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/services/ResultatBase.h"

namespace korvo::tests {
namespace {

enum class TComportementRoutine { Reussit, Leve, Droits };

// The resource service whose routed methods follow the behaviour asked and count their calls.
class TServiceRessourceRoutines : public TServiceRessource {
  KORVO_CLASSE(TServiceRessourceRoutines, TServiceRessource)
 public:
  using TServiceRessource::TServiceRessource;

  void Modifier(uint32_t, TypeRessource&) override { Agir(); }
  void ModifierNom(uint32_t, const std::string&) override { Agir(); }
  void ModifierEffectifSaisi(uint32_t, int32_t) override { Agir(); }
  void ModifierIdentifiant(uint32_t, const std::string&) override { Agir(); }
  void ModifierLibelleLong(uint32_t, const std::string&) override { Agir(); }
  void MettreAJourDomaineModifie(uint32_t, bool, const TypeDomaine&) override { Agir(); }
  TRef<IResultat> SupprimerTousLesLiens(uint32_t, TypeOptionOperationTableau) override {
    Agir();
    return nullptr;
  }
  TRef<IResultat> AjouterUneDisponibilite(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t, int32_t,
                                          int32_t, int32_t, TypeResultatModificationDisponibilite& issue) override {
    Agir();
    issue = RMI_Partielle;
    return nullptr;
  }
  TRef<IResultat> EnleverUneDisponibilite(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t, int32_t,
                                          int32_t, int32_t, TypeResultatModificationDisponibilite& issue) override {
    Agir();
    issue = RMI_Protege;
    return nullptr;
  }
  TRef<IResultat> SupprimerTableau(const TTableau& ressources, TypeOptionOperationTableau) override {
    Agir();
    if (Echecs.empty()) return nullptr;
    TRef<TResultatOperationTableau> resultat(CreerRef<TResultatOperationTableau>());
    for (uint32_t n : Echecs) resultat->AjouterErreur(n);
    Recus = ressources;
    return TRef<IResultat>(resultat.get());
  }

  TComportementRoutine Comportement = TComportementRoutine::Reussit;
  int Appels = 0;
  std::vector<uint32_t> Echecs;
  TTableau Recus;

 private:
  void Agir() {
    ++Appels;
    if (Comportement == TComportementRoutine::Leve) throw Exception("refus du service");
    if (Comportement == TComportementRoutine::Droits)
      throw EResultatAnnulation(TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>().get()));
  }
};

struct TRoutinesEssai : TRequetesAvantBase, TBaseServicesEssai {
  TRoutinesEssai() {
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
    RefusDroitsInsuffisants() = false;
  }
  ~TRoutinesEssai() {
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    RefusDroitsInsuffisants() = false;
    SuiviPublicationObligatoire() = Suivi;
  }
  TBaseEnCours EnCours{*Xi};
  TRef<TServiceRessourceRoutines> Service{
      TServiceInvocable::CreerService<TServiceRessourceRoutines>(&Liste, nullptr, Xi.get())};
  std::function<bool()> Suivi = SuiviPublicationObligatoire();
};

// Each routine's answer as a number: 1/0 for true/false, the outcome code for availabilities.
struct TRoutine {
  const char* Nom;
  std::function<int()> Appel;
  int SiReussit;
  bool DroitsSignales;
  bool Disponibilite = false;
};

TEST(RoutinesServicesRessource, TableDesRoutines) {
  TypeRessource r;
  const TypeDomaine semaines = TypeDomaine::Intervalle(1, 4);
  const std::vector<TRoutine> routines = {
      {"Modifier", [&] { return int{RessourceModifier(7, r)}; }, 1, false},
      {"ModifierNom", [] { return int{RessourceModifierNom(7, "N")}; }, 1, true},
      {"ModifierEffectifSaisi", [] { return int{RessourceModifierEffectifSaisi(7, 30)}; }, 1, false},
      {"ModifierIdentifiant", [] { return int{RessourceModifierIdentifiant(7, "ID")}; }, 1, false},
      {"ModifierLibelleLong", [] { return int{RessourceModifierLibelleLong(7, "L")}; }, 1, false},
      {"MettreAJourDomaineModifie", [&] { return int{RessourceMettreAJourDomaineModifie(7, false, semaines)}; }, 1,
       false},
      {"SupprimerTousLesLiens", [] { return int{RessourceSupprimerTousLesLiens(7)}; }, 1, false},
      {"AjouterUneDisponibilite",
       [&] { return int{RessourceAjouterUneDisponibilite(7, GRDisponibilite, semaines, 0, 1, 2, 3)}; }, RMI_Partielle,
       false, true},
      {"EnleverUneDisponibilite",
       [&] { return int{RessourceEnleverUneDisponibilite(7, GRDisponibilite, semaines, 0, 1, 2, 3)}; }, RMI_Protege,
       false, true},
      {"SupprimerTableau",
       [] {
         return int{RessourceSupprimerTableau({7, 8})};
       },
       1, false},
  };
  for (const TRoutine& routine : routines)
    for (TComportementRoutine comportement :
         {TComportementRoutine::Reussit, TComportementRoutine::Leve, TComportementRoutine::Droits}) {
      SCOPED_TRACE(std::string(routine.Nom) + " " + std::to_string(static_cast<int>(comportement)));
      TRoutinesEssai e;
      e.Service->Comportement = comportement;
      const int echec = routine.Disponibilite ? int{RMI_Erreur} : 0;
      EXPECT_EQ(routine.Appel(), comportement == TComportementRoutine::Reussit ? routine.SiReussit : echec);
      EXPECT_EQ(e.Service->Appels, 1);
      EXPECT_EQ(RefusDroitsInsuffisants(), comportement == TComportementRoutine::Droits && routine.DroitsSignales);
    }
}

// Adding weeks while the follow-up of publication is optional makes no call; removing them does.
TEST(RoutinesServicesRessource, DomaineModifieSansSuiviObligatoire) {
  TRoutinesEssai e;
  SuiviPublicationObligatoire() = [] { return false; };
  EXPECT_FALSE(RessourceMettreAJourDomaineModifie(7, true, TypeDomaine::Intervalle(1, 2)));
  EXPECT_EQ(e.Service->Appels, 0);
  EXPECT_TRUE(RessourceMettreAJourDomaineModifie(7, false, TypeDomaine::Intervalle(1, 2)));
  EXPECT_EQ(e.Service->Appels, 1);
  SuiviPublicationObligatoire() = [] { return true; };
  EXPECT_TRUE(RessourceMettreAJourDomaineModifie(7, true, TypeDomaine::Intervalle(1, 2)));
  EXPECT_EQ(e.Service->Appels, 2);
}

// No resource: no call and true. A failed batch hands its failed numbers to the caller's list.
TEST(RoutinesServicesRessource, SuppressionEnTableau) {
  TRoutinesEssai e;
  std::vector<uint32_t> restees = {1};
  EXPECT_TRUE(RessourceSupprimerTableau({}, &restees));
  EXPECT_EQ(e.Service->Appels, 0);
  e.Service->Echecs = {8};
  EXPECT_FALSE(RessourceSupprimerTableau({7, 8}, &restees));
  EXPECT_EQ(e.Service->Recus, (std::vector<uint32_t>{7, 8}));
  EXPECT_EQ(restees, (std::vector<uint32_t>{1, 8}));
}

}  // namespace
}  // namespace korvo::tests
