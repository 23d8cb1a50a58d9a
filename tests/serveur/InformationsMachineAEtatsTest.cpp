// State-machine information: the waiting clock's cases on a clock the test moves, and the credentials kept sealed.

#include <gtest/gtest.h>

#include "serveur/ImplInformationsMachineAEtats.h"

namespace korvo::tests {
namespace {

constexpr double kMinute = 1.0 / (24 * 60);

struct TMachineEssai {
  TDateTime Maintenant{EncoderDateHeure(2026, 12, 14, 10, 0, 0, 0)};
  TRef<TInformationsMachineAEtats> Infos{CreerRef<TInformationsMachineAEtats>([this] { return Maintenant; })};
  void Avancer(double minutes) { Maintenant += minutes * kMinute; }
};

TEST(InformationsMachineAEtats, InitialValues) {
  TMachineEssai m;
  EXPECT_FALSE(m.Infos->GetAttente());
  EXPECT_TRUE(m.Infos->GetIndicateur4());
  EXPECT_FALSE(m.Infos->GetIndicateur1());
  EXPECT_FALSE(m.Infos->GetIndicateur2());
  EXPECT_TRUE(m.Infos->GetVersion().Numeros.empty());
  EXPECT_TRUE(m.Infos->GetLogin1().ValeurEnClair().empty());
  EXPECT_TRUE(m.Infos->GetMotDePasse1().EstVide());
  EXPECT_FALSE(m.Infos->AttenteEnCours(false, 0, 0));
}

TEST(InformationsMachineAEtats, StartSetsTheFourthFlagAndStopOnlyClearsWaiting) {
  TMachineEssai m;
  m.Infos->SetIndicateur4(false);
  m.Infos->DemarrerAttente(true);
  EXPECT_TRUE(m.Infos->GetAttente());
  EXPECT_TRUE(m.Infos->GetIndicateur4());
  m.Infos->SetIndicateur4(false);
  m.Infos->DemarrerAttente(false);
  EXPECT_FALSE(m.Infos->GetAttente());
  EXPECT_FALSE(m.Infos->GetIndicateur4());
  EXPECT_FALSE(m.Infos->AttenteEnCours(false, 0, 0));
}

// Each case: minutes of activity after the start (0: none), minutes from then to the test, the test's arguments,
// the answer and whether waiting goes on afterwards.
struct TCasAttente {
  const char* Nom;
  double Activite;
  double Ensuite;
  bool Relatif;
  int32_t Maximum;
  int32_t Inactivite;
  bool Reponse;
  bool AttenteApres;
};

class AttenteEnCours : public ::testing::TestWithParam<TCasAttente> {};

TEST_P(AttenteEnCours, Case) {
  const TCasAttente& c = GetParam();
  TMachineEssai m;
  m.Infos->DemarrerAttente(true);
  if (c.Activite > 0) {
    m.Avancer(c.Activite);
    m.Infos->SignalerActivite();
  }
  m.Avancer(c.Ensuite);
  EXPECT_EQ(m.Infos->AttenteEnCours(c.Relatif, c.Maximum, c.Inactivite), c.Reponse);
  EXPECT_EQ(m.Infos->GetAttente(), c.AttenteApres);
}

INSTANTIATE_TEST_SUITE_P(InformationsMachineAEtats, AttenteEnCours,
                         ::testing::Values(
                             // No activity: step 3 skipped, valid until the maximum, then the wait ends itself.
                             TCasAttente{"SansActiviteDansLeMaximum", 0, 30, false, 30, 1, true, true},
                             TCasAttente{"SansActiviteAuDelaDuMaximum", 0, 31, false, 30, 1, false, false},
                             TCasAttente{"SansMaximum", 0, 10000, true, 0, 1, true, true},
                             // Activity then silence, absolute inactivity.
                             TCasAttente{"InactiviteDansLaLimite", 5, 10, false, 0, 10, true, true},
                             TCasAttente{"InactiviteAuDelaDeLaLimite", 5, 11, false, 0, 10, false, true},
                             TCasAttente{"InactiviteNulleIgnoree", 5, 500, false, 0, 0, true, true},
                             // Relative: silence longer than the time the activity lasted.
                             TCasAttente{"RelatifDansLaLimite", 5, 5, true, 0, 0, true, true},
                             TCasAttente{"RelatifAuDela", 5, 6, true, 0, 0, false, true},
                             // Activity within the first minute counts as none.
                             TCasAttente{"ActiviteSousLaMinute", 0.5, 100, true, 0, 0, true, true},
                             // The maximum decides before the inactivity.
                             TCasAttente{"MaximumAvantInactivite", 5, 30, false, 20, 100, false, false}),
                         [](const ::testing::TestParamInfo<TCasAttente>& info) { return std::string(info.param.Nom); });

TEST(InformationsMachineAEtats, ActivityIsIgnoredWhenNotWaiting) {
  TMachineEssai m;
  m.Infos->SignalerActivite();
  m.Infos->DemarrerAttente(true);
  m.Avancer(3);
  m.Infos->DemarrerAttente(false);
  m.Avancer(3);
  m.Infos->SignalerActivite();  // ignored: not waiting
  EXPECT_FALSE(m.Infos->AttenteEnCours(true, 0, 0));
}

TEST(InformationsMachineAEtats, PasswordsAreKeptSealedAndReadBack) {
  TMachineEssai m;
  TypeMotDePasseChiffre reversible;
  reversible.Affecter("secret");
  m.Infos->SetMotDePasse2(reversible);
  const TypeMotDePasseChiffre garde = m.Infos->GetMotDePasse2();
  EXPECT_EQ(garde.Forme(), FMP_Scelle);
  EXPECT_EQ(garde.ValeurEnClair(), "secret");
  EXPECT_TRUE(garde.MemeValeurQue(reversible));
  EXPECT_NE(garde.VersChaine().find("secret"), 0u);

  TypeMotDePasseChiffre vide;
  m.Infos->SetMotDePasse1(vide);
  EXPECT_TRUE(m.Infos->GetMotDePasse1().EstVide());

  m.Infos->SetLogin2(TypeLoginChiffre::De("SPR"));
  EXPECT_EQ(m.Infos->GetLogin2().ValeurEnClair(), "SPR");
  EXPECT_FALSE(m.Infos->GetLogin2().ValeurChiffree().empty());
}

TEST(InformationsMachineAEtats, WholeMinutesBetweenTwoTimes) {
  const TDateTime a = EncoderDateHeure(2026, 12, 14, 10, 0, 0, 0);
  EXPECT_EQ(MinutesEntre(a, a + 15 * kMinute), 15);
  EXPECT_EQ(MinutesEntre(a + 15 * kMinute, a), 15);
  EXPECT_EQ(MinutesEntre(a, a + 59.0 / (24 * 3600)), 0);
  EXPECT_EQ(MinutesEntre(a, a + 119.0 / (24 * 3600)), 1);
}

}  // namespace
}  // namespace korvo::tests
