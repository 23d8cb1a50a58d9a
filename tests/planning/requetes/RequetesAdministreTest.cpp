// Administered persons: whether a user copy or a group copy is still referenced, their stored form, the served data
// server and a user's assignment on it, and the credentials of staff, teachers and display panels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "PlanningRequetesEssai.h"
#include "planning/requetes/RequetesAdministre.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/requetes/RequetesPanneauLumineux.h"
#include "planning/requetes/RequetesPersonnel.h"
#include "planning/requetes/RequetesPhoto.h"
#include "planning/requetes/RequetesProfesseurs.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

class Administres : public ::testing::Test {
 public:
  uint32_t Copie(const std::string& ANom, uint32_t AGroupe = 0, uint32_t AOriginal = 0) {
    return p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, AOriginal, ANom, "", AGroupe});
  }
  uint32_t CopieGroupe(const std::string& ANom, uint32_t AOriginal = 0) {
    return p.Base->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, AOriginal, ANom});
  }
  uint32_t Demande(const std::function<void(TypeDemandeReservation&)>& ARemplir) {
    TypeDemandeReservation d;
    d.GenreDemandeur = ddrProfesseur;
    d.NumeroDemandeur = prof;
    ARemplir(d);
    return p.Base->XiDemandeReservation->CreerArticle(d);
  }
  void Destinataire(uint32_t ADemande, const TypeAdministre& AAdministre) {
    p.Base->XiRelationDemandeReservationDestinataire->CreerArticle(
        TypeRelationDemandeReservationDestinataire{0, ADemande, AAdministre});
  }
  void ModifierCours(uint32_t ACours, const std::function<void(TypeCours&)>& AModifier) {
    TypeCours c = *p.Base->XiCours->Contenu(ACours);
    AModifier(c);
    p.Base->XiCours->ModifierArticle(ACours, c);
  }

  TPlanningRequetes p;
  TRequetesAdministre& R = *p.R.Administre;
  const uint32_t prof = p.P.Ressource(Professeur, "Prof");
};

TEST_F(Administres, UneCopieUtilisateurEstReferenceeParChaqueRole) {
  struct Cas {
    const char* Role;
    bool Proprietaire;
    std::function<void(Administres&, uint32_t)> Referencer;
  };
  const Cas cas[] = {
      {"propriétaire d'une matière", true,
       [](Administres& t, uint32_t u) {
         TypeMatiere m;
         m.Libelle = "Maths";
         m.Proprietaire = u;
         t.p.Base->XiMatiere->CreerArticle(m);
       }},
      {"propriétaire d'une ressource", true,
       [](Administres& t, uint32_t u) {
         const uint32_t salle = t.p.P.Ressource(Salle, "S" + std::to_string(u), 0, 1);
         TypeRessource r = *t.p.Base->XiRessource->Contenu(salle);
         r.Proprietaire = u;
         t.p.Base->XiRessource->ModifierArticle(salle, r);
       }},
      {"propriétaire d'un cours", true,
       [](Administres& t, uint32_t u) {
         t.ModifierCours(t.p.P.Cours(APoser, 0, 2, TypeDomaine::Intervalle(1, 4)),
                         [u](TypeCours& c) { c.Proprietaire = u; });
       }},
      {"créateur seulement d'un cours", false,
       [](Administres& t, uint32_t u) {
         t.ModifierCours(t.p.P.Cours(APoser, 0, 2, TypeDomaine::Intervalle(1, 4)), [u](TypeCours& c) {
           c.GenreCreateur = dmUtilisateur;
           c.Createur = u;
         });
       }},
      {"dernier modifiant d'un cours", false,
       [](Administres& t, uint32_t u) {
         t.ModifierCours(t.p.P.Cours(APoser, 0, 2, TypeDomaine::Intervalle(1, 4)), [u](TypeCours& c) {
           c.GenreDernierModifiant = dmUtilisateur;
           c.DernierModifiant = u;
         });
       }},
      {"demande traitée", false, [](Administres& t, uint32_t u) { t.Demande([u](auto& d) { d.TraiteePar = u; }); }},
      {"demande transférée", false,
       [](Administres& t, uint32_t u) { t.Demande([u](auto& d) { d.TransfererPar = u; }); }},
      {"demandeur", false,
       [](Administres& t, uint32_t u) {
         t.Demande([u](auto& d) {
           d.GenreDemandeur = ddrUtilisateur;
           d.NumeroDemandeur = u;
         });
       }},
      {"destinataire d'une demande", false,
       [](Administres& t, uint32_t u) {
         t.Destinataire(t.Demande([](auto&) {}), {User, u});
       }},
  };
  for (const Cas& k : cas) {
    const uint32_t u = Copie(k.Role);
    const uint32_t autre = Copie(std::string("autre ") + k.Role);
    ASSERT_NO_THROW(k.Referencer(*this, u)) << k.Role;
    EXPECT_EQ(R.EstProprietaire(u), k.Proprietaire) << k.Role;
    EXPECT_EQ(R.EstModifiantOuDemandeur(u), !k.Proprietaire) << k.Role;
    EXPECT_TRUE(R.EstReference(u)) << k.Role;
    EXPECT_FALSE(R.UtilisateurSupprimable(u)) << k.Role;
    EXPECT_FALSE(R.EstSupprimable({User, u})) << k.Role;
    EXPECT_TRUE(R.UtilisateurSupprimable(autre)) << k.Role;
  }
  // A course created by a resource (not a user) of the copy's number does not refer to the copy.
  const uint32_t u = Copie("par une ressource");
  uint32_t ressource = 0;
  while (ressource < u) ressource = p.P.Ressource(Professeur, "R" + std::to_string(ressource));
  ASSERT_EQ(ressource, u);
  ModifierCours(p.P.Cours(APoser, 0, 2, TypeDomaine::Intervalle(1, 4)), [u](TypeCours& c) {
    c.GenreCreateur = dmRessource;
    c.Createur = u;
    c.GenreDernierModifiant = dmRessource;
    c.DernierModifiant = u;
  });
  EXPECT_TRUE(R.UtilisateurSupprimable(u));
}

TEST_F(Administres, UneCopieDeGroupeNommeeDestinataireNEstPasSupprimable) {
  const uint32_t libre = CopieGroupe("Libre");
  const uint32_t avecMembre = CopieGroupe("Avec membre");
  const uint32_t destinataire = CopieGroupe("Destinataire");
  Copie("Membre", avecMembre);
  // A user copy of the same number as the recipient group, as recipient, does not make the group a recipient.
  const uint32_t demande = Demande([](auto&) {});
  Destinataire(demande, {User, libre});
  EXPECT_TRUE(R.GroupeSupprimable(libre));
  EXPECT_TRUE(R.EstSupprimable({Grp, libre}));
  EXPECT_FALSE(R.GroupeSupprimable(avecMembre));
  EXPECT_TRUE(R.GroupeSupprimable(destinataire));
  Destinataire(demande, {Grp, destinataire});
  EXPECT_TRUE(R.EstDestinataireGroupe(destinataire));
  EXPECT_FALSE(R.GroupeSupprimable(destinataire));
  EXPECT_FALSE(R.EstDestinataireGroupe(libre));
}

TEST_F(Administres, FormeStockeeDUnAdministre) {
  TRequetesAdministreUtilisateur& A = *p.R.AdministreUtilisateur;
  const uint32_t u = Copie("Martin");
  const uint32_t g = CopieGroupe("Vie scolaire");
  const uint32_t identU = p.Base->XiCopieUtilisateur->Contenu(u)->Ident;
  const uint32_t identG = p.Base->XiCopieGroupeUtilisateur->Contenu(g)->Ident;
  ASSERT_NE(identU, 0u);
  ASSERT_NE(identG, 0u);
  struct Cas {
    TypeAdministre Administre;
    TypeNetAdministre Net;
    std::string Erreur;
  };
  const Cas versNet[] = {
      {{User, u}, {User, identU}, ""},
      {{Grp, g}, {Grp, identG}, ""},
      {{User, 999}, {User, 0}, "Numero d'administré invalide !"},
      {{Grp, 0}, {Grp, 0}, "Numero d'administré invalide !"},
      {{static_cast<TypeGenreAdministre>(2), u},
       {static_cast<TypeGenreAdministre>(2), 0},
       "Valeur hors bornes TypeGenreAdministre (2)"},
  };
  for (const Cas& k : versNet) {
    TypeNetAdministre net{User, 77};
    TRef<IResultat> erreur;
    A.AdministreVersNet(k.Administre, net, erreur);
    EXPECT_EQ(net, k.Net) << k.Erreur;
    EXPECT_EQ(erreur ? erreur->GetTexte() : std::string(), k.Erreur);
    EXPECT_TRUE(!erreur || erreur->EstErreur());
  }
  const Cas versAdministre[] = {
      {{User, u}, {User, identU}, ""},
      {{Grp, g}, {Grp, identG}, ""},
      {{User, 0}, {User, identU + identG + 100}, ""},  // an identifier of no copy: no number, no error
      {{static_cast<TypeGenreAdministre>(7), 0},
       {static_cast<TypeGenreAdministre>(7), identU},
       "Valeur hors bornes TypeGenreAdministre (7)"},
  };
  for (const Cas& k : versAdministre) {
    TypeAdministre administre{User, 55};
    TRef<IResultat> erreur = CreerErreur("précédente");
    A.NetVersAdministre(k.Net, administre, erreur);
    EXPECT_EQ(administre, k.Administre) << k.Erreur;
    EXPECT_EQ(erreur ? erreur->GetTexte() : std::string(), k.Erreur);
  }
}

TEST_F(Administres, ServeurDeDonneesServiEtAffectations) {
  TBaseUTIEssai uti;
  TRequetesAdministreUtilisateur& A = *p.R.AdministreUtilisateur;
  A.BaseUtilisateurs = uti.Xi.get();
  TypeServeurDonnees s;
  s.GUID = "{A}";
  s.NomSysteme = "A";
  const uint32_t serveurA = uti.Serveurs()->CreerArticle(s);
  s.GUID = "{B}";
  s.NomSysteme = "B";
  const uint32_t serveurB = uti.Serveurs()->CreerArticle(s);
  TypeGroupeUtilisateurs g;
  g.Nom = "Profs";
  const uint32_t profs = uti.Groupes()->CreerArticle(g);
  TypeUtilisateur u;
  u.Nom = "Martin";
  u.LoginUtilisateur = TypeLoginChiffre::De("martin");
  const uint32_t martin = uti.Utilisateurs()->CreerArticle(u);
  u.Nom = "Super";
  u.LoginUtilisateur = TypeLoginChiffre::De("super");
  const uint32_t super = uti.Utilisateurs()->CreerArticle(u);
  uti.Utilisateurs()->SetNumeroSuperviseur(super);
  const uint32_t affectationB =
      uti.Affectations()->CreerArticle(TypeAffectationUtilisateur{0, serveurB, profs, martin});
  uti.Affectations()->CreerArticle(TypeAffectationUtilisateur{0, serveurB, profs, super});

  A.AffecterNumeroServeurDonneesCourant(serveurB);
  EXPECT_EQ(TRequetesAdministreUtilisateur::IdentifiantServeurDonneesCourant(),
            uti.Serveurs()->IdentDeNumero(serveurB));
  EXPECT_EQ(A.NumeroServeurDonneesCourant(), serveurB);
  EXPECT_EQ(A.AffectationUtilisateur(martin), affectationB);
  EXPECT_EQ(A.AffectationUtilisateur(super), 0u);  // the built-in user has none
  EXPECT_EQ(A.GroupeServeurCourant(martin), profs);
  A.AffecterNumeroServeurDonneesCourant(serveurA);
  EXPECT_EQ(A.NumeroServeurDonneesCourant(), serveurA);
  EXPECT_EQ(A.AffectationUtilisateur(martin), 0u);
  EXPECT_EQ(A.GroupeServeurCourant(martin), 0u);
  // An identifier that names no data server.
  TRequetesAdministreUtilisateur::AffecterIdentifiantServeurDonneesCourant(12345);
  EXPECT_EQ(A.NumeroServeurDonneesCourant(), 0u);
  TRequetesAdministreUtilisateur::AffecterIdentifiantServeurDonneesCourant(0);

  const uint32_t copieSuper = Copie("Super", 0, super);
  const uint32_t copieMartin = Copie("Martin", 0, martin);
  EXPECT_TRUE(A.EstUtilisateurInterne(copieSuper));
  EXPECT_FALSE(A.EstUtilisateurInterne(copieMartin));
  EXPECT_THROW(A.EstUtilisateurInterne(999), EExceptionArticleInexistant);
  EXPECT_EQ(A.CopieUtilisateurInterne(), copieSuper);
  EXPECT_TRUE(TRequetesAdministreUtilisateur::EstAdministreUtilisateur({User, copieMartin}, copieMartin));
  EXPECT_FALSE(TRequetesAdministreUtilisateur::EstAdministreUtilisateur({Grp, copieMartin}, copieMartin));
  // A missing group copy answers false, a missing user copy raises.
  EXPECT_FALSE(A.AdministreExisteDansBaseUtilisateurs({Grp, 999}));
  EXPECT_THROW(A.AdministreExisteDansBaseUtilisateurs({User, 999}), EExceptionArticleInexistant);
  A.BaseUtilisateurs = nullptr;
}

TEST_F(Administres, AuthentifiantsDuPersonnelDesProfesseursEtDesPanneaux) {
  auto authentifiant = [&](uint32_t AIndividu, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                           const std::string& ALogin, const std::string& AMotDePasse) {
    TypeAuthentifiant a;
    a.NumeroIndividu = AIndividu;
    a.GenreConnexion = AConnexion;
    a.GenreAuthentifiant = AGenre;
    a.Login.Affecter(ALogin);
    if (!AMotDePasse.empty()) a.MotDePasse.Affecter(AMotDePasse);
    return p.Base->XiAuthentifiant->CreerArticle(a);
  };
  TypePersonnel membre;
  membre.Nom = "Appariteur";
  const uint32_t appariteur = p.Base->XiPersonnel->CreerArticle(membre);
  membre.Nom = "Utilisateur";
  membre.Genre = GP_CopieUtilisateur;
  membre.NoTableExterne = Copie("Utilisateur");
  const uint32_t lie = p.Base->XiPersonnel->CreerArticle(membre);
  membre.Nom = "Sans";
  membre.Genre = GP_Appariteur;
  membre.NoTableExterne = 0;
  const uint32_t sans = p.Base->XiPersonnel->CreerArticle(membre);

  const uint32_t netAppariteur = authentifiant(appariteur, GConnex_Personnel, GAut_Net, "app", "secret");
  const uint32_t casAppariteur = authentifiant(appariteur, GConnex_Personnel, GAut_CAS, "app.cas", "");
  authentifiant(lie, GConnex_Personnel, GAut_Net, "lie", "autre");
  TRequetesPersonnel& personnel = *p.R.Personnel;
  EXPECT_EQ(personnel.ChercherAuthentifiants(appariteur), netAppariteur);
  EXPECT_EQ(personnel.AuthentifiantCASDePersonnel(appariteur), casAppariteur);
  EXPECT_EQ(personnel.PersonnelDeLoginNet("APP"), appariteur);  // case ignored
  EXPECT_EQ(personnel.PersonnelDeLoginCAS("app.cas"), appariteur);
  EXPECT_EQ(personnel.PersonnelDeLoginCAS("app"), 0u);
  EXPECT_EQ(personnel.PersonnelDeLoginNet("inconnu"), 0u);
  EXPECT_EQ(personnel.MotDePassePersonnel(appariteur), "secret");
  // Tied to a user copy: no clear password, even with a web-space credential of its own.
  EXPECT_EQ(personnel.MotDePassePersonnel(lie), "");
  EXPECT_EQ(personnel.MotDePassePersonnel(sans), "");
  EXPECT_EQ(personnel.MotDePassePersonnel(999), "");
  EXPECT_EQ(LibelleEspaceZadadAva(EPN_Aucun), "");
  EXPECT_EQ(LibelleEspaceZadadAva(EPN_Secretariat), "Secrétariat");
  EXPECT_EQ(LibelleEspaceZadadAva(EPN_Appariteur), "Appariteur");
  EXPECT_EQ(LibelleEspaceZadadAva(3), "");

  // A staff member and a teacher of one number and one login stay apart by their kind of connection.
  const uint32_t netProf = authentifiant(prof, GConnex_Professeur, GAut_Net, "app", "craie");
  const uint32_t casProf = authentifiant(prof, GConnex_Professeur, GAut_CAS, "prof.cas", "");
  TRequetesProfesseurs& profs = *p.R.Professeurs;
  EXPECT_EQ(profs.AuthentifiantNetDeProfesseur(prof), netProf);
  EXPECT_EQ(profs.AuthentifiantCASDeProfesseur(prof), casProf);
  EXPECT_EQ(profs.ProfesseurDeLoginCAS("prof.cas"), prof);
  EXPECT_EQ(profs.ProfesseurDeLoginCAS("app.cas"), 0u);
  EXPECT_EQ(profs.MotDePasseProfesseur(prof), "craie");
  EXPECT_EQ(profs.MotDePasseProfesseur(prof + 100), "");
  EXPECT_EQ(personnel.PersonnelDeLoginNet("app"), appariteur);

  TypePanneauLumineux hall;
  hall.Nom = "Hall";
  const uint32_t panneau = p.Base->XiPanneauLumineux->CreerArticle(hall);
  const uint32_t netPanneau = authentifiant(panneau, GConnex_PanneauLumineux, GAut_Net, "hall", "ecran");
  EXPECT_EQ(p.R.PanneauLumineux->AuthentifiantDePanneau(panneau), netPanneau);
  EXPECT_EQ(p.R.PanneauLumineux->PanneauDeLogin("hall"), panneau);
  EXPECT_EQ(p.R.PanneauLumineux->PanneauDeLogin("app"), 0u);
}

TEST_F(Administres, PhotoDUnEleve) {
  const uint32_t sansPhoto = p.P.Eleve("Sans");
  const uint32_t avecPhoto = p.P.Eleve("Avec");
  TypeEleve e = *p.Base->XiEleve->Contenu(avecPhoto);
  e.NumeroPhoto = p.Base->XiFichierExterne->CreerArticle(TypeFichierExterne{0, 1, "Etudiants\\1.jpg", 10, ""});
  p.Base->XiEleve->ModifierArticle(avecPhoto, e);
  EXPECT_TRUE(p.R.Photo->EleveAPhoto(avecPhoto));
  EXPECT_FALSE(p.R.Photo->EleveAPhoto(sansPhoto));
  EXPECT_FALSE(p.R.Photo->EleveAPhoto(999));
}

}  // namespace
}  // namespace korvo::tests
