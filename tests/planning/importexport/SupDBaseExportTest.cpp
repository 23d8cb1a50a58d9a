#include "planning/importexport/SupDBaseExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "InjecteursFichiers.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "MessagesSimplesEssai.h"
#include "PlanningImportExportEssai.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/importexport/I_ChoixParPanneau.h"
#include "planning/importexport/SupDBaseTaviron.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/RoutinesServicesRessource.h"
#include "tables/I_TransactionBase.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

std::string Contenu(const fs::path& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> Fichiers(const fs::path& ADossier) {
  std::map<std::string, std::string> fichiers;
  for (const auto& e : fs::directory_iterator(ADossier)) fichiers[e.path().filename().string()] = Contenu(e.path());
  return fichiers;
}

// The choice panel of a windowed role: counts the questions and answers "delete".
class TChoixEssai : public TObjetInterfacable, public virtual IChoixParPanneau {
  KORVO_CLASSE(TChoixEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IChoixParPanneau)
 public:
  TChoixEssai() : TObjetInterfacable(true) {}
  int32_t DemanderChoixParPanneau(const std::string& AMessage, const std::string&, const std::string&, bool,
                                  const std::string& ATitre, bool& AReponse2, bool& AReponse1, bool, bool,
                                  bool) override {
    ++Questions;
    Messages.push_back(AMessage);
    Titres.push_back(ATitre);
    EXPECT_TRUE(AReponse1);
    EXPECT_FALSE(AReponse2);
    AReponse1 = false;
    AReponse2 = true;
    return mrOk;
  }
  int Questions = 0;
  std::vector<std::string> Messages, Titres;
};

class ExportTavironRun : public PlanningServi {
 protected:
  ExportTavironRun() : PlanningServi(TProfilPlanning::Echelle(150)) {
    Export = dossier / "export";
    fs::create_directories(Export);
  }
  ~ExportTavironRun() override { CoursExportesTaviron().clear(); }
  bool Lancer(TypeModeGroupesTaviron AMode, bool& AConserver, const fs::path& ADossier) {
    TListeGroupesEtCompositions liste;
    const bool ok = ExporterVersTavironDansRepertoire(*Xi, ADossier, DomaineAnneeComplete, AMode,
                                                      Xi->ParametresTemps->GetPremiereDate(),
                                                      Xi->ParametresTemps->DerniereDate(), liste, AConserver);
    Crees = static_cast<int32_t>(liste.size());
    return ok;
  }
  bool Lancer(TypeModeGroupesTaviron AMode = MGT_Supprimer) {
    bool conserver = true;
    return Lancer(AMode, conserver, Export);
  }
  fs::path Export;
  int32_t Crees = 0;
  TPileMessagesEssai Pile;
};

TEST_F(ExportTavironRun, BaseInchangeeEtSauvegardes) {
  const fs::path base = dossier / "Lycee.zek";
  const std::string avant = Contenu(base);
  const uint32_t cours = Xi->XiCours->Nombre(), ressources = Xi->XiRessource->Nombre();
  bool conserver = true;
  ASSERT_TRUE(Lancer(MGT_Supprimer, conserver, Export));
  EXPECT_FALSE(conserver);
  EXPECT_GT(Crees, 0);
  EXPECT_EQ(Contenu(base), avant);
  EXPECT_EQ(Xi->XiCours->Nombre(), cours);
  EXPECT_EQ(Xi->XiRessource->Nombre(), ressources);
  EXPECT_FALSE(Xi->BaseTrans()->GetTransactionCourante());
  const auto premiers = Fichiers(Export);
  ASSERT_EQ(premiers.size(), 26u);
  EXPECT_TRUE(Pile.Messages->Messages.empty());
  for (const auto& [nom, octets] : premiers) {
    EXPECT_EQ(nom.rfind("VESK_", 0), 0u);
    EXPECT_EQ(fs::status(Export / nom).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  }
  EXPECT_GT(premiers.at("VESK_COURS.dbf").size(), 32u * 69 + 2 + 1) << "courses are exported";

  ASSERT_TRUE(Lancer());
  EXPECT_EQ(Contenu(base), avant);
  const auto seconds = Fichiers(Export);
  ASSERT_EQ(seconds.size(), 52u);
  for (const auto& [nom, octets] : premiers) {
    const std::string bak = nom.substr(0, nom.size() - 4) + ".bak";
    ASSERT_TRUE(seconds.count(bak)) << bak;
    EXPECT_EQ(seconds.at(bak), octets) << bak;
    EXPECT_EQ(seconds.at(nom), octets) << nom;
  }
}

TEST_F(ExportTavironRun, QuestionSurLesGroupesCrees) {
  TRef<TChoixEssai> choix = CreerRef<TChoixEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IChoixParPanneau::IID,
                                                     static_cast<IChoixParPanneau*>(choix.get()));
  bool conserver = true;
  const bool ok = Lancer(MGT_Demander, conserver, Export);
  TSingletonDictionnaireExtensions::SupprimerExtension(IChoixParPanneau::IID);
  ASSERT_TRUE(ok);
  ASSERT_GT(Crees, 0);
  EXPECT_EQ(choix->Questions, 1);
  EXPECT_EQ(choix->Messages, std::vector<std::string>{"Souhaitez-vous :"});
  EXPECT_FALSE(conserver);
  // Mode 2 keeps them without asking.
  ASSERT_TRUE(Lancer(MGT_Conserver, conserver, Export));
  EXPECT_TRUE(conserver);
  EXPECT_EQ(choix->Questions, 1);
}

TEST_F(ExportTavironRun, DossierRefuse) {
  for (const fs::path& d : {fs::path("relatif"), dossier / "absent", Export / ".." / "export", fs::path()}) {
    bool conserver = false;
    EXPECT_FALSE(Lancer(MGT_Supprimer, conserver, d)) << d;
    EXPECT_TRUE(conserver);
  }
  EXPECT_TRUE(fs::is_empty(Export));
  EXPECT_FALSE(fs::exists(dossier / "absent"));
  ASSERT_EQ(Pile.Messages->Messages.size(), 4u);
  EXPECT_EQ(Pile.Messages->Messages[0].rfind("Erreur lors de la génération des fichiers Taviron.", 0), 0u);
}

TEST_F(ExportTavironRun, PanneEcritureCinquiemeTable) {
  // Counted run: the calls of one table's replacement (backup and table) in a folder that holds the tables.
  const fs::path temoin = dossier / "temoin";
  fs::create_directories(temoin);
  bool conserver = true;
  ASSERT_TRUE(Lancer(MGT_Supprimer, conserver, temoin));
  int appelsParTable = 0;
  {
    TPanneAppel compteur;
    ASSERT_TRUE(Lancer(MGT_Supprimer, conserver, temoin));
    ASSERT_EQ(compteur.Appels() % 26, 0);
    appelsParTable = compteur.Appels() / 26;
  }
  ASSERT_TRUE(Lancer());
  const auto anciens = Fichiers(Export);
  // New teachers and groups change the fourth and fifth tables.
  Ligne([&] {
    EXPECT_NE(ProfesseurCreer({}, "NOUVEAU", {}, 0), 0u);
    EXPECT_NE(GroupeCreer({}, "NOUVEAU", 0, 0), 0u);
    return 0;
  });
  {
    TPanneAppel panne(4 * appelsParTable + 2);
    EXPECT_FALSE(Lancer());
    EXPECT_TRUE(panne.PanneSurvenue());
  }
  ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(Pile.Messages->Messages[0], "Erreur lors de la génération des fichiers Taviron.");
  const auto apres = Fichiers(Export);
  for (const char* nom : {"VESK_ETAB.dbf", "VESK_MATIERE.dbf", "VESK_CIVILITE.dbf"})
    EXPECT_EQ(apres.at(nom), anciens.at(nom)) << nom;
  EXPECT_NE(apres.at("VESK_PROFESSEUR.dbf"), anciens.at("VESK_PROFESSEUR.dbf"));
  EXPECT_EQ(apres.at("VESK_PROFESSEUR.bak"), anciens.at("VESK_PROFESSEUR.dbf"));
  EXPECT_EQ(apres.at("VESK_GROUPE.dbf"), anciens.at("VESK_GROUPE.dbf"));
  EXPECT_EQ(apres.at("VESK_ELEVE.dbf"), anciens.at("VESK_ELEVE.dbf"));
  // No file left half written beside them.
  for (const auto& [nom, octets] : apres) EXPECT_TRUE(nom.rfind("VESK_", 0) == 0) << nom;
}

TEST_F(ExportTavironRun, CollectionPourLHebergement) {
  const std::string avant = Contenu(dossier / "Lycee.zek");
  TListeGroupesEtCompositions liste;
  TRef<ICollectionFluxImportExport> collection;
  PreparerExportTavironHeberge(*Xi, liste, collection, TDateTime());
  ASSERT_TRUE(collection);
  EXPECT_EQ(collection->GetNombre(), 26);
  EXPECT_FALSE(liste.empty());
  EXPECT_EQ(Contenu(dossier / "Lycee.zek"), avant);
  EXPECT_TRUE(CoursExportesTaviron().empty());
  EXPECT_EQ(PeriodeExportTaviron().Debut, DatePart(Xi->ParametresTemps->GetPremiereDate()));
  EXPECT_EQ(PeriodeExportTaviron().Fin, DatePart(Xi->ParametresTemps->DerniereDate()));
}

// A progress that fails when the run moves on to the tables, and tells whether it was hidden.
class TProgressionEnPanne : public TProgressionSansAffichage {
  KORVO_CLASSE(TProgressionEnPanne, TProgressionSansAffichage)
 public:
  explicit TProgressionEnPanne(bool* AMasquee) : FMasquee(AMasquee) {}
  void SetTitre(const std::string& ATitre) override {
    if (ATitre == "Export vers Taviron en cours...") throw Exception("panne de la fenêtre");
    TProgressionSansAffichage::SetTitre(ATitre);
  }
  void Masquer() override {
    *FMasquee = true;
    TProgressionSansAffichage::Masquer();
  }

 private:
  bool* FMasquee;
};

TEST_F(ExportTavironRun, NettoyageQuandUneEtapeLeve) {
  const std::string avant = Contenu(dossier / "Lycee.zek");
  const uint32_t ressources = Xi->XiRessource->Nombre(), cours = Xi->XiCours->Nombre();
  bool masquee = false;
  TRef<IInstanciateurProgression> precedent =
      DefinirInstanciateurProgression(CreerRef<TInstanciateurProgressionFonction>(
          [&](const std::string&, TypeOptionsProgression) -> TRef<IProgression> {
            return CreerRef<TProgressionEnPanne>(&masquee);
          }));
  bool conserver = false;
  EXPECT_THROW(Lancer(MGT_Supprimer, conserver, Export), Exception);
  DefinirInstanciateurProgression(precedent);
  EXPECT_TRUE(masquee);
  EXPECT_FALSE(PlacementEnCours());
  EXPECT_TRUE(CoursExportesTaviron().empty());
  EXPECT_FALSE(Xi->BaseTrans()->GetTransactionCourante());
  EXPECT_EQ(Xi->XiRessource->Nombre(), ressources);
  EXPECT_EQ(Xi->XiCours->Nombre(), cours);
  EXPECT_EQ(Contenu(dossier / "Lycee.zek"), avant);
  EXPECT_TRUE(fs::is_empty(Export));
}

// Without a choice panel the question is a simple message; the answers stay as given (keep).
TEST_F(ExportTavironRun, QuestionSansPanneau) {
  bool conserver = false;
  ASSERT_TRUE(Lancer(MGT_Demander, conserver, Export));
  ASSERT_GT(Crees, 0);
  EXPECT_TRUE(conserver);
  EXPECT_EQ(Pile.Messages->Messages, std::vector<std::string>{"Souhaitez-vous :"});
  EXPECT_EQ(Pile.Messages->Titres,
            std::vector<std::string>{
                "L'export vers Taviron a entraîné la création de regroupements nécessaires aux services de notation"});
}

// The tables leave every cursor where it was.
TEST_F(ExportTavironRun, CurseursRestaures) {
  const uint32_t eleve = *Xi->XiEleve->Numeros().begin();
  const uint32_t ressource = *Xi->XiRessource->Numeros().begin();
  const uint32_t unCours = *Xi->XiCours->Numeros().begin();
  ASSERT_TRUE(Xi->XiEleve->Curseur()->Acceder(eleve));
  ASSERT_TRUE(Xi->XiRessource->Curseur()->Acceder(ressource));
  ASSERT_TRUE(Xi->XiCours->Curseur()->Acceder(unCours));
  FixerPeriodeExportTaviron(*Xi, TDateTime(), TDateTime(), DomaineAnneeComplete, false);
  ASSERT_TRUE(CreerFichiersDBaseTaviron(*Xi));
  EXPECT_EQ(Xi->XiEleve->Curseur()->NumeroCourant(), eleve);
  EXPECT_EQ(Xi->XiRessource->Curseur()->NumeroCourant(), ressource);
  EXPECT_EQ(Xi->XiCours->Curseur()->NumeroCourant(), unCours);
}

// The preparation finds each course's group as the course-by-course walk over every group does.
TEST_F(ExportTavironRun, PreparationCommeLeParcoursDesGroupes) {
  FixerPeriodeExportTaviron(*Xi, TDateTime(), TDateTime(), DomaineAnneeComplete, false);
  auto groupes = [](const TListeGroupesEtCompositions& AListe) {
    std::vector<std::pair<std::string, std::vector<uint32_t>>> g;
    for (const auto& e : AListe) g.emplace_back(e->FNomGroupe, e->FTableComposants);
    return g;
  };
  TListeGroupesEtCompositions preparee, pasAPas;
  TEnsembleNumeros crees1, crees2;
  TEnsembleNumeros exportes;
  {
    TRef<ITransactionBase> t = Xi->CreerTransaction(true);
    CalculerGroupesEtCompositions(*Xi, preparee, crees1);
    exportes = CoursExportesTaviron();
    t->Rollback();
  }
  CoursExportesTaviron().clear();
  {
    TRef<ITransactionBase> t = Xi->CreerTransaction(true);
    for (uint32_t n : Xi->XiCours->Numeros().Items())
      if (CoursAScinder(*Xi, n))
        for (uint32_t p : ScinderCoursParSemaine(*Xi, n, DomaineAnneeComplete)) CoursExportesTaviron().insert(p);
    EXPECT_EQ(CoursExportesTaviron(), exportes);
    int32_t compteur = 1;
    for (uint32_t n : TEnsembleNumeros(CoursExportesTaviron()))
      TraiterCompositionCours(*Xi, n, compteur, pasAPas, crees2);
    t->Rollback();
  }
  ASSERT_FALSE(preparee.empty());
  EXPECT_EQ(groupes(preparee), groupes(pasAPas));
  EXPECT_EQ(crees1, crees2);
}

class ExportTavironVide : public PlanningServi {
 protected:
  ~ExportTavironVide() override { CoursExportesTaviron().clear(); }
  TPileMessagesEssai Pile;
};

TEST_F(ExportTavironVide, SansGroupeCreeRienNEstDemande) {
  TRef<TChoixEssai> choix = CreerRef<TChoixEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IChoixParPanneau::IID,
                                                     static_cast<IChoixParPanneau*>(choix.get()));
  TListeGroupesEtCompositions liste;
  const bool ok = LancerExportTavironRepertoire(*Xi, dossier.Chemin(), MGT_Demander, liste, TDateTime());
  TSingletonDictionnaireExtensions::SupprimerExtension(IChoixParPanneau::IID);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(liste.empty());
  EXPECT_EQ(choix->Questions, 0);
  bool conserver = false;
  EXPECT_TRUE(ExporterVersTavironDansRepertoire(*Xi, dossier.Chemin(), DomaineAnneeComplete, MGT_Demander, TDateTime(),
                                                TDateTime(), liste, conserver));
  EXPECT_TRUE(conserver);
}

TEST_F(ExportTavironVide, BornesDeLaPeriode) {
  const TDateTime premiere = DatePart(Xi->ParametresTemps->GetPremiereDate());
  const TDateTime derniere = DatePart(Xi->ParametresTemps->DerniereDate());
  struct Cas {
    TDateTime Debut, Fin;
    bool Dossier;
    TDateTime DebutAttendu, FinAttendue;
  };
  const std::vector<Cas> cas = {
      {premiere - 10, premiere + 20.5, true, premiere, premiere + 20},
      {premiere + 30.75, premiere + 10, true, premiere + 30, derniere},
      {premiere + 5, derniere + 40, true, premiere + 5, derniere},
      {derniere + 1, derniere, true, premiere, derniere},
      {premiere + 5, premiere + 8, false, premiere + 5, derniere},
  };
  for (const Cas& c : cas) {
    FixerPeriodeExportTaviron(*Xi, c.Debut, c.Fin, DomaineAnneeComplete, c.Dossier);
    EXPECT_EQ(PeriodeExportTaviron().Debut, c.DebutAttendu) << c.Debut.Valeur();
    EXPECT_EQ(PeriodeExportTaviron().Fin, c.FinAttendue) << c.Fin.Valeur();
  }
}

}  // namespace
}  // namespace korvo::tests
