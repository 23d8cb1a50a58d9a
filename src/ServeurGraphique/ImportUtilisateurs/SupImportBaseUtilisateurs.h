// The views of the user import: the single importable table "Users" with its eleven columns, and the simulation view
// of a text import that carries the product's import format options.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/importexport/SupImportExportOptionsZK.h"

namespace korvo {

class TBaseXiUTI;

KORVO_RS(SupImportBaseUtilisateurs, TableUtilisateurs, "Utilisateurs");
KORVO_RS(SupImportBaseUtilisateurs, IdentifiantLDAP, "Identifiant LDAP");
KORVO_RS(SupImportBaseUtilisateurs, Civilite, "Civilité");
KORVO_RS(SupImportBaseUtilisateurs, NomUtilisateur, "Nom d'utilisateur");
KORVO_RS(SupImportBaseUtilisateurs, Prenom, "Prénom");
KORVO_RS(SupImportBaseUtilisateurs, IdentifiantCAS, "Identifiant CAS");
KORVO_RS(SupImportBaseUtilisateurs, NouvelIdentifiantCAS, "Nouvel Identifiant CAS");
KORVO_RS(SupImportBaseUtilisateurs, IdentifiantConnexion, "Identifiant de connexion");
KORVO_RS(SupImportBaseUtilisateurs, MotDePasse, "Mot de passe");
KORVO_RS(SupImportBaseUtilisateurs, AdresseEMail, "Adresse EMail");
KORVO_RS(SupImportBaseUtilisateurs, TelephoneFixe, "Téléphone fixe");
KORVO_RS(SupImportBaseUtilisateurs, TelephoneMobile, "Téléphone mobile");

inline constexpr const char* NomRefTableUtilisateurs = "Users";

class TViewImportBaseUtilisateurs : public TViewImportBase {
  KORVO_CLASSE(TViewImportBaseUtilisateurs, TViewImportBase)
 public:
  // ABase null: the registered user base (that of the import table).
  explicit TViewImportBaseUtilisateurs(TBaseXiUTI* ABase = nullptr) : FBase(ABase) {}
  void DeclarerTables() override;

 private:
  TBaseXiUTI* FBase;
};

class TViewImportSimulationUtilisateurs : public TViewImportSimulation {
  KORVO_CLASSE(TViewImportSimulationUtilisateurs, TViewImportSimulation)
 public:
  TViewImportSimulationUtilisateurs();
  TOptionsFormatImportZK* GetOptionsFormatZK() const { return static_cast<TOptionsFormatImportZK*>(OptionsFormat()); }
};

}  // namespace korvo
