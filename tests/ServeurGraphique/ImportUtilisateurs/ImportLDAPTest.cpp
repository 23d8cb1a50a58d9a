// The LDAP source against a slapd that the suite starts: the classes under the root, the columns of two classes
// from the subschema, the rows in order with their first values turned into text, the size limit, the refusals of a
// password bind without TLS and of a certificate of another CA, a malformed filter fragment; and the pieces that
// need no server (URL, filter, value texts, class descriptions).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "ServeurGraphique/ImportUtilisateurs/ImportLDAP.h"
#include "ServeurGraphique/ImportUtilisateurs/SupImportUtilisateurs.h"
#include "ServeurLDAPEssai.h"

namespace korvo::tests {
namespace {

class SourceLDAP : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("LDAPNOINIT", "1", 1);
    serveur = new TServeurLDAPEssai(true);
  }
  static void TearDownTestSuite() {
    delete serveur;
    serveur = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(serveur->EnMarche()) << serveur->Erreur(); }

  std::unique_ptr<TSourceImportLDAP> Source(const std::string& filtre = "(objectclass=*)") {
    auto s =
        std::make_unique<TSourceImportLDAP>(TServeurLDAPEssai::Administrateur(), filtre, TServeurLDAPEssai::Racine(),
                                            serveur->URL(), TServeurLDAPEssai::MotDePasse());
    s->SetFichierCA(serveur->FichierCA().string());
    return s;
  }
  // The rows of a run: the chosen columns' texts of each entry.
  static std::vector<std::vector<std::string>> Lignes(TSourceImportLDAP& source) {
    source.InitialiserSource();
    std::vector<std::vector<std::string>> r;
    while (source.ProchainTupleImport()) r.push_back(source.GetEntreeCourante());
    return r;
  }

  static TServeurLDAPEssai* serveur;
};
TServeurLDAPEssai* SourceLDAP::serveur = nullptr;

TEST_F(SourceLDAP, LesClassesSousLaRacineChacuneUneFois) {
  auto source = Source();
  TypeListeString classes;
  source->ListerObjectClasses(classes);
  std::set<std::string> lues;
  for (const std::string& c : classes) EXPECT_TRUE(lues.insert(c).second) << c;
  EXPECT_EQ(lues, (std::set<std::string>{"top", "dcObject", "organization", "organizationalUnit", "person",
                                         "organizationalPerson", "inetOrgPerson", "groupOfNames"}));
}

TEST_F(SourceLDAP, DeuxClassesDonnentDesColonnesSansDoublonLaPremiereGardee) {
  auto source = Source();
  source->InitialiserListeChamps({"person", "inetOrgPerson"});
  std::set<std::string> noms;
  for (const TypeChampSelection& c : source->TousChampsSource()) EXPECT_TRUE(noms.insert(c.Champs).second) << c.Champs;
  const auto classeDe = [&](const std::string& attribut) {
    for (const TypeChampSelection& c : source->TousChampsSource())
      if (c.Champs == attribut) return c.Table;
    return std::string("(absent)");
  };
  EXPECT_EQ(classeDe("sn"), "person");
  EXPECT_EQ(classeDe("telephoneNumber"), "person");
  EXPECT_EQ(classeDe("uid"), "inetOrgPerson");
  EXPECT_EQ(classeDe("mail"), "inetOrgPerson");
  // MUST before MAY.
  ASSERT_GE(source->GetListeChamps().size(), 3u);
  EXPECT_EQ(std::set<std::string>(source->GetListeChamps().begin(), source->GetListeChamps().begin() + 3),
            (std::set<std::string>{"sn", "cn", "objectClass"}));
  EXPECT_EQ(source->GetListeChamps().size(), source->TousChampsSource().size());
}

TEST_F(SourceLDAP, LesEntreesEnOrdreAvecLeurPremiereValeurEnTexte) {
  auto source = Source(FiltreRechercheLDAP("objectclass=inetOrgPerson"));
  source->InitialiserListeChamps({"inetOrgPerson"});
  source->SetListeChamps({"uid", "sn", "mail", "telephoneNumber", "jpegPhoto"});
  EXPECT_EQ(Lignes(*source), (std::vector<std::vector<std::string>>{
                                 {"jdurand", "Durand", "jeanne.durand@ecole.test", "01 23 45 67 89", ""},
                                 {"pmoreau", "Moreau", "paul.moreau@ecole.test", "", ""},
                                 {"lpetit", "Petit", "", "", "Chaine d'octets."},
                             }));
  EXPECT_EQ(source->GetNumeroEntreeCourante(), 4);
  EXPECT_TRUE(source->GetEntreeCourante().empty());
}

TEST_F(SourceLDAP, LaLimiteDeTailleBorneLesEntrees) {
  auto source = Source();
  source->InitialiserListeChamps({"top"});
  source->SetNombreLignes(2);
  EXPECT_EQ(Lignes(*source).size(), 2u);
  EXPECT_TRUE(source->Avertissements().empty());
  source->SetNombreLignes(10);
  EXPECT_EQ(Lignes(*source).size(), 6u);
}

TEST_F(SourceLDAP, LesUtilisateursDeLAnnuaireImportesDansLaBase) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  base->CreerArticlesInitiaux(false);
  TImportUtilisateurs table(base.Xi.get());
  table.Construire();
  auto source = Source(FiltreRechercheLDAP("objectclass=inetOrgPerson"));
  source->InitialiserListeChamps({"inetOrgPerson"});
  TCorrespondanceImport corresp;
  source->InitialiserCorrespondance(corresp);
  corresp.Associer("sn", table.ChercherChampParNomRef("Nom"));
  corresp.Associer("givenName", table.ChercherChampParNomRef("Prenom"));
  corresp.Associer("uid", table.ChercherChampParNomRef("Login"));
  corresp.Associer("mail", table.ChercherChampParNomRef("Mail"));
  EXPECT_EQ(table.LancerImport(*source, corresp, {}), 3);
  EXPECT_NE(table.RecupererRapportFinal().find("3 utilisateurs ont été ajoutés"), std::string::npos);
  const uint32_t jeanne = base.Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De("jdurand"));
  ASSERT_NE(jeanne, 0u);
  EXPECT_EQ(base.Utilisateurs()->Contenu(jeanne)->Email, "jeanne.durand@ecole.test");
}

TEST_F(SourceLDAP, UnCertificatDUneAutreAutoriteEstRefuse) {
  auto source = Source();
  source->SetFichierCA(serveur->AutreCA().string());
  TypeListeString classes;
  try {
    source->ListerObjectClasses(classes);
    ADD_FAILURE() << "connecté";
  } catch (const EErreurRechercheLDAP& e) {
    EXPECT_STREQ(e.what(), "Connexion impossible, vérifier les informations saisies.");
  }
}

TEST_F(SourceLDAP, UnMauvaisMotDePasseOuUnMotDePasseVideEstRefuse) {
  for (const char* mdp : {"faux", ""}) {
    SCOPED_TRACE(mdp);
    TSourceImportLDAP source(TServeurLDAPEssai::Administrateur(), "(objectclass=*)", TServeurLDAPEssai::Racine(),
                             serveur->URL(), mdp);
    source.SetFichierCA(serveur->FichierCA().string());
    TypeListeString classes;
    EXPECT_THROW(source.ListerObjectClasses(classes), EErreurRechercheLDAP);
  }
}

TEST(SourceLDAPSansTLS, UnMotDePasseNePartPasEnClairMaisLAnonymeLit) {
  ::setenv("LDAPNOINIT", "1", 1);
  TServeurLDAPEssai serveur(false);
  ASSERT_TRUE(serveur.EnMarche()) << serveur.Erreur();
  TSourceImportLDAP source(TServeurLDAPEssai::Administrateur(), "(objectclass=*)", TServeurLDAPEssai::Racine(),
                           serveur.URL(), TServeurLDAPEssai::MotDePasse());
  source.SetFichierCA(serveur.FichierCA().string());
  TypeListeString classes;
  EXPECT_THROW(source.ListerObjectClasses(classes), EErreurRechercheLDAP);
  TSourceImportLDAP anonyme("", "(objectclass=*)", TServeurLDAPEssai::Racine(), serveur.URL(), "");
  anonyme.SetConnexionAnonyme(true);
  anonyme.ListerObjectClasses(classes);
  EXPECT_TRUE(classes.Contains("inetOrgPerson"));
}

TEST(FiltreLDAP, UnFragmentDoitEtreUnSeulCritere) {
  struct TCas {
    const char* Fragment;
    const char* Filtre;  // null: refused
  };
  const TCas cas[] = {
      {"", "(objectclass=*)"},
      {"uid=a*", "(&(objectclass=*)(uid=a*))"},
      {"|(sn=Durand)(sn=Petit)", "(&(objectclass=*)(|(sn=Durand)(sn=Petit)))"},
      {"cn=a\\29b", "(&(objectclass=*)(cn=a\\29b))"},
      {"uid=a)(|(x=*", nullptr},
      {"uid=a))(x=*", nullptr},
      {"uid=a)(", nullptr},
      {"(uid=a", nullptr},
      {"uid", nullptr},
      {"&(uid=a", nullptr},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Fragment);
    if (c.Filtre)
      EXPECT_EQ(FiltreRechercheLDAP(c.Fragment), c.Filtre);
    else
      EXPECT_THROW(FiltreRechercheLDAP(c.Fragment), EErreurRechercheLDAP);
  }
  EXPECT_EQ(EchapperValeurFiltreLDAP("a*(b)\\c"), "a\\2a\\28b\\29\\5cc");
}

TEST(URLLDAP, LePrefixeEnMajusculesEtUneBarreFinale) {
  const std::pair<const char*, const char*> cas[] = {
      {"", ""},
      {"ldap://h", "LDAP://h/"},
      {"LDAP://h/", "LDAP://h/"},
      {"h:389", "LDAP://h:389/"},
      {"ldaps://h", "LDAPS://h/"},
  };
  for (const auto& [texte, url] : cas) EXPECT_EQ(NormaliserURLLDAP(texte), url) << texte;
}

TEST(ValeursLDAP, LeTexteDUneValeurSelonSaSyntaxe) {
  const std::string s = "1.3.6.1.4.1.1466.115.121.1.";
  const std::tuple<std::string, std::string, std::string> cas[] = {
      {s + "15", "Jeanne", "Jeanne"},
      {s + "7", "TRUE", "VRAI"},
      {s + "7", "FALSE", "FAUX"},
      {s + "27", "42", "42"},
      {s + "27", "-1", "4294967295"},
      {s + "27", "4294967297", "1"},
      {s + "40", "\x01\x02", "Chaine d'octets."},
      {s + "24", "20260914083000Z", "14/09/2026"},
      {s + "53", "260914083000Z", "14/09/2026"},
      {s + "24", "2026", ""},
      {"1.2.3", "x", ""},
      {s + "27", "douze", ""},
  };
  for (const auto& [syntaxe, valeur, texte] : cas) EXPECT_EQ(TexteValeurLDAP(syntaxe, valeur), texte) << syntaxe;
}

TEST(SchemaLDAP, LesColonnesDesClassesEtDeLeursSuperieures) {
  std::vector<TypeClasseLDAP> schema(3);
  ASSERT_TRUE(LireClasseLDAP("( 2.5.6.0 NAME 'top' ABSTRACT MUST objectClass )", schema[0]));
  ASSERT_TRUE(
      LireClasseLDAP("( 2.5.6.6 NAME 'person' SUP top STRUCTURAL MUST ( sn $ cn ) MAY description )", schema[1]));
  ASSERT_TRUE(LireClasseLDAP("( 9.9 NAME ( 'eleve' 'etudiant' ) SUP person MUST uid MAY ( cn $ mail ) )", schema[2]));
  TypeClasseLDAP illisible;
  EXPECT_FALSE(LireClasseLDAP("( NAME pas une classe", illisible));
  const std::vector<TypeChampSelection> attendu = {
      {"ETUDIANT", "uid"},  {"ETUDIANT", "sn"},          {"ETUDIANT", "cn"},      {"ETUDIANT", "objectClass"},
      {"ETUDIANT", "mail"}, {"ETUDIANT", "description"}, {"top", "objectClassX"},
  };
  auto colonnes = ColonnesDesClasses({"ETUDIANT", "inconnue", "top"}, schema);
  EXPECT_EQ(colonnes, std::vector<TypeChampSelection>(attendu.begin(), attendu.end() - 1));
  TypeAttributLDAP a;
  ASSERT_TRUE(LireAttributLDAP("( 2.5.4.4 NAME ( 'sn' 'surname' ) SUP name )", a));
  EXPECT_EQ(a.Superieur, "name");
  EXPECT_EQ(a.Noms, (std::vector<std::string>{"sn", "surname"}));
}

}  // namespace
}  // namespace korvo::tests
