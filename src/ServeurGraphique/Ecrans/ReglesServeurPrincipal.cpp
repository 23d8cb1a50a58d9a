#include "ServeurGraphique/Ecrans/ReglesServeurPrincipal.h"

#include <cmath>
#include <cstdio>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/ImplInformationsMachineAEtats.h"

namespace korvo {

uint8_t ModeConnexionAcces(bool ASuperUtilisateur, bool AAvecServeur) {
  if (ASuperUtilisateur) return 0;
  return AAvecServeur ? 1 : 2;
}

std::optional<uint32_t> ServeurDuControle(const TTablesAcces& ATables, std::string_view AIdentServeur,
                                          std::string_view AIdentServi, uint32_t ANumeroServi) {
  if (AIdentServeur.empty()) return std::nullopt;
  if (AIdentServeur == AIdentServi) return ANumeroServi;
  return ATables.Serveurs ? ATables.Serveurs->NumeroDeGUID(std::string(AIdentServeur)) : 0;
}

bool ExisteUtilisateur(const TTablesAcces& ATables) {
  return ATables.Utilisateurs && ATables.Utilisateurs->Nombre() > 0;
}

bool DroitsSuffisants(const TTablesAcces& ATables, uint32_t AUtilisateur, bool ASuperUtilisateur,
                      std::optional<uint32_t> AServeur) {
  if (!ATables.Utilisateurs || AUtilisateur == 0) return false;
  const TypeUtilisateur* u = ATables.Utilisateurs->Contenu(AUtilisateur);
  if (!u) return false;
  if (ASuperUtilisateur) return u->GenreUtilisateur == GU_SuperUtilisateur;
  if (AServeur)
    return *AServeur != 0 && ATables.Affectations && ATables.Affectations->EstAdministrateur(AUtilisateur, *AServeur);
  return ATables.Utilisateurs->EstAdministrateurPotentiel(AUtilisateur);
}

bool OngletProtege(std::string_view AIdOnglet) {
  return AIdOnglet == IdOngletPublication || AIdOnglet == IdOngletUtilisateurs || AIdOnglet == IdOngletSecurite;
}

bool OngletActifDansEtat(std::string_view AIdOnglet, TypeEtatZkServeur AEtat) {
  return !OngletProtege(AIdOnglet) || static_cast<int>(AEtat) >= static_cast<int>(EHS_ConnexionPrete);
}

bool PageAutoriseeSelonLien(std::string_view AIdOnglet, bool ATcpActif) {
  return ATcpActif || AIdOnglet == IdOngletConnexion;
}

bool AffichageVisibleSelonBase(std::string_view AIdAffichage, bool ABaseChargee) {
  return ABaseChargee || AIdAffichage != IdAffichageConflitsBase;
}

void ConnecterUtilisateurDuLogin(const TTablesAcces& ATables, IInformationsMachineAEtats* AInformations,
                                 IUtilisateurConnecte* AUtilisateurConnecte) {
  if (!AInformations || !AUtilisateurConnecte || !ATables.Utilisateurs) return;
  const TypeLoginChiffre login = AInformations->GetLogin2();
  if (login.ValeurEnClair().empty()) return;
  if (const uint32_t n = ATables.Utilisateurs->NumeroDeLogin(login))
    if (n != AUtilisateurConnecte->GetNumeroUtilisateur()) AUtilisateurConnecte->SetNumeroUtilisateur(n);
}

bool IdentifierAcces(const TTablesAcces& ATables, bool ASuperUtilisateur, std::optional<uint32_t> AServeur,
                     const TDemandeConnexionAcces& ADemander, IInformationsMachineAEtats* AInformations,
                     IUtilisateurConnecte* AUtilisateurConnecte,
                     IVerrouillageAdministrationAuthentification* AVerrouillage) {
  if (!ExisteUtilisateur(ATables)) {
    JournaliserEchec("Application", LireChaine(ZkServeurPrincipal_RS_AccesImpossible),
                     LireChaine(ZkServeurPrincipal_RS_SansUtilisateur), TGraviteEchec::Avertissement);
    return false;
  }
  std::string planning;
  if (AServeur && ATables.Serveurs)
    if (const TypeServeurDonnees* s = ATables.Serveurs->Contenu(*AServeur)) planning = s->NomSysteme;
  uint32_t utilisateur = 0;
  if (!ADemander || !ADemander(ModeConnexionAcces(ASuperUtilisateur, AServeur.has_value()), planning, utilisateur) ||
      utilisateur == 0)
    return false;
  const TypeUtilisateur* u = ATables.Utilisateurs ? ATables.Utilisateurs->Contenu(utilisateur) : nullptr;
  if (!u) return false;
  if (AInformations) {
    AInformations->SetLogin2(u->LoginUtilisateur);
    AInformations->SetMotDePasse2(u->MotDePasse);
  }
  if (AUtilisateurConnecte) AUtilisateurConnecte->SetNumeroUtilisateur(utilisateur);
  if (AVerrouillage) AVerrouillage->SetVerrouille(false);
  return true;
}

namespace {
std::string AvecRepertoire(std::string ATexte, const std::string& ARepertoire) {
  if (!ARepertoire.empty()) ATexte += ", " + Format(ZkServeurPrincipal_RS_DansRepertoire, {ARepertoire});
  return ATexte;
}
}  // namespace

std::string ResumeSauvegarde(int32_t AParJour, const std::string& ARepertoire) {
  return AvecRepertoire(AParJour < 2 ? LireChaine(ZkServeurPrincipal_RS_UneSauvegardeParJour)
                                     : Format(ZkServeurPrincipal_RS_SauvegardesParJour, {AParJour}),
                        ARepertoire);
}

std::string ResumeArchivage(double AHeure, int32_t ANombreMax, const std::string& ARepertoire) {
  const double jour = AHeure - std::floor(AHeure);
  const int minutes = static_cast<int>(std::lround(jour * 24 * 60)) % (24 * 60);
  char heure[8];
  std::snprintf(heure, sizeof heure, "%02d:%02d", minutes / 60, minutes % 60);
  std::string texte = Format(ZkServeurPrincipal_RS_ArchivageQuotidien, {std::string(heure)}) + ", " +
                      (ANombreMax < 2 ? LireChaine(ZkServeurPrincipal_RS_UneArchiveConservee)
                                      : Format(ZkServeurPrincipal_RS_ArchivesConservees, {ANombreMax}));
  return AvecRepertoire(std::move(texte), ARepertoire);
}

}  // namespace korvo
