// The resource layouts of bases below 11.0.0: their registration, the conversion through the current one (quotas in
// hundredths of an hour), the credentials of teachers and rooms, the staff made from a room's responsible e-mails,
// the random passwords.
#include <gtest/gtest.h>

#include <set>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "bases/NetBaseTrans.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/stockage/NetTableZK_Personnel.h"
#include "planning/stockage/NetTableZK_RessourceAncienne.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

// The stored resource record of a base of that version, field by field.
TStructureFixture StructureRessourceAncienne(const TypeVersion& version) {
  const auto avant = [&](std::vector<uint8_t> seuil) {
    return TypeVersion::ComparerNumeros(version.Numeros, seuil) < 0;
  };
  const bool avant9 = avant({9, 0, 0}), avant10 = avant({10, 0, 0});
  TStructureFixture s = {{"Ident", G::Cardinal}};
  if (!avant9) s.push_back({"IdentifiantConnexion", G::Chaine});
  s.insert(s.end(), {{"Identifiant", G::Chaine},
                     {"IdentifiantCAS", G::Chaine},
                     {"Nom", G::Chaine},
                     {"Code", G::Chaine},
                     {"TauxOccupation", G::Integer},
                     {"EffectifSaisi", G::Cardinal}});
  if (avant9) s.push_back({"EffectifCalcule", G::Cardinal});
  s.insert(s.end(), {{"EstPublie", G::Booleen},
                     {"HorsEnseignement", G::Booleen},
                     {"MaxHeuresJour", G::Integer},
                     {"MaxHeuresHebdo", G::Integer},
                     {"DomaineModifie", G::Domaine},
                     {"IdentProprietaire", G::Cardinal},
                     {"Genre", G::Cardinal},
                     {"QuotiteService", G::Integer},
                     {"QuotiteT1", G::Integer},
                     {"QuotiteT1MaxHebdo", G::Integer},
                     {"QuotiteT1MaxCycle", G::Integer},
                     {"QuotiteT2", G::Integer},
                     {"QuotiteT3", G::Integer},
                     {"NombreMoisDeTravail", G::Integer},
                     {"QuotiteMensuelle", G::Integer},
                     {"ModeCalculHS", G::Cardinal},
                     {"IdentCivilite", G::Cardinal},
                     {"IdentStatut", G::Cardinal},
                     {"MotDePasse", G::Chaine},
                     {"Prenom", G::Chaine},
                     {"Email", G::Chaine},
                     {"NomJF", G::Chaine},
                     {"Adresse1", G::Chaine},
                     {"Adresse2", G::Chaine},
                     {"Adresse3", G::Chaine},
                     {"Adresse4", G::Chaine},
                     {"CodePostal", G::Chaine},
                     {"IdentLieu", G::Cardinal},
                     {"IdentPays", G::Cardinal}});
  if (!avant({8, 0, 5})) s.push_back({"IdentProvince", G::Cardinal});
  s.insert(s.end(), {{"Fixe", G::Chaine},
                     {"Indicatif", G::Chaine},
                     {"Numero", G::Chaine},
                     {"DateNaissance", G::Date},
                     {"IdentCalendrier", G::Cardinal},
                     {"LiensSelonEleves", G::Booleen},
                     {"NombreSalles", G::Cardinal},
                     {"Protection", G::Cardinal},
                     {"IdentSite", G::Cardinal}});
  if (avant10) s.push_back({"EmailResponsable", G::Chaine});
  s.insert(s.end(), {{"JoursParAnMaximum", G::Integer},
                     {"JoursParSemaineMaximum", G::Integer},
                     {"DemiJoursParSemaineMaximum", G::Integer},
                     {"AvecReceptionSMS", G::Booleen}});
  if (!avant9) s.push_back({"AvecReceptionEMAIL", G::Booleen});
  s.push_back({"AccessibleALaReservation", G::Booleen});
  if (!avant10) s.insert(s.end(), {{"Couleur", G::Integer}, {"CoutHoraireDefaut", G::Cardinal}});
  return s;
}

// A stored base of the resources, staff and credentials, registered for the version of a file to read.
struct TBaseAncienne {
  explicit TBaseAncienne(const TypeVersion& version) {
    net.SetVersionLue(version);
    net.AttacherBaseXi(xi.get());
    ressources = TInstanciateurRessource::Instancier(&net);
    TInstanciateurPersonnel::Instancier(&net);
    TInstanciateurAuthentifiant::Instancier(&net);
    net.SetVersionLue(TypeVersion());
  }
  TRef<IResultat> Lire(const TypeVersion& version, const std::vector<std::vector<uint8_t>>& articles) {
    const std::vector<uint8_t> parametres;
    return net.LireBaseDepuisOctets(FichierFixtureGraine(version, {{"RESSOURCE", true, articles}}, &parametres));
  }
  // The logins of an individual's credentials of that kind ("" when none).
  std::string Login(uint32_t numero, TypeGenreConnexion genre, TypeGenreAuthentifiant kind = GAut_Net) const {
    const TypeAuthentifiant* a =
        xi->XiAuthentifiant->Contenu(xi->XiAuthentifiant->ChercherParIndividu(numero, kind, genre));
    return a ? a->Login.ValeurEnClair() : "";
  }
  std::unique_ptr<TBaseXiZK> xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseTrans net;
  TNetXi* ressources = nullptr;
};

TEST(RessourcesAnciennes, StructuresSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    const char* classe;
    size_t champs;
  };
  for (const Cas& c : std::vector<Cas>{{{8, 0, 4, 0}, "TNetRessourceAvant_8_0_5", 44},
                                       {{8, 0, 5, 0}, "TNetRessourceAvant_9_0_0", 44},
                                       {{9, 5, 0, 0}, "TNetRessourceAvant_10_0_0", 45},
                                       {{10, 5, 0, 0}, "TNetRessourceAvant_11_0_0", 46},
                                       {{11, 0, 0, 0}, "TNetRessource", 0}}) {
    TBaseAncienne b(VersionZK(c.version));
    ASSERT_NE(b.ressources, nullptr);
    EXPECT_EQ(std::string(b.ressources->NomClasse()), c.classe);
    if (c.champs == 0) continue;
    // Fields of the layout: nested records (address 7 or 8 fields, telephones 3, birth 1) counted once.
    const size_t adresse = c.version < std::vector<uint8_t>{8, 0, 5} ? 7 : 8;
    EXPECT_EQ(StructureRessourceAncienne(VersionZK(c.version)).size() - adresse - 3 - 1 + 3, c.champs);
  }
}

// Teachers: quotas in hundredths of an hour become minutes; a login from the stored one (from 9.0.0), else from the
// name without spaces, numbered when taken; the stored password sealed and hidden; a CAS credential besides.
TEST(RessourcesAnciennes, ProfesseursEtLeursIdentifiants) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  for (const auto& version : {VersionZK({8, 0, 4, 0}), VersionZK({9, 5, 0, 0}), VersionZK({10, 5, 0, 0})}) {
    const TStructureFixture s = StructureRessourceAncienne(version);
    const bool avecConnexion = TypeVersion::ComparerNumeros(version.Numeros, std::vector<uint8_t>{9, 0, 0}) >= 0;
    TValeursFixture dupont = {{"Ident", int64_t{1}},
                              {"Nom", std::string("Jean Dupont")},
                              {"Genre", int64_t{Professeur}},
                              {"QuotiteService", int64_t{1850}},
                              {"QuotiteT1", int64_t{-150}},
                              {"QuotiteMensuelle", int64_t{133}},
                              {"MotDePasse", std::string("s3cret")},
                              {"IdentifiantCAS", std::string("jdupont")}};
    TValeursFixture autre = {{"Ident", int64_t{2}}, {"Nom", std::string("JeanDupont")}, {"Genre", int64_t{Professeur}}};
    if (avecConnexion) autre["IdentifiantConnexion"] = std::string("prof.martin");
    TBaseAncienne b(version);
    const TRef<IResultat> erreurs =
        b.Lire(version, {EnregistrementFixture(s, dupont), EnregistrementFixture(s, autre)});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    TXiRessource* xi = b.xi->XiRessource;
    const uint32_t un = xi->NumeroDIdent(1), deux = xi->NumeroDIdent(2);
    const TypeRessource& r = *xi->Contenu(un);
    EXPECT_EQ(r.QuotiteService, 1110) << version.EnChaine();
    EXPECT_EQ(r.QuotiteT1, -90);
    EXPECT_EQ(r.QuotiteMensuelle, 80);
    EXPECT_EQ(b.Login(un, GConnex_Professeur), "JeanDupont");
    EXPECT_EQ(b.Login(un, GConnex_Professeur, GAut_CAS), "jdupont");
    EXPECT_EQ(b.Login(deux, GConnex_Professeur), avecConnexion ? "prof.martin" : "JeanDupont2");
    EXPECT_EQ(b.Login(deux, GConnex_Professeur, GAut_CAS), "");
    const TypeAuthentifiant& a =
        *b.xi->XiAuthentifiant->Contenu(b.xi->XiAuthentifiant->ChercherParIndividuNet(un, GConnex_Professeur));
    EXPECT_TRUE(a.MasquerMDP);
    EXPECT_EQ(a.MotDePasse.Forme(), FMP_Scelle);
    EXPECT_EQ(a.MotDePasse.ValeurEnClair(), "s3cret");
  }
}

// A room below 10.0.0: each responsible address links the room to the staff member named after it, created (with a
// credential) when missing; empty pieces are skipped. The room gets its own credential with a random password.
TEST(RessourcesAnciennes, SallesEtResponsables) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  const TypeVersion version = VersionZK({9, 5, 0, 0});
  TBaseAncienne b(version);
  TypePersonnel existant;
  existant.Nom = "a";
  const uint32_t a = b.xi->XiPersonnel->CreerArticle(existant);
  const TRef<IResultat> erreurs =
      b.Lire(version, {EnregistrementFixture(StructureRessourceAncienne(version),
                                             {{"Ident", int64_t{3}},
                                              {"Nom", std::string("Salle 101")},
                                              {"Genre", int64_t{Salle}},
                                              {"EmailResponsable", std::string(" a@x.fr ; b@y.fr ;;")}})});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  const uint32_t salle = b.xi->XiRessource->NumeroDIdent(3);
  TXiPersonnel* personnels = b.xi->XiPersonnel;
  ASSERT_EQ(personnels->Nombre(), 2u);
  const uint32_t bb = personnels->ChercherParNomPrenoms("b", "");
  ASSERT_NE(bb, 0u);
  EXPECT_EQ(personnels->Contenu(bb)->Email, "b@y.fr");
  EXPECT_EQ(personnels->Contenu(bb)->EspacePNet, EPN_Appariteur);
  std::set<std::pair<uint32_t, uint32_t>> liens;
  for (uint32_t n : *b.xi->XiRelationLogisticienSalle) {
    const auto& l = *b.xi->XiRelationLogisticienSalle->Contenu(n);
    liens.insert({l.NumeroLogisticien, l.NumeroSalle});
  }
  EXPECT_EQ(liens, (std::set<std::pair<uint32_t, uint32_t>>{{a, salle}, {bb, salle}}));
  EXPECT_EQ(b.Login(bb, GConnex_Personnel), "b");
  EXPECT_EQ(b.Login(a, GConnex_Personnel), "");
  EXPECT_EQ(b.Login(salle, GConnex_Salle), "Salle101");
  const TypeAuthentifiant& cle2 =
      *b.xi->XiAuthentifiant->Contenu(b.xi->XiAuthentifiant->ChercherParIndividuNet(salle, GConnex_Salle));
  EXPECT_EQ(cle2.MotDePasse.Forme(), FMP_Scelle);
  EXPECT_EQ(cle2.MotDePasse.ValeurEnClair().size(), 8u);
}

TEST(RessourcesAnciennes, MotsDePasseAleatoires) {
  const std::string interdits = "GILOgilo016";
  std::set<char> vus;
  for (int i = 0; i < 300; ++i) {
    const std::string mot = GenererMotDePasseAleatoire(nullptr);
    ASSERT_EQ(mot.size(), 8u);
    EXPECT_EQ(std::set<char>(mot.begin(), mot.end()).size(), 8u) << mot;
    EXPECT_EQ(mot.find_first_of(interdits), std::string::npos) << mot;
    vus.insert(mot.begin(), mot.end());
  }
  // 2,400 draws reach the whole alphabet of 51 characters.
  EXPECT_EQ(vus.size(), 51u);
}

}  // namespace
}  // namespace korvo::tests
