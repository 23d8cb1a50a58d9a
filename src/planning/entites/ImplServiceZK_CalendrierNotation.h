// TServiceCalendrierNotation: the grading-calendar service, also the one the default rows make the example calendars
// through; every operation needs the right to modify grading calendars and periods. The periods are written through
// the grading-period service. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_CalendrierNotation.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServiceCalendrierNotation : public TServiceEntite,
                                   public virtual IServiceCalendrierNotation,
                                   public virtual IStockageCalendrierNotation {
  KORVO_CLASSE(TServiceCalendrierNotation, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceCalendrierNotation, IStockageCalendrierNotation)
 public:
  using TServiceEntite::TServiceEntite;

  // The colours of the first, second and third periods made here (blue in the high byte).
  static constexpr TColor CouleurA = 0xACE3F5, CouleurB = 0xCEF5AC, CouleurC = 0xD0ACF5;

  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void CreerArticlesExemples() override;
  [[nodiscard]] TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauCalendrierNotation,
                                                 std::vector<uint32_t>& ATableauCalendrierNotationDupliques,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierLibelle(uint32_t ANumeroCalendrierNotation, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroCalendrierNotation) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCalendriersNotation,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // A calendar of that label, without periods (the right checked).
  uint32_t CreerCalendrier(const std::string& ALibelle);
  // A period of the calendar, days ADebut..AFin counted from the year's first date, of that colour.
  void CreerPeriode(const std::string& ALibelle, uint32_t ACalendrier, int32_t ADebut, int32_t AFin, TColor ACouleur);
};

}  // namespace korvo
