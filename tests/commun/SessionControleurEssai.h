// A logged client of the controller program (ClientControleurEssai.h) with the remote proxies of its user-base
// services, the kind a data server's link asks for, behind an interlocutor of kind 8; registered on request as that
// interlocutor, so that the screens find the mail-profile service as they do in a program. And the check that the
// controller's profiles file holds a password in none of its readable forms.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ClientControleurEssai.h"
#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo::tests {

struct TSessionControleur {
  TSessionControleur(const TControleurLance& controleur, const std::string& login, const std::string& motDePasse)
      : Client(controleur, GP_Client, false) {
    Pret = Client.AttendrePret() &&
           (Code = Client.Loguer({}, {CredentielLogin(login), CredentielMotDePasse(motDePasse)})) == LoginOk;
    if (!Pret) return;
    DeclarerProxyServiceProfilsMessagerie();
    DeclarerProxiesGeneriquesBaseUtilisateurs();
    TRef<TFabriqueProxiesDistants>(CreerRef<TFabriqueProxiesDistants>())
        ->RemplirProxiesDistants(&Liste, Interlocuteur.get(), 0, kClientCopieBaseUtilisateurs, nullptr);
    Interlocuteur->SetListeProxies(&Liste);
  }
  ~TSessionControleur() { Desinscrire(); }
  TSessionControleur(const TSessionControleur&) = delete;
  TSessionControleur& operator=(const TSessionControleur&) = delete;

  TRef<IServiceProfilsMessagerie> Profils() { return Liste.GetService<IServiceProfilsMessagerie>(); }
  // The session becomes the interlocutor of kind 8 of the process, until Desinscrire or its end.
  void Inscrire() {
    Gestionnaire->Inscrire(8, Interlocuteur.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Gestionnaire.get());
    Inscrite = true;
  }
  void Desinscrire() {
    if (!Inscrite) return;
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    Gestionnaire->Liberer();
    Inscrite = false;
  }

  TClientControleur Client;
  TRef<TInterlocuteurServeur> Interlocuteur{CreerRef<TInterlocuteurServeur>(8, Client.Client.get(), 0u)};
  TListeProxiesServicesInvocables Liste;
  TRef<TGestionnaireInterlocuteurs> Gestionnaire{CreerRef<TGestionnaireInterlocuteurs>(true)};
  bool Pret = false, Inscrite = false;
  TypeResultatReponseLogin Code = LoginRefuse;
};

// The form of the password `clair` found in the bytes of a profiles file (clear, in hexadecimal, its reversible
// bytes raw or in hexadecimal, its reversible text in hexadecimal); empty when none is there.
inline std::string FormeMotDePasseTrouvee(const std::string& octets, const std::string& clair) {
  TypeMotDePasseChiffre reversible;
  reversible.Affecter(clair);
  const std::vector<uint8_t>& r = reversible.FValeurChiffree;
  const std::string texte = reversible.VersChaine();
  const std::pair<const char*, std::string> formes[] = {
      {"en clair", clair},
      {"en clair, en hexadécimal", OctetsEnHexa(clair.data(), clair.size())},
      {"réversible", std::string(r.begin(), r.end())},
      {"réversible, en hexadécimal", OctetsEnHexa(r.data() + 1, r.size() - 1)},
      {"réversible en texte, en hexadécimal", OctetsEnHexa(texte.data(), texte.size())}};
  for (const auto& [nom, forme] : formes)
    if (octets.find(forme) != std::string::npos) return nom;
  return {};
}

}  // namespace korvo::tests
