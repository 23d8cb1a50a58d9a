// The controller's credential service for the connected user: the super user and an administrator of the planning
// get a new credential (which revokes the former one); a potential administrator of another planning, a user of
// another group, nobody, and an unknown data server are refused.
#include "Controleur/ServiceJetonControleur.h"

#include <gtest/gtest.h>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "serialisation/Resultat.h"

namespace korvo::tests {
namespace {

TEST(ServiceJetonControleur, SeulementPourLesAdministrateursDuPlanning) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  base->SetIdentifiantBase("{6C1F4E27-0B7A-4C35-9E21-7D3A5B8C9F10}");
  base->CreerArticlesInitiaux(false);
  base.Serveurs()->SetMonoServeur(false);
  uint32_t lycee = 0, college = 0, admin = 0, autre = 0, simple = 0, affectation = 0;
  base.Service<IServiceServeurDonnees>()->Creer("Lycée", lycee);
  base.Service<IServiceServeurDonnees>()->Creer("Collège", college);
  for (uint32_t n : {lycee, college}) {
    TypeServeurDonnees s;
    ASSERT_TRUE(base.Serveurs()->LireSiExiste(n, s));
    s.GUID = TGUID::Nouveau().EnChaine();
    TRef<ITransactionBase> t = base.Xi->CreerTransaction(false);
    base.Serveurs()->Modifier(n, s);
    t->Commit();
  }
  auto utilisateurs = base.Service<IServiceUtilisateur>();
  utilisateurs->Creer("", "Admin", "", TypeLoginChiffre::De("admin"), GU_Standard, admin);
  utilisateurs->Creer("", "Autre", "", TypeLoginChiffre::De("autre"), GU_Standard, autre);
  utilisateurs->Creer("", "Simple", "", TypeLoginChiffre::De("simple"), GU_Standard, simple);
  utilisateurs->ModifierAdminPotentiel(admin, true);
  utilisateurs->ModifierAdminPotentiel(autre, true);
  const uint32_t administration = base.Groupes()->NumeroGroupeAdministration();
  base.Service<IServiceAffectationUtilisateur>()->Creer(lycee, admin, administration, affectation);
  base.Service<IServiceAffectationUtilisateur>()->Creer(college, autre, administration, affectation);
  base.Service<IServiceAffectationUtilisateur>()->Creer(lycee, simple, base.Groupes()->NumeroDeNom("Modification"),
                                                        affectation);

  TCredentielsServeurs credentiels(dossier.Chemin() / "jetons-serveurs");
  TRef<TServiceJetonControleur> service = CreerRef<TServiceJetonControleur>(base.Xi.get(), credentiels);
  TRef<TGestionUtilisateurConnecte> connecte = CreerRef<TGestionUtilisateurConnecte>(
      TRef<ISourceUtilisateurs>(CreerRef<TSourceUtilisateursBaseUTI>(base.Xi.get())));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                     static_cast<IGestionUtilisateurConnecte*>(connecte.get()));
  const auto connecter = [&](uint32_t numero) {
    TypeContexteUtilisateurConnecte c;
    c.Statut = numero ? AutoriseModif : NonAutorise;
    c.IdentUtilisateur = numero ? base.Utilisateurs()->Contenu(numero)->Ident : 0;
    connecte->SetContexte(c);
  };
  TypeServeurDonnees s;
  ASSERT_TRUE(base.Serveurs()->LireSiExiste(lycee, s));
  struct TCas {
    const char* Nom;
    uint32_t Utilisateur, Serveur;
    bool Accorde;
  };
  const TCas cas[] = {
      {"super utilisateur", base.Utilisateurs()->NumeroSuperviseur(), lycee, true},
      {"administrateur du planning", admin, lycee, true},
      {"administrateur d'un autre planning", autre, lycee, false},
      {"autre groupe", simple, lycee, false},
      {"personne", 0, lycee, false},
      {"serveur inconnu", admin, 999, false},
  };
  std::string precedent;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    connecter(c.Utilisateur);
    std::string jeton;
    if (c.Accorde) {
      service->EmettreJeton(c.Serveur, jeton);
      EXPECT_EQ(jeton.size(), 64u);
      EXPECT_TRUE(credentiels.Verifier(s.GUID, jeton));
      // The former credential is revoked.
      if (!precedent.empty()) EXPECT_FALSE(credentiels.Verifier(s.GUID, precedent));
      precedent = jeton;
    } else {
      EXPECT_THROW(service->EmettreJeton(c.Serveur, jeton), EResultat);
      EXPECT_TRUE(jeton.empty());
    }
  }
  EXPECT_TRUE(credentiels.Verifier(s.GUID, precedent));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
}

}  // namespace
}  // namespace korvo::tests
