// The user base: a new base and its initial articles, its file ".profils" written, read back and written again,
// the files it refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "TablesEssai.h"
#include "bases/Utilisateurs/DroitsProfil.h"
#include "bases/Utilisateurs/NetFormattersBaseUtilisateurs.h"

namespace korvo::tests {
namespace {

template <class X>
auto Contenus(X* table) {
  std::vector<std::remove_cvref_t<decltype(*table->Contenu(1))>> r;
  for (uint32_t n : *table) r.push_back(*table->Contenu(n));
  return r;
}

class BaseUtilisateurs : public ::testing::Test {
 protected:
  BaseUtilisateurs() { base->CreerArticlesInitiaux(false); }
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
};

TEST_F(BaseUtilisateurs, UneNouvelleBaseRecoitSesArticlesInitiaux) {
  TXiServeurDonnees* serveurs = base.Serveurs();
  ASSERT_EQ(serveurs->Nombre(), 1u);
  EXPECT_EQ(serveurs->Contenu(serveurs->NumeroServeurNonSupprimable())->NomSysteme, "MonoServeur");
  EXPECT_TRUE(serveurs->EstMonoServeur());

  TXiUtilisateur* utilisateurs = base.Utilisateurs();
  const TypeUtilisateur* spr = utilisateurs->Contenu(utilisateurs->NumeroSuperviseur());
  const TypeUtilisateur* inv = utilisateurs->Contenu(utilisateurs->NumeroInvite());
  ASSERT_TRUE(spr && inv);
  EXPECT_EQ(spr->LoginUtilisateur.ValeurEnClair(), "SPR");
  EXPECT_EQ(spr->Nom, "Superviseur");
  EXPECT_EQ(spr->GenreUtilisateur, GU_SuperUtilisateur);
  EXPECT_TRUE(spr->MotDePasse.EstVide());
  EXPECT_EQ(inv->LoginUtilisateur.ValeurEnClair(), "INV");
  EXPECT_EQ(inv->Nom, "Invité");
  EXPECT_TRUE(utilisateurs->ArticlesInitiaux().Contient(utilisateurs->NumeroSuperviseur()));

  TXiGroupeUtilisateurs* groupes = base.Groupes();
  const TypeGroupeUtilisateurs* admin = groupes->Contenu(groupes->NumeroGroupeAdministration());
  ASSERT_TRUE(admin);
  EXPECT_EQ(admin->Nom, "Administration");
  EXPECT_EQ(admin->Autorisations, GA_Admin);
  EXPECT_TRUE(admin->ConnexionAutorisee[GCM_VESK] && admin->ConnexionAutorisee[GCM_VIESCOLAIRE]);
  const TypeEnsembleDroits droits = TableauOctetsEnDroits(admin->Droits[GCM_VESK]);
  EXPECT_EQ(admin->Droits[GCM_VESK].size(), 32u);
  EXPECT_FALSE(droits.Contient(0));
  for (int e = 1; e <= 255; ++e) EXPECT_TRUE(droits.Contient(static_cast<uint8_t>(e))) << e;
  EXPECT_TRUE(admin->Droits[GCM_VIESCOLAIRE].empty());
  for (const char* nom : {"Modification", "Consultation"}) {
    const TypeGroupeUtilisateurs* g = groupes->Contenu(groupes->NumeroDeNom(nom));
    ASSERT_TRUE(g) << nom;
    EXPECT_TRUE(g->ConnexionAutorisee[GCM_VESK]);
    EXPECT_FALSE(g->ConnexionAutorisee[GCM_VIESCOLAIRE]);
  }
  EXPECT_EQ(groupes->Contenu(groupes->NumeroDeNom("Modification"))->Autorisations, GA_Modif);
  EXPECT_EQ(TableauOctetsEnDroits(groupes->Contenu(groupes->NumeroDeNom("Consultation"))->Droits[GCM_VESK]),
            DroitsParDefautAutorisation(GA_Consult));
}

TEST_F(BaseUtilisateurs, UnSecondPassageNeCreeRien) {
  const uint32_t avant = base.Groupes()->Nombre() + base.Utilisateurs()->Nombre() + base.Serveurs()->Nombre();
  base->CreerArticlesInitiaux(false);
  EXPECT_EQ(base.Groupes()->Nombre() + base.Utilisateurs()->Nombre() + base.Serveurs()->Nombre(), avant);
}

TEST(BaseUtilisateursInitiale, UnGroupeAdminDUnAutreNomResteLeGroupeDAdministrationEtLesAutresNeSontPasCrees) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  uint32_t admins = 0;
  TypeDroitsGenreClientMetier droits;
  base.Service<IServiceGroupeUtilisateurs>()->Creer(GA_Admin, "Direction", {}, droits, admins);
  base->CreerArticlesInitiaux(false);
  EXPECT_EQ(base.Groupes()->NumeroGroupeAdministration(), admins);
  EXPECT_EQ(base.Groupes()->Nombre(), 1u);
}

TEST(BaseUtilisateursInitiale, SansCreationRienNestCreeEtLesNumerosRestentVides) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  base->CreerArticlesInitiaux(true);
  EXPECT_EQ(base.Utilisateurs()->Nombre() + base.Groupes()->Nombre() + base.Serveurs()->Nombre(), 0u);
  EXPECT_EQ(base.Utilisateurs()->NumeroSuperviseur(), 0u);
  EXPECT_EQ(base.Serveurs()->NumeroServeurNonSupprimable(), 0u);
}

TEST_F(BaseUtilisateurs, LeFichierRelitLaMemeBaseEtSeReecritALIdentique) {
  const auto chemin = dossier / "Base.profils";
  ASSERT_FALSE(base->Creer(chemin.string()));
  const std::vector<uint8_t> octets = OctetsFichier(chemin);
  ASSERT_GE(octets.size(), 2u);
  EXPECT_EQ(octets[0], 0x55);
  EXPECT_EQ(octets[1], 0x01);

  TBaseUTIEssai relue(kGenreBaseUTICopie, false);
  ASSERT_FALSE(relue->LireFichier(chemin.string(), GOF_LectureSeule));
  EXPECT_EQ(relue->GenreFormatFichier(), 5);
  EXPECT_EQ(Contenus(relue.Utilisateurs()), Contenus(base.Utilisateurs()));
  EXPECT_EQ(Contenus(relue.Groupes()), Contenus(base.Groupes()));
  EXPECT_EQ(Contenus(relue.Serveurs()), Contenus(base.Serveurs()));
  EXPECT_EQ(relue.Utilisateurs()->NumeroSuperviseur(), base.Utilisateurs()->NumeroSuperviseur());
  EXPECT_EQ(relue.Groupes()->NumeroGroupeAdministration(), base.Groupes()->NumeroGroupeAdministration());

  const auto copie = dossier / "Copie.profils";
  ASSERT_FALSE(relue->EcrireCopie(copie.string()));
  EXPECT_EQ(OctetsFichier(copie), octets);
}

TEST_F(BaseUtilisateurs, UnFichierDeBasePlanningNEstPasPrisPourUneBaseUtilisateurs) {
  const auto chemin = dossier / "Ecole.zek";
  {
    TBaseEcole planning;
    ASSERT_FALSE(planning.Creer(chemin.string()));
  }
  TBaseUTIEssai autre(kGenreBaseUTICopie, false);
  EXPECT_THROW((void)autre->LireFichier(chemin.string(), GOF_LectureSeule), EExceptionNet);
}

TEST_F(BaseUtilisateurs, LeFichierProfilsDUnAutreProduitEstRefuse) {
  const auto chemin = dossier / "Autre.profils";
  {
    auto instanciateur = TRef<TInstanciateurBaseUTIZKClient>(korvo::CreerRef<TInstanciateurBaseUTIZKClient>(1));
    auto xi = std::unique_ptr<TBaseXiUTI>(korvo::Creer<TBaseXiUTI>(0, 1));
    TProprio<TNetBaseUTI> autre(korvo::Creer<TNetBaseUTI>(0, xi.get(), TypeVersion::Create({4, 0, 0, 0}, "Autre")));
    autre->SetPersonnalisation(instanciateur.get());
    autre->SetListeFormatterClass(std::make_unique<TListeNetFormatterClassBaseUtilisateurs>());
    ASSERT_FALSE(autre->Creer(chemin.string()));
  }
  TBaseUTIEssai lue(kGenreBaseUTICopie, false);
  try {
    (void)lue->LireFichier(chemin.string(), GOF_LectureSeule);
    FAIL() << "lu";
  } catch (const EExceptionNet& e) {
    std::string textes = e.Message();
    if (e.Resultat())
      for (const TRef<IResultat>& r : e.Resultat()->GetTousLesResultats()) textes += "|" + r->GetTexte();
    EXPECT_NE(textes.find("Fichier profils avec mauvais nom de produit"), std::string::npos) << textes;
  }
  // A further name the base accepts.
  TBaseUTIEssai accepte(kGenreBaseUTICopie, false);
  accepte->AutresNomsProduit().push_back("Autre");
  EXPECT_NO_THROW(EXPECT_FALSE(accepte->LireFichier(chemin.string(), GOF_LectureSeule)));
}

}  // namespace
}  // namespace korvo::tests
