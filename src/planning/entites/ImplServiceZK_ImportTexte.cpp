#include "planning/entites/ImplServiceZK_ImportTexte.h"

#include <utility>

#include "planning/entites/ReglagesImportExportAuto.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceImportTexte::TServiceImportTexte(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                         TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)),
      FParametres(ABaseZK->ParametresImportTexte) {}

void TServiceImportTexte::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  RecenserProxyEntite<IServiceImportTexte>(this);
}

void TServiceImportTexte::ModifierNomFormat(TypeImportAsciiAutomatique AType, const std::string& ANomFormat) {
  VerifierAppelant();
  VerifierNomFichierAuto(ANomFormat);
  FParametres->SetNomFormat(AType, ANomFormat);
}
void TServiceImportTexte::ModifierRepertoire(TypeImportAsciiAutomatique AType, const std::string& ARepertoire) {
  VerifierAppelant();
  VerifierRepertoireAuto(ARepertoire);
  FParametres->SetRepertoire(AType, ARepertoire);
}
void TServiceImportTexte::ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) {
  VerifierAppelant();
  FParametres->SetActif(AType, AActif);
}
void TServiceImportTexte::ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
  VerifierAppelant();
  FParametres->SetFrequence(AType, AFrequence);
}
void TServiceImportTexte::ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) {
  VerifierAppelant();
  FParametres->SetHeure(AType, AHeure);
}
void TServiceImportTexte::ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) {
  VerifierAppelant();
  FParametres->SetIntervalle(AType, AIntervalle);
}

void TServiceImportTexte::ModifierParametres(TypeImportAsciiAutomatique AType, const std::string& ANomFormat,
                                             const std::string& ARepertoire, bool AActif,
                                             TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                             int32_t AIntervalle) {
  VerifierAppelant();
  VerifierNomFichierAuto(ANomFormat);
  VerifierRepertoireAuto(ARepertoire);
  TParametresImportTexte& p = *FParametres;
  EnTransaction([&] {
    p.SetNomFormat(AType, ANomFormat);
    p.SetRepertoire(AType, ARepertoire);
    p.SetActif(AType, AActif);
    p.SetFrequence(AType, AFrequence);
    p.SetHeure(AType, AHeure);
    p.SetIntervalle(AType, AIntervalle);
  });
}

}  // namespace korvo
