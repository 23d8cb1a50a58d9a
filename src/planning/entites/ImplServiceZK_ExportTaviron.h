// TServiceExportTaviron: the service of the settings of the automatic export towards the grade-book product, over the
// base's block. Every operation entered from the network needs an administrator (the remote guard it is given): the
// settings name folders and files of the server. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_ExportTaviron.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TParametresExportTaviron;

class TServiceExportTaviron : public TServiceEntite, public virtual IServiceExportTaviron {
  KORVO_CLASSE(TServiceExportTaviron, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceExportTaviron)
 public:
  TServiceExportTaviron(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                        TRef<TGardeAppelsDistants> AGarde = nullptr);

  void ModifierRepertoire(const std::string& ARepertoire) override;
  void ModifierActif(bool AActif) override;
  void ModifierFrequence(TypeFrequenceImportExport AFrequence) override;
  void ModifierHeure(TDateTime AHeure) override;
  void ModifierIntervalle(int32_t AIntervalle) override;
  void ModifierGestionGroupe(TypeGestionGroupeExportVersTaviron AGestionGroupe) override;
  // Every value checked first; then the setters in the parameters' order, in a transaction of its own.
  void ModifierParametres(const std::string& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                          TDateTime AHeure, int32_t AIntervalle,
                          TypeGestionGroupeExportVersTaviron AGestionGroupe) override;

 protected:
  void DefinirProxies() override;

 private:
  TParametresExportTaviron* FParametres;
};

}  // namespace korvo
