#include "CommunProduits/ConfigAdminEcrans/FrameConfigAdminWindows.h"

#include <ifaddrs.h>
#include <sys/socket.h>

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QIntValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <tuple>

#include "CommunProduits/ConfigAdmin/ActionServiceWindows.h"
#include "CommunProduits/ConfigAdmin/AdministrateurWindows.h"
#include "CommunProduits/ConfigAdmin/DroitsDossierService.h"
#include "CommunProduits/ConfigAdmin/EditeurAcl.h"
#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "CommunProduits/ConfigAdmin/TestParametresInternet.h"
#include "CommunProduits/ConfigAdminEcrans/FicheConfigAdminWindows.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Http/ConfigurationHttpMachine.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

namespace korvo {

namespace {

constexpr TColor kCouleurFiltre = 12639424;  // light green
constexpr const char* kAclNouvelleReservation = "g:users:x";
constexpr const char* kPrefixeParDefaut = "http://+:80/";

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// The IP families present on the machine's interfaces.
void FamillesPresentes(bool& AIPv4, bool& AIPv6) {
  AIPv4 = AIPv6 = false;
  ifaddrs* liste = nullptr;
  if (getifaddrs(&liste) != 0) return;
  for (ifaddrs* i = liste; i; i = i->ifa_next) {
    if (!i->ifa_addr) continue;
    if (i->ifa_addr->sa_family == AF_INET) AIPv4 = true;
    if (i->ifa_addr->sa_family == AF_INET6) AIPv6 = true;
  }
  freeifaddrs(liste);
}

int32_t NombreLignes(const std::string& ATexte) {
  int32_t n = 1;
  for (size_t p = ATexte.find("\r\n"); p != std::string::npos; p = ATexte.find("\r\n", p + 2)) ++n;
  return n;
}

std::string Environnement(const char* ANom) {
  const char* v = std::getenv(ANom);
  return v && *v ? v : LireChaine(FrameConfigAdminWindows_RS_Vide);
}

// A column whose cells draw the texts of a function of the data row (titles the column's title).
void AjouterColonneTexte(TKvSkinListe* AListe, const std::string& ANom, int32_t ALargeur, const std::string& ATitre,
                         std::function<std::string(int32_t)> ATexte, std::function<TColor(int32_t)> AFond,
                         std::string ACreation = {}) {
  const auto titre = [ATitre](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
    DessinerTexteAvecMarges(g->GetCanvas(), r, 2, 2, Q(ATitre), Qt::AlignHCenter | Qt::AlignVCenter);
  };
  const auto creation = [ACreation](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
    DessinerTexteAvecMarges(g->GetCanvas(), r, 2, 2, Q(ACreation), Qt::AlignLeft | Qt::AlignVCenter);
  };
  const auto cellule = [AListe, ATexte, AFond](TVeskStringList* g, int32_t, int32_t ARow, QRect& r,
                                               TListVeskDrawState AEtat) {
    const int32_t ligne = ARow - AListe->FixedRows();
    TCanvasListe& cv = g->GetCanvas();
    const TColor avant = cv.CouleurBrosse;
    if (AFond && !AEtat.Contient(TListVeskDrawStateItem::gdSelected))
      if (const TColor fond = AFond(ligne); fond != 0) cv.CouleurBrosse = fond;
    // One line of the text per row height.
    cv.FillRect(r);
    const QStringList lignes = Q(ATexte(ligne)).split(QStringLiteral("\r\n"));
    const int hauteur = AListe->DefaultRowHeight();
    for (int i = 0; i < lignes.size(); ++i)
      DessinerTexteAvecMarges(cv, QRect(r.left(), r.top() + i * hauteur, r.width(), hauteur), 2, 2, lignes[i],
                              Qt::AlignLeft | Qt::AlignTop);
    cv.CouleurBrosse = avant;
  };
  AListe->AjouterColonneProcedures(ANom, ALargeur, titre, creation, cellule, nullptr, ATitre);
}

}  // namespace

TypeEnvironnementFrameConfigAdmin TypeEnvironnementFrameConfigAdmin::DeLaMachine() {
  TypeEnvironnementFrameConfigAdmin e;
  e.Administrateur = EstAdministrateurWindows();
  FamillesPresentes(e.IPv4, e.IPv6);
  return e;
}

TFrameConfigAdminWindows::TFrameConfigAdminWindows(QWidget* AOwner)
    : TFrameConfigAdminWindows(AOwner, TypeEnvironnementFrameConfigAdmin::DeLaMachine()) {}

TFrameConfigAdminWindows::TFrameConfigAdminWindows(QWidget* AOwner,
                                                   const TypeEnvironnementFrameConfigAdmin& AEnvironnement)
    : TKvSkinFrame(AOwner),
      FEstAdministrateur(AEnvironnement.Administrateur),
      FIPv4(AEnvironnement.IPv4),
      FIPv6(AEnvironnement.IPv6) {
  setObjectName(QStringLiteral("FrameConfigAdminWindows"));
  Construire();
  ConstruireListes();
  ActiverControles();
  FListeReservations->Grille()->viewport()->installEventFilter(this);
  FListeLiaisons->Grille()->viewport()->installEventFilter(this);
  Rafraichir();
}

void TFrameConfigAdminWindows::Construire() {
  auto* disposition = new QVBoxLayout(this);
  FOnglets = new QTabWidget(this);
  FOnglets->setObjectName(QStringLiteral("Onglets"));
  disposition->addWidget(FOnglets);
  const std::string attention = "\r\n" + LireChaine(FrameConfigAdminWindows_RS_Attention);

  FOngletReservations = new QWidget(FOnglets);
  FOngletReservations->setObjectName(QStringLiteral("OngletReservations"));
  auto* reservations = new QVBoxLayout(FOngletReservations);
  FLabelReservations = new QLabel(FOngletReservations);
  FLabelReservations->setObjectName(QStringLiteral("LabelExplicationReservations"));
  FLabelReservations->setWordWrap(true);
  FLabelReservations->setText(Q(LireChaine(FrameConfigAdminWindows_RS_ExplicationReservations) + attention));
  reservations->addWidget(FLabelReservations);
  FListeReservations = new TKvSkinListe(FOngletReservations);
  FListeReservations->setObjectName(QStringLiteral("ListeReservations"));
  reservations->addWidget(FListeReservations, 1);
  FOnglets->addTab(FOngletReservations, Q(LireChaine(FrameConfigAdminWindows_RS_OngletReservations)));

  FOngletLiaisons = new QWidget(FOnglets);
  FOngletLiaisons->setObjectName(QStringLiteral("OngletLiaisons"));
  auto* liaisons = new QVBoxLayout(FOngletLiaisons);
  FLabelLiaisons =
      new QLabel(Q(LireChaine(FrameConfigAdminWindows_RS_ExplicationLiaisons) + attention), FOngletLiaisons);
  FLabelLiaisons->setObjectName(QStringLiteral("LabelExplicationLiaisons"));
  FLabelLiaisons->setWordWrap(true);
  liaisons->addWidget(FLabelLiaisons);
  auto* import = new QGroupBox(QStringLiteral("Importer des certificats"), FOngletLiaisons);
  import->setObjectName(QStringLiteral("GroupBoxImport"));
  auto* ligneImport = new QHBoxLayout(import);
  FEdNomFichier = new QLineEdit(import);
  FEdNomFichier->setObjectName(QStringLiteral("EdNomFichier"));
  FBtnParcourir = new QPushButton(QStringLiteral("Parcourir ..."), import);
  FBtnParcourir->setObjectName(QStringLiteral("BtnParcourir"));
  FEdMotDePasse = new QLineEdit(import);
  FEdMotDePasse->setObjectName(QStringLiteral("EdMotDePasse"));
  FEdMotDePasse->setEchoMode(QLineEdit::Password);
  FEdMotDePasse->setPlaceholderText(QStringLiteral("Mot de passe"));
  FBtnImporterCertificats = new QPushButton(QStringLiteral("Importer"), import);
  FBtnImporterCertificats->setObjectName(QStringLiteral("BtnImporterCertificats"));
  ligneImport->addWidget(FEdNomFichier, 1);
  ligneImport->addWidget(FBtnParcourir);
  ligneImport->addWidget(FEdMotDePasse);
  ligneImport->addWidget(FBtnImporterCertificats);
  liaisons->addWidget(import);
  auto* creation = new QGroupBox(QStringLiteral("Créer des liaisons"), FOngletLiaisons);
  creation->setObjectName(QStringLiteral("GroupBoxCreation"));
  auto* ligneCreation = new QHBoxLayout(creation);
  FEdPortTcp = new QLineEdit(QStringLiteral("443"), creation);
  FEdPortTcp->setObjectName(QStringLiteral("EdPortTcp"));
  FEdPortTcp->setValidator(new QIntValidator(1, 65535, FEdPortTcp));
  FBtnCreerLiaisons = new QPushButton(creation);
  FBtnCreerLiaisons->setObjectName(QStringLiteral("BtnCreerLiaisons"));
  FBtnCreerLiaisons->setText(Q(LireChaine(FIPv4 && FIPv6 ? FrameConfigAdminWindows_RS_LiaisonsV4V6
                                          : FIPv4        ? FrameConfigAdminWindows_RS_LiaisonV4
                                                         : FrameConfigAdminWindows_RS_LiaisonV6)));
  ligneCreation->addWidget(new QLabel(QStringLiteral("Port TCP :"), creation));
  ligneCreation->addWidget(FEdPortTcp);
  ligneCreation->addWidget(FBtnCreerLiaisons);
  ligneCreation->addStretch();
  liaisons->addWidget(creation);
  FListeLiaisons = new TKvSkinListe(FOngletLiaisons);
  FListeLiaisons->setObjectName(QStringLiteral("ListeLiaisons"));
  liaisons->addWidget(FListeLiaisons, 1);
  FOnglets->addTab(FOngletLiaisons, Q(LireChaine(FrameConfigAdminWindows_RS_OngletLiaisons)));

  FOngletProxy = new QWidget(FOnglets);
  FOngletProxy->setObjectName(QStringLiteral("OngletProxy"));
  auto* proxy = new QVBoxLayout(FOngletProxy);
  auto* explication = new QLabel(Q(LireChaine(FrameConfigAdminWindows_RS_ExplicationProxy) + attention), FOngletProxy);
  explication->setWordWrap(true);
  proxy->addWidget(explication);
  FGroupeProxy =
      new QGroupBox(QStringLiteral("Configuration par défaut du proxy du client HTTP de l'ordinateur"), FOngletProxy);
  FGroupeProxy->setObjectName(QStringLiteral("GroupBoxProxyWinHttp"));
  auto* groupe = new QVBoxLayout(FGroupeProxy);
  FAccesDirect = new QCheckBox(QStringLiteral("Accéder à Internet directement"), FGroupeProxy);
  FAccesDirect->setObjectName(QStringLiteral("cbWinHttpAccesDirect"));
  groupe->addWidget(FAccesDirect);
  FPanneauProxy = new QWidget(FGroupeProxy);
  FPanneauProxy->setObjectName(QStringLiteral("PanelWinHttpConfig"));
  auto* formulaire = new QFormLayout(FPanneauProxy);
  FEdProxy = new QLineEdit(FPanneauProxy);
  FEdProxy->setObjectName(QStringLiteral("edWinHttpProxy"));
  FEdContournement = new QLineEdit(FPanneauProxy);
  FEdContournement->setObjectName(QStringLiteral("edWinHttpProxyBypass"));
  formulaire->addRow(QStringLiteral("Serveur proxy :"), FEdProxy);
  formulaire->addRow(QStringLiteral("Ne pas utiliser de proxy pour les adresses commençant par :"), FEdContournement);
  groupe->addWidget(FPanneauProxy);
  FBtnEnregistrerProxy = new QPushButton(QStringLiteral("Enregistrer la configuration"), FGroupeProxy);
  FBtnEnregistrerProxy->setObjectName(QStringLiteral("btnModifierConfigWinHttp"));
  groupe->addWidget(FBtnEnregistrerProxy, 0, Qt::AlignLeft);
  proxy->addWidget(FGroupeProxy);
  auto* comparaison = new QGroupBox(
      QStringLiteral("Configuration des proxies de l'utilisateur courant (variables d'environnement)"), FOngletProxy);
  comparaison->setObjectName(QStringLiteral("GroupBoxProxyUtilisateur"));
  auto* formulaireUtilisateur = new QFormLayout(comparaison);
  for (const auto& [edit, nom] : {std::pair<QLineEdit**, const char*>{&FEdHttpUtilisateur, "http_proxy"},
                                  {&FEdHttpsUtilisateur, "https_proxy"},
                                  {&FEdSansProxyUtilisateur, "no_proxy"}}) {
    *edit = new QLineEdit(comparaison);
    (*edit)->setReadOnly(true);
    (*edit)->setObjectName(QString::fromUtf8(nom));
    formulaireUtilisateur->addRow(QString::fromUtf8(nom) + QStringLiteral(" :"), *edit);
  }
  proxy->addWidget(comparaison);
  FBtnTester = new QPushButton(QStringLiteral("Tester les paramètres de connexion internet"), FOngletProxy);
  FBtnTester->setObjectName(QStringLiteral("BtnTesterConnexionInternet"));
  proxy->addWidget(FBtnTester, 0, Qt::AlignLeft);
  proxy->addStretch();
  FOnglets->addTab(FOngletProxy, Q(LireChaine(FrameConfigAdminWindows_RS_OngletProxy)));

  auto* bas = new QHBoxLayout();
  bas->addStretch();
  FBtnFermer = new QPushButton(QStringLiteral("Fermer"), this);
  FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  bas->addWidget(FBtnFermer);
  disposition->addLayout(bas);

  const auto proteger = [this](std::function<void()> AAction) {
    return [this, AAction] {
      try {
        AAction();
      } catch (const Exception& e) {
        Afficher(e.Message(), GenreMessageCadreErreur);
      }
    };
  };
  connect(FBtnParcourir, &QPushButton::clicked, this, [this] {
    const QString fichier = QFileDialog::getOpenFileName(
        this, QString(), FEdNomFichier->text(),
        QStringLiteral("Fichier PKCS#12 (*.p12 *.pfx *.P12 *.PFX);;Certificat X.509 (*.cer *.crt *.pem *.CER *.CRT);;"
                       "Tous les fichiers (*)"));
    if (!fichier.isEmpty()) FEdNomFichier->setText(fichier);
  });
  connect(FBtnImporterCertificats, &QPushButton::clicked, this, proteger([this] { ImporterCertificats(); }));
  connect(FBtnCreerLiaisons, &QPushButton::clicked, this, proteger([this] {
            // The choice among the certificates of the machine's store.
            const auto certificats = OuvrirMagasinSysteme("MY", true)->Certificats();
            QStringList noms;
            for (const auto& certificat : certificats)
              noms << Q(certificat->NomSujet(CERT_SIMPLE_NAME_STR) + " (" +
                        EmpreinteSha1EnHexa(certificat->Empreinte()) + ")");
            bool choisi = false;
            const QString nom =
                QInputDialog::getItem(this, QStringLiteral("Certificat"),
                                      QStringLiteral("Certificat du serveur HTTPS :"), noms, 0, false, &choisi);
            if (!choisi) return;
            const auto index = noms.indexOf(nom);
            if (index >= 0) CreerLiaisons(certificats[static_cast<size_t>(index)].get());
          }));
  connect(FAccesDirect, &QCheckBox::toggled, this,
          [this](bool ADirect) { FPanneauProxy->setEnabled(!ADirect && FEstAdministrateur); });
  connect(FBtnEnregistrerProxy, &QPushButton::clicked, this, [this] { EnregistrerProxy(); });
  connect(FBtnTester, &QPushButton::clicked, this,
          [this] { TesterConnexionInternet(QGuiApplication::queryKeyboardModifiers()); });
  connect(FBtnFermer, &QPushButton::clicked, this, [this] {
    if (QWidget* fenetre = window(); fenetre && fenetre != this) fenetre->close();
  });
}

void TFrameConfigAdminWindows::ConstruireListes() {
  TKvSkinListe* r = FListeReservations;
  // The titles, then (root only) the creation row.
  r->SetRowCount(FEstAdministrateur ? 2 : 1);
  r->SetFixedRows(FEstAdministrateur ? 2 : 1);
  r->SetVeskOptions(FEstAdministrateur ? TVeskOptions{TVeskOption::AvecCreation, TVeskOption::AvecSuppression}
                                       : TVeskOptions{});
  const std::string creation = LireChaine(FrameConfigAdminWindows_RS_CreationReservation);
  r->SetLibelleCreationCourt(creation);
  r->SetLibelleCreationLong(creation);
  const auto fond = [this](int32_t ALigne) -> TColor {
    if (ALigne < 0 || ALigne >= static_cast<int32_t>(FReservations.size()) || FParam.FiltreReservations.empty())
      return 0;
    return FReservations[static_cast<size_t>(ALigne)].PrefixeUrlDecompose.ParamUrl.starts_with(
               FParam.FiltreReservations)
               ? kCouleurFiltre
               : 0;
  };
  AjouterColonneTexte(
      r, "PrefixeUrl", 400, LireChaine(FrameConfigAdminWindows_RS_ColPrefixe),
      [this](int32_t l) {
        return l >= 0 && l < static_cast<int32_t>(FReservations.size())
                   ? FReservations[static_cast<size_t>(l)].PrefixeUrl
                   : std::string();
      },
      fond, creation);
  AjouterColonneTexte(
      r, "Sddl", 450, LireChaine(FrameConfigAdminWindows_RS_ColAutorisations),
      [this](int32_t l) {
        return l >= 0 && l < static_cast<int32_t>(FDroits.size()) ? FDroits[static_cast<size_t>(l)] : std::string();
      },
      fond);
  r->OnVeskHint = [this](TKvSkinListe* AListe, int32_t, int32_t ARow) {
    const int32_t l = IndexDonnee(ARow, AListe);
    return l >= 0 ? FReservations[static_cast<size_t>(l)].PrefixeUrl : std::string();
  };
  r->SurCreation = [this](TKvSkinListe*) {
    SaisirNouvelleReservation();
    return false;
  };
  r->SurSuppression = [this](TKvSkinListe* AListe) {
    if (AListe->GetNombreLignesSelectionnees() > 0)
      SupprimerReservation(IndexDonnee(static_cast<int32_t>(AListe->GetLigneSelectionnee(0)), AListe));
  };
  r->OnMouseDown = [this](TKvSkinListe* AListe, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int AX, int AY) {
    int32_t col = -1, row = -1;
    AListe->GetCelluleSousPoint(AX, AY, col, row);
    const int32_t l = IndexDonnee(row, AListe);
    if (ABouton != Qt::LeftButton || l < 0) return;
    FReservationSelectionnee = l;
    if (FEstAdministrateur && AListe->GetNomColParPosition(AX) == "Sddl") {
      try {
        EditerDroits(l);
      } catch (const Exception& e) {
        Afficher(e.Message(), GenreMessageCadreErreur);
      }
    }
  };

  // A hand over the cells that open something.
  const auto main = [this](const std::string& AColonne) {
    return [this, AColonne](TKvSkinListe* AListe, Qt::KeyboardModifiers, int AX, int AY) {
      int32_t col = -1, row = -1;
      AListe->GetCelluleSousPoint(AX, AY, col, row);
      const bool ouvrable = IndexDonnee(row, AListe) >= 0 && AListe->GetNomColParPosition(AX) == AColonne &&
                            (FEstAdministrateur || AListe == FListeLiaisons);
      AListe->Grille()->setCursor(ouvrable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
  };
  r->OnMouseMove = main("Sddl");

  TKvSkinListe* b = FListeLiaisons;
  b->SetFixedRows(1);
  b->SetRowCount(1);
  b->SetVeskOptions(FEstAdministrateur ? TVeskOptions{TVeskOption::AvecSuppression} : TVeskOptions{});
  const auto texteLiaison = [this](std::string TypeLiaisonCertificat::*AChamp) {
    return [this, AChamp](int32_t l) {
      return l >= 0 && l < static_cast<int32_t>(FLiaisons.size()) ? FLiaisons[static_cast<size_t>(l)].*AChamp
                                                                  : std::string();
    };
  };
  AjouterColonneTexte(b, "StrTypeAdresse", 150, LireChaine(FrameConfigAdminWindows_RS_ColVersion),
                      texteLiaison(&TypeLiaisonCertificat::StrTypeAdresse), {});
  AjouterColonneTexte(b, "MasqueReseau", 200, LireChaine(FrameConfigAdminWindows_RS_ColMasque),
                      texteLiaison(&TypeLiaisonCertificat::MasqueReseau), {});
  AjouterColonneTexte(b, "Certificat", 500, LireChaine(FrameConfigAdminWindows_RS_ColCertificat),
                      texteLiaison(&TypeLiaisonCertificat::ObjetCertificat), {});
  b->OnVeskHint = [this](TKvSkinListe* AListe, int32_t, int32_t ARow) {
    const int32_t l = IndexDonnee(ARow, AListe);
    if (l < 0) return std::string();
    const auto& liaison = FLiaisons[static_cast<size_t>(l)];
    return liaison.MasqueReseau + " ↔ " + liaison.ObjetCertificat;
  };
  b->SurSuppression = [this](TKvSkinListe* AListe) {
    if (AListe->GetNombreLignesSelectionnees() > 0)
      SupprimerLiaison(IndexDonnee(static_cast<int32_t>(AListe->GetLigneSelectionnee(0)), AListe));
  };
  b->OnMouseMove = main("Certificat");
  b->OnDblClick = [this](TKvSkinListe* AListe) {
    if (AListe->GetNombreLignesSelectionnees() > 0)
      OuvrirLiaison(IndexDonnee(static_cast<int32_t>(AListe->GetLigneSelectionnee(0)), AListe));
  };
}

bool TFrameConfigAdminWindows::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::Resize &&
      (AObjet == FListeReservations->Grille()->viewport() || AObjet == FListeLiaisons->Grille()->viewport()))
    ElargirDerniereColonne();
  return TKvSkinFrame::eventFilter(AObjet, AEvent);
}

void TFrameConfigAdminWindows::ElargirDerniereColonne() {
  // The last column takes what the others leave of the grid's width.
  for (const auto& [liste, colonnes] :
       {std::pair<TKvSkinListe*, std::vector<std::string>>{FListeReservations, {"PrefixeUrl", "Sddl"}},
        {FListeLiaisons, {"StrTypeAdresse", "MasqueReseau", "Certificat"}}}) {
    int32_t reste = liste->Grille()->viewport()->width();
    for (size_t i = 0; i + 1 < colonnes.size(); ++i) reste -= liste->GetLargeurColParNom(colonnes[i]);
    const int32_t minimum = colonnes.back() == "Sddl" ? 450 : 500;
    liste->SetLargeurColParNom(colonnes.back(), std::max(reste - 2, minimum));
  }
}

void TFrameConfigAdminWindows::ActiverControles() {
  for (QWidget* w :
       std::initializer_list<QWidget*>{FEdNomFichier, FBtnParcourir, FEdMotDePasse, FBtnImporterCertificats, FEdPortTcp,
                                       FBtnCreerLiaisons, FAccesDirect, FPanneauProxy, FBtnEnregistrerProxy})
    w->setEnabled(FEstAdministrateur);
}

int32_t TFrameConfigAdminWindows::IndexDonnee(int32_t ALigneGrille, const TKvSkinListe* AListe) const {
  const int32_t l = ALigneGrille - AListe->FixedRows();
  const size_t n = AListe == FListeReservations ? FReservations.size() : FLiaisons.size();
  return l >= 0 && static_cast<size_t>(l) < n ? l : -1;
}

void TFrameConfigAdminWindows::Rafraichir() {
  FReservations = FAdmin.ListerReservationsUrl();
  TAdminConfigHttp::TrierListeReservationsUrl(FReservations);
  FDroits = TAdminConfigHttp::DroitsEnClair(FReservations, OptionsCommunProduits().ServeurHttpSddlListeReservationsUrl);
  FLiaisons = FAdmin.ListerLiaisonsCertificats();
  const int32_t hauteur = FListeReservations->DefaultRowHeight();
  FListeReservations->SetRowCount(FListeReservations->FixedRows() + static_cast<int32_t>(FReservations.size()));
  for (size_t i = 0; i < FDroits.size(); ++i)
    FListeReservations->SetRowHeights(FListeReservations->FixedRows() + static_cast<int32_t>(i),
                                      hauteur * NombreLignes(FDroits[i]));
  FListeLiaisons->SetRowCount(FListeLiaisons->FixedRows() + static_cast<int32_t>(FLiaisons.size()));
  ElargirDerniereColonne();
  FListeReservations->Grille()->update();
  FListeLiaisons->Grille()->update();
  RemplirProxy();
}

void TFrameConfigAdminWindows::RemplirProxy() {
  const TypeProxyHttpMachine proxy = LireProxyHttpMachine();
  FAccesDirect->setChecked(proxy.TypeAcces == AccesProxyDirect);
  FEdProxy->setText(Q(proxy.Proxy));
  FEdContournement->setText(Q(proxy.Contournement));
  FPanneauProxy->setEnabled(FEstAdministrateur && !FAccesDirect->isChecked());
  FEdHttpUtilisateur->setText(Q(Environnement("http_proxy")));
  FEdHttpsUtilisateur->setText(Q(Environnement("https_proxy")));
  FEdSansProxyUtilisateur->setText(Q(Environnement("no_proxy")));
}

void TFrameConfigAdminWindows::Signaler(const std::string& AMessage, uint8_t AGenre) {
  // One message waits; a newer one replaces it. Shown once the loop runs.
  const bool poste = !FMessage.empty();
  FMessage = AMessage;
  FGenre = AGenre;
  if (!poste)
    QMetaObject::invokeMethod(
        this, [this] { AfficherMessageEnAttente(); }, Qt::QueuedConnection);
}

void TFrameConfigAdminWindows::AfficherMessageEnAttente() {
  if (FMessage.empty()) return;
  const std::string message = std::exchange(FMessage, {});
  Afficher(message, FGenre);
}

void TFrameConfigAdminWindows::Afficher(const std::string& AMessage, uint8_t AGenre) {
  FDernierMessage = AMessage;
  FDernierGenre = AGenre;
  AfficherMessageSimple(true, AMessage, {}, AGenre, BoutonFermer);
}

void TFrameConfigAdminWindows::Selectionner(const std::string& APrefixe) {
  FReservationSelectionnee = -1;
  for (size_t i = 0; i < FReservations.size(); ++i)
    if (EgalesSansCasseAscii(FReservations[i].PrefixeUrl, APrefixe) ||
        EgalesSansCasseAscii(FReservations[i].PrefixeUrl, APrefixe + "/")) {
      FReservationSelectionnee = static_cast<int32_t>(i);
      FListeReservations->ViderSelection();
      FListeReservations->AjouterLigneSelectionnee(static_cast<uint32_t>(FListeReservations->FixedRows() + i));
      FListeReservations->MontrerSelection();
      return;
    }
}

bool TFrameConfigAdminWindows::Initialiser(const TypeParamCadreConfigAdminWindows& AParametres) {
  if (auto* fiche = dynamic_cast<TFicheConfigAdminWindows*>(window()))
    if (fiche->Parametres().Titre == AParametres.Titre && fiche->Parametres().Affichages == AParametres.Affichages)
      return InitialiserRequete(fiche->Parametres());
  TypeParamConfigAdminWindows requete;
  requete.Titre = AParametres.Titre;
  requete.Affichages = static_cast<TypeAffichagesConfigAdminWindows>(AParametres.Affichages);
  requete.ModeSilencieux = AParametres.ModeSilencieux;
  return InitialiserRequete(requete);
}

bool TFrameConfigAdminWindows::InitialiserRequete(const TypeParamConfigAdminWindows& AParametres) {
  FParam = AParametres;
  const auto avec = [this](TypeAffichageConfigAdminWindows a) {
    return (FParam.Affichages & AffichageConfigAdmin(a)) != 0;
  };
  const bool http = avec(TypeAffichageConfigAdminWindows::cawServeurHttp);
  FOnglets->setTabVisible(FOnglets->indexOf(FOngletReservations), http);
  FOnglets->setTabVisible(FOnglets->indexOf(FOngletLiaisons), http);
  FOnglets->setTabVisible(FOnglets->indexOf(FOngletProxy), avec(TypeAffichageConfigAdminWindows::cawProxyWinhttp));
  std::string explication = LireChaine(FrameConfigAdminWindows_RS_ExplicationReservations);
  if (!FParam.FiltreReservations.empty())
    explication += " " + Format(FrameConfigAdminWindows_RS_FiltreVert, {FParam.FiltreReservations});
  FLabelReservations->setText(Q(explication + "\r\n" + LireChaine(FrameConfigAdminWindows_RS_Attention)));
  const std::string consultation = LireChaine(ActionServiceWindows_RS_ConsultationSeule);
  try {
    if (FEstAdministrateur && !FParam.DossierConfig.empty()) {
      OuvrirDossierAuGroupeService(FParam.DossierConfig);
      Signaler(Format(DroitsDossierService_RS_Reussite, {FParam.DossierConfig}), GenreMessageCadreInformation);
    }
    if (!FParam.UrlAReserver.empty()) {
      Rafraichir();
      if (FAdmin.PrefixeUrlDejaReserve(FParam.UrlAReserver) ||
          FAdmin.PrefixeUrlDejaReserve(FParam.UrlAReserver + "/")) {
        Selectionner(FParam.UrlAReserver);
        TypeUrlDecomposee url;
        if (FReservationSelectionnee >= 0)
          url = FReservations[static_cast<size_t>(FReservationSelectionnee)].PrefixeUrlDecompose;
        if (url.Https) FEdPortTcp->setText(QString::number(url.PortTcp));
        if (FEstAdministrateur)
          Signaler(Format(FrameConfigAdminWindows_RS_DejaReserve, {FParam.UrlAReserver}), GenreMessageCadreInformation);
      } else if (!FEstAdministrateur) {
        throw Exception(consultation);
      } else {
        try {
          TypeReservationUrl r;
          r.PrefixeUrl = FParam.UrlAReserver;
          r.Sddl = kAclNouvelleReservation;
          FAdmin.CreerReservation(r);
        } catch (const Exception&) {
          Rafraichir();
          if (!http) {
            FParam.Affichages |= AffichageConfigAdmin(TypeAffichageConfigAdminWindows::cawServeurHttp);
            FOnglets->setTabVisible(FOnglets->indexOf(FOngletReservations), true);
            FOnglets->setTabVisible(FOnglets->indexOf(FOngletLiaisons), true);
          }
          throw;
        }
        Rafraichir();
        Selectionner(FParam.UrlAReserver);
        Signaler(Format(FrameConfigAdminWindows_RS_MaintenantReserve, {FParam.UrlAReserver}),
                 GenreMessageCadreInformation);
      }
    }
    if (FEstAdministrateur && FParam.ServiceWindows.Action != TypeGenreActionServiceWindows::GASW_Aucune)
      ExecuterActionService(FParam.ServiceWindows, FParam.ModeSilencieux);
    if (!FEstAdministrateur && FParam.Affichages != 0) throw Exception(consultation);
  } catch (const Exception& e) {
    Signaler(e.Message(), GenreMessageCadreErreur);
  }
  return FParam.Affichages != 0;
}

void TFrameConfigAdminWindows::ToucheRelachee(int ATouche) {
  if (ATouche == kToucheRafraichirConfigAdmin) Rafraichir();
}

bool TFrameConfigAdminWindows::PeutFermer() {
  if (!FEstAdministrateur || FParam.UrlAReserver.empty()) return true;
  TypeReservationUrl r;
  r.PrefixeUrl = FParam.UrlAReserver;
  if (!FAdmin.ChercherReservationParPrefixe(r)) {
    r.PrefixeUrl += "/";
    if (!FAdmin.ChercherReservationParPrefixe(r)) return true;
  }
  if (!r.PrefixeUrlDecompose.Https) return true;
  try {
    FAdmin.VerifierLiaisonsCertificatsAveclePort(r.PrefixeUrlDecompose.PortTcp);
    return true;
  } catch (const Exception& e) {
    if (AfficherMessageSimple(true, e.Message() + "\r\n" + LireChaine(FrameConfigAdminWindows_RS_FermerMalgreTout), {},
                              GenreMessageConfirmation, BoutonOui | BoutonNon) == mrYes)
      return true;
    FEdPortTcp->setText(QString::number(r.PrefixeUrlDecompose.PortTcp));
    FOnglets->setCurrentWidget(FOngletLiaisons);
    return false;
  }
}

void TFrameConfigAdminWindows::SaisirNouvelleReservation() {
  if (!FEstAdministrateur) return;
  QString texte = QString::fromUtf8(kPrefixeParDefaut);
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  const int32_t colonne = FListeReservations->GetRangColParNom("PrefixeUrl");
  if (!SaisirTexteDansCellule(FListeReservations->Grille(), colonne, FListeReservations->FixedRows() - 1, nullptr,
                              texte, touche, nullptr, true, false, 0))
    return;
  try {
    CreerReservation(texte.trimmed().toStdString());
  } catch (const Exception& e) {
    Afficher(e.Message(), GenreMessageCadreErreur);
  }
}

void TFrameConfigAdminWindows::CreerReservation(const std::string& APrefixe) {
  if (!FEstAdministrateur) return;
  TypeReservationUrl r;
  r.PrefixeUrl = APrefixe;
  r.Sddl = kAclNouvelleReservation;
  try {
    FAdmin.CreerReservation(r);
  } catch (const Exception&) {
    Rafraichir();
    throw;
  }
  Rafraichir();
  Selectionner(APrefixe);
  Afficher(Format(FrameConfigAdminWindows_RS_MaintenantReserve, {APrefixe}), GenreMessageCadreInformation);
}

void TFrameConfigAdminWindows::EditerDroits(int32_t AIndex) {
  if (!FEstAdministrateur || AIndex < 0 || AIndex >= static_cast<int32_t>(FReservations.size())) return;
  TypeReservationUrl r = FReservations[static_cast<size_t>(AIndex)];
  std::string acl = r.Sddl;
  TEditeurAcl editeur;
  const TypeDroitsEditablesAcl droits = {{"Écouter", "x"}, {"Déléguer", "w"}};
  const bool change = editeur.EditerTexte(nullptr, r.PrefixeUrl, droits, acl, [](const std::string& ATexte) {
    std::vector<TypeEntreeAclReservation> entrees;
    std::string texte = ATexte;
    std::replace(texte.begin(), texte.end(), '\n', ',');
    while (!texte.empty() && texte.back() == ',') texte.pop_back();
    if (!AnalyserAclReservation(texte, entrees))
      throw Exception(Format(EditeurAcl_RS_AclInvalide, {ATexte, "u:compte:xw ou g:groupe:x attendu"}));
    return TexteAclReservation(entrees);
  });
  if (!change) return;
  r.Sddl = acl;
  try {
    // One replacement of the entry: the former rights stay until the new ones are written.
    FAdmin.ModifierDroitsReservation(r);
  } catch (const Exception&) {
    Rafraichir();
    throw;
  }
  Rafraichir();
}

void TFrameConfigAdminWindows::SupprimerReservation(int32_t AIndex) {
  if (!FEstAdministrateur || AIndex < 0 || AIndex >= static_cast<int32_t>(FReservations.size())) return;
  const TypeReservationUrl r = FReservations[static_cast<size_t>(AIndex)];
  if (AfficherMessageSimple(true, Format(FrameConfigAdminWindows_RS_ConfirmerSuppressionReservation, {r.PrefixeUrl}),
                            {}, GenreMessageConfirmation, BoutonOui | BoutonNon) != mrYes)
    return;
  try {
    FAdmin.SupprimerReservation(r);
  } catch (const Exception& e) {
    Rafraichir();
    Afficher(e.Message(), GenreMessageCadreErreur);
    return;
  }
  Rafraichir();
  Afficher(Format(FrameConfigAdminWindows_RS_ReservationSupprimee, {r.PrefixeUrl}), GenreMessageCadreInformation);
}

void TFrameConfigAdminWindows::SupprimerLiaison(int32_t AIndex) {
  if (!FEstAdministrateur || AIndex < 0 || AIndex >= static_cast<int32_t>(FLiaisons.size())) return;
  const TypeLiaisonCertificat l = FLiaisons[static_cast<size_t>(AIndex)];
  if (AfficherMessageSimple(true, Format(FrameConfigAdminWindows_RS_ConfirmerSuppressionLiaison, {l.ObjetCertificat}),
                            {}, GenreMessageConfirmation, BoutonOui | BoutonNon) != mrYes)
    return;
  try {
    FAdmin.SupprimerLiaisonCertificat(l);
  } catch (const Exception& e) {
    Rafraichir();
    Afficher(e.Message(), GenreMessageCadreErreur);
    return;
  }
  Rafraichir();
  Afficher(Format(FrameConfigAdminWindows_RS_LiaisonSupprimee, {l.ObjetCertificat}), GenreMessageCadreInformation);
}

void TFrameConfigAdminWindows::OuvrirLiaison(int32_t AIndex) {
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(FLiaisons.size())) return;
  const TypeLiaisonCertificat& l = FLiaisons[static_cast<size_t>(AIndex)];
  TRef<ICertificat> certificat = TAdminConfigHttp::CertificatDeLaLiaison(l);
  if (!certificat) {
    Afficher(
        Format(FrameConfigAdminWindows_RS_CertificatIntrouvable, {EmpreinteSha1EnHexa(l.Sha1Certificat), l.NomMagasin}),
        GenreMessageCadreErreur);
    return;
  }
  Afficher(certificat->NomSujet(CERT_X500_NAME_STR) + "\r\nSHA-1 : " + EmpreinteSha1EnHexa(l.Sha1Certificat),
           GenreMessageCadreInformation);
}

void TFrameConfigAdminWindows::ImporterCertificats() {
  if (!FEstAdministrateur) return;
  const std::string fichier = FEdNomFichier->text().toStdString();
  std::ifstream flux(fichier, std::ios::binary);
  if (!flux) throw Exception(Format(Certificats_RS_ErreurChargement, {static_cast<int64_t>(errno), fichier}));
  const TOctets octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  TRef<IMagasinCertificats> magasin = OuvrirMagasinSysteme("MY", true);
  // The private keys become 0600 files of the service's account; the password is neither kept nor journalled.
  const std::string compte = TServiceControlManager::CompteService();
  if (EstUnPfx(octets)) {
    std::string motDePasse = FEdMotDePasse->text().toStdString();
    SupprimerBlancs(motDePasse);
    TRef<IMagasinCertificats> temporaire = ImporterPfx(octets, motDePasse);
    std::fill(motDePasse.begin(), motDePasse.end(), '\0');
    for (const auto& c : temporaire->Certificats()) magasin->Ajouter(c.get(), compte);
  } else {
    magasin->Ajouter(ChargerCertificat(octets).get(), compte);
  }
  FEdMotDePasse->clear();
  Rafraichir();
  Afficher(LireChaine(FrameConfigAdminWindows_RS_CertificatsImportes), GenreMessageCadreInformation);
}

void TFrameConfigAdminWindows::CreerLiaisons(ICertificat* ACertificat) {
  if (!FEstAdministrateur) return;
  if (!FIPv4 && !FIPv6) throw Exception(FrameConfigAdminWindows_RS_AucunProtocole);
  TAdminConfigHttp::VerifierCertificat(ACertificat);
  const std::string port = FEdPortTcp->text().trimmed().toStdString();
  std::vector<TypeLiaisonCertificat> liaisons;
  for (const auto& [present, masque, famille] :
       {std::tuple<bool, const char*, int32_t>{FIPv4, "0.0.0.0:", 2}, {FIPv6, "[::]:", 23}}) {
    if (!present) continue;
    TypeLiaisonCertificat l;
    l.MasqueReseau = masque + port;
    l.TypeAdresse = famille;
    l.Sha1Certificat = ACertificat->Empreinte();
    l.AppId = AppIdLiaisonsKorvo;
    l.ObjetCertificat = ACertificat->NomSujet(CERT_SIMPLE_NAME_STR);
    liaisons.push_back(std::move(l));
  }
  try {
    // Both families or neither.
    FAdmin.CreerLiaisonsCertificat(liaisons);
  } catch (const Exception&) {
    Rafraichir();
    throw;
  }
  Rafraichir();
  Afficher(LireChaine(liaisons.size() > 1 ? FrameConfigAdminWindows_RS_LiaisonsCreees
                                          : FrameConfigAdminWindows_RS_LiaisonCreee),
           GenreMessageCadreInformation);
}

void TFrameConfigAdminWindows::EnregistrerProxy() {
  if (!FEstAdministrateur) return;
  TypeProxyHttpMachine proxy;
  std::string erreur;
  if (FAccesDirect->isChecked()) {
    proxy.TypeAcces = AccesProxyDirect;
  } else {
    proxy.TypeAcces = AccesProxyNomme;
    proxy.Proxy = FEdProxy->text().trimmed().toStdString();
    proxy.Contournement = FEdContournement->text().trimmed().toStdString();
  }
  if (proxy.TypeAcces == AccesProxyNomme && proxy.Proxy.empty())
    erreur = LireChaine(FrameConfigAdminWindows_RS_ProxyNonSpecifie);
  else if (proxy.TypeAcces == AccesProxyNomme && !ProxyHttpValide(proxy.Proxy))
    erreur = LireChaine(FrameConfigAdminWindows_RS_ProxyInvalide);
  else if (std::string systeme; !EcrireProxyHttpMachine(proxy, systeme))
    erreur = Format(FrameConfigAdminWindows_RS_EchecEnregistrementProxy, {static_cast<int64_t>(errno), systeme});
  else
    TSingletonSessionWinHttp::Reinitialiser();
  if (!erreur.empty()) Afficher(erreur, GenreMessageCadreErreur);
  RemplirProxy();
}

void TFrameConfigAdminWindows::TesterConnexionInternet(Qt::KeyboardModifiers AModificateurs) {
  const Qt::KeyboardModifiers touches =
      AModificateurs & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
  const bool tracer = touches == (Qt::ControlModifier | Qt::AltModifier);
  const TypeResultatTestInternet r = korvo::TesterConnexionInternet(LireCiblesTestInternet(), tracer);
  if (!r.FichierTrace.empty()) QDesktopServices::openUrl(QUrl::fromLocalFile(Q(r.FichierTrace.string())));
  Afficher(r.Message, GenreMessageCadreErreur);
}

QWidget* CreerFrameConfigAdminWindows(QWidget* AOwner) { return new TFrameConfigAdminWindows(AOwner); }

}  // namespace korvo
