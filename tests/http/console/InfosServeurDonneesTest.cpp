// The data-server information port over a real user base and its data-server service: the running server's row
// read, each field written through the service's wrappers, and the writes refused while the row is in service,
// without a row, or by the service itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "bases/Utilisateurs/AppelsServiceServeurDonnees.h"
#include "http/console/SWInfosServeurDonnees.h"
#include "serialisation/Resultat.h"

namespace korvo::tests {
namespace {

constexpr const char* kGuidCourant = "{6A0C2B1E-0000-4000-8000-000000000001}";

class InfosServeurDonnees : public ::testing::Test {
 protected:
  InfosServeurDonnees() {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID,
                                                       static_cast<IGestionBaseUtilisateurs*>(enregistree.get()));
    TypeServeurDonnees ligne;
    ligne.GUID = kGuidCourant;
    ligne.NomSysteme = "serveur-a";
    ligne.NomPublie = "Lycée A";
    ligne.FichierBase = "/donnees/a.zek";
    ligne.Etat = ES_Lance;
    TypeParametresPublication& p = ligne.ParametresPublication;
    p.AdresseIPEcoute = "10.0.0.1";
    p.PortTcpEcoute = "49500";
    p.AdresseIPEcouteAdmin = "127.0.0.1";
    p.PortTcpAdmin = "8443";
    p.Chiffre = true;
    p.Racine = "/zk";
    p.AdressesIPLocale = {"10.0.0.1", "192.168.1.2"};
    p.NomMachineLocal = "poste-a";
    p.AdressePublique = "lycee.example";
    p.PortTcpPublic = "443";
    p.DateDerniereUtilisation = EncoderDateHeure(2026, 9, 1, 7, 30, 0, 0);
    Courant = base.Serveurs()->CreerArticle(ligne);
    TypeServeurDonnees autre;
    autre.GUID = "{6A0C2B1E-0000-4000-8000-000000000002}";
    autre.NomSysteme = "serveur-b";
    autre.NomPublie = "Lycée B";
    base.Serveurs()->CreerArticle(autre);
    base.Xi->SetIdentifiantServeurDonneesCourant(kGuidCourant);
  }
  ~InfosServeurDonnees() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }
  TypeServeurDonnees Ligne() const {
    TypeServeurDonnees l;
    base.Serveurs()->LireSiExiste(Courant, l);
    return l;
  }
  void DefinirEtat(TypeEtatServeur etat) {
    TypeServeurDonnees l = Ligne();
    l.Etat = etat;
    base.Serveurs()->ModifierArticle(Courant, l);
  }

  TBaseUTIEssai base;
  TRef<TBaseEnregistree> enregistree{CreerRef<TBaseEnregistree>(base.Xi.get())};
  uint32_t Courant = 0;
};

TEST_F(InfosServeurDonnees, LectureDeLaLigneCourante) {
  TSWInfosServeurDonnees port;
  const TInfosServeurDonnees infos = port.GetInfosServeurDonnees();
  EXPECT_EQ(infos.GUID, kGuidCourant);
  EXPECT_EQ(infos.NomSysteme, "serveur-a");
  EXPECT_EQ(infos.NomPublie, "Lycée A");
  EXPECT_EQ(infos.FichierBase, "/donnees/a.zek");
  const TParametresPublication attendu{"10.0.0.1",
                                       "49500",
                                       "127.0.0.1",
                                       "8443",
                                       true,
                                       "/zk",
                                       {"10.0.0.1", "192.168.1.2"},
                                       "poste-a",
                                       "lycee.example",
                                       "443",
                                       {EncoderDateHeure(2026, 9, 1, 7, 30, 0, 0)}};
  EXPECT_EQ(infos.ParametresPublication, attendu);
  EXPECT_EQ(port.GetParametresPublicationServeurDonnees(), attendu);
}

// Without a row for the running server (another identifier, or no user base at all): empty answers, and every
// write refused with a fault, nothing written.
TEST_F(InfosServeurDonnees, SansLigne) {
  const std::vector<TypeServeurDonnees> avant = {Ligne()};
  for (const bool sansBase : {false, true}) {
    SCOPED_TRACE(sansBase ? "sans base" : "identifiant inconnu");
    base.Xi->SetIdentifiantServeurDonneesCourant("{00000000-0000-0000-0000-000000000000}");
    if (sansBase) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    TSWInfosServeurDonnees port;
    EXPECT_EQ(port.GetInfosServeurDonnees(), TInfosServeurDonnees());
    EXPECT_EQ(port.GetParametresPublicationServeurDonnees(), TParametresPublication());
    EXPECT_TRUE(port.GetParametresPublicationServeurDonnees().AdressesIPLocale.empty());
    try {
      port.SetNomPublieServeurDonnees("Nouveau");
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(),
                "Modification impossible : le serveur de données courant est introuvable dans la base des "
                "utilisateurs.");
    }
  }
  EXPECT_EQ(std::vector<TypeServeurDonnees>{Ligne()}, avant);
}

// Each write reaches its field through the service, the value unchanged (a port that is not a number included).
TEST_F(InfosServeurDonnees, EcrituresParLeService) {
  const struct {
    std::function<void(ISWInfosServeurDonnees&)> ecrire;
    std::function<std::string(const TypeServeurDonnees&)> lire;
    std::string valeur;
  } cas[] = {
      {[](ISWInfosServeurDonnees& p) { p.SetNomSystemeServeurDonnees("serveur-c"); },
       [](const TypeServeurDonnees& l) { return l.NomSysteme; }, "serveur-c"},
      {[](ISWInfosServeurDonnees& p) { p.SetNomPublieServeurDonnees("Lycée C"); },
       [](const TypeServeurDonnees& l) { return l.NomPublie; }, "Lycée C"},
      {[](ISWInfosServeurDonnees& p) { p.SetFichierBaseServeurDonnees(" c.zek "); },
       [](const TypeServeurDonnees& l) { return l.FichierBase; }, " c.zek "},
      {[](ISWInfosServeurDonnees& p) { p.SetAdresseIPEcouteServeurDonnees(""); },
       [](const TypeServeurDonnees& l) { return l.ParametresPublication.AdresseIPEcoute; }, ""},
      {[](ISWInfosServeurDonnees& p) { p.SetPortTcpEcouteServeurDonnees("quarante"); },
       [](const TypeServeurDonnees& l) { return l.ParametresPublication.PortTcpEcoute; }, "quarante"},
      {[](ISWInfosServeurDonnees& p) { p.SetAdresseIPEcouteAdminServeurDonnees("::1"); },
       [](const TypeServeurDonnees& l) { return l.ParametresPublication.AdresseIPEcouteAdmin; }, "::1"},
      {[](ISWInfosServeurDonnees& p) { p.SetPortTcpAdminServeurDonnees("8444x"); },
       [](const TypeServeurDonnees& l) { return l.ParametresPublication.PortTcpAdmin; }, "8444x"},
      {[](ISWInfosServeurDonnees& p) { p.SetAdressePubliqueServeurDonnees("zk.example"); },
       [](const TypeServeurDonnees& l) { return l.ParametresPublication.AdressePublique; }, "zk.example"},
      {[](ISWInfosServeurDonnees& p) { p.SetPortTcpPublicServeurDonnees("-1"); },
       [](const TypeServeurDonnees& l) { return l.ParametresPublication.PortTcpPublic; }, "-1"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.valeur);
    TSWInfosServeurDonnees port;
    c.ecrire(port);
    EXPECT_EQ(c.lire(Ligne()), c.valeur);
  }
}

// ES_Lance accepts a write, ES_EnService refuses it with its text as a result error; ES_Arrete accepts.
TEST_F(InfosServeurDonnees, EtatDuServeur) {
  const struct {
    TypeEtatServeur etat;
    bool accepte;
  } cas[] = {{ES_Arrete, true}, {ES_Lance, true}, {ES_EnService, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.etat));
    DefinirEtat(c.etat);
    const std::string nom = "Publié " + std::to_string(static_cast<int>(c.etat));
    TSWInfosServeurDonnees port;
    if (c.accepte) {
      port.SetNomPublieServeurDonnees(nom);
      EXPECT_EQ(Ligne().NomPublie, nom);
      continue;
    }
    const std::string avant = Ligne().NomPublie;
    try {
      port.SetNomPublieServeurDonnees(nom);
      ADD_FAILURE();
    } catch (EResultat& e) {
      EXPECT_EQ(e.Message(), "Modification impossible : le serveur est actif.");
      EXPECT_TRUE(e.GetResultat()->EstErreur());
    }
    EXPECT_EQ(Ligne().NomPublie, avant);
  }
}

// The service's refusal (a published name already taken) is answered with its message, not as a success.
TEST_F(InfosServeurDonnees, RefusDuServiceEnFaute) {
  try {
    TSWInfosServeurDonnees().SetNomPublieServeurDonnees("Lycée B");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "doublon non autorisé sur le nom publié");
  }
  EXPECT_EQ(Ligne().NomPublie, "Lycée A");
}

// The wrappers: true when the call returned; false with the message when the service refused or is missing.
TEST_F(InfosServeurDonnees, Enveloppes) {
  std::string erreur;
  uint32_t cree = 0;
  EXPECT_TRUE(CreerServeurDonnees("serveur-c", cree, &erreur));
  EXPECT_NE(cree, 0u);
  EXPECT_TRUE(ModifierAdressesIpLocalesServeurDonnees(Courant, {"10.1.1.1"}));
  EXPECT_TRUE(ModifierNomMachineLocaleServeurDonnees(Courant, "poste-b"));
  EXPECT_EQ(Ligne().ParametresPublication.AdressesIPLocale, std::vector<std::string>{"10.1.1.1"});
  EXPECT_EQ(Ligne().ParametresPublication.NomMachineLocal, "poste-b");
  // Started: the host association cannot be removed.
  EXPECT_FALSE(SupprimerAssociationPosteHoteServeurDonnees(Courant, &erreur));
  EXPECT_EQ(erreur, "La suppression du poste hôte est interdite quand le Serveur est lancé");
  EXPECT_FALSE(SupprimerAssociationPosteHoteServeurDonnees(Courant));
  DefinirEtat(ES_Arrete);
  EXPECT_TRUE(SupprimerAssociationPosteHoteServeurDonnees(Courant));
  EXPECT_EQ(Ligne().ParametresPublication.NomMachineLocal, "");
  EXPECT_TRUE(SupprimerServeurDonnees(cree));
  EXPECT_FALSE(base.Serveurs()->ArticleExiste(cree));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  EXPECT_FALSE(ModifierNomSystemeServeurDonnees(Courant, "x", &erreur));
  EXPECT_EQ(erreur, "Le service des serveurs de données est indisponible.");
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID,
                                                     static_cast<IGestionBaseUtilisateurs*>(enregistree.get()));
}

}  // namespace
}  // namespace korvo::tests
