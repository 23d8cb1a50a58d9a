#include "ServeurGraphique/Ecrans/EcrGestionConflitsBase.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QCursor>
#include <QtGui/QDesktopServices>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <filesystem>

#include "Librairies/ComposantsTransitoires/ContenuSelec.h"
#include "Librairies/ComposantsTransitoires/KvSelec.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/CurseursKorvo.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ServeurGraphique/Ecrans/InfoColonneZKGestionConflitsBase.h"
#include "ServeurGraphique/Ecrans/KvMenuItem.h"
#include "ServeurGraphique/Ecrans/LienBaseGestionConflits.h"
#include "bases/ListeNetBases.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo {

namespace {

constexpr int kHautTitre = 28;
constexpr int kCurseurHint = 2;

// The candidates' labels under the list title "Utilisateurs".
class TContenuSelecRemplacants : public TContenuSelecSimple {
  KORVO_CLASSE(TContenuSelecRemplacants, TContenuSelecSimple)
 public:
  explicit TContenuSelecRemplacants(const std::vector<TCopieUtilisateurConflit>& ACandidats) : FCandidats(ACandidats) {}
  void GetTexte(TModeleListeSelec*, int32_t, int32_t ALigne, TypeFondCellule&, std::string& ATexte) override {
    ATexte = ALigne >= 0 && ALigne < static_cast<int32_t>(FCandidats.size()) ? FCandidats[ALigne].Libelle : "";
  }
  void TexteTitre(TModeleListeSelec*, int32_t, std::string& ATexte) override {
    ATexte = LireChaine(EcrGestionConflitsBase_RS_ListeUtilisateurs);
  }

 private:
  const std::vector<TCopieUtilisateurConflit>& FCandidats;
};

bool ChoisirDansSelection(const std::vector<TCopieUtilisateurConflit>& ACandidats, const QPoint& APosition,
                          int32_t& AChoix) {
  TKvSelec dialogue(LireChaine(EcrGestionConflitsBase_RS_TitreRemplacement), QRect(APosition, QSize(1, 1)));
  TContenuSelecRemplacants* contenu = Creer<TContenuSelecRemplacants>(ACandidats).release();
  int32_t resultat = 0;
  TIntegerDynArray selection;
  dialogue.ExecuterSimple(contenu, static_cast<int32_t>(ACandidats.size()), TTableauOuvert<int32_t>(), resultat,
                          cSelecModale, 0, selection);
  dialogue.Liste()->DetacherContenu();
  contenu->Liberer();
  if (resultat != kResultatSelecOk || selection.empty()) return false;
  AChoix = selection.front();
  return true;
}

// No portable form selects the file in its folder: the folder is opened.
bool OuvrirDossierDuFichier(const std::string& AChemin) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(AChemin)).absolutePath()));
}

bool Confirmer(const std::string& AQuestion, const TChaineRessource& ATitre) {
  return AfficherMessageSimple(true, AQuestion, LireChaine(ATitre), GenreMessageConfirmation, BoutonOui | BoutonNon) ==
         mrYes;
}

}  // namespace

TypeClasseFrame ClasseFicheGestionConflitsBase() {
  static const TypeClasseFrame classe = [] {
    TypeClasseFrame c = ClasseFrameDe<TFicheGestionConflitsBase>("TFicheGestionConflitsBase");
    RecenserClasseFrame(c);
    return c;
  }();
  return classe;
}

TFicheGestionConflitsBase::TFicheGestionConflitsBase(QWidget* AOwner, TBaseXiZK* ABase, TNetBase* ANet)
    : TKvSkinFrame(AOwner),
      ChoisirRemplacant(ChoisirDansSelection),
      OuvrirDossier(OuvrirDossierDuFichier),
      FBase(ABase ? ABase : GetBaseXiZK()),
      FNet(ANet ? ANet : NetBaseCourante()),
      FTable(std::make_unique<TAffichageGestionConflitsBase>()) {}

TFicheGestionConflitsBase::~TFicheGestionConflitsBase() = default;

bool TFicheGestionConflitsBase::ConstruireFiche() {
  setObjectName(QStringLiteral("FicheGestionConflitsBase"));
  resize(560, 420);
  LabelTitre = new QLabel(QString::fromStdString(LireChaine(EcrGestionConflitsBase_RS_Titre)), this);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  LabelTitre->setProperty("IdentifiantAide", QString::fromLatin1(kAideGestionConflitsBase));
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  LabelTitre->setGeometry(8, 4, 500, 20);

  ListeCopiesUtilisateurs = new TKvSkinListe(this);
  ListeCopiesUtilisateurs->setObjectName(QStringLiteral("ListeCopiesUtilisateurs"));
  for (const char* nom : {"Nom", "CocheReseau", "CocheProprietaire", "CocheModifiant"})
    ListeCopiesUtilisateurs->AjouterColonne(new TInfoColonneGestionConflitsBase(nom, FTable.get()));
  ListeCopiesUtilisateurs->SetFixedRows(2);
  TVeskOptions options;
  options.Inclure(TVeskOption::AvecMultiSelec);
  options.Inclure(TVeskOption::AvecSuppression);
  ListeCopiesUtilisateurs->SetVeskOptions(options);
  ListeCopiesUtilisateurs->SetHintCursor(kCurseurHint);
  ListeCopiesUtilisateurs->SurAccederInfoFantome = [this](TKvSkinListe*, int32_t, int32_t ARow) {
    const TypeAffichageGestionConflitsBase* l = Ligne(ARow - ListeCopiesUtilisateurs->FixedRows());
    return l ? l->NomAdministre : std::string();
  };
  ListeCopiesUtilisateurs->SurAccederHint = [this](TKvSkinListe*, int32_t, int32_t ARow, std::string& ANomCol,
                                                   int32_t&) {
    return HintCellule(ANomCol, ARow - ListeCopiesUtilisateurs->FixedRows());
  };
  ListeCopiesUtilisateurs->OnMouseMove = [this](TKvSkinListe*, Qt::KeyboardModifiers, int AX, int AY) {
    int32_t col = 0, row = 0;
    ListeCopiesUtilisateurs->Grille()->GetCelluleSousPoint(AX, AY, col, row);
    const TypeAffichageGestionConflitsBase* l = Ligne(row - ListeCopiesUtilisateurs->FixedRows());
    ListeCopiesUtilisateurs->Grille()->viewport()->setCursor(
        l && !l->ExisteDansTableUtilisateur ? CurseurKorvo(kCurseurHint) : QCursor(Qt::ArrowCursor));
  };
  ListeCopiesUtilisateurs->SurRequeteSuppression = [this](TKvSkinListe*, const TListCoord& ACellule) {
    const TypeAffichageGestionConflitsBase* l = Ligne(ACellule.Y - ListeCopiesUtilisateurs->FixedRows());
    return l && FBase && CopieSupprimable(*FBase, l->Administre);
  };
  ListeCopiesUtilisateurs->SurSuppression = [this](TKvSkinListe*) { Supprimer(); };
  ListeCopiesUtilisateurs->OnContextPopup = [this](TKvSkinListe*, QPoint APoint) {
    TKvSkinPopupMenu* menu = ConstruireMenu();
    if (!menu || menu->actions().isEmpty()) return true;
    const QPoint p = ListeCopiesUtilisateurs->mapToGlobal(APoint);
    menu->Popup(p.x(), p.y());
    return true;
  };
  Charger();
  return true;
}

void TFicheGestionConflitsBase::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFrame::resizeEvent(AEvent);
  PlacerListe();
}

void TFicheGestionConflitsBase::PlacerListe() {
  if (!ListeCopiesUtilisateurs) return;
  // As wide as its columns, the panel's height below the title.
  ListeCopiesUtilisateurs->setGeometry(8, kHautTitre, ListeCopiesUtilisateurs->GetLargeurTotaleColonnes() + 24,
                                       std::max(0, height() - kHautTitre - 8));
}

void TFicheGestionConflitsBase::Charger() {
  if (FBase) {
    const TCopiesConflitsBase copies = LireCopiesConflitsBase(*FBase);
    FTable->Remplir(copies.Utilisateurs, copies.Groupes);
  } else {
    FTable->Vider();
  }
  if (!ListeCopiesUtilisateurs) return;
  ListeCopiesUtilisateurs->DefinirNombreLignesDonnees(static_cast<int32_t>(FTable->Nombre()), 0, 0);
  PlacerListe();
  ListeCopiesUtilisateurs->Grille()->viewport()->update();
}

const TypeAffichageGestionConflitsBase* TFicheGestionConflitsBase::Ligne(int32_t ALigne) const {
  return FTable->Ligne(ALigne);
}

std::vector<TypeAffichageGestionConflitsBase> TFicheGestionConflitsBase::Selection() const {
  std::vector<TypeAffichageGestionConflitsBase> lignes;
  for (int32_t i = 1; i <= ListeCopiesUtilisateurs->GetNombreLignesSelectionnees(); ++i)
    if (const TypeAffichageGestionConflitsBase* l =
            Ligne(static_cast<int32_t>(ListeCopiesUtilisateurs->GetLigneSelectionnee(i)) - 1))
      lignes.push_back(*l);
  return lignes;
}

std::string TFicheGestionConflitsBase::HintCellule(const std::string& AColonne, int32_t ALigne) {
  const TypeAffichageGestionConflitsBase* l = Ligne(ALigne);
  if (!l) return {};
  const int largeur = ListeCopiesUtilisateurs->GetLargeurColParNom(AColonne);
  const QFontMetrics metriques(ListeCopiesUtilisateurs->Grille()->font());
  const bool tropLarge =
      AColonne == "Nom" && metriques.horizontalAdvance(QString::fromStdString(l->NomAdministre)) + 3 > largeur;
  return HintGestionConflitsBase(*l, tropLarge);
}

TKvSkinPopupMenu* TFicheGestionConflitsBase::ConstruireMenu() {
  FMenu = std::make_unique<TKvSkinPopupMenu>(this);
  if (ListeCopiesUtilisateurs->Grille()->EditionCelluleEnCours()) {
    ListeCopiesUtilisateurs->Grille()->TerminerEdition();
    return FMenu.get();
  }
  const std::vector<TypeAffichageGestionConflitsBase> selection = Selection();
  const int32_t derniere = DerniereLigneExaminee(selection);
  const bool peutSupprimer = derniere >= 0 && FBase && CopieSupprimable(*FBase, selection[derniere].Administre);
  const std::vector<TElementMenuConflit> elements = ElementsMenuGestionConflitsBase(selection, peutSupprimer);
  const std::function<void()> commandes[] = {[this] { Transferer(QCursor::pos()); }, [this] { Supprimer(); },
                                             [this] { Reinitialiser(false); },       [this] { VoirFichier(false); },
                                             [this] { Reinitialiser(true); },        [this] { VoirFichier(true); }};
  for (size_t i = 0; i < elements.size(); ++i) {
    auto* item = new TKvMenuItem(QString::fromStdString(elements[i].Libelle), FMenu.get(), true);
    item->setVisible(elements[i].Visible);
    item->setEnabled(elements[i].Actif);
    FMenu->addAction(item);
    TKvPopupMenu::SetOnClick(item, commandes[i]);
  }
  return FMenu.get();
}

bool TFicheGestionConflitsBase::PremierUtilisateur(TypeAffichageGestionConflitsBase& ALigne) const {
  const std::vector<TypeAffichageGestionConflitsBase> selection = Selection();
  if (selection.empty() || selection.front().Administre.Genre != User || !FBase) return false;
  ALigne = selection.front();
  return true;
}

void TFicheGestionConflitsBase::Erreur(const TChaineRessource& AMessage, const TChaineRessource& ATitre) {
  AfficherMessageSimple(true, LireChaine(AMessage), LireChaine(ATitre), GenreMessageInformation, BoutonFermer);
}

void TFicheGestionConflitsBase::Transferer(const QPoint& APosition) {
  TypeAffichageGestionConflitsBase ligne;
  if (!PremierUtilisateur(ligne)) return;
  const std::vector<TCopieUtilisateurConflit> candidats =
      CandidatsRemplacement(LireCopiesConflitsBase(*FBase).Utilisateurs);
  int32_t choix = -1;
  if (ChoisirRemplacant && ChoisirRemplacant(candidats, APosition, choix) && choix >= 0 &&
      choix < static_cast<int32_t>(candidats.size())) {
    const TCopieUtilisateurConflit& remplacant = candidats[choix];
    if (Confirmer(Format(GestionConflitsBase_RS_ConfirmerRemplacement, {ligne.NomAdministre, remplacant.Libelle}),
                  EcrGestionConflitsBase_RS_Remplacement) &&
        !TransfererDonneesCopie(*FBase, ligne.Administre.NumeroAdministre, remplacant.Numero))
      Erreur(EcrGestionConflitsBase_RS_TransfertIncomplet, EcrGestionConflitsBase_RS_EchecTransfert);
  }
  Charger();
}

void TFicheGestionConflitsBase::Supprimer() {
  const std::vector<TypeAffichageGestionConflitsBase> selection = Selection();
  if (selection.empty() || !FBase) return;
  const TypeAffichageGestionConflitsBase& ligne = selection.front();
  if (!Confirmer(Format(GestionConflitsBase_RS_ConfirmerSuppression, {ligne.NomAdministre}),
                 EcrGestionConflitsBase_RS_Suppression))
    return;
  SupprimerCopie(*FBase, ligne.Administre, ligne.NomAdministre);
  ListeCopiesUtilisateurs->ViderSelection();
  Charger();
}

void TFicheGestionConflitsBase::Reinitialiser(bool AImpression) {
  TypeAffichageGestionConflitsBase ligne;
  if (!PremierUtilisateur(ligne) || !FNet) return;
  switch (ReinitialiserPreferencesCopie(*FBase, *FNet, ligne.Administre.NumeroAdministre, AImpression,
                                        ligne.NomAdministre)) {
    case TIssueReinitialisation::FichierInexistant:
      Erreur(EcrGestionConflitsBase_RS_SansFichier, EcrGestionConflitsBase_RS_ReinitialisationImpossible);
      break;
    case TIssueReinitialisation::UtilisateurConnecte:
      Erreur(EcrGestionConflitsBase_RS_UtilisateurConnecte, EcrGestionConflitsBase_RS_ReinitialisationImpossible);
      break;
    default:
      break;
  }
}

void TFicheGestionConflitsBase::VoirFichier(bool AImpression) {
  TypeAffichageGestionConflitsBase ligne;
  if (!PremierUtilisateur(ligne) || !FNet) return;
  const std::string chemin = CheminPreferencesCopie(*FBase, *FNet, ligne.Administre.NumeroAdministre, AImpression);
  std::error_code erreur;
  if (chemin.empty() || !std::filesystem::exists(chemin, erreur)) {
    Erreur(EcrGestionConflitsBase_RS_SansFichier, EcrGestionConflitsBase_RS_VisualisationImpossible);
    return;
  }
  if (!OuvrirDossier || !OuvrirDossier(chemin))
    Erreur(EcrGestionConflitsBase_RS_ExplorateurImpossible, EcrGestionConflitsBase_RS_VisualisationImpossible);
}

}  // namespace korvo
