#include "serveur/ActionUtilisateursConnectesServeur.h"

#include <cstdlib>

#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "serveur/AbonnementEvenements.h"
#include "serveur/MessagerieInterne.h"

namespace korvo {

namespace {
bool SessionBureau() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}
}  // namespace

uint32_t ConnexionParent(const TypeClientIP& client) {
  return client.IdentConnexionParent != 0 ? client.IdentConnexionParent : client.IdentConnexion;
}

std::string PosteClient(const TypeClientIP& client) {
  std::string poste;
  if (!client.Host.empty())
    poste = client.Host + " : " + std::to_string(client.Adresse.Port);
  else if (client.Adresse.IPv4 != 0 || client.Adresse.Port != 0)
    poste = TIPEndPoint(client.Adresse.IPv4, client.Adresse.Port).Texte();
  if (ConnexionParent(client) != client.IdentConnexion) poste = poste.substr(0, poste.find(':'));
  return poste;
}

TypeAffUtilisateurConnecte LigneUtilisateurConnecte(const TypeClientIP& client) {
  TypeAffUtilisateurConnecte ligne;
  ligne.IdentConnexion = client.IdentConnexion;
  ligne.IdentConnexionParent = ConnexionParent(client);
  ligne.Protocole = static_cast<uint8_t>(client.Proto);
  ligne.GenreClient = client.GenreClient;
  ligne.Statut = client.Statut;
  ligne.Poste = PosteClient(client);
  ligne.Version = static_cast<TypeVersion>(client.Version).Numeros;
  ligne.StrIdentite = client.StrIdentiteClient;
  ligne.StrBase = client.StrBaseDemandee;
  ligne.GenreBaseDemandee = client.GenreBaseDemandee;
  ligne.GenreUtilisateur = client.GenreUtilisateur;
  ligne.HeureConnexion = client.HeureConnexion;
  ligne.TailleTotale = static_cast<int32_t>(client.InfosEmissionFichier.TailleTotale);
  ligne.TailleRecu = static_cast<int32_t>(client.InfosEmissionFichier.TailleEmise);
  return ligne;
}

TActionUtilisateursConnectesServeur::TActionUtilisateursConnectesServeur(
    IServeur* serveur, bool clientsTcpSeulement, TGestionnaireInvocateursMultiples* evenementsApplication)
    : TObjetInterfacable(true),
      FServeur(serveur),
      FClientsTcpSeulement(clientsTcpSeulement),
      FEvenementsApplication(evenementsApplication),
      FDossierCaptures(std::filesystem::path(GetRepertoireTemporaire()) / "CapturesClients") {
  Abonner(true);
}

TActionUtilisateursConnectesServeur::~TActionUtilisateursConnectesServeur() {
  Abonner(false);
  TDemandesCaptureFenetres::Retirer(this);
}

void TActionUtilisateursConnectesServeur::Abonner(bool abonner) {
  if (FServeur) {
    auto& evenements = FServeur->GetGestionnaireEvenements();
    AbonnerEvenement<TEvenementChangementClientsPresents>(evenements, abonner, this,
                                                          &TActionUtilisateursConnectesServeur::SurClientsPresents);
    AbonnerEvenement<TEvenementChangementsClientsConnectes>(evenements, abonner, this,
                                                            &TActionUtilisateursConnectesServeur::SurClientsConnectes);
  }
  if (FEvenementsApplication) {
    AbonnerEvenement<TEvenementChangementModeExclusif>(*FEvenementsApplication, abonner, this,
                                                       &TActionUtilisateursConnectesServeur::SurModeExclusif);
    AbonnerEvenement<TEvenementChangementVerrouModeExclusif>(
        *FEvenementsApplication, abonner, this, &TActionUtilisateursConnectesServeur::SurVerrouModeExclusif);
  }
}

void TActionUtilisateursConnectesServeur::Rafraichir() {
  if (FRafraichissement) FRafraichissement->Rafraichir();
}
void TActionUtilisateursConnectesServeur::SurClientsPresents(const TEvenementChangementClientsPresents&) {
  Rafraichir();
}
void TActionUtilisateursConnectesServeur::SurClientsConnectes(const TEvenementChangementsClientsConnectes&) {
  Rafraichir();
}
void TActionUtilisateursConnectesServeur::SurModeExclusif(const TEvenementChangementModeExclusif&) { Rafraichir(); }
void TActionUtilisateursConnectesServeur::SurVerrouModeExclusif(const TEvenementChangementVerrouModeExclusif&) {
  Rafraichir();
}

void TActionUtilisateursConnectesServeur::RemplirListe(TAffichageListeUtilisateurConnecte& table) {
  table.Vider();
  TRef<IConsultationEtatModeExclusif> etat = GetExtensionInterface<IConsultationEtatModeExclusif>();
  if (FServeur) {
    for (const TypeClientIP& client : FServeur->ClientsTcp()) {
      if (FClientsTcpSeulement && client.Proto != TypeDefinitionProtocole::TCP) continue;
      TypeAffUtilisateurConnecte ligne = LigneUtilisateurConnecte(client);
      if (etat) {
        ligne.ModeExclusif = etat->ClientEnModeExclusif(client.IdentConnexion);
        ligne.ModeExclusifVerrouille = etat->ClientVerrouille(client.IdentConnexion);
      }
      table.Ajouter(std::move(ligne));
    }
  }
  table.SetServeurModeExclusif(etat ? etat->EstEnModeExclusif() : false);
}

void TActionUtilisateursConnectesServeur::Deconnecter(uint32_t identConnexion, TypeModeDeconnexionApplicatif mode) {
  if (FServeur) FServeur->Deconnecter(identConnexion, mode);
}

void TActionUtilisateursConnectesServeur::EnvoyerMessage(uint32_t identConnexion, const std::string& texte) {
  TRef<IServiceMessagerieInterne> service = GetServiceMessagerieInterne();
  if (!service) return;
  service->EnvoyerMessage(TMessageInterne(LireChaine(MessageInterne_RS_TitreMessageDuServeur), texte), identConnexion);
}

void TActionUtilisateursConnectesServeur::CapturerFenetres(uint32_t identConnexion) {
  TRef<ICommuniquantReseau> communiquant = Supports<ICommuniquantReseau>(FServeur);
  TRef<IInterlocuteur> interlocuteur;
  if (!TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, communiquant.get(), true,
                                                         interlocuteur, identConnexion) ||
      !interlocuteur)
    return;
  auto demande = CreerProprio<TCommandeCapturerFenetres>(interlocuteur.get(), this, identConnexion);
  demande->Envoyer(true, 0);
}

void TActionUtilisateursConnectesServeur::SurInfosFenetres(const TCommandeEnvoyerInfosFenetres& reponse) {
  try {
    FDernierDossierCapture = EcrireCapturesFenetres(reponse, FDossierCaptures);
  } catch (const std::exception& e) {
    JournaliserEchec("Serveur", "Écriture des captures de fenêtres", e.what());
    return;
  }
  if (SessionBureau()) TJournalEvenementsHTML::OuvrirDocument(FDernierDossierCapture.string());
}

}  // namespace korvo
