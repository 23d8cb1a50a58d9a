// The checked-in user-base file (tests/bases/fixtures/utilisateurs.profils, also a seed of fuzz_profils): read
// back with its users, groups, servers and assignments, and written again byte for byte; the same content in the
// previous file sub-version (utilisateurs_sous_version_2.profils) reads alike and is written in the current one. With
// KORVO_ECRIRE_FIXTURES=<folder> a fresh one is written there, with a copy carrying one appended command and the
// credential text forms (the other seeds of the fuzz target).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "BaseTransEssai.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"

namespace korvo::tests {
namespace {

const std::string kFixture = std::string(KORVO_DOSSIER_TESTS) + "/fixtures/utilisateurs.profils";
const std::string kFixtureSousVersion2 =
    std::string(KORVO_DOSSIER_TESTS) + "/fixtures/utilisateurs_sous_version_2.profils";

void Remplir(TBaseUTIEssai& base) {
  base->SetIdentifiantBase("{6C1F4E27-0B7A-4C35-9E21-7D3A5B8C9F10}");
  base->CreerArticlesInitiaux(false);
  uint32_t dupont = 0, secondaire = 0, affectation = 0;
  base.Service<IServiceUtilisateur>()->Creer("Mme", "Dupont", "Anaïs", TypeLoginChiffre::De("adupont"), GU_Standard,
                                             dupont);
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Affecter("Motdepasse-1");
  base.Service<IServiceUtilisateur>()->ModifierMotDePasse(dupont, motDePasse);
  base.Service<IServiceUtilisateur>()->ModifierEmail(dupont, "anais.dupont@exemple.fr");
  const uint32_t serveur = base.Serveurs()->NumeroServeurNonSupprimable();
  base.Service<IServiceServeurDonnees>()->ModifierAdressesIpLocales(serveur, {"127.0.0.1", "10.0.0.2"});
  base.Service<IServiceServeurSecondaire>()->Creer(serveur, GSS_Relais, "relais", "/racine", secondaire);
  base.Service<IServiceAffectationUtilisateur>()->Creer(serveur, dupont, base.Groupes()->NumeroDeNom("Modification"),
                                                        affectation);
}

TEST(FixtureProfils, SeRelitEtSeReecritALIdentique) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  if (const char* demande = std::getenv("KORVO_ECRIRE_FIXTURES")) {
    const std::filesystem::path cible(demande);
    TBaseUTIEssai base;
    Remplir(base);
    ASSERT_FALSE(base->EcrireCopie((cible / "utilisateurs.profils").string()));
    ASSERT_FALSE(base->Creer((cible / "utilisateurs_commandes.profils").string()));
    base->SetEstClientServeur(true);
    base.Service<IServiceUtilisateur>()->ModifierNom(
        base.Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De("adupont")), "Durand");
    TypeMotDePasseChiffre m;
    m.Affecter("Motdepasse-1");
    std::ofstream(cible / "login.txt") << TypeLoginChiffre::De("adupont").VersChaine();
    std::ofstream(cible / "mot_de_passe.txt") << m.VersChaine();
    std::ofstream(cible / "verificateur.txt") << m.VersVerificateur().VersChaine();
  }
  for (const std::string& fixture : {kFixture, kFixtureSousVersion2}) {
    SCOPED_TRACE(fixture);
    TBaseUTIEssai lue(kGenreBaseUTICopie, false);
    ASSERT_FALSE(lue->LireFichier(fixture, GOF_LectureSeule));
    const uint32_t dupont = lue.Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De("ADUPONT"));
    ASSERT_NE(dupont, 0u);
    const TypeUtilisateur& u = *lue.Utilisateurs()->Contenu(dupont);
    EXPECT_EQ(lue.Utilisateurs()->NomAffichage(dupont), "Mme Dupont Anaïs");
    EXPECT_EQ(u.Email, "anais.dupont@exemple.fr");
    EXPECT_TRUE(u.MotDePasse.EstVerificateur());
    EXPECT_TRUE(u.MotDePasse.Verifier("Motdepasse-1"));
    EXPECT_EQ(lue.Utilisateurs()->Nombre(), 3u);
    EXPECT_EQ(lue.Groupes()->Nombre(), 3u);
    const uint32_t serveur = lue.Serveurs()->NumeroServeurNonSupprimable();
    EXPECT_EQ(lue.Serveurs()->Contenu(serveur)->ParametresPublication.AdressesIPLocale,
              (std::vector<std::string>{"127.0.0.1", "10.0.0.2"}));
    const std::vector<uint32_t> secondaires = lue.Xi->ServeursSecondaires()->ServeursDuServeurDonnees(serveur);
    ASSERT_EQ(secondaires.size(), 1u);
    EXPECT_EQ(lue.Xi->ServeursSecondaires()->Contenu(secondaires[0])->ParametresPublication.Racine, "/racine");
    EXPECT_EQ(lue.Affectations()->NumeroGroupeDe(dupont, serveur), lue.Groupes()->NumeroDeNom("Modification"));
    EXPECT_EQ(lue->GetIdentifiantBase(), "{6C1F4E27-0B7A-4C35-9E21-7D3A5B8C9F10}");

    const auto copie = dossier / "copie.profils";
    ASSERT_FALSE(lue->EcrireCopie(copie.string()));
    EXPECT_EQ(OctetsFichier(copie), OctetsFichier(kFixture));
  }
}

}  // namespace
}  // namespace korvo::tests
