#include "Librairies/DialoguesKorvo/KvSkinTreeControl.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolTip>
#include <functional>

#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {

namespace {

constexpr int kLargeurEtat = 9;
constexpr int kLargeurImage = 11;
constexpr int kHauteurLigne = 16;
constexpr int kEcartTexte = 3;
constexpr int kLargeurBarre = 16;

QImage ChargerRecolore(const char* ANom, const TKvbsSkinData* ASkinData) {
  QImage image = ChargerGraphicRessource(TClasseGraphique::Bitmap, ANom);
  if (ASkinData != nullptr && !image.isNull())
    TKvbsSkinData::ChangerCouleursImage(image, JeuCouleurs(kJeuCouleursImages), false, ASkinData->SkinJeuxCouleurs());
  return image;
}

// The rows' width for the horizontal scroll: indentation, pictures and text.
class TDelegueNoeud : public QStyledItemDelegate {
 public:
  explicit TDelegueNoeud(TKvSkinTreeControlFixe* ATree) : QStyledItemDelegate(ATree), FTree(ATree) {}
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& AIndex) const override {
    const QTreeWidgetItem* item = FTree->itemFromIndex(AIndex);
    const int images = (FTree->rootIsDecorated() ? kLargeurEtat : 0) + kLargeurImage + kEcartTexte;
    const int texte = item == nullptr ? 0 : QFontMetrics(FTree->font()).horizontalAdvance(item->text(0));
    return {images + texte + 4, kHauteurLigne};
  }

 private:
  TKvSkinTreeControlFixe* FTree;
};

void PourTous(QTreeWidgetItem* AItem, const std::function<void(QTreeWidgetItem*)>& AFaire) {
  AFaire(AItem);
  for (int i = 0; i < AItem->childCount(); ++i) PourTous(AItem->child(i), AFaire);
}

}  // namespace

// ---- TKvSkinTreeControlFixe ----

TKvSkinTreeControlFixe::TKvSkinTreeControlFixe(TKvSkinTreeControl* AOwner, QWidget* AParent)
    : QTreeWidget(AParent), FControle(AOwner) {
  setObjectName(QStringLiteral("TreeControl"));
  setColumnCount(1);
  setHeaderHidden(true);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setExpandsOnDoubleClick(false);
  setUniformRowHeights(true);
  setFrameStyle(QFrame::NoFrame);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setItemDelegate(new TDelegueNoeud(this));
  setMouseTracking(true);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Qt::white);
  setPalette(palette);
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { MAJBarres(); });
}

TKvSkinTreeControlFixe::~TKvSkinTreeControlFixe() {
  FEnDestruction = true;
  // The items go before the data they point to.
  clear();
}

TKvSkinDataNoeud* TKvSkinTreeControlFixe::Data(const QTreeWidgetItem* AItem) const {
  if (AItem == nullptr) return nullptr;
  return reinterpret_cast<TKvSkinDataNoeud*>(AItem->data(0, Qt::UserRole).value<quintptr>());
}

QTreeWidgetItem* TKvSkinTreeControlFixe::Item(const TKvSkinDataNoeud* AData) const {
  const auto i = FItems.find(AData);
  return i == FItems.end() ? nullptr : i->second;
}

TKvSkinDataNoeud* TKvSkinTreeControlFixe::CreerData(TypeControlNoeud ATypeControl, int32_t AIdent,
                                                    TOrdresNodeTreeControl* AOrdres, int32_t AElementOrdonne) {
  FDonnees.push_back(std::make_unique<TKvSkinDataNoeud>(ATypeControl, AIdent, AOrdres, AElementOrdonne));
  return FDonnees.back().get();
}

void TKvSkinTreeControlFixe::Vider() {
  FGlisse = FChaud = FPresseNoeud = FMarque = FDernierHint = nullptr;
  FEnGlisser = false;
  clear();
  FItems.clear();
  MAJBarres();
}

QTreeWidgetItem* TKvSkinTreeControlFixe::ItemParent(const TKvSkinDataNoeud* ANoeud) const {
  const QTreeWidgetItem* item = Item(ANoeud);
  return item == nullptr ? nullptr : item->parent();
}

TKvSkinDataNoeud* TKvSkinTreeControlFixe::Parent(const TKvSkinDataNoeud* ANoeud) { return Data(ItemParent(ANoeud)); }

std::vector<TKvSkinDataNoeud*> TKvSkinTreeControlFixe::Enfants(const TKvSkinDataNoeud* AParent) {
  std::vector<TKvSkinDataNoeud*> enfants;
  if (AParent == nullptr) {
    for (int i = 0; i < topLevelItemCount(); ++i) enfants.push_back(Data(topLevelItem(i)));
  } else if (const QTreeWidgetItem* item = Item(AParent)) {
    for (int i = 0; i < item->childCount(); ++i) enfants.push_back(Data(item->child(i)));
  }
  return enfants;
}

bool TKvSkinTreeControlFixe::AvecChoixReduction() { return FControle->AvecChoixReduction(); }

void TKvSkinTreeControlFixe::Deployer(TKvSkinDataNoeud* ANoeud) {
  if (QTreeWidgetItem* item = Item(ANoeud)) item->setExpanded(true);
}

void TKvSkinTreeControlFixe::ImageChangee(TKvSkinDataNoeud*) { viewport()->update(); }

void TKvSkinTreeControlFixe::Repeindre() { viewport()->update(); }

void TKvSkinTreeControlFixe::TrierParOrdre(QTreeWidgetItem* AParent) {
  QList<QTreeWidgetItem*> enfants;
  const int nombre = AParent == nullptr ? topLevelItemCount() : AParent->childCount();
  for (int i = 0; i < nombre; ++i) enfants << (AParent == nullptr ? topLevelItem(i) : AParent->child(i));
  // An insertion sort: nodes outside an order table compare equal to every node and stay where they are.
  QList<QTreeWidgetItem*> tries = enfants;
  for (qsizetype i = 1; i < tries.size(); ++i) {
    QTreeWidgetItem* courant = tries[i];
    const int32_t o = Data(courant)->GetOrdre();
    qsizetype j = i;
    while (j > 0 && o >= 0) {
      const int32_t p = Data(tries[j - 1])->GetOrdre();
      if (p < 0 || p <= o) break;
      tries[j] = tries[j - 1];
      --j;
    }
    tries[j] = courant;
  }
  if (tries != enfants) {
    // Taking items out loses their expansion: it is put back.
    std::vector<std::pair<QTreeWidgetItem*, bool>> deploiements;
    for (QTreeWidgetItem* e : enfants)
      PourTous(e, [&](QTreeWidgetItem* i) { deploiements.emplace_back(i, i->isExpanded()); });
    QTreeWidgetItem* courant = currentItem();
    for (QTreeWidgetItem* e : enfants) {
      if (AParent == nullptr)
        takeTopLevelItem(indexOfTopLevelItem(e));
      else
        AParent->removeChild(e);
    }
    if (AParent == nullptr)
      addTopLevelItems(tries);
    else
      AParent->addChildren(tries);
    for (const auto& [item, deploye] : deploiements) item->setExpanded(deploye);
    if (courant != nullptr) setCurrentItem(courant);
  }
  for (QTreeWidgetItem* e : tries) TrierParOrdre(e);
}

TZonesNoeud TKvSkinTreeControlFixe::Zones(QTreeWidgetItem* AItem, const QPoint& APoint) const {
  if (AItem == nullptr) return {};
  const int gauche = visualItemRect(AItem).left();
  const TKvSkinDataNoeud* data = Data(AItem);
  return ZonesAuPoint(true, APoint.x() - gauche, rootIsDecorated(), AItem->childCount() > 0,
                      data->NodeTypeControl() == TypeControlNoeud::cLibelle, FControle->AvecGlisserDeplacer());
}

QRect TKvSkinTreeControlFixe::RectangleTexte(QTreeWidgetItem* AItem) const {
  if (AItem == nullptr) return {};
  const QRect ligne = visualItemRect(AItem);
  const int x = ligne.left() + (rootIsDecorated() ? kLargeurEtat : 0) + kLargeurImage + kEcartTexte;
  return {x, ligne.top(), QFontMetrics(font()).horizontalAdvance(AItem->text(0)) + 2, ligne.height()};
}

int32_t TKvSkinTreeControlFixe::IndexEtat(QTreeWidgetItem* AItem) const {
  if (!rootIsDecorated() || AItem == nullptr) return kEtatAucun;
  if (AItem->childCount() == 0) return kDeploiementArbreVide;
  if (AItem->isExpanded()) return AItem == FChaud ? kDeploiementArbreOuvertGonfle : kDeploiementArbreOuvert;
  return AItem == FChaud ? kDeploiementArbreFermeGonfle : kDeploiementArbreFerme;
}

void TKvSkinTreeControlFixe::drawRow(QPainter* APainter, const QStyleOptionViewItem& AOption,
                                     const QModelIndex& AIndex) const {
  QTreeWidgetItem* item = itemFromIndex(AIndex);
  const TKvSkinDataNoeud* data = Data(item);
  APainter->fillRect(AOption.rect, Qt::white);
  if (data == nullptr) return;
  const QRect ligne = visualItemRect(item);
  int x = ligne.left();
  const int milieu = ligne.top() + (ligne.height() - kLargeurImage) / 2;
  if (rootIsDecorated()) {
    const int32_t etat = IndexEtat(item);
    const auto& images = FControle->ImagesEtat();
    if (etat > 0 && etat < static_cast<int32_t>(images.size()))
      APainter->drawImage(x, ligne.top() + (ligne.height() - images[static_cast<size_t>(etat)].height()) / 2,
                          images[static_cast<size_t>(etat)]);
    x += kLargeurEtat;
  }
  const auto& images = FControle->ImagesNoeud();
  const int32_t index = data->ImageIndex(FPresse && (item == FPresseNoeud || item == currentItem()));
  if (index >= 0 && index < static_cast<int32_t>(images.size()))
    APainter->drawImage(x, milieu, images[static_cast<size_t>(index)]);
  x += kLargeurImage + kEcartTexte;
  QFont police = font();
  police.setFamily(QString::fromStdString(data->FontName));
  police.setBold(data->FontGras);
  police.setItalic(data->FontItalique);
  APainter->setFont(police);
  const QRect texte(x, ligne.top(), QFontMetrics(police).horizontalAdvance(item->text(0)) + 2, ligne.height());
  if (item->isSelected()) APainter->fillRect(texte, palette().color(QPalette::Highlight).lighter(170));
  APainter->setPen(TKvbsSkinData::VersQColor(data->FValide ? data->FFontColorValide : data->FFontColorNonValide));
  APainter->drawText(texte.adjusted(1, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, item->text(0));
}

QRect TKvSkinTreeControlFixe::BandeInsertion() const {
  if (FMarque == nullptr) return {};
  QRect ligne;
  if (FMarqueAvant) {
    ligne = visualItemRect(FMarque);
    ligne = QRect(0, ligne.top() - 1, 1, 2);
  } else {
    // After the last visible descendant of the target.
    QTreeWidgetItem* dernier = FMarque;
    while (dernier->isExpanded() && dernier->childCount() > 0) dernier = dernier->child(dernier->childCount() - 1);
    ligne = visualItemRect(dernier);
    ligne = QRect(0, ligne.bottom(), 1, 2);
  }
  const int debut = rootIsDecorated() ? indentation() / 2 : 0;
  return {debut, ligne.top(), viewport()->width() - 3 - debut, 2};
}

void TKvSkinTreeControlFixe::paintEvent(QPaintEvent* AEvent) {
  QTreeWidget::paintEvent(AEvent);
  if (FMarque != nullptr) {
    QPainter p(viewport());
    p.fillRect(BandeInsertion(), TKvbsSkinData::VersQColor(CouleurTraitInsertion));
  }
}

void TKvSkinTreeControlFixe::Basculer(QTreeWidgetItem* AItem) {
  if (BasculerNoeud(*this, Data(AItem))) viewport()->update();
}

void TKvSkinTreeControlFixe::ReduireTout(QTreeWidgetItem* AItem) {
  PourTous(AItem, [this](QTreeWidgetItem* i) {
    if (Data(i)->ReductionPossible) i->setExpanded(false);
  });
}

void TKvSkinTreeControlFixe::mousePressEvent(QMouseEvent* AEvent) {
  const QPoint point = AEvent->position().toPoint();
  QTreeWidgetItem* item = itemAt(point);
  const TZonesNoeud zones = Zones(item, point);
  if (AEvent->button() == Qt::LeftButton && item != nullptr && zones.Coche) {
    FPresse = true;
    viewport()->update();
  }
  FDblClicLibelle = false;
  FGlisse = nullptr;
  FPresseNoeud = nullptr;
  FEnGlisser = false;
  FPointPression = point;
  if (item != nullptr && AEvent->button() == Qt::LeftButton) {
    if (zones.Deploiement) {
      if (item->isExpanded()) {
        if (Data(item)->ReductionPossible) ReduireTout(item);
      } else {
        item->setExpanded(true);
      }
    } else if (zones.Poignee) {
      FGlisse = item;
    } else if (zones.Coche) {
      FPresseNoeud = item;
    }
  }
  if (currentItem() != FGlisse && FControle->AvecGlisserDeplacer()) {
    clearSelection();
    setCurrentItem(nullptr);
  }
  if (FGlisse != nullptr) setCurrentItem(FGlisse);
  setFocus(Qt::MouseFocusReason);
  MAJBoutons();
  AEvent->accept();
}

void TKvSkinTreeControlFixe::mouseReleaseEvent(QMouseEvent* AEvent) {
  const QPoint point = AEvent->position().toPoint();
  FPresse = false;
  if (FEnGlisser) {
    Deposer(point);
  } else if (AEvent->button() == Qt::LeftButton) {
    QTreeWidgetItem* item = FPresseNoeud != nullptr ? FPresseNoeud : itemAt(point);
    viewport()->update();
    const TZonesNoeud zones = Zones(item, point);
    if (item != nullptr && !zones.Deploiement && !zones.Marge) {
      if (Data(item)->FValide) {
        setCurrentItem(item);
      } else {
        clearSelection();
        setCurrentItem(nullptr);
      }
      const bool sansGlisse = !FControle->AvecGlisserDeplacer() || FGlisse == nullptr;
      if (zones.Coche && !FDblClicDeploiement && sansGlisse) Basculer(item);
    }
  }
  FGlisse = nullptr;
  FPresseNoeud = nullptr;
  if (FControle->OnMouseUp) FControle->OnMouseUp(this, AEvent);
  MAJBoutons();
  MAJBarres();
  FDblClicLibelle = false;
  FDblClicDeploiement = false;
  AEvent->accept();
}

void TKvSkinTreeControlFixe::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  QTreeWidgetItem* item = itemAt(AEvent->position().toPoint());
  const TKvSkinDataNoeud* data = Data(item);
  if (data == nullptr || !data->FValide || data->NodeTypeControl() != TypeControlNoeud::cLibelle) {
    AEvent->accept();
    return;
  }
  FDblClicLibelle = true;
  if (FControle->AvecChoixReduction() && item->childCount() > 0) {
    if (!item->isExpanded()) {
      item->setExpanded(true);
      FDblClicDeploiement = FDblClicLibelle;
    } else if (data->ReductionPossible) {
      item->setExpanded(false);
    }
  }
  AEvent->accept();
}

void TKvSkinTreeControlFixe::mouseMoveEvent(QMouseEvent* AEvent) {
  const QPoint point = AEvent->position().toPoint();
  if ((AEvent->buttons() & Qt::LeftButton) && FGlisse != nullptr && FControle->AvecGlisserDeplacer()) {
    if (!FEnGlisser && (point - FPointPression).manhattanLength() >= QApplication::startDragDistance())
      FEnGlisser = true;
    if (FEnGlisser) GlisserSur(point);
    AEvent->accept();
    return;
  }
  QTreeWidgetItem* ancienChaud = FChaud;
  FChaud = nullptr;
  QTreeWidgetItem* item = itemAt(point);
  const TKvSkinDataNoeud* data = Data(item);
  if (data != nullptr && data->AvecHint && RectangleTexte(item).contains(point)) {
    if (item != FDernierHint) {
      setToolTip(QString::fromStdString(data->TexteHint));
      QToolTip::showText(AEvent->globalPosition().toPoint(), toolTip(), this);
    }
    FDernierHint = item;
  } else if (FDernierHint != nullptr) {
    FDernierHint = nullptr;
    setToolTip({});
    QToolTip::hideText();
  }
  if (rootIsDecorated() && item != nullptr && Zones(item, point).Deploiement) FChaud = item;
  if (FChaud != ancienChaud) viewport()->update();
  AEvent->accept();
}

void TKvSkinTreeControlFixe::keyPressEvent(QKeyEvent* AEvent) {
  const bool validation =
      AEvent->key() == Qt::Key_Space || AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter;
  if (validation) {
    if (!AEvent->isAutoRepeat() && currentItem() != nullptr && currentItem()->isSelected()) {
      FPresse = true;
      viewport()->update();
    }
    AEvent->accept();
    return;
  }
  // The user collapses only what may be collapsed, and only with the expand pictures.
  if (AEvent->key() == Qt::Key_Left || AEvent->key() == Qt::Key_Minus) {
    QTreeWidgetItem* item = currentItem();
    if (item != nullptr && item->isExpanded() && AvecChoixReduction() && Data(item)->ReductionPossible)
      item->setExpanded(false);
    else if (item != nullptr && item->parent() != nullptr && !item->isExpanded())
      setCurrentItem(item->parent());
    AEvent->accept();
    MAJBarres();
    return;
  }
  if (AEvent->key() == Qt::Key_Right || AEvent->key() == Qt::Key_Plus) {
    QTreeWidgetItem* item = currentItem();
    if (item != nullptr && AvecChoixReduction()) item->setExpanded(true);
    AEvent->accept();
    MAJBarres();
    return;
  }
  QTreeWidget::keyPressEvent(AEvent);
  MAJBarres();
}

void TKvSkinTreeControlFixe::keyReleaseEvent(QKeyEvent* AEvent) {
  const bool validation =
      AEvent->key() == Qt::Key_Space || AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter;
  if (!validation || AEvent->isAutoRepeat()) return QTreeWidget::keyReleaseEvent(AEvent);
  FPresse = false;
  QTreeWidgetItem* item = currentItem();
  if (item != nullptr && item->isSelected()) Basculer(item);
  viewport()->update();
  AEvent->accept();
}

void TKvSkinTreeControlFixe::focusOutEvent(QFocusEvent* AEvent) {
  QTreeWidget::focusOutEvent(AEvent);
  if (FEnDestruction) return;
  clearSelection();
  setCurrentItem(nullptr);
  FPresse = false;
  MAJBoutons();
  viewport()->update();
}

void TKvSkinTreeControlFixe::resizeEvent(QResizeEvent* AEvent) {
  QTreeWidget::resizeEvent(AEvent);
  MAJBarres();
}

void TKvSkinTreeControlFixe::showEvent(QShowEvent* AEvent) {
  QTreeWidget::showEvent(AEvent);
  MAJBarres();
}

void TKvSkinTreeControlFixe::hideEvent(QHideEvent* AEvent) {
  QTreeWidget::hideEvent(AEvent);
  MAJBarres();
}

void TKvSkinTreeControlFixe::scrollContentsBy(int ADx, int ADy) {
  QTreeWidget::scrollContentsBy(ADx, ADy);
  MAJBarres();
  viewport()->update();
}

bool TKvSkinTreeControlFixe::viewportEvent(QEvent* AEvent) {
  const bool resultat = QTreeWidget::viewportEvent(AEvent);
  if (AEvent->type() == QEvent::Leave && FChaud != nullptr) {
    FChaud = nullptr;
    viewport()->update();
  }
  return resultat;
}

QTreeWidgetItem* TKvSkinTreeControlFixe::Cible(const QPoint& APoint, bool& AAvant) {
  QTreeWidgetItem* sous = itemAt(APoint);
  TKvSkinDataNoeud* cible = CibleDeplacement(*this, Data(FGlisse), Data(sous));
  QTreeWidgetItem* item = Item(cible);
  if (item == nullptr) return nullptr;
  const QRect ligne = visualItemRect(item);
  AAvant = APoint.y() < ligne.top() + ligne.height() / 2;
  return item;
}

bool TKvSkinTreeControlFixe::GlisserSur(const QPoint& APoint) {
  FMarque = nullptr;
  bool avant = true;
  QTreeWidgetItem* cible = FGlisse == nullptr ? nullptr : Cible(APoint, avant);
  if (cible != nullptr) {
    FMarque = cible;
    FMarqueAvant = avant;
  }
  if (APoint.y() > viewport()->height() - 10)
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  else if (APoint.y() < 10 && verticalScrollBar()->value() > 0)
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  viewport()->update();
  return cible != nullptr;
}

bool TKvSkinTreeControlFixe::Deposer(const QPoint& APoint) {
  FMarque = nullptr;
  bool avant = true;
  QTreeWidgetItem* cible = FGlisse == nullptr ? nullptr : Cible(APoint, avant);
  const bool deplace = cible != nullptr && DeplacerNoeud(FGlisse, cible, avant);
  TerminerGlisser();
  return deplace;
}

void TKvSkinTreeControlFixe::TerminerGlisser() {
  FGlisse = nullptr;
  FEnGlisser = false;
  FMarque = nullptr;
  viewport()->update();
}

bool TKvSkinTreeControlFixe::DeplacerNoeud(QTreeWidgetItem* ANoeud, QTreeWidgetItem* ACible, bool AAvant) {
  TKvSkinDataNoeud* noeud = Data(ANoeud);
  const TKvSkinDataNoeud* cible = Data(ACible);
  if (noeud == nullptr || cible == nullptr || noeud->OrdresNoeud() == nullptr ||
      noeud->OrdresNoeud() != cible->OrdresNoeud())
    return false;
  if (!noeud->OrdresNoeud()->Inserer(noeud->ElementOrdonne(), cible->ElementOrdonne(), AAvant)) return false;
  TrierParOrdre(ANoeud->parent());
  setCurrentItem(ANoeud);
  MAJBoutons();
  return true;
}

void TKvSkinTreeControlFixe::MAJBoutons() {
  TKvFlatBoutonImage* monter = FControle->BoutonMonter();
  TKvFlatBoutonImage* descendre = FControle->BoutonDescendre();
  if (monter == nullptr || descendre == nullptr) return;
  monter->setEnabled(false);
  descendre->setEnabled(false);
  QTreeWidgetItem* item = currentItem();
  const TKvSkinDataNoeud* data = Data(item);
  if (item == nullptr || !item->isSelected() || !FControle->AvecGlisserDeplacer() || data->GetOrdre() < 0) return;
  QTreeWidgetItem* parent = item->parent();
  const int index = parent == nullptr ? indexOfTopLevelItem(item) : parent->indexOfChild(item);
  const int nombre = parent == nullptr ? topLevelItemCount() : parent->childCount();
  auto frere = [&](int i) { return Data(parent == nullptr ? topLevelItem(i) : parent->child(i)); };
  if (index > 0) monter->setEnabled(frere(index - 1)->OrdresNoeud() == data->OrdresNoeud());
  if (index + 1 < nombre) descendre->setEnabled(frere(index + 1)->OrdresNoeud() == data->OrdresNoeud());
}

void TKvSkinTreeControlFixe::SetBarres(TKvbsSkinScrollBar* AVerticale, TKvbsSkinScrollBar* AHorizontale) {
  FVScroll = AVerticale;
  FHScroll = AHorizontale;
  for (TKvbsSkinScrollBar* barre : {AVerticale, AHorizontale}) {
    if (barre == nullptr) continue;
    barre->setEnabled(true);
    barre->hide();
    const bool verticale = barre == AVerticale;
    barre->OnChange = [this, verticale](QWidget* ASender) {
      if (FEnMAJBarres) return;
      auto* b = static_cast<TKvbsSkinScrollBar*>(ASender);
      (verticale ? verticalScrollBar() : horizontalScrollBar())->setValue(b->value());
      viewport()->update();
    };
  }
  MAJBarres();
}

void TKvSkinTreeControlFixe::MAJBarres() {
  if (FEnMAJBarres || FEnDestruction) return;
  FEnMAJBarres = true;
  bool change = false;
  if (FVScroll != nullptr) {
    const QScrollBar* natif = verticalScrollBar();
    const bool necessaire = natif->maximum() > 0;
    const bool avant = FVScroll->isVisibleTo(FControle);
    if (FControle->AvecGlisserDeplacer()) {
      FVScroll->setVisible(isVisibleTo(FControle));
      FVScroll->setEnabled(necessaire);
    } else {
      FVScroll->setVisible(necessaire && isVisibleTo(FControle));
    }
    if (necessaire)
      FVScroll->SetRange(0, natif->maximum(), natif->pageStep(), natif->value());
    else
      FVScroll->SetRange(0, 0, 0, 0);
    change = change || avant != FVScroll->isVisibleTo(FControle);
  }
  if (FHScroll != nullptr) {
    const QScrollBar* natif = horizontalScrollBar();
    const bool avant = FHScroll->isVisibleTo(FControle);
    // An emptied tree keeps its column's last width: no bar without rows.
    const bool montre =
        natif->maximum() > 0 && topLevelItemCount() > 0 && isVisibleTo(FControle) && AvecScrollBarHorizontal;
    FHScroll->setVisible(montre);
    if (montre) {
      FHScroll->SetRange(0, natif->maximum(), natif->pageStep(), natif->value());
    } else {
      horizontalScrollBar()->setValue(0);
    }
    change = change || avant != FHScroll->isVisibleTo(FControle);
  }
  FEnMAJBarres = false;
  if (change) FControle->update();
  FControle->Disposer();
}

// ---- TKvSkinTreeControl ----

TKvSkinTreeControl::TKvSkinTreeControl(QWidget* AOwner) : TKvWidgetSkinnable<QFrame>(AOwner), FArrondi(this) {
  setObjectName(QStringLiteral("panel"));
  setFrameStyle(QFrame::NoFrame);
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* ASkinData) { SurSkinData(ASkinData); });
  SetRayonCourbure(2);
  SetCoinsArrondis({});
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetBordure(true);
  SetLargeurBordure(1);
  GetCouleurBordure()->SetCouleurActive(0xB3B3B3);
  GetCouleurBordure()->SetCouleurInactive(0xB3B3B3);
  SetMAJRegion(true);
  FVScroll = new TKvbsSkinScrollBar(Qt::Vertical, this);
  FVScroll->setObjectName(QStringLiteral("FVScroll"));
  FVScroll->SetSkinDataName("vscrollbar");
  FHScroll = new TKvbsSkinScrollBar(Qt::Horizontal, this);
  FHScroll->setObjectName(QStringLiteral("FHScroll"));
  FHScroll->SetSkinDataName("hscrollbar");
  FVScroll->resize(kLargeurBarre, 100);
  FHScroll->resize(100, kLargeurBarre);
  for (TKvbsSkinScrollBar* barre : {FVScroll, FHScroll}) {
    barre->setFocusPolicy(Qt::NoFocus);
    barre->hide();
  }
  FPanelTree = new QFrame(this);
  FPanelTree->setObjectName(QStringLiteral("PanelTreeControl"));
  FPanelTree->setFrameStyle(QFrame::NoFrame);
  FPanelTree->setAutoFillBackground(true);
  QPalette blanc = FPanelTree->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  FPanelTree->setPalette(blanc);
  ConstruireImages(nullptr);
  FTree = new TKvSkinTreeControlFixe(this, FPanelTree);
  FTree->setIndentation(FIndent);
  FMonter = new TKvFlatBoutonImage(this);
  FMonter->ChargerImageBitmap("FlecheVersLeHautPourListe");
  FMonter->setToolTip(QString::fromStdString(LireChaine(KvSkinTreeControl_RS_MonterSelection)));
  FMonter->OnClick = [this](QWidget*) { MonterNoeudSelectionne(); };
  FDescendre = new TKvFlatBoutonImage(this);
  FDescendre->ChargerImageBitmap("FlecheVersLeBasPourListe");
  FDescendre->setToolTip(QString::fromStdString(LireChaine(KvSkinTreeControl_RS_DescendreSelection)));
  FDescendre->OnClick = [this](QWidget*) { DescendreNoeudSelectionne(); };
  FMonter->setVisible(false);
  FDescendre->setVisible(false);
  FTree->MAJBoutons();
  FTree->CouleurTraitInsertion = [] {
    const QColor c = QApplication::palette().color(QPalette::Highlight);
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
  }();
}

TKvSkinTreeControl::~TKvSkinTreeControl() {
  // The tree first: its focus loss and item removal must not reach the buttons and bars going away.
  delete FTree;
  FTree = nullptr;
}

void TKvSkinTreeControl::Loaded() {
  FTree->setIndentation(16);
  FTree->SetBarres(FVScroll, FHScroll);
}

void TKvSkinTreeControl::ConstruireImages(const TKvbsSkinData* ASkinData) {
  FImagesEtat.clear();
  FImagesEtat.emplace_back();
  for (int i = 1; i < kNombreImagesEtat; ++i)
    FImagesEtat.push_back(ImageAvecTransparence(ChargerRecolore(kNomsImagesEtat[i], ASkinData)));
  FImagesNoeud.clear();
  for (const char* nom : kNomsImagesNoeud)
    FImagesNoeud.push_back(ImageAvecTransparence(ChargerRecolore(nom, ASkinData)));
}

void TKvSkinTreeControl::SurSkinData(TKvbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, TKvbsSkinData::VersQColor(jeu.CouleurMoyen1));
  setPalette(palette);
  setAutoFillBackground(true);
  GetCouleurBordure()->SetCouleurActive(jeu.CouleurMoyen1);
  GetCouleurBordure()->SetCouleurInactive(jeu.CouleurMoyen1);
  QImage haut = ChargerRecolore("FlecheVersLeHautPourListe", ASkinData);
  FMonter->SetImage(&haut);
  QImage bas = ChargerRecolore("FlecheVersLeBasPourListe", ASkinData);
  FDescendre->SetImage(&bas);
  ConstruireImages(ASkinData);
  if (TraitInsertionSkin) FTree->CouleurTraitInsertion = jeu.CouleurSombre;
  FTree->viewport()->update();
}

QTreeWidgetItem* TKvSkinTreeControl::AjouterNoeud(QTreeWidgetItem* AParent, TypeControlNoeud ATypeControl, bool ACheck,
                                                  const QString& ATexte, int32_t AIdent,
                                                  TOrdresNodeTreeControl* AOrdresNoeud, int32_t AElementOrdonne,
                                                  bool AReductionPossible) {
  TKvSkinDataNoeud* data = FTree->CreerData(ATypeControl, AIdent, AOrdresNoeud, AElementOrdonne);
  data->FCheck = ACheck;
  data->ReductionPossible = AReductionPossible && FAvecChoixReduction;
  data->FontName = font().family().toStdString();
  auto* item = AParent == nullptr ? new QTreeWidgetItem(FTree) : new QTreeWidgetItem(AParent);
  item->setText(0, ATexte);
  item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
  FTree->FItems[data] = item;
  ValiditeDepuisParent(*FTree, data);
  FTree->TrierParOrdre(nullptr);
  FTree->setCurrentItem(PremierNoeud());
  if (ToutDeploye || !FAvecChoixReduction)
    ToutDeployer();
  else
    ToutReduire();
  return item;
}

void TKvSkinTreeControl::ViderArbre() { FTree->Vider(); }

QTreeWidgetItem* TKvSkinTreeControl::NoeudParIdent(int32_t AIdent) const {
  QTreeWidgetItem* trouve = nullptr;
  std::function<bool(QTreeWidgetItem*)> chercher = [&](QTreeWidgetItem* AItem) {
    if (FTree->Data(AItem)->Ident() == AIdent) {
      trouve = AItem;
      return true;
    }
    for (int i = 0; i < AItem->childCount(); ++i)
      if (chercher(AItem->child(i))) return true;
    return false;
  };
  for (int i = 0; i < FTree->topLevelItemCount(); ++i)
    if (chercher(FTree->topLevelItem(i))) break;
  return trouve;
}

TKvSkinDataNoeud* TKvSkinTreeControl::DataNoeud(int32_t AIdent) const { return FTree->Data(NoeudParIdent(AIdent)); }

bool TKvSkinTreeControl::EstCoche(int32_t AIdent) const {
  const TKvSkinDataNoeud* data = DataNoeud(AIdent);
  return data != nullptr && data->FCheck;
}

bool TKvSkinTreeControl::EstValide(int32_t AIdent) const {
  const TKvSkinDataNoeud* data = DataNoeud(AIdent);
  return data != nullptr && data->FValide;
}

void TKvSkinTreeControl::CocherNoeud(int32_t AIdent, bool ACoche) {
  TKvSkinDataNoeud* data = DataNoeud(AIdent);
  if (data == nullptr) return;
  CocherNoeudSelonRegle(*FTree, data, ACoche, kModeUtilisateur);
  RafraichirBranche(*FTree, data);
  FTree->viewport()->update();
}

QTreeWidgetItem* TKvSkinTreeControl::NoeudAuPoint(int AX, int AY) const { return FTree->itemAt(AX, AY); }

void TKvSkinTreeControl::ToutDeployer() { FTree->expandAll(); }

void TKvSkinTreeControl::ToutReduire() {
  for (int i = 0; i < FTree->topLevelItemCount(); ++i) FTree->ReduireTout(FTree->topLevelItem(i));
}

QTreeWidgetItem* TKvSkinTreeControl::PremierNoeud() const {
  return FTree->topLevelItemCount() > 0 ? FTree->topLevelItem(0) : nullptr;
}

void TKvSkinTreeControl::SelectionnerNoeud(QTreeWidgetItem* ANoeud) {
  if (ANoeud == nullptr) {
    FTree->clearSelection();
    FTree->setCurrentItem(nullptr);
  } else {
    FTree->setCurrentItem(ANoeud);
  }
  FTree->MAJBoutons();
}

void TKvSkinTreeControl::MonterNoeudSelectionne() {
  QTreeWidgetItem* item = FTree->currentItem();
  if (item == nullptr || !item->isSelected()) return;
  QTreeWidgetItem* parent = item->parent();
  int index = parent == nullptr ? FTree->indexOfTopLevelItem(item) : parent->indexOfChild(item);
  for (--index; index >= 0; --index) {
    QTreeWidgetItem* frere = parent == nullptr ? FTree->topLevelItem(index) : parent->child(index);
    if (FTree->Data(frere)->GetOrdre() != -1) {
      FTree->DeplacerNoeud(item, frere, true);
      return;
    }
  }
}

void TKvSkinTreeControl::DescendreNoeudSelectionne() {
  QTreeWidgetItem* item = FTree->currentItem();
  if (item == nullptr || !item->isSelected()) return;
  QTreeWidgetItem* parent = item->parent();
  int index = parent == nullptr ? FTree->indexOfTopLevelItem(item) : parent->indexOfChild(item);
  const int nombre = parent == nullptr ? FTree->topLevelItemCount() : parent->childCount();
  for (++index; index < nombre; ++index) {
    QTreeWidgetItem* frere = parent == nullptr ? FTree->topLevelItem(index) : parent->child(index);
    if (FTree->Data(frere)->ElementOrdonne() != -1) {
      FTree->DeplacerNoeud(item, frere, false);
      return;
    }
  }
}

void TKvSkinTreeControl::SetIndent(int AValeur) {
  FTree->setIndentation(AValeur);
  FIndent = FTree->indentation();
}

void TKvSkinTreeControl::SetEcartGauche(int AValeur) {
  FEcartGauche = AValeur;
  Disposer();
}

void TKvSkinTreeControl::SetEcartHaut(int AValeur) {
  FEcartHaut = AValeur;
  Disposer();
}

void TKvSkinTreeControl::SetAvecChoixReduction(bool AValeur) {
  FAvecChoixReduction = AValeur;
  FTree->setRootIsDecorated(AValeur);
  FTree->viewport()->update();
}

void TKvSkinTreeControl::SetAvecGlisserDeplacer(bool AValeur) {
  FAvecGlisserDeplacer = AValeur;
  FVScroll->setVisible(AValeur);
  FMonter->setVisible(AValeur);
  FDescendre->setVisible(AValeur);
  FTree->MAJBoutons();
  FTree->MAJBarres();
}

void TKvSkinTreeControl::SetAvecScrollBarHorizontal(bool AValeur) {
  FTree->AvecScrollBarHorizontal = AValeur;
  FTree->MAJBarres();
}

bool TKvSkinTreeControl::Enabled() const { return FTree->isEnabled(); }

void TKvSkinTreeControl::SetEnabled(bool AValeur) { FTree->setEnabled(AValeur); }

void TKvSkinTreeControl::Disposer() {
  if (FTree == nullptr) return;
  const bool boutons = FAvecGlisserDeplacer;
  FMonter->setVisible(boutons);
  FDescendre->setVisible(boutons);
  const bool vVisible = FVScroll->isVisibleTo(this);
  const bool hVisible = FHScroll->isVisibleTo(this);
  const int largeur = width() - 2 - (vVisible ? FVScroll->width() - 1 : 0);
  const int hauteur = height() - 2 - (hVisible ? FHScroll->height() - 1 : 0);
  FPanelTree->setGeometry(1, 1, std::max(0, largeur), std::max(0, hauteur));
  FTree->setGeometry(FEcartGauche, FEcartHaut, std::max(0, largeur - FEcartGauche), std::max(0, hauteur - FEcartHaut));
  FHScroll->setGeometry(0, FPanelTree->geometry().bottom() + 1, FPanelTree->width() + 2, FHScroll->height());
  const int colonne = FPanelTree->geometry().right() + 1;
  const int largeurBarre = FVScroll->width();
  FMonter->move(colonne + (largeurBarre - FMonter->width()) / 2, 1);
  FDescendre->move(colonne + (largeurBarre - FDescendre->width()) / 2, 1 + FMonter->height() + 1);
  const int haut = boutons ? FMonter->height() + 1 + FDescendre->height() + 1 : 0;
  FVScroll->setGeometry(colonne, haut, largeurBarre, std::max(0, FPanelTree->height() + 2 - haut));
}

void TKvSkinTreeControl::paintEvent(QPaintEvent* AEvent) {
  QFrame::paintEvent(AEvent);
  if (FTree == nullptr) return;
  FTree->MAJBarres();
  using enum TCoinsArrondisKind;
  const bool v = FVScroll->isVisibleTo(this);
  const bool h = FHScroll->isVisibleTo(this);
  const bool hautDroit = v && !FAvecGlisserDeplacer;
  TCoinsArrondis coins;
  if (hautDroit && h)
    coins = {akHautDroit, akBasGauche, akBasDroit};
  else if (hautDroit)
    coins = {akHautDroit, akBasDroit};
  else if (h)
    coins = {akBasGauche, akBasDroit};
  else if (v)
    coins = {akBasDroit};
  if (!(coins == FArrondi.CoinsArrondis())) FArrondi.SetCoinsArrondis(coins);
  QPainter p(this);
  FArrondi.AppliquerArrondis(true, &p, FRegion, rect(), true);
}

void TKvSkinTreeControl::resizeEvent(QResizeEvent* AEvent) {
  QFrame::resizeEvent(AEvent);
  if (FTree == nullptr) return;
  FTree->MAJBarres();
  Disposer();
  FArrondi.SetMAJRegion(true);
}

}  // namespace korvo
