// TFicheExecuteurTests: the window that runs a suite of built-in checks: the test tree (each test checkable, its
// image by result), the failure list (each caption prefixed by the names of its parents, outermost first, joined
// with "."), "Exécuter" (the checked tests in order), "Sélectionner les échecs" (checks the failed tests only, not
// those shown with the not-implemented image 6) and "Fermer". ExecuterTestsServicesBaseUtilisateurs runs the
// user-base services' checks there. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "ServeurGraphique/Ecrans/TST_ServicesBaseUtilisateurs.h"

class QImage;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvo {

class TKvbsSkinButton;

KORVO_RS(ExecuteurTests, Executer, "Exécuter");
KORVO_RS(ExecuteurTests, SelectionnerEchecs, "Sélectionner les échecs");
KORVO_RS(ExecuteurTests, Fermer, "Fermer");
KORVO_RS(ExecuteurTests, ColonneTest, "Test");
KORVO_RS(ExecuteurTests, ColonneMessage, "Message");
KORVO_RS(ExecuteurTests, Bilan, "Tests : %d   Exécutés : %d   Échecs : %d   Non implémentés : %d");

// The run images: 0 none, 1 not run, 2 passed, 3 failed, 4 cleaning failed, 5 running, 6 not implemented (a purple
// square inset by 4 pixels on a transparent background).
inline constexpr int32_t kImageNonImplemente = 6;
QImage ImageExecutionTest(int32_t AIndex);

class TFicheExecuteurTests : public TKvSkinFormArrondie {
 public:
  TFicheExecuteurTests(QWidget* AOwner, ISuiteTests& ASuite);

  QTreeWidget* ArbreTests() const { return FArbre; }
  QTreeWidget* ListeEchecs() const { return FEchecs; }
  TKvbsSkinButton* BtnExecuter() const { return FBtnExecuter; }
  TKvbsSkinButton* BtnSelectionnerEchecs() const { return FBtnSelection; }
  QLabel* LabelBilan() const { return FBilan; }

  // Runs the checked tests in order.
  void ExecuterTests();
  void SelectionnerEchecs();
  bool EstCoche(size_t AIndex) const;
  void SetCoche(size_t AIndex, bool ACoche);
  const TResultatTest& Resultat(size_t AIndex) const { return FResultats[AIndex]; }
  // The image index shown for the test in the tree.
  int32_t ImageTest(size_t AIndex) const;
  // Shown modal until closed.
  void Executer();

 private:
  void AfficherResultat(size_t AIndex);
  void MettreAJourBilan();

  ISuiteTests& FSuite;
  QTreeWidget* FArbre = nullptr;
  QTreeWidgetItem* FRacine = nullptr;
  QTreeWidget* FEchecs = nullptr;
  QLabel* FBilan = nullptr;
  TKvbsSkinButton* FBtnExecuter = nullptr;
  TKvbsSkinButton* FBtnSelection = nullptr;
  TKvbsSkinButton* FBtnFermer = nullptr;
  std::vector<TResultatTest> FResultats;
  std::vector<int32_t> FImages;
  int32_t FResultat = 0;
};

// The internal-use command "Test services bases utilisateurs": only where the internal menu is visible and after a
// confirmation naming the base; the checks then run on the base in the runner window, shown modal. False when not
// run.
bool ExecuterTestsServicesBaseUtilisateurs(TBaseXiUTI* ABase, const std::string& ANomBase,
                                           uint32_t AIdentConnexion = 0);

}  // namespace korvo
