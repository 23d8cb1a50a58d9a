// The period service: its contract, the 50 periods of a calendar (a 51st refused), the position swap through a free
// position, the deletion that moves the later periods up, the colour batch, refused writes that leave the base as it
// was, and the calendars' right its callers need from the network.
#include "planning/entites/ImplServiceZK_Periode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CalendriersEssai.h"
#include "DeclarationsEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

class ServicePeriode : public CalendriersServis {
 protected:
  // A calendar whose periods "P1".."Pn" hold positions 1..n; their numbers by position.
  V CalendrierDe(uint32_t ANombre) {
    Annee = Calendrier("Année");
    AppelEnTransaction(*Xi, [&] {
      for (uint32_t n : Xi->XiPeriode->ChercherParNumeroCalendrier(Annee)) Xi->XiPeriode->Supprimer(n);
    });
    V periodes;
    for (uint32_t i = 1; i <= ANombre; ++i) periodes.push_back(Periode(Annee, "P" + std::to_string(i), i));
    return periodes;
  }
  // The labels by position.
  std::vector<std::string> Libelles() {
    std::vector<std::string> libelles;
    for (const TPeriodeVue& p : PeriodesDe(Annee)) libelles.push_back(p.Libelle);
    return libelles;
  }
  uint32_t Annee = 0;
};

TEST_F(ServicePeriode, ContratEtAccesseurs) {
  TXiPeriode* xi = Xi->XiPeriode;
  VerifierContrat<IServicePeriode>("{DFBD3C77-6E34-42F0-B697-93549DC3332C}",
                                   {"Creer", "ModifierLibelle", "ModifierDomaine", "ModifierOrdre", "ModifierCouleur",
                                    "ModifierCouleurTableau", "Supprimer", "SupprimerTableau"},
                                   {{"Creer", "ANumeroCalendrier", Xi->XiCalendrier},
                                    {"Creer", "ANumeroCree", xi},
                                    {"ModifierLibelle", "ANumeroPeriode", xi},
                                    {"ModifierDomaine", "ANumeroPeriode", xi},
                                    {"ModifierOrdre", "ANumeroPeriode", xi},
                                    {"ModifierCouleur", "ANumeroPeriode", xi},
                                    {"ModifierCouleurTableau", "ATableauPeriodes.Elements", xi},
                                    {"Supprimer", "ANumeroPeriode", xi},
                                    {"SupprimerTableau", "ATableauPeriodes.Elements", xi}});
  ASSERT_NE(dynamic_cast<TServicePeriode*>(Periodes.get()), nullptr);
  EXPECT_EQ(korvo::ServicePeriode(*Xi).get(), Periodes.get());
  // The migrations of older calendars make their periods through the same service.
  IStockagePeriode& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServicePeriode();
  EXPECT_EQ(dynamic_cast<TServicePeriode*>(&stockage), Periodes.get());
  const uint32_t c = Calendrier("C");
  uint32_t n = 0;
  AppelEnTransaction(*Xi, [&] {
    n = stockage.Creer("Hiver", c, TypeDomaine::Intervalle(2, 9), 4);
    stockage.ModifierCouleur(n, 0xFF99CC);
  });
  EXPECT_EQ(PeriodesDe(c).back(), (TPeriodeVue{"Hiver", 4, 0xFF99CC, TypeDomaine::Intervalle(2, 9)}));
}

// A calendar holds 50 periods: the 51st is refused aloud, nothing made, the number answered 0; the other calendars
// and the periods of no calendar are not counted with it.
TEST_F(ServicePeriode, CinquanteParCalendrier) {
  CalendrierDe(50);
  const auto avant = Etat();
  uint32_t n = 99;
  EXPECT_EQ(Refus([&] { Periodes->Creer("P51", Annee, TypeDomaine::Semaine(3), 51, n); }),
            "TResultatBaseCreationImpossible");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(Etat(), avant);
  IStockagePeriode& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServicePeriode();
  EXPECT_EQ(Refus([&] { std::ignore = stockage.Creer("P51", Annee, TypeDomaine::Semaine(3), 51); }),
            "TResultatBaseCreationImpossible");
  EXPECT_EQ(Etat(), avant);
  EXPECT_NE(Periode(0, "Hors calendrier", 1), 0u);
  EXPECT_NE(Periode(Calendrier("Autre"), "P4", 4), 0u);
  EXPECT_EQ(Refus([&] { Periodes->Creer("X", 12345, TypeDomaine::Semaine(3), 1, n); }),
            "Exception: Article inexistant");
}

// A move swaps the period with the one at the position asked; a position nobody holds, or its own, changes nothing;
// no period is left at the swap's free position.
TEST_F(ServicePeriode, ChangementDePositionParEchange) {
  const V p = CalendrierDe(4);
  const struct {
    const char* Cas;
    uint32_t Periode, Ordre;
    std::vector<std::string> Apres;
  } cas[] = {
      {"2 et 4 échangées", p[1], 4, {"P1", "P4", "P3", "P2"}},
      {"position libre", p[0], 7, {"P1", "P4", "P3", "P2"}},
      {"sa propre position", p[2], 3, {"P1", "P4", "P3", "P2"}},
      {"retour", p[1], 2, {"P1", "P2", "P3", "P4"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus([&] { Periodes->ModifierOrdre(c.Periode, c.Ordre); }), "");
    EXPECT_EQ(Libelles(), c.Apres);
    EXPECT_EQ(OrdresDe(Annee), (V{1, 2, 3, 4}));
    EXPECT_EQ(Xi->XiPeriode->ChercherParOrdre(Annee, TServicePeriode::kOrdreEchange), 0u);
  }
  EXPECT_EQ(Refus([&] { Periodes->ModifierOrdre(0, 1); }), "Exception: Article inexistant");
}

// Deleting a period moves the later ones up: positions stay 1..n.
TEST_F(ServicePeriode, SuppressionRemonteLesSuivantes) {
  const struct {
    const char* Cas;
    size_t Indice;
    std::vector<std::string> Apres;
  } cas[] = {
      {"au milieu", 1, {"P1", "P3", "P4"}},
      {"la première", 0, {"P2", "P3", "P4"}},
      {"la dernière", 3, {"P1", "P2", "P3"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const V p = CalendrierDe(4);
    AppelEnTransaction(*Xi, [&] { Periodes->Supprimer(p[c.Indice]); });
    EXPECT_EQ(Libelles(), c.Apres);
    EXPECT_EQ(OrdresDe(Annee), (V{1, 2, 3}));
    AppelEnTransaction(*Xi, [&] { Calendriers->Supprimer(Annee); });
  }
  // A batch: a missing period listed among the failures, the others deleted.
  const V p = CalendrierDe(3);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Periodes->SupprimerTableau({p[0], 999, p[2]}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, V{999});
  EXPECT_EQ(Libelles(), std::vector<std::string>{"P2"});
  EXPECT_EQ(OrdresDe(Annee), V{1});
}

TEST_F(ServicePeriode, LibelleDomaineEtCouleurs) {
  const V p = CalendrierDe(3);
  AppelEnTransaction(*Xi, [&] {
    Periodes->ModifierLibelle(p[0], "Automne");
    Periodes->ModifierDomaine(p[0], TypeDomaine::Intervalle(36, 51));
    EXPECT_FALSE(Periodes->ModifierCouleurTableau({p[0], p[2]}, 0x00FF00, OOT_AnnulerSiErreur));
  });
  const std::vector<TPeriodeVue> vues = PeriodesDe(Annee);
  EXPECT_EQ(vues[0], (TPeriodeVue{"Automne", 1, 0x00FF00, TypeDomaine::Intervalle(36, 51)}));
  EXPECT_EQ(vues[1].Couleur, static_cast<TColor>(0x808080));
  EXPECT_EQ(vues[2].Couleur, 0x00FF00);
  // A label another period of the calendar has: the table refuses it.
  const auto avant = Etat();
  EXPECT_NE(Refus([&] { Periodes->ModifierLibelle(p[1], "Automne"); }), "");
  EXPECT_EQ(Etat(), avant);
}

// A write refused in the middle of a swap or of a deletion's moves: the call refused, the base as it was.
TEST_F(ServicePeriode, EcrituresRefuseesLaissentLaBaseIntacte) {
  const V p = CalendrierDe(4);
  const auto avant = Etat();
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  const struct {
    const char* Cas;
    int Acceptees;
    std::function<void()> Appel;
  } cas[] = {
      {"échange, position libre", 0, [&] { Periodes->ModifierOrdre(p[1], 4); }},
      {"échange, la période déplacée", 1, [&] { Periodes->ModifierOrdre(p[1], 4); }},
      {"échange, retour de l'autre", 2, [&] { Periodes->ModifierOrdre(p[1], 4); }},
      {"suppression, premier échange", 1, [&] { Periodes->Supprimer(p[0]); }},
      {"suppression, dernier échange", 8, [&] { Periodes->Supprimer(p[0]); }},
      {"suppression, la période", 9, [&] { Periodes->Supprimer(p[0]); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    refus->Acceptees = c.Acceptees;
    Xi->XiPeriode->SetDelegue(refus.get());
    EXPECT_EQ(Refus(c.Appel), "Exception: écriture refusée");
    Xi->XiPeriode->SetDelegue(nullptr);
    EXPECT_EQ(Etat(), avant);
  }
}

// Periods are the calendars' part: from the network, DroitModifierCalendriers, which the default consultation
// profile lacks; each element of a batch refused alike.
TEST_F(ServicePeriode, DroitsDesAppelantsDistants) {
  const V p = CalendrierDe(2);
  Connecter(Utilisateur(Groupe(GA_Consult, DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_Consult)))));
  const auto avant = Etat();
  uint32_t n = 0;
  const std::function<void()> appels[] = {
      [&] { Distant<IServicePeriode>()->Creer("P3", Annee, TypeDomaine::Semaine(5), 3, n); },
      [&] { Distant<IServicePeriode>()->ModifierLibelle(p[0], "X"); },
      [&] { Distant<IServicePeriode>()->ModifierDomaine(p[0], TypeDomaine::Semaine(9)); },
      [&] { Distant<IServicePeriode>()->ModifierOrdre(p[0], 2); },
      [&] { Distant<IServicePeriode>()->ModifierCouleur(p[0], 0); },
      [&] { Distant<IServicePeriode>()->Supprimer(p[0]); },
  };
  for (const auto& appel : appels) {
    EXPECT_EQ(TexteRefus(*Xi, appel), "Droits insuffisants");
    EXPECT_EQ(Etat(), avant);
  }
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Distant<IServicePeriode>()->SupprimerTableau(p, OOT_ContinuerSiErreur); });
  VerifierTousRefuses(r, p);
  AppelEnTransaction(*Xi, [&] { r = Distant<IServicePeriode>()->ModifierCouleurTableau(p, 0, OOT_ContinuerSiErreur); });
  VerifierTousRefuses(r, p);
  EXPECT_EQ(Etat(), avant);
  Connecter(Modification);
  AppelEnTransaction(*Xi, [&] {
    for (const auto& appel : appels) appel();
  });
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"P2", "P3"}));
}

}  // namespace
}  // namespace korvo::tests
