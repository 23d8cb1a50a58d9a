#include "ServeurGraphique/Ecrans/KvControleOnglets.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

namespace {

bool gPlacementBoutons = false;

QColor Q(TColor ACouleur) { return TKvbsSkinData::VersQColor(ACouleur); }

// The element's caption in the hover menu.
QString LibelleMenu(TObjetAffichage* AObjet) {
  const std::string& libelle = AObjet->GetLibelle(0);
  if (!libelle.empty()) return QString::fromStdString(libelle);
  return QString::fromStdString(AObjet->GetIdent() + " Oubli de la description !");
}

// The bitmap with its transparent colour as a mask.
QIcon IconeBitmap(const QImage* ABitmap) {
  if (!ABitmap || ABitmap->isNull()) return {};
  QImage image = ABitmap->convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) image.setPixel(x, y, 0);
  return QIcon(QPixmap::fromImage(image));
}

QPainterPath Triangle(int AGauche, int ACentre, int AHauteur) {
  QPainterPath p;
  p.moveTo(AGauche + 1, AHauteur - 10);
  p.lineTo(AGauche + 18, AHauteur - 10);
  p.lineTo(ACentre, AHauteur - 1);
  p.closeSubpath();
  return p;
}

// A band from x = 8 to the width − 8 between ADe and AHauteur, its right end round (radius 10).
QPainterPath BandeArrondie(int ALargeur, int ADe, int AHauteur) {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  const int gauche = kMargeBandeOnglets, droite = ALargeur - kMargeBandeOnglets;
  if (droite - gauche < 20) return p;
  p.addRect(gauche, ADe, droite - gauche - 10, AHauteur - ADe);
  p.addRoundedRect(QRectF(droite - 20, ADe, 20, AHauteur - ADe), 10, 10);
  return p.simplified();
}

}  // namespace

bool PlacementBoutonsEnCours() { return gPlacementBoutons; }

// ---- TGraphicTab ----

TGraphicTab::TGraphicTab(TKvControleCollectionAffichage* AControle, TObjetAffichage* AObjet)
    : QWidget(AControle), FControle(AControle), FObjet(AObjet) {
  setAttribute(Qt::WA_Hover);
  setMouseTracking(true);
  if (FObjet) setToolTip(QString::fromStdString(FObjet->GetLibelle(2)));
}

QString TGraphicTab::Texte(int AModeTexte) const {
  if (!FObjet) return {};
  const std::string& court = FObjet->GetLibelle(1);
  return QString::fromStdString(AModeTexte == 1 && !court.empty() ? court : FObjet->GetLibelle(0));
}

QString TGraphicTab::Texte() const { return Texte(FControle->ModeTexte()); }

void TGraphicTab::SetSurvol(bool AValeur) {
  if (FSurvol == AValeur) return;
  FSurvol = AValeur;
  update();
}

int TGraphicTab::EtatPolice() const {
  if (!isEnabled()) return 2;
  if (EstCourant()) return 1;
  if (FSurvol) return 3;
  return 0;
}

QFont TGraphicTab::PoliceEtat() const {
  switch (EtatPolice()) {
    case 1:
      return FControle->PoliceSelection();
    case 2:
      return FControle->PoliceInactive();
    case 3:
      return FControle->PoliceSurvol();
    default:
      return FControle->PoliceNormale();
  }
}

int TGraphicTab::LargeurTexte(int AModeTexte) const {
  return QFontMetrics(PoliceEtat()).horizontalAdvance(Texte(AModeTexte));
}

int TGraphicTab::LargeurCalculee(int AModeTexte) const {
  return LargeurOnglet(LargeurTexte(AModeTexte), FControle->MargeTexte(), FControle->RayonCourbure());
}

QPainterPath TGraphicTab::Region() const {
  const int w = width(), h = height(), r = FControle->RayonCourbure();
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  p.addRect(0, 0, std::max(0, w - r), h);
  p.addEllipse(QRectF(w - 2 * r, 0, 2 * r, 2 * h));
  return p.simplified();
}

TColor TGraphicTab::CouleurSurvol() const { return CouleurSurbrillance(FObjet); }

TColor TGraphicTab::CouleurRemplissage() const {
  if (!isEnabled()) return FControle->CouleurNonSelectionne();
  if (EstCourant()) return CouleurSelectionne(FObjet);
  if (FSurvol) return CouleurSurvol();
  return CouleurFond(FObjet);
}

void TGraphicTab::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPainterPath region = Region();
  p.fillPath(region, Q(CouleurRemplissage()));
  p.setClipPath(region);
  PeindreDecor(p);
  p.setFont(PoliceEtat());
  p.setPen(Q(FControle->CouleurPolice(EtatPolice())));
  const int marge = FControle->MargeTexte();
  p.drawText(QRect(marge, 0, width() - marge, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
             Texte());
}

void TGraphicTab::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton || !Region().contains(AEvent->position())) {
    AEvent->ignore();
    return;
  }
  FPresse = true;
  FControle->ClicOnglet(this);
}

void TGraphicTab::mouseReleaseEvent(QMouseEvent*) { FPresse = false; }

void TGraphicTab::enterEvent(QEnterEvent*) { FControle->EntreeOnglet(this); }

void TGraphicTab::leaveEvent(QEvent*) { FControle->SortieOnglet(this); }

// ---- TGraphicOnglet ----

int TGraphicOnglet::NombreAffichagesVisibles() const {
  TCollectionAffichage* affichages = Objet() ? Objet()->GetCollectionFils() : nullptr;
  return affichages ? affichages->NombreVisibles() : 0;
}

TJeuxCouleurs TGraphicOnglet::Jeu() const {
  auto* onglet = dynamic_cast<TOnglet*>(Objet());
  TGroupeDeTravail* groupe = onglet ? onglet->GroupeDeTravail() : nullptr;
  return groupe ? groupe->GetJeuCouleurs() : TJeuxCouleurs{};
}

int TGraphicOnglet::LargeurCalculee(int AModeTexte) const {
  return LargeurGraphicOnglet(TGraphicTab::LargeurCalculee(AModeTexte), NombreAffichagesVisibles(),
                              EstCourant() && Controle()->isEnabled(), Controle()->MargeTexte(),
                              Controle()->RayonCourbure());
}

QPainterPath TGraphicOnglet::Region() const {
  const int w = width(), h = height(), r = Controle()->RayonCourbure();
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  p.addRect(0, 0, std::max(0, w - r), h);
  p.addEllipse(QRectF(w - 2 * r, 0, 2 * r, 2 * r));
  if (r < h) p.addRect(w - r, r, r, h - r);
  return p.simplified();
}

TColor TGraphicOnglet::CouleurSurvol() const { return Controle()->CouleurNonSelectionne(); }

void TGraphicOnglet::PeindreDecor(QPainter& APainter) {
  const TJeuxCouleurs jeu = Jeu();
  const int h = height();
  const bool actif = Objet() && Objet()->GetActif();
  if (!EstCourant()) {
    const int d = NombreAffichagesVisibles();
    const int marge = Controle()->MargeTexte();
    for (int i = 0; i < d; ++i)
      APainter.fillRect(marge + 2 + 7 * i, h - 7, 5, 5, Q(actif ? jeu.CouleurFoncee : jeu.CouleurLegere));
    const std::vector<TGraphicTab*> onglets = Controle()->Onglets();
    auto it = std::find(onglets.begin(), onglets.end(), this);
    const bool premier = it == onglets.begin();
    const bool apresCourantActif =
        !premier && (*(it - 1))->EstCourant() && (*(it - 1))->Objet() && (*(it - 1))->Objet()->GetActif();
    if (!premier && !apresCourantActif) APainter.fillRect(0, 0, 2, h, Q(jeu.CouleurFoncee));
    return;
  }
  if (!actif) APainter.fillRect(0, 0, 2, h, Q(jeu.CouleurFoncee));
  auto* bande = dynamic_cast<TKvControleOngletsEtAffichages*>(Controle());
  if (bande && !PlacementBoutonsEnCours())
    if (TKvFlatBoutonImage* bouton = bande->BoutonEnfonce()) {
      const int gauche = bouton->x() - 4 - x(), droite = bouton->x() + bouton->width() + 4 - x();
      const int haut = bouton->y() - 2 - y();
      APainter.fillRect(gauche, haut, droite - gauche, h - haut, Q(jeu.CouleurLight));
    }
}

// ---- TKvControleCollectionAffichage ----

TKvControleCollectionAffichage::TKvControleCollectionAffichage(QWidget* AOwner) : QWidget(AOwner) {
  Horloge = [] { return QDateTime::currentMSecsSinceEpoch(); };
  SetCouleursPoliceParDefaut();
  setFixedHeight(FHauteurOnglet + 3);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TKvControleCollectionAffichage::~TKvControleCollectionAffichage() {
  ArreterSurvol();
  delete FMenuSurvol.data();
  FCollection = nullptr;
}

void TKvControleCollectionAffichage::SetCouleursPoliceParDefaut() {
  QFont arial(QStringLiteral("Arial"), 9);
  FPoliceNormale = arial;
  FPoliceSelection = arial;
  FPoliceSelection.setBold(true);
  FPoliceInactive = FPoliceSelection;
  FPoliceSurvol = FPoliceSelection;
  FCouleursPolice[0] = 0;
  FCouleursPolice[1] = 0;
  FCouleursPolice[2] = 0x00808080;
  FCouleursPolice[3] = 0x00FFFFFF;
}

void TKvControleCollectionAffichage::SetCouleur(TColor AValeur) {
  FCouleur = AValeur;
  update();
}

void TKvControleCollectionAffichage::SetHauteurOnglet(int AValeur) {
  FHauteurOnglet = AValeur;
  setFixedHeight(AValeur + 3);
  Disposer();
}

void TKvControleCollectionAffichage::SetCollection(TCollectionAffichage* ACollection) {
  FCollection = ACollection;
  ConstruireOnglets(true);
}

TGraphicTab* TKvControleCollectionAffichage::CreerOnglet(TObjetAffichage* AObjet) {
  return new TGraphicTab(this, AObjet);
}

void TKvControleCollectionAffichage::LibererOnglets() {
  std::vector<TGraphicTab*> onglets;
  onglets.swap(FOnglets);
  FOngletMenu = nullptr;
  for (TGraphicTab* t : onglets) delete t;
}

void TKvControleCollectionAffichage::ConstruireOnglets(bool AAvecEvenement) {
  ArreterSurvol();
  LibererOnglets();
  if (!FCollection) {
    update();
    return;
  }
  TGraphicTab* premier = nullptr;
  for (int32_t i = FCollection->Nombre() - 1; i >= 0; --i) {
    TObjetAffichage* o = FCollection->GetItemFromIndex(i);
    if (!o->GetVisible()) continue;
    TGraphicTab* t = CreerOnglet(o);
    t->setEnabled(o->GetActif());
    t->show();
    FOnglets.push_back(t);
    if (!premier) premier = t;
  }
  TObjetAffichage* courant = FCollection->GetObjetAffichageCourant();
  if (isEnabled() && premier && (!courant || !courant->GetVisible() || !courant->GetActif()))
    FCollection->SetObjetAffichageCourant(premier->Objet());
  Disposer();
  if (AAvecEvenement && isEnabled())
    if (TGraphicTab* t = GetGraphicsObjetAffichage(FCollection->GetObjetAffichageCourant())) PageActivee(t->Objet());
}

void TKvControleCollectionAffichage::Rafraichir(bool AReselectionSeulement) {
  if (!AReselectionSeulement) ConstruireOnglets(false);
  Disposer();
  update();
}

std::vector<TGraphicTab*> TKvControleCollectionAffichage::Onglets() const {
  std::vector<TGraphicTab*> onglets = FOnglets;
  std::sort(onglets.begin(), onglets.end(),
            [](TGraphicTab* a, TGraphicTab* b) { return a->Objet()->GetPosition() < b->Objet()->GetPosition(); });
  return onglets;
}

TGraphicTab* TKvControleCollectionAffichage::GetGraphicsObjetAffichage(TObjetAffichage* AObjet) const {
  if (!AObjet) return nullptr;
  for (TGraphicTab* t : FOnglets)
    if (t->Objet() == AObjet) return t;
  return nullptr;
}

TGraphicTab* TKvControleCollectionAffichage::AllerAAdresse(const std::string& AAdresse, bool AForcer) {
  if (!FCollection) return nullptr;
  const std::vector<std::string> parties = TCollectionAffichage::SplitAdresse(AAdresse);
  if (parties.empty()) return nullptr;
  TObjetAffichage* premier = FCollection->GetItemFromID(parties[0]);
  TObjetAffichage* objet = premier;
  for (size_t i = 1; objet && i < parties.size(); ++i) {
    TCollectionAffichage* fils = objet->GetCollectionFils();
    objet = fils ? fils->GetItemFromID(parties[i]) : nullptr;
  }
  if (!objet) return nullptr;
  // Already current all the way down: nothing to activate unless forced.
  bool dejaCourant = true;
  for (TObjetAffichage* o = objet; o && o != premier->GetObjetParent(); o = o->GetObjetParent())
    dejaCourant = dejaCourant && o->EstCourant();
  if ((AForcer || !dejaCourant) && !objet->Selectionner(true, kActivationInterface)) return nullptr;
  TGraphicTab* t = GetGraphicsObjetAffichage(premier);
  Rafraichir(true);
  if (t) PageActivee(premier);
  return t;
}

void TKvControleCollectionAffichage::Disposer() {
  const std::vector<TGraphicTab*> onglets = Onglets();
  std::vector<int> largeurs0;
  for (TGraphicTab* t : onglets) largeurs0.push_back(t->LargeurCalculee(0));
  const int mode = ChoisirModeTexte(largeurs0, FChevauchement, width());
  const bool change = mode != FModeTexte;
  FModeTexte = mode;
  std::vector<int> largeurs;
  for (TGraphicTab* t : onglets) largeurs.push_back(t->LargeurCalculee(mode));
  const std::vector<int> x =
      PositionsOnglets(largeurs, FChevauchement, FAlignement == TLeftRight::taRightJustify, width());
  for (size_t i = 0; i < onglets.size(); ++i) onglets[i]->setGeometry(x[i], 0, largeurs[i], FHauteurOnglet);
  AmenerDevant();
  for (TGraphicTab* t : onglets) t->update();
  update();
  if (change) ModeTexteChange();
}

void TKvControleCollectionAffichage::AmenerDevant() {
  for (TGraphicTab* t : Onglets()) t->raise();
  if (FCollection)
    if (TGraphicTab* t = GetGraphicsObjetAffichage(FCollection->GetObjetAffichageCourant())) t->raise();
}

bool TKvControleCollectionAffichage::QueryPageActivate(TObjetAffichage* AObjet) {
  if (PlacementBoutonsEnCours()) return false;
  bool activer = true;
  if (OnQueryPageActivate) OnQueryPageActivate(this, AObjet, activer);
  return activer;
}

void TKvControleCollectionAffichage::PageActivee(TObjetAffichage* AObjet) {
  if (OnPageActivate) OnPageActivate(this, AObjet);
}

void TKvControleCollectionAffichage::ClicOnglet(TGraphicTab* AOnglet) {
  if (!AOnglet || !AOnglet->isEnabled() || !isEnabled() || AOnglet->EstCourant()) return;
  if (!QueryPageActivate(AOnglet->Objet())) return;
  ArreterSurvol();
  if (!AOnglet->Objet()->Selectionner(false, kActivationInterface)) return;
  AOnglet->raise();
  Disposer();
  PageActivee(AOnglet->Objet());
}

void TKvControleCollectionAffichage::EntreeOnglet(TGraphicTab* AOnglet) {
  if (!AOnglet || !AOnglet->isEnabled() || !isEnabled()) return;
  for (TGraphicTab* t : FOnglets)
    if (t != AOnglet) t->SetSurvol(false);
  AOnglet->SetSurvol(true);
  if (OnPageEnter) OnPageEnter(this, AOnglet->Objet());
  if (FMenuSurvol) return;
  FOngletMenu = AOnglet;
  if (!FTimer) {
    FTimer = new QTimer(this);
    FTimer->setInterval(kTicMenuSurvol);
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { TicSurvol(); });
  }
  if (FMinuterie.Entrer(Horloge())) AfficherMenuSurvol(AOnglet);
  FTimer->start();
}

void TKvControleCollectionAffichage::SortieOnglet(TGraphicTab* AOnglet) {
  if (FMenuSurvol && FMenuSurvol->isVisible()) return;
  ArreterSurvol();
  if (!AOnglet) return;
  AOnglet->SetSurvol(false);
  if (OnPageLeave) OnPageLeave(this, AOnglet->Objet());
}

void TKvControleCollectionAffichage::ArreterSurvol() {
  if (FTimer) FTimer->stop();
  FMinuterie.Arreter();
  FOngletMenu = nullptr;
}

void TKvControleCollectionAffichage::TicSurvol() {
  if (FMenuSurvol && FMenuSurvol->isVisible()) {
    // The menu stays while the cursor is on its tab, the 5-pixel band under it, or the menu.
    const QPoint curseur = QCursor::pos();
    bool garder = FMenuSurvol->geometry().contains(curseur);
    if (FOngletMenu) {
      const QRect onglet(FOngletMenu->mapToGlobal(QPoint(0, 0)), FOngletMenu->size() + QSize(0, 5));
      garder = garder || onglet.contains(curseur);
    }
    if (!garder) FMenuSurvol->close();
    return;
  }
  if (FOngletMenu && FMinuterie.Tic()) AfficherMenuSurvol(FOngletMenu);
}

void TKvControleCollectionAffichage::RemplirMenu(TKvPopupMenu* AMenu, TCollectionAffichage* ACollection) {
  for (int32_t i = 0; i < ACollection->Nombre(); ++i) {
    TObjetAffichage* o = ACollection->GetItemFromIndex(i);
    if (!o->GetVisible()) continue;
    TCollectionAffichage* fils = o->GetCollectionFils();
    QAction* item;
    if (fils && fils->NombreVisibles() > 0) {
      TKvPopupMenu* sous = AMenu->AjouterSousMenu(LibelleMenu(o));
      RemplirMenu(sous, fils);
      item = sous->menuAction();
    } else {
      item = AMenu->addAction(LibelleMenu(o));
      TKvPopupMenu::SetOnClick(item, [this, o] {
        o->Selectionner(true, kActivationInterface);
        Rafraichir(true);
      });
    }
    item->setIcon(IconeBitmap(BitmapObjet(o)));
    if (FCocheSurMenuObjetCourant && o->EstCourant()) {
      item->setCheckable(true);
      item->setChecked(true);
    }
  }
}

void TKvControleCollectionAffichage::AfficherMenuSurvol(TGraphicTab* AOnglet) {
  TObjetAffichage* objet = AOnglet->Objet();
  TCollectionAffichage* fils = objet ? objet->GetCollectionFils() : nullptr;
  if (!fils || fils->NombreVisibles() == 0 || FMenuSurvol) return;
  auto* menu = new TKvPopupMenu(this);
  TColor selection = 0, fond = 0;
  CouleursDegradeMenu(CouleurClaire(objet), CouleurFond(objet), selection, fond);
  menu->SetSelectedColor(selection);
  menu->SetSelectedBorderColor(selection);
  menu->SetColor(fond);
  menu->SetEndGradientColor(fond);
  menu->SetBarColor(fond);
  menu->SetMenuItemHeight(20);
  RemplirMenu(menu, fils);
  FMenuSurvol = menu;
  FOngletMenu = AOnglet;
  QObject::connect(menu, &QMenu::aboutToHide, this, [this] { MenuFerme(); });
  menu->popup(AOnglet->mapToGlobal(QPoint(0, AOnglet->height() + DecalageMenuSurvol())));
}

void TKvControleCollectionAffichage::MenuFerme() {
  FMinuterie.Fermeture(Horloge());
  // Freed by a posted call, once the menu's own signals have run.
  QPointer<TKvPopupMenu> menu = FMenuSurvol;
  FMenuSurvol = nullptr;
  QMetaObject::invokeMethod(
      this, [menu] { delete menu.data(); }, Qt::QueuedConnection);
}

void TKvControleCollectionAffichage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Q(FCouleur));
}

void TKvControleCollectionAffichage::resizeEvent(QResizeEvent*) { Disposer(); }

void TKvControleCollectionAffichage::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() != QEvent::EnabledChange) return;
  for (TGraphicTab* t : FOnglets) t->setEnabled(t->Objet()->GetActif());
  if (!isEnabled() && FCollection) FCollection->SetObjetAffichageCourant(nullptr);
  ActivationChangee();
}

void TKvControleCollectionAffichage::ActivationChangee() { Disposer(); }

// ---- TKvControleOngletsEtAffichages ----

TKvControleOngletsEtAffichages::TKvControleOngletsEtAffichages(QWidget* AOwner)
    : TKvControleCollectionAffichage(AOwner) {
  SetChevauchement(0);
  SetMargeTexte(6);
  SetRayonCourbure(5);
  SetCouleursPoliceParDefaut();
  SetHauteurOnglet(21);
}

TKvControleOngletsEtAffichages::~TKvControleOngletsEtAffichages() { LibererBoutons(); }

void TKvControleOngletsEtAffichages::SetCouleursPoliceParDefaut() {
  TKvControleCollectionAffichage::SetCouleursPoliceParDefaut();
  CouleurPolice(0) = 0;
  CouleurPolice(1) = 0x00FFFFFF;
  CouleurPolice(2) = 0x00808080;
  CouleurPolice(3) = 0;
}

void TKvControleOngletsEtAffichages::SetHauteurOnglet(int AValeur) {
  TKvControleCollectionAffichage::SetHauteurOnglet(AValeur);
  setFixedHeight(AValeur + 3 + 15);
}

void TKvControleOngletsEtAffichages::AfficherOnglets(TGroupeDeTravail* AGroupe) {
  FGroupe = AGroupe;
  if (AGroupe) {
    const TJeuxCouleurs jeu = AGroupe->GetJeuCouleurs();
    CouleurPolice(2) = jeu.CouleurLegere;
    SetCouleur(jeu.CouleurMoyen1);
    SetCouleurNonSelectionne(jeu.CouleurMoyen1);
  }
  LibererBoutons();
  SetCollection(AGroupe ? AGroupe->Onglets() : nullptr);
}

TGraphicTab* TKvControleOngletsEtAffichages::CreerOnglet(TObjetAffichage* AObjet) {
  return new TGraphicOnglet(this, AObjet);
}

void TKvControleOngletsEtAffichages::Rafraichir(bool AReselectionSeulement) {
  TKvControleCollectionAffichage::Rafraichir(AReselectionSeulement);
  CreerBoutons(Collection() ? dynamic_cast<TOnglet*>(Collection()->GetObjetAffichageCourant()) : nullptr, true);
}

void TKvControleOngletsEtAffichages::AmenerDevant() {
  TKvControleCollectionAffichage::AmenerDevant();
  for (TKvFlatBoutonImage* b : FBoutons) b->raise();
}

void TKvControleOngletsEtAffichages::PageActivee(TObjetAffichage* AObjet) {
  TKvControleCollectionAffichage::PageActivee(AObjet);
  auto* onglet = dynamic_cast<TOnglet*>(AObjet);
  if (!onglet) return;
  if (TAffichage* courant = onglet->Affichages()->GetAffichageCourant())
    if (OnAffichageActivate) OnAffichageActivate(this, courant);
  CreerBoutons(onglet, false);
}

void TKvControleOngletsEtAffichages::ModeTexteChange() { PlacerBoutons(true); }

void TKvControleOngletsEtAffichages::ActivationChangee() {
  TKvControleCollectionAffichage::ActivationChangee();
  CreerBoutons(isEnabled() && Collection() ? dynamic_cast<TOnglet*>(Collection()->GetObjetAffichageCourant()) : nullptr,
               true);
}

void TKvControleOngletsEtAffichages::LibererBoutons() {
  std::vector<TKvFlatBoutonImage*> boutons;
  boutons.swap(FBoutons);
  FBoutonSurvole = nullptr;
  for (TKvFlatBoutonImage* b : boutons) delete b;
}

TAffichage* TKvControleOngletsEtAffichages::AffichageDuBouton(const TKvFlatBoutonImage* ABouton) const {
  auto* onglet = Collection() ? dynamic_cast<TOnglet*>(Collection()->GetObjetAffichageCourant()) : nullptr;
  if (!onglet || !ABouton) return nullptr;
  return onglet->Affichages()->GetItemFromIndex(ABouton->property("Position").toInt());
}

TKvFlatBoutonImage* TKvControleOngletsEtAffichages::BoutonEnfonce() const {
  for (TKvFlatBoutonImage* b : FBoutons)
    if (b->GetDown()) return b;
  return nullptr;
}

void TKvControleOngletsEtAffichages::CreerBoutons(TOnglet* AOnglet, bool AImmediat) {
  LibererBoutons();
  if (!AOnglet || !isEnabled()) {
    update();
    return;
  }
  TAffichages* affichages = AOnglet->Affichages();
  for (int32_t i = 0; i < affichages->Nombre(); ++i) {
    TAffichage* a = affichages->GetItemFromIndex(i);
    if (!a->GetVisible()) continue;
    auto* b = new TKvFlatBoutonImage(this);
    b->hide();
    b->SetTransparent(a->Transparent());
    b->SetTransparentColor(a->CouleurTransparente());
    if (a->GetImage() && !a->GetImage()->Image().isNull()) b->SetImage(a->GetImage());
    b->setToolTip(QString::fromStdString(a->GetLibelle(2)));
    b->SetGroupIndex(1);
    b->SetDown(a->EstCourant());
    b->setProperty("Position", i);
    b->OnClick = [this](QWidget* ASender) { ClicBouton(static_cast<TKvFlatBoutonImage*>(ASender)); };
    b->OnMouseEnter = [this](QWidget* ASender) {
      FBoutonSurvole = static_cast<TKvFlatBoutonImage*>(ASender);
      update();
    };
    b->OnMouseLeave = [this](QWidget*) {
      FBoutonSurvole = nullptr;
      update();
    };
    FBoutons.push_back(b);
  }
  PlacerBoutons(AImmediat);
}

void TKvControleOngletsEtAffichages::PlacerBoutons(bool AImmediat) {
  auto* onglet = Collection() ? Collection()->GetObjetAffichageCourant() : nullptr;
  TGraphicTab* t = GetGraphicsObjetAffichage(onglet);
  if (!t || FBoutons.empty()) {
    update();
    return;
  }
  gPlacementBoutons = true;
  std::vector<int> largeurs;
  for (TKvFlatBoutonImage* b : FBoutons) largeurs.push_back(b->width());
  const int texte = LargeurOnglet(t->LargeurTexte(ModeTexte()), MargeTexte(), RayonCourbure());
  const std::vector<int> x = PositionsBoutonsAffichages(t->x(), texte, largeurs);
  for (size_t i = 0; i < FBoutons.size(); ++i)
    FBoutons[i]->move(x[i], HautBoutonAffichage(HauteurOnglet(), FBoutons[i]->height()));
  gPlacementBoutons = false;
  for (size_t i = 0; i < FBoutons.size(); ++i) {
    TKvFlatBoutonImage* b = FBoutons[i];
    if (AImmediat) {
      b->show();
      b->raise();
    } else {
      QTimer::singleShot(static_cast<int>(10 * (i + 1)), b, [b] {
        b->show();
        b->raise();
      });
    }
  }
  t->update();
  update();
}

void TKvControleOngletsEtAffichages::ClicBouton(TKvFlatBoutonImage* ABouton) {
  TAffichage* a = AffichageDuBouton(ABouton);
  if (!a) return;
  if (!a->EstCourant() && QueryPageActivate(a) && a->Selectionner(false, kActivationInterface)) {
    if (OnAffichageActivate) OnAffichageActivate(this, a);
  }
  // The buttons follow the current display (a refused one goes up again).
  for (TKvFlatBoutonImage* b : FBoutons)
    if (TAffichage* d = AffichageDuBouton(b); d && d->EstCourant()) b->SetDown(true);
  if (TGraphicTab* t = GetGraphicsObjetAffichage(Collection()->GetObjetAffichageCourant())) t->update();
  update();
}

void TKvControleOngletsEtAffichages::paintEvent(QPaintEvent* AEvent) {
  TKvControleCollectionAffichage::paintEvent(AEvent);
  if (!FGroupe) return;
  const TJeuxCouleurs jeu = FGroupe->GetJeuCouleurs();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  const int h = height(), w = width();
  p.fillPath(BandeArrondie(w, h - 15, h), Q(jeu.CouleurSombre));
  p.fillPath(BandeArrondie(w, h - 10, h), Q(jeu.CouleurLight));
  if (TKvFlatBoutonImage* b = BoutonEnfonce()) {
    p.fillRect(b->x() - 4, h - 15, b->width() + 8, 10, Q(jeu.CouleurLight));
    p.fillPath(Triangle(b->x(), b->x() + b->width() / 2, h), Q(jeu.CouleurFoncee));
  }
  if (FBoutonSurvole)
    p.fillPath(Triangle(FBoutonSurvole->x(), FBoutonSurvole->x() + FBoutonSurvole->width() / 2, h),
               Q(jeu.CouleurFoncee));
}

}  // namespace korvo
