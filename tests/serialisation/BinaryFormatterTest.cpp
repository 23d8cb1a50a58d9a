#include "serialisation/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "OctetsEssai.h"
#include "serialisation/InfoType.h"
#include "serialisation/ObjetSerialisable.h"
#include "serialisation/Resultat.h"

namespace korvo {
namespace {

using tests::Chaine;
using tests::Hexa;
using tests::Octets;
using tests::operator+;

// A serialisable object with an integer, a text and an optional child.
class TNoeudEssai : public TObjetSerialisable {
  KORVO_SERIALISABLE(TNoeudEssai, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  ~TNoeudEssai() override {
    if (Enfant) Enfant->Liberer();
  }
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation format) override {
    f->EntrerSectionEcriture("Valeurs");
    f->EcrireInteger(Nombre);
    f->EcrireString(Texte);
    f->SortirSectionEcriture();
    f->EcrireObjet(Enfant, format);
  }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) override {
    f->EntrerSectionLecture("Valeurs");
    f->LireInteger(Nombre);
    f->LireString(Texte);
    f->SortirSectionLecture();
    Enfant = LireObjet<TNoeudEssai>(f, format);
  }
  int32_t Nombre = 0;
  std::string Texte;
  TNoeudEssai* Enfant = nullptr;
};

// Registered, but not a node.
class TAutreEssai : public TObjetSerialisable {
  KORVO_SERIALISABLE(TAutreEssai, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
};

// A class whose meta-information exists (it was written) but that was never declared for reading.
class TNonDeclare : public TNoeudEssai {
  KORVO_CLASSE(TNonDeclare, TNoeudEssai)
 public:
  using TNoeudEssai::TNoeudEssai;
};

class FormateurBinaire : public testing::Test {
 protected:
  void SetUp() override {
    DeclarerMetaInfoClasse<TNoeudEssai>();
    DeclarerMetaInfoClasse<TAutreEssai>();
  }
  TMemoryStream Flux;
  Octets Contenu() const { return Flux.Bytes(); }
  void Charger(const Octets& octets) {
    Flux.Clear();
    Flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    Flux.SetPosition(0);
  }
};

TEST_F(FormateurBinaire, ObjetNilEstLeNomNIL) {
  TBinaryFormatter f(nullptr, false, &Flux);
  f.EcrireObjet(nullptr, TFSTout::Format());
  EXPECT_EQ(Contenu(), Hexa("03000000 4E494C"));
  Flux.SetPosition(0);
  EXPECT_EQ(f.LireObjet(TFSTout::Format(), TNoeudEssai::ClasseStatique()), nullptr);
  EXPECT_EQ(Flux.Restant(), 0);
}

TEST_F(FormateurBinaire, ObjetEstSonNomEnMajusculesPuisSesValeurs) {
  TNoeudEssai* racine = Creer<TNoeudEssai>().release();
  racine->Nombre = 7;
  racine->Texte = "é";
  racine->Enfant = Creer<TNoeudEssai>().release();
  racine->Enfant->Nombre = -1;
  {
    TBinaryFormatter f(nullptr, false, &Flux);
    f.EcrireObjet(racine, TFSTout::Format());
  }
  // No byte for the sections; the child follows its parent's values.
  const Octets attendu = Chaine("TNOEUDESSAI") + Hexa("07000000 02000000 C3A9") + Chaine("TNOEUDESSAI") +
                         Hexa("FFFFFFFF 00000000") + Chaine("NIL");
  EXPECT_EQ(Contenu(), attendu);
  racine->Liberer();

  Flux.SetPosition(0);
  TBinaryFormatter lecteur(nullptr, false, &Flux);
  TNoeudEssai* lu = LireObjet<TNoeudEssai>(&lecteur, TFSTout::Format());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->Nombre, 7);
  EXPECT_EQ(lu->Texte, "é");
  ASSERT_NE(lu->Enfant, nullptr);
  EXPECT_EQ(lu->Enfant->Nombre, -1);
  EXPECT_EQ(lu->Enfant->Enfant, nullptr);
  EXPECT_EQ(Flux.Restant(), 0);
  lu->Liberer();
}

TEST_F(FormateurBinaire, NomLuSansEgardALaCasse) {
  Charger(Chaine("tnoeudessai") + Hexa("05000000 00000000") + Chaine("NIL"));
  TBinaryFormatter f(nullptr, false, &Flux);
  TNoeudEssai* lu = LireObjet<TNoeudEssai>(&f, TFSTout::Format());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->Nombre, 5);
  lu->Liberer();
}

TEST_F(FormateurBinaire, ClasseInconnueOuInattendueRefusee) {
  struct Cas {
    const char* nom;
    Octets octets;
    const char* message;
  };
  // TNonDeclare's meta-information exists once an object of it was written, but it has no instanciator.
  TNonDeclare* nonDeclare = Creer<TNonDeclare>().release();
  {
    TMemoryStream poubelle;
    TBinaryFormatter f(nullptr, false, &poubelle);
    f.EcrireObjet(nonDeclare, TFSTout::Format());
  }
  nonDeclare->Liberer();
  const Cas cas[] = {
      {"inconnue", Chaine("TINCONNUE"), "Les méta-informations de nom \"TINCONNUE\" sont incomplètes ou manquantes."},
      {"autre branche", Chaine("TAUTREESSAI"),
       "Les méta-informations de nom \"TAUTREESSAI\" sont incomplètes ou manquantes."},
      {"interface", Chaine("IFSTout"), "Les méta-informations de nom \"IFSTout\" sont incomplètes ou manquantes."},
      {"sans instanciateur", Chaine("TNONDECLARE"),
       "Pas d'instanciateur pour les méta-informations de nom TNONDECLARE"},
  };
  for (const Cas& c : cas) {
    Charger(c.octets);
    TBinaryFormatter f(nullptr, false, &Flux);
    try {
      f.LireObjet(TFSTout::Format(), TNoeudEssai::ClasseStatique());
      ADD_FAILURE() << c.nom;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message) << c.nom;
    }
  }
}

// The class read is checked against each reading's expected class, the same name accepted by one and refused by
// another; an object that its references cannot free (an exception) is refused as an interface, and freed.
TEST_F(FormateurBinaire, ClasseVerifieeAChaqueLecture) {
  const std::string refus = "Les méta-informations de nom \"TNOEUDESSAI\" sont incomplètes ou manquantes.";
  struct Cas {
    TClasse attendue;
    const char* message;  // nullptr: read
  };
  const Cas cas[] = {{TNoeudEssai::ClasseStatique(), nullptr},
                     {TAutreEssai::ClasseStatique(), refus.c_str()},
                     {TObjetSerialisable::ClasseStatique(), nullptr},
                     {TAutreEssai::ClasseStatique(), refus.c_str()},
                     {TNoeudEssai::ClasseStatique(), nullptr}};
  TBinaryFormatter f(nullptr, false, &Flux);
  for (const Cas& c : cas) {
    Charger(Chaine("TNOEUDESSAI") + Hexa("05000000 00000000") + Chaine("NIL"));
    try {
      TObjet* lu = f.LireObjet(TFSTout::Format(), c.attendue);
      ASSERT_EQ(c.message, nullptr) << c.attendue->Nom;
      ASSERT_TRUE(lu && lu->Est<TNoeudEssai>());
      EXPECT_EQ(static_cast<TNoeudEssai*>(lu)->Nombre, 5);
      EXPECT_EQ(Flux.Restant(), 0);
      static_cast<TNoeudEssai*>(lu)->Liberer();
    } catch (const Exception& e) {
      ASSERT_NE(c.message, nullptr) << c.attendue->Nom;
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  Charger(Chaine("ERESULTAT") + Chaine("écrit") + Chaine("NIL"));
  try {
    (void)f.LireInterface(TFSTout::Format(), EExceptionSerialisable::ClasseStatique());
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "Un objet de la classe EResultat ne se lit pas comme une interface : il n'est pas libéré par ses "
              "références");
  }
}

TEST_F(FormateurBinaire, ObjetNonInterfaceRefuseALEcriture) {
  TStream* flux = new TMemoryStream();
  TBinaryFormatter f(nullptr, false, &Flux);
  try {
    f.EcrireObjet(flux, TFSTout::Format());
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "La classe TMemoryStream n'implémente pas IInterface");
  }
  delete flux;
}

TEST_F(FormateurBinaire, ValeursSimplesAllerRetour) {
  const TGUID guid = Guid("{01020304-0506-0708-090A-0B0C0D0E0F10}");
  {
    TBinaryFormatter f(nullptr, false, &Flux);
    EXPECT_EQ(f.EcrireBoolean(true), 1);
    EXPECT_EQ(f.EcrireChar(u'é'), 2);
    EXPECT_EQ(f.EcrireShortInt(-5), 1);
    EXPECT_EQ(f.EcrireSmallInt(-300), 2);
    EXPECT_EQ(f.EcrireLongInt(-70000), 4);
    EXPECT_EQ(f.EcrireInt64(-(int64_t{1} << 40)), 8);
    EXPECT_EQ(f.EcrireInteger(42), 4);
    EXPECT_EQ(f.EcrireByte(200), 1);
    EXPECT_EQ(f.EcrireWord(60000), 2);
    EXPECT_EQ(f.EcrireLongWord(4000000000u), 4);
    EXPECT_EQ(f.EcrireCardinal(7), 4);
    EXPECT_EQ(f.EcrireSingle(1.5f), 4);
    EXPECT_EQ(f.EcrireDouble(-2.25), 8);
    EXPECT_EQ(f.EcrireExtended(0.1), 10);
    EXPECT_EQ(f.EcrireReal(3.5), 8);
    EXPECT_EQ(f.EcrireDateTime(TDateTime(45000.5)), 8);
    EXPECT_EQ(f.EcrireString("Élève"), 4 + 7);
    EXPECT_EQ(f.EcrireString(""), 4);
    EXPECT_EQ(f.EcrireGuid(guid), 16);
    EXPECT_EQ(f.EcrireClasse(TNoeudEssai::ClasseStatique()), 4 + 11);
    EXPECT_EQ(f.EcrireClasse(nullptr), 4 + 3);
    const uint8_t tampon[3] = {9, 8, 7};
    EXPECT_EQ(f.EcrireBuffer(tampon, 3), 3);
  }
  EXPECT_EQ(Flux.GetSize(), 1 + 2 + 1 + 2 + 4 + 8 + 4 + 1 + 2 + 4 + 4 + 4 + 8 + 10 + 8 + 8 + 11 + 4 + 16 + 15 + 7 + 3);
  Flux.SetPosition(0);
  TBinaryFormatter f(nullptr, false, &Flux);
  bool b = false;
  char16_t c = 0;
  int8_t si = 0;
  int16_t sm = 0;
  int32_t li = 0, in = 0;
  int64_t i64 = 0;
  uint8_t by = 0;
  uint16_t w = 0;
  uint32_t lw = 0, ca = 0;
  float s = 0;
  double d = 0, r = 0;
  TDateTime dt;
  long double e = 0;
  std::string t1, t2 = "x";
  TGUID g;
  TClasse k1 = nullptr, k2 = TObjet::ClasseStatique();
  uint8_t tampon[3] = {};
  f.LireBoolean(b), f.LireChar(c), f.LireShortInt(si), f.LireSmallInt(sm), f.LireLongInt(li), f.LireInt64(i64);
  f.LireInteger(in), f.LireByte(by), f.LireWord(w), f.LireLongWord(lw), f.LireCardinal(ca), f.LireSingle(s);
  f.LireDouble(d), f.LireExtended(e), f.LireReal(r), f.LireDateTime(dt);
  EXPECT_EQ(f.LireString(t1), 11);
  EXPECT_EQ(f.LireString(t2), 4);
  f.LireGuid(g), f.LireClasse(k1), f.LireClasse(k2);
  EXPECT_EQ(f.LireBuffer(tampon, 3), 3);
  EXPECT_TRUE(b);
  EXPECT_EQ(c, u'é');
  EXPECT_EQ(si, -5);
  EXPECT_EQ(sm, -300);
  EXPECT_EQ(li, -70000);
  EXPECT_EQ(i64, -(int64_t{1} << 40));
  EXPECT_EQ(in, 42);
  EXPECT_EQ(by, 200);
  EXPECT_EQ(w, 60000);
  EXPECT_EQ(lw, 4000000000u);
  EXPECT_EQ(ca, 7u);
  EXPECT_EQ(s, 1.5f);
  EXPECT_EQ(d, -2.25);
  EXPECT_EQ(static_cast<double>(e), 0.1);
  EXPECT_EQ(r, 3.5);
  EXPECT_EQ(dt.Valeur(), 45000.5);
  EXPECT_EQ(t1, "Élève");
  EXPECT_EQ(t2, "");
  EXPECT_EQ(g, guid);
  EXPECT_EQ(k1, TNoeudEssai::ClasseStatique());
  EXPECT_EQ(k2, nullptr);
  EXPECT_EQ(Octets(tampon, tampon + 3), (Octets{9, 8, 7}));
  EXPECT_EQ(Flux.Restant(), 0);
}

TEST_F(FormateurBinaire, OctetsDesValeursPetitBoutiste) {
  TBinaryFormatter f(nullptr, false, &Flux);
  f.EcrireSmallInt(0x0102);
  f.EcrireLongWord(0x01020304);
  f.EcrireDouble(1.0);
  f.EcrireExtended(1.0L);
  f.EcrireExtended(-2.0L);
  f.EcrireGuid(Guid("{01020304-0506-0708-090A-0B0C0D0E0F10}"));
  EXPECT_EQ(Contenu(), Hexa("0201 04030201 000000000000F03F 0000000000000080FF3F 0000000000000080 00C0"
                            "04030201 0605 0807 090A0B0C0D0E0F10"));
}

TEST(Extended, DoubleRelueAuBitPres) {
  const double valeurs[] = {0.0,
                            -0.0,
                            1.0,
                            0.1,
                            -123456.789,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            45000.123456789};
  for (double v : valeurs) {
    const auto octets = EncoderExtended(v);
    const double relu = static_cast<double>(DecoderExtended(octets.data()));
    EXPECT_EQ(std::memcmp(&relu, &v, sizeof v), 0) << v;
  }
  EXPECT_TRUE(std::isnan(DecoderExtended(EncoderExtended(std::nan("")).data())));
  // The extremes of the 80-bit format itself, denormals included.
  for (long double v : {std::numeric_limits<long double>::max(), std::numeric_limits<long double>::min(),
                        std::numeric_limits<long double>::denorm_min(), 1.0L / 3}) {
    EXPECT_EQ(DecoderExtended(EncoderExtended(v).data()), v);
    // The same 10 bytes as the processor's own layout of the value.
    uint8_t natif[sizeof(long double)];
    std::memcpy(natif, &v, sizeof v);
    EXPECT_EQ(std::memcmp(natif, EncoderExtended(v).data(), 10), 0);
  }
}

TEST_F(FormateurBinaire, LectureCourte) {
  Charger(Hexa("0102"));
  TBinaryFormatter f(nullptr, false, &Flux);
  int32_t v = 99;
  try {
    f.LireInteger(v);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Erreur de lecture du flux");
  }
  EXPECT_EQ(v, 99);
  f.SetAvecExceptions(false);
  Flux.SetPosition(0);
  EXPECT_EQ(f.LireInteger(v), -1);
  EXPECT_EQ(v, 99);
  // A string count beyond the bytes left raises whatever the flag, before anything is allocated.
  Charger(Hexa("FFFFFF7F 41"));
  std::string texte;
  EXPECT_THROW(f.LireString(texte), EReadError);
  // A negative or zero count is the empty string.
  Charger(Hexa("FEFFFFFF"));
  EXPECT_EQ(f.LireString(texte), 4);
  EXPECT_EQ(texte, "");
}

TEST_F(FormateurBinaire, EcritureCourte) {
  // A stream that refuses every byte.
  class TFluxPlein : public TStream {
   public:
    int64_t Read(void*, int64_t) override { return 0; }
    int64_t Write(const void*, int64_t) override { return 0; }
    int64_t Seek(int64_t, TOrigineFlux) override { return 0; }
    void SetSize(int64_t) override {}
  } plein;
  TBinaryFormatter f(nullptr, false, &plein);
  try {
    f.EcrireInteger(1);
    ADD_FAILURE();
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message(), "Erreur d'écriture dans le flux");
  }
  f.SetAvecExceptions(false);
  EXPECT_EQ(f.EcrireInteger(1), -1);
  EXPECT_EQ(f.EcrireString("abc"), -1);
}

TEST_F(FormateurBinaire, FluxEntierEtAjoutALaPosition) {
  TBytesStream source({1, 2, 3});
  source.SetPosition(1);
  TBinaryFormatter f(nullptr, false, &Flux);
  EXPECT_EQ(f.EcrireFlux(&source), 7);
  EXPECT_EQ(source.GetPosition(), 3);
  EXPECT_EQ(Contenu(), Hexa("03000000 010203"));
  Flux.SetPosition(0);
  TBytesStream cible({9, 9});
  cible.SetPosition(1);
  EXPECT_EQ(f.LireFlux(&cible), 7);
  EXPECT_EQ(cible.Bytes(), (Octets{9, 1, 2, 3}));
}

TEST_F(FormateurBinaire, FluxFichier) {
  // The same bytes through a stream that is not in memory.
  const std::string chemin = testing::TempDir() + "/formateur_binaire.bin";
  {
    TFileStream fichier(chemin, TModeFichier::Creation);
    TBinaryFormatter f(nullptr, false, &fichier);
    f.EcrireString("abc");
    f.EcrireInteger(5);
  }
  TFileStream fichier(chemin, TModeFichier::Lecture);
  TBinaryFormatter f(nullptr, false, &fichier);
  std::string texte;
  int32_t n = 0;
  f.LireString(texte);
  f.LireInteger(n);
  EXPECT_EQ(texte, "abc");
  EXPECT_EQ(n, 5);
  EXPECT_THROW(f.LireInteger(n), EReadError);
}

// Byte arrays: the memory stream's whole copy and the file stream's byte-by-byte path write and read the same
// bytes (the count, then the bytes); a count beyond the bytes left is refused.
TEST_F(FormateurBinaire, TableauxDOctetsMemeFormeEnMemoireEtSurFichier) {
  const std::string chemin = testing::TempDir() + "/formateur_binaire_octets.bin";
  const std::vector<uint8_t> octets{0x00, 0x7F, 0x80, 0xFF, 0x41};
  const std::vector<int8_t> signes{-1, 0, 1, -128};
  const std::vector<uint8_t> vide;
  const Octets attendu = Hexa("05000000 007F80FF41 04000000 FF000180 00000000");
  {
    TBinaryFormatter f(nullptr, false, &Flux);
    EXPECT_EQ(f.EcrireValeur(&octets, InfoType<std::vector<uint8_t>>()), 9);
    EXPECT_EQ(f.EcrireValeur(&signes, InfoType<std::vector<int8_t>>()), 8);
    EXPECT_EQ(f.EcrireValeur(&vide, InfoType<std::vector<uint8_t>>()), 4);
  }
  EXPECT_EQ(Contenu(), attendu);
  {
    TFileStream fichier(chemin, TModeFichier::Creation);
    TBinaryFormatter f(nullptr, false, &fichier);
    f.EcrireValeur(&octets, InfoType<std::vector<uint8_t>>());
    f.EcrireValeur(&signes, InfoType<std::vector<int8_t>>());
    f.EcrireValeur(&vide, InfoType<std::vector<uint8_t>>());
  }
  TFileStream fichier(chemin, TModeFichier::Lecture);
  for (TStream* flux : {static_cast<TStream*>(&Flux), static_cast<TStream*>(&fichier)}) {
    flux->SetPosition(0);
    TBinaryFormatter f(nullptr, false, flux);
    std::vector<uint8_t> lus{9, 9};
    std::vector<int8_t> signesLus;
    std::vector<uint8_t> videLu{1};
    EXPECT_EQ(f.LireValeur(&lus, InfoType<std::vector<uint8_t>>()), 9);
    EXPECT_EQ(f.LireValeur(&signesLus, InfoType<std::vector<int8_t>>()), 8);
    EXPECT_EQ(f.LireValeur(&videLu, InfoType<std::vector<uint8_t>>()), 4);
    EXPECT_EQ(lus, octets);
    EXPECT_EQ(signesLus, signes);
    EXPECT_TRUE(videLu.empty());
  }
  Charger(Hexa("06000000 0102030405"));
  TBinaryFormatter f(nullptr, false, &Flux);
  std::vector<uint8_t> lus;
  EXPECT_THROW(f.LireValeur(&lus, InfoType<std::vector<uint8_t>>()), EReadError);
}

// ---- TBinaryFormatterWithSize ----

TEST_F(FormateurBinaire, AvecTailleChaqueValeurPrecedeeDeSaTaille) {
  {
    TBinaryFormatterWithSize f(nullptr, false, &Flux);
    EXPECT_EQ(f.TailleEnteteValeur(), 4);
    EXPECT_EQ(f.EcrireBoolean(true), 5);
    EXPECT_EQ(f.EcrireInt64(1), 12);
    EXPECT_EQ(f.EcrireString("ab"), 6);  // strings keep their single count
  }
  EXPECT_EQ(Contenu(), Hexa("01000000 01 08000000 0100000000000000 02000000 6162"));
}

TEST_F(FormateurBinaire, AvecTailleSectionDUnEntier) {
  {
    TBinaryFormatterWithSize f(nullptr, false, &Flux);
    f.EntrerSectionEcriture("S");
    f.EcrireInteger(0x11223344);
    EXPECT_EQ(f.SortirSectionEcriture(), 12);
    EXPECT_EQ(f.SortirSectionEcriture(), -1);  // none open
  }
  EXPECT_EQ(Contenu(), Hexa("08000000 04000000 44332211"));
  Flux.SetPosition(0);
  TBinaryFormatterWithSize f(nullptr, false, &Flux);
  int32_t v = 0;
  EXPECT_EQ(f.EntrerSectionLecture("S"), 12);
  EXPECT_EQ(f.LireInteger(v), 8);
  EXPECT_EQ(f.SortirSectionLecture(), 0);
  EXPECT_EQ(v, 0x11223344);
  EXPECT_EQ(Flux.GetPosition(), 12);
  EXPECT_EQ(f.SortirSectionLecture(), -1);
}

TEST_F(FormateurBinaire, AvecTailleLecteurQuiAttendMoinsSauteLaFinDeSection) {
  {
    TBinaryFormatterWithSize f(nullptr, false, &Flux);
    f.EntrerSectionEcriture("Ancienne");
    f.EcrireInteger(1);
    f.EntrerSectionEcriture("Ajout");
    f.EcrireString("nouveau");
    f.SortirSectionEcriture();
    f.EcrireDouble(2.5);
    f.SortirSectionEcriture();
    f.EcrireInteger(3);
  }
  Flux.SetPosition(0);
  TBinaryFormatterWithSize f(nullptr, false, &Flux);
  int32_t a = 0, b = 0;
  f.EntrerSectionLecture("Ancienne");
  f.LireInteger(a);
  f.SortirSectionLecture();  // the newer values are dropped
  f.LireInteger(b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(Flux.Restant(), 0);
}

TEST_F(FormateurBinaire, AvecTailleMauvaiseLargeur) {
  {
    TBinaryFormatterWithSize f(nullptr, false, &Flux);
    f.EcrireCardinal(5);
    f.EcrireWord(6);
  }
  Flux.SetPosition(0);
  TBinaryFormatterWithSize f(nullptr, false, &Flux);
  uint16_t w = 77;
  EXPECT_THROW(f.LireWord(w), EReadError);
  Flux.SetPosition(0);
  f.SetAvecExceptions(false);
  EXPECT_EQ(f.LireWord(w), -1);
  EXPECT_EQ(w, 77);
  EXPECT_EQ(f.LireWord(w), 6);  // the next read starts after the 4 stored bytes
  EXPECT_EQ(w, 6);
  // A stored size beyond the bytes left cannot be skipped: a read error whatever the flag.
  Charger(Hexa("FFFFFF00 01"));
  EXPECT_THROW(f.LireWord(w), EReadError);
}

TEST_F(FormateurBinaire, AvecTailleObjetsSansSections) {
  TNoeudEssai* noeud = Creer<TNoeudEssai>().release();
  noeud->Nombre = 1;
  TRef<IFormatter> f = CreerFormateurAvecTaille(nullptr, &Flux, false);
  f->EcrireObjet(noeud, TFSTout::Format());
  noeud->Liberer();
  // The class name has no section of its own; the node's own section is sized.
  EXPECT_EQ(Contenu(), Chaine("TNOEUDESSAI") + Hexa("0C000000 04000000 01000000 00000000") + Chaine("NIL"));
  Flux.SetPosition(0);
  TNoeudEssai* lu = LireObjet<TNoeudEssai>(f.get(), TFSTout::Format());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->Nombre, 1);
  lu->Liberer();
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

class TSansMeta : public TObjetInterfacable {
  KORVO_CLASSE(TSansMeta, TObjetInterfacable)
};

TEST(FormateurBinaireErreurs, ClasseEtInterfaceMalNommees) {
  // A registered interface name read where a class is expected.
  TBytesStream flux(tests::Chaine("IFSTout"));
  TBinaryFormatter f(nullptr, false, &flux);
  TClasse classe = nullptr;
  try {
    f.LireClasse(classe);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Le type IFSTout n'est pas une classe");
  }
  // An interfaced object that gives no class meta-information cannot be written.
  TSansMeta* objet = Creer<TSansMeta>().release();
  TMemoryStream sortie;
  TBinaryFormatter ecrivain(nullptr, false, &sortie);
  try {
    ecrivain.EcrireObjet(objet, TFSTout::Format());
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "L'interface ne supporte pas IAvecMetaInfoClasse");
  }
  objet->Liberer();
}

TEST(FormateurBinaireErreurs, ImbricationBornee) {
  // Results nested beyond the reader's depth limit are refused with the read error, not a stack overflow.
  tests::Octets octets;
  for (int i = 0; i < kProfondeurObjetsMax + 10; ++i)
    octets = tests::operator+(octets, tests::operator+(tests::Chaine("TRESULTAT"), tests::Hexa("01000000")));
  TBytesStream flux(octets);
  TBinaryFormatter f(nullptr, false, &flux);
  EXPECT_THROW(f.LireInterface(TFSTout::Format(), TResultat::ClasseStatique()), EReadError);
}

}  // namespace
}  // namespace korvo
