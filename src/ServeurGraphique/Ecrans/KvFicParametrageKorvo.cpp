#include "ServeurGraphique/Ecrans/KvFicParametrageKorvo.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <utility>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/ComposantsTransitoires/FrameDeSaisieDiverse.h"
#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/PlacementFenetreQt.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Reglages/TestOptionsParametrables.h"

namespace korvo {

namespace {

constexpr std::array<int32_t, kNbColonnesParametrage> kPoids = {3, 2, 2, 2};
// The stored placement's name.
constexpr const char* kNomPlacementParametrage = "TKvFicheParametrageKorvo";
constexpr std::array<const char*, kNbColonnesParametrage> kNomsColonnes = {"colProp", "colDesc", "colType", "colVal"};
const std::array<const TChaineRessource*, kNbColonnesParametrage> kTitres = {
    &KvFicParametrageKorvo_RS_Identifiant, &KvFicParametrageKorvo_RS_Description, &KvFicParametrageKorvo_RS_Type,
    &KvFicParametrageKorvo_RS_Valeur};

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

TKvbsSkinButton* Bouton(QWidget* AParent, const char* ANom, const TChaineRessource& ACaption, int ALargeur) {
  auto* b = new TKvbsSkinButton(AParent);
  b->setObjectName(QString::fromLatin1(ANom));
  b->SetCaption(Q(ACaption));
  b->setFixedSize(ALargeur, 25);
  return b;
}

bool SaisieParDefaut(TKvbsSkinData* ASkinData, QWidget* AReference, TValeurDiverse& AValeur, const std::string& ATitre,
                     int32_t ATaille, int32_t ADecalage, const std::vector<std::string>& ANoms, uint8_t AGenre) {
  TypeListeString noms;
  for (const std::string& n : ANoms) noms.Append(n);
  return SaisirValeurDiverse(ASkinData, AValeur, ATitre, ATaille, ADecalage, noms, AGenre, AReference);
}

// One column: its title, and each row's text of that column in bold when the option is not at its default; editing
// a cell edits the row's option.
class TInfoColOption : public TKvInfoColonneSkinnee {
 public:
  TInfoColOption(TKvFicheParametrageKorvo* AFiche, int32_t AColonne)
      : TKvInfoColonneSkinnee(kNomsColonnes[static_cast<size_t>(AColonne)],
                              LargeursColonnesParametrage()[static_cast<size_t>(AColonne)], ""),
        FFiche(AFiche),
        FColonne(AColonne) {}
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    const int32_t n = FFiche->NumeroCourant();
    AfficherChaineEnGras(infos, false, FFiche->LigneEnGras(n), FFiche->TexteCellule(n, FColonne), Qt::AlignLeft);
  }
  void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListVeskDrawState) override {
    AfficherTitre(ARect, LireChaine(*kTitres[static_cast<size_t>(FColonne)]));
  }
  void AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuerEdition) override {
    AContinuerEdition = false;
    FFiche->EditerOption(ARow - VeskStringList->FixedRows());
  }

 private:
  TKvFicheParametrageKorvo* FFiche;
  int32_t FColonne;
};

}  // namespace

// The option-value editor the sets call: the value entry by kind (Booleans are toggled by the set itself; trees and
// byte blocks are not edited here).
class TKvFicheParametrageKorvo::TEditeur : public TObjetInterfacable, public virtual IOptionSaisiesDiverses {
  KORVO_CLASSE(TEditeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IOptionSaisiesDiverses)
 public:
  explicit TEditeur(TKvFicheParametrageKorvo* AFiche) : TObjetInterfacable(true), FFiche(AFiche) {}
  bool SaisirOption(TypeValeurProp& AValeur, const std::string& ACaption, int32_t AMinEnum,
                    const std::vector<std::string>& AListeEnum, TObjet*) override {
    if (!FFiche || !FFiche->SaisieValeur) return false;
    TValeurDiverse v;
    uint8_t genre = 0;
    int32_t taille = 0;
    switch (AValeur.TypeProp) {
      case tvInteger:
        v = AValeur.VInteger;
        genre = 0;
        break;
      case tvCardinal:
        v = AValeur.VCardinal;
        genre = 1;
        break;
      case tvInt64:
        v = AValeur.VInt64;
        genre = 2;
        break;
      case tvExtended:
        v = AValeur.VExtended;
        genre = 3;
        break;
      case tvString:
        v = AValeur.VString;
        genre = 4;
        break;
      case tvSet:
        v = AValeur.VSet;
        genre = 5;
        taille = AListeEnum.empty()
                     ? kTailleEnsembleMaximale
                     : std::min(kTailleEnsembleMaximale, (AMinEnum + static_cast<int32_t>(AListeEnum.size()) + 7) / 8);
        break;
      case tvTDateTime:
        v = AValeur.VTDateTime;
        genre = 6;
        break;
      default:
        return false;
    }
    if (!FFiche->SaisieValeur(v, ACaption, taille, AMinEnum, AListeEnum, genre)) return false;
    const TypeTypeProp type = AValeur.TypeProp;
    std::visit(
        [&](const auto& x) {
          using X = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<X, TypeSetOfByte>)
            AValeur = TypeValeurProp::Set(x);
          else
            AValeur = TypeValeurProp(x);
        },
        v);
    return AValeur.TypeProp == type;
  }
  TKvFicheParametrageKorvo* FFiche;
};

std::array<int32_t, kNbColonnesParametrage>& LargeursColonnesParametrage() {
  static std::array<int32_t, kNbColonnesParametrage> largeurs = {150, 250, 70, 120};
  return largeurs;
}

std::array<int32_t, kNbColonnesParametrage> ElargirColonnesParametrage(
    const std::array<int32_t, kNbColonnesParametrage>& ALargeurs, int32_t ALargeurGrille) {
  int32_t total = 0;
  for (int32_t l : ALargeurs) total += l;
  if (total >= ALargeurGrille) return ALargeurs;
  const int32_t reste = ALargeurGrille - total;
  int32_t poids = 0;
  for (int32_t p : kPoids) poids += p;
  std::array<int32_t, kNbColonnesParametrage> r = ALargeurs;
  int32_t donne = 0;
  for (size_t i = 0; i + 1 < r.size(); ++i) {
    const int32_t part = reste * kPoids[i] / poids;
    r[i] += part;
    donne += part;
  }
  r.back() += reste - donne;
  return r;
}

int32_t PremiereOptionApres(const TOptionsWrapper& AOptions, const std::string& ATexte) {
  const std::string cherche = EnMinuscules(ATexte);
  for (int32_t i = 0; i < AOptions.GetNbOptions(); ++i)
    if (EnMinuscules(AOptions.GetStrIdentifiant(i)) >= cherche) return i;
  return -1;
}

TKvFicheParametrageKorvo::TKvFicheParametrageKorvo(QWidget* AOwner, const std::string& ACaption,
                                                   TKvbsSkinData* ASkinData, bool AAvecDemo)
    : TKvSkinFormArrondie(AOwner), FSkinData(ASkinData) {
  setObjectName(QStringLiteral("KvFicheParametrageKorvo"));
  SetCaption(QString::fromStdString(ACaption.empty() ? LireChaine(KvFicParametrageKorvo_RS_Titre) : ACaption));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  FEditeur = CreerRef<TEditeur>(this);
  SaisieValeur = [this](TValeurDiverse& v, const std::string& t, int32_t taille, int32_t decalage,
                        const std::vector<std::string>& noms, uint8_t genre) {
    return SaisieParDefaut(FSkinData, this, v, t, taille, decalage, noms, genre);
  };

  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(10, 8, 10, 8);
  fiche->setSpacing(6);
  FPanelChoix = new QWidget(this);
  FPanelChoix->setObjectName(QStringLiteral("PanelChoix"));
  auto* choix = new QHBoxLayout(FPanelChoix);
  choix->setContentsMargins(0, 0, 0, 0);
  FCombo = new TKvbsSkinComboBox(FPanelChoix);
  FCombo->setObjectName(QStringLiteral("ComboOptions"));
  FCombo->setMinimumWidth(260);
  choix->addWidget(FCombo);
  choix->addStretch(1);
  fiche->addWidget(FPanelChoix);
  FCombo->OnChange = [this](TKvbsSkinComboBox*) { Activer(); };

  FListe = new TKvSkinListe(this);
  FListe->setObjectName(QStringLiteral("ListeParam"));
  FListe->SetFixedRows(1);
  FLargeursInitiales = LargeursColonnesParametrage();
  for (int32_t c = 0; c < kNbColonnesParametrage; ++c) FListe->AjouterColonne(new TInfoColOption(this, c));
  FListe->SetEditable(true);
  FListe->SurAccederAuPremier = [this](TKvSkinListe*, const TListCoord& c) {
    FCourant = c.Y - FListe->FixedRows();
    return OptionsCourantes() && FCourant >= 0 && FCourant < OptionsCourantes()->GetNbOptions();
  };
  FListe->SurAvancer = [this](TKvSkinListe*, const TListCoord&) {
    ++FCourant;
    return OptionsCourantes() && FCourant < OptionsCourantes()->GetNbOptions();
  };
  FListe->Grille()->SurParseur = [this](TVeskCustomAbstractList*, const std::string& ATexte) {
    TOptionsWrapper* o = OptionsCourantes();
    const int32_t n = o ? PremiereOptionApres(*o, ATexte) : -1;
    return n < 0 ? -1 : n + 1;
  };
  FListe->SurAccederHint = [this](TKvSkinListe*, int32_t, int32_t ALigne, std::string& ANomCol, int32_t& ALargeurSup) {
    return TexteHint(ALigne - 1, ANomCol, ALargeurSup);
  };
  FListe->Grille()->installEventFilter(this);
  FMenu = new TKvSkinPopupMenu(this);
  QAction* defaut = FMenu->addAction(Q(KvFicParametrageKorvo_RS_ValeurParDefaut));
  defaut->setObjectName(QStringLiteral("CmdValeurParDefaut"));
  TKvPopupMenu::SetOnClick(defaut, [this] { ValeursParDefautSelection(); });
  FListe->SetMenuContextuel(FMenu);
  fiche->addWidget(FListe, 1);

  auto* boutons = new QHBoxLayout;
  FBtnDemo = Bouton(this, "BtnDemo", KvFicParametrageKorvo_RS_Exemple, 75);
  FBtnValeursParDefaut = Bouton(this, "BtnValeursParDefaut", KvFicParametrageKorvo_RS_ValeursParDefaut, 210);
  FBtnSave = Bouton(this, "BtnSave", KvFicParametrageKorvo_RS_Sauvegarder, 90);
  FBtnSupprimer = Bouton(this, "BtnSupprimerSauvegarde", KvFicParametrageKorvo_RS_SupprimerSauvegarde, 130);
  FBtnAnnuler = Bouton(this, "BtnAnnuler", KvFicParametrageKorvo_RS_Annuler, 75);
  FBtnAnnuler->SetCancel(true);
  FBtnFermer = Bouton(this, "BtnFermer", KvFicParametrageKorvo_RS_Ok, 75);
  FBtnDemo->setVisible(AAvecDemo);
  for (QWidget* b : {static_cast<QWidget*>(FBtnDemo), static_cast<QWidget*>(FBtnValeursParDefaut),
                     static_cast<QWidget*>(FBtnSave), static_cast<QWidget*>(FBtnSupprimer)})
    boutons->addWidget(b);
  boutons->addStretch(1);
  boutons->addWidget(FBtnAnnuler);
  boutons->addWidget(FBtnFermer);
  fiche->addLayout(boutons);
  FBtnDemo->OnClick = [this](QWidget*) { Exemple(); };
  FBtnValeursParDefaut->OnClick = [this](QWidget*) { ValeursParDefaut(); };
  FBtnSave->OnClick = [this](QWidget*) { Sauvegarder(); };
  FBtnSupprimer->OnClick = [this](QWidget*) { SupprimerSauvegarde(); };
  FBtnAnnuler->OnClick = [this](QWidget*) {
    FResultat = 2;
    close();
  };
  FBtnFermer->OnClick = [this](QWidget*) { Fermer(); };
  resize(760, 460);
}

TKvFicheParametrageKorvo::~TKvFicheParametrageKorvo() {
  for (TOptionsWrapper* o : FOptions) o->SetOptionSaisiesDiverses(nullptr);
  if (auto* e = dynamic_cast<TEditeur*>(FEditeur.get())) e->FFiche = nullptr;
}

void TKvFicheParametrageKorvo::AjouterOptions(TOptionsWrapper* AOptions) {
  if (!AOptions) return;
  AOptions->SetOptionSaisiesDiverses(FEditeur.get());
  FOptions.push_back(AOptions);
}

void TKvFicheParametrageKorvo::AjouterOptionsPossedees(std::unique_ptr<TOptionsWrapper> AOptions) {
  AjouterOptions(AOptions.get());
  if (AOptions) FPossedees.push_back(std::move(AOptions));
}

TOptionsWrapper* TKvFicheParametrageKorvo::OptionsCourantes() const {
  const int32_t i = FCombo->currentIndex();
  return i >= 0 && i < NombreOptions() ? FOptions[static_cast<size_t>(i)] : nullptr;
}

void TKvFicheParametrageKorvo::Preparer() {
  FPanelChoix->setVisible(NombreOptions() > 1);
  const int32_t avant = FCombo->currentIndex();
  FCombo->ViderSansEvenement();
  for (TOptionsWrapper* o : FOptions) FCombo->AjouterSansEvenement(QString::fromStdString(o->NomOptions()));
  FCombo->SelectionnerSansEvenement(avant >= 0 && avant < NombreOptions() ? avant : 0);
  Activer();
}

void TKvFicheParametrageKorvo::SelectionnerOptions(int32_t AIndex) {
  FCombo->SelectionnerSansEvenement(AIndex);
  Activer();
}

void TKvFicheParametrageKorvo::Activer() {
  TOptionsWrapper* o = OptionsCourantes();
  if (o) o->Initialiser();
  FListe->OptionsAssociees = o;
  FListe->SetRowCount(FListe->FixedRows() + (o ? o->GetNbOptions() : 0));
  ElargirColonnes();
  Redessiner();
}

void TKvFicheParametrageKorvo::ElargirColonnes() {
  // From the widths the form opened with, so that successive resizes do not add up.
  const auto nouvelles = ElargirColonnesParametrage(FLargeursInitiales, FListe->Grille()->width() - 4);
  for (int32_t c = 0; c < kNbColonnesParametrage; ++c)
    FListe->SetLargeurColParNum(c + 1, nouvelles[static_cast<size_t>(c)]);
}

void TKvFicheParametrageKorvo::Redessiner() { FListe->Grille()->update(); }

void TKvFicheParametrageKorvo::AppliquerSiImmediat() {
  if (FImmediat)
    if (TOptionsWrapper* o = OptionsCourantes()) o->Valider();
}

std::string TKvFicheParametrageKorvo::TexteCellule(int32_t ANumero, int32_t AColonne) const {
  TOptionsWrapper* o = OptionsCourantes();
  if (!o || ANumero < 0 || ANumero >= o->GetNbOptions()) return {};
  switch (AColonne) {
    case 0:
      return o->GetStrIdentifiant(ANumero);
    case 1:
      return o->GetStrDescription(ANumero);
    case 2:
      return o->GetStrType(ANumero);
    default:
      return o->GetStrValeur(ANumero);
  }
}

bool TKvFicheParametrageKorvo::LigneEnGras(int32_t ANumero) const {
  TOptionsWrapper* o = OptionsCourantes();
  return o && ANumero >= 0 && ANumero < o->GetNbOptions() && !o->GetEstValeurParDefaut(ANumero);
}

std::string TKvFicheParametrageKorvo::TexteHint(int32_t ANumero, const std::string& ANomColonne,
                                                int32_t& ALargeurSup) const {
  const auto colonne = std::find(kNomsColonnes.begin(), kNomsColonnes.end(), ANomColonne);
  if (colonne == kNomsColonnes.end()) return {};
  const QString texte =
      QString::fromStdString(TexteCellule(ANumero, static_cast<int32_t>(colonne - kNomsColonnes.begin())));
  if (texte.isEmpty() || !LigneEnGras(ANumero)) return texte.toStdString();
  // Rich text: the hint's width is measured on its markup, the cell draws the text in bold.
  const QString hint = QStringLiteral("<b>") + texte.toHtmlEscaped() + QStringLiteral("</b>");
  QFont gras = FListe->Grille()->font();
  gras.setBold(true);
  ALargeurSup =
      QFontMetrics(gras).horizontalAdvance(texte) - QFontMetrics(FListe->Grille()->font()).horizontalAdvance(hint);
  return hint.toStdString();
}

bool TKvFicheParametrageKorvo::EditerOption(int32_t ANumero) {
  TOptionsWrapper* o = OptionsCourantes();
  if (!o || ANumero < 0 || ANumero >= o->GetNbOptions()) return false;
  const std::string avant = o->GetStrValeur(ANumero);
  o->EditerOptionNumero(ANumero, nullptr);
  const bool change = o->GetStrValeur(ANumero) != avant;
  if (change) AppliquerSiImmediat();
  Redessiner();
  return change;
}

void TKvFicheParametrageKorvo::ValeursParDefaut() {
  TOptionsWrapper* o = OptionsCourantes();
  if (!o) return;
  for (int32_t i = 0; i < o->GetNbOptions(); ++i) o->AffecterValeurParDefautAOptionNumero(i);
  AppliquerSiImmediat();
  Redessiner();
}

void TKvFicheParametrageKorvo::ValeursParDefautSelection() {
  TOptionsWrapper* o = OptionsCourantes();
  if (!o) return;
  for (int32_t i = 1; i <= FListe->GetNombreLignesSelectionnees(); ++i) {
    const int32_t n = static_cast<int32_t>(FListe->GetLigneSelectionnee(i)) - FListe->FixedRows();
    if (n >= 0 && n < o->GetNbOptions()) o->AffecterValeurParDefautAOptionNumero(n);
  }
  AppliquerSiImmediat();
  Redessiner();
}

void TKvFicheParametrageKorvo::Sauvegarder() {
  if (TOptionsWrapper* o = OptionsCourantes()) o->ToFile();
}

void TKvFicheParametrageKorvo::SupprimerSauvegarde() {
  if (TOptionsWrapper* o = OptionsCourantes()) o->DeleteFile();
}

void TKvFicheParametrageKorvo::Exemple() {
  TOptionsWrapperTest exemple("Test");
  exemple.Initialiser();
  if (ExecuterOptions(this, LireChaine(KvFicParametrageKorvo_RS_TitreExemple), FSkinData, false, exemple,
                      SaisieValeur) == 1)
    exemple.Valider();
}

void TKvFicheParametrageKorvo::Fermer() {
  FResultat = 1;
  close();
}

int32_t TKvFicheParametrageKorvo::Executer() {
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  if (!AttendreFermeture(this, FResultat)) return 2;
  hide();
  return FResultat == 0 ? 2 : FResultat;
}

void TKvFicheParametrageKorvo::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  if (FListe) ElargirColonnes();
}

bool TKvFicheParametrageKorvo::eventFilter(QObject* AObjet, QEvent* AEvent) {
  // Once the list has laid its parts out (its side panels may come and go with the columns' widths).
  if (FListe && AObjet == FListe->Grille() && AEvent->type() == QEvent::Resize)
    QTimer::singleShot(0, this, [this] { ElargirColonnes(); });
  return TKvSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void TKvFicheParametrageKorvo::MemoriserLargeurs() {
  for (int32_t c = 0; c < kNbColonnesParametrage; ++c)
    LargeursColonnesParametrage()[static_cast<size_t>(c)] = FListe->GetLargeurColParNum(c + 1);
}

void TKvFicheParametrageKorvo::showEvent(QShowEvent* AEvent) {
  if (!FPlacementRestaure) {
    FPlacementRestaure = true;
    RestaurerPlacement(*this, kNomPlacementParametrage);
  }
  TKvSkinFormArrondie::showEvent(AEvent);
}

void TKvFicheParametrageKorvo::closeEvent(QCloseEvent* AEvent) {
  MemoriserLargeurs();
  SauverPlacement(*this, kNomPlacementParametrage);
  TKvSkinFormArrondie::closeEvent(AEvent);
}

TKvFicheParametrageKorvo* AfficherOptionsDynamiques(QWidget* AOwner, const std::string& ACaption,
                                                    TKvbsSkinData* ASkinData, bool AAvecDemo,
                                                    std::vector<std::unique_ptr<TOptionsWrapper>> AOptions) {
  auto* fiche = new TKvFicheParametrageKorvo(AOwner, ACaption, ASkinData, AAvecDemo);
  fiche->setAttribute(Qt::WA_DeleteOnClose);
  for (auto& o : AOptions) fiche->AjouterOptionsPossedees(std::move(o));
  fiche->BtnAnnuler()->hide();
  fiche->BtnFermer()->SetCaption(Q(KvFicParametrageKorvo_RS_Fermer));
  fiche->SetModeImmediat(true);
  fiche->Preparer();
  fiche->show();
  return fiche;
}

int32_t ExecuterOptions(QWidget* AOwner, const std::string& ACaption, TKvbsSkinData* ASkinData, bool AAvecDemo,
                        TOptionsWrapper& AOptions, TKvFicheParametrageKorvo::TSaisieValeur ASaisie) {
  TKvFicheParametrageKorvo fiche(AOwner, ACaption, ASkinData, AAvecDemo);
  if (ASaisie) fiche.SaisieValeur = std::move(ASaisie);
  fiche.AjouterOptions(&AOptions);
  AOptions.FromFile();
  fiche.Preparer();
  return fiche.Executer();
}

}  // namespace korvo
