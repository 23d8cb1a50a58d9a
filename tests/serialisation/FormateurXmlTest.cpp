#include "serialisation/FormateurXml.h"

#include <gtest/gtest.h>

#include "serialisation/ObjetSerialisable.h"

namespace korvo {
namespace {

class TObjetXmlEssai : public TObjetSerialisable {
  KORVO_SERIALISABLE(TObjetXmlEssai, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override {
    f->EntrerSectionEcriture("Valeurs");
    f->EcrireInteger(Nombre);
    f->EcrireString(Texte);
    f->EcrireString(Vide);
    f->SortirSectionEcriture();
    f->EntrerSectionEcriture("Fin");
    f->EcrireDouble(Reel);
    f->SortirSectionEcriture();
  }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) override {
    f->EntrerSectionLecture("Valeurs");
    f->LireInteger(Nombre);
    f->LireString(Texte);
    f->LireString(Vide);
    f->SortirSectionLecture();
    f->EntrerSectionLecture("Fin");
    f->LireDouble(Reel);
    f->SortirSectionLecture();
  }
  int32_t Nombre = 0;
  std::string Texte, Vide;
  double Reel = 0;
};

std::string ContenuXml(TMemoryStream& f) {
  auto o = f.Bytes();
  return std::string(o.begin(), o.end());
}

std::string Message(auto&& appel) {
  try {
    appel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "pas d'erreur";
}

TEST(FormateurXml, WritesOneLineAfterMarkAndDeclarationAndReadsBack) {
  DeclarerMetaInfoClasse<TObjetXmlEssai>();
  TMemoryStream flux;
  TFormateurXml f(&flux);
  auto* o = Creer<TObjetXmlEssai>().release();
  o->Nombre = 7;
  o->Texte = "a<b & \"c\"";
  o->Reel = 2.5;
  f.EcrireObjet(o, TFSElements::Format());
  o->Liberer();
  EXPECT_EQ(ContenuXml(flux),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><Objet><NomMetaInfo>TOBJETXMLESSAI</NomMetaInfo>"
            "<Valeurs>7a&lt;b &amp; \"c\"</Valeurs><Fin>2.5</Fin></Objet>");
  // Adjacent values merge into one text node when parsed: read a document written value by value instead.
  TMemoryStream flux2;
  {
    TFormateurXml e(&flux2);
    auto* p = Creer<TObjetXmlEssai>().release();
    p->Nombre = 7;
    p->Reel = 2.5;
    e.EcrireObjet(p, TFSElements::Format());
    p->Liberer();
  }
  flux2.SetPosition(0);
  TFormateurXml l(&flux2);
  TObjetXmlEssai* lu = LireObjet<TObjetXmlEssai>(&l, TFSElements::Format());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->Nombre, 7);
  EXPECT_EQ(lu->Texte, "");
  EXPECT_EQ(lu->Reel, 2.5);
  lu->Liberer();
}

TEST(FormateurXml, EntitiesComeBackDecoded) {
  TMemoryStream flux;
  {
    TFormateurXml f(&flux);
    f.EntrerSectionEcriture("r");
    f.EntrerSectionEcriture("a");
    f.EcrireString("x < y & z");
    f.SortirSectionEcriture();
    f.EntrerSectionEcriture("b");
    f.SortirSectionEcriture();
    f.SortirSectionEcriture();
  }
  flux.SetPosition(0);
  TFormateurXml l(&flux);
  std::string texte;
  l.EntrerSectionLecture("r");
  l.EntrerSectionLecture("a");
  l.LireString(texte);
  EXPECT_EQ(texte, "x < y & z");
  l.LireString(texte);  // no text node: empty, the cursor stays
  EXPECT_EQ(texte, "");
  EXPECT_EQ(l.EntrerSectionLecture("b"), 0);
}

TEST(FormateurXml, Errors) {
  TFormateurXml f(nullptr);
  f.EntrerSectionEcriture("a");
  f.SortirSectionEcriture();
  EXPECT_EQ(Message([&] { f.SortirSectionEcriture(); }), "Des balises XML ouvrantes et fermantes ne concordent pas.");

  TMemoryStream malForme;
  malForme.WriteBuffer("<a><b></a>", 10);
  malForme.SetPosition(0);
  TFormateurXml m(&malForme);
  std::string t;
  EXPECT_EQ(Message([&] { m.LireString(t); }), "XML mal formé");

  TMemoryStream casse;
  casse.WriteBuffer("<Objet/>", 8);
  casse.SetPosition(0);
  TFormateurXml c(&casse);
  EXPECT_EQ(Message([&] { c.EntrerSectionLecture("objet"); }), "Type de noeud inattendu");
}

}  // namespace
}  // namespace korvo
