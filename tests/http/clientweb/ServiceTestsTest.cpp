// The tests service on a served planning whose base holds two placed courses of one teacher on overlapping places
// and common weeks: the options of each genre, the repair by an administrator (committed to the base file), the
// detecting runs and the refusals.
#include "http/clientweb/ImplServiceZK_Tests.h"

#include <gtest/gtest.h>

#include <vector>

#include "BaseEnCoursEssai.h"
#include "ClientOctetsEssai.h"
#include "PlanningServiEssai.h"
#include "ProgrammeServeurEssai.h"
#include "http/clientweb/ClientWeb.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/services/ResultatBase.h"
#include "planning/verification/FabriqueVerificationZK.h"
#include "planning/verification/Verification.h"

namespace korvo::tests {
namespace {

TEST(ServiceTests, OptionsParGenre) {
  struct Cas {
    TypeGenreVerification Genre;
    uint8_t Options;
  };
  for (const Cas& c : {Cas{AvecReparation, 9}, Cas{AvecExtraction, 8}, Cas{AvecArret, 10}})
    EXPECT_EQ(TServiceTests::OptionsVerification(c.Genre), c.Options) << static_cast<int>(c.Genre);
}

class ServiceTestsBase : public PlanningServiEssai {
 protected:
  ServiceTestsBase() {
    InitialiserResultatBase();
    InitialiserVerification();
    InitialiserClientWeb();
    Verificateur = TFabriqueVerificationBaseServieZK().CreerVerificateur(*Xi);
    Net->SetVerificateur(Verificateur.get());
    Service = TServiceInvocable::CreerService<TServiceTests>(
        &ListeTests, Net.get(), Xi.get(),
        TRef<ISourceUtilisateurs>(CreerRef<TSourceUtilisateursBaseUTI>(base.Xi.get())));
    const TypeDomaine annee = TypeDomaine::Intervalle(1, 10);
    AppelEnTransaction(*Xi, [&] {
      Xi->ParametresTemps->SetDomaine(DomaineAnneeComplete);
      const uint32_t prof = P->Ressource(Professeur, "PROF");
      Premier = P->Cours(Pose, 0, 2, annee);
      std::ignore = P->Affecter(Premier, prof, annee);
      Second = P->Cours(Pose, 1, 2, TypeDomaine::Intervalle(5, 15));
      std::ignore = P->Affecter(Second, prof, TypeDomaine::Intervalle(5, 15));
    });
    Admin = Utilisateur(base.Groupes()->NumeroGroupeAdministration());
    Modif = UtilisateurTousDroits(GA_Modif);
    Consult = UtilisateurTousDroits(GA_Consult);
  }
  ~ServiceTestsBase() override {
    Net->SetVerificateur(nullptr);
    ListeTests.Vider();
  }

  // The call by the user: the text of its refusal (empty when it returns), its courses and its answer.
  std::string Verifier(uint32_t AUtilisateur, TypeGenreVerification AGenre, IServiceTests* AService = nullptr) {
    Connecter(AUtilisateur);
    Cours = {9999};
    Resultat = false;
    IServiceTests* s = AService ? AService : Service.get();
    return RefusEnTransaction(*Xi, [&] { s->VerifierBase(AGenre, Cours, Resultat); });
  }
  int32_t Place(uint32_t ACours) { return Xi->XiCours->Contenu(ACours)->Place; }

  TBaseEnCours EnCours{*Xi};
  TListeProxiesServicesInvocables ListeTests;
  TRef<IVerificateurNetBase> Verificateur;
  TRef<TServiceTests> Service;
  uint32_t Premier = 0, Second = 0, Admin = 0, Modif = 0, Consult = 0;
  std::vector<uint32_t> Cours;
  bool Resultat = false;
};

// An administrator's repair takes the first course off the grid, answers it and true, and the base file holds it.
TEST_F(ServiceTestsBase, ReparationParUnAdministrateur) {
  const int32_t nonPlace = Xi->ParametresTemps->GetPlacesParSemaine();
  EXPECT_EQ(Verifier(Admin, AvecReparation), "");
  EXPECT_TRUE(Resultat);
  EXPECT_EQ(Cours, std::vector<uint32_t>{Premier});
  EXPECT_EQ(Place(Premier), nonPlace);
  EXPECT_EQ(Place(Second), 1);
  const uint32_t ident = Xi->XiCours->IdentDeNumero(Premier);
  ASSERT_TRUE(LireBaseDuFichier(dossier / "Lycee.zek", false, [&](TBaseXiZK& relue) {
    const uint32_t n = relue.XiCours->NumeroDIdent(ident);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(relue.XiCours->Contenu(n)->Place, nonPlace);
  }));
  // Repaired, the base is sound.
  EXPECT_EQ(Verifier(Admin, AvecExtraction), "");
  EXPECT_FALSE(Resultat);
  EXPECT_TRUE(Cours.empty());
}

// Without repair nothing moves and nothing is listed as repaired; the defect is told.
TEST_F(ServiceTestsBase, SansReparationRienNeBouge) {
  const uint64_t avant = EmpreintePlanning(*Xi);
  for (TypeGenreVerification genre : {AvecArret, AvecExtraction}) {
    SCOPED_TRACE(static_cast<int>(genre));
    EXPECT_EQ(Verifier(Modif, genre), "");
    EXPECT_TRUE(Resultat);
    EXPECT_TRUE(Cours.empty());
    EXPECT_EQ(EmpreintePlanning(*Xi), avant);
    EXPECT_EQ(Place(Premier), 0);
    EXPECT_EQ(Place(Second), 1);
  }
}

// A consultation profile is refused every run; a repair only for an administrator; a genre outside the three from
// the wire; the base unchanged each time.
TEST_F(ServiceTestsBase, Refus) {
  TRef<IServiceTests> distant = ClientOctets<IServiceTests>(&ListeTests);
  struct Cas {
    uint32_t Utilisateur;
    TypeGenreVerification Genre;
    bool Distant;
    const char* Refus;
  };
  const uint64_t avant = EmpreintePlanning(*Xi);
  for (const Cas& c : {Cas{Consult, AvecArret, false, "TResultatBaseDroitsInsuffisants"},
                       Cas{Consult, AvecExtraction, true, "TResultatBaseDroitsInsuffisants"},
                       Cas{Modif, AvecReparation, false, "TResultatBaseDroitsInsuffisants"},
                       Cas{Modif, AvecReparation, true, "TResultatBaseDroitsInsuffisants"},
                       Cas{0, AvecReparation, false, "TResultatBaseDroitsInsuffisants"},
                       Cas{Admin, static_cast<TypeGenreVerification>(7), false, "TResultatBaseContexteIncorrect"},
                       Cas{Admin, static_cast<TypeGenreVerification>(3), true, "TResultatBaseContexteIncorrect"}}) {
    SCOPED_TRACE(std::to_string(c.Utilisateur) + " " + std::to_string(c.Genre) + (c.Distant ? " distant" : ""));
    EXPECT_EQ(Verifier(c.Utilisateur, c.Genre, c.Distant ? distant.get() : nullptr), c.Refus);
    EXPECT_EQ(Place(Premier), 0);
    EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  }
}

// The repaired courses travel as course identifiers and come back as the caller's numbers.
TEST_F(ServiceTestsBase, CoursReparesParLeFil) {
  TRef<IServiceTests> distant = ClientOctets<IServiceTests>(&ListeTests);
  EXPECT_EQ(Verifier(Admin, AvecReparation, distant.get()), "");
  EXPECT_TRUE(Resultat);
  EXPECT_EQ(Cours, std::vector<uint32_t>{Premier});
}

}  // namespace
}  // namespace korvo::tests
