// The displayed-base manager's workers: an instanciator's composing hook puts its own in place (the free functions
// of the displayed bases go through it), functions by GUID, the backup copies and their companions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "ResultatsEssai.h"
#include "bases/AuxGestionnaireNetBaseAffichee.h"
#include "bases/InstanciateurGestionNetBaseAffichee.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

// A reading worker that records its calls and reads nothing.
class TLectureEssai : public TObjetInterfacable, public virtual ILireBase {
  KORVO_CLASSE(TLectureEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ILireBase)
 public:
  TLectureEssai() : TObjetInterfacable(true) {}
  bool Lire(TNetBase*, const std::string& chemin, TypeOptionLireBase, const std::string&, IProgression*) override {
    Chemins.push_back(chemin);
    return Reponse;
  }
  std::vector<std::string> Chemins;
  bool Reponse = true;
};

class TInstanciateurGestionEssai : public TInstanciateurGestionNetBaseAffichee {
  KORVO_CLASSE(TInstanciateurGestionEssai, TInstanciateurGestionNetBaseAffichee)
 public:
  using TInstanciateurGestionNetBaseAffichee::TInstanciateurGestionNetBaseAffichee;
  TRef<TLectureEssai> Lecture = korvo::CreerRef<TLectureEssai>();

 protected:
  void ComposerGestionnaire(TGestionnaireNetBaseAffichee& gestionnaire) override {
    gestionnaire.SetLireBase(Lecture.get());
    gestionnaire.AjouterFonction(ILireBase::IID, static_cast<ILireBase*>(Lecture.get()));
  }
};

class GestionBaseAffichee : public ::testing::Test {
 protected:
  GestionBaseAffichee() {
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  }
  ~GestionBaseAffichee() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionNetBaseAffichee::IID);
    liste->DechargerToutesLesBases();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  }
  std::string FichierBase(const std::string& nom, std::vector<int32_t> valeurs,
                          const TypeVersion& version = TypeVersion::Create({11, 0, 5, 0}, "ZEKORA")) {
    const std::string chemin = (dossier / nom).string();
    TBaseCompteurs base(version);
    base.Un->Valeurs = std::move(valeurs);
    EXPECT_TRUE(SansErreur(base.Creer(chemin)));
    return chemin;
  }

  DossierTemporaire dossier;
  TRef<TInstanciateurBaseCompteurs> instanciateur = korvo::CreerRef<TInstanciateurBaseCompteurs>(true);
  TRef<TListeNetBases> liste = korvo::CreerRef<TListeNetBases>(2, instanciateur.get());
};

TEST_F(GestionBaseAffichee, LeCrochetDeCompositionMetSesOuvriers) {
  const std::string chemin = FichierBase("Base.zek", {1});
  auto gestion = korvo::CreerRef<TInstanciateurGestionEssai>(nullptr, 0, liste.get(), nullptr);
  TSingletonDictionnaireExtensions::AjouterExtension(IInstanciateurGestionNetBaseAffichee::IID,
                                                     static_cast<IInstanciateurGestionNetBaseAffichee*>(gestion.get()));
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0), kBaseAfficheeLue);
  EXPECT_EQ(gestion->Lecture->Chemins, std::vector<std::string>{chemin});
  // A refused reading frees the rank.
  gestion->Lecture->Reponse = false;
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0), kBaseAfficheeNonLue);
  EXPECT_EQ(liste->NetBaseDuRang(0), nullptr);
  // Functions by the GUID of their interface.
  std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire = CreerGestionnaireNetBaseAffichee(1);
  EXPECT_EQ(gestionnaire->Rang(), 1);
  EXPECT_EQ(gestionnaire->Fonction<ILireBase>().get(), static_cast<ILireBase*>(gestion->Lecture.get()));
  EXPECT_FALSE(gestionnaire->Fonction<ICreerBase>());
  // Without an instanciator, the default workers read the file.
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionNetBaseAffichee::IID);
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0), kBaseAfficheeLue);
  EXPECT_EQ(static_cast<TBaseCompteurs*>(liste->NetBaseDuRang(0))->Un->Valeurs, std::vector<int32_t>{1});
}

// The backup name of a file about to be replaced, and its move with the companions: the old ".bak" companion is
// never moved onto the backup.
TEST_F(GestionBaseAffichee, CopieDeSauvegardeSelonLaVersion) {
  auto sauvegarde = korvo::CreerRef<TAuxCreerCopieDeSauvegardeNetBase>(ListeFormatterClassDe(liste.get()));
  const TypeVersion application = TypeVersion::Create({11, 0, 5, 0}, "ZEKORA");
  const std::string courante = FichierBase("Courante.zek", {1});
  const std::string ancienne = FichierBase("Ancienne.zek", {2}, TypeVersion::Create({9, 4, 2, 0}, "ZEKORA"));
  const std::string illisible = (dossier / "Illisible.zek").string();
  std::ofstream(illisible) << "pas une base";
  EXPECT_EQ(sauvegarde->NomCopieDeSauvegarde(courante, application), (dossier / "Courante.bak").string());
  EXPECT_EQ(sauvegarde->NomCopieDeSauvegarde(ancienne, application), (dossier / "Ancienne_V_9_4_2.bak").string());
  EXPECT_EQ(sauvegarde->NomCopieDeSauvegarde(illisible, application),
            (dossier / "IllisibleVersionInconnue.bak").string());

  std::ofstream(dossier / "Ancienne.bak") << "ancienne sauvegarde";
  std::ofstream(dossier / "Ancienne.cfg") << "reglages";
  EXPECT_TRUE(sauvegarde->CreerCopieDeSauvegarde(ancienne, application));
  EXPECT_FALSE(fs::exists(ancienne));
  EXPECT_TRUE(fs::exists(dossier / "Ancienne_V_9_4_2.cfg"));
  EXPECT_TRUE(fs::exists(dossier / "Ancienne.bak"));  // the older backup stays where it was
  TBaseCompteurs relue;
  ASSERT_TRUE(SansErreur(relue.LireFichier((dossier / "Ancienne_V_9_4_2.bak").string(), GOF_LectureSeule)));
  EXPECT_EQ(relue.Un->Valeurs, std::vector<int32_t>{2});
}

}  // namespace
}  // namespace korvo::tests
