// TImportUtilisateurs: the import table that turns a row into a user of the controller's user base. A row designates
// a user by CAS identifier, else by name (and first name), else by login; a row that designates nobody and has a
// name and a login creates the user. The stored fields that differ from the row are then rewritten, one call of the
// user service per field. A user found by the name alone (the row's CAS identifier did not designate him and the
// row's login, when given, is not his) may be a homonym: his password and CAS identifier are left as they are, and
// he is counted apart in the report.
// Threads: main thread only (the user base and the engine belong to it).
#pragma once

#include <cstdint>
#include <string>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/ImportAvecRapport.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TBaseXiUTI;

KORVO_RS(SupImportUtilisateurs, Utilisateurs, "Utilisateurs");
KORVO_RS(SupImportUtilisateurs, UnUtilisateurAjoute, "Un utilisateur a été ajouté");
KORVO_RS(SupImportUtilisateurs, UtilisateursAjoutes, "%d utilisateurs ont été ajoutés");
KORVO_RS(SupImportUtilisateurs, UnUtilisateurModifie, "Un utilisateur a été modifié");
KORVO_RS(SupImportUtilisateurs, UtilisateursModifies, "%d utilisateurs ont été modifiés");
KORVO_RS(SupImportUtilisateurs, UneErreurCreationCAS, "Une erreur pendant la création : Id CAS existe déjà");
KORVO_RS(SupImportUtilisateurs, ErreursCreationCAS, "%d erreurs pendant la création : Id CAS existe déjà");
KORVO_RS(SupImportUtilisateurs, UneErreurModificationCAS, "Une erreur en modification : Id CAS existe déjà");
KORVO_RS(SupImportUtilisateurs, ErreursModificationCAS, "%d erreurs en modification : Id CAS existe déjà");
KORVO_RS(SupImportUtilisateurs, UnHomonyme,
         "Un utilisateur reconnu par son seul nom : ni mot de passe ni identifiant CAS modifiés");
KORVO_RS(SupImportUtilisateurs, Homonymes,
         "%d utilisateurs reconnus par leur seul nom : ni mot de passe ni identifiant CAS modifiés");

inline constexpr const char* EntiteUtilisateurs = "Utilisateurs";
inline constexpr const char* EntiteIdCAS = "IdCAS";
inline constexpr const char* EntiteHomonymes = "Homonymes";

class TImportUtilisateurs : public TImportAvecRapport {
  KORVO_CLASSE(TImportUtilisateurs, TImportAvecRapport)
 public:
  // ABase null: the registered user base, looked up at each row.
  explicit TImportUtilisateurs(TBaseXiUTI* ABase = nullptr) : FBase(ABase) {}

  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  // Nothing: every row was applied as it came.
  void ValiderEtTransfererImport(const TypeHandlerImportExport& /*AHandlerErreur*/,
                                 TCorrespondanceImport& /*ACorresp*/) override {}

 private:
  TBaseXiUTI* Base() const;
  bool Renseigne(const TCorrespondanceImport& ACorresp, const TChampImportString* AChamp) const;
  // The user the row designates, or the one created for it; 0 when none. AParNomSeul: found by the name step
  // while the row has neither CAS identifier nor login.
  uint32_t TrouverOuCreer(TCorrespondanceImport& ACorresp, bool& ACree, bool& AParNomSeul);
  void MettreAJour(TCorrespondanceImport& ACorresp, uint32_t AUtilisateur, bool AParNomSeul, bool& AModifie,
                   bool& ACASRefuse);

  TBaseXiUTI* FBase;
  TChampImportString* FIdentLDAP = nullptr;
  TChampImportString* FLogin = nullptr;
  TChampImportString* FCiv = nullptr;
  TChampImportString* FNom = nullptr;
  TChampImportString* FPreNom = nullptr;
  TChampImportString* FPwd = nullptr;
  TChampImportString* FEmail = nullptr;
  TChampImportString* FFixe = nullptr;
  TChampImportString* FPort = nullptr;
  TChampImportString* FIdCAS = nullptr;
  TChampImportString* FNewCAS = nullptr;
};

}  // namespace korvo
