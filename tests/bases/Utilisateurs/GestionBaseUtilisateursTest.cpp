// The user-base manager of a program: opening, contents replaced from bytes, profiles file replaced, unloading,
// the accessors of the registered base and the wrappers of the user service.
#include <gtest/gtest.h>

#include <fstream>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo::tests {
namespace {

class GestionBaseUTI : public ::testing::Test {
 protected:
  GestionBaseUTI() {
    maitre->CreerArticlesInitiaux(false);
    EXPECT_FALSE(maitre->Creer((dossier / "Maitre.profils").string()));
    EXPECT_FALSE(maitre->EcrireCopie(chemin.string()));
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
        static_cast<IGestionBaseUtilisateurs*>(gestion.get()));
  }
  ~GestionBaseUTI() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }

  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  // The copy of the program, beside the master base (which keeps its own file locked).
  std::filesystem::path chemin = dossier / "Copie.profils";
  TBaseUTIEssai maitre;
  TRef<TGestionBaseUtilisateurs> gestion{korvo::CreerRef<TGestionBaseUtilisateurs>(
      TRef<IInstanciateurBase>(korvo::CreerRef<TInstanciateurBaseUTIZKClient>(kGenreBaseUTICopie)))};
};

TEST_F(GestionBaseUTI, LaCopieRemplaceeDepuisDesOctetsRetrouveSesArticlesInitiaux) {
  EXPECT_EQ(GetXiUtilisateur()->Nombre(), 0u);
  uint32_t n = 0;
  maitre.Service<IServiceUtilisateur>()->Creer("", "Durand", "Luc", TypeLoginChiffre::De("ldurand"), GU_Standard, n);
  TRef<IResultat> erreurs;
  ASSERT_FALSE(gestion->RemplacerContenuDepuisOctets(maitre->EcrireDansOctets(erreurs)));
  EXPECT_EQ(GetXiUtilisateur()->Nombre(), 3u);
  EXPECT_NE(GetXiUtilisateur()->NumeroSuperviseur(), 0u);
  EXPECT_NE(GetXiGroupeUtilisateurs()->NumeroGroupeAdministration(), 0u);
  EXPECT_EQ(NumeroServeurDonneesCourant(), GetXiServeurDonnees()->NumeroServeurNonSupprimable());
  EXPECT_NE(GetXiUtilisateur()->NumeroDeLogin(TypeLoginChiffre::De("LDURAND")), 0u);
  // A copy has no service of its own: the wrappers answer false.
  EXPECT_FALSE(GetServiceUtilisateur());
  EXPECT_FALSE(ModifierNomUtilisateur(GetXiUtilisateur()->NumeroSuperviseur(), "x"));
}

TEST_F(GestionBaseUTI, LeFichierDeProfilsNEstRemplaceQueParUnFichierLisible) {
  ASSERT_FALSE(gestion->Ouvrir(chemin.string()));
  const uint32_t nombre = GetXiUtilisateur()->Nombre();
  const auto mauvais = dossier / "Mauvais.profils";
  std::ofstream(mauvais, std::ios::binary) << "pas une base";
  EXPECT_FALSE(gestion->RemplacerFichierProfils(mauvais.string()));
  EXPECT_FALSE(gestion->RemplacerFichierProfils((dossier / "absent.profils").string()));
  EXPECT_EQ(GetXiUtilisateur()->Nombre(), nombre);

  uint32_t n = 0;
  maitre.Service<IServiceUtilisateur>()->Creer("", "Roux", "Ana", TypeLoginChiffre::De("aroux"), GU_Standard, n);
  const auto nouveau = dossier / "Nouveau.profils";
  ASSERT_FALSE(maitre->EcrireCopie(nouveau.string()));
  EXPECT_TRUE(gestion->RemplacerFichierProfils(nouveau.string()));
  EXPECT_EQ(GetXiUtilisateur()->Nombre(), nombre + 1);
  // Written over the manager's own file.
  TBaseUTIEssai relue(kGenreBaseUTICopie, false);
  ASSERT_FALSE(relue->LireFichier(gestion->NomFichier(), GOF_LectureSeule));
  EXPECT_EQ(relue.Utilisateurs()->Nombre(), nombre + 1);

  gestion->Decharger();
  EXPECT_EQ(GetXiUtilisateur(), nullptr);
  EXPECT_EQ(gestion->NomFichier(), "");
}

TEST_F(GestionBaseUTI, LesEnveloppesDuServiceUtilisateur) {
  ASSERT_FALSE(gestion->Ouvrir(chemin.string()));
  auto* liste = korvo::Creer<TListeProxiesServicesInvocables>().release();
  gestion->GetNetBaseUtilisateurs()->SetListeProxiesLocale(liste);
  InscrireServicesBaseUtilisateurs(GetBaseXiUTI(), liste);
  const uint32_t spr = GetXiUtilisateur()->NumeroSuperviseur();
  TJournalCapture capture;
  const std::vector<TEvenementJournal>& lignes = capture.journaux->Evenements;
  EXPECT_TRUE(ModifierNomUtilisateur(spr, "Chef"));
  EXPECT_EQ(GetXiUtilisateur()->Contenu(spr)->Nom, "Chef");
  EXPECT_TRUE(lignes.empty());
  // A false answer leaves one line naming the operation.
  EXPECT_FALSE(ModifierNomUtilisateur(9999, "x"));
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].Categorie, "Base");
  EXPECT_EQ(lignes[0].Information, "ModifierNomUtilisateur");
  EXPECT_FALSE(lignes[0].Detail.empty());
  TypeMotDePasseChiffre mdp;
  mdp.Affecter("m");
  ASSERT_TRUE(ModifierMDPModifiableUtilisateur(spr, false));
  EXPECT_FALSE(ModifierMotDePasseUtilisateur(spr, mdp, false));
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[1].Information, "ModifierMotDePasseUtilisateur");
  EXPECT_EQ(lignes[1].Detail, "mot de passe non modifiable");
  EXPECT_TRUE(GetXiUtilisateur()->Contenu(spr)->MotDePasse.EstVide());
  EXPECT_TRUE(ModifierMotDePasseUtilisateur(spr, mdp, true));
  EXPECT_TRUE(GetXiUtilisateur()->Contenu(spr)->MotDePasse.Verifier("m"));
  EXPECT_TRUE(SupprimerUtilisateur(GetXiUtilisateur()->NumeroInvite()));
}

}  // namespace
}  // namespace korvo::tests
