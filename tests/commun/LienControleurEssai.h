// A data server of the test process linked to the controller program (ProcessusControleur.h): its controller
// client with the sealed credential, found over UDP or by address, and its copy of the user base; with the network
// layer's factory of remote proxy lists registered as the composition root does, and the installation key of the
// test process in a temporary folder.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "BancReseau.h"
#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "ProcessusControleur.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"

namespace korvo::tests {

inline TRef<TGestionBaseUtilisateurs> NouvelleCopie() {
  return TRef<TGestionBaseUtilisateurs>(CreerRef<TGestionBaseUtilisateurs>(
      TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseUTIZKClient>(kGenreBaseUTICopie))));
}

// The network layer's factory of remote proxy lists, registered as the composition root does.
struct TFabriqueEssai {
  TFabriqueEssai() {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IFabriqueProxiesDistants::IID, static_cast<IFabriqueProxiesDistants*>(
                                           TRef<TFabriqueProxiesDistants>(CreerRef<TFabriqueProxiesDistants>()).get()));
  }
  ~TFabriqueEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueProxiesDistants::IID); }
};

// The installation key of the test process (the credential is kept sealed) in a temporary folder.
struct TCleEssai {
  DossierTemporaire Dossier;
  TCleEssai() { TCleInstallation::DefinirChemin(Dossier.Chemin() / "cle-installation"); }
  ~TCleEssai() { TCleInstallation::DefinirChemin({}); }
};

// A data server of the test process: its controller client and its copy of the user base.
struct TServeurDonneesEssai {
  enum TypeRecherche { ParUdp, ParAdresse };

  TServeurDonneesEssai(const TControleurLance& controleur, const std::string& jeton, TypeRecherche recherche,
                       std::optional<TypeEmpreinteSha256> empreinte = std::nullopt)
      : Client(Creer<TKvClient>()), GUID(controleur.GUID) {
    TParametresConnexionControleur p;
    p.RechercheUdp = recherche == ParUdp;
    p.Adresse = "127.0.0.1";
    p.PortTcp = std::to_string(controleur.PortTcp);
    p.PortUdp = std::to_string(controleur.PortUdp);
    p.Empreinte = empreinte ? *empreinte : controleur.Empreinte;
    p.GUID = controleur.GUID;
    p.SetCredentiel(jeton);
    Client->SetParametresConnexion(p);
    TParametresRechercheUdp& r = Client->ParametresRecherche();
    r.Diffusion = false;
    r.Periode = std::chrono::milliseconds(300);
    r.DelaiOubli = std::chrono::seconds(2);
    Client->Parametres().Identification.NomMachine = "poste-essai";
    Client->SetGestionCopie(Copie.get());
    Client->SetLoginAutomatique(true);
    auto& g = Client->GetGestionnaireEvenements();
    Ecouter<TEvenementReponseLogin>(g, this, [this](const TEvenementReponseLogin& e) { Logins.push_back(e.ACode); });
    Ecouter<TEvenementChangementBaseUtilisateurs>(
        g, this, [this](const TEvenementChangementBaseUtilisateurs& e) { Tables.push_back(e.ATable); });
    Ecouter<TEvenementVersionServeurIncompatible>(
        g, this, [this](const TEvenementVersionServeurIncompatible&) { ++VersionsRefusees; });
    Ecouter<TEvenementErreurSocketTCP>(g, this,
                                       [this](const TEvenementErreurSocketTCP& e) { Erreurs.push_back(e.Genre); });
    Ecouter<TEvenementDeconnexionServeur>(g, this, [this](const TEvenementDeconnexionServeur&) { ++Deconnexions; });
    TContexteActivation contexte;
    Client->Activer(contexte);
  }
  ~TServeurDonneesEssai() {
    TContexteDesactivation contexte;
    Client->Desactiver(contexte);
  }
  bool AttendreCopie(uint32_t copies = 1) {
    return AttendreCondition([&] { return Client->CopiesRecues() >= copies; }, std::chrono::seconds(30));
  }
  TBaseXiUTI* Base() const { return Copie->GetBaseUtilisateurs(); }
  uint32_t Numero() const { return Base()->ServeursDonnees()->NumeroDeGUID(GUID); }
  TypeServeurDonnees Serveur() const {
    TypeServeurDonnees s;
    Base()->ServeursDonnees()->LireSiExiste(Numero(), s);
    return s;
  }
  bool AttendreEtat(TypeEtatServeur etat) {
    return AttendreCondition([&] { return Serveur().Etat == etat; }, std::chrono::seconds(20));
  }
  template <class I>
  TRef<I> Service() {
    return Client->GetListeProxies()->GetService<I>();
  }

  TRef<TGestionBaseUtilisateurs> Copie = NouvelleCopie();
  TProprio<TKvClient> Client;
  std::string GUID;
  std::vector<uint8_t> Logins;
  std::vector<uint8_t> Tables;
  std::vector<TypeGenreErreurSocket> Erreurs;
  int VersionsRefusees = 0, Deconnexions = 0;
};

}  // namespace korvo::tests
