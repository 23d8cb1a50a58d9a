// The subject service wrappers (true, or false with a journal line when the service raises), the default subject
// name, and the mobilities a course may take.
#include "planning/requetes/MatiereEtMobilite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "JournauxEssai.h"
#include "PlanningRequetesEssai.h"
#include "ServicesContenusEssai.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/TableZK_Cours.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

class MatiereEtMobilite : public ::testing::Test {
 protected:
  MatiereEtMobilite() { maj->MettreAJour(0, static_cast<TBaseXi*>(p.Base.get())); }
  ~MatiereEtMobilite() override {
    services->Desinscrire();
    maj->MettreAJour(0, nullptr);
  }
  // A course with those splitting, mobility, potential weeks and week count.
  uint32_t Cours(TypeEtatCours AEtat, const S& ADomaine, TypeParenteCours AParente, TypeGenreFractionnement AFrac,
                 bool AMobile, const S& APotentiel, int32_t ANombreSemaines) {
    const uint32_t n = p.P.Cours(AEtat, AEtat == APoser ? 110 : 3, 2, ADomaine, AParente);
    TypeCours c = *p.Base->XiCours->Contenu(n);
    c.Fractionnement = AFrac;
    c.CoursMobile = AMobile;
    c.DomainePotentiel = APotentiel;
    c.NombreSemaines = ANombreSemaines;
    p.Base->XiCours->ModifierArticle(n, c);
    return n;
  }

  TPlanningRequetes p;
  TRef<TMajGlobalesTablesXiZK> maj{CreerRef<TMajGlobalesTablesXiZK>()};
  TProprio<TServicesContenusEssai> services{CreerProprio<TServicesContenusEssai>(*p.Base)};
};

TEST_F(MatiereEtMobilite, WrappersCallTheServiceAndJournalTheirFailures) {
  services->Inscrire();
  EXPECT_TRUE(CreerMatiere("MATH", "Mathématiques", 255));
  EXPECT_EQ(p.Base->XiMatiere->Curseur()->Contenu.CodeMatiere, "MATH");
  struct TCas {
    const char* Routine;
    std::function<bool()> Appel;
    std::string Attendu;
  };
  const std::vector<TCas> cas = {
      {"ModifierCodeMatiere", [] { return ModifierCodeMatiere(4, "FR"); }, "ModifierCode 4 FR"},
      {"ModifierLibelleMatiere", [] { return ModifierLibelleMatiere(4, "Français"); }, "ModifierLibelle 4 Français"},
      {"ModifierNomCompletMatiere", [] { return ModifierNomCompletMatiere(4, "Lettres"); },
       "ModifierNomComplet 4 Lettres"},
      {"ModifierIdentifiantMatiere", [] { return ModifierIdentifiantMatiere(4, "030201"); },
       "ModifierIdentifiant 4 030201"},
      {"ModifierCoeffMatiere", [] { return ModifierCoeffMatiere(4, 3); }, "ModifierCoeff 4 3"},
      {"ModifierMaxHeuresJourMatiere", [] { return ModifierMaxHeuresJourMatiere(4, 6); }, "ModifierMaxHeuresJour 4 6"},
      {"ModifierMaxHeuresHebdoMatiere", [] { return ModifierMaxHeuresHebdoMatiere(4, 20); },
       "ModifierMaxHeuresHebdo 4 20"},
      {"CreerMatiere", [] { return CreerMatiere("X", "Y", 0); }, "Creer X Y 0"},
  };
  for (const TCas& k : cas) {
    services->Lever.clear();
    services->Appels.clear();
    EXPECT_TRUE(k.Appel()) << k.Routine;
    EXPECT_EQ(services->Appels, std::vector<std::string>{k.Attendu});
    services->Lever = "refus du service";
    TJournalCapture capture;
    EXPECT_FALSE(k.Appel()) << k.Routine;
    ASSERT_EQ(capture.journaux->Evenements.size(), 1u) << k.Routine;
    EXPECT_NE(capture.journaux->Evenements[0].Information.find(k.Routine), std::string::npos);
    EXPECT_NE(capture.journaux->Evenements[0].Detail.find("refus du service"), std::string::npos);
  }
  // Without the service in the base's list: false, journaled.
  services->Desinscrire();
  TJournalCapture capture;
  EXPECT_FALSE(ModifierCodeMatiere(4, "FR"));
  EXPECT_EQ(capture.journaux->Evenements.size(), 1u);
}

TEST_F(MatiereEtMobilite, NomMatiereAPreciser) { EXPECT_EQ(NomMatiereAPreciser(), "Matière à préciser"); }

constexpr TypeEnsembleMobiliteCours E(std::initializer_list<TypeMobiliteCours> A) { return EnsembleMobilites(A); }

TEST_F(MatiereEtMobilite, MobilityOfACourse) {
  const S an = S::Intervalle(1, 30);
  EXPECT_EQ(MobiliteCours(Cours(Pose, an, CoursSimple, NonFractionnable, false, an, 30)), Determine);
  EXPECT_EQ(MobiliteCours(Cours(Pose, an, CoursSimple, SansSuperposition, true, an, 30)), Mobile);
  EXPECT_EQ(MobiliteCours(Cours(Pose, an, CoursSimple, Superposable, true, an, 30)), Cumulable);
  EXPECT_FALSE(CoursFractionnable(Cours(Pose, an, CoursSimple, NonFractionnable, false, an, 30)));
  EXPECT_TRUE(CoursFractionnable(Cours(Pose, an, CoursSimple, Superposable, true, an, 30)));
  EXPECT_EQ(MobilitesPossibles(9999), 0);
  EXPECT_FALSE(ModificationMobilitePossible(9999, true, Mobile));
}

TEST_F(MatiereEtMobilite, MobilitesPossibles) {
  const S dix = S::Intervalle(1, 10);
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    TypeEnsembleMobiliteCours Attendu;
  };
  // A mobile superposable parent whose placed children share week 3, and one whose children do not.
  const uint32_t pereChevauche = Cours(Pose, dix, CoursPere, Superposable, true, dix, 10);
  p.P.Parente(pereChevauche, Cours(Pose, S::Intervalle(1, 3), CoursFils, Superposable, true, dix, 3));
  p.P.Parente(pereChevauche, Cours(Pose, S::Intervalle(3, 5), CoursFils, Superposable, true, dix, 3));
  const uint32_t pereDisjoint = Cours(Pose, dix, CoursPere, Superposable, true, dix, 10);
  p.P.Parente(pereDisjoint, Cours(Pose, S::Intervalle(1, 3), CoursFils, Superposable, true, dix, 3));
  p.P.Parente(pereDisjoint, Cours(Pose, S::Intervalle(4, 5), CoursFils, Superposable, true, dix, 2));
  // A mobile unplaced parent with two unplaced children.
  const uint32_t pereMobile = Cours(APoser, dix, CoursPere, SansSuperposition, true, dix, 10);
  p.P.Parente(pereMobile, Cours(APoser, dix, CoursFils, SansSuperposition, true, dix, 5));
  p.P.Parente(pereMobile, Cours(APoser, dix, CoursFils, SansSuperposition, true, dix, 5));
  const uint32_t pereUnFils = Cours(APoser, dix, CoursPere, SansSuperposition, true, dix, 10);
  p.P.Parente(pereUnFils, Cours(APoser, dix, CoursFils, SansSuperposition, true, dix, 5));
  const std::vector<TCas> cas = {
      {"fixe non fractionnable", Cours(Pose, dix, CoursSimple, NonFractionnable, false, dix, 10), E({Mobile})},
      {"mobile non fractionnable", Cours(Pose, dix, CoursSimple, NonFractionnable, true, dix, 10), E({Determine})},
      {"fixe sans superposition", Cours(Pose, dix, CoursSimple, SansSuperposition, false, dix, 10),
       E({Mobile, Cumulable})},
      {"mobile, potentiel plus large que le nombre de semaines",
       Cours(Pose, dix, CoursSimple, SansSuperposition, true, S::Intervalle(1, 20), 10), E({Cumulable})},
      {"superposable, potentiel trop court", Cours(Pose, dix, CoursSimple, Superposable, true, dix, 12), 0},
      {"superposable simple", Cours(Pose, dix, CoursSimple, Superposable, true, dix, 10), E({Determine, Mobile})},
      {"superposable, fils placés qui se chevauchent", pereChevauche, 0},
      {"superposable, fils placés disjoints", pereDisjoint, E({Determine, Mobile})},
      {"père mobile non placé avec deux fils non placés", pereMobile, E({Cumulable})},
      {"père mobile non placé avec un fils non placé", pereUnFils, E({Determine, Cumulable})},
  };
  for (const TCas& k : cas) {
    ASSERT_TRUE(p.Base->XiCours->Curseur()->Acceder(1));
    EXPECT_EQ(MobilitesPossibles(k.Cours), k.Attendu) << k.Nom;
    EXPECT_EQ(p.Base->XiCours->Curseur()->NumeroCourant(), 1u) << k.Nom;
  }
}

TEST_F(MatiereEtMobilite, ModificationMobilitePossible) {
  const S dix = S::Intervalle(1, 10);
  const uint32_t fixe = Cours(Pose, dix, CoursSimple, NonFractionnable, false, dix, 10);
  const uint32_t cumulable = Cours(Pose, dix, CoursSimple, Superposable, true, dix, 10);
  const uint32_t cumulableCourt = Cours(Pose, dix, CoursSimple, Superposable, true, dix, 12);
  const uint32_t pereFractionnable = Cours(Pose, dix, CoursPere, SansSuperposition, true, dix, 10);
  const uint32_t pereCumulable = Cours(Pose, dix, CoursPere, Superposable, true, dix, 10);
  p.P.Parente(pereCumulable, Cours(Pose, S::Intervalle(1, 3), CoursFils, Superposable, true, dix, 3));
  p.P.Parente(pereCumulable, Cours(Pose, S::Intervalle(2, 5), CoursFils, Superposable, true, dix, 4));
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    bool Fractionnable;
    TypeMobiliteCours Mobilite;
    bool Attendu;
  };
  const std::vector<TCas> cas = {
      {"rien ne change", fixe, false, Determine, false},
      {"rien ne change (cumulable)", cumulable, true, Cumulable, false},
      {"cumulable demandé fractionnable", fixe, true, Cumulable, true},
      {"cumulable demandé non fractionnable", fixe, false, Cumulable, false},
      {"fixe vers mobile", fixe, false, Mobile, true},
      {"simple rendu non fractionnable", cumulable, false, Mobile, true},
      {"père rendu non fractionnable", pereFractionnable, false, Mobile, false},
      {"superposable, potentiel trop court", cumulableCourt, true, Mobile, false},
      {"superposable, fils qui se chevauchent", pereCumulable, true, Determine, false},
      {"superposable simple vers déterminé", cumulable, true, Determine, true},
  };
  for (const TCas& k : cas)
    EXPECT_EQ(ModificationMobilitePossible(k.Cours, k.Fractionnable, k.Mobilite), k.Attendu) << k.Nom;
}

}  // namespace
}  // namespace korvo::tests
