// The progress contract's value rules (on the headless form), the throttle with its tick wrap, the headless form's
// journal lines, the instantiator hook, TPatience and FairePatienter on every path.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Librairies/LibrairiesKorvo/FairePatienter.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/ReglesProgression.h"

namespace korvo {
namespace {

using enum TypeRafraichissementProgression;

TEST(ReglesProgression, EcrituresEtPas) {
  TValeursProgression v;
  // Unchanged value: nothing; a write does not clamp; reaching the maximum shows at once.
  EXPECT_EQ(v.SetValeur(0), Aucun);
  EXPECT_EQ(v.SetValeur(500), Limite);
  EXPECT_EQ(v.Valeur, 500u);
  EXPECT_EQ(v.SetValeur(100), Immediat);
  // Progresser clamps.
  EXPECT_EQ(v.Progresser(7), Immediat);
  EXPECT_EQ(v.Valeur, 100u);
  // Without OP_Decroissant the minimum resets the value, the maximum does not.
  EXPECT_EQ(v.SetValeurMin(10), Immediat);
  EXPECT_EQ(v.Valeur, 10u);
  EXPECT_EQ(v.SetValeurMax(50), Immediat);
  EXPECT_EQ(v.Valeur, 10u);
  EXPECT_EQ(v.SetValeurMax(50), Aucun);
  v.Valeur = 0;
  EXPECT_EQ(v.Progresser(1), Limite);
  EXPECT_EQ(v.Valeur, 10u);

  TValeursProgression d;
  d.Options = OP_Decroissant;
  // Counting down from 0 stays 0; the maximum sets the value, the minimum does not.
  EXPECT_EQ(d.Progresser(5), Limite);
  EXPECT_EQ(d.Valeur, 0u);
  d.SetValeurMax(40);
  EXPECT_EQ(d.Valeur, 40u);
  d.SetValeurMin(3);
  EXPECT_EQ(d.Valeur, 40u);
  d.Progresser(30);
  EXPECT_EQ(d.Valeur, 10u);
  d.Progresser(30);
  EXPECT_EQ(d.Valeur, 3u);
}

TEST(ReglesProgression, TexteProgression) {
  struct TCas {
    TypeOptionsProgression Options;
    const char* Attendu;
  };
  for (const TCas& c : {TCas{OP_TexteProgression, "30"}, TCas{OP_TexteProgression | OP_Restant, "70"},
                        TCas{OP_TexteProgression | OP_Restant | OP_Decroissant, "30"}}) {
    TValeursProgression v;
    v.Options = c.Options;
    v.Valeur = 30;
    EXPECT_EQ(v.TexteProgression(), c.Attendu) << int(c.Options);
  }
}

TEST(ReglesProgression, LimiteurEt250ms) {
  TLimiteurRafraichissement l;
  EXPECT_FALSE(l.Autoriser(250));
  EXPECT_TRUE(l.Autoriser(251));
  EXPECT_FALSE(l.Autoriser(501));
  EXPECT_TRUE(l.Autoriser(502));
  // The tick's wrap: 0xFFFFFF00 then 0x10 is 272 ms later.
  l.SetDernier(0xFFFFFF00u);
  EXPECT_TRUE(l.Autoriser(0x10));
  EXPECT_EQ(l.Dernier(), 0x10u);
  const auto precedente = DefinirTickProgression([] { return 1234u; });
  EXPECT_EQ(TickProgression(), 1234u);
  DefinirTickProgression(precedente);
}

TEST(ReglesProgression, HorlogePartageeSuitLaMontreEtSArreteAuDernierDetenteur) {
  RetenirHorlogeProgression();
  RetenirHorlogeProgression();
  const uint32_t debut = TickProgression();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  // Kept by the helper thread: it moved on, within its few milliseconds of lag.
  EXPECT_GE(static_cast<uint32_t>(TickProgression() - debut), 40u);
  RelacherHorlogeProgression();
  EXPECT_TRUE(HorlogeProgressionRetenue());
  RelacherHorlogeProgression();
  EXPECT_FALSE(HorlogeProgressionRetenue());
  // An extra release is harmless, and the clock is read directly again.
  RelacherHorlogeProgression();
  const uint32_t direct = TickProgression();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_GE(static_cast<uint32_t>(TickProgression() - direct), 10u);
}

TEST(ProgressionSansAffichage, JamaisInterrompueEtJournal) {
  std::vector<std::string> lignes;
  auto p = CreerRef<TProgressionSansAffichage>("Copie", OP_Interruptible,
                                               [&](const std::string& ALigne) { lignes.push_back(ALigne); });
  p->Afficher();
  p->SetValeurMax(3);
  for (int i = 0; i < 5; ++i) p->Progresser(1);
  EXPECT_EQ(p->GetValeur(), 3u);
  EXPECT_FALSE(p->EstInterrompu());
  p->Masquer();
  p->Masquer();
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0], "Début : Copie");
  EXPECT_EQ(lignes[1].rfind("Fin : Copie (", 0), 0u) << lignes[1];
  EXPECT_EQ(lignes[1].back(), ')');
}

TEST(ProgressionSansAffichage, InstanciateurEtPatience) {
  std::vector<TRef<TProgressionSansAffichage>> creees;
  const TRef<IInstanciateurProgression> precedent = DefinirInstanciateurProgression(TRef<IInstanciateurProgression>(
      CreerRef<TInstanciateurProgressionFonction>([&](const std::string& ATexte, TypeOptionsProgression AOptions) {
        creees.push_back(CreerRef<TProgressionSansAffichage>(ATexte, AOptions, [](const std::string&) {}));
        return TRef<IProgression>(creees.back().get());
      }).get()));
  // TPatience shows at its start and hides at its end, a failure included.
  EXPECT_THROW(
      {
        TPatience patience("Calcul");
        EXPECT_TRUE(creees.at(0)->EstAffiche());
        EXPECT_EQ(creees[0]->GetOptions(), OP_JaugeInfinie);
        throw std::runtime_error("panne");
      },
      std::runtime_error);
  EXPECT_FALSE(creees[0]->EstAffiche());
  // FairePatienter: the default routine shows the installed progress around the procedure, which raises through it.
  bool vu = false;
  FairePatienter("Attente", [&] { vu = creees.at(1)->EstAffiche(); });
  EXPECT_TRUE(vu);
  EXPECT_FALSE(creees[1]->EstAffiche());
  EXPECT_THROW(FairePatienter("Attente", [] { throw std::runtime_error("panne"); }), std::runtime_error);
  EXPECT_FALSE(creees.at(2)->EstAffiche());
  EXPECT_EQ(creees[2]->Titre(), "Attente");
  DefinirInstanciateurProgression(precedent);
  // Without an instantiator of its own the headless one answers.
  TRef<IProgression> p;
  GetInstanciateurProgression()->CreerProgression("X", OP_Pourcentage, p);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetOptions(), OP_Pourcentage);
}

}  // namespace
}  // namespace korvo
