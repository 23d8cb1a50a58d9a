// The conversion of a planning base to another time grid through the data server's displayed-base manager (a split
// course put back and compacted by the course service), and the model of the grid-parameters dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "JournauxEssai.h"
#include "ResultatsEssai.h"
#include "ServeurEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "serialisation/Valeurs/Calendrier.h"
#include "serveur/IHMGestionFichierSansFenetre.h"
#include "serveur/ImplFonctionsGestionnaireNetBaseAfficheeZK.h"
#include "serveur/InstanciateurGestionNetBaseAfficheeServeurZK.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class TInformationVersion : public TObjetInterfacable, public virtual IInformationApplication {
  KORVO_CLASSE(TInformationVersion, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInformationApplication)
 public:
  TInformationVersion(TypeVersion version, fs::path racine)
      : TObjetInterfacable(true), FVersion(std::move(version)), FRacine(std::move(racine)) {}
  TypeVersion GetVersion() override { return FVersion; }
  std::string GetRepertoire(int32_t, int32_t, uint32_t, const std::string& nom = {}) override {
    return (FRacine / nom).string();
  }
  std::string GetRepertoireDonnees() override { return FRacine.string(); }
  void SetRepertoireDonnees(const std::string&) override {}
  std::string GetNomAffichage() override { return "Zekora"; }

 private:
  TypeVersion FVersion;
  fs::path FRacine;
};

struct TypeGrille {
  int32_t PlacesParJour;
  int32_t HeuresParJour;
  TypeEnsembleJoursZK Jours;
  friend bool operator==(const TypeGrille&, const TypeGrille&) = default;
  friend std::ostream& operator<<(std::ostream& os, const TypeGrille& g) {
    return os << g.PlacesParJour << " places, " << g.HeuresParJour << " h, days 0x" << std::hex << int(g.Jours)
              << std::dec;
  }
};

class ConversionGrille : public ::testing::Test {
 protected:
  ~ConversionGrille() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionNetBaseAffichee::IID);
  }
  // Registers the planning assembly with the application's version given; the editor chooses 1 place per hour,
  // 10 hours a day and takes Friday off the default days, unless it cancels.
  void Installer(const TypeVersion& versionApplication, bool annuler = false) {
    instanciateur = korvo::CreerRef<TInstanciateurGestionNetBaseAfficheeServeurZK>(
        ihm.get(), 0, serveur.Liste.get(),
        korvo::CreerRef<TInformationVersion>(versionApplication, serveur.Dossier / "communes").get());
    instanciateur->SetEditeurParametres([this, annuler](TFicheParametresAutorisations& fiche) {
      ++editions;
      EXPECT_FALSE(fiche.PremierLundiVisible);          // conversion mode
      EXPECT_EQ(fiche.Parametres().PlacesParHeure, 2);  // filled from nothing: the defaults
      if (annuler) return fiche.Annuler();
      fiche.SelectionnerBouton(3);
      fiche.SelectionnerHeures(8);
      fiche.CliquerJour(4);  // Friday off
      fiche.Valider();
    });
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInstanciateurGestionNetBaseAffichee::IID,
        static_cast<IInstanciateurGestionNetBaseAffichee*>(instanciateur.get()));
  }
  // A planning base of Monday to Friday, 8 hours of 2 places, with what `remplir` writes into it.
  std::string FichierGrille(const std::string& nom, const std::function<void(TBaseXiZK&)>& remplir = {}) {
    const std::string chemin = (serveur.Dossier / nom).string();
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Fichier", TRef<IGestionUtilisateurConnecte>());
    TNetBaseZK net(xi.get());
    xi->ParametresTemps->SetJoursOuvres(0x3E);
    xi->ParametresTemps->SetHeuresParJour(8);
    xi->ParametresTemps->SetPlacesParJour(16);
    if (remplir) remplir(*xi);
    EXPECT_TRUE(SansErreur(net.Creer(chemin)));
    net.FermerBase(false);
    return chemin;
  }
  // Placed courses of 2 places on weeks 1-10, each at its place with its teacher (created once by name); the stored
  // format requires a teacher's civility and a course's author: both are given.
  static void CoursPoses(TBaseXiZK& xi, const std::vector<std::pair<int32_t, std::string>>& placesEtProfesseurs) {
    const TypeDomaine annee = TypeDomaine::Intervalle(1, 10);
    TConstructeurPlanning c(xi);
    const uint32_t civilite = xi.XiCivilite->CreerArticle(TypeCivilite{0, "M."});
    const uint32_t auteur = xi.XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Administrateur", "", 0});
    std::map<std::string, uint32_t> professeurs;
    for (const auto& [place, nom] : placesEtProfesseurs) {
      if (!professeurs.count(nom)) {
        const uint32_t p = c.Ressource(Professeur, nom);
        TypeRessource r = *xi.XiRessource->Contenu(p);
        r.NumeroCivilite = civilite;
        xi.XiRessource->ModifierArticle(p, r);
        professeurs[nom] = p;
      }
      const uint32_t n = c.Cours(Pose, place, 2, annee);
      TypeCours k = *xi.XiCours->Contenu(n);
      k.NombreSemaines = 10;
      k.GenreCreateur = k.GenreDernierModifiant = dmUtilisateur;
      k.Createur = k.DernierModifiant = auteur;
      xi.XiCours->ModifierArticle(n, k);
      c.Affecter(n, professeurs[nom], annee);
    }
  }
  static TypeGrille Grille(const std::string& chemin) {
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
    TNetBaseZK net(xi.get());
    EXPECT_TRUE(SansErreur(net.LireFichier(chemin, GOF_LectureSeule))) << chemin;
    const TParametresTemps& temps = *xi->ParametresTemps;
    return {temps.GetPlacesParJour(), temps.GetHeuresParJour(), temps.GetJoursOuvres().Valeur()};
  }

  TServeurEssai serveur;
  TJournalCapture journal;
  TRef<TIHMGestionFichierSansFenetre> ihm = korvo::CreerRef<TIHMGestionFichierSansFenetre>();
  TRef<TInstanciateurGestionNetBaseAfficheeServeurZK> instanciateur;
  int32_t editions = 0;
  int32_t heuresVues = 10;  // the defaults, or the displayed base's grid
  const TypeGrille ancienne{16, 8, 0x3E};
  const TypeGrille nouvelle{10, 10, 0x5E};
};

// A file of the application's version skips the version step: converted, it is saved under another name. The
// parameters are filled from the displayed base.
TEST_F(ConversionGrille, FichierCourantEnregistreSousUnAutreNom) {
  Installer(TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"));
  const std::string fichier = FichierGrille("Lycee.zek");
  const std::string convertie = (serveur.Dossier / "Convertie.zek").string();
  // The parameters start from the displayed base's grid; that base is closed first.
  ASSERT_TRUE(instanciateur->CreerGestionnaire(0)->LireBase(fichier));
  heuresVues = 8;
  ihm->AjouterReponseDialogue(fichier);
  ihm->AjouterReponseDialogue(convertie);
  EXPECT_TRUE(ConvertirGrilleHoraireBaseAffichee());
  EXPECT_EQ(editions, 1);
  EXPECT_EQ(ihm->DialoguesOuverts().size(), 2u);  // the file to convert, the save-as
  ASSERT_NE(serveur.Liste->NetBaseDuRang(0), nullptr);
  EXPECT_EQ(serveur.Liste->NetBaseDuRang(0)->GetChemin(), convertie);
  EXPECT_EQ(ConversionGrilleEnCours(*serveur.Xi(0)), nullptr);
  serveur.Liste->LibererNetBaseDuRang(0);
  // Friday taken off the base's own days (Monday to Friday).
  EXPECT_EQ(Grille(convertie), (TypeGrille{10, 10, 0x1E}));
  EXPECT_EQ(Grille(fichier), ancienne);
}

// A file of an older version is first saved in the current format (the reading's save-as), then converted in place;
// cancelling the parameters leaves it in the current format with its old grid, and the rank empty.
TEST_F(ConversionGrille, FichierAncienEnregistreAuFormatCourantPuisConvertiSurPlace) {
  for (const bool annuler : {false, true}) {
    Installer(TypeVersion::Create({11, 1, 0, 0}, "ZEKORA"), annuler);
    const std::string fichier = FichierGrille("Ancien.zek");
    const std::string courant = (serveur.Dossier / "Courant.zek").string();
    ihm->AjouterReponseDialogue(fichier);
    ihm->AjouterReponseDialogue(courant);
    EXPECT_EQ(ConvertirGrilleHoraireBaseAffichee(), !annuler);
    serveur.Liste->LibererNetBaseDuRang(0);
    EXPECT_EQ(Grille(courant), annuler ? ancienne : nouvelle) << annuler;
    EXPECT_EQ(Grille(fichier), ancienne);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionNetBaseAffichee::IID);
    fs::remove(courant);
    fs::remove(serveur.Dossier / "Courant.bak");
  }
}

// A course split on weeks 3 and 4 through the course service of the displayed base, saved, then converted: both
// parts are put back at the converted place, where nothing else is in the way, and compacted into one course again.
// Old place 35 is Wednesday's place 3 of 2 per hour, new place 21 Wednesday's place 1 of 1 per hour (10 a day, Monday
// to Thursday); 2 old places last 1 new one.
TEST_F(ConversionGrille, CoursFractionneRecompacteApresConversion) {
  Installer(TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"));
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 10);
  const std::string fichier = FichierGrille("Fractionne.zek", [&](TBaseXiZK& xi) {
    CoursPoses(xi, {{35, "DURAND"}, {16 * 3 + 4, "MARTIN"}});
  });
  const std::string convertie = (serveur.Dossier / "Convertie.zek").string();
  {
    std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire = instanciateur->CreerGestionnaire(0);
    ASSERT_TRUE(gestionnaire->LireBase(fichier));
    TBaseXiZK& xi = *serveur.Xi(0);
    uint32_t cours = 0;
    for (uint32_t n : *xi.XiCours)
      if (xi.XiCours->Contenu(n)->Place == 35) cours = n;
    const TBaseEnCours enCours(xi);
    uint32_t dedans = 0, dehors = 0;
    TRef<ITransactionBase> t = xi.CreerTransaction(false);
    EXPECT_EQ(ServiceCours(xi)->Fractionner(cours, TypeDomaine::Intervalle(3, 4), 2, dedans, dehors), nullptr);
    t->Commit();
    ASSERT_EQ(xi.XiCours->ListeCoursPeres().size(), 1u);
    ASSERT_EQ(xi.XiCours->Nombre(), 4u);
    ASSERT_TRUE(gestionnaire->Enregistrer());
  }
  ihm->AjouterReponseDialogue(fichier);
  ihm->AjouterReponseDialogue(convertie);
  ASSERT_TRUE(ConvertirGrilleHoraireBaseAffichee());
  serveur.Liste->LibererNetBaseDuRang(0);
  EXPECT_EQ(GetBaseXiZK(), nullptr);  // the base in use put back

  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK net(xi.get());
  ASSERT_TRUE(SansErreur(net.LireFichier(convertie, GOF_LectureSeule)));
  ASSERT_EQ(xi->XiCours->Nombre(), 2u);
  std::vector<uint32_t> numeros;
  for (uint32_t n : *xi->XiCours) numeros.push_back(n);
  std::sort(numeros.begin(), numeros.end(),
            [&](uint32_t a, uint32_t b) { return xi->XiCours->Contenu(a)->Place < xi->XiCours->Contenu(b)->Place; });
  const TypeCours& c = *xi->XiCours->Contenu(numeros[0]);
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(c.Place, 21);
  EXPECT_EQ(c.Etat, Pose);
  EXPECT_EQ(c.Duree, 1);
  EXPECT_EQ(c.DomaineCours.ToString(), annee.ToString());
  EXPECT_EQ(c.NombreSemaines, 10);
  EXPECT_EQ(xi->XiCours->Contenu(numeros[1])->Place, 30 + 2);  // Thursday's place 4 of 2 per hour
  for (uint32_t n : numeros) EXPECT_EQ(xi->XiRelationCours->ChercherParNumeroCours(n).size(), 1u);
  // The file converted still holds the split course in its old grid.
  std::unique_ptr<TBaseXiZK> ancien = TBaseXiZK::Construire("Ancienne", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK netAncien(ancien.get());
  ASSERT_TRUE(SansErreur(netAncien.LireFichier(fichier, GOF_LectureSeule)));
  EXPECT_EQ(ancien->XiCours->Nombre(), 4u);
  EXPECT_EQ(ancien->XiCours->ListeCoursPeres().size(), 1u);
}

// Two courses of one teacher at old places 34 and 35 (Wednesday's places 2 and 3 of 2 per hour) both convert to new
// place 21 (Wednesday's place 1 of 1 per hour). The re-placement, through the superposition evaluator and the course
// service registered where the conversion is created, puts the first course back and finds it in the way of the
// second, which the course service takes out of the grid (to place 50, the not-placed value of the new week: the
// default days, Monday to Saturday, less Friday).
TEST_F(ConversionGrille, CoursSuperposeRetireDeLaGrille) {
  Installer(TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"));
  const std::string fichier = FichierGrille("Superposes.zek", [&](TBaseXiZK& xi) {
    CoursPoses(xi, {{34, "DURAND"}, {35, "DURAND"}});
  });
  const std::string convertie = (serveur.Dossier / "Convertie.zek").string();
  ihm->AjouterReponseDialogue(fichier);
  ihm->AjouterReponseDialogue(convertie);
  ASSERT_TRUE(ConvertirGrilleHoraireBaseAffichee());
  serveur.Liste->LibererNetBaseDuRang(0);

  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK net(xi.get());
  ASSERT_TRUE(SansErreur(net.LireFichier(convertie, GOF_LectureSeule)));
  std::vector<std::tuple<int32_t, int32_t, int32_t>> lus;
  for (uint32_t n : *xi->XiCours) {
    const TypeCours& c = *xi->XiCours->Contenu(n);
    lus.emplace_back(c.Place, c.Etat, c.Duree);
  }
  std::sort(lus.begin(), lus.end());
  EXPECT_EQ(lus, (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{21, Pose, 1}, {50, APoser, 1}}));
}

TEST_F(ConversionGrille, SansFichierChoisiOuSansInstanciateur) {
  EXPECT_FALSE(ConvertirGrilleHoraireBaseAffichee());
  Installer(TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"));
  EXPECT_FALSE(ConvertirGrilleHoraireBaseAffichee());  // the file dialog cancelled
  EXPECT_EQ(editions, 0);
}

// New parameters: the nearest Monday (three days back from a Thursday), Monday to Saturday, 2 places per hour, 10
// hours; written into a planning base.
TEST(ParametrageCreationBase, DefautsEtBase) {
  const TDateTime jeudi = EncoderDateHeure(2026, 12, 17, 10, 0, 0, 0);
  auto parametres = korvo::CreerRef<TSupParametrageCreationBase>(jeudi);
  EXPECT_EQ(parametres->PremierLundi.Valeur(), EncoderDateHeure(2026, 12, 14, 0, 0, 0, 0).Valeur());
  EXPECT_EQ(parametres->JoursOuvres, JoursLundiASamedi);
  EXPECT_EQ(parametres->PlacesParHeure, 2);
  EXPECT_EQ(parametres->HeuresParJour, 10);
  EXPECT_FALSE(parametres->ModeConversion);
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Nouvelle", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK net(xi.get());
  parametres->PlacesParHeure = 4;
  parametres->ParametrerBase(&net);
  EXPECT_EQ(xi->ParametresTemps->GetPlacesParJour(), 40);
  EXPECT_EQ(xi->ParametresTemps->GetPremiereDate().Valeur(), parametres->PremierLundi.Valeur());
  auto relus = korvo::CreerRef<TSupParametrageCreationBase>(jeudi);
  EXPECT_TRUE(relus->RemplirDepuisBase(&net));
  EXPECT_EQ(relus->PlacesParHeure, 4);
}

// The dialog: texts, Monday fixed, the step and hour mappings both ways, the conversion-mode layout.
TEST(FicheParametresAutorisations, ModeleDuDialogue) {
  TFicheParametresAutorisations fiche;
  EXPECT_EQ(fiche.Titre, "Paramétrage de la grille horaire");
  EXPECT_EQ(fiche.TitrePasHoraire, "Choisissez votre pas horaire ");
  EXPECT_EQ(fiche.LibellesBoutons, (std::array<std::string, 4>{"10 minutes", "15 minutes", "30 minutes", "1 heure"}));
  ASSERT_EQ(fiche.ElementsHeures.size(), 23u);
  EXPECT_EQ(fiche.ElementsHeures.front(), "2 heures");
  EXPECT_EQ(fiche.ElementsHeures.back(), "24 heures");

  struct Cas {
    int32_t placesParHeure;
    int32_t bouton;
  };
  for (const Cas& c : {Cas{6, 0}, Cas{4, 1}, Cas{2, 2}, Cas{1, 3}}) {
    auto parametres = korvo::CreerRef<TSupParametrageCreationBase>();
    parametres->PlacesParHeure = c.placesParHeure;
    parametres->HeuresParJour = 12;
    fiche.Afficher(*parametres, false);
    EXPECT_EQ(fiche.BoutonSelectionne, c.bouton);
    EXPECT_EQ(fiche.IndiceHeures, 10);
    fiche.SelectionnerBouton(3 - c.bouton);
    fiche.SelectionnerHeures(0);
    fiche.Valider();
    EXPECT_EQ(fiche.Parametres().PlacesParHeure,
              TFicheParametresAutorisations::kPlacesParHeureDesBoutons[3 - c.bouton]);
    EXPECT_EQ(fiche.Parametres().HeuresParJour, 2);
  }

  auto parametres = korvo::CreerRef<TSupParametrageCreationBase>();
  fiche.Afficher(*parametres, false);
  EXPECT_TRUE(fiche.AideActive);
  fiche.CliquerJour(0);        // Monday stays
  fiche.CliquerJour(5);        // Saturday off
  fiche.CliquerJour(6);        // Sunday on
  fiche.CliquerJour(2, true);  // a double click changes nothing
  EXPECT_EQ(fiche.Parametres().JoursOuvres,
            BitJourZK(1) | BitJourZK(2) | BitJourZK(3) | BitJourZK(4) | BitJourZK(5) | BitJourZK(7));
  EXPECT_EQ(fiche.PeindreJour(0).Texte, "lundi");
  EXPECT_FALSE(fiche.PeindreJour(0).Gris);
  EXPECT_TRUE(fiche.PeindreJour(5).Gris);
  fiche.SaisirPremierLundi(EncoderDateHeure(2026, 9, 4, 0, 0, 0, 0));  // a Friday: the next Monday
  EXPECT_EQ(fiche.TextePremierLundi, "07/09/2026");

  const int32_t hauteurNormale = fiche.HauteurClient;
  fiche.Afficher(*parametres, true);
  EXPECT_FALSE(fiche.AideActive);
  EXPECT_FALSE(fiche.PremierLundiVisible);
  EXPECT_EQ(fiche.Panel1.Haut, fiche.GroupBox4.Haut);
  EXPECT_EQ(fiche.OKBtn.Haut, fiche.Panel1.Bas() + 5);
  EXPECT_EQ(fiche.HauteurClient, fiche.OKBtn.Bas() + 5);
  EXPECT_LT(fiche.HauteurClient, hauteurNormale);
  fiche.Annuler();
  EXPECT_FALSE(fiche.ResultatOK());
}

}  // namespace
}  // namespace korvo::tests
