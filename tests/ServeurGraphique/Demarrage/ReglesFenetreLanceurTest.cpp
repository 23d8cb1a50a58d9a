// The launcher window's rules as tables: the working area, gauge, buttons, title and menus by state, lock and link;
// closing with the access check only in 7 to 23; the socket errors' questions by kind and the answer's state; the
// login answers 1, 3 and 4 (the service's extra line); both incompatible-version texts; the unreadable format.
#include "ServeurGraphique/Demarrage/ReglesFenetreLanceur.h"

#include <gtest/gtest.h>

#include <string>

namespace korvo {
namespace {

using Z = TypeZoneFenetreLanceur;

TEST(ReglesFenetreLanceur, EtatParEtatDeLaMachine) {
  struct TCas {
    TypeEtatZkServeur Etat;
    bool Verrouille, TcpConnecte, ClientActif;
    Z Zone;
    bool Jauge, BtnControleur;
    const char* Connecter;
    const char* Recherche;
  };
  const TCas cas[] = {
      {EHS_RechercheSuspendue, false, false, false, Z::Parametres, false, false, "Se connecter",
       "Relancer la connexion au contrôleur"},
      {EHS_DeconnecteDuControleur, false, false, false, Z::Parametres, false, false, "Se connecter",
       "Relancer la connexion au contrôleur"},
      {EHS_EnRechercheDuControleur, false, false, true, Z::Parametres, true, false, "Se déconnecter",
       "Arrêter la recherche du contrôleur"},
      {EHS_EnCoursDeConnexion, false, false, true, Z::Parametres, true, false, "Se déconnecter",
       "Arrêter la recherche du contrôleur"},
      {EHS_ConnecteAuControleur, false, true, true, Z::Liste, true, false, "Se déconnecter",
       "Arrêter la connexion au contrôleur"},
      {EHS_ConnexionPrete, false, true, true, Z::Liste, false, true, "Se déconnecter",
       "Arrêter la connexion au contrôleur"},
      {EHS_SansBase, false, true, true, Z::Liste, false, true, "Se déconnecter", "Arrêter la connexion au contrôleur"},
      // The lock closed: only the locked panel, whatever the state.
      {EHS_SansBase, true, true, true, Z::Verrouillee, false, true, "Se déconnecter",
       "Arrêter la connexion au contrôleur"},
      {EHS_DeconnecteDuControleur, true, false, false, Z::Verrouillee, false, false, "Se connecter",
       "Relancer la connexion au contrôleur"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(NomEtatZkServeur(c.Etat) + (c.Verrouille ? " verrouillé" : ""));
    TEntreesFenetreLanceur e;
    e.Etat = c.Etat;
    e.Verrouille = c.Verrouille;
    e.TcpConnecte = c.TcpConnecte;
    e.ClientActif = c.ClientActif;
    const TEtatFenetreLanceur r = EtatFenetreLanceur(e);
    EXPECT_EQ(r.Zone, c.Zone);
    EXPECT_EQ(r.JaugeVisible, c.Jauge);
    EXPECT_EQ(r.BtnControleurActif, c.BtnControleur);
    EXPECT_EQ(r.LibelleConnecter, c.Connecter);
    EXPECT_EQ(r.LibelleRecherche, c.Recherche);
    EXPECT_EQ(r.Titre, "Serveur Zekora - " + TexteEtatZkServeur(c.Etat));
    EXPECT_EQ(r.TitreNoir, c.Etat > EHS_DeconnecteDuControleur);
    EXPECT_EQ(r.MotDePasseActif, c.TcpConnecte);
    EXPECT_EQ(r.ProfilsActifs, c.TcpConnecte);
    EXPECT_EQ(r.MiseAJourActive, c.BtnControleur);
  }
  // The update items with the drive flag; the switch's caption.
  TEntreesFenetreLanceur e;
  EXPECT_FALSE(EtatFenetreLanceur(e).MiseAJourVisible);
  EXPECT_EQ(EtatFenetreLanceur(e).LibelleMajAuto, "Activer la mise à jour automatique");
  e.Lecteur = true;
  e.MajAutomatique = true;
  EXPECT_TRUE(EtatFenetreLanceur(e).MiseAJourVisible);
  EXPECT_EQ(EtatFenetreLanceur(e).LibelleMajAuto, "Désactiver la mise à jour automatique");
  EXPECT_EQ(BarreTitreLanceur("Zekora 2013", ""), "Zekora 2013");
  EXPECT_EQ(BarreTitreLanceur("Zekora 2013", "Mme Dupont Anaïs"), "Zekora 2013 - Mme Dupont Anaïs connecté");
}

TEST(ReglesFenetreLanceur, FermetureAvecControleDAcces) {
  for (int etat = 0; etat <= 23; ++etat)
    EXPECT_EQ(FermetureAvecControleAcces(static_cast<TypeEtatZkServeur>(etat)), etat >= 7) << etat;
}

TEST(ReglesFenetreLanceur, QuestionsDesErreursSocket) {
  struct TCas {
    TypeGenreErreurSocket Genre;
    const char* Titre;
    const char* DebutTexte;
  };
  const TCas cas[] = {
      {GES_Lecture, "Connexion interrompue", "Le serveur n'est plus accessible (erreur n° 104)."},
      {GES_Ecriture, "Connexion interrompue", "Le serveur n'est plus accessible (erreur n° 104)."},
      {GES_Connexion, "Connexion impossible", "Le serveur est introuvable (erreur n° 104)."},
      {GES_Securite, "Erreur réseau", "Le serveur n'est plus accessible (erreur n° 104)."},
      {GES_Delai, "Erreur réseau", "Le serveur n'est plus accessible (erreur n° 104)."},
  };
  for (const TCas& c : cas) {
    TMessageFenetreLanceur q;
    ASSERT_TRUE(QuestionErreurSocket(c.Genre, 104, q));
    EXPECT_EQ(q.Titre, c.Titre);
    EXPECT_EQ(q.Texte.rfind(c.DebutTexte, 0), 0u) << q.Texte;
    EXPECT_TRUE(q.Texte.ends_with("\r\n\r\nVoulez-vous réessayer ?")) << q.Texte;
    EXPECT_EQ(q.DelaiMs, 10000);
  }
  TMessageFenetreLanceur q;
  QuestionErreurSocket(GES_Connexion, 111, q);
  EXPECT_NE(q.Texte.find("- la configuration du  réseau"), std::string::npos);
  // No → the search suspended; yes or the time out (no answer) → a new connection.
  EXPECT_EQ(EtatApresErreurSocket(7), EHS_SuspendreRecherche);
  EXPECT_EQ(EtatApresErreurSocket(6), EHS_DeconnecteDuControleur);
  EXPECT_EQ(EtatApresErreurSocket(0), EHS_DeconnecteDuControleur);
}

TEST(ReglesFenetreLanceur, ReponsesLoginEtVersions) {
  TMessageFenetreLanceur m;
  ASSERT_TRUE(MessageReponseLogin(1, false, m));
  EXPECT_EQ(m.Texte, "Le superviseur est déjà connecté sur un autre poste.");
  for (uint8_t code : {3, 4}) {
    ASSERT_TRUE(MessageReponseLogin(code, false, m));
    EXPECT_EQ(m.Titre, "Échec lors de l'identification");
    EXPECT_EQ(m.Texte,
              "Causes possibles : \r\n- identifiant invalide\r\n- mot de passe incorrect\r\n- autorisations "
              "insuffisantes");
    ASSERT_TRUE(MessageReponseLogin(code, true, m));
    EXPECT_EQ(m.Texte.substr(m.Texte.find("\r\nLe Login")),
              "\r\nLe Login ou le mot de passe enregistrés pour ce service sont erronés. Après login veuillez "
              "réenregistrer le Service !");
  }
  EXPECT_FALSE(MessageReponseLogin(0, false, m));
  EXPECT_FALSE(MessageReponseLogin(6, false, m));

  m = MessageVersionIncompatible("AUTRE", "ZEKORA", "1.0", "11.0");
  EXPECT_EQ(m.Titre, "Vous ne pouvez pas vous connecter à AUTRE");
  EXPECT_EQ(m.Texte, "Veuillez vérifier vos paramètres de connexion.");
  // The controller's record names the product in capitals, the application information not.
  m = MessageVersionIncompatible("ZEKORA", "Zekora", "Zekora 2012", "Zekora 2013");
  EXPECT_EQ(m.Titre, "Connexion impossible");
  EXPECT_EQ(m.Texte,
            "Les versions de Zekora 2012 et Zekora 2013 sont incompatibles : veuillez vérifier vos "
            "installations.");
  EXPECT_EQ(m.DelaiMs, 10000);
  m = MessageMauvaisFormat("Serveur Zekora 2013");
  EXPECT_EQ(m.Texte, "Le contrôleur choisi n'est pas compatible avec un Serveur Zekora 2013.");
  EXPECT_EQ(m.DelaiMs, 5000);
}

}  // namespace
}  // namespace korvo
