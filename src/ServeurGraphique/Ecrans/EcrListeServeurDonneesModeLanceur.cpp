#include "ServeurGraphique/Ecrans/EcrListeServeurDonneesModeLanceur.h"

#include <QtWidgets/QLabel>

#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"

namespace korvo {

namespace {

constexpr int kHauteurTitre = 24;

class TInfoColPlanning : public TKvInfoColonneSkinnee {
 public:
  TInfoColPlanning(TFrameListeServeurDonneesModeLanceur* AFrame, int32_t AColonne)
      : TKvInfoColonneSkinnee(std::string("Col") + std::to_string(AColonne),
                              kLargeursColonnesPlannings[static_cast<size_t>(AColonne)], ""),
        FFrame(AFrame),
        FColonne(AColonne) {}
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    // Column 0 is the state's mark, its text the hint; only the name is editable.
    const std::string texte = FColonne == 0 ? std::string() : FFrame->TexteCellule(FColonne);
    AfficherChaineEnGras(infos, false, false, texte, Qt::AlignLeft);
  }
  void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListVeskDrawState) override {
    AfficherTitre(ARect, kTitresColonnesPlannings[static_cast<size_t>(FColonne)]);
  }

 private:
  TFrameListeServeurDonneesModeLanceur* FFrame;
  int32_t FColonne;
};

}  // namespace

TFrameListeServeurDonneesModeLanceur::TFrameListeServeurDonneesModeLanceur(QWidget* AOwner) : TKvSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FrameListeServeurDonneesModeLanceur"));
  FTitre = new QLabel(this);
  FTitre->setObjectName(QStringLiteral("PanelTitreListe"));
  QFont police = FTitre->font();
  police.setBold(true);
  FTitre->setFont(police);
  FDroits = new QLabel(this);
  FDroits->setObjectName(QStringLiteral("LabelDroits"));
  FDroits->setWordWrap(true);
  FListe = new TKvSkinListe(this);
  FListe->setObjectName(QStringLiteral("ListeServeursDonnees"));
  FListe->SetFixedRows(1);
  for (int32_t c = 0; c < 6; ++c) FListe->AjouterColonne(new TInfoColPlanning(this, c));
  FListe->SurAccederAuPremier = [this](TKvSkinListe*, const TListCoord& c) {
    FCourant = c.Y - FListe->FixedRows();
    return FCourant >= 0 && FCourant < NombreLignes();
  };
  FListe->SurAvancer = [this](TKvSkinListe*, const TListCoord&) { return ++FCourant < NombreLignes(); };
}

std::string TFrameListeServeurDonneesModeLanceur::TexteCellule(int32_t AColonne) const {
  if (FCourant < 0 || FCourant >= NombreLignes() || AColonne < 0 || AColonne >= 6) return {};
  return FLignes[static_cast<size_t>(FCourant)][static_cast<size_t>(AColonne)];
}

void TFrameListeServeurDonneesModeLanceur::Actualiser(TBaseXiUTI* ABase, uint32_t AUtilisateur) {
  TPlanningsLanceur plannings(ABase);
  std::string titre, droits;
  plannings.Titre(AUtilisateur, titre, droits);
  FTitre->setText(QString::fromStdString(titre));
  FDroits->setText(QString::fromStdString(droits));
  FLignes.clear();
  const bool administre = plannings.PeutAdministrer(AUtilisateur);
  if (administre)
    for (const TPlanningLanceur& p : plannings.Plannings()) FLignes.push_back(TPlanningsLanceur::TextesColonnes(p));
  FListe->setVisible(administre);
  FDroits->setVisible(!administre && !droits.empty());
  FListe->SetRowCount(FListe->FixedRows() + NombreLignes());
  FListe->update();
}

void TFrameListeServeurDonneesModeLanceur::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFrame::resizeEvent(AEvent);
  FTitre->setGeometry(3, 2, width() - 6, kHauteurTitre);
  // The list below the title: 5 pixels under it, 6 from the right and the bottom.
  const int haut = 2 + kHauteurTitre + 5;
  FListe->setGeometry(3, haut, width() - 6, height() - haut - 6);
  FDroits->setGeometry(3, haut, width() - 6, 60);
}

}  // namespace korvo
