#include "planning/importexport/SupImportExportOptionsZK.h"

#include <string_view>

namespace korvo {

namespace {

constexpr char16_t kSeparateurParDefaut = u',';

// An enumeration stored as an integer: kept only within 0..AMax, else ADefaut.
template <class E>
E LireEnum(const TProprietes& AProps, std::string_view ACle, E ADefaut, int32_t AMax) {
  const int32_t valeur = AProps.Get(ACle, static_cast<int32_t>(ADefaut));
  return valeur >= 0 && valeur <= AMax ? static_cast<E>(valeur) : ADefaut;
}

char16_t LireSeparateur(const TProprietes& AProps) {
  const int32_t code = AProps.Get("SEPARATEURLISTE", static_cast<int32_t>(kSeparateurParDefaut));
  return code >= 0 && code <= 0xFFFF ? static_cast<char16_t>(code) : kSeparateurParDefaut;
}

// Added, or replaced when present: one value per key.
void Ecrire(TProprietes& AProps, std::string_view ACle, const TypeValeurProp& AValeur) {
  AProps.Affecter(ACle, AValeur);
}

void EcrireCommun(TProprietes& AProps, const TOptionsFormatImportExport& AOptions) {
  Ecrire(AProps, "FORMATCIBLE", static_cast<int32_t>(AOptions.TypeFormat));
  Ecrire(AProps, "DUREEENDECIMAL", AOptions.DureeEnDecimal);
  Ecrire(AProps, "MODEDEPLOIEMENTLISTE", static_cast<int32_t>(AOptions.OptionListe));
  Ecrire(AProps, "SEPARATEURLISTE", static_cast<int32_t>(AOptions.SeparateurListe));
}

void LireCommun(const TProprietes& AProps, TOptionsFormatImportExport& AOptions) {
  AOptions.TypeFormat = LireEnum(AProps, "FORMATCIBLE", TypeFormatImportExport::ieFormatString, 2);
  AOptions.DureeEnDecimal = AProps.Get("DUREEENDECIMAL", false);
  AOptions.OptionListe = LireEnum(AProps, "MODEDEPLOIEMENTLISTE", TypeFormatExportListe::tfelValeurUnique, 3);
  AOptions.SeparateurListe = LireSeparateur(AProps);
}

}  // namespace

TOptionsFormatExportZK::TOptionsFormatExportZK() {
  TypeFormat = TypeFormatImportExport::ieFormatString;
  OptionListe = TypeFormatExportListe::tfelEnListe;
  SeparateurListe = kSeparateurParDefaut;
}

void TOptionsFormatExportZK::LireOptions(const TProprietes& AProps) {
  LireCommun(AProps, *this);
  FermerApresAction = AProps.Get("FERMERAPRESACTION", false);
  DeployerLesRessources = AProps.Get("DEPLOYERRESSOURCES", false);
  NomCompletTDOptions = AProps.Get("NOMCOMPLETTDOPTIONS", false);
  AvecNomGroupeSalle = AProps.Get("AVECNOMGROUPESALLE", false);
  UniquementPromotion = AProps.Get("UNIQUEMENTPROMO", true);
  DetailParSeance = AProps.Get("DETAILPARSEANCE", false);
  ExportCapValley = AProps.Get("EXPORTCAPVALLEY", false);
  ProfPersoAvecCivilite = AProps.Get("PROFPERSOACEVCIVILITE", false);
  ProfPersoAvecNom = AProps.Get("PROFPERSOACEVNOM", true);
  ProfPersoAvecPrenom = AProps.Get("PROFPERSOACEVPRENOM", false);
  ConserverDuree = AProps.Get("CONSERVERDUREE", true);
  DureeSequenceEnMn = AProps.Get("DUREESEQUENCEENMN", static_cast<uint32_t>(60));
  AvecCumul = AProps.Get("EXPORTERLESCUMULS", true);
  AvecDetail = AProps.Get("EXPORTERLESDETAILS", true);
}

void TOptionsFormatExportZK::EcrireOptions(TProprietes& AProps) const {
  EcrireCommun(AProps, *this);
  Ecrire(AProps, "DEPLOYERRESSOURCES", DeployerLesRessources);
  Ecrire(AProps, "NOMCOMPLETTDOPTIONS", NomCompletTDOptions);
  Ecrire(AProps, "AVECNOMGROUPESALLE", AvecNomGroupeSalle);
  Ecrire(AProps, "UNIQUEMENTPROMO", UniquementPromotion);
  Ecrire(AProps, "DETAILPARSEANCE", DetailParSeance);
  Ecrire(AProps, "EXPORTCAPVALLEY", ExportCapValley);
  Ecrire(AProps, "PROFPERSOACEVCIVILITE", ProfPersoAvecCivilite);
  Ecrire(AProps, "PROFPERSOACEVNOM", ProfPersoAvecNom);
  Ecrire(AProps, "PROFPERSOACEVPRENOM", ProfPersoAvecPrenom);
  Ecrire(AProps, "FERMERAPRESACTION", FermerApresAction);
  Ecrire(AProps, "CONSERVERDUREE", ConserverDuree);
  Ecrire(AProps, "DUREESEQUENCEENMN", DureeSequenceEnMn);
  Ecrire(AProps, "EXPORTERLESCUMULS", AvecCumul);
  Ecrire(AProps, "EXPORTERLESDETAILS", AvecDetail);
}

TOptionsFormatImportZK::TOptionsFormatImportZK() {
  TypeFormat = TypeFormatImportExport::ieFormatString;
  OptionListe = TypeFormatExportListe::tfelValeurUnique;
  SeparateurListe = kSeparateurParDefaut;
}

void TOptionsFormatImportZK::LireOptions(const TProprietes& AProps) {
  LireCommun(AProps, *this);
  ModeCreationImport = LireEnum(AProps, "MODECREATIONIMPORT", TypeModeCreationImport::mciAjout, 2);
  FermerApresAction = AProps.Get("FERMERAPRESACTION", false);
  DetruireAffectationEtudiant = AProps.Get("DETRUIREAFFECTATIONETUDIANT", false);
}

void TOptionsFormatImportZK::EcrireOptions(TProprietes& AProps) const {
  EcrireCommun(AProps, *this);
  Ecrire(AProps, "MODECREATIONIMPORT", static_cast<int32_t>(ModeCreationImport));
  Ecrire(AProps, "FERMERAPRESACTION", FermerApresAction);
  Ecrire(AProps, "DETRUIREAFFECTATIONETUDIANT", DetruireAffectationEtudiant);
}

}  // namespace korvo
