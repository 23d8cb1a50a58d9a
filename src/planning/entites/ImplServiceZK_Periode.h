// TServicePeriode: the period service of a planning base, also the one the migrations of older calendars create
// their periods through (IStockagePeriode). Periods are the calendars' part: every operation entered from the
// network tests DroitModifierCalendriers. Positions stay unique in a calendar: a move swaps two periods through a
// free position, a deletion moves the later ones up. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Periode.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServicePeriode : public TServiceEntite, public virtual IServicePeriode, public virtual IStockagePeriode {
  KORVO_CLASSE(TServicePeriode, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServicePeriode, IStockagePeriode)
 public:
  using TServiceEntite::TServiceEntite;

  // The most periods a calendar holds.
  static constexpr size_t kNombreMaximal = 50;
  // The position a period holds while two swap.
  static constexpr uint32_t kOrdreEchange = 4294967294u;

  void Creer(const std::string& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine, uint32_t AOrdre,
             uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroPeriode, const std::string& ALibelle) override;
  void ModifierDomaine(uint32_t ANumeroPeriode, const TypeDomaine& ADomaine) override;
  void ModifierOrdre(uint32_t ANumeroPeriode, uint32_t AOrdre) override;
  // Also storage's.
  void ModifierCouleur(uint32_t ANumeroPeriode, TColor ACouleur) override;
  [[nodiscard]] TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>& ATableauPeriodes, TColor ACouleur,
                                                       TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroPeriode) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPeriodes,
                                                 TypeOptionOperationTableau AOption) override;
  // Storage's creation.
  uint32_t Creer(const std::string& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine,
                 uint32_t AOrdre) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
