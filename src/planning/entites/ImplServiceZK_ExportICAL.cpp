#include "planning/entites/ImplServiceZK_ExportICAL.h"

#include <utility>

#include "planning/entites/ReglagesImportExportAuto.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportICAL.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceExportICAL::TServiceExportICAL(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                       TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FParametres(ABaseZK->ParametresExportICAL) {}

void TServiceExportICAL::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  RecenserProxyEntite<IServiceExportICAL>(this);
}

void TServiceExportICAL::ModifierRepertoire(TypeGenreRessourceImp AType, const std::string& ARepertoire) {
  VerifierAppelant();
  VerifierRepertoireAuto(ARepertoire);
  FParametres->SetRepertoire(AType, ARepertoire);
}
void TServiceExportICAL::ModifierNomFichier(TypeGenreRessourceImp AType, const std::string& ANomFichier) {
  VerifierAppelant();
  VerifierNomFichierAuto(ANomFichier);
  FParametres->SetNomFichier(AType, ANomFichier);
}
void TServiceExportICAL::ModifierExtension(TypeGenreRessourceImp AType, const std::string& AExtension) {
  VerifierAppelant();
  VerifierNomFichierAuto(AExtension);
  FParametres->SetExtension(AType, AExtension);
}
void TServiceExportICAL::ModifierActif(TypeGenreRessourceImp AType, bool AActif) {
  VerifierAppelant();
  FParametres->SetActif(AType, AActif);
}
void TServiceExportICAL::ModifierFrequence(TypeGenreRessourceImp AType, TypeFrequenceImportExport AFrequence) {
  VerifierAppelant();
  FParametres->SetFrequence(AType, AFrequence);
}
void TServiceExportICAL::ModifierHeure(TypeGenreRessourceImp AType, TDateTime AHeure) {
  VerifierAppelant();
  FParametres->SetHeure(AType, AHeure);
}
void TServiceExportICAL::ModifierIntervalle(TypeGenreRessourceImp AType, int32_t AIntervalle) {
  VerifierAppelant();
  FParametres->SetIntervalle(AType, AIntervalle);
}
void TServiceExportICAL::ModifierNomFichierAvecUID(TypeGenreRessourceImp AType, bool ANomFichierAvecUID) {
  VerifierAppelant();
  FParametres->SetNomFichierAvecUID(AType, ANomFichierAvecUID);
}
void TServiceExportICAL::ModifierNomFichierAvecCleUnique(TypeGenreRessourceImp AType, bool ANomFichierAvecCleUnique) {
  VerifierAppelant();
  FParametres->SetNomFichierAvecCleUnique(AType, ANomFichierAvecCleUnique);
}

void TServiceExportICAL::ModifierParametres(TypeGenreRessourceImp AType, const std::string& ARepertoire,
                                            const std::string& ANomFichier, const std::string& AExtension, bool AActif,
                                            TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle,
                                            bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) {
  VerifierAppelant();
  VerifierRepertoireAuto(ARepertoire);
  VerifierNomFichierAuto(ANomFichier);
  VerifierNomFichierAuto(AExtension);
  TParametresExportICAL& p = *FParametres;
  EnTransaction([&] {
    p.SetRepertoire(AType, ARepertoire);
    p.SetNomFichier(AType, ANomFichier);
    p.SetExtension(AType, AExtension);
    p.SetActif(AType, AActif);
    p.SetFrequence(AType, AFrequence);
    p.SetHeure(AType, AHeure);
    p.SetIntervalle(AType, AIntervalle);
    p.SetNomFichierAvecUID(AType, ANomFichierAvecUID);
    p.SetNomFichierAvecCleUnique(AType, ANomFichierAvecCleUnique);
  });
}

}  // namespace korvo
