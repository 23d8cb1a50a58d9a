#include "serialisation/FormateurTexte.h"

#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <fstream>
#include <sstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/InfoType.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

enum TCouleurEssai : uint8_t { ceRouge, ceVert, ceBleu };
BOOST_DESCRIBE_ENUM(TCouleurEssai, ceRouge, ceVert, ceBleu)

namespace {

class TObjetTexteEssai : public TObjetSerialisable {
  KORVO_SERIALISABLE(TObjetTexteEssai, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override {
    f->EcrireInteger(42);
    f->EntrerSectionEcriture("Section");
    f->EcrireString("texte");
    f->SortirSectionEcriture();
  }
};

// A text formatter reading from a list of texts, to check the conversions of reading.
class TLecteurEssai : public TCustomFormateurTexte {
 public:
  TLecteurEssai() : TCustomFormateurTexte(nullptr, "", false, nullptr) {}
  int32_t LireTexte(std::string& texte) override {
    texte = Texte;
    return static_cast<int32_t>(texte.size());
  }
  int32_t EntrerSectionEcriture(std::string_view) override { return 0; }
  int32_t EntrerSectionLecture(std::string_view) override { return 0; }
  int32_t SortirSectionEcriture() override { return 0; }
  int32_t SortirSectionLecture() override { return 0; }
  std::string Texte;
};

std::string Contenu(TMemoryStream& f) {
  auto o = f.Bytes();
  return std::string(o.begin(), o.end());
}

TEST(FormateurTexte, ObjectDumpWithIndentationAndHeader) {
  DeclarerMetaInfoClasse<TObjetTexteEssai>();
  TMemoryStream flux;
  TFormateurTexte f(&TEncodage::UTF8(), "  ", "ENTETE\r\n", false, &flux);
  TObjetTexteEssai* o = Creer<TObjetTexteEssai>().release();
  f.EcrireObjet(o, TFSPourTrace::Format());
  o->Liberer();
  EXPECT_EQ(Contenu(flux),
            "ENTETE\r\nObjet\r\n  NomMetaInfo\r\n    TOBJETTEXTEESSAI\r\n  42\r\n  Section\r\n    texte\r\n");
  EXPECT_EQ(f.IndentationCourante(), "");
  f.SortirSectionEcriture();  // more closes than opens leave it empty
  EXPECT_EQ(f.IndentationCourante(), "");
}

TEST(FormateurTexte, ValuesAsText) {
  TMemoryStream flux;
  TFormateurTexte f(&TEncodage::UTF8(), "", "", false, &flux);
  f.EcrireString("");
  EXPECT_EQ(flux.GetSize(), 0);
  f.EcrireBoolean(true);
  f.EcrireDouble(0.1);
  f.EcrireExtended(3.25);
  f.EcrireDouble(1e20);
  f.EcrireShortInt(-128);
  f.EcrireDateTime(EncoderDateHeure(2013, 2, 10, 14, 5, 0, 0));
  f.EcrireGuid(Guid("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
  f.EcrireChar(u'é');
  TCouleurEssai c = ceVert;
  f.EcrireValeur(&c, InfoType<TCouleurEssai>());
  EXPECT_EQ(Contenu(flux),
            "true\r\n0.1\r\n3.25\r\n1E20\r\n-128\r\n2013-02-10T14:05:00\r\n{9F05F894-1D75-4419-9290-49726A62FAA8}\r\n"
            "é\r\nceVert\r\n");
  c = static_cast<TCouleurEssai>(7);
  EXPECT_THROW(f.EcrireValeur(&c, InfoType<TCouleurEssai>()), ERangeError);
}

TEST(FormateurTexte, FloatTexts) {
  EXPECT_EQ(FlottantEnTexte(0), "0");
  EXPECT_EQ(FlottantEnTexte(-2.5), "-2.5");
  EXPECT_EQ(FlottantEnTexte(123456789012345.0), "123456789012345");
  EXPECT_EQ(FlottantEnTexte(1234567890123456.0), "1.23456789012346E15");
  EXPECT_EQ(FlottantEnTexte(0.00001), "0.00001");
  EXPECT_EQ(FlottantEnTexte(0.0000015), "1.5E-6");
}

TEST(FormateurTexte, ReadingConversions) {
  TLecteurEssai l;
  uint8_t octet = 0;
  l.Texte = "256";
  EXPECT_THROW(l.LireByte(octet), EConvertError);
  int8_t court = 0;
  l.Texte = "-128";
  l.LireShortInt(court);
  EXPECT_EQ(court, -128);
  bool b = false;
  l.Texte = "True";
  EXPECT_THROW(l.LireBoolean(b), EConvertError);
  double d = 0;
  l.Texte = "0.5";
  l.LireDouble(d);
  EXPECT_EQ(d, 0.5);
  l.Texte = "2013/02/10 14h05m00";
  TDateTime dt;
  l.LireDateTime(dt);
  EXPECT_EQ(dt, EncoderDateHeure(2013, 2, 10, 14, 5, 0, 0));
  l.Texte = "2013-02";
  try {
    l.LireDateTime(dt);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Mauvais format");
  }
  char16_t c = 0;
  l.Texte = "ab";
  EXPECT_THROW(l.LireChar(c), EConvertError);
  TCouleurEssai couleur = ceRouge;
  l.Texte = "ceBleu";
  l.LireValeur(&couleur, InfoType<TCouleurEssai>());
  EXPECT_EQ(couleur, ceBleu);
  l.Texte = "ceNoir";
  EXPECT_THROW(l.LireValeur(&couleur, InfoType<TCouleurEssai>()), ERangeError);
  TGUID g;
  l.Texte = "{9F05F894-1D75-4419-9290-49726A62FAA8}";
  l.LireGuid(g);
  EXPECT_EQ(g, Guid("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
  TCustomFormateurTexte& base = l;
  std::string vide = "x";
  EXPECT_EQ(base.TCustomFormateurTexte::LireTexte(vide), 0);
  EXPECT_EQ(vide, "");
}

TEST(CacheFormateurFichierTexte, OneFormatterPerFileHeaderOnlyAtTheTop) {
  tests::DossierTemporaire d;
  const std::string a = (d / "a.log").string(), b = (d / "b.log").string();
  TCacheFormateurFichierTexte cache("# entete\r\n");
  TRef<IFormatter> f1 = cache.GetFormateur(a);
  f1->EcrireString("un");
  EXPECT_EQ(cache.GetFormateur(a).get(), f1.get());
  f1 = nullptr;
  cache.GetFormateur(b)->EcrireString("autre");
  cache.GetFormateur(a)->EcrireString("deux");
  cache.GetFormateur(b);
  std::ifstream in(a, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "# entete\r\nun\r\ndeux\r\n");
}

}  // namespace
}  // namespace korvo
