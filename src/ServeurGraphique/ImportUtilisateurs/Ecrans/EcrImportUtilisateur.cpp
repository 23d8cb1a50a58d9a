#include "ServeurGraphique/ImportUtilisateurs/Ecrans/EcrImportUtilisateur.h"

#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/Actualisable.h"
#include "ServeurGraphique/ImportUtilisateurs/SupImportBaseUtilisateurs.h"

namespace korvo {

TFicheImportUtilisateurZK::TFicheImportUtilisateurZK(QWidget* AOwner, TBaseXiUTI* ABase)
    : TFicheImportLDAP(AOwner), FBase(ABase) {}

std::unique_ptr<TViewImportBase> TFicheImportUtilisateurZK::CreerVueImport() {
  auto vue = std::make_unique<TViewImportBaseUtilisateurs>(FBase);
  vue->Construire();
  ListeTables()->ViderSansEvenement();
  for (int32_t i = 0; i < vue->GetNombreTables(); ++i)
    ListeTables()->AjouterSansEvenement(QString::fromStdString(vue->GetLibelleTableParPosition(i)));
  ListeTables()->SelectionnerSansEvenement(0);
  return vue;
}

bool TFicheImportUtilisateurZK::DoitEnregistrerFormat() {
  return AfficherMessageSimple(true, LireChaine(EcrImportUtilisateur_RS_QuestionSauvegarde), {},
                               GenreMessageConfirmation, BoutonOui | BoutonNon) == mrYes;
}

void TFicheImportUtilisateurZK::ApresImport() {
  if (FEcouteur) FEcouteur->Actualiser();
}

std::string TFicheImportUtilisateurZK::NomFormatParDefaut() const { return DossierBase() + "Defaut_ImportUser."; }

void AfficherImportLDAPUtilisateurs(IActualisable* AEcouteur, const std::string& ADossierBase) {
  auto fiche = std::make_unique<TFicheImportUtilisateurZK>();
  fiche->SetEcouteur(AEcouteur);
  fiche->Ouvrir(ADossierBase);
  AfficherModalementEcranImportExport(*fiche);
}

}  // namespace korvo
