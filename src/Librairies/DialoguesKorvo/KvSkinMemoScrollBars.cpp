#include "Librairies/DialoguesKorvo/KvSkinMemoScrollBars.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtWidgets/QScrollBar>

#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

// ---- TMemoArrondi

TMemoArrondi::TMemoArrondi(QWidget* AOwner) : QPlainTextEdit(AOwner), FArrondi(this) {
  setFrameStyle(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  using enum TCoinsArrondisKind;
  SetRayonCourbure(2);
  SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetBordure(false);
  SetMAJRegion(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { ApresChangement(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SynchroniserBarres(); });
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { SynchroniserBarres(); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { SynchroniserBarres(); });
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { SynchroniserBarres(); });
}

TMemoArrondi::~TMemoArrondi() = default;

void TMemoArrondi::AttacherBarres(TKvbsSkinScrollBar* AVertical, TKvbsSkinScrollBar* AHorizontal) {
  FVScroll = AVertical;
  FHScroll = AHorizontal;
  for (TKvbsSkinScrollBar* barre : {FVScroll, FHScroll}) {
    if (barre == nullptr) continue;
    barre->SetRange(0, 0, 0, 0);
    QScrollBar* propre = barre == FVScroll ? verticalScrollBar() : horizontalScrollBar();
    barre->OnChange = [this, barre, propre](QWidget*) {
      if (FEnMAJ) return;
      propre->setValue(barre->value());
      viewport()->update();
    };
  }
  SynchroniserBarres();
}

void TMemoArrondi::SetScrollBars(TScrollStyle AStyle) {
  FScrollBars = AStyle;
  SetScrollBarsTjsVisible(FTjsVisible);
}

void TMemoArrondi::SetScrollBarsTjsVisible(bool AValeur) {
  FTjsVisible = AValeur;
  const bool vertical = FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth;
  const bool horizontal = FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth;
  if (FVScroll != nullptr) {
    FVScroll->setVisible(AValeur && vertical);
    FVScroll->setEnabled(!AValeur);
  }
  if (FHScroll != nullptr) {
    FHScroll->setVisible(AValeur && horizontal);
    FHScroll->setEnabled(!AValeur);
  }
  SynchroniserBarres();
  viewport()->update();
}

int TMemoArrondi::NombreLignes() const {
  const QString texte = toPlainText();
  if (texte.isEmpty()) return 0;
  return document()->blockCount() - (texte.endsWith(QChar('\n')) ? 1 : 0);
}

TPositionMemo TMemoArrondi::PositionCourante() const {
  const QTextCursor curseur = textCursor();
  const QTextBlock bloc = document()->findBlock(curseur.selectionStart());
  TPositionMemo position;
  position.Ligne = bloc.blockNumber();
  position.Colonne = curseur.selectionStart() - bloc.position();
  position.LongueurLigne = bloc.length() - 1;
  position.LongueurPrecedente = bloc.previous().isValid() ? bloc.previous().length() - 1 : 0;
  position.LongueurSuivante = bloc.next().isValid() ? bloc.next().length() - 1 : 0;
  position.NombreLignes = NombreLignes();
  return position;
}

void TMemoArrondi::Informer(const std::string& AMessage) {
  AfficherMessageSimple(true, AMessage, "", GenreMessageInformation, BoutonFermer);
}

void TMemoArrondi::Deplacer(int APosition) {
  QTextCursor curseur = textCursor();
  curseur.setPosition(APosition);
  setTextCursor(curseur);
}

void TMemoArrondi::keyPressEvent(QKeyEvent* AEvent) {
  const int touche = AEvent->key();
  const bool retour = touche == Qt::Key_Return || touche == Qt::Key_Enter;
  if (retour && !WantReturns) {
    AEvent->ignore();
    return;
  }
  if (AEvent->matches(QKeySequence::Paste)) {
    Coller();
    return;
  }
  const bool modification = !isReadOnly();
  const QString texte = AEvent->text();
  const bool caractere = !retour && touche != Qt::Key_Backspace && touche != Qt::Key_Delete && !texte.isEmpty() &&
                         texte.at(0) >= QChar(' ') &&
                         !(AEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (modification && caractere && MaxLength > 0 && toPlainText().size() >= MaxLength) return;
  if (modification && !Limites.AucuneLimite()) {
    TToucheMemo genre = TToucheMemo::Caractere;
    if (retour)
      genre = TToucheMemo::Retour;
    else if (touche == Qt::Key_Backspace)
      genre = TToucheMemo::RetourArriere;
    else if (touche == Qt::Key_Delete)
      genre = TToucheMemo::Suppression;
    else if (!caractere)
      genre = TToucheMemo::Caractere;
    const char32_t code = caractere ? texte.toUcs4().value(0) : 0;
    const TPositionMemo position = PositionCourante();
    switch (ActionToucheMemo(Limites, position, genre, code)) {
      case TActionToucheMemo::Accepter:
        break;
      case TActionToucheMemo::Refuser:
        return;
      case TActionToucheMemo::LigneSuivante: {
        const QTextBlock suivant = textCursor().block().next();
        if (suivant.isValid()) Deplacer(suivant.position());
        return;
      }
      case TActionToucheMemo::FinDeLigneAvecMessage: {
        Informer(MessageMaxLignes(Limites.NombreMaxLignes));
        const QTextBlock bloc = textCursor().block();
        Deplacer(bloc.position() + bloc.length() - 1);
        return;
      }
      case TActionToucheMemo::RefuserAvecMessage:
        Informer(MessageMaxCaracteres(Limites.NombreMaxCaracteresParLigne));
        return;
    }
  }
  QPlainTextEdit::keyPressEvent(AEvent);
  SynchroniserBarres();
}

void TMemoArrondi::insertFromMimeData(const QMimeData* ASource) {
  if (ASource != nullptr && ASource->hasText()) CollerTexte(ASource->text());
}

void TMemoArrondi::Coller() {
  if (InterdireEvenementColler || isReadOnly()) return;
  const QClipboard* pressePapiers = QGuiApplication::clipboard();
  if (pressePapiers != nullptr) CollerTexte(pressePapiers->text());
}

void TMemoArrondi::CollerTexte(QString ATexte) {
  if (InterdireEvenementColler || isReadOnly() || ATexte.isEmpty()) return;
  ATexte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  ATexte.replace(QChar('\r'), QChar('\n'));
  if (CollageRefuse(Limites, PositionCourante().LongueurLigne, static_cast<int32_t>(ATexte.size()))) {
    Informer(LireChaine(KvSkinMemoScrollBars_RS_MsgCollageImpossible));
    ATexte.clear();
  }
  QTextCursor curseur = textCursor();
  if (MaxLength > 0) {
    const qsizetype reste = MaxLength - (toPlainText().size() - (curseur.selectionEnd() - curseur.selectionStart()));
    if (ATexte.size() > reste) ATexte.truncate(std::max<qsizetype>(0, reste));
  }
  // The selection replaced as a whole; the caret after the inserted text.
  curseur.beginEditBlock();
  curseur.removeSelectedText();
  curseur.insertText(ATexte);
  curseur.endEditBlock();
  setTextCursor(curseur);
}

void TMemoArrondi::ApresChangement() {
  if (FEnChangement) return;
  FEnChangement = true;
  const int maximum = Limites.NombreMaxLignes;
  if (maximum > 0) {
    // One line past the limit removed per pass, as many passes as the change added.
    while (NombreLignes() > maximum) {
      const QTextBlock bloc = document()->findBlockByNumber(maximum);
      QTextCursor curseur(document());
      curseur.setPosition(bloc.position() - 1);
      curseur.setPosition(bloc.position() + bloc.length() - 1, QTextCursor::KeepAnchor);
      curseur.removeSelectedText();
    }
    if (NombreLignes() == maximum && document()->blockCount() > maximum) {
      // A line break ends the text: it would open a line past the limit.
      QTextCursor curseur(document());
      curseur.movePosition(QTextCursor::End);
      curseur.deletePreviousChar();
    }
  }
  FEnChangement = false;
  SynchroniserBarres();
  viewport()->update();
  if (SurChangement) SurChangement();
}

void TMemoArrondi::SynchroniserBarres() {
  if (FEnMAJ) return;
  FEnMAJ = true;
  const auto montrer = [this](TKvbsSkinScrollBar* barre, bool AUtile) {
    if (FTjsVisible) {
      barre->show();
      barre->setEnabled(AUtile);
    } else {
      barre->setVisible(AUtile);
    }
  };
  bool changement = false;
  if (FVScroll != nullptr) {
    const bool avant = !FVScroll->isHidden();
    if (isHidden() || FScrollBars == TScrollStyle::ssNone || FScrollBars == TScrollStyle::ssHorizontal) {
      FVScroll->hide();
    } else {
      const int hauteurTexte = QFontMetrics(font()).boundingRect(QStringLiteral("Wq")).height();
      const int lignesVisibles = hauteurTexte > 0 ? viewport()->height() / hauteurTexte : 1;
      const int lignes = std::max(1, document()->lineCount());
      if (lignesVisibles < lignes) {
        FVScroll->SetRange(0, lignes, lignesVisibles + 1, verticalScrollBar()->value());
        montrer(FVScroll, true);
      } else {
        FVScroll->SetRange(0, 0, 0, 0);
        montrer(FVScroll, false);
      }
    }
    changement = changement || avant != !FVScroll->isHidden();
  }
  if (FHScroll != nullptr) {
    const bool avant = !FHScroll->isHidden();
    if (FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth) {
      const QScrollBar* propre = horizontalScrollBar();
      if (propre->maximum() > 0) {
        FHScroll->SetRange(0, propre->maximum(), propre->pageStep(), propre->value());
        montrer(FHScroll, true);
      } else {
        FHScroll->SetRange(0, 0, 0, 0);
        montrer(FHScroll, false);
      }
    } else {
      FHScroll->hide();
    }
    changement = changement || avant != !FHScroll->isHidden();
  }
  FEnMAJ = false;
  (void)changement;
  if (SurDisposition) SurDisposition();
}

bool TMemoArrondi::event(QEvent* AEvent) {
  const bool resultat = QPlainTextEdit::event(AEvent);
  if (AEvent->type() == QEvent::Paint) {
    QPainter p(this);
    FArrondi.AppliquerArrondis(true, &p, FRegion, rect().adjusted(0, 0, -2, -2), true);
  }
  return resultat;
}

void TMemoArrondi::resizeEvent(QResizeEvent* AEvent) {
  QPlainTextEdit::resizeEvent(AEvent);
  FArrondi.SetMAJRegion(true);
  SynchroniserBarres();
}

TKvSkinPopupMenu* TMemoArrondi::CreerMenuContextuel() {
  FMenu = std::make_unique<TKvSkinPopupMenu>(this);
  RemplirMenuEditionTexte(*FMenu, *this, [this] { Coller(); });
  FMenu->Loaded();
  return FMenu.get();
}

void TMemoArrondi::contextMenuEvent(QContextMenuEvent* AEvent) {
  OuvrirMenuContextuelTexte(
      *this, *AEvent, FPointMenu, PopupMenu, [this] { return CreerMenuContextuel(); },
      [this](TKvSkinPopupMenu* AMenu) {
        if (SurPopup) SurPopup(AMenu);
      });
}

// ---- TKvSkinMemoScrollBars

TKvSkinMemoScrollBars::TKvSkinMemoScrollBars(QWidget* AOwner) : TKvWidgetSkinnable<TKvPanelArrondi>(AOwner) {
  setAutoFillBackground(true);
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* ASkinData) {
    if (ASkinData == nullptr) return;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, TKvbsSkinData::VersQColor(ASkinData->SkinJeuxCouleurs().CouleurMoyen1));
    setPalette(palette);
  });
  using enum TCoinsArrondisKind;
  SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  SetRayonCourbure(2);
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetBordure(true);
  SetLargeurBordure(1);
  GetCouleurBordure()->SetCouleurActive(0xB3B3B3);
  GetCouleurBordure()->SetCouleurInactive(0xB3B3B3);
  FVScroll = new TKvbsSkinScrollBar(Qt::Vertical, this);
  FVScroll->setObjectName(QStringLiteral("FVScroll"));
  FVScroll->SetSkinDataName("vscrollbar");
  FHScroll = new TKvbsSkinScrollBar(Qt::Horizontal, this);
  FHScroll->setObjectName(QStringLiteral("FHScroll"));
  FHScroll->SetSkinDataName("hscrollbar");
  for (TKvbsSkinScrollBar* barre : {FVScroll, FHScroll}) {
    barre->hide();
    barre->setFocusPolicy(Qt::NoFocus);
  }
  FMemo = new TMemoArrondi(this);
  FMemo->setFont(font());
  FMemo->installEventFilter(this);
  FMemo->viewport()->installEventFilter(this);
  FMemo->SurDisposition = [this] { Disposer(); };
  FMemo->SurChangement = [this] {
    if (OnChange) OnChange(this);
  };
  FMemo->SurPopup = [this](TKvSkinPopupMenu* AMenu) {
    if (OnPopup) OnPopup(AMenu);
  };
  FMemo->AttacherBarres(FVScroll, FHScroll);
  Disposer();
}

TKvSkinMemoScrollBars::~TKvSkinMemoScrollBars() {
  FMemo->removeEventFilter(this);
  FMemo->viewport()->removeEventFilter(this);
  FMemo->SurDisposition = nullptr;
  FMemo->SurChangement = nullptr;
  FMemo->SurPopup = nullptr;
}

std::string TKvSkinMemoScrollBars::GetTexte() const { return FMemo->toPlainText().toStdString(); }

void TKvSkinMemoScrollBars::SetTexte(const std::string& ATexte) { FMemo->setPlainText(QString::fromStdString(ATexte)); }

void TKvSkinMemoScrollBars::Clear() { FMemo->clear(); }

void TKvSkinMemoScrollBars::SetWordWrap(bool AValeur) {
  FMemo->setLineWrapMode(AValeur ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

QColor TKvSkinMemoScrollBars::CouleurMemo() const { return FMemo->palette().color(QPalette::Base); }

void TKvSkinMemoScrollBars::SetCouleurMemo(const QColor& ACouleur) {
  QPalette palette = FMemo->palette();
  palette.setColor(QPalette::Base, ACouleur);
  FMemo->setPalette(palette);
}

void TKvSkinMemoScrollBars::SetAlignment(Qt::Alignment AAlignement) {
  FAlignement = AAlignement;
  QTextOption option = FMemo->document()->defaultTextOption();
  option.setAlignment(AAlignement);
  FMemo->document()->setDefaultTextOption(option);
}

void TKvSkinMemoScrollBars::SetName(const QString& ANom) {
  setObjectName(ANom);
  FMemo->setObjectName(ANom);
}

void TKvSkinMemoScrollBars::Disposer() {
  const bool vertical = !FVScroll->isHidden();
  const bool horizontal = !FHScroll->isHidden();
  const int largeurBarre = FVScroll->sizeHint().width();
  const int hauteurBarre = FHScroll->sizeHint().height();
  const int largeur = width() - 2 - (vertical ? largeurBarre : 0);
  const int hauteur = height() - 2 - (horizontal ? hauteurBarre : 0);
  FHScroll->setGeometry(1, height() - hauteurBarre - 1, largeur, hauteurBarre);
  FVScroll->setGeometry(width() - largeurBarre - 1, 1, largeurBarre, hauteur);
  if (FMemo->geometry() != QRect(1, 1, largeur, hauteur)) FMemo->setGeometry(1, 1, largeur, hauteur);
}

void TKvSkinMemoScrollBars::resizeEvent(QResizeEvent* AEvent) {
  TKvWidgetSkinnable<TKvPanelArrondi>::resizeEvent(AEvent);
  SetMAJRegion(true);
  FMemo->SynchroniserBarres();
  Disposer();
}

bool TKvSkinMemoScrollBars::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet != FMemo && AObjet != FMemo->viewport()) return false;
  const auto souris = [&](const TMouseEventMemo& AEvenement) {
    const auto* e = static_cast<QMouseEvent*>(AEvent);
    if (AEvenement) AEvenement(this, e->button(), e->modifiers(), FMemo->mapFrom(FMemo->viewport(), e->pos()));
  };
  switch (AEvent->type()) {
    case QEvent::KeyPress:
      if (AObjet == FMemo && OnKeyDown)
        OnKeyDown(this, static_cast<QKeyEvent*>(AEvent)->key(), static_cast<QKeyEvent*>(AEvent)->modifiers());
      break;
    case QEvent::KeyRelease:
      if (AObjet == FMemo && OnKeyUp)
        OnKeyUp(this, static_cast<QKeyEvent*>(AEvent)->key(), static_cast<QKeyEvent*>(AEvent)->modifiers());
      break;
    case QEvent::FocusIn:
      if (AObjet == FMemo && OnEnter) OnEnter(this);
      break;
    case QEvent::FocusOut:
      if (AObjet == FMemo && OnExit) OnExit(this);
      break;
    case QEvent::Enter:
      if (AObjet == FMemo && OnMouseEnter) OnMouseEnter(this);
      break;
    case QEvent::Leave:
      if (AObjet == FMemo && OnMouseLeave) OnMouseLeave(this);
      break;
    case QEvent::MouseButtonPress:
      if (AObjet != FMemo) souris(OnMouseDown);
      break;
    case QEvent::MouseButtonRelease:
      if (AObjet != FMemo) {
        souris(OnMouseUp);
        if (OnClick) OnClick(this);
        FMemo->SynchroniserBarres();
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (AObjet != FMemo && OnDblClick) OnDblClick(this);
      break;
    case QEvent::MouseMove:
      if (AObjet != FMemo) souris(OnMouseMove);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace korvo
