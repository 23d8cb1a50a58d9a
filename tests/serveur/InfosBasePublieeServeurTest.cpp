// The published base seen from the rest of the data server: its information and change events, the start-up base in
// the application parameters file, and the published-base service.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "ServeurEssai.h"
#include "serveur/ImplGestionBaseDemarrageServeur.h"
#include "serveur/ImplInfosBasePublieeServeurNetBase.h"
#include "serveur/ImplServiceBasePubliee.h"

namespace korvo::tests {
namespace {

// The change events raised, as (kind, base path at the time), for the listener's life.
struct TChangementsEssai {
  using TEcouteur = TMethode<TGestionnaireEvenement<TInfosBasePublieeServeurChangeEvent>>;
  explicit TChangementsEssai(TGestionnaireInvocateursMultiples& gestionnaire)
      : Evenement(GetEvenementInfosBasePublieeServeurChange(gestionnaire)),
        Ecouteur(this, [this](const TInfosBasePublieeServeurChangeEvent& e) {
          Changements.push_back(e.Changement);
          Noms.push_back(e.Infos->GetNomBase());
        }) {
    Evenement->Ajouter(Ecouteur);
  }
  ~TChangementsEssai() { Evenement->Enlever(Ecouteur); }
  TRef<IInvocateurMultiple<TGestionnaireEvenement<TInfosBasePublieeServeurChangeEvent>>> Evenement;
  TEcouteur Ecouteur;
  std::vector<TypeChangementInfosBasePubliee> Changements;
  std::vector<std::string> Noms;
};

TEST(InfosBasePublieeServeur, UnEvenementParChangement) {
  TGestionnaireInvocateursMultiples app;
  TChangementsEssai changements(app);
  TRef<TImplInfosBasePublieeServeur> infos(CreerRef<TImplInfosBasePublieeServeur>(app));
  infos->SetNomFichier("Lycee.zek");  // silently
  infos->SetNomBase("/d/Lycee.zek");
  infos->SetNomBase("/d/Lycee.zek");  // unchanged
  infos->SetNomBase("/d/lycee.zek");  // compared exactly
  infos->SetChargee(true);
  infos->SetChargee(true);
  infos->SetChargee(false);
  EXPECT_EQ(changements.Changements,
            (std::vector<TypeChangementInfosBasePubliee>{CIBP_NomBase, CIBP_NomBase, CIBP_Chargee, CIBP_Chargee}));
  EXPECT_EQ(infos->GetNomFichier(), "Lycee.zek");
  EXPECT_EQ(infos->GetNomBase(), "/d/lycee.zek");
  EXPECT_FALSE(infos->GetChargee());
}

TEST(InfosBasePublieeServeur, SuitLaBaseDuRangZero) {
  TServeurEssai s;
  TChangementsEssai changements(s.App);
  TRef<TImplInfosBasePublieeServeurNetBase> infos(
      CreerRef<TImplInfosBasePublieeServeurNetBase>(s.App, static_cast<IListeNetBases*>(s.Liste.get())));
  const std::string chemin = s.FichierPlanning("Lycee.zek");
  // Rank 1 is not followed.
  EXPECT_FALSE(ChargerBaseServie(*s.Liste, s.FichierPlanning("Annexe.zek"), 1));
  EXPECT_TRUE(changements.Changements.empty());
  EXPECT_FALSE(ChargerBaseServie(*s.Liste, chemin));
  EXPECT_EQ(infos->GetNomBase(), chemin);
  EXPECT_EQ(infos->GetNomFichier(), "Lycee.zek");
  // Read, not yet in service: loaded already (the reading raises only its name's event).
  EXPECT_TRUE(infos->GetChargee());
  EXPECT_EQ(changements.Changements, (std::vector<TypeChangementInfosBasePubliee>{CIBP_NomBase, CIBP_Chargee}));
  TNetBase* net = s.Liste->NetBaseDuRang(0);
  net->SetEstEnService(true);
  EXPECT_TRUE(infos->GetChargee());
  // Closing: the loaded flag changes, the name stays.
  changements.Changements.clear();
  net->FermerBase(false);
  EXPECT_EQ(changements.Changements, std::vector<TypeChangementInfosBasePubliee>{CIBP_Chargee});
  EXPECT_FALSE(infos->GetChargee());
  EXPECT_EQ(infos->GetNomBase(), chemin);
}

TEST(GestionBaseDemarrageServeur, MauvaisOrdreDInitialisation) {
  try {
    TRef<TImplGestionBaseDemarrageServeur> g(CreerRef<TImplGestionBaseDemarrageServeur>(nullptr, nullptr));
    ADD_FAILURE() << "créé sans liste";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Mauvais ordre d'initialisation");
  }
}

struct TParametresEssai {
  DossierTemporaire Dossier;
  TRef<TPersistanceParametresApplicatif> Creer() {
    return TRef<TPersistanceParametresApplicatif>(korvo::CreerRef<TPersistanceParametresApplicatif>(
        Dossier.Chemin().string(), nullptr, TypeVersion::Create({11, 0}, "ZK"), "Serveur.xcfg"));
  }
  std::string Fichier() const { return (Dossier / "Serveur.xcfg").string(); }
};

TEST(GestionBaseDemarrageServeur, EcritEtRelit) {
  TParametresEssai p;
  TRef<TListeNetBases> liste(CreerRef<TListeNetBases>());
  TRef<TPersistanceParametresApplicatif> parametres = p.Creer();
  TRef<TImplGestionBaseDemarrageServeur> g(CreerRef<TImplGestionBaseDemarrageServeur>(parametres.get(), liste.get()));
  g->SetNomBase("/bases/Lycée.zek");
  g->SetChargementBase(true);
  ASSERT_TRUE(std::filesystem::exists(p.Fichier()));
  // The same values write nothing.
  std::filesystem::remove(p.Fichier());
  g->SetNomBase("/bases/Lycée.zek");
  g->SetChargementBase(true);
  EXPECT_FALSE(std::filesystem::exists(p.Fichier()));
  g->Ecrire();
  TNoeudXml section = parametres->Racine().SelectionnerUn("ParametresBaseDemarrage");
  ASSERT_TRUE(section);
  EXPECT_EQ(section.Attribut("VERSION"), "1");
  EXPECT_EQ(section.SelectionnerUn("ChargementBase").Texte(), "true");

  struct TCas {
    const char* Texte;
    bool Charger;
  };
  for (const TCas& c : {TCas{"true", true}, TCas{"True", false}, TCas{"false", false}, TCas{"1", false}}) {
    section.SelectionnerUn("ChargementBase").SetTexte(c.Texte);
    ASSERT_TRUE(parametres->EnregistrerParametres());
    TRef<TPersistanceParametresApplicatif> relus = p.Creer();
    TRef<TImplGestionBaseDemarrageServeur> lu(CreerRef<TImplGestionBaseDemarrageServeur>(relus.get(), liste.get()));
    lu->Lire();
    EXPECT_EQ(lu->GetChargementBase(), c.Charger) << c.Texte;
    EXPECT_EQ(lu->GetNomBase(), "/bases/Lycée.zek") << c.Texte;
  }
  // Missing nodes leave the values as they are.
  section.Retirer();
  ASSERT_TRUE(parametres->EnregistrerParametres());
  TRef<TImplGestionBaseDemarrageServeur> vide(CreerRef<TImplGestionBaseDemarrageServeur>(p.Creer().get(), liste.get()));
  vide->Lire();
  EXPECT_FALSE(vide->GetChargementBase());
  EXPECT_EQ(vide->GetNomBase(), "");
}

TEST(GestionBaseDemarrageServeur, SuitLaBasePubliee) {
  TServeurEssai s;
  TParametresEssai p;
  TRef<TPersistanceParametresApplicatif> parametres = p.Creer();
  TRef<TImplGestionBaseDemarrageServeur> g(
      CreerRef<TImplGestionBaseDemarrageServeur>(parametres.get(), static_cast<IListeNetBases*>(s.Liste.get())));
  const std::string chemin = s.FichierPlanning("Lycee.zek");
  EXPECT_FALSE(ChargerBaseServie(*s.Liste, chemin));
  // Read but not yet in service: not remembered.
  EXPECT_EQ(g->GetNomBase(), "");
  s.Liste->NetBaseDuRang(0)->SetEstEnService(true);
  EXPECT_EQ(g->GetNomBase(), chemin);
}

TEST(ServiceBasePubliee, IdentifiantDeLaBasePubliee) {
  TServeurEssai s;
  TRef<IServiceBasePubliee> service =
      InscrireServiceBasePubliee(s.Applicatifs, static_cast<IListeNetBases*>(s.Liste.get()));
  EXPECT_TRUE(s.Applicatifs.ProxyRecense(IServiceBasePubliee::IID));
  try {
    service->IdentifiantReseauBasePubliee();
    ADD_FAILURE() << "rien n'est publié";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Base publiée introuvable");
  }
  TNetBase* net = s.Liste->CreerNetBaseAuRang(0);
  EXPECT_EQ(service->IdentifiantReseauBasePubliee(), net->GetIdentifiantReseau());
  EXPECT_NE(service->IdentifiantReseauBasePubliee(), TGUID());
}

}  // namespace
}  // namespace korvo::tests
