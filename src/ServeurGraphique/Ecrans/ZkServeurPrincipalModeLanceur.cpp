#include "ServeurGraphique/Ecrans/ZkServeurPrincipalModeLanceur.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <filesystem>
#include <vector>

#include "CommunProduits/InfosDynamiques/MAJAutomatique.h"
#include "Librairies/ComposantsTransitoires/GuidePratique.h"
#include "Librairies/ComposantsTransitoires/PasswordDlgSkinee.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvGaugeInfinie.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/CommutateurService.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Reglages/MenuKorvo.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperLibrairies.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"
#include "Librairies/ReseauKorvo/ActionDifferee.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "ServeurGraphique/Demarrage/ControleurActiviteUtilisateur.h"
#include "ServeurGraphique/Demarrage/I_GestionLienControleur.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageAdmin.h"
#include "ServeurGraphique/Ecrans/BoutonVerrouillage.h"
#include "ServeurGraphique/Ecrans/CommandesAssistanceServeur.h"
#include "ServeurGraphique/Ecrans/CommandesEcransServeur.h"
#include "ServeurGraphique/Ecrans/ConfigAdminServicesWindows.h"
#include "ServeurGraphique/Ecrans/EcrAdministrationControleur.h"
#include "ServeurGraphique/Ecrans/EcrListeServeurDonneesModeLanceur.h"
#include "ServeurGraphique/Ecrans/EcrMotDePasse.h"
#include "ServeurGraphique/Ecrans/EcrParametresServeur.h"
#include "ServeurGraphique/Ecrans/EcrPropo.h"
#include "ServeurGraphique/Ecrans/ExecuteurTestsKorvo.h"
#include "ServeurGraphique/Ecrans/KvFicParametrageKorvo.h"
#include "ServeurGraphique/Ecrans/KvMainMenu.h"
#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"
#include "ServeurGraphique/Ecrans/ReglesServeurPrincipal.h"
#include "ServeurGraphique/Ecrans/SupLogo.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "http/OptionsWrapperCommunProduitsFichiersInternet.h"
#include "planning/impression/SupOptionsApplicationImpression.h"
#include "platform/RegistrePlateforme.h"
#include "serveur/FenetresProcessus.h"
#include "serveur/I_MachineAEtatsServeurZK.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/ImplInformationsMachineAEtats.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

TFormServeurPrincipalModeLanceur* GFenetre = nullptr;

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }
QString Texte(const TChaineRessource& AChaine) { return Q(LireChaine(AChaine)); }

// The menu bar, then the working area's band and container below the title line.
constexpr int kHauteurMenu = 22;
constexpr int kBord = 6;
constexpr int kHautContainer = 48;

TTablesAcces TablesAcces() { return {GetXiUtilisateur(), GetXiAffectationUtilisateur(), GetXiServeurDonnees()}; }

template <class E>
void AbonnerMethode(TGestionnaireInvocateursMultiples& AGestionnaire, TFormServeurPrincipalModeLanceur* AFenetre,
                    void (TFormServeurPrincipalModeLanceur::*AMethode)(const E&), bool AAbonner) {
  const TMethode<TGestionnaireEvenement<E>> ecouteur(AFenetre, AMethode);
  if (AAbonner)
    InvocateurEvenement<E>(AGestionnaire)->Ajouter(ecouteur);
  else
    InvocateurEvenement<E>(AGestionnaire)->Enlever(ecouteur);
}

// The trace's level: the value "Traces" of the server's key (0 without it).
int32_t NiveauTrace() {
  std::string valeur;
  if (plateforme::LireValeurRegistre(plateforme::TRacineRegistre::UtilisateurCourant, kCleTracesFenetreLanceur,
                                     "Traces", valeur) != plateforme::TResultatRegistre::Ok)
    return 0;
  try {
    return std::stoi(valeur);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

TFormServeurPrincipalModeLanceur* TFormServeurPrincipalModeLanceur::Instance() { return GFenetre; }

TFormServeurPrincipalModeLanceur::TFormServeurPrincipalModeLanceur(TGestionnaireInvocateursMultiples* AEvenements,
                                                                   const std::string& ADossierTravail, QWidget* AOwner)
    : QWidget(AOwner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      FEvenements(AEvenements),
      FDossierTravail(ADossierTravail) {
  GFenetre = this;
  setObjectName(QStringLiteral("FormServeurPrincipalModeLanceur"));
  setFixedSize(kLargeurFenetreLanceur, kHauteurFenetreLanceur);
  // 1. The composition's interfaces.
  FInformations = GetInformationsMachineAEtats();
  FUtilisateurConnecte = GetUtilisateurConnecte();
  FVerrouillage = GetVerrouillageAdministrationAuthentification();
  FMachine = GetMachineAEtatsServeurZK();

  FPanelPrincipal = new QWidget(this);
  FPanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  FPanelPrincipal->setAutoFillBackground(true);
  FLabelTitre = new QLabel(FPanelPrincipal);
  FLabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(19);
  police.setBold(true);
  FLabelTitre->setFont(police);
  FBtnConnecter = new TKvbsSkinButton(FPanelPrincipal);
  FBtnConnecter->setObjectName(QStringLiteral("BtnConnecter"));
  FBtnConnecter->setFixedSize(110, 25);
  FBtnConnecter->OnClick = [this](QWidget*) { BtnConnecterClick(); };
  FJauge = new TKvGaugeInfinie(FPanelPrincipal);
  FJauge->setObjectName(QStringLiteral("JaugeRechercheControleur"));
  FJauge->SetStartAuto(true);
  FJauge->SetCouleur(0x0000FF);
  FJauge->SetCouleurFond(0xFFFFFF);
  const bool debug = OptionsCommunProduits().Debug;
  FLabelEtatServeur = new QLabel(FPanelPrincipal);
  FLabelEtatServeur->setObjectName(QStringLiteral("LabelEtatServeur"));
  FLabelEtatServeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FLabelEtatServeur->setVisible(debug);
  FBtnControleur = new TKvFlatBoutonImage(FPanelPrincipal);
  FBtnControleur->setObjectName(QStringLiteral("BtnControleur"));
  FBtnControleur->resize(20, 20);
  FBtnControleur->ChargerImagePng("AccesControleur");
  FBtnControleur->setToolTip(Texte(ZkServeurPrincipalModeLanceur_RS_AdministrerControleur));
  FBtnControleur->OnClick = [this](QWidget*) { BtnControleurClick(); };
  FBoutonVerrou = new TKvFlatBoutonImage(FPanelPrincipal);
  FBoutonVerrou->setObjectName(QStringLiteral("BoutonVerrou"));
  FBoutonVerrou->resize(20, 20);
  // 4. The lock bound to its button (the countdown in debug mode only); a click comes here.
  if (auto* verrou = dynamic_cast<TVerrouillageAdmin*>(FVerrouillage.get()); verrou && FEvenements)
    FLienBoutonVerrou = std::make_unique<TBoutonVerrouillage>(*FEvenements, *verrou, *FBoutonVerrou, debug, false);
  FBoutonVerrou->OnClick = [this](QWidget*) {
    BoutonVerrouClick();
    if (FLienBoutonVerrou) FLienBoutonVerrou->Rafraichir();
  };

  // 2. The container: the settings frame, the list frame and the locked panel.
  FPanelContainer = new TKvSkinPanelArrondi(FPanelPrincipal);
  FPanelContainer->setObjectName(QStringLiteral("PanelContainer"));
  FZoneParametres = new QWidget(FPanelContainer);
  FZoneParametres->setObjectName(QStringLiteral("ZoneParametresServeur"));
  FFicheParametres = TKvCustomFrame::Creer<TFicheParametresServeur>(FZoneParametres);
  // The window's own button connects; an address or a port entered gives it the focus.
  FFicheParametres->SetBoutonConnecterVisible(false);
  FFicheParametres->OnParametresChanges = [this] { FBtnConnecter->setFocus(); };
  FFicheParametres->ControleAcces = [this] { return VerifierLoginAdministrateur(false, std::nullopt, false, false); };
  FFrameListe = new TFrameListeServeurDonneesModeLanceur(FPanelContainer);
  FPanelVerrouille = new TKvSkinPanelArrondi(FPanelContainer);
  FPanelVerrouille->setObjectName(QStringLiteral("SkinPanelArrondi"));
  auto* verrou = new QLabel(Texte(ReglesFenetreLanceur_RS_ServeurVerrouille), FPanelVerrouille);
  verrou->setObjectName(QStringLiteral("LabelServeurVerrouille"));
  verrou->setAlignment(Qt::AlignCenter);
  verrou->setFont(police);
  // 5. The product's logo in the locked panel, in place of its caption when there is one.
  auto* logo = new QLabel(FPanelVerrouille);
  logo->setObjectName(QStringLiteral("Logo"));
  logo->setAlignment(Qt::AlignCenter);
  {
    TGestionLogo gestion;
    const QImage& image = gestion.GetGraphic();
    if (!image.isNull()) {
      logo->setPixmap(QPixmap::fromImage(image));
      verrou->setVisible(false);
    }
  }
  FPanelVerrouille->setVisible(false);
  FFrameListe->setVisible(false);

  // 3. The lock's and the machine's events.
  if (FEvenements) {
    FEvenements->GetInvocateur<void(const TNotificationChangementVerrouillageIU&)>()->Ajouter(
        TMethode<void(const TNotificationChangementVerrouillageIU&)>(
            this, &TFormServeurPrincipalModeLanceur::SurChangementVerrouillage));
    AbonnerMethode(*FEvenements, this, &TFormServeurPrincipalModeLanceur::SurChangementEtatMachine, true);
  }
  // 7. The menus, the trace, the refresher.
  CreerMenus();
  if (!FDossierTravail.empty()) {
    const fs::path fichier = fs::path(FDossierTravail) / "Debug" / kNomTraceFenetreLanceur;
    const int32_t niveau = NiveauTrace();
    std::error_code erreur;
    if (niveau > 0 && fs::exists(fichier, erreur)) fs::remove(fichier, erreur);
    FTrace = std::make_unique<TTraceSimple>(kNomTraceFenetreLanceur, fichier.string(), true, 1, false);
    FTrace->Activer(niveau);
  }
  FActualisateur = std::make_unique<TActionDifferee>(kDelaiRafraichissementLanceurMs, [this] { Rafraichir(true); });
  // 8. The launcher serves no data server.
  if (TBaseXiUTI* base = GetBaseXiUTI()) base->SetIdentifiantServeurDonneesCourant({});
  Rafraichir({}, nullptr, 0);
}

TFormServeurPrincipalModeLanceur::~TFormServeurPrincipalModeLanceur() {
  FEnDestruction = true;
  if (FEvenements) {
    FEvenements->GetInvocateur<void(const TNotificationChangementVerrouillageIU&)>()->Enlever(
        TMethode<void(const TNotificationChangementVerrouillageIU&)>(
            this, &TFormServeurPrincipalModeLanceur::SurChangementVerrouillage));
    AbonnerMethode(*FEvenements, this, &TFormServeurPrincipalModeLanceur::SurChangementEtatMachine, false);
  }
  SetClientControleur(nullptr);
  FLienBoutonVerrou.reset();
  if (FActualisateur) FActualisateur->Annuler();
  FActualisateur.reset();
  if (GFenetre == this) GFenetre = nullptr;
}

void TFormServeurPrincipalModeLanceur::CreerMenus() {
  FMenu = new TKvMainMenu(this);
  FMenu->setObjectName(QStringLiteral("MenuServeur"));
  AppliquerReglagesFenetreServeur(*FMenu);
  auto item = [this](QMenu* AMenu, const char* ANom, const TChaineRessource& ATexte, std::function<void()> AAction) {
    QAction* a = AMenu->addAction(Texte(ATexte));
    a->setObjectName(QString::fromLatin1(ANom));
    if (AAction)
      connect(a, &QAction::triggered, this, std::move(AAction));
    else {
      // Not in this program yet: shown disabled, its hint says so.
      a->setEnabled(false);
      a->setToolTip(Texte(ZkServeurPrincipalModeLanceur_RS_NonDisponible));
    }
    return a;
  };
  TKvPopupMenu* fichier = FMenu->AjouterMenu(Texte(ZkServeurPrincipalModeLanceur_RS_Fichier));
  item(fichier, "CmdActiverRechercheControleur", ReglesFenetreLanceur_RS_RelancerConnexion,
       [this] { BtnConnecterControleurClick(); });
  TKvPopupMenu* utilitaires = FMenu->AjouterSousMenu(fichier, Texte(ZkServeurPrincipalModeLanceur_RS_Utilitaires));
  item(utilitaires, "CmdModifierMotDePasse", ZkServeurPrincipalModeLanceur_RS_ModifierMotDePasse,
       [this] { EditerMotDePasse(this); });
  fichier->addSeparator();
  QAction* quitter = item(fichier, "ServeurMenuQuitter", ZkServeurPrincipalModeLanceur_RS_Quitter, [this] { close(); });
  quitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  addAction(quitter);

  TKvPopupMenu* internet = FMenu->AjouterMenu(Texte(ZkServeurPrincipalModeLanceur_RS_Internet));
  internet->setObjectName(QStringLiteral("MenuInternet"));
  item(internet, "CmdMessagerieElectronique", ZkServeurPrincipalModeLanceur_RS_Messagerie,
       [this] { CmdMessagerieElectroniqueClick(); });
  item(internet, "CmdGererProfilMessagerie", ZkServeurPrincipalModeLanceur_RS_ProfilsMessagerie,
       [this] { CmdGererProfilMessagerieClick(); });

  TKvPopupMenu* assistance = FMenu->AjouterMenu(Texte(ZkServeurPrincipalModeLanceur_RS_Assistance));
  assistance->setObjectName(QStringLiteral("MenuAssistance"));
  item(assistance, "CmdMAJZK", ZkServeurPrincipalModeLanceur_RS_MettreAJour, [this] { CmdMAJZKClick(); });
  item(assistance, "CmdActiverDesactiverMAJAuto", ReglesFenetreLanceur_RS_ActiverMajAuto,
       [this] { CmdActiverDesactiverMAJAutoClick(); });
  item(assistance, "CmdAfficherJournalEvenements", ZkServeurPrincipalModeLanceur_RS_Journal,
       [] { CommandesAssistanceServeur().AfficherJournalEvenements(); });
  assistance->addSeparator();
  item(assistance, "CmdMessagerieElectronique2", ZkServeurPrincipalModeLanceur_RS_Messagerie,
       [this] { CmdMessagerieElectroniqueClick(); });
  item(assistance, "CmdGererProfilMessagerie2", ZkServeurPrincipalModeLanceur_RS_ProfilsMessagerie,
       [this] { CmdGererProfilMessagerieClick(); });
  item(assistance, "CmdConfigurationAdminWindows", ZkServeurPrincipalModeLanceur_RS_ConfigurationAdmin,
       [] { LancerConfigurationProxy(); });
  item(assistance, "CmdExplorerRepertoireStockage", ZkServeurPrincipalModeLanceur_RS_FichiersConfiguration, [this] {
    if (TRef<IInformationApplication> information = GetInformationApplication())
      OuvrirDocument(this, information->GetRepertoireDonnees());
  });
  assistance->addSeparator();
  item(assistance, "CmdConsulterGuidePratique", ZkServeurPrincipalModeLanceur_RS_Guide, [] {
    if (TRef<IInformationApplication> information = GetInformationApplication())
      OuvrirGuidePratique(InfosGuidePratique(*information), nullptr);
  });
  assistance->setToolTipsVisible(true);
  internet->setToolTipsVisible(true);

  TKvPopupMenu* aide = FMenu->AjouterMenu(Texte(ZkServeurPrincipalModeLanceur_RS_Aide));
  item(aide, "AProposClick", ZkServeurPrincipalModeLanceur_RS_APropos, [this] { AfficherAPropos(this); });

  TKvPopupMenu* interne = FMenu->AjouterMenu(Texte(ZkServeurPrincipalModeLanceur_RS_MenuInterne));
  interne->menuAction()->setObjectName(QStringLiteral("CmdMenuKORVO"));
  interne->menuAction()->setVisible(TMenuKorvo::EstVisible());
  item(interne, "CmdDebugOptions", ZkServeurPrincipalModeLanceur_RS_OptionsDebug,
       [this] { AfficherOptionsDebug(this); });
  item(interne, "CmdDeclencherException", ZkServeurPrincipalModeLanceur_RS_DeclencherException, [] {});
  item(interne, "CmdTestServicesBaseUtilisateurs", ZkServeurPrincipalModeLanceur_RS_TestServices, [] {
    if (TBaseXiUTI* base = GetBaseXiUTI()) ExecuterTestsServicesBaseUtilisateurs(base, "Utilisateurs");
  });
}

QAction* TFormServeurPrincipalModeLanceur::Commande(const char* ANom) const {
  return FMenu->findChild<QAction*>(QString::fromLatin1(ANom));
}

void TFormServeurPrincipalModeLanceur::SetClientControleur(IGestionLienControleur* AModule) {
  if (FClientControleur) AbonnerClient(false);
  FClientControleur = TRef<IGestionLienControleur>(AModule);
  if (FClientControleur) AbonnerClient(true);
}

void TFormServeurPrincipalModeLanceur::AbonnerClient(bool AAbonner) {
  TGestionnaireInvocateursMultiples& g = FClientControleur->Client().GetGestionnaireEvenements();
  using F = TFormServeurPrincipalModeLanceur;
  AbonnerMethode(g, this, &F::SurActivationClient, AAbonner);
  AbonnerMethode(g, this, &F::SurActivationTcp, AAbonner);
  AbonnerMethode(g, this, &F::SurChangementBase, AAbonner);
  AbonnerMethode(g, this, &F::SurCommunicationPrete, AAbonner);
  AbonnerMethode(g, this, &F::SurDeconnexion, AAbonner);
  AbonnerMethode(g, this, &F::SurMauvaisFormat, AAbonner);
  AbonnerMethode(g, this, &F::SurDeconnexionApplicatif, AAbonner);
  AbonnerMethode(g, this, &F::SurErreurSocket, AAbonner);
  AbonnerMethode(g, this, &F::SurVersionIncompatible, AAbonner);
  AbonnerMethode(g, this, &F::SurReponseLogin, AAbonner);
}

void TFormServeurPrincipalModeLanceur::SetContexte(const TContexteVerbesLanceur* AContexte,
                                                   IServicesSystemePlanning* AServices) {
  FContexte = AContexte;
  // An opened planning ends the launcher.
  FFrameListe->SetContexte(AContexte, AServices, [this] {
    hide();
    if (FTerminer) FTerminer();
  });
}

bool TFormServeurPrincipalModeLanceur::Verrouille() { return FVerrouillage && FVerrouillage->EstVerrouille(); }

TypeEtatZkServeur TFormServeurPrincipalModeLanceur::EtatMachine() {
  return FMachine ? FMachine->GetEtat() : EHS_DeconnecteDuControleur;
}

bool TFormServeurPrincipalModeLanceur::TcpConnecte() {
  return FClientControleur && FClientControleur->Client().EstActif();
}

bool TFormServeurPrincipalModeLanceur::ClientActif() {
  return FClientControleur && (FClientControleur->Client().EstActif() || FClientControleur->Client().EstUdpActif());
}

void TFormServeurPrincipalModeLanceur::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  FMenu->setGeometry(0, 0, width(), kHauteurMenu);
  FPanelPrincipal->setGeometry(0, kHauteurMenu, width(), height() - kHauteurMenu);
  const int largeur = FPanelPrincipal->width();
  const int hauteur = FPanelPrincipal->height();
  FLabelTitre->setGeometry(kBord + 4, kBord + 4, 480, 28);
  FBtnConnecter->move(largeur - kBord - 4 - FBtnConnecter->width(), kBord + 6);
  FJauge->setGeometry(FBtnConnecter->x() - 130, kBord + 12, 120, 14);
  // In debug mode the controller button leaves room for the lock's countdown.
  const int decalage = OptionsCommunProduits().Debug ? 40 : 0;
  FBoutonVerrou->move(FJauge->x() - 28, kBord + 9);
  FBtnControleur->move(FBoutonVerrou->x() - 26 - decalage, kBord + 9);
  FLabelEtatServeur->setGeometry(FBtnControleur->x() - 8 - 200, kBord + 8, 200, 20);
  FPanelContainer->setGeometry(kBord, kHautContainer, largeur - 2 * kBord, hauteur - kHautContainer - kBord);
  const QRect interieur(0, 0, FPanelContainer->width(), FPanelContainer->height());
  FZoneParametres->setGeometry(interieur);
  FFicheParametres->setGeometry(interieur.adjusted(4, 4, -4, -4));
  FFrameListe->setGeometry(interieur.adjusted(4, 4, -4, -4));
  PlacerPanelVerrouille();
}

void TFormServeurPrincipalModeLanceur::PlacerPanelVerrouille() {
  // Top 0, left 8, the container's width less 16 and its height less 8.
  FPanelVerrouille->setGeometry(8, 0, FPanelContainer->width() - 16, FPanelContainer->height() - 8);
  for (const char* nom : {"LabelServeurVerrouille", "Logo"})
    if (auto* l = FPanelVerrouille->findChild<QLabel*>(QString::fromLatin1(nom)))
      l->setGeometry(0, 0, FPanelVerrouille->width(), FPanelVerrouille->height());
}

void TFormServeurPrincipalModeLanceur::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  if (FAffiche) return;
  FAffiche = true;
  if (FTrace) FTrace->Tracer("FormShow");
  // The settings first, the lock open.
  if (FVerrouillage) FVerrouillage->SetVerrouille(false);
  if (FMachine) Rafraichir(true);
}

void TFormServeurPrincipalModeLanceur::Rafraichir(bool AMaintenant) {
  if (!AMaintenant) {
    if (FActualisateur) FActualisateur->ArmerLancement();
    return;
  }
  if (FEnDestruction || FEnRafraichissement) return;
  FEnRafraichissement = true;
  TEntreesFenetreLanceur e;
  e.Etat = EtatMachine();
  e.Verrouille = Verrouille();
  e.TcpConnecte = TcpConnecte();
  e.ClientActif = ClientActif();
  e.MajAutomatique = LireMAJAutomatique();
  if (TRef<IInformationApplication> information = GetInformationApplication()) e.Lecteur = information->GetLecteur();
  // The link down: an in-place entry ends, the settings show.
  if (!e.TcpConnecte) TerminerSaisieEnCours(false);
  Rafraichir(e, GetBaseXiUTI(), FUtilisateurConnecte ? FUtilisateurConnecte->GetNumeroUtilisateur() : 0);
  MaJBarreTitre();
  FEnRafraichissement = false;
}

void TFormServeurPrincipalModeLanceur::Rafraichir(const TEntreesFenetreLanceur& AEntrees, TBaseXiUTI* ABase,
                                                  uint32_t AUtilisateur) {
  FEtat = EtatFenetreLanceur(AEntrees);
  FBtnControleur->setEnabled(FEtat.BtnControleurActif);
  FJauge->setVisible(FEtat.JaugeVisible);
  FBtnConnecter->SetCaption(Q(FEtat.LibelleConnecter));
  FLabelTitre->setText(Q(FEtat.Titre));
  QPalette palette = FLabelTitre->palette();
  palette.setColor(QPalette::WindowText, FEtat.TitreNoir ? QColor(Qt::black) : QColor(0x2E, 0x6E, 0x9E));
  FLabelTitre->setPalette(palette);
  FLabelEtatServeur->setText(Q(NomEtatZkServeur(AEntrees.Etat)));
  FPanelVerrouille->setVisible(FEtat.Zone == TypeZoneFenetreLanceur::Verrouillee);
  FZoneParametres->setVisible(FEtat.Zone == TypeZoneFenetreLanceur::Parametres);
  FFrameListe->setVisible(FEtat.Zone == TypeZoneFenetreLanceur::Liste);
  if (FEtat.Zone == TypeZoneFenetreLanceur::Liste) FFrameListe->Actualiser(ABase, AUtilisateur);
  if (FEtat.Zone == TypeZoneFenetreLanceur::Parametres) FFicheParametres->Actualiser();
  MaJMenus();
}

void TFormServeurPrincipalModeLanceur::MaJMenus() {
  if (QAction* a = Commande("CmdActiverRechercheControleur")) a->setText(Q(FEtat.LibelleRecherche));
  if (QAction* a = Commande("CmdModifierMotDePasse")) a->setEnabled(FEtat.MotDePasseActif);
  for (const char* nom : {"CmdGererProfilMessagerie", "CmdGererProfilMessagerie2"})
    if (QAction* a = Commande(nom)) a->setEnabled(FEtat.ProfilsActifs);
  for (const char* nom : {"CmdMAJZK", "CmdActiverDesactiverMAJAuto"})
    if (QAction* a = Commande(nom)) a->setVisible(FEtat.MiseAJourVisible);
  if (QAction* a = Commande("CmdMAJZK")) a->setEnabled(FEtat.MiseAJourActive);
  if (QAction* a = Commande("CmdActiverDesactiverMAJAuto")) a->setText(Q(FEtat.LibelleMajAuto));
}

void TFormServeurPrincipalModeLanceur::MaJBarreTitre() {
  if (FEnMajTitre) return;
  FEnMajTitre = true;
  std::string utilisateur;
  if (TXiUtilisateur* utilisateurs = GetXiUtilisateur())
    if (const uint32_t n = FUtilisateurConnecte ? FUtilisateurConnecte->GetNumeroUtilisateur() : 0)
      utilisateur = utilisateurs->NomAffichage(n);
  MaJBarreTitre(FTexteVersion, utilisateur);
  FEnMajTitre = false;
}

void TFormServeurPrincipalModeLanceur::MaJBarreTitre(const std::string& ATexteVersion,
                                                     const std::string& AUtilisateur) {
  setWindowTitle(Q(BarreTitreLanceur(ATexteVersion, AUtilisateur)));
}

// ---- Handlers ----

bool TFormServeurPrincipalModeLanceur::FormCloseQuery() {
  if (TerminerSaisieEnCours(false)) return false;
  if (!FermetureAvecControleAcces(EtatMachine())) return true;
  return VerifierLoginAdministrateur(false, std::nullopt, true, true);
}

void TFormServeurPrincipalModeLanceur::closeEvent(QCloseEvent* AEvent) {
  if (!FormCloseQuery()) {
    AEvent->ignore();
    return;
  }
  AEvent->accept();
  if (FTerminer) FTerminer();
}

void TFormServeurPrincipalModeLanceur::BtnConnecterClick() {
  if (FMachine) FMachine->SetSuspendreDemande(false);
  // The access check only when connected to a controller whose user base holds a user.
  BasculerConnexion(!(TcpConnecte() && ExisteUtilisateur(TablesAcces())));
}

void TFormServeurPrincipalModeLanceur::BtnConnecterControleurClick() { BasculerConnexion(!TcpConnecte()); }

void TFormServeurPrincipalModeLanceur::BasculerConnexion(bool ASansControle) {
  if (!ASansControle && !VerifierLoginAdministrateur(false, std::nullopt, false, true)) return;
  if (FMachine) FMachine->SetEtat(ClientActif() ? EHS_SuspendreRecherche : EHS_DeconnecteDuControleur);
  Rafraichir(true);
}

bool TFormServeurPrincipalModeLanceur::DemanderConnexion(uint8_t AMode, const std::string& APlanning,
                                                         uint32_t& AUtilisateur) {
  return ConfirmerIdentite(APlanning, AMode, false, AUtilisateur);
}

bool TFormServeurPrincipalModeLanceur::VerifierLoginAdministrateur(bool ASuperUtilisateur,
                                                                   std::optional<uint32_t> AServeur,
                                                                   bool ASansRafraichir, bool ARafraichir) {
  if (FTrace) {
    FTrace->Tracer(LireChaine(ZkServeurPrincipalModeLanceur_RS_TraceEntree));
    FTrace->Indenter();
  }
  const auto fin = [this](bool AAccorde) {
    if (FTrace) {
      FTrace->Desindenter();
      FTrace->Tracer(LireChaine(ZkServeurPrincipalModeLanceur_RS_TraceSortie));
    }
    return AAccorde;
  };
  const TTablesAcces tables = TablesAcces();
  if (!Verrouille()) {
    // The identification pair names the connected user.
    ConnecterUtilisateurDuLogin(tables, FInformations.get(), FUtilisateurConnecte.get());
    const uint32_t utilisateur = FUtilisateurConnecte ? FUtilisateurConnecte->GetNumeroUtilisateur() : 0;
    if (DroitsSuffisants(tables, utilisateur, ASuperUtilisateur, AServeur)) return fin(true);
    Informer(
        {LireChaine(ZkServeurPrincipal_RS_AccesImpossible), LireChaine(ZkServeurPrincipal_RS_DroitsInsuffisants), 0});
    return fin(false);
  }
  // Locked: the login dialog. An empty or missing user table grants nothing.
  if (!IdentifierAcces(
          tables, ASuperUtilisateur, AServeur,
          [this](uint8_t AMode, const std::string& APlanning, uint32_t& AUtilisateur) {
            return DemanderConnexion(AMode, APlanning, AUtilisateur);
          },
          FInformations.get(), FUtilisateurConnecte.get(), FVerrouillage.get()))
    return fin(false);
  if (ARafraichir && !ASansRafraichir) Rafraichir(true);
  return fin(true);
}

void TFormServeurPrincipalModeLanceur::BoutonVerrouClick() {
  if (TerminerSaisieEnCours(false)) return;
  if (Verrouille()) {
    if (!VerifierLoginAdministrateur(false, std::nullopt, true, false)) return;
    Rafraichir(true);
    Rafraichir(false);
    return;
  }
  if (FVerrouillage) FVerrouillage->SetVerrouille(true);
  Rafraichir(true);
}

void TFormServeurPrincipalModeLanceur::CmdMessagerieElectroniqueClick() {
  CommandesAssistanceServeur().EnvoyerCourrierAssistance();
}

void TFormServeurPrincipalModeLanceur::CmdGererProfilMessagerieClick() {
  if (!VerifierLoginAdministrateur(true, std::nullopt, false, true)) return;
  CommandesAssistanceServeur().GererProfilsMessagerie(true);
}

void TFormServeurPrincipalModeLanceur::CmdMAJZKClick() {
  if (!VerifierLoginAdministrateur(false, std::nullopt, false, true)) return;
  const std::optional<TypeVersion> version = VersionControleur();
  if (version && CommandesAssistanceServeur().MettreAJour(*version)) close();
}

std::optional<TypeVersion> TFormServeurPrincipalModeLanceur::VersionControleur() {
  if (!FClientControleur || !FClientControleur->Client().Presentation()) return std::nullopt;
  return static_cast<TypeVersion>(FClientControleur->Client().Presentation()->VersionServeur);
}

void TFormServeurPrincipalModeLanceur::CmdActiverDesactiverMAJAutoClick() {
  if (!VerifierLoginAdministrateur(false, std::nullopt, false, true)) return;
  CommandesAssistanceServeur().BasculerMAJAutomatique();
  Rafraichir(true);
}

void TFormServeurPrincipalModeLanceur::BtnControleurClick() {
  if (!VerifierLoginAdministrateur(false, std::nullopt, false, true)) return;
  OuvrirAdministrationControleur(FClientControleur.get(), FUtilisateurConnecte.get());
}

int32_t TFormServeurPrincipalModeLanceur::Questionner(const TMessageFenetreLanceur& AQuestion) {
  return AfficherMessageSimpleAvecDelai(AQuestion.Texte, AQuestion.Titre, AQuestion.DelaiMs, GenreMessageConfirmation,
                                        BoutonOui | BoutonNon);
}

void TFormServeurPrincipalModeLanceur::Informer(const TMessageFenetreLanceur& AMessage) {
  if (AMessage.DelaiMs > 0)
    AfficherMessageSimpleAvecDelai(AMessage.Texte, AMessage.Titre, AMessage.DelaiMs, GenreMessageInformation,
                                   BoutonFermer);
  else
    AfficherMessageSimple(true, AMessage.Texte, AMessage.Titre, GenreMessageInformation, BoutonFermer);
}

// ---- Events ----

void TFormServeurPrincipalModeLanceur::SurChangementVerrouillage(const TNotificationChangementVerrouillageIU&) {
  Rafraichir(false);
  if (FLienBoutonVerrou) FLienBoutonVerrou->Rafraichir();
  MaJBarreTitre();
}

void TFormServeurPrincipalModeLanceur::SurChangementEtatMachine(
    const TEvenementChangementEtatMachineAEtatsServeurZK& AEvenement) {
  if (FTrace)
    FTrace->FormatterEtTracer(LireChaine(ZkServeurPrincipalModeLanceur_RS_TraceChangementEtat),
                              {NomEtatZkServeur(AEvenement.AAncien), NomEtatZkServeur(AEvenement.ANouveau)});
  if (FEnDestruction) return;
  Rafraichir(false);
  MaJBarreTitre();
}

void TFormServeurPrincipalModeLanceur::SurActivationClient(const TEvenementChangementActivationUdp&) {
  Rafraichir(false);
}

void TFormServeurPrincipalModeLanceur::SurActivationTcp(const TEvenementChangementActivationTcp&) {
  // The application's other windows close (the process's registered windows; this one is kept).
  FermerFenetresOuvertes();
  Rafraichir(false);
}

void TFormServeurPrincipalModeLanceur::SurCommunicationPrete(const TEvenementCommunicationTcpPrete& AEvenement) {
  if (FClientControleur && AEvenement.IdentConnexion == FClientControleur->Client().GetIdentConnexionDirecte())
    Rafraichir(false);
}

void TFormServeurPrincipalModeLanceur::SurChangementBase(const TEvenementChangementBaseUtilisateurs&) {
  Rafraichir(false);
}

void TFormServeurPrincipalModeLanceur::SurDeconnexion(const TEvenementDeconnexionServeur&) {
  TerminerSaisieEnCours(false);
  Rafraichir(true);
}

void TFormServeurPrincipalModeLanceur::SurErreurSocket(const TEvenementErreurSocketTCP& AEvenement) {
  TMessageFenetreLanceur question;
  if (!QuestionErreurSocket(AEvenement.Genre, AEvenement.CodeErreur, question)) return;
  const TypeEtatZkServeur etat = EtatApresErreurSocket(Questionner(question));
  if (FMachine) FMachine->SetEtat(etat);
  Rafraichir(true);
}

void TFormServeurPrincipalModeLanceur::SurDeconnexionApplicatif(const TEvenementDeconnexionApplicatif& AEvenement) {
  TerminerSaisieEnCours(false);
  TMessageFenetreLanceur message;
  bool suspendre = false;
  const bool texte = MessageDeconnexionApplicatif(AEvenement.Genre, message, suspendre);
  if (suspendre && FMachine) FMachine->SetSuspendreDemande(true);
  if (texte) Informer(message);
  FermerFenetresOuvertes();
}

void TFormServeurPrincipalModeLanceur::SurReponseLogin(const TEvenementReponseLogin& AEvenement) {
  TMessageFenetreLanceur message;
  if (MessageReponseLogin(AEvenement.ACode, CommutateurService(), message)) Informer(message);
}

void TFormServeurPrincipalModeLanceur::SurVersionIncompatible(const TEvenementVersionServeurIncompatible& AEvenement) {
  TRef<IInformationApplication> information = GetInformationApplication();
  const std::string produit = information ? information->GetNomProduit() : std::string();
  const std::string versionControleur =
      information ? information->VersionEnChaine(TypeVersion(AEvenement.Version), 4, uint32_t{2}) : std::string();
  const std::string versionProgramme = information ? information->VersionEnChaine(4, uint32_t{2}) : std::string();
  Informer(MessageVersionIncompatible(AEvenement.Version.NomApplication.Texte(), produit, versionControleur,
                                      versionProgramme));
}

void TFormServeurPrincipalModeLanceur::SurMauvaisFormat(const TEvenementMauvaisFormatEchangeDonnees&) {
  TRef<IInformationApplication> information = GetInformationApplication();
  Informer(MessageMauvaisFormat(information ? information->VersionEnChaine(4, uint32_t{2}) : std::string()));
}

}  // namespace korvo
