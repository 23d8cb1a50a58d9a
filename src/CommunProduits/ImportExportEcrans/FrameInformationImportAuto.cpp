#include "CommunProduits/ImportExportEcrans/FrameInformationImportAuto.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidget>

#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

std::string Deux(int32_t AValeur) { return (AValeur < 10 ? "0" : "") + std::to_string(AValeur); }

std::string TexteDate(TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  return Deux(j) + "/" + Deux(m) + "/" + std::to_string(a);
}

std::string TexteHeure(TDateTime ADate) {
  int32_t h = 0, mi = 0, s = 0, ms = 0;
  DecoderHeure(ADate, h, mi, s, ms);
  return Deux(h) + ":" + Deux(mi);
}

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

}  // namespace

TFrameInformationImportAuto::TFrameInformationImportAuto(QWidget* AOwner, TXiSourceImportAuto* ASources)
    : TKvSkinFrame(AOwner), FTitre(new QLabel(this)), FListe(new QTreeWidget(this)) {
  if (ASources)
    for (size_t t = 0; t < NombreImportsAsciiAutomatiques; ++t) {
      const uint32_t numero = ASources->ChercherDerniereImportReussie(
          LibelleImportAsciiAutomatique(static_cast<TypeImportAsciiAutomatique>(t)));
      if (const TypeSourceImportAuto* source = numero ? ASources->Contenu(numero) : nullptr) FLignes.push_back(*source);
    }
  QFont gras = FTitre->font();
  gras.setBold(true);
  FTitre->setFont(gras);
  FTitre->setText(Q(LireChaine(FrameInformationImportAuto_RS_Titre)));
  FListe->setColumnCount(3);
  FListe->setHeaderLabels({Q(LireChaine(FrameInformationImportAuto_RS_ColonneTable)),
                           Q(LireChaine(FrameInformationImportAuto_RS_ColonneDate)),
                           Q(LireChaine(FrameInformationImportAuto_RS_ColonneFichier))});
  FListe->setRootIsDecorated(false);
  FListe->setSelectionMode(QAbstractItemView::NoSelection);
  FListe->setFocusPolicy(Qt::NoFocus);
  FListe->setStyleSheet(QStringLiteral("QTreeWidget::item { padding: 4px 4px; color: black; }"));
  for (int32_t i = 0; i < NombreLignes(); ++i) {
    auto* item = new QTreeWidgetItem(FListe);
    for (int32_t c = 0; c < 3; ++c) item->setText(c, Q(Cellule(i, c)));
    for (int32_t c = 0; c < 3; ++c) item->setToolTip(c, Q(Indication(i)));
  }
  resize(420, HauteurPanneau());
}

std::string TFrameInformationImportAuto::Cellule(int32_t ALigne, int32_t AColonne) const {
  if (ALigne < 0 || ALigne >= NombreLignes()) return {};
  const TypeSourceImportAuto& s = FLignes[static_cast<size_t>(ALigne)];
  switch (AColonne) {
    case 0:
      return s.TypeDonnees;
    case 1:
      return Format(FrameInformationImportAuto_RS_LeA, {TexteDate(s.DateDImport), TexteHeure(s.DateDImport)});
    case 2:
      return s.CheminFichier + s.NomFichier;
    default:
      return {};
  }
}

std::string TFrameInformationImportAuto::Indication(int32_t ALigne) const {
  if (ALigne < 0 || ALigne >= NombreLignes()) return {};
  const TypeSourceImportAuto& s = FLignes[static_cast<size_t>(ALigne)];
  return Format(FrameInformationImportAuto_RS_Indication,
                {s.CheminFichier + s.NomFichier, TexteDate(s.DateDImport), TexteHeure(s.DateDImport)});
}

void TFrameInformationImportAuto::resizeEvent(QResizeEvent* AEvenement) {
  TKvSkinFrame::resizeEvent(AEvenement);
  FTitre->setGeometry(4, 4, width() - 8, 18);
  FListe->setGeometry(4, 26, width() - 8, height() - 30);
  FListe->setColumnWidth(0, 80);
  FListe->setColumnWidth(1, 130);
  FListe->setColumnWidth(2, std::max(0, FListe->width() - 200));
}

}  // namespace korvo
