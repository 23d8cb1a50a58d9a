// A user base with its initial articles, registered with a connected-user service: groups of each kind and users
// assigned to them on the served data server, the order's user chosen by the test; a counting group service shows
// which group operations reach the user base.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "bases/Utilisateurs/DroitsProfil.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo::tests {

// Counts the calls that reach the user base's group service.
class TServiceGroupeCompteur : public TObjetInterfacable, public virtual IServiceGroupeUtilisateurs {
  KORVO_CLASSE(TServiceGroupeCompteur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceGroupeUtilisateurs)
 public:
  TServiceGroupeCompteur() : TObjetInterfacable(true) {}
  void Creer(TypeGenreAutorisation, const std::string&, const TypeConnexionAutoriseeGenreClientMetier&,
             const TypeDroitsGenreClientMetier&, uint32_t&) override {
    ++Appels;
  }
  void ModifierAutorisation(uint32_t, TypeGenreAutorisation) override { ++Appels; }
  void ModifierNom(uint32_t, const std::string&) override { throw Exception("refusé"); }
  void ModifierDroits(uint32_t, TypeGenreClientMetier, const std::vector<uint8_t>&) override { ++Appels; }
  void ModifierConnexionAutorisee(uint32_t, TypeGenreClientMetier, bool) override { ++Appels; }
  void ModifierOptionsDeconnexionAutomatique(uint32_t, bool, uint32_t) override { ++Appels; }
  void Supprimer(uint32_t) override { ++Appels; }
  int Appels = 0;
};

// The initial articles of a user base, registered, with a connected-user service; groups of each kind and users
// assigned to them on the served data server.
class DroitsProfil : public ::testing::Test {
 protected:
  DroitsProfil() {
    base->CreerArticlesInitiaux(false);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        static_cast<IGestionBaseUtilisateurs*>(Creer<TBaseEnregistree>(base.Xi.get()).release()));
    Connecte = TRef<TGestionUtilisateurConnecte>(CreerRef<TGestionUtilisateurConnecte>(
        TRef<ISourceUtilisateurs>(CreerRef<TSourceUtilisateursBaseUTI>(base.Xi.get()))));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       static_cast<IGestionUtilisateurConnecte*>(Connecte.get()));
    Serveur = base.Serveurs()->NumeroServeurNonSupprimable();
  }
  ~DroitsProfil() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }
  uint32_t Groupe(TypeGenreAutorisation genre, const std::vector<uint8_t>& octets) {
    TypeConnexionAutoriseeGenreClientMetier connexion;
    TypeDroitsGenreClientMetier droits;
    droits[GCM_VESK] = octets;
    uint32_t numero = 0;
    base.Service<IServiceGroupeUtilisateurs>()->Creer(genre, "G" + std::to_string(++Compteur), connexion, droits,
                                                      numero);
    return numero;
  }
  uint32_t Utilisateur(uint32_t groupe) {
    uint32_t numero = 0, affectation = 0;
    const std::string login = "u" + std::to_string(++Compteur);
    base.Service<IServiceUtilisateur>()->Creer("", login, "", TypeLoginChiffre::De(login), GU_Standard, numero);
    if (groupe != 0) base.Service<IServiceAffectationUtilisateur>()->Creer(Serveur, numero, groupe, affectation);
    return numero;
  }
  // A user of a new group of that kind whose rights are all granted (a consultation group still refuses changes).
  uint32_t UtilisateurTousDroits(TypeGenreAutorisation genre) {
    return Utilisateur(Groupe(genre, DroitsEnTableauOctets(TousLesDroits())));
  }
  // The order runs for that user (0: nobody), by his identifier.
  void Connecter(uint32_t numero) {
    TypeContexteUtilisateurConnecte c;
    c.IdentUtilisateur = numero == 0 ? 0 : base.Utilisateurs()->Contenu(numero)->Ident;
    Connecte->SetContexte(c);
  }
  void ConnecterIdent(uint32_t ident) {
    TypeContexteUtilisateurConnecte c;
    c.IdentUtilisateur = ident;
    Connecte->SetContexte(c);
  }
  std::vector<uint8_t> OctetsGroupe(uint32_t groupe) { return base.Groupes()->Contenu(groupe)->Droits[GCM_VESK]; }
  // The group service of the user base replaced by the counter.
  TServiceGroupeCompteur* Compter() {
    auto* compteur = Creer<TServiceGroupeCompteur>().release();
    base.Xi->ListeProxies()->AjouterProxy(Creer<TProxyServiceInvocableGenerique<IServiceGroupeUtilisateurs>>(
                                              static_cast<IServiceGroupeUtilisateurs*>(compteur), false, 4)
                                              .release());
    return compteur;
  }

  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  TRef<TGestionUtilisateurConnecte> Connecte;
  uint32_t Serveur = 0;
  int Compteur = 0;
};

}  // namespace korvo::tests
