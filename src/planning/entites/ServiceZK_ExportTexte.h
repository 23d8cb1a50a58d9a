// IServiceExportTexte: the settings of the automatic delimited-text exports, one set per kind of data, and its
// accessors. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_ImportExportAutomatique.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// A folder is empty or absolute without ".."; a format name, a file name or an extension is empty or a plain name:
// anything else is refused (TResultatBaseContexteIncorrect), nothing changed. ModifierParametres sets every value or
// none.
class IServiceExportTexte : public virtual IInterface {
  KORVO_INTERFACE(IServiceExportTexte, "{1E3738AC-6AA3-4B22-A99B-C93F9666DB55}")
 public:
  virtual void ModifierNomFormat(TypeExportAsciiAutomatique AType, const std::string& ANomFormat) = 0;
  virtual void ModifierRepertoire(TypeExportAsciiAutomatique AType, const std::string& ARepertoire) = 0;
  virtual void ModifierNomFichier(TypeExportAsciiAutomatique AType, const std::string& ANomFichier) = 0;
  virtual void ModifierExtension(TypeExportAsciiAutomatique AType, const std::string& AExtension) = 0;
  virtual void ModifierActif(TypeExportAsciiAutomatique AType, bool AActif) = 0;
  virtual void ModifierFrequence(TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) = 0;
  virtual void ModifierHeure(TypeExportAsciiAutomatique AType, TDateTime AHeure) = 0;
  virtual void ModifierIntervalle(TypeExportAsciiAutomatique AType, int32_t AIntervalle) = 0;
  virtual void ModifierParametres(TypeExportAsciiAutomatique AType, const std::string& ANomFormat,
                                  const std::string& ARepertoire, const std::string& ANomFichier,
                                  const std::string& AExtension, bool AActif, TypeFrequenceImportExport AFrequence,
                                  TDateTime AHeure, int32_t AIntervalle) = 0;

 protected:
  ~IServiceExportTexte() = default;
};
KORVO_INVOCABLE(IServiceExportTexte, (ModifierNomFormat, AType, ANomFormat), (ModifierRepertoire, AType, ARepertoire),
                (ModifierNomFichier, AType, ANomFichier), (ModifierExtension, AType, AExtension),
                (ModifierActif, AType, AActif), (ModifierFrequence, AType, AFrequence), (ModifierHeure, AType, AHeure),
                (ModifierIntervalle, AType, AIntervalle),
                (ModifierParametres, AType, ANomFormat, ARepertoire, ANomFichier, AExtension, AActif, AFrequence,
                 AHeure, AIntervalle));

inline TRef<IServiceExportTexte> ServiceExportTexte(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceExportTexte>();
}
inline TRef<IServiceExportTexte> ServiceExportTexte(TBaseXi& ABase) {
  return ServiceDeBase<IServiceExportTexte>(ABase);
}

}  // namespace korvo
