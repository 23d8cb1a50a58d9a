#include "ServeurGraphique/Ecrans/CommandesAssistanceServeur.h"

#include <utility>

#include "CommunProduits/CommunProduitsEcrans/DemandeParametresInternet.h"
#include "CommunProduits/CommunProduitsEcrans/FicheCourrierAssistance.h"
#include "CommunProduits/CommunProduitsEcrans/FicheGestionProfilsMessagerie.h"
#include "CommunProduits/CommunProduitsEcrans/FicheSkinneeMAJAuto.h"
#include "CommunProduits/ConfigAdminEcrans/FicheConfigAdminWindows.h"
#include "CommunProduits/CourrierAssistance/SupEnvoiBaseAssistanceClientServeur.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/I_MiseAJourLogiciel.h"
#include "ServeurGraphique/Demarrage/BasculeMAJAutomatique.h"

namespace korvo {

namespace {

TCommandesAssistanceServeur& Installees() {
  static TCommandesAssistanceServeur commandes;
  return commandes;
}

}  // namespace

TCommandesAssistanceServeur CommandesAssistanceServeur() {
  TCommandesAssistanceServeur c = Installees();
  if (!c.EnvoyerCourrierAssistance)
    c.EnvoyerCourrierAssistance = [] {
      TCourrierAssistanceClientServeurZK courrier;
      courrier.Init();
      return courrier.Lancer();
    };
  if (!c.GererProfilsMessagerie)
    c.GererProfilsMessagerie = [](bool AModifiable) { return GererProfilsMessagerie(AModifiable); };
  if (!c.MettreAJour)
    c.MettreAJour = [](const TypeVersion& AVersion) {
      TRef<IMiseAJourLogiciel> miseAJour = GetMiseAJourLogiciel();
      return miseAJour && miseAJour->MAJAuto(true, false, AVersion, MajOR_VersionExacte);
    };
  if (!c.BasculerMAJAutomatique) c.BasculerMAJAutomatique = [] { return BasculerMAJAutomatique(); };
  if (!c.AfficherJournalEvenements)
    c.AfficherJournalEvenements = [] {
      if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
        journaux->Afficher(TypeGenreJournalEvenement::GJE_HTML);
    };
  return c;
}

void InstallerCommandesAssistanceServeur(TCommandesAssistanceServeur ACommandes) {
  Installees() = std::move(ACommandes);
}

void InstallerEcransAssistanceServeur() {
  EnregistrerDemandeCourrierAssistance();
  EnregistrerDemandeParametresInternet();
  InstallerEcransMAJAuto();
  InstallerEcransConfigAdmin();
}

}  // namespace korvo
