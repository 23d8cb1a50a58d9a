// IServiceExportICAL: the settings of the automatic iCalendar exports, one set per kind of resource, and its
// accessors. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_ImportExportAutomatique.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// A folder is empty or absolute without ".."; a file name or an extension is empty or a plain name: anything else
// is refused (TResultatBaseContexteIncorrect), nothing changed. ModifierParametres sets every value or none.
class IServiceExportICAL : public virtual IInterface {
  KORVO_INTERFACE(IServiceExportICAL, "{D192EEDB-2C94-4860-9F46-CC857E828403}")
 public:
  virtual void ModifierRepertoire(TypeGenreRessourceImp AType, const std::string& ARepertoire) = 0;
  virtual void ModifierNomFichier(TypeGenreRessourceImp AType, const std::string& ANomFichier) = 0;
  virtual void ModifierExtension(TypeGenreRessourceImp AType, const std::string& AExtension) = 0;
  virtual void ModifierActif(TypeGenreRessourceImp AType, bool AActif) = 0;
  virtual void ModifierFrequence(TypeGenreRessourceImp AType, TypeFrequenceImportExport AFrequence) = 0;
  virtual void ModifierHeure(TypeGenreRessourceImp AType, TDateTime AHeure) = 0;
  virtual void ModifierIntervalle(TypeGenreRessourceImp AType, int32_t AIntervalle) = 0;
  virtual void ModifierNomFichierAvecUID(TypeGenreRessourceImp AType, bool ANomFichierAvecUID) = 0;
  virtual void ModifierNomFichierAvecCleUnique(TypeGenreRessourceImp AType, bool ANomFichierAvecCleUnique) = 0;
  virtual void ModifierParametres(TypeGenreRessourceImp AType, const std::string& ARepertoire,
                                  const std::string& ANomFichier, const std::string& AExtension, bool AActif,
                                  TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle,
                                  bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) = 0;

 protected:
  ~IServiceExportICAL() = default;
};
KORVO_INVOCABLE(IServiceExportICAL, (ModifierRepertoire, AType, ARepertoire), (ModifierNomFichier, AType, ANomFichier),
                (ModifierExtension, AType, AExtension), (ModifierActif, AType, AActif),
                (ModifierFrequence, AType, AFrequence), (ModifierHeure, AType, AHeure),
                (ModifierIntervalle, AType, AIntervalle), (ModifierNomFichierAvecUID, AType, ANomFichierAvecUID),
                (ModifierNomFichierAvecCleUnique, AType, ANomFichierAvecCleUnique),
                (ModifierParametres, AType, ARepertoire, ANomFichier, AExtension, AActif, AFrequence, AHeure,
                 AIntervalle, ANomFichierAvecUID, ANomFichierAvecCleUnique));

inline TRef<IServiceExportICAL> ServiceExportICAL(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceExportICAL>();
}
inline TRef<IServiceExportICAL> ServiceExportICAL(TBaseXi& ABase) { return ServiceDeBase<IServiceExportICAL>(ABase); }

}  // namespace korvo
