// The connection strings of the SQL import: ODBC attributes read and written back, the OLE DB string recognised, the
// password sealed for saving, opened for connecting and masked for showing.
#include <gtest/gtest.h>

#include "CommunProduits/ImportExport/ChaineConnexionSQL.h"
#include "DossierTemporaire.h"
#include "bases/Utilisateurs/CleInstallation.h"

namespace korvo {
namespace {

using TAttributs = TChaineConnexionSQL::TAttributs;

TEST(ChaineConnexionSQL, AttributsLusEtRecomposes) {
  struct TCas {
    std::string Chaine;
    TAttributs Attendus;
  };
  const std::vector<TCas> cas{
      {"Driver={PostgreSQL Unicode};Server=h;Port=5432;",
       {{"Driver", "PostgreSQL Unicode"}, {"Server", "h"}, {"Port", "5432"}}},
      {" DSN = base ; UID=moi;PWD={a;b}}c=d}", {{"DSN", "base"}, {"UID", "moi"}, {"PWD", "a;b}c=d"}}},
      {"Trusted_Connection;Server=x", {{"Trusted_Connection", ""}, {"Server", "x"}}},
      {"PWD={sans fin", {{"PWD", "sans fin"}}},
      {";;=x;", {}},
  };
  for (const TCas& c : cas) {
    const TAttributs lus = TChaineConnexionSQL::Analyser(c.Chaine);
    EXPECT_EQ(lus, c.Attendus) << c.Chaine;
    EXPECT_EQ(TChaineConnexionSQL::Analyser(TChaineConnexionSQL::Composer(lus)), lus) << c.Chaine;
  }
  EXPECT_TRUE(TChaineConnexionSQL::EstChaineOleDb("provider=SQLOLEDB;Data Source=x"));
  EXPECT_FALSE(TChaineConnexionSQL::EstChaineOleDb("Driver={x};Server={Provider=y}"));
}

TEST(ChaineConnexionSQL, MotDePasseScelleOuvertEtMasque) {
  tests::DossierTemporaire dossier;
  TCleInstallation::DefinirChemin(dossier / "cle");
  const std::string chaine = "Driver={PostgreSQL Unicode};Uid=moi;Pwd={p@ss; word}}};Server=h;";
  const std::string scellee = TChaineConnexionSQL::Sceller(chaine);
  EXPECT_EQ(scellee.find("p@ss"), std::string::npos);
  EXPECT_TRUE(TChaineConnexionSQL::MotDePasseScelle(scellee));
  EXPECT_EQ(TChaineConnexionSQL::Sceller(scellee), scellee);
  EXPECT_EQ(TChaineConnexionSQL::MotDePasse(scellee), "p@ss; word}");
  EXPECT_EQ(TChaineConnexionSQL::Analyser(TChaineConnexionSQL::Desceller(scellee)),
            TChaineConnexionSQL::Analyser(chaine));
  for (const std::string& montree : {TChaineConnexionSQL::Masquer(chaine), TChaineConnexionSQL::Masquer(scellee)}) {
    EXPECT_EQ(montree.find("p@ss"), std::string::npos);
    EXPECT_EQ(montree.find("*scelle*"), std::string::npos);
    EXPECT_NE(montree.find("Pwd=***"), std::string::npos) << montree;
  }
  // Without password nothing changes; a clear one is kept for the connection.
  EXPECT_EQ(TChaineConnexionSQL::Sceller("DSN=x;"), "DSN=x;");
  EXPECT_EQ(TChaineConnexionSQL::MotDePasse("DSN=x;PASSWORD=clair"), "clair");
  // Another installation's key, or damaged bytes: the password is empty, never garbage.
  TCleInstallation::DefinirChemin(dossier / "autre-cle");
  EXPECT_EQ(TChaineConnexionSQL::MotDePasse(scellee), "");
  EXPECT_EQ(TChaineConnexionSQL::MotDePasse("PWD=*scelle*zz;"), "");
  TCleInstallation::DefinirChemin({});
}

}  // namespace
}  // namespace korvo
