// The services of the user base: their refusals (each raises its text and changes nothing), the deletions that take
// the assignments along, the queries of rights, and the change notifications of a served base and of a copy fed
// its broadcast.
#include <gtest/gtest.h>

#include <functional>

#include "BaseTransEssai.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "bases/Utilisateurs/NotificationsBaseUtilisateurs.h"

namespace korvo::tests {
namespace {

std::string TexteRefus(const std::function<void()>& appel) {
  try {
    appel();
  } catch (const EResultat& e) {
    return e.Resultat() ? e.Resultat()->GetTexte() : e.Message();
  }
  return "(accepté)";
}

template <class X>
auto ContenusServices(X* table) {
  std::vector<std::remove_cvref_t<decltype(*table->Contenu(1))>> r;
  for (uint32_t n : *table) r.push_back(*table->Contenu(n));
  return r;
}

// A base with its initial articles, the user "Dupont Jean" (login "jdupont") in the group "Modification" on the
// single data server, and "Martin Paul" (login "pmartin") in "Administration".
class ServicesUTI : public ::testing::Test {
 protected:
  ServicesUTI() {
    base->CreerArticlesInitiaux(false);
    serveur = base.Serveurs()->NumeroServeurNonSupprimable();
    modification = base.Groupes()->NumeroDeNom("Modification");
    administration = base.Groupes()->NumeroGroupeAdministration();
    utilisateurs->Creer("M.", "Dupont", "Jean", TypeLoginChiffre::De("jdupont"), GU_Standard, dupont);
    utilisateurs->Creer("", "Martin", "Paul", TypeLoginChiffre::De("pmartin"), GU_Standard, martin);
    affectations->Creer(serveur, dupont, modification, affectationDupont);
    affectations->Creer(serveur, martin, administration, affectationMartin);
  }
  struct TCliche {
    std::vector<TypeUtilisateur> U;
    std::vector<TypeGroupeUtilisateurs> G;
    std::vector<TypeServeurDonnees> S;
    std::vector<TypeAffectationUtilisateur> A;
    bool operator==(const TCliche&) const = default;
  };
  TCliche Cliche() {
    return {ContenusServices(base.Utilisateurs()), ContenusServices(base.Groupes()), ContenusServices(base.Serveurs()),
            ContenusServices(base.Affectations())};
  }

  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  TRef<IServiceUtilisateur> utilisateurs = base.Service<IServiceUtilisateur>();
  TRef<IServiceGroupeUtilisateurs> groupes = base.Service<IServiceGroupeUtilisateurs>();
  TRef<IServiceServeurDonnees> serveurs = base.Service<IServiceServeurDonnees>();
  TRef<IServiceAffectationUtilisateur> affectations = base.Service<IServiceAffectationUtilisateur>();
  uint32_t serveur = 0, modification = 0, administration = 0, dupont = 0, martin = 0;
  uint32_t affectationDupont = 0, affectationMartin = 0;
};

TEST_F(ServicesUTI, ChaqueRefusDonneSonTexteEtNeChangeRien) {
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    const char* Texte;
  };
  uint32_t n = 0, marc = 0;
  utilisateurs->Creer("", "Dupont", "Marc", TypeLoginChiffre::De("mdupont"), GU_Standard, marc);
  const TCas cas[] = {
      {"second super-utilisateur",
       [&] { utilisateurs->Creer("", "Autre", "", TypeLoginChiffre::De("AUTRE"), GU_SuperUtilisateur, n); },
       "doublon non autorisé sur certains genres"},
      {"login déjà pris (casse ignorée)",
       [&] { utilisateurs->Creer("", "Durand", "Luc", TypeLoginChiffre::De("JDupont"), GU_Standard, n); },
       "doublon non autorisé sur le login"},
      {"login donné à un autre", [&] { utilisateurs->ModifierLogin(martin, TypeLoginChiffre::De("jdupont")); },
       "doublon non autorisé sur le login"},
      {"nom et prénom déjà pris",
       [&] { utilisateurs->Creer("", "Dupont", "Jean", TypeLoginChiffre::De("jd2"), GU_Standard, n); },
       "doublon non autorisé sur le nom/prénom"},
      {"prénom d'un homonyme", [&] { utilisateurs->ModifierPrenom(marc, "Jean"); },
       "doublon non autorisé sur le nom/prénom"},
      {"second groupe GA_Admin", [&] { groupes->Creer(GA_Admin, "Direction", {}, {}, n); },
       "doublon non autorisé sur le genre Admin"},
      {"groupe passé en GA_Admin", [&] { groupes->ModifierAutorisation(modification, GA_Admin); },
       "doublon non autorisé sur le genre Admin"},
      {"nom de groupe pris", [&] { groupes->ModifierNom(modification, "Consultation"); },
       "doublon non autorisé sur le nom"},
      {"second serveur en mono serveur", [&] { serveurs->Creer("Autre", n); },
       "Création de profil serveur en mono profil impossible"},
      {"serveur unique renommé", [&] { serveurs->ModifierNomSysteme(serveur, "Autre"); },
       "Interdit de modifier le nom système du serveur données en mono Serveur"},
      {"serveur unique supprimé", [&] { serveurs->Supprimer(serveur); },
       "Interdit de supprimer LE serveur données en mono Serveur"},
      {"affectation en double", [&] { affectations->Creer(serveur, dupont, administration, n); },
       "doublon non autorisé sur l'affectation"},
  };
  for (const TCas& c : cas) {
    const TCliche avant = Cliche();
    EXPECT_EQ(TexteRefus([&] { c.Appel(); }), c.Texte) << c.Nom;
    EXPECT_TRUE(Cliche() == avant) << c.Nom;
  }
}

TEST_F(ServicesUTI, LesRefusDesServeursHorsMonoServeur) {
  base.Serveurs()->SetMonoServeur(false);
  uint32_t a = 0, b = 0, refuse = 0;
  serveurs->Creer("Alpha", a);
  serveurs->Creer("Beta", b);
  serveurs->ModifierNomPublie(a, "Public");
  EXPECT_EQ(TexteRefus([&] { serveurs->Creer("Alpha", refuse); }), "doublon non autorisé sur le nom système");
  EXPECT_EQ(TexteRefus([&] { serveurs->ModifierNomSysteme(b, "Alpha"); }), "doublon non autorisé sur le nom système");
  EXPECT_EQ(TexteRefus([&] { serveurs->ModifierNomPublie(b, "Public"); }), "doublon non autorisé sur le nom publié");
  for (auto [etat, texte] :
       {std::pair{ES_Lance, "La suppression du poste hôte est interdite quand le Serveur est lancé"},
        std::pair{ES_EnService, "La suppression du poste hôte est interdite quand le Serveur est en service"}}) {
    TypeServeurDonnees s = *base.Serveurs()->Contenu(b);
    s.Etat = etat;
    s.ParametresPublication.NomMachineLocal = "poste";
    base.Serveurs()->Modifier(b, s);
    const TCliche cliche = Cliche();
    EXPECT_EQ(TexteRefus([&] { serveurs->SupprimerAssociationPosteHote(b); }), texte);
    EXPECT_TRUE(Cliche() == cliche);
  }
  TypeServeurDonnees s = *base.Serveurs()->Contenu(b);
  s.Etat = ES_Arrete;
  base.Serveurs()->Modifier(b, s);
  serveurs->SupprimerAssociationPosteHote(b);
  EXPECT_EQ(base.Serveurs()->Contenu(b)->ParametresPublication.NomMachineLocal, "");
}

TEST_F(ServicesUTI, SupprimerUnUtilisateurUnGroupeOuUnServeurSupprimeLeursAffectations) {
  utilisateurs->Supprimer(dupont);
  EXPECT_FALSE(base.Utilisateurs()->ArticleExiste(dupont));
  EXPECT_FALSE(base.Affectations()->ArticleExiste(affectationDupont));
  EXPECT_TRUE(base.Affectations()->ArticleExiste(affectationMartin));

  uint32_t groupe = 0, a1 = 0, a2 = 0, u = 0;
  groupes->Creer(GA_Consult, "Lecteurs", {}, {}, groupe);
  utilisateurs->Creer("", "Petit", "Lea", TypeLoginChiffre::De("lpetit"), GU_Standard, u);
  affectations->Creer(serveur, u, groupe, a1);
  affectations->ModifierGroupe(affectationMartin, groupe);
  groupes->Supprimer(groupe);
  EXPECT_FALSE(base.Groupes()->ArticleExiste(groupe));
  EXPECT_FALSE(base.Affectations()->ArticleExiste(a1));
  EXPECT_FALSE(base.Affectations()->ArticleExiste(affectationMartin));

  base.Serveurs()->SetMonoServeur(false);
  uint32_t autre = 0;
  serveurs->Creer("Autre", autre);
  affectations->Creer(autre, u, modification, a2);
  serveurs->Supprimer(autre);
  EXPECT_FALSE(base.Affectations()->ArticleExiste(a2));
  EXPECT_EQ(base.Affectations()->Nombre(), 0u);
}

TEST_F(ServicesUTI, NiveauxDAutorisationEtAdministrateurs) {
  TXiAffectationUtilisateur* a = base.Affectations();
  const uint32_t spr = base.Utilisateurs()->NumeroSuperviseur(), inv = base.Utilisateurs()->NumeroInvite();
  struct TCas {
    const char* Nom;
    uint32_t Utilisateur;
    TypeGenreAutorisation Niveau;
    bool Admin;
  };
  for (const TCas& c : {TCas{"inconnu", 9999, GA_Consult, false}, TCas{"superviseur", spr, GA_Admin, true},
                        TCas{"affecté en modification", dupont, GA_Modif, false},
                        TCas{"affecté en administration", martin, GA_Admin, true},
                        TCas{"invité non affecté", inv, GA_Consult, false}}) {
    EXPECT_EQ(a->NiveauAutorisationAffectation(c.Utilisateur, serveur), c.Niveau) << c.Nom;
    EXPECT_EQ(a->EstAdministrateur(c.Utilisateur, serveur), c.Admin) << c.Nom;
    EXPECT_EQ(base.Xi->NiveauAutorisationAffectation(c.Utilisateur), c.Niveau) << c.Nom;
  }
  // A guest is never an administrator, even in the administration group.
  uint32_t affectationInvite = 0;
  affectations->Creer(serveur, inv, administration, affectationInvite);
  EXPECT_FALSE(a->EstAdministrateur(inv, serveur));
  EXPECT_TRUE(a->EstAdministrateurDUnPlanning(martin));
  EXPECT_FALSE(a->EstAdministrateurDUnPlanning(dupont));
  EXPECT_EQ(a->UtilisateursDuGroupe(administration),
            (std::vector<uint32_t>{std::min(martin, inv), std::max(martin, inv)}));
  EXPECT_TRUE(a->UtilisateurEstAffecte(spr));
  EXPECT_FALSE(a->GroupeSansAffectation(modification));
  EXPECT_TRUE(a->GroupeSansAffectation(base.Groupes()->NumeroDeNom("Consultation")));
}

// Access to a data server: the super user and a guest always, another user with a group there.
TEST_F(ServicesUTI, AccesAuServeur) {
  TXiAffectationUtilisateur* a = base.Affectations();
  uint32_t libre = 0, autre = 0;
  utilisateurs->Creer("", "Libre", "", TypeLoginChiffre::De("libre"), GU_Standard, libre);
  struct TCas {
    const char* Nom;
    uint32_t Utilisateur;
    uint32_t Serveur;
    bool Acces;
  };
  for (const TCas& c : {TCas{"inconnu", 9999, serveur, false},
                        TCas{"superviseur", base.Utilisateurs()->NumeroSuperviseur(), serveur, true},
                        TCas{"invité non affecté", base.Utilisateurs()->NumeroInvite(), serveur, true},
                        TCas{"affecté", dupont, serveur, true}, TCas{"non affecté", libre, serveur, false},
                        TCas{"serveur inconnu", base.Utilisateurs()->NumeroSuperviseur(), 9999, false}})
    EXPECT_EQ(a->AAccesAuServeur(c.Utilisateur, c.Serveur), c.Acces) << c.Nom;
  affectations->Creer(serveur, libre, modification, autre);
  EXPECT_TRUE(a->AAccesAuServeur(libre, serveur));
}

TEST_F(ServicesUTI, RecherchesDesUtilisateurs) {
  TXiUtilisateur* u = base.Utilisateurs();
  EXPECT_EQ(u->NumeroDeLogin(TypeLoginChiffre::De("JDUPONT")), dupont);
  EXPECT_EQ(u->NumeroDeLogin(TypeLoginChiffre::De(" pmartin ")), martin);
  EXPECT_EQ(u->NumeroDeLogin(TypeLoginChiffre::De("inconnu")), 0u);
  // Accents count unless the login's mode ignores them.
  EXPECT_EQ(u->NumeroDeLogin(TypeLoginChiffre::De("jdùpont")), 0u);
  EXPECT_EQ(u->NumeroDeLogin(TypeLoginChiffre::De("jdùpont", kModeIndexLogin)), dupont);
  EXPECT_EQ(u->NomAffichage(dupont), "M. Dupont Jean");
  utilisateurs->ModifierNom(martin, "");
  EXPECT_EQ(u->NomAffichage(martin), "pmartin");
  // A renamed login is found under its new value only.
  utilisateurs->ModifierLogin(dupont, TypeLoginChiffre::De("jean.dupont"));
  EXPECT_EQ(u->NumeroDeLogin(TypeLoginChiffre::De("jdupont")), 0u);
  EXPECT_EQ(u->NumeroDeLogin(TypeLoginChiffre::De("Jean.Dupont")), dupont);
  // A rolled-back creation leaves no trace in the lookups.
  TRef<ITransactionBase> t = base.Xi->CreerTransaction(false);
  uint32_t ephemere = 0;
  utilisateurs->Creer("", "Ephemere", "", TypeLoginChiffre::De("eph"), GU_Standard, ephemere);
  EXPECT_EQ(u->NumeroDeLogin(TypeLoginChiffre::De("eph")), ephemere);
  t->Rollback();
  EXPECT_EQ(u->NumeroDeLogin(TypeLoginChiffre::De("eph")), 0u);
  // The same login created again is found, whatever the hint the first one left.
  uint32_t encore = 0;
  utilisateurs->Creer("", "Ephemere", "", TypeLoginChiffre::De("eph"), GU_Standard, encore);
  EXPECT_NE(encore, 0u);
  EXPECT_EQ(u->NumeroDeLogin(TypeLoginChiffre::De("EPH")), encore);
  EXPECT_EQ(u->PremierDeGenre(GU_Invite), u->NumeroInvite());
}

// ---- Notifications ----

struct TCompteurs {
  int Utilisateurs = 0, Groupes = 0, Affectations = 0;
  void U(TBaseXiUTI*) { ++Utilisateurs; }
  void G(TBaseXiUTI*) { ++Groupes; }
  void A(TBaseXiUTI*) { ++Affectations; }
  TCompteurs() {
    TypeNotifierChangementUtilisateurs::Ajouter({this, &TCompteurs::U});
    TypeNotifierChangementGroupesUtilisateurs::Ajouter({this, &TCompteurs::G});
    TypeNotifierChangementAffectationsUtilisateurs::Ajouter({this, &TCompteurs::A});
  }
  ~TCompteurs() {
    TypeNotifierChangementUtilisateurs::Retirer({this, &TCompteurs::U});
    TypeNotifierChangementGroupesUtilisateurs::Retirer({this, &TCompteurs::G});
    TypeNotifierChangementAffectationsUtilisateurs::Retirer({this, &TCompteurs::A});
  }
};

class NotificationsUTI : public ServicesUTI {
 protected:
  NotificationsUTI() {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(reseau.get()));
    EXPECT_FALSE(base->Creer((dossier / "Base.profils").string()));
    base->SetEstClientServeur(true);
    base->CreerNotifiantReseau(0);
    TRef<IResultat> erreurs;
    EXPECT_FALSE(copie->LireBaseDepuisOctets(base->EcrireDansOctets(erreurs)));
  }
  ~NotificationsUTI() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  TProprio<TInterlocuteurEssai> reseau{korvo::Creer<TInterlocuteurEssai>()};
  TBaseUTIEssai copie{kGenreBaseUTICopie, false};
};

TEST_F(NotificationsUTI, UnRenommageEstNotifieUneFoisIciEtUneFoisSurLaCopie) {
  TCompteurs compteurs;
  utilisateurs->ModifierNom(dupont, "Durand");
  EXPECT_EQ(compteurs.Utilisateurs, 1);
  EXPECT_EQ(compteurs.Groupes + compteurs.Affectations, 0);
  ASSERT_EQ(reseau->Envois.size(), 1u);
  Recevoir(*copie.Net, reseau->Envois[0]);
  EXPECT_EQ(compteurs.Utilisateurs, 2);
  const uint32_t surLaCopie = copie.Utilisateurs()->NumeroDIdent(base.Utilisateurs()->IdentDeNumero(dupont));
  EXPECT_EQ(copie.Utilisateurs()->Contenu(surLaCopie)->Nom, "Durand");
  // An unchanged value writes, sends and notifies nothing.
  utilisateurs->ModifierNom(dupont, "Durand");
  EXPECT_EQ(compteurs.Utilisateurs, 2);
  EXPECT_EQ(reseau->Envois.size(), 1u);
}

TEST_F(NotificationsUTI, UneSuppressionEnCascadeNotifieChaqueTableUneFois) {
  TCompteurs compteurs;
  utilisateurs->Supprimer(dupont);
  EXPECT_EQ(compteurs.Utilisateurs, 1);
  EXPECT_EQ(compteurs.Affectations, 1);
  EXPECT_EQ(compteurs.Groupes, 0);
  // A refused call notifies nothing.
  uint32_t n = 0;
  EXPECT_THROW(groupes->Creer(GA_Admin, "Direction", {}, {}, n), EResultat);
  EXPECT_EQ(compteurs.Groupes, 0);
}

}  // namespace
}  // namespace korvo::tests
