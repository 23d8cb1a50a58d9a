// The account entries through the data-entry service on a served planning with its real services and a registered
// user base: the password per genre (and the limit on wrong old passwords), the personal details per genre, the CAS
// identifier per space.
#include "http/clientweb/SupHttpSaisiesCompte.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "CopiesUtilisateursEssai.h"
#include "JournauxEssai.h"
#include "SaisiesServiesEssai.h"
#include "http/clientweb/ClientWeb.h"
#include "http/clientweb/ImplServiceZK_ZadadAva.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "planning/requetes/RequetesAuthentifiants.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServiceZK_Professeur.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "serialisation/XmlUtilitaire.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo::tests {
namespace {

// The user service of the user base, its e-mail change refused while Refuser is set.
class TServiceUtilisateurRefus : public TObjetInterfacable, public virtual IServiceUtilisateur {
  KORVO_CLASSE(TServiceUtilisateurRefus, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceUtilisateur)
 public:
  explicit TServiceUtilisateurRefus(TRef<IServiceUtilisateur> AVrai) : TObjetInterfacable(true), V(std::move(AVrai)) {}
  void Creer(const std::string& c, const std::string& n, const std::string& p, const TypeLoginChiffre& l,
             TypeGenreUtilisateur g, uint32_t& r) override {
    V->Creer(c, n, p, l, g, r);
  }
  void ModifierCivilite(uint32_t u, const std::string& v) override { V->ModifierCivilite(u, v); }
  void ModifierNom(uint32_t u, const std::string& v) override { V->ModifierNom(u, v); }
  void ModifierPrenom(uint32_t u, const std::string& v) override { V->ModifierPrenom(u, v); }
  void ModifierLogin(uint32_t u, const TypeLoginChiffre& v) override { V->ModifierLogin(u, v); }
  void ModifierMotDePasse(uint32_t u, const TypeMotDePasseChiffre& v) override { V->ModifierMotDePasse(u, v); }
  void ModifierAdminPotentiel(uint32_t u, bool v) override { V->ModifierAdminPotentiel(u, v); }
  void ModifierMDPModifiable(uint32_t u, bool v) override { V->ModifierMDPModifiable(u, v); }
  void ModifierEmail(uint32_t u, const std::string& v) override {
    if (Refuser) throw Exception("e-mail refusé");
    V->ModifierEmail(u, v);
  }
  void ModifierTelephoneFixe(uint32_t u, const std::string& v) override { V->ModifierTelephoneFixe(u, v); }
  void ModifierTelephonePortable(uint32_t u, const std::string& v) override { V->ModifierTelephonePortable(u, v); }
  void ModifierIdentifiantLDAP(uint32_t u, const std::string& v) override { V->ModifierIdentifiantLDAP(u, v); }
  void ModifierIdentifiantCAS(uint32_t u, const std::string& v) override { V->ModifierIdentifiantCAS(u, v); }
  void Supprimer(uint32_t u) override { V->Supprimer(u); }

  TRef<IServiceUtilisateur> V;
  bool Refuser = false;
};

// The staff service recording the personal-detail calls it gets, in order.
class TServicePersonnelTemoin : public TObjetInterfacable, public virtual IServicePersonnel {
  KORVO_CLASSE(TServicePersonnelTemoin, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServicePersonnel)
 public:
  TServicePersonnelTemoin() : TObjetInterfacable(true) {}
  void Creer(const std::string&, const std::string&, uint32_t&) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override { return {}; }
  void ModifierCivilite(uint32_t, uint32_t) override {}
  void ModifierNom(uint32_t, const std::string&) override {}
  void ModifierPrenoms(uint32_t, const std::string&) override {}
  void ModifierEmail(uint32_t, const std::string& v) override { Appels.push_back("Email=" + v); }
  void ModifierTelephoneFixe(uint32_t, const std::string&) override {}
  void ModifierTelephonePortableIndicatif(uint32_t, const std::string& v) override {
    Appels.push_back("Indicatif=" + v);
  }
  void ModifierTelephonePortableNumero(uint32_t, const std::string& v) override { Appels.push_back("Numero=" + v); }
  void ModifierIdentifiantConnexion(uint32_t, const TypeLoginChiffre&) override {}
  void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) override {}
  TRef<IResultat> ModifierMotDePasseDuTableau(const std::vector<uint32_t>&, const TypeMotDePasseChiffre&, bool,
                                              TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierEspacePNet(uint32_t, TypeEspaceZadadAva) override {}
  TRef<IResultat> ModifierEspacePNetDuTableau(const std::vector<uint32_t>&, TypeEspaceZadadAva,
                                              TypeOptionOperationTableau) override {
    return {};
  }
  TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const std::vector<uint32_t>&, int32_t,
                                                          TypeOptionOperationTableau) override {
    return {};
  }
  void AssocierLesSalles(uint32_t, const std::vector<uint32_t>&) override {}
  void AssocierLesSallesPourTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                    TypeOptionOperationTableau) override {}
  void EnleverLesSallesAssociees(uint32_t, const std::vector<uint32_t>&) override {}
  void EnleverLesSallesAssocieesPourTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                            TypeOptionOperationTableau) override {}
  void ModifierIdentifiantCAS(uint32_t, const TypeLoginChiffre&) override {}
  TRef<IResultat> EffacerIdentifiantCASTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    return {};
  }
  std::vector<std::string> Appels;
};

class SaisiesCompte : public SaisiesServies {
 protected:
  SaisiesCompte() {
    AppelEnTransaction(*Xi, [&] {
      ServiceProfesseur(*Xi)->Creer("PR", "Prof", "Paul", 0, Prof);
      ServiceEleve(*Xi)->Creer("Élève", "Eva", TDateTime{}, true, Eleve);
      ServicePersonnel(*Xi)->Creer("Appariteur", "", Personnel);
    });
    Original = Utilisateur(0);
    Administratif = CopieUtilisateurEssai(*Xi, Original);
  }

  // The stored password of a planning user in clear, or whether the user-base user's verifier checks the text.
  std::string MotDePasse(TypeHttpRessourceInternet AGenre) {
    switch (AGenre) {
      case RessourceInternetEnseignants:
        return MotDePasseNetEnClair(*Xi->XiAuthentifiant, Prof, GConnex_Professeur);
      case RessourceInternetEtudiants:
        return MotDePasseNetEnClair(*Xi->XiAuthentifiant, Eleve, GConnex_Eleve);
      case RessourceInternetPersonnel:
        return MotDePasseNetEnClair(*Xi->XiAuthentifiant, Personnel, GConnex_Personnel);
      default:
        return {};
    }
  }
  bool VerifieAdministratif(const std::string& AClair) {
    return base.Utilisateurs()->Contenu(Original)->MotDePasse.Verifier(AClair);
  }
  void DefinirMotDePasse(TypeHttpRessourceInternet AGenre, const std::string& AClair) {
    TypeMotDePasseChiffre mdp;
    mdp.Affecter(AClair);
    if (AGenre == RessourceInternetAdministratifs) {
      base.Service<IServiceUtilisateur>()->ModifierMotDePasse(Original, mdp);
      return;
    }
    AppelEnTransaction(*Xi, [&] {
      if (AGenre == RessourceInternetEnseignants) ServiceRessource(*Xi)->ModifierMotDePasse(Prof, mdp, true);
      if (AGenre == RessourceInternetEtudiants) ServiceEleve(*Xi)->ModifierMotDePasse(Eleve, mdp, true);
      if (AGenre == RessourceInternetPersonnel) ServicePersonnel(*Xi)->ModifierMotDePasse(Personnel, mdp, true);
    });
  }
  uint32_t NumeroDeGenre(TypeHttpRessourceInternet AGenre) const {
    switch (AGenre) {
      case RessourceInternetEnseignants:
        return Prof;
      case RessourceInternetEtudiants:
        return Eleve;
      case RessourceInternetPersonnel:
        return Personnel;
      default:
        return Administratif;
    }
  }
  static TypeHttpEspace EspaceDeGenre(TypeHttpRessourceInternet AGenre) {
    switch (AGenre) {
      case RessourceInternetEnseignants:
        return HttpEspace_Enseignants;
      case RessourceInternetEtudiants:
        return HttpEspace_Etudiants;
      case RessourceInternetPersonnel:
        return HttpEspace_Appariteur;
      default:
        return HttpEspace_Secretariat;
    }
  }
  std::string ChangerMotDePasse(TypeHttpRessourceInternet AGenre, const std::string& AAncien,
                                const std::string& ANouveau) {
    return Saisir(HttpSaisieClientLeger_MotDePasse, EspaceDeGenre(AGenre), AGenre, NumeroDeGenre(AGenre),
                  [&](TNoeudXml r) {
                    TXmlUtilitaireProduit::CreerString(r, "MotDePasseAncien", AAncien);
                    TXmlUtilitaireProduit::CreerString(r, "MotDePasseNouveau", ANouveau);
                  });
  }

  uint32_t Prof = 0, Eleve = 0, Personnel = 0, Original = 0, Administratif = 0;
};

TEST_F(SaisiesCompte, MotDePasseParGenre) {
  TJournalCapture journal;
  for (TypeHttpRessourceInternet genre : {RessourceInternetEnseignants, RessourceInternetEtudiants,
                                          RessourceInternetPersonnel, RessourceInternetAdministratifs}) {
    SCOPED_TRACE(static_cast<int>(genre));
    const bool administratif = genre == RessourceInternetAdministratifs;
    DefinirMotDePasse(genre, "Ancien-1");
    // Another case or another text: only "Erreur_Saisie", nothing changed (the verifier too is exact).
    EXPECT_EQ(ChangerMotDePasse(genre, "ancien-1", "Nouveau-2"), kRefus);
    EXPECT_EQ(ChangerMotDePasse(genre, "Autre", "Nouveau-2"), kRefus);
    if (administratif)
      EXPECT_TRUE(VerifieAdministratif("Ancien-1"));
    else
      EXPECT_EQ(MotDePasse(genre), "Ancien-1");
    EXPECT_EQ(ChangerMotDePasse(genre, "Ancien-1", "Nouveau-2"), kSucces);
    if (administratif) {
      EXPECT_TRUE(VerifieAdministratif("Nouveau-2"));
      EXPECT_FALSE(VerifieAdministratif("Ancien-1"));
    } else {
      EXPECT_EQ(MotDePasse(genre), "Nouveau-2");
    }
  }
  // Neither password reaches the journal.
  for (const TEvenementJournal& e : journal.journaux->Evenements) {
    EXPECT_EQ((e.Information + e.Detail).find("Ancien-1"), std::string::npos);
    EXPECT_EQ((e.Information + e.Detail).find("Nouveau-2"), std::string::npos);
  }
}

TEST_F(SaisiesCompte, MotDePasseElementsEtLignesManquants) {
  const uint32_t autreProf = Prof;
  AppelEnTransaction(*Xi, [&] { Prof = P->Ressource(Classe, "6A"); });
  Eleve = Personnel = 99999;
  const uint32_t sansOriginal = CopieUtilisateurEssai(*Xi, 0);
  const struct {
    const char* Cas;
    TypeHttpRessourceInternet Genre;
    uint32_t Numero;
    TRemplir Remplir;
    std::string Rapport;
  } cas[] = {
      {"sans ancien", RessourceInternetEnseignants, autreProf,
       [](TNoeudXml r) { TXmlUtilitaireProduit::CreerString(r, "MotDePasseNouveau", "x"); },
       Critique("Erreur xml MotDePasseAncien")},
      {"sans nouveau", RessourceInternetEnseignants, autreProf,
       [](TNoeudXml r) { TXmlUtilitaireProduit::CreerString(r, "MotDePasseAncien", ""); },
       Critique("Erreur xml MotDePasseNouveau")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Saisir(HttpSaisieClientLeger_MotDePasse, EspaceDeGenre(c.Genre), c.Genre, c.Numero, c.Remplir),
              c.Rapport);
  }
  // The rows that are gone or of another genre, run by the handler alone (the service's header check refuses
  // an unknown user before it).
  THttpSaisieMotDePasse saisie(Xi.get(), Service->Utilitaires(), Service->XmlDonnee());
  TXmlUtilitaireDonnee doc;
  TNoeudXml racine = doc.CreerRacine("Saisies");
  TXmlUtilitaireProduit::CreerString(racine, "MotDePasseAncien", "");
  TXmlUtilitaireProduit::CreerString(racine, "MotDePasseNouveau", "x");
  const struct {
    TypeHttpRessourceInternet Genre;
    uint32_t Numero;
    const char* Message;
  } lignes[] = {{RessourceInternetEnseignants, Prof, "Erreur ressource professeur"},
                {RessourceInternetEtudiants, Eleve, "Erreur ressource eleve"},
                {RessourceInternetPersonnel, Personnel, "Erreur ressource personnel"},
                {RessourceInternetAdministratifs, sansOriginal, "Erreur ressource administratif"}};
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.Message);
    TParametresHttpSaisie p(nullptr);
    p.NoeudParametres = racine;
    p.GenreUtilisateur = l.Genre;
    p.NumeroUtilisateur = l.Numero;
    try {
      saisie.Executer(p);
      ADD_FAILURE() << "pas d'erreur";
    } catch (const EErreurCritiqueSaisieHttp& e) {
      EXPECT_EQ(e.Message(), l.Message);
    }
  }
}

TEST_F(SaisiesCompte, CinqEchecsPuisAttente) {
  auto maintenant = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
  Service->EnregistrerSaisie(HttpSaisieClientLeger_MotDePasse,
                             std::make_unique<THttpSaisieMotDePasse>(Xi.get(), Service->Utilitaires(),
                                                                     Service->XmlDonnee(), [&] { return maintenant; }));
  TJournalCapture journal;
  DefinirMotDePasse(RessourceInternetEnseignants, "BonMotPasse");
  DefinirMotDePasse(RessourceInternetEtudiants, "BonMotPasse");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ChangerMotDePasse(RessourceInternetEnseignants, "FauxMotPasse", "X"), kRefus);
    maintenant += std::chrono::minutes(1);
  }
  EXPECT_EQ(journal.journaux->Evenements.size(), 1u);
  // The right one refused without a check; another user is not held.
  EXPECT_EQ(ChangerMotDePasse(RessourceInternetEnseignants, "BonMotPasse", "NeufMotPasse"), kRefus);
  EXPECT_EQ(MotDePasse(RessourceInternetEnseignants), "BonMotPasse");
  EXPECT_EQ(ChangerMotDePasse(RessourceInternetEtudiants, "BonMotPasse", "NeufMotPasse"), kSucces);
  // Held for 15 minutes from the fifth failure (a minute ago).
  maintenant += std::chrono::minutes(13);
  EXPECT_EQ(ChangerMotDePasse(RessourceInternetEnseignants, "BonMotPasse", "NeufMotPasse"), kRefus);
  maintenant += std::chrono::minutes(1);
  EXPECT_EQ(ChangerMotDePasse(RessourceInternetEnseignants, "BonMotPasse", "NeufMotPasse"), kSucces);
  EXPECT_EQ(MotDePasse(RessourceInternetEnseignants), "NeufMotPasse");
  EXPECT_EQ(journal.journaux->Evenements.size(), 1u);
  // Wrong ones spread so that the window never holds five never reach the limit.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(ChangerMotDePasse(RessourceInternetEnseignants, "FauxMotPasse", "X"), kRefus);
    maintenant += std::chrono::minutes(4);
  }
  EXPECT_EQ(ChangerMotDePasse(RessourceInternetEnseignants, "NeufMotPasse", "BonMotPasse"), kSucces);
}

TEST_F(SaisiesCompte, InfosPersoParGenre) {
  auto tout = [](TNoeudXml r) {
    TXmlUtilitaireProduit::CreerString(r, "Email", "a@b.fr");
    TXmlUtilitaireProduit::CreerString(r, "IndicatifTel", "33");
    TXmlUtilitaireProduit::CreerString(r, "SMS", "0612345678");
    TXmlUtilitaireProduit::CreerBoolean(r, "AutoriseSMS", true);
    TXmlUtilitaireProduit::CreerBoolean(r, "AutoriseEmail", true);
  };
  EXPECT_EQ(Saisir(HttpSaisieClientLeger_InfosPerso, HttpEspace_Enseignants, RessourceInternetEnseignants, Prof, tout),
            kSucces);
  const TypeRessource& p = *Xi->XiRessource->Contenu(Prof);
  EXPECT_EQ(p.Email, "a@b.fr");
  EXPECT_EQ(p.Telephone.Portable.Indicatif, "33");
  EXPECT_EQ(p.Telephone.Portable.Numero, "0612345678");
  EXPECT_TRUE(p.AvecReceptionSMS);
  EXPECT_TRUE(p.AvecReceptionEMAIL);

  EXPECT_EQ(Saisir(HttpSaisieClientLeger_InfosPerso, HttpEspace_Etudiants, RessourceInternetEtudiants, Eleve, tout),
            kSucces);
  const TypeEleve& e = *Xi->XiEleve->Contenu(Eleve);
  EXPECT_EQ(e.Email, "a@b.fr");
  EXPECT_EQ(e.Telephone.Portable.Numero, "0612345678");
  EXPECT_TRUE(e.AvecReceptionSMS);

  EXPECT_EQ(
      Saisir(HttpSaisieClientLeger_InfosPerso, HttpEspace_Appariteur, RessourceInternetPersonnel, Personnel, tout),
      kSucces);
  const TypePersonnel& a = *Xi->XiPersonnel->Contenu(Personnel);
  EXPECT_EQ(a.Email, "a@b.fr");
  EXPECT_EQ(a.TelephonePortable.Numero, "0612345678");

  EXPECT_EQ(Saisir(HttpSaisieClientLeger_InfosPerso, HttpEspace_Secretariat, RessourceInternetAdministratifs,
                   Administratif, tout),
            kSucces);
  EXPECT_EQ(base.Utilisateurs()->Contenu(Original)->Email, "a@b.fr");
  EXPECT_EQ(base.Utilisateurs()->Contenu(Original)->NumTelephonePortable, "0612345678");
}

TEST_F(SaisiesCompte, InfosPersoDansLOrdreDesColonnes) {
  auto* temoin = Creer<TServicePersonnelTemoin>().release();
  Liste->AjouterProxy(
      Creer<TProxyServiceInvocableGenerique<IServicePersonnel>>(static_cast<IServicePersonnel*>(temoin), false, 4)
          .release());
  // Written in another order, with the elements a staff member has not: called in the column order.
  EXPECT_EQ(Saisir(HttpSaisieClientLeger_InfosPerso, HttpEspace_Appariteur, RessourceInternetPersonnel, Personnel,
                   [](TNoeudXml r) {
                     TXmlUtilitaireProduit::CreerBoolean(r, "AutoriseSMS", true);
                     TXmlUtilitaireProduit::CreerString(r, "SMS", "0611");
                     TXmlUtilitaireProduit::CreerString(r, "IndicatifTel", "33");
                     TXmlUtilitaireProduit::CreerBoolean(r, "AutoriseEmail", true);
                     TXmlUtilitaireProduit::CreerString(r, "Email", "p@b.fr");
                   }),
            kSucces);
  EXPECT_EQ(temoin->Appels, (std::vector<std::string>{"Email=p@b.fr", "Indicatif=33", "Numero=0611"}));
}

TEST_F(SaisiesCompte, InfosPersoCasLimites) {
  // A student's "AutoriseEmail" alone changes nothing and succeeds.
  const TypeEleve avant = *Xi->XiEleve->Contenu(Eleve);
  EXPECT_EQ(Saisir(HttpSaisieClientLeger_InfosPerso, HttpEspace_Etudiants, RessourceInternetEtudiants, Eleve,
                   [](TNoeudXml r) { TXmlUtilitaireProduit::CreerBoolean(r, "AutoriseEmail", true); }),
            kSucces);
  EXPECT_EQ(*Xi->XiEleve->Contenu(Eleve), avant);

  // A refused consent (SMS without a mobile number): "Erreur xml", with one journal line naming the teacher.
  {
    TJournalCapture journal;
    EXPECT_EQ(Saisir(HttpSaisieClientLeger_InfosPerso, HttpEspace_Enseignants, RessourceInternetEnseignants, Prof,
                     [](TNoeudXml r) {
                       TXmlUtilitaireProduit::CreerString(r, "Email", "p@b.fr");
                       TXmlUtilitaireProduit::CreerBoolean(r, "AutoriseSMS", true);
                     }),
              Critique("Erreur xml"));
    EXPECT_EQ(Xi->XiRessource->Contenu(Prof)->Email, "");
    ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
    EXPECT_NE(journal.journaux->Evenements[0].Information.find("professeur " + std::to_string(Prof)),
              std::string::npos);
  }

  // An administrative e-mail refused: the SMS number left, the entry committed with an empty error list.
  auto* refus = Creer<TServiceUtilisateurRefus>(base.Service<IServiceUtilisateur>()).release();
  refus->Refuser = true;
  base.Xi->ListeProxies()->AjouterProxy(
      Creer<TProxyServiceInvocableGenerique<IServiceUtilisateur>>(static_cast<IServiceUtilisateur*>(refus), false, 4)
          .release());
  EXPECT_EQ(
      Saisir(HttpSaisieClientLeger_InfosPerso, HttpEspace_Secretariat, RessourceInternetAdministratifs, Administratif,
             [](TNoeudXml r) {
               TXmlUtilitaireProduit::CreerString(r, "Email", "s@b.fr");
               TXmlUtilitaireProduit::CreerString(r, "SMS", "0700000000");
             }),
      R"({"Reponse":{},"Messages_Erreur":[]})");
  EXPECT_EQ(base.Utilisateurs()->Contenu(Original)->NumTelephonePortable, "");

  // A copy that does not exist.
  THttpSaisieInfosPerso saisie(Xi.get(), Service->Utilitaires(), Service->XmlDonnee());
  TParametresHttpSaisie p(nullptr);
  p.GenreUtilisateur = RessourceInternetAdministratifs;
  p.NumeroUtilisateur = 9999;
  try {
    saisie.Executer(p);
    ADD_FAILURE() << "pas d'erreur";
  } catch (const EErreurCritiqueSaisieHttp& e) {
    EXPECT_EQ(e.Message(), "Erreur no copie utilisateur");
  }
}

TEST_F(SaisiesCompte, IdentifiantCASParEspace) {
  auto login = [](const char* ALogin) {
    return [ALogin](TNoeudXml r) { TXmlUtilitaire::CreerNoeudTexte(r, "login", ALogin); };
  };
  auto cas = [&](uint32_t AIndividu, TypeGenreConnexion AGenre) -> std::string {
    const uint32_t n = Xi->XiAuthentifiant->ChercherParIndividu(AIndividu, GAut_CAS, AGenre);
    return n ? Xi->XiAuthentifiant->Contenu(n)->Login.ValeurEnClair() : std::string("-");
  };
  EXPECT_EQ(Saisir(HttpSaisieClientLeger_IdentifiantCAS, HttpEspace_Enseignants, RessourceInternetEnseignants, Prof,
                   login("cas.prof")),
            kSucces);
  EXPECT_EQ(cas(Prof, GConnex_Professeur), "cas.prof");
  EXPECT_EQ(Saisir(HttpSaisieClientLeger_IdentifiantCAS, HttpEspace_Etudiants, RessourceInternetEtudiants, Eleve,
                   login("cas.eleve")),
            kSucces);
  EXPECT_EQ(cas(Eleve, GConnex_Eleve), "cas.eleve");
  EXPECT_EQ(Saisir(HttpSaisieClientLeger_IdentifiantCAS, HttpEspace_Appariteur, RessourceInternetPersonnel, Personnel,
                   login("cas.appariteur")),
            kSucces);
  EXPECT_EQ(cas(Personnel, GConnex_Personnel), "cas.appariteur");
  EXPECT_EQ(Saisir(HttpSaisieClientLeger_IdentifiantCAS, HttpEspace_Secretariat, RessourceInternetAdministratifs,
                   Administratif, login("cas.secretariat")),
            kSucces);
  EXPECT_EQ(base.Utilisateurs()->Contenu(Original)->IdentifiantCAS, "cas.secretariat");

  // The mobile spaces change nothing.
  for (auto [espace, genre, numero] : {std::tuple{HttpMobile_Enseignants, RessourceInternetEnseignants, Prof},
                                       std::tuple{HttpMobile_Etudiants, RessourceInternetEtudiants, Eleve},
                                       std::tuple{HttpMobile_Appariteur, RessourceInternetPersonnel, Personnel}}) {
    SCOPED_TRACE(static_cast<int>(espace));
    EXPECT_EQ(Saisir(HttpSaisieClientLeger_IdentifiantCAS, espace, genre, numero, login("mobile")), kSucces);
  }
  EXPECT_EQ(cas(Prof, GConnex_Professeur), "cas.prof");
  EXPECT_EQ(cas(Eleve, GConnex_Eleve), "cas.eleve");
  EXPECT_EQ(cas(Personnel, GConnex_Personnel), "cas.appariteur");

  // Without "login": an empty identifier.
  EXPECT_EQ(Saisir(HttpSaisieClientLeger_IdentifiantCAS, HttpEspace_Secretariat, RessourceInternetAdministratifs,
                   Administratif, {}),
            kSucces);
  EXPECT_EQ(base.Utilisateurs()->Contenu(Original)->IdentifiantCAS, "");

  // A refused change fails the entry, with one journal line: a staff member's identifier is set once.
  TJournalCapture journal;
  EXPECT_EQ(Saisir(HttpSaisieClientLeger_IdentifiantCAS, HttpEspace_Appariteur, RessourceInternetPersonnel, Personnel,
                   login("autre")),
            kRefus);
  EXPECT_EQ(cas(Personnel, GConnex_Personnel), "cas.appariteur");
  EXPECT_EQ(journal.journaux->Evenements.size(), 1u);
}

}  // namespace
}  // namespace korvo::tests
