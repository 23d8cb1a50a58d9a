#include "ServeurGraphique/Demarrage/ImplParametresConnexionServiceNTClient.h"

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "serveur/AbonnementEvenements.h"

namespace korvo {

namespace {

namespace fs = std::filesystem;

constexpr const char* kAdresse = "ADRESSEIPSERVEUR";
constexpr const char* kPort = "PORTTCPSERVEUR";
constexpr const char* kLogin = "LOGIN";
constexpr const char* kMotDePasse = "MOTDEPASSE";

// The file holding the block: readable by its owner only (the replacement of the file keeps the mode).
void RestreindreFichier(IPersistanceParametresApplicatif* parametres) {
  auto* fichier = dynamic_cast<TPersistanceParametresApplicatif*>(parametres);
  if (!fichier) return;
  std::error_code erreur;
  fs::permissions(fichier->NomFichier(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                  erreur);
}

}  // namespace

TParametresConnexionServiceNTClient::TParametresConnexionServiceNTClient(
    IPersistanceParametresApplicatif* parametres, uint32_t options,
    std::vector<TGestionnaireInvocateursMultiples*> evenements)
    : TObjetInterfacable(true), FParametres(parametres), FOptions(options), FEvenements(std::move(evenements)) {
  for (TGestionnaireInvocateursMultiples* e : FEvenements)
    if (e)
      AbonnerEvenement<TEvenementChangementBaseUtilisateurs>(
          *e, true, this, &TParametresConnexionServiceNTClient::SurChangementBaseUtilisateurs);
  Charger();
}

TParametresConnexionServiceNTClient::~TParametresConnexionServiceNTClient() {
  for (TGestionnaireInvocateursMultiples* e : FEvenements)
    if (e)
      AbonnerEvenement<TEvenementChangementBaseUtilisateurs>(
          *e, false, this, &TParametresConnexionServiceNTClient::SurChangementBaseUtilisateurs);
}

void TParametresConnexionServiceNTClient::Charger() {
  if (!FParametres) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisModele = false;
  if (!FParametres->LireSectionParametres(ElementParametresServiceNT, section, version, depuisModele) || depuisModele)
    return;
  if (FOptions & OptionAdresseGeree) {
    FAdresse = LireTexteNoeudParDefaut(section, kAdresse, "");
    FPort = LireTexteNoeudParDefaut(section, kPort, "");
  }
  if (!(FOptions & OptionLoginFixe)) {
    const std::string login = LireTexteNoeudParDefaut(section, kLogin, "");
    if (!login.empty() && !FLogin.DepuisChaine(login))
      JournaliserEchec("Application", "Lecture de la connexion du service", "identifiant illisible");
  }
  const std::string motDePasse = LireTexteNoeudParDefaut(section, kMotDePasse, "");
  if (motDePasse.empty()) return;
  TypeMotDePasseChiffre lu;
  if (!lu.DepuisChaine(motDePasse) || !lu.FormeValide()) {
    JournaliserEchec("Application", "Lecture de la connexion du service", "mot de passe illisible");
    return;
  }
  FMotDePasse = lu;
  if (!lu.EstVide() && lu.Forme() == FMP_Reversible) {
    // The older reversible form: rewritten sealed once.
    try {
      FMotDePasse = lu.VersScelle();
      Enregistrer();
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Application", "Scellement du mot de passe du service");
      FMotDePasse = lu;
    }
  }
}

void TParametresConnexionServiceNTClient::Enregistrer() {
  if (!FParametres) return;
  TNoeudXml section;
  FParametres->EcrireSectionParametres(ElementParametresServiceNT, 0, section, true);
  if (FOptions & OptionAdresseGeree) {
    AjouterNoeudTexte(section, kAdresse, FAdresse);
    AjouterNoeudTexte(section, kPort, FPort);
  }
  if (!(FOptions & OptionLoginFixe)) AjouterNoeudTexte(section, kLogin, FLogin.EstVide() ? "" : FLogin.VersChaine());
  AjouterNoeudTexte(section, kMotDePasse, FMotDePasse.EstVide() ? "" : FMotDePasse.VersChaine());
  RestreindreFichier(FParametres);
  const bool enregistre = FParametres->EnregistrerParametres();
  RestreindreFichier(FParametres);
  if (!enregistre)
    JournaliserEchec("Application", "Connexion du service", "le fichier des paramètres n'a pas été enregistré");
}

std::string TParametresConnexionServiceNTClient::GetAdresseServeur() {
  if (!(FOptions & OptionAdresseGeree))
    throw Exception(LireChaine(ImplParametresConnexionServiceNTClient_RS_AdresseNonGeree));
  return FAdresse;
}

void TParametresConnexionServiceNTClient::SetAdresseServeur(const std::string& adresse) {
  if (!(FOptions & OptionAdresseGeree)) return;
  FAdresse = adresse;
  Enregistrer();
}

std::string TParametresConnexionServiceNTClient::GetPortTcpServeur() {
  if (!(FOptions & OptionAdresseGeree))
    throw Exception(LireChaine(ImplParametresConnexionServiceNTClient_RS_AdresseNonGeree));
  return FPort;
}

void TParametresConnexionServiceNTClient::SetPortTcpServeur(const std::string& port) {
  if (!(FOptions & OptionAdresseGeree)) return;
  FPort = port;
  Enregistrer();
}

TypeLoginChiffre TParametresConnexionServiceNTClient::GetLogin() {
  if (FOptions & OptionLoginFixe) throw Exception(LireChaine(ImplParametresConnexionServiceNTClient_RS_LoginFixe));
  return FLogin;
}

void TParametresConnexionServiceNTClient::SetLogin(const TypeLoginChiffre& login) {
  if (FOptions & OptionLoginFixe) return;
  FLogin = login;
  Enregistrer();
}

TypeMotDePasseChiffre TParametresConnexionServiceNTClient::GetMotDePasse() { return FMotDePasse; }

void TParametresConnexionServiceNTClient::SetMotDePasse(const TypeMotDePasseChiffre& motDePasse) {
  FMotDePasse = (!motDePasse.EstVide() && motDePasse.Forme() == FMP_Reversible) ? motDePasse.VersScelle() : motDePasse;
  Enregistrer();
}

void TParametresConnexionServiceNTClient::SurChangementBaseUtilisateurs(const TEvenementChangementBaseUtilisateurs&) {
  // The supervisor's password is stored as a verifier, which yields no password to copy; the service logs in with
  // its own credential.
}

}  // namespace korvo
