#include "ServeurGraphique/Ecrans/EcrListeServeurDonneesModeLanceur.h"

#include <QtGui/QCursor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <sstream>

#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/CurseursKorvo.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Reglages/MenuKorvo.h"
#include "ServeurGraphique/Ecrans/EcrDebugGUID.h"

namespace korvo {

namespace {

constexpr int kHauteurTitre = 24;
constexpr int kLongueurNom = 255;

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
    // Column 0 is the state's mark, its text the hint; the creation row reads its label in the name's column.
    const bool creation = ARow == FFrame->LigneCreation();
    const std::string texte = FColonne == 0 ? std::string() : FFrame->TexteCellule(FColonne);
    AfficherChaineEnGras(infos, creation, false, texte, Qt::AlignLeft);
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
  const std::string creation = LireChaine(PlanningsLanceur_RS_LigneCreation);
  FListe->SetLibelleCreationCourt(creation);
  FListe->SetLibelleCreationLong(creation);
  for (int32_t c = 0; c < 6; ++c) FListe->AjouterColonne(new TInfoColPlanning(this, c));
  FListe->SurAccederAuPremier = [this](TKvSkinListe*, const TListCoord& c) {
    FCourant = c.Y - FListe->FixedRows();
    return FCourant >= 0 && FCourant <= NombreLignes();
  };
  FListe->SurAvancer = [this](TKvSkinListe*, const TListCoord&) { return ++FCourant <= NombreLignes(); };
  FListe->OnVeskHint = [this](TKvSkinListe*, int32_t ACol, int32_t ARow) -> std::string {
    const int32_t i = ARow - FListe->FixedRows();
    if (ACol != 0 || i < 0 || i >= NombreLignes()) return {};
    return FLignes[static_cast<size_t>(i)][0];
  };
  FListe->SurRequeteSuppression = [this](TKvSkinListe*, const TListCoord&) { return !RequeteSuppression().empty(); };
  // A click on the creation row creates; a double click edits the cell (rename, or open); the right click gives the
  // menu.
  FListe->OnMouseDown = [this](TKvSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int AX, int AY) {
    int32_t col = -1, ligne = -1;
    FListe->GetCelluleSousPoint(AX, AY, col, ligne);
    if (ligne < FListe->FixedRows()) return;
    if (ABouton == Qt::LeftButton && ligne == LigneCreation()) {
      EditerCellule(1, ligne);
      return;
    }
    if (ABouton != Qt::RightButton || ligne >= LigneCreation()) return;
    const uint32_t numero = NumeroDeLigne(ligne);
    const std::vector<uint32_t> selection = Selection();
    if (std::find(selection.begin(), selection.end(), numero) == selection.end()) Selectionner({numero});
    if (QMenu* menu = CreerMenuContextuel(this)) {
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(QCursor::pos());
    }
  };
  // Over a planning's row outside its name, the double click's cursor (custom cursor 1); elsewhere the default.
  FListe->OnMouseMove = [this](TKvSkinListe*, Qt::KeyboardModifiers, int AX, int AY) {
    int32_t col = -1, ligne = -1;
    FListe->GetCelluleSousPoint(AX, AY, col, ligne);
    const bool ouvrir = ligne >= FListe->FixedRows() && ligne < LigneCreation() && col != 1;
    FListe->Grille()->setCursor(ouvrir ? CurseurKorvo(1) : QCursor());
  };
  FListe->OnDblClick = [this](TKvSkinListe*) {
    const QPoint point = FListe->Grille()->mapFromGlobal(QCursor::pos());
    int32_t col = -1, ligne = -1;
    FListe->GetCelluleSousPoint(point.x(), point.y(), col, ligne);
    if (ligne >= FListe->FixedRows() && ligne < LigneCreation()) EditerCellule(col, ligne);
  };
}

void TFrameListeServeurDonneesModeLanceur::SetContexte(const TContexteVerbesLanceur* AContexte,
                                                       IServicesSystemePlanning* AServices,
                                                       std::function<void()> AApresOuverture) {
  FContexte = AContexte;
  FServices = AServices;
  FApresOuverture = std::move(AApresOuverture);
}

int32_t TFrameListeServeurDonneesModeLanceur::LigneCreation() const {
  if (!FListe->isVisibleTo(this)) return -1;
  return FListe->FixedRows() + NombreLignes();
}

std::string TFrameListeServeurDonneesModeLanceur::TexteCellule(int32_t AColonne) const {
  if (FCourant == NombreLignes()) return AColonne == 1 ? LireChaine(PlanningsLanceur_RS_LigneCreation) : std::string();
  if (FCourant < 0 || FCourant >= NombreLignes() || AColonne < 0 || AColonne >= 6) return {};
  return FLignes[static_cast<size_t>(FCourant)][static_cast<size_t>(AColonne)];
}

uint32_t TFrameListeServeurDonneesModeLanceur::NumeroDeLigne(int32_t ALigne) const {
  const int32_t i = ALigne - FListe->FixedRows();
  return i >= 0 && i < static_cast<int32_t>(FNumeros.size()) ? FNumeros[static_cast<size_t>(i)] : 0;
}

void TFrameListeServeurDonneesModeLanceur::Actualiser(TBaseXiUTI* ABase, uint32_t AUtilisateur) {
  FBase = ABase;
  FUtilisateur = AUtilisateur;
  Reconstruire();
}

void TFrameListeServeurDonneesModeLanceur::Reconstruire() {
  const std::vector<uint32_t> avant = Selection();
  TPlanningsLanceur plannings(FBase);
  std::string titre, droits;
  plannings.Titre(FUtilisateur, titre, droits);
  FTitre->setText(QString::fromStdString(titre));
  FDroits->setText(QString::fromStdString(droits));
  FLignes.clear();
  FNumeros.clear();
  const bool administre = plannings.PeutAdministrer(FUtilisateur);
  if (administre)
    for (const TPlanningLanceur& p : plannings.Plannings()) {
      FLignes.push_back(TPlanningsLanceur::TextesColonnes(p));
      FNumeros.push_back(p.Numero);
    }
  FListe->setVisible(administre);
  FDroits->setVisible(!administre && !droits.empty());
  // The plannings, then the creation row.
  FListe->SetRowCount(FListe->FixedRows() + NombreLignes() + (administre ? 1 : 0));
  Selectionner(avant);
  FListe->update();
}

std::vector<uint32_t> TFrameListeServeurDonneesModeLanceur::Selection() const {
  std::vector<uint32_t> numeros;
  for (int32_t i = 1; i <= FListe->GetNombreLignesSelectionnees(); ++i)
    if (const uint32_t n = NumeroDeLigne(static_cast<int32_t>(FListe->GetLigneSelectionnee(i)))) numeros.push_back(n);
  return numeros;
}

void TFrameListeServeurDonneesModeLanceur::Selectionner(const std::vector<uint32_t>& ANumeros) {
  FListe->ViderSelection();
  for (size_t i = 0; i < FNumeros.size(); ++i)
    if (std::find(ANumeros.begin(), ANumeros.end(), FNumeros[i]) != ANumeros.end())
      FListe->AjouterLigneSelectionnee(static_cast<uint32_t>(FListe->FixedRows()) + static_cast<uint32_t>(i));
}

TEtatsMenuPlanning TFrameListeServeurDonneesModeLanceur::EtatsMenu() const {
  if (!FContexte || !FServices) return {};
  return TPlanningsLanceur(FBase).Menu(Selection(), *FServices, FContexte->Instanciateur, TMenuKorvo::EstVisible());
}

QMenu* TFrameListeServeurDonneesModeLanceur::CreerMenuContextuel(QWidget* AParent) {
  const TEtatsMenuPlanning etats = EtatsMenu();
  if (!etats.Present) return nullptr;
  auto* menu = new QMenu(AParent);
  menu->setObjectName(QStringLiteral("MenuPlanning"));
  auto item = [this, menu](const TChaineRessource& ATexte, bool AActif, std::function<void()> AAction) {
    QAction* a = menu->addAction(QString::fromStdString(LireChaine(ATexte)));
    a->setEnabled(AActif);
    connect(a, &QAction::triggered, this, std::move(AAction));
    return a;
  };
  item(EcrListeServeurDonneesModeLanceur_RS_Ouvrir, etats.OuvrirActif, [this] { OuvrirPlanning(); });
  if (etats.SupprimerVisible)
    item(EcrListeServeurDonneesModeLanceur_RS_Supprimer, true, [this] { SupprimerSelection(); });
  menu->addSeparator();
  using V = TypeVerbeLanceur;
  item(EcrListeServeurDonneesModeLanceur_RS_Raccourci, true, [this] { ExecuterVerbe(V::Raccourci); });
  item(EcrListeServeurDonneesModeLanceur_RS_Installer, etats.InstallerActif,
       [this] { ExecuterVerbe(V::InstallerService); });
  item(EcrListeServeurDonneesModeLanceur_RS_Lancer, etats.LancerActif, [this] { ExecuterVerbe(V::DemarrerService); });
  item(EcrListeServeurDonneesModeLanceur_RS_Arreter, etats.ArreterActif, [this] { ExecuterVerbe(V::ArreterService); });
  item(EcrListeServeurDonneesModeLanceur_RS_SupprimerService, etats.SupprimerServiceActif,
       [this] { ExecuterVerbe(V::SupprimerService); });
  QAction* tous = item(EcrListeServeurDonneesModeLanceur_RS_SupprimerServices, etats.SupprimerTousActif,
                       [this] { ExecuterVerbe(V::SupprimerServices); });
  tous->setText(QString::fromStdString(
      Format(LireChaine(EcrListeServeurDonneesModeLanceur_RS_SupprimerServices), {std::string("Zekora")})));
  if (etats.VoirGuidVisible) {
    menu->addSeparator();
    const uint32_t numero = Selection().front();
    item(EcrListeServeurDonneesModeLanceur_RS_VoirGuid, true, [this, numero] { AfficherGUID(this, numero, 0, {}); });
  }
  return menu;
}

std::string TFrameListeServeurDonneesModeLanceur::RequeteSuppression() const {
  return TPlanningsLanceur(FBase).RequeteSuppression(Selection());
}

bool TFrameListeServeurDonneesModeLanceur::SaisirNom(const QRect& ARect, std::string& ANom) {
  QString texte = QString::fromStdString(ANom);
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (!SaisirTexteDansRectangle(FListe->Grille(), ARect, kLongueurNom, nullptr, texte, touche, false,
                                ToucheValidationRetourTabulation, false, true))
    return false;
  ANom = texte.toStdString();
  return true;
}

void TFrameListeServeurDonneesModeLanceur::EditerCellule(int32_t AColonne, int32_t ALigne) {
  if (TerminerSaisieEnCours(false)) return;
  TPlanningsLanceur plannings(FBase);
  QRect rect;
  FListe->RectangleCellule(1, ALigne, rect);
  if (ALigne == LigneCreation()) {
    std::string nom;
    if (!SaisirNom(rect, nom) || Rogner(nom).empty()) return;
    uint32_t cree = 0;
    const TResultatPlanning r = plannings.Creer(nom, FUtilisateur, cree);
    Montrer(r);
    Reconstruire();
    if (r.Accepte) Selectionner({cree});
    return;
  }
  const uint32_t numero = NumeroDeLigne(ALigne);
  TPlanningLanceur planning;
  if (!numero || !plannings.Lire(numero, planning)) return;
  Selectionner({numero});
  if (AColonne != 1) return OuvrirPlanning();
  if (planning.Serveur.Etat == ES_EnService) return;
  std::string nom = planning.Serveur.NomSysteme;
  if (!SaisirNom(rect, nom) || Rogner(nom).empty() || Rogner(nom) == planning.Serveur.NomSysteme) return;
  Montrer(plannings.Renommer(numero, nom));
  Reconstruire();
}

void TFrameListeServeurDonneesModeLanceur::Montrer(const TResultatPlanning& AResultat) {
  if (AResultat.Message.empty()) return;
  AfficherMessageSimple(true, AResultat.Message, AResultat.Titre, GenreMessageInformation, BoutonFermer);
}

void TFrameListeServeurDonneesModeLanceur::OuvrirPlanning() {
  if (TerminerSaisieEnCours(false)) return;
  ExecuterVerbe(TypeVerbeLanceur::Ouvrir);
}

void TFrameListeServeurDonneesModeLanceur::SupprimerSelection() {
  const std::vector<uint32_t> selection = Selection();
  if (selection.empty()) return;
  TPlanningsLanceur plannings(FBase);
  TPlanningLanceur planning;
  if (!plannings.Lire(selection.front(), planning)) return;
  if (planning.Serveur.Etat == ES_Arrete &&
      AfficherMessageSimple(true, LireChaine(PlanningsLanceur_RS_QuestionSuppression), {}, GenreMessageConfirmation,
                            BoutonOui | BoutonNon) != mrYes)
    return;
  Montrer(plannings.Supprimer(selection.front()));
  Reconstruire();
}

void TFrameListeServeurDonneesModeLanceur::ExecuterVerbe(TypeVerbeLanceur AVerbe) {
  const std::vector<uint32_t> selection = Selection();
  TPlanningsLanceur plannings(FBase);
  TPlanningLanceur planning;
  if (!FContexte || selection.size() != 1 || !plannings.Lire(selection.front(), planning)) return;
  TCommandeLanceur commande;
  commande.Verbe = AVerbe;
  commande.Planning = planning.Serveur.NomSysteme;
  TContexteVerbesLanceur contexte = *FContexte;
  contexte.Utilisateur = FUtilisateur;
  std::ostringstream sortie, erreurs;
  const int32_t code = ExecuterCommandeLanceur(commande, plannings, contexte, sortie, erreurs);
  if (code == 0 && AVerbe == TypeVerbeLanceur::Ouvrir) {
    if (FApresOuverture) FApresOuverture();
    return;
  }
  std::string texte = code == 0 ? sortie.str() : erreurs.str();
  while (!texte.empty() && texte.back() == '\n') texte.pop_back();
  if (!texte.empty()) AfficherMessageSimple(true, texte, {}, GenreMessageInformation, BoutonFermer);
  Reconstruire();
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
