// IServiceExportSQL: the settings of the automatic SQL script export (one set per base), and its accessors. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_ImportExportAutomatique.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// A folder is empty or absolute without ".."; a file name is empty or a plain name: anything else is refused
// (TResultatBaseContexteIncorrect), nothing changed. ModifierParametres sets every value or none.
class IServiceExportSQL : public virtual IInterface {
  KORVO_INTERFACE(IServiceExportSQL, "{9CE22F21-C392-48E1-ACE9-6334B077BCEF}")
 public:
  virtual void ModifierRepertoire(const std::string& ARepertoire) = 0;
  virtual void ModifierActif(bool AActif) = 0;
  virtual void ModifierFrequence(TypeFrequenceImportExport AFrequence) = 0;
  virtual void ModifierHeure(TDateTime AHeure) = 0;
  virtual void ModifierIntervalle(int32_t AIntervalle) = 0;
  virtual void ModifierFormat(TypeFormatSpecifiqueSQL AFormat) = 0;
  virtual void ModifierNomFichier(const std::string& ANomFichier) = 0;
  virtual void ModifierEncodage(TypeEncodageFichier AEncodage) = 0;
  virtual void ModifierParametres(const std::string& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                                  TDateTime AHeure, int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat,
                                  const std::string& ANomFichier, TypeEncodageFichier AEncodage) = 0;

 protected:
  ~IServiceExportSQL() = default;
};
KORVO_INVOCABLE(IServiceExportSQL, (ModifierRepertoire, ARepertoire), (ModifierActif, AActif),
                (ModifierFrequence, AFrequence), (ModifierHeure, AHeure), (ModifierIntervalle, AIntervalle),
                (ModifierFormat, AFormat), (ModifierNomFichier, ANomFichier), (ModifierEncodage, AEncodage),
                (ModifierParametres, ARepertoire, AActif, AFrequence, AHeure, AIntervalle, AFormat, ANomFichier,
                 AEncodage));

inline TRef<IServiceExportSQL> ServiceExportSQL(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceExportSQL>();
}
inline TRef<IServiceExportSQL> ServiceExportSQL(TBaseXi& ABase) { return ServiceDeBase<IServiceExportSQL>(ABase); }

}  // namespace korvo
