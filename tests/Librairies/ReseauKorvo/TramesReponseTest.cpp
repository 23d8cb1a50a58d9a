// Answers written once and framed where they were written leave as the bytes of the record path (the order written
// on a memory stream, its record, then its frame); a payload the cutter reassembled can be taken over by its
// receiver instead of copied.
#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "Librairies/ReseauKorvo/TramesEnPlace.h"
#include "platform/BoucleEvenements.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

// A request answered with `Taille` bytes: random ones (`Repetitif` false), or a short pattern repeated.
class TOrdreGrandeReponse : public TRequeteReseau {
  KORVO_SERIALISABLE(TOrdreGrandeReponse, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  int32_t Taille = 0;
  bool Repetitif = false;
  std::vector<uint8_t> Octets;
  std::string Texte;

  void Executer() override {
    Octets.resize(static_cast<size_t>(Taille));
    uint32_t x = 2463534242u;
    for (size_t i = 0; i < Octets.size(); ++i) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      Octets[i] = Repetitif ? static_cast<uint8_t>('a' + i % 7) : static_cast<uint8_t>(x);
    }
    Texte = "fin";
  }
  TypeSensOrdre SensAutorise() const override { return SO_LesDeux; }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override {
    TRequeteReseau::SerialiserRequete(f, format);
    f->EcrireLongInt(Taille);
    f->EcrireBoolean(Repetitif);
  }
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override {
    TRequeteReseau::DeserialiserRequete(f, format);
    f->LireLongInt(Taille);
    f->LireBoolean(Repetitif);
  }
  void SerialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) override {
    TRequeteReseau::SerialiserReponse(f, format);
    f->EcrireLongInt(static_cast<int32_t>(Octets.size()));
    if (!Octets.empty()) f->EcrireBuffer(Octets.data(), static_cast<int32_t>(Octets.size()));
    f->EcrireString(Texte);
  }
  void DeserialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) override {
    TRequeteReseau::DeserialiserReponse(f, format);
    int32_t n = 0;
    f->LireLongInt(n);
    Octets.resize(static_cast<size_t>(n));
    if (n) f->LireBuffer(Octets.data(), n);
    f->LireString(Texte);
  }
};

// The frame the record path makes of an executed order's answer.
void AjouterTrameAttendue(std::vector<uint8_t>& fil, TOrdreReseau& ordre, uint32_t idRequete) {
  TMemoryStream flux;
  {
    TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
    f->EcrireObjet(&ordre, TFSModeReponse::Format());
  }
  AjouterTrame(fil, EcrireEnregistrement({OT_Ordre, GEN_Reponse, idRequete, 0}, flux.Bytes()));
}

TEST(TrameReponse, LesOctetsSurLeFilSontCeuxDeLEnregistrementTrame) {
  InitialiserOrdresEssai();
  DeclarerMetaInfoClasse<TOrdreGrandeReponse>();
  std::vector<uint8_t> fil;
  size_t trames = 0;
  TCanalOrdres canal(
      SO_VersServeur,
      [](uint32_t, const TypeEnteteEnregistrement&, std::span<const uint8_t>) {
        ADD_FAILURE() << "réponse passée par l'enregistrement";
        return false;
      },
      [](uint32_t, const std::string& detail, bool) { ADD_FAILURE() << detail; });
  canal.SetEmissionTrame([&](uint32_t ident, const std::shared_ptr<const std::vector<uint8_t>>& trame) {
    EXPECT_EQ(ident, 5u);
    fil.insert(fil.end(), trame->begin(), trame->end());
    ++trames;
    return true;
  });
  struct TCas {
    int32_t Taille;
    bool Repetitif;
  };
  // Small; around the compression threshold; large raw (incompressible) and large compressed; several in a row.
  const TCas cas[] = {{0, false},  {3, true},        {500, true},     {600, false},
                      {600, true}, {300'000, false}, {300'000, true}, {2'000'000, false}};
  std::vector<uint8_t> attendu;
  uint32_t id = 0;
  for (const TCas& c : cas) {
    auto ordre = CreerProprio<TOrdreGrandeReponse>();
    ordre->Taille = c.Taille;
    ordre->Repetitif = c.Repetitif;
    canal.Recevoir(5, {OT_Ordre, GEN_Requete, ++id, 0}, TCanalOrdres::EcrireRequete(*ordre));
    ordre->Executer();
    AjouterTrameAttendue(attendu, *ordre, id);
  }
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
  EXPECT_EQ(trames, std::size(cas));
  ASSERT_EQ(fil.size(), attendu.size());
  EXPECT_TRUE(fil == attendu);
  // Both kinds of frame were made.
  EXPECT_EQ(attendu[1], kFormatTrameBrut);
  size_t compressees = 0;
  for (size_t i = 0; i < attendu.size();) {
    compressees += attendu[i + 1] == kFormatTrameZlib;
    const uint32_t n = attendu[i + 2] | attendu[i + 3] << 8 | attendu[i + 4] << 16 | uint32_t{attendu[i + 5]} << 24;
    i += kTailleEnteteTrame + n;
  }
  EXPECT_GE(compressees, 2u);
}

// Bytes that repeat (compressible) or pseudo-random ones.
std::vector<uint8_t> ChargeEssai(size_t taille, bool repetitif, uint32_t graine) {
  std::vector<uint8_t> charge(taille);
  uint32_t x = graine;
  for (size_t i = 0; i < taille; ++i) {
    x = x * 1664525u + 1013904223u;
    charge[i] = repetitif ? static_cast<uint8_t>(i % 5) : static_cast<uint8_t>(x >> 24);
  }
  return charge;
}

TEST(TrameReponse, TerminerTrameDonneLaTrameDAjouterTrame) {
  for (size_t taille :
       {size_t{0}, size_t{512}, size_t{513}, size_t{4096}, size_t{4097}, size_t{70'000}, size_t{300'000}}) {
    for (bool repetitif : {false, true}) {
      const std::vector<uint8_t> charge = ChargeEssai(taille, repetitif, 88172645u);
      for (size_t seuil : {kSeuilCompressionTrame, size_t{0}, size_t{4096}, kSansCompressionTrame}) {
        std::vector<uint8_t> attendue;
        AjouterTrame(attendue, charge, seuil);
        std::vector<uint8_t> trame(kTailleEnteteTrame);
        trame.insert(trame.end(), charge.begin(), charge.end());
        TerminerTrame(trame, seuil);
        EXPECT_TRUE(trame == attendue) << taille << (repetitif ? " répétitif" : " aléatoire") << " seuil " << seuil;
      }
    }
  }
}

// A record's frame made in place after other bytes: those of AjouterTrame over EcrireEnregistrement, the bytes
// before it kept, on either side of the threshold, compressed or not.
TEST(TrameReponse, LaTrameDUnEnregistrementSeFaitApresDAutresOctets) {
  const TypeEnteteEnregistrement entete{OT_Ordre, GEN_Reponse, 77, 0};
  const std::vector<uint8_t> avant{9, 8, 7};
  for (size_t taille : {size_t{0}, size_t{500}, size_t{501}, size_t{4084}, size_t{4085}, size_t{70'000}}) {
    for (bool repetitif : {false, true}) {
      const std::vector<uint8_t> corps = ChargeEssai(taille, repetitif, 12345u);
      for (size_t seuil : {kSeuilCompressionTrame, size_t{4096}, kSansCompressionTrame}) {
        std::vector<uint8_t> attendue = avant;
        AjouterTrame(attendue, EcrireEnregistrement(entete, corps), seuil);
        std::vector<uint8_t> trame = avant;
        AjouterTrameEnregistrement(trame, entete, corps, seuil);
        EXPECT_TRUE(trame == attendue) << taille << (repetitif ? " répétitif" : " aléatoire") << " seuil " << seuil;
      }
    }
  }
}

TEST(ChargeRecue, LaChargeReassembleeSePrendSansCopie) {
  std::vector<uint8_t> charge(100'000);
  for (size_t i = 0; i < charge.size(); ++i) charge[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint8_t> flux;
  AjouterTrameBrute(flux, kVersionTrame, kFormatTrameBrut, charge);
  AjouterTrameBrute(flux, kVersionTrame, kFormatTrameBrut, std::vector<uint8_t>{1, 2, 3});
  struct TCas {
    size_t Morceau;
    size_t Prises;  // payloads reassembled, hence taken
  };
  // Whole: both payloads come from the bytes read, and are copied. In pieces of 4096 the large one is reassembled,
  // the small one comes whole within the last piece; byte by byte both are reassembled.
  for (const TCas& c : {TCas{flux.size(), 0}, TCas{4096, 1}, TCas{1, 2}}) {
    TDecoupeurTrames decoupeur;
    std::vector<std::vector<uint8_t>> prises, copiees;
    for (size_t i = 0; i < flux.size(); i += c.Morceau)
      ASSERT_EQ(decoupeur.Ajouter(std::span(flux).subspan(i, std::min(c.Morceau, flux.size() - i)),
                                  [&](std::span<const uint8_t> recue) {
                                    std::vector<uint8_t> octets;
                                    const auto partie = recue.subspan(2);
                                    if (PrendreChargeRecue(partie, octets)) {
                                      // The part still points into what was taken, which cannot be taken twice.
                                      EXPECT_EQ(partie.data(), octets.data() + 2);
                                      std::vector<uint8_t> encore;
                                      EXPECT_FALSE(PrendreChargeRecue(partie, encore));
                                      prises.push_back(std::move(octets));
                                    } else {
                                      copiees.emplace_back(recue.begin(), recue.end());
                                    }
                                    return true;
                                  }),
                ETR_Aucune);
    // Outside a delivery, nothing to take.
    std::vector<uint8_t> rien;
    EXPECT_FALSE(PrendreChargeRecue(std::span(flux).first(10), rien));
    ASSERT_EQ(prises.size(), c.Prises) << c.Morceau;
    ASSERT_EQ(prises.size() + copiees.size(), 2u);
    EXPECT_TRUE((c.Prises ? prises[0] : copiees[0]) == charge);
    EXPECT_TRUE((c.Prises == 2 ? prises[1] : copiees.back()) == (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(decoupeur.Erreur(), ETR_Aucune);
    EXPECT_FALSE(decoupeur.DansUneTrame());
  }
}

}  // namespace
}  // namespace korvo::tests
