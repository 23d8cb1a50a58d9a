#include "serveur/GestionEtatModeExclusif.h"

#include <arpa/inet.h>

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "planning/evaluation/EvenementsBaseServie.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

std::string NomGenreProcess(TypeGenreProcess genre) {
  static constexpr const char* kNoms[] = {"Inconnu",     "Controleur", "Serveur",   "Client",
                                          "ServeurHttp", "Relais",     "ServiceWeb"};
  return genre <= GP_ServiceWeb ? kNoms[genre] : kNoms[0];
}

bool StatutAutorise(TypeStatutConnection statut) {
  return statut == AutoriseModif || statut == AutoriseModifRestreinte || statut == AutoriseConsult;
}

bool StatutPeutDetenirModeExclusif(TypeStatutConnection statut) {
  return statut == AutoriseModif || statut == AutoriseModifRestreinte;
}

// ---- Global state ----

TGestionEtatModeExclusif::TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples& gestionnaire,
                                                   bool notificationsSuspendues,
                                                   std::vector<std::unique_ptr<TAbonneChangementModeExclusif>> abonnes)
    : TObjetInterfacable(true),
      FGestionnaireEvenements(gestionnaire),
      FAbonnes(std::move(abonnes)),
      FNotificationsSuspendues(notificationsSuspendues) {
  for (const auto& abonne : FAbonnes)
    if (abonne) abonne->SetConsultationEtatModeExclusif(this);
}

TGestionEtatModeExclusif::~TGestionEtatModeExclusif() = default;

bool TGestionEtatModeExclusif::ChangerModeExclusif(bool valeur, TypeGenreProcess genreProcess, int32_t identConnexion) {
  plateforme::VerifierThreadPrincipal("TGestionEtatModeExclusif::ChangerModeExclusif");
  bool change = false;
  if (genreProcess == GP_Serveur) {
    change = valeur != FModeExclusif && !FVerrouModeExclusif;
    if (change) FModeExclusif = valeur;
  } else if (genreProcess == GP_Client) {
    change = ChangerModeExclusifClient(valeur, identConnexion);
  }
  if (!change) return false;
  TRef<IInterlocuteur> interlocuteur = GetInterlocuteur(genreProcess == GP_Serveur, identConnexion);
  NotifierModeExclusifModifie(interlocuteur.get(), valeur, genreProcess, identConnexion);
  if (genreProcess == GP_Client) ApresChangementClient(true, false);
  return true;
}

bool TGestionEtatModeExclusif::ChangerVerrouModeExclusif(bool valeur, TypeGenreProcess genreProcess,
                                                         int32_t identConnexion) {
  plateforme::VerifierThreadPrincipal("TGestionEtatModeExclusif::ChangerVerrouModeExclusif");
  bool change = false;
  if (genreProcess == GP_Serveur) {
    change = valeur != FVerrouModeExclusif;
    if (change) FVerrouModeExclusif = valeur;
  } else if (genreProcess == GP_Client) {
    change = ChangerVerrouClient(valeur, identConnexion);
  }
  if (!change) return false;
  TRef<IInterlocuteur> interlocuteur =
      GetInterlocuteur(genreProcess == GP_Serveur || identConnexion == 0, identConnexion);
  NotifierVerrouModeExclusifModifie(interlocuteur.get(), valeur, genreProcess, identConnexion);
  if (genreProcess == GP_Client) ApresChangementClient(false, true);
  return true;
}

void TGestionEtatModeExclusif::NotifierModeExclusifModifie(IInterlocuteur* interlocuteur, bool valeur,
                                                           TypeGenreProcess genreProcess, int32_t identConnexion) {
  GetEvenementChangementModeExclusif(FGestionnaireEvenements)
      ->Invoquer({valeur, genreProcess, identConnexion, FModificationsValidees, FAction, FIdentClientDemandeur,
                  FIdentUtilisateurDemandeur});
  // The placement caches of the served bases recompute in full when the server's exclusive mode starts or ends.
  if (genreProcess == GP_Serveur) GetNotifChangementModeExclusif(FGestionnaireEvenements)->Invoquer(valeur);
  TRef<IGestionModeExclusifServeur> gestion;
  if (interlocuteur && TrouverGestionModeExclusifServeur(gestion))
    gestion->NotifierChangementModeExclusif(interlocuteur, valeur, FModificationsValidees, FAction,
                                            FIdentClientDemandeur, FIdentUtilisateurDemandeur, genreProcess,
                                            identConnexion);
}

void TGestionEtatModeExclusif::NotifierVerrouModeExclusifModifie(IInterlocuteur* interlocuteur, bool valeur,
                                                                 TypeGenreProcess genreProcess,
                                                                 int32_t identConnexion) {
  try {
    GetEvenementChangementVerrouModeExclusif(FGestionnaireEvenements)->Invoquer({valeur, genreProcess, identConnexion});
  } catch (const std::exception& e) {
    // A local subscriber's failure does not stop the clients' notification.
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement, "Échec d'un abonné au verrou du mode exclusif",
                      e.what());
  } catch (...) {
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement, "Échec d'un abonné au verrou du mode exclusif");
  }
  TRef<IGestionModeExclusifServeur> gestion;
  if (interlocuteur && TrouverGestionModeExclusifServeur(gestion))
    gestion->NotifierChangementVerrouModeExclusif(interlocuteur, valeur, genreProcess, identConnexion);
}

// ---- The data server's state ----

TGestionEtatModeExclusifServeur::TGestionEtatModeExclusifServeur(
    TGestionnaireInvocateursMultiples& gestionnaire,
    std::vector<std::unique_ptr<TAbonneChangementModeExclusif>> abonnes, TKvServeurDonnees& serveur)
    : TGestionEtatModeExclusif(gestionnaire, false, std::move(abonnes)), FServeur(serveur) {
  FServeur.GetEvenementChangementActivationTcp()->Ajouter(
      TMethode<TGestionnaireEvenement<TEvenementChangementActivationTcp>>(
          this, &TGestionEtatModeExclusifServeur::SurChangementActivationTcp));
  FServeur.GetEvenementChangementsClientsConnectes()->Ajouter(
      TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
          this, &TGestionEtatModeExclusifServeur::SurChangementsClientsConnectes));
}

TGestionEtatModeExclusifServeur::~TGestionEtatModeExclusifServeur() {
  FServeur.GetEvenementChangementActivationTcp()->Enlever(
      TMethode<TGestionnaireEvenement<TEvenementChangementActivationTcp>>(
          this, &TGestionEtatModeExclusifServeur::SurChangementActivationTcp));
  FServeur.GetEvenementChangementsClientsConnectes()->Enlever(
      TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
          this, &TGestionEtatModeExclusifServeur::SurChangementsClientsConnectes));
}

void TGestionEtatModeExclusifServeur::SurChangementActivationTcp(const TEvenementChangementActivationTcp&) {
  FEtatsClients.clear();
}

void TGestionEtatModeExclusifServeur::CopierClient(const TypeClientIP& client, TypeEtatModeExclusif& etat) {
  etat.Statut = client.Statut;
  etat.GenreProcess = client.GenreClient;
  etat.VersionProcess = client.Version;
  etat.Poste = Format("%s - %s", {client.Host, TIPEndPoint(ntohl(client.Adresse.IPv4), 0).TexteAdresse()});
  etat.GenreBaseDemandee = client.GenreBaseDemandee;
  etat.IdentUtilisateur = client.IdentUtilisateur;
}

void TGestionEtatModeExclusifServeur::SurChangementsClientsConnectes(
    const TEvenementChangementsClientsConnectes& evenement) {
  plateforme::VerifierThreadPrincipal("TGestionEtatModeExclusifServeur::SurChangementsClientsConnectes");
  switch (evenement.AChangement) {
    case GCCC_Creation:
      for (const TypeInfosConnexion& infos : evenement.AInfosConnexions) {
        TypeClientIP client;
        if (!FServeur.LireClient(infos.IdentConnexion, client)) continue;
        TypeEtatModeExclusif etat;
        CopierClient(client, etat);
        FEtatsClients[infos.IdentConnexion] = etat;
      }
      return;
    case GCCC_Modification:
      for (const TypeInfosConnexion& infos : evenement.AInfosConnexions) {
        const auto ident = static_cast<int32_t>(infos.IdentConnexion);
        auto it = FEtatsClients.find(infos.IdentConnexion);
        TypeClientIP client;
        if (it == FEtatsClients.end() || !FServeur.LireClient(infos.IdentConnexion, client)) continue;
        const bool etaitAutorise = StatutAutorise(it->second.Statut);
        CopierClient(client, it->second);
        const bool estAutorise = StatutAutorise(it->second.Statut);
        if (etaitAutorise == estAutorise) continue;
        TRef<IGestionModeExclusifServeur> gestion;
        if (estAutorise && TrouverGestionModeExclusifServeur(gestion)) {
          // The newcomer learns the current global state at once.
          TRef<IInterlocuteur> interlocuteur = GetInterlocuteur(false, ident);
          if (interlocuteur && FModeExclusif)
            gestion->NotifierChangementModeExclusif(interlocuteur.get(), FModeExclusif, FModificationsValidees, FAction,
                                                    FIdentClientDemandeur, FIdentUtilisateurDemandeur, GP_Serveur, 0);
          if (interlocuteur && FVerrouModeExclusif)
            gestion->NotifierChangementVerrouModeExclusif(interlocuteur.get(), FVerrouModeExclusif, GP_Serveur, 0);
        }
        ChangerModeExclusif(false, GP_Client, ident);
        ChangerVerrouModeExclusif(false, GP_Client, ident);
      }
      return;
    case GCCC_Suppression:
      for (const TypeInfosConnexion& infos : evenement.AInfosConnexions)
        if (auto it = FEtatsClients.find(infos.IdentConnexion); it != FEtatsClients.end()) RetirerClient(it);
      RecalculerEtatGlobal(true, true);
      return;
    case GCCC_Initialisation:
    case GCCC_Finalisation:
      return;
  }
}

bool TGestionEtatModeExclusifServeur::ChangerModeExclusifClient(bool valeur, int32_t identConnexion) {
  if (valeur && (FModeExclusif || FVerrouModeExclusif)) return false;
  auto it = FEtatsClients.find(static_cast<uint32_t>(identConnexion));
  // Giving it back needs no right: a holder whose authorisation ended loses exclusive mode.
  if (it == FEtatsClients.end() || (valeur && !StatutPeutDetenirModeExclusif(it->second.Statut)) ||
      it->second.ModeExclusif == valeur)
    return false;
  it->second.ModeExclusif = valeur;
  if (valeur) {
    FIdentClientDemandeur = identConnexion;
    FIdentUtilisateurDemandeur = it->second.IdentUtilisateur;
  }
  return true;
}

bool TGestionEtatModeExclusifServeur::ChangerVerrouClient(bool valeur, int32_t identConnexion) {
  const TDateTime date = valeur ? Maintenant() : TDateTime();
  if (identConnexion != 0) {
    auto it = FEtatsClients.find(static_cast<uint32_t>(identConnexion));
    if (it == FEtatsClients.end() || it->second.VerrouModeExclusif == valeur) return false;
    it->second.VerrouModeExclusif = valeur;
    it->second.DateMiseVerrouModeExclusif = date;
    return true;
  }
  for (auto& [ident, etat] : FEtatsClients) {
    const bool eligible =
        etat.GenreProcess == GP_Client || etat.GenreProcess == GP_ServeurHttp || etat.GenreProcess == GP_ServiceWeb;
    if (StatutAutorise(etat.Statut) && eligible && etat.GenreBaseDemandee == GBD_BasePubliee) {
      etat.VerrouModeExclusif = valeur;
      etat.DateMiseVerrouModeExclusif = date;
    }
  }
  return true;
}

TRef<IInterlocuteur> TGestionEtatModeExclusifServeur::GetInterlocuteur(bool diffusion, int32_t identConnexion) {
  TRef<IInterlocuteur> interlocuteur;
  if (diffusion) {
    if (TRef<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs())
      interlocuteur = gestionnaire->GetInterlocuteur(kInterlocuteurDiffusionTCP);
    return interlocuteur;
  }
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, &FServeur, true, interlocuteur,
                                                    static_cast<uint32_t>(identConnexion));
  return interlocuteur;
}

std::map<uint32_t, TGestionEtatModeExclusifServeur::TypeEtatModeExclusif>::iterator
TGestionEtatModeExclusifServeur::RetirerClient(std::map<uint32_t, TypeEtatModeExclusif>::iterator it) {
  const TypeEtatModeExclusif etat = it->second;
  const auto ident = static_cast<int32_t>(it->first);
  it = FEtatsClients.erase(it);
  const std::string ligne =
      Format(GestionEtatModeExclusif_RS_Deconnecte,
             {NomGenreProcess(etat.GenreProcess), ident, etat.Poste, static_cast<int32_t>(FEtatsClients.size())});
  if (FTraceur)
    FTraceur(ligne);
  else
    JournaliserReseau(TypePrioriteJournalReseau::Info, ligne);
  return it;
}

void TGestionEtatModeExclusifServeur::RecalculerEtatGlobal(bool modeExclusif, bool verrou) {
  bool unModeExclusif = false, unVerrou = false;
  for (auto it = FEtatsClients.begin(); it != FEtatsClients.end();) {
    TypeClientIP client;
    if (!FServeur.LireClient(it->first, client)) {
      it = RetirerClient(it);
      continue;
    }
    if (StatutAutorise(it->second.Statut)) {
      unModeExclusif = unModeExclusif || it->second.ModeExclusif;
      unVerrou = unVerrou || it->second.VerrouModeExclusif;
    }
    ++it;
  }
  if (modeExclusif) ChangerModeExclusif(unModeExclusif, GP_Serveur, 0);
  if (verrou) ChangerVerrouModeExclusif(unVerrou || !FDetenteursVerrouLocal.empty(), GP_Serveur, 0);
}

bool TGestionEtatModeExclusifServeur::ClientEnModeExclusif(uint32_t identConnexion) {
  auto it = FEtatsClients.find(identConnexion);
  return it != FEtatsClients.end() && it->second.ModeExclusif;
}

bool TGestionEtatModeExclusifServeur::ClientVerrouille(uint32_t identConnexion) {
  auto it = FEtatsClients.find(identConnexion);
  return it != FEtatsClients.end() && it->second.VerrouModeExclusif;
}

const TGestionEtatModeExclusifServeur::TypeEtatModeExclusif* TGestionEtatModeExclusifServeur::EtatClient(
    uint32_t identConnexion) const {
  auto it = FEtatsClients.find(identConnexion);
  return it == FEtatsClients.end() ? nullptr : &it->second;
}

TypeTableauInfosAnciensVerrous TGestionEtatModeExclusifServeur::GetAnciensVerrous(TDateTime date) {
  TypeTableauInfosAnciensVerrous anciens;
  for (const auto& [ident, etat] : FEtatsClients) {
    const double mise = etat.DateMiseVerrouModeExclusif.Valeur();
    if (!StatutAutorise(etat.Statut) || !etat.VerrouModeExclusif || mise == 0 || !(mise < date.Valeur())) continue;
    const TypeNetVersion& v = etat.VersionProcess;
    anciens.push_back({static_cast<int32_t>(ident),
                       Format("%d.%d.%d.%d", {v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease}), etat.Poste,
                       etat.DateMiseVerrouModeExclusif});
  }
  return anciens;
}

void TGestionEtatModeExclusifServeur::AjouterDetenteurVerrouLocal(const void* objet) {
  plateforme::VerifierThreadPrincipal("TGestionEtatModeExclusifServeur::AjouterDetenteurVerrouLocal");
  FDetenteursVerrouLocal.push_back(objet);
  RecalculerEtatGlobal(false, true);
}

void TGestionEtatModeExclusifServeur::RetirerDetenteurVerrouLocal(const void* objet) {
  plateforme::VerifierThreadPrincipal("TGestionEtatModeExclusifServeur::RetirerDetenteurVerrouLocal");
  auto it = std::find(FDetenteursVerrouLocal.begin(), FDetenteursVerrouLocal.end(), objet);
  if (it != FDetenteursVerrouLocal.end()) FDetenteursVerrouLocal.erase(it);
  RecalculerEtatGlobal(false, true);
}

}  // namespace korvo
