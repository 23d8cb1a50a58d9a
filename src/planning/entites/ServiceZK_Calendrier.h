// IServiceCalendrier: the calendars of the planning base (named sets of periods, one of them the default calendar),
// and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceCalendrier : public virtual IInterface {
  KORVO_INTERFACE(IServiceCalendrier, "{62BE2A43-1FE8-4318-AA38-0DF373B03E58}")
 public:
  // Copied from ANumeroModele (0: the table's defaults), with the three standard periods. Only one calendar is the
  // default one (TResultatBaseModificationElementImpossible).
  virtual void Creer(const std::string& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut,
                     uint32_t& ANumeroCree) = 0;
  // Each copy under a free copy name, with exactly its source's periods; the copies' numbers sorted, no result.
  [[nodiscard]] virtual TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauCalendrier,
                                                         std::vector<uint32_t>& ATableauCalendrierDupliques,
                                                         TypeOptionOperationTableau AOption) = 0;
  // Every field but the identifier and the default flag; ACalendrier answers the record written.
  virtual void Modifier(uint32_t ANumeroCalendrier, TypeCalendrier& ACalendrier) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) = 0;
  // The default moves to the calendar; the default one itself answers TResultatBaseAffectationCalendrierParDefaut.
  [[nodiscard]] virtual TRef<IResultat> ModifierParDefaut(uint32_t ANumeroCalendrier) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprietaire(uint32_t ANumeroCalendrier,
                                                             uint32_t ANumeroProprietaire) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauCalendriers,
                                                                    uint32_t ANumeroProprietaire,
                                                                    TypeOptionOperationTableau AOption) = 0;
  // With its periods; refused (TResultatBaseElementAffecteAAutreElement) while a resource uses it.
  virtual void Supprimer(uint32_t ANumeroCalendrier) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCalendriers,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceCalendrier() = default;
};
KORVO_INVOCABLE(IServiceCalendrier, (Creer, ALibelle, ANumeroModele, AEstParDefaut, out ANumeroCree),
                (DupliquerTableau, ATableauCalendrier, out ATableauCalendrierDupliques, AOption),
                (Modifier, ANumeroCalendrier, ACalendrier), (ModifierLibelle, ANumeroCalendrier, ALibelle),
                (ModifierParDefaut, ANumeroCalendrier), (ModifierProprietaire, ANumeroCalendrier, ANumeroProprietaire),
                (ModifierProprietaireTableau, ATableauCalendriers, ANumeroProprietaire, AOption),
                (Supprimer, ANumeroCalendrier), (SupprimerTableau, ATableauCalendriers, AOption));

inline TRef<IServiceCalendrier> ServiceCalendrier(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceCalendrier>();
}
inline TRef<IServiceCalendrier> ServiceCalendrier(TBaseXi& ABase) { return ServiceDeBase<IServiceCalendrier>(ABase); }

}  // namespace korvo
