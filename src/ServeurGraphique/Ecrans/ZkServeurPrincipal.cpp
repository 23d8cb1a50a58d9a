#include "ServeurGraphique/Ecrans/ZkServeurPrincipal.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include "Librairies/ComposantsTransitoires/PasswordDlgSkinee.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "Librairies/ReseauKorvo/ActionDifferee.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "ServeurGraphique/Demarrage/ControleurActiviteUtilisateur.h"
#include "ServeurGraphique/Demarrage/I_GestionLienControleur.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageAdmin.h"
#include "ServeurGraphique/Demarrage/ServiceNTKorvo.h"
#include "ServeurGraphique/Ecrans/BoutonVerrouillage.h"
#include "ServeurGraphique/Ecrans/EcrAdministrationControleur.h"
#include "ServeurGraphique/Ecrans/EcrParametresServeur.h"
#include "ServeurGraphique/Ecrans/KvControleOnglets.h"
#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"
#include "ServeurGraphique/Ecrans/ReglesServeurPrincipal.h"
#include "ServeurGraphique/Ecrans/SupLogo.h"
#include "bases/I_Serveur.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "serveur/I_InfosBasePublieeServeur.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/ImplInformationsMachineAEtats.h"

namespace korvo {

namespace {

TFormServeurPrincipal* GFenetre = nullptr;

constexpr int kLargeurClient = 814;
constexpr int kHauteurClient = 680;
constexpr int kBordure = 6;
constexpr int kHautTitre = 54;
constexpr int kHauteurPanelTitre = 104;
constexpr int kHauteurOnglets = 48;

void Colorer(QWidget* AWidget, TColor ACouleur) {
  QPalette palette = AWidget->palette();
  palette.setColor(QPalette::Window, TKvbsSkinData::VersQColor(ACouleur));
  AWidget->setPalette(palette);
  AWidget->setAutoFillBackground(true);
}

QString Texte(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

// The server windows' colour set; the grey one without a skin manager.
TJeuxCouleurs JeuServeur() {
  TJeuxCouleurs jeu = JeuCouleursGris();
  if (TRef<IGestionSkin> skin = GetGestionSkin()) skin->GetJeuCouleursSkin(0, jeu);
  return jeu;
}

TTablesAcces TablesAcces() { return {GetXiUtilisateur(), GetXiAffectationUtilisateur(), GetXiServeurDonnees()}; }

// The tab that holds a display, or the tab itself.
TObjetAffichage* OngletDe(TObjetAffichage* AObjet) {
  if (dynamic_cast<TOnglet*>(AObjet)) return AObjet;
  return AObjet ? AObjet->GetObjetParent() : nullptr;
}

}  // namespace

// ---- Model ----

TAffichageZK* TOngletZK::AjouterAffichage(const std::string& AIdent, const TChaineRessource& ALibelle,
                                          const std::string& AImage, const TChaineRessource& ABulle,
                                          TypeClasseFrame AClasse) {
  TAffichageZK* a = Creer<TAffichageZK>(Affichages(), AIdent).release();
  a->SetLibelles(&ALibelle, &ALibelle, &ABulle);
  if (TKvPngImage* image = Image(AImage)) a->SetImage(image);
  TAffichageZK::DefinirClasseControle(a, AClasse);
  if (!Affichages()->GetAffichageCourant()) Affichages()->SetAffichageCourant(a);
  return a;
}

TOngletPublication::TOngletPublication(TOnglets* AOnglets) : TOngletZK(AOnglets, std::string(IdOngletPublication)) {
  SetLibelles(&ZkServeurPrincipal_RS_OngletPublication, &ZkServeurPrincipal_RS_OngletPublication,
              &ZkServeurPrincipal_RS_OngletPublication);
  TAffichageZK* liste =
      AjouterAffichage(std::string(IdAffichageListe), ZkServeurPrincipal_RS_AffListe, "AffichageParametres",
                       ZkServeurPrincipal_RS_BulleListe, ClasseFrameDuNom("TFrameParametresPublicationServeur"));
  Affichages()->SetAffichageCourant(liste);
}

TOngletUtilisateurs::TOngletUtilisateurs(TOnglets* AOnglets) : TOngletZK(AOnglets, std::string(IdOngletUtilisateurs)) {
  SetLibelles(&ZkServeurPrincipal_RS_OngletUtilisateurs, &ZkServeurPrincipal_RS_OngletUtilisateurs,
              &ZkServeurPrincipal_RS_OngletUtilisateurs);
  AjouterAffichage(std::string(IdAffichageAffectation), ZkServeurPrincipal_RS_AffAffectation, "AffichageAffectation",
                   ZkServeurPrincipal_RS_BulleAffectation, ClasseFrameDuNom("TFicheAffectationUtilisateurs"));
  AjouterAffichage(std::string(IdAffichageConflitsBase), ZkServeurPrincipal_RS_AffConflits, "AffichageUtilisateursBase",
                   ZkServeurPrincipal_RS_BulleConflits, ClasseFrameDuNom("TFicheGestionConflitsBase"));
}

TOngletParametresSecurite::TOngletParametresSecurite(TOnglets* AOnglets)
    : TOngletZK(AOnglets, std::string(IdOngletSecurite)) {
  SetLibelles(&ZkServeurPrincipal_RS_OngletSecurite, &ZkServeurPrincipal_RS_OngletSecurite,
              &ZkServeurPrincipal_RS_OngletSecurite);
  AjouterAffichage(std::string(IdAffichageListe), ZkServeurPrincipal_RS_AffSecurite, "AffichageParametres",
                   ZkServeurPrincipal_RS_AffSecurite, ClasseFrameDuNom("TFicheParametreSecuriteClientServeur"));
  AjouterAffichage(std::string(IdAffichageRecapitulatif), ZkServeurPrincipal_RS_AffRecapitulatif, "AffichageListe",
                   ZkServeurPrincipal_RS_BulleRecapitulatif,
                   ClasseFrameDuNom("TFichePanneauControleSecuriteClientServeur"));
}

TOngletParametresConnexion::TOngletParametresConnexion(TOnglets* AOnglets)
    : TOngletZK(AOnglets, std::string(IdOngletConnexion)) {
  SetLibelles(&ZkServeurPrincipal_RS_OngletConnexion, &ZkServeurPrincipal_RS_OngletConnexion,
              &ZkServeurPrincipal_RS_OngletConnexion);
  AjouterAffichage(std::string(IdAffichageListe), ZkServeurPrincipal_RS_AffConnexion, "AffichageParametres",
                   ZkServeurPrincipal_RS_AffConnexion, ClasseFicheParametresServeur());
}

// ---- Window ----

TFormServeurPrincipal* TFormServeurPrincipal::Instance() { return GFenetre; }

TFormServeurPrincipal::TFormServeurPrincipal(TGestionnaireInvocateursMultiples& AEvenements, QWidget* AOwner)
    : QWidget(AOwner,
              Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FEvenements(AEvenements) {
  GFenetre = this;
  setObjectName(QStringLiteral("FormServeurPrincipal"));
  setFixedSize(kLargeurClient, kHauteurClient);
  FormCreate();
}

TFormServeurPrincipal::~TFormServeurPrincipal() { FormDestroy(); }

void TFormServeurPrincipal::FormCreate() {
  // 1. The composition's interfaces.
  FInformations = GetInformationsMachineAEtats();
  FInfosBase = GetInfosBasePublieeServeur();
  FUtilisateurConnecte = GetUtilisateurConnecte();
  FVerrouillage = GetVerrouillageAdministrationAuthentification();
  FMachine = GetMachineAEtatsServeurZK();

  const TJeuxCouleurs jeu = JeuServeur();
  FPanelPrincipal = new TKvSkinPanel(this);
  FPanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  Colorer(FPanelPrincipal, jeu.CouleurMoyen1);

  // Header.
  FLabelTitre = new QLabel(Texte(ZkServeurPrincipal_RS_TitreParDefaut), FPanelPrincipal);
  FLabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  QFont titre(QStringLiteral("Arial"));
  titre.setPixelSize(19);
  titre.setBold(true);
  FLabelTitre->setFont(titre);
  FLabelNomPlanning = new QLabel(FPanelPrincipal);
  FLabelNomPlanning->setObjectName(QStringLiteral("LabelNomPlanning"));
  FLabelEtatServiceWindows = new QLabel(FPanelPrincipal);
  FLabelEtatServiceWindows->setObjectName(QStringLiteral("LabelEtatServiceWindows"));
  FLabelEtatServiceWindows->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FBtnMettreEnServiceBase = new TKvbsSkinButton(FPanelPrincipal);
  FBtnMettreEnServiceBase->setObjectName(QStringLiteral("BtnMettreEnServiceBase"));
  FBtnMettreEnServiceBase->SetCaption(Texte(ZkServeurPrincipal_RS_MettreEnService));

  // 2. The service label, the lock's and the machine's events.
  FLabelEtatServiceWindows->setText(TSingletonServiceNTKorvo::EstLance()
                                        ? Texte(ZkServeurPrincipal_RS_LanceParService)
                                        : Texte(ZkServeurPrincipal_RS_LanceManuellement));
  FEvenements.GetInvocateur<void(const TNotificationChangementVerrouillageIU&)>()->Ajouter(
      TMethode<void(const TNotificationChangementVerrouillageIU&)>(this,
                                                                   &TFormServeurPrincipal::SurChangementVerrouillage));
  InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(FEvenements)
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(
          this, &TFormServeurPrincipal::SurChangementEtatMachine));

  // The tab strip and, on its row, the lock button, the controller button and the state label.
  FControleOnglets = new TKvControleOngletsEtAffichages(FPanelPrincipal);
  FControleOnglets->setObjectName(QStringLiteral("ControleOnglets"));
  FControleOnglets->SetCouleurNonSelectionne(0x00C0C0C0);
  FControleOnglets->SetChevauchement(0);
  FControleOnglets->SetHauteurOnglet(22);
  FControleOnglets->SetRayonCourbure(7);
  FControleOnglets->SetMargeTexte(6);
  FBoutonVerrou = new TKvFlatBoutonImage(FPanelPrincipal);
  FBoutonVerrou->setObjectName(QStringLiteral("BoutonVerrou"));
  FBoutonVerrou->resize(22, 22);
  FBtnControleur = new TKvFlatBoutonImage(FPanelPrincipal);
  FBtnControleur->setObjectName(QStringLiteral("BtnControleur"));
  FBtnControleur->resize(22, 22);
  FBtnControleur->ChargerImagePng("AccesControleur");
  FBtnControleur->setToolTip(Texte(ZkServeurPrincipal_RS_BulleControleur));
  FBtnControleur->OnClick = [this](QWidget*) { AdministrerControleur(); };
  FLabelEtatServeur = new QLabel(FPanelPrincipal);
  FLabelEtatServeur->setObjectName(QStringLiteral("LabelEtatServeur"));
  FLabelEtatServeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FLabelEtatServeur->setVisible(OptionsCommunProduits().Debug);

  // 3. The lock bound to its button (the lock draws it and its delay menu); a click while locked comes here.
  if (auto* verrou = dynamic_cast<TVerrouillageAdmin*>(FVerrouillage.get())) {
    FLienBoutonVerrou = std::make_unique<TBoutonVerrouillage>(FEvenements, *verrou, *FBoutonVerrou,
                                                              OptionsCommunProduits().Debug, false);
  }
  auto clicVerrou = FBoutonVerrou->OnClick;
  FBoutonVerrou->OnClick = [this, clicVerrou](QWidget* ASender) {
    if (Verrouille()) {
      BoutonVerrouClick();
      if (FLienBoutonVerrou) FLienBoutonVerrou->Rafraichir();
      return;
    }
    if (clicVerrou) {
      clicVerrou(ASender);
    } else {
      BoutonVerrouClick();
    }
  };

  // Title panel: the base, the connected users, the backups and archives.
  FPanelTitre = new TKvSkinPanelArrondi(FPanelPrincipal);
  FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  auto ligne = [this](const TChaineRessource& ALibelle, int AY) {
    auto* l = new QLabel(Texte(ALibelle), FPanelTitre);
    l->setGeometry(10, AY, 100, 20);
    return l;
  };
  ligne(ZkServeurPrincipal_RS_BaseAssociee, 6);
  FLabelNomBase = new TKvbsSkinEdit(FPanelTitre);
  FLabelNomBase->setObjectName(QStringLiteral("LabelNomBase"));
  FLabelNomBase->setReadOnly(true);
  FLabelNomBase->setGeometry(112, 6, 480, 20);
  auto bouton = [this](const char* ANom, const TChaineRessource& ACaption, QRect AGeometrie) {
    auto* b = new TKvbsSkinButton(FPanelTitre);
    b->setObjectName(QString::fromLatin1(ANom));
    b->SetCaption(Texte(ACaption));
    b->setGeometry(AGeometrie);
    return b;
  };
  FBtnNouvelle = bouton("BtnNouvelle", ZkServeurPrincipal_RS_NouvelleBase, QRect(600, 5, 96, 22));
  FBtnOuvrir = bouton("BtnOuvrir", ZkServeurPrincipal_RS_Ouvrir, QRect(702, 5, 80, 22));
  ligne(ZkServeurPrincipal_RS_Connectes, 30);
  FBtnAfficherConnectes =
      bouton("BtnAfficherConnectes", ZkServeurPrincipal_RS_AfficherUtilisateurs, QRect(112, 29, 160, 22));
  ligne(ZkServeurPrincipal_RS_Sauvegarde, 54);
  FLabelSauvegarde = new QLabel(Texte(ZkServeurPrincipal_RS_Desactivee), FPanelTitre);
  FLabelSauvegarde->setObjectName(QStringLiteral("LabelSauvegarde"));
  FLabelSauvegarde->setGeometry(112, 54, 400, 20);
  ligne(ZkServeurPrincipal_RS_Archivage, 78);
  FLabelArchivage = new QLabel(Texte(ZkServeurPrincipal_RS_Desactive), FPanelTitre);
  FLabelArchivage->setObjectName(QStringLiteral("LabelArchivage"));
  FLabelArchivage->setGeometry(112, 78, 400, 20);
  FBtnSauvegarde = bouton("BtnSauvegarde", ZkServeurPrincipal_RS_Modifier, QRect(600, 53, 80, 22));
  FBtnSauvegarde->setToolTip(Texte(ZkServeurPrincipal_RS_BulleSauvegarde));
  FBtnAfficherListeSauvegardes =
      bouton("BtnAfficherListeSauvegardes", ZkServeurPrincipal_RS_Voir, QRect(600, 77, 80, 22));
  FBtnAfficherListeSauvegardes->setToolTip(Texte(ZkServeurPrincipal_RS_BulleListeSauvegardes));
  // 5. Its popup menu, rebuilt at each opening.
  FPanelTitre->setContextMenuPolicy(Qt::DefaultContextMenu);
  FPanelTitre->installEventFilter(this);

  // 7. The container, the current frame's parent, and the locked panel with the logo.
  FPanelContainer = new TKvSkinPanelArrondi(FPanelPrincipal);
  FPanelContainer->setObjectName(QStringLiteral("PanelContainer"));
  FSkinPanelArrondi = new TKvSkinPanelArrondi(FPanelContainer);
  FSkinPanelArrondi->setObjectName(QStringLiteral("SkinPanelArrondi"));
  if (TRef<IGestionSkin> skin = GetGestionSkin())
    FSkinPanelArrondi->KvSkinInformations().SetKvSkinData(skin->GetSkinData(0));
  FPanelServeurVerrouille = new TKvSkinPanelArrondi(FPanelPrincipal);
  FPanelServeurVerrouille->setObjectName(QStringLiteral("PanelServeurVerrouille"));
  FLogo = new QLabel(FPanelServeurVerrouille);
  FLogo->setObjectName(QStringLiteral("Logo"));
  FLogo->setAlignment(Qt::AlignCenter);
  {
    TGestionLogo logo;
    const QImage& image = logo.GetGraphic();
    if (!image.isNull()) FLogo->setPixmap(QPixmap::fromImage(image));
  }

  // 8. The work group, then the colours of the container and of the title panel.
  CreerGroupeDeTravail();
  Colorer(FPanelContainer, jeu.CouleurMoyen1);
  Colorer(FPanelTitre, jeu.CouleurLight);
  Colorer(FPanelServeurVerrouille, jeu.CouleurLight);
  Colorer(FSkinPanelArrondi, jeu.CouleurLight);

  // 10. The deferred refresh.
  FActualisateur = std::make_unique<TActionDifferee>(500, [this] { ActualiserAffichageImmediat(); });

  // 12. The served data server is set again by the start.
  if (TBaseXiUTI* base = GetBaseXiUTI()) base->SetIdentifiantServeurDonneesCourant({});
  Placer();
  ActualiserAffichageImmediat();
}

void TFormServeurPrincipal::CreerGroupeDeTravail() {
  FGroupe = Creer<TGroupeDeTravailZK>(nullptr, std::string(IdGroupePrincipal));
  FGroupe->SetJeuCouleurs(JeuServeur());
  TOnglets* onglets = FGroupe->Onglets();
  Creer<TOngletPublication>(onglets).release();
  Creer<TOngletUtilisateurs>(onglets).release();
  Creer<TOngletParametresSecurite>(onglets).release();
  Creer<TOngletParametresConnexion>(onglets).release();
  for (int32_t i = 0; i < onglets->Nombre(); ++i) {
    TOnglet* o = onglets->GetItemFromIndex(i);
    o->SurAvantSelection =
        TMethode<TEvenementAvantSelectionObjetAffichage>(this, &TFormServeurPrincipal::RequeteOnglet);
    o->SurUpdate = TMethode<TEvenementUpdateObjetAffichage>(this, &TFormServeurPrincipal::MiseAJourOnglet);
    for (int32_t j = 0; j < o->Affichages()->Nombre(); ++j) {
      TAffichage* a = o->Affichages()->GetItemFromIndex(j);
      a->SurAvantSelection =
          TMethode<TEvenementAvantSelectionObjetAffichage>(this, &TFormServeurPrincipal::RequeteAffichage);
      a->SurUpdate = TMethode<TEvenementUpdateObjetAffichage>(this, &TFormServeurPrincipal::MiseAJourAffichage);
    }
  }
  FControleOnglets->OnQueryPageActivate = [this](QObject*, TObjetAffichage* AObjet, bool& AActiver) {
    if (TerminerSaisieEnCours(false)) {
      AActiver = false;
      return;
    }
    TObjetAffichage* onglet = OngletDe(AObjet);
    AActiver = onglet && PageAutoriseeSelonLien(onglet->GetIdent(), TcpControleurActif());
  };
  FControleOnglets->OnAffichageActivate = [this](QObject*, TObjetAffichage* AAffichage) {
    AffichageActive(AAffichage);
  };
}

void TFormServeurPrincipal::FormDestroy() {
  FEvenements.GetInvocateur<void(const TNotificationChangementVerrouillageIU&)>()->Enlever(
      TMethode<void(const TNotificationChangementVerrouillageIU&)>(this,
                                                                   &TFormServeurPrincipal::SurChangementVerrouillage));
  InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(FEvenements)
      ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(
          this, &TFormServeurPrincipal::SurChangementEtatMachine));
  FLienBoutonVerrou.reset();
  SetServeurDonnees(nullptr);
  SetClientControleur(nullptr);
  if (FActualisateur) FActualisateur->Annuler();
  // The strip lets go of the model before it goes.
  if (FControleOnglets) {
    FControleOnglets->OnAffichageActivate = nullptr;
    FControleOnglets->OnQueryPageActivate = nullptr;
    FControleOnglets->AfficherOnglets(nullptr);
  }
  LibererFrameCourante();
  FGroupe.reset();
  FActualisateur.reset();
  if (GFenetre == this) GFenetre = nullptr;
}

void TFormServeurPrincipal::SetServeurDonnees(IServeur* AModule) {
  using TGestionnaire = TGestionnaireEvenement<TEvenementChangementActivationTcp>;
  if (FServeurDonnees)
    InvocateurEvenement<TEvenementChangementActivationTcp>(FServeurDonnees->GetGestionnaireEvenements())
        ->Enlever(TMethode<TGestionnaire>(this, &TFormServeurPrincipal::SurActivationTcp));
  FServeurDonnees = TRef<IServeur>(AModule);
  if (FServeurDonnees)
    InvocateurEvenement<TEvenementChangementActivationTcp>(FServeurDonnees->GetGestionnaireEvenements())
        ->Ajouter(TMethode<TGestionnaire>(this, &TFormServeurPrincipal::SurActivationTcp));
}

void TFormServeurPrincipal::SetClientControleur(IGestionLienControleur* AModule) {
  using TGestionnaire = TGestionnaireEvenement<TEvenementChangementActivationTcp>;
  if (FClientControleur)
    InvocateurEvenement<TEvenementChangementActivationTcp>(FClientControleur->Client().GetGestionnaireEvenements())
        ->Enlever(TMethode<TGestionnaire>(this, &TFormServeurPrincipal::SurActivationTcp));
  FClientControleur = TRef<IGestionLienControleur>(AModule);
  if (FClientControleur)
    InvocateurEvenement<TEvenementChangementActivationTcp>(FClientControleur->Client().GetGestionnaireEvenements())
        ->Ajouter(TMethode<TGestionnaire>(this, &TFormServeurPrincipal::SurActivationTcp));
}

bool TFormServeurPrincipal::Verrouille() { return FVerrouillage && FVerrouillage->EstVerrouille(); }

void TFormServeurPrincipal::AdministrerControleur() {
  TGestionnaireInvocateursMultiples* evenements =
      FClientControleur ? &FClientControleur->Client().GetGestionnaireEvenements() : nullptr;
  TFicheAdministrationControleur fiche(evenements, FUtilisateurConnecte.get());
  fiche.Executer();
}

bool TFormServeurPrincipal::TcpControleurActif() { return FClientControleur && FClientControleur->Client().EstActif(); }

TypeEtatZkServeur TFormServeurPrincipal::Etat() { return FMachine ? FMachine->GetEtat() : EHS_SuspendreRecherche; }

uint32_t TFormServeurPrincipal::NumeroServeurServi() const {
  TBaseXiUTI* base = GetBaseXiUTI();
  return base ? base->NumeroServeurDonneesCourant() : 0;
}

bool TFormServeurPrincipal::DemanderConnexion(uint8_t AMode, const std::string& APlanning, uint32_t& AUtilisateur) {
  return ConfirmerIdentite(APlanning, AMode, false, AUtilisateur);
}

bool TFormServeurPrincipal::ControlerAcces(bool ASuperUtilisateur, const std::string& AIdentServeur,
                                           bool ADepuisBoutonVerrou, bool AReactiverAffichage) {
  return ControlerAccesServeur(
      ASuperUtilisateur,
      ServeurDuControle(TablesAcces(), AIdentServeur, IdentifiantServeurDonneesCourant(), NumeroServeurServi()),
      ADepuisBoutonVerrou, AReactiverAffichage);
}

bool TFormServeurPrincipal::ControlerAccesServeur(bool ASuperUtilisateur, std::optional<uint32_t> AServeur,
                                                  bool ADepuisBoutonVerrou, bool AReactiverAffichage) {
  const TTablesAcces tables = TablesAcces();
  if (!Verrouille()) {
    // The login stored by the state machine names the connected user.
    if (FInformations && FUtilisateurConnecte && tables.Utilisateurs) {
      const TypeLoginChiffre login = FInformations->GetLogin2();
      if (!login.ValeurEnClair().empty())
        if (const uint32_t n = tables.Utilisateurs->NumeroDeLogin(login))
          if (n != FUtilisateurConnecte->GetNumeroUtilisateur()) FUtilisateurConnecte->SetNumeroUtilisateur(n);
    }
    const uint32_t utilisateur = FUtilisateurConnecte ? FUtilisateurConnecte->GetNumeroUtilisateur() : 0;
    if (DroitsSuffisants(tables, utilisateur, ASuperUtilisateur, AServeur)) return true;
    AfficherMessageSimple(true, LireChaine(ZkServeurPrincipal_RS_DroitsInsuffisants),
                          LireChaine(ZkServeurPrincipal_RS_AccesImpossible), GenreMessageInformation, BoutonFermer);
    return false;
  }
  // Locked. Without any user nobody can log in: the lock stays closed (a controller's base always holds its
  // supervisor).
  if (!ExisteUtilisateur(tables)) {
    JournaliserEchec("Application", LireChaine(ZkServeurPrincipal_RS_AccesImpossible),
                     LireChaine(ZkServeurPrincipal_RS_SansUtilisateur), TGraviteEchec::Avertissement);
    return false;
  }
  std::string planning;
  if (AServeur && tables.Serveurs)
    if (const TypeServeurDonnees* s = tables.Serveurs->Contenu(*AServeur)) planning = s->NomSysteme;
  uint32_t utilisateur = 0;
  if (!DemanderConnexion(ModeConnexionAcces(ASuperUtilisateur, AServeur.has_value()), planning, utilisateur) ||
      utilisateur == 0)
    return false;
  const TypeUtilisateur* u = tables.Utilisateurs->Contenu(utilisateur);
  if (!u) return false;
  if (FInformations) {
    FInformations->SetLogin2(u->LoginUtilisateur);
    FInformations->SetMotDePasse2(u->MotDePasse);
  }
  if (FUtilisateurConnecte) FUtilisateurConnecte->SetNumeroUtilisateur(utilisateur);
  if (FVerrouillage) FVerrouillage->SetVerrouille(false);
  if (AReactiverAffichage && !ADepuisBoutonVerrou) ReactiverAffichageCourant();
  return true;
}

void TFormServeurPrincipal::RequeteOnglet(TObjetAffichage* AObjet, intptr_t, bool& AAccepter) {
  const std::string& id = AObjet->GetIdent();
  if (id == IdOngletPublication) {
    AAccepter = ControlerAcces(false, {}, false, false);
  } else if (id == IdOngletUtilisateurs || id == IdOngletSecurite) {
    AAccepter = ControlerAccesServeur(false, NumeroServeurServi(), false, false);
  } else {
    AAccepter = true;
  }
}

void TFormServeurPrincipal::RequeteAffichage(TObjetAffichage* AObjet, intptr_t AValeur, bool& AAccepter) {
  if (TerminerSaisieEnCours(false)) {
    AAccepter = false;
    return;
  }
  AAccepter = true;
  if (Verrouille())
    if (TObjetAffichage* onglet = AObjet->GetObjetParent()) RequeteOnglet(onglet, AValeur, AAccepter);
  if (AAccepter) FPanelServeurVerrouille->hide();
}

void TFormServeurPrincipal::MiseAJourOnglet(TObjet*, TObjetAffichage* AObjet, TypeEtatObjetAffichage& AEtat) {
  AEtat.Actif = OngletActifDansEtat(AObjet->GetIdent(), Etat());
}

void TFormServeurPrincipal::MiseAJourAffichage(TObjet*, TObjetAffichage* AObjet, TypeEtatObjetAffichage& AEtat) {
  const bool visible = AffichageVisibleSelonBase(AObjet->GetIdent(), FInfosBase && FInfosBase->GetChargee());
  AEtat.Visible = visible;
  AEtat.Actif = visible;
}

void TFormServeurPrincipal::FormShow() {
  if (FAffiche) return;
  FAffiche = true;
  FControleOnglets->AfficherOnglets(FGroupe.get());
  AllerA(std::string(IdOngletConnexion), std::string(IdAffichageListe), false);
  if (FVerrouillage) FVerrouillage->SetVerrouille(false);
  if (FFrameCourante) FPanelServeurVerrouille->hide();
  ActualiserAffichage(true);
}

void TFormServeurPrincipal::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  FormShow();
}

bool TFormServeurPrincipal::AllerA(const std::string& AIDOnglet, const std::string& AIDAffichage, bool AForcer) {
  if (!FControleOnglets->Collection() || FControleOnglets->Onglets().empty()) return false;
  TOnglet* courant = FGroupe->Onglets()->GetOngletCourant();
  if (!AForcer && courant && courant->GetIdent() == AIDOnglet) {
    TAffichage* affichage = courant->Affichages()->GetAffichageCourant();
    if (affichage && affichage->GetIdent() == AIDAffichage) return false;
  }
  TOnglet* onglet = FGroupe->Onglets()->GetItemFromID(AIDOnglet);
  TAffichage* affichage = onglet ? onglet->Affichages()->GetItemFromID(AIDAffichage) : nullptr;
  // Hidden or inactive elements cannot be chosen, as on the strip.
  if (!affichage || !onglet->GetVisible() || !onglet->GetActif() || !affichage->GetVisible() || !affichage->GetActif())
    return false;
  bool activer = true;
  if (FControleOnglets->OnQueryPageActivate) FControleOnglets->OnQueryPageActivate(FControleOnglets, onglet, activer);
  if (!activer) return false;
  if (!FControleOnglets->AllerAAdresse(AIDOnglet + "." + AIDAffichage, true)) return false;
  FPanelServeurVerrouille->hide();
  FControleOnglets->Rafraichir(true);
  return true;
}

bool TFormServeurPrincipal::ReactiverAffichageCourant() {
  TOnglet* onglet = FGroupe->Onglets()->GetOngletCourant();
  TAffichage* affichage = onglet ? onglet->Affichages()->GetAffichageCourant() : nullptr;
  if (!affichage) return false;
  return AllerA(onglet->GetIdent(), affichage->GetIdent(), true);
}

void TFormServeurPrincipal::BoutonVerrouClick() {
  if (!Verrouille()) {
    if (FVerrouillage) FVerrouillage->SetVerrouille(true);
    ActualiserAffichage(true);
    return;
  }
  TOnglet* onglet = FGroupe->Onglets()->GetOngletCourant();
  if ((!onglet || onglet->GetIdent() != IdOngletConnexion) && !ControlerAcces(false, {}, true, false)) return;
  ReactiverAffichageCourant();
}

void TFormServeurPrincipal::LibererFrameCourante() {
  QWidget* frame = FFrameCourante;
  FFrameCourante = nullptr;
  FAffichageDeLaFrame = nullptr;
  delete frame;
}

void TFormServeurPrincipal::AffichageActive(TObjetAffichage* AAffichage) {
  LibererFrameCourante();
  if (!Verrouille()) FPanelServeurVerrouille->hide();
  FAffichageDeLaFrame = AAffichage;
  TKvSkinFrame* frame = CreerControleAffichage(AAffichage, this);
  if (!frame) return;
  if (auto* besoin = dynamic_cast<INecessiteIUtilisateurConnecte*>(frame))
    besoin->SetUtilisateurConnecte(FUtilisateurConnecte.get());
  frame->setObjectName(QString());
  frame->hide();
  frame->setParent(FSkinPanelArrondi);
  frame->setGeometry(0, 0, FSkinPanelArrondi->width(), FSkinPanelArrondi->height());
  FFrameCourante = frame;
  if (auto* actualisable = dynamic_cast<IActualisable*>(frame)) actualisable->Actualiser();
  frame->show();
}

void TFormServeurPrincipal::ActualiserAffichage(bool AImmediat) {
  if (AImmediat || !FActualisateur) {
    ActualiserAffichageImmediat();
    return;
  }
  FActualisateur->ArmerLancement();
}

void TFormServeurPrincipal::ActualiserAffichageImmediat() {
  if (FActualisationEnCours) return;
  FActualisationEnCours = true;
  // Locked: no frame, the logo panel over the tab content.
  if (Verrouille()) {
    LibererFrameCourante();
    FPanelServeurVerrouille->show();
    FPanelServeurVerrouille->raise();
  }
  // The tabs' activity and the base-users display.
  TAffichage* avant = FGroupe->Onglets()->GetOngletCourant()
                          ? FGroupe->Onglets()->GetOngletCourant()->Affichages()->GetAffichageCourant()
                          : nullptr;
  TypeChangementsUpdateCollectionAffichage changements;
  FGroupe->Onglets()->Update(nullptr, changements);
  if (FControleOnglets->Collection() && !changements.EstVide()) {
    FControleOnglets->Rafraichir(false);
    TOnglet* onglet = FGroupe->Onglets()->GetOngletCourant();
    TAffichage* apres = onglet ? onglet->Affichages()->GetAffichageCourant() : nullptr;
    if (apres != avant && !Verrouille()) AffichageActive(apres);
  }
  // The header.
  std::string nomPlanning;
  std::string titre = LireChaine(ZkServeurPrincipal_RS_TitreParDefaut);
  if (TXiServeurDonnees* serveurs = GetXiServeurDonnees())
    if (const TypeServeurDonnees* s = serveurs->Contenu(NumeroServeurServi())) {
      titre = s->NomSysteme;
      nomPlanning = s->NomPublie;
    }
  FLabelTitre->setText(QString::fromStdString(titre));
  FLabelNomPlanning->setText(QString::fromStdString(nomPlanning));
  FLabelEtatServiceWindows->setText(TSingletonServiceNTKorvo::EstLance()
                                        ? Texte(ZkServeurPrincipal_RS_LanceParService)
                                        : Texte(ZkServeurPrincipal_RS_LanceManuellement));
  FLabelNomBase->setText(FInfosBase && FInfosBase->GetChargee() ? QString::fromStdString(FInfosBase->GetNomFichier())
                                                                : QString());
  if (FMachine) FLabelEtatServeur->setText(QString::fromStdString(NomEtatZkServeur(FMachine->GetEtat())));
  if (auto* fiche = dynamic_cast<IActualisable*>(FFrameCourante)) fiche->Actualiser();
  FActualisationEnCours = false;
}

void TFormServeurPrincipal::SurChangementVerrouillage(const TNotificationChangementVerrouillageIU&) {
  ActualiserAffichage();
}

void TFormServeurPrincipal::SurChangementEtatMachine(const TEvenementChangementEtatMachineAEtatsServeurZK&) {
  ActualiserAffichage();
}

void TFormServeurPrincipal::SurActivationTcp(const TEvenementChangementActivationTcp&) { ActualiserAffichage(); }

void TFormServeurPrincipal::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  Placer();
}

void TFormServeurPrincipal::Placer() {
  if (!FPanelPrincipal) return;
  FPanelPrincipal->setGeometry(0, 0, width(), height());
  const int w = width() - 2 * kBordure;
  FLabelTitre->setGeometry(kBordure + 6, kBordure + 2, 460, 26);
  FLabelNomPlanning->setGeometry(kBordure + 6, kBordure + 30, 460, 18);
  FLabelEtatServiceWindows->setGeometry(kBordure + w - 330, kBordure + 4, 200, 20);
  FBtnMettreEnServiceBase->setGeometry(kBordure + w - 122, kBordure + 2, 120, 24);
  FPanelTitre->setGeometry(kBordure, kHautTitre, w, kHauteurPanelTitre);
  const int hautOnglets = kHautTitre + kHauteurPanelTitre + 6;
  FControleOnglets->setGeometry(kBordure, hautOnglets, w, kHauteurOnglets);
  // On the tab row, right-aligned: the lock, the controller button and, in debug, the state label.
  const int yBoutons = hautOnglets;
  FBoutonVerrou->move(kBordure + w - FBoutonVerrou->width() - 4, yBoutons);
  int xControleur = FBoutonVerrou->x() - FBtnControleur->width() - 4;
  if (FLabelEtatServeur->isVisibleTo(this)) xControleur -= 40;
  FBtnControleur->move(xControleur, yBoutons);
  FLabelEtatServeur->setGeometry(xControleur - 8 - 160, yBoutons, 160, 22);
  FBoutonVerrou->raise();
  FBtnControleur->raise();
  FLabelEtatServeur->raise();
  const int hautContainer = hautOnglets + kHauteurOnglets;
  FPanelContainer->setGeometry(kBordure, hautContainer, w, height() - kBordure - hautContainer);
  PlacerContainer();
}

void TFormServeurPrincipal::PlacerContainer() {
  FSkinPanelArrondi->setGeometry(8, 0, FPanelContainer->width() - 16, FPanelContainer->height() - 8);
  FPanelServeurVerrouille->setGeometry(FPanelContainer->x(), FControleOnglets->geometry().bottom() + 1 - 10,
                                       FPanelContainer->width(), FPanelContainer->height() + 10);
  FLogo->setGeometry(0, 0, FPanelServeurVerrouille->width(), FPanelServeurVerrouille->height());
  if (FFrameCourante) FFrameCourante->setGeometry(0, 0, FSkinPanelArrondi->width(), FSkinPanelArrondi->height());
}

bool TFormServeurPrincipal::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == FPanelTitre && AEvent->type() == QEvent::ContextMenu) {
    if (!SaisieDynamiqueEnCours()) {
      auto* evenement = static_cast<QContextMenuEvent*>(AEvent);
      TKvPopupMenu menu(FPanelTitre);
      auto item = [&menu](const QString& ATexte, TKvbsSkinButton* ABouton) {
        QAction* a = menu.addAction(ATexte);
        a->setVisible(ABouton->isVisible());
        a->setEnabled(ABouton->isEnabled());
        QObject::connect(a, &QAction::triggered, ABouton, [ABouton] { ABouton->click(); });
      };
      item(Texte(ZkServeurPrincipal_RS_OuvrirUneBase), FBtnOuvrir);
      item(FBtnNouvelle->Caption(), FBtnNouvelle);
      item(FBtnAfficherConnectes->Caption(), FBtnAfficherConnectes);
      item(FBtnSauvegarde->toolTip(), FBtnSauvegarde);
      item(FBtnAfficherListeSauvegardes->toolTip(), FBtnAfficherListeSauvegardes);
      menu.exec(evenement->globalPos());
    }
    return true;
  }
  return QWidget::eventFilter(AObjet, AEvent);
}

}  // namespace korvo
