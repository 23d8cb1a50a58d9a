// IServiceCalendrierNotation: the grading calendars, each a named set of grading periods, and its accessors. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceCalendrierNotation : public virtual IInterface {
  KORVO_INTERFACE(IServiceCalendrierNotation, "{E56B4721-89A0-46DC-9DC5-021D3A95DCC6}")
 public:
  // With its two half-year periods ALibelle#1 and ALibelle#2.
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  // The semester and term calendars and three periods in no calendar.
  virtual void CreerArticlesExemples() = 0;
  // Each copy with copies of its periods; the copies' numbers, sorted, also when an element fails. No partial result.
  [[nodiscard]] virtual TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauCalendrierNotation,
                                                         std::vector<uint32_t>& ATableauCalendrierNotationDupliques,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroCalendrierNotation, const std::string& ALibelle) = 0;
  // With its periods (refused while one of them has classes).
  virtual void Supprimer(uint32_t ANumeroCalendrierNotation) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCalendriersNotation,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceCalendrierNotation() = default;
};
KORVO_INVOCABLE(IServiceCalendrierNotation, (Creer, ALibelle, out ANumeroCree), (CreerArticlesExemples),
                (DupliquerTableau, ATableauCalendrierNotation, out ATableauCalendrierNotationDupliques, AOption),
                (ModifierLibelle, ANumeroCalendrierNotation, ALibelle), (Supprimer, ANumeroCalendrierNotation),
                (SupprimerTableau, ATableauCalendriersNotation, AOption));

inline TRef<IServiceCalendrierNotation> ServiceCalendrierNotation(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceCalendrierNotation>();
}
inline TRef<IServiceCalendrierNotation> ServiceCalendrierNotation(TBaseXi& ABase) {
  return ServiceDeBase<IServiceCalendrierNotation>(ABase);
}

}  // namespace korvo
