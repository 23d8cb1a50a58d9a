#include "planning/entites/ImplServiceZK_ExportTexte.h"

#include <utility>

#include "planning/entites/ReglagesImportExportAuto.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceExportTexte::TServiceExportTexte(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                         TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)),
      FParametres(ABaseZK->ParametresExportTexte) {}

void TServiceExportTexte::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  RecenserProxyEntite<IServiceExportTexte>(this);
}

void TServiceExportTexte::ModifierNomFormat(TypeExportAsciiAutomatique AType, const std::string& ANomFormat) {
  VerifierAppelant();
  VerifierNomFichierAuto(ANomFormat);
  FParametres->SetNomFormat(AType, ANomFormat);
}
void TServiceExportTexte::ModifierRepertoire(TypeExportAsciiAutomatique AType, const std::string& ARepertoire) {
  VerifierAppelant();
  VerifierRepertoireAuto(ARepertoire);
  FParametres->SetRepertoire(AType, ARepertoire);
}
void TServiceExportTexte::ModifierNomFichier(TypeExportAsciiAutomatique AType, const std::string& ANomFichier) {
  VerifierAppelant();
  VerifierNomFichierAuto(ANomFichier);
  FParametres->SetNomFichier(AType, ANomFichier);
}
void TServiceExportTexte::ModifierExtension(TypeExportAsciiAutomatique AType, const std::string& AExtension) {
  VerifierAppelant();
  VerifierNomFichierAuto(AExtension);
  FParametres->SetExtension(AType, AExtension);
}
void TServiceExportTexte::ModifierActif(TypeExportAsciiAutomatique AType, bool AActif) {
  VerifierAppelant();
  FParametres->SetActif(AType, AActif);
}
void TServiceExportTexte::ModifierFrequence(TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
  VerifierAppelant();
  FParametres->SetFrequence(AType, AFrequence);
}
void TServiceExportTexte::ModifierHeure(TypeExportAsciiAutomatique AType, TDateTime AHeure) {
  VerifierAppelant();
  FParametres->SetHeure(AType, AHeure);
}
void TServiceExportTexte::ModifierIntervalle(TypeExportAsciiAutomatique AType, int32_t AIntervalle) {
  VerifierAppelant();
  FParametres->SetIntervalle(AType, AIntervalle);
}

void TServiceExportTexte::ModifierParametres(TypeExportAsciiAutomatique AType, const std::string& ANomFormat,
                                             const std::string& ARepertoire, const std::string& ANomFichier,
                                             const std::string& AExtension, bool AActif,
                                             TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                             int32_t AIntervalle) {
  VerifierAppelant();
  VerifierNomFichierAuto(ANomFormat);
  VerifierRepertoireAuto(ARepertoire);
  VerifierNomFichierAuto(ANomFichier);
  VerifierNomFichierAuto(AExtension);
  TParametresExportTexte& p = *FParametres;
  EnTransaction([&] {
    p.SetNomFormat(AType, ANomFormat);
    p.SetRepertoire(AType, ARepertoire);
    p.SetNomFichier(AType, ANomFichier);
    p.SetExtension(AType, AExtension);
    p.SetActif(AType, AActif);
    p.SetFrequence(AType, AFrequence);
    p.SetHeure(AType, AHeure);
    p.SetIntervalle(AType, AIntervalle);
  });
}

}  // namespace korvo
