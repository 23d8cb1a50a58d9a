// The modal in-place entries: a borderless field shown exactly over a rectangle (a grid's cell, a drawn control's
// area) takes the keyboard while the caller waits in a local QEventLoop until the end flags of I_Saisies are set
// (a validation key, Escape, leaving the field, TerminerSaisieEnCours). One entry at a time: a caller that starts one
// while another is open ends that one and gives up (False). An exception inside the field's handlers ends the entry
// with flag 4 and is shown through AfficherMessageSimple; none leaves the local loop. Main thread only.
#pragma once

#include <QtCore/QRect>
#include <QtGui/QFont>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <cstdint>
#include <functional>
#include <optional>

#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvEditEntier.h"
#include "Librairies/DialoguesKorvo/KvEditHeure.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(Saisies, MessageHorsBornes, "Le nombre saisi doit être compris entre %d et %d.");
KORVO_RS(Saisies, TitreSaisieIncorrecte, "Saisie incorrecte");

// What an in-place cell entry needs of a grid; the grid widget implements it (answered by dynamic_cast).
class IGrilleSaisie {
  KORVO_INTERFACE(IGrilleSaisie, "{B211F889-13ED-4102-98FF-A94C56A947C7}")
 public:
  // In the grid widget's coordinates.
  virtual QRect RectangleCellule(int AColonne, int ALigne) = 0;
  virtual int HauteurLigne(int ALigne) = 0;
  // The font the grid draws with.
  virtual QFont PoliceGrille() = 0;
  // The grid's option of ending cell entries with Enter, Tab or the right arrow, all reported as Enter.
  virtual bool ValidationTabulationFlecheDroite() = 0;

 protected:
  ~IGrilleSaisie() = default;
};

// Changes or drops (a null character) each typed character.
using TypeProcKeyOverride = std::function<void(QChar& AClef)>;

// The key and leaving handling the three fields share over their edit class.
template <class TEdit>
class TChampsSaisie : public TEdit, public IControleDynamiqueSaisie {
 public:
  explicit TChampsSaisie(QWidget* AOwner) : TEdit(AOwner) {}

  bool Obligatoire = false;
  // nil: ToucheValidationRetour.
  TypeTesteTouche TesteTouche = nullptr;
  TypeToucheDeValidation ToucheValidation = TypeToucheDeValidation::tvAucune;
  // Right after the field records an end (a validation key, leaving): the entry's own checks.
  std::function<void()> SurFin;

  void TerminerSaisie(bool AValider) override;
  bool EstVisible() override { return this->isVisible(); }
  // No character typed yet.
  virtual bool TexteVide() const { return this->text().isEmpty(); }

 protected:
  bool event(QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  // The caret at the end: no selection and after the last character.
  virtual int LongueurTexte() const { return static_cast<int>(this->text().size()); }
  // Keys no validation test took.
  virtual void ToucheOrdinaire(QKeyEvent* AEvent) { TEdit::keyPressEvent(AEvent); }

 private:
  void Sortie(bool AValider);
};

class TChampsSaisieSimple : public TChampsSaisie<QLineEdit> {
 public:
  explicit TChampsSaisieSimple(QWidget* AOwner = nullptr) : TChampsSaisie<QLineEdit>(AOwner) {}
  TypeProcKeyOverride Filtre;

 protected:
  void ToucheOrdinaire(QKeyEvent* AEvent) override;
};

class TChampsSaisieHeure : public TChampsSaisie<TKvEditHeure> {
 public:
  explicit TChampsSaisieHeure(QWidget* AOwner = nullptr) : TChampsSaisie<TKvEditHeure>(AOwner) {}
  bool TexteVide() const override;

 protected:
  int LongueurTexte() const override { return static_cast<int>(TexteMasque().size()); }
};

class TChampsSaisieEntier : public TChampsSaisie<TKvEditEntier> {
 public:
  explicit TChampsSaisieEntier(QWidget* AOwner = nullptr) : TChampsSaisie<TKvEditEntier>(AOwner) {}
};

// Each returns True when validated. ATesteTouche nil: ToucheValidationRetour.
bool SaisirTexteDansRectangle(QWidget* AControl, const QRect& ARect, int AMaxLength, const TypeProcKeyOverride& AFiltre,
                              QString& ATexte, TypeToucheDeValidation& AToucheValidation, bool AControleFinal,
                              TypeTesteTouche ATesteTouche, bool AObligatoire, bool AAutoSelect);
// Over the cell of AGrille (a widget implementing IGrilleSaisie), with the final control; under the grid's Tab and
// right-arrow option the test is ToucheValidationGrille whatever is passed.
bool SaisirTexteDansCellule(QWidget* AGrille, int AColonne, int ALigne, const TypeProcKeyOverride& AFiltre,
                            QString& ATexte, TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche,
                            bool AObligatoire, bool AAutoSelect, int AMaxLength);
// Over the rectangle of kind 0 of AControl's IControleFacadeEdition, without the final control.
bool SaisirTexteDansFacade(QWidget* AControl, int AMaxLength, bool AAutoSelect, const TypeProcKeyOverride& AFiltre,
                           QString& ATexte, TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche,
                           bool AObligatoire);
// "*" for each character, the grid's font in black, the row's height, the text selected.
bool SaisirMotDePasseDansCellule(QWidget* AGrille, int AColonne, int ALigne, QString& ATexte,
                                 TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche,
                                 bool AObligatoire, int AMaxLength);
// Shows AHeure with the caret at the end; validated, AHeure := the typed time and ATexte := the field's text.
bool SaisirHeureDansRectangle(QWidget* AControl, const QRect& ARect, QChar ASeparateur, QString& ATexte, double& AHeure,
                              TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche,
                              bool AObligatoire, bool AAutoSelect);
bool SaisirHeureDansFacade(QWidget* AControl, QChar ASeparateur, bool AAutoSelect, QString& ATexte, double& AHeure,
                           TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche, bool AObligatoire);
// The undefined text when AIndefini, else AValeur; validated, AValeur := the value and AVide := the text is empty.
// Out of bounds on validation: AMessageHorsBornes (or the bounds message) titled "Saisie incorrecte", then the entry
// goes on with the text selected while the field has the focus; the undefined text validated cancels.
bool SaisirEntierDansRectangle(QWidget* AControl, const QRect& ARect, bool ANegatifs,
                               const std::optional<QString>& AMessageHorsBornes, bool AIndefini, bool AVideAutorise,
                               bool& AVide, int32_t& AValeur, TypeToucheDeValidation& AToucheValidation,
                               TypeTesteTouche ATesteTouche, bool AObligatoire, bool AAutoSelect, int32_t AMaximum,
                               int32_t AMinimum);
bool SaisirEntierDansRectangle(QWidget* AControl, const QRect& ARect, bool ANegatifs,
                               const std::optional<QString>& AMessageHorsBornes, bool AVideAutorise, bool& AVide,
                               int32_t& AValeur, TypeToucheDeValidation& AToucheValidation,
                               TypeTesteTouche ATesteTouche, bool AObligatoire, bool AAutoSelect, int32_t AMaximum,
                               int32_t AMinimum);
bool SaisirEntierDansFacade(QWidget* AControl, bool ANegatifs, const std::optional<QString>& AMessageHorsBornes,
                            bool AIndefini, bool AVideAutorise, bool& AVide, int32_t& AValeur,
                            TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche, bool AObligatoire,
                            bool AAutoSelect, int32_t AMaximum, int32_t AMinimum);

// The key kind the validation tests see for a Qt key (tsAutre for the others).
TToucheSaisie ToucheSaisieDe(int ACleQt);

}  // namespace korvo
