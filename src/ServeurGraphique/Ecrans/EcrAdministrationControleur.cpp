#include "ServeurGraphique/Ecrans/EcrAdministrationControleur.h"

#include <QtGui/QResizeEvent>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "ServeurGraphique/Demarrage/I_GestionLienControleur.h"
#include "ServeurGraphique/Ecrans/EcrListeServeursPlanning.h"
#include "ServeurGraphique/Ecrans/EcrListeUtilisateurs.h"
#include "ServeurGraphique/Ecrans/EcrListesAffectationUtilisateurs.h"
#include "ServeurGraphique/Ecrans/EcrProfilsUtilisateurs.h"
#include "ServeurGraphique/Ecrans/KvControleOnglets.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"
#include "serveur/AbonnementEvenements.h"
#include "serveur/FenetresProcessus.h"

namespace korvo {

namespace {

// The skin manager's colour set of the administration form.
constexpr int32_t kJeuCouleursAdministration = 4;

TJeuxCouleurs JeuAdministration() {
  TJeuxCouleurs jeu = JeuCouleursGris();
  if (TRef<IGestionSkin> skin = GetGestionSkin()) skin->GetJeuCouleursSkin(kJeuCouleursAdministration, jeu);
  return jeu;
}

}  // namespace

TOngletPlannings::TOngletPlannings(TOnglets* AOnglets) : TOngletZK(AOnglets, std::string(IdOngletPlannings)) {
  SetLibelles(&EcrAdministrationControleur_RS_OngletPlannings, &EcrAdministrationControleur_RS_OngletPlannings,
              &EcrAdministrationControleur_RS_OngletPlannings);
  Affichages()->SetAffichageCourant(AjouterAffichage("LISTE", EcrAdministrationControleur_RS_AffListe, "AffichageListe",
                                                     EcrAdministrationControleur_RS_BulleListe,
                                                     ClasseFrameListeServeursPlanning()));
}

TOngletUtilisateursReseau::TOngletUtilisateursReseau(TOnglets* AOnglets)
    : TOngletZK(AOnglets, std::string(IdOngletUtilisateursReseau)) {
  SetLibelles(&EcrAdministrationControleur_RS_OngletUtilisateurs, &EcrAdministrationControleur_RS_OngletUtilisateurs,
              &EcrAdministrationControleur_RS_OngletUtilisateurs);
  TAffichageZK* liste =
      AjouterAffichage("LST_UTIL", EcrAdministrationControleur_RS_AffListeUtilisateurs, "AffichageListe",
                       EcrAdministrationControleur_RS_BulleListeUtilisateurs, ClasseFicheListeUtilisateurs());
  AjouterAffichage("LST_PRF_UTIL", EcrAdministrationControleur_RS_AffProfils, "AffichageProfilAutorisation",
                   EcrAdministrationControleur_RS_BulleProfils, ClasseFicheProfilsUtilisateurs());
  AjouterAffichage("AFF_UTL", EcrAdministrationControleur_RS_AffAffectation, "AffichageAffectation",
                   EcrAdministrationControleur_RS_BulleAffectation, ClasseFicheListesAffectationUtilisateurs());
  Affichages()->SetAffichageCourant(liste);
}

TFicheAdministrationControleur::TFicheAdministrationControleur(TGestionnaireInvocateursMultiples* AEvenements,
                                                               IUtilisateurConnecte* AUtilisateur, QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner), FEvenements(AEvenements), FUtilisateur(AUtilisateur) {
  setObjectName(QStringLiteral("FicheAdministrationControleur"));
  setWindowTitle(QString::fromStdString(LireChaine(EcrAdministrationControleur_RS_Titre)));
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);
  FOnglets = new TKvControleOngletsEtAffichages(this);
  FOnglets->setObjectName(QStringLiteral("ControleOnglets"));
  FOnglets->SetCouleurNonSelectionne(0x00C0C0C0);
  FOnglets->SetChevauchement(0);
  FOnglets->SetHauteurOnglet(22);
  FOnglets->SetRayonCourbure(7);
  FOnglets->SetMargeTexte(6);
  FContainer = new QWidget(this);
  FContainer->setObjectName(QStringLiteral("PanelContainer"));
  FContainer->setAutoFillBackground(true);
  FContenu = new QWidget(FContainer);
  FContenu->setObjectName(QStringLiteral("PanelContenu"));
  FFermer = new TKvbsSkinButton(this);
  FFermer->setObjectName(QStringLiteral("BtnFermer"));
  FFermer->SetCaption(QString::fromStdString(LireChaine(EcrAdministrationControleur_RS_Fermer)));
  FFermer->SetCancel(true);
  FFermer->setFixedSize(75, 25);
  FFermer->OnClick = [this](QWidget*) {
    FResultat = mrOk;
    close();
  };

  FGroupe = Creer<TGroupeDeTravailZK>(nullptr, std::string(IdGroupeAdministration));
  FGroupe->SetJeuCouleurs(JeuAdministration());
  QPalette palette = FContainer->palette();
  palette.setColor(QPalette::Window, TKvbsSkinData::VersQColor(FGroupe->GetJeuCouleurs().CouleurMoyen1));
  FContainer->setPalette(palette);
  TOnglets* onglets = FGroupe->Onglets();
  Creer<TOngletPlannings>(onglets).release();
  Creer<TOngletUtilisateursReseau>(onglets).release();
  // A change of tab or display first ends the entry in progress; when there was one, the change waits.
  FOnglets->OnQueryPageActivate = [](QObject*, TObjetAffichage*, bool& AActiver) {
    AActiver = !TRegistreFenetres::TerminerSaisieEnCours(false);
  };
  FOnglets->OnAffichageActivate = [this](QObject*, TObjetAffichage* AAffichage) { AffichageActive(AAffichage); };
  resize(1000, 620);
}

TFicheAdministrationControleur::~TFicheAdministrationControleur() {
  Abonner(false);
  FOnglets->OnAffichageActivate = nullptr;
  FOnglets->OnQueryPageActivate = nullptr;
  LibererFrame();
  FOnglets->AfficherOnglets(nullptr);
}

void TFicheAdministrationControleur::Abonner(bool AAbonner) {
  if (!FEvenements || FAbonne == AAbonner) return;
  FAbonne = AAbonner;
  AbonnerEvenement<TEvenementChangementActivationTcp>(*FEvenements, AAbonner, this,
                                                      &TFicheAdministrationControleur::SurActivationTcp);
  AbonnerEvenement<TEvenementChangementBaseUtilisateurs>(*FEvenements, AAbonner, this,
                                                         &TFicheAdministrationControleur::SurBaseUtilisateurs);
  AbonnerEvenement<TEvenementChangementsClientsConnectes>(*FEvenements, AAbonner, this,
                                                          &TFicheAdministrationControleur::SurClientsConnectes);
}

void TFicheAdministrationControleur::Demarrer() {
  FOnglets->AfficherOnglets(FGroupe.get());
  FOnglets->Rafraichir(false);
  AllerA(IdOngletPlannings);
  Abonner(true);
}

bool TFicheAdministrationControleur::AllerA(const std::string& AAdresse) {
  // The strip's own query first, as a click on a tab asks it.
  bool activer = true;
  if (FOnglets->OnQueryPageActivate)
    FOnglets->OnQueryPageActivate(FOnglets, FGroupe->Onglets()->GetOngletCourant(), activer);
  return activer && FOnglets->AllerAAdresse(AAdresse, false) != nullptr;
}

int32_t TFicheAdministrationControleur::Executer() {
  FResultat = 0;
  Demarrer();
  setWindowModality(Qt::ApplicationModal);
  show();
  AttendreFermeture(this, FResultat);
  hide();
  Abonner(false);
  return FResultat == 0 ? mrCancel : FResultat;
}

void TFicheAdministrationControleur::LibererFrame() {
  if (FFrame) delete FFrame.data();
  FFrame = nullptr;
}

void TFicheAdministrationControleur::AffichageActive(TObjetAffichage* AAffichage) {
  LibererFrame();
  TKvSkinFrame* frame = CreerControleAffichage(AAffichage, this);
  if (!frame) return;
  if (auto* besoin = dynamic_cast<INecessiteIUtilisateurConnecte*>(frame)) besoin->SetUtilisateurConnecte(FUtilisateur);
  frame->setObjectName(QString());
  frame->hide();
  frame->setParent(FContenu);
  frame->setGeometry(5, 2, FContenu->width() - 10, FContenu->height() - 7);
  FFrame = frame;
  frame->show();
}

void TFicheAdministrationControleur::SurEvenementLien() {
  if (FFrame) {
    if (auto* actualisable = dynamic_cast<IActualisable*>(FFrame.data())) actualisable->Actualiser();
    return;
  }
  // No frame shown: the current display made current again (its queries run anew).
  FOnglets->Rafraichir(false);
}

void TFicheAdministrationControleur::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  const int w = width(), h = height();
  FOnglets->setGeometry(8, 8, w - 16, 26);
  FContainer->setGeometry(8, 34, w - 16, h - 34 - 45);
  FContenu->setGeometry(8, 0, FContainer->width() - 16, FContainer->height() - 8);
  FFermer->move(w - 8 - FFermer->width(), h - 8 - FFermer->height());
  if (FFrame) FFrame->setGeometry(5, 2, FContenu->width() - 10, FContenu->height() - 7);
}

int32_t OuvrirAdministrationControleur(IGestionLienControleur* ALien, IUtilisateurConnecte* AUtilisateur) {
  TFicheAdministrationControleur fiche(ALien ? &ALien->Client().GetGestionnaireEvenements() : nullptr, AUtilisateur);
  return fiche.Executer();
}

}  // namespace korvo
