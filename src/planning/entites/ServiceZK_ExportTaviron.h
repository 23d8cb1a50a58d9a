// IServiceExportTaviron: the settings of the automatic export towards the grade-book product (one set per base), and
// its accessors. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_ImportExportAutomatique.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// A folder is empty or absolute without "..": anything else is refused (TResultatBaseContexteIncorrect), nothing
// changed. ModifierParametres sets every value or none.
class IServiceExportTaviron : public virtual IInterface {
  KORVO_INTERFACE(IServiceExportTaviron, "{C288403C-04C1-49C8-A963-0392D409E6FC}")
 public:
  virtual void ModifierRepertoire(const std::string& ARepertoire) = 0;
  virtual void ModifierActif(bool AActif) = 0;
  virtual void ModifierFrequence(TypeFrequenceImportExport AFrequence) = 0;
  virtual void ModifierHeure(TDateTime AHeure) = 0;
  virtual void ModifierIntervalle(int32_t AIntervalle) = 0;
  virtual void ModifierGestionGroupe(TypeGestionGroupeExportVersTaviron AGestionGroupe) = 0;
  virtual void ModifierParametres(const std::string& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                                  TDateTime AHeure, int32_t AIntervalle,
                                  TypeGestionGroupeExportVersTaviron AGestionGroupe) = 0;

 protected:
  ~IServiceExportTaviron() = default;
};
KORVO_INVOCABLE(IServiceExportTaviron, (ModifierRepertoire, ARepertoire), (ModifierActif, AActif),
                (ModifierFrequence, AFrequence), (ModifierHeure, AHeure), (ModifierIntervalle, AIntervalle),
                (ModifierGestionGroupe, AGestionGroupe),
                (ModifierParametres, ARepertoire, AActif, AFrequence, AHeure, AIntervalle, AGestionGroupe));

inline TRef<IServiceExportTaviron> ServiceExportTaviron(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceExportTaviron>();
}
inline TRef<IServiceExportTaviron> ServiceExportTaviron(TBaseXi& ABase) {
  return ServiceDeBase<IServiceExportTaviron>(ABase);
}

}  // namespace korvo
