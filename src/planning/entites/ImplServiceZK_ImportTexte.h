// TServiceImportTexte: the service of the settings of the automatic delimited-text imports, over the base's block.
// Every operation entered from the network needs an administrator (the remote guard it is given): the settings name
// folders and files of the server. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_ImportTexte.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TParametresImportTexte;

class TServiceImportTexte : public TServiceEntite, public virtual IServiceImportTexte {
  KORVO_CLASSE(TServiceImportTexte, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceImportTexte)
 public:
  TServiceImportTexte(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                      TRef<TGardeAppelsDistants> AGarde = nullptr);

  void ModifierNomFormat(TypeImportAsciiAutomatique AType, const std::string& ANomFormat) override;
  void ModifierRepertoire(TypeImportAsciiAutomatique AType, const std::string& ARepertoire) override;
  void ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) override;
  void ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) override;
  void ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) override;
  void ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) override;
  // Every value checked first; then the setters in the parameters' order, in a transaction of its own.
  void ModifierParametres(TypeImportAsciiAutomatique AType, const std::string& ANomFormat,
                          const std::string& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence,
                          TDateTime AHeure, int32_t AIntervalle) override;

 protected:
  void DefinirProxies() override;

 private:
  TParametresImportTexte* FParametres;
};

}  // namespace korvo
