// A double of the remote mail-profile service, reached as the service of an interlocutor of kind 8 (registered with
// its manager for the life of the object): answers its profiles, or raises when told to fail; records each change it
// is asked for ("Ajouter <nom>", "Modifier <identifiant> <nom>", "Supprimer <identifiant>") and raises on the methods
// named in EchecsAppels.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "tables/ListeProxiesServicesInvocables.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {

class TServiceProfilsEssai : public TObjetInterfacable, public virtual IServiceProfilsMessagerie {
  KORVO_CLASSE(TServiceProfilsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceProfilsMessagerie)
 public:
  TServiceProfilsEssai() : TObjetInterfacable(true) {}
  TArrayProfilMessagerie RecupererListe() override {
    if (Echouer) throw Exception("Service indisponible");
    return Profils;
  }
  void AjouterProfil(const TypeProfilMessagerie& AProfil) override {
    Appels.push_back("Ajouter " + AProfil.Nom);
    Refuser("AjouterProfil");
    Profils.push_back(AProfil);
  }
  void ModifierProfil(const std::string& AIdentifiant, const TypeProfilMessagerie& AProfil) override {
    Appels.push_back("Modifier " + AIdentifiant + " " + AProfil.Nom);
    Refuser("ModifierProfil");
  }
  void SupprimerProfil(const std::string& AIdentifiant) override {
    Appels.push_back("Supprimer " + AIdentifiant);
    Refuser("SupprimerProfil");
  }
  TArrayProfilMessagerie Profils;
  bool Echouer = false;
  std::vector<std::string> Appels;
  std::set<std::string> EchecsAppels;

 private:
  void Refuser(const std::string& AMethode) const {
    if (EchecsAppels.count(AMethode)) throw Exception("Échec de " + AMethode);
  }
};

class TInterlocuteurProfilsEssai {
 public:
  TInterlocuteurProfilsEssai() {
    auto proxy = CreerRef<TProxyServiceLocal>(IServiceProfilsMessagerie::IID,
                                              static_cast<IServiceProfilsMessagerie*>(Service.get()));
    FListe.AjouterProxy(proxy.get());
    FInterlocuteur->SetListeProxies(&FListe);
    FGestionnaire->Inscrire(8, FInterlocuteur.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, FGestionnaire.get());
  }
  ~TInterlocuteurProfilsEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    FGestionnaire->Liberer();
  }
  TInterlocuteurProfilsEssai(const TInterlocuteurProfilsEssai&) = delete;
  TInterlocuteurProfilsEssai& operator=(const TInterlocuteurProfilsEssai&) = delete;

  TRef<TServiceProfilsEssai> Service{CreerRef<TServiceProfilsEssai>()};

 private:
  TListeProxiesServicesInvocables FListe;
  TRef<TInterlocuteurServeur> FInterlocuteur{CreerRef<TInterlocuteurServeur>(8, nullptr, 0)};
  TRef<TGestionnaireInterlocuteurs> FGestionnaire{CreerRef<TGestionnaireInterlocuteurs>(true)};
};

}  // namespace korvo::tests
