// The data server's stream-transfer side: who may send a whole base to replace the served one, and a whole base sent
// with its external files replacing the served base end to end.

#include "serveur/TransfertFluxServeurZK.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FichiersExternesEssai.h"
#include "ServeurEssai.h"
#include "bases/GestionFlux.h"
#include "bases/moteur/ImplGestionSqueletteNetBase.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/stockage/GestionExploitationFluxNetBaseZK.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

TEST(TransfertFluxServeurZK, SeulLeDetenteurDuModeExclusifEnModificationEnvoieUneBase) {
  using TEtat = TGestionEtatModeExclusifServeur::TypeEtatModeExclusif;
  struct TCas {
    const char* Quoi;
    bool ModeExclusif;
    TypeStatutConnection Statut;
    bool Admis;
  };
  for (const TCas& c : {TCas{"détenteur en modification", true, AutoriseModif, true},
                        TCas{"détenteur en modification restreinte", true, AutoriseModifRestreinte, false},
                        TCas{"détenteur en consultation", true, AutoriseConsult, false},
                        TCas{"non détenteur en modification", false, AutoriseModif, false},
                        TCas{"demande de modification", true, DemandeModif, false}}) {
    TEtat etat;
    etat.ModeExclusif = c.ModeExclusif;
    etat.Statut = c.Statut;
    EXPECT_EQ(PeutRemplacerBaseServie(&etat), c.Admis) << c.Quoi;
  }
  EXPECT_FALSE(PeutRemplacerBaseServie(nullptr));  // an unknown connection
}

// A client's base with its external files, consumed by the planning consumer: the served base holds the client's
// rows, the part's files are deleted and written under the served base's roots, the served file is saved with the
// received rows (read again from the disk) and the skeleton follows the received base.
TEST(TransfertFluxServeurZK, UneBaseEnvoyeeAvecSesFichiersRemplaceLaBaseServie) {
  TServeurEssai s;
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(s.Liste.get()));
  const std::string chemin = (s.Dossier / "Lycee.zek").string();
  BaseAvecFichiers(chemin, {"lettres/ancienne.odt"});
  const std::vector<uint8_t> image =
      BaseAvecFichiers((s.Dossier / "envoyee.zek").string(), {"lettres/nouvelle.odt", "lettres/autre.odt"});
  TRef<IResultat> erreurs = ChargerBaseServie(*s.Liste, chemin);
  ASSERT_FALSE(erreurs) << erreurs->GetTexte();
  TNetBase* servie = s.Liste->NetBaseDuRang(0);
  const fs::path racine = s.Xi(0)->XiFichierExterne->GetRepertoireRacine(GFE_LettreType);
  ASSERT_FALSE(racine.empty());
  fs::create_directories(racine / "lettres");
  std::ofstream(racine / "lettres" / "ancienne.odt") << "ancienne";
  std::ofstream(racine / "lettres" / "autre.odt") << "autre";
  auto* squelette = dynamic_cast<TGestionSqueletteNetBase*>(servie->GetGestionSquelette());
  ASSERT_NE(squelette, nullptr);

  TypePartieFichiersExternes partie;
  partie.Suppressions.push_back({GFE_LettreType, "lettres/ancienne.odt", {}});
  partie.Creations.push_back({GFE_LettreType, "lettres/nouvelle.odt", {'d', 'o', 'c'}});
  TMemoryStream flux;
  EcrireFluxBaseEnvoyee("envoyee.zek", image, &partie, flux);
  TGestionExploitationFluxNetBaseZK::TDependances dependances;
  dependances.Base = [&s] { return s.Liste->NetBaseDuRang(0); };
  dependances.Autorise = [](uint32_t connexion) { return connexion == 3; };
  TRef<TGestionExploitationFluxNetBaseZK> gestion(CreerRef<TGestionExploitationFluxNetBaseZK>(std::move(dependances)));
  TInfosExploitationFluxNetBase description;
  description.AvecFichiersExternes = true;
  ASSERT_TRUE(gestion->Accepte(&description, TF_Exploitation));
  gestion->Consommer(3, &description, flux);

  TXiFichierExterne* table = s.Xi(0)->XiFichierExterne;
  EXPECT_EQ(table->Nombre(), 2u);
  EXPECT_NE(table->ChercherParGenreEtChemin(GFE_LettreType, "lettres/nouvelle.odt"), 0u);
  EXPECT_FALSE(fs::exists(racine / "lettres" / "ancienne.odt"));
  std::ifstream nouvelle(racine / "lettres" / "nouvelle.odt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(nouvelle), {}), "doc");
  EXPECT_TRUE(fs::exists(racine / "lettres" / "autre.odt"));
  ASSERT_NE(squelette->Squelette(), nullptr);
  EXPECT_EQ(squelette->Squelette()->Fin(), static_cast<int64_t>(fs::file_size(chemin)));
  EXPECT_FALSE(servie->EstModifiee());
  LibererBaseServie(*s.Liste);
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);

  // The served file holds the received rows.
  std::unique_ptr<TBaseXiZK> relue = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK net(relue.get());
  ASSERT_FALSE(net.LireFichier(chemin, GOF_LectureSeule));
  EXPECT_EQ(relue->XiFichierExterne->Nombre(), 2u);
  EXPECT_NE(relue->XiFichierExterne->ChercherParGenreEtChemin(GFE_LettreType, "lettres/autre.odt"), 0u);
  net.FermerBase(false);
}

}  // namespace
}  // namespace korvo::tests
