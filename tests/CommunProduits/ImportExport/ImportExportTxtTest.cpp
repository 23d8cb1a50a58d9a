// Delimited text sources, the delimited, fixed-width, XML and clipboard targets, and their round trips.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <random>

#include "TexteEssai.h"

namespace korvo {
namespace {

using essai::FluxDe;
using essai::Octets;
using essai::TExportLignes;
using essai::TImportBrut;
using essai::TPressePapiersEssai;

// Imports the bytes through the text source into raw fields; answers the tuples.
std::vector<std::vector<std::string>> Importer(const std::string& AOctets, int32_t ANbColonnes, char16_t ASep = u';',
                                               int32_t AIgnorees = 0, int32_t ALimite = -1,
                                               const TEncodage* AEncodage = &TEncodage::UTF8()) {
  auto flux = FluxDe(AOctets);
  TSourceImportTxt source(*flux, ASep, AIgnorees, nullptr, AEncodage);
  source.SetNombreTuplesAImporter(ALimite);
  TImportBrut import(ANbColonnes);
  TCorrespondanceImport corresp;
  source.InitialiserCorrespondance(corresp);
  import.Associer(corresp);
  import.LancerImport(source, corresp, {});
  return import.Tuples;
}

void Exporter(TCibleExport& ACible, TExportLignes& AExport, const std::string& ARacine = "T") {
  TCorrespondanceExport corresp = AExport.Correspondance(ARacine);
  AExport.LancerExport(ACible, corresp, {}, nullptr);
}

TEST(SourceImportTxt, DecoupageDesLignes) {
  struct Cas {
    std::string Ligne;
    std::vector<std::string> Champs;
  };
  const Cas cas[] = {
      {"", {}},
      {"a;b;c", {"a", "b", "c"}},
      {"a;;c", {"a", "", "c"}},  // adjacent separators
      {";b", {"", "b"}},         // leading separator
      {"a;", {"a", ""}},         // trailing separator
      {";", {"", ""}},
      {"\"a;b\";c", {"a;b", "c"}},      // quoted separator
      {"\"a\"\"b\";c", {"a\"b", "c"}},  // doubled quote
      {"\"\"", {""}},                   // one empty quoted value
      {"\"a\"x;c", {"a", "x", "c"}},    // text after a closing quote is a field of its own
      {" a ; b ", {" a ", " b "}},      // no trimming
      {"a\"b;c", {"a\"b", "c"}},        // a quote inside an unquoted field is text
      {"\"a;b", {"a;b"}},               // no closing quote: the rest of the line
  };
  // Into a new vector, into one still holding the fields of a longer line, and with a separator of several bytes.
  std::vector<std::string> reutilise;
  for (const Cas& c : cas) {
    std::vector<std::string> champs;
    DecouperLigneDelimitee(c.Ligne, ";", champs);
    EXPECT_EQ(champs, c.Champs) << c.Ligne;
    reutilise.assign(5, std::string(40, 'x'));
    DecouperLigneDelimitee(c.Ligne, ";", reutilise);
    EXPECT_EQ(reutilise, c.Champs) << c.Ligne;
    std::string ligne;
    for (char ch : c.Ligne) ligne += ch == ';' ? std::string("\u00a7") : std::string(1, ch);
    std::vector<std::string> attendus = c.Champs;
    for (std::string& champ : attendus) {
      std::string t;
      for (char ch : champ) t += ch == ';' ? std::string("\u00a7") : std::string(1, ch);
      champ = t;
    }
    DecouperLigneDelimitee(ligne, "\u00a7", reutilise);
    EXPECT_EQ(reutilise, attendus) << ligne;
  }
  std::vector<std::string> champs;
  EXPECT_TRUE(DecouperLigneDelimitee("a;\"b", ";", champs));
  EXPECT_FALSE(DecouperLigneDelimitee("a;\"b\"", ";", champs));
}

// The source keeps where the correspondence had each column from one tuple to the next: a change between tuples
// (here by the import before each tuple) is followed, whatever the names' order.
TEST(SourceImportTxt, CorrespondanceModifieeEntreDeuxTuples) {
  class TImportEchange : public TImportBrut {
   public:
    TImportEchange() : TImportBrut(2) {}
    void AvantTuple(int32_t ANumero, TSourceImport&, TCorrespondanceImport& ACorresp) override {
      if (ANumero == 2) {
        ACorresp.Associer("1", GetChamp(1));
        ACorresp.Associer("2", GetChamp(0));
      }
      if (ANumero == 3) {
        ACorresp.ChangerChampSource("1", "9");
        ACorresp.Associer("0", GetChamp(1));
      }
    }
  };
  auto flux = FluxDe("a;b\r\nc;d\r\ne;f\r\n");
  TSourceImportTxt source(*flux, u';', 0, nullptr, &TEncodage::UTF8());
  TImportEchange import;
  TCorrespondanceImport corresp;
  source.InitialiserCorrespondance(corresp);
  import.Associer(corresp);
  EXPECT_EQ(import.LancerImport(source, corresp, {}), 3);
  // Third tuple: column "1" is now named "9" (no column of that name), "0" sorts first and has no column either.
  const std::vector<std::vector<std::string>> attendus = {{"a", "b"}, {"d", "c"}, {"f", ""}};
  EXPECT_EQ(import.Tuples, attendus);
}

TEST(SourceImportTxt, FichierVide) {
  auto flux = FluxDe("");
  TSourceImportTxt source(*flux, u';', 1, nullptr);
  EXPECT_EQ(source.GetNbLignes(), 0);
  EXPECT_EQ(source.NbLignesIgnorees(), -1);
  TCorrespondanceImport corresp;
  corresp.Associer("X", nullptr);
  source.InitialiserCorrespondance(corresp);
  EXPECT_EQ(corresp.NbChampsSources(), 1);
  source.InitialiserSource();
  EXPECT_FALSE(source.ProchainTupleImport());
  EXPECT_THROW(source.ImporterTuple(corresp), EExceptionImportExport);
}

TEST(SourceImportTxt, LignesIgnoreesBorneesEtColonnesNumerotees) {
  auto flux = FluxDe("t1;t2\r\nu\r\nx;y;z\r\n");
  TSourceImportTxt source(*flux, u';', 5, nullptr, &TEncodage::UTF8());
  EXPECT_EQ(source.NbLignesIgnorees(), 2);
  TCorrespondanceImport corresp;
  source.InitialiserCorrespondance(corresp);
  EXPECT_EQ(source.ChampsSource(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Importer("t1;t2\r\nu\r\nx;y;z\r\n", 3, u';', 5), (std::vector<std::vector<std::string>>{{"x", "y", "z"}}));
  // A shorter line gives empty values, a longer one loses its extra fields.
  EXPECT_EQ(Importer("a;b\r\nc\r\nd;e;f\r\n", 2),
            (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", ""}, {"d", "e"}}));
}

TEST(SourceImportTxt, FichierDeSonSeulEnteteSansTuple) {
  struct Cas {
    std::string Texte;
    int32_t Ignorees;
    std::vector<std::vector<std::string>> Tuples;
  };
  const Cas cas[] = {
      {"Nom;Code\r\n", 1, {}},
      {"Nom;Code", 1, {}},
      {"t1\r\nt2\r\n", 2, {}},
      {"Nom;Code\r\nA;1\r\n", 1, {{"A", "1"}}},
  };
  for (const Cas& c : cas) {
    auto flux = FluxDe(c.Texte);
    TSourceImportTxt source(*flux, u';', c.Ignorees, nullptr, &TEncodage::UTF8());
    EXPECT_EQ(source.NbLignesIgnorees(), c.Ignorees) << c.Texte;
    source.InitialiserSource();
    EXPECT_EQ(source.ProchainTupleImport(), !c.Tuples.empty()) << c.Texte;
    EXPECT_EQ(Importer(c.Texte, 2, u';', c.Ignorees), c.Tuples) << c.Texte;
  }
}

TEST(SourceImportTxt, UneLimiteDeNLaissePasserNPlusUnTuples) {
  std::string texte;
  for (int i = 0; i < 30; ++i) texte += std::to_string(i) + "\r\n";
  EXPECT_EQ(Importer(texte, 1, u';', 0, 10).size(), 11u);
  EXPECT_EQ(Importer(texte, 1, u';', 0, -1).size(), 30u);
}

TEST(SourceImportTxt, ValeurSurPlusieursLignesEtNumerosDeLignes) {
  auto flux = FluxDe("entete\r\n\"a\r\nb\";c\r\n\"d\re\nf\";g\r\nh;i");
  TSourceImportTxt source(*flux, u';', 1, nullptr, &TEncodage::UTF8());
  TCorrespondanceImport corresp;
  source.InitialiserCorrespondance(corresp);
  EXPECT_EQ(corresp.NbChampsSources(), 2);
  source.InitialiserSource();
  TImportBrut import(2);
  import.Associer(corresp);
  std::vector<int32_t> numeros;
  std::vector<std::vector<std::string>> entrees;
  while (source.ProchainTupleImport()) {
    source.ImporterTuple(corresp);
    numeros.push_back(source.GetNumeroEntreeCourante());
    entrees.push_back(source.GetEntreeCourante());
  }
  EXPECT_EQ(entrees, (std::vector<std::vector<std::string>>{{"a\r\nb", "c"}, {"d\re\nf", "g"}, {"h", "i"}}));
  EXPECT_EQ(numeros, (std::vector<int32_t>{3, 6, 7}));
  EXPECT_EQ(source.StrLigne(), "h;i");
  source.GetEntreeCourante();
  // The header is copied to another writer as it stands.
  TMemoryStream copie;
  TEcrivainTexte ecrivain(copie, TEncodage::UTF8());
  source.CopierLignesIgnorees(ecrivain);
  EXPECT_EQ(Octets(copie), "entete\r\n");
}

TEST(CibleExportTxt, EcritureDesLignes) {
  struct Cas {
    std::vector<std::string> Valeurs;
    std::string Ligne;
  };
  const Cas cas[] = {
      {{""}, "\"\""},  // one empty value alone
      {{"", ""}, ";"},
      {{"a", "b c", "\tx"}, "a;b c;\tx"},  // blanks and tabs are not quoted
      {{"a;b"}, "\"a;b\""},
      {{"a\"b"}, "\"a\"\"b\""},
      {{"a\r\nb", "c\nd", "e\rf"}, "\"a\r\nb\";\"c\nd\";\"e\rf\""},  // line breaks quoted
      {{"é€"}, "é€"},
  };
  for (const Cas& c : cas) {
    TMemoryStream flux;
    TExportLignes exp(std::vector<std::string>(c.Valeurs.size(), "c"), {c.Valeurs});
    for (size_t i = 0; i < c.Valeurs.size(); ++i) exp.Colonnes[i] = "c" + std::to_string(i);
    exp.Construire();
    TCibleExportTxt cible(flux, TEncodage::UTF8(), u';', nullptr);
    Exporter(cible, exp);
    EXPECT_EQ(Octets(flux), c.Ligne + "\r\n");
  }
}

// No separator character: the values follow each other, no NUL byte between them.
TEST(CibleExportTxt, SansSeparateurNiOctetNul) {
  TMemoryStream flux;
  TExportLignes exp({"a", "b"}, {{"x", "y;z"}});
  TCibleExportTxt cible(flux, TEncodage::UTF8(), 0, nullptr);
  cible.SetAvecEntete(true);
  Exporter(cible, exp);
  EXPECT_EQ(Octets(flux), "ab\r\nxy;z\r\n");
}

TEST(CibleExportTxt, MarquesEtEntete) {
  struct Cas {
    const TEncodage* Encodage;
    std::string Octets;
  };
  const Cas cas[] = {
      {&TEncodage::UTF8AvecBom(), "\xEF\xBB\xBFN\xC3\xA9;V\r\n\xE2\x82\xAC;x\r\n"},
      {&TEncodage::Unicode(), std::string("\xFF\xFEN\0\xE9\0;\0V\0\r\0\n\0\xAC\x20;\0x\0\r\0\n\0", 24)},
      {&TEncodage::Ansi(), "N\xE9;V\r\n\x80;x\r\n"},
  };
  for (const Cas& c : cas) {
    TMemoryStream flux;
    TExportLignes exp({"Né", "V"}, {{"€", "x"}});
    TCibleExportTxt cible(flux, *c.Encodage, u';', nullptr);
    cible.SetAvecEntete(true);
    Exporter(cible, exp);
    EXPECT_EQ(Octets(flux), c.Octets) << c.Encodage->Nom();
  }
  // A stream already written gets no second mark.
  TMemoryStream flux;
  flux.WriteBuffer("x", 1);
  TCibleExportTxt cible(flux, TEncodage::UTF8AvecBom(), u';', nullptr);
  TExportLignes exp({"a"}, {{"b"}});
  Exporter(cible, exp);
  EXPECT_EQ(Octets(flux), "xb\r\n");
}

// A stream that refuses to write beyond a number of bytes.
class TFluxPlein : public TMemoryStream {
 public:
  explicit TFluxPlein(int64_t AMax) : Max(AMax) { DesactiverAccesDirect(); }
  int64_t Write(const void* ATampon, int64_t ACount) override {
    const int64_t n = std::min(ACount, std::max<int64_t>(0, Max - GetSize()));
    return TMemoryStream::Write(ATampon, n);
  }
  int64_t Max;
};

TEST(CibleExportTxt, UneEcritureRefuseeArreteLExport) {
  TExportLignes exp({"a"}, std::vector<std::vector<std::string>>(100, {"valeur"}));
  for (int type = 0; type < 3; ++type) {
    TFluxPlein flux(200);
    std::unique_ptr<TCibleExport> cible;
    if (type == 0) cible = std::make_unique<TCibleExportTxt>(flux, TEncodage::UTF8(), u';', nullptr);
    if (type == 1) cible = std::make_unique<TCibleExportTxtXML>(flux, TEncodage::UTF8(), nullptr);
    if (type == 2) {
      auto fixe = std::make_unique<TCibleExportTxtColonnesFixes>(flux, TEncodage::UTF8(), nullptr);
      fixe->SetTableLongueur({{"a", {}, "A", 8}});
      cible = std::move(fixe);
    }
    TCorrespondanceExport corresp = exp.Correspondance("T");
    EXPECT_THROW(exp.LancerExport(*cible, corresp, {}, nullptr), EWriteError) << type;
    EXPECT_LE(flux.GetSize(), 200);
  }
}

// The fields of a correspondence changed between two exports, and those of an export built again, are read anew.
TEST(CibleExportTxt, ChampsChangesEntreDeuxExports) {
  TExportLignes exp({"A", "B"}, {{"1", "2"}});
  TCorrespondanceExport corresp = exp.Correspondance("T");
  TMemoryStream premier;
  TCibleExportTxt cible1(premier, TEncodage::UTF8(), u';', nullptr);
  exp.LancerExport(cible1, corresp, {}, nullptr);
  EXPECT_EQ(Octets(premier), "1;2\r\n");
  corresp.SupprimerChampAExporter(exp.GetChamp(0));
  corresp.AjouterChampAExporter(exp.GetChamp(0));
  TMemoryStream second;
  TCibleExportTxt cible2(second, TEncodage::UTF8(), u';', nullptr);
  exp.LancerExport(cible2, corresp, {}, nullptr);
  EXPECT_EQ(Octets(second), "2;1\r\n");
  // Built again: new fields, the correspondence made again from them.
  exp.Colonnes = {"C"};
  exp.Lignes = {{"3"}};
  exp.Construire();
  ASSERT_NE(exp.GetChamp(0), nullptr);
  EXPECT_EQ(exp.GetChamp(0)->Nom(), "C");
  TCorrespondanceExport refaite = exp.Correspondance("T");
  TMemoryStream troisieme;
  TCibleExportTxt cible3(troisieme, TEncodage::UTF8(), u';', nullptr);
  exp.LancerExport(cible3, refaite, {}, nullptr);
  EXPECT_EQ(Octets(troisieme), "3\r\n");
}

TEST(CibleExportTxtColonnesFixes, CellulesCoupeesEtCompletees) {
  TMemoryStream flux;
  TExportLignes exp({"a", "b", "c"}, {{"abcdefg", "xy", "zzz"}, {"é€", "", "1"}});
  TCibleExportTxtColonnesFixes cible(flux, TEncodage::UTF8(), nullptr);
  cible.SetAvecEntete(true);
  cible.SetTableLongueur({{"a", {}, "A", 5}, {"b", {}, "B", 5}, {"c", {}, "C", 0}});
  Exporter(cible, exp);
  EXPECT_EQ(Octets(flux), "a    b    \r\nabcdexy   \r\né€        \r\n");
  // A column without width is refused before anything is written.
  TMemoryStream autre;
  TCibleExportTxtColonnesFixes sansLargeur(autre, TEncodage::UTF8(), nullptr);
  sansLargeur.SetTableLongueur({{"a", {}, "A", 5}});
  TCorrespondanceExport corresp = exp.Correspondance("T");
  EXPECT_THROW(exp.LancerExport(sansLargeur, corresp, {}, nullptr), EExceptionImportExport);
  EXPECT_EQ(autre.GetSize(), 0);
}

TEST(CibleExportTxtColonnesFixes, LargeurDuCompositeEnglobant) {
  std::vector<std::unique_ptr<TChampImportExport>> sous;
  sous.push_back(std::make_unique<TChampExportString>("Rue", "Rue", false));
  auto adresse = TChampImportExport::CreerComposite<TChampExportString>(std::move(sous), "Adresse", "Adresse", false);
  TCibleExportTxtColonnesFixes cible(*FluxDe(""), TEncodage::UTF8(), nullptr);
  cible.SetTableLongueur({{"Adresse", {}, "Adresse", 7}});
  EXPECT_EQ(cible.GetLargeurChamp(*adresse->GetListeSousChamps()[0]), 7);
  cible.SetTableLongueur({{"Adresse~Rue", {}, "Rue", 3}, {"Adresse", {}, "Adresse", 7}});
  EXPECT_EQ(cible.GetLargeurChamp(*adresse->GetListeSousChamps()[0]), 3);
}

TEST(CibleExportTxtXML, NomsDElements) {
  struct Cas {
    std::string Nom;
    std::string Element;
  };
  const Cas cas[] = {
      {"Nom (Élève)", "Nom_Eleve"},
      {"Prénom", "Prenom"},
      {"Œuvre", "OEuvre"},
      {"1er", "_er"},
      {"a?b", "a_b"},
      {"a:b/c", "a_b_c"},
      {"", "_"},
      {"Δ", "_"},
      {"x-y.z", "x-y.z"},
      {"a&b<c", "a_b_c"},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomElementXml(c.Nom), c.Element) << c.Nom;
}

std::string ParserXml(const std::string& AOctets, std::vector<std::string>* AValeurs = nullptr) {
  xmlDocPtr doc = xmlReadMemory(AOctets.data(), static_cast<int>(AOctets.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return "<malformé>";
  xmlNodePtr racine = xmlDocGetRootElement(doc);
  xmlChar* nom = xmlGetProp(racine, reinterpret_cast<const xmlChar*>("nom"));
  std::string resultat = nom ? reinterpret_cast<const char*>(nom) : "";
  xmlFree(nom);
  if (AValeurs) {
    for (xmlNodePtr r = racine->children; r; r = r->next) {
      if (r->type != XML_ELEMENT_NODE) continue;
      for (xmlNodePtr c = r->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        xmlChar* t = xmlNodeGetContent(c);
        AValeurs->push_back(reinterpret_cast<const char*>(t));
        xmlFree(t);
      }
    }
  }
  xmlFreeDoc(doc);
  return resultat;
}

TEST(CibleExportTxtXML, DocumentEtDeclarations) {
  {
    TMemoryStream flux;
    TExportLignes exp({"Nom (Élève)", "Vide"}, {{"a<b>&c", ""}});
    TCibleExportTxtXML cible(flux, TEncodage::UTF8(), nullptr);
    Exporter(cible, exp, "Mes élèves");
    EXPECT_EQ(Octets(flux),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><TABLE nom=\"Mes_élèves\">\r\n"
              "<Mes_eleves numero=\"1\">\r\n<Nom_Eleve>a&lt;b&gt;&amp;c</Nom_Eleve>\r\n<Vide/>\r\n</Mes_eleves>\r\n\r\n"
              "</TABLE>\r\n");
    EXPECT_EQ(ParserXml(Octets(flux)), "Mes_élèves");
  }
  struct Cas {
    const TEncodage* Encodage;
    std::string Debut;
  };
  const Cas cas[] = {
      {&TEncodage::UTF8AvecBom(), "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"},
      {&TEncodage::Unicode(), "\xFF\xFE<\0?\0x\0m\0l\0"},
      {&TEncodage::Ansi(), "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>"},
  };
  for (const Cas& c : cas) {
    TMemoryStream flux;
    TExportLignes exp({"Œuvre", "Prix"}, {{"€ œ é", "1"}, {"x", "2"}});
    TCibleExportTxtXML cible(flux, *c.Encodage, nullptr);
    Exporter(cible, exp, "Table \"A&B\"");
    const std::string octets = Octets(flux);
    EXPECT_EQ(octets.substr(0, c.Debut.size()), c.Debut) << c.Encodage->Nom();
    std::vector<std::string> valeurs;
    EXPECT_EQ(ParserXml(octets, &valeurs), "Table_\"A&B\"") << c.Encodage->Nom();
    EXPECT_EQ(valeurs, (std::vector<std::string>{"€ œ é", "1", "x", "2"})) << c.Encodage->Nom();
  }
  // UTF-16: the declaration itself.
  TMemoryStream flux;
  TExportLignes exp({"a"}, {});
  TCibleExportTxtXML cible(flux, TEncodage::Unicode(), nullptr);
  Exporter(cible, exp);
  std::string octets = Octets(flux);
  EXPECT_EQ(TEncodage::Unicode().Decoder(reinterpret_cast<const uint8_t*>(octets.data()) + 2, octets.size() - 2),
            "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?><TABLE nom=\"T\">\r\n</TABLE>\r\n");
}

TEST(CibleExportTxtXML, CaracteresInterditsRetires) {
  TMemoryStream flux;
  TExportLignes exp({"a"}, {{std::string("x\x01y\x1Fz\t\xEF\xBF\xBE!", 10)}});
  TCibleExportTxtXML cible(flux, TEncodage::UTF8(), nullptr);
  Exporter(cible, exp, std::string("r\x02s", 3));
  std::vector<std::string> valeurs;
  EXPECT_EQ(ParserXml(Octets(flux), &valeurs), "rs");
  EXPECT_EQ(valeurs, (std::vector<std::string>{"xyz\t!"}));
}

// Random values made of letters, separators, quotes, tabs, CR, LF and a few accented letters.
std::vector<std::vector<std::string>> LignesAleatoires(uint32_t AGraine, size_t ANombre, size_t AColonnes) {
  static const char* const morceaux[] = {"a",  "Z",    "9", " ", ";", ",", "\"", "\t",   "\r",
                                         "\n", "\r\n", "é", "€", "œ", "<", "&",  "\"\"", ";\""};
  std::mt19937 alea(AGraine);
  std::vector<std::vector<std::string>> lignes(ANombre);
  for (auto& ligne : lignes) {
    for (size_t c = 0; c < AColonnes; ++c) {
      std::string v;
      const size_t n = alea() % 8;
      for (size_t k = 0; k < n; ++k) v += morceaux[alea() % std::size(morceaux)];
      ligne.push_back(std::move(v));
    }
  }
  return lignes;
}

TEST(AllerRetourTexte, DixMilleLignesAleatoiresReviennentEgales) {
  const auto lignes = LignesAleatoires(20261218, 10000, 4);
  const TEncodage* encodages[] = {&TEncodage::UTF8AvecBom(), &TEncodage::Unicode(), &TEncodage::Ansi()};
  for (const TEncodage* encodage : encodages) {
    for (char16_t separateur : {u';', u'\t', u','}) {
      TMemoryStream flux;
      TExportLignes exp({"c1", "c2", "c3", "c4"}, lignes);
      TCibleExportTxt cible(flux, *encodage, separateur, nullptr);
      cible.SetAvecEntete(true);
      Exporter(cible, exp);
      const auto relues = Importer(Octets(flux), 4, separateur, 1, -1, nullptr);
      ASSERT_EQ(relues.size(), lignes.size()) << encodage->Nom();
      EXPECT_TRUE(relues == lignes) << encodage->Nom() << " " << static_cast<int>(separateur);
    }
  }
}

TEST(AllerRetourTexte, ToutesLesSortiesXmlSontBienFormees) {
  auto lignes = LignesAleatoires(7, 10000, 3);
  for (auto& l : lignes) l[0] += std::string("\x01\x0B", 2);
  const TEncodage* encodages[] = {&TEncodage::UTF8AvecBom(), &TEncodage::Unicode(), &TEncodage::Ansi()};
  for (const TEncodage* encodage : encodages) {
    TMemoryStream flux;
    TExportLignes exp({"1er (n°)", "Nom ?", "Élève"}, lignes);
    TCibleExportTxtXML cible(flux, *encodage, nullptr);
    Exporter(cible, exp, "Racine <\"&'>");
    std::vector<std::string> valeurs;
    EXPECT_EQ(ParserXml(Octets(flux), &valeurs), "Racine_<\"&'>") << encodage->Nom();
    ASSERT_EQ(valeurs.size(), 30000u) << encodage->Nom();
    // The parser reads CR and CR LF as LF; the controls are gone.
    std::string attendu = lignes[17][1];
    for (size_t p; (p = attendu.find("\r\n")) != std::string::npos;) attendu.replace(p, 2, "\n");
    for (char& c : attendu)
      if (c == '\r') c = '\n';
    EXPECT_EQ(valeurs[17 * 3 + 1], attendu);
  }
}

TEST(PressePapiers, SansAffichageErreurClaire) {
  TMemoryStream flux;
  try {
    TCibleExportClipBoard cible(nullptr);
    FAIL() << "cible créée sans presse-papiers";
  } catch (const EExceptionImportExport& e) {
    EXPECT_EQ(e.Message(), "Presse-papiers indisponible sur un serveur sans affichage");
  }
  EXPECT_THROW(TSourceImportClipboard(u'\t', 0, nullptr), EExceptionImportExport);
}

TEST(PressePapiers, CibleEcritALaDestructionEtSourceLit) {
  TPressePapiersEssai presse;
  presse.Texte = u"ancien";
  {
    TExportLignes exp({"A", "B"}, {{"é", "x;y"}, {"", "2"}});
    TCibleExportClipBoard cible(nullptr);
    Exporter(cible, exp);
    EXPECT_EQ(presse.Ecritures, 0);
    EXPECT_EQ(presse.Texte, u"ancien");
  }
  EXPECT_EQ(presse.Ecritures, 1);
  EXPECT_EQ(presse.Texte, std::u16string(u"A\tB\r\né\tx;y\r\n\t2\r\n") + u'\0');
  // Read back through the clipboard source, header skipped.
  TSourceImportClipboard source(u'\t', 1, nullptr);
  TImportBrut import(2);
  TCorrespondanceImport corresp;
  source.InitialiserCorrespondance(corresp);
  import.Associer(corresp);
  import.LancerImport(source, corresp, {});
  EXPECT_EQ(import.Tuples, (std::vector<std::vector<std::string>>{{"é", "x;y"}, {"", "2"}}));
}

}  // namespace
}  // namespace korvo
