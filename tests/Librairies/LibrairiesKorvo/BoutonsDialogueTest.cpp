// The dialog buttons' table (captions, modal results), the 16-bit set, the cancelling kind, and the help sheets'
// accessor.
#include "Librairies/LibrairiesKorvo/BoutonsDialogue.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/I_MonsieurFiche.h"

namespace korvo {
namespace {

using B = TKvBDBouton;

TEST(BoutonsDialogue, LibellesEtResultatsDuTableau) {
  struct TCas {
    B Bouton;
    const char* Libelle;
    int Resultat;
  };
  const TCas cas[] = {{B::KvBAucun, "", 0},
                      {B::KvBYes, "&Oui", 6},
                      {B::KvBYesToAll, "Oui pour tous", 14},
                      {B::KvBNo, "&Non", 7},
                      {B::KvBNoToAll, "Non pour tous", 13},
                      {B::KvBCancel, "&Annuler", 2},
                      {B::KvBOK, "&Valider", 1},
                      {B::KvBRetry, "&Réessayer", 4},
                      {B::KvBFermer, "&Fermer", 1},
                      {B::KvBCreer, "&Créer", 0},
                      {B::KvBInterrompre, "&Interrompre", 0},
                      {B::KvBExporter, "&Exporter", 1}};
  static_assert(std::size(cas) == kNombreBoutonsDialogue);
  for (const TCas& c : cas) {
    EXPECT_EQ(LibelleBouton(c.Bouton), c.Libelle);
    EXPECT_EQ(ResultatModal(c.Bouton), c.Resultat) << c.Libelle;
  }
}

TEST(BoutonsDialogue, EnsembleSurSeizeBitsSansAucun) {
  static_assert(sizeof(TKvBDBoutons) == 2);
  TKvBDBoutons e{B::KvBYes, B::KvBExporter, B::KvBAucun};
  EXPECT_EQ(e.Bits(), (1U << 1) | (1U << 11));
  EXPECT_FALSE(e.Contient(B::KvBAucun));
  e.Inclure(B::KvBAucun);
  EXPECT_EQ(e.Bits(), (1U << 1) | (1U << 11));
  e.Exclure(B::KvBYes);
  EXPECT_EQ(e, TKvBDBoutons{B::KvBExporter});
  EXPECT_EQ(TKvBDBoutons::DepuisBits(0xFFFF).Bits(), 0x0FFE);
  EXPECT_TRUE(TKvBDBoutons().EstVide());
}

TEST(BoutonsDialogue, BoutonAnnulationParPriorite) {
  EXPECT_EQ(BoutonAnnulation({B::KvBYes, B::KvBNo}), B::KvBNo);
  EXPECT_EQ(BoutonAnnulation({B::KvBOK}), B::KvBFermer);
  EXPECT_EQ(BoutonAnnulation({}), B::KvBFermer);
  EXPECT_EQ(BoutonAnnulation({B::KvBNo, B::KvBNoToAll}), B::KvBNoToAll);
  EXPECT_EQ(BoutonAnnulation({B::KvBNo, B::KvBNoToAll, B::KvBCancel}), B::KvBCancel);
}

TEST(BoutonsDialogue, MonsieurFicheAbsentEstNil) {
  TSingletonDictionnaireExtensions::ViderExtensions();
  EXPECT_FALSE(GetMonsieurFiche());
  EXPECT_EQ(IMonsieurFiche::IID, Guid("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}"));
}

}  // namespace
}  // namespace korvo
