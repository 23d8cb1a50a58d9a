// The display and lookup routines: names of administered users and groups and their presence in the user base, the
// forms of a person's name, supervisors' and staff's texts, student photo paths, joined site names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "PlanningRequetesEssai.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "planning/requetes/FormesNom.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/requetes/RequetesPersonnel.h"
#include "planning/requetes/RequetesPhoto.h"
#include "planning/requetes/RequetesVisuMaitreDeStage.h"
#include "planning/requetes/RequetesVisuPersonnel.h"
#include "planning/requetes/RequetesVisuSites.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Site.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

class Affichage : public ::testing::Test {
 protected:
  TPlanningRequetes p;
};

TEST_F(Affichage, FormesDuNom) {
  const std::vector<std::string> attendus = {"Durand",
                                             "M. Durand",
                                             "jean",
                                             "Durand jean",
                                             "M. Durand jean",
                                             "Durand J.",
                                             "M. Durand J.",
                                             "DJ",
                                             "J. Durand",
                                             "M. J. Durand",
                                             "jean Durand",
                                             "M. jean Durand",
                                             "jean",
                                             "",
                                             "",
                                             "jean",
                                             "Durand jean",
                                             "M. Durand jean",
                                             ""};
  for (size_t forme = 0; forme < attendus.size(); ++forme)
    EXPECT_EQ(FormaterNomSelonForme("M.", "Durand", "jean", static_cast<TypeFormeNom>(forme)), attendus[forme])
        << forme;
  const struct {
    std::string Civilite, Nom, Prenom;
    TypeFormeNom Forme;
    std::string Attendu;
  } cas[] = {{"M.", "Durand", "", 7, "D."},
             {"M.", "Durand", "", 8, "Durand"},
             {"", "Durand", "jean", 1, "Durand"},  // no civility: form 0
             {"", "", "jean", 7, "J."},
             {"", "", "", 7, ""},
             {"", "", "", 11, ""},
             {"Mme", "  Durand ", "élodie", 0, "Durand"},
             {"Mme", "Durand", "élodie", 5, "Durand É."},
             {"Mme", "Durand", "élodie", 9, "Mme É. Durand"},
             {"", "Durand", "jean", 255, ""}};
  for (const auto& k : cas)
    EXPECT_EQ(FormaterNomSelonForme(k.Civilite, k.Nom, k.Prenom, k.Forme), k.Attendu)
        << k.Nom << "/" << k.Prenom << " " << int(k.Forme);
}

TEST_F(Affichage, MaitresDeStageEtPersonnel) {
  TRequetesVisuMaitreDeStage& visu = *p.R.VisuMaitreDeStage;
  const uint32_t monsieur = p.Base->XiCivilite->CreerArticle(TypeCivilite{0, "M."});
  TypeMaitreDeStage maitre;
  maitre.Nom = "Durand";
  maitre.Prenoms = "jean";
  maitre.NumeroCivilite = monsieur;
  EXPECT_EQ(visu.FormaterNom(maitre, 11), "M. jean Durand");
  maitre.NumeroCivilite = monsieur + 1;  // no such civility: no civility text
  EXPECT_EQ(visu.FormaterNom(maitre, 11), "jean Durand");
  EXPECT_EQ(visu.GetNomCivilite(monsieur), "M.");
  const uint32_t italie = p.Base->XiPays->CreerArticle(TypePays{0, "IT", "Italie", "italienne"});
  const uint32_t rome = p.Base->XiLieu->CreerArticle(TypeLieu{0, italie, "Rome"});
  EXPECT_EQ(visu.GetLibelleLieu(rome), "Rome");
  EXPECT_EQ(visu.GetLibelleLieu(rome + 1), "");
  EXPECT_EQ(visu.GetNomPays(italie), "Italie");
  EXPECT_EQ(visu.GetNomPays(0), "");

  TypeUtilisateur utilisateur;
  utilisateur.Civilite = "Mme";
  utilisateur.Nom = "Martin";
  utilisateur.Prenom = "anne";
  EXPECT_EQ(TRequetesVisuPersonnel::FormaterNomUtilisateur(utilisateur, 9), "Mme A. Martin");

  TRequetesVisuPersonnel& personnel = *p.R.VisuPersonnel;
  TypePersonnel membre;
  membre.Nom = "Petit";
  const uint32_t petit = p.Base->XiPersonnel->CreerArticle(membre);
  TypeAuthentifiant a;
  a.NumeroIndividu = petit;
  a.GenreConnexion = GConnex_Personnel;
  a.GenreAuthentifiant = GAut_CAS;
  a.Login = TypeLoginChiffre::De("petit.cas");
  p.Base->XiAuthentifiant->CreerArticle(a);
  EXPECT_EQ(personnel.LoginCAS(petit), "petit.cas");
  EXPECT_EQ(personnel.LoginNet(petit), "");
  a.GenreAuthentifiant = GAut_Net;
  a.Login = TypeLoginChiffre::De("ppetit");
  const uint32_t net = p.Base->XiAuthentifiant->CreerArticle(a);
  EXPECT_EQ(p.R.Personnel->ChercherAuthentifiants(petit), net);
  EXPECT_EQ(personnel.LoginNet(petit), "ppetit");
  EXPECT_EQ(personnel.LoginCAS(petit + 1), "");
}

TEST_F(Affichage, PhotosEtSites) {
  p.Base->XiEleve->SetDernierIdent(1233);
  const uint32_t lea = p.P.Eleve("Léa");
  ASSERT_EQ(p.Base->XiEleve->Contenu(lea)->Ident, 1234u);
  ASSERT_NE(lea, 1234u);
  EXPECT_EQ(p.R.Photo->CheminPhotoEleve(lea), "Etudiants\\1234.jpg");
  EXPECT_EQ(p.R.Photo->CheminPhotoEleve(lea + 1), "");

  TRequetesVisuSites& sites = *p.R.VisuSites;
  const uint32_t nord = p.Base->XiSite->CreerArticle(TypeSite{0, "Nord", 0, false});
  const uint32_t sud = p.Base->XiSite->CreerArticle(TypeSite{0, "Sud", 0, false});
  const uint32_t annexe = p.Base->XiSite->CreerArticle(TypeSite{0, "Annexe", 0, false});
  const struct {
    std::vector<uint32_t> Sites;
    std::string Attendu;
  } cas[] = {{{annexe, nord, annexe}, "Annexe, Annexe, Nord"},
             {{sud, nord}, "Nord, Sud"},
             {{}, ""},
             {{999, 0}, ""},
             {{999, sud}, "Sud"}};
  for (const auto& k : cas) EXPECT_EQ(sites.NomsDeSites(k.Sites), k.Attendu) << k.Attendu;
}

TEST_F(Affichage, AdministresEtBaseUtilisateurs) {
  TBaseUTIEssai uti;
  TRequetesAdministreUtilisateur& requetes = *p.R.AdministreUtilisateur;
  requetes.BaseUtilisateurs = uti.Xi.get();
  TypeUtilisateur u;
  u.Nom = "Martin";
  u.LoginUtilisateur = TypeLoginChiffre::De("martin");
  const uint32_t martin = uti.Utilisateurs()->CreerArticle(u);
  TypeGroupeUtilisateurs g;
  g.Nom = "Vie scolaire";
  const uint32_t vie = uti.Groupes()->CreerArticle(g);

  const uint32_t copie = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, martin, "Martin", "", 0});
  const uint32_t orpheline = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Sans", "", 0});
  const uint32_t groupe = p.Base->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, vie, "Vie"});
  EXPECT_EQ(requetes.NomAdministre({User, copie}), "Martin");
  EXPECT_EQ(requetes.NomAdministre({Grp, groupe}), "Vie");
  EXPECT_THROW(requetes.NomAdministre({User, 99}), EExceptionArticleInexistant);
  EXPECT_THROW(requetes.NomAdministre({Grp, 99}), EExceptionArticleInexistant);
  EXPECT_TRUE(requetes.ExisteDansBaseUtilisateurs({User, copie}));
  EXPECT_TRUE(requetes.ExisteDansBaseUtilisateurs({Grp, groupe}));
  EXPECT_FALSE(requetes.ExisteDansBaseUtilisateurs({User, orpheline}));
  EXPECT_FALSE(requetes.ExisteDansBaseUtilisateurs({Grp, 99}));
  EXPECT_THROW(requetes.ExisteDansBaseUtilisateurs({User, 99}), EExceptionArticleInexistant);
  EXPECT_TRUE(TRequetesAdministreUtilisateur::EstUtilisateur({User, copie}, copie));
  EXPECT_FALSE(TRequetesAdministreUtilisateur::EstUtilisateur({Grp, copie}, copie));

  uti.Utilisateurs()->SetNumeroSuperviseur(martin);
  EXPECT_EQ(requetes.NumeroCopieSuperviseur(), copie);
  uti.Utilisateurs()->SetNumeroSuperviseur(0);
  EXPECT_EQ(requetes.NumeroCopieSuperviseur(), 0u);
  // The user and the group gone from the user base, their copies no longer stand for anyone.
  uti.Utilisateurs()->Supprimer(martin);
  uti.Groupes()->Supprimer(vie);
  EXPECT_FALSE(requetes.ExisteDansBaseUtilisateurs({User, copie}));
  EXPECT_FALSE(requetes.ExisteDansBaseUtilisateurs({Grp, groupe}));
  // Without a user base (none is registered in this program), nothing exists in it.
  requetes.BaseUtilisateurs = nullptr;
  ASSERT_EQ(GetBaseXiUTI(), nullptr);
  EXPECT_FALSE(requetes.ExisteDansBaseUtilisateurs({User, copie}));
  EXPECT_EQ(requetes.NumeroCopieSuperviseur(), 0u);
}

}  // namespace
}  // namespace korvo::tests
