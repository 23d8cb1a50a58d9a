// Staff (both layouts and the credentials of older bases), credentials, copies of the user base's entries,
// resource availabilities and protections, teacher quotas, costs: registration by version, older layouts, the
// synchronisations with the user base, SQL descriptions and a round trip.
#include <gtest/gtest.h>

#include <fstream>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "ServiceAdministreEssai.h"
#include "StockageEssai.h"
#include "bases/NetBaseTrans.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/NetTableZK_AttributsRessource.h"
#include "planning/stockage/NetTableZK_Personnel.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "planning/stockage/StructureTable.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

// The reading's errors, those of an exception included.
TRef<IResultat> Lire(TNetBase& net, const std::vector<uint8_t>& octets) {
  try {
    return net.LireBaseDepuisOctets(octets);
  } catch (const EResultat& e) {
    ADD_FAILURE() << TexteResultat(e.Resultat()) << "\n" << e.Message();
  }
  return nullptr;
}

// A stored base of the tables of an instanciator list, registered for the version of a file to read.
struct TBaseEssai {
  TBaseEssai(const TypeVersion& version, std::initializer_list<TNetXi* (*)(TNetBase*)> instanciateurs) {
    net.SetVersionLue(version);
    net.AttacherBaseXi(xi.get());
    for (auto* instancier : instanciateurs) tables.push_back(instancier(&net));
    net.SetVersionLue(TypeVersion());
  }
  std::unique_ptr<TBaseXiZK> xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseTrans net;
  std::vector<TNetXi*> tables;
};

std::string NomClassePersonnel(TNetXi* net) { return net ? std::string(net->NomClasse()) : "-"; }

TEST(Personnel, StructuresSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    std::vector<std::string> classes;
  };
  const std::vector<Cas> cas = {
      {{7, 5, 0, 0}, {"-", "-", "-", "-", "TNetQuotitesProfesseurAvant11_0_0", "-", "-"}},
      {{9, 0, 0, 0},
       {"-", "-", "TNetCopieGroupeUtilisateur", "TNetCopieUtilisateurAvant10_0_0", "TNetQuotitesProfesseurAvant11_0_0",
        "-", "-"}},
      {{10, 5, 0, 0},
       {"TNetPersonnelAvant11_0_0", "-", "TNetCopieGroupeUtilisateur", "TNetCopieUtilisateur",
        "TNetQuotitesProfesseurAvant11_0_0", "TNetRelationCoutProfesseur", "TNetCoutHoraire"}},
      {{11, 0, 0, 0},
       {"TNetPersonnel", "TNetAuthentifiant", "TNetCopieGroupeUtilisateur", "TNetCopieUtilisateur",
        "TNetQuotitesProfesseur", "TNetRelationCoutProfesseur", "TNetCoutHoraire"}},
  };
  for (const Cas& c : cas) {
    TBaseEssai b(VersionZK(c.version),
                 {&TInstanciateurPersonnel::Instancier, &TInstanciateurAuthentifiant::Instancier,
                  &TInstanciateurCopieGroupeUtilisateur::Instancier, &TInstanciateurCopieUtilisateur::Instancier,
                  &TInstanciateurQuotitesProfesseur::Instancier, &TInstanciateurRelationCoutProfesseur::Instancier,
                  &TInstanciateurCoutHoraire::Instancier});
    std::vector<std::string> classes;
    for (TNetXi* t : b.tables) classes.push_back(NomClassePersonnel(t));
    EXPECT_EQ(classes, c.classes) << VersionZK(c.version).EnChaine();
  }
}

const TStructureFixture& StructurePersonnelAvant11() {
  static const TStructureFixture s = {{"Ident", G::Cardinal},
                                      {"Genre", G::Octet},
                                      {"IdentTableExterne", G::Cardinal},
                                      {"EspacePNet", G::Octet},
                                      {"IdentCivilite", G::Cardinal},
                                      {"Nom", G::Chaine},
                                      {"Prenoms", G::Chaine},
                                      {"Email", G::Chaine},
                                      {"TelephoneFixe", G::Chaine},
                                      {"Indicatif", G::Chaine},
                                      {"Numero", G::Chaine},
                                      {"IdentifiantCAS", G::Chaine},
                                      {"IdentifiantConnexion", G::Chaine},
                                      {"MotDePasse", G::Chaine}};
  return s;
}

// Staff of a 10.x base: each member's stored login (else his name without spaces, numbered until free) becomes a
// hidden credential holding the sealed password; a CAS identifier a second credential; no name and no login, none.
TEST(Personnel, IdentifiantsDuPersonnelAvant11_0_0) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  EXPECT_EQ(TailleStructure(StructurePersonnelAvant11()), 50u);
  const TStructureFixture& s = StructurePersonnelAvant11();
  const std::vector<uint8_t> parametres;
  const std::vector<uint8_t> fichier = FichierFixtureGraine(
      VersionZK({10, 5, 0, 0}),
      {{"PERSONNEL",
        true,
        {EnregistrementFixture(
             s, {{"Ident", int64_t{1}}, {"Nom", std::string("Jean Dupont")}, {"MotDePasse", std::string("s3cret")}}),
         EnregistrementFixture(s, {{"Ident", int64_t{2}},
                                   {"Nom", std::string("Marie")},
                                   {"IdentifiantConnexion", std::string("JeanDupont")},
                                   {"IdentifiantCAS", std::string("marie.cas")}}),
         EnregistrementFixture(s, {{"Ident", int64_t{3}}, {"Email", std::string("anonyme@x.fr")}})}}},
      &parametres);
  TBaseEssai b(VersionZK({10, 5, 0, 0}), {&TInstanciateurPersonnel::Instancier});
  ASSERT_EQ(NomClassePersonnel(b.tables[0]), "TNetPersonnelAvant11_0_0");
  const TRef<IResultat> erreurs = Lire(b.net, fichier);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  TXiPersonnel* personnels = b.xi->XiPersonnel;
  TXiAuthentifiant* auth = b.xi->XiAuthentifiant;
  ASSERT_EQ(personnels->Nombre(), 3u);
  const uint32_t jean = personnels->NumeroDIdent(1), marie = personnels->NumeroDIdent(2);
  const uint32_t anonyme = personnels->NumeroDIdent(3);

  const TypeAuthentifiant* a = auth->Contenu(auth->ChercherParIndividuNet(jean, GConnex_Personnel));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Login.ValeurEnClair(), "JeanDupont");
  EXPECT_TRUE(a->MasquerMDP);
  EXPECT_EQ(a->MotDePasse.Forme(), FMP_Scelle);
  EXPECT_EQ(a->MotDePasse.ValeurEnClair(), "s3cret");

  // The stored login taken already: numbered.
  a = auth->Contenu(auth->ChercherParIndividuNet(marie, GConnex_Personnel));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Login.ValeurEnClair(), "JeanDupont2");
  EXPECT_TRUE(a->MotDePasse.EstVide());
  a = auth->Contenu(auth->ChercherParIndividu(marie, GAut_CAS, GConnex_Personnel));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Login.ValeurEnClair(), "marie.cas");
  EXPECT_TRUE(a->MotDePasse.EstVide());

  EXPECT_TRUE(auth->ChercherParNumeroIndividuEtGenreConnexion(anonyme, GConnex_Personnel).empty());
  EXPECT_EQ(auth->Nombre(), 3u);
}

const TStructureFixture& StructureAuthentifiant() {
  static const TStructureFixture s = {{"Ident", G::Cardinal},       {"IdentIndividu", G::Cardinal},
                                      {"GenreConnexion", G::Octet}, {"GenreAuthentifiant", G::Octet},
                                      {"Login", G::Integer},        {"ModeLogin", G::Cardinal},
                                      {"MotDePasse", G::Integer},   {"ModeMotDePasse", G::Cardinal},
                                      {"MD5a", G::Cardinal},        {"MD5b", G::Cardinal},
                                      {"MD5c", G::Cardinal},        {"MD5d", G::Cardinal},
                                      {"MasquerMDP", G::Booleen},   {"GenreModifMDP", G::Octet},
                                      {"DateModifMDP", G::Date}};
  return s;
}

// 52 bytes with empty arrays; an individual of an unknown connection genre is read with no individual and an error.
TEST(Personnel, AuthentifiantDUnGenreNonGere) {
  EXPECT_EQ(TailleStructure(StructureAuthentifiant()), 52u);
  const std::vector<uint8_t> parametres;
  TBaseEssai b(VersionZK({11, 0, 0, 0}), {&TInstanciateurAuthentifiant::Instancier});
  const TRef<IResultat> erreurs =
      Lire(b.net, FichierFixture(VersionZK({11, 0, 0, 0}), 2,
                                 {{"AUTHENTIFIANT",
                                   true,
                                   {EnregistrementFixture(StructureAuthentifiant(), {{"Ident", int64_t{5}},
                                                                                     {"IdentIndividu", int64_t{8}},
                                                                                     {"GenreConnexion", int64_t{9}},
                                                                                     {"MasquerMDP", int64_t{1}},
                                                                                     {"DateModifMDP", 45000.5}})}}},
                                 &parametres));
  EXPECT_NE(TexteResultat(erreurs).find("Le genre connexion n'est pas pris en charge"), std::string::npos)
      << TexteResultat(erreurs);
  ASSERT_EQ(b.xi->XiAuthentifiant->Nombre(), 1u);
  const TypeAuthentifiant& a = *b.xi->XiAuthentifiant->Contenu(b.xi->XiAuthentifiant->NumeroDIdent(5));
  EXPECT_EQ(a.NumeroIndividu, 0u);
  EXPECT_TRUE(a.MasquerMDP);
  EXPECT_EQ(a.DateModifMDP.Valeur(), 45000.5);
}

// A copy keeps its link to the user base while its names are the entry's; a 9.x copy has no first name.
TEST(Personnel, CopiesDesUtilisateurs) {
  TBaseUTIEssai uti;
  TypeUtilisateur u;
  u.Nom = "Martin";
  u.Prenom = "Léa";
  u.LoginUtilisateur = TypeLoginChiffre::De("lea");
  const uint32_t lea = uti.Utilisateurs()->CreerArticle(u);
  const uint32_t identLea = uti.Utilisateurs()->IdentDeNumero(lea);
  TypeGroupeUtilisateurs g;
  g.Nom = "Vie scolaire";
  const uint32_t identGroupe = uti.Groupes()->IdentDeNumero(uti.Groupes()->CreerArticle(g));
  const TStructureFixture avant10 = {
      {"Ident", G::Cardinal}, {"IdentOriginal", G::Cardinal}, {"Nom", G::Chaine}, {"IdentCopieGroupe", G::Cardinal}};
  const TStructureFixture courante = {{"Ident", G::Cardinal},
                                      {"IdentOriginal", G::Cardinal},
                                      {"Nom", G::Chaine},
                                      {"Prenom", G::Chaine},
                                      {"IdentCopieGroupe", G::Cardinal}};
  const TStructureFixture groupe = {{"Ident", G::Cardinal}, {"IdentOriginal", G::Cardinal}, {"Nom", G::Chaine}};
  struct Cas {
    std::vector<uint8_t> version;
    const TStructureFixture& structure;
    std::string prenom;
    std::string nomGroupe;
    bool lie;
    bool groupeLie;
  };
  for (const Cas& c : std::vector<Cas>{{{9, 0, 0, 0}, avant10, "", "Vie scolaire", false, true},
                                       {{10, 0, 0, 0}, courante, "Léa", "Vie", true, false},
                                       {{10, 0, 0, 0}, courante, "Lea", "Vie scolaire", false, true}}) {
    TBaseEssai b(VersionZK(c.version),
                 {&TInstanciateurCopieGroupeUtilisateur::Instancier, &TInstanciateurCopieUtilisateur::Instancier});
    TServicesStockageZK::DeLaBase(b.xi.get()).SetBaseUtilisateurs(uti.Xi.get());
    const std::vector<uint8_t> parametres;
    TValeursFixture valeurs = {{"Ident", int64_t{4}},
                               {"IdentOriginal", int64_t{identLea}},
                               {"Nom", std::string("Martin")},
                               {"IdentCopieGroupe", int64_t{3}}};
    if (c.version[0] >= 10) valeurs["Prenom"] = c.prenom;
    const TRef<IResultat> erreurs = Lire(
        b.net,
        FichierFixtureGraine(
            VersionZK(c.version),
            {{"CopieGroupeUtilisateur",
              true,
              {EnregistrementFixture(
                  groupe, {{"Ident", int64_t{3}}, {"IdentOriginal", int64_t{identGroupe}}, {"Nom", c.nomGroupe}})}},
             {"COPIEUTILISATEUR", true, {EnregistrementFixture(c.structure, valeurs)}}},
            &parametres));
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    const TypeCopieUtilisateur& copie = *b.xi->XiCopieUtilisateur->Contenu(b.xi->XiCopieUtilisateur->NumeroDIdent(4));
    EXPECT_EQ(copie.NoOriginal, c.lie ? lea : 0u) << VersionZK(c.version).EnChaine() << " " << c.prenom;
    EXPECT_EQ(copie.NoCopieGroupe, b.xi->XiCopieGroupeUtilisateur->NumeroDIdent(3));
    const auto& copieGroupe = *b.xi->XiCopieGroupeUtilisateur->Contenu(b.xi->XiCopieGroupeUtilisateur->NumeroDIdent(3));
    EXPECT_EQ(copieGroupe.NoOriginal != 0, c.groupeLie) << c.nomGroupe;
  }
}

// After their sections are read, the staff and the copies are synchronised with the user base; an empty table
// is synchronised by its default-row manager instead, a full one is not.
TEST(Personnel, SynchronisationsAvecLaBaseUtilisateurs) {
  const TypeVersion dix = VersionZK({10, 5, 0, 0});
  TBaseEssai b(dix, {&TInstanciateurCopieGroupeUtilisateur::Instancier, &TInstanciateurCopieUtilisateur::Instancier,
                     &TInstanciateurPersonnel::Instancier});
  TRef<TServiceAdministreEssai> service(korvo::CreerRef<TServiceAdministreEssai>());
  TServicesStockageZK::DeLaBase(b.xi.get()).SetServiceAdministreUtilisateur(service);
  // The stored base registers the converters when a reading starts; here, by hand.
  for (TNetXi* t : b.tables) dynamic_cast<TNetXiZK*>(t)->InscrireConvertisseurs(b.net.Dictionnaire());
  EXPECT_TRUE(SansErreur(b.net.Dictionnaire().TableLue(TXiPersonnel::ClasseStatique())));
  EXPECT_TRUE(SansErreur(b.net.Dictionnaire().TableLue(TXiCopieUtilisateur::ClasseStatique())));
  EXPECT_EQ(service->Appels, (std::vector<std::string>{"Personnel/0", "Utilisateurs/" + dix.EnChaine()}));
  service->Appels.clear();
  b.xi->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 0, "Vie scolaire"});
  b.xi->CreerArticlesInitiaux(nullptr, false);
  EXPECT_EQ(service->Appels, (std::vector<std::string>{"Utilisateurs/" + dix.EnChaine(), "Personnel/0"}));
  TServicesStockageZK::DeLaBase(b.xi.get()).SetServiceAdministreUtilisateur(nullptr);
}

TEST(Personnel, QuotitesAvant11EnMinutes) {
  TStructureFixture s = {{"Ident", G::Cardinal}, {"IdentProfesseur", G::Cardinal}};
  static const std::vector<std::string> noms = [] {
    std::vector<std::string> n;
    for (int i = 1; i <= 52; ++i) n.push_back("Q" + std::to_string(i));
    return n;
  }();
  for (const std::string& n : noms) s.push_back({n, G::Integer});
  EXPECT_EQ(TailleStructure(s), 216u);
  struct Cas {
    std::vector<uint8_t> version;
    std::array<int32_t, 4> lues;
  };
  for (const Cas& c : std::vector<Cas>{{{10, 5, 0, 0}, {90, -75, 1, 0}}, {{11, 0, 0, 0}, {150, -125, 1, 0}}}) {
    TBaseEssai b(VersionZK(c.version), {&TInstanciateurQuotitesProfesseur::Instancier});
    TypeRessource prof;
    b.xi->XiRessource->InitialiserArticleDeGenre(prof, Professeur);
    prof.Nom = "Durand";
    const uint32_t durand = b.xi->XiRessource->CreerArticle(prof);
    const std::vector<uint8_t> parametres;
    const TRef<IResultat> erreurs = Lire(
        b.net, FichierFixtureGraine(
                   VersionZK(c.version),
                   {{"QUOTITEPROF",
                     true,
                     {EnregistrementFixture(s, {{"Ident", int64_t{2}},
                                                {"IdentProfesseur", int64_t{b.xi->XiRessource->IdentDeNumero(durand)}},
                                                {"Q1", int64_t{150}},
                                                {"Q2", int64_t{-125}},
                                                {"Q52", int64_t{1}}})}}},
                   &parametres));
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    const TypeQuotitesProfesseur& q = *b.xi->XiQuotitesProfesseur->Contenu(b.xi->XiQuotitesProfesseur->NumeroDIdent(2));
    EXPECT_EQ(q.NumeroProfesseur, durand);
    EXPECT_EQ((std::array<int32_t, 4>{q.Quotites.LireValeur(1), q.Quotites.LireValeur(2), q.Quotites.LireValeur(52),
                                      q.Quotites.LireValeur(3)}),
              c.lues)
        << VersionZK(c.version).EnChaine();
  }
}

TEST(Personnel, DescriptionsSQL) {
  TPlanningEssai p;
  TStructureTable cible;
  Colonne<TStructureChampCardinal>(cible, "IDENT", true);
  const TDictionnaireStructures tables = {{"TXiCivilite", &cible},
                                          {"TXiCopieUtilisateur", &cible},
                                          {"TXiRessource", &cible},
                                          {"TXiCoutHoraire", &cible},
                                          {"TXiCopieGroupeUtilisateur", &cible}};
  struct Cas {
    size_t position;
    const char* table;
    std::string colonnes;  // "NAME" or "NAME!" (not null), joined by ","
    std::vector<std::string> index;
    std::vector<std::string> fk;
  };
  std::string quotites = "IDENT!,IDENTPROFESSEUR!";
  for (int i = 1; i <= 52; ++i) quotites += ",QUOTITES" + std::to_string(i);
  const std::vector<Cas> cas = {
      {34,
       "ZEK_PERSONNEL",
       "IDENT!,NOM,PRENOMS,IDENTCIVILITE,IDENTCUTILISATEUR,GENRE,ESPACEPNET,MAIL,TELFIXE,TELPORTINDICATIF,"
       "TELPORTNUMERO",
       {"IX_ZEK_PERSONNEL:NOM,PRENOMS:0"},
       {"FK_PERSONNELCIV:IDENTCIVILITE", "FK_PERSONNELCUTIL:IDENTCUTILISATEUR"}},
      {4, "ZEK_CopieGroupeUtilisateur", "IDENT!,NOM", {"IX_ZEK_CopieGroupeUtilisateur:NOM:1"}, {}},
      {5, "ZEK_COPIEUTILISATEUR", "IDENT!,NOM,IDENTCOPIEGROUPEUTILISATEUR", {"IX_ZEK_COPIEUTILISATEUR:NOM:0"}, {}},
      {65,
       "ZEK_DISPONIBILITERESSOURCE",
       "IDENT!,IDENTARTICLE!,GENRE,PLACEDEBUT,PLACEFIN,DOMAINEDISPONIBILITE",
       {},
       {"FK_DISPONIBILITERESSOURCERESS:IDENTARTICLE"}},
      {74,
       "ZEK_PROTECTIONRESSOURCE",
       "IDENT!,GENRERESSOURCE!,IDENTRESSOURCE!,GENREADMINISTRE!,IDENTUTILISATEUR,IDENTGROUPE",
       {},
       {"FK_PROTECTIONRESS_RESSOURCE:IDENTRESSOURCE", "FK_PROTECTIONRESS_USER:IDENTUTILISATEUR",
        "FK_PROTECTIONRESS_GRPUSER:IDENTGROUPE"}},
      {75,
       "ZEK_QUOTITESPROFESSEUR",
       quotites,
       {"IX_ZEK_QUOTITESPROFESSEUR:IDENTPROFESSEUR:1"},
       {"FK_QUOTITESPROFESSEURRESS:IDENTPROFESSEUR"}},
      {76,
       "ZEK_Rel_CoutProfesseur",
       "IDENT!,IDENTPROFESSEUR!,IDENTPROMOTION,IDENTCOUT!",
       {},
       {"FK_REL_CoutProfProfesseur:IDENTPROFESSEUR", "FK_REL_COUTProfPromotion:IDENTPROMOTION",
        "FK_REL_COUTProfCOUTHORAIRE:IDENTCOUT"}},
      {7, "ZEK_CoutHoraire", "IDENT!,VALEUR", {"IX_ZEK_COUTHORAIRE:VALEUR:1"}, {}},
  };
  for (const Cas& c : cas) {
    auto* netXi = dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(c.position));
    ASSERT_NE(netXi, nullptr) << c.table;
    TStructureTable t;
    ASSERT_TRUE(netXi->DecrireStructureSQL(tables, t)) << c.table;
    EXPECT_EQ(t.GetNomTable(), c.table);
    std::string colonnes;
    for (int32_t i = 0; i < t.NombreChamps(); ++i)
      colonnes +=
          (i ? "," : "") + t.GetChampDepuisIndex(i)->GetNom() + (t.GetChampDepuisIndex(i)->NullInterdit() ? "!" : "");
    EXPECT_EQ(colonnes, c.colonnes);
    ASSERT_NE(t.GetContraintePK(), nullptr);
    EXPECT_EQ(t.GetContraintePK()->GetChamp(0)->GetNom(), "IDENT");
    std::vector<std::string> index, fk;
    for (const auto& ix : t.Index()) {
      std::string texte = ix->GetNom() + ":";
      for (int32_t k = 0; k < ix->NombreChamps(); ++k) texte += (k ? "," : "") + ix->GetChamp(k)->GetNom();
      index.push_back(texte + (ix->EstUnique() ? ":1" : ":0"));
    }
    for (const auto& k : t.ContraintesFK()) fk.push_back(k.Nom + ":" + k.Champ->GetNom());
    EXPECT_EQ(index, c.index) << c.table;
    EXPECT_EQ(fk, c.fk) << c.table;
  }
  // Primary key names as the tables give them.
  TStructureTable t;
  dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(76))->DecrireStructureSQL(tables, t);
  EXPECT_EQ(t.GetContraintePK()->GetNom(), "PK_ZEK_REL_COUTPROFESSEUR");
  // The authentifiers have no SQL description.
  TStructureTable aucune;
  EXPECT_FALSE(dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(64))->DecrireStructureSQL(tables, aucune));
}

// Staff, credentials, copies, availabilities, protections, quotas and costs written, read and written again.
TEST(Personnel, AllerRetour) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  const std::string chemin = (dossier / "Personnel.zek").string();
  std::vector<uint8_t> premier;
  std::vector<TypeAuthentifiant> authentifiants;
  std::vector<TypeProtectionRessource> protections;
  std::vector<TypePersonnel> personnels;
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    TBaseXiZK& x = *p.Xi;
    const uint32_t groupe = x.XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 0, "Direction"});
    const uint32_t copie = x.XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Martin", "Léa", groupe});
    TypePersonnel pers;
    pers.Genre = GP_CopieUtilisateur;
    pers.NoTableExterne = copie;
    pers.EspacePNet = EPN_Secretariat;
    pers.NumeroCivilite = x.XiCivilite->ChercherParNom("Mme");
    pers.Nom = "Martin";
    pers.Prenoms = "Léa";
    pers.TelephonePortable = {"+33", "0601"};
    const uint32_t martin = x.XiPersonnel->CreerArticle(pers);
    TypeAuthentifiant a;
    a.NumeroIndividu = martin;
    a.GenreConnexion = GConnex_Personnel;
    a.Login = TypeLoginChiffre::De("lmartin");
    a.MotDePasse.AffecterScelle("mot de passe");
    a.MasquerMDP = true;
    a.DateModifMDP = TDateTime(45001.25);
    x.XiAuthentifiant->CreerArticle(a);
    TypeRessource prof;
    x.XiRessource->InitialiserArticleDeGenre(prof, Professeur);
    prof.Nom = "Durand";
    prof.NumeroCivilite = pers.NumeroCivilite;
    const uint32_t durand = x.XiRessource->CreerArticle(prof);
    x.XiDisponibiliteRessource->CreerArticle(
        TypeDisponibiliteRessource{0, GRDisponibilite, durand, 3, 7, TypeDomaine::Intervalle(2, 9)});
    x.XiProtectionRessource->CreerArticle(TypeProtectionRessource{0, Professeur, durand, {User, copie}});
    x.XiProtectionRessource->CreerArticle(TypeProtectionRessource{0, Professeur, durand, {Grp, groupe}});
    TypeQuotitesProfesseur q;
    q.NumeroProfesseur = durand;
    q.Quotites.AffecterValeur(5, 1080);
    x.XiQuotitesProfesseur->CreerArticle(q);
    const uint32_t cout = x.XiCoutHoraire->CreerArticle(TypeCoutHoraire{0, 42.5});
    x.XiRelationCoutProfesseur->CreerArticle(TypeRelationCoutProfesseur{0, durand, 0, cout});
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
    for (uint32_t n : *x.XiAuthentifiant) authentifiants.push_back(*x.XiAuthentifiant->Contenu(n));
    for (uint32_t n : *x.XiProtectionRessource) protections.push_back(*x.XiProtectionRessource->Contenu(n));
    for (uint32_t n : *x.XiPersonnel) personnels.push_back(*x.XiPersonnel->Contenu(n));
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  TBaseXiZK& x = *relue.Xi;
  std::vector<TypeAuthentifiant> a2;
  std::vector<TypeProtectionRessource> p2;
  std::vector<TypePersonnel> pers2;
  for (uint32_t n : *x.XiAuthentifiant) a2.push_back(*x.XiAuthentifiant->Contenu(n));
  for (uint32_t n : *x.XiProtectionRessource) p2.push_back(*x.XiProtectionRessource->Contenu(n));
  for (uint32_t n : *x.XiPersonnel) pers2.push_back(*x.XiPersonnel->Contenu(n));
  EXPECT_EQ(a2, authentifiants);
  ASSERT_EQ(a2.size(), 1u);
  EXPECT_EQ(a2[0].MotDePasse.ValeurEnClair(), "mot de passe");
  EXPECT_EQ(p2, protections);
  EXPECT_EQ(pers2, personnels);
  EXPECT_EQ(x.XiQuotitesProfesseur->Contenu(x.XiQuotitesProfesseur->NumeroDIdent(1))->Quotites.LireValeur(5), 1080);
  EXPECT_EQ(x.XiCoutHoraire->Contenu(x.XiCoutHoraire->NumeroDIdent(1))->Valeur, 42.5);
  EXPECT_EQ(x.XiDisponibiliteRessource->Nombre(), 1u);
  EXPECT_EQ(x.XiRelationCoutProfesseur->Nombre(), 1u);
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

}  // namespace
}  // namespace korvo::tests
