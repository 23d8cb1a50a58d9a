#include "CommunProduits/ImportExportEcrans/FrameInformationImportAuto.h"

#include <QtWidgets/QLabel>

#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskCustomAbstractList.h"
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

const char* const kNomsColonnes[] = {"Table", "Date", "Fichier"};

}  // namespace

TFrameInformationImportAuto::TFrameInformationImportAuto(QWidget* AOwner, TXiSourceImportAuto* ASources)
    : TKvSkinFrame(AOwner), FTitre(new QLabel(this)), FListe(new TKvSkinListe(this)) {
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
  FListe->setObjectName(QStringLiteral("ListeImportsAuto"));
  FListe->SetFixedRows(1);
  FListe->SetRowCount(1 + NombreLignes());
  FListe->Grille()->setFocusPolicy(Qt::NoFocus);
  const TChaineRessource* titres[] = {&FrameInformationImportAuto_RS_ColonneTable,
                                      &FrameInformationImportAuto_RS_ColonneDate,
                                      &FrameInformationImportAuto_RS_ColonneFichier};
  const int32_t largeurs[] = {80, 130, 220};
  for (int32_t c = 0; c < 3; ++c) {
    const std::string titre = LireChaine(*titres[c]);
    const auto dessinTitre = [titre](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
      DessinerTexteAvecMarges(g->GetCanvas(), r, 4, 2, Q(titre), Qt::AlignLeft | Qt::AlignVCenter);
    };
    const auto dessinCellule = [this, c](TVeskStringList* g, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
      TCanvasListe& cv = g->GetCanvas();
      cv.FillRect(r);
      DessinerTexteAvecMarges(cv, r, 4, 2, Q(Cellule(ARow - g->FixedRows(), c)), Qt::AlignLeft | Qt::AlignVCenter);
    };
    FListe->AjouterColonneProcedures(kNomsColonnes[c], largeurs[c], dessinTitre, nullptr, dessinCellule, nullptr,
                                     titre);
  }
  // Every cell of a row shows the row's hint (data rows from 1), even when its text fits.
  FListe->SurAccederHint = [this](TKvSkinListe*, int32_t, int32_t ALigne, std::string&, int32_t&) {
    return Indication(ALigne - 1);
  };
  FListe->SurAutoriserHint = [this](TKvSkinListe*, int32_t ALigne, const std::string&) {
    return ALigne >= 1 && ALigne <= NombreLignes();
  };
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
  FListe->SetLargeurColParNom(kNomsColonnes[2], std::max(0, FListe->width() - 200));
}

}  // namespace korvo
