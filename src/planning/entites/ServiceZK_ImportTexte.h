// IServiceImportTexte: the settings of the automatic delimited-text imports, one set per kind of data, and its
// accessors. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_ImportExportAutomatique.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// A folder is empty or absolute without ".."; a format name is empty or a plain name: anything else is refused
// (TResultatBaseContexteIncorrect), nothing changed. ModifierParametres sets every value or none.
class IServiceImportTexte : public virtual IInterface {
  KORVO_INTERFACE(IServiceImportTexte, "{FB07E402-E758-4580-A732-F03A05388BB3}")
 public:
  virtual void ModifierNomFormat(TypeImportAsciiAutomatique AType, const std::string& ANomFormat) = 0;
  virtual void ModifierRepertoire(TypeImportAsciiAutomatique AType, const std::string& ARepertoire) = 0;
  virtual void ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) = 0;
  virtual void ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) = 0;
  virtual void ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) = 0;
  virtual void ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) = 0;
  virtual void ModifierParametres(TypeImportAsciiAutomatique AType, const std::string& ANomFormat,
                                  const std::string& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                                  TDateTime AHeure, int32_t AIntervalle) = 0;

 protected:
  ~IServiceImportTexte() = default;
};
KORVO_INVOCABLE(IServiceImportTexte, (ModifierNomFormat, AType, ANomFormat), (ModifierRepertoire, AType, ARepertoire),
                (ModifierActif, AType, AActif), (ModifierFrequence, AType, AFrequence), (ModifierHeure, AType, AHeure),
                (ModifierIntervalle, AType, AIntervalle),
                (ModifierParametres, AType, ANomFormat, ARepertoire, AActif, AFrequence, AHeure, AIntervalle));

inline TRef<IServiceImportTexte> ServiceImportTexte(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceImportTexte>();
}
inline TRef<IServiceImportTexte> ServiceImportTexte(TBaseXi& ABase) {
  return ServiceDeBase<IServiceImportTexte>(ABase);
}

}  // namespace korvo
