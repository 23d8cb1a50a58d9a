// The user base of the login and user-selection tests: its initial articles registered as the program's user
// base, the connected-user service over it, the installation key, and users created through its local services.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ApplicationQtEssai.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo::essai {

class TEssaiBaseUtilisateurs : public TEssaiQt {
 protected:
  TEssaiBaseUtilisateurs() {
    base->CreerArticlesInitiaux(false);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        static_cast<IGestionBaseUtilisateurs*>(Creer<tests::TBaseEnregistree>(base.Xi.get()).release()));
    Connecte = CreerRef<TGestionUtilisateurConnecte>(
        TRef<ISourceUtilisateurs>(CreerRef<TSourceUtilisateursBaseUTI>(base.Xi.get())));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       static_cast<IGestionUtilisateurConnecte*>(Connecte.get()));
    Serveur = base.Serveurs()->NumeroServeurNonSupprimable();
    Modification = base.Groupes()->NumeroDeNom("Modification");
    Administration = base.Groupes()->NumeroGroupeAdministration();
  }
  ~TEssaiBaseUtilisateurs() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }
  // A user (its login also its name), with a password when given, assigned to the group on the data server when
  // one is given.
  uint32_t Utilisateur(const std::string& ALogin, const std::string& AMotDePasse, uint32_t AGroupe,
                       bool AAdminPotentiel = false) {
    uint32_t numero = 0, affectation = 0;
    base.Service<IServiceUtilisateur>()->Creer("", ALogin, "", TypeLoginChiffre::De(ALogin), GU_Standard, numero);
    if (!AMotDePasse.empty()) MotDePasse(numero, AMotDePasse);
    if (AAdminPotentiel) base.Service<IServiceUtilisateur>()->ModifierAdminPotentiel(numero, true);
    if (AGroupe != 0) base.Service<IServiceAffectationUtilisateur>()->Creer(Serveur, numero, AGroupe, affectation);
    return numero;
  }
  void MotDePasse(uint32_t AUtilisateur, const std::string& AMotDePasse) {
    TypeMotDePasseChiffre m;
    m.Affecter(AMotDePasse);
    base.Service<IServiceUtilisateur>()->ModifierMotDePasse(AUtilisateur, m);
  }

  tests::DossierTemporaire dossier;
  tests::TCleInstallationEssai cle{dossier.Chemin()};
  tests::TBaseUTIEssai base;
  TRef<TGestionUtilisateurConnecte> Connecte;
  uint32_t Serveur = 0;
  uint32_t Modification = 0;
  uint32_t Administration = 0;
};

}  // namespace korvo::essai
