#include "Librairies/DialoguesKorvo/Saisies.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "Librairies/DialoguesKorvo/ClavierSaisie.h"
#include "Librairies/DialoguesKorvo/I_ControleFacadeEdition.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

// The exception ends the entry (flag 4) and is shown; it never leaves the handler.
void ExceptionDansSaisie(const std::exception* AException) {
  SetEtatFinSaisie(FinSaisieException, false);
  const std::string texte = AException != nullptr ? AException->what() : "Exception inconnue";
  AfficherMessageSimple(true, texte, "", GenreMessageInformation, BoutonFermer);
}

template <class TFonction>
bool Proteger(TFonction&& AFonction) {
  try {
    AFonction();
    return true;
  } catch (const std::exception& e) {
    ExceptionDansSaisie(&e);
  } catch (...) {
    ExceptionDansSaisie(nullptr);
  }
  return false;
}

}  // namespace

TToucheSaisie ToucheSaisieDe(int ACleQt) {
  switch (ACleQt) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return TToucheSaisie::tsTabulation;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TToucheSaisie::tsRetour;
    case Qt::Key_PageUp:
      return TToucheSaisie::tsPageHaut;
    case Qt::Key_PageDown:
      return TToucheSaisie::tsPageBas;
    case Qt::Key_End:
      return TToucheSaisie::tsFin;
    case Qt::Key_Home:
      return TToucheSaisie::tsDebut;
    case Qt::Key_Left:
      return TToucheSaisie::tsFlecheGauche;
    case Qt::Key_Up:
      return TToucheSaisie::tsFlecheHaut;
    case Qt::Key_Right:
      return TToucheSaisie::tsFlecheDroite;
    case Qt::Key_Down:
      return TToucheSaisie::tsFlecheBas;
    default:
      return TToucheSaisie::tsAutre;
  }
}

// ---- Fields ----

template <class TEdit>
bool TChampsSaisie<TEdit>::event(QEvent* AEvent) {
  bool resultat = true;
  Proteger([&] {
    // Tab reaches the key handling instead of moving the focus.
    if (QKeyEvent* tabulation = TabulationPressee(AEvent)) {
      keyPressEvent(tabulation);
      return;
    }
    resultat = TEdit::event(AEvent);
  });
  return resultat;
}

template <class TEdit>
void TChampsSaisie<TEdit>::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape) {
    SetEtatFinSaisie(FinSaisieAnnulee, false);
    AEvent->accept();
    return;
  }
  const bool sansSelection = !this->hasSelectedText();
  const bool curseurDebut = sansSelection && this->cursorPosition() == 0;
  const bool curseurFin = sansSelection && this->cursorPosition() >= LongueurTexte();
  const TModificateursSaisie modificateurs{
      AEvent->modifiers().testFlag(Qt::ShiftModifier) || AEvent->key() == Qt::Key_Backtab,
      AEvent->modifiers().testFlag(Qt::ControlModifier)};
  const TypeTesteTouche teste = TesteTouche != nullptr ? TesteTouche : &ToucheValidationRetour;
  TypeToucheDeValidation type = TypeToucheDeValidation::tvAucune;
  if (teste(ToucheSaisieDe(AEvent->key()), modificateurs, curseurDebut, type, curseurFin)) {
    if (!(Obligatoire && TexteVide())) {
      SetEtatFinSaisie(FinSaisieValidee | FinSaisieTouche, false);
      ToucheValidation = type;
      AEvent->accept();
      if (SurFin) {
        SurFin();
      }
      return;
    }
  }
  ToucheOrdinaire(AEvent);
}

template <class TEdit>
void TChampsSaisie<TEdit>::Sortie(bool AValider) {
  const bool vide = TexteVide();
  const uint8_t etat = GetEtatFinSaisie();
  if (etat != 0) {
    if (Obligatoire && (etat & FinSaisieSortie) != 0 && vide) {
      SetEtatFinSaisie(FinSaisieAnnulee, false);
    }
  } else if (Obligatoire && vide) {
    SetEtatFinSaisie(FinSaisieAnnulee, false);
  } else {
    SetEtatFinSaisie(FinSaisieValidee | FinSaisieTouche | FinSaisieSortie, false);
  }
  if (!AValider) {
    SetEtatFinSaisie(FinSaisieAnnulee, false);
  }
}

template <class TEdit>
void TChampsSaisie<TEdit>::focusOutEvent(QFocusEvent* AEvent) {
  Sortie(true);
  TEdit::focusOutEvent(AEvent);
  if (SurFin) {
    SurFin();
  }
}

template <class TEdit>
void TChampsSaisie<TEdit>::TerminerSaisie(bool AValider) {
  Sortie(AValider);
}

template class TChampsSaisie<QLineEdit>;
template class TChampsSaisie<TKvEditHeure>;
template class TChampsSaisie<TKvEditEntier>;

void TChampsSaisieSimple::ToucheOrdinaire(QKeyEvent* AEvent) {
  if (Filtre && AEvent->text().size() == 1 && AEvent->text().front().isPrint()) {
    QChar clef = AEvent->text().front();
    Filtre(clef);
    if (clef.isNull()) {
      AEvent->accept();
      return;
    }
    if (clef != AEvent->text().front()) {
      QKeyEvent change(AEvent->type(), AEvent->key(), AEvent->modifiers(), QString(clef));
      QLineEdit::keyPressEvent(&change);
      return;
    }
  }
  QLineEdit::keyPressEvent(AEvent);
}

bool TChampsSaisieHeure::TexteVide() const {
  const QString texte = TexteMasque();
  return std::none_of(texte.begin(), texte.end(), [](QChar c) { return c.isDigit(); });
}

// ---- The common run ----

namespace {

// Runs the entry of AChamps (made hidden by the caller, its text set) over ARect until the flags are not 0;
// ADansBoucle runs after each message. The field is freed and the active entry cleared on every way out.
template <class TChamps, class TDansBoucle>
bool ExecuterSaisie(std::unique_ptr<TChamps> AChamps, const QRect& ARect, bool AControleFinal, bool AAutoSelect,
                    int ACurseur, TypeToucheDeValidation& AToucheValidation, TDansBoucle&& ADansBoucle,
                    const std::function<void(TChamps&)>& ARendre) {
  TChamps& champs = *AChamps;
  SetEtatFinSaisie(0, true);
  SetControleDynamiqueSaisie(&champs);
  struct TFin {
    ~TFin() { SetControleDynamiqueSaisie(nullptr); }
  } fin;
  champs.SurFin = [&] { Proteger([&] { ADansBoucle(champs); }); };
  champs.setGeometry(ARect);
  champs.setCursorPosition(ACurseur);
  if (!ARect.isEmpty()) {
    champs.show();
    champs.setFocus();
    if (AAutoSelect) {
      champs.selectAll();
    }
  }
  QEventLoop boucle;
  while (GetEtatFinSaisie() == 0) {
    Proteger([&] { boucle.processEvents(QEventLoop::WaitForMoreEvents); });
    Proteger([&] { ADansBoucle(champs); });
  }
  // Hiding the field may report its leaving: the flags are already set.
  champs.SurFin = nullptr;
  // Hidden with the focus, the field would hand it to the next control of the chain (a radio button would be
  // checked by it): the control it covers takes it back.
  if (champs.hasFocus() && champs.parentWidget()) champs.parentWidget()->setFocus();
  champs.hide();
  AToucheValidation = champs.ToucheValidation;
  const uint8_t etat = GetEtatFinSaisie();
  if (AControleFinal && (etat & FinSaisieSortie) != 0 && champs.Obligatoire && champs.TexteVide()) {
    SetEtatFinSaisie(FinSaisieAnnulee, true);
  }
  const uint8_t final = GetEtatFinSaisie();
  const bool validee = (final & FinSaisieAnnulee) == 0 && (final & FinSaisieValidee) != 0;
  if (validee) {
    ARendre(champs);
  }
  return validee;
}

// A new field over AControl: hidden, borderless, the control's font, the rectangle's height.
template <class TChamps>
std::unique_ptr<TChamps> NouveauChamps(QWidget* AControl, const QRect& ARect, bool AObligatoire,
                                       TypeTesteTouche ATesteTouche) {
  auto champs = std::make_unique<TChamps>(AControl);
  champs->hide();
  champs->setFrame(false);
  champs->setFont(AControl->font());
  champs->setFixedHeight(std::max(ARect.height(), 0));
  champs->Obligatoire = AObligatoire;
  champs->TesteTouche = ATesteTouche;
  return champs;
}

auto SansAction = [](auto&) {};

// The bounds message with its two "%d" replaced in turn (a translated text is never a format string).
std::string MessageBornes(int32_t AMinimum, int32_t AMaximum) {
  std::string texte = LireChaine(Saisies_RS_MessageHorsBornes);
  for (const int32_t borne : {AMinimum, AMaximum}) {
    const auto position = texte.find("%d");
    if (position == std::string::npos) {
      break;
    }
    texte.replace(position, 2, std::to_string(borne));
  }
  return texte;
}

IGrilleSaisie& Grille(QWidget* AGrille) {
  auto* grille = dynamic_cast<IGrilleSaisie*>(AGrille);
  if (grille == nullptr) {
    throw std::invalid_argument("Saisie dans une cellule : le contrôle n'est pas une grille");
  }
  return *grille;
}

QRect RectangleFacade(QWidget* AControl, int AType) {
  auto* facade = dynamic_cast<IControleFacadeEdition*>(AControl);
  if (facade == nullptr) {
    throw std::invalid_argument("Saisie dans une façade : le contrôle ne donne pas de rectangle");
  }
  return facade->RectangleSaisie(AType);
}

bool SaisieTexte(QWidget* AControl, const QRect& ARect, int AMaxLength, const TypeProcKeyOverride& AFiltre,
                 QString& ATexte, TypeToucheDeValidation& AToucheValidation, bool AControleFinal,
                 TypeTesteTouche ATesteTouche, bool AObligatoire, bool AAutoSelect,
                 const std::function<void(TChampsSaisieSimple&)>& APreparer) {
  auto champs = NouveauChamps<TChampsSaisieSimple>(AControl, ARect, AObligatoire, ATesteTouche);
  champs->Filtre = AFiltre;
  if (AMaxLength > 0) {
    champs->setMaxLength(AMaxLength);
  }
  champs->setText(ATexte);
  if (APreparer) {
    APreparer(*champs);
  }
  return ExecuterSaisie<TChampsSaisieSimple>(std::move(champs), ARect, AControleFinal, AAutoSelect, 0,
                                             AToucheValidation, SansAction,
                                             [&](TChampsSaisieSimple& c) { ATexte = c.text(); });
}

}  // namespace

bool SaisirTexteDansRectangle(QWidget* AControl, const QRect& ARect, int AMaxLength, const TypeProcKeyOverride& AFiltre,
                              QString& ATexte, TypeToucheDeValidation& AToucheValidation, bool AControleFinal,
                              TypeTesteTouche ATesteTouche, bool AObligatoire, bool AAutoSelect) {
  if (TerminerSaisieEnCours(false)) {
    return false;
  }
  return SaisieTexte(AControl, ARect, AMaxLength, AFiltre, ATexte, AToucheValidation, AControleFinal, ATesteTouche,
                     AObligatoire, AAutoSelect, {});
}

bool SaisirTexteDansCellule(QWidget* AGrille, int AColonne, int ALigne, const TypeProcKeyOverride& AFiltre,
                            QString& ATexte, TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche,
                            bool AObligatoire, bool AAutoSelect, int AMaxLength) {
  if (TerminerSaisieEnCours(false)) {
    return false;
  }
  IGrilleSaisie& grille = Grille(AGrille);
  const TypeTesteTouche teste = grille.ValidationTabulationFlecheDroite() ? &ToucheValidationGrille : ATesteTouche;
  return SaisieTexte(AGrille, grille.RectangleCellule(AColonne, ALigne), AMaxLength, AFiltre, ATexte, AToucheValidation,
                     true, teste, AObligatoire, AAutoSelect, {});
}

bool SaisirTexteDansFacade(QWidget* AControl, int AMaxLength, bool AAutoSelect, const TypeProcKeyOverride& AFiltre,
                           QString& ATexte, TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche,
                           bool AObligatoire) {
  if (TerminerSaisieEnCours(false)) {
    return false;
  }
  return SaisieTexte(AControl, RectangleFacade(AControl, 0), AMaxLength, AFiltre, ATexte, AToucheValidation, false,
                     ATesteTouche, AObligatoire, AAutoSelect, {});
}

bool SaisirMotDePasseDansCellule(QWidget* AGrille, int AColonne, int ALigne, QString& ATexte,
                                 TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche,
                                 bool AObligatoire, int AMaxLength) {
  if (TerminerSaisieEnCours(false)) {
    return false;
  }
  IGrilleSaisie& grille = Grille(AGrille);
  const TypeTesteTouche teste = grille.ValidationTabulationFlecheDroite() ? &ToucheValidationGrille : ATesteTouche;
  const QRect rect = grille.RectangleCellule(AColonne, ALigne);
  const int hauteur = grille.HauteurLigne(ALigne);
  const QFont police = grille.PoliceGrille();
  return SaisieTexte(AGrille, rect, AMaxLength, nullptr, ATexte, AToucheValidation, true, teste, AObligatoire, true,
                     [&](TChampsSaisieSimple& c) {
                       c.setEchoMode(QLineEdit::Password);
                       c.setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; color: black; }"));
                       c.setFont(police);
                       c.setFixedHeight(std::max(hauteur, 0));
                     });
}

bool SaisirHeureDansRectangle(QWidget* AControl, const QRect& ARect, QChar ASeparateur, QString& ATexte, double& AHeure,
                              TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche,
                              bool AObligatoire, bool AAutoSelect) {
  if (TerminerSaisieEnCours(false)) {
    return false;
  }
  auto champs = NouveauChamps<TChampsSaisieHeure>(AControl, ARect, AObligatoire, ATesteTouche);
  champs->SetSeparateur(ASeparateur);
  champs->SetHeure(AHeure);
  const int fin = static_cast<int>(champs->TexteMasque().size());
  return ExecuterSaisie<TChampsSaisieHeure>(std::move(champs), ARect, false, AAutoSelect, fin, AToucheValidation,
                                            SansAction, [&](TChampsSaisieHeure& c) {
                                              AHeure = c.GetHeure();
                                              ATexte = c.TexteMasque();
                                            });
}

bool SaisirHeureDansFacade(QWidget* AControl, QChar ASeparateur, bool AAutoSelect, QString& ATexte, double& AHeure,
                           TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche, bool AObligatoire) {
  if (TerminerSaisieEnCours(false)) {
    return false;
  }
  return SaisirHeureDansRectangle(AControl, RectangleFacade(AControl, 2), ASeparateur, ATexte, AHeure,
                                  AToucheValidation, ATesteTouche, AObligatoire, AAutoSelect);
}

bool SaisirEntierDansRectangle(QWidget* AControl, const QRect& ARect, bool ANegatifs,
                               const std::optional<QString>& AMessageHorsBornes, bool AIndefini, bool AVideAutorise,
                               bool& AVide, int32_t& AValeur, TypeToucheDeValidation& AToucheValidation,
                               TypeTesteTouche ATesteTouche, bool AObligatoire, bool AAutoSelect, int32_t AMaximum,
                               int32_t AMinimum) {
  if (TerminerSaisieEnCours(false)) {
    return false;
  }
  auto champs = NouveauChamps<TChampsSaisieEntier>(AControl, ARect, AObligatoire, ATesteTouche);
  champs->SetBornes(ANegatifs, AMinimum, AMaximum);
  champs->SetVideAutorise(AVideAutorise);
  if (AIndefini) {
    champs->SetIndefini();
  } else {
    champs->SetValeur(AValeur);
  }
  auto controle = [&](TChampsSaisieEntier& c) {
    const uint8_t etat = GetEtatFinSaisie();
    if ((etat & FinSaisieValidee) == 0 || (etat & FinSaisieAnnulee) != 0) {
      return;
    }
    if (c.EstIndefini()) {
      SetEtatFinSaisie(FinSaisieAnnulee, true);
    } else if (!c.DansLesBornes()) {
      const std::string texte = AMessageHorsBornes ? AMessageHorsBornes->toStdString()
                                                   : MessageBornes(c.Bornes().Minimum, c.Bornes().Maximum);
      AfficherMessageSimple(true, texte, LireChaine(Saisies_RS_TitreSaisieIncorrecte), GenreMessageInformation,
                            BoutonFermer);
      if (c.hasFocus()) {
        SetEtatFinSaisie(0, true);
        c.selectAll();
      } else {
        SetEtatFinSaisie(FinSaisieAnnulee, true);
      }
    }
  };
  return ExecuterSaisie<TChampsSaisieEntier>(std::move(champs), ARect, false, AAutoSelect, 0, AToucheValidation,
                                             controle, [&](TChampsSaisieEntier& c) {
                                               AValeur = c.Valeur();
                                               AVide = c.EstVide();
                                             });
}

bool SaisirEntierDansRectangle(QWidget* AControl, const QRect& ARect, bool ANegatifs,
                               const std::optional<QString>& AMessageHorsBornes, bool AVideAutorise, bool& AVide,
                               int32_t& AValeur, TypeToucheDeValidation& AToucheValidation,
                               TypeTesteTouche ATesteTouche, bool AObligatoire, bool AAutoSelect, int32_t AMaximum,
                               int32_t AMinimum) {
  return SaisirEntierDansRectangle(AControl, ARect, ANegatifs, AMessageHorsBornes, false, AVideAutorise, AVide, AValeur,
                                   AToucheValidation, ATesteTouche, AObligatoire, AAutoSelect, AMaximum, AMinimum);
}

bool SaisirEntierDansFacade(QWidget* AControl, bool ANegatifs, const std::optional<QString>& AMessageHorsBornes,
                            bool AIndefini, bool AVideAutorise, bool& AVide, int32_t& AValeur,
                            TypeToucheDeValidation& AToucheValidation, TypeTesteTouche ATesteTouche, bool AObligatoire,
                            bool AAutoSelect, int32_t AMaximum, int32_t AMinimum) {
  if (TerminerSaisieEnCours(false)) {
    return false;
  }
  return SaisirEntierDansRectangle(AControl, RectangleFacade(AControl, 2), ANegatifs, AMessageHorsBornes, AIndefini,
                                   AVideAutorise, AVide, AValeur, AToucheValidation, ATesteTouche, AObligatoire,
                                   AAutoSelect, AMaximum, AMinimum);
}

}  // namespace korvo
