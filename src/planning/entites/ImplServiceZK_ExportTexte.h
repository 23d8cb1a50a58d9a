// TServiceExportTexte: the service of the settings of the automatic delimited-text exports, over the base's block.
// Every operation entered from the network needs an administrator (the remote guard it is given): the settings name
// folders and files of the server. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_ExportTexte.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TParametresExportTexte;

class TServiceExportTexte : public TServiceEntite, public virtual IServiceExportTexte {
  KORVO_CLASSE(TServiceExportTexte, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceExportTexte)
 public:
  TServiceExportTexte(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                      TRef<TGardeAppelsDistants> AGarde = nullptr);

  void ModifierNomFormat(TypeExportAsciiAutomatique AType, const std::string& ANomFormat) override;
  void ModifierRepertoire(TypeExportAsciiAutomatique AType, const std::string& ARepertoire) override;
  void ModifierNomFichier(TypeExportAsciiAutomatique AType, const std::string& ANomFichier) override;
  void ModifierExtension(TypeExportAsciiAutomatique AType, const std::string& AExtension) override;
  void ModifierActif(TypeExportAsciiAutomatique AType, bool AActif) override;
  void ModifierFrequence(TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) override;
  void ModifierHeure(TypeExportAsciiAutomatique AType, TDateTime AHeure) override;
  void ModifierIntervalle(TypeExportAsciiAutomatique AType, int32_t AIntervalle) override;
  // Every value checked first; then the setters in the parameters' order, in a transaction of its own.
  void ModifierParametres(TypeExportAsciiAutomatique AType, const std::string& ANomFormat,
                          const std::string& ARepertoire, const std::string& ANomFichier, const std::string& AExtension,
                          bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                          int32_t AIntervalle) override;

 protected:
  void DefinirProxies() override;

 private:
  TParametresExportTexte* FParametres;
};

}  // namespace korvo
