// The calendar and period services over a served base whose calendars were set aside: each test starts from empty
// calendar and period tables; the periods of a calendar are read by position.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "EntitesEssai.h"
#include "planning/entites/ImplServiceZK_Calendrier.h"
#include "planning/entites/ImplServiceZK_Periode.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Periode.h"

namespace korvo::tests {

// What a period is, its number and calendar aside.
struct TPeriodeVue {
  std::string Libelle;
  uint32_t Ordre = 0;
  TColor Couleur = 0;
  TypeDomaine Domaine;
  friend bool operator==(const TPeriodeVue&, const TPeriodeVue&) = default;
  friend std::ostream& operator<<(std::ostream& os, const TPeriodeVue& p) {
    return os << p.Libelle << "@" << p.Ordre << "#" << std::hex << p.Couleur << std::dec;
  }
};

class CalendriersServis : public EntitesServies {
 protected:
  CalendriersServis() {
    AppelEnTransaction(*Xi, [&] {
      for (uint32_t n : Xi->XiPeriode->Numeros().Items()) Xi->XiPeriode->Supprimer(n);
      for (uint32_t n : Xi->XiCalendrier->Numeros().Items()) Xi->XiCalendrier->Supprimer(n);
    });
  }
  uint32_t Calendrier(const std::string& ALibelle, bool AParDefaut = false, uint32_t AModele = 0) {
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { Calendriers->Creer(ALibelle, AModele, AParDefaut, n); }), "");
    return n;
  }
  uint32_t Periode(uint32_t ACalendrier, const std::string& ALibelle, uint32_t AOrdre) {
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { Periodes->Creer(ALibelle, ACalendrier, TypeDomaine::Semaine(1), AOrdre, n); }), "");
    return n;
  }
  // The periods of the calendar by position.
  std::vector<TPeriodeVue> PeriodesDe(uint32_t ACalendrier) {
    std::vector<TPeriodeVue> vues;
    for (uint32_t n : Xi->XiPeriode->ChercherParNumeroCalendrier(ACalendrier)) {
      const TypePeriode& p = *Xi->XiPeriode->Contenu(n);
      vues.push_back({p.Libelle, p.Ordre, p.Couleur, p.Domaine});
    }
    return vues;
  }
  std::vector<uint32_t> OrdresDe(uint32_t ACalendrier) {
    std::vector<uint32_t> ordres;
    for (const TPeriodeVue& p : PeriodesDe(ACalendrier)) ordres.push_back(p.Ordre);
    return ordres;
  }
  const TypeCalendrier& Lire(uint32_t ACalendrier) { return *Xi->XiCalendrier->Contenu(ACalendrier); }
  // The digest of the planning, the calendars and the periods.
  auto Etat() { return std::make_tuple(EmpreintePlanning(*Xi), Articles(Xi->XiCalendrier), Articles(Xi->XiPeriode)); }

  TRef<IServiceCalendrier> Calendriers{korvo::ServiceCalendrier(*Liste)};
  TRef<IServicePeriode> Periodes{korvo::ServicePeriode(*Liste)};
};

}  // namespace korvo::tests
