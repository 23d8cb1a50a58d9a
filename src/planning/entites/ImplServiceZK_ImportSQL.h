// TServiceImportSQL: the service of the settings of the automatic imports through an SQL connection, over the base's
// block. Every operation entered from the network needs an administrator (the remote guard it is given): the settings
// name folders and files of the server. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_ImportSQL.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TParametresImportSQL;

class TServiceImportSQL : public TServiceEntite, public virtual IServiceImportSQL {
  KORVO_CLASSE(TServiceImportSQL, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceImportSQL)
 public:
  TServiceImportSQL(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                    TRef<TGardeAppelsDistants> AGarde = nullptr);

  void ModifierNomFormat(TypeImportAsciiAutomatique AType, const std::string& ANomFormat) override;
  void ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) override;
  void ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) override;
  void ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) override;
  void ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) override;
  // Every value checked first; then the setters in the parameters' order, in a transaction of its own.
  void ModifierParametres(TypeImportAsciiAutomatique AType, const std::string& ANomFormat, bool AActif,
                          TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) override;

 protected:
  void DefinirProxies() override;

 private:
  TParametresImportSQL* FParametres;
};

}  // namespace korvo
