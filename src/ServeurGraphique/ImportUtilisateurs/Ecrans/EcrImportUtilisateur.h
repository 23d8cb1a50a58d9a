// TFicheImportUtilisateurZK: the LDAP import of the controller's users through the user import table: its format
// kept per user under "Format Import Utilisateur" (by default "Defaut_ImportUser.xml" in the base's folder), the
// question before saving a changed format on closing, and the listener refreshed after each import.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/FicheImportLDAP.h"

namespace korvo {

class IActualisable;
class TBaseXiUTI;

KORVO_RS(EcrImportUtilisateur, QuestionSauvegarde, "Avant de quitter, voulez-vous enregistrer ce format d'import ?");

inline constexpr const char* CleSessionFormatImportUtilisateur = "Format Import Utilisateur";

class TFicheImportUtilisateurZK : public TFicheImportLDAP {
 public:
  // ABase null: the registered user base.
  explicit TFicheImportUtilisateurZK(QWidget* AOwner = nullptr, TBaseXiUTI* ABase = nullptr);

  // Not owned; may be null.
  void SetEcouteur(IActualisable* AEcouteur) { FEcouteur = AEcouteur; }

 protected:
  std::unique_ptr<TViewImportBase> CreerVueImport() override;
  bool DoitEnregistrerFormat() override;
  void ApresImport() override;
  std::string NomFormatParDefaut() const override;
  std::string CleSessionFormat() const override { return CleSessionFormatImportUtilisateur; }

 private:
  TBaseXiUTI* FBase;
  IActualisable* FEcouteur = nullptr;
};

// Creates the dialog with the listener, shows it modally and frees it.
void AfficherImportLDAPUtilisateurs(IActualisable* AEcouteur, const std::string& ADossierBase);

}  // namespace korvo
