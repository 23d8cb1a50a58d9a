// Saved import and export formats (the file, its round trip, the failures shown and journaled, a failed save leaving
// the previous file) and the XML utility (loading, validation, statuses, node operations, file URLs, nothing read
// outside the document).
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExport/UtilitaireXML.h"
#include "JournauxEssai.h"
#include "MessagesSimplesEssai.h"
#include "TexteEssai.h"
#include "platform/RemplacementFichier.h"

namespace korvo {
namespace {

using essai::TExportLignes;

class TDossierFormats {
 public:
  TDossierFormats() {
    Chemin = std::filesystem::temp_directory_path() /
             ("korvo_formats_" + std::to_string(getpid()) + "_" + std::to_string(++Compteur));
    std::filesystem::create_directories(Chemin);
  }
  ~TDossierFormats() { std::filesystem::remove_all(Chemin); }
  std::string operator/(const std::string& ANom) const { return (Chemin / ANom).string(); }
  std::filesystem::path Chemin;
  static inline int Compteur = 0;
};

std::string Lire(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void Ecrire(const std::string& AChemin, const std::string& ATexte) {
  std::ofstream f(AChemin, std::ios::binary);
  f << ATexte;
}

class TVueExportFormat : public TViewExportBase {
 public:
  TVueExportFormat() { Construire(); }
  void DeclarerTables() override {
    AjouterTable(
        "ELEVES", "Élèves",
        [] {
          return std::make_unique<TExportLignes>(std::vector<std::string>{"NOM", "AGE"},
                                                 std::vector<std::vector<std::string>>{});
        },
        TListeViewImportExportChamps{{"NOM", "Nom", 10}, {"AGE", "Âge", 3}}, "eleves");
    AjouterTable(
        "SALLES", "Salles",
        [] {
          return std::make_unique<TExportLignes>(std::vector<std::string>{"CODE"},
                                                 std::vector<std::vector<std::string>>{});
        },
        TListeViewImportExportChamps{{"CODE", "Code", 8}}, "salles");
  }
};

class TCibleFormat : public TViewExportCible {
 public:
  std::unique_ptr<TCibleExport> InitCibleExport(TStream&, TViewImportExportTable&, bool) override { return nullptr; }
};

class TVueImportFormat : public TViewImportBase {
 public:
  TVueImportFormat() { Construire(); }
  void DeclarerTables() override {
    AjouterTable(
        "BRUT", "Brut", [] { return std::make_unique<essai::TImportBrut>(2); },
        TListeViewImportExportChamps{{"C1", "Un", 5}, {"C2", "Deux", 5}}, "brut");
  }
};

TEST(ImportExportSauvegardeFormat, FichierDeFormatOctetPourOctet) {
  TDossierFormats dossier;
  tests::TPileMessagesEssai messages;
  TImportExportSauvegardeFormat format;
  TCibleFormat cible;
  cible.SetFormatExport(TypeCibleExport::tceDBASE);
  cible.SetSeparateur(u';');
  format.Proprietes().Affecter("NOTE", TypeValeurProp(std::string("a < b & \"c\"")));
  format.EcrireLesParametresDExport(dossier / "f.xml", nullptr, &cible);
  EXPECT_EQ(Lire(dossier / "f.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            // The tree keeps its keys in order.
            "<EXPORT><Proprietes nom=\"GENERAL\"><Boolean nom=\"AVECENTETE\" val=\"-1\"/>"
            "<Integer nom=\"ENCODAGE\" val=\"1\"/><Integer nom=\"SEPARATEUR\" val=\"59\"/>"
            "<Integer nom=\"TYPECIBLE\" val=\"2\"/></Proprietes><String nom=\"NOTE\">a &lt; b &amp; "
            "\"c\"</String></EXPORT>\n");
  EXPECT_TRUE(messages.Messages->Messages.empty());
}

TEST(ImportExportSauvegardeFormat, ChaqueCleRelueAvecSonType) {
  TDossierFormats dossier;
  TImportExportSauvegardeFormat format;
  TProprietes& p = format.Proprietes();
  p.Affecter("I", TypeValeurProp(int32_t{-7}));
  p.Affecter("C", TypeValeurProp(uint32_t{4000000000u}));
  p.Affecter("L", TypeValeurProp(int64_t{-9000000000LL}));
  p.Affecter("E", TypeValeurProp(static_cast<long double>(2.5)));
  p.Affecter("S", TypeValeurProp(std::string("é\r\nz")));
  p.Affecter("B", TypeValeurProp(true));
  p.Affecter("F", TypeValeurProp(false));
  p.Affecter("D", TypeValeurProp(TDateTime(45000.25)));
  p.Affecter("SOUS.X", TypeValeurProp(int32_t{3}));
  TypeSetOfByte ensemble;
  ensemble.Octets[0] = 0x81;
  p.AffecterSet("ENS", ensemble, 2);
  const uint8_t blob[] = {0, 1, 0xFE};
  p.AffecterBlob("BLOB", blob, 3);
  format.EcrireLesParametresDExport(dossier / "f.xml", nullptr, nullptr);
  EXPECT_NE(Lire(dossier / "f.xml").find("<Boolean nom=\"B\" val=\"-1\"/>"), std::string::npos);

  TImportExportSauvegardeFormat relu;
  relu.LireLesParametresDExport(dossier / "f.xml", nullptr, nullptr, false);
  const TProprietes& r = relu.Proprietes();
  ASSERT_EQ(r.NbProprietes(), p.NbProprietes());
  for (int32_t i = 0; i < p.NbProprietes(); ++i) {
    std::string nomA, nomB;
    TypeValeurProp a, b;
    p.GetPropNumero(i, nomA, a);
    r.GetPropNumero(i, nomB, b);
    EXPECT_EQ(nomA, nomB);
    EXPECT_EQ(a.TypeProp, b.TypeProp) << nomA;
  }
  EXPECT_EQ(r.Get("I", int32_t{0}), -7);
  EXPECT_EQ(r.Get("C", uint32_t{0}), 4000000000u);
  EXPECT_EQ(r.Get("L", int64_t{0}), -9000000000LL);
  EXPECT_EQ(r.Get("E", static_cast<long double>(0)), 2.5L);
  EXPECT_EQ(r.Get("S", std::string()), "é\r\nz");
  EXPECT_TRUE(r.Get("B", false));
  EXPECT_FALSE(r.Get("F", true));
  EXPECT_EQ(r.Get("D", TDateTime()), TDateTime(45000.25));
  EXPECT_EQ(r.Get("SOUS.X", int32_t{0}), 3);
  EXPECT_EQ(r.GetBlob("BLOB"), std::vector<uint8_t>(blob, blob + 3));
  TypeSetOfByte relus;
  ASSERT_TRUE(r.GetSet("ENS", relus, 2));
  EXPECT_EQ(relus.Octets[0], 0x81);
}

TEST(ImportExportSauvegardeFormat, DeuxTablesDansLeMemeFormat) {
  TDossierFormats dossier;
  TImportExportSauvegardeFormat format;
  TVueExportFormat vue;
  TCibleFormat cible;
  vue.SetTableActive(0);
  vue.ViewTable()->SetChoixTous(true);
  format.EcrireLesParametresDExport(dossier / "un.xml", &vue, &cible);
  vue.SetTableActive(1);
  vue.ViewTable()->SetChoixTous(true);
  format.EcrireLesParametresDExport(dossier / "deux.xml", &vue, &cible);
  TImportExportSauvegardeFormat relu;
  relu.LireLesParametresDExport(dossier / "deux.xml", nullptr, nullptr, false);
  EXPECT_TRUE(relu.Proprietes().ProprieteExiste("ELEVES"));
  EXPECT_TRUE(relu.Proprietes().ProprieteExiste("SALLES"));
  EXPECT_TRUE(relu.Proprietes().Get("ELEVES.Exporter_NOM", false));
  // Read back into the views: the current table takes its selection.
  TVueExportFormat autre;
  autre.SetTableActive(1);
  TCibleFormat autreCible;
  autreCible.SetFormatExport(TypeCibleExport::tceXML);
  relu.LireLesParametresDExport(dossier / "deux.xml", &autre, &autreCible, false);
  EXPECT_EQ(autre.ViewTable()->GetNombreChampsAExporter(), 1);
  EXPECT_EQ(autreCible.FormatExport(), TypeCibleExport::tceTexteAvecSeparateur);
}

TEST(ImportExportSauvegardeFormat, FormatDExportLuCommeImportIgnoreSansMessage) {
  TDossierFormats dossier;
  tests::TPileMessagesEssai messages;
  tests::TJournalCapture journal;
  TImportExportSauvegardeFormat exporte;
  exporte.Proprietes().Affecter("CLE", TypeValeurProp(int32_t{1}));
  exporte.EcrireLesParametresDExport(dossier / "export.xml", nullptr, nullptr);

  TImportExportSauvegardeFormat format;
  format.Proprietes().Affecter("AVANT", TypeValeurProp(int32_t{5}));
  TVueImportFormat vue;
  vue.SetTableActive(0);
  TCorrespondanceImport corresp;
  format.LireLesParametresDImport(dossier / "export.xml", &vue, nullptr, &corresp, false);
  EXPECT_EQ(format.Proprietes().Get("AVANT", int32_t{0}), 5);
  EXPECT_FALSE(format.Proprietes().ProprieteExiste("CLE"));
  EXPECT_TRUE(messages.Messages->Messages.empty());
  EXPECT_TRUE(journal.journaux->Evenements.empty());
}

TEST(ImportExportSauvegardeFormat, FormatDImportRelu) {
  TDossierFormats dossier;
  TImportExportSauvegardeFormat format;
  TVueImportFormat vue;
  vue.SetTableActive(0);
  vue.ViewTable()->SetNomFichier("/tmp/eleves.csv");
  TViewImportSimulation source(TypeSourceImport::tsiTexteAvecSeparateur);
  TCorrespondanceImport corresp;
  format.EcrireLesParametresDImport(dossier / "import.xml", &vue, &source, &corresp);
  const std::string texte = Lire(dossier / "import.xml");
  EXPECT_EQ(texte.find("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<IMPORT>"), 0u);
  EXPECT_NE(texte.find("<Proprietes nom=\"GENERAL\">"), std::string::npos);

  TVueImportFormat autre;
  autre.SetTableActive(0);
  TImportExportSauvegardeFormat relu;
  relu.LireLesParametresDImport(dossier / "import.xml", &autre, &source, &corresp, false);
  EXPECT_EQ(autre.ViewTable()->NomFichier(), "/tmp/eleves.csv");
}

// Format options that keep one key: the list separator.
class TOptionsListe : public TOptionsFormatImportExport {
 public:
  void LireOptions(const TProprietes& AProps) override {
    SeparateurListe = static_cast<char16_t>(AProps.Get("SEPARATEURLISTE", int32_t{0}));
  }
  void EcrireOptions(TProprietes& AProps) const override {
    AProps.Affecter("SEPARATEURLISTE", TypeValeurProp(static_cast<int32_t>(SeparateurListe)));
  }
};

class TCibleAvecOptions : public TCibleFormat {
 public:
  TOptionsFormatImportExport* OptionsFormat() const override { return &Options; }
  mutable TOptionsListe Options;
};

// The format options of a target and of a simulated source go into "GENERAL" with their settings, and come back.
TEST(ImportExportSauvegardeFormat, OptionsDeFormatDeLaCibleEtDeLaSource) {
  TDossierFormats dossier;
  TCibleAvecOptions cible;
  cible.Options.SeparateurListe = u'|';
  TImportExportSauvegardeFormat format;
  format.EcrireLesParametresDExport(dossier / "export.xml", nullptr, &cible);
  EXPECT_NE(Lire(dossier / "export.xml").find("<Integer nom=\"SEPARATEURLISTE\" val=\"124\"/>"), std::string::npos);
  TCibleAvecOptions relue;
  TImportExportSauvegardeFormat lecteur;
  lecteur.LireLesParametresDExport(dossier / "export.xml", nullptr, &relue, false);
  EXPECT_EQ(relue.Options.SeparateurListe, u'|');

  TVueImportFormat vue;
  vue.SetTableActive(0);
  TViewImportSimulation source(TypeSourceImport::tsiTexteAvecSeparateur);
  source.SetOptionsFormat(std::make_unique<TOptionsListe>());
  source.OptionsFormat()->SeparateurListe = u'+';
  TCorrespondanceImport corresp;
  format.EcrireLesParametresDImport(dossier / "import.xml", &vue, &source, &corresp);
  TViewImportSimulation autre(TypeSourceImport::tsiTexteAvecSeparateur);
  autre.SetOptionsFormat(std::make_unique<TOptionsListe>());
  lecteur.LireLesParametresDImport(dossier / "import.xml", &vue, &autre, &corresp, false);
  EXPECT_EQ(autre.OptionsFormat()->SeparateurListe, u'+');
}

TEST(ImportExportSauvegardeFormat, FichierIllisibleMontreEtJournalise) {
  TDossierFormats dossier;
  struct Cas {
    const char* Nom;
    std::string Contenu;  // empty: no file
  };
  const Cas cas[] = {
      {"absent", ""},
      {"mal formé", "<EXPORT><Integer nom=\"A\" val=\"1\"></EXPORT>"},
      {"type inconnu", "<EXPORT><Integer nom=\"A\" val=\"1\"/><Inconnu nom=\"B\"/></EXPORT>"},
      {"valeur incorrecte", "<EXPORT><Boolean nom=\"A\" val=\"peut-être\"/></EXPORT>"},
  };
  for (const Cas& c : cas) {
    const std::string chemin = dossier / (std::string(c.Nom) + ".xml");
    if (!c.Contenu.empty()) Ecrire(chemin, c.Contenu);
    for (bool initialisation : {false, true}) {
      tests::TPileMessagesEssai messages;
      tests::TJournalCapture journal;
      TImportExportSauvegardeFormat format;
      format.Proprietes().Affecter("AVANT", TypeValeurProp(int32_t{5}));
      format.LireLesParametresDExport(chemin, nullptr, nullptr, initialisation);
      // The tree stays whole, without a half-read file's entries.
      EXPECT_EQ(format.Proprietes().Get("AVANT", int32_t{0}), 5) << c.Nom;
      EXPECT_FALSE(format.Proprietes().ProprieteExiste("A")) << c.Nom;
      EXPECT_EQ(messages.Messages->Messages.size(), initialisation ? 0u : 1u) << c.Nom;
      ASSERT_EQ(journal.journaux->Evenements.size(), initialisation ? 0u : 1u) << c.Nom;
      if (!initialisation) {
        EXPECT_EQ(journal.journaux->Evenements[0].Categorie, "Export");
        EXPECT_EQ(journal.journaux->Evenements[0].Information, messages.Messages->Messages[0]);
      }
    }
  }
}

TEST(ImportExportSauvegardeFormat, CleMalTypeeMontreeEtJournalisee) {
  // A hand-edited file with a text where a switch is expected: shown and journalled, the other options still read.
  TDossierFormats dossier;
  const std::string chemin = dossier / "import.xml";
  Ecrire(chemin, "<IMPORT><Proprietes nom=\"GENERAL\"><String nom=\"TOUTVOIR\" val=\"oui\"/></Proprietes></IMPORT>");
  for (bool initialisation : {false, true}) {
    tests::TPileMessagesEssai messages;
    tests::TJournalCapture journal;
    TImportExportSauvegardeFormat format;
    TVueImportFormat vue;
    vue.SetTableActive(0);
    TViewImportSimulation source(TypeSourceImport::tsiTexteAvecSeparateur);
    TCorrespondanceImport corresp;
    EXPECT_NO_THROW(format.LireLesParametresDImport(chemin, &vue, &source, &corresp, initialisation));
    ASSERT_NE(source.ViewSource(), nullptr);
    EXPECT_EQ(source.ViewSource()->NombreLignesASimuler(), 10);
    ASSERT_EQ(messages.Messages->Messages.size(), initialisation ? 0u : 1u);
    if (initialisation) continue;
    EXPECT_NE(messages.Messages->Messages[0].find("import.xml"), std::string::npos);
    ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
    EXPECT_EQ(journal.journaux->Evenements[0].Categorie, "Import");
  }
}

bool Interrompre(const std::filesystem::path& ATemporaire) {
  std::filesystem::remove(ATemporaire);
  return true;
}

TEST(ImportExportSauvegardeFormat, EcritureEchoueeLaisseLAncienFormat) {
  TDossierFormats dossier;
  TImportExportSauvegardeFormat format;
  format.Proprietes().Affecter("VERSION", TypeValeurProp(int32_t{1}));
  format.EcrireLesParametresDExport(dossier / "f.xml", nullptr, nullptr);
  const std::string avant = Lire(dossier / "f.xml");
  ASSERT_FALSE(avant.empty());

  tests::TPileMessagesEssai messages;
  tests::TJournalCapture journal;
  format.Proprietes().Affecter("VERSION", TypeValeurProp(int32_t{2}));
  plateforme::DefinirInterruptionRemplacement(Interrompre);
  format.EcrireLesParametresDExport(dossier / "f.xml", nullptr, nullptr);
  plateforme::DefinirInterruptionRemplacement(nullptr);
  EXPECT_EQ(Lire(dossier / "f.xml"), avant);
  ASSERT_EQ(messages.Messages->Messages.size(), 1u);
  EXPECT_NE(messages.Messages->Messages[0].find("f.xml"), std::string::npos);
  ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(journal.journaux->Evenements[0].Priorite, "Anomalie");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin), std::filesystem::directory_iterator()),
            1);
  // A folder that cannot be made: shown, nothing raised.
  Ecrire(dossier / "fichier", "x");
  EXPECT_NO_THROW(format.EcrireLesParametresDImport(dossier / "fichier/f.xml", nullptr, nullptr, nullptr));
  EXPECT_EQ(messages.Messages->Messages.size(), 2u);
  EXPECT_EQ(journal.journaux->Evenements.back().Categorie, "Import");
}

TEST(ErreurStatut, SeptTests) {
  struct Cas {
    uint8_t Statut;
    bool D2, D3, D4, D5, D7, D6Ou7, Sans245;
  };
  const Cas cas[] = {
      {StatutFichierIntrouvable, true, false, false, false, true, true, false},
      {StatutEchecXML, true, false, false, false, false, true, false},
      {0, false, false, false, false, false, false, true},
      {Statut({3, 4}), false, true, true, false, false, false, false},
      {Statut({5}), false, false, false, true, false, false, false},
      {Statut({0, 1, 6}), false, false, false, false, false, true, true},
  };
  EXPECT_EQ(StatutFichierIntrouvable, 132);
  EXPECT_EQ(StatutEchecXML, 68);
  for (const Cas& c : cas) {
    TRef<IErreurStatut> e = CreerErreurStatut("m", c.Statut);
    EXPECT_EQ(e->GetStatut(), c.Statut);
    EXPECT_EQ(e->AvecDrapeau2(), c.D2) << int(c.Statut);
    EXPECT_EQ(e->AvecDrapeau3(), c.D3) << int(c.Statut);
    EXPECT_EQ(e->AvecDrapeau4(), c.D4) << int(c.Statut);
    EXPECT_EQ(e->AvecDrapeau5(), c.D5) << int(c.Statut);
    EXPECT_EQ(e->AvecDrapeau7(), c.D7) << int(c.Statut);
    EXPECT_EQ(e->AvecDrapeau6Ou7(), c.D6Ou7) << int(c.Statut);
    EXPECT_EQ(e->SansDrapeau2Ni4Ni5(), c.Sans245) << int(c.Statut);
    EXPECT_TRUE(e->EstErreur());
    EXPECT_EQ(e->GetTexte(), "m");
  }
}

TEST(UtilitaireXML, ChargementEtSesErreurs) {
  TDossierFormats dossier;
  TCustomTraceur traceur;
  std::vector<std::string> lignes;
  traceur.OnTraceChangeEvent = [&](TCustomTraceur*, const std::string& l) { lignes.push_back(l); };
  TUtilitaireXML::TDocument document;
  TRef<IErreurStatut> absent = TUtilitaireXML::ChargerXML(dossier / "absent.xml", document, &traceur);
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->GetStatut(), 132);
  EXPECT_EQ(absent->GetTexte(),
            "Le fichier " + (dossier / "absent.xml") + " n'existe pas ou ne se trouve pas dans ce répertoire.");
  EXPECT_EQ(document, nullptr);

  Ecrire(dossier / "mal.xml", "<a>\n<b>\n</a>");
  TRef<IErreurStatut> mal = TUtilitaireXML::ChargerXML(dossier / "mal.xml", document, &traceur);
  ASSERT_TRUE(mal);
  EXPECT_EQ(mal->GetStatut(), 132);
  EXPECT_EQ(mal->GetTexte().rfind("Erreur lors du chargement du fichier : ", 0), 0u);
  EXPECT_NE(mal->GetTexte().find(" à la ligne 3"), std::string::npos);
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), "ErreurStatut ligne 3\r\n"), lignes.end());

  Ecrire(dossier / "bon.xml", "<a x=\"1\"><b>t</b></a>");
  EXPECT_FALSE(TUtilitaireXML::ChargerXML(dossier / "bon.xml", document, &traceur));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Racine().Nom(), "a");
  EXPECT_FALSE(TUtilitaireXML::VerifierExistanceFichier(dossier / "bon.xml"));
}

const char* SchemaLocal =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
    "<xs:element name=\"a\"><xs:complexType><xs:sequence><xs:element name=\"b\" type=\"xs:integer\"/>"
    "</xs:sequence></xs:complexType></xs:element></xs:schema>";

TEST(UtilitaireXML, ValidationParUnSchemaLocal) {
  TDossierFormats dossier;
  Ecrire(dossier / "s.xsd", SchemaLocal);
  struct Cas {
    const char* Document;
    bool Valide;
  };
  const Cas cas[] = {{"<a><b>12</b></a>", true}, {"<a>\n<b>douze</b></a>", false}, {"<a><c/></a>", false}};
  for (const Cas& c : cas) {
    auto doc = TDocumentXml::Charger(c.Document);
    TRef<IErreurStatut> statut = TUtilitaireXML::ValiderXML(*doc, dossier / "s.xsd");
    EXPECT_EQ(!statut, c.Valide) << c.Document;
    if (statut) {
      EXPECT_EQ(statut->GetStatut(), 132);
      EXPECT_EQ(statut->GetTexte().rfind("Le fichier n'est pas valide : ", 0), 0u) << statut->GetTexte();
    }
  }
  // The schema's namespace applies to a document without one.
  Ecrire(dossier / "ns.xsd",
         "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:k\" "
         "elementFormDefault=\"qualified\"><xs:element name=\"a\" type=\"xs:string\"/></xs:schema>");
  EXPECT_FALSE(TUtilitaireXML::ValiderXML(*TDocumentXml::Charger("<a>x</a>"), dossier / "ns.xsd"));
  TRef<IErreurStatut> sansSchema = TUtilitaireXML::ValiderXML(*TDocumentXml::Charger("<a/>"), dossier / "x.xsd");
  ASSERT_TRUE(sansSchema);
  EXPECT_EQ(sansSchema->GetStatut(), 132);
}

// A listening socket on the loopback: answers whether anything connected.
class TEcoute {
 public:
  TEcoute() {
    FSocket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(FSocket, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(FSocket, 4);
    socklen_t l = sizeof a;
    getsockname(FSocket, reinterpret_cast<sockaddr*>(&a), &l);
    Port = ntohs(a.sin_port);
  }
  ~TEcoute() { close(FSocket); }
  bool ConnexionRecue() {
    const int c = accept(FSocket, nullptr, nullptr);
    if (c >= 0) close(c);
    return c >= 0;
  }
  int Port = 0;

 private:
  int FSocket = -1;
};

TEST(UtilitaireXML, RienNEstLuHorsDuDocument) {
  TDossierFormats dossier;
  TEcoute ecoute;
  const std::string url = "http://127.0.0.1:" + std::to_string(ecoute.Port);
  Ecrire(dossier / "secret.txt", "SECRET");
  const std::string document = "<?xml version=\"1.0\"?>\n<!DOCTYPE EXPORT SYSTEM \"" + url +
                               "/format.dtd\" [<!ENTITY s SYSTEM \"file://" + (dossier / "secret.txt") +
                               "\"><!ENTITY d SYSTEM \"" + url +
                               "/d\">]>\n<EXPORT><String nom=\"S\">&s;&d;</String></EXPORT>";
  Ecrire(dossier / "f.xml", document);
  TImportExportSauvegardeFormat format;
  format.LireLesParametresDExport(dossier / "f.xml", nullptr, nullptr, true);
  EXPECT_EQ(format.Proprietes().Get("S", std::string("absent")).find("SECRET"), std::string::npos);
  // Validation reads nothing either: the document's DTD, its entities and a schema's import stay unread.
  Ecrire(dossier / "s.xsd",
         "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:import namespace=\"urn:x\" "
         "schemaLocation=\"" +
             url + "/x.xsd\"/><xs:element name=\"EXPORT\"/></xs:schema>");
  TUtilitaireXML::TDocument doc;
  ASSERT_FALSE(TUtilitaireXML::ChargerXML(dossier / "f.xml", doc));
  EXPECT_EQ(doc->Racine().Texte().find("SECRET"), std::string::npos);
  (void)TUtilitaireXML::ValiderXML(*doc, dossier / "s.xsd");
  EXPECT_FALSE(ecoute.ConnexionRecue());
}

TEST(UtilitaireXML, OperationsSurLesNoeuds) {
  TUtilitaireXML::TDocument doc;
  ASSERT_FALSE(TUtilitaireXML::GetXMLDocument(doc, "Msxml2.DOMDocument.6.0", true));
  TNoeudXml racine = TUtilitaireXML::InitialiserEnteteFichierExport(*doc, "EXPORT", "1.0", "UTF-8");
  EXPECT_EQ(doc->Racine(), racine);
  TNoeudXml fils;
  ASSERT_FALSE(TUtilitaireXML::AjouterXMLNode(racine, "FILS", fils));
  ASSERT_FALSE(TUtilitaireXML::AjouterXMLNodeElement(fils, "NOM", "Dupont"));
  ASSERT_FALSE(TUtilitaireXML::AjouterXMLNodeAttribut(fils, "id", "7"));
  ASSERT_FALSE(TUtilitaireXML::AjouterXMLNodeAttribut(racine, "v", "1"));
  EXPECT_EQ(TUtilitaireXML::GetXMLAttributValue(fils, "id"), "7");
  EXPECT_EQ(TUtilitaireXML::GetXMLAttributValue(fils, "absent"), "");
  EXPECT_EQ(doc->Xml(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<EXPORT v=\"1\"><FILS id=\"7\"><NOM>Dupont</NOM></FILS></EXPORT>\n");
  // Attributes v and id, elements FILS and NOM; NOM's text alone is not counted.
  int32_t n = 0;
  ASSERT_FALSE(TUtilitaireXML::GetNombreTotalNoeudFils(racine, n));
  EXPECT_EQ(n, 4);
  TRef<IErreurStatut> mauvais = TUtilitaireXML::AjouterXMLNodeElement(racine, "a b", "x");
  ASSERT_TRUE(mauvais);
  EXPECT_EQ(mauvais->GetStatut(), 68);
  EXPECT_EQ(mauvais->GetTexte(), "L'ajout de l'element a b à échoué");
  ASSERT_FALSE(TUtilitaireXML::SupprimerNode(fils));
  EXPECT_EQ(doc->Racine().NombreEnfants(), 0);
  TRef<IErreurStatut> sansParent = TUtilitaireXML::SupprimerNode(fils);
  ASSERT_TRUE(sansParent);
  EXPECT_EQ(sansParent->GetTexte(), "La suppression de l'element FILS à échoué");
}

TEST(UtilitaireXML, Fichier2Url) {
  struct Cas {
    const char* Chemin;
    const char* Url;
  };
  const Cas cas[] = {
      {"/home/u/formats/schéma 1.xsd", "file:///home/u/formats/sch%C3%A9ma%201.xsd"},
      {"C:\\Mes Formats\\a#b.v1.xsd", "file:///C:/Mes%20Formats/a%23b.v1.xsd"},
      {"/tmp/sans_extension", "file:///tmp/sans_extension"},
      {"/a b/.cache", "file:///a%20b/.cache"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TUtilitaireXML::Fichier2Url(c.Chemin), c.Url) << c.Chemin;
}

}  // namespace
}  // namespace korvo
