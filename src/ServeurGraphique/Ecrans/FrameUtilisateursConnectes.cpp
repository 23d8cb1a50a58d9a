#include "ServeurGraphique/Ecrans/FrameUtilisateursConnectes.h"

#include <QtWidgets/QLabel>
#include <algorithm>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/ComposantsTransitoires/FicheMemo.h"
#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "ServeurGraphique/Ecrans/InfoColonneZKCommun.h"
#include "ServeurGraphique/Ecrans/KvMenuItem.h"
#include "ServeurGraphique/Ecrans/ReglesUtilisateursConnectes.h"

namespace korvo {

namespace {

QString Texte(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

struct TDefColonne {
  const char* Nom;
  int32_t Largeur;
  const TChaineRessource& Titre;
};

const TDefColonne kColonnes[] = {
    {"Poste", 130, FrameUtilisateursConnectes_RS_Poste},         {"EtatCnx", 160, FrameUtilisateursConnectes_RS_Etat},
    {"Base", 171, FrameUtilisateursConnectes_RS_Base},           {"Mode", 80, FrameUtilisateursConnectes_RS_Mode},
    {"NomUtil", 155, FrameUtilisateursConnectes_RS_Utilisateur}, {"DureeCnx", 55, FrameUtilisateursConnectes_RS_Duree},
};

class TInfoColonneUtilisateurConnecte : public TKvInfoColonneSkinnee {
 public:
  TInfoColonneUtilisateurConnecte(TFrameUtilisateurConnecte* AFrame, const char* ANom, int32_t ALargeur,
                                  std::string ATitre, std::string AHint)
      : TKvInfoColonneSkinnee(ANom, ALargeur, std::move(AHint)), FFrame(AFrame), FTitre(std::move(ATitre)) {}

  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    // The first title row tells "Connexion" over the connection's columns.
    std::string texte = ARow == 1          ? FTitre
                        : Nom == "EtatCnx" ? LireChaine(FrameUtilisateursConnectes_RS_Connexion)
                                           : "";
    AfficherChaineEnGras(infos, false, true, texte, Qt::AlignHCenter);
    GetCanvas().Police.setBold(false);
  }

  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    const int32_t rang = ARow - FFrame->Liste->FixedRows() + 1;
    TypeAffUtilisateurConnecte l;
    if (!FFrame->Ligne(rang, l)) {
      AfficherChaine(infos, false, "", Qt::AlignLeft);
      return;
    }
    const bool propre = FFrame->ConnexionPropre() != 0 && l.IdentConnexion == FFrame->ConnexionPropre();
    GetCanvas().Police.setItalic(LigneRelayee(l));
    if (Nom == "Icone") {
      QImage image;
      for (const auto& [genre, nom] : FFrame->Images())
        if (genre == l.GenreClient) image = ImageSkinGrille(FFrame->Liste->Grille(), nom);
      AfficherImage(infos, propre, image.isNull() ? nullptr : &image);
    } else {
      AfficherChaine(infos, propre, FFrame->TexteCellule(Nom, rang), Qt::AlignLeft);
      if (Nom == "EtatCnx") {
        const double fraction = FractionChargement(l);
        if (fraction >= 0) {
          // The progress bar under the text.
          QRect barre = ARect.adjusted(1, ARect.height() - 4, -1, -1);
          barre.setWidth(static_cast<int>(barre.width() * fraction));
          TJeuxCouleurs jeu;
          TKvSkinListe::GetJeuxCouleursListe(FFrame->Liste->Grille(), jeu);
          const TColor brosse = GetCanvas().CouleurBrosse;
          GetCanvas().CouleurBrosse = jeu.CouleurMoyen2;
          GetCanvas().FillRect(barre);
          GetCanvas().CouleurBrosse = brosse;
        }
        if (l.ModeExclusifVerrouille) {
          const QImage verrou = ImageSkinGrille(FFrame->Liste->Grille(), "VerrouRouge");
          AfficherImageDroite(infos, false, verrou.isNull() ? nullptr : &verrou, false);
        }
      }
    }
    GetCanvas().Police.setItalic(false);
  }

 private:
  TFrameUtilisateurConnecte* FFrame;
  std::string FTitre;
};

}  // namespace

TImagesGenresClients ImagesGenresClientsServeur() {
  return {{GP_Client, "IdentificationApplicationClient"},
          {GP_ServeurHttp, "IdentificationApplicationNet"},
          {GP_ServiceWeb, "IdentificationApplicationServiceWeb"}};
}

// ---- TFrameUtilisateurConnecte ----

TFrameUtilisateurConnecte::TFrameUtilisateurConnecte(QWidget* AOwner) : TKvSkinFrame(AOwner) {}

TFrameUtilisateurConnecte::~TFrameUtilisateurConnecte() {
  if (FAction) FAction->SetRafraichissement(nullptr);
  FAction = nullptr;
}

bool TFrameUtilisateurConnecte::ConstruireFiche() {
  setObjectName(QStringLiteral("FrameUtilisateurConnecte"));
  resize(780, 360);
  Liste = new TKvSkinListe(this);
  Liste->setObjectName(QStringLiteral("ListeUtilisateursConnectes"));
  Liste->setGeometry(0, 0, width(), height());
  Liste->SetFixedRows(2);
  TVeskOptions options;
  options.Inclure(TVeskOption::AvecMultiSelec);
  options.Inclure(TVeskOption::AvecSuppression);
  options.Inclure(TVeskOption::AvecModification);
  Liste->SetVeskOptions(options);
  Liste->SurSuppression = [this](TKvSkinListe*) { DeconnecterSelection(); };
  Liste->SurRequeteSuppression = [this](TKvSkinListe*, const TListCoord&) { return FSuppressionAutorisee; };
  Liste->SurRequeteModification = [this](TKvSkinListe*, const TListCoord& ACellule) {
    BasculerRelais(ACellule.Y - Liste->FixedRows() + 1);
    return false;
  };
  Liste->OnContextPopup = [this](TKvSkinListe*, QPoint APoint) {
    if (TKvSkinPopupMenu* menu = ConstruireMenu()) {
      const QPoint p = Liste->mapToGlobal(APoint);
      menu->Popup(p.x(), p.y());
      return true;
    }
    return false;
  };
  Liste->SurAccederHint = [this](TKvSkinListe*, int32_t, int32_t ALigne, std::string& ANomCol, int32_t&) {
    return HintCellule(ANomCol, ALigne - Liste->FixedRows() + 1);
  };
  ConstruireColonnes();
  return true;
}

void TFrameUtilisateurConnecte::ConstruireColonnes() {
  TRef<IRestaurationVisibilite> restauration;
  Liste->SupprimerColonnes(false, restauration);
  if (!FImages.empty())
    Liste->AjouterColonne(new TInfoColonneUtilisateurConnecte(this, "Icone", 20,
                                                              LireChaine(FrameUtilisateursConnectes_RS_TitreIcone),
                                                              LireChaine(FrameUtilisateursConnectes_RS_HintIcone)));
  for (const TDefColonne& c : kColonnes)
    Liste->AjouterColonne(new TInfoColonneUtilisateurConnecte(this, c.Nom, c.Largeur, LireChaine(c.Titre), ""));
  ActualiserLignes();
}

void TFrameUtilisateurConnecte::SetAction(IActionAffichageUtilisateurConnecte* AAction) {
  if (FAction) FAction->SetRafraichissement(nullptr);
  FAction = TRef<IActionAffichageUtilisateurConnecte>(AAction);
  if (FAction) FAction->SetRafraichissement(this);
  Actualiser();
}

void TFrameUtilisateurConnecte::SetSuppressionAutorisee(bool AValeur) {
  FSuppressionAutorisee = AValeur;
  TVeskOptions options = Liste->VeskOptions();
  if (AValeur)
    options.Inclure(TVeskOption::AvecSuppression);
  else
    options.Exclure(TVeskOption::AvecSuppression);
  Liste->SetVeskOptions(options);
}

void TFrameUtilisateurConnecte::SetImages(TImagesGenresClients AImages) {
  FImages = std::move(AImages);
  ConstruireColonnes();
}

void TFrameUtilisateurConnecte::Actualiser() {
  // The folded relays stay folded across a refresh.
  std::vector<uint32_t> replies;
  for (uint32_t n : FTable.Numeros())
    if (const TypeAffUtilisateurConnecte* l = FTable.Contenu(n); l && l->GenreClient == GP_Relais && !l->Deploye)
      replies.push_back(l->IdentConnexion);
  if (FAction) FAction->RemplirListe(FTable);
  for (uint32_t n : FTable.Numeros()) {
    const TypeAffUtilisateurConnecte* l = FTable.Contenu(n);
    if (!l || l->GenreClient != GP_Relais ||
        std::find(replies.begin(), replies.end(), l->IdentConnexion) == replies.end())
      continue;
    FTable.SetDeploye(n, false);
    for (uint32_t e : FTable.Enfants(n)) FTable.SetAffiche(e, false);
  }
  ActualiserLignes();
}

void TFrameUtilisateurConnecte::ActualiserLignes() {
  Liste->ViderSelection();
  Liste->DefinirNombreLignesDonnees(NombreLignes(), 0, 0);
  Liste->Grille()->viewport()->update();
}

int32_t TFrameUtilisateurConnecte::NombreLignes() { return FTable.NombreLignesAffichees(); }

bool TFrameUtilisateurConnecte::Ligne(int32_t ARang, TypeAffUtilisateurConnecte& ALigne, uint32_t* ANumero) {
  uint32_t numero = 0;
  if (ARang < 1 || !FTable.LigneAffichee(ARang, numero, ALigne)) return false;
  if (ANumero) *ANumero = numero;
  return true;
}

std::vector<TypeAffUtilisateurConnecte> TFrameUtilisateurConnecte::LignesSelectionnees() {
  std::vector<TypeAffUtilisateurConnecte> lignes;
  std::vector<int32_t> rangs;
  for (int32_t i = 1; i <= Liste->GetNombreLignesSelectionnees(); ++i)
    rangs.push_back(static_cast<int32_t>(Liste->GetLigneSelectionnee(i)));
  std::sort(rangs.begin(), rangs.end());
  for (int32_t r : rangs)
    if (TypeAffUtilisateurConnecte l; Ligne(r, l)) lignes.push_back(std::move(l));
  return lignes;
}

void TFrameUtilisateurConnecte::DeconnecterSelection() {
  if (!FAction) return;
  const std::vector<TypeAffUtilisateurConnecte> selection = LignesSelectionnees();
  const std::string question = ConfirmationDeconnexion(selection, FSuppressionAutorisee, FConnexionPropre, NomCourt());
  if (question.empty()) return;
  if (AfficherMessageSimple(true, question, LireChaine(FrameUtilisateursConnectes_RS_Titre), GenreMessageConfirmation,
                            BoutonOui | BoutonNon) != mrYes)
    return;
  for (uint32_t ident : ConnexionsADeconnecter(selection, FSuppressionAutorisee, FConnexionPropre))
    FAction->Deconnecter(ident, MDA_DeconnexionParAdministrateur);
  Actualiser();
}

bool TFrameUtilisateurConnecte::BasculerRelais(int32_t ARang) {
  TypeAffUtilisateurConnecte l;
  uint32_t numero = 0;
  if (!Ligne(ARang, l, &numero) || l.GenreClient != GP_Relais) return false;
  const bool deploye = !l.Deploye;
  FTable.SetDeploye(numero, deploye);
  for (uint32_t e : FTable.Enfants(numero)) FTable.SetAffiche(e, deploye);
  ActualiserLignes();
  return true;
}

bool TFrameUtilisateurConnecte::EnvoyerMessage(const std::string& ATexte) {
  if (!MessageUtilisateursValide(ATexte)) {
    JournaliserEchec("Application", LireChaine(FrameUtilisateursConnectes_RS_EnvoyerMessage),
                     LireChaine(FrameUtilisateursConnectes_RS_MessageRefuse), TGraviteEchec::Avertissement);
    return false;
  }
  if (!FAction) return false;
  for (const TypeAffUtilisateurConnecte& l : LignesSelectionnees()) FAction->EnvoyerMessage(l.IdentConnexion, ATexte);
  return true;
}

TKvSkinPopupMenu* TFrameUtilisateurConnecte::ConstruireMenu() {
  const std::vector<TypeAffUtilisateurConnecte> selection = LignesSelectionnees();
  if (selection.empty()) return nullptr;
  FMenu = std::make_unique<TKvSkinPopupMenu>(this);
  const TElementMenuDeconnexion element = ElementMenuDeconnexion(selection, FConnexionPropre, NomCourt());
  auto* deconnecter = new TKvMenuItem(QString::fromStdString(element.Libelle), FMenu.get(), true);
  deconnecter->setObjectName(QStringLiteral("MenuDeconnecter"));
  deconnecter->setEnabled(element.Actif && FSuppressionAutorisee);
  FMenu->addAction(deconnecter);
  TKvPopupMenu::SetOnClick(deconnecter, [this] { DeconnecterSelection(); });
  if (FAction && FAction->ActionsEtendues()) {
    auto* capture = new TKvMenuItem(Texte(UtilisateursConnectes_RS_CapturerFenetres), FMenu.get(), true);
    capture->setObjectName(QStringLiteral("MenuCapturerFenetres"));
    const uint32_t ident = selection.front().IdentConnexion;
    FMenu->addAction(capture);
    TKvPopupMenu::SetOnClick(capture, [this, ident] {
      if (FAction) FAction->CapturerFenetres(ident);
    });
  }
  return FMenu.get();
}

std::string TFrameUtilisateurConnecte::NomCourt() const {
  const TRef<IInformationApplication> info = GetInformationApplication();
  return info ? info->GetNomProduit() : std::string();
}

std::string TFrameUtilisateurConnecte::TexteCellule(const std::string& AColonne, int32_t ARang) {
  TypeAffUtilisateurConnecte l;
  uint32_t numero = 0;
  if (!Ligne(ARang, l, &numero)) return {};
  if (AColonne == "Poste") return (LigneRelayee(l) ? "  " : "") + l.Poste;
  if (AColonne == "NomUtil")
    return TexteNomUtilisateur(l, NomCourt(), static_cast<int32_t>(FTable.Enfants(numero).size()));
  if (AColonne == "Base") return TexteBaseUtilisateur(l);
  if (AColonne == "Mode") return TexteModeUtilisateur(l);
  if (AColonne == "EtatCnx") return TexteEtatConnexion(l, FTable.GetServeurModeExclusif());
  if (AColonne == "DureeCnx") return TexteDureeConnexion(l, Horloge ? Horloge() : Maintenant());
  return {};
}

std::string TFrameUtilisateurConnecte::HintCellule(const std::string& AColonne, int32_t ARang) {
  TypeAffUtilisateurConnecte l;
  if (!Ligne(ARang, l)) return {};
  if (AColonne == "Mode") return HintModeUtilisateur(l);
  if (AColonne == "EtatCnx") return HintEtatConnexion(l);
  return {};
}

// ---- TFicheModaleUtilisateursConnectes ----

TFicheModaleUtilisateursConnectes::TFicheModaleUtilisateursConnectes(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("FicheModaleUtilisateursConnectes"));
  SetCaption(Texte(FrameUtilisateursConnectes_RS_Titre));
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);
  Frame = TKvCustomFrame::Creer<TFrameUtilisateurConnecte>(this);
  const auto bouton = [this](const char* ANom, const TChaineRessource& ACaption) {
    auto* b = new TKvbsSkinButton(this);
    b->setObjectName(QString::fromLatin1(ANom));
    b->SetCaption(Texte(ACaption));
    return b;
  };
  BtnFermer = bouton("BtnFermer", FrameUtilisateursConnectes_RS_Fermer);
  BtnRafraichir = bouton("BtnRafraichir", FrameUtilisateursConnectes_RS_Rafraichir);
  BtnMessage = bouton("BtnMessage", FrameUtilisateursConnectes_RS_EnvoyerMessage);
  connect(BtnFermer, &QAbstractButton::clicked, this, [this] {
    FResultat = 1;
    close();
  });
  connect(BtnRafraichir, &QAbstractButton::clicked, this, [this] { Frame->Actualiser(); });
  connect(BtnMessage, &QAbstractButton::clicked, this, [this] { BtnMessageClick(); });
  Placer();
}

TFicheModaleUtilisateursConnectes::~TFicheModaleUtilisateursConnectes() = default;

namespace {
constexpr int kMargeFiche = 8, kHautTitreFiche = 30, kHautListeFiche = 320, kHautBoutonFiche = 24, kBasFiche = 12;
}  // namespace

void TFicheModaleUtilisateursConnectes::Placer() {
  const int largeur = std::max(Frame->Liste->GetLargeurTotaleColonnes() + 40, 420);
  resize(largeur + 2 * kMargeFiche, kHautTitreFiche + kHautListeFiche + kMargeFiche + kHautBoutonFiche + kBasFiche);
  Disposer();
}

void TFicheModaleUtilisateursConnectes::Disposer() {
  const int largeur = std::max(0, width() - 2 * kMargeFiche);
  const int y = std::max(kHautTitreFiche, height() - kBasFiche - kHautBoutonFiche);
  Frame->setGeometry(kMargeFiche, kHautTitreFiche, largeur, std::max(0, y - kMargeFiche - kHautTitreFiche));
  Frame->Liste->setGeometry(0, 0, largeur, Frame->height());
  int x = kMargeFiche;
  for (TKvbsSkinButton* b : {BtnMessage, BtnRafraichir}) {
    if (b->isHidden()) continue;
    const int l = b == BtnMessage ? 300 : 100;
    b->setGeometry(x, y, l, kHautBoutonFiche);
    x += l + kMargeFiche;
  }
  BtnFermer->setGeometry(kMargeFiche + largeur - 100, y, 100, kHautBoutonFiche);
}

void TFicheModaleUtilisateursConnectes::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  if (Frame != nullptr && BtnFermer != nullptr) Disposer();
}

void TFicheModaleUtilisateursConnectes::Preparer(IActionAffichageUtilisateurConnecte* AAction,
                                                 bool ASuppressionAutorisee, TImagesGenresClients AImages,
                                                 bool AAvecMessage, bool AAvecRafraichir) {
  Frame->SetImages(std::move(AImages));
  Frame->SetSuppressionAutorisee(ASuppressionAutorisee);
  Frame->SetAction(AAction);
  BtnMessage->setVisible(AAvecMessage);
  BtnRafraichir->setVisible(AAvecRafraichir);
  Placer();
}

void TFicheModaleUtilisateursConnectes::Afficher(IActionAffichageUtilisateurConnecte* AAction,
                                                 bool ASuppressionAutorisee, TImagesGenresClients AImages,
                                                 bool AAvecMessage, bool AAvecRafraichir) {
  Preparer(AAction, ASuppressionAutorisee, std::move(AImages), AAvecMessage, AAvecRafraichir);
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  if (!AttendreFermeture(this, FResultat)) return;
  hide();
}

void TFicheModaleUtilisateursConnectes::BtnMessageClick() {
  if (Frame->LignesSelectionnees().empty()) {
    AfficherMessageSimple(true, LireChaine(FrameUtilisateursConnectes_RS_SelectionnerDAbord),
                          LireChaine(FrameUtilisateursConnectes_RS_EnvoiImpossible), GenreMessageInformation,
                          BoutonFermer);
    return;
  }
  std::string texte;
  if (!SaisirMemo(LireChaine(FrameUtilisateursConnectes_RS_TitreMessage),
                  LireChaine(FrameUtilisateursConnectes_RS_LibelleMessage), 0, true, texte,
                  kLongueurMaxMessageUtilisateurs, 0))
    return;
  Frame->EnvoyerMessage(texte);
}

}  // namespace korvo
