// The launcher's main window offscreen: 814 × 553; the working area, gauge, captions and buttons by state (the
// settings area up to 2, the list after, the locked panel alone when the lock is closed); the list of plannings of
// a user base for an administrator (rows in name order) and the rights text for a user who may not administer;
// the caption with the connected user. Screenshots: disconnected, connected with its list, locked.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include "ApplicationQtEssai.h"
#include "BaseUTIEssai.h"
#include "CapturesEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvGaugeInfinie.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "ServeurGraphique/Ecrans/EcrListeServeurDonneesModeLanceur.h"
#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"
#include "ServeurGraphique/Ecrans/ZkServeurPrincipalModeLanceur.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"

namespace korvo {
namespace {

class FenetreLanceur : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    FBase->SetIdentifiantBase("{6C1F4E27-0B7A-4C35-9E21-7D3A5B8C9F10}");
    FBase->CreerArticlesInitiaux(false);
    FBase.Serveurs()->SetMonoServeur(false);
    auto utilisateurs = FBase.Service<IServiceUtilisateur>();
    utilisateurs->Creer("Mme", "Dupont", "Anaïs", TypeLoginChiffre::De("adupont"), GU_Standard, FAdmin);
    utilisateurs->ModifierAdminPotentiel(FAdmin, true);
    utilisateurs->Creer("M.", "Martin", "Paul", TypeLoginChiffre::De("pmartin"), GU_Standard, FSimple);
    uint32_t cree = 0;
    TPlanningsLanceur plannings(FBase.Xi.get());
    ASSERT_TRUE(plannings.Creer("Lycée Victor Hugo", FAdmin, cree).Accepte);
    ASSERT_TRUE(plannings.Creer("Collège Jean Moulin", FAdmin, cree).Accepte);
  }
  tests::DossierTemporaire FDossier;
  tests::TCleInstallationEssai FCle{FDossier.Chemin()};
  tests::TBaseUTIEssai FBase;
  uint32_t FAdmin = 0, FSimple = 0;
};

TEST_F(FenetreLanceur, ZonesEtLibellesParEtat) {
  TFormServeurPrincipalModeLanceur fenetre;
  fenetre.MaJBarreTitre("Zekora 2013", "");
  fenetre.show();
  EXPECT_EQ(fenetre.size(), QSize(814, 553));
  struct TCas {
    TypeEtatZkServeur Etat;
    bool Verrouille, Tcp;
    bool Parametres, Liste, Verrou, Jauge;
    const char* Connecter;
  };
  const TCas cas[] = {
      {EHS_RechercheSuspendue, false, false, true, false, false, false, "Se connecter"},
      {EHS_DeconnecteDuControleur, false, false, true, false, false, false, "Se connecter"},
      {EHS_EnRechercheDuControleur, false, false, true, false, false, true, "Se déconnecter"},
      {EHS_ConnecteAuControleur, false, true, false, true, false, true, "Se déconnecter"},
      {EHS_SansBase, false, true, false, true, false, false, "Se déconnecter"},
      {EHS_SansBase, true, true, false, false, true, false, "Se déconnecter"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(NomEtatZkServeur(c.Etat) + (c.Verrouille ? " verrouillé" : ""));
    TEntreesFenetreLanceur e;
    e.Etat = c.Etat;
    e.Verrouille = c.Verrouille;
    e.TcpConnecte = c.Tcp;
    e.ClientActif = c.Tcp || c.Etat >= EHS_EnRechercheDuControleur;
    fenetre.Rafraichir(e, FBase.Xi.get(), FAdmin);
    EXPECT_EQ(fenetre.ZoneParametres()->isVisible(), c.Parametres);
    EXPECT_EQ(fenetre.FrameListe()->isVisible(), c.Liste);
    EXPECT_EQ(fenetre.PanelVerrouille()->isVisible(), c.Verrou);
    EXPECT_EQ(fenetre.Jauge()->isVisible(), c.Jauge);
    EXPECT_EQ(fenetre.BtnConnecter()->Caption().toStdString(), c.Connecter);
    EXPECT_EQ(fenetre.BtnControleur()->isEnabled(), c.Etat >= EHS_ConnexionPrete);
    EXPECT_EQ(fenetre.LabelTitre()->text().toStdString(), "Serveur Zekora - " + TexteEtatZkServeur(c.Etat));
  }
}

TEST_F(FenetreLanceur, ListeEtCaptures) {
  TFormServeurPrincipalModeLanceur fenetre;
  fenetre.show();
  TEntreesFenetreLanceur e;
  fenetre.MaJBarreTitre("Zekora 2013", "");
  fenetre.Rafraichir(e, FBase.Xi.get(), 0);
  essai::EnregistrerCapture(fenetre, "lanceur_deconnecte");

  e.Etat = EHS_SansBase;
  e.TcpConnecte = e.ClientActif = true;
  fenetre.Rafraichir(e, FBase.Xi.get(), FAdmin);
  fenetre.MaJBarreTitre("Zekora 2013", FBase.Utilisateurs()->NomAffichage(FAdmin));
  EXPECT_EQ(fenetre.windowTitle().toStdString(), "Zekora 2013 - Mme Dupont Anaïs connecté");
  TFrameListeServeurDonneesModeLanceur& liste = *fenetre.FrameListe();
  EXPECT_EQ(liste.Titre()->text().toStdString(), "Plannings de Mme Dupont Anaïs");
  EXPECT_TRUE(liste.Liste()->isVisible());
  EXPECT_FALSE(liste.Droits()->isVisible());
  // Both plannings and the single server of the initial articles, one title row.
  EXPECT_EQ(liste.NombreLignes(), 3);
  // With the creation row.
  EXPECT_EQ(liste.Liste()->RowCount(), 5);
  essai::EnregistrerCapture(fenetre, "lanceur_connecte_liste");

  // A user who may not administer: the rights text instead of the list.
  fenetre.Rafraichir(e, FBase.Xi.get(), FSimple);
  EXPECT_FALSE(liste.Liste()->isVisible());
  EXPECT_TRUE(liste.Droits()->isVisible());
  EXPECT_EQ(liste.Droits()->text().toStdString(),
            "Vos droits d'accès sont insuffisants. Vous n'avez pas les autorisations pour administrer un planning");
  EXPECT_EQ(liste.Titre()->text().toStdString(), "Plannings");
  essai::EnregistrerCapture(fenetre, "lanceur_droits_insuffisants");

  e.Verrouille = true;
  fenetre.Rafraichir(e, FBase.Xi.get(), FAdmin);
  EXPECT_TRUE(fenetre.PanelVerrouille()->isVisible());
  EXPECT_FALSE(liste.isVisible());
  // Top 0, left 8, the container's width less 16, its height less 8.
  const QWidget* container = fenetre.PanelVerrouille()->parentWidget();
  EXPECT_EQ(fenetre.PanelVerrouille()->geometry(), QRect(8, 0, container->width() - 16, container->height() - 8));
  essai::EnregistrerCapture(fenetre, "lanceur_verrouille");
}

}  // namespace
}  // namespace korvo
