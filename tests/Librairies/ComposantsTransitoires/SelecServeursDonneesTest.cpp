// The editable table-backed content instantiated for the data servers of the user base (its test fixture): rows in
// the order of the published-name index, a server deleted leaves the list at the next fill, a creation through the
// list stores the record the editor preset and the user completed.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <functional>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "BaseUTIEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/ListeSelec.h"
#include "Librairies/ComposantsTransitoires/SelecEditable.h"

namespace korvo {
namespace {

class TContenuServeursDonnees : public TContenuSelecXiEditable<TypeServeurDonnees> {
 public:
  using TContenuSelecXiEditable::TContenuSelecXiEditable;
  void InitialiserNouveau(TypeServeurDonnees& C) override { C.NomSysteme = "Nouveau"; }
  void CreerEnregistrement(const TypeServeurDonnees& C, uint32_t& Article) override {
    Article = static_cast<TXiServeurDonnees*>(GetXi())->CreerArticle(C);
  }
  void TexteEnregistrement(uint32_t, const TypeServeurDonnees& C, int32_t Colonne, TypeFondCellule&,
                           std::string& T) override {
    T = Colonne == 0 ? C.NomPublie : C.NomSysteme;
  }
  bool EditerColonne(TModeleListeSelec*, int32_t Colonne, TRectControle&, TypeServeurDonnees& C) override {
    if (PendantEdition) PendantEdition();
    if (Colonne == 0) C.NomPublie = "Delta";
    return true;
  }
  void NomColonne(int32_t Colonne, std::string& Nom) override { Nom = Colonne == 0 ? "NomPublie" : "NomSysteme"; }
  void TexteTitre(TModeleListeSelec*, int32_t Colonne, std::string& T) override {
    T = Colonne == 0 ? "Nom publié" : "Nom système";
  }
  std::function<void()> PendantEdition;
};

std::vector<std::string> Noms(TContenuSelec& AContenu, TModeleListeSelec& AListe) {
  std::vector<std::string> r;
  for (int32_t i = 0; i < AListe.NbLignes(); ++i) {
    TypeFondCellule fond = cFondInchangeCellule;
    std::string t;
    AContenu.GetTexte(&AListe, 0, i, fond, t);
    if (!t.empty()) r.push_back(t);
  }
  return r;
}

TEST(SelecServeursDonnees, LignesSuppressionEtCreation) {
  tests::TBaseUTIEssai base;
  TXiServeurDonnees* serveurs = base.Serveurs();
  uint32_t numeros[3] = {};
  const char* noms[3] = {"Gamma", "Alpha", "Beta"};
  for (int i = 0; i < 3; ++i) {
    TypeServeurDonnees s;
    s.NomSysteme = std::string("sys") + noms[i];
    s.NomPublie = noms[i];
    numeros[i] = serveurs->CreerArticle(s);
    ASSERT_NE(numeros[i], 0u);
  }
  auto contenu =
      TContenuSelecXi<TypeServeurDonnees>::CreateTous<TContenuServeursDonnees>(serveurs->IndexNomPublie, {numeros[2]});
  TModeleListeSelec liste;
  ASSERT_TRUE(liste.InitialiserContenu(contenu.get(), cSelecCoches | cSelecCreation));
  EXPECT_EQ(Noms(*contenu, liste), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  ASSERT_EQ(liste.GetSelection().size(), 1u);
  TypeEnsembleCardinal choisis;
  contenu->ArticlesDeLignes(liste.GetSelection(), choisis);
  EXPECT_EQ(choisis.Items(), (std::vector<uint32_t>{numeros[2]}));

  serveurs->Supprimer(numeros[1]);
  ASSERT_TRUE(liste.ActualiserContenu(true));
  EXPECT_EQ(Noms(*contenu, liste), (std::vector<std::string>{"Beta", "Gamma"}));
  contenu->ArticlesDeLignes(liste.GetSelection(), choisis);
  EXPECT_EQ(choisis.Items(), (std::vector<uint32_t>{numeros[2]}));

  // During the creation the creation row shows the preset record; afterwards the new server has a row.
  liste.SetColonnesAffichees({0, 1});
  liste.DefinirColonnesEdition({0}, {0});
  contenu->Creer(&liste, cValidationDebut);
  TypeFondCellule fond = cFondInchangeCellule;
  std::string texte;
  contenu->GetTexte(&liste, 1, -1, fond, texte);
  EXPECT_EQ(texte, "Nouveau");
  contenu->Creer(&liste, cValidationAbort);
  EXPECT_TRUE(liste.CreerLigne());
  ASSERT_TRUE(liste.ActualiserContenu(true));
  EXPECT_EQ(Noms(*contenu, liste), (std::vector<std::string>{"Beta", "Delta", "Gamma"}));
  EXPECT_EQ(contenu->Editeur().ArticleEnEdition(), 0u);
}

// The list on screen during a creation: the creation row shows the preset record, not the grid's caption.
TEST(SelecServeursDonnees, ListeEnCreation) {
  essai::ApplicationQtEssai();
  tests::TBaseUTIEssai base;
  TXiServeurDonnees* serveurs = base.Serveurs();
  for (const char* nom : {"Lycée Nord", "Collège Sud", "Annexe"}) {
    TypeServeurDonnees s;
    s.NomSysteme = std::string("srv-") + nom;
    s.NomPublie = nom;
    ASSERT_NE(serveurs->CreerArticle(s), 0u);
  }
  auto contenu = TContenuSelecXi<TypeServeurDonnees>::CreateTous<TContenuServeursDonnees>(serveurs->IndexNomPublie, {});
  QImage pendant;
  {
    TListeSelec liste;
    liste.resize(300, 170);
    liste.DefinirLignesTitre({1.0});
    ASSERT_TRUE(liste.InitialiserContenu(contenu.get(), cSelecCreation | cSelecModification | cSelecMultiple));
    liste.DefinirColonnes({0, 1}, {140, 130});
    liste.DefinirColonnesEdition({0, 1}, {0});
    liste.show();
    QApplication::processEvents();
    contenu->PendantEdition = [&] {
      liste.Repeindre(-1);
      QApplication::processEvents();
      pendant = liste.grab().toImage();
    };
    liste.LancerCreation();
    EXPECT_EQ(Noms(*contenu, liste), (std::vector<std::string>{"Annexe", "Collège Sud", "Delta", "Lycée Nord"}));
    liste.DetacherContenu();
  }
  ASSERT_FALSE(pendant.isNull());
  essai::EnregistrerCapture(pendant, "liste_selec_serveurs_creation");
}

}  // namespace
}  // namespace korvo
