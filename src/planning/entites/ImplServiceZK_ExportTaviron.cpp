#include "planning/entites/ImplServiceZK_ExportTaviron.h"

#include <utility>

#include "planning/entites/ReglagesImportExportAuto.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportTaviron.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceExportTaviron::TServiceExportTaviron(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                             TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)),
      FParametres(ABaseZK->ParametresExportTaviron) {}

void TServiceExportTaviron::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  RecenserProxyEntite<IServiceExportTaviron>(this);
}

void TServiceExportTaviron::ModifierRepertoire(const std::string& ARepertoire) {
  VerifierAppelant();
  VerifierRepertoireAuto(ARepertoire);
  FParametres->SetRepertoire(ARepertoire);
}
void TServiceExportTaviron::ModifierActif(bool AActif) {
  VerifierAppelant();
  FParametres->SetActif(AActif);
}
void TServiceExportTaviron::ModifierFrequence(TypeFrequenceImportExport AFrequence) {
  VerifierAppelant();
  FParametres->SetFrequence(AFrequence);
}
void TServiceExportTaviron::ModifierHeure(TDateTime AHeure) {
  VerifierAppelant();
  FParametres->SetHeure(AHeure);
}
void TServiceExportTaviron::ModifierIntervalle(int32_t AIntervalle) {
  VerifierAppelant();
  FParametres->SetIntervalle(AIntervalle);
}
void TServiceExportTaviron::ModifierGestionGroupe(TypeGestionGroupeExportVersTaviron AGestionGroupe) {
  VerifierAppelant();
  FParametres->SetGestionGroupe(AGestionGroupe);
}

void TServiceExportTaviron::ModifierParametres(const std::string& ARepertoire, bool AActif,
                                               TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                               int32_t AIntervalle, TypeGestionGroupeExportVersTaviron AGestionGroupe) {
  VerifierAppelant();
  VerifierRepertoireAuto(ARepertoire);
  TParametresExportTaviron& p = *FParametres;
  EnTransaction([&] {
    p.SetRepertoire(ARepertoire);
    p.SetActif(AActif);
    p.SetFrequence(AFrequence);
    p.SetHeure(AHeure);
    p.SetIntervalle(AIntervalle);
    p.SetGestionGroupe(AGestionGroupe);
  });
}

}  // namespace korvo
