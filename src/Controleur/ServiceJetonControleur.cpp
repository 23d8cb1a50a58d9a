#include "Controleur/ServiceJetonControleur.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "serialisation/Erreur.h"
#include "serialisation/Resultat.h"

namespace korvo {

KORVO_RS(ServiceJetonControleur, ServeurInconnu, "Serveur de données inconnu (%d)");

void TServiceJetonControleur::EmettreJeton(uint32_t numero, std::string& jeton) {
  const TRef<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte();
  const uint32_t utilisateur = u && u->GetStatut() != NonAutorise ? u->GetNumeroUtilisateur() : 0;
  TypeServeurDonnees serveur;
  if (!FBase->ServeursDonnees()->LireSiExiste(numero, serveur))
    throw EResultat(CreerErreur(Format(ServiceJetonControleur_RS_ServeurInconnu, {numero})));
  const bool administrateur = utilisateur != 0 && (FBase->Utilisateurs()->EstSuperUtilisateur(utilisateur) ||
                                                   FBase->Affectations()->EstAdministrateur(utilisateur, numero));
  if (!administrateur) throw EResultat(CreerErreur(LireChaine(ServiceJetonServeurDonnees_RS_AdministrateurSeul)));
  jeton = FCredentiels.Emettre(serveur.GUID);
  JournaliserReseau(TypePrioriteJournalReseau::Info,
                    Format("Jeton du serveur de données %s émis pour %s", {serveur.GUID, u->GetLogin()}));
}

}  // namespace korvo
