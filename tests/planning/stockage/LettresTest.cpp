// Letterheads, sent letters, letter and mail templates: the older layouts, the accented tags of older mail
// templates, the logos of older letterheads turned into JPEG, the principal letterhead and the nine templates
// provided with the base, a round trip and the SQL descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "ImagesEssai.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_MailType.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/stockage/NetTableZK_Lettres.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

constexpr size_t kEntete = 9, kMailType = 20, kLettreType = 67, kLettreEnvoyee = 68;

TStructureFixture StructureLettreEnvoyee(bool avant9) {
  return {{"Ident", G::Cardinal},
          {"GenreDestinataire", G::Integer},
          {"NomDestinataire", G::Chaine},
          {"IdentDestinataire", G::Cardinal},
          {"GenreCible", G::Integer},
          {"NomCible", G::Chaine},
          {"NomClasseCible", G::Chaine},
          {"IdentCible", G::Cardinal},
          {"Categorie", G::Integer},
          {"DateEnvoi", G::Date},
          {"IdentFichierExterne", G::Cardinal},
          {"LibelleLettreType", G::Chaine},
          {"IdentLettreType", G::Cardinal},
          {"ProduitEnvoyeur", avant9 ? G::Cardinal : G::Octet}};
}

TStructureFixture StructureLettreTypeAvant10() {
  return {{"Ident", G::Cardinal},
          {"Origine", G::Integer},
          {"Libelle", G::Chaine},
          {"Categorie", G::Integer},
          {"Suivante", G::Cardinal},
          {"Delai", G::Cardinal},
          {"IdentFichierExterne", G::Cardinal},
          {"DateCreation", G::Date},
          {"GenreDestinataire", G::Integer},
          {"GenreCible", G::Integer},
          {"ProposeeParDefaut", G::Booleen},
          {"Produits", G::Octet},
          {"Visibilite", G::Integer},
          {"FichierPresent", G::Booleen}};
}

uint32_t CreerFichierExterne(TBaseXiZK& b, const std::string& chemin) {
  TypeFichierExterne f;
  b.XiFichierExterne->InitialiserArticle(f);
  f.CheminRelatif = chemin;
  return b.XiFichierExterne->CreerArticle(f);
}

// Letters of bases below 10.0.0 have no letterhead and were sent by letter; below 9.0.0 the product is the low
// byte of a cardinal. A genre beyond the first three is not looked up there.
TEST(Lettres, LettresEnvoyeesAnciennes) {
  for (const bool avant9 : {false, true}) {
    const TypeVersion version = VersionZK(avant9 ? std::vector<uint8_t>{8, 5, 0, 0} : std::vector<uint8_t>{9, 5, 0, 0});
    TPlanningEssai b(version);
    const uint32_t document = CreerFichierExterne(*b.Xi, "lettre.doc");
    const TRef<IResultat> erreurs = LireEtGraine(
        b.Net, version,
        {{"LETTREENVOYEE",
          true,
          {EnregistrementFixture(StructureLettreEnvoyee(avant9),
                                 {{"Ident", int64_t{1}},
                                  {"GenreDestinataire", int64_t{GI_Personnel}},
                                  {"IdentDestinataire", int64_t{77}},
                                  {"IdentFichierExterne", int64_t{b.Xi->XiFichierExterne->IdentDeNumero(document)}},
                                  {"ProduitEnvoyeur", int64_t{avant9 ? 0x104 : 4}}})}}});
    ASSERT_TRUE(SansErreur(erreurs)) << avant9 << TexteComplet(erreurs);
    const TypeLettreEnvoyeeCP& l = *b.Xi->XiLettreEnvoyee->Contenu(b.Xi->XiLettreEnvoyee->NumeroDIdent(1));
    EXPECT_EQ(l.NumeroEntete, 0u);
    EXPECT_EQ(l.Media, MediaLettreEnvoyee({MLE_Lettre}));
    EXPECT_EQ(l.ProduitEnvoyeur, 4);
    EXPECT_EQ(l.NumeroDestinataire, 0u);
    EXPECT_EQ(l.NumeroFichierExterne, document);
  }
}

// Visibility of older templates: 1 below 9.0.0 is the students' option, 2 nothing; 9.x copies 2 as it is.
TEST(Lettres, VisibiliteDesModelesAnciens) {
  struct TCas {
    std::vector<uint8_t> Version;
    int64_t Stockee;
    TypeOptionsVisibiliteMessage Lue;
  };
  const TCas cas[] = {
      {{8, 5, 0, 0}, 1, OptionVisibiliteMessage(OVM_Etudiants)}, {{8, 5, 0, 0}, 2, 0}, {{9, 5, 0, 0}, 2, 2}};
  for (const TCas& c : cas) {
    const TypeVersion version = VersionZK(c.Version);
    TPlanningEssai b(version);
    const uint32_t document = CreerFichierExterne(*b.Xi, "modele.doc");
    const TRef<IResultat> erreurs = LireEtGraine(
        b.Net, version,
        {{"LETTRETYPE",
          true,
          {EnregistrementFixture(StructureLettreTypeAvant10(),
                                 {{"Ident", int64_t{5}},
                                  {"Libelle", std::string("Convocation")},
                                  {"IdentFichierExterne", int64_t{b.Xi->XiFichierExterne->IdentDeNumero(document)}},
                                  {"Visibilite", c.Stockee}})}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    const TypeLettreTypeCP& m = *b.Xi->XiLettreType->Contenu(b.Xi->XiLettreType->NumeroDIdent(5));
    EXPECT_EQ(m._OptionsVisibilite, c.Lue) << c.Stockee;
    EXPECT_TRUE(m.EstExtrait);
    EXPECT_EQ(m.NumeroEntete, 0u);
  }
}

// Below 12 the accented tag names of a mail template's subject and body lose their accents; 12.0 keeps them.
TEST(Lettres, BalisesAccentueesDesModelesDeMail) {
  const TStructureFixture s = {{"Ident", G::Cardinal}, {"Origine", G::Integer},    {"Categorie", G::Integer},
                               {"Libelle", G::Chaine}, {"Objet", G::Chaine},       {"Texte", G::Chaine},
                               {"Produits", G::Octet}, {"Visibilite", G::Cardinal}};
  for (const bool avant12 : {true, false}) {
    const TypeVersion version =
        VersionZK(avant12 ? std::vector<uint8_t>{11, 5, 0, 0} : std::vector<uint8_t>{12, 0, 0, 0});
    TPlanningEssai b(version);
    const TRef<IResultat> erreurs = LireEtGraine(
        b.Net, version,
        {{"MAILTYPE",
          true,
          {EnregistrementFixture(s, {{"Ident", int64_t{3}},
                                     {"Libelle", std::string("Rappel")},
                                     {"Objet", std::string("«Période» «Matière»")},
                                     {"Texte", std::string("«Durée» «Créneau» «LibelléLong» «Période»")}})}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    const TypeMailTypeCP& m = *b.Xi->XiMailType->Contenu(b.Xi->XiMailType->NumeroDIdent(3));
    EXPECT_EQ(m.Objet, avant12 ? "«Periode» «Matiere»" : "«Période» «Matière»");
    EXPECT_EQ(m.Texte,
              avant12 ? "«Duree» «Creneau» «LibelleLong» «Periode»" : "«Durée» «Créneau» «LibelléLong» «Période»");
  }
}

// A letterhead of a base below 11.0.0.0: its bitmap logo becomes a JPEG, an empty logo stays empty; the principal
// letterhead is made once.
TEST(Lettres, LogosAnciensEnJPEG) {
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"Origine", G::Octet},
                               {"Libelle", G::Chaine},
                               {"AfficherLeLogo", G::Booleen},
                               {"TailleR", G::Cardinal},
                               {"TailleB", G::Cardinal},
                               {"AfficherLeTexte", G::Booleen},
                               {"Proportions", G::Booleen},
                               {"ADroite", G::Booleen},
                               {"Cadre", G::Booleen},
                               {"T1", G::Chaine},
                               {"T2", G::Chaine},
                               {"T3", G::Chaine},
                               {"T4", G::Chaine},
                               {"T5", G::Chaine},
                               {"A1", G::Booleen},
                               {"A2", G::Booleen},
                               {"A3", G::Booleen},
                               {"A4", G::Booleen},
                               {"A5", G::Booleen},
                               {"P1", G::Chaine},
                               {"P2", G::Chaine},
                               {"H1", G::Mot},
                               {"H2", G::Mot},
                               {"H3", G::Mot},
                               {"H4", G::Mot},
                               {"H5", G::Mot},
                               {"S1", G::Mot},
                               {"S2", G::Mot},
                               {"S3", G::Mot},
                               {"S4", G::Mot},
                               {"S5", G::Mot},
                               {"C1", G::Integer},
                               {"C2", G::Integer},
                               {"C3", G::Integer},
                               {"C4", G::Integer},
                               {"C5", G::Integer},
                               {"Alignement", G::Octet}};
  const std::vector<uint8_t> bmp = Bitmap(2, 2, 24, {}, {0, 0, 255, 255, 0, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0});
  const auto entete = [&](int64_t ident, const char* libelle, const std::vector<uint8_t>& logo) {
    std::vector<uint8_t> o = EnregistrementFixture(s, {{"Ident", ident}, {"Libelle", std::string(libelle)}});
    Ajouter(o, static_cast<uint32_t>(logo.size()), 4);
    o.insert(o.end(), logo.begin(), logo.end());
    return o;
  };
  const TypeVersion version = VersionZK({10, 5, 0, 0});
  TPlanningEssai b(version);
  const TRef<IResultat> erreurs =
      LireEtGraine(b.Net, version, {{"ENTETE", true, {entete(1, "Logo", bmp), entete(2, "Sans", {})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  b.Xi->CreerArticlesInitiaux(TXiEntete::ClasseStatique(), false);
  TXiEntete* entetes = b.Xi->XiEntete;
  const std::vector<uint8_t>& logo = entetes->Contenu(entetes->NumeroDIdent(1))->Logo;
  ASSERT_GE(logo.size(), 2u);
  EXPECT_EQ(logo[0], 0xFF);
  EXPECT_EQ(logo[1], 0xD8);
  EXPECT_TRUE(entetes->Contenu(entetes->NumeroDIdent(2))->Logo.empty());
  ASSERT_EQ(entetes->Nombre(), 3u);
  const uint32_t principal = entetes->NumeroEntetePrincipal;
  ASSERT_NE(principal, 0u);
  EXPECT_EQ(entetes->Contenu(principal)->Libelle, "Principal");
  b.Xi->CreerArticlesInitiaux(TXiEntete::ClasseStatique(), false);
  EXPECT_EQ(entetes->Nombre(), 3u);
  EXPECT_EQ(entetes->NumeroEntetePrincipal, principal);
}

// A letter-template service that makes the template with a document among the external files.
class TServiceLettreTypeEssai : public TObjetInterfacable, public virtual IStockageLettreType {
  KORVO_CLASSE(TServiceLettreTypeEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageLettreType)
 public:
  explicit TServiceLettreTypeEssai(TBaseXiZK* b) : TObjetInterfacable(true), FBase(b) {}
  uint32_t Creer(const std::string& nomFichier, const std::vector<uint8_t>& contenu, int32_t origine,
                 const std::string& libelle, int32_t categorie, TDateTime date, int32_t genreDestinataire,
                 int32_t genreCible, uint8_t options) override {
    Contenus.push_back(contenu);
    TypeLettreTypeCP m;
    FBase->XiLettreType->InitialiserArticle(m);
    m.NumeroFichierExterne = CreerFichierExterne(*FBase, nomFichier);
    m._OrigineCreation = origine;
    m.Libelle = libelle;
    m._Categorie = categorie;
    m.DateCreation = date;
    m._GenreDestinataire = genreDestinataire;
    m._GenreCible = genreCible;
    m._OptionsVisibilite = options;
    return FBase->XiLettreType->CreerArticle(m);
  }
  TRef<IResultat> ModifierEnregistrementStreamFichier(uint32_t, const std::vector<uint8_t>&) override {
    ++Remplacements;
    return nullptr;
  }
  std::vector<std::vector<uint8_t>> Contenus;
  int Remplacements = 0;

 private:
  TBaseXiZK* FBase;
};

// A base built without a name gets the nine templates from "Originaux", protected; a second pass makes none.
// A base with a name, or a missing document, gets nothing.
TEST(Lettres, ModelesOriginaux) {
  DossierTemporaire dossier;
  for (const TLettreTypeOriginale& l : LettresTypeOriginales())
    if (std::string(l.Fichier) != "PAR_DEMANDEJUSTIF.COU") std::ofstream(dossier / l.Fichier) << l.Fichier;
  std::unique_ptr<TBaseXiZK> b(TBaseXiZK::Construire("", TRef<IGestionUtilisateurConnecte>()));
  TRef<TServiceLettreTypeEssai> service(korvo::CreerRef<TServiceLettreTypeEssai>(b.get()));
  TServicesStockageZK::DeLaBase(b.get()).SetServiceLettreType(service);
  TGestionnaireArticlesInitiauxLettreType gestionnaire(b.get());
  gestionnaire.SetRepertoire(dossier.Chemin());
  gestionnaire.VerifierArticlesParDefaut(false);
  TXiLettreType* lettres = b->XiLettreType;
  ASSERT_EQ(lettres->Nombre(), 8u);
  EXPECT_EQ(service->Contenus.front(), std::vector<uint8_t>({'E', 'N', 'S', '_', 'M', 'O', 'T', 'D', 'E', 'P', 'A', 'S',
                                                             'S', 'E', '.', 'C', 'O', 'U'}));
  const uint32_t parents = lettres->TrouverParLibelleEtGenreDestinataire("Relevé d'absences", GI_Parent);
  ASSERT_NE(parents, 0u);
  EXPECT_TRUE(lettres->EstProtege(parents));
  EXPECT_EQ(lettres->Contenu(parents)->_GenreCible, GI_Etudiant);
  EXPECT_EQ(lettres->Contenu(parents)->_OptionsVisibilite, OptionVisibiliteMessage(OVM_Etudiants));
  gestionnaire.VerifierArticlesParDefaut(false);
  EXPECT_EQ(lettres->Nombre(), 8u);
  EXPECT_EQ(service->Contenus.size(), 8u);
  // The documents of the templates found are not on disk: each is given its document again.
  EXPECT_EQ(service->Remplacements, 8);
  TPlanningEssai nommee;
  TServicesStockageZK::DeLaBase(nommee.Xi.get()).SetServiceLettreType(service);
  TGestionnaireArticlesInitiauxLettreType autre(nommee.Xi.get());
  autre.SetRepertoire(dossier.Chemin());
  autre.VerifierArticlesParDefaut(false);
  EXPECT_EQ(nommee.Xi->XiLettreType->Nombre(), 0u);
}

// The nine documents delivered beside the program make the nine templates.
TEST(Lettres, DocumentsLivres) {
  std::unique_ptr<TBaseXiZK> b(TBaseXiZK::Construire("", TRef<IGestionUtilisateurConnecte>()));
  TRef<TServiceLettreTypeEssai> service(korvo::CreerRef<TServiceLettreTypeEssai>(b.get()));
  TServicesStockageZK::DeLaBase(b.get()).SetServiceLettreType(service);
  TGestionnaireArticlesInitiauxLettreType(b.get()).VerifierArticlesParDefaut(false);
  EXPECT_EQ(b->XiLettreType->Nombre(), 9u);
  for (const std::vector<uint8_t>& contenu : service->Contenus) {
    ASSERT_GT(contenu.size(), 6u);
    EXPECT_EQ(std::string(contenu.begin(), contenu.begin() + 6), "{\\rtf1");
  }
}

// A letter, a letterhead and a mail template written, read and written again; the SQL descriptions.
TEST(Lettres, AllerRetourEtSQL) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Lettres.zek").string();
  std::vector<uint8_t> premier;
  TypeLettreEnvoyeeCP lettre;
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    TypeEnteteCP e;
    p.Xi->XiEntete->InitialiserArticle(e);
    e.Libelle = "Direction";
    e.Texte[0] = "Ligne 1";
    e.Police[0] = "Arial";
    e.Height[0] = 12;
    e.Couleur[0] = 0x123456;
    e.Logo = {0xFF, 0xD8, 0xFF};
    const uint32_t entete = p.Xi->XiEntete->CreerArticle(e);
    TypeMailTypeCP m;
    p.Xi->XiMailType->InitialiserArticle(m);
    m.Libelle = "Annulation";
    m._Categorie = 3;
    m.Objet = "«Salle»";
    p.Xi->XiMailType->CreerArticle(m);
    p.Xi->XiLettreEnvoyee->InitialiserArticle(lettre);
    lettre._GenreDestinataire = GI_Etudiant;
    lettre.NomDestinataire = "Dupont";
    lettre._Categorie = CM_Absence;
    lettre.ProduitEnvoyeur = ProduitMessageZK;
    lettre.NumeroEntete = entete;
    lettre.NumeroFichierExterne = CreerFichierExterne(*p.Xi, "l.doc");
    lettre.Media = MediaLettreEnvoyee({MLE_Lettre, MLE_Courriel});
    lettre = *p.Xi->XiLettreEnvoyee->Contenu(p.Xi->XiLettreEnvoyee->CreerArticle(lettre));
    TypeLettreTypeCP modele;
    p.Xi->XiLettreType->InitialiserArticle(modele);
    modele.Libelle = "Convocation";
    modele._OrigineCreation = OCLT_Pre_EtuMotDePasse;
    modele._GenreDestinataire = GI_Parent;
    modele._OptionsVisibilite = OptionVisibiliteMessage(OVM_Etudiants);
    modele.ProposeeParDefaut = true;
    modele.NumeroFichierExterne = CreerFichierExterne(*p.Xi, "m.doc");
    p.Xi->XiLettreType->CreerArticle(modele);
    TStructureTable cible;
    Colonne<TStructureChampCardinal>(cible, "IDENT", true);
    const TDictionnaireStructures tables =
        DescriptionsReferencees(cible, {"TXiFichierExterne", "TXiLettreType", "TXiEntete"});
    VerifierDescriptionsSQL(
        p.Net, tables,
        {{kEntete,
          {"ZEK_ENTETE",
           "IDENT!,ORIGINECREATION,LIBELLE,AFFICHERLELOGO,TAILLER,TAILLEB,AFFICHERLETEXTE,PROPORTIONS,"
           "AFFICHAGEADROITE,AFFICHAGECADRE,TEXTE_1,AUTORISETEXTE_1,POLICE_1,HEIGHT_1,STYLE_1,COULEUR_1,TEXTE_2,"
           "AUTORISETEXTE_2,HEIGHT_2,STYLE_2,COULEUR_2,TEXTE_3,AUTORISETEXTE_3,HEIGHT_3,STYLE_3,COULEUR_3,TEXTE_4,"
           "AUTORISETEXTE_4,HEIGHT_4,STYLE_4,COULEUR_4,TEXTE_5,AUTORISETEXTE_5,HEIGHT_5,STYLE_5,COULEUR_5,"
           "ALIGNEMENTTEXTE",
           "PK_ZEK_ENTETE",
           {},
           {}},
          {{"LIBELLE", "'Principal'"}, {"ORIGINECREATION", "1"}}},
         {kLettreEnvoyee,
          {"ZEK_LETTREENVOYEE",
           "IDENT!,GENREDESTINATAIRE,NOMDESTINATAIRE,IDENTDESTINATAIRE,GENRECIBLE,NOMCIBLE,NOMCLASSECIBLE,IDENTCIBLE,"
           "CATEGORIE,DATEENVOI,IDENTFICHIEREXTERNE,LIBELLELETTRETYPE,IDENTLETTRETYPE,PRODUITENVOYEUR,IDENTENTETE,"
           "MEDIA",
           "PK_ZEK_LETTREENVOYEE",
           {},
           {"FK_LETTREENVOYEEFICHIEREXT:IDENTFICHIEREXTERNE", "FK_LETTREENVOYEELETTRETYPE:IDENTLETTRETYPE",
            "FK_LETTREENVOYEEENTETE:IDENTENTETE"}},
          {{"GENREDESTINATAIRE", "'Etudiant'"},
           {"CATEGORIE", "'Absence'"},
           {"PRODUITENVOYEUR", "'Zekora'"},
           {"MEDIA", "'Courrier et e-mail'"}}},
         {kLettreType,
          {"ZEK_LETTRETYPE",
           "IDENT!,ORIGINECREATION,LIBELLE!,CATEGORIE,IDENTLETTRETYPESUIVANTE,DELAILETTRETYPESUIVANTE,"
           "IDENTFICHIEREXTERNE!,DATECREATION,GENREDESTINATAIRE!,GENRECIBLE,PROPOSEEPARDEFAUT,OPTIONSVISIBILITE,"
           "FICHIERPRESENT,IDENTENTETE",
           "PK_ZEK_LETTRETYPE",
           {"IX_ZEK_LETTRETYPE:LIBELLE,GENREDESTINATAIRE:1"},
           {"FK_LETTRETYPEFICHIEREXTERNE:IDENTFICHIEREXTERNE", "FK_LETTRETYPEENTETE:IDENTENTETE"}},
          {{"ORIGINECREATION", "'Mot de passe'"},
           {"GENREDESTINATAIRE", "'Parent'"},
           {"OPTIONSVISIBILITE", "'Etudiants'"},
           {"PROPOSEEPARDEFAUT", "'oui'"}}},
         {kMailType,
          {"ZEK_MAILTYPE",
           "IDENT!,ORIGINECREATION,LIBELLE!,CATEGORIE!,OBJET,TEXTE,PRODUITS,OPTIONSVISIBILITE",
           "PK_ZEK_MAILTYPE",
           {"IX_ZEK_MAILTYPE:CATEGORIE,LIBELLE:1"},
           {}},
          {{"ORIGINECREATION", "'Utilisateur'"}, {"CATEGORIE", "'Annulation de cours'"}, {"PRODUITS", "'ZK'"}}}});
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  EXPECT_EQ(*relue.Xi->XiLettreEnvoyee->Contenu(relue.Xi->XiLettreEnvoyee->NumeroDIdent(lettre.Ident)), lettre);
  EXPECT_EQ(relue.Xi->XiEntete->Nombre(), 2u);
  EXPECT_EQ(relue.Xi->XiMailType->Contenu(*relue.Xi->XiMailType->begin())->Objet, "«Salle»");
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

}  // namespace
}  // namespace korvo::tests
