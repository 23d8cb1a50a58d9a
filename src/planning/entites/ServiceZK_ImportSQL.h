// IServiceImportSQL: the settings of the automatic imports through an SQL connection, one set per kind of data, and
// its accessors. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_ImportExportAutomatique.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// A format name is empty or a plain name: anything else is refused (TResultatBaseContexteIncorrect), nothing
// changed. ModifierParametres sets every value or none.
class IServiceImportSQL : public virtual IInterface {
  KORVO_INTERFACE(IServiceImportSQL, "{162AAFCD-46D6-475D-A353-4176F6A99B11}")
 public:
  virtual void ModifierNomFormat(TypeImportAsciiAutomatique AType, const std::string& ANomFormat) = 0;
  virtual void ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) = 0;
  virtual void ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) = 0;
  virtual void ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) = 0;
  virtual void ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) = 0;
  virtual void ModifierParametres(TypeImportAsciiAutomatique AType, const std::string& ANomFormat, bool AActif,
                                  TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) = 0;

 protected:
  ~IServiceImportSQL() = default;
};
KORVO_INVOCABLE(IServiceImportSQL, (ModifierNomFormat, AType, ANomFormat), (ModifierActif, AType, AActif),
                (ModifierFrequence, AType, AFrequence), (ModifierHeure, AType, AHeure),
                (ModifierIntervalle, AType, AIntervalle),
                (ModifierParametres, AType, ANomFormat, AActif, AFrequence, AHeure, AIntervalle));

inline TRef<IServiceImportSQL> ServiceImportSQL(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceImportSQL>();
}
inline TRef<IServiceImportSQL> ServiceImportSQL(TBaseXi& ABase) { return ServiceDeBase<IServiceImportSQL>(ABase); }

}  // namespace korvo
