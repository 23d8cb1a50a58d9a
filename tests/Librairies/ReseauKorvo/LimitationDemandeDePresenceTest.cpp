// The presence limiter on a clock of its own: the per-second maximum, the limitation delay and its events.
#include <gtest/gtest.h>

#include "Librairies/ReseauKorvo/LimitationDemandeDePresence.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;
using THorlogeLimitation = TClassLimitationDemandeDePresence::THorloge;

constexpr uint32_t kAdresse = 0xC0A80105;  // 192.168.1.5

TEST(LimitationDemandeDePresence, NiveauTroisMilleDemandesEnUneSeconde) {
  TClassLimitationDemandeDePresence limitation;
  limitation.FNombreSignalerPresenceParSecondeMaximum = 100;
  limitation.FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 20;
  const auto t0 = THorlogeLimitation::now();
  int signaux = 0;
  for (int i = 0; i < 1000; ++i) signaux += limitation.AutoriserSignal(kAdresse, t0 + i * 1ms);
  EXPECT_EQ(signaux, 100);
  // The 101st request came at t0 + 100 ms: nothing until 20 s later.
  EXPECT_FALSE(limitation.AutoriserSignal(kAdresse, t0 + 20'099ms));
  EXPECT_TRUE(limitation.EstEnLimitation(t0 + 20'099ms));
  EXPECT_TRUE(limitation.AutoriserSignal(kAdresse + 1, t0 + 20'100ms));
  EXPECT_FALSE(limitation.EstEnLimitation(t0 + 20'100ms));
  const auto& evenements = limitation.Evenements(t0 + 20'100ms);
  ASSERT_EQ(evenements.size(), 1u);
  EXPECT_EQ(evenements[0].Adresse, kAdresse);
  EXPECT_EQ(evenements[0].Nombre, 901u);
  // A new second counts from zero again: 99 more pass, the 101st of that second starts a second event.
  for (int i = 1; i < 100; ++i) EXPECT_TRUE(limitation.AutoriserSignal(kAdresse, t0 + 20'100ms + i * 5ms));
  EXPECT_FALSE(limitation.AutoriserSignal(kAdresse + 2, t0 + 20'700ms));
  EXPECT_EQ(limitation.Evenements(t0 + 20'700ms).size(), 2u);
}

TEST(LimitationDemandeDePresence, SansDelaiLaLimitationFinitAvecLaSeconde) {
  // The lowest level: 1,000 per second, no limitation delay.
  TClassLimitationDemandeDePresence limitation;
  limitation.FNombreSignalerPresenceParSecondeMaximum = 1000;
  limitation.FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 0;
  const auto t0 = THorlogeLimitation::now();
  int signaux = 0;
  for (int i = 0; i < 1500; ++i) signaux += limitation.AutoriserSignal(kAdresse, t0 + i * 500us);
  EXPECT_EQ(signaux, 1000);
  EXPECT_FALSE(limitation.AutoriserSignal(kAdresse, t0 + 999ms));
  EXPECT_TRUE(limitation.AutoriserSignal(kAdresse, t0 + 1000ms));
  EXPECT_EQ(limitation.Evenements(t0 + 1000ms).front().Nombre, 501u);
}

TEST(LimitationDemandeDePresence, RapportsEtOubliApresUneHeure) {
  TClassLimitationDemandeDePresence limitation;
  limitation.FNombreSignalerPresenceParSecondeMaximum = 1;
  limitation.FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 2;
  EXPECT_EQ(limitation.ProduireChainePourAffichageEvenementLimitationDemandeDePresence(), "");
  const auto t0 = THorlogeLimitation::now();
  EXPECT_TRUE(limitation.AutoriserSignal(kAdresse, t0));
  EXPECT_FALSE(limitation.AutoriserSignal(kAdresse, t0 + 1ms));
  EXPECT_FALSE(limitation.AutoriserSignal(kAdresse, t0 + 2ms));
  // The text list: date-times, each ended by ";".
  const std::string texte = limitation.ProduireChainePourAffichageEvenementLimitationDemandeDePresence();
  ASSERT_FALSE(texte.empty());
  EXPECT_EQ(texte.back(), ';');
  EXPECT_EQ(std::count(texte.begin(), texte.end(), ';'), 1);
  EXPECT_EQ(texte.find('/'), 2u);
  const std::string html = limitation.ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence();
  EXPECT_NE(html.find("<td class=contenu>192.168.1.5</td>"), std::string::npos) << html;
  EXPECT_NE(html.find("<td class=contenuborddroit>2</td>"), std::string::npos) << html;
  EXPECT_TRUE(limitation.Evenements(t0 + 59min).size() == 1);
  EXPECT_TRUE(limitation.Evenements(t0 + 61min).empty());
  // Clearing during a limitation: the limitation goes on, its count goes nowhere.
  EXPECT_TRUE(limitation.AutoriserSignal(kAdresse, t0 + 61min));
  EXPECT_FALSE(limitation.AutoriserSignal(kAdresse, t0 + 61min + 1ms));
  limitation.EffacerEvenements();
  EXPECT_FALSE(limitation.AutoriserSignal(kAdresse, t0 + 61min + 2ms));
  EXPECT_TRUE(limitation.Evenements(t0 + 61min + 2ms).empty());
}

}  // namespace
}  // namespace korvo::tests
