#include "CommunProduits/ImportExport/ImportSQLAutomatique.h"

#include "CommunProduits/ImportExport/I_ViewImportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExport/ImportSourceSQL.h"
#include "CommunProduits/ImportExport/ViewImportSimulationSQL.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "planning/schema/ParametresZK_ImportSQL.h"

namespace korvo {

namespace {

void Journaliser(const TChaineRessource& APriorite, const std::string& ATitre, const std::string& ATexte) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(LireChaine(ImportSQLAutomatique_RS_Categorie), LireChaine(APriorite), ATitre, ATexte, 1);
}

void JournaliserEchec(const std::string& ATitre, const std::string& ARaison) {
  Journaliser(I_JournalEvenements_RS_PrioriteErreur, ATitre, LireChaine(ImportSQLAutomatique_RS_Echec) + ":" + ARaison);
}

// The format file of a type: its name, reduced to a file name of the formats' folder.
std::filesystem::path FichierFormat(const std::string& ANomFormat, const std::filesystem::path& ADossier) {
  std::filesystem::path nom =
      std::filesystem::path(ANomFormat.empty() ? NomFormatImportSQLParDefaut : ANomFormat).filename();
  if (nom.empty() || nom == "." || nom == "..") nom = NomFormatImportSQLParDefaut;
  return ADossier / nom;
}

}  // namespace

bool ImporterSQL(const TParametresImportSQL& AParametres, TypeImportAsciiAutomatique ATypeImport,
                 const std::filesystem::path& ADossierFormats, int32_t& ANombre) {
  ANombre = 0;
  TRef<IFabriqueViewImportAutomatique> fabrique = GetFabriqueViewImportAutomatique();
  if (!fabrique) return false;
  std::unique_ptr<TViewImportBaseAutomatique> vue = fabrique->CreerViewImportAutomatique();
  if (!vue || !vue->SetTableActivePourImportAutomatique(ATypeImport)) return false;
  TImport* import = vue->ImportTableCourante();
  if (!import) return false;
  const std::string titre = Format(ImportSQLAutomatique_RS_TitreImportAuto, {vue->LibelleTableCourante()});
  try {
    TViewImportSimulationSQL simulation;
    TImportExportSauvegardeFormat format;
    TCorrespondanceImport sauvee;
    const std::filesystem::path fichier = FichierFormat(AParametres.GetNomFormat(ATypeImport), ADossierFormats);
    std::error_code ec;
    if (std::filesystem::exists(fichier, ec))
      format.LireLesParametresDImport(fichier.string(), vue.get(), &simulation, &sauvee, false);
    TPatience patience(titre);
    simulation.SetViewTable(vue->ViewTable());
    TCorrespondanceImport correspondance;
    TViewSourceImportSQL* vueSource = simulation.ViewSourceSQL();
    TSourceImportSQL source(vueSource->ConnectionString(), vueSource->RequeteSQL(), simulation.OptionsFormat());
    vueSource->SetSource(&source);
    struct TOubli {
      TViewSourceImportSQL* Vue;
      ~TOubli() { Vue->SetSource(nullptr); }
    } oubli{vueSource};
    source.InitialiserListeChamps();
    source.InitialiserCorrespondance(correspondance);
    format.LireLaCorrespondance(vue.get(), &simulation, &correspondance);
    source.SetNombreLignes(-1);
    source.SetProgression(patience.Fenetre());
    ANombre = import->LancerImport(source, correspondance, {});
  } catch (...) {
    JournaliserEchec(titre, {});
    throw;
  }
  if (ANombre > 0)
    Journaliser(I_JournalEvenements_RS_PrioriteInfo, titre, LireChaine(ImportSQLAutomatique_RS_Succes));
  else
    JournaliserEchec(titre, {});
  return ANombre > 0;
}

void ImporterSQLAutomatique(const TParametresImportSQL& AParametres, TypeImportAsciiAutomatique ATypeImport,
                            TypeFrequenceImportExport AFrequence, bool AForcer,
                            const std::filesystem::path& ADossierFormats) {
  const std::string titre = LireChaine(ImportSQLAutomatique_RS_ImportAutomatique);
  std::string raison;
  bool importe = false;
  try {
    const TParametresImportAutoSQL reglages = AParametres.GetRec(ATypeImport);
    if (!reglages.Actif && !AForcer) {
      raison = LireChaine(ImportSQLAutomatique_RS_ImportAutoInactif);
    } else if (reglages.Frequence == AFrequence || AForcer) {
      if (reglages.Frequence != FE_HeureFixe && reglages.Frequence != FE_IntervalleRegulier && !AForcer) {
        raison = LireChaine(ImportSQLAutomatique_RS_HoraireIncoherent);
      } else {
        int32_t nombre = 0;
        importe = ImporterSQL(AParametres, ATypeImport, ADossierFormats, nombre);
      }
    }
  } catch (...) {
    JournaliserEchec(titre, raison);
    throw;
  }
  if (!importe) JournaliserEchec(titre, raison);
}

}  // namespace korvo
