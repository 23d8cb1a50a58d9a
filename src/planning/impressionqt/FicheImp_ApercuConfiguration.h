// The page dialog of the print preview: the pages to print (all, the current one, a range) and the number of copies,
// kept in a TDocumentImprime. Main thread only.
#pragma once

#include <QtWidgets/QLabel>
#include <cstdint>
#include <memory>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(FicheImp_ApercuConfiguration, Titre, "Pages à imprimer");
KORVO_RS(FicheImp_ApercuConfiguration, SelectionPages, "Sélection de pages");
KORVO_RS(FicheImp_ApercuConfiguration, Toutes, "Toutes");
KORVO_RS(FicheImp_ApercuConfiguration, PageCourante, "Page courante");
KORVO_RS(FicheImp_ApercuConfiguration, Numero, "n°");
KORVO_RS(FicheImp_ApercuConfiguration, Pages, "Pages");
KORVO_RS(FicheImp_ApercuConfiguration, De, "de");
KORVO_RS(FicheImp_ApercuConfiguration, A, "à");
KORVO_RS(FicheImp_ApercuConfiguration, NombreCopies, "Nb. de copies");
KORVO_RS(FicheImp_ApercuConfiguration, Fermer, "Fermer");

// The page choice exchanged with the dialog.
class TDocumentImprime {
 public:
  int32_t NombrePage() const { return FNombrePage; }
  void SetNombrePage(int32_t AValeur) { FNombrePage = AValeur; }
  int32_t PremierePage() const { return FPremierePage; }
  int32_t DernierePage() const { return FDernierePage; }
  int32_t PageCourante() const { return FPageCourante; }
  void SetPageCourante(int32_t AValeur) { FPageCourante = AValeur; }
  int32_t NombreCopie() const { return FNombreCopie; }
  void SetNombreCopie(int32_t AValeur) { FNombreCopie = AValeur; }

 private:
  friend class TFicheApercuImpConfiguration;
  int32_t FNombrePage = 0;
  int32_t FPremierePage = 0;
  int32_t FDernierePage = 0;
  int32_t FPageCourante = 0;
  int32_t FNombreCopie = 0;
};

class TFicheApercuImpConfiguration : public TKvSkinFormArrondie {
 public:
  explicit TFicheApercuImpConfiguration(QWidget* AOwner = nullptr);
  ~TFicheApercuImpConfiguration() override;

  TDocumentImprime& DocumentImprime() { return *FDocumentImprime; }
  // Shown application-modal until it is closed.
  void ShowModal();

  void FormShow();
  void RadioBoutonToutesLesPagesClick();
  void RadioBoutonPageEnCoursClick();
  void RadioBoutonPagesChoisiesClick();
  // On leaving the edits: a value out of its range, or not a number, gives the edit back its previous value.
  void EditPremierePageImpExit();
  void EditDernierePageImpExit();
  void EditNombreCopiesChange();
  void BoutonFermerClick();

  TKvSkinGroupBox* GroupBoxSelectionPage = nullptr;
  TKvSkinRadioButton* RadioBoutonToutesLesPages = nullptr;
  TKvSkinRadioButton* RadioBoutonPageEnCours = nullptr;
  TKvSkinRadioButton* RadioBoutonPagesChoisies = nullptr;
  TKvbsSkinEdit* EditPremierePageImp = nullptr;
  TKvbsSkinEdit* EditDernierePageImp = nullptr;
  QLabel* LabelA = nullptr;
  QLabel* LabelNombreCopies = nullptr;
  TKvbsSkinEdit* EditNombreCopies = nullptr;
  TKvbsSkinButton* BoutonFermer = nullptr;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  TKvSkinPanel* FClient = nullptr;
  void AfficherIntervalle();

  std::unique_ptr<TDocumentImprime> FDocumentImprime;
};

// The whole text as a decimal integer (blanks around it allowed); none otherwise.
bool LireEntier(const QString& ATexte, int32_t& AValeur);

}  // namespace korvo
