// The handling rule of the print exceptions: what is shown and what is left to the caller.
#include <gtest/gtest.h>

#include <stdexcept>

#include "MessagesSimplesEssai.h"
#include "planning/impression/ImpressionUtil.h"

namespace korvo {
namespace {

TEST(ExceptionImpression, Traiter) {
  struct TCas {
    const char* Nom;
    std::function<void()> Lever;
    bool Resultat;
    std::vector<std::string> Affiches;
  };
  const std::vector<TCas> cas = {
      {"interruption", [] { throw EExceptionImpressionInterruption(); }, true, {}},
      {"aucune donnée", [] { throw EExceptionImpressionAucuneDonnee(); }, true, {"Aucune donnée à imprimer !"}},
      {"erreur déjà signalée", [] { throw EExceptionImpressionErreur("déjà dit"); }, true, {}},
      {"annoncée", [] { throw EExceptionImpressionAnnoncee("Zone trop petite"); }, true, {"Zone trop petite"}},
      {"simple erreur d'impression", [] { throw EExceptionImpression("Bloc verrouillé"); }, false, {}},
      {"abandon", [] { throw EAbortImpression(); }, false, {}},
      {"autre", [] { throw std::runtime_error("x"); }, false, {}},
  };
  for (const TCas& c : cas) {
    tests::TPileMessagesEssai pile;
    bool r = false;
    try {
      c.Lever();
    } catch (const std::exception& e) {
      r = TExceptionImpression::Traiter(e);
    }
    EXPECT_EQ(r, c.Resultat) << c.Nom;
    EXPECT_EQ(pile.Messages->Messages, c.Affiches) << c.Nom;
  }
}

TEST(ExceptionImpression, FamilleEtMessages) {
  EXPECT_EQ(EExceptionImpressionInterruption().Message(), "Interruption impression utilisateur");
  const EExceptionImpressionAucuneDonnee aucune;
  EXPECT_NE(dynamic_cast<const EExceptionImpressionAnnoncee*>(&aucune), nullptr);
  const EAbortImpression abandon;
  EXPECT_NE(dynamic_cast<const EAbort*>(&abandon), nullptr);
}

TEST(ExceptionImpression, MessageSansPileNiAffichage) {
  EXPECT_TRUE(AfficherMessageImpression("Titre", "Texte"));
  tests::TPileMessagesEssai pile;
  EXPECT_TRUE(AfficherMessageImpression("Titre", "Texte"));
  EXPECT_EQ(pile.Messages->Titres, std::vector<std::string>{"Titre"});
}

}  // namespace
}  // namespace korvo
