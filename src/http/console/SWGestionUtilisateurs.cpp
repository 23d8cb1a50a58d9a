#include "http/console/SWGestionUtilisateurs.h"

#include "bases/GestionnaireRepertoire.h"
#include "bases/I_Serveur.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "http/soap/TypesSoap.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/CheminsConsole.h"
#include "serveur/I_AdminJournalEvenement.h"

namespace korvo {

namespace {

void Journaliser(int32_t statut, const std::string& message) {
  if (TRef<IAdminJournalEvenement> journal = GetAdminJournalEvenement())
    journal->AjouterEvenement(kJournalHistorique, statut, message);
}

// Characters of a UTF-8 text (its bytes that start a character).
size_t NombreCaracteres(const std::string& texte) {
  size_t n = 0;
  for (unsigned char c : texte)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

void TSWGestionUtilisateurs::SetMotDePasseSPR(const std::string& AMotDePasse) {
  plateforme::VerifierThreadPrincipal();
  if (NombreCaracteres(AMotDePasse) < kLongueurMinMotDePasseSPR)
    throw REMotDePasseNonValide(LireChaine(SWGestionUtilisateurs_RS_MotDePasseNonValide));
  bool change = false;
  try {
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Affecter(AMotDePasse);
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    const uint32_t superviseur = utilisateurs ? utilisateurs->NumeroSuperviseur() : 0;
    change = superviseur != 0 && ModifierMotDePasseUtilisateur(superviseur, motDePasse, true);
  } catch (const std::exception&) {
    change = false;
  }
  if (!change) {
    Journaliser(NAJ_Erreur, LireChaine(SWGestionUtilisateurs_RS_EchecAttributionMotDePasseSPR));
    throw Exception(LireChaine(SWGestionUtilisateurs_RS_EchecAttributionMotDePasseSPR));
  }
  Journaliser(NAJ_Normal, LireChaine(SWGestionUtilisateurs_RS_AttributionMotDePasseSPR));
}

void TSWGestionUtilisateurs::RemplacerFichierProfils(const std::string& AFichierProfil) {
  plateforme::VerifierThreadPrincipal();
  TRef<IGestionnaireRepertoire> repertoires = ComposantRequis<IGestionnaireRepertoire>();
  const std::string chemin = ResoudreCheminConsole(*repertoires, AFichierProfil);
  TRef<IGestionNetBaseUtilisateurs> gestion = ComposantRequis<IGestionNetBaseUtilisateurs>();
  if (!gestion->RemplacerFichierProfils(chemin))
    throw Exception(LireChaine(SWGestionUtilisateurs_RS_EchecRemplacement));
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  const uint32_t superviseur = utilisateurs ? utilisateurs->NumeroSuperviseur() : 0;
  if (superviseur == 0 || !utilisateurs->Contenu(superviseur)) return;
  // The component told of the supervisor's stored password is registered by nothing here: that step is left out.
  // The server takes the new profiles into account from its own row of the data-server table.
  if (TRef<IServeur> serveur = GetInterfaceServeur())
    if (TXiServeurDonnees* serveurs = GetXiServeurDonnees())
      if (const uint32_t numero = NumeroServeurDonneesCourant())
        serveur->SetIdentServeurDonnees(serveurs->IdentDeNumero(numero));
}

}  // namespace korvo
