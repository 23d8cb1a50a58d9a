// TServiceExportICAL: the service of the settings of the automatic iCalendar exports, over the base's block. Every
// operation entered from the network needs an administrator (the remote guard it is given): the settings name folders
// and files of the server. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_ExportICAL.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TParametresExportICAL;

class TServiceExportICAL : public TServiceEntite, public virtual IServiceExportICAL {
  KORVO_CLASSE(TServiceExportICAL, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceExportICAL)
 public:
  TServiceExportICAL(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                     TRef<TGardeAppelsDistants> AGarde = nullptr);

  void ModifierRepertoire(TypeGenreRessourceImp AType, const std::string& ARepertoire) override;
  void ModifierNomFichier(TypeGenreRessourceImp AType, const std::string& ANomFichier) override;
  void ModifierExtension(TypeGenreRessourceImp AType, const std::string& AExtension) override;
  void ModifierActif(TypeGenreRessourceImp AType, bool AActif) override;
  void ModifierFrequence(TypeGenreRessourceImp AType, TypeFrequenceImportExport AFrequence) override;
  void ModifierHeure(TypeGenreRessourceImp AType, TDateTime AHeure) override;
  void ModifierIntervalle(TypeGenreRessourceImp AType, int32_t AIntervalle) override;
  void ModifierNomFichierAvecUID(TypeGenreRessourceImp AType, bool ANomFichierAvecUID) override;
  void ModifierNomFichierAvecCleUnique(TypeGenreRessourceImp AType, bool ANomFichierAvecCleUnique) override;
  // Every value checked first; then the setters in the parameters' order, in a transaction of its own.
  void ModifierParametres(TypeGenreRessourceImp AType, const std::string& ARepertoire, const std::string& ANomFichier,
                          const std::string& AExtension, bool AActif, TypeFrequenceImportExport AFrequence,
                          TDateTime AHeure, int32_t AIntervalle, bool ANomFichierAvecUID,
                          bool ANomFichierAvecCleUnique) override;

 protected:
  void DefinirProxies() override;

 private:
  TParametresExportICAL* FParametres;
};

}  // namespace korvo
