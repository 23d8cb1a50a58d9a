// A client of the controller program for the tests: connected with a pinned certificate as a process of a given
// kind, logged in with its pairs, every record after the login taken raw (or given to the orders' channel).
#pragma once

#include <string>
#include <vector>

#include "BancReseau.h"
#include "Controleur/Controleur.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/OrdresControleur.h"
#include "ProcessusControleur.h"

namespace korvo::tests {

using namespace std::chrono_literals;

// A client of the controller that takes every record after the login raw.
struct TClientControleur {
  // `brut` false: the records go to the orders' channel (answers of requests, remote calls).
  TClientControleur(const TControleurLance& controleur, TypeGenreProcess genre, bool brut = true)
      : Client(Creer<TKvClientServeur>()) {
    // The controller's orders, as its product client knows them (an administrator's login is sent the user base).
    InitialiserOrdresControleur();
    TParametresClientTcp& p = Client->Parametres();
    p.Hote = "127.0.0.1";
    p.Port = std::to_string(controleur.PortTcp);
    p.EmpreinteServeur = controleur.Empreinte;
    p.Identification.GenreProcess = genre;
    p.Identification.Version = VersionControleur();
    p.Identification.NomApplication = "ZEKORA";
    p.Identification.NomMachine = "poste-essai";
    p.Identification.GenreBase = GBD_BasePubliee;
    auto& g = Client->GetGestionnaireEvenements();
    Ecouter<TEvenementCommunicationTcpPrete>(g, this, [this](const TEvenementCommunicationTcpPrete&) { Pret = true; });
    Ecouter<TEvenementReponseLogin>(
        g, this, [this](const TEvenementReponseLogin&) { Logins.push_back(*Client->ReponseLogin()); });
    Ecouter<TEvenementDeconnexionServeur>(g, this, [this](const TEvenementDeconnexionServeur&) { Deconnecte = true; });
    if (brut)
      Client->SetSurEnregistrement(
          [this](const TypeEnteteEnregistrement& entete, std::span<const uint8_t>) { Ordres.push_back(entete); });
    TContexteActivation contexte;
    Client->Activer(contexte);
  }
  bool AttendrePret() {
    return AttendreCondition([this] { return Pret || Deconnecte; }, 20s) && Pret;
  }
  TypeResultatReponseLogin Loguer(const TypePaireCredentiels& paire1, const TypePaireCredentiels& paire2) {
    const size_t avant = Logins.size();
    if (!Client->Login(ML_Modification, paire1, paire2)) return LoginRefuse;
    if (!AttendreCondition([&] { return Logins.size() > avant || Deconnecte; }, 30s) || Logins.size() == avant)
      return LoginRefuse;
    return Logins.back().Code;
  }

  TProprio<TKvClientServeur> Client;
  bool Pret = false, Deconnecte = false;
  std::vector<TypeReponseLogin> Logins;
  std::vector<TypeEnteteEnregistrement> Ordres;
};

inline TypePaireCredentiels PaireServeur(const std::string& guid, const std::string& jeton) {
  return {CredentielLogin(guid), CredentielMotDePasse(jeton)};
}

}  // namespace korvo::tests
