#include "ServeurGraphique/Ecrans/ZkServeurPrincipal.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QPixmap>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/RepriseServeur.h"
#include "CommunProduits/ArchivagesEtSauvegardes/RestaurationArchive.h"
#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "CommunProduits/InfosDynamiques/MAJAutomatique.h"
#include "Librairies/ComposantsTransitoires/GuidePratique.h"
#include "Librairies/ComposantsTransitoires/PasswordDlgSkinee.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/I_MiseAJourLogiciel.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"
#include "Librairies/LibrairiesKorvo/Reglages/MenuKorvo.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "Librairies/ReseauKorvo/ActionDifferee.h"
#include "Librairies/ReseauKorvo/CommandeVerificationBases.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"
#include "ServeurGraphique/Demarrage/ControleurActiviteUtilisateur.h"
#include "ServeurGraphique/Demarrage/I_GestionLienControleur.h"
#include "ServeurGraphique/Demarrage/I_PlanificateurImportsExportsAuto.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageAdmin.h"
#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"
#include "ServeurGraphique/Demarrage/ServiceNTKorvo.h"
#include "ServeurGraphique/Demarrage/ServiceServeurInstalle.h"
#include "ServeurGraphique/Ecrans/BoutonVerrouillage.h"
#include "ServeurGraphique/Ecrans/CommandesAssistanceServeur.h"
#include "ServeurGraphique/Ecrans/CommandesEcransServeur.h"
#include "ServeurGraphique/Ecrans/ConfigAdminServicesWindows.h"
#include "ServeurGraphique/Ecrans/EcrAdministrationControleur.h"
#include "ServeurGraphique/Ecrans/EcrDebugGUID.h"
#include "ServeurGraphique/Ecrans/EcrMotDePasse.h"
#include "ServeurGraphique/Ecrans/EcrParametresServeur.h"
#include "ServeurGraphique/Ecrans/EcrPropo.h"
#include "ServeurGraphique/Ecrans/ExecuteurTestsKorvo.h"
#include "ServeurGraphique/Ecrans/FrameUtilisateursConnectes.h"
#include "ServeurGraphique/Ecrans/IHMGestionFichierFenetre.h"
#include "ServeurGraphique/Ecrans/KvControleOnglets.h"
#include "ServeurGraphique/Ecrans/KvMainMenu.h"
#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"
#include "ServeurGraphique/Ecrans/MenuPrincipalServeur.h"
#include "ServeurGraphique/Ecrans/ReglesServeurPrincipal.h"
#include "ServeurGraphique/Ecrans/SupLogo.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "bases/I_GestionnaireNetBaseAffichee.h"
#include "bases/I_Serveur.h"
#include "bases/ListeNetBases.h"
#include "bases/TypesServeur.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "platform/BoucleEvenements.h"
#include "serveur/AbonnementEvenements.h"
#include "serveur/EvenementsModeExclusif.h"
#include "serveur/I_InfosBasePublieeServeur.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/ImplFonctionsGestionnaireNetBaseAfficheeZK.h"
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
  SetIHMGestionFichier(nullptr);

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
  auto resume = [this](const char* ANom, int AY) {
    auto* e = new TKvbsSkinEdit(FPanelTitre);
    e->setObjectName(QString::fromLatin1(ANom));
    e->setReadOnly(true);
    e->setGeometry(112, AY, 480, 20);
    e->hide();
    return e;
  };
  FEditSauvegarde = resume("EditSauvegarde", 54);
  FEditArchivage = resume("EditArchivage", 78);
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

  // 11. The main menu and the commands; the application's other events.
  CreerMenus();
  AbonnerEvenementsApplication(true);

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
  AbonnerEvenementsApplication(false);
  FLienBoutonVerrou.reset();
  FCommandes.clear();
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
  if (FClientControleur) {
    InvocateurEvenement<TEvenementChangementActivationTcp>(FClientControleur->Client().GetGestionnaireEvenements())
        ->Enlever(TMethode<TGestionnaire>(this, &TFormServeurPrincipal::SurActivationTcp));
    AbonnerEvenementsLien(false);
  }
  FClientControleur = TRef<IGestionLienControleur>(AModule);
  if (FClientControleur)
    InvocateurEvenement<TEvenementChangementActivationTcp>(FClientControleur->Client().GetGestionnaireEvenements())
        ->Ajouter(TMethode<TGestionnaire>(this, &TFormServeurPrincipal::SurActivationTcp));
  AbonnerEvenementsLien(true);
}

bool TFormServeurPrincipal::Verrouille() { return FVerrouillage && FVerrouillage->EstVerrouille(); }

void TFormServeurPrincipal::AdministrerControleur() {
  OuvrirAdministrationControleur(FClientControleur.get(), FUtilisateurConnecte.get());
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
    ConnecterUtilisateurDuLogin(tables, FInformations.get(), FUtilisateurConnecte.get());
    const uint32_t utilisateur = FUtilisateurConnecte ? FUtilisateurConnecte->GetNumeroUtilisateur() : 0;
    if (DroitsSuffisants(tables, utilisateur, ASuperUtilisateur, AServeur)) return true;
    AfficherMessageSimple(true, LireChaine(ZkServeurPrincipal_RS_DroitsInsuffisants),
                          LireChaine(ZkServeurPrincipal_RS_AccesImpossible), GenreMessageInformation, BoutonFermer);
    return false;
  }
  // Locked. Without any user nobody can log in: the lock stays closed (a controller's base always holds its
  // supervisor).
  if (!IdentifierAcces(
          tables, ASuperUtilisateur, AServeur,
          [this](uint8_t AMode, const std::string& APlanning, uint32_t& AUtilisateur) {
            return DemanderConnexion(AMode, APlanning, AUtilisateur);
          },
          FInformations.get(), FUtilisateurConnecte.get(), FVerrouillage.get()))
    return false;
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
  if (FActualisationEnCours || !FGroupe) return;
  FActualisationEnCours = true;
  ++FNombreActualisations;
  // Cleared at the end, also on exception.
  struct TFin {
    bool& FDrapeau;
    ~TFin() { FDrapeau = false; }
  } fin{FActualisationEnCours};
  const TypeEtatZkServeur etat = Etat();
  const bool pret = etat >= EHS_ConnexionPrete;
  const bool tcp = TcpControleurActif();
  const bool enService = ServeurEnService();
  const bool identifiant = IdentifiantServiDefini();
  const bool baseChargee = FInfosBase && FInfosBase->GetChargee();
  // 1. The state's name (shown with the debug option only).
  if (FMachine) FLabelEtatServeur->setText(QString::fromStdString(NomEtatZkServeur(FMachine->GetEtat())));
  // 2. Locked: no frame, the logo panel over the tab content.
  if (Verrouille()) {
    LibererFrameCourante();
    FPanelServeurVerrouille->show();
    FPanelServeurVerrouille->raise();
  } else {
    FPanelServeurVerrouille->hide();
  }
  // 3.
  FBtnControleur->setEnabled(pret);
  // 4. The title's colour and the status text.
  const TJeuxCouleurs jeu = JeuServeur();
  QPalette palette = FLabelTitre->palette();
  palette.setColor(QPalette::WindowText, pret ? QColor(Qt::black) : TKvbsSkinData::VersQColor(jeu.CouleurLegere));
  FLabelTitre->setPalette(palette);
  std::string statut;
  if (pret) {
    if (!identifiant)
      statut = LireChaine(ZkServeurPrincipal_RS_AucunPlanningOuvert);
    else if (enService)
      statut = LireChaine(ZkServeurPrincipal_RS_EnService);
  }
  // 5. The title panel's buttons.
  FBtnNouvelle->setEnabled(identifiant && tcp && !enService);
  FBtnOuvrir->setEnabled(identifiant && tcp && !enService);
  FBtnOuvrir->SetCaption(Texte(ZkServeurPrincipal_RS_Ouvrir));
  FBtnOuvrir->setToolTip(Texte(ZkServeurPrincipal_RS_OuvrirUneBase));
  FBtnAfficherConnectes->setEnabled(enService);
  FBtnSauvegarde->setEnabled(identifiant && baseChargee);
  FBtnAfficherListeSauvegardes->setEnabled(identifiant && baseChargee);
  // 6. The backup lines of a loaded base, and its automatic imports and exports re-armed.
  const bool lignes = identifiant && baseChargee;
  for (QWidget* w : std::initializer_list<QWidget*>{FBtnSauvegarde, FBtnAfficherListeSauvegardes})
    w->setVisible(lignes);
  {
    TRef<IListeNetBases> liste = lignes ? GetListeNetBases() : TRef<IListeNetBases>();
    const TBaseXiZK* zk = liste ? dynamic_cast<const TBaseXiZK*>(liste->BaseXiDuRang(0)) : nullptr;
    const TypeParametresSauvegarde* sauvegarde =
        zk && zk->ParametresSauvegarde ? &zk->ParametresSauvegarde->Valeurs() : nullptr;
    const TypeParametresArchivage* archivage =
        zk && zk->ParametresArchivage ? &zk->ParametresArchivage->Valeurs() : nullptr;
    const bool sauvegardeActive = lignes && sauvegarde && sauvegarde->SauvegardeActive;
    const bool archivageActif = lignes && archivage && archivage->ArchivageActif;
    if (sauvegardeActive)
      FEditSauvegarde->setText(
          QString::fromStdString(ResumeSauvegarde(sauvegarde->FrequenceSauvegarde, sauvegarde->RepertoireSauvegarde)));
    if (archivageActif)
      FEditArchivage->setText(QString::fromStdString(ResumeArchivage(
          archivage->HeureArchivage.Valeur(), archivage->NombreArchivesMax, archivage->RepertoireArchivage)));
    FEditSauvegarde->setVisible(sauvegardeActive);
    FLabelSauvegarde->setVisible(lignes && !sauvegardeActive);
    FEditArchivage->setVisible(archivageActif);
    FLabelArchivage->setVisible(lignes && !archivageActif);
  }
  if (lignes)
    if (TRef<IPlanificateurImportsExportsAuto> planificateur = GetPlanificateurImportsExportsAuto())
      planificateur->ArmerTousLesTimers();
  // 7. Without the controller: back to the connection settings.
  if (!tcp) {
    TerminerSaisieEnCours(false);
    AllerA(std::string(IdOngletConnexion), std::string(IdAffichageListe), false);
  }
  // 8.
  if (QAction* aPropos = FMenu ? FMenu->Action("AProposBase") : nullptr) {
    aPropos->setVisible(baseChargee);
    if (baseChargee)
      aPropos->setText(QString::fromStdString(
          Format(LireChaine(MenuServeur_RS_AProposBase), {FInfosBase ? FInfosBase->GetNomFichier() : std::string()})));
  }
  // 9. The header.
  const TypeServeurDonnees* entree = nullptr;
  if (TXiServeurDonnees* serveurs = GetXiServeurDonnees()) entree = serveurs->Contenu(NumeroServeurServi());
  std::string titre;
  if (entree) {
    FTitreApplication = entree->NomSysteme;
    titre = entree->NomSysteme;
    std::string planning = entree->NomPublie;
    if (baseChargee && FInfosBase) {
      // The base's path; its file name alone while the path is not known yet.
      std::string fichier = FInfosBase->GetNomBase();
      if (fichier.empty()) fichier = FInfosBase->GetNomFichier();
      const std::filesystem::path chemin(fichier);
      if (chemin.extension().empty()) fichier += ".zek";
      FLabelNomBase->setText(QString::fromStdString(fichier));
      FLabelNomBase->show();
      planning += " <" + chemin.filename().string() + ">";
    } else {
      FLabelNomBase->setText({});
    }
    FLabelNomPlanning->setText(QString::fromStdString(planning));
  } else {
    TRef<IInformationApplication> information = GetInformationApplication();
    FTitreApplication = information ? information->GetNomAffichage() : LireChaine(ZkServeurPrincipal_RS_TitreParDefaut);
    titre = LireChaine(ZkServeurPrincipal_RS_Serveur) + " " + NomProduitMenuServeur;
    FLabelNomPlanning->setText({});
    FLabelNomBase->setText({});
    FLabelNomBase->hide();
  }
  // 10.
  if (!statut.empty())
    titre += " " + statut;
  else if (FMachine)
    titre += " - " + FMachine->TexteEtat();
  FLabelTitre->setText(QString::fromStdString(titre));
  FLabelEtatServiceWindows->setText(TSingletonServiceNTKorvo::EstLance()
                                        ? Texte(ZkServeurPrincipal_RS_LanceParService)
                                        : Texte(ZkServeurPrincipal_RS_LanceManuellement));
  // 11.
  ActualiserOnglets();
  // 12.
  if (enService) {
    FBtnMettreEnServiceBase->setEnabled(true);
    FBtnMettreEnServiceBase->SetCaption(Texte(ZkServeurPrincipal_RS_ArreterMiseEnService));
  } else {
    FBtnMettreEnServiceBase->setEnabled(baseChargee && tcp);
    FBtnMettreEnServiceBase->SetCaption(Texte(ZkServeurPrincipal_RS_MettreEnServicePlanning));
  }
  PlacerEtatServiceWindows();
  // 13. The menus' own states.
  if (FMenu) {
    for (const char* nom : {"MenuWeb", "CmdMessagerieElectronique", "CmdMessagerieElectroniqueSav", "MenuAssistance"})
      if (QAction* a = FMenu->Action(nom)) a->setEnabled(true);
    if (QAction* a = FMenu->Action("CmdEnvoiBaseAssistance")) a->setEnabled(tcp);
  }
  ActualiserEtatMenus();
}

void TFormServeurPrincipal::ActualiserOnglets() {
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
  if (auto* fiche = dynamic_cast<IActualisable*>(FFrameCourante)) fiche->Actualiser();
}

void TFormServeurPrincipal::SurChangementVerrouillage(const TNotificationChangementVerrouillageIU&) {
  ActualiserAffichage();
  MaJBarreTitre();
}

void TFormServeurPrincipal::SurChangementEtatMachine(const TEvenementChangementEtatMachineAEtatsServeurZK&) {
  if (!FGroupe) return;
  ActualiserAffichage();
  MaJBarreTitre();
}

void TFormServeurPrincipal::SurActivationTcp(const TEvenementChangementActivationTcp&) { ActualiserAffichage(); }

void TFormServeurPrincipal::SurActivationUdp(const TEvenementChangementActivationUdp&) { ActualiserAffichage(); }

void TFormServeurPrincipal::SurModeExclusif(const TEvenementChangementModeExclusif&) { ActualiserAffichage(); }

void TFormServeurPrincipal::SurInfosBasePubliee(const TInfosBasePublieeServeurChangeEvent& AEvenement) {
  if (AEvenement.Changement == CIBP_NomBase) ActualiserAffichage();
}

void TFormServeurPrincipal::AbonnerEvenementsLien(bool AAbonner) {
  if (!FClientControleur) return;
  TGestionnaireInvocateursMultiples& evenements = FClientControleur->Client().GetGestionnaireEvenements();
  AbonnerEvenement<TEvenementChangementActivationUdp>(evenements, AAbonner, this,
                                                      &TFormServeurPrincipal::SurActivationUdp);
  AbonnerEvenement<TEvenementCommunicationTcpPrete>(evenements, AAbonner, this,
                                                    &TFormServeurPrincipal::SurCommunicationPrete);
  AbonnerEvenement<TEvenementDeconnexionServeur>(evenements, AAbonner, this,
                                                 &TFormServeurPrincipal::SurDeconnexionControleur);
  AbonnerEvenement<TEvenementChangementBaseUtilisateurs>(evenements, AAbonner, this,
                                                         &TFormServeurPrincipal::SurChangementBaseUtilisateurs);
  AbonnerEvenement<TEvenementMauvaisFormatEchangeDonnees>(evenements, AAbonner, this,
                                                          &TFormServeurPrincipal::SurMauvaisFormat);
}

void TFormServeurPrincipal::SurCommunicationPrete(const TEvenementCommunicationTcpPrete&) { ActualiserAffichage(); }

void TFormServeurPrincipal::SurDeconnexionControleur(const TEvenementDeconnexionServeur&) {
  // While a planning is served the current tab stays.
  if (IdentifiantServiDefini()) return;
  TerminerSaisieEnCours(false);
  AllerA(std::string(IdOngletConnexion), std::string(IdAffichageListe), false);
}

void TFormServeurPrincipal::SurChangementBaseUtilisateurs(const TEvenementChangementBaseUtilisateurs&) {
  ActualiserAffichage();
}

void TFormServeurPrincipal::SurMauvaisFormat(const TEvenementMauvaisFormatEchangeDonnees&) {
  std::string produit;
  if (TRef<IInformationApplication> information = GetInformationApplication()) {
    produit = information->GetNomProduit();
    if (produit.empty()) produit = information->GetNomAffichage();
  }
  AfficherMessageSimpleAvecDelai(Format(LireChaine(ZkServeurPrincipal_RS_ControleurIncompatible), {produit}),
                                 LireChaine(ZkServeurPrincipal_RS_ConnexionImpossible), 5000, GenreMessageInformation,
                                 BoutonFermer);
}

void TFormServeurPrincipal::AbonnerEvenementsApplication(bool AAbonner) {
  AbonnerEvenement<TEvenementChangementModeExclusif>(FEvenements, AAbonner, this,
                                                     &TFormServeurPrincipal::SurModeExclusif);
  AbonnerEvenement<TInfosBasePublieeServeurChangeEvent>(FEvenements, AAbonner, this,
                                                        &TFormServeurPrincipal::SurInfosBasePubliee);
}

void TFormServeurPrincipal::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  Placer();
}

void TFormServeurPrincipal::Placer() {
  if (!FPanelPrincipal) return;
  int hautMenu = 0;
  if (FMenu) {
    hautMenu = FMenu->Barre()->sizeHint().height();
    FMenu->Barre()->setGeometry(0, 0, width(), hautMenu);
  }
  FPanelPrincipal->setGeometry(0, hautMenu, width(), height() - hautMenu);
  const int w = width() - 2 * kBordure;
  FLabelTitre->setGeometry(kBordure + 6, kBordure + 2, 460, 26);
  FLabelNomPlanning->setGeometry(kBordure + 6, kBordure + 30, 460, 18);
  // The in-service button keeps the width its caption gave it (it grows to the left); the service label ends left
  // of it.
  const int largeurService = std::max(170, FBtnMettreEnServiceBase->width());
  FBtnMettreEnServiceBase->setGeometry(kBordure + w - 2 - largeurService, kBordure + 2, largeurService, 24);
  PlacerEtatServiceWindows();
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

void TFormServeurPrincipal::PlacerEtatServiceWindows() {
  FLabelEtatServiceWindows->setGeometry(FBtnMettreEnServiceBase->x() - 8 - 200, FBtnMettreEnServiceBase->y() + 2, 200,
                                        20);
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

// ---- Menus and commands ----

// Its GUID, or the one data server of a single-server user base (whose GUID may be empty).
bool TFormServeurPrincipal::IdentifiantServiDefini() const {
  return !IdentifiantServeurDonneesCourant().empty() || NumeroServeurServi() != 0;
}

void TFormServeurPrincipal::CreerMenus() {
  FMenu = std::make_unique<TMenuPrincipalServeur>(
      this, [this](const TElementMenuServeur& AElement) { ExecuterCommande(AElement.Nom); });
  FMenu->Barre()->NotifyEnterLoop = [this](TKvMainMenu*, bool AEntree) {
    if (!AEntree) return;
    // The service items by the system's state, read when a menu opens.
    FServiceProduitExiste = TServiceControlManager::IlExisteUnServiceKorvo(PrefixeServicesProduitMenuServeur, {});
    FMenu->Appliquer(EtatsMenusServiceALaBoucle(EtatMenus()));
  };
  InstallerCommandes();
  for (const TElementMenuServeur& e : MenuServeur())
    if (e.Genre == TGenreElementMenu::Commande) FMenu->SetIndisponible(e.Nom, !CommandeDisponible(e.Nom));
  // At creation: the product's services as the system lists them.
  FServiceProduitExiste = TServiceControlManager::IlExisteUnServiceKorvo(PrefixeServicesProduitMenuServeur, {});
  ClicBouton(FBtnOuvrir, "BtnOuvrir");
  ClicBouton(FBtnNouvelle, "BtnNouvelle");
  ClicBouton(FBtnAfficherConnectes, "BtnAfficherConnectes");
  ClicBouton(FBtnSauvegarde, "BtnSauvegarde");
  ClicBouton(FBtnAfficherListeSauvegardes, "BtnAfficherListeSauvegardes");
  ClicBouton(FBtnMettreEnServiceBase, "BtnMettreEnServiceBase");
  FBtnControleur->OnClick = [this](QWidget*) { ExecuterCommande("BtnControleur"); };
}

void TFormServeurPrincipal::ClicBouton(TKvbsSkinButton* ABouton, const char* ANom) {
  QObject::connect(ABouton, &QAbstractButton::clicked, this, [this, ANom] { ExecuterCommande(ANom); });
}

void TFormServeurPrincipal::InstallerCommandes() {
  auto commande = [this](std::string_view ANom, std::function<void()> AAction) {
    FCommandes[std::string(ANom)] = std::move(AAction);
  };
  commande("CmdQuitter", [this] { close(); });
  commande("BtnControleur", [this] { AdministrerControleur(); });
  commande("CmdFermerBase", [this] {
    if (FMachine) FMachine->SetEtat(EHS_BaseAFermer);
  });
  commande("CmdActiverRechercheControleur", [this] {
    if (!FMachine) return;
    const TypeEtatZkServeur etat = Etat();
    const bool actif = TcpControleurActif() || (etat > EHS_DeconnecteDuControleur && etat <= EHS_ConnecteAuControleur);
    FMachine->SetEtat(actif ? EHS_SuspendreRecherche : EHS_DeconnecteDuControleur);
  });
  commande("CmdModifierMotDePasse", [this] {
    TEcranMotDePasse ecran(this);
    ecran.Executer();
  });
  commande("Apropos1", [this] { AfficherAPropos(this); });
  commande("CmdAfficherJournalEvenements", [] {
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->Afficher(TypeGenreJournalEvenement::GJE_HTML);
  });
  commande("CmdConsulterGuidePratique", [this] {
    if (TRef<IInformationApplication> information = GetInformationApplication())
      OuvrirGuidePratique(InfosGuidePratique(*information), this);
  });
  commande("CmdExplorerRepertoireStockage", [] {
    if (TRef<IInformationApplication> information = GetInformationApplication())
      QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(information->GetRepertoireDonnees())));
  });
  commande("CmdVoirGUIDServeur", [this] {
    TFicheGUID fiche(this);
    fiche.SetServeurDonnees(NumeroServeurServi());
    fiche.Executer();
  });
  commande("CmdLancerException", [] {
    // Only from the internal-use menu.
    if (TMenuKorvo::EstVisible()) throw Exception(LireChaine(ZkServeurPrincipal_RS_ExceptionDemandee));
  });
  commande("CmdCreerRaccourci", [this] { CreerRaccourciBureauServeurDonnees(int32_t(NumeroServeurServi())); });
  commande("CmdChoisirAutrePlanning", [] {
    // The launcher: this program without arguments, in its folder; then the application ends.
    const QString programme = QCoreApplication::applicationFilePath();
    QProcess::startDetached(programme, {}, QFileInfo(programme).absolutePath());
    plateforme::TBoucleEvenements::Principale().DemanderTerminaison();
  });
  auto refusSousService = [this] {
    if (!TSingletonServiceNTKorvo::EstLance()) return false;
    AfficherMessageSimple(true, Format(LireChaine(ZkServeurPrincipal_RS_ServiceDemarre), {FTitreApplication}),
                          LireChaine(ZkServeurPrincipal_RS_SuppressionServicesImpossible), GenreMessageInformation,
                          BoutonFermer);
    return true;
  };
  auto reactiverServices = [this] {
    TEtatMenusServeur etat = EtatMenus();
    FMenu->Appliquer(EtatsMenusServiceALaBoucle(etat));
  };
  commande("CmdEnregistrerLeService", [this, reactiverServices] {
    CreerServiceWindows(GetParametresServicesNT().get(), FTitreApplication, false);
    reactiverServices();
  });
  commande("CmdDesEnregistrerLeService", [this, refusSousService, reactiverServices] {
    if (refusSousService()) return;
    SupprimerServiceWindows(GetParametresServicesNT().get(), FTitreApplication, false);
    reactiverServices();
  });
  commande("CmdDesEnregistrerLesServices", [refusSousService, reactiverServices] {
    if (refusSousService()) return;
    SupprimerServicesWindows(PrefixeServicesProduitMenuServeur);
    reactiverServices();
  });
  commande("CmdChargerBase", [this] { ChargerUneBase(false); });
  commande("OuvrirSauvegardeOuArchive", [this] { OuvrirSauvegardeOuArchive(); });
  commande("BtnOuvrir", [this] { ChargerUneBase(false); });
  commande("BtnAfficherConnectes", [this] {
    TFicheModaleUtilisateursConnectes fiche(this);
    fiche.Afficher(GetActionAffichageUtilisateurConnecte().get(), true, ImagesGenresClientsServeur(), true, true);
  });
  commande("CmdTestServicesBaseUtilisateurs", [] {
    if (TBaseXiUTI* base = GetBaseXiUTI()) ExecuterTestsServicesBaseUtilisateurs(base, "Utilisateurs");
  });
  commande("CmdDebugOptions", [this] { AfficherOptionsDebug(this); });
  commande("CmdConfigurationAdminWindows", [this] { ConfigurerProxy(FTitreApplication); });
  commande("CmdEnregistrer", [] {
    if (TRef<IInstanciateurGestionNetBaseAffichee> instanciateur = GetInstanciateurGestionNetBaseAffichee())
      if (std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire = instanciateur->CreerGestionnaire(0))
        gestionnaire->Enregistrer();
  });
  commande("BtnMettreEnServiceBase", [this] {
    if (ServeurEnService())
      ArreterServeur();
    else
      MettreEnServiceServeur();
    ActualiserAffichage(true);
  });
  commande("SauvegarderbasesPourComparaison", [] {
    // Run here by the server itself: every copy of the served base into today's folder below the comparison root.
    TOrdreDemanderEnregistrementBaseClientEtServeur ordre({}, nullptr, true);
    TRef<IResultat> resultat;
    try {
      ordre.Envoyer(TComportementLocal::Comportement(), 0, resultat);
      if (!resultat) resultat = ordre.GetResultat();
    } catch (const std::exception& e) {
      resultat = CreerErreur(e.what());
    }
    if (resultat && resultat->EstErreur())
      AfficherMessageSimple(true, resultat->GetTexte(), LireChaine(MenuServeur_RS_ComparaisonBases),
                            GenreMessageInformation, BoutonFermer);
    const std::string& ecrit = !ordre.FFichierMemoire.empty() ? ordre.FFichierMemoire : ordre.FFichierFichier;
    if (!ecrit.empty()) TKvDialogueFichiers::OuvertureExplorateur(std::filesystem::path(ecrit).parent_path().string());
  });
  // The software update towards the controller's version, and its automatic switch, as the launcher runs them.
  commande("CmdMAJZK", [this] {
    const std::optional<TypeVersion> version = VersionControleur();
    if (version && CommandesAssistanceServeur().MettreAJour(*version)) close();
  });
  commande("CmdActiverDesactiverMAJAuto", [this] {
    CommandesAssistanceServeur().BasculerMAJAutomatique();
    ActualiserEtatMenus();
  });
  InstallerCommandesBase();
}

void TFormServeurPrincipal::InstallerCommandesBase() {
  // Each through a manager of the displayed rank on the window's front end; the state display refreshed after.
  auto surGestionnaire = [this](std::function<void(TGestionnaireNetBaseAffichee&)> AEtape) {
    return [this, AEtape = std::move(AEtape)] {
      if (TRef<IInstanciateurGestionNetBaseAffichee> instanciateur = GetInstanciateurGestionNetBaseAffichee())
        if (std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire =
                instanciateur->CreerGestionnaire(0, IHMGestionFichier()))
          AEtape(*gestionnaire);
      ActualiserAffichage(true);
    };
  };
  // A new empty base where the open-base dialog starts; the displayed one is closed (with its confirmation) first.
  auto nouvelleVide = surGestionnaire([this](TGestionnaireNetBaseAffichee& AGestionnaire) {
    if (!AGestionnaire.FermerBaseAvecConfirmation(false)) return;
    // "Nouvelle base.zek", numbered when the name is taken.
    const std::filesystem::path dossier = DossierInitialBases();
    const std::string nom = LireChaine(GestionnaireNetBaseAffichee_RS_NomNouvelleBase);
    std::filesystem::path chemin = dossier / (nom + ExtensionBaseServeur);
    std::error_code ec;
    std::filesystem::create_directories(dossier, ec);
    for (int32_t n = 2; std::filesystem::exists(chemin, ec); ++n)
      chemin = dossier / (nom + " " + std::to_string(n) + ExtensionBaseServeur);
    AGestionnaire.CreerBase(chemin.string());
  });
  FCommandes["CmdNouvelleBaseVide"] = nouvelleVide;
  FCommandes["BtnNouvelle"] = nouvelleVide;
  // Save as: the worker's dialog proposes the base's name; a failed write keeps the base on its own file.
  FCommandes["CmdEnregistrerSous"] = surGestionnaire([](TGestionnaireNetBaseAffichee& AGestionnaire) {
    if (AGestionnaire.NetBase()) AGestionnaire.EnregistrerBaseSous({});
  });
  // A copy, its dialog in the base's folder; the base keeps its file.
  FCommandes["CmdCreerCopieBase"] = surGestionnaire([](TGestionnaireNetBaseAffichee& AGestionnaire) {
    TNetBase* base = AGestionnaire.NetBase();
    ICreerCopieBase* copie = AGestionnaire.GetCreerCopieBase();
    if (!base || !copie) return;
    std::string dossier = std::filesystem::path(base->GetChemin()).parent_path().string();
    copie->CreerCopieAvecDialogue(base, dossier);
  });
  // The conversion of a base to another time grid (the manager's function).
  FCommandes["CmdConvertirunebase"] = [this] {
    ConvertirGrilleHoraireBaseAffichee(IHMGestionFichier());
    ActualiserAffichage(true);
  };
}

IIHMGestionFichier* TFormServeurPrincipal::IHMGestionFichier() const { return FIHMGestionFichier.get(); }

void TFormServeurPrincipal::SetIHMGestionFichier(IIHMGestionFichier* AIHM) {
  FIHMGestionFichier =
      AIHM ? TRef<IIHMGestionFichier>(AIHM) : TRef<IIHMGestionFichier>(CreerRef<TIHMGestionFichierFenetre>(this).get());
}

std::string TFormServeurPrincipal::DossierInitialBases() const {
  if (TRef<IGestionDernieresBasesOuvertes> dernieres = GetGestionDernieresBasesOuvertes())
    if (const std::string recente = dernieres->GetBaseMemorisee(0); !recente.empty())
      return std::filesystem::path(recente).parent_path().string();
  TRef<IInformationApplication> information = GetInformationApplication();
  return information ? (std::filesystem::path(information->GetRepertoireDonnees()) / "Exemples").string()
                     : std::string();
}

std::optional<TypeVersion> TFormServeurPrincipal::VersionControleur() {
  if (!FClientControleur || !FClientControleur->Client().Presentation()) return std::nullopt;
  return static_cast<TypeVersion>(FClientControleur->Client().Presentation()->VersionServeur);
}

void TFormServeurPrincipal::EnregistrerCommande(std::string_view ANom, std::function<void()> AAction) {
  FCommandes[std::string(ANom)] = std::move(AAction);
  if (FMenu) FMenu->SetIndisponible(ANom, !CommandeDisponible(ANom));
}

bool TFormServeurPrincipal::CommandeDisponible(std::string_view ANom) const {
  auto it = FCommandes.find(ANom);
  return it != FCommandes.end() && it->second;
}

bool TFormServeurPrincipal::ExecuterCommande(std::string_view ANom) {
  const TElementMenuServeur* e = ElementMenuServeur(ANom);
  auto it = FCommandes.find(ANom);
  if (!e || it == FCommandes.end() || !it->second) return false;
  if (e->Saisie && TerminerSaisieEnCours(false)) return false;
  switch (e->Garde) {
    case TGardeCommande::AccesServeur:
      // The controller search asks the check only while the controller is reachable.
      if (ANom == "CmdActiverRechercheControleur" && !TcpControleurActif()) break;
      if (!ControlerAccesServeur(false, NumeroServeurServi(), false, false)) return false;
      break;
    case TGardeCommande::AccesSuperUtilisateur:
      if (!ControlerAcces(true, {}, false, false)) return false;
      break;
    case TGardeCommande::Confirmation:
      if (AfficherConfirmation(LireChaine(ZkServeurPrincipal_RS_ChargementPlanning),
                               LireChaine(ZkServeurPrincipal_RS_TitreChargementPlanning)) != 6)
        return false;
      break;
    case TGardeCommande::Aucune:
      break;
  }
  // A copy: the action may register commands or close the window.
  std::function<void()> action = it->second;
  action();
  return true;
}

TEtatMenusServeur TFormServeurPrincipal::EtatMenus() {
  TEtatMenusServeur etat;
  etat.IdentifiantServi = IdentifiantServiDefini();
  if (TRef<IConsultationEtatModeExclusif> exclusif = GetExtensionInterface<IConsultationEtatModeExclusif>())
    etat.ModeExclusif = exclusif->EstEnModeExclusif();
  etat.EnService = ServeurEnService();
  etat.BaseChargee = FInfosBase && FInfosBase->GetChargee();
  etat.TcpControleur = TcpControleurActif();
  const TypeEtatZkServeur machine = Etat();
  etat.RechercheControleur = machine > EHS_DeconnecteDuControleur && machine <= EHS_ConnecteAuControleur;
  etat.LanceParService = TSingletonServiceNTKorvo::EstLance();
  etat.EtatServiceProgramme = int32_t(TSingletonServiceNTKorvo::Etat());
  etat.ServiceProduitExiste = FServiceProduitExiste;
  etat.ConnexionPrete = machine >= EHS_ConnexionPrete;
  etat.Pays = GetPaysEdition();
  etat.MenuKorvo = TMenuKorvo::EstVisible();
  etat.CapaciteMiseAJour = GetMiseAJourLogiciel() != nullptr;
  etat.MiseAJourAutomatique = LireMAJAutomatique();
  return etat;
}

void TFormServeurPrincipal::ActualiserEtatMenus() {
  if (FMenu) FMenu->Appliquer(EtatsMenusServeur(EtatMenus()));
}

void TFormServeurPrincipal::MaJBarreTitre() {
  if (FMajTitreEnCours) return;
  FMajTitreEnCours = true;
  std::string titre = FTitreApplication.empty() ? LireChaine(ZkServeurPrincipal_RS_TitreParDefaut) : FTitreApplication;
  const uint32_t utilisateur = FUtilisateurConnecte ? FUtilisateurConnecte->GetNumeroUtilisateur() : 0;
  if (utilisateur != 0)
    if (TXiUtilisateur* utilisateurs = GetXiUtilisateur())
      titre += " - " + utilisateurs->NomAffichage(utilisateur) + " " + LireChaine(ZkServeurPrincipal_RS_Connecte);
  setWindowTitle(QString::fromStdString(titre));
  FMajTitreEnCours = false;
}

bool TFormServeurPrincipal::ServeurEnService() {
  return FServeurDonnees && (FServeurDonnees->EstActif() || FServeurDonnees->EstUdpActif());
}

bool TFormServeurPrincipal::ServeurTcpActif() { return FServeurDonnees && FServeurDonnees->EstActif(); }

// Both retried while the activation error asks for it (connected clients stopped after a yes); a final failure of the
// putting in service leaves the state machine at EHS_ServeurInactif.
void TFormServeurPrincipal::ArreterServeur() {
  if (FServeurDonnees) DesactiverServeurAvecReprise(FServeurDonnees.get(), false);
}

void TFormServeurPrincipal::MettreEnServiceServeur() {
  if (FServeurDonnees) ActiverServeurAvecReprise(FServeurDonnees.get(), 0);
}

bool TFormServeurPrincipal::FormCloseQuery() {
  if (TerminerSaisieEnCours(false)) return false;
  if (ServeurTcpActif() && ControlerAccesServeur(false, NumeroServeurServi(), false, false)) ArreterServeur();
  if (ServeurTcpActif()) return false;
  return Etat() < EHS_ConnexionPrete || ControlerAccesServeur(false, NumeroServeurServi(), true, true);
}

void TFormServeurPrincipal::closeEvent(QCloseEvent* AEvent) {
  if (FormCloseQuery())
    AEvent->accept();
  else
    AEvent->ignore();
}

bool TFormServeurPrincipal::ChoisirFichierBase(const std::string& AFiltre, const std::string& ADossier,
                                               std::string& AFichier) {
  // "Name (*.ext)|*.ext|..." as Qt writes it: "Name (*.ext);;...".
  const QStringList parties = QString::fromStdString(AFiltre).split(QLatin1Char('|'));
  QStringList noms;
  for (int i = 0; i < parties.size(); i += 2) noms << parties[i];
  const QString filtre = noms.join(QStringLiteral(";;"));
  // A folder not made yet (the examples' before the first base) opens its nearest existing parent: given as is, the
  // dialog would take its name for a file name.
  std::error_code ec;
  std::filesystem::path dossier(ADossier);
  while (!dossier.empty() && !std::filesystem::is_directory(dossier, ec) && dossier.has_relative_path())
    dossier = dossier.parent_path();
  const QString choisi =
      QFileDialog::getOpenFileName(this, QString::fromStdString(LireChaine(ZkServeurPrincipal_RS_OuvrirUneBase)),
                                   QString::fromStdString(dossier.string()), filtre, nullptr, QFileDialog::ReadOnly);
  if (choisi.isEmpty()) return false;
  AFichier = choisi.toStdString();
  return true;
}

void TFormServeurPrincipal::ChargerUneBase(bool ANouvelleBaseAncienne) {
  const std::string dossier = DossierInitialBases();
  const std::string filtre =
      Format("%s (*%s)|*%s",
             {LireChaine(MenuServeur_RS_Bases), std::string(ExtensionBaseServeur), std::string(ExtensionBaseServeur)});
  std::string fichier;
  if (ChoisirFichierBase(filtre, dossier, fichier)) OuvrirFichierBase(fichier, ANouvelleBaseAncienne);
  ActualiserAffichage(true);
}

void TFormServeurPrincipal::OuvrirSauvegardeOuArchive() {
  auto filtre = [](const TChaineRessource& ANom, const char* AExtension) {
    return Format("%s (*%s)|*%s", {LireChaine(ANom), std::string(AExtension), std::string(AExtension)});
  };
  std::string dossier;
  if (TRef<IInformationApplication> information = GetInformationApplication())
    dossier = information->GetRepertoireDonnees();
  std::string fichier;
  if (ChoisirFichierBase(filtre(ZkServeurPrincipal_RS_Sauvegardes, ".sauv") + "|" +
                             filtre(ZkServeurPrincipal_RS_Archives, ".arch.zip"),
                         dossier, fichier)) {
    TypeAffichageListeArchi entree;
    entree.TypeArchi =
        FinitParSansCasseAscii(fichier, ".zip") ? TypeEnumereTypeArchi::Archive : TypeEnumereTypeArchi::Sauvegarde;
    entree.CheminCompletBase = fichier;
    std::string message;
    const std::string base = FichierARestaurer(entree, &message);
    if (!base.empty())
      OuvrirFichierBase(base, false);
    else
      AfficherMessageSimple(true, message, LireChaine(ExtracteurArchive_RS_TitreEchecDecompactage),
                            GenreMessageInformation, BoutonFermer);
  }
  ActualiserAffichage(true);
}

bool TFormServeurPrincipal::ServiceProgrammeInstalle() { return ServiceServeurInstalle(); }

bool TFormServeurPrincipal::OuvrirFichierBase(const std::string& AFichier, bool ANouvelleBaseAncienne) {
  // A served planning with its system service: only a base on a fixed local disk.
  TypeServeurDonnees entree;
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  if (serveurs && NumeroServeurServi() != 0 && serveurs->LireSiExiste(NumeroServeurServi(), entree) &&
      ServiceProgrammeInstalle() && TypeLecteur(PartieLecteur(AFichier)) != DRIVE_FIXED) {
    AfficherMessageSimple(true, LireChaine(MachineAEtatsServeurZK_RS_BaseSurLecteurReseau),
                          LireChaine(ZkServeurPrincipal_RS_OuvrirUneBase), GenreMessageInformation, BoutonFermer);
    return false;
  }
  TRef<IInstanciateurGestionNetBaseAffichee> instanciateur = GetInstanciateurGestionNetBaseAffichee();
  if (!instanciateur) return false;
  std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire = instanciateur->CreerGestionnaire(0);
  if (!gestionnaire) return false;
  if (!gestionnaire->FermerBaseAvecConfirmation(false)) return false;
  if (!gestionnaire->LireBase(AFichier)) return false;
  if (!ANouvelleBaseAncienne)
    if (IListeNetBases* liste = gestionnaire->ListeNetBases())
      if (liste->BaseDuRangUtilisable(0) && liste->BaseDuRangModifiee(0)) gestionnaire->Enregistrer();
  return true;
}

}  // namespace korvo
