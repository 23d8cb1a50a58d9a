#include "Librairies/LibrairiesKorvo/GestionAssertions.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"

namespace korvo {
namespace {

class GestionAssertions : public testing::Test {
 protected:
  void SetUp() override { InstallerGestionAssertions(); }
  void TearDown() override {
    RetirerGestionAssertions();
    SetAfficheurDialogueAssertion(nullptr);
    ReinitialiserOptionsLibrairies();
  }
};

// One assertion site for every call: the handler tells sites apart by their code address, which inlining multiplies.
[[gnu::noinline]] void Verifier(bool condition) { KORVO_ASSERT(condition, "valeur attendue"); }

TEST_F(GestionAssertions, ModeStandardLeveEAssertionFailed) {
  EXPECT_TRUE(GestionAssertionsInstallee());
  try {
    Verifier(false);
    FAIL() << "no exception";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(e.Message().find("valeur attendue ("), std::string::npos);
    EXPECT_NE(e.Message().find("GestionAssertionsTest.cpp, ligne "), std::string::npos);
  }
  EXPECT_NO_THROW(Verifier(true));
  RetirerGestionAssertions();
  EXPECT_FALSE(GestionAssertionsInstallee());
  EXPECT_THROW(Verifier(false), EAssertionFailed) << "the saved handler is back";
}

TEST_F(GestionAssertions, DialogueToujoursIgnorerParSite) {
  OptionsLibrairies().assertions.asm_int_3 = TypeOptionAssert::cAssertDialogue;
  int affichages = 0;
  TDialogueAssertion vu;
  SetAfficheurDialogueAssertion([&](const TDialogueAssertion& d) {
    ++affichages;
    vu = d;
    return 2;
  });
  Verifier(false);
  Verifier(false);
  EXPECT_EQ(affichages, 1) << "a silenced site passes silently afterwards";
  EXPECT_EQ(vu.Titre, "Assertion non valide : valeur attendue");
  KORVO_ASSERT(false, "autre site");
  EXPECT_EQ(affichages, 2) << "another site still shows";

  // A new installation forgets the silenced sites.
  RetirerGestionAssertions();
  InstallerGestionAssertions();
  Verifier(false);
  EXPECT_EQ(affichages, 3);
}

TEST_F(GestionAssertions, DialogueParDefautContinue) {
  OptionsLibrairies().assertions.asm_int_3 = TypeOptionAssert::cAssertDialogue;
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(Verifier(false));
  const std::string sortie = testing::internal::GetCapturedStderr();
  EXPECT_NE(sortie.find("Assertion non valide : valeur attendue"), std::string::npos);
}

TEST(TextesAssertion, TitreEtTexteDuDialogue) {
  struct TCas {
    const char* Message;
    const char* Titre;
    const char* Texte;
  };
  const TCas cas[] = {
      {"  ", "Assertion non valide : Unite.cpp (ligne 12)", "Unite.cpp (ligne 12)\n\n(Aucun message)"},
      {"Echec de l'assertion", "Echec de l'assertion", "Unite.cpp (ligne 12)\n\nEchec de l'assertion"},
      {"index", "Assertion non valide : index", "Unite.cpp (ligne 12)\n\nindex"},
  };
  for (const TCas& c : cas) {
    const TDialogueAssertion d = ComposerDialogueAssertion(c.Message, "/src/Unite.cpp", 12);
    EXPECT_EQ(d.Titre, c.Titre);
    EXPECT_EQ(d.Texte, c.Texte);
    EXPECT_EQ(d.Confirmation,
              "Etes vous certains de vouloir désactiver cette assertion ?\n\n/src/Unite.cpp\nLigne : 12");
  }
}

void EchouerEnModeArret() {
  rlimit sansCore{0, 0};  // no core file from the test itself
  setrlimit(RLIMIT_CORE, &sansCore);
  InstallerGestionAssertions();
  OptionsLibrairies().assertions.asm_int_3 = TypeOptionAssert::cAssertAsmInt3;
  Verifier(false);
}

TEST(GestionAssertionsMort, ArretSansDebogueurAvecImageMemoire) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(EchouerEnModeArret(), "Aucun débugger");
}

}  // namespace
}  // namespace korvo
