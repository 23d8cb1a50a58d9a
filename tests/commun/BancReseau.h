// A data server on loopback and its test clients, all on the main loop, with what their events said. The server
// admits the guest login; its clients log in as guests unless told otherwise, and it echoes their orders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttenteBoucle.h"
#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "SourceUtilisateursEssai.h"

namespace korvo::tests {

template <class E, class F>
void Ecouter(TGestionnaireInvocateursMultiples& gestionnaire, const void* identite, F fonction) {
  InvocateurEvenement<E>(gestionnaire)->Ajouter(TMethode<TGestionnaireEvenement<E>>(identite, fonction));
}

class TServeurBanc {
 public:
  // `reglages` adjusts the TCP settings before activation; the server echoes every order of a logged client.
  explicit TServeurBanc(const std::function<void(TParametresServeurTcp&)>& reglages = {},
                        const std::filesystem::path& dossier = {})
      : Serveur(Creer<TKvServeurDonnees>()) {
    TParametresServeurTcp& p = Serveur->CoteTcp().Parametres();
    p.DossierCertificat = dossier.empty() ? FDossier.Chemin() : dossier;
    if (reglages) reglages(p);
    Serveur->SetNomApplication("ZK");
    Serveur->SetGenreApplication(2);
    Serveur->SetGenreProduit(4);
    Serveur->SetAdresseEcoute("127.0.0.1");
    Serveur->SetPort("0");
    Serveur->Login().Parametres().InviteAutorise = true;
    Serveur->Login().SetSourceUtilisateurs(Source);
    Serveur->SetSurOrdre([this](const TypeClientIP& client, const TypeEnteteEnregistrement& entete,
                                std::span<const uint8_t> corps) {
      Serveur->CoteTcp().Envoyer(client.IdentConnexion, {entete.NumeroOrdre, GEN_Reponse, entete.IdRequete, 0}, corps);
    });
    auto rapport = Serveur->CoteTcp().GetRapportSecurite();
    Serveur->CoteTcp().SetRapportSecurite([this, rapport](const TypeClientIP& client, const std::string& evenement) {
      RapportsSecurite.push_back(evenement);
      rapport(client, evenement);
    });
    Ecouter<TEvenementChangementsClientsConnectes>(Serveur->GetGestionnaireEvenements(), this,
                                                   [this](const TEvenementChangementsClientsConnectes& e) {
                                                     if (e.AChangement == GCCC_Suppression)
                                                       for (const auto& i : e.AInfosConnexions)
                                                         Supprimees.push_back(i.IdentConnexion);
                                                   });
    TContexteActivation contexte;
    Serveur->Activer(contexte);
  }
  ~TServeurBanc() {
    TContexteDesactivation contexte;
    if (Serveur->EstActif()) Serveur->TKvServeur::Desactiver(contexte, true);
  }
  uint16_t Port() const { return Serveur->CoteTcp().PortEcoute(); }
  TypeEmpreinteSha256 Empreinte() const { return Serveur->CoteTcp().EmpreinteCertificat(); }

  DossierTemporaire FDossier;
  TRef<TSourceUtilisateursEssai> Source = TSourceUtilisateursEssai::Standard();
  TProprio<TKvServeurDonnees> Serveur;
  std::vector<std::string> RapportsSecurite;
  std::vector<uint32_t> Supprimees;
};

class TClientBanc {
 public:
  // `invite`: log in as the guest once the connection is ready (Pret then means logged in); otherwise Pret comes
  // with COMMUNICATION_PRETE.
  TClientBanc(uint16_t port, const std::optional<TypeEmpreinteSha256>& empreinte,
              std::chrono::milliseconds delaiMaintien = std::chrono::seconds(60), bool invite = true,
              const std::function<void(TParametresClientTcp&)>& reglages = {})
      : Client(Creer<TKvClientServeur>()) {
    TParametresClientTcp& p = Client->Parametres();
    p.Port = std::to_string(port);
    p.EmpreinteServeur = empreinte;
    p.EnClairSurBoucleLocale = !empreinte;
    p.DelaiMaintien = delaiMaintien;
    p.Identification.NomApplication = "ZK";
    p.Identification.NomMachine = "poste-essai";
    if (reglages) reglages(p);
    auto& g = Client->GetGestionnaireEvenements();
    Ecouter<TEvenementCommunicationTcpPrete>(g, this, [this, invite](const TEvenementCommunicationTcpPrete& e) {
      Ident = e.IdentConnexion;
      Communication = true;
      if (invite)
        Client->Login(ML_Invite, {}, {});
      else
        Pret = true;
    });
    Ecouter<TEvenementReponseIdentification>(
        g, this, [this](const TEvenementReponseIdentification& e) { Identifications.push_back(e.ACode); });
    Ecouter<TEvenementReponseLogin>(g, this, [this, invite](const TEvenementReponseLogin& e) {
      Logins.push_back(*Client->ReponseLogin());
      if (invite && Logins.size() == 1 && e.ACode == LoginOk) Pret = true;
    });
    Ecouter<TEvenementDeconnexionServeur>(g, this, [this](const TEvenementDeconnexionServeur&) { Deconnecte = true; });
    Ecouter<TEvenementMauvaisFormatEchangeDonnees>(
        g, this, [this](const TEvenementMauvaisFormatEchangeDonnees&) { MauvaisFormat = true; });
    Ecouter<TEvenementErreurSocketTCP>(g, this,
                                       [this](const TEvenementErreurSocketTCP& e) { Erreurs.push_back(e.Genre); });
    Ecouter<TEvenementDeconnexionApplicatif>(g, this, [this](const TEvenementDeconnexionApplicatif& e) {
      Motif = e.Genre;
      Jours = e.Jours;
    });
    Client->SetSurEnregistrement([this](const TypeEnteteEnregistrement&, std::span<const uint8_t> corps) {
      Recus.emplace_back(corps.begin(), corps.end());
    });
    TContexteActivation contexte;
    Client->Activer(contexte);
  }
  bool AttendrePret() {
    return AttendreQue([this] { return Pret || Deconnecte; }, std::chrono::seconds(20)) && Pret;
  }
  // Logs in and waits for the answer; its code (LoginRefuse when none came).
  TypeResultatReponseLogin Loguer(TypeModeLogin mode, const std::string& login, const std::string& motDePasse) {
    const size_t avant = Logins.size();
    if (!Client->Login(mode, {}, {CredentielLogin(login), CredentielMotDePasse(motDePasse)})) return LoginRefuse;
    if (!AttendreQue([&] { return Logins.size() > avant || Deconnecte; }, std::chrono::seconds(20)) ||
        Logins.size() == avant)
      return LoginRefuse;
    return Logins.back().Code;
  }
  bool AttendreDeconnexion(std::chrono::milliseconds delai = std::chrono::seconds(10)) {
    return AttendreQue([this] { return Deconnecte; }, delai);
  }
  // Sends a body and waits for its echo; true when it came back the same.
  bool Echo(const std::vector<uint8_t>& corps) {
    const size_t avant = Recus.size();
    Client->Envoyer({OT_Ordre, GEN_Requete, 1, 0}, corps);
    return AttendreQue([&] { return Recus.size() > avant || Deconnecte; }, std::chrono::seconds(20)) &&
           Recus.size() == avant + 1 && Recus.back() == corps;
  }

  TProprio<TKvClientServeur> Client;
  bool Pret = false, Communication = false, Deconnecte = false, MauvaisFormat = false;
  std::vector<uint8_t> Identifications;
  std::vector<TypeReponseLogin> Logins;
  uint32_t Ident = 0;
  std::vector<TypeGenreErreurSocket> Erreurs;
  std::optional<TypeModeDeconnexionApplicatif> Motif;
  int32_t Jours = -1;
  std::vector<std::vector<uint8_t>> Recus;
};

}  // namespace korvo::tests
