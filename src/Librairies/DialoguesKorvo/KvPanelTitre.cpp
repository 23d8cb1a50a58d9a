#include "Librairies/DialoguesKorvo/KvPanelTitre.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/LibrairiesKorvo/I_MonsieurFiche.h"

namespace korvo {
namespace {

constexpr int kTailleBouton = 18;
constexpr int kPasBouton = 26;
constexpr int kHauteurMin = 22;
constexpr int kDelaiMasquageMax = 2500;
constexpr int kLargeurBulle = 250;

// The picture control: the image drawn with its transparent colour as key.
class TControleImageTitre : public QWidget {
 public:
  TControleImageTitre(QWidget* AParent, const QImage& AImage) : QWidget(AParent), FImage(AImage) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(rect(), FImage);
  }

 private:
  QImage FImage;
};

}  // namespace

std::string_view NomImageBoutonTitre(TBoutonTitre ABouton) {
  switch (ABouton) {
    case TBoutonTitre::Aide:
      return "MonsieurFiche";
    case TBoutonTitre::Assistant:
      return "AssistantSaisieAppreciation";
    case TBoutonTitre::Fermer:
      return "CroixPourFermetureFenetre";
    case TBoutonTitre::Configuration:
      return "OutilsPourBandeauTitre";
    case TBoutonTitre::PleinEcran:
      return "PleinEcranPourBandeauTitre";
    case TBoutonTitre::Photo:
      return "PhotoPourBandeauTitre";
    case TBoutonTitre::Punaise:
      return "PunaisePourBandeauTitre";
    case TBoutonTitre::Contact:
      return "ContactPourBandeauTitre";
    case TBoutonTitre::Maximiser:
      return "FenetreTailleMaximiser";
    case TBoutonTitre::Restaurer:
      return "FenetreTaillePersonnalisee";
    case TBoutonTitre::BasculeCours:
      return "CroixPourFicheCours";
  }
  return {};
}

// ---- TEllipsisLabel

TEllipsisLabel::TEllipsisLabel(QWidget* AParent) : QWidget(AParent) { setAttribute(Qt::WA_TranslucentBackground); }

void TEllipsisLabel::SetTexte(const QString& ATexte) {
  FTexte = ATexte;
  update();
}

void TEllipsisLabel::SetAlignement(Qt::Alignment AAlignement) {
  FAlignement = AAlignement;
  update();
}

int TEllipsisLabel::LargeurTexte() const { return fontMetrics().horizontalAdvance(FTexte); }

void TEllipsisLabel::AjusterTaille() {
  const int max = maximumWidth() >= QWIDGETSIZE_MAX ? LargeurTexte() : maximumWidth();
  const QFontMetrics fm = fontMetrics();
  if (FTexte.isEmpty()) return resize(std::max(minimumWidth(), 0), fm.height());
  if (FWordWrap && LargeurTexte() > max) {
    const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, max), 0), Qt::TextWordWrap, FTexte);
    resize(std::clamp(r.width(), minimumWidth(), max), r.height());
  } else {
    resize(std::clamp(LargeurTexte(), minimumWidth(), max), fm.height());
  }
}

void TEllipsisLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics fm = fontMetrics();
  if (!FWordWrap) return p.drawText(rect(), FAlignement | Qt::AlignTop, fm.elidedText(FTexte, Qt::ElideRight, width()));
  // Whole lines that fit, the last one ended by an ellipsis when text remains.
  const QRect tout = fm.boundingRect(QRect(0, 0, width(), 0), Qt::TextWordWrap, FTexte);
  if (tout.height() <= height()) return p.drawText(rect(), FAlignement | Qt::AlignTop | Qt::TextWordWrap, FTexte);
  const int lignes = std::max(1, height() / fm.lineSpacing());
  QString reste = FTexte;
  for (int i = 0; i < lignes && !reste.isEmpty(); ++i) {
    const QRect ligne(0, i * fm.lineSpacing(), width(), fm.lineSpacing());
    if (i == lignes - 1) {
      p.drawText(ligne, FAlignement, fm.elidedText(reste, Qt::ElideRight, width()));
      break;
    }
    int n = reste.size();
    while (n > 1 && fm.horizontalAdvance(reste.left(n)) > width()) {
      const int espace = reste.lastIndexOf(' ', n - 1);
      n = espace > 0 ? espace : n - 1;
    }
    p.drawText(ligne, FAlignement, reste.left(n));
    reste = reste.mid(n).trimmed();
  }
}

// ---- TKvCustomPanelTitre

TKvCustomPanelTitre::TKvCustomPanelTitre(QWidget* AParent) : TKvCustomPanelArrondi(AParent), FTransmetteur(this) {
  FLabel = new TEllipsisLabel(this);
  FLabel->installEventFilter(this);
  QFont police(QStringLiteral("Arial"), 8);
  police.setBold(true);
  setFont(police);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  SetCouleur(JeuCouleursSouris().CouleurFoncee);
  FMinuterieAffichage.setSingleShot(true);
  FMinuterieAffichage.setInterval(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
  FMinuterieMasquage.setSingleShot(true);
  FMinuterieMasquage.setInterval(std::min(QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay) > 0
                                              ? QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay)
                                              : kDelaiMasquageMax,
                                          kDelaiMasquageMax));
  QObject::connect(&FMinuterieAffichage, &QTimer::timeout, this, [this] { AfficherBulle(); });
  QObject::connect(&FMinuterieMasquage, &QTimer::timeout, this, [this] { LibererBulle(); });
  DisposerElements();
}

TKvCustomPanelTitre::~TKvCustomPanelTitre() {
  LibererBulle();
  for (auto& [nom, bouton] : FBoutonsPerso) delete bouton;
  FBoutonsPerso.clear();
}

void TKvCustomPanelTitre::SetCaption(const QString& ACaption) {
  FLabel->SetTexte(ACaption);
  DisposerElements();
}

int TKvCustomPanelTitre::LargeurCaption() const { return FLabel->LargeurTexte() + FLabel->x() + 4; }

bool TKvCustomPanelTitre::Bouton(TBoutonTitre ABouton) const {
  if (ABouton == TBoutonTitre::Maximiser || ABouton == TBoutonTitre::Restaurer)
    return FBoutons[Indice(TBoutonTitre::Maximiser)] != nullptr && FBoutons[Indice(TBoutonTitre::Restaurer)] != nullptr;
  return FBoutons[Indice(ABouton)] != nullptr;
}

TKvFlatBoutonImage* TKvCustomPanelTitre::CreerBouton(TBoutonTitre ABouton) {
  auto bouton = std::make_unique<TKvFlatBoutonImage>(this);
  bouton->SetTransparent(true);
  bouton->resize(kTailleBouton, kTailleBouton);
  bouton->OnClick = [this, ABouton](QWidget*) { ClicBouton(ABouton); };
  switch (ABouton) {
    case TBoutonTitre::PleinEcran:
      bouton->SetGroupIndex(5);
      break;
    case TBoutonTitre::Punaise:
      bouton->SetGroupIndex(1);
      break;
    case TBoutonTitre::Photo:
      bouton->SetGroupIndex(2);
      break;
    case TBoutonTitre::Assistant:
      bouton->SetGroupIndex(4);
      break;
    case TBoutonTitre::Contact:
      bouton->SetGroupIndex(3);
      break;
    case TBoutonTitre::BasculeCours:
      bouton->SetGroupIndex(1);
      break;
    default:
      break;
  }
  if (bouton->GroupIndex() != 0) bouton->SetAllowAllUp(true);
  if (ABouton == TBoutonTitre::Aide) bouton->setToolTip(FHintBoutonAide);
  if (ABouton == TBoutonTitre::Maximiser || ABouton == TBoutonTitre::Restaurer)
    bouton->ChargerImageBitmap(NomImageBoutonTitre(ABouton));  // loaded directly, never from a skin
  else
    ChargerImageBouton(ABouton, *bouton);
  if (ABouton == TBoutonTitre::BasculeCours) bouton->SetDown(!FAfficherCoursSelection);
  bouton->installEventFilter(this);
  bouton->show();
  return bouton.release();
}

void TKvCustomPanelTitre::SetBouton(TBoutonTitre ABouton, bool AValeur) {
  const bool maxi = ABouton == TBoutonTitre::Maximiser || ABouton == TBoutonTitre::Restaurer;
  const std::initializer_list<TBoutonTitre> paire = {TBoutonTitre::Maximiser, TBoutonTitre::Restaurer};
  const std::initializer_list<TBoutonTitre> seul = {ABouton};
  for (const TBoutonTitre b : maxi ? paire : seul) {
    TKvFlatBoutonImage*& bouton = FBoutons[Indice(b)];
    if (AValeur && bouton == nullptr) {
      try {
        bouton = CreerBouton(b);
      } catch (...) {
        bouton = nullptr;  // the property stays False
      }
    } else if (!AValeur && bouton != nullptr) {
      if (FSurvole == bouton) FSurvole = nullptr;
      delete bouton;
      bouton = nullptr;
    }
  }
  if (maxi) AfficherBoutonMaximiser(true);
  DisposerElements();
}

void TKvCustomPanelTitre::AfficherBoutonMaximiser(bool AMaximiser) {
  if (auto* b = FBoutons[Indice(TBoutonTitre::Maximiser)]) b->setVisible(AMaximiser);
  if (auto* b = FBoutons[Indice(TBoutonTitre::Restaurer)]) b->setVisible(!AMaximiser);
}

void TKvCustomPanelTitre::SetAfficherCoursSelection(bool AValeur) {
  FAfficherCoursSelection = AValeur;
  if (auto* b = FBoutons[Indice(TBoutonTitre::BasculeCours)]) b->SetDown(!AValeur);
  DisposerElements();
}

bool TKvCustomPanelTitre::BoutonConfigurationEnabled() const {
  const auto* b = FBoutons[Indice(TBoutonTitre::Configuration)];
  return b != nullptr && b->isEnabled();
}

void TKvCustomPanelTitre::ClicBouton(TBoutonTitre ABouton) {
  auto feu = [this](const TNotifyEventTitre& AEvent) {
    if (AEvent) AEvent(this);
  };
  switch (ABouton) {
    case TBoutonTitre::Fermer:
      return feu(OnFermerClick);
    case TBoutonTitre::Maximiser:
    case TBoutonTitre::Restaurer:
      return feu(OnMaximiserClick);
    case TBoutonTitre::Configuration:
      return feu(OnConfigurationClick);
    case TBoutonTitre::PleinEcran:
      return feu(OnPleinEcranClick);
    case TBoutonTitre::Photo:
      return feu(OnPhotoClick);
    case TBoutonTitre::Assistant:
      return feu(OnAssistantClick);
    case TBoutonTitre::Punaise:
      return feu(OnPunaiseClick);
    case TBoutonTitre::Contact:
      return feu(OnContactClick);
    case TBoutonTitre::BasculeCours:
      FAfficherCoursSelection = !FAfficherCoursSelection;
      return feu(OnBasculeCoursClick);
    case TBoutonTitre::Aide: {
      const TRef<IMonsieurFiche> fiche = GetMonsieurFiche();
      if (!FIdentifiantAide.empty() && fiche) {
        fiche->AfficherAide(FIdentifiantAide);
        return;
      }
      return feu(OnAideClick);
    }
  }
}

void TKvCustomPanelTitre::ChargerImageBouton(TBoutonTitre ABouton, TKvFlatBoutonImage& AControle) {
  AControle.ChargerImageBitmap(NomImageBoutonTitre(ABouton));
}

void TKvCustomPanelTitre::ChargerImagesBoutons(std::initializer_list<TBoutonTitre> ABoutons) {
  for (const TBoutonTitre b : ABoutons)
    if (auto* bouton = FBoutons[Indice(b)]) ChargerImageBouton(b, *bouton);
}

TKvFlatBoutonImage* TKvCustomPanelTitre::AjouterBoutonPerso(int APosition, const std::string& ANom) {
  auto* bouton = new TKvFlatBoutonImage(this);
  bouton->resize(kTailleBouton, kTailleBouton);
  bouton->installEventFilter(this);
  bouton->show();
  const auto position =
      APosition < 0 || APosition > NombreBoutonsPerso() ? FBoutonsPerso.end() : FBoutonsPerso.begin() + APosition;
  FBoutonsPerso.insert(position, {ANom, bouton});
  DisposerElements();
  return bouton;
}

void TKvCustomPanelTitre::SupprimerBoutonPerso(const std::string& ANom) {
  const auto it =
      std::find_if(FBoutonsPerso.begin(), FBoutonsPerso.end(), [&](const auto& e) { return e.first == ANom; });
  if (it == FBoutonsPerso.end()) return;
  if (FSurvole == it->second) FSurvole = nullptr;
  delete it->second;
  FBoutonsPerso.erase(it);
  DisposerElements();
}

TKvFlatBoutonImage* TKvCustomPanelTitre::GetBoutonPerso(const std::string& ANom) const {
  for (const auto& [nom, bouton] : FBoutonsPerso)
    if (nom == ANom) return bouton;
  return nullptr;
}

void TKvCustomPanelTitre::SetImage(const QImage& AImage) {
  FImage = AImage;
  ReconstruireImage();
}

void TKvCustomPanelTitre::SetImageTransparentColor(TColor ACouleur) {
  FImageTransparentColor = ACouleur;
  ReconstruireImage();
}

void TKvCustomPanelTitre::ReconstruireImage() {
  delete FControleImage;
  FControleImage = nullptr;
  if (!FImage.isNull()) {
    FControleImage = new TControleImageTitre(this, ImageAvecTransparence(FImage, FImageTransparentColor));
    FControleImage->resize(kTailleBouton, kTailleBouton);
    FControleImage->show();
  }
  DisposerElements();
}

void TKvCustomPanelTitre::SetIdentifiantAide(const std::string& AIdentifiant) {
  FIdentifiantAide = AIdentifiant;
  std::string titre;
  const TRef<IMonsieurFiche> fiche = GetMonsieurFiche();
  if (!AIdentifiant.empty() && fiche) fiche->GetTitreAide(AIdentifiant, titre);
  SetHintBoutonAide(QString::fromStdString(titre));
}

void TKvCustomPanelTitre::SetHintBoutonAide(const QString& AHint) {
  FHintBoutonAide = AHint;
  if (auto* b = FBoutons[Indice(TBoutonTitre::Aide)]) b->setToolTip(AHint);
}

void TKvCustomPanelTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  DisposerElements();
}

void TKvCustomPanelTitre::SetVerticalAlignment(TAlignementVertical AValeur) {
  FVerticalAlignment = AValeur;
  DisposerElements();
}

void TKvCustomPanelTitre::SetDegrade(bool AValeur) {
  FDegrade = AValeur;
  update();
}

void TKvCustomPanelTitre::SetCouleursDegrade(TColor ADebut, TColor AFin) {
  FCouleurDebutDegrade = ADebut;
  FCouleurFinDegrade = AFin;
  update();
}

void TKvCustomPanelTitre::SetCouleur(TColor ACouleur) {
  FCouleur = ACouleur;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, TKvbsSkinData::VersQColor(ACouleur));
  setPalette(palette);
  setAutoFillBackground(true);
  update();
}

bool TKvCustomPanelTitre::EstBoutonOuControleTitre(const QWidget* AControle) const {
  return AControle != FLabel && AControle != FControleImage;
}

void TKvCustomPanelTitre::DisposerElements() {
  if (FDisposition) return;
  FDisposition = true;
  // 1. Buttons from the right, 26 pixels apart; maximise and restore share one slot.
  int x = width();
  auto placer = [&](TKvFlatBoutonImage* ABouton) {
    if (ABouton == nullptr) return;
    ABouton->setGeometry(x - kPasBouton, ABouton->y(), kTailleBouton, kTailleBouton);
    x = ABouton->x();
  };
  using B = TBoutonTitre;
  placer(FBoutons[Indice(B::Fermer)]);
  placer(FBoutons[Indice(B::PleinEcran)]);
  if (auto* m = FBoutons[Indice(B::Maximiser)]) {
    const int avant = x;
    placer(m);
    x = avant;
    placer(FBoutons[Indice(B::Restaurer)]);
    x = m->x();
  } else {
    placer(FBoutons[Indice(B::Restaurer)]);
  }
  for (const B b : {B::Configuration, B::Aide, B::Punaise, B::Contact, B::Photo, B::Assistant})
    placer(FBoutons[Indice(b)]);
  if (auto* c = FBoutons[Indice(B::BasculeCours)]; c != nullptr && c->isVisibleTo(this)) placer(c);
  for (auto& [nom, bouton] : FBoutonsPerso)
    if (bouton->isVisibleTo(this)) placer(bouton);

  // 2. The picture.
  int gaucheCaption = 0;
  if (FControleImage != nullptr) {
    FControleImage->setGeometry(8, FControleImage->y(), kTailleBouton, kTailleBouton);
    gaucheCaption = FControleImage->x() + FControleImage->width();
  }
  // 3. The caption: the room left of the buttons; overflow when the panel is narrower than the caption.
  FLabel->SetWordWrap(false);
  FLabel->move(gaucheCaption + 8, FLabel->y());
  int plusAGauche = x;
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w->isVisibleTo(this) && EstBoutonOuControleTitre(w))
      plusAGauche = std::min(plusAGauche, w->x());
  FLabel->SetWordWrap(plusAGauche == x);
  const bool debordement = width() < LargeurCaption() + FLabel->x();
  if (!debordement) x = plusAGauche;
  // 4. The label's width.
  const int largeur = std::max(0, (debordement ? width() - 4 : x) - gaucheCaption - 8);
  FLabel->setMinimumWidth(0);
  FLabel->setMaximumWidth(std::max(1, largeur));
  FLabel->AjusterTaille();
  FLabel->setFixedWidth(std::max(0, largeur));
  // 6. The height follows the caption; with overflow the buttons go below it.
  int hauteur = height();
  if (FVertAutoSize || debordement) {
    const int base = debordement ? 28 : 8;
    hauteur = std::max(kHauteurMin, base + FLabel->height());
  }
  if (hauteur != height()) {
    const int ancienne = height();
    resize(width(), hauteur);
    if (SurHauteurChange) SurHauteurChange(this, ancienne, hauteur);
  }
  // 7. Vertical placement (below the caption for the buttons when it overflows).
  int haut = 0, hautLabel = 0;
  switch (FVerticalAlignment) {
    case TAlignementVertical::taAlignTop:
      haut = std::min(height(), 2);
      hautLabel = std::min(height(), 4);
      break;
    case TAlignementVertical::taVerticalCenter:
      haut = (height() - kTailleBouton) / 2;
      hautLabel = (height() - FLabel->height()) / 2;
      break;
    case TAlignementVertical::taAlignBottom:
      haut = std::max(0, height() - 20);
      hautLabel = std::max(0, height() - FLabel->height() - 4);
      break;
  }
  if (debordement) {
    hautLabel = std::min(height(), 4);
    haut = FLabel->height() + 8;
  }
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w != FLabel) w->move(w->x(), haut);
  FLabel->move(FLabel->x(), hautLabel);
  FDisposition = false;
}

bool TKvCustomPanelTitre::SuivreSouris(int AX, int AY) {
  QWidget* c = nullptr;
  const QList<QObject*> enfants = children();
  for (auto it = enfants.crbegin(); it != enfants.crend() && c == nullptr; ++it)
    if (auto* w = qobject_cast<QWidget*>(*it);
        w != nullptr && w->isVisibleTo(this) && w->isEnabled() && w->geometry().contains(AX, AY))
      c = w;
  if (c == FSurvole) return false;
  bool resultat = false;
  FSuiviInterne = true;
  if (FSurvole != nullptr) {
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(FSurvole, &sortie);
    FMinuterieAffichage.stop();
    FMinuterieMasquage.stop();
    LibererBulle();
    resultat = typeid(*FSurvole) == typeid(TKvFlatBoutonImage);
  }
  FSurvole = c;
  if (c != nullptr) {
    const QPointF local = QPointF(AX, AY) - c->pos();
    QEnterEvent entree(local, QPointF(AX, AY), c->mapToGlobal(local));
    QApplication::sendEvent(c, &entree);
    FMinuterieAffichage.start();
    resultat = typeid(*c) == typeid(TKvFlatBoutonImage);
  }
  FSuiviInterne = false;
  return resultat;
}

void TKvCustomPanelTitre::AfficherBulle() {
  FMinuterieAffichage.stop();
  QWidget* c = FSurvole;
  if (c == nullptr || !c->isVisible() || c->toolTip().isEmpty() || FClasseHint == nullptr) return;
  FMinuterieMasquage.start();
  FBulle.reset(FClasseHint->Creer());
  FBulle->SetCouleur(QToolTip::palette().color(QPalette::ToolTipBase));
  QRect rect = FBulle->CalcHintRect(kLargeurBulle, c->toolTip());
  rect.moveTopLeft(QCursor::pos());
  FBulle->ActivateHintData(rect, c->toolTip(), std::make_unique<TKvHintData>(TKvHintData{FHintProprietes, c}));
}

void TKvCustomPanelTitre::LibererBulle() {
  FMinuterieMasquage.stop();
  FBulle.reset();
}

bool TKvCustomPanelTitre::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  auto* w = qobject_cast<QWidget*>(AObjet);
  if (w == FLabel) {
    if (AEvenement->type() == QEvent::MouseButtonDblClick && OnDblClick) OnDblClick(this);
    if (AEvenement->type() == QEvent::MouseButtonRelease && OnClick) OnClick(this);
    return false;
  }
  switch (AEvenement->type()) {
    case QEvent::ToolTip:
      return true;  // the panel shows its own bubbles
    case QEvent::Enter:
      if (!FSuiviInterne && w != FSurvole) {
        LibererBulle();
        FSurvole = w;
        FMinuterieAffichage.start();
      }
      break;
    case QEvent::Leave:
      if (!FSuiviInterne && w == FSurvole) {
        FSurvole = nullptr;
        FMinuterieAffichage.stop();
        LibererBulle();
      }
      break;
    case QEvent::Destroy:
      if (w == FSurvole) FSurvole = nullptr;
      break;
    default:
      break;
  }
  return false;
}

void TKvCustomPanelTitre::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  TKvCustomPanelArrondi::mouseDoubleClickEvent(AEvent);
  if (OnDblClick) OnDblClick(this);
}

void TKvCustomPanelTitre::mouseReleaseEvent(QMouseEvent* AEvent) {
  TKvCustomPanelArrondi::mouseReleaseEvent(AEvent);
  if (OnClick) OnClick(this);
}

void TKvCustomPanelTitre::paintEvent(QPaintEvent* AEvent) {
  TKvCustomPanelArrondi::paintEvent(AEvent);
  if (!FDegrade) return;
  QPainter p(this);
  TKvDessinerObjet::DrawGradient(p, rect(), 1, {FCouleurDebutDegrade, FCouleurFinDegrade}, false);
}

void TKvCustomPanelTitre::resizeEvent(QResizeEvent* AEvent) {
  TKvCustomPanelArrondi::resizeEvent(AEvent);
  DisposerElements();
}

void TKvCustomPanelTitre::changeEvent(QEvent* AEvent) {
  TKvCustomPanelArrondi::changeEvent(AEvent);
  if (AEvent->type() == QEvent::EnabledChange) MAJActivationDesDescandants(isEnabled());
  if (AEvent->type() == QEvent::FontChange || AEvent->type() == QEvent::PaletteChange) {
    FLabel->setFont(font());
    FLabel->setPalette(palette());
    DisposerElements();
  }
}

}  // namespace korvo
