#include "Librairies/ReseauKorvo/IdentificationLoginServeur.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cmath>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/GestionJetonsLocale.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "Librairies/ReseauKorvo/VersionProduit.h"

namespace korvo {

namespace {

uint32_t AdresseHote(const TypeClientIP& client) { return ntohl(client.Adresse.IPv4); }

// "machine (a.b.c.d)", or the address alone before the client named its machine.
std::string IdentiteMachine(const TypeClientIP& client) {
  const std::string adresse = TIPEndPoint(AdresseHote(client), 0).TexteAdresse();
  return client.Host.empty() || client.Host == adresse ? adresse : client.Host + " (" + adresse + ")";
}

TypeStatutConnection StatutDuMode(TypeModeLogin mode, TypeStatutConnection autorise) {
  switch (mode) {
    case ML_ModificationRestreinte:
      return autorise == AutoriseConsult ? AutoriseConsult : AutoriseModifRestreinte;
    case ML_Consultation:
    case ML_Invite:
      return AutoriseConsult;
    case ML_Administrateur:
      return AutoriseModif;
    default:
      return autorise;
  }
}

TypeGenreJeton JetonDe(TypeGenreProcess process, TypeModeLogin mode, TypeStatutConnection statut,
                       uint8_t genreUtilisateur) {
  switch (process) {
    case GP_ServeurHttp:
      return GJ_ServeurHttp;
    case GP_ServiceWeb:
      return GJ_ServiceWeb;
    case GP_Relais:
      return GJ_Relais;
    case GP_Serveur:
      return GJ_Serveur;
    default:
      break;
  }
  if (mode == ML_Invite) return GJ_Invite;
  if (mode == ML_Administrateur) return GJ_Admin;
  if (genreUtilisateur == GUC_SuperUtilisateur) return GJ_SPR;
  switch (statut) {
    case AutoriseModif:
      return GJ_Modif;
    case AutoriseModifRestreinte:
      return GJ_ModifRestreinte;
    default:
      return GJ_Consult;
  }
}

// Refusals that come from the server's side (its tokens, its controller) do not count against the peer.
bool RefusDuPair(TypeResultatReponseLogin code) {
  return code != LimiteJetonsAtteinte && code != ControleurInjoignable;
}

}  // namespace

TIdentificationLoginServeur::TIdentificationLoginServeur(TServeurTcp& serveur,
                                                         TGestionnaireInvocateursMultiples& evenements,
                                                         TObjet* emetteur,
                                                         const std::vector<std::string>& nomsCompatibles)
    : FServeur(serveur),
      FEvenements(evenements),
      FEmetteur(emetteur),
      FNomsCompatibles(nomsCompatibles),
      FJetons(CreerRef<TGestionJetonsLocale>()) {
  FServeur.SetAutoriserConnexion([this](uint32_t adresse) { return AutoriserConnexion(adresse); });
  FServeur.SetSurEnregistrement([this](uint32_t ident, const TypeEnteteEnregistrement& entete,
                                       std::span<const uint8_t> corps) { SurEnregistrement(ident, entete, corps); });
  FServeur.SetRapportSecurite(
      [this](const TypeClientIP& client, const std::string& evenement) { SurRapportSecurite(client, evenement); });
  InvocateurEvenement<TEvenementChangementsClientsConnectes>(FEvenements)
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
          this, &TIdentificationLoginServeur::SurChangementClients));
}

TIdentificationLoginServeur::~TIdentificationLoginServeur() {
  InvocateurEvenement<TEvenementChangementsClientsConnectes>(FEvenements)
      ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
          this, &TIdentificationLoginServeur::SurChangementClients));
  FServeur.SetAutoriserConnexion(nullptr);
  FServeur.SetSurEnregistrement(nullptr);
  FServeur.SetRapportSecurite(nullptr);
  FPool.reset();
}

void TIdentificationLoginServeur::SetGestionJetons(TRef<IGestionJetons> jetons) {
  FJetons = jetons ? std::move(jetons) : TRef<IGestionJetons>(CreerRef<TGestionJetonsLocale>());
}

size_t TIdentificationLoginServeur::LoginsEnCours() const {
  return static_cast<size_t>(std::count_if(FSessions.begin(), FSessions.end(),
                                           [](const auto& p) { return p.second.Etat == ES_LoginEnCours; }));
}

bool TIdentificationLoginServeur::AutoriserConnexion(uint32_t adresse) {
  if (!FBlackListage) return true;
  if (!FBlackListage->ConnexionAutorisee(adresse)) return false;
  FBlackListage->Signaler(kEvenementConnexion, adresse, {}, false);
  return true;
}

void TIdentificationLoginServeur::Signaler(std::string_view evenement, const TypeClientIP& client,
                                           const std::string& machine, bool succes) {
  if (FBlackListage) FBlackListage->Signaler(evenement, AdresseHote(client), machine, succes);
}

void TIdentificationLoginServeur::SurRapportSecurite(const TypeClientIP& client, const std::string& evenement) {
  const auto it = FSessions.find(client.IdentConnexion);
  Signaler(evenement, client, it == FSessions.end() ? std::string() : it->second.Machine, false);
}

void TIdentificationLoginServeur::SurChangementClients(const TEvenementChangementsClientsConnectes& evenement) {
  if (evenement.AChangement != GCCC_Suppression && evenement.AChangement != GCCC_Finalisation) return;
  for (const TypeInfosConnexion& infos : evenement.AInfosConnexions) {
    const auto it = FSessions.find(infos.IdentConnexion);
    if (it == FSessions.end()) continue;
    const bool jeton = it->second.Jeton;
    // A check or a token request still running for it will find no session.
    FSessions.erase(it);
    if (jeton) FJetons->RendreJeton(infos.IdentConnexion);
  }
}

void TIdentificationLoginServeur::Repondre(uint32_t ident, uint16_t ordre, uint32_t idRequete,
                                           const std::vector<uint8_t>& corps) {
  FServeur.Envoyer(ident, {ordre, GEN_Reponse, idRequete, 0}, corps);
}

void TIdentificationLoginServeur::SurEnregistrement(uint32_t ident, const TypeEnteteEnregistrement& entete,
                                                    std::span<const uint8_t> corps) {
  switch (entete.NumeroOrdre) {
    case OT_Identification:
      Identifier(ident, entete, corps);
      return;
    case OT_Login:
      Loguer(ident, entete, corps);
      return;
    case OT_Delogin:
      Deloguer(ident, entete);
      return;
    case OT_Ordre:
      break;
    default:
      FServeur.RejeterEchange(ident, Format("ordre %d inattendu", {static_cast<int32_t>(entete.NumeroOrdre)}));
      return;
  }
  TypeClientIP client;
  if (!FServeur.LireClient(ident, client)) return;
  if (!FSurOrdre) {
    if (entete.Genre == GEN_Requete) FServeur.Envoyer(ident, {entete.NumeroOrdre, GEN_Refus, entete.IdRequete, 0}, {});
    return;
  }
  try {
    TContexteUtilisateurOrdre contexte(client);
    FSurOrdre(client, entete, corps);
  } catch (const Exception& e) {
    JournaliserReseau(TypePrioriteJournalReseau::Anomalie,
                      Format("Échec d'un ordre de la connexion %d (%s)", {ident, IdentiteMachine(client)}),
                      e.Message());
  } catch (const std::exception& e) {
    JournaliserReseau(TypePrioriteJournalReseau::Anomalie,
                      Format("Échec d'un ordre de la connexion %d (%s)", {ident, IdentiteMachine(client)}), e.what());
  }
}

// ---- Identification ----

TypeResultatIdentification TIdentificationLoginServeur::DeciderIdentification(const TypeClientIP& client,
                                                                              const TypeOrdreIdentification& ordre) {
  const uint32_t adresse = AdresseHote(client);
  if (FBlackListage &&
      (!FBlackListage->ConnexionAutorisee(adresse) || !FBlackListage->MachineAutorisee(ordre.NomMachine)))
    return IdentificationAdresseRefusee;
  const TParametresServeurTcp& p = FServeur.Parametres();
  if (ordre.NomApplication != p.NomApplication &&
      std::find(FNomsCompatibles.begin(), FNomsCompatibles.end(), ordre.NomApplication) == FNomsCompatibles.end())
    return IdentificationApplicationRefusee;
  if (!VersionClientAcceptee(ordre.Version, p.Version)) return IdentificationVersionRefusee;
  const auto& genres = FParametres.GenresAcceptes;
  if (std::find(genres.begin(), genres.end(), ordre.GenreProcess) == genres.end() ||
      (FBlackListage && !FBlackListage->GenreProcessAutorise(adresse, ordre.GenreProcess)))
    return IdentificationGenreProcessRefuse;
  return IdentificationOk;
}

void TIdentificationLoginServeur::Identifier(uint32_t ident, const TypeEnteteEnregistrement& entete,
                                             std::span<const uint8_t> corps) {
  if (entete.Genre != GEN_Requete || FSessions.contains(ident) || FServeur.Etat(ident) != ECT_Presentee) {
    FServeur.RejeterEchange(ident, "IDENTIFICATION inattendue");
    return;
  }
  TypeOrdreIdentification ordre;
  if (!LireIdentification(corps, ordre)) {
    FServeur.RejeterEchange(ident, "IDENTIFICATION illisible");
    return;
  }
  TypeClientIP client;
  if (!FServeur.LireClient(ident, client)) return;
  const TypeResultatIdentification code = DeciderIdentification(client, ordre);
  if (code == IdentificationOk) {
    FSessions[ident].Machine = ordre.NomMachine;
    FServeur.ModifierClient(ident, [&](TypeClientIP& c) {
      if (!ordre.NomMachine.empty()) c.Host = ordre.NomMachine;
      c.Version = ordre.Version;
      c.GenreClient = ordre.GenreProcess;
      c.GenreBaseDemandee = ordre.GenreBase;
      c.StrBaseDemandee = ordre.NomBase;
      c.StrIdentiteClient = IdentiteMachine(c);
    });
    Signaler(kEvenementIdentificationMachine, client, ordre.NomMachine, false);
  } else {
    Signaler(kEvenementIdentification, client, ordre.NomMachine, false);
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                      Format("Identification refusée sur la connexion %d (%s, poste \"%s\") : %s",
                             {ident, IdentiteMachine(client), ordre.NomMachine, TexteResultatIdentification(code)}));
  }
  Invoquer(TEvenementReponseIdentification{FEmetteur, ident, code});
  Repondre(ident, OT_Identification, entete.IdRequete, EcrireReponseIdentification({code}));
  if (code != IdentificationOk) {
    FServeur.Fermer(ident);
    return;
  }
  FServeur.Envoyer(ident, {OT_CommunicationPrete, GEN_Commande, 0, 0}, EcrireCommunicationPrete({ident}));
  FServeur.DefinirEtat(ident, ECT_Identifiee);
}

// ---- Login ----

TIdentificationLoginServeur::TSession* TIdentificationLoginServeur::Session(uint32_t ident, uint32_t tentative) {
  const auto it = FSessions.find(ident);
  if (it == FSessions.end() || it->second.Etat != ES_LoginEnCours || it->second.Tentative != tentative) return nullptr;
  return &it->second;
}

void TIdentificationLoginServeur::Loguer(uint32_t ident, const TypeEnteteEnregistrement& entete,
                                         std::span<const uint8_t> corps) {
  const auto it = FSessions.find(ident);
  if (entete.Genre != GEN_Requete || it == FSessions.end()) {
    FServeur.RejeterEchange(ident, "LOGIN avant IDENTIFICATION");
    return;
  }
  TypeOrdreLogin ordre;
  if (!LireLogin(corps, ordre)) {
    FServeur.RejeterEchange(ident, "LOGIN illisible");
    return;
  }
  TypeClientIP client;
  if (!FServeur.LireClient(ident, client)) return;
  TSession& session = it->second;
  const std::string machine = session.Machine;
  if (session.Etat != ES_Identifiee) {
    // One login per connection: the logged (or logging) user stays as it is and takes no second token.
    Signaler(kEvenementAuthentification, client, machine, false);
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                      Format("Login refusé sur la connexion %d (%s) : %s",
                             {ident, IdentiteMachine(client), TexteResultatLogin(LoginDejaConnecte)}));
    Invoquer(TEvenementReponseLogin{FEmetteur, ident, LoginDejaConnecte, ordre.Mode});
    TypeReponseLogin reponse;
    reponse.Code = LoginDejaConnecte;
    Repondre(ident, OT_Login, entete.IdRequete, EcrireReponseLogin(reponse));
    return;
  }
  session.Etat = ES_LoginEnCours;
  session.Tentative = ++FTentatives;
  session.IdRequete = entete.IdRequete;
  session.Mode = ordre.Mode;
  const uint32_t tentative = session.Tentative;
  if (FBlackListage &&
      (!FBlackListage->ConnexionAutorisee(AdresseHote(client)) || !FBlackListage->MachineAutorisee(machine))) {
    Refuser(ident, AdresseInterdite);
    return;
  }
  if (FLoginService && client.GenreClient == GP_Serveur) {
    const TypeResultatReponseLogin code = FLoginService(client, ordre.Paire1, ordre.Paire2);
    if (code != LoginOk) {
      Refuser(ident, code);
      return;
    }
    TAcces acces;
    acces.Statut = AutoriseModif;
    acces.Jeton = GJ_Serveur;
    PrendreJeton(ident, acces);
    return;
  }
  if (!ordre.Paire1.EstVide() && FVerifierService && !FVerifierService(client, ordre.Paire1)) {
    Refuser(ident, LoginRefuse);
    return;
  }
  if (ordre.Mode == ML_Invite) {
    if (!FParametres.InviteAutorise) {
      Refuser(ident, LoginRefuse);
      return;
    }
    TAcces acces;
    acces.Statut = AutoriseConsult;
    acces.Utilisateur.GenreUtilisateur = GUC_Invite;
    const uint32_t numero = FSource ? FSource->NumeroInvite() : 0;
    if (numero != 0) FSource->LireUtilisateur(numero, acces.Utilisateur);
    acces.Jeton = JetonDe(client.GenreClient, ML_Invite, acces.Statut, acces.Utilisateur.GenreUtilisateur);
    PrendreJeton(ident, acces);
    return;
  }
  if (!FSource) {
    Refuser(ident, LoginRefuse);
    return;
  }
  TypePreparationAuthentification preparation =
      PreparerAuthentification(*FSource, ordre.Paire2.Login, ordre.Paire2.MotDePasse);
  // A login refused without a check waits for a check of the same cost all the same.
  std::function<bool()> verification = preparation.Code == kAuthentificationOk
                                           ? std::move(preparation.Verification)
                                           : FSource->PreparerVerification(0, ordre.Paire2.MotDePasse);
  const uint32_t numero = preparation.Numero;
  const int32_t code = preparation.Code;
  // The answer of the check, read with what the lookups found.
  auto resultat = [code](bool valide) {
    if (code == kAuthentificationLoginInconnu) return LoginInconnu;
    return code == kAuthentificationOk && valide ? LoginOk : MotDePasseIncorrect;
  };
  if (!verification) {
    ApresVerification(ident, tentative, numero, resultat(false));
    return;
  }
  if (!FPool)
    FPool = std::make_unique<TPoolVerification>(FParametres.VerificationsSimultanees, FParametres.FileVerifications);
  if (!FPool->Soumettre(std::move(verification), [this, ident, tentative, numero, resultat](bool valide) {
        ApresVerification(ident, tentative, numero, resultat(valide));
      })) {
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                      Format("Login refusé sur la connexion %d (%s) : trop de vérifications de mots de passe en "
                             "attente",
                             {ident, IdentiteMachine(client)}));
    Refuser(ident, LoginRefuse);
  }
}

void TIdentificationLoginServeur::ApresVerification(uint32_t ident, uint32_t tentative, uint32_t numero,
                                                    TypeResultatReponseLogin resultat) {
  TSession* session = Session(ident, tentative);
  if (!session) return;
  const TypeModeLogin mode = session->Mode;
  Invoquer(TEvenementReponseAuthentification{FEmetteur, ident, resultat});
  if (!Session(ident, tentative)) return;
  if (resultat != LoginOk) {
    Refuser(ident, resultat);
    return;
  }
  TypeClientIP client;
  TAcces acces;
  if (!FServeur.LireClient(ident, client) || !FSource || !FSource->LireUtilisateur(numero, acces.Utilisateur)) {
    Refuser(ident, LoginInconnu);
    return;
  }
  if (!FSource->ConnexionAutorisee(numero)) {
    Refuser(ident, ConnexionNonAutorisee);
    return;
  }
  if (!FSource->EstAffecte(numero)) {
    Refuser(ident, LoginSansAffectation);
    return;
  }
  if (mode == ML_Administrateur && !FSource->EstAdministrateur(numero)) {
    Refuser(ident, LoginRefuse);
    return;
  }
  acces.Statut = StatutDuMode(mode, FSource->StatutAutorise(numero));
  acces.Jeton = JetonDe(client.GenreClient, mode, acces.Statut, acces.Utilisateur.GenreUtilisateur);
  PrendreJeton(ident, acces);
}

void TIdentificationLoginServeur::PrendreJeton(uint32_t ident, const TAcces& acces) {
  const auto it = FSessions.find(ident);
  if (it == FSessions.end()) return;
  const uint32_t tentative = it->second.Tentative;
  std::weak_ptr<bool> vivant = FVivant;
  TRef<IGestionJetons> jetons = FJetons;
  jetons->PrendreJeton(ident, acces.Jeton,
                       [this, vivant, jetons, ident, tentative, acces](TypeResultatReponseLogin resultat,
                                                                       uint32_t identConnexionServeur) {
                         if (!vivant.lock()) return;
                         if (!Session(ident, tentative)) {
                           // The connection went, or gave the login up, while the token was asked for.
                           if (resultat == LoginOk) jetons->RendreJeton(ident);
                           return;
                         }
                         if (resultat != LoginOk) {
                           Refuser(ident, resultat);
                           return;
                         }
                         Accepter(ident, acces, identConnexionServeur);
                       });
}

void TIdentificationLoginServeur::Accepter(uint32_t ident, const TAcces& acces, uint32_t identConnexionServeur) {
  TSession& session = FSessions[ident];
  session.Etat = ES_Loguee;
  session.Jeton = true;
  const TypeModeLogin mode = session.Mode;
  const uint32_t idRequete = session.IdRequete;
  const std::string machine = session.Machine;
  FServeur.DefinirEtat(ident, ECT_Logue);
  FServeur.ModifierClient(ident, [&](TypeClientIP& c) {
    c.Statut = acces.Statut;
    c.GenreUtilisateur = acces.Utilisateur.GenreUtilisateur;
    c.IdentUtilisateur = acces.Utilisateur.Ident;
    c.Login = acces.Utilisateur.Login;
    c.HeureConnexion = Maintenant();
    c.IdentConnexionServeur = identConnexionServeur;
    c.StrIdentiteClient =
        acces.Utilisateur.Login.empty() ? IdentiteMachine(c) : acces.Utilisateur.Login + " - " + IdentiteMachine(c);
  });
  TypeClientIP client;
  FServeur.LireClient(ident, client);
  Signaler(kEvenementAuthentification, client, machine, true);
  Invoquer(TEvenementReponseLogin{FEmetteur, ident, LoginOk, mode});
  TypeReponseLogin reponse;
  reponse.Code = LoginOk;
  reponse.Statut = acces.Statut;
  reponse.GenreUtilisateur = acces.Utilisateur.GenreUtilisateur;
  reponse.IdentUtilisateur = acces.Utilisateur.Ident;
  reponse.IdentConnexionServeur = identConnexionServeur;
  Repondre(ident, OT_Login, idRequete, EcrireReponseLogin(reponse));
}

void TIdentificationLoginServeur::Refuser(uint32_t ident, TypeResultatReponseLogin code) {
  const auto it = FSessions.find(ident);
  if (it == FSessions.end()) return;
  it->second.Etat = ES_Identifiee;
  const TypeModeLogin mode = it->second.Mode;
  const uint32_t idRequete = it->second.IdRequete;
  const std::string machine = it->second.Machine;
  TypeClientIP client;
  FServeur.LireClient(ident, client);
  if (RefusDuPair(code)) Signaler(kEvenementAuthentification, client, machine, false);
  JournaliserReseau(
      TypePrioriteJournalReseau::Avertissement,
      Format("Login refusé sur la connexion %d (%s) : %s", {ident, IdentiteMachine(client), TexteResultatLogin(code)}));
  Invoquer(TEvenementReponseLogin{FEmetteur, ident, code, mode});
  TypeReponseLogin reponse;
  // No user enumeration: an unknown login looks like a wrong password.
  reponse.Code = code == LoginInconnu ? MotDePasseIncorrect : code;
  // The address now refused (this failure listed it, or it was): the client is told for how long.
  if (FBlackListage && !FBlackListage->ConnexionAutorisee(AdresseHote(client)))
    reponse.DureeRefusSecondes =
        static_cast<uint32_t>(std::ceil(FBlackListage->GetDelaiSortieBlackList(EntiteIP) * 86400.0));
  Repondre(ident, OT_Login, idRequete, EcrireReponseLogin(reponse));
}

// ---- Logout ----

void TIdentificationLoginServeur::Deloguer(uint32_t ident, const TypeEnteteEnregistrement& entete) {
  const auto it = FSessions.find(ident);
  if (it == FSessions.end() || (entete.Genre != GEN_Requete && entete.Genre != GEN_Commande)) {
    FServeur.RejeterEchange(ident, "DELOGIN inattendu");
    return;
  }
  TSession& session = it->second;
  if (session.Etat == ES_LoginEnCours) {
    // The login still being checked is given up: its answer is a refusal.
    session.Etat = ES_Identifiee;
    const TypeModeLogin mode = session.Mode;
    const uint32_t idRequete = session.IdRequete;
    Invoquer(TEvenementReponseLogin{FEmetteur, ident, LoginRefuse, mode});
    Repondre(ident, OT_Login, idRequete, EcrireReponseLogin({}));
  } else if (session.Etat == ES_Loguee) {
    const bool jeton = session.Jeton;
    session.Etat = ES_Identifiee;
    session.Jeton = false;
    // Before the record is cleared: the listeners read who logged out.
    Invoquer(TEvenementAnnulationLogin{FEmetteur, ident});
    if (jeton) FJetons->RendreJeton(ident);
    FServeur.DefinirEtat(ident, ECT_Identifiee);
    FServeur.ModifierClient(ident, [](TypeClientIP& c) {
      c.Statut = NonAutorise;
      c.GenreUtilisateur = 0;
      c.IdentUtilisateur = 0;
      c.Login.clear();
      c.IdentConnexionServeur = 0;
      c.StrIdentiteClient = IdentiteMachine(c);
    });
  }
  if (entete.Genre == GEN_Requete) Repondre(ident, OT_Delogin, entete.IdRequete, {});
}

}  // namespace korvo
