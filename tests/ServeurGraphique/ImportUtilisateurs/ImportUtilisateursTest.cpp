// The user import table on a user base with its local services: which user a row designates, what it creates, what
// it rewrites and what the report counts; the homonym found by the name alone keeps his password and CAS identifier;
// a simulation touches nothing; the views' table and columns.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "ServeurGraphique/ImportUtilisateurs/SupImportBaseUtilisateurs.h"
#include "ServeurGraphique/ImportUtilisateurs/SupImportUtilisateurs.h"

namespace korvo::tests {
namespace {

// "Dupont Jean" (jdupont, CAS "cas-dupont"), "Martin Paul" (pmartin, CAS "cas-martin", fixed telephone
// "0102030405", e-mail "paul@ecole.test"), then "Dupont Marc" (mdupont, no CAS).
class ImportUtilisateurs : public ::testing::Test {
  // Public for the cases' checks, which see the fixture as a parameter.
 public:
  ImportUtilisateurs() {
    base->CreerArticlesInitiaux(false);
    service->Creer("M.", "Dupont", "Jean", TypeLoginChiffre::De("jdupont"), GU_Standard, jean);
    service->Creer("", "Martin", "Paul", TypeLoginChiffre::De("pmartin"), GU_Standard, paul);
    service->Creer("", "Dupont", "Marc", TypeLoginChiffre::De("mdupont"), GU_Standard, marc);
    service->ModifierIdentifiantCAS(jean, "cas-dupont");
    service->ModifierIdentifiantCAS(paul, "cas-martin");
    service->ModifierTelephoneFixe(paul, "0102030405");
    service->ModifierEmail(paul, "paul@ecole.test");
    table.Construire();
  }

  struct TResultat {
    int32_t Acceptees = 0;
    std::map<std::string, std::pair<int32_t, int32_t>> Comptes;
    std::string Rapport;
  };
  // A ";"-separated text whose columns are the named fields, imported through the table.
  TResultat Importer(const std::vector<std::string>& champs, const std::vector<std::vector<std::string>>& lignes,
                     bool simulation = false) {
    std::string texte;
    for (const auto& ligne : lignes) {
      for (size_t i = 0; i < ligne.size(); ++i) texte += (i ? ";" : "") + ligne[i];
      texte += "\r\n";
    }
    TMemoryStream flux;
    flux.WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
    flux.SetPosition(0);
    TOptionsFormatImportZK options;
    TSourceImportTxt source(flux, u';', 0, &options, &TEncodage::UTF8());
    table.SetEnSimulation(simulation);
    TCorrespondanceImport corresp;
    for (size_t i = 0; i < champs.size(); ++i) {
      TChampImportExport* champ = table.ChercherChampParNomRef(champs[i]);
      EXPECT_NE(champ, nullptr) << champs[i];
      corresp.Associer(std::to_string(i + 1), champ);
    }
    TResultat r;
    r.Acceptees = table.LancerImport(source, corresp, {});
    for (const auto& [entite, e] : table.EtatRapport())
      if (e.FNbCreation || e.FNbModification) r.Comptes[entite] = {e.FNbCreation, e.FNbModification};
    r.Rapport = table.RecupererRapportFinal();
    return r;
  }
  TypeUtilisateur U(uint32_t n) { return *base.Utilisateurs()->Contenu(n); }
  int32_t NombreUtilisateurs() {
    int32_t n = 0;
    for ([[maybe_unused]] uint32_t u : *base.Utilisateurs()) ++n;
    return n;
  }
  std::vector<TypeUtilisateur> Tous() {
    std::vector<TypeUtilisateur> r;
    for (uint32_t u : *base.Utilisateurs()) r.push_back(*base.Utilisateurs()->Contenu(u));
    return r;
  }

  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  TRef<IServiceUtilisateur> service = base.Service<IServiceUtilisateur>();
  TImportUtilisateurs table{base.Xi.get()};
  uint32_t jean = 0, paul = 0, marc = 0;
};

using TComptes = std::map<std::string, std::pair<int32_t, int32_t>>;

TEST_F(ImportUtilisateurs, UneLigneDesigneSonUtilisateurEtNeReecritQueCeQuiDiffere) {
  struct TCas {
    const char* Nom;
    std::vector<std::string> Champs;
    std::vector<std::string> Ligne;
    int32_t Acceptees;
    TComptes Comptes;
    std::function<void(ImportUtilisateurs&)> Verifier;
  };
  const TCas cas[] = {
      {"un identifiant CAS que personne n'a, seul : refusé", {"CAS"}, {"cas-inconnu"}, 0, {}, {}},
      {"le CAS d'un autre nom passe au nom",
       {"CAS", "Nom", "Prenom", "Login", "Mail"},
       {"cas-martin", "Dupont", "Marc", "mdupont", "marc@ecole.test"},
       1,
       {{"Utilisateurs", {0, 1}}, {"IdCAS", {0, 1}}},
       [](ImportUtilisateurs& t) {
         EXPECT_EQ(t.U(t.marc).Email, "marc@ecole.test");
         EXPECT_EQ(t.U(t.marc).IdentifiantCAS, "");
         EXPECT_EQ(t.U(t.paul).Email, "paul@ecole.test");
       }},
      {"un nom sans prénom : le premier de ce nom",
       {"Nom", "Login", "Port"},
       {"Dupont", "jdupont", "0611223344"},
       1,
       {{"Utilisateurs", {0, 1}}},
       [](ImportUtilisateurs& t) {
         EXPECT_EQ(t.U(t.jean).NumTelephonePortable, "0611223344");
         EXPECT_EQ(t.U(t.marc).NumTelephonePortable, "");
       }},
      {"CAS sur un utilisateur qui en a un : rien",
       {"Nom", "Login", "CAS"},
       {"Martin", "pmartin", "cas-nouveau"},
       1,
       {},
       [](ImportUtilisateurs& t) { EXPECT_EQ(t.U(t.paul).IdentifiantCAS, "cas-martin"); }},
      {"NewCAS égal : rien",
       {"CAS", "NewCAS"},
       {"cas-martin", "cas-martin"},
       1,
       {},
       [](ImportUtilisateurs& t) { EXPECT_EQ(t.U(t.paul).IdentifiantCAS, "cas-martin"); }},
      {"NewCAS d'un autre : une erreur IdCAS, le reste écrit",
       {"CAS", "NewCAS", "IDLDAP"},
       {"cas-martin", "cas-dupont", "uid=pmartin"},
       1,
       {{"Utilisateurs", {0, 1}}, {"IdCAS", {0, 1}}},
       [](ImportUtilisateurs& t) {
         EXPECT_EQ(t.U(t.paul).IdentifiantCAS, "cas-martin");
         EXPECT_EQ(t.U(t.paul).IdentifiantLDAP, "uid=pmartin");
         EXPECT_EQ(t.U(t.jean).IdentifiantCAS, "cas-dupont");
       }},
      {"NewCAS libre : remplacé",
       {"CAS", "NewCAS"},
       {"cas-martin", "cas-paul"},
       1,
       {{"Utilisateurs", {0, 1}}},
       [](ImportUtilisateurs& t) { EXPECT_EQ(t.U(t.paul).IdentifiantCAS, "cas-paul"); }},
      {"téléphone et adresse égaux : pas réécrits",
       {"Nom", "Prenom", "Login", "Fixe", "Mail"},
       {"Martin", "Paul", "pmartin", "0102030405", "paul@ecole.test"},
       1,
       {},
       {}},
      {"un homonyme reconnu au seul nom garde mot de passe et CAS",
       {"Nom", "Prenom", "Login", "Pwd", "NewCAS", "Mail"},
       {"Dupont", "Jean", "autre.login", "nouveau", "cas-neuf", "jean@ecole.test"},
       1,
       {{"Utilisateurs", {0, 1}}, {"Homonymes", {0, 1}}},
       [](ImportUtilisateurs& t) {
         EXPECT_TRUE(t.U(t.jean).MotDePasse.EstVide());
         EXPECT_EQ(t.U(t.jean).IdentifiantCAS, "cas-dupont");
         EXPECT_EQ(t.U(t.jean).Email, "jean@ecole.test");
       }},
      {"le mot de passe d'un utilisateur désigné par son login",
       {"Nom", "Prenom", "Login", "Pwd"},
       {"Dupont", "Jean", "jdupont", "nouveau"},
       1,
       {{"Utilisateurs", {0, 1}}},
       [](ImportUtilisateurs& t) { EXPECT_TRUE(t.U(t.jean).MotDePasse.Verifier("nouveau")); }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ImportUtilisateurs& t = *this;
    // Each case on the fixture's users as they were: the changes of one case are undone before the next (the
    // password case comes last).
    const std::vector<TypeUtilisateur> avant = Tous();
    const TResultat r = Importer(c.Champs, {c.Ligne});
    EXPECT_EQ(r.Acceptees, c.Acceptees);
    EXPECT_EQ(r.Comptes, c.Comptes);
    if (c.Verifier) c.Verifier(t);
    if (c.Comptes.empty()) EXPECT_EQ(Tous(), avant);
    service->ModifierIdentifiantCAS(jean, "");
    service->ModifierIdentifiantCAS(paul, "");
    service->ModifierIdentifiantCAS(jean, "cas-dupont");
    service->ModifierIdentifiantCAS(paul, "cas-martin");
    service->ModifierEmail(paul, "paul@ecole.test");
    service->ModifierEmail(jean, "");
    service->ModifierEmail(marc, "");
    service->ModifierTelephonePortable(jean, "");
    service->ModifierIdentifiantLDAP(paul, "");
  }
}

TEST_F(ImportUtilisateurs, UnNouvelUtilisateurRecoitSaCiviliteSansEtreCompteModifie) {
  const TResultat r =
      Importer({"Civ", "Nom", "Prenom", "Login", "CAS"}, {{"Mme", "Leroy", "Anne", "aleroy", "cas-anne"},
                                                          {"M.", "Blanc", "Luc", "lblanc", "cas-martin"},
                                                          {"", "Noir", "Léa", "lnoir", ""}});
  EXPECT_EQ(r.Acceptees, 3);
  EXPECT_EQ(r.Comptes, (TComptes{{"Utilisateurs", {3, 0}}, {"IdCAS", {1, 0}}}));
  EXPECT_NE(r.Rapport.find("3 utilisateurs ont été ajoutés"), std::string::npos) << r.Rapport;
  EXPECT_NE(r.Rapport.find("Une erreur pendant la création : Id CAS existe déjà"), std::string::npos) << r.Rapport;
  const uint32_t anne = base.Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De("aleroy"));
  ASSERT_NE(anne, 0u);
  EXPECT_EQ(U(anne).Civilite, "Mme");
  EXPECT_EQ(U(anne).Prenom, "Anne");
  EXPECT_EQ(U(anne).IdentifiantCAS, "cas-anne");
  EXPECT_FALSE(U(anne).AdminPotentiel);
  const uint32_t luc = base.Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De("lblanc"));
  EXPECT_EQ(U(luc).IdentifiantCAS, "");
}

TEST_F(ImportUtilisateurs, UneLigneSansCleOuSansNomNiLoginNeCreePersonne) {
  const int32_t avant = NombreUtilisateurs();
  const TResultat r = Importer({"Nom", "Login", "Mail"}, {{"Seul", "", "a@b"}, {"", "login-seul", "c@d"}});
  EXPECT_EQ(r.Acceptees, 0);
  EXPECT_EQ(NombreUtilisateurs(), avant);
}

// A refused change (a first name that would make two "Dupont Jean") leaves the run; the rows before it stay written.
TEST_F(ImportUtilisateurs, UnRefusDuServiceArreteLImportEtGardeLesLignesPrecedentes) {
  EXPECT_THROW(Importer({"Nom", "Prenom", "Login", "Mail"},
                        {{"Martin", "Paul", "pmartin", "paul.martin@ecole.test"}, {"Zed", "Jean", "mdupont", "z@z"}}),
               Exception);
  EXPECT_EQ(U(paul).Email, "paul.martin@ecole.test");
  EXPECT_EQ(U(marc).Prenom, "Marc");
  EXPECT_EQ(U(marc).Email, "");
}

TEST_F(ImportUtilisateurs, UneSimulationNeToucheARien) {
  const std::vector<TypeUtilisateur> avant = Tous();
  const TResultat r =
      Importer({"Civ", "Nom", "Prenom", "Login", "Pwd"},
               {{"Mme", "Leroy", "Anne", "aleroy", "x"}, {"Dr", "Martin", "Paul", "pmartin", "y"}}, true);
  EXPECT_EQ(r.Acceptees, 2);
  EXPECT_TRUE(r.Comptes.empty());
  EXPECT_EQ(Tous(), avant);
}

TEST(VuesImportUtilisateurs, UneTableUsersAOnzeColonnes) {
  TViewImportBaseUtilisateurs vue;
  vue.Construire();
  ASSERT_EQ(vue.GetNombreTables(), 1);
  EXPECT_EQ(vue.GetLibelleTableParPosition(0), "Utilisateurs");
  vue.SetTableActive(0);
  EXPECT_EQ(vue.GetNomRefTableCourante(), "Users");
  ASSERT_NE(vue.ViewTable(), nullptr);
  const auto& champs = vue.ViewTable()->ListeViewChamps();
  std::vector<std::pair<std::string, int32_t>> lus;
  for (const auto& c : champs) lus.emplace_back(c.NomAffichage, c.TailleFixe);
  EXPECT_EQ(lus.size(), 11u);
  ASSERT_TRUE(dynamic_cast<TImportUtilisateurs*>(vue.Table()));
  // Mandatory: a CAS identifier, or both a login and a name.
  EXPECT_TRUE(vue.Table()->ChercherChampParNomRef("CASouNOM")->EstObligatoire());
  EXPECT_EQ(vue.Table()->GetPathChampParNomRef("Login"), "CASouNOM~IDetNOM~Login");
  TViewImportSimulationUtilisateurs simulation;
  EXPECT_NE(simulation.GetOptionsFormatZK(), nullptr);
  EXPECT_EQ(simulation.FormatImport(), TypeSourceImport::tsiTexteAvecSeparateur);
}

}  // namespace
}  // namespace korvo::tests
