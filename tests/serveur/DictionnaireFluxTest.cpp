// The stream dictionary: its exact binary form, reading back by class name, streams read back at their start, a
// key read twice, and counts or sizes the bytes left cannot hold refused before anything is made.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormateurTexte.h"
#include "serveur/DictionnaireFlux.h"

namespace korvo::tests {
namespace {

using Octets = std::vector<uint8_t>;

void AjouterEntier(Octets& o, int32_t v) {
  const auto* p = reinterpret_cast<const uint8_t*>(&v);
  o.insert(o.end(), p, p + 4);
}
void AjouterTexte(Octets& o, const std::string& t) {
  AjouterEntier(o, static_cast<int32_t>(t.size()));
  o.insert(o.end(), t.begin(), t.end());
}

std::unique_ptr<TFluxSerialisable> Flux(const std::string& contenu) {
  auto flux = std::make_unique<TFluxSerialisable>();
  flux->WriteBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
  return flux;
}
std::string Contenu(TFluxSerialisable* flux) {
  return std::string(reinterpret_cast<const char*>(flux->Memory()), static_cast<size_t>(flux->GetSize()));
}

Octets Ecrire(TDictionnaireFlux& d) {
  TMemoryStream flux;
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  d.Serialiser(&f, TFSTout::Format());
  return flux.Bytes();
}
// Reads the dictionary's own form; every byte must be read.
void Lire(TDictionnaireFlux& d, const Octets& octets, bool avecExceptions = true) {
  TMemoryStream flux;
  if (!octets.empty()) flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetAvecExceptions(avecExceptions);
  d.Deserialiser(&f, TFSTout::Format());
  EXPECT_EQ(flux.Restant(), 0);
}

TEST(DictionnaireFlux, VideEcritSeulementLeNombreZero) {
  TDictionnaireFlux d;
  EXPECT_EQ(Ecrire(d), (Octets{0, 0, 0, 0}));
  TDictionnaireFlux lu;
  lu.SetFlux("reste", Flux("ancien"));
  Lire(lu, Octets{0, 0, 0, 0});
  EXPECT_EQ(lu.Nombre(), 0);
  EXPECT_EQ(lu.GetFlux("reste"), nullptr);
}

TEST(DictionnaireFlux, FormeExacteEtRelectureAuDebut) {
  TDictionnaireFlux d;
  d.SetFlux("IDFichier12", Flux("bonjour"));
  d.SetFlux("vide", Flux(""));
  d.GetFlux("IDFichier12")->SetPosition(3);
  Octets attendu;
  AjouterEntier(attendu, 2);
  AjouterTexte(attendu, "IDFichier12");
  AjouterTexte(attendu, "bonjour");
  AjouterTexte(attendu, "vide");
  AjouterEntier(attendu, 0);
  EXPECT_EQ(Ecrire(d), attendu);
  // Writing leaves each stream where its reader was.
  EXPECT_EQ(d.GetFlux("IDFichier12")->GetPosition(), 3);

  TDictionnaireFlux lu;
  Lire(lu, attendu);
  ASSERT_EQ(lu.Nombre(), 2);
  ASSERT_NE(lu.GetFlux("IDFichier12"), nullptr);
  EXPECT_EQ(Contenu(lu.GetFlux("IDFichier12")), "bonjour");
  EXPECT_EQ(lu.GetFlux("IDFichier12")->GetPosition(), 0);
  ASSERT_NE(lu.GetFlux("vide"), nullptr);
  EXPECT_EQ(lu.GetFlux("vide")->GetSize(), 0);
  EXPECT_EQ(lu.GetFlux("absent"), nullptr);
}

TEST(DictionnaireFlux, UneCleLueDeuxFoisGardeLaDerniere) {
  Octets octets;
  AjouterEntier(octets, 2);
  AjouterTexte(octets, "a");
  AjouterTexte(octets, "premier");
  AjouterTexte(octets, "a");
  AjouterTexte(octets, "second");
  TDictionnaireFlux lu;
  Lire(lu, octets);
  ASSERT_EQ(lu.Nombre(), 1);
  EXPECT_EQ(Contenu(lu.GetFlux("a")), "second");
  EXPECT_EQ(lu.GetFlux("a")->GetPosition(), 0);
}

TEST(DictionnaireFlux, RelueParSonNomDeClasse) {
  InitialiserDictionnaireFlux();
  TDictionnaireFlux d;
  d.SetFlux("pièce", Flux("\x01\x02\x03"));
  TMemoryStream flux;
  {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    f.EcrireObjet(&d, TFSTout::Format());
  }
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  std::unique_ptr<TDictionnaireFlux> lu(LireObjet<TDictionnaireFlux>(&f, TFSTout::Format()));
  ASSERT_TRUE(lu);
  EXPECT_EQ(flux.Restant(), 0);
  ASSERT_NE(lu->GetFlux("pièce"), nullptr);
  EXPECT_EQ(Contenu(lu->GetFlux("pièce")), "\x01\x02\x03");
}

// Counts and sizes that the bytes left cannot hold, with the formatter's exceptions on and off.
TEST(DictionnaireFlux, NombresQueLesOctetsRestantsNePeuventTenir) {
  Octets uneEntree;
  AjouterTexte(uneEntree, "k");
  AjouterTexte(uneEntree, "v");
  struct TCas {
    const char* Nom;
    Octets Octets_;
  };
  std::vector<TCas> cas;
  {
    Octets o;
    AjouterEntier(o, 0x7FFFFFFF);
    cas.push_back({"nombre immense", o});
  }
  {
    Octets o;
    AjouterEntier(o, -1);
    cas.push_back({"nombre négatif", o});
  }
  {
    Octets o;
    AjouterEntier(o, 2);
    o.insert(o.end(), uneEntree.begin(), uneEntree.end());
    cas.push_back({"une entrée de moins", o});
  }
  {
    Octets o;
    AjouterEntier(o, 1);
    AjouterTexte(o, "k");
    AjouterEntier(o, 1000);
    o.insert(o.end(), 4, 0);
    cas.push_back({"flux tronqué", o});
  }
  {
    Octets o;
    AjouterEntier(o, 1);
    AjouterEntier(o, 1000);
    o.insert(o.end(), 4, 0);
    cas.push_back({"clé tronquée", o});
  }
  for (const TCas& c : cas) {
    for (bool avecExceptions : {true, false}) {
      SCOPED_TRACE(std::string(c.Nom) + (avecExceptions ? " (exceptions)" : " (sans exceptions)"));
      TMemoryStream flux;
      flux.WriteBuffer(c.Octets_.data(), static_cast<int64_t>(c.Octets_.size()));
      flux.SetPosition(0);
      TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
      f.SetAvecExceptions(avecExceptions);
      TDictionnaireFlux d;
      EXPECT_THROW(d.Deserialiser(&f, TFSTout::Format()), EReadError);
    }
  }
}

TEST(DictionnaireFlux, FormateurNonBinaireRefuse) {
  TDictionnaireFlux d;
  TMemoryStream flux;
  TFormateurTexte f(&TEncodage::UTF8(), "", "", false, &flux);
  EXPECT_THROW(d.Serialiser(&f, TFSTout::Format()), EIntfCastError);
}

TEST(DictionnaireFlux, RemplacerLibereLAncienFlux) {
  TDictionnaireFlux d;
  d.SetFlux("a", Flux("un"));
  d.SetFlux("a", Flux("deux"));
  EXPECT_EQ(d.Nombre(), 1);
  EXPECT_EQ(Contenu(d.GetFlux("a")), "deux");
  d.SetFlux("a", nullptr);
  EXPECT_EQ(d.GetFlux("a"), nullptr);
}

}  // namespace
}  // namespace korvo::tests
