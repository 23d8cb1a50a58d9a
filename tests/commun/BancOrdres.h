// A data server on loopback whose orders go to its order channel, with the connected-user service registered, and
// its clients logged in, each with the interlocutor of its link.
#pragma once

#include "BancReseau.h"
#include "Librairies/ReseauKorvo/AttenteSynchrone.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "bases/NotificationsReseau.h"

namespace korvo::tests {

// The delay of synchronous waits for the length of a test.
class TDelaiAttente {
 public:
  explicit TDelaiAttente(std::chrono::milliseconds delai) : FAvant(TAttenteSynchrone::Delai()) {
    TAttenteSynchrone::SetDelai(delai);
  }
  ~TDelaiAttente() { TAttenteSynchrone::SetDelai(FAvant); }

 private:
  std::chrono::milliseconds FAvant;
};

// A server whose orders go to its order channel, with the connected-user service registered, and one client logged
// in as "consult" whose orders go to its own channel.
struct TBancOrdres {
  TServeurBanc Banc;
  TRef<IGestionUtilisateurConnecte> Utilisateurs;
  std::unique_ptr<TClientBanc> Client;
  TRef<IInterlocuteur> VersServeur;

  // `avantClient` runs once the server is up, before its first client connects.
  explicit TBancOrdres(const std::string& login = "consult", const std::string& motDePasse = "lecture",
                       const std::function<void(TServeurBanc&)>& avantClient = {}) {
    InitialiserOrdresEssai();
    InitialiserNotificationsReseau();
    RendreAuCanal();
    Utilisateurs = TRef<IGestionUtilisateurConnecte>(
        CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(Banc.Source)));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Utilisateurs.get());
    if (avantClient) avantClient(Banc);
    Client = NouveauClient(login, motDePasse);
    TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, Client->Client.get(), false, VersServeur,
                                                      0);
  }
  ~TBancOrdres() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); }

  void RendreAuCanal() {
    TKvServeurDonnees* serveur = Banc.Serveur.get();
    serveur->SetSurOrdre(
        [serveur](const TypeClientIP& client, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
          serveur->GetCanalOrdres().Recevoir(client.IdentConnexion, entete, corps);
        });
  }
  std::unique_ptr<TClientBanc> NouveauClient(const std::string& login, const std::string& motDePasse) {
    auto client = std::make_unique<TClientBanc>(Banc.Port(), Banc.Empreinte(), std::chrono::seconds(60), false);
    client->Client->SetSurEnregistrement(nullptr);
    EXPECT_TRUE(client->AttendrePret());
    EXPECT_EQ(client->Loguer(ML_Modification, login, motDePasse), LoginOk);
    return client;
  }
  template <class T>
  TProprio<T> Ordre() {
    return TProprio<T>(Creer<T>(VersServeur.get()));
  }
};

}  // namespace korvo::tests
