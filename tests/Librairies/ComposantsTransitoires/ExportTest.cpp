// The export of the texts the cells draw: title rows in, the creation row out, quoting of fields, one empty field,
// two texts in a cell, an image cell's replacement text from the image cache, names of image columns without text,
// a byte-exact 3 × 3 fixture, and the grid left as it was after a failing cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "GrilleEssai.h"
#include "Librairies/ComposantsTransitoires/CanvasExportCSV.h"
#include "Librairies/DialoguesKorvo/ImplGestionCacheImages.h"

namespace korvo {
namespace {

class Export : public essai::TEssaiQt {};

std::vector<std::string> Exporter(TVeskStringList& g, char ASeparateur = '\t',
                                  IFournisseurTexteRemplacementImage* AFournisseur = nullptr,
                                  const TTexteImageListe& ATexteImage = nullptr,
                                  std::vector<std::string>* ASansTexte = nullptr) {
  std::vector<std::string> lignes;
  int32_t colonnes = 0;
  g.ExporterTextesCellules(&g, ASeparateur, AFournisseur, ATexteImage, colonnes, ASansTexte, lignes);
  EXPECT_EQ(colonnes, g.ColCount());
  return lignes;
}

TEST_F(Export, FixtureTroisSurTrois) {
  essai::TGrilleEssai g;
  g.Donnees = {{"1", "Martin", "2nde A"}, {"2", "De \"Vaux\"", "1re,S"}};
  g.AjouterTexte("Numero", 30, "N°", 0);
  g.AjouterTexte("Nom", 80, "Nom", 1);
  g.AjouterTexte("Classe", 60, "Classe", 2);
  g.DefinirNombreLignesDonnees(2, 0, 0);
  // The view scrolled away: every row is exported all the same, and the view comes back.
  g.resize(200, 50);
  g.SetLigneHaut(2);
  const TListCoord avant = g.HautGauche();
  const std::vector<std::string> lignes = Exporter(g, ',');
  std::string texte;
  for (const std::string& l : lignes) texte += l + "\r\n";
  EXPECT_EQ(texte, "N°,Nom,Classe\r\n1,Martin,\"2nde A\"\r\n2,\"De \"\"Vaux\"\"\",\"1re,S\"\r\n");
  EXPECT_EQ(g.HautGauche(), avant);
}

TEST_F(Export, TitresSansLigneDeCreationEtChamps) {
  essai::TGrilleEssai g;
  g.Donnees = {{"a\tb", "", "x"}, {"", "", ""}};
  g.AjouterTexte("A", 30, "Titre A", 0);
  g.SetRowCount(4);
  g.SetFixedRows(2);
  g.SetVeskOptions({TVeskOption::AvecCreation});
  g.AjouterColonneProcedures(
      "Deux", 40, nullptr,
      [](TVeskStringList* l, int32_t, int32_t, QRect& r, TListVeskDrawState) {
        DessinerTexteAvecMarges(l->GetCanvas(), r, 2, 2, "créer", 0);
      },
      [](TVeskStringList* l, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
        if (ARow == 3) return;
        l->GetCanvas().TextOut(r.left(), r.top(), "un");
        l->GetCanvas().TextRect(r, r.left(), r.top(), "deux");
      },
      nullptr, "");
  g.DefinirNombreLignesDonnees(2, 0, 0);
  const std::vector<std::string> lignes = Exporter(g);
  // The title row, not the creation row; a tab and a space quoted; two texts joined by one space.
  EXPECT_EQ(lignes, (std::vector<std::string>{"\"Titre A\"\t", "\"a\tb\"\t\"un deux\"", "\t"}));
  // A row of one empty field.
  essai::TGrilleEssai une;
  une.Donnees = {{""}};
  une.AjouterTexte("A", 30, "", 0);
  une.DefinirNombreLignesDonnees(1, 0, 0);
  EXPECT_EQ(Exporter(une), (std::vector<std::string>{"\"\"", "\"\""}));
}

TEST_F(Export, ImagesEtTextesDeRemplacement) {
  auto cache = CreerRef<TGestionCacheImages>();
  const QImage coche = cache->GetImage(TClasseGraphique::PngImage, "CocheVerte", false);
  const QImage autre(4, 4, QImage::Format_RGB32);
  essai::TGrilleEssai g;
  g.Donnees = {{"a"}, {"b"}, {"c"}};
  g.AjouterTexte("Texte", 30, "T", 0);
  g.AjouterColonneProcedures(
      "Image", 30, nullptr, nullptr,
      [&](TVeskStringList* l, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
        l->GetCanvas().Draw(r.left(), r.top(), ARow == 1 ? coche : autre);
      },
      nullptr, "");
  g.DefinirNombreLignesDonnees(3, 0, 0);
  std::vector<std::string> sansTexte;
  std::vector<int32_t> demandes;
  const TTexteImageListe texteImage = [&](QObject* s, int32_t AColonne, int32_t ALigne, std::string& ANomCol,
                                          int32_t&) -> std::string {
    EXPECT_EQ(s, &g);
    demandes.push_back(AColonne * 10 + ALigne);
    ANomCol = "Image";
    return ALigne == 3 ? "trois" : "";
  };
  const std::vector<std::string> lignes = Exporter(g, ';', cache.get(), texteImage, &sansTexte);
  EXPECT_EQ(lignes, (std::vector<std::string>{"T;", "a;X", "b;", "c;trois"}));
  EXPECT_EQ(demandes, (std::vector<int32_t>{21, 22, 23}));
  EXPECT_EQ(sansTexte, (std::vector<std::string>{"Image"}));
}

TEST_F(Export, CelluleEnEchecGrilleRestauree) {
  essai::TGrilleEssai g;
  g.Donnees = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}};
  g.AjouterTexte("A", 30, "A", 0);
  g.AjouterColonneProcedures(
      "Echec", 30, nullptr, nullptr,
      [](TVeskStringList*, int32_t, int32_t ARow, QRect&, TListVeskDrawState) {
        if (ARow == 4) throw Exception("échec de la cellule");
      },
      nullptr, "");
  g.DefinirNombreLignesDonnees(6, 0, 0);
  g.resize(120, 60);
  g.show();
  g.SetLigneHaut(3);
  const TListCoord avant = g.HautGauche();
  ASSERT_NE(avant, (TListCoord{0, 1}));
  std::vector<std::string> lignes;
  int32_t colonnes = 0;
  EXPECT_THROW(g.ExporterTextesCellules(&g, '\t', nullptr, nullptr, colonnes, nullptr, lignes), Exception);
  EXPECT_EQ(g.HautGauche(), avant);
  EXPECT_EQ(dynamic_cast<TCanvasExportCSV*>(&g.GetCanvas()), nullptr);
  // The rows stored before the failure only.
  EXPECT_EQ(lignes, (std::vector<std::string>{"A\t", "a\t", "b\t", "c\t"}));
  // The grid paints as before.
  g.Journal.clear();
  g.Peindre();
  EXPECT_FALSE(g.Journal.empty());
}

}  // namespace
}  // namespace korvo
