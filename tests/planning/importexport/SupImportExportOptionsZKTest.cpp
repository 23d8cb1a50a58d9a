#include "planning/importexport/SupImportExportOptionsZK.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvo {
namespace {

std::vector<std::string> Cles(const TProprietes& AProps) {
  std::vector<std::string> cles;
  for (int32_t i = 0; i < AProps.NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp valeur;
    AProps.GetPropNumero(i, nom, valeur);
    cles.push_back(nom);
  }
  return cles;
}

TEST(SupImportExportOptionsZK, ValeursALaCreationEtCleAbsentes) {
  TOptionsFormatExportZK exporte;
  EXPECT_EQ(exporte.OptionListe, TypeFormatExportListe::tfelEnListe);
  EXPECT_EQ(exporte.SeparateurListe, u',');
  EXPECT_TRUE(exporte.UniquementPromotion);
  EXPECT_EQ(exporte.DureeSequenceEnMn, 60u);
  TProprietes vide;
  exporte.DetailParSeance = true;
  exporte.LireOptions(vide);
  EXPECT_EQ(exporte.OptionListe, TypeFormatExportListe::tfelValeurUnique);
  EXPECT_FALSE(exporte.DetailParSeance);
  EXPECT_TRUE(exporte.ProfPersoAvecNom);
  EXPECT_EQ(exporte.SeparateurListe, u',');

  TOptionsFormatImportZK importe;
  EXPECT_EQ(importe.OptionListe, TypeFormatExportListe::tfelValeurUnique);
  EXPECT_EQ(importe.ModeCreationImport, TypeModeCreationImport::mciAjout);
  importe.LireOptions(vide);
  EXPECT_EQ(importe.SeparateurListe, u',');
}

TEST(SupImportExportOptionsZK, EnumerationsHorsBornes) {
  TProprietes props;
  props.Ajouter("MODEDEPLOIEMENTLISTE", int32_t{7});
  props.Ajouter("FORMATCIBLE", int32_t{3});
  props.Ajouter("MODECREATIONIMPORT", int32_t{-1});
  TOptionsFormatExportZK exporte;
  exporte.LireOptions(props);
  EXPECT_EQ(exporte.OptionListe, TypeFormatExportListe::tfelValeurUnique);
  EXPECT_EQ(exporte.TypeFormat, TypeFormatImportExport::ieFormatString);
  TOptionsFormatImportZK importe;
  importe.ModeCreationImport = TypeModeCreationImport::mciRemplacementTotal;
  importe.LireOptions(props);
  EXPECT_EQ(importe.ModeCreationImport, TypeModeCreationImport::mciAjout);
  EXPECT_EQ(importe.OptionListe, TypeFormatExportListe::tfelValeurUnique);
}

TEST(SupImportExportOptionsZK, EcritureUneValeurParCleDansLOrdre) {
  TProprietes props;
  props.Ajouter("EXPORTERLESDETAILS", false);
  props.Ajouter("FORMATCIBLE", int32_t{2});
  TOptionsFormatExportZK exporte;
  exporte.EcrireOptions(props);
  std::vector<std::string> ordre = {
      "FORMATCIBLE",           "DUREEENDECIMAL",     "MODEDEPLOIEMENTLISTE", "SEPARATEURLISTE",   "DEPLOYERRESSOURCES",
      "NOMCOMPLETTDOPTIONS",   "AVECNOMGROUPESALLE", "UNIQUEMENTPROMO",      "DETAILPARSEANCE",   "EXPORTCAPVALLEY",
      "PROFPERSOACEVCIVILITE", "PROFPERSOACEVNOM",   "PROFPERSOACEVPRENOM",  "FERMERAPRESACTION", "CONSERVERDUREE",
      "DUREESEQUENCEENMN",     "EXPORTERLESCUMULS",  "EXPORTERLESDETAILS"};
  // The tree keeps its keys sorted: every key once.
  std::sort(ordre.begin(), ordre.end());
  EXPECT_EQ(Cles(props), ordre);
  EXPECT_EQ(props.Get("FORMATCIBLE", int32_t{-5}), 0);
  EXPECT_TRUE(props.Get("EXPORTERLESDETAILS", false));

  TProprietes propsImport;
  propsImport.Ajouter("MODECREATIONIMPORT", int32_t{2});
  TOptionsFormatImportZK importe;
  importe.EcrireOptions(propsImport);
  EXPECT_EQ(Cles(propsImport),
            (std::vector<std::string>{"DETRUIREAFFECTATIONETUDIANT", "DUREEENDECIMAL", "FERMERAPRESACTION",
                                      "FORMATCIBLE", "MODECREATIONIMPORT", "MODEDEPLOIEMENTLISTE", "SEPARATEURLISTE"}));
  EXPECT_EQ(propsImport.Get("MODECREATIONIMPORT", int32_t{-5}), 0);
}

TEST(SupImportExportOptionsZK, AllerRetourDeToutesLesCles) {
  TOptionsFormatExportZK exporte;
  exporte.TypeFormat = TypeFormatImportExport::ieFormatXML;
  exporte.DureeEnDecimal = true;
  exporte.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  exporte.SeparateurListe = u'|';
  exporte.FermerApresAction = true;
  exporte.DeployerLesRessources = true;
  exporte.NomCompletTDOptions = true;
  exporte.AvecNomGroupeSalle = true;
  exporte.UniquementPromotion = false;
  exporte.DetailParSeance = true;
  exporte.ExportCapValley = true;
  exporte.ProfPersoAvecCivilite = true;
  exporte.ProfPersoAvecNom = false;
  exporte.ProfPersoAvecPrenom = true;
  exporte.ConserverDuree = false;
  exporte.DureeSequenceEnMn = 45;
  exporte.AvecCumul = false;
  exporte.AvecDetail = false;
  TProprietes props;
  exporte.EcrireOptions(props);
  TOptionsFormatExportZK relu;
  relu.LireOptions(props);
  TProprietes reecrit;
  relu.EcrireOptions(reecrit);
  EXPECT_EQ(relu.SeparateurListe, u'|');
  EXPECT_EQ(relu.DureeSequenceEnMn, 45u);
  EXPECT_EQ(relu.OptionListe, TypeFormatExportListe::tfelUneParLigne);
  for (const std::string& cle : Cles(props)) {
    SCOPED_TRACE(cle);
    EXPECT_TRUE(props.GetAvecException(cle) == reecrit.GetAvecException(cle));
  }
  EXPECT_EQ(Cles(props), Cles(reecrit));

  TOptionsFormatImportZK importe;
  importe.TypeFormat = TypeFormatImportExport::ieFormatDelphi;
  importe.DureeEnDecimal = true;
  importe.OptionListe = TypeFormatExportListe::tfelUneParColonne;
  importe.SeparateurListe = u';';
  importe.ModeCreationImport = TypeModeCreationImport::mciRemplacementPartiel;
  importe.FermerApresAction = true;
  importe.DetruireAffectationEtudiant = true;
  TProprietes propsImport;
  importe.EcrireOptions(propsImport);
  TOptionsFormatImportZK reluImport;
  reluImport.LireOptions(propsImport);
  EXPECT_EQ(reluImport.TypeFormat, TypeFormatImportExport::ieFormatDelphi);
  EXPECT_TRUE(reluImport.DureeEnDecimal);
  EXPECT_EQ(reluImport.OptionListe, TypeFormatExportListe::tfelUneParColonne);
  EXPECT_EQ(reluImport.SeparateurListe, u';');
  EXPECT_EQ(reluImport.ModeCreationImport, TypeModeCreationImport::mciRemplacementPartiel);
  EXPECT_TRUE(reluImport.FermerApresAction);
  EXPECT_TRUE(reluImport.DetruireAffectationEtudiant);
}

}  // namespace
}  // namespace korvo
