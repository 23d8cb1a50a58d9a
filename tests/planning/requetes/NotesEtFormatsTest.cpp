// Grade words and their texts, the name formats of people, the initials of a first name, durations in half-places.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "PlanningRequetesEssai.h"
#include "planning/requetes/FormatsNomPersonne.h"
#include "planning/requetes/RequetesCPCalculMoyenne.h"
#include "planning/requetes/RequetesVisuCalculMoyenne.h"
#include "planning/requetes/RequetesVisuParametresTemps.h"

namespace korvo::tests {
namespace {

TEST(MotsDeNote, ReelEnNote) {
  struct Cas {
    double Valeur;
    TypeNote Note;
  };
  const Cas cas[] = {
      {12.345, FabriquerNote(12, 34)},
      {-0.5, 0x8032},
      {2.999, FabriquerNote(2, 99)},
      {2.3, FabriquerNote(2, 30)},
      {0.0, 0},
      {100.0, FabriquerNote(100, 0)},
      {2.99995, FabriquerNote(3, 0)},  // the hundredths reach 100: carried, never a hundredths byte of 100
      {-12.5, NoteNegative(FabriquerNote(12, 50))},
  };
  for (const Cas& k : cas) EXPECT_EQ(ReelEnNote(k.Valeur), k.Note) << k.Valeur;
  EXPECT_GT(ReelEnNote(100.0), 25599);
}

TEST(MotsDeNote, SigneEtParties) {
  const TypeNote negative = NoteNegative(FabriquerNote(3, 25));
  EXPECT_EQ(negative, 0x8000 + 3 * 256 + 25);
  EXPECT_EQ(NoteSansSigne(negative), FabriquerNote(3, 25));
  EXPECT_EQ(SigneNote(negative), -1);
  EXPECT_EQ(SigneNote(FabriquerNote(3, 25)), 1);
  EXPECT_EQ(SigneNote(0), 1);
  for (int16_t code = -7; code <= -1; ++code) {
    EXPECT_EQ(SigneNote(CodeNote(code)), 0) << code;
    EXPECT_EQ(NoteEnReel(CodeNote(code)), 0.0) << code;
  }
  // The sign bit is not a part of the whole part (it would count as 128).
  EXPECT_EQ(PartieEntiereNote(negative), 3);
  EXPECT_EQ(CentiemesNote(negative), 25);
  EXPECT_DOUBLE_EQ(NoteSansSigneEnReel(negative), 3.25);
  EXPECT_DOUBLE_EQ(NoteEnReel(negative), -3.25);
  EXPECT_EQ(FabriquerNote(0x1FF, 7), 0xFF07);  // the whole part taken on 8 bits
}

TEST(MotsDeNote, SommesEtMoyennes) {
  struct Cas {
    TypeSommeNotes Somme;
    uint32_t Nombre;
    TypeSommeNotes Moyenne;
  };
  const Cas cas[] = {
      {FabriquerSommeNotes(37, 50), 4, FabriquerSommeNotes(9, 38)},
      {FabriquerSommeNotes(37, 50), 0, 0xFFFE},
      {FabriquerSommeNotes(37, 50), 1, FabriquerSommeNotes(37, 50)},
      {FabriquerSommeNotes(1, 99), 2, FabriquerSommeNotes(1, 0)},       // 0.995: never 0 and 100 hundredths
      {FabriquerSommeNotes(1000, 0), 3, FabriquerSommeNotes(333, 33)},  // a sum past 16 bits
      {FabriquerSommeNotes(70000, 10), 7000, FabriquerSommeNotes(10, 0)},
  };
  for (const Cas& k : cas) EXPECT_EQ(DiviserSommeNotes(k.Somme, k.Nombre), k.Moyenne) << k.Somme << "/" << k.Nombre;
  EXPECT_DOUBLE_EQ(SommeNotesEnReel(FabriquerSommeNotes(300, 5)), 300.05);
  EXPECT_FALSE(EstValeurDeNote(DiviserSommeNotes(12, 0)));
}

TEST(TextesDeNote, CodesEtValeurs) {
  struct Cas {
    TypeNote Note;
    bool DeuxChiffres, Court;
    const char* Texte;
  };
  const Cas cas[] = {
      {CodeNote(-1), false, false, ""},
      {CodeNote(-2), false, true, ""},
      {CodeNote(-3), false, false, "Abs"},
      {CodeNote(-3), false, true, "AB"},
      {CodeNote(-4), false, false, "Disp"},
      {CodeNote(-4), false, true, "DI"},
      {CodeNote(-5), false, false, "N.Not"},
      {CodeNote(-5), false, true, "NN"},
      {CodeNote(-6), false, false, "Inap"},
      {CodeNote(-6), false, true, "DI"},
      {CodeNote(-7), false, false, "N.Rdu"},
      {CodeNote(-7), false, true, "NN"},
      {FabriquerNote(12, 50), false, false, "12,50"},
      {FabriquerNote(5, 5), false, false, "5,05"},
      {FabriquerNote(5, 5), true, false, "05,05"},
      {FabriquerNote(0, 0), false, false, "0,00"},
      {FabriquerNote(100, 50), false, false, "100,5"},
      {FabriquerNote(100, 50), true, false, "100,5"},
      {FabriquerNote(100, 95), false, false, "101,0"},  // rounded half up, carried
      {FabriquerNote(99, 99), false, false, "99,99"},
      {NoteNegative(FabriquerNote(2, 5)), false, false, "-2,05"},
      {NoteNegative(FabriquerNote(120, 0)), false, false, "-120,00"},  // negative: never the one-decimal form
  };
  for (const Cas& k : cas)
    EXPECT_EQ(TRequetesVisuCalculMoyenne::StrNote(k.Note, k.DeuxChiffres, k.Court), k.Texte) << k.Note;
  EXPECT_EQ(TRequetesVisuCalculMoyenne::TexteValeurNote(FabriquerNote(12, 50), false, false), "12,50");
}

TEST(TextesDeNote, NoteDepuisTexte) {
  struct Cas {
    const char* Texte;
    TypeNote Note;
  };
  const Cas cas[] = {
      {"", CodeNote(-2)},
      {"abs", CodeNote(-3)},
      {"DISP", CodeNote(-4)},
      {"n.not", CodeNote(-5)},
      {"Inap", CodeNote(-6)},
      {"N.Rdu", CodeNote(-7)},
      {"12,5", FabriquerNote(12, 50)},
      {" 7 ", FabriquerNote(7, 0)},
      {"-0,5", 0x8032},
      {"+3,25", FabriquerNote(3, 25)},
      {",5", FabriquerNote(0, 50)},
      {"1,5E1", FabriquerNote(15, 0)},
      {"127,99", FabriquerNote(127, 99)},
  };
  // The texts read once answer as the texts read at each call.
  const TTextesCodesNote textes;
  for (const Cas& k : cas) {
    EXPECT_EQ(TRequetesVisuCalculMoyenne::NoteDepuisTexte(k.Texte), k.Note) << k.Texte;
    EXPECT_EQ(textes.NoteDepuisTexte(k.Texte), k.Note) << k.Texte;
  }
  // The short forms are not read; the decimal point is not the comma; a grade word holds no 128.
  for (const char* texte : {"AB", "DI", "NN", "12.5", "12,5,0", "douze", "-", "1e", "128", "-200", "1e400"}) {
    EXPECT_THROW(TRequetesVisuCalculMoyenne::NoteDepuisTexte(texte), EConvertError) << texte;
    EXPECT_THROW(textes.NoteDepuisTexte(texte), EConvertError) << texte;
  }
}

TEST(FormatsNom, TableDesFormats) {
  struct Cas {
    const char *Civilite, *Nom, *Prenom;
    TypeFormatNom Format;
    bool Eleve;
    const char* Texte;
  };
  const Cas cas[] = {
      {"M.", "Martin", "jean-luc", 0, false, "Martin"},
      {"M.", "Martin", "jean-luc", 1, false, "M. Martin"},
      {"", "Martin", "jean-luc", 1, false, "Martin"},  // no civility: no leading space
      {"M.", "Martin", "jean-luc", 2, false, "jean-luc"},
      {"M.", "Martin", "jean-luc", 3, false, "Martin jean-luc"},
      {"M.", "Martin", "jean-luc", 4, false, "M. Martin jean-luc"},
      {"M.", "Martin", "jean-luc", 5, false, "Martin J."},
      {"M.", "Martin", "jean-luc", 6, false, "M. Martin J."},
      {"M.", "Martin", "jean-luc", 7, false, "MJ"},
      {"M.", "Martin", "", 7, false, "M."},
      {"M.", "Martin", "jean-luc", 8, false, "J. Martin"},
      {"M.", "Martin", "jean-luc", 9, false, "M. J. Martin"},
      {"M.", "Martin", "jean-luc", 10, false, "jean-luc Martin"},
      {"M.", "Martin", "jean-luc", 11, false, "M. jean-luc Martin"},
      // Without a first name: one space between the civility and the name.
      {"M.", "Martin", "", 8, false, "Martin"},
      {"M.", "Martin", "", 9, false, "M. Martin"},
      {"M.", "Martin", "", 10, false, "Martin"},
      {"M.", "Martin", "", 11, false, "M. Martin"},
      {"", "Martin", "", 9, false, "Martin"},
      {"", "Martin", "", 11, false, "Martin"},
      {"M.", "", "jean-luc", 9, false, "M. J."},
      {"M.", "", "jean-luc", 11, false, "M. jean-luc"},
      {"M.", "", "", 9, false, "M."},
      {"M.", "", "", 11, false, "M."},
      {"M.", "Martin", "jean-luc", 12, false, "jean-luc"},
      {"M.", "Martin", "jean-luc", 13, false, ""},
      {"M.", "Martin", "jean-luc", 14, false, ""},
      {"M.", "Martin", "jean-luc", 15, false, "jean-luc"},
      {"M.", "Martin", "jean-luc", 16, false, "Martin jean-luc"},
      {"M.", "Martin", "jean-luc", 17, false, "M. Martin jean-luc"},
      {"M.", "Martin", "jean-luc", 18, true, ""},
      {"M.", "Martin", "jean-luc", 19, true, ""},
      {"Mme", "Durand", " Marie Claire ", 20, true, "Marie"},
      {"Mme", "Durand", "Paul", 20, true, "Paul"},
      {"Mme", "Durand", "Marie Claire", 20, false, ""},  // students only
      {"Mme", "Durand", "Marie", 21, true, ""},
      {"", "Élan", "émile", 7, false, "ÉÉ"},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(NomPersonneSelonFormat(k.Civilite, k.Nom, k.Prenom, k.Format, k.Eleve), k.Texte)
        << int(k.Format) << " " << k.Prenom;
}

TEST(FormatsNom, InitialesPrenom) {
  struct Cas {
    const char *Prenom, *Initiales;
  };
  const Cas cas[] = {
      {"Jean-Luc Pierre", "J.-L."}, {"-Anne", "A."},  {"  marie  ", "M."}, {"", ""}, {"élodie", "É."},
      {"--jean-luc", "J.-L."},      {"Jean-", "J.-"},
  };
  for (const Cas& k : cas) EXPECT_EQ(InitialesPrenom(k.Prenom), k.Initiales) << k.Prenom;
}

TEST(DureesEnDemiPlaces, TableDesGrilles) {
  struct Cas {
    uint32_t Nombre;
    int32_t PlacesParHeure;
    bool Grouper;
    const char* Texte;
  };
  const Cas cas[] = {
      {19, 6, false, " 1h35"},     {3, 2, false, " 0h45"},
      {27, 1, false, "13h30"},     {4, 4, false, " 0h30"},
      {5, 4, false, " 0h37"},      {2468, 1, true, "1 234h00"},
      {2468, 1, false, "1234h00"}, {2469134, 1, true, "1 234 567h00"},
      {19, 3, false, ""},          {19, 0, false, ""},
      {0, 6, false, " 0h00"},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(TRequetesVisuParametresTemps::DureeDemiPlacesSurGrille(k.Nombre, k.PlacesParHeure, k.Grouper), k.Texte)
        << k.Nombre << " at " << k.PlacesParHeure;
  EXPECT_EQ(TRequetesVisuParametresTemps::DureeDemiPlacesSurGrille(19, 2, false, ":"), " 4:45");
  EXPECT_EQ(TRequetesVisuParametresTemps::DureeDemiPlacesSurGrille(19, 2, false, ""), "445");
}

// On the base's own grid (2 places per hour).
TEST(DureesEnDemiPlaces, GrilleDeLaBase) {
  TPlanningRequetes p;
  EXPECT_EQ(p.R.VisuParametresTemps->StrDureeDemiPlaces(3), " 0h45");
  EXPECT_EQ(p.R.VisuParametresTemps->StrDureeDemiPlaces(4002, true), "1 000h30");
  EXPECT_EQ(p.R.VisuParametresTemps->StrDureeDemiPlaces(3, false, " h "), " 0 h 45");
}

}  // namespace
}  // namespace korvo::tests
