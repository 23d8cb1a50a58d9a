#include "serialisation/TableauxTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FluxSerialisable.h"

namespace korvo {
namespace {

std::vector<std::string> Elements(const TArrayOfString& t) {
  std::vector<std::string> v;
  for (const std::string& e : t) v.push_back(e);
  return v;
}

TProprio<TArrayOfString> Tableau(std::initializer_list<const char*> valeurs) {
  auto t = CreerProprio<TArrayOfString>(0, 100);
  for (const char* v : valeurs) t->Ajouter(v);
  return t;
}

TEST(TableauxTypes, AppendInsertSetAndOutOfRange) {
  auto t = Tableau({"b", "a"});
  EXPECT_FALSE(t->GetTrie());
  t->Inserer("c", 1);
  t->Inserer("x", 9);  // outside 0..count: ignored
  EXPECT_EQ(Elements(*t), (std::vector<std::string>{"b", "c", "a"}));
  t->SetElement(0, "d");
  EXPECT_EQ(t->GetElement(0), "d");
  EXPECT_EQ(t->GetElement(-1), "");
  EXPECT_TRUE(t->EstElementNul(5));
  EXPECT_EQ(t->GetTaille(), 100);  // grown by the increment from capacity 0
}

TEST(TableauxTypes, AlwaysSortedKeepsOrderAndRefusesPositionalChanges) {
  auto t = Tableau({"poire", "Abricot", "cerise"});
  t->SetToujoursTrie(true);
  EXPECT_EQ(Elements(*t), (std::vector<std::string>{"Abricot", "cerise", "poire"}));
  t->SetElement(0, "zzz");
  t->Inserer("zzz", 0);
  EXPECT_EQ(t->GetNombre(), 3);
  EXPECT_EQ(t->Ajouter("banane"), 1);
  EXPECT_EQ(Elements(*t), (std::vector<std::string>{"Abricot", "banane", "cerise", "poire"}));
  // Duplicates forbidden: the existing position, nothing inserted (case is ignored).
  t->SetDoublonsAutorises(false);
  EXPECT_FALSE(t->GetDoublonsAutorises());
  EXPECT_EQ(t->Ajouter("CERISE"), 2);
  EXPECT_EQ(t->GetNombre(), 4);
}

TEST(TableauxTypes, ForbiddingDuplicatesWhileEqualValuesArePresent) {
  auto t = Tableau({"a", "b", "A"});
  t->SetDoublonsAutorises(false);
  EXPECT_TRUE(t->GetToujoursTrie());
  EXPECT_TRUE(t->GetDoublonsAutorises());
}

TEST(TableauxTypes, SearchAndRemove) {
  auto t = Tableau({"a", "b", "a", "c", "a"});
  int32_t position = 0;
  EXPECT_TRUE(t->Chercher("c", 0, true, 0, position));
  EXPECT_EQ(position, 3);
  EXPECT_FALSE(t->Chercher("z", 0, false, 4, position));
  EXPECT_EQ(position, -1);
  EXPECT_FALSE(t->Chercher("a", 0, true, 7, position));
  EXPECT_EQ(position, 7);
  EXPECT_EQ(t->Retirer("a", 0), 0);
  EXPECT_EQ(t->Retirer("a", 1), 1);
  EXPECT_EQ(t->Retirer("a", -1), 2);
  EXPECT_EQ(Elements(*t), (std::vector<std::string>{"b", "c"}));
  EXPECT_FALSE(t->RetirerTout("a"));

  // Bisection once sorted: forwards the first not less, backwards the last not greater.
  auto trie = Tableau({"d", "b", "f"});
  trie->Trier(0, nullptr);
  EXPECT_FALSE(trie->Chercher("c", 0, true, 0, position));
  EXPECT_EQ(position, 1);
  EXPECT_FALSE(trie->Chercher("e", 0, false, 2, position));
  EXPECT_EQ(position, 1);
  EXPECT_TRUE(trie->Chercher("F", 0, true, 0, position));
  EXPECT_EQ(position, 2);
}

TEST(TableauxTypes, TypedParametersGiveAndTakeElements) {
  auto t = Tableau({"a", "b"});
  TRef<IParametreString> p = CreerParametreString("c", "P");
  EXPECT_EQ(t->AjouterParametre(p.get()), 2);
  t->GetParametre(0, p.get());
  EXPECT_EQ(p->GetValeur(), "a");
  int32_t position = 0;
  EXPECT_TRUE(t->ChercherParametre(p.get(), 0, true, 0, position, nullptr));
  EXPECT_EQ(position, 0);
  EXPECT_EQ(t->RetirerParametre(p.get(), -1), 1);
  TRef<IParametreInteger> entier = CreerParametreInteger(1, "N");
  EXPECT_THROW(t->AjouterParametre(entier.get()), EIntfCastError);
}

TEST(TableauxTypes, WrittenAndReadBack) {
  auto t = Tableau({"un", "deux", "trois"});
  t->SetIncrementTaille(7);
  t->SetLibererElements(true);
  t->SetToujoursTrie(true);
  TMemoryStream flux;
  {
    auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    f->EcrireObjet(t.get(), TFSTout::Format());
  }
  flux.SetPosition(0);
  auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
  TProprio<TArrayOfString> relu(LireObjet<TArrayOfString>(f.get(), TFSTout::Format()));
  ASSERT_TRUE(relu);
  EXPECT_EQ(Elements(*relu), Elements(*t));
  EXPECT_EQ(relu->GetTaille(), t->GetTaille());
  EXPECT_EQ(relu->GetIncrementTaille(), 7);
  EXPECT_TRUE(relu->GetLibererElements());
  EXPECT_TRUE(relu->GetToujoursTrie());
  EXPECT_TRUE(relu->GetTrie());
  EXPECT_TRUE(relu->GetDoublonsAutorises());
  EXPECT_EQ(relu->GetModeComparaison(), 0);

  // The trace form starts with the class name and the count.
  TMemoryStream trace;
  {
    auto ft = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &trace);
    relu->SerialiserPourTrace(ft.get(), TFSPourTrace::Format());
  }
  const std::vector<uint8_t> octets = trace.Bytes();
  const std::vector<uint8_t> debut{14,  0,   0,   0,   'T', 'A', 'r', 'r', 'a', 'y', 'O',
                                   'f', 'S', 't', 'r', 'i', 'n', 'g', 3,   0,   0,   0};
  ASSERT_GE(octets.size(), debut.size());
  EXPECT_EQ(std::vector<uint8_t>(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(debut.size())), debut);

  // Clone and copy.
  TProprio<TCustomArray> clone(relu->Cloner());
  EXPECT_EQ(Elements(static_cast<TArrayOfString&>(*clone)), Elements(*t));
}

TEST(TableauxTypes, CountBeyondTheBytesLeftIsRefused) {
  TMemoryStream flux;
  {
    auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    f->EcrireInteger(0x7FFFFFFF);  // capacity: a number only
    f->EcrireInteger(100);
    f->EcrireBoolean(false);
    f->EcrireBoolean(true);
    f->EcrireInteger(0);
    f->EcrireInterface(nullptr, TFSTout::Format());
    f->EcrireBoolean(false);
    f->EcrireBoolean(true);
    f->EcrireInteger(1000000);
  }
  flux.SetPosition(0);
  auto t = CreerProprio<TArrayOfString>(0, 100);
  auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
  EXPECT_THROW(t->Deserialiser(f.get(), TFSTout::Format()), EReadError);
}

// An array read as an interface (here an array whose comparison parameter is itself an array) is held by
// references only: it is freed with its last one, though its class makes objects that do not free themselves at
// zero (LeakSanitizer checks it at the end of the run).
TEST(TableauxTypes, ReadAsAnInterfaceFreedWithItsLastReference) {
  TMemoryStream flux;
  {
    auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    auto parametre = CreerProprio<TArrayOfString>(0, 100);
    parametre->Ajouter("p");
    f->EcrireInteger(4);
    f->EcrireInteger(4);
    f->EcrireBoolean(false);
    f->EcrireBoolean(false);
    f->EcrireInteger(0);
    f->EcrireInterface(dynamic_cast<IInterface*>(parametre.get()), TFSTout::Format());
    f->EcrireBoolean(false);
    f->EcrireBoolean(true);
    f->EcrireInteger(0);
  }
  flux.SetPosition(0);
  auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
  auto t = CreerProprio<TArrayOfString>(0, 100);
  t->Deserialiser(f.get(), TFSTout::Format());
  // The array alone, read as an interface.
  TMemoryStream seul;
  {
    auto g = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &seul);
    auto parametre = CreerProprio<TArrayOfString>(0, 100);
    g->EcrireInterface(dynamic_cast<IInterface*>(parametre.get()), TFSTout::Format());
  }
  seul.SetPosition(0);
  auto g = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &seul);
  TRef<IInterface> lu = g->LireInterface(TFSTout::Format(), TObjet::ClasseStatique());
  auto* objet = dynamic_cast<TObjetInterfacable*>(lu.get());
  ASSERT_TRUE(objet);
  EXPECT_TRUE(objet->LibererAZero());
}

// A serialisable stream is freed by its owner, not by references: read as an interface (alone, or as an array's
// comparison parameter as crafted bytes may ask) it is refused and freed at once, never left behind
// (LeakSanitizer checks it); read as an object, its owner gets it.
TEST(TableauxTypes, ObjectNotFreedByReferencesRefusedAsAnInterface) {
  auto ecrire = [](bool commeParametre) {
    TMemoryStream flux;
    auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    TFluxSerialisable contenu;
    contenu.WriteBuffer("octets", 6);
    if (commeParametre) {
      f->EcrireInteger(4);
      f->EcrireInteger(4);
      f->EcrireBoolean(false);
      f->EcrireBoolean(false);
      f->EcrireInteger(0);
    }
    f->EcrireInterface(dynamic_cast<IInterface*>(&contenu), TFSTout::Format());
    if (commeParametre) {
      f->EcrireBoolean(false);
      f->EcrireBoolean(true);
      f->EcrireInteger(0);
    }
    return flux.Bytes();
  };
  {
    TBytesStream octets(ecrire(false));
    auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &octets);
    EXPECT_THROW((void)f->LireInterface(TFSTout::Format(), TObjet::ClasseStatique()), Exception);
  }
  {
    TBytesStream octets(ecrire(true));
    auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &octets);
    auto t = CreerProprio<TArrayOfString>(0, 100);
    EXPECT_THROW(t->Deserialiser(f.get(), TFSTout::Format()), Exception);
  }
  TBytesStream octets(ecrire(false));
  auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &octets);
  std::unique_ptr<TFluxSerialisable> lu(LireObjet<TFluxSerialisable>(f.get(), TFSTout::Format()));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->Bytes().size(), 6u);
}

TEST(TableauxTypes, MetaInformationLinksArrayAndElementType) {
  TRef<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(TArrayOfString::ClasseStatique());
  TRef<IAvecMetaInfoTypeElements> elements = Supports<IAvecMetaInfoTypeElements>(meta);
  ASSERT_TRUE(elements);
  TRef<IMetaInfo> type = elements->GetMetaInfoTypeElements();
  ASSERT_TRUE(type);
  EXPECT_EQ(type->GetNom(), "STRING");
  TRef<IAvecClasseArray> retour = Supports<IAvecClasseArray>(type);
  ASSERT_TRUE(retour);
  EXPECT_EQ(retour->GetMetaInfoClasseArray(), meta.get());
  TRef<IInstanciateurArray> instanciateur = Supports<IInstanciateurArray>(meta);
  ASSERT_TRUE(instanciateur);
  TProprio<TArrayOfString> vide(dynamic_cast<TArrayOfString*>(instanciateur->InstancierArray()));
  ASSERT_TRUE(vide);
  EXPECT_EQ(vide->GetNombre(), 0);
  EXPECT_EQ(vide->GetIncrementTaille(), 100);
}

}  // namespace
}  // namespace korvo
