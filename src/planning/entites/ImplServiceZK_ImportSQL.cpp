#include "planning/entites/ImplServiceZK_ImportSQL.h"

#include <utility>

#include "planning/entites/ReglagesImportExportAuto.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceImportSQL::TServiceImportSQL(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                     TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FParametres(ABaseZK->ParametresImportSQL) {}

void TServiceImportSQL::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  RecenserProxyEntite<IServiceImportSQL>(this);
}

void TServiceImportSQL::ModifierNomFormat(TypeImportAsciiAutomatique AType, const std::string& ANomFormat) {
  VerifierAppelant();
  VerifierNomFichierAuto(ANomFormat);
  FParametres->SetNomFormat(AType, ANomFormat);
}
void TServiceImportSQL::ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) {
  VerifierAppelant();
  FParametres->SetActif(AType, AActif);
}
void TServiceImportSQL::ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
  VerifierAppelant();
  FParametres->SetFrequence(AType, AFrequence);
}
void TServiceImportSQL::ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) {
  VerifierAppelant();
  FParametres->SetHeure(AType, AHeure);
}
void TServiceImportSQL::ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) {
  VerifierAppelant();
  FParametres->SetIntervalle(AType, AIntervalle);
}

void TServiceImportSQL::ModifierParametres(TypeImportAsciiAutomatique AType, const std::string& ANomFormat, bool AActif,
                                           TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                           int32_t AIntervalle) {
  VerifierAppelant();
  VerifierNomFichierAuto(ANomFormat);
  TParametresImportSQL& p = *FParametres;
  EnTransaction([&] {
    p.SetNomFormat(AType, ANomFormat);
    p.SetActif(AType, AActif);
    p.SetFrequence(AType, AFrequence);
    p.SetHeure(AType, AHeure);
    p.SetIntervalle(AType, AIntervalle);
  });
}

}  // namespace korvo
