// TServiceExportSQL: the service of the settings of the automatic SQL script export, over the base's block. Every
// operation entered from the network needs an administrator (the remote guard it is given): the settings name folders
// and files of the server. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_ExportSQL.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TParametresExportSQL;

class TServiceExportSQL : public TServiceEntite, public virtual IServiceExportSQL {
  KORVO_CLASSE(TServiceExportSQL, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceExportSQL)
 public:
  TServiceExportSQL(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                    TRef<TGardeAppelsDistants> AGarde = nullptr);

  void ModifierRepertoire(const std::string& ARepertoire) override;
  void ModifierActif(bool AActif) override;
  void ModifierFrequence(TypeFrequenceImportExport AFrequence) override;
  void ModifierHeure(TDateTime AHeure) override;
  void ModifierIntervalle(int32_t AIntervalle) override;
  void ModifierFormat(TypeFormatSpecifiqueSQL AFormat) override;
  void ModifierNomFichier(const std::string& ANomFichier) override;
  void ModifierEncodage(TypeEncodageFichier AEncodage) override;
  // Every value checked first; then the setters in the parameters' order, in a transaction of its own.
  void ModifierParametres(const std::string& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                          TDateTime AHeure, int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat,
                          const std::string& ANomFichier, TypeEncodageFichier AEncodage) override;

 protected:
  void DefinirProxies() override;

 private:
  TParametresExportSQL* FParametres;
};

}  // namespace korvo
