#include "ServeurGraphique/Ecrans/EcrPanneauControleSecuriteClientServeur.h"

#include <QtWidgets/QLabel>

#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "serveur/I_AdminParametresSecuriteClientServeur.h"

namespace korvo {

namespace {

QString Texte(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

const TColor kRouge = TUtilitairesCouleur::SetRGB(255, 0, 0);
const TColor kBlanc = TUtilitairesCouleur::SetRGB(255, 255, 255);

std::string TexteDate(TDateTime ADate) { return TMethodesConversionChaine::TDateTimeToString(ADate, false); }

std::string TexteHeureSeule(TDateTime ADate) {
  int32_t h, m, s, ms;
  DecoderHeure(ADate, h, m, s, ms);
  return Format("%.2d:%.2d:%.2d", {h, m, s});
}

enum TGenreColonnePanneau {
  ColSaturationDate,
  ColSaturationHeure,
  ColPosteHeure,
  ColPosteIP,
  ColPosteEtat,
  ColPosteNbSusp
};

class TInfoColonnePanneauSecurite : public TKvInfoColonneSkinnee {
 public:
  TInfoColonnePanneauSecurite(TFichePanneauControleSecuriteClientServeur* AFiche, TKvSkinListe* AListe,
                              TGenreColonnePanneau AGenre, const char* ANom, int32_t ALargeur,
                              const TChaineRessource& ATitre, std::string AHint)
      : TKvInfoColonneSkinnee(ANom, ALargeur, std::move(AHint)),
        FFiche(AFiche),
        FListe(AListe),
        FGenre(AGenre),
        FTitre(LireChaine(ATitre)) {}

  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    AfficherChaineEnGras(infos, false, true, FTitre, Qt::AlignHCenter);
    GetCanvas().Police.setBold(false);
  }

  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    const int32_t ligne = ARow - FListe->FixedRows();
    if (FGenre == ColSaturationDate || FGenre == ColSaturationHeure) {
      const TypePointeurAffichageDateHeureSaturation* s = FFiche->SaturationDeLigne(ligne);
      const std::string texte = !s                            ? std::string()
                                : FGenre == ColSaturationDate ? TexteDate(s->DateHeureSaturation)
                                                              : TexteHeureSeule(s->DateHeureSaturation);
      AfficherChaineEnGras(infos, false, true, texte, Qt::AlignHCenter);
      GetCanvas().Police.setBold(false);
      return;
    }
    const TypePointeurAffichageIPPosteConnecte* p = FFiche->PosteDeLigne(ligne);
    if (!p) {
      AfficherChaine(infos, false, "", Qt::AlignLeft);
      return;
    }
    switch (FGenre) {
      case ColPosteHeure:
        AfficherChaine(infos, false, TexteHeureSeule(p->Heure), Qt::AlignLeft);
        break;
      case ColPosteIP: {
        const TCelluleIPPosteConnecte c = CelluleIP(FFiche->Postes(), FFiche->ModeTri(), *p);
        GetCanvas().Police.setItalic(c.Italique);
        AfficherChaineEnGras(infos, false, c.Gras, c.Texte, Qt::AlignLeft);
        GetCanvas().Police.setItalic(false);
        GetCanvas().Police.setBold(false);
        break;
      }
      case ColPosteEtat:
        AfficherChaineSurFondDeCouleur(infos, false, p->EnBlackListe ? kRouge : kBlanc, true,
                                       p->EnBlackListe ? "S" : "", Qt::AlignHCenter, fsBold);
        GetCanvas().Police.setBold(false);
        break;
      default:
        AfficherChaineEnCouleur(infos, false, kRouge, p->NombreSuspension != 0,
                                p->NombreSuspension ? std::to_string(p->NombreSuspension) : std::string(),
                                Qt::AlignHCenter);
        break;
    }
  }

 private:
  TFichePanneauControleSecuriteClientServeur* FFiche;
  TKvSkinListe* FListe;
  TGenreColonnePanneau FGenre;
  std::string FTitre;
};

}  // namespace

TypeClasseFrame ClasseFichePanneauControleSecuriteClientServeur() {
  static const TypeClasseFrame classe = [] {
    TypeClasseFrame c =
        ClasseFrameDe<TFichePanneauControleSecuriteClientServeur>("TFichePanneauControleSecuriteClientServeur");
    RecenserClasseFrame(c);
    return c;
  }();
  return classe;
}

TFichePanneauControleSecuriteClientServeur::TFichePanneauControleSecuriteClientServeur(
    QWidget* AOwner, IAdminParametresSecuriteClientServeur* AAdmin)
    : TKvSkinFrame(AOwner),
      FAdmin(AAdmin ? TRef<IAdminParametresSecuriteClientServeur>(AAdmin) : GetAdminParametresSecuriteClientServeur()) {
}

TFichePanneauControleSecuriteClientServeur::~TFichePanneauControleSecuriteClientServeur() = default;

bool TFichePanneauControleSecuriteClientServeur::ConstruireFiche() {
  setObjectName(QStringLiteral("FichePanneauControleSecuriteClientServeur"));
  resize(780, 480);
  QFont gras = font();
  gras.setBold(true);
  LabelRappelNiveauSecurite = new QLabel(this);
  LabelRappelNiveauSecurite->setObjectName(QStringLiteral("LabelRappelNiveauSecurite"));
  LabelRappelNiveauSecurite->setFont(gras);
  LabelRappelNiveauSecurite->setGeometry(8, 4, 600, 20);
  LabelDerniereConnexion = new QLabel(this);
  LabelDerniereConnexion->setObjectName(QStringLiteral("LabelDerniereConnexion"));
  LabelDerniereConnexion->setFont(gras);
  LabelDerniereConnexion->setGeometry(8, 28, 400, 20);
  LabelAdressesConnectees = new QLabel(Texte(PanneauSecurite_RS_AdressesConnectees), this);
  LabelAdressesConnectees->setGeometry(8, 52, 250, 20);
  BtnRafraichir = new TKvbsSkinButton(this);
  BtnRafraichir->setObjectName(QStringLiteral("BtnRafraichir"));
  BtnRafraichir->SetCaption(Texte(PanneauSecurite_RS_Rafraichir));
  BtnRafraichir->setGeometry(270, 50, 100, 22);
  connect(BtnRafraichir, &QAbstractButton::clicked, this, [this] { Rafraichir(); });

  ListePostesConnectes = new TKvSkinListe(this);
  ListePostesConnectes->setObjectName(QStringLiteral("ListePostesConnectes"));
  ListePostesConnectes->AjouterColonne(new TInfoColonnePanneauSecurite(
      this, ListePostesConnectes, ColPosteHeure, "ColPosteconnecteHeure", 80, PanneauSecurite_RS_Heure, ""));
  ListePostesConnectes->AjouterColonne(new TInfoColonnePanneauSecurite(this, ListePostesConnectes, ColPosteIP,
                                                                       "ColPosteconnecteIP", 130, PanneauSecurite_RS_IP,
                                                                       LireChaine(PanneauSecurite_RS_HintIP)));
  ListePostesConnectes->AjouterColonne(
      new TInfoColonnePanneauSecurite(this, ListePostesConnectes, ColPosteEtat, "ColPosteconnecteEtat", 40,
                                      PanneauSecurite_RS_Etat, LireChaine(PanneauSecurite_RS_HintEtat)));
  ListePostesConnectes->AjouterColonne(
      new TInfoColonnePanneauSecurite(this, ListePostesConnectes, ColPosteNbSusp, "ColPosteconnecteNbSusp", 80,
                                      PanneauSecurite_RS_NbSus, LireChaine(PanneauSecurite_RS_HintNbSus)));
  ListePostesConnectes->SetFixedRows(1);
  ListePostesConnectes->SetNombreTris(1);
  ListePostesConnectes->SurTrierColonnes = [this](TKvSkinListe*, TypeTrisChanges) { InstallerListes(); };

  LabelTitreSaturations = new QLabel(Texte(PanneauSecurite_RS_TitreSaturations), this);
  LabelTitreSaturations->setGeometry(420, 52, 360, 20);
  ListeSaturations = new TKvSkinListe(this);
  ListeSaturations->setObjectName(QStringLiteral("ListeSaturations"));
  ListeSaturations->AjouterColonne(new TInfoColonnePanneauSecurite(
      this, ListeSaturations, ColSaturationDate, "ColSaturationDate", 100, PanneauSecurite_RS_Date, ""));
  ListeSaturations->AjouterColonne(new TInfoColonnePanneauSecurite(
      this, ListeSaturations, ColSaturationHeure, "ColSaturationHeure", 100, PanneauSecurite_RS_Heure, ""));
  ListeSaturations->SetFixedRows(1);
  ListeSaturations->setGeometry(420, 78, 240, 390);

  if (FAdmin) FNiveau = FAdmin->GetNiveauSecurite();
  Actualiser();
  Charger();
  return true;
}

void TFichePanneauControleSecuriteClientServeur::Actualiser() {
  const TRappelNiveauSecurite rappel = RappelNiveauSecurite(FNiveau);
  LabelRappelNiveauSecurite->setText(QString::fromStdString(rappel.Rappel));
  LabelDerniereConnexion->setText(QString::fromStdString(rappel.Titre));
}

void TFichePanneauControleSecuriteClientServeur::Rafraichir() { Charger(); }

void TFichePanneauControleSecuriteClientServeur::Charger() {
  const std::string texte = FAdmin ? FAdmin->GetInfosSurveillance() : std::string();
  const std::string journal = LireInfosSurveillance(texte, FSaturations, FPostes);
  if (!journal.empty())
    JournaliserEchec("Application", LireChaine(PanneauSecurite_RS_AdressesConnectees), journal,
                     TGraviteEchec::Avertissement);
  InstallerListes();
}

void TFichePanneauControleSecuriteClientServeur::InstallerListes() {
  ListeSaturations->DefinirNombreLignesDonnees(static_cast<int32_t>(FSaturations.Nombre()), 0, 0);
  FModeTri = ModeTriDeColonne(ListePostesConnectes->GetNomColParNumTri(1));
  if (FModeTri == 0) {
    FModeTri = TriHeure;
    ListePostesConnectes->SetNomColParNumTri(1, "ColPosteconnecteHeure");
  }
  ListePostesConnectes->DefinirNombreLignesDonnees(static_cast<int32_t>(FPostes.Nombre()), 0, 0);
  const int32_t largeur = ListePostesConnectes->GetLargeurTotaleColonnes();
  ListePostesConnectes->setGeometry(8, 78, largeur + 40, 390);
  ListePostesConnectes->Grille()->viewport()->update();
  ListeSaturations->Grille()->viewport()->update();
}

const TypePointeurAffichageIPPosteConnecte* TFichePanneauControleSecuriteClientServeur::PosteDeLigne(
    int32_t ALigne) const {
  const uint32_t numero = FPostes.NumeroDeLigne(FModeTri, ALigne);
  return numero ? FPostes.Contenu(numero) : nullptr;
}

const TypePointeurAffichageDateHeureSaturation* TFichePanneauControleSecuriteClientServeur::SaturationDeLigne(
    int32_t ALigne) const {
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FSaturations.Nombre())) return nullptr;
  const uint32_t numero = FSaturations.IndexDateHeure->NumeroDeRang(ALigne + 1);
  return numero ? FSaturations.Contenu(numero) : nullptr;
}

}  // namespace korvo
