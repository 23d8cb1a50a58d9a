#include "ServeurGraphique/ImportUtilisateurs/SupImportBaseUtilisateurs.h"

#include <memory>

#include "ServeurGraphique/ImportUtilisateurs/SupImportUtilisateurs.h"

namespace korvo {

void TViewImportBaseUtilisateurs::DeclarerTables() {
  TBaseXiUTI* base = FBase;
  AjouterTable(
      NomRefTableUtilisateurs, LireChaine(SupImportBaseUtilisateurs_RS_TableUtilisateurs),
      [base]() -> std::unique_ptr<TImportExport> {
        auto table = std::make_unique<TImportUtilisateurs>(base);
        table->Construire();
        return table;
      },
      std::vector<TypeViewImportExportPRS>{
          {"IDLDAP", &SupImportBaseUtilisateurs_RS_IdentifiantLDAP, 255},
          {"Civ", &SupImportBaseUtilisateurs_RS_Civilite, 255},
          {"Nom", &SupImportBaseUtilisateurs_RS_NomUtilisateur, 255},
          {"Prenom", &SupImportBaseUtilisateurs_RS_Prenom, 255},
          {"CAS", &SupImportBaseUtilisateurs_RS_IdentifiantCAS, 80},
          {"NewCAS", &SupImportBaseUtilisateurs_RS_NouvelIdentifiantCAS, 80},
          {"Login", &SupImportBaseUtilisateurs_RS_IdentifiantConnexion, 255},
          {"Pwd", &SupImportBaseUtilisateurs_RS_MotDePasse, 255},
          {"Mail", &SupImportBaseUtilisateurs_RS_AdresseEMail, 255},
          {"Fixe", &SupImportBaseUtilisateurs_RS_TelephoneFixe, 20},
          {"Port", &SupImportBaseUtilisateurs_RS_TelephoneMobile, 20},
      },
      "");
}

TViewImportSimulationUtilisateurs::TViewImportSimulationUtilisateurs()
    : TViewImportSimulation(TypeSourceImport::tsiTexteAvecSeparateur) {
  SetOptionsFormat(std::make_unique<TOptionsFormatImportZK>());
}

}  // namespace korvo
