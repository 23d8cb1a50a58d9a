// The security control panel offscreen over the data server's own security component (its information text and
// level set by the test): the level read once, the reminders by level, the sort mode from the sort column (set by
// default), sorted by "IP" a bold row then two italic indented rows, a scrolled list, the suspended cell on red, an
// empty text, "Rafraîchir"; a screenshot sorted by IP.
#include "ServeurGraphique/Ecrans/EcrPanneauControleSecuriteClientServeur.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "InfosSurveillanceEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "serveur/ParametreSecuriteClientServeur.h"

namespace korvo {
namespace {

constexpr auto Poste = &essai::PosteSurveille;
constexpr auto Infos = &essai::InfosSurveillance;

// The server's component with the information text the test gives.
class TSecuritePanneauEssai : public TParametreSecuriteClientServeur {
 public:
  TSecuritePanneauEssai() : TParametreSecuriteClientServeur(nullptr, false) {}
  std::string GetInfosSurveillance() override {
    ++Lectures;
    return Texte;
  }
  std::string Texte;
  int Lectures = 0;
};

class FichePanneauSecurite : public essai::TEssaiQt {
 protected:
  TFichePanneauControleSecuriteClientServeur& Ouvrir() {
    FFiche.reset();
    FFiche.reset(TKvCustomFrame::Creer<TFichePanneauControleSecuriteClientServeur>(
        nullptr, static_cast<IAdminParametresSecuriteClientServeur*>(FSecurite.get())));
    FFiche->show();
    QApplication::processEvents();
    return *FFiche;
  }
  std::vector<std::string> ColonneIP(TFichePanneauControleSecuriteClientServeur& f) {
    std::vector<std::string> lignes;
    for (int32_t l = 0; const TypePointeurAffichageIPPosteConnecte* p = f.PosteDeLigne(l); ++l) {
      const TCelluleIPPosteConnecte c = CelluleIP(f.Postes(), f.ModeTri(), *p);
      lignes.push_back(std::string(c.Gras ? "G:" : c.Italique ? "I:" : "N:") + c.Texte);
    }
    return lignes;
  }

  TProprio<TSecuritePanneauEssai> FSecurite = CreerProprio<TSecuritePanneauEssai>();
  std::unique_ptr<TFichePanneauControleSecuriteClientServeur> FFiche;
};

TEST_F(FichePanneauSecurite, TriParIPEtCellules) {
  FSecurite->Texte = Infos(Poste("No Black-Liste", "10.0.0.7", "PC-B", "20/12/2026 08:02:00", 0) +
                               Poste("No Black-Liste", "10.0.0.7", "", "20/12/2026 08:01:00", 0) +
                               Poste("En Black-Liste", "9.1.1.1", "", "20/12/2026 08:05:00", 3) +
                               Poste("No Black-Liste", "10.0.0.7", "PC-A", "20/12/2026 08:03:00", 0) +
                               Poste("No Black-Liste", "10.0.0.20", "SEUL", "20/12/2026 08:00:00", 1),
                           "20/12/2026 07:59:00;20/12/2026 07:58:00;");
  TFichePanneauControleSecuriteClientServeur& f = Ouvrir();
  // No sort column: mode 1, and the list's first sort column set.
  EXPECT_EQ(f.ModeTri(), TriHeure);
  EXPECT_EQ(f.ListePostesConnectes->GetNomColParNumTri(1), "ColPosteconnecteHeure");
  EXPECT_EQ(f.ListePostesConnectes->RowCount(), 6);
  EXPECT_EQ(f.ListeSaturations->RowCount(), 3);
  EXPECT_LT(f.SaturationDeLigne(0)->DateHeureSaturation, f.SaturationDeLigne(1)->DateHeureSaturation);
  EXPECT_EQ(ColonneIP(f).front(), "N:10.0.0.20 - SEUL");

  f.ListePostesConnectes->SetNomColParNumTri(1, "ColPosteconnecteIP");
  f.InstallerListes();
  ASSERT_EQ(f.ModeTri(), TriIP);
  EXPECT_EQ(ColonneIP(f), (std::vector<std::string>{"G:9.1.1.1", "G:10.0.0.7", "I:   PC-A (10.0.0.7)",
                                                    "I:   PC-B (10.0.0.7)", "N:10.0.0.20 - SEUL"}));
  // The suspended address is drawn "S" on red in its "État" cell.
  QApplication::processEvents();
  TVeskStringList* g = f.ListePostesConnectes->Grille();
  const QImage image = g->viewport()->grab().toImage();
  QRect cellule;
  f.ListePostesConnectes->RectangleCellule(2, 1, cellule);
  EXPECT_EQ(image.pixelColor(cellule.left() + 3, cellule.top() + 3), QColor(255, 0, 0));
  f.ListePostesConnectes->RectangleCellule(2, 2, cellule);
  EXPECT_NE(image.pixelColor(cellule.left() + 3, cellule.top() + 3), QColor(255, 0, 0));
  essai::EnregistrerCapture(f, "tri_par_ip");

  // Scrolled down, the rows still follow the sort order.
  f.ListePostesConnectes->SetLigneHaut(3);
  EXPECT_EQ(f.PosteDeLigne(2)->IdentifiantMachine, "PC-A");
  EXPECT_EQ(f.PosteDeLigne(5), nullptr);
}

TEST_F(FichePanneauSecurite, TexteVideEtRafraichir) {
  TFichePanneauControleSecuriteClientServeur& f = Ouvrir();
  EXPECT_EQ(FSecurite->Lectures, 1);
  EXPECT_EQ(f.ListePostesConnectes->RowCount(), 1);
  EXPECT_EQ(f.ListeSaturations->RowCount(), 1);
  FSecurite->Texte = Infos(Poste("En Black-Liste", "1.2.3.4", "", "20/12/2026 08:00:00", 3), "");
  FSecurite->SetNiveauSecurite(4);
  f.BtnRafraichir->click();
  EXPECT_EQ(FSecurite->Lectures, 2);
  EXPECT_EQ(f.ListePostesConnectes->RowCount(), 2);
  // The level is the one read at creation.
  EXPECT_EQ(f.Niveau(), 3);
  f.Actualiser();
  EXPECT_EQ(f.LabelRappelNiveauSecurite->text().toStdString(),
            "Rappel du niveau de sécurité : Moyen (seuil de 100 connexions/seconde)");
}

TEST_F(FichePanneauSecurite, RappelsParNiveau) {
  for (int32_t niveau = 1; niveau <= 4; ++niveau) {
    FSecurite->SetNiveauSecurite(niveau);
    TFichePanneauControleSecuriteClientServeur& f = Ouvrir();
    EXPECT_EQ(f.Niveau(), niveau);
    EXPECT_EQ(f.LabelRappelNiveauSecurite->text().toStdString(), RappelNiveauSecurite(niveau).Rappel);
    EXPECT_EQ(f.LabelDerniereConnexion->text().toStdString(), RappelNiveauSecurite(niveau).Titre);
  }
}

}  // namespace
}  // namespace korvo
