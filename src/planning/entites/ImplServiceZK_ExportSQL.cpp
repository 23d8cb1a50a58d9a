#include "planning/entites/ImplServiceZK_ExportSQL.h"

#include <utility>

#include "planning/entites/ReglagesImportExportAuto.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportSQL.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceExportSQL::TServiceExportSQL(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                     TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FParametres(ABaseZK->ParametresExportSQL) {}

void TServiceExportSQL::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  RecenserProxyEntite<IServiceExportSQL>(this);
}

void TServiceExportSQL::ModifierRepertoire(const std::string& ARepertoire) {
  VerifierAppelant();
  VerifierRepertoireAuto(ARepertoire);
  FParametres->SetRepertoire(ARepertoire);
}
void TServiceExportSQL::ModifierActif(bool AActif) {
  VerifierAppelant();
  FParametres->SetActif(AActif);
}
void TServiceExportSQL::ModifierFrequence(TypeFrequenceImportExport AFrequence) {
  VerifierAppelant();
  FParametres->SetFrequence(AFrequence);
}
void TServiceExportSQL::ModifierHeure(TDateTime AHeure) {
  VerifierAppelant();
  FParametres->SetHeure(AHeure);
}
void TServiceExportSQL::ModifierIntervalle(int32_t AIntervalle) {
  VerifierAppelant();
  FParametres->SetIntervalle(AIntervalle);
}
void TServiceExportSQL::ModifierFormat(TypeFormatSpecifiqueSQL AFormat) {
  VerifierAppelant();
  FParametres->SetFormat(AFormat);
}
void TServiceExportSQL::ModifierNomFichier(const std::string& ANomFichier) {
  VerifierAppelant();
  VerifierNomFichierAuto(ANomFichier);
  FParametres->SetNomFichier(ANomFichier);
}
void TServiceExportSQL::ModifierEncodage(TypeEncodageFichier AEncodage) {
  VerifierAppelant();
  FParametres->SetEncodage(AEncodage);
}

void TServiceExportSQL::ModifierParametres(const std::string& ARepertoire, bool AActif,
                                           TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle,
                                           TypeFormatSpecifiqueSQL AFormat, const std::string& ANomFichier,
                                           TypeEncodageFichier AEncodage) {
  VerifierAppelant();
  VerifierRepertoireAuto(ARepertoire);
  VerifierNomFichierAuto(ANomFichier);
  TParametresExportSQL& p = *FParametres;
  EnTransaction([&] {
    p.SetRepertoire(ARepertoire);
    p.SetActif(AActif);
    p.SetFrequence(AFrequence);
    p.SetHeure(AHeure);
    p.SetIntervalle(AIntervalle);
    p.SetFormat(AFormat);
    p.SetNomFichier(ANomFichier);
    p.SetEncodage(AEncodage);
  });
}

}  // namespace korvo
